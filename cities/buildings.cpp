/*
 * Turns the embedded building table into rows indexed by type code and answers from them which
 * cards a construction cell offers. The first call that needs the table parses it, and later calls
 * share that one constant copy. A bad line does not stop the reading: its fault is added to a list
 * that check_buildings() returns, and its row keeps the defaults. Rules that compare rows run only
 * after every line has read cleanly.
 */
#include "cities/buildings.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/resources.h"
#include "platform/text_words.h"

namespace cities {
namespace {

using stalvorn::split_words;
using stalvorn::whole_int;

constexpr const char* kTablePath = "cities/data/buildings.txt";

struct Table {
  std::vector<Building> rows;
  std::vector<std::string> problems;
};

// The parts between the separators, each without the spaces around it.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out = stalvorn::split_at(s, sep);
  for (std::string_view& part : out) part = stalvorn::trim_spaces(part);
  return out;
}

bool icon_kind(std::string_view w, Icon& k) {
  static const std::pair<const char*, Icon> kinds[] = {
      {"food", Icon::Food},       {"industry", Icon::Industry}, {"army", Icon::Army},
      {"science", Icon::Science}, {"cap", Icon::Cap},           {"workers", Icon::Workers},
      {"one", Icon::OnePerCity}};
  // Icon::None has no word here, so a table line cannot ask for it. On an unknown word k is left
  // as it was.
  for (auto [name, kind] : kinds)
    if (w == name) {
      k = kind;
      return true;
    }
  return false;
}

// "army +25" -> {Army, "+25"}; "cap +20 max" -> {Cap, "+20 max"}.
bool read_icon(std::string_view s, CardIcon& icon) {
  // Only the first space divides kind from text, so the text may hold spaces of its own. The text
  // is stored before the kind is checked; a failed icon may be half filled, but read_table() then
  // drops the whole row.
  const size_t gap = s.find(' ');
  if (gap == std::string_view::npos) return false;
  icon.text = std::string(stalvorn::trim_spaces(s.substr(gap + 1)));
  return icon_kind(s.substr(0, gap), icon.kind) && !icon.text.empty();
}

bool read_offer(std::string_view s, Building& b) {
  // The word count picks the form. A lone "-" keeps the defaults, never offered and place 0; "one
  // 3" means one per city at place 3; "upgrade 2 1" replaces type 2 and stands at place 1. Ranges
  // are left to check_rules().
  const std::vector<std::string_view> w = split_words(s);
  if (w.size() == 1 && w[0] == "-") return true;
  int place = 0;
  if (w.size() == 2 && whole_int(w[1], place)) {
    b.place = place;
    if (w[0] == "empty")
      b.offer = Offer::Empty;
    else if (w[0] == "one")
      b.offer = Offer::OnePerCity;
    else if (w[0] == "capital")
      b.offer = Offer::Capital;
    else
      return false;
    return true;
  }
  if (w.size() == 3 && w[0] == "upgrade" && whole_int(w[1], b.upgrade_of) &&
      whole_int(w[2], place)) {
    b.offer = Offer::Upgrade;
    b.place = place;
    return true;
  }
  return false;
}

// Empty when the line reads as a row, else what is wrong with it.
std::string read_row(std::string_view line, Building& b) {
  const std::vector<std::string_view> c = split(line, '|');
  // The count is tested first because everything below indexes the columns directly.
  if (c.size() != 11)
    return "eleven columns: code, names, class, card, price, turns, workers, offer, icons, badge";
  int workers = 0;
  if (!whole_int(c[0], b.code)) return "a code is a whole number";
  if (c[1].empty() || c[2].empty()) return "a name in both languages";
  b.name_ru = std::string(c[1]);
  b.name_en = std::string(c[2]);
  if (c[3] == "-")
    b.slot_class = kNoClass;
  else if (!whole_int(c[3], b.slot_class))
    return "a slot class is 0, 1, 2 or -";
  if (c[4] != "-") b.card = std::string(c[4]);
  if (!whole_int(c[5], b.price) || !whole_int(c[6], b.turns))
    return "price and build time are whole numbers";
  if (!whole_int(c[7], workers) || (workers != 0 && workers != kMaxWorkers))
    return "workers are 0 or 5";
  b.workers = workers == kMaxWorkers;
  if (!read_offer(c[8], b)) return "an offer is empty N, one N, capital N, upgrade T N or -";
  if (c[9] != "-")
    for (std::string_view part : split(c[9], ',')) {
      CardIcon icon;
      if (!read_icon(part, icon)) return "an icon is a kind and its text";
      b.icons.push_back(icon);
    }
  if (c[10] != "-" && !read_icon(c[10], b.badge)) return "a badge is a kind and its text";
  return {};
}

void check_rules(Table& t) {
  auto problem = [&t](int code, const std::string& what) {
    t.problems.push_back(std::string(kTablePath) + ": type " + std::to_string(code) + ": " + what);
  };
  std::set<std::string> cards;
  // Two cards may share a place only if they can't be offered together, so the key pairs the
  // situation with the place.
  std::set<std::pair<int, int>> places;  // (where it is offered, place)
  for (const Building& b : t.rows) {
    if (b.slot_class < kNoClass || b.slot_class > kCountryside) problem(b.code, "no such class");
    if (b.offer == Offer::Never) {
      if (!b.card.empty()) problem(b.code, "a card that no rule offers");
      continue;
    }
    if (b.card.empty()) problem(b.code, "offered without a card");
    if (!cards.insert(b.card).second) problem(b.code, "card " + b.card + " twice");
    if (b.slot_class != kInner && b.slot_class != kCountryside)
      problem(b.code, "offered on no slot class");
    if (b.price <= 0 || b.turns <= 0) problem(b.code, "price and build time above 0");
    if (b.place < 1 || b.place > kOfferPlaces) problem(b.code, "place outside the offer row");
    if (b.icons.empty() || b.icons.size() > 3) problem(b.code, "one to three card icons");
    // Classes are negated to keep them apart from upgrades, which use the positive code of the
    // type they replace. Place 1 gives (-1, 1) for an empty inner cell, (-2, 1) for the
    // countryside and (2, 1) for upgrades of type 2.
    int where = -b.slot_class;  // an empty cell of the class
    if (b.offer == Offer::Upgrade) {
      // The range is tested before the code is used as an index, and an upgrade that fails skips
      // the place test too, having no valid situation to record.
      if (b.upgrade_of <= 0 || b.upgrade_of >= kBuildingTypes) {
        problem(b.code, "upgrade of no type");
        continue;
      }
      const Building& old = t.rows[static_cast<size_t>(b.upgrade_of)];
      if (old.slot_class != b.slot_class || !old.workers)
        problem(b.code, "upgrade of a type of another class or without workers");
      where = b.upgrade_of;
    }
    if (!places.insert({where, b.place}).second) problem(b.code, "place taken twice");
  }
}

Table read_table(std::string_view body) {
  Table t;
  const std::string_view* text = &body;
  int line_no = 0;
  size_t pos = 0;
  std::vector<bool> seen(kBuildingTypes, false);
  t.rows.resize(kBuildingTypes);
  // Codes are filled in beforehand, so a row that no line supplies still carries its own index.
  for (int i = 0; i < kBuildingTypes; ++i) t.rows[static_cast<size_t>(i)].code = i;
  while (pos < text->size()) {
    // A last line without a newline makes find() return npos, which min() cuts to the text's size;
    // pos then passes the end and the loop stops.
    const size_t end = std::min(text->find('\n', pos), text->size());
    const std::string_view line = stalvorn::trim_spaces(text->substr(pos, end - pos));
    pos = end + 1;
    ++line_no;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = std::string(kTablePath) + ":" + std::to_string(line_no) + ": ";
    Building b;
    if (const std::string wrong = read_row(line, b); !wrong.empty()) {
      t.problems.push_back(where + wrong);
      continue;
    }
    if (b.code < 0 || b.code >= kBuildingTypes) {
      t.problems.push_back(where + "code outside 0 to 14");
      continue;
    }
    // The first line for a code wins; a repeat is reported and not stored.
    if (seen[static_cast<size_t>(b.code)]) {
      t.problems.push_back(where + "code " + std::to_string(b.code) + " twice");
      continue;
    }
    seen[static_cast<size_t>(b.code)] = true;
    t.rows[static_cast<size_t>(b.code)] = b;
  }
  for (int i = 0; i < kBuildingTypes; ++i)
    if (!seen[static_cast<size_t>(i)])
      t.problems.push_back(std::string(kTablePath) + ": no row for type " + std::to_string(i));
  // Rows left at their defaults would set off misleading follow-up problems, so the rules wait for
  // a clean read.
  if (t.problems.empty()) check_rules(t);
  return t;
}

const Table& table() {
  static const Table t = [] {
    const auto text = stalvorn::resource(kTablePath);
    if (text) return read_table(*text);
    Table missing;
    missing.problems.push_back(std::string(kTablePath) + ": missing");
    return missing;
  }();
  return t;
}

}  // namespace

const std::vector<Building>& buildings() { return table().rows; }

const Building& building(int code) {
  const std::vector<Building>& rows = buildings();
  if (code < 0 || code >= static_cast<int>(rows.size())) return rows.front();
  return rows[static_cast<size_t>(code)];
}

std::vector<std::string> check_buildings() { return table().problems; }

// Parses afresh and leaves the shared table alone, though its messages still begin with
// kTablePath.
std::vector<std::string> check_buildings(std::string_view text) {
  return read_table(text).problems;
}

bool takes_workers(int code) { return building(code).workers; }

std::array<int, kOfferPlaces> offers(const OfferQuery& q) {
  std::array<int, kOfferPlaces> row{};
  // Building anywhere in the city empties the whole row, since 0 means no card.
  if (q.city_building) return row;
  for (const Building& b : buildings()) {
    bool shown = false;
    switch (b.offer) {
      case Offer::Never:
        break;
      case Offer::Empty:
        shown = q.built == 0 && b.slot_class == q.cell_class;
        break;
      case Offer::OnePerCity:
        shown = q.built == 0 && b.slot_class == q.cell_class &&
                std::find(q.slot_types.begin(), q.slot_types.end(), b.code) == q.slot_types.end();
        break;
      case Offer::Capital:
        shown = q.built == 0 && b.slot_class == q.cell_class && !q.capital_bought && q.owner == 1;
        break;
      case Offer::Upgrade:
        // The cell's class is not compared here; check_rules() already demands that an upgrade and
        // the type it replaces share one.
        shown = q.built != 0 && q.built == b.upgrade_of;
        break;
    }
    // A table with problems can still be queried, so the place is checked again before it becomes
    // an index: place 5 goes to element 4.
    if (shown && b.place >= 1 && b.place <= kOfferPlaces)
      row[static_cast<size_t>(b.place - 1)] = b.code;
  }
  return row;
}

}  // namespace cities
