// The territory table is read and checked on load; the flag rows and the end rule are plain
// rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/rules.h"
#include "campaign/territory_table.h"
#include "tests/harness.h"

namespace {

using campaign::read_territory_table;

// The game registers its embedded table.
class TerritoryTable : public ::testing::Test {
 protected:
  // This member is built before each test body runs, so the table is registered by the time a body
  // calls territory_table() or table_with(). A plain TEST that needs the table would have to
  // create a Harness itself.
  stalvorn::Harness game_;
};

// A sound table of the game's own rows, as text, with one line replaced.
std::string table_with(const std::string& type, const std::string& line) {
  std::string out;
  // Rows keep the table's order and the replacement takes the old row's place. A type that matches
  // no row leaves the text sound, so a case that misspells it would find no problem to check.
  for (const campaign::TerritoryRow& r : campaign::territory_table().rows) {
    if (r.type == type) {
      out += line + "\n";
      continue;
    }
    std::string n;
    // Neighbours are held as indices into kFlagOrder, but the text names them. The comma goes
    // before every name except the first, giving "USA_2,SSSR_3" with none trailing.
    for (int k : r.neighbours) n += (n.empty() ? "" : ",") + std::string(campaign::kFlagOrder[k]);
    // The order here must match what read_territory_table() parses. In "5 9 1 1 200 250 175" the
    // nation is 5, the weight 9, the terrain 1, the flag side 1, the centre 200,250 and the size
    // 175.
    out += r.type + " " + std::to_string(r.nation) + " " + std::to_string(r.weight) + " " +
           std::to_string(r.terrain) + " " + std::to_string(r.flag_side) + " " +
           std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.size) + " " +
           n + " | " + r.name_ru + " | " + r.name_en + "\n";
  }
  return out;
}

TEST_F(TerritoryTable, TheGamesTableIsSound) {
  const campaign::TerritoryTable& t = campaign::territory_table();
  // The message is evaluated only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(t.problems.empty()) << t.problems.front();
  ASSERT_EQ(t.rows.size(), 14u);
  std::set<std::pair<int, int>> pairs;
  // A border is listed by both of its rows. Putting the smaller index first makes 3 to 7 and 7 to
  // 3 the same pair, so the set counts borders, not listings.
  for (const auto& r : t.rows)
    for (int n : r.neighbours) pairs.insert({std::min(r.flag_index, n), std::max(r.flag_index, n)});
  EXPECT_EQ(pairs.size(), 23u);
  // The first territory of each nation weighs 9; the desert is Germany's, France's and
  // Britain's second-to-last land.
  for (const char* first : {"ob_Terr_GK_USA_1", "ob_Terr_GK_SSSR_1", "ob_Terr_GK_Germ_1",
                            "ob_Terr_GK_Frac_1", "ob_Terr_GK_WB_1"})
    EXPECT_EQ(campaign::territory_row(first)->weight, 9) << first;
  for (const char* desert : {"ob_Terr_GK_Germ_3", "ob_Terr_GK_Frac_2", "ob_Terr_GK_WB_2"})
    EXPECT_EQ(campaign::territory_row(desert)->terrain, 2) << desert;
}

TEST_F(TerritoryTable, RejectsFaultyRows) {
  // Each case spoils one row of a sound table. Lowering the weight from 9 to 8 brings the sum from
  // 100 to 99, and a comment line in place of a row leaves 13 of the 14 territories.
  const struct {
    const char* what;
    std::string text;
    const char* finding;
  } cases[] = {
      {"a neighbour that does not name it back",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 5 9 1 1 200 250 175 USA_2,SSSR_3,WB_3 | "
                  "Запад | The West"),
       "not the other way round"},
      {"weights that miss 100",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 5 8 1 1 200 250 175 USA_2,SSSR_3 | Запад | The West"),
       "add up to 99"},
      {"a territory of the wrong nation",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 1 9 1 1 200 250 175 USA_2,SSSR_3 | Запад | The West"),
       "belongs to nation 5"},
      {"a territory named twice",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_2 5 9 1 1 200 250 175 USA_2,SSSR_3 | Запад | The West"),
       "twice"},
      {"a missing English name",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 5 9 1 1 200 250 175 USA_2,SSSR_3 | Запад |"),
       "a name is missing"},
      {"an unknown neighbour",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 5 9 1 1 200 250 175 USA_2,SSSR_9 | Запад | The West"),
       "no neighbour SSSR_9"},
      {"a terrain outside 1 and 2",
       table_with("ob_Terr_GK_USA_1",
                  "ob_Terr_GK_USA_1 5 9 3 1 200 250 175 USA_2,SSSR_3 | Запад | The West"),
       "terrain is 1 or 2"},
      {"a short line", table_with("ob_Terr_GK_USA_1", "ob_Terr_GK_USA_1 5 9"), ".txt:"},
      {"a lost territory", table_with("ob_Terr_GK_USA_1", "# gone"), "13 territories"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is also called TerritoryTable, so the table type needs its namespace here.
    const campaign::TerritoryTable t = read_territory_table(c.text, "territories.txt");
    ASSERT_FALSE(t.problems.empty());
    bool found = false;
    // One bad line can cause several problems: naming the USA_1 row USA_2 repeats one territory
    // and also loses another. The finding may therefore stand anywhere in the list.
    for (const std::string& p : t.problems) found = found || p.find(c.finding) != std::string::npos;
    EXPECT_TRUE(found) << t.problems.front();
  }
}

TEST_F(TerritoryTable, ShapesNeverOverlapAndHoldTheirCentres) {
  const campaign::TerritoryTable& t = campaign::territory_table();
  for (const auto& a : t.rows) {
    EXPECT_TRUE(campaign::inside(campaign::outline_of(a.flag_index), 0, 0)) << a.type;
    // Rows are told apart by address, because a row's own centre does lie inside its outline, as
    // checked just above.
    for (const auto& b : t.rows)
      if (&a != &b) {
        // Outlines are relative to their own centre, so a's centre is shifted into b's
        // coordinates. With a at 200,250 and b at 300,200 the point tested is -100,50.
        EXPECT_FALSE(campaign::inside(campaign::outline_of(b.flag_index), a.x - b.x, a.y - b.y))
            << a.type << " inside " << b.type;
      }
  }
}

TEST(CampaignRules, EndOfTheCampaign) {
  // The pairs sit on either side of a turning year: 100 percent goes on in 1914 and ends in 1915,
  // and 69 percent goes on in 1969 and ends in 1970. The 1915 row with 0 shows that a low share
  // ends it too.
  const struct {
    int year, percent;
    bool ends;
  } cases[] = {{0, 100, false},   {1914, 100, false}, {1915, 100, true}, {1915, 0, true},
               {1940, 55, false}, {1969, 69, false},  {1970, 69, true},  {1970, 70, true}};
  for (const auto& c : cases)
    EXPECT_EQ(campaign::campaign_ends(c.year, c.percent), c.ends) << c.year << " " << c.percent;
}

TEST(CampaignRules, FlagRows) {
  constexpr int n = campaign::kNoFlag;
  // The expected values run Flag_L_1 to Flag_L_3, then Flag_P_1 to Flag_P_4. For teams 1,1,2,1,2,
  // slots 1, 2 and 4 share a team and give 11, 12, 14 on the L side, while slots 3 and 5 give 13,
  // 15 and two empty places. With four slots on team 1, flag 14 finds no L place and is dropped.
  const struct {
    const char* what;
    std::array<int, 5> teams;
    campaign::FlagRows expect;
  } cases[] = {
      // Flags 11 to 15 stand for slots 1 to 5.
      {"training: two allies, two enemies", {1, 1, 2, 1, 2}, {11, 12, 14, 13, 15, n, n}},
      {"domination: four enemies", {1, 2, 2, 2, 2}, {11, n, n, 12, 13, 14, 15}},
      {"three allies: the third is not shown", {1, 1, 1, 1, 2}, {11, 12, 13, 15, n, n, n}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const campaign::FlagRows f = campaign::fill_flag_rows(c.teams, {11, 12, 13, 14, 15});
    EXPECT_EQ(f.Flag_L_1, c.expect.Flag_L_1);
    EXPECT_EQ(f.Flag_L_2, c.expect.Flag_L_2);
    EXPECT_EQ(f.Flag_L_3, c.expect.Flag_L_3);
    EXPECT_EQ(f.Flag_P_1, c.expect.Flag_P_1);
    EXPECT_EQ(f.Flag_P_2, c.expect.Flag_P_2);
    EXPECT_EQ(f.Flag_P_3, c.expect.Flag_P_3);
    EXPECT_EQ(f.Flag_P_4, c.expect.Flag_P_4);
  }
}

}  // namespace
