// The computer's move probe as the battle meets it.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/hex.h"
#include "battle/markers.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

TEST(MoveProbe, ThreeTriesOfSevenFramesThenTheUnitCountsAFailure) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 2, 2, {.skor = 2});
  // A valid move marker well off the probe's three paths keeps it trying.
  auto* marker = b.w().create<ob_Osn_Znach_G_Un>(hex_x(0, 4), hex_y(4));
  marker->Prov_Stolk = 1;
  auto* probe = b.w().create<ob_Michonok>(u.x, u.y);
  probe->xto = u.x + 1000;  // east
  probe->yto = u.y;
  b.h.frames(1);  // no step yet (its speed starts at 0), then 45 px along its heading
  EXPECT_DOUBLE_EQ(probe->x, u.x + 45);
  EXPECT_DOUBLE_EQ(probe->y, u.y);
  b.h.frames(1);  // a 45 px step toward the goal and 45 px more along the heading
  EXPECT_DOUBLE_EQ(probe->x, u.x + 135);
  b.h.frames(5);  // the seventh frame of the first try puts it back on its start, from where
                  // the runtime's motion already carries it 45 px
  EXPECT_DOUBLE_EQ(probe->x, u.x + 45);
  b.h.frames(1);  // the second try turns 75 degrees clockwise after its step: down the screen
  EXPECT_GT(probe->y, u.y + 40);
  int frames = 8;
  while (b.w().count<ob_Michonok>() == 1 && frames < 40) {
    b.h.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 21);  // three tries of seven frames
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
