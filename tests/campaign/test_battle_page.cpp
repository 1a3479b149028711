// The battle years of the campaign and the battle page: when the page opens, how the next year
// is drawn, arming the slots, BATTLE and the held Surrender.
#include "campaign/battle_result.h"
#include "campaign/rules.h"
#include "national_fixture.h"

namespace campaign_test {
namespace {

TEST(BattleYears, TheNextYearFollowsTheBaseOfTheYearAfterTheDrawAndTheCorrection) {
  struct Case {
    const char* what;
    int battle, after, draw, correction;
    int next, correction_after;
  };
  const Case cases[] = {
      {"earliest first year, early draw", 1910, 1911, 1, 0, 1917, 0},
      {"earliest first year, late draw", 1910, 1911, 2, 0, 1918, -1},
      {"1911, early draw", 1911, 1912, 1, 0, 1918, 0},
      {"1912 carries -1", 1912, 1913, 2, -1, 1919, -1},
      {"1913 carries -2, early draw", 1913, 1914, 1, -2, 1918, 0},
      {"1913 carries -2, late draw", 1913, 1914, 2, -2, 1919, -1},
      {"a late draw before shortens the interval", 1919, 1920, 1, -1, 1924, 0},
      {"1929 counts from 1930: base 5", 1929, 1930, 1, 0, 1935, 0},
      {"1930 counts from 1931: base 4", 1930, 1931, 1, 0, 1935, 0},
      {"1949 counts from 1950: base 3", 1949, 1950, 1, 0, 1953, 0},
      {"1950 counts from 1951: base 4", 1950, 1951, 1, 0, 1955, 0},
      {"1965 counts from 1966: base 3", 1965, 1966, 2, 0, 1970, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const campaign::NextBattle n = campaign::next_battle(c.battle, c.after, c.draw, c.correction);
    EXPECT_EQ(n.year, c.next);
    EXPECT_EQ(n.correction, c.correction_after);
  }
  EXPECT_EQ(campaign::first_year_correction(1910), 0);
  EXPECT_EQ(campaign::first_year_correction(1911), 0);
  EXPECT_EQ(campaign::first_year_correction(1912), -1);
  EXPECT_EQ(campaign::first_year_correction(1913), -2);
}

// Whatever the first year, the second battle falls in 1917 to 1919: 1917 or 1918 after 1910,
// 1918 or 1919 after any later first year.
TEST(BattleYears, TheSecondBattleFallsIn1917To1919WhateverTheFirst) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    auto h = game(seed);
    auto* record = start_game(*h, 1);
    record->Epoxa = 1;
    ASSERT_TRUE(h->room(kNationalMap));
    h->frames(1);
    auto* schedule = h->world().first<ob_Osn_GK_Miss>();
    const int first = schedule->Data_Bitvi;
    ASSERT_GE(first, 1910);
    ASSERT_LE(first, 1913);
    EXPECT_EQ(schedule->x_dop_korektr, campaign::first_year_correction(first));
    auto* calendar = h->world().first<ob_MM_Vremia_Game>();
    calendar->God = first;
    h->frames(1);
    ASSERT_EQ(schedule->Aktivirovat_XOD, 1);
    ASSERT_EQ(h->world().first<ob_MM_obnovit>()->Aktiv_M, strategic_map::kPageBattle);
    // The year spent (as BATTLE or Surrender spend it) schedules the next battle.
    calendar->God = first + 1;
    h->frames(1);
    EXPECT_EQ(schedule->Aktivirovat_XOD, 0);
    const int second = schedule->Data_Bitvi;
    if (first == 1910) {
      EXPECT_TRUE(second == 1917 || second == 1918) << second;
    } else {
      EXPECT_TRUE(second == 1918 || second == 1919) << first << " -> " << second;
    }
    EXPECT_EQ(schedule->x_dop_korektr, schedule->dop_kor_data == 2 ? -1 : 0);
  }
}

TEST_F(NationalMap, ThePageOpensOnceInTheBattleYearAndTurnsTheTutorial) {
  enter();
  auto* tutorial = w().create<ob_Obuchenie_Osn>(0, 0);
  tutorial->stranica = 50;
  calendar()->God = schedule()->Data_Bitvi - 1;
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain) << "a year early";
  EXPECT_EQ(tutorial->stranica, 50);
  reach_battle_year();
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  EXPECT_EQ(tutorial->stranica, 66);
  // Left to the main page while the year lasts, it does not come back by itself.
  bar()->Aktiv_M = strategic_map::kPageMain;
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
}

TEST_F(NationalMap, SlotsShownFollowTheDifficultyAndArmingTakesOneSlotAtATime) {
  struct Case {
    int difficulty;
    bool shown[3];
  };
  const Case cases[] = {{1, {true, false, false}},
                        {2, {true, true, false}},
                        {3, {true, true, true}},
                        {4, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    h = game();
    enter(c.difficulty, 1, 3);
    reach_battle_year();
    ob_Miss_Osn_Div* slots[3] = {slot<ob_Miss_Div1>(), slot<ob_Miss_Div2>(), slot<ob_Miss_Div3>()};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_EQ(slots[i]->x >= w().view.x, c.shown[i]);
      // A slot left out cannot be armed by a press at its place.
      h->tap(slots[i]->xto, slots[i]->yto);
      EXPECT_EQ(slots[i]->Aktivator_Vibor, c.shown[i] ? 1 : 0);
      if (!c.shown[i]) continue;
      for (int j = 0; j < 3; ++j)
        if (j != i) {
          EXPECT_EQ(slots[j]->Aktivator_Vibor, 0) << "arming one disarms the others";
        }
      EXPECT_EQ(button()->Mesto, i + 1);
      EXPECT_EQ(button()->Ogranic, 3) << "the restriction of the battle";
    }
  }
}

TEST_F(NationalMap, AFilledSlotTakesNoPress) {
  enter(3);
  reach_battle_year();
  tap(slot<ob_Miss_Div1>());
  slot<ob_Miss_Div2>()->Sila = 120;  // a division sent into it
  tap(slot<ob_Miss_Div2>());
  EXPECT_EQ(slot<ob_Miss_Div2>()->Aktivator_Vibor, 0);
  EXPECT_EQ(slot<ob_Miss_Div1>()->Aktivator_Vibor, 1);
  EXPECT_EQ(button()->Mesto, 1);
}

TEST_F(NationalMap, BattleWithAnySlotFilledSpendsTheYearAndGoesToTheCampaignMap) {
  enter(3);
  auto* tutorial = w().create<ob_Obuchenie_Osn>(0, 0);
  reach_battle_year();
  const int year = calendar()->God;
  tutorial->stranica = 69;
  // With every slot empty BATTLE is Surrender, and a tap is not a hold.
  ASSERT_TRUE(tap(button()));
  EXPECT_EQ(calendar()->God, year);
  EXPECT_EQ(w().room(), kNationalMap);
  // Slot 2 alone is enough.
  slot<ob_Miss_Div2>()->Sila = 150;
  h->frames(1);
  EXPECT_EQ(button()->Name_en, "BATTLE");
  ASSERT_TRUE(tap(button()));
  EXPECT_EQ(w().room(), "rm_Kamp_GK");
  EXPECT_EQ(record->God_AI, year);
  EXPECT_EQ(record->Goto_Battel, 1);
  EXPECT_EQ(record->Ogran_Perexoda, 1);
  EXPECT_EQ(tutorial->stranica, 70);
  EXPECT_EQ(h->count("ob_Stat_Boia"), 0) << "the battle map makes the record";
  // The national map kept what BATTLE left there.
  ASSERT_TRUE(h->room(kNationalMap));
  EXPECT_EQ(calendar()->God, year + 1);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
  w().each<ob_Miss_Osn_Div>([](ob_Miss_Osn_Div& s) { EXPECT_EQ(s.Sila, 0); });
}

TEST_F(NationalMap, BattleLeavesATutorialPageOtherThan69) {
  enter(1);
  auto* tutorial = w().create<ob_Obuchenie_Osn>(0, 0);
  reach_battle_year();
  tutorial->stranica = 68;
  slot<ob_Miss_Div1>()->Sila = 80;
  h->frames(1);
  ASSERT_TRUE(tap(button()));
  EXPECT_EQ(tutorial->stranica, 68);
}

TEST_F(NationalMap, SurrenderFiresOnThe31stHeldFrameAndHandsOverADefeat) {
  struct Case {
    int held;
    bool surrenders;
  };
  for (const Case& c : {Case{30, false}, Case{31, true}}) {
    SCOPED_TRACE(c.held);
    h = game();
    enter(2);
    reach_battle_year();
    tap(slot<ob_Miss_Div1>());
    const int year = calendar()->God;
    // The press frame is the first held frame; the release frame holds no more.
    ASSERT_TRUE(h->hold_on("ob_Miss_Vstup_V_Boi", c.held - 1));
    if (!c.surrenders) {
      EXPECT_EQ(w().room(), kNationalMap);
      EXPECT_EQ(button()->Taim_Sdat, 5 * c.held - 5) << "running down since the release";
      EXPECT_EQ(calendar()->God, year);
      continue;
    }
    // The release came on the campaign map, over its Back button, which must not act while the
    // defeat is on its way.
    EXPECT_EQ(w().room(), "rm_Kamp_GK");
    EXPECT_EQ(record->God_AI, year);
    EXPECT_EQ(record->Goto_Battel, 0);
    EXPECT_EQ(record->Ogran_Perexoda, 0) << "the record's creation cleared the lock";
    ASSERT_EQ(h->count("ob_Stat_Boia"), 1);
    EXPECT_EQ(w().first<ob_Stat_Boia>()->Pobeda_K, 2);
    EXPECT_EQ(w().first<ob_Stat_Boia>()->Grab_Str, 0);
    ASSERT_TRUE(h->room(kNationalMap));
    EXPECT_EQ(calendar()->God, year + 1);
    EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
    EXPECT_EQ(button()->Taim_Sdat, 0);
    EXPECT_EQ(slot<ob_Miss_Div1>()->Aktivator_Vibor, 0) << "Surrender disarms";
    EXPECT_EQ(button()->Mesto, 1) << "the button still names the slot";
  }
}

TEST_F(NationalMap, AReleasedHoldRunsDownAndAFilledSlotStopsTheHold) {
  enter(2);
  reach_battle_year();
  ASSERT_TRUE(h->hold_on("ob_Miss_Vstup_V_Boi", 25));
  const int after = button()->Taim_Sdat;
  ASSERT_GT(after, 100);
  h->frames(4);
  EXPECT_EQ(button()->Taim_Sdat, after - 20);
  h->frames(40);
  EXPECT_EQ(button()->Taim_Sdat, 0);
  slot<ob_Miss_Div1>()->Sila = 90;
  // Held long past the surrender with a division in a slot: no surrender, and the release is
  // BATTLE.
  ASSERT_TRUE(h->hold_on("ob_Miss_Vstup_V_Boi", 40));
  EXPECT_EQ(h->count("ob_Stat_Boia"), 0);
  EXPECT_EQ(record->Goto_Battel, 1);
}

}  // namespace
}  // namespace campaign_test
