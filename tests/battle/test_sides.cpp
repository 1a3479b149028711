// What the sides add: turn refresh and counter-fire readiness through End Turn, the kill bonuses,
// the computer's signals and who sees whom.
#include <gtest/gtest.h>

#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;

TEST(SideTurns, RefreshAndCounterFireReadinessFollowEndTurn) {
  Battle b;
  b.settle();
  ob_Osn_Units& a = b.land(1, 0, 2, {.bb = 1, .vistr = 2, .skor = 3});
  ob_Osn_Units& d = b.land(2, 4, 2, {.bb = 2, .vistr = 3, .skor = 2});
  b.h.frames(1);
  // The attacker has fired with a mobile reload of 2 and thrown a grenade.
  a.Vistr = 0;
  a.Skor = 1;
  a.BB = 4;
  a.Skorost_Perezar_Arta_Go = 2;
  d.Skorost_Perezar_Arta_St = 1;
  b.tap_end_turn();  // side 1 ends
  b.h.frames(1);
  EXPECT_EQ(a.Skor, 0);   // counter-fire readiness: no moves,
  EXPECT_EQ(a.Vistr, 0);  // and no shots while reloading
  EXPECT_EQ(a.BB, 1);
  EXPECT_EQ(d.Skor, 2);   // the defender's turn starts
  EXPECT_EQ(d.Vistr, 3);  // its standing reload ran out at this turn start
  EXPECT_EQ(d.Skorost_Perezar_Arta_St, 0);
  b.settle();
  b.tap_end_turn();  // side 2 ends
  b.h.frames(1);
  EXPECT_EQ(a.Skor, 3);
  EXPECT_EQ(a.Vistr, 0);  // one turn of the reload is left
  EXPECT_EQ(a.Skorost_Perezar_Arta_Go, 1);
  EXPECT_EQ(d.Skor, 0);
  EXPECT_EQ(d.Vistr, 3);
  b.settle();
  b.tap_end_turn();
  b.settle();
  b.tap_end_turn();
  b.h.frames(1);
  EXPECT_EQ(a.Vistr, 2);
  EXPECT_EQ(a.Skor, 3);
}

TEST(SideTurns, HqFuelIsRefilledAtItsTurnAndEmptiedAtItsEnd) {
  Battle b;
  b.settle();
  b.hq_at().Toplivo = 5;
  b.hq_ob().Toplivo = 3;
  b.tap_end_turn();
  b.h.frames(1);
  EXPECT_EQ(b.hq_at().Toplivo, 0);
  EXPECT_EQ(b.hq_ob().Toplivo, 8);
  b.settle();
  b.tap_end_turn();
  b.h.frames(1);
  EXPECT_EQ(b.hq_ob().Toplivo, 0);
  EXPECT_EQ(b.hq_at().Toplivo, 12);
}

TEST(KillBonus, HeavyTankHealsUpToItsMaximumAndSauPaysFifteen) {
  struct Case {
    int hp, max_hp, hp_after;
  };
  const Case cases[] = {{7, 7, 7}, {5, 7, 6}, {1, 3, 2}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(1, 1, 1, {.klass = 9, .hp = c.max_hp});
    u.HP = c.hp;
    u.Aktiv_Topl = 1;
    b.h.frames(1);
    EXPECT_EQ(u.HP, c.hp_after) << c.hp << "/" << c.max_hp;
    EXPECT_EQ(u.Aktiv_Topl, 0);
    EXPECT_EQ(b.w().count("ob_Effekt_UB"), c.hp_after > c.hp ? 1 : 0);
  }
  for (int side : {1, 2}) {
    Battle b;
    b.settle();
    ob_Osn_Units& sau = b.land(side, 2, 2, {.klass = 10});
    sau.Aktiv_Opit = 1;
    b.h.frames(1);
    EXPECT_EQ(side == 1 ? b.experience().Opit_AT : b.experience().Opit_OB, 15);
    EXPECT_EQ(side == 1 ? b.experience().Opit_OB : b.experience().Opit_AT, 0);
    EXPECT_EQ(sau.Aktiv_Opit, 0);
  }
  // No experience button (a mission): nothing, and the request is still cleared.
  Battle m(battle_test::kMissionRoom);
  ob_Osn_Units& sau = m.land(1, 2, 2, {.klass = 10});
  sau.Aktiv_Opit = 1;
  m.h.frames(1);
  EXPECT_EQ(sau.Aktiv_Opit, 0);
}

TEST(ComputerSignals, TokensForUnitsThatCanStillActAndMeasurersOnTheOtherSide) {
  struct Case {
    const char* name;
    int skor, vistr, st, go, arta;
    bool enemy_adjacent;
    bool token;
  };
  const Case cases[] = {{"moves left", 1, 0, 0, 0, 0, false, true},
                        {"moves but standing reload", 1, 0, 1, 0, 0, false, false},
                        {"shots and an enemy near", 0, 1, 0, 0, 0, true, true},
                        {"shots, nobody near", 0, 1, 0, 0, 0, false, false},
                        {"shots near but reloading", 0, 1, 0, 1, 0, true, false},
                        {"artillery with shots", 0, 1, 0, 0, 1, false, true},
                        {"spent", 0, 0, 0, 0, 0, true, false}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    ob_Osn_Units& u = b.land(2, 2, 2, {.arta = c.arta});
    u.Skor = c.skor;
    u.Vistr = c.vistr;
    u.Skorost_Perezar_Arta_St = c.st;
    u.Skorost_Perezar_Arta_Go = c.go;
    b.land(1, 0, 0);
    if (c.enemy_adjacent) b.land(1, 1, 2);
    // Made after the units, so that they update before it and see its phase 2 in this frame.
    auto* ai = b.w().create<ob_AI_Obor>(25, 25);
    b.h.frames(1);
    ai->Osn_posl_deist = 2;
    b.h.frames(1);
    EXPECT_EQ(b.w().count<ob_Kontakt_Units_GO>(), c.token ? 1 : 0) << c.name;
    EXPECT_EQ(u.Signal_Aktiv_AI, 0) << c.name;
  }
  // In the action phase the units and the HQ of the side the computer plays against place
  // measurers on themselves.
  Battle b;
  b.settle();
  b.w().create<ob_AI_Obor>(25, 25);
  // The computer's own controller; on side 1's turn it waits, so the phase stays as set.
  auto* controller = b.w().first<ob_Kont_AI_2_Go>();
  b.land(1, 0, 0);
  b.land(1, 1, 1);
  b.land(2, 4, 4);
  b.h.frames(1);
  controller->Faza_Deistvie = 1;
  b.h.frames(1);
  EXPECT_EQ(b.w().count<ob_Zamer_Go>(), 3);  // two units and the attacker's HQ
  EXPECT_EQ(b.w().count<ob_Zamer_AT>(), 3);
  controller->Faza_Deistvie = 0;
  b.h.frames(2);
  EXPECT_EQ(b.w().count<ob_Zamer_Go>(), 0);
}

TEST(Visibility, AgainstTheComputerTheHumansUnitsAreShownAndTheComputersOnlyNearThem) {
  Battle b;
  b.w().create<ob_AI_Obor>(25, 25);
  b.settle();
  ob_Osn_Units& human = b.land(1, 0, 2);
  ob_Osn_Units& far_enemy = b.land(2, 4, 2);
  ob_Osn_Units& near_enemy = b.land(2, 2, 0);
  b.h.frames(1);
  EXPECT_EQ(human.Aktiv_Vid_Tumsn_Voini, 1);
  EXPECT_EQ(far_enemy.Aktiv_Vid_Tumsn_Voini, 0);
  EXPECT_EQ(near_enemy.Aktiv_Vid_Tumsn_Voini, 0);
  // A human unit steps next to one of them.
  human.x = hex_x(1, 1);
  human.y = hex_y(1);
  b.h.frames(1);
  EXPECT_EQ(near_enemy.Aktiv_Vid_Tumsn_Voini, 1);
  EXPECT_EQ(far_enemy.Aktiv_Vid_Tumsn_Voini, 0);
  // It stays seen after the human moves away, until End Turn hides it.
  human.x = hex_x(0, 4);
  human.y = hex_y(4);
  b.h.frames(1);
  EXPECT_EQ(near_enemy.Aktiv_Vid_Tumsn_Voini, 1);
  b.tap_end_turn();
  EXPECT_EQ(near_enemy.Aktiv_Vid_Tumsn_Voini, 0);
  b.h.frames(1);
  EXPECT_EQ(near_enemy.Aktiv_Vid_Tumsn_Voini, 0);
  EXPECT_EQ(human.Aktiv_Vid_Tumsn_Voini, 1);  // on the computer's turn too
}

TEST(Visibility, WithTheComputerAsAttackerItsUnitsHideTheSameWay) {
  Battle b;
  b.w().create<ob_AI_Atak>(25, 25);
  b.settle();
  ob_Osn_Units& computer = b.land(1, 0, 2);
  ob_Osn_Units& human = b.land(2, 4, 2);
  b.h.frames(1);
  EXPECT_EQ(computer.Aktiv_Vid_Tumsn_Voini, 0);
  EXPECT_EQ(human.Aktiv_Vid_Tumsn_Voini, 1);
  computer.x = hex_x(3, 2);
  b.h.frames(1);
  EXPECT_EQ(computer.Aktiv_Vid_Tumsn_Voini, 1);
}

TEST(Visibility, TwoHumansSeeTheirOwnUnitsOnTheirTurn) {
  Battle b;
  b.settle();
  // Far apart, so that no uncovered fog tile shows the other side's unit.
  ob_Osn_Units& a = b.land(1, 0, 2);
  ob_Osn_Units& d = b.land(2, 4, 2);
  b.h.frames(1);
  EXPECT_EQ(a.Aktiv_Vid_Tumsn_Voini, 1);
  EXPECT_EQ(d.Aktiv_Vid_Tumsn_Voini, 0);
  b.tap_end_turn();
  b.h.frames(1);
  EXPECT_EQ(a.Aktiv_Vid_Tumsn_Voini, 0);
  EXPECT_EQ(d.Aktiv_Vid_Tumsn_Voini, 1);
}
