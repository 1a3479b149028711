// The computer's probe, tokens and measurers as the battle meets them.
#include <gtest/gtest.h>

#include "battle/hex.h"
#include "battle/markers.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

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
