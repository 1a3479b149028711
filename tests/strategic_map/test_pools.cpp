// The player's pools: TOWN, SCIENCE, CREATE and REINFORCE as taps, the row of last incomes, and
// the battle map's ambient sounds.
#include "catalogue/board.h"
#include "divisions/slots.h"
#include "map_fixture.h"
#include "platform/audio.h"
#include "strategic_map/economy.h"
#include "tests/divisions/ready_division.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

// Checks the player's pools at two levels: the payment, sound choice and row height as plain
// functions, and the buttons as taps on a running map. For an upgrade, the price of the division
// in the city appears on the open window and then on the REINFORCE button; a tap takes it from
// both the army and the industry pool, and the order reaches the division some frames later. That
// is why the tests run frames between changing the world and reading the result.
constexpr const char* kNational = "karta_Kampain_GK_SSSR";
constexpr const char* kBattle = "Map_ZB_v5";

// Payment is all or nothing: 500/200 for 300 fails on industry alone and leaves the army's 500
// untouched. Exactly 300/300 is enough and empties both pools, while 299 is one short. A price of
// 0 counts as not paid, however full the pools are.
TEST(Reinforce, PaysThePriceFromBothPoolsOrNothing) {
  struct Case {
    int army, industry, price;
    bool players_turn, paid;
    int army_after, industry_after;
  };
  const Case cases[] = {{500, 200, 300, true, false, 500, 200},
                        {300, 300, 300, true, true, 0, 0},
                        {900, 900, 300, false, false, 900, 900},
                        {900, 900, 0, true, false, 900, 900},
                        {299, 900, 300, true, false, 299, 900}};
  for (const Case& c : cases) {
    const sm::Reinforce r = sm::reinforce(c.army, c.industry, c.price, c.players_turn);
    EXPECT_EQ(r.paid, c.paid) << c.army << "/" << c.industry << " for " << c.price;
    EXPECT_EQ(r.army, c.army_after);
    EXPECT_EQ(r.industry, c.industry_after);
  }
}

// The pick starts at sound 0, and a draw above the threshold of 17 moves it to that draw's own
// sound, later draws overriding earlier ones. With five draws of 50 and then 17 the pick stops at
// 5, because 17 does not exceed the threshold; a last draw of 18 gives 6 whatever came before.
TEST(Ambient, TheLastSoundOfAListIsTheLikeliest) {
  struct Case {
    std::vector<double> draws;
    int pick;
  };
  const Case cases[] = {{{10, 10, 10, 10, 10, 10}, 0},
                        {{50, 10, 10, 10, 10, 10}, 1},
                        {{50, 50, 50, 50, 50, 17}, 5},
                        {{10, 10, 10, 10, 10, 18}, 6}};
  for (const Case& c : cases) {
    // Counts the draws as well as indexing them, so the check below can tell that seven sounds
    // took six.
    size_t i = 0;
    EXPECT_EQ(sm::ambient_pick(7, 17, [&] { return c.draws[i++]; }), c.pick);
    EXPECT_EQ(i, 6u) << "one draw for each further sound";
  }
  EXPECT_EQ(sm::ambient_list(1).count, 7);
  EXPECT_EQ(sm::ambient_list(2).count, 5);
  EXPECT_EQ(sm::ambient_list(2).threshold, 20);
}

struct Pools : ::testing::Test {
  DataDir d;
  std::unique_ptr<Harness> h = game(d);
  ob_Parametri_Games_Sxvatka* record = nullptr;
  void SetUp() override { record = enter_map(*h, kNational); }
  ob_MM_Naim_Div* army() { return h->world().first<ob_MM_Naim_Div>(); }
  ob_MM_Stroit* industry() { return h->world().first<ob_MM_Stroit>(); }
  ob_MM_Apgr_Div* reinforce() { return h->world().first<ob_MM_Apgr_Div>(); }
  // A division of the player's standing in `city` with one full group of `weight`: at the
  // upgrade level a division starts with, 2, its upgrade costs eight tenths of that, rounded up.
  ::ob_Osn_Shtab* division_in(const ob_Osn_Gorod& city, int weight) {
    return division_test::set_down(h->world(), city.x, city.y, {.points = 0, .weight = weight});
  }
  // The city page with the window open on a city of the player's, with a division of `weight`
  // in it (none for 0).
  ob_Kontakt_Gorord* open_city(int weight) {
    city = h->world().create<ob_Gorod_Ig1>(sm::hex_x(4, 4), sm::hex_y(4));
    if (weight > 0) division = division_in(*city, weight);
    hub(*h)->Aktiv_M = sm::kPageCity;
    auto* window = h->world().create<ob_Kontakt_Gorord>(city->x, city->y);
    h->frames(2);
    return window;
  }
  ob_Osn_Gorod* city = nullptr;
  ::ob_Osn_Shtab* division = nullptr;
};

TEST_F(Pools, ReinforceShortOfEitherPoolFlashesRedAndPaysNothing) {
  // Eight tenths of 375 is 300, the price asked of each pool.
  auto* window = open_city(375);
  EXPECT_EQ(window->apgr_PP, 300);
  EXPECT_EQ(reinforce()->apgr_Arm, 300);
  EXPECT_EQ(reinforce()->apgr_PP, 300);
  army()->Ress_Ig_1 = 500;
  // Only industry falls short here, so an untouched army pool shows that nothing is taken before
  // both are checked.
  industry()->Stroi_Ig_1 = 200;
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  EXPECT_GT(reinforce()->Taim_Aktiv, 15);
  EXPECT_EQ(army()->Ress_Ig_1, 500);
  EXPECT_EQ(industry()->Stroi_Ig_1, 200);
  h->frames(1);
  EXPECT_EQ(division->Aktiv_Apgreid_Div, 0);
  // Long enough for the red flash to run out, so the zero after the paid tap means that no new
  // flash began.
  h->frames(20);
  EXPECT_EQ(reinforce()->Taim_Aktiv, 0);
  industry()->Stroi_Ig_1 = 300;
  army()->Ress_Ig_1 = 300;
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  EXPECT_EQ(army()->Ress_Ig_1, 0);
  EXPECT_EQ(industry()->Stroi_Ig_1, 0);
  EXPECT_EQ(reinforce()->Taim_Aktiv, 0);
  // The order goes through the window and the city to the division, which is then busy.
  h->frames(2);
  EXPECT_EQ(division->Aktiv_Apgreid_Div, 1);
  EXPECT_EQ(division->Skor_Sch, 0);
  h->frames(2);
  EXPECT_EQ(reinforce()->apgr_PP, 0) << "no second upgrade before the turn's end";
}

TEST_F(Pools, ReinforceWithNothingToUpgradeOrNoSingleWindowDoesNothing) {
  open_city(0);
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  EXPECT_EQ(reinforce()->Taim_Aktiv, 0) << "no flash without an upgradable division";
  // Added to the city whose window is already open, so the price has to follow the change: eight
  // tenths of 250 is 200.
  division_in(*city, 250);
  h->frames(2);
  EXPECT_EQ(reinforce()->apgr_PP, 200);
  // A second window: which division would it be? No price at all.
  h->world().create<ob_Kontakt_Gorord>(sm::hex_x(6, 4), sm::hex_y(4));
  h->frames(1);
  EXPECT_EQ(reinforce()->apgr_PP, 0);
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  // Neither tap was charged, the first for want of a division and the second for want of a single
  // window.
  EXPECT_EQ(army()->Ress_Ig_1, 550);
}

TEST_F(Pools, ReinforceOnTheOtherSidesTurnFlashes) {
  open_city(125);
  ASSERT_EQ(reinforce()->apgr_PP, 100);
  // The turn changes only after the price of 100 is in place. Unlike a tap with no price, which
  // stays quiet, this one is refused with a flash.
  record->Igrok = 2;
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  EXPECT_GT(reinforce()->Taim_Aktiv, 0);
  EXPECT_EQ(army()->Ress_Ig_1, 550);
}

TEST_F(Pools, TownShowsTheChoosersOfThePlayersCitiesAndASecondTapRemovesThem) {
  World& w = h->world();
  // The map's three cities of the player's, one more, and a city of side 2 that gets none.
  ASSERT_EQ(w.count<ob_Gorod_Ig1>(), 3);
  // Three cities and this one make the four choosers expected below; the city at x 900 belongs to
  // side 2 and must not get one.
  w.create<ob_Gorod_Ig1>(500, 300);
  w.create<ob_Osn_Gorod>(900, 300)->Igrok = 2;
  auto* division = w.create<ob_Osn_Shtab>(700, 300);
  division->Aktiv = 1;
  w.create("ob_Osn_Znach_At", 800, 300);
  ASSERT_TRUE(tap<ob_MM_Stroit>(*h));
  h->frames(1);
  EXPECT_EQ(h->count("ob_Vibor_Goroda"), 4);
  w.each<ob_Vibor_Goroda>([](ob_Vibor_Goroda& m) { EXPECT_NE(m.x, 900); });
  // Opening the choosers also clears the division's Aktiv and removes the ob_Osn_Znach_At object.
  EXPECT_EQ(division->Aktiv, 0);
  EXPECT_EQ(h->count("ob_Osn_Znach_At"), 0);
  ASSERT_TRUE(tap<ob_MM_Stroit>(*h));
  h->frames(1);
  EXPECT_EQ(h->count("ob_Vibor_Goroda"), 0);
  // Held by the lock, TOWN does nothing.
  hub(*h)->Aktiv_Blok = 40;
  ASSERT_TRUE(tap<ob_MM_Stroit>(*h));
  h->frames(1);
  EXPECT_EQ(h->count("ob_Vibor_Goroda"), 0);
}

TEST_F(Pools, ScienceSendsOneCarrierWithThePointsOnlyOnThePlayersTurn) {
  h->world().first<ob_MM_Nauka>()->Nauk_Ig_1 = 777;
  // The tap on the other side's turn comes first, so a carrier it sent by mistake would be seen
  // before the allowed tap.
  record->Igrok = 2;
  ASSERT_TRUE(tap<ob_MM_Nauka>(*h));
  EXPECT_EQ(h->count("ob_Ress_Igrok"), 0);
  record->Igrok = 1;
  auto* carrier_before = h->world().first<ob_Ress_Igrok>();
  EXPECT_EQ(carrier_before, nullptr);
  ASSERT_TRUE(tap<ob_MM_Nauka>(*h));
  ASSERT_EQ(h->count("ob_Ress_Igrok"), 1);
  EXPECT_EQ(h->world().first<ob_Ress_Igrok>()->opit, 777);
  EXPECT_EQ(h->world().first<ob_Ress_Igrok>()->obiekt_otcht, 1);
}

TEST_F(Pools, CreateOpensHiringAndClosesTheConstructionEntry) {
  h->world().create<ob_osn_stroim_obj>(-500, -500);
  open_city(0);
  ASSERT_TRUE(tap<ob_MM_Naim_Div>(*h));
  // The page changes within the tap itself, while the construction entry is checked a frame later.
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageHire);
  h->frames(1);
  EXPECT_EQ(h->count("ob_osn_stroim_obj"), 0);
}

TEST_F(Pools, TheRowOfLastIncomesShowsForFiveSecondsAndFreezesOnOtherPages) {
  record->Igrok_Atak = 1;
  auto* holder = industry();
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
  army()->Stroik_Dox_1 = 45;  // as a city pays in after the turn's end
  EXPECT_LE(holder->Aktiv_SD, 2);
  h->frames(60);
  const int shown = holder->Aktiv_SD;
  hub(*h)->Aktiv_M = sm::kPageArmy;
  // At one count a frame, 60 and then 100 more frames would have passed the end at 155, so an
  // unchanged count proves that it stood still.
  h->frames(100);
  EXPECT_EQ(holder->Aktiv_SD, shown);
  hub(*h)->Aktiv_M = sm::kPageMain;
  h->record(true);
  h->frames(1);
  h->record(false);
  bool row = false;
  for (const DrawCall& t : h->game().canvas().texts()) row = row || t.what == "+45";
  EXPECT_TRUE(row);
  // Runs just the frames still missing, which lands the count on 155; one more frame resets it to
  // 0.
  h->frames(155 - holder->Aktiv_SD);
  EXPECT_EQ(holder->Aktiv_SD, 155) << "shown from 2 to 155: 154 frames";
  h->frames(1);
  EXPECT_EQ(holder->Aktiv_SD, 0);
  // Both values fit a rise of one for each count past 110: 150 - 110 = 40.
  EXPECT_EQ(sm::income_row_rise(150), 40);
  EXPECT_EQ(sm::income_row_rise(110), 0);
}

TEST(AmbientSounds, PlayOnABattleMapOnlyWhileSoundIsOn) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kBattle);
  auto* counter = h->world().first<ob_MM_Razg_Stroi>();
  ASSERT_NE(counter, nullptr);
  EXPECT_GT(counter->Taim_Zvuk, 150);
  EXPECT_LE(counter->Taim_Zvuk, 300);
  h->world().first<ob_Sistem>()->Audio = 0;
  const int waiting = counter->Taim_Zvuk;
  // Longer than the longest first wait of 300, so a counter still running with the sound off would
  // have shown itself.
  h->frames(400);
  EXPECT_EQ(counter->Taim_Zvuk, waiting);
  h->world().first<ob_Sistem>()->Audio = 1;
  counter->Taim_Zvuk = 2;
  h->frames(2);
  EXPECT_GT(counter->Taim_Zvuk, 300) << "a sound played and the next one waits longer";
  EXPECT_LE(counter->Taim_Zvuk, 600);
}

}  // namespace
}  // namespace map_test
