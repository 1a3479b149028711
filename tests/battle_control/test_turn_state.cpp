// The turn-state hub, End Turn for the human's tap and the computer's click, and the ARMY button.
#include <gtest/gtest.h>

#include "battle/markers.h"
#include "battle_control/ai_objects.h"
#include "battle_control/buttons.h"
#include "battle_control/pause_menu.h"
#include "shell/help_card.h"
#include "shell/settings.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;

TEST(TurnState, StartsWithSideOneAndALockOfFive) {
  Battle b;
  EXPECT_EQ(b.hub().Igrok, 1);
  EXPECT_EQ(b.hub().Aktiv_M, 1);
  EXPECT_EQ(b.settle(), 5);
  EXPECT_EQ(b.rounds().Taimer_Xodov, 8);
}

TEST(EndTurn, HandOverWritesEveryObjectItOwns) {
  Battle b;
  b.settle();
  ob_Osn_Units& a = b.land(1, 0, 0);
  ob_Osn_Units& d = b.land(2, 4, 4);
  b.h.frames(1);
  for (ob_Osn_Units* u : {&a, &d}) {
    u->Aktiv_Go = u->Aktiv_At = u->Aktiv_IDTI = u->Aktiv_Skil_Vibor = 1;
    u->Aktiv_ATAKA = u->snat_oborony = 1;
  }
  auto* marker = b.w().create<ob_Osn_Znach_G_Un>(battle_test::hex_x(2, 2), battle_test::hex_y(2));
  marker->Prov_Stolk = 1;
  b.w().first<ob_FZB_1>()->Aktiv_F1 = 1;
  b.w().first<ob_FZB_2>()->N_Spec_Spos = 4;
  b.w().first<ob_FZB_3>()->N_Spec_Spos = 2;
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 2);
  EXPECT_EQ(b.w().first<ob_FZB_1>()->Aktiv_F1, 0);
  EXPECT_EQ(b.w().first<ob_FZB_2>()->N_Spec_Spos, 0);
  EXPECT_EQ(b.w().first<ob_FZB_3>()->N_Spec_Spos, 0);
  for (ob_Osn_Units* u : {&a, &d}) {
    EXPECT_EQ(u->Aktiv_Go + u->Aktiv_At + u->Aktiv_IDTI + u->Aktiv_Skil_Vibor, 0);
    EXPECT_EQ(u->Aktiv_ATAKA + u->snat_oborony, 0);
  }
  EXPECT_EQ(b.hq_ob().Aktiv_PZX, 0);  // taken by the HQ in the same frame's updates
  EXPECT_EQ(b.hq_ob().Toplivo, 8);
  EXPECT_EQ(battle::input_lock(b.w()), 1);  // 2, lowered once by the hub's next frame
  EXPECT_EQ(b.rounds().Taimer_Xodov, 8);
  EXPECT_EQ(b.w().count<ob_Osn_Znach_G_Un>(), 0);  // asked to go, gone in its own update
  // Side 2's end leaves the ability offer, the attack flag and the defence-leave flag alone.
  b.settle();
  a.Aktiv_Skil_Vibor = a.Aktiv_ATAKA = a.snat_oborony = 1;
  a.Aktiv_Go = 1;
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 1);
  EXPECT_EQ(a.Aktiv_Go, 0);
  EXPECT_EQ(a.Aktiv_Skil_Vibor + a.Aktiv_ATAKA + a.snat_oborony, 3);
  EXPECT_EQ(b.rounds().Taimer_Xodov, 7);
}

TEST(EndTurn, RefusedUnderTheLockAndAfterTheEnd) {
  Battle b;  // lock 5 from the hub
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 1);
  b.settle();
  b.rounds().Taimer_Xodov = -2;
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 1);
}

TEST(EndTurn, PressedAgainWhileTheHourglassTurnsIsTakenWithoutANewLock) {
  Battle b;
  b.settle();
  b.tap_end_turn();
  EXPECT_EQ(b.end_turn().Akti_Animation, 1);
  b.settle();  // the lock of 2 is gone, the hourglass still turns
  ASSERT_EQ(b.end_turn().Akti_Animation, 1);
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 1);
  EXPECT_EQ(battle::input_lock(b.w()), 0);
  b.h.frames(20);
  EXPECT_EQ(b.end_turn().Akti_Animation, 0);
  EXPECT_DOUBLE_EQ(b.end_turn().taim_oborot, 1);
}

TEST(EndTurn, TheComputersClickWaitsForTheLockAndIsDroppedAfterTheEnd) {
  Battle b;
  b.w().create<ob_AI_Atak>(25, 25);
  b.h.frames(1);  // lock still above 0
  b.end_turn().Signal_AI = 1;
  b.h.frames(1);
  EXPECT_EQ(b.hub().Igrok, 1);
  EXPECT_EQ(b.end_turn().Signal_AI, 1);
  b.settle();
  b.h.frames(1);
  EXPECT_EQ(b.hub().Igrok, 2);
  EXPECT_EQ(b.end_turn().Signal_AI, 0);
  b.settle();
  b.rounds().Taimer_Xodov = -2;
  b.end_turn().Signal_AI = 1;
  b.h.frames(1);
  EXPECT_EQ(b.end_turn().Signal_AI, 0);
  EXPECT_EQ(b.hub().Igrok, 2);
}

TEST(EndTurn, TheComputerIsToldToBeginAndTheDisplayHides) {
  Battle b;
  auto* ai = b.w().create<ob_AI_Obor>(25, 25);
  b.settle();
  EXPECT_EQ(b.hub().funkc, 0);
  b.tap_end_turn();
  // Its turn has begun (it may already be past its first deploy step).
  EXPECT_GE(ai->Osn_posl_deist, 1);
  EXPECT_LT(ai->Osn_posl_deist, 100);
  EXPECT_EQ(ai->Taim_Xodov, 1);
  b.h.frames(1);
  EXPECT_EQ(b.hub().funkc, 1);
  EXPECT_LT(b.end_turn().x, 0);  // off the screen: a tap cannot reach it
  b.settle();
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 2);
  b.end_turn().Signal_AI = 1;
  b.h.frames(1);
  EXPECT_EQ(b.hub().Igrok, 1);
  b.h.frames(1);
  EXPECT_EQ(b.hub().funkc, 0);
}

TEST(EndTurn, FrameRateDoublesOnlyForTheComputersTurnWithSpeedTwoOutsideQuickBattles) {
  struct Case {
    int speed;
    int during;
  };
  const Case cases[] = {{2, 60}, {1, 30}};
  for (const Case& c : cases) {
    Battle b;
    b.w().create<ob_AI_Obor>(25, 25);
    b.w().first<ob_Sistem>()->Skor_boia = c.speed;
    b.settle();
    b.tap_end_turn();
    EXPECT_EQ(b.w().fps(), c.during) << c.speed;
    b.settle();
    b.end_turn().Signal_AI = 1;
    b.h.frames(1);
    EXPECT_EQ(b.hub().Igrok, 1);
    EXPECT_EQ(b.w().fps(), 30) << c.speed;
  }
}

TEST(ArmyButton, SwitchesTheBarsAndClosesTheHelpCard) {
  Battle b;
  b.settle();
  auto tap_army = [&] { b.h.tap(b.hub().xto, b.hub().yto); };
  tap_army();
  EXPECT_EQ(b.hub().Aktiv_M, 2);
  EXPECT_EQ(b.hub().Akti_Animation, 1);
  b.w().create<ob_Tabl_Parametri>(10, 10);
  b.h.frames(20);
  tap_army();
  EXPECT_EQ(b.hub().Aktiv_M, 1);
  EXPECT_EQ(b.w().count<ob_Tabl_Parametri>(), 0);
  // End Turn is on the function bar only.
  tap_army();
  ASSERT_EQ(b.hub().Aktiv_M, 2);
  b.tap_end_turn();
  EXPECT_EQ(b.hub().Igrok, 1);
}

TEST(ArmyButton, InAMissionOpensThePauseMenuMode) {
  Battle b(battle_test::kMissionRoom);
  b.settle();
  b.h.tap(b.hub().xto, b.hub().yto);
  EXPECT_EQ(b.hub().Aktiv_M, 10);
  EXPECT_EQ(b.w().count<ob_FZB_M_Nazad>(), 1);
  b.h.tap(b.hub().xto, b.hub().yto);
  EXPECT_EQ(b.hub().Aktiv_M, 10);  // the menu is closed by its own BACK
  EXPECT_EQ(b.w().count<ob_FZB_M_Nazad>(), 1);
}
