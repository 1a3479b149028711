// The computer nations' division tables: the reader's refusals, the shipped tables against the
// catalogue and their pattern, and the fill that draws one row per kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "catalogue/models.h"
#include "divisions/ai_tables.h"
#include "tests/harness.h"

namespace {

using divisions::AiDivisionTable;
using divisions::CurrentRows;
using divisions::ModelFacts;

// Three groups of tests work on one table shape: kind 1 to 4, era level 1 to 16 and variant A or
// B, held as 0 or 1. The reader tests build a full table as text, spoil one line and look for the
// expected problem, with a small fake catalogue in place of the real one. The suite on the shipped
// tables needs a harness built first, because unit names and classes come from the catalogue it
// registers. The fill tests pass in the source of random draws, either fixed numbers to pin the
// choice of variant or the world's generator to measure how often each comes up.
constexpr const char* kKindWords[4] = {"infantry", "rear", "armored", "main"};

// A small catalogue for the reader: nation 1 owns m1 to m3 and a pillbox, nation 2 owns g1.
ModelFacts fake_lookup(std::string_view name) {
  // Each entry holds the model's id, its nation and its class, in that order. The transparent
  // comparator lets find take the string_view directly, without building a string first.
  static const std::map<std::string, ModelFacts, std::less<>> models = {{"m1", {11, 1, 1}},
                                                                        {"m2", {12, 1, 6}},
                                                                        {"m3", {13, 1, 8}},
                                                                        {"pill", {14, 1, 15}},
                                                                        {"g1", {21, 2, 7}}};
  const auto it = models.find(name);
  // An unknown name gives default facts instead of an error, and the reader has to turn that into
  // its own problem, as the "no unit model nope" case expects.
  return it == models.end() ? ModelFacts{} : it->second;
}

// A complete table of nation 1 over the fake models, rows in the order kind, level, variant.
std::string full_table() {
  std::string s = "# a test table\n";
  for (int k = 1; k <= 4; ++k)
    for (int l = 1; l <= 16; ++l)
      for (const char* v : {"A", "B"}) {
        // The refusal cases search for these lines letter by letter, including the two spaces
        // before the models. m1 stands twice, which stays within the limit of three slots for one
        // model.
        s += std::string(kKindWords[k - 1]) + " " + std::to_string(l) + " " + v + " 2  m1 m2 m3 m1";
        // Rear divisions have five slots where the other kinds have four.
        if (k == 2) s += " m2";
        s += "\n";
      }
  return s;
}

// Swaps one whole line of the text for another. An empty replacement leaves a blank line, which
// removes the row, and a replacement with a newline in it adds a row.
std::string replace_line(const std::string& text, const std::string& line, const std::string& by) {
  std::string out = text;
  // Searching with the newline attached makes the match end where the line ends, so a row cannot
  // match merely as the beginning of a longer one.
  const size_t at = out.find(line + "\n");
  EXPECT_NE(at, std::string::npos) << line;
  // Only the line's own length is replaced, so its newline stays. If the line was not found the
  // text comes back unchanged and the expectation above has already failed the test.
  if (at != std::string::npos) out.replace(at, line.size(), by);
  return out;
}

TEST(AiTableReader, AFullTableReadsWithEveryRowInPlace) {
  const auto p = divisions::parse_ai_division_table(full_table(), "t.txt", 1, fake_lookup);
  EXPECT_TRUE(p.problems.empty()) << p.problems.front();
  // Kind and level count from 1 but the variant from 0, so this asks for rear 7 B. Its five models
  // come back as catalogue ids in slot order: m1 m2 m3 m1 m2 reads as 11, 12, 13, 11, 12.
  const divisions::AiDivisionRow* r = p.table.row(2, 7, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->frame, 2);
  EXPECT_EQ(r->models, (std::vector<int>{11, 12, 13, 11, 12}));
}

TEST(AiTableReader, RefusesRowsThatBreakTheForm) {
  struct Case {
    const char* line;     // a line of the full table
    const char* by;       // what replaces it
    const char* problem;  // part of the message expected
  };
  // Each case spoils a single line of an otherwise complete table. The limit on repeats depends on
  // the kind: four m1 are too many for a main row, while a rear row is refused for five m2 with a
  // limit of four.
  const Case cases[] = {
      {"infantry 3 A 2  m1 m2 m3 m1", "infantry 3 A 2  m1 m2 nope m1",
       "t.txt:6: no unit model nope"},
      {"infantry 3 A 2  m1 m2 m3 m1", "infantry 3 A 2  m1 g1 m3 m1",
       "g1 is not a model of nation 1"},
      {"armored 5 B 2  m1 m2 m3 m1", "armored 5 B 2  m1 pill m3 m1", "pill is of class 15"},
      {"rear 1 A 2  m1 m2 m3 m1 m2", "rear 1 A 2  m1 m2 m3 m1", "a rear row names 5 models"},
      {"main 2 B 2  m1 m2 m3 m1", "main 2 B 2  m1 m2 m3 m1 m2", "a main row names 4 models"},
      {"main 2 B 2  m1 m2 m3 m1", "main 2 C 2  m1 m2 m3 m1", "a variant is A or B"},
      {"main 2 B 2  m1 m2 m3 m1", "main 17 B 2  m1 m2 m3 m1", "an era level is 1 to 16"},
      {"main 2 B 2  m1 m2 m3 m1", "main 2 B 5  m1 m2 m3 m1", "a level frame is 1 to 4"},
      {"main 2 B 2  m1 m2 m3 m1", "shock 2 B 2  m1 m2 m3 m1", "not a division kind: shock"},
      {"main 2 B 2  m1 m2 m3 m1", "main 2 B 2  m1 m1 m1 m1", "m1 fills more than 3 slots"},
      {"rear 4 A 2  m1 m2 m3 m1 m2", "rear 4 A 2  m2 m2 m2 m2 m2", "m2 fills more than 4 slots"},
      {"armored 9 A 2  m1 m2 m3 m1", "armored 9 A 2  m2 m2 m2 m2\narmored 9 A 2  m2 m2 m2 m2",
       "a second armored row 9 A"},
      {"infantry 16 B 2  m1 m2 m3 m1", "", "no infantry row 16 B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const auto p = divisions::parse_ai_division_table(replace_line(full_table(), c.line, c.by),
                                                      "t.txt", 1, fake_lookup);
    bool found = false;
    // The whole list is searched, not just its front, because one spoiled line may raise more than
    // one problem and the case cares only that its own is among them.
    for (const std::string& s : p.problems) found = found || s.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << (p.problems.empty() ? "no problem" : p.problems.front());
  }
}

TEST(AiTableReader, AnEmptyFileLacksEveryRow) {
  const auto p = divisions::parse_ai_division_table("", "t.txt", 1, fake_lookup);
  // Each missing row is a problem of its own, so the count must equal the number of rows in a
  // table, and an empty text adds no further complaint.
  EXPECT_EQ(p.problems.size(), size_t(divisions::kRowsPerTable));
}

// The shipped tables are read against the real catalogue, which the game registers.
class ShippedTables : public ::testing::Test {
 protected:
  // One harness serves the whole suite, so its tests share a world and whatever one of them
  // changes there is met by the next.
  static void SetUpTestSuite() { harness_ = new stalvorn::Harness(); }
  static void TearDownTestSuite() {
    delete harness_;
    harness_ = nullptr;
  }
  static stalvorn::Harness* harness_;
};
stalvorn::Harness* ShippedTables::harness_ = nullptr;

TEST_F(ShippedTables, AreSoundAgainstTheCatalogue) {
  // The check returns its complaints as text, and an empty list means none. The first complaint is
  // read only when the expectation fails, so front() is not called on an empty list.
  const std::vector<std::string> p = divisions::check_ai_division_tables();
  EXPECT_TRUE(p.empty()) << p.front();
}

// Compares fifteen sample rows, three for each nation, with values written out here. A change to
// one of these rows in a shipped table has to be repeated in this list.
TEST_F(ShippedTables, HoldTheGameDesignersRows) {
  struct Case {
    int nation, kind, level, variant, frame;
    std::vector<const char*> models;
  };
  // The numbers are nation, kind, level, variant (0 for A, 1 for B) and frame. Models follow in
  // slot order, and the order counts in the comparison.
  const std::vector<Case> cases = {
      {1, 1, 1, 0, 1, {"ob_NR_Inf_03", "ob_NR_Inf_03", "ob_NR_Inf_03", "ob_NR_RSAU_76mm02"}},
      {1,
       2,
       8,
       1,
       4,
       {"ob_NR_BTR_BA3", "ob_NR_LT_T26", "ob_NR_ST_T28", "ob_NR_ST_T28", "ob_NR_SAU_SU5_1"}},
      {1, 3, 16, 0, 4, {"ob_NR_ST_T62", "ob_NR_ST_T64A", "ob_NR_TT_T10", "ob_NR_SAU_51"}},
      {2, 4, 1, 0, 1, {"ob_NG_BTR_D09", "ob_NG_BTR_D09", "ob_NG_BTR_D09", "ob_NG_RSAU_77mm16"}},
      {2,
       3,
       9,
       1,
       4,
       {"ob_NG_ST_Pz_IVA", "ob_NG_TT_DWII", "ob_NG_TT_DWII", "ob_NG_SAU_PzKfw_MkIV"}},
      {2,
       1,
       14,
       0,
       4,
       {"ob_NG_HInf_RPzB54", "ob_NG_BTR_SdKfz234_4", "ob_NG_ST_Panther_I", "ob_NG_SAU_Grille"}},
      {3, 1, 7, 0, 3, {"ob_NW_HInf_RP", "ob_NW_RPT_40mm", "ob_NW_LT_VMkE", "ob_NW_RSAU_183mm35"}},
      {3,
       2,
       10,
       0,
       4,
       {"ob_NW_BTR_Daimler", "ob_NW_BTR_Daimler", "ob_NW_BTR_Daimler", "ob_NW_ST_M3Grant",
        "ob_NW_RSAU_183mm35"}},
      {3, 4, 13, 1, 4, {"ob_NW_ST_Comet", "ob_NW_PT_Archer", "ob_NW_PT_Archer", "ob_NW_SAU_Fv304"}},
      {4, 3, 3, 0, 2, {"ob_NF_LT_FT17", "ob_NF_LT_FT17", "ob_NF_ST_CA1", "ob_NF_TT_SCh1917"}},
      {4,
       4,
       11,
       1,
       4,
       {"ob_NF_BTR_AM40P", "ob_NF_PT_ARLV39", "ob_NF_PT_ARLV39", "ob_NF_PT_S40PT75"}},
      {4,
       2,
       15,
       1,
       4,
       {"ob_NF_BTR_EBR90", "ob_NF_LT_AMX13_90", "ob_NF_ST_Lorr40t", "ob_NF_ST_BatChat",
        "ob_NF_SAU_AMX13F3"}},
      {5, 1, 1, 1, 2, {"ob_NA_Inf_07", "ob_NA_HInf_RP", "ob_NA_BTR_JAC15", "ob_NA_RSAU_75mm"}},
      {5, 4, 9, 0, 3, {"ob_NA_BTR_T17E1", "ob_NA_BTR_T17E1", "ob_NA_BTR_T17E1", "ob_NA_SAU_T18"}},
      {5,
       2,
       13,
       0,
       4,
       {"ob_NA_BTR_M8_Greyhound", "ob_NA_BTR_M8_Greyhound", "ob_NA_BTR_M8_Greyhound",
        "ob_NA_BTR_M8_Greyhound", "ob_NA_SAU_M37"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nation) + " " + kKindWords[c.kind - 1] + " " +
                 std::to_string(c.level) + (c.variant ? " B" : " A"));
    const divisions::AiDivisionRow* r =
        divisions::ai_division_table(c.nation).row(c.kind, c.level, c.variant);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->frame, c.frame);
    // Rows store catalogue ids, so the expected names are translated first. A name the catalogue
    // lacks stops the test with that name, before its record is read.
    std::vector<int> ids;
    for (const char* m : c.models) {
      const catalogue::UnitModelRecord* rec = catalogue::model_record(m);
      ASSERT_NE(rec, nullptr) << m;
      ids.push_back(rec->id);
    }
    EXPECT_EQ(r->models, ids);
  }
}

TEST_F(ShippedTables, FramesRiseWithTheLevelAndVariantBLeads) {
  for (int n = 1; n <= divisions::kNations; ++n)
    for (int k = 1; k <= divisions::kKinds; ++k) {
      SCOPED_TRACE(std::to_string(n) + " " + kKindWords[k - 1]);
      const AiDivisionTable& t = divisions::ai_division_table(n);
      for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(t.row(k, 16, v)->frame, 4);
        // Only variant B of the infantry and rear kinds may start one level up.
        if (v == 0 || k > 2) {
          EXPECT_EQ(t.row(k, 1, v)->frame, 1);
        }
        EXPECT_LE(t.row(k, 1, v)->frame, 2);
        // The highest frame met so far, which no later level may fall below. Because it is kept as
        // a maximum, the one permitted dip at level 15 does not lower the bar: after frames 4 and
        // 3 it is still 4, and level 16 must reach it.
        int top = 0;
        for (int l = 1; l <= 16; ++l) {
          const int f = t.row(k, l, v)->frame;
          // The USA's armored rows of level 15 step back one frame between rows of frame 4.
          if (!(n == 5 && k == 3 && l == 15)) {
            EXPECT_GE(f, top) << "level " << l;
          }
          top = std::max(top, f);
        }
      }
      for (int f = 2; f <= 4; ++f) {
        // Finds the lowest level at which a variant has reached frame f, or 17 if it never does,
        // which is later than every real level.
        auto first = [&](int v) {
          for (int l = 1; l <= 16; ++l)
            if (t.row(k, l, v)->frame >= f) return l;
          return 17;
        };
        // B must reach each frame no later than A. If A first shows frame 3 at level 7, B has to
        // show it at level 7 or before.
        EXPECT_LE(first(1), first(0)) << "frame " << f;
      }
    }
}

// Which classes fill each slot, per quarter of the levels, over the five nations and both
// variants: every class holding at least a fifth of the slot, the most frequent first.
TEST_F(ShippedTables, EachSlotIsFilledByTheClassesOfItsPeriod) {
  // These are the Klass numbers of the catalogue, and the enum is unscoped so that they convert to
  // int in the lists below. A class without a name here is still counted, and fails the comparison
  // if it fills a fifth of a slot.
  enum : int {
    Inf = 1,
    IHv = 2,
    ATG = 4,
    Art = 5,
    AC = 6,
    LT = 7,
    MT = 8,
    HT = 9,
    SAU = 10,
    PT = 11
  };
  using Classes = std::vector<int>;
  struct Slot {
    int kind, slot;
    Classes quarters[4];
  };
  // Kind and slot count from 1, and the four lists cover levels 1-4, 5-8, 9-12 and 13-16. The
  // order inside a list matters: the last loop of the test reads it as most frequent first.
  const Slot slots[] = {
      {1, 1, {{Inf}, {IHv, Inf}, {Inf, IHv}, {IHv}}},
      {1, 2, {{Inf, IHv}, {IHv, AC, ATG}, {AC, ATG, LT}, {LT, AC}}},
      {1, 3, {{AC}, {LT, AC}, {MT, LT}, {MT, LT}}},
      {1, 4, {{Art}, {Art, MT}, {Art, MT}, {Art, MT, SAU}}},
      {2, 1, {{IHv, AC}, {AC}, {AC}, {AC}}},
      {2, 2, {{IHv, AC}, {AC, LT}, {AC, LT}, {LT, AC}}},
      {2, 3, {{AC, LT}, {LT, MT}, {MT, AC}, {MT}}},
      {2, 4, {{AC, MT, LT}, {MT}, {MT}, {MT}}},
      {2, 5, {{Art}, {Art, SAU}, {SAU, Art}, {SAU}}},
      {3, 1, {{AC, LT}, {LT}, {MT, LT}, {MT, LT}}},
      {3, 2, {{AC, LT}, {MT, LT}, {MT}, {MT}}},
      {3, 3, {{MT, AC, LT}, {MT}, {HT, MT}, {HT, MT}}},
      {3, 4, {{HT, LT, AC}, {MT, SAU, HT}, {HT, SAU}, {SAU, HT}}},
      {4, 1, {{AC}, {LT}, {MT, LT}, {LT, MT}}},
      {4, 2, {{AC, LT}, {LT, MT}, {PT, MT}, {PT}}},
      {4, 3, {{AC, LT}, {LT, MT, PT}, {PT, MT}, {PT}}},
      {4, 4, {{Art}, {Art, SAU}, {SAU, PT, Art}, {SAU, PT}}},
  };
  for (const Slot& s : slots)
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(std::string(kKindWords[s.kind - 1]) + " slot " + std::to_string(s.slot) +
                   " levels " + std::to_string(4 * q + 1) + "-" + std::to_string(4 * q + 4));
      std::map<int, int> count;
      int total = 0;
      for (int n = 1; n <= divisions::kNations; ++n)
        for (int l = 4 * q + 1; l <= 4 * q + 4; ++l)
          for (int v = 0; v < 2; ++v) {
            // The slot number is lowered by one to index the models. Only kind 2 is listed with a
            // slot 5, since only its rows have a fifth model.
            const int id = divisions::ai_division_table(n).row(s.kind, l, v)->models[s.slot - 1];
            ++count[catalogue::model_record(id)->Klass];
            ++total;
          }
      Classes big;
      // Five nations, four levels and two variants make a total of 40, so a class needs at least 8
      // rows to count. Multiplying by five avoids the rounding of a division. The map runs in
      // rising class order, so big comes out sorted.
      for (const auto& [klass, c] : count)
        if (c * 5 >= total) big.push_back(klass);
      // A copy is sorted to match big, which leaves the order of the original list untouched for
      // the frequency check below.
      Classes listed = s.quarters[q];
      std::sort(listed.begin(), listed.end());
      EXPECT_EQ(big, listed);
      // Ties may stand in either order; a class listed later never fills more.
      for (size_t i = 1; i < s.quarters[q].size(); ++i)
        EXPECT_GE(count[s.quarters[q][i - 1]], count[s.quarters[q][i]])
            << "class " << s.quarters[q][i];
    }
}

TEST_F(ShippedTables, TheFirstLevelsInfantryIsTheNationsEarliest) {
  // Every kind is searched, not only the infantry one, since foot units may fill slots elsewhere
  // too. Models of other classes are passed over.
  for (int n = 1; n <= divisions::kNations; ++n)
    for (int k = 1; k <= divisions::kKinds; ++k)
      for (int v = 0; v < 2; ++v)
        for (int id : divisions::ai_division_table(n).row(k, 1, v)->models) {
          const catalogue::UnitModelRecord* m = catalogue::model_record(id);
          if (m->Klass != 1) continue;
          const std::string name = m->Name_Un_En;
          SCOPED_TRACE(std::to_string(n) + " " + kKindWords[k - 1] + (v ? " B" : " A"));
          // rfind from position 0 tests for a prefix. It is an assertion because the next lines
          // read the last character, which an empty name does not have.
          ASSERT_EQ(name.rfind("Infantry 190", 0), 0u) << name;
          // Together with the prefix this allows the years 1903 to 1907: "Infantry 1907" passes
          // and "Infantry 1908" does not.
          EXPECT_GE(name.back(), '3') << name;
          EXPECT_LE(name.back(), '7') << name;
        }
}

// A table whose rows tell their kind, level and variant by their models.
AiDivisionTable telling_table() {
  // The model number is kind, two digits of level, variant and slot, so rear 10 B slot 5 is 21015
  // and a wrong row shows at once in a failed comparison. Frames rise every four levels: level 10
  // gives 1 + 9 / 4 = 3.
  AiDivisionTable t;
  for (int k = 1; k <= 4; ++k)
    for (int l = 1; l <= 16; ++l)
      for (int v = 0; v < 2; ++v) {
        divisions::AiDivisionRow& r = t.rows[k - 1][l - 1][v];
        r.kind = k;
        r.level = l;
        r.variant = v;
        r.frame = 1 + (l - 1) / 4;
        for (int s = 1; s <= divisions::slots_of_kind(k); ++s)
          r.models.push_back(k * 10000 + l * 100 + v * 10 + s);
      }
  return t;
}

TEST(AiTableFill, EachKindTakesTheRowItsOwnDrawChooses) {
  // Draws for infantry, rear, armored, main: above 55 is variant A, 55 itself is B.
  const double draws[] = {55.5, 55.0, 99.9, 0.0};
  int next = 0;
  CurrentRows rows;
  // The lambda hands out the draws in sequence, so the expected ids also pin the order in which
  // the kinds draw. At level 10, infantry with 55.5 takes A and slot 1 holds 11001, while rear
  // with 55.0 takes B and holds 21011.
  divisions::fill_current_rows(telling_table(), 10, rows, [&] { return draws[next++]; });
  // Exactly one draw per kind, with one variant deciding all the slots of its row.
  EXPECT_EQ(next, 4);
  EXPECT_EQ(rows.lvl_Inf, 3);
  EXPECT_EQ(rows.id_Inf_1, 11001);
  EXPECT_EQ(rows.id_Inf_4, 11004);
  EXPECT_EQ(rows.id_Til_1, 21011);
  EXPECT_EQ(rows.id_Til_5, 21015);
  EXPECT_EQ(rows.id_Tank_4, 31004);
  EXPECT_EQ(rows.id_Udar_2, 41012);
  EXPECT_EQ(rows.lvl_Udar, 3);
}

TEST(AiTableFill, ALevelOutsideTheTableKeepsWhatTheRowsHeld) {
  // 0 and 17 lie just outside the range on either side. A level pulled back into it would show:
  // the first fill leaves 20505 in the fifth rear slot, while level 1 with variant B would write
  // 20115.
  for (int level : {0, 17, -3}) {
    CurrentRows rows;
    divisions::fill_current_rows(telling_table(), 5, rows, [] { return 90.0; });
    const CurrentRows before = rows;
    int draws = 0;
    // This draw of 10 would choose variant B where the first fill took A with 90, so a row written
    // by mistake differs from the one held before.
    divisions::fill_current_rows(telling_table(), level, rows, [&] {
      ++draws;
      return 10.0;
    });
    // The draws are taken even though no row is. The generator therefore moves on by the same four
    // steps whatever the level is.
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(rows.lvl_Til, before.lvl_Til) << level;
    EXPECT_EQ(rows.id_Til_5, before.id_Til_5) << level;
    EXPECT_EQ(rows.id_Udar_1, before.id_Udar_1) << level;
  }
}

TEST_F(ShippedTables, FillsFromTheGameGeneratorTakeVariantAAboutNineTimesInTwenty) {
  stalvorn::World& w = harness_->world();
  for (int n = 1; n <= divisions::kNations; ++n) {
    const AiDivisionTable& t = divisions::ai_division_table(n);
    // Counted only where the two variants differ.
    int a[4] = {0, 0, 0, 0}, told[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
      // The levels take turns, so 2000 fills give each of the 16 levels 125.
      const int level = 1 + i % 16;
      // Fresh rows for each fill, so that nothing left from the previous one can pass for a
      // result.
      CurrentRows rows;
      divisions::fill_current_rows(t, level, rows, [&] { return w.random(100); });
      for (int k = 1; k <= 4; ++k) {
        std::vector<int> got;
        for (int* id : rows.models_of(k)) got.push_back(*id);
        const divisions::AiDivisionRow& ra = *t.row(k, level, 0);
        const divisions::AiDivisionRow& rb = *t.row(k, level, 1);
        // Models and frame must both match, which shows that the fill took one whole row and did
        // not mix the two variants.
        const bool is_a = got == ra.models && rows.level_of(k) == ra.frame;
        const bool is_b = got == rb.models && rows.level_of(k) == rb.frame;
        ASSERT_TRUE(is_a || is_b) << "nation " << n << " kind " << k << " level " << level;
        // Past the assertion, equal answers mean that the variants are identical here, so the fill
        // cannot tell which one was drawn and is left out of the share.
        if (is_a == is_b) continue;
        ++told[k - 1];
        if (is_a) ++a[k - 1];
      }
    }
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("nation " + std::to_string(n) + " kind " + std::to_string(k + 1));
      // Each level adds 125 or nothing, so passing 1000 takes at least nine levels where the
      // variants differ. With fewer, the share below would rest on too few fills.
      ASSERT_GT(told[k], 1000);
      // Variant A needs a draw above 55 of 100, so about 45 percent is expected, and the bounds of
      // 40 and 50 leave room for chance. With 1600 told fills, 720 of variant A give 72000,
      // between 64000 and 80000.
      EXPECT_GT(a[k] * 100, told[k] * 40);
      EXPECT_LT(a[k] * 100, told[k] * 50);
    }
  }
}

TEST_F(ShippedTables, AFillAtTheLastLevelGivesFrameFourAndAtTheFirstOneOrTwo) {
  stalvorn::World& w = harness_->world();
  for (int n = 1; n <= divisions::kNations; ++n)
    for (int i = 0; i < 20; ++i) {
      CurrentRows top, bottom;
      divisions::fill_current_rows(divisions::ai_division_table(n), 16, top,
                                   [&] { return w.random(100); });
      divisions::fill_current_rows(divisions::ai_division_table(n), 1, bottom,
                                   [&] { return w.random(100); });
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(top.level_of(k), 4);
        // Level 1 may give frame 2 as well as 1, because variant B of the infantry and rear kinds
        // is allowed to start one frame higher.
        EXPECT_GE(bottom.level_of(k), 1);
        EXPECT_LE(bottom.level_of(k), 2);
      }
    }
}

}  // namespace
