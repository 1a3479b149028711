// Each objective won and lost in a running battle: units die, markers ride and go, evacuation
// points take units of the right class, and End Turn runs the turn counter down.
#include <gtest/gtest.h>

#include "battle_control/turn_state.h"
#include "missions/markers.h"
#include "missions/mission.h"
#include "missions/result_screens.h"
#include "tests/battle/battle_fixture.h"

namespace {

using battle_test::Battle;
using battle_test::hex_x;
using battle_test::hex_y;
using namespace stalvorn;

struct MissionBattle {
  explicit MissionBattle(missions::Switches s, int turns = 9999) : b(battle_test::kMissionRoom) {
    m = b.w().first<ob_Osn_Miss>();
    m->Celi_1 = s.Celi_1;
    m->Celi_2 = s.Celi_2;
    m->Celi_4 = s.Celi_4;
    m->Celi_5 = s.Celi_5;
    m->Celi_6 = s.Celi_6;
    m->Celi_Miss_1 = turns;
  }
  ob_Osn_Units& unit(int side, int col, int row, int klass = 7) {
    battle_test::UnitSpec s;
    s.klass = klass;
    return b.land(side, col, row, s);
  }
  template <class Marker>
  Marker* marker_on(const ob_Osn_Units& u) {
    return b.w().create<Marker>(u.x, u.y);
  }
  void kill(ob_Osn_Units& u) { u.HP = 0; }
  // Walks a unit to a point 10 px a frame, as a move does.
  // Stops when the unit has left the battle.
  void walk(ob_Osn_Units& unit, double x, double y) {
    const int id = unit.id();
    for (int k = 0; k < 100; ++k) {
      auto* u = static_cast<ob_Osn_Units*>(b.w().find(id));
      if (!u || u->HP < 1 || (u->x == x && u->y == y)) return;
      const double d = point_distance(u->x, u->y, x, y);
      if (d <= 10) {
        u->x = x, u->y = y;
      } else {
        u->x += (x - u->x) * 10 / d;
        u->y += (y - u->y) * 10 / d;
      }
      b.h.frames(1);
    }
  }
  int victories() { return b.w().count<ob_Pobeda_Miss>(); }
  int defeats() { return b.w().count<ob_Lost_Miss>(); }
  // Runs frames up to the first result screen (at most n); returns the mission frame it came in.
  int run_to_result(int n = 200) {
    for (int k = 0; k < n && victories() + defeats() == 0; ++k) b.h.frames(1);
    return m->prov_Celi;
  }
  // Both sides end a turn: the player by End Turn, the computer by its click on it.
  void full_round() {
    b.settle();
    b.tap_end_turn();
    b.settle();
    b.end_turn().Signal_AI = 1;
    b.h.frames(2);
  }
  Battle b;
  ob_Osn_Miss* m = nullptr;
};

TEST(MissionOutcome, AllEnemiesDestroyedWinsAndAllOwnUnitsLostLoses) {
  {
    MissionBattle t({});
    t.unit(1, 0, 0);
    ob_Osn_Units& e = t.unit(2, 4, 0);
    t.b.h.frames(15);
    EXPECT_EQ(t.victories() + t.defeats(), 0);
    t.kill(e);
    EXPECT_EQ(t.run_to_result(), 22);  // seen at the next recount
    EXPECT_EQ(t.victories(), 1);
  }
  {
    MissionBattle t({});
    ob_Osn_Units& own = t.unit(1, 0, 0);
    t.unit(2, 4, 0);
    t.kill(own);
    EXPECT_EQ(t.run_to_result(), 11);
    EXPECT_EQ(t.defeats(), 1);
  }
}

TEST(MissionOutcome, HoldOutIsWonWhenTheComputerEndsItsLastTurn) {
  MissionBattle t({1, 0, 0, 0, 0}, 1);
  t.unit(1, 0, 0);
  t.unit(2, 4, 0);
  t.b.h.frames(12);
  t.b.settle();
  t.b.tap_end_turn();
  t.b.h.frames(20);
  EXPECT_EQ(t.m->Celi_Miss_1, 1);  // the player's end alone counts nothing
  EXPECT_EQ(t.victories() + t.defeats(), 0);
  t.b.settle();
  t.b.end_turn().Signal_AI = 1;
  t.b.h.frames(2);
  EXPECT_EQ(t.m->Celi_Miss_1, 0);
  EXPECT_EQ(t.victories(), 1);  // the counter is tested live, without waiting for a recount
}

TEST(MissionOutcome, HoldOutIsLostWithEveryOwnUnitBeforeTheEnd) {
  MissionBattle t({1, 0, 0, 0, 0}, 1);
  ob_Osn_Units& own = t.unit(1, 0, 0);
  t.unit(2, 4, 0);
  t.kill(own);
  t.run_to_result();
  EXPECT_EQ(t.defeats(), 1);
}

TEST(MissionOutcome, TimeLimitLosesWhenTheCounterRunsOut) {
  MissionBattle t({0, 0, 0, 0, 1}, 1);
  t.unit(1, 0, 0);
  t.unit(2, 4, 0);
  t.b.h.frames(12);
  t.full_round();
  EXPECT_EQ(t.defeats(), 1);
  EXPECT_EQ(t.victories(), 0);
}

TEST(MissionOutcome, TimeLimitAndLastKillInTheSameFrameIsLost) {
  MissionBattle t({0, 0, 0, 0, 1}, 1);
  t.unit(1, 0, 0);
  ob_Osn_Units& e = t.unit(2, 4, 0);
  t.b.h.frames(21);
  // The last enemy falls and the counter runs out before frame 22, whose recount sees both.
  t.kill(e);
  t.m->Celi_Miss_1 = 0;
  EXPECT_EQ(t.run_to_result(), 22);
  EXPECT_EQ(t.defeats(), 1);
  EXPECT_EQ(t.victories(), 0);
}

TEST(MissionOutcome, TimeLimitWonByTheLastKillBeforeTheCounterRunsOut) {
  MissionBattle t({0, 0, 0, 0, 1}, 1);
  t.unit(1, 0, 0);
  ob_Osn_Units& e = t.unit(2, 4, 0);
  t.b.h.frames(12);
  t.kill(e);
  t.run_to_result(30);
  EXPECT_EQ(t.victories(), 1);
}

TEST(MissionOutcome, DestroyMarkersRideTheirTargetAndGoWithIt) {
  MissionBattle t({0, 1, 0, 0, 0});
  t.unit(1, 0, 0);
  ob_Osn_Units& target = t.unit(2, 4, 0);
  t.unit(2, 4, 2);  // an enemy left standing: only the marker can win now
  auto* mark = t.marker_on<ob_Cel_Miss>(target);
  t.b.h.frames(5);
  EXPECT_EQ(mark->start_depth, 0);  // the unit stands in front of it
  t.walk(target, hex_x(3, 1), hex_y(1));
  t.b.h.frames(1);
  EXPECT_DOUBLE_EQ(mark->x, target.x);
  EXPECT_DOUBLE_EQ(mark->y, target.y);
  t.b.h.frames(40);  // the ring of its first place has gone
  EXPECT_EQ(t.b.w().count<ob_Niz_Miss>(), 0);
  EXPECT_EQ(t.victories() + t.defeats(), 0);
  t.kill(target);
  t.run_to_result();
  EXPECT_EQ(t.b.w().count<ob_Cel_Miss>(), 0);
  EXPECT_EQ(t.victories(), 1);
}

TEST(MissionOutcome, DestroyMissionIsLostWithEveryOwnUnit) {
  MissionBattle t({0, 1, 0, 0, 0});
  ob_Osn_Units& own = t.unit(1, 0, 0);
  t.marker_on<ob_Cel_Miss>(t.unit(2, 4, 0));
  t.kill(own);
  t.run_to_result();
  EXPECT_EQ(t.defeats(), 1);
}

TEST(MissionOutcome, LosingTheProtectedUnitLosesAndAnEvacuatedOneDoesNot) {
  {
    MissionBattle t({0, 0, 1, 0, 0});
    ob_Osn_Units& guarded = t.unit(1, 0, 0);
    t.unit(1, 0, 2);
    t.unit(2, 4, 0);
    t.marker_on<ob_Cel_Miss_Oborona>(guarded);
    t.b.h.frames(12);
    t.kill(guarded);
    t.run_to_result();
    EXPECT_EQ(t.defeats(), 1);
  }
  {
    // The protected unit reaches an evacuation point: its marker stays outside the field.
    MissionBattle t({0, 0, 1, 0, 0});
    ob_Osn_Units& guarded = t.unit(1, 0, 0);
    t.unit(1, 0, 2);
    t.unit(2, 4, 0);
    auto* mark = t.marker_on<ob_Cel_Miss_Oborona>(guarded);
    t.b.w().create<ob_Cel_Miss_EVO>(hex_x(1, 0), hex_y(0));
    t.walk(guarded, hex_x(1, 0), hex_y(0));
    EXPECT_DOUBLE_EQ(mark->x, 1000);
    EXPECT_DOUBLE_EQ(mark->y, -1000);
    t.b.h.frames(40);  // the unit is evacuated (any class may use this point) and gone
    EXPECT_EQ(t.victories() + t.defeats(), 0);
    EXPECT_EQ(t.b.w().count<ob_Cel_Miss_Oborona>(), 1);
  }
}

TEST(MissionOutcome, EvacuationTakesOnlyUnitsOfItsClass) {
  MissionBattle t({0, 0, 0, 1, 0});
  t.m->Klass_T5 = 8;
  auto* point = t.b.w().create<ob_Cel_Miss_EVO>(hex_x(2, 2), hex_y(2));
  ob_Osn_Units& light = t.unit(1, 2, 2, 7);  // a light tank on the point
  ob_Osn_Units& medium = t.unit(1, 0, 4, 8);
  t.unit(2, 4, 0);
  t.b.h.frames(30);
  EXPECT_EQ(t.b.w().count<ob_Cel_Miss_EVO>(), 1);
  EXPECT_GE(light.HP, 1);
  EXPECT_LE(point->Proverka, 8);  // each failed test starts the count again
  // The light tank leaves and the medium tank drives on: out within 9 of its contact frames.
  light.x = hex_x(1, 2);
  t.b.h.frames(1);
  point->Proverka = 0;
  medium.x = hex_x(2, 2);
  medium.y = hex_y(2);
  t.b.h.frames(8);
  EXPECT_EQ(t.b.w().count<ob_Cel_Miss_EVO>(), 1);
  t.b.h.frames(1);
  EXPECT_EQ(t.b.w().count<ob_Cel_Miss_EVO>(), 0);
  EXPECT_EQ(medium.HP, 0);
  EXPECT_DOUBLE_EQ(medium.x, -1000);
  t.run_to_result();
  EXPECT_EQ(t.victories(), 1);
}

TEST(MissionOutcome, TheLastUnitOutThroughTheLastPointWins) {
  MissionBattle t({0, 0, 0, 1, 0});
  t.b.w().create<ob_Cel_Miss_EVO>(hex_x(1, 1), hex_y(1));
  t.unit(1, 1, 1, 9);  // Klass_T5 0: any class
  t.unit(2, 4, 4);
  t.run_to_result();
  EXPECT_EQ(t.victories(), 1);
  EXPECT_EQ(t.defeats(), 0);
}

TEST(MissionOutcome, EvacuationMissionIsLostWithEveryOwnUnit) {
  MissionBattle t({0, 0, 0, 1, 0});
  t.b.w().create<ob_Cel_Miss_EVO>(hex_x(1, 1), hex_y(1));
  ob_Osn_Units& own = t.unit(1, 4, 4);
  t.unit(2, 0, 0);
  t.kill(own);
  t.run_to_result();
  EXPECT_EQ(t.defeats(), 1);
}

TEST(MissionOutcome, TheButtonRowStandsAlongTheBottomOfTheView) {
  MissionBattle t({});
  // The mission's own buttons come first in creation order, before any the room holds.
  for (const char* type : {"ob_FZB_1", "ob_FZB_2", "ob_FZB_3"})
    EXPECT_NE(t.b.w().first(type), nullptr);
  const std::pair<const char*, int> row[] = {{"ob_FZB_8", 1320}, {"ob_IV_Obnovit", 1520}};
  for (auto [type, x] : row) {
    Instance* b = t.b.w().first(type);
    ASSERT_NE(b, nullptr) << type;
    EXPECT_EQ(get_field(*b, "xto"), std::to_string(x)) << type;
    EXPECT_EQ(get_field(*b, "yto"), "810") << type;
  }
  EXPECT_DOUBLE_EQ(t.b.rounds().x, -300);
}

}  // namespace
