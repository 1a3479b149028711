// The frame work every battle unit shares: the one-hex move, the advance, the locks, the
// stuck detector and the computer's self-selection.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera.h"
#include "battle/hex.h"
#include "battle/markers.h"
#include "battle_control/ai_objects.h"
#include "shell/game_parameters.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

namespace {

// Orders a move the way a move marker does: every unit gets the target, the selected one goes.
void order_move(Battle& b, ob_Osn_Units& u, double tx, double ty) {
  // Aktiv_Go is what tells the ordered unit from the rest: the target and Aktiv_IDTI go to all
  // units, u included. A unit that walked on the target alone would set off too, which
  // OnlyTheSelectedUnitMoves checks with a second unit on the field.
  b.w().each<ob_Osn_Units>([&](ob_Osn_Units& o) {
    o.xto = tx;
    o.yto = ty;
    o.Aktiv_IDTI = 1;
  });
  u.Aktiv_Go = 1;
}

}  // namespace

TEST(UnitMove, FramesAndMovePointsByDirection) {
  struct Case {
    const char* name;
    int dx, dy;
    int frames;  // frames until the unit stands on the hex centre
  };
  const Case cases[] = {{"east", battle::kHexAcross, 0, 21},
                        {"west", -battle::kHexAcross, 0, 21},
                        {"north-east", battle::kHexDiagonalX, -battle::kHexDiagonalY, 18},
                        {"south-west", -battle::kHexDiagonalX, battle::kHexDiagonalY, 18}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(1, 2, 2, {.skor = 3});
    b.h.frames(1);
    // The target is measured from the unit's own position, and the loop below compares doubles
    // exactly. The walk has to finish precisely on the centre; stopping a fraction short would run
    // to the limit of 100 and fail the frame count.
    const double tx = u.x + c.dx, ty = u.y + c.dy;
    order_move(b, u, tx, ty);
    int frames = 0;
    while ((u.x != tx || u.y != ty) && frames < 100) {
      b.h.frames(1);
      ++frames;
      // The arrival frame is left out because it already puts the depth back: resting_depth() is
      // expected right after the loop, with no frame in between.
      if (u.x != tx || u.y != ty) {
        // Every frame of the walk holds both locks.
        EXPECT_EQ(battle::input_lock(b.w()), 5) << c.name << " frame " << frames;
        EXPECT_GE(u.Aktiv_Blok, 5) << c.name;
        EXPECT_EQ(u.depth, ob_Osn_Units::kMovingDepth) << c.name;
      }
    }
    EXPECT_EQ(frames, c.frames) << c.name;
    EXPECT_EQ(u.Skor, 2) << c.name;  // one move point per hex
    EXPECT_EQ(u.POVTOR_HODA, 1) << c.name;
    EXPECT_EQ(u.depth, u.resting_depth()) << c.name;
    EXPECT_EQ(u.storona, 1) << c.name;  // the unit never turns
    // The reselection follows once the locks have run out.
    b.settle();
    b.h.frames(1);
    EXPECT_EQ(u.POVTOR_HODA, 0) << c.name;
  }
}

TEST(UnitMove, HeavySkillLosesEveryShotOnMoving) {
  struct Case {
    int skil_1, skil_2, shots_after;
  };
  // A 3 in either skill slot takes both shots, so 2 becomes 0. The pair 2 and 11 is the control:
  // neither is 3, and both shots stay.
  const Case cases[] = {{3, 0, 0}, {0, 3, 0}, {2, 11, 2}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(1, 1, 1, {.vistr = 2, .skil_1 = c.skil_1, .skil_2 = c.skil_2});
    b.h.frames(1);
    order_move(b, u, u.x + battle::kHexAcross, u.y);
    // One frame is enough, since the shots go when the walk starts and not when it ends about
    // twenty frames later.
    b.h.frames(1);
    EXPECT_EQ(u.Vistr, c.shots_after) << c.skil_1 << "/" << c.skil_2;
  }
}

TEST(UnitMove, OnlyTheSelectedUnitMoves) {
  Battle b;
  b.settle();
  ob_Osn_Units& mover = b.land(1, 1, 1);
  ob_Osn_Units& other = b.land(1, 3, 3);
  b.h.frames(1);
  const double ox = other.x, oy = other.y;
  order_move(b, mover, mover.x + battle::kHexAcross, mover.y);
  // An eastward hex takes 21 frames, so 30 let the mover arrive and still leave the other unit
  // time to follow by mistake.
  b.h.frames(30);
  EXPECT_EQ(other.x, ox);
  EXPECT_EQ(other.y, oy);
  EXPECT_EQ(other.Skor, 2);
  EXPECT_EQ(mover.x, hex_x(2, 1));
}

TEST(UnitAdvance, WalksIntoTheEmptiedHexAtNoCostHoldingLockThree) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 1, 2, {.skor = 2, .skil_1 = 2});
  b.h.frames(1);
  u.skil_Nastup = 1;
  // The advance takes its goal from these two fields and not from an order in xto and yto. The
  // cast drops any fraction, so the exact comparison with hex_x(2, 2) further down needs hex
  // centres that are whole numbers.
  u.Aktiv_KA_x = static_cast<int>(hex_x(2, 2));
  u.Aktiv_KA_y = static_cast<int>(hex_y(2));
  b.h.frames(1);
  EXPECT_EQ(battle::input_lock(b.w()), 3);
  EXPECT_EQ(u.Aktiv_Blok, 3);
  b.h.frames(25);
  EXPECT_EQ(u.skil_Nastup, 0);
  EXPECT_EQ(u.x, hex_x(2, 2));
  EXPECT_EQ(u.xto, hex_x(2, 2));
  EXPECT_EQ(u.Skor, 2);
}

TEST(UnitLocks, OwnLockCountsDownAndRedFlashesRunOut) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(2, 3, 1);
  u.Aktiv_Blok = 3;
  u.Taim_Not_Klik_Sk = u.Taim_Not_Klik_At = u.Taim_Not_Klik_Oborona = 17;
  // Each frame takes one off: the lock goes 3, 2, 1, 0 and the flash timers go from 17 to 14.
  b.h.frames(3);
  EXPECT_EQ(u.Aktiv_Blok, 0);
  EXPECT_EQ(u.Taim_Not_Klik_At, 14);
  // Twenty more frames outlast the 14 that remain, which shows that the timers stop at 0 and do
  // not run below it.
  b.h.frames(20);
  EXPECT_EQ(u.Aktiv_Blok, 0);
  EXPECT_EQ(u.Taim_Not_Klik_Sk, 0);
  EXPECT_EQ(u.Taim_Not_Klik_Oborona, 0);
}

TEST(UnitComputer, StuckDetectorTakesMovesAndShotsAtTwoFailures) {
  struct Case {
    int slip, skor, vistr, slip_after;
  };
  // One failure is below the limit and changes nothing. At 2 the unit loses its moves and shots
  // and the counter starts again from 0; 5 gives the same result, so a count that has jumped past
  // 2 is caught too.
  const Case cases[] = {{1, 2, 2, 1}, {2, 0, 0, 0}, {5, 0, 0, 0}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(2, 3, 1);
    b.h.frames(1);
    u.Taim_Slip = c.slip;
    b.h.frames(1);
    EXPECT_EQ(u.Skor, c.skor) << c.slip;
    EXPECT_EQ(u.Vistr, c.vistr) << c.slip;
    EXPECT_EQ(u.Taim_Slip, c.slip_after) << c.slip;
  }
}

TEST(UnitComputer, SelfSelectionSignalIsClearedEvenWhenRefused) {
  Battle b;  // the lock of 5 from the hub's creation still runs: refused, but cleared
  ob_Osn_Units& u = b.land(1, 1, 1);
  u.Signal_Aktiv_AI = 3;
  b.h.frames(1);
  EXPECT_EQ(u.Signal_Aktiv_AI, 0);
}

TEST(UnitCreation, ExperienceFactorAndSideValues) {
  Battle b;
  // The difficulty has to be set before the landing: kof_Opita is checked with no frame in
  // between, so it is worked out during creation. Slog 1 outside a quick battle gives 3.8.
  b.w().first<ob_Parametri_Games_Sxvatka>()->Slog = 1;
  ob_Osn_Units& a = b.land(1, 0, 0);
  ob_Osn_Units& d = b.land(2, 4, 0);
  EXPECT_DOUBLE_EQ(a.kof_Opita, 3.8);
  EXPECT_EQ(a.Igrok, 1);
  EXPECT_EQ(a.Vrag_Un, 2);
  EXPECT_EQ(a.storona, 1);
  EXPECT_EQ(a.cirk_vistr_min, 1);
  EXPECT_EQ(d.Igrok, 2);
  EXPECT_EQ(d.Vrag_Un, 1);
  EXPECT_EQ(d.storona, -1);
  EXPECT_EQ(d.cirk_vistr_min, 2);
  EXPECT_EQ(a.Aktiv_T_D, 12);
  EXPECT_EQ(a.Aktiv_Skill_F2, 1);
  // Colours come from the side's HQ outside missions.
  EXPECT_EQ(a.Cvet_Rassi_1, 987135);
  EXPECT_EQ(d.Cvet_Rassi_2, 5460819);
  // The box clears the six neighbours.
  const auto box = a.box();
  EXPECT_DOUBLE_EQ(box.right - box.left, battle::kUnitBoxWidth);
  for (const auto& n : battle::kHexNeighbours) {
    const auto other = a.box_at(a.x + n.dx, a.y + n.dy);
    EXPECT_FALSE(stalvorn::boxes_overlap(box, other)) << n.dx << "," << n.dy;
  }
}

TEST(UnitCreation, MissionUnitsTakeTheMissionsColours) {
  Battle b(battle_test::kMissionRoom);
  ob_Osn_Units& a = b.land(1, 0, 0);
  ob_Osn_Units& d = b.land(2, 4, 0);
  EXPECT_EQ(a.Cvet_Rassi_1, 111);
  EXPECT_EQ(a.Cvet_Rassi_2, 222);
  EXPECT_EQ(d.Cvet_Rassi_1, 333);
  EXPECT_EQ(d.Cvet_Rassi_2, 444);
  EXPECT_EQ(b.rounds().Taimer_Xodov, 999999);
}

TEST(UnitTap, SelectsOnlyAUnitOfAHumanSideToMove) {
  struct Case {
    const char* name;
    int side;
    bool computer_to_move;
    bool selected;
  };
  const Case cases[] = {{"own side", 1, false, true},
                        {"other side", 2, false, false},
                        {"computer to move", 1, true, false}};
  for (const Case& c : cases) {
    Battle b;
    if (c.computer_to_move) b.w().create<ob_AI_Atak>(25, 25);
    b.settle();
    ob_Osn_Units& u = b.land(c.side, 2, 2, {.skor = 2});
    b.h.frames(1);
    // The room position is passed as a screen position, which fits while the view stands at the
    // room's origin; the mission test below has to subtract the view.
    b.h.tap(u.x, u.y);
    EXPECT_EQ(u.Aktiv_Go, c.selected ? 1 : 0) << c.name;
  }
}

TEST(UnitTap, InAMissionAVisibleEnemyShowsItsNameAndIsNotSelected) {
  Battle b(battle_test::kMissionRoom);
  b.settle();
  ob_Osn_Units& enemy = b.land(2, 1, 1);
  enemy.Name_Un_Ru = "Пехота 1904";
  enemy.Name_Un_En = "Infantry 1904";
  b.h.frames(1);
  enemy.Aktiv_Vid_Tumsn_Voini = 1;
  const auto* disk = b.w().first<battle::ob_Disk_Miss>();
  ASSERT_NE(disk, nullptr);
  b.h.tap(enemy.x - b.w().view.x, enemy.y - b.w().view.y);
  EXPECT_EQ(disk->Name_Un_En, "Infantry 1904");
  EXPECT_EQ(disk->Name_Un_Ru, "Пехота 1904");
  EXPECT_GT(disk->Taim, 90);
  EXPECT_EQ(enemy.Aktiv_Go + enemy.Aktiv_At, 0);
}

TEST(UnitTap, TappingAnHqClearsTheSelection) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 2, 2, {.skor = 2});
  b.h.frames(1);
  b.h.tap(u.x, u.y);
  // Checked with ASSERT because a unit that was not selected would also read 0 at the end and
  // prove nothing.
  ASSERT_EQ(u.Aktiv_Go, 1);
  b.settle();
  b.h.tap(b.hq_at().x, b.hq_at().y);
  EXPECT_EQ(u.Aktiv_Go, 0);
  EXPECT_EQ(b.hq_at().Aktiv_Go, 0);
}

TEST(UnitRoad, TapTheUnitTapAMarkerAndItMovesThenSelectsItselfAgain) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 1, 2, {.skor = 2});
  battle::set_input_lock(b.w(), 2);  // as a landing does: the fog clears around it
  b.settle();
  b.h.tap(u.x, u.y);
  b.h.frames(3);  // the markers find their ground
  ASSERT_EQ(u.Aktiv_Go, 1);
  ob_Osn_Znach_G_Un* east = nullptr;
  b.w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) {
    if (m.x == hex_x(2, 2) && m.y == hex_y(2)) east = &m;
  });
  ASSERT_NE(east, nullptr);
  // The marker's position is read before another frame runs, since the walk may remove the markers
  // and leave the pointer dangling.
  b.h.tap(east->x, east->y);
  // Forty frames cover the 21 of the walk, settle() covers the locks, and the last two frames the
  // reselection.
  b.h.frames(40);
  b.settle();
  b.h.frames(2);
  EXPECT_EQ(u.x, hex_x(2, 2));
  EXPECT_EQ(u.Skor, 1);
  EXPECT_EQ(u.POVTOR_HODA, 0);
  EXPECT_EQ(u.Aktiv_Go, 1);  // selected again with its last move
  EXPECT_GT(b.w().count<ob_Osn_Znach_G_Un>(), 0);
}
