/*
 * Reads the nations' division tables from embedded text into arrays indexed by kind, level and
 * variant, and copies rows from them into a creator's fields. The shipped tables are parsed
 * together on first use and then shared for the rest of the run, with their problems stored beside
 * them. A faulty line costs only its own row: the parser notes the problem and goes on. Lookups
 * answer null for a row that is absent, and the fill then skips that kind.
 */
#include "divisions/ai_tables.h"

#include <algorithm>
#include <map>

#include "catalogue/models.h"
#include "platform/resources.h"
#include "platform/text_words.h"

namespace divisions {

namespace {

constexpr const char* kKindWords[kKinds] = {"infantry", "rear", "armored", "main"};
constexpr char kNationLetters[kNations] = {'R', 'G', 'W', 'F', 'A'};

// The result counts from 1, so 0 is free to mean an unknown word; "armored" at index 2 gives 3.
int kind_of_word(std::string_view w) {
  for (int k = 0; k < kKinds; ++k)
    if (w == kKindWords[k]) return k + 1;
  return 0;
}

// How many slots of a row one model may fill: three in infantry and main rows, four in rear and
// armored rows.
int repeat_limit(int kind) { return kind == 1 || kind == 4 ? 3 : 4; }

// An unknown name yields default facts, whose id of 0 the parser reports as no such model.
ModelFacts catalogue_facts(std::string_view type_name) {
  const catalogue::UnitModelRecord* r = catalogue::model_record(type_name);
  if (!r) return {};
  return {r->id, r->Stor_un_miss, r->Klass};
}

struct Shipped {
  std::array<AiTableParse, kNations> tables;
};

// The local static is built on the first call only, so references into it stay valid until the
// program ends.
const Shipped& shipped() {
  static const Shipped s = [] {
    Shipped out;
    for (int n = 1; n <= kNations; ++n) {
      const std::string path = ai_table_path(n);
      const auto text = stalvorn::resource(path);
      if (!text) {
        out.tables[n - 1].table.nation = n;
        // Skipping the parse leaves this one problem instead of one for each of the 128 rows (4
        // kinds, 16 levels, 2 variants).
        out.tables[n - 1].problems.push_back(path + ": missing");
        continue;
      }
      out.tables[n - 1] = parse_ai_division_table(*text, path, n, catalogue_facts);
    }
    return out;
  }();
  return s;
}

}  // namespace

// Kinds and levels count from 1 but variants from 0, hence the uneven bounds and index shifts.
const AiDivisionRow* AiDivisionTable::row(int kind, int level, int variant) const {
  if (kind < 1 || kind > kKinds || level < 1 || level > kEraLevels || variant < 0 ||
      variant >= kVariants)
    return nullptr;
  const AiDivisionRow& r = rows[kind - 1][level - 1][variant];
  return r.kind ? &r : nullptr;
}

AiTableParse parse_ai_division_table(std::string_view text, std::string_view file_name, int nation,
                                     const ModelLookup& lookup) {
  AiTableParse out;
  out.table.nation = nation;
  const std::string file(file_name);
  stalvorn::for_each_data_line(
      text, [&](int line_no, const std::vector<std::string_view>& w, std::string_view) {
        const std::string where = file + ":" + std::to_string(line_no) + ": ";
        AiDivisionRow r;
        r.kind = kind_of_word(w[0]);
        if (r.kind == 0) {
          out.problems.push_back(where + "not a division kind: " + std::string(w[0]));
          // Leaves the lambda only, so reading goes on with the next line.
          return;
        }
        const int slots = slots_of_kind(r.kind);
        // Must come before the reads of w[1] and beyond: a rear row has 4 + 5 = 9 words, the
        // others 8.
        if (w.size() != static_cast<size_t>(4 + slots)) {
          out.problems.push_back(where + "a " + kKindWords[r.kind - 1] + " row names " +
                                 std::to_string(slots) + " models");
          return;
        }
        if (!stalvorn::whole_int(w[1], r.level) || r.level < 1 || r.level > kEraLevels) {
          out.problems.push_back(where + "an era level is 1 to 16");
          return;
        }
        if (w[2] == "A" || w[2] == "B") {
          r.variant = w[2] == "A" ? 0 : 1;
        } else {
          out.problems.push_back(where + "a variant is A or B");
          return;
        }
        if (!stalvorn::whole_int(w[3], r.frame) || r.frame < 1 || r.frame > 4) {
          out.problems.push_back(where + "a level frame is 1 to 4");
          return;
        }
        // A bad model doesn't end the loop, so one pass reports every faulty slot of the row.
        bool sound = true;
        // Uses of each model id in this row, counted only for models that pass the checks before
        // it. In an infantry row the fourth use is reported, in a rear row the fifth; an armored
        // row has just four slots and can't exceed its limit.
        std::map<int, int> repeats;
        for (int s = 0; s < slots; ++s) {
          const std::string name(w[4 + s]);
          const ModelFacts m = lookup(name);
          if (m.id == 0) {
            out.problems.push_back(where + "no unit model " + name);
            sound = false;
          } else if (m.nation != nation) {
            out.problems.push_back(where + name + " is not a model of nation " +
                                   std::to_string(nation));
            sound = false;
          } else if (m.klass < 1 || m.klass > 11) {
            out.problems.push_back(where + name + " is of class " + std::to_string(m.klass) +
                                   ", not 1 to 11");
            sound = false;
          } else if (++repeats[m.id] == repeat_limit(r.kind) + 1) {
            out.problems.push_back(where + name + " fills more than " +
                                   std::to_string(repeat_limit(r.kind)) + " slots");
            sound = false;
          }
          r.models.push_back(m.id);
        }
        if (!sound) return;
        AiDivisionRow& slot = out.table.rows[r.kind - 1][r.level - 1][r.variant];
        // The first row read keeps its place; a later duplicate is reported and dropped.
        if (slot.kind != 0) {
          out.problems.push_back(where + "a second " + kKindWords[r.kind - 1] + " row " +
                                 std::to_string(r.level) + " " + std::string(w[2]));
          return;
        }
        slot = std::move(r);
      });
  // A row rejected above is still empty here, so it is reported twice: once for its fault and once
  // as absent.
  for (int k = 1; k <= kKinds; ++k)
    for (int l = 1; l <= kEraLevels; ++l)
      for (int v = 0; v < kVariants; ++v)
        if (!out.table.row(k, l, v))
          out.problems.push_back(file + ": no " + kKindWords[k - 1] + " row " + std::to_string(l) +
                                 " " + (v == 0 ? "A" : "B"));
  return out;
}

std::string ai_table_path(int nation) {
  const char letter = nation >= 1 && nation <= kNations ? kNationLetters[nation - 1] : '?';
  return std::string("divisions/data/ai_divisions_") + letter + ".txt";
}

const AiDivisionTable& ai_division_table(int nation) {
  // Stands in for a nation out of range: every lookup in it returns null.
  static const AiDivisionTable none{};
  if (nation < 1 || nation > kNations) return none;
  return shipped().tables[nation - 1].table;
}

std::vector<std::string> check_ai_division_tables() {
  std::vector<std::string> out;
  for (const AiTableParse& t : shipped().tables)
    out.insert(out.end(), t.problems.begin(), t.problems.end());
  return out;
}

int& CurrentRows::level_of(int kind) {
  switch (kind) {
    case 1:
      return lvl_Inf;
    case 2:
      return lvl_Til;
    case 3:
      return lvl_Tank;
    default:
      return lvl_Udar;
  }
}

// The pointers lead into this object and must not outlive it.
std::vector<int*> CurrentRows::models_of(int kind) {
  switch (kind) {
    case 1:
      return {&id_Inf_1, &id_Inf_2, &id_Inf_3, &id_Inf_4};
    case 2:
      return {&id_Til_1, &id_Til_2, &id_Til_3, &id_Til_4, &id_Til_5};
    case 3:
      return {&id_Tank_1, &id_Tank_2, &id_Tank_3, &id_Tank_4};
    default:
      return {&id_Udar_1, &id_Udar_2, &id_Udar_3, &id_Udar_4};
  }
}

void fill_current_rows(const AiDivisionTable& table, int era_level, CurrentRows& rows,
                       const std::function<double()>& draw_0_100) {
  for (int kind = 1; kind <= kKinds; ++kind) {
    const int variant = draw_0_100() > 55 ? 0 : 1;
    const AiDivisionRow* r = table.row(kind, era_level, variant);
    if (!r) continue;
    rows.level_of(kind) = r->frame;
    const std::vector<int*> fields = rows.models_of(kind);
    // Stops at the shorter list, so a row with fewer models than fields leaves the remaining
    // fields unchanged.
    for (size_t s = 0; s < fields.size() && s < r->models.size(); ++s) *fields[s] = r->models[s];
  }
}

}  // namespace divisions
