/*
 * Tests the unit model table on disk and the functions that parse, check and derive from it. The
 * file is read and parsed once, and the tests share the cached text and rows, so a test that
 * damages something works on its own copy. Expected values come from two included lists, the
 * reference rows and the catalogue entries, and from examples worked by hand. The tests first pin
 * the stored data, then feed records to derive(), then break rows to see that check_unit_models()
 * reports them, and last break the text for parse_unit_models().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/model_table.h"
#include "tests/catalogue/reference_rows.h"

namespace catalogue {
namespace {

// The stream is opened in binary mode so that line endings and UTF-8 bytes arrive unchanged, which
// the byte-level name and parser tests depend on. A file that cannot be opened gives an empty
// string, which the first test of the real table reports.
std::string read_table_text() {
  const std::string path =
      std::string(STALVORN_SOURCE_DIR) + "/" + std::string(unit_models_file_name());
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::string& table_text() {
  static const std::string text = read_table_text();
  return text;
}

// Parsing happens in the static's initialiser, so its expectation fires once, in whichever test
// asks first. A failed parse returns no rows, so later tests would then fail on missing models or
// on the row count, without repeating the parser's message.
const std::vector<UnitModelRecord>& table() {
  static const std::vector<UnitModelRecord> rows = [] {
    ParseResult r = parse_unit_models(table_text(), unit_models_file_name());
    EXPECT_TRUE(r.ok()) << r.error;
    return r.rows;
  }();
  return rows;
}

// Finds a row by its exact type name with a linear scan. An unknown name records a non-fatal
// failure and gives back a default record, so the caller runs on and its own comparisons may fail
// too. The reference points into static storage either way and may be kept.
const UnitModelRecord& model(std::string_view type_name) {
  for (const auto& r : table()) {
    if (r.type_name == type_name) return r;
  }
  ADD_FAILURE() << "no model " << type_name;
  static const UnitModelRecord none;
  return none;
}

bool any_contains(const std::vector<std::string>& problems, std::string_view what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

// ---------------------------------------------------------------------------
// The real table

TEST(UnitModelTable, RealTableParsesAndPassesEveryCheck) {
  // These two assertions are fatal so that a missing file or a failed parse stops the test here;
  // otherwise the checks would bury the cause under complaints about an empty table.
  ASSERT_FALSE(table_text().empty()) << "could not read " << unit_models_file_name();
  ASSERT_EQ(table().size(), 502u);
  const auto problems = check_unit_models(table());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The set drops duplicates, so 502 rows with distinct ids plus five nation parents must give 507
// entries, and a repeated id would leave fewer. Each parent is looked up before it is inserted;
// the other way round its own insertion would be mistaken for a clash with a model.
TEST(UnitModelTable, IdsFillTheRangeExceptTheNationParents) {
  std::set<int> ids;
  for (const auto& r : table()) ids.insert(r.id);
  for (const auto& p : kNationParents) {
    EXPECT_EQ(ids.count(p.id), 0u) << p.type_name;
    ids.insert(p.id);
  }
  EXPECT_EQ(ids.size(), 507u);
  EXPECT_EQ(*ids.begin(), kFirstModelId);
  EXPECT_EQ(*ids.rbegin(), kLastModelId);
  // Pins two rows that are easy to misplace. Id 267 directly precedes the French parent's 268, far
  // from the German parent's 457, yet the row belongs to nation 2. The other type name begins with
  // on_ instead of ob_.
  EXPECT_EQ(model("ob_NG_Dzot_75mm").id, 267);
  EXPECT_EQ(model("ob_NG_Dzot_75mm").Stor_un_miss, 2);
  EXPECT_EQ(model("on_NW_BTR_Lanch_II").Stor_un_miss, 3);
}

using catalogue_reference::kReferenceRows;
using catalogue_reference::ReferenceRow;

// Copies the stats of a reference row into a bare record. Names, nation and the stored weight and
// cost keep their defaults, so a matching derivation must come from these stats alone. A further
// stat that derive() reads would have to be copied here as well.
UnitModelRecord record_of(const ReferenceRow& x) {
  UnitModelRecord r;
  r.id = x.id;
  r.type_name = x.type;
  r.Klass = x.Klass;
  r.Arta = x.Arta;
  r.Atak = x.Atak;
  r.BB = x.BB;
  r.Vistr = x.Vistr;
  r.HP = x.HP;
  r.Bron = x.Bron;
  r.Skor = x.Skor;
  r.Kollich = x.Kollich;
  r.Skil_1 = x.Skil_1;
  r.Skil_2 = x.Skil_2;
  r.Cena = x.Cena;
  return r;
}

// The design tables' rows hold in the table exactly, names byte for byte.
TEST(UnitModelTable, ReferenceRowsMatchTheDesignTables) {
  std::set<std::string> reference_types;
  for (const auto& x : kReferenceRows) {
    SCOPED_TRACE(x.type);
    // The set serves two later checks. Its size shows that the 160 reference rows carry distinct
    // type names, and the closing loop uses it to test ref_row in both directions, so a row
    // flagged without a reference fails too.
    reference_types.insert(x.type);
    const auto& r = model(x.type);
    EXPECT_EQ(r.id, x.id);
    EXPECT_EQ(r.Name_Un_Ru, x.ru);
    EXPECT_EQ(r.Name_Un_En, x.en);
    // Both arrays list the twelve stats in the same order and are compared by position, so a stat
    // added to one belongs at the same place in the other. On a mismatch the trace names the model
    // but nothing names the stat.
    const int got[] = {r.Klass, r.Arta, r.Atak,    r.BB,     r.Vistr,  r.HP,
                       r.Bron,  r.Skor, r.Kollich, r.Skil_1, r.Skil_2, r.Cena};
    const int want[] = {x.Klass, x.Arta, x.Atak,    x.BB,     x.Vistr,  x.HP,
                        x.Bron,  x.Skor, x.Kollich, x.Skil_1, x.Skil_2, x.Cena};
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    EXPECT_TRUE(r.ref_row);
    if (x.stated) {
      EXPECT_EQ(r.ref_Vess, x.Vess);
      EXPECT_EQ(r.ref_opit, x.opit);
    } else {
      EXPECT_EQ(r.ref_Vess, 0);
    }
  }
  EXPECT_EQ(reference_types.size(), 160u);
  for (const auto& r : table()) {
    EXPECT_EQ(r.ref_row, reference_types.count(r.type_name) == 1) << r.type_name;
  }
}

// The included list initialises this aggregate, so the order of the members is part of that list's
// format. An empty prerequisite string means that the model has none.
struct CatalogueEntry {
  int id;
  const char* type;
  int nation, Klass, Arta;
  const char* en;
  const char* prerequisite;
  int Dop_blok_obzor;
};

const CatalogueEntry kCatalogue[] = {
#include "tests/catalogue/catalogue_entries.inc"
};

// Every model stands in the table with the number, nation, class, artillery
// mark, English name, prerequisite and tree spot the catalogue gives it: the
// research rooms, the division tables and the hire cards name models by these.
TEST(UnitModelTable, EveryModelAsTheCatalogueListsIt) {
  ASSERT_EQ(std::size(kCatalogue), table().size());
  std::map<std::string, int> id_of;
  // A first pass collects the ids because the catalogue gives a prerequisite by type name while
  // the table stores its id. The entry it names may stand later in the list, so the lookup waits
  // until the map is full.
  for (const auto& e : kCatalogue) id_of[e.type] = e.id;
  for (const auto& e : kCatalogue) {
    SCOPED_TRACE(e.type);
    const auto& r = model(e.type);
    EXPECT_EQ(r.id, e.id);
    EXPECT_EQ(r.Stor_un_miss, e.nation);
    EXPECT_EQ(r.Klass, e.Klass);
    EXPECT_EQ(r.Arta, e.Arta);
    EXPECT_EQ(r.Name_Un_En, e.en);
    // No prerequisite must match a stored 0. For a name, at() throws if the catalogue has no such
    // entry, where operator[] would quietly insert a 0 and compare with that.
    const std::string pre = e.prerequisite;
    EXPECT_EQ(r.Blok_Issled, pre.empty() ? 0 : id_of.at(pre));
    EXPECT_EQ(r.Dop_blok_obzor, e.Dop_blok_obzor);
  }
}

// ---------------------------------------------------------------------------
// Derivation

TEST(Derivation, ReferenceRowsDeriveTheirWeightAndCost) {
  // Collects the pairs of nation and class met in the reference rows for comparison with those of
  // the whole table. A class newly added to a nation without a reference row therefore fails the
  // last expectation, even when the derivations agree.
  std::set<std::pair<int, int>> nation_class_seen;
  for (const auto& x : kReferenceRows) {
    SCOPED_TRACE(x.type);
    const auto d = derive(record_of(x), false);
    EXPECT_EQ(d.Vess, x.Vess);
    EXPECT_EQ(d.opit, x.opit);
    nation_class_seen.insert({model(x.type).Stor_un_miss, x.Klass});
  }
  // Every class of every nation is covered by at least one row.
  std::set<std::pair<int, int>> all;
  for (const auto& r : table()) all.insert({r.Stor_un_miss, r.Klass});
  EXPECT_EQ(nation_class_seen, all);
}

struct WorkedExample {
  const char* name;
  UnitModelRecord record;
  double koff_Cena, koff_Opit, pogr;
  int Vess, opit, Kollich;
};

// Builds a nameless record from stats alone. The twelve parameters are plain ints, so the compiler
// cannot notice two that are swapped; keep to the order from Klass to Cena when adding a case.
UnitModelRecord stats(int klass, int arta, int atak, int bb, int vistr, int hp, int bron, int skor,
                      int kollich, int s1, int s2, int cena) {
  UnitModelRecord r;
  r.Klass = klass;
  r.Arta = arta;
  r.Atak = atak;
  r.BB = bb;
  r.Vistr = vistr;
  r.HP = hp;
  r.Bron = bron;
  r.Skor = skor;
  r.Kollich = kollich;
  r.Skil_1 = s1;
  r.Skil_2 = s2;
  r.Cena = cena;
  return r;
}

TEST(Derivation, WorkedExamples) {
  // The weights follow (3 kc + HP + 1.5 Bron + 2 Atak + Cena) kc n / 2 times the skill factor,
  // rounded up, where kc is the weight factor. ob_NR_RPT_57mm gives (4.5 + 5 + 0 + 6 + 4) * 1.5 *
  // 1.3 = 38.025, so 39. Artillery weighs with n = 1.5 although its count becomes 1: (6.9 + 3 + 0
  // + 6 + 5) * 2.3 * 0.75 * 0.8 = 28.842, so 29. Research products round up to whole hundreds:
  // 0.768 becomes 100.
  const WorkedExample cases[] = {
      // weight product 11.28, research product 0.768
      {"ob_NR_Inf_03", stats(1, 0, 1, 0, 1, 4, 0, 1, 3, 0, 0, 1), 0.8, 0.8, 1.0, 12, 100, 3},
      // artillery: n = 1.5, products 28.842 and 2.1528, count 1
      {"ob_NR_RSAU_76mm02", stats(5, 1, 3, 0, 1, 3, 0, 1, 2, 3, 4, 5), 2.3, 2.3, 0.8, 29, 300, 1},
      // products 38.025 and 2.5584
      {"ob_NR_RPT_57mm", stats(4, 0, 3, 2, 1, 5, 0, 1, 2, 1, 15, 4), 1.5, 1.2, 1.3, 39, 300, 2},
      // weight product exactly 352: no rounding up; research product 39.68
      {"ob_NR_TT_IS7", stats(9, 0, 9, 7, 1, 34, 8, 1, 2, 2, 0, 12), 4.0, 4.0, 1.0, 352, 4000, 2},
      // class 15 keeps factors 1 and 1
      {"ob_NR_BTR_Zis5", stats(15, 0, 0, 0, 0, 5, 0, 2, 2, 0, 0, 3), 1.0, 1.0, 1.0, 11, 100, 2},
      // the heaviest and costliest model of the catalogue
      {"ob_NG_TT_MausE100", stats(9, 0, 12, 5, 1, 35, 9, 1, 2, 0, 0, 12), 4.0, 4.0, 1.0, 386, 4400,
       2},
      // class 0 with skill 15
      {"ob_NG_Dzot_Pyl", stats(0, 0, 1, 0, 3, 14, 0, 0, 1, 15, 0, 7), 1.0, 1.0, 1.15, 15, 200, 1},
      // class 3 factors differ (0.9 and 1.5)
      {"ob_NF_SInf_PP", stats(3, 0, 1, 0, 2, 3, 0, 2, 3, 1, 15, 1), 0.9, 1.5, 1.3, 16, 300, 3},
      // artillery in class 8
      {"ob_NA_ST_T34E1", stats(8, 1, 9, 0, 30, 14, 3, 2, 2, 17, 19, 10), 3.1, 3.1, 1.0, 130, 1600,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = derive(c.record, false);
    // The factors are doubles and are compared within a few units in the last place. The results
    // are integers and must agree exactly, so a product of 352 that came out a hair too high would
    // show up as 353.
    EXPECT_DOUBLE_EQ(d.koff_Cena, c.koff_Cena);
    EXPECT_DOUBLE_EQ(d.koff_Opit, c.koff_Opit);
    EXPECT_DOUBLE_EQ(d.pogr_Vesa_SC, c.pogr);
    EXPECT_EQ(d.Vess, c.Vess);
    EXPECT_EQ(d.opit, c.opit);
    EXPECT_EQ(d.Kollich, c.Kollich);
    // The table's own row derives the same.
    const auto t = derive(model(c.name), false);
    EXPECT_EQ(t.Vess, c.Vess);
    EXPECT_EQ(t.opit, c.opit);
  }
}

TEST(Derivation, SkillFactorCountsEachSkillOnceInEitherSlot) {
  struct Case {
    int s1, s2;
    double factor;
  };
  // Skills 1 and 15 add 0.15 apiece, so the pair gives 1 + 0.15 + 0.15 = 1.3, where multiplying
  // would give 1.3225. Skill 3 takes off 0.2, which next to 15 leaves 0.95. The swapped pairs
  // would expose a rule that looks for a skill in one slot only.
  const Case cases[] = {
      {0, 0, 1.0},    {1, 15, 1.3},   {15, 1, 1.3},  {3, 4, 0.8},  {4, 3, 0.8},
      {10, 11, 1.05}, {11, 10, 1.05}, {1, 0, 1.15},  {2, 14, 1.0}, {8, 11, 1.1},
      {3, 15, 0.95},  {17, 19, 1.0},  {16, 1, 1.15},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(skill_factor(c.s1, c.s2), c.factor) << c.s1 << "," << c.s2;
    auto r = stats(1, 0, 1, 0, 1, 4, 0, 1, 3, c.s1, c.s2, 1);
    EXPECT_DOUBLE_EQ(derive(r, false).pogr_Vesa_SC, c.factor);
  }
}

// The class pair is taken only while both factors are still 1; factors set
// before the first frame stand, the class's own pair then plays no part.
TEST(Derivation, FactorsSetBeforehandAreKept) {
  struct Case {
    double kc, ko;
    int Vess, opit;
  };
  // ob_NR_Inf_03: weight (3 kc + 4 + 0 + 2 + 1) kc 3 / 2, cost 8 ko 3 12 / 3 / 100.
  const Case cases[] = {
      {1, 1, 12, 100},    // still the defaults: class 1's 0.8 and 0.8
      {2, 2, 39, 200},    // (6 + 7) * 2 * 1.5 = 39; 8 * 2 * 0.12 = 1.92
      {1, 3, 15, 300},    // only one factor moved: both stay, (3 + 7) * 1.5 = 15; 2.88
      {0.8, 1, 12, 100},  // class 1's weight factor with a cost factor of 1: 0.96
  };
  const auto& r = model("ob_NR_Inf_03");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kc << ", " << c.ko);
    const DerivedValues d = derive(r, false, c.kc, c.ko);
    EXPECT_DOUBLE_EQ(d.koff_Cena, c.kc == 1 && c.ko == 1 ? 0.8 : c.kc);
    EXPECT_DOUBLE_EQ(d.koff_Opit, c.kc == 1 && c.ko == 1 ? 0.8 : c.ko);
    EXPECT_EQ(d.Vess, c.Vess);
    EXPECT_EQ(d.opit, c.opit);
  }
}

TEST(Derivation, CountRuleForArtilleryAndArena) {
  struct Case {
    const char* type;
    int stored, field, arena;
  };
  // The artillery listed here stores 2 and fields 1, and the arena adds one to the fielded count,
  // not to the stored one. Its counts therefore run 2, 1, 2, while infantry runs 3, 3, 4.
  const Case cases[] = {
      {"ob_NR_BTR_BM8_48", 2, 1, 2},                                  // artillery in class 6
      {"ob_NG_RSAU_77mm16", 2, 1, 2},                                 // class 5
      {"ob_NR_HInf_SAU81mm", 2, 1, 2},                                // mortar in class 2
      {"ob_NR_Inf_03", 3, 3, 4},                                      // infantry keeps its count
      {"ob_NR_LT_T30", 3, 3, 4},       {"ob_NG_Dzot_88mm", 1, 1, 2},  // pillbox
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto& r = model(c.type);
    EXPECT_EQ(r.Kollich, c.stored);
    EXPECT_EQ(derive(r, false).Kollich, c.field);
    EXPECT_EQ(derive(r, true).Kollich, c.arena);
    // The arena changes the count only, not what the count weighed.
    EXPECT_EQ(derive(r, true).Vess, derive(r, false).Vess);
  }
}

TEST(Derivation, StoredCostAndWeightAreReplaced) {
  struct Case {
    const char* type;
    int stored_vess, stored_opit, vess, opit;
  };
  // The stored figures do not survive derivation: ob_NR_Inf_03 stores 5 and 75 but comes out at 12
  // and 100. For on_NW_BTR_Lanch_II both weights are 35, so there the cost alone, 1488 against
  // 300, shows the replacement.
  const Case cases[] = {
      {"ob_NR_Inf_03", 5, 75, 12, 100},         {"ob_NG_Inf_04", 5, 70, 12, 100},
      {"ob_NG_TT_MausE100", 10, 10, 386, 4400}, {"ob_NW_Inf_06", 10, 126, 12, 100},
      {"ob_NW_TT_TOG", 170, 19700, 213, 2000},  {"on_NW_BTR_Lanch_II", 35, 1488, 35, 300},
      {"ob_NF_Inf_03", 5, 50, 12, 100},         {"ob_NF_TT_AMX50B", 10, 10, 324, 3400},
      {"ob_NA_Inf_07", 10, 175, 12, 100},       {"ob_NA_TT_T30", 10, 10, 348, 3700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto& r = model(c.type);
    EXPECT_EQ(r.Vess, c.stored_vess);
    EXPECT_EQ(r.opit, c.stored_opit);
    const auto d = derive(r, false);
    EXPECT_EQ(d.Vess, c.vess);
    EXPECT_EQ(d.opit, c.opit);
  }
  // Placeholders 10 and 10: 34 French and 41 US models store them.
  std::map<int, int> placeholders;
  for (const auto& r : table()) {
    if (r.Vess == 10 && r.opit == 10) ++placeholders[r.Stor_un_miss];
  }
  EXPECT_EQ(placeholders[4], 34);
  EXPECT_EQ(placeholders[5], 41);
}

// Ties with the heaviest row of a class are what the design tables record.
TEST(Derivation, InfantryTiesWithTheHeaviest) {
  // The check on authored rows complains of a weight above the class's heaviest, so a tie has to
  // pass. These seven rows sit exactly on that edge at 20.
  for (const char* type : {"ob_NW_Inf_25", "ob_NW_Inf_40", "ob_NW_Inf_44", "ob_NA_Inf_40",
                           "ob_NA_Inf_44", "ob_NG_Inf_Komand", "ob_NG_Inf_44"}) {
    EXPECT_EQ(derive(model(type), false).Vess, 20) << type;
  }
}

// ---------------------------------------------------------------------------
// Names and pictures

TEST(UnitModelTable, TrickyNamesAreStoredByteForByte) {
  struct Case {
    const char* type;
    const char* ru;
    const char* en;
  };
  // Some literals are split in the middle of a name because a \x escape takes in every hex digit
  // that follows. Written in one piece, \x907E2 would be read as a single oversized escape, not as
  // the byte 90 followed by the text 7E2. Keep the splits when editing.
  const Case cases[] = {
      // opening typographic quote; English has Cyrillic letters and reads 1, not 11
      {"ob_NR_BTR_B11",
       "\xe2\x80\x9c\xd0\x91\xd0\x90-11#\xd0\x91\xd1\x80\xd0\xbe\xd0\xbd\xd0\xb5"
       "\xd0\xb0\xd0\xb2\xd1\x82\xd0\xbe\xd0\xbc\xd0\xbe\xd0\xb1\xd0\xb8\xd0\xbb\xd1\x8c",
       "\xe2\x80\x9c\xd0\x91\xd0\x90-1#Armored car"},
      // Latin M twice inside Cyrillic
      {"ob_NR_BTR_MM14",
       "M\xd0\xb0\xd0\xbdM\xd1\x83\xd0\xbb\xd0\xb0\xd0\xb3#\xd0\x91\xd1\x80\xd0\xbe"
       "\xd0\xbd\xd0\xb5\xd0\xb0\xd0\xb2\xd1\x82\xd0\xbe\xd0\xbc\xd0\xbe\xd0\xb1\xd0\xb8"
       "\xd0\xbb\xd1\x8c",
       "ManMylag#Armored car"},
      // Cyrillic small es at the end of the first line
      {"ob_NG_PT_Heuschrecke_10", "Pz.Sf.IV\xd1\x81#\xd0\x9f\xd0\xa2-\xd0\xa1\xd0\x90\xd0\xa3",
       "Pz.Sf.IV\xd1\x81#PT-ACS"},
      // Cyrillic capital A
      {"ob_NW_ST_7E2",
       "\xd0\x90"
       "7E2#\xd0\xa1\xd1\x80\xd0\xb5\xd0\xb4\xd0\xbd\xd0\xb8\xd0\xb9 "
       "\xd1\x82\xd0\xb0\xd0\xbd\xd0\xba",
       "\xd0\x90"
       "7E2#Medium tank"},
      // U+201C and U+201D
      {"ob_NW_TT_A1E1",
       "A1E1 \xe2\x80\x9cIndependent\xe2\x80\x9d#\xd0\xa2\xd1\x8f\xd0\xb6\xd0\xb5"
       "\xd0\xbb\xd1\x8b\xd0\xb9 \xd1\x82\xd0\xb0\xd0\xbd\xd0\xba",
       "A1E1 \xe2\x80\x9cIndependent\xe2\x80\x9d#Heavy tank"},
      // Cyrillic capital Es as the second letter
      {"ob_NF_BTR_AR47mm",
       "A\xd0\xa1 Renault 47mm#\xd0\x91\xd1\x80\xd0\xbe\xd0\xbd\xd0\xb5\xd0\xb0"
       "\xd0\xb2\xd1\x82\xd0\xbe\xd0\xbc\xd0\xbe\xd0\xb1\xd0\xb8\xd0\xbb\xd1\x8c",
       "A\xd0\xa1 Renault 47mm#Armored car"},
      // backslash in both names
      {"ob_NG_LT_VK31",
       "Leichttraktor\\VK31#\xd0\x9b\xd0\xb5\xd0\xb3\xd0\xba\xd0\xb8\xd0\xb9 "
       "\xd1\x82\xd0\xb0\xd0\xbd\xd0\xba",
       "Leichttraktor\\VK31#Light tank"},
      // double slash in the English name only
      {"ob_NW_RSAU_88mm40",
       "QF 25-pounder/88mm#\xd0\x90\xd1\x80\xd1\x82\xd0\xb8\xd0\xbb\xd0\xbb"
       "\xd0\xb5\xd1\x80\xd0\xb8\xd1\x8f",
       "QF 25-pounder//88mm#Artillery"},
      // Cyrillic T with Latin M
      {"ob_NR_TT_T10",
       "\xd0\xa2-10M#\xd0\xa2\xd1\x8f\xd0\xb6\xd0\xb5\xd0\xbb\xd1\x8b\xd0\xb9 "
       "\xd1\x82\xd0\xb0\xd0\xbd\xd0\xba",
       "T-10M#Heavy tank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(model(c.type).Name_Un_Ru, c.ru);
    EXPECT_EQ(model(c.type).Name_Un_En, c.en);
  }
}

// Hand-written Russian names that the computer's division lists show as they
// stand: Latin and Cyrillic letters as written (Т-26 and Т-10M begin with a
// Cyrillic letter, T-28 and T-62 with a Latin one), so none may be "tidied".
TEST(UnitModelTable, RussianNamesShownByTheDivisionLists) {
  struct Case {
    const char* type;
    const char* ru;
  };
  // These names are typed as readable text, so they match the table's bytes only if this source is
  // saved as UTF-8 and the compiler keeps its strings in UTF-8. The # parts the model's name from
  // its class word.
  const Case cases[] = {
      {"ob_NR_BTR_BA3", "БА-3#Бронеавтомобиль"},
      {"ob_NR_LT_T26", "Т-26#Легкий танк"},
      {"ob_NR_ST_T28", "T-28#Средний танк"},
      {"ob_NR_SAU_SU5_1", "СУ-5-1#САУ"},
      {"ob_NR_ST_T62", "T-62#Средний танк"},
      {"ob_NR_TT_T10", "Т-10M#Тяжелый танк"},
      {"ob_NG_BTR_D09", "Daimler/09#Бронеавтомобиль"},
      {"ob_NG_ST_Pz_IVA", "Pz.Kpfw.IV Ausf.A#Средний танк"},
      {"ob_NG_TT_DWII", "DW II#Тяжелый танк"},
      {"ob_NG_ST_Panther_I", "PzKpfw V/Panther I#Средний танк"},
      {"ob_NG_SAU_Grille", "Grille#САУ"},
      {"ob_NW_HInf_RP", "Ручной пулемет#Тяжелая Пехота"},
      {"ob_NW_LT_VMkE", "Vickers Mk.E/Type B#Легкий танк"},
      {"ob_NW_RSAU_183mm35", "Пушка 183mm#Артиллерия"},
      {"ob_NW_BTR_Daimler", "Daimler#Бронеавтомобиль"},
      {"ob_NW_ST_M3Grant", "M3 Grant#Средний танк"},
      {"ob_NW_ST_Comet", "Comet#Средний танк"},
      {"ob_NW_PT_Archer", "Archer#ПТ-САУ"},
      {"ob_NW_SAU_Fv304", "Fv304#САУ"},
      {"ob_NF_LT_FT17", "Renault FT-17#Легкий танк"},
      {"ob_NF_BTR_AM40P", "Panhard AM40P#Бронеавтомобиль"},
      {"ob_NF_PT_ARLV39", "ARL V39/41#ПТ-САУ"},
      {"ob_NF_PT_S40PT75", "Somua Sau40/75#ПТ-САУ"},
      {"ob_NF_BTR_EBR90", "EBR 90F2#Бронеавтомобиль"},
      {"ob_NF_LT_AMX13_90", "AMX13/90#Легкий танк"},
      {"ob_NF_ST_Lorr40t", "Lorraine 40t#Средний танк"},
      {"ob_NF_ST_BatChat", "Bat.Chat. 25t#Средний танк"},
      {"ob_NF_SAU_AMX13F3", "AMX 13F3#САУ"},
      {"ob_NA_BTR_JAC15", "Jeffery#Бронеавтомобиль"},
      {"ob_NA_BTR_T17E1", "T17E1#Бронеавтомобиль"},
      {"ob_NA_SAU_T18", "T18#САУ"},
      {"ob_NA_BTR_M8_Greyhound", "M8/Greyhound#Бронеавтомобиль"},
      {"ob_NA_SAU_M37", "M37#САУ"},
  };
  for (const auto& c : cases) EXPECT_EQ(model(c.type).Name_Un_Ru, c.ru) << c.type;
}

TEST(UnitModelTable, PicturesAreSharedOnlyWhereIntended) {
  // Groups type names by picture and compares sets of sets, so neither row order nor order within
  // a group matters. One picture serves nine models and eight serve two each, 25 models on nine
  // pictures, which leaves 502 - 16 = 486 distinct pictures.
  std::map<std::string, std::set<std::string>> users;
  for (const auto& r : table()) users[r.ris_Ob_Issledovania].insert(r.type_name);
  const std::set<std::set<std::string>> expected_shares = {
      {"ob_NG_Dzot_Pyl", "ob_NG_Dzot_37", "ob_NG_Dzot_A", "ob_NG_Dzot_88mm", "ob_NG_Dzot_75mm",
       "ob_NW_Dzot_47mm", "ob_NF_Dzot_Pyl", "ob_NF_Dzot_37mm", "ob_NA_Dzot_76mm"},
      {"ob_NG_Inf_44", "ob_NG_Inf_Komand"},
      {"ob_NF_HInf_RP_15", "ob_NF_HInf_RP_42"},
      {"ob_NF_SInf_PP", "ob_NF_SInf_PP_42"},
      {"ob_NR_RenoRus_p", "ob_NF_LT_FT17p"},
      {"ob_NR_RenoRus", "ob_NF_LT_FT17"},
      {"ob_NF_RSAU_75mm1987", "ob_NA_RSAU_75mm"},
      {"ob_NA_HInf_RP", "ob_NA_HInf_RP_Miss"},
      {"ob_NA_SInf_PP", "ob_NA_SInf_PP_Miss"},
  };
  std::set<std::set<std::string>> shares;
  for (const auto& [picture, who] : users) {
    if (who.size() > 1) shares.insert(who);
  }
  EXPECT_EQ(shares, expected_shares);
}

// ---------------------------------------------------------------------------
// Checks catch a broken table

TEST(UnitModelChecks, BrokenTablesAreCaught) {
  using Rows = std::vector<UnitModelRecord>;
  // Returns the row by reference so that a case edits the copied table in place. It throws on an
  // unknown name, because a case that changed nothing would otherwise look like a check that
  // failed to notice.
  auto at = [](Rows& rows, std::string_view type) -> UnitModelRecord& {
    for (auto& r : rows) {
      if (r.type_name == type) return r;
    }
    throw std::runtime_error("no model");
  };
  struct Case {
    const char* what;
    std::function<void(Rows&)> breakit;
    const char* expect;
  };
  // Each case alters or removes one row and names a fragment of the message this must cause. The
  // figures can be followed by hand: ob_NR_TT_IS7 with HP 33 weighs (12 + 33 + 12 + 18 + 12) * 4 =
  // 348 against the reference 352. When a prerequisite becomes too heavy, the message names its
  // successor, as with ob_NW_TT_TOG after the edit to ob_NW_TT_Excelsior.
  const Case cases[] = {
      {"duplicate id", [&](Rows& t) { at(t, "ob_NR_Inf_11").id = 160; }, "duplicate id 160"},
      {"nation parent id", [&](Rows& t) { at(t, "ob_NF_Inf_03").id = 268; }, "nation parent"},
      {"id of another nation's block", [&](Rows& t) { at(t, "ob_NR_Inf_11").Stor_un_miss = 2; },
       "outside its nation's block"},
      {"dangling prerequisite", [&](Rows& t) { at(t, "ob_NR_Inf_11").Blok_Issled = 999; },
       "names no model"},
      {"prerequisite of another nation", [&](Rows& t) { at(t, "ob_NR_Inf_11").Blok_Issled = 458; },
       "another nation"},
      {"two-step loop", [&](Rows& t) { at(t, "ob_NR_Inf_03").Blok_Issled = 161; }, "loops"},
      {"self loop", [&](Rows& t) { at(t, "ob_NR_Inf_27").Blok_Issled = 173; }, "loops"},
      {"missing row", [&](Rows& t) { t.erase(t.begin() + 1); }, "class 1 models 4, expected 5"},
      {"class changed", [&](Rows& t) { at(t, "ob_NR_Inf_27").Klass = 2; },
       "class 2 models 7, expected 6"},
      {"prerequisite dropped", [&](Rows& t) { at(t, "ob_NW_ST_A9").Blok_Issled = 0; },
       "models with a prerequisite 74, expected 75"},
      {"Skil_2 without Skil_1",
       [&](Rows& t) {
         // Moves the skill from the first slot to the second. Clearing Skil_1 before the copy
         // would put 0 in both slots and leave nothing to complain about.
         auto& r = at(t, "ob_NR_Inf_11");
         r.Skil_2 = r.Skil_1;
         r.Skil_1 = 0;
       },
       "Skil_2 set while Skil_1 is 0"},
      {"equal skills", [&](Rows& t) { at(t, "ob_NR_Inf_41").Skil_2 = 2; }, "Skil_2 equals Skil_1"},
      {"artillery count", [&](Rows& t) { at(t, "ob_NR_RSAU_107mm10").Kollich = 3; },
       "artillery must store Kollich 2"},
      {"artillery flag lost", [&](Rows& t) { at(t, "ob_NR_RSAU_107mm10").Arta = 0; },
       "class is all artillery"},
      {"value out of range", [&](Rows& t) { at(t, "ob_NR_TT_KV3").HP = 36; }, "HP 36 out of range"},
      {"pillbox moves", [&](Rows& t) { at(t, "ob_NG_Dzot_37").Skor = 1; }, "a pillbox has Skor 0"},
      {"class-15 pillbox lands two", [&](Rows& t) { at(t, "ob_NG_Dzot_75mm").Kollich = 2; },
       "ob_NG_Dzot_75mm (267): a pillbox has Skor 0"},
      {"Dop_blok_obzor without prerequisite",
       [&](Rows& t) { at(t, "ob_NR_LT_T80").Dop_blok_obzor = 1; }, "without a prerequisite"},
      {"reference row edited", [&](Rows& t) { at(t, "ob_NR_TT_IS7").HP = 33; },
       "derives Vess 348, reference 352"},
      {"authored row heavier than the heaviest", [&](Rows& t) { at(t, "ob_NR_TT_KV3").Atak = 20; },
       "above the class's heaviest"},
      {"authored row below the first", [&](Rows& t) { at(t, "ob_NR_Inf_27").HP = 2; },
       "below the class's first model"},
      {"prerequisite heavier than its reference successor",
       [&](Rows& t) { at(t, "ob_NW_TT_Excelsior").HP = 24; },
       "ob_NW_TT_TOG (626): lighter than its prerequisite ob_NW_TT_Excelsior"},
      {"successor lighter than prerequisite", [&](Rows& t) { at(t, "ob_NR_ST_T54").HP = 10; },
       "lighter than its prerequisite ob_NR_ST_T44"},
      // Heavier but cheaper to research: Challenger at Comet's speed.
      {"successor cheaper than prerequisite",
       [&](Rows& t) { at(t, "ob_NW_ST_Challenger").Skor = 2; },
       "ob_NW_ST_Challenger (643): research cost 1600 below its prerequisite ob_NW_ST_Comet's "
       "1700"},
      {"wrong nation letter", [&](Rows& t) { at(t, "ob_NR_Inf_11").type_name = "ob_NG_Inf_11x"; },
       "nation's letter"},
      {"picture kind of another class",
       [&](Rows& t) { at(t, "ob_NR_Inf_11").picture_kind = PictureKind::heavy_tank; },
       "ob_NR_Inf_11 (161): picture kind heavy_tank does not fit class 1"},
      {"one picture, two kinds",
       [&](Rows& t) { at(t, "ob_NF_HInf_RP_42").picture_kind = PictureKind::launcher; },
       "ob_NF_HInf_RP_42 (358): shares ris_NF_HInf_RP_15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps its damage out of the next case and out of the shared
    // table. Other messages may turn up beside the expected one, so a single match is enough.
    Rows rows = table();
    c.breakit(rows);
    const auto problems = check_unit_models(rows);
    EXPECT_TRUE(any_contains(problems, c.expect)) << joined(problems);
  }
}

TEST(UnitModelChecks, GarbageValuesAreReportedNotTrusted) {
  std::vector<UnitModelRecord> rows = table();
  // Gives rows a class and nations that do not exist, and one row itself as prerequisite. The
  // checks must range-test such values before relying on them and must stop following a chain that
  // comes back to its start; an empty table has to count as broken too.
  rows[0].Klass = 99;
  rows[1].Stor_un_miss = 0;
  rows[2].Stor_un_miss = 77;
  rows[3].Blok_Issled = rows[3].id;
  const auto problems = check_unit_models(rows);
  EXPECT_TRUE(any_contains(problems, "unknown class 99"));
  EXPECT_TRUE(any_contains(problems, "nation out of range"));
  EXPECT_TRUE(any_contains(problems, "loops"));
  EXPECT_FALSE(check_unit_models({}).empty());
}

// ---------------------------------------------------------------------------
// Parser

std::string header_line() { return table_text().substr(0, table_text().find('\n')); }

// Takes the text between the first two newlines. This real row serves as the good line that the
// malformed cases spoil in one place.
std::string first_row() {
  const auto& t = table_text();
  const auto a = t.find('\n') + 1;
  return t.substr(a, t.find('\n', a) - a);
}

TEST(UnitModelParser, MalformedInputNamesFileAndLine) {
  const std::string h = header_line();
  const std::string row = first_row();
  // Splits the good row at its tabs, replaces the field at a zero-based index and joins the row
  // again, so the field count stays at 26. The last piece has no tab behind it, so it is stored
  // before the loop ends. An index past the row makes at() throw.
  auto with_field = [&](std::size_t index, const std::string& value) {
    std::vector<std::string> f;
    std::size_t s = 0;
    while (true) {
      const auto tab = row.find('\t', s);
      f.push_back(row.substr(s, tab == std::string::npos ? std::string::npos : tab - s));
      if (tab == std::string::npos) break;
      s = tab + 1;
    }
    f.at(index) = value;
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? "\t" : "") + f[i];
    return out;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* expect;
  };
  const Case cases[] = {
      {"empty text", "", "t.tsv:1: missing header"},
      {"wrong header", "id\ttype\n", "t.tsv:1: header"},
      {"short row", h + "\n" + row + "\n" + row.substr(0, row.rfind('\t')) + "\n",
       "t.tsv:3: expected 26 tab-separated fields, found 25"},
      {"long row", h + "\n" + row + "\t0\n", "t.tsv:2: expected 26 tab-separated fields, found 27"},
      {"not a number", h + "\n" + with_field(7, "x") + "\n", "t.tsv:2: field Atak"},
      {"negative", h + "\n" + with_field(10, "-1") + "\n", "t.tsv:2: field HP"},
      {"overflow", h + "\n" + with_field(0, "99999999999999999999") + "\n", "t.tsv:2: field id"},
      {"trailing junk", h + "\n" + with_field(16, "3 ") + "\n", "t.tsv:2: field Cena"},
      {"empty name", h + "\n" + with_field(5, "") + "\n", "t.tsv:2: field Name_Un_Ru"},
      {"broken UTF-8", h + "\n" + with_field(6, "Tank\xd0") + "\n", "t.tsv:2: field Name_Un_En"},
      {"overlong UTF-8", h + "\n" + with_field(6, "\xc0\xaf") + "\n", "t.tsv:2: field Name_Un_En"},
      {"overlong three-byte UTF-8", h + "\n" + with_field(6, "\xe0\x80\xaf") + "\n",
       "t.tsv:2: field Name_Un_En"},
      {"surrogate in UTF-8", h + "\n" + with_field(5, "\xed\xa0\x80") + "\n",
       "t.tsv:2: field Name_Un_Ru"},
      {"control character", h + "\n" + with_field(6, "Ta\rnk") + "\n", "t.tsv:2: field Name_Un_En"},
      {"bad picture name", h + "\n" + with_field(19, "ris x") + "\n",
       "t.tsv:2: field ris_Ob_Issledovania"},
      {"flag not 0 or 1", h + "\n" + with_field(22, "2") + "\n", "t.tsv:2: field ref_row"},
      {"unknown picture kind", h + "\n" + with_field(25, "zeppelin") + "\n",
       "t.tsv:2: field picture_kind"},
      {"empty line inside", h + "\n" + row + "\n\n" + row + "\n", "t.tsv:3: empty line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = parse_unit_models(c.text, "t.tsv");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
    EXPECT_TRUE(r.rows.empty());
  }
}

TEST(UnitModelParser, LineEndingsAndByteOrderMarkDoNotMatter) {
  std::string crlf;
  for (char ch : table_text()) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  const std::string no_final_newline = table_text().substr(0, table_text().size() - 1);
  // The row count and the last row are compared because a final line without its newline is the
  // one most easily lost. A carriage return is accepted before a newline here, though the
  // malformed cases refuse one inside a name.
  for (const std::string& text : {crlf, "\xEF\xBB\xBF" + table_text(), no_final_newline}) {
    const auto r = parse_unit_models(text, "t.tsv");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.rows.size(), table().size());
    EXPECT_EQ(r.rows.back().Name_Un_En, table().back().Name_Un_En);
    EXPECT_EQ(r.rows.back().ref_opit, table().back().ref_opit);
  }
}

// Whatever bytes arrive, the parser answers; whatever it accepts, the checks
// and the derivation digest.
TEST(UnitModelParser, RandomBytesNeverCrash) {
  // The fixed seed gives the same inputs on each run, since the standard lays down this
  // generator's sequence. An added call to rng() shifts the inputs that come after it.
  std::mt19937 rng(20240601u);
  // Either outcome is acceptable. An accepted table must go through the checks and derive()
  // without a crash, however odd its values, and a refused one must carry an error beginning with
  // the file name; rfind at position 0 is a prefix test.
  auto digest = [](const std::string& text) {
    const auto r = parse_unit_models(text, "fuzz.tsv");
    if (r.ok()) {
      (void)check_unit_models(r.rows);
      for (const auto& row : r.rows) (void)derive(row, true);
    } else {
      EXPECT_EQ(r.error.rfind("fuzz.tsv:", 0), 0u) << r.error;
    }
  };
  const std::string alphabet = "0123456789\t\n\r#ob_Nris-\xd0\x9f\xe2\x80\x9c\xff";
  for (int i = 0; i < 2000; ++i) {
    std::string text = i % 2 ? header_line() + "\n" : "";
    const int len = static_cast<int>(rng() % 400);
    for (int k = 0; k < len; ++k) {
      text += (rng() % 3 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    }
    digest(text);
  }
  // Damage the real table: flipped bytes, cut short, values swapped.
  for (int i = 0; i < 300; ++i) {
    std::string text = table_text();
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < flips; ++k) {
      text[rng() % text.size()] = static_cast<char>(rng() % 256);
    }
    // One text in three is also cut at a random point, possibly down to nothing. Positions are
    // remainders by the text's size, so these loops need a table that was read.
    if (i % 3 == 0) text.resize(rng() % text.size());
    digest(text);
  }
  for (int i = 0; i < 100; ++i) {
    std::string text = table_text();
    // A digit changed keeps the row well-formed but its values arbitrary.
    for (int k = 0; k < 20; ++k) {
      const std::size_t p = rng() % text.size();
      if (text[p] >= '0' && text[p] <= '9') text[p] = static_cast<char>('0' + rng() % 10);
    }
    digest(text);
  }
}

}  // namespace
}  // namespace catalogue
