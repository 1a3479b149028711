// The computer's division creators: the era level a battle year gives, the kind chosen by
// chance, a campaign battle's divisions and hand-over, and a quick battle's two sides.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "divisions/creator.h"
#include "divisions/division.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

// Each row is one call that starts from the level reached so far. The level can jump over several
// thresholds at once (level 1 in 1939 gives 10) and stays where it is when the year lies behind
// it: level 12 in 1930 is still 12.
TEST(CreatorEraLevel, ClimbsThroughEveryThresholdTheYearHasReached) {
  struct Case {
    int level, year, expected;
  };
  const Case cases[] = {
      {1, 1911, 1},   {1, 1912, 2},   {1, 1939, 10},  {1, 1962, 16},
      {1, 2000, 16},  {10, 1943, 12}, {12, 1930, 12},  // never falls
      {16, 1970, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(divisions::raise_era_level(c.level, c.year), c.expected)
        << c.level << " in " << c.year;
}

// Each draw is compared with its own threshold in the order infantry, rear, armored, and must be
// strictly greater. With thresholds 92, 80 and 50, the draws 10, 10 and 50.1 fail twice and then
// pass, giving kind 3; a last draw of exactly 50 falls through to kind 4.
TEST(CreatorKind, ThresholdsAndFilledRowsDecide) {
  struct Case {
    const char* what;
    std::array<int, 3> thresholds;
    std::vector<double> draws;
    bool infantry_filled;
    int kind;
  };
  const Case cases[] = {
      {"campaign: infantry above 92", {92, 80, 50}, {92.5}, true, 1},
      {"campaign: 92 itself is not above", {92, 80, 50}, {92, 80.5}, true, 2},
      {"campaign: armored above 50", {92, 80, 50}, {10, 10, 50.1}, true, 3},
      {"campaign: otherwise main", {92, 80, 50}, {10, 10, 50}, true, 4},
      {"an unfilled infantry row is passed over", {0, 110, 110}, {99, 99, 99}, false, 4},
      {"arena stages 1-4: infantry", {0, 110, 110}, {0.1}, true, 1},
      {"arena stages 5-8: main", {110, 110, 110}, {99.9, 99.9, 99.9}, true, 4},
      {"arena stages 9-16: armored", {110, 110, 0}, {99.9, 99.9, 0.1}, true, 3},
  };
  for (const Case& c : cases) {
    divisions::CurrentRows rows;
    // A row level of 0 means the row is unfilled. Only the infantry row varies here, so a
    // different kind in that case can come only from the infantry row being skipped although 99 is
    // above 0.
    rows.lvl_Inf = c.infantry_filled ? 1 : 0;
    rows.lvl_Til = rows.lvl_Tank = rows.lvl_Udar = 1;
    size_t used = 0;
    // Once the listed draws run out, the generator returns 0.0, which is above none of the
    // thresholds in the table. A case can therefore list just the draws that matter, whether or
    // not the later ones are taken.
    auto draw = [&] { return used < c.draws.size() ? c.draws[used++] : 0.0; };
    EXPECT_EQ(
        divisions::kind_by_chance(c.thresholds[0], c.thresholds[1], c.thresholds[2], rows, draw),
        c.kind)
        << c.what;
  }
}

// A running global-map game on a battle map, with the creators made as the campaign map makes
// them, and the battle page's BATTLE to come.
class CampaignBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>();
    record = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->SXVATKA = 0;
    record->Slog = 2;
    record->Aktiv_Perexod = 0;
    // The player is the USSR; Britain its ally; Germany, France and the USA the enemies.
    record->storona_1 = 1;
    record->storona_2 = 3;
    record->storona_3 = 2;
    record->storona_4 = 4;
    record->storona_5 = 5;
    // Slots 1 and 2 share team 1 and slots 3 to 5 form team 2, so Britain, in slot 2, fights on
    // the player's side.
    record->Game_1 = 1;
    record->Game_2 = 1;
    record->Game_3 = record->Game_4 = record->Game_5 = 2;
    ASSERT_TRUE(h->room("Map_ZB_v1"));
    h->frames(1);
  }
  World& w() { return h->world(); }
  // The tests index this list by creation order, so they have to create the creators in the order
  // they later expect.
  std::vector<ob_Osn_Sozdan_Div*> creators() {
    std::vector<ob_Osn_Sozdan_Div*> out;
    w().each<ob_Osn_Sozdan_Div>([&](ob_Osn_Sozdan_Div& c) { out.push_back(&c); });
    return out;
  }
  std::vector<ob_Osn_Shtab*> divisions() {
    std::vector<ob_Osn_Shtab*> out;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { out.push_back(&d); });
    return out;
  }
  // This only writes the request into the record. The creators react to it in the following
  // frames, so they must exist first and the caller must run the frames. A restriction of 0 leaves
  // the kind to chance.
  void battle(int year, int restriction) {
    record->Goto_Battel = 1;
    record->God_AI = year;
    record->Ogran_Klassa_GK = restriction;
  }
  std::unique_ptr<Harness> h;
  ob_Parametri_Games_Sxvatka* record = nullptr;
};

// Restriction 3 takes chance out of the choice: all four divisions have to be armored. The first
// creator belongs to the player's nation and must stay idle, which is why five creators give four
// divisions.
TEST_F(CampaignBattle, RestrictedTerritoryGetsItsKindFromEveryAllyAndEnemy) {
  w().create<ob_Sozd_Div_R>(-300, -300);
  w().create<ob_Sozd_Div_G>(-300, -300);
  w().create<ob_Sozd_Div_W>(-300, -300);
  w().create<ob_Sozd_Div_F>(-300, -300);
  w().create<ob_Sozd_Div_A>(-300, -300);
  battle(1939, 3);
  h->frames(2);  // frames A and A + 1: year, level, rows; owner and decision
  EXPECT_TRUE(divisions().empty());
  h->frames(1);  // A + 2: the divisions
  const auto made = divisions();
  ASSERT_EQ(made.size(), 4u) << "the player's own nation builds nothing";
  // In creation order: Germany, Britain, France, the USA.
  const int expected_y[] = {-5000, -4000, -3000, -2000};
  const auto cs = creators();
  for (size_t i = 0; i < made.size(); ++i) {
    const ob_Osn_Shtab* d = made[i];
    // Index 0 is the player's creator, which builds nothing, so division i belongs to creator i +
    // 1.
    const ob_Osn_Sozdan_Div* c = cs[i + 1];
    SCOPED_TRACE(c->storona);
    EXPECT_TRUE(d->is<ob_Osn_Div_Tank>());
    EXPECT_EQ(d->x, -1000);
    EXPECT_EQ(d->y, expected_y[i]);
    // Owned by the team of the nation's player slot: an ally's by the player's team.
    const int nations[] = {record->storona_2, record->storona_3, record->storona_4,
                           record->storona_5};
    int team = 0;
    // The creator's nation is looked up in slots 2 to 5 to find its team. Britain is nation 3,
    // held by slot 2, which gives team 1; Germany is nation 2, held by slot 3, which gives team 2.
    for (int slot = 2; slot <= 5; ++slot)
      if (nations[slot - 2] == c->storona) team = *record->team(slot);
    EXPECT_EQ(d->Igrok, team);
    // If no slot matched, team would stay 0 and the comparison above could pass on two zeros; this
    // line rules that out.
    EXPECT_GT(d->Igrok, 0);
    EXPECT_EQ(c->LvL_Rassi, 10);
    EXPECT_EQ((std::array{d->id_1_div, d->id_2_div, d->id_3_div, d->id_4_div, d->id_5_div}),
              (std::array{c->rows.id_Tank_1, c->rows.id_Tank_2, c->rows.id_Tank_3,
                          c->rows.id_Tank_4, 0}));
    EXPECT_NE(d->id_1_div, 0);
    // The picture number runs one ahead of the level of the row the models came from.
    EXPECT_EQ(d->nomer_Anim, c->rows.lvl_Tank + 1);
    EXPECT_EQ(d->Cvet_Rassi_1, shell::kNationStyle[c->storona].colour_a);
  }
  EXPECT_EQ(cs[0]->Aktiv, divisions::kCreatorDecide) << "the player's nation waits";

  // The hand-over, 20 frames after the creators first saw the battle.
  h->frames(16);  // up to A + 18
  EXPECT_EQ(record->Aktiv_Perexod, 0);
  h->frames(1);  // A + 19
  EXPECT_EQ(record->Aktiv_Perexod, 0);
  EXPECT_EQ(record->Goto_Battel, 1);
  h->frames(1);  // A + 20
  EXPECT_EQ(record->Aktiv_Perexod, 2);
  EXPECT_EQ(record->Goto_Battel, 0);
  for (const ob_Osn_Sozdan_Div* c : cs) {
    // The creators return to their resting state in the same frame as the record, so a later
    // battle finds them ready to start again.
    EXPECT_EQ(c->Aktiv, 0);
    EXPECT_EQ(c->DLOK_GO, 0);
  }
}

// The steps of one creator are followed frame by frame without a restriction: level and rows, then
// owner, then the build by chance, then done. A second battle starts from the level the first one
// left.
TEST_F(CampaignBattle, LevelCarriesOverAndRowsAreDrawnAnew) {
  auto* c = w().create<ob_Sozd_Div_G>(-300, -300);
  battle(1939, 0);
  h->frames(1);
  EXPECT_EQ(c->LvL_Rassi, 10);
  EXPECT_EQ(c->Aktiv, divisions::kCreatorFindOwner);
  EXPECT_GT(c->rows.lvl_Til, 0) << "every kind filled in the frame the level was raised";
  h->frames(1);
  EXPECT_EQ(c->Aktiv, divisions::kCreatorBuildByChance);
  EXPECT_EQ(c->DLOK_GO, 2);
  h->frames(1);
  EXPECT_EQ(c->Aktiv, divisions::kCreatorDone);
  EXPECT_EQ(static_cast<int>(divisions().size()), 1);
  // Three frames have run, so 18 more reach the 21st, which is A + 20, the frame of the hand-over.
  h->frames(18);
  ASSERT_EQ(c->Aktiv, 0);
  // The hand-over left this at 2; it goes back to the value from SetUp before the next battle is
  // announced.
  record->Aktiv_Perexod = 0;
  battle(1943, 0);
  h->frames(1);
  EXPECT_EQ(c->LvL_Rassi, 12) << "from level 10 to 12 in one frame";
}

// Creators of one nation would all build on the same spot; Nomer_St_x spreads them along x. Number
// 3 builds at -3000, while y stays at the -5000 that Germany also has in the restricted battle.
TEST_F(CampaignBattle, DictatorsFourCreatorsBuildApartForTheEnemy) {
  record->Diktator = 2;
  for (int k = 1; k <= 4; ++k) w().create<ob_Sozd_Div_G>(-300, -300)->Nomer_St_x = k;
  battle(1920, 0);
  h->frames(3);
  const auto made = divisions();
  ASSERT_EQ(made.size(), 4u);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->x, -1000.0 * static_cast<double>(i + 1));
    EXPECT_EQ(made[i]->y, -5000);
    EXPECT_EQ(made[i]->Igrok, 2);
    EXPECT_EQ(made[i]->Cvet_Rassi_1, shell::kNationStyle[2].colour_a);
  }
}

}  // namespace

namespace {

TEST(QuickBattleCreators, SameNationOnBothSidesBuildsApartAtTheLaunchersLevel) {
  Harness h;
  ASSERT_TRUE(h.room("rm_Osn_Menu"));
  h.frames(2);
  // The launcher is reached by name, as the menu's era page makes it.
  ASSERT_NE(h.world().create("ob_Parametri_Bistr_Boi", 0, 0), nullptr);
  // Start comes last, so the other settings are in place when the launcher is told to begin. Only
  // the first pair spells out its type; the braced entries after it take the same one.
  for (const auto& [field, value] : {std::pair{"Epoxa_BB", "2"},
                                     {"Period", "2"},
                                     {"Games_1", "3"},
                                     {"Games_2", "3"},
                                     {"regim_igri", "1"},
                                     {"Start", "1"}})
    ASSERT_TRUE(h.set("ob_Parametri_Bistr_Boi", field, value)) << field;
  std::vector<ob_Osn_Shtab*> made;
  // The launcher gets up to 40 frames, and the loop ends with the first frame that shows a
  // division. Finding two afterwards therefore also proves that both sides were built in the same
  // frame.
  for (int i = 0; i < 40 && made.empty(); ++i) {
    h.frames(1);
    h.world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { made.push_back(&d); });
  }
  ASSERT_EQ(made.size(), 2u);
  std::vector<ob_Osn_Sozdan_Div*> cs;
  h.world().each<ob_Osn_Sozdan_Div>([&](ob_Osn_Sozdan_Div& c) { cs.push_back(&c); });
  ASSERT_EQ(cs.size(), 2u);
  for (int side = 1; side <= 2; ++side) {
    const ob_Osn_Shtab* d = made[static_cast<size_t>(side - 1)];
    SCOPED_TRACE(side);
    EXPECT_EQ(cs[static_cast<size_t>(side - 1)]->LvL_Rassi, 7);
    // Both sides are nation 3, so they share its y of -4000, and only the side number keeps them
    // apart in x.
    EXPECT_EQ(d->x, side == 1 ? -1000 : -2000);
    EXPECT_EQ(d->y, -4000);
    EXPECT_EQ(d->Igrok, side);
    EXPECT_EQ(d->Zona_Pribit, side);
  }
}

}  // namespace
