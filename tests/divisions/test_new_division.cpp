// The finishing of a computer division: the spawn upgrade's chances, the owner and auto-battle
// flag, the nation's look.
#include <vector>

#include "division_fixture.h"
#include "divisions/new_division.h"
#include "platform/assets.h"

namespace division_test {
namespace {

// Feeds the comparisons fixed draws, and counts them.
struct Draws {
  std::vector<double> values;
  size_t used = 0;
  // Once the list runs out, the draw is close to 100, so a comparison the row did not plan for
  // fails unless its chance is practically certain.
  double operator()() { return used < values.size() ? values[used++] : 99.999; }
};

// Rows that expect a low level feed zeros, the luckiest draw, to show that no chance was open at
// all. Pairs around a limit show that the comparison is strict: 55.9 gives level 3 and 56 gives 2.
// For the ally in 1921 the second draw decides, with 47.9 giving 3 and 48 giving 2.
TEST(SpawnUpgrade, LevelByTeamYearEraAndDifficulty) {
  struct Case {
    const char* what;
    int team, year, era, difficulty;
    std::vector<double> draws;
    int level;
  };
  const Case cases[] = {
      {"enemy before 1913: none", 2, 1912, 16, 2, {0, 0}, 0},
      {"enemy in 1913: always 2", 2, 1913, 1, 2, {99.9, 99.9}, 2},
      {"enemy 1919: never 3", 2, 1919, 16, 2, {0, 0}, 2},
      {"enemy 1920, era 4: 3 below 56", 2, 1920, 4, 2, {55.9}, 3},
      {"enemy 1920, era 4: 2 at 56", 2, 1920, 4, 2, {56}, 2},
      {"enemy 1920, era 8: always 3", 2, 1920, 8, 2, {99.999}, 3},
      {"ally era 8, difficulty 2: always 2", 1, 1913, 8, 2, {99.999}, 2},
      {"ally 1920: never 3", 1, 1920, 8, 2, {0, 0}, 2},
      {"ally 1921, era 8: 3 below 48", 1, 1921, 8, 2, {50, 47.9}, 3},
      {"ally 1921, era 8: 2 at 48", 1, 1921, 8, 2, {50, 48}, 2},
      {"ally era 2, difficulty 4: 12.5 in 100", 1, 1930, 2, 4, {12.6, 0}, 0},
      {"a quick battle's creator: none", 0, 1940, 16, 1, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    // Built anew for each row, so reading starts again at the first value.
    Draws d{c.draws};
    EXPECT_EQ(divisions::spawn_upgrade_level(c.team, c.year, c.era, c.difficulty, d), c.level)
        << c.what;
  }
}

TEST_F(OnMap, AComputerDivisionTakesItsOwnerUpgradeAndNationsLook) {
  struct Case {
    int team, nation;
    int avtoboi;
  };
  // Team and nation differ in the first row, so mixing them up would show in the owner or in the
  // colours.
  const Case cases[] = {{1, 3, 1}, {2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    auto* d = static_cast<ob_Osn_Shtab*>(w().create("ob_Osn_Div_Pex", -1000, -5000));
    divisions::CreatorValues creator;
    creator.Igrok = c.team;
    // This call takes no draws from the test, so the year and era are chosen where the level does
    // not depend on chance.
    creator.God_AI = 1913;
    creator.LvL_Rassi = 8;
    creator.storona = c.nation;
    divisions::skr_Znach_Sozd_Div(w(), creator, *d);
    EXPECT_EQ(d->Igrok, c.team);
    EXPECT_EQ(d->Avtoboi, c.avtoboi);
    EXPECT_EQ(d->LvL_APGR_S, 2) << "certain in 1913 at era level 8";
    EXPECT_EQ(d->Cvet_Rassi_1, c.nation == 3 ? 3274235 : 9406556);
    EXPECT_EQ(d->Cvet_Rassi_2, c.nation == 3 ? 9225367 : 5460819);
    EXPECT_EQ(d->Flag, spr(c.nation == 3 ? "ris_Flag_B_W" : "ris_Flag_B_G"));
    EXPECT_EQ(d->Flag_B, spr(c.nation == 3 ? "ris_Flag_M_W" : "ris_Flag_M_G"));
    d->destroy();
    h->frames(1);
  }
}

}  // namespace
}  // namespace division_test
