// The computer's probe, tokens and measurers as the battle meets them.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/hex.h"
#include "battle/markers.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/ai_rules.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

TEST(AiRules, AttackEstimate) {
  struct Case {
    int atak, bb, bron, shots;
    bool he, sniper;
    int score;
  };
  const Case cases[] = {{3, 1, 2, 2, false, false, 4},   {3, 0, 2, 2, false, false, 2},
                        {3, 0, 2, 2, true, false, 4},    {2, 0, 2, 3, false, false, -99},
                        {1, 0, 4, 1, false, false, -99}, {2, 1, 1, 1, false, true, 10},
                        {6, 3, 5, 2, true, true, 80}};
  for (const Case& c : cases)
    EXPECT_EQ(battle_control::attack_estimate(c.atak, c.bb, c.bron, c.shots, c.he, c.sniper),
              c.score)
        << c.atak << "/" << c.bb << " vs " << c.bron;
}

TEST(MoveProbe, ThreeTriesOfSixFramesThenTheUnitCountsAFailure) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 2, 2, {.skor = 2});
  // A valid move marker well off the probe's three paths keeps it trying.
  auto* marker = b.w().create<ob_Osn_Znach_G_Un>(hex_x(0, 4), hex_y(4));
  marker->Prov_Stolk = 1;
  auto* probe = b.w().create<ob_Michonok>(u.x, u.y);
  probe->xto = u.x + 1000;  // east
  probe->yto = u.y;
  b.h.frames(1);
  EXPECT_DOUBLE_EQ(probe->x, u.x + 45);
  EXPECT_DOUBLE_EQ(probe->y, u.y);
  b.h.frames(5);  // the sixth frame of the first try ends it back on the unit
  EXPECT_DOUBLE_EQ(probe->x, u.x);
  b.h.frames(1);  // the second try is turned 75 degrees
  EXPECT_NEAR(probe->y, u.y - 45 * std::sin(75 * 3.14159265358979 / 180), 1e-6);
  b.h.frames(11);
  ASSERT_EQ(b.w().count<ob_Michonok>(), 1);
  EXPECT_EQ(u.Taim_Slip, 0);
  b.h.frames(1);
  EXPECT_EQ(b.w().count<ob_Michonok>(), 0);
  EXPECT_EQ(u.Taim_Slip, 1);
  b.h.frames(1);
  EXPECT_EQ(b.w().count<ob_Osn_Znach_G_Un>(), 0);  // asked to go
}

TEST(MoveProbe, AValidMarkerItMeetsOrdersTheMove) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 2, 2, {.skor = 2});
  b.h.frames(1);
  u.Aktiv_Go = 1;  // selected
  auto* marker = b.w().create<ob_Osn_Znach_G_Un>(u.x + battle::kHexAcross, u.y);
  marker->Prov_Stolk = 1;
  auto* probe = b.w().create<ob_Michonok>(u.x, u.y);
  probe->xto = u.x + 1000;
  probe->yto = u.y;
  b.h.frames(6);
  EXPECT_EQ(b.w().count<ob_Michonok>(), 0);
  EXPECT_EQ(u.xto, battle_test::hex_x(3, 2));
  EXPECT_EQ(u.Taim_Slip, 0);
}

TEST(MoveProbe, GoesWithoutEffectUnderTheLockAndGivesUpWithoutMarkers) {
  {
    Battle b;  // the hub's lock of 5
    ob_Osn_Units& u = b.land(2, 2, 2);
    b.w().create("ob_Osn_Znach_G_Un", hex_x(0, 4), hex_y(4));
    b.w().create<ob_Michonok>(u.x, u.y);
    b.h.frames(1);
    EXPECT_EQ(b.w().count<ob_Michonok>(), 0);
    EXPECT_EQ(u.Taim_Slip, 0);
    EXPECT_EQ(b.w().count("ob_Osn_Znach_G_Un"), 1);
  }
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(2, 2, 2);
  b.w().create<ob_Michonok>(u.x, u.y);
  b.h.frames(1);
  EXPECT_EQ(b.w().count<ob_Michonok>(), 0);
  EXPECT_EQ(u.Taim_Slip, 1);
}

TEST(Measurers, AttackScoreOnlyUnderAnAttackMarkerAndBothGoAfterAFrame) {
  for (bool covered : {true, false}) {
    Battle b;
    b.w().create<ob_AI_Atak>(25, 25);
    b.settle();
    ob_Osn_Units& actor = b.land(1, 1, 2, {.atak = 4, .bb = 1, .vistr = 2});
    b.land(2, 2, 2, {.bron = 3});
    actor.Aktiv_At = 1;
    if (covered) b.w().create("ob_Osn_Znach_At_Un", hex_x(2, 2), hex_y(2));
    auto* controller = b.w().create<ob_Kont_AI_2_Go>(25, 25);
    controller->Faza_Deistvie = 1;
    b.h.frames(1);  // the defender's unit and HQ place their measurers; they score at once
    controller->Faza_Deistvie = 0;
    ob_Zamer_AT* at = nullptr;
    b.w().each<ob_Zamer_AT>([&](ob_Zamer_AT& z) {
      if (z.x == hex_x(2, 2)) at = &z;
    });
    ASSERT_NE(at, nullptr);
    EXPECT_DOUBLE_EQ(at->ocenka, covered ? 4 : -99) << covered;
    ob_Zamer_Go* go = nullptr;
    b.w().each<ob_Zamer_Go>([&](ob_Zamer_Go& z) {
      if (z.x == hex_x(2, 2)) go = &z;
    });
    ASSERT_NE(go, nullptr);
    EXPECT_DOUBLE_EQ(go->ocenka, 4);
    b.h.frames(1);
    EXPECT_EQ(b.w().count<ob_Zamer_AT>() + b.w().count<ob_Zamer_Go>(), 0);
  }
}
