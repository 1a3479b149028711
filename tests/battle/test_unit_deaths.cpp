// Death: the countdown and its lock, the booking of a loss, and the end of the battle.
#include <gtest/gtest.h>

#include "battle_control/statistics.h"
#include "shell/game_parameters.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

namespace {

// Tells whether an effect of this type exists now: -1 when the world has none, otherwise the
// number of the current frame. That number is the frame of the question, not of the effect's
// creation, so the caller looks only at its sign and counts frames itself.
int effect_made(Battle& b, const char* type) {
  stalvorn::Instance* e = b.w().first(type);
  if (!e) return -1;
  return static_cast<int>(b.w().frame_number());
}

}  // namespace

TEST(UnitDeath, CountdownHoldsTheLockEffectInTheThirdFrameGoneInTheTwelfth) {
  struct Case {
    int klass;
    const char* effect;
  };
  const Case cases[] = {{1, "ob_Effekt_D_Inf"}, {3, "ob_Effekt_D_Inf"}, {7, "ob_Effekt_D"}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(2, 2, 2, {.klass = c.klass});
    b.h.frames(1);
    u.HP = 0;
    int effect_frame = 0, gone_frame = 0;
    // f counts frames from the first one that runs with HP at 0. The loop stops when the unit is
    // gone and runs two frames past the expected twelfth, so a late removal gives 13 or 14 and a
    // missing one leaves 0.
    for (int f = 1; f <= 14 && gone_frame == 0; ++f) {
      b.h.frames(1);
      if (effect_frame == 0 && effect_made(b, c.effect) >= 0) effect_frame = f;
      if (b.w().count<ob_Unit_Ob>() == 0) {
        gone_frame = f;
      } else {
        // As long as the unit exists the lock must read 4, from the first frame of the countdown
        // on.
        EXPECT_EQ(battle::input_lock(b.w()), 4) << "class " << c.klass << " frame " << f;
      }
    }
    EXPECT_EQ(effect_frame, 3) << c.klass;
    EXPECT_EQ(gone_frame, 12) << c.klass;
  }
}

TEST(UnitDeath, BooksExperienceLossRowAndClassCounterOfItsTeam) {
  Battle b;
  b.settle();
  // Card 3 of the defender, a medium tank (class 8), kill value 10 at factor 1.7.
  b.land(2, 3, 1, {.klass = 8, .opit = 10, .card = 3}).HP = 0;
  // One frame more than the twelve a death takes, so the loss is booked before it is read.
  b.h.frames(13);
  const ob_Statist_Boia& s = *b.w().first<ob_Statist_Boia>();
  EXPECT_EQ(s.riad_3_Ob, 1);
  EXPECT_EQ(s.riad_3_At, 0);
  // The kill pays the side opposite the dead unit: 10 * 1.7 = 17 to the attacker, nothing to the
  // defender.
  EXPECT_EQ(b.experience().Opit_AT, 17);
  EXPECT_EQ(b.experience().Opit_OB, 0);
  const auto& p = *b.w().first<ob_Parametri_Games_Sxvatka>();
  EXPECT_EQ(p.k2_ST, 1);  // the defender's HQ belongs to the enemy team (pp_AI 2)
  EXPECT_EQ(p.k1_ST, 0);
  EXPECT_EQ(b.card_count(2, 3), 0);  // a loss gives nothing back
}

TEST(UnitDeath, TwoDeathsInOneFrameAreBothCounted) {
  Battle b;
  b.settle();
  b.land(1, 0, 1, {.klass = 1, .opit = 3, .card = 2}).HP = 0;
  // HP below zero has to count as a death just as zero does.
  b.land(1, 1, 3, {.klass = 1, .opit = 3, .card = 2}).HP = -4;
  b.land(2, 4, 4, {.klass = 9, .opit = 20, .card = 5}).HP = 0;
  b.h.frames(13);
  const ob_Statist_Boia& s = *b.w().first<ob_Statist_Boia>();
  EXPECT_EQ(s.riad_2_At, 2);
  EXPECT_EQ(s.riad_5_Ob, 1);
  // Each kill is rounded up by itself: 3 * 1.7 = 5.1 pays 6, so two pay 12, where rounding the sum
  // of 10.2 would give 11. The 34 below is 20 * 1.7.
  EXPECT_EQ(b.experience().Opit_OB, 2 * 6);
  EXPECT_EQ(b.experience().Opit_AT, 34);
  const auto& p = *b.w().first<ob_Parametri_Games_Sxvatka>();
  EXPECT_EQ(p.k1_Inf, 2);
  EXPECT_EQ(p.k2_TT, 1);
  // The signal itself lives one frame.
  EXPECT_EQ(s.storona, 0);
}

TEST(UnitDeath, InEveryPhaseOfTheUnitsOwnWork) {
  enum Phase { Idle, Moving, Advancing, BattleEnd };
  struct Case {
    Phase phase;
    int returned;  // to its card
    int lost;      // in the loss row
  };
  // Only a battle that ends during the countdown turns the death into a return to the card; moving
  // or advancing beforehand still makes it a loss.
  const Case cases[] = {{Idle, 0, 1}, {Moving, 0, 1}, {Advancing, 0, 1}, {BattleEnd, 1, 0}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(1, 1, 2, {.opit = 10, .card = 4});
    b.h.frames(1);
    if (c.phase == Moving) {
      b.w().each<ob_Osn_Units>([&](ob_Osn_Units& o) {
        o.xto = hex_x(2, 2);
        o.yto = hex_y(2);
        o.Aktiv_IDTI = 1;
      });
      u.Aktiv_Go = 1;
      b.h.frames(4);
    } else if (c.phase == Advancing) {
      u.skil_Nastup = 1;
      u.Aktiv_KA_x = static_cast<int>(hex_x(2, 2));
      u.Aktiv_KA_y = static_cast<int>(hex_y(2));
      b.h.frames(4);
    }
    u.HP = 0;
    b.h.frames(3);  // in its countdown
    if (c.phase == BattleEnd) b.rounds().Taimer_Xodov = -1;
    // These fifteen frames after the first three outlast the twelve of a countdown, so the unit
    // has left in each case before the checks.
    b.h.frames(15);
    EXPECT_EQ(b.w().count<ob_Unit_At>(), 0) << c.phase;
    EXPECT_EQ(b.card_count(1, 4), c.returned) << c.phase;
    EXPECT_EQ(b.w().first<ob_Statist_Boia>()->riad_4_At, c.lost) << c.phase;
    // lost is 0 or 1, so this expects 17 for a loss and nothing for a return, paid to the defender
    // because the unit is the attacker's.
    EXPECT_EQ(b.experience().Opit_OB, c.lost * 17) << c.phase;
  }
}

TEST(BattleEnd, EveryUnitReturnsOnceToItsCardAndTheHqsLeave) {
  Battle b;
  b.settle();
  b.land(1, 0, 0, {.card = 1});
  b.land(1, 1, 0, {.card = 1});
  b.land(1, 2, 0, {.hp = 1, .card = 5});
  b.land(2, 4, 4, {.card = 2});
  b.h.frames(1);
  b.rounds().Taimer_Xodov = -1;
  b.h.frames(1);
  EXPECT_EQ(b.rounds().Stop_Boi, 1);
  b.h.frames(1);  // phase 1 lasts two frames: nobody is missed
  EXPECT_EQ(b.w().count<ob_Osn_Units>(), 0);
  EXPECT_EQ(b.card_count(1, 1), 2);
  EXPECT_EQ(b.card_count(1, 5), 1);
  EXPECT_EQ(b.card_count(2, 2), 1);
  EXPECT_EQ(b.card_count(2, 1), 0);
  // Five more frames show that a unit already returned is not counted a second time.
  b.h.frames(5);
  EXPECT_EQ(b.card_count(1, 1), 2);
  const ob_Statist_Boia& s = *b.w().first<ob_Statist_Boia>();
  EXPECT_EQ(s.riad_1_At + s.riad_5_At + s.riad_2_Ob, 0);
}

TEST(UnitDeath, NothingIsBookedInAMission) {
  Battle b(battle_test::kMissionRoom);
  b.settle();
  b.land(2, 3, 1, {.opit = 10, .card = 1}).HP = 0;
  b.h.frames(13);
  EXPECT_EQ(b.w().count<ob_Unit_Ob>(), 0);
  const auto& p = *b.w().first<ob_Parametri_Games_Sxvatka>();
  EXPECT_EQ(p.k2_ST, 0);
}

TEST(BattleEnd, AUnitGoneInTheFrameTheEndBeginsIsALossNotAReturn) {
  Battle b;
  b.settle();
  ob_Osn_Units& u = b.land(1, 1, 2, {.opit = 10, .card = 4});
  b.h.frames(1);
  u.HP = 0;
  // After eleven of the twelve frames the unit must still be there, and the next frame both
  // removes it and begins the end. In the BattleEnd case above the end comes after three frames
  // and the unit returns; here the death wins.
  b.h.frames(11);  // one frame of the countdown left
  ASSERT_EQ(b.w().count<ob_Unit_At>(), 1);
  b.rounds().Taimer_Xodov = -1;  // the counter updates before the unit in this frame
  b.h.frames(1);
  EXPECT_EQ(b.w().count<ob_Unit_At>(), 0);
  EXPECT_EQ(b.card_count(1, 4), 0);
  EXPECT_EQ(b.w().first<ob_Statist_Boia>()->riad_4_At, 1);
}
