// Each training mission played as its briefing tells the player, in its own room, through taps on
// the field and the bar: the lesson can be done from the turn the briefing asks it, with what the
// player sees. The computer passes its turns here (its own tests play the missions against it).
#include <cmath>
#include <functional>

#include "battle/hex.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/buttons.h"
#include "battle_control/pause_menu.h"
#include "battle_control/turn_state.h"
#include "missions/mission.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

bool neighbours(const Instance& a, const Instance& b) {
  for (const battle::HexOffset& o : battle::kHexNeighbours)
    if (std::abs(a.x + o.dx - b.x) < 1 && std::abs(a.y + o.dy - b.y) < 1) return true;
  return false;
}

// A player of the training room: taps what it sees, one action at a time.
class Lesson {
 public:
  explicit Lesson(int n) : h_(game_in(d_)) {
    EXPECT_TRUE(h_->room("ZB_Miss_Ob" + std::to_string(n)));
    h_->frames(3);  // the starter has made the computer player
    w().each<ob_Kont_AI_2_Go>([](ob_Kont_AI_2_Go& c) { c.destroy(); });
    h_->frames(12);
    settle();
  }
  World& w() { return h_->world(); }
  Harness& h() { return *h_; }

  void tap_at(const Instance& i) { h_->tap(i.x - w().view.x, i.y - w().view.y); }
  void settle() {
    for (int k = 0; k < 400 && battle::input_lock(w()) > 0; ++k) h_->frames(1);
    h_->frames(2);
  }
  bool won() { return w().count<ob_Pobeda_Miss>() > 0; }
  bool lost() { return w().count<ob_Lost_Miss>() > 0; }

  std::vector<ob_Osn_Units*> own(const std::function<bool(const ob_Osn_Units&)>& f = {}) {
    std::vector<ob_Osn_Units*> out;
    w().each<ob_Unit_At>([&](ob_Unit_At& u) {
      if (u.HP > 0 && (!f || f(u))) out.push_back(&u);
    });
    return out;
  }
  // The enemies the player sees.
  std::vector<ob_Osn_Units*> seen(const std::function<bool(const ob_Osn_Units&)>& f = {}) {
    std::vector<ob_Osn_Units*> out;
    w().each<ob_Unit_Ob>([&](ob_Unit_Ob& u) {
      if (u.HP > 0 && u.Aktiv_Vid_Tumsn_Voini == 1 && (!f || f(u))) out.push_back(&u);
    });
    return out;
  }
  int enemies_left() {
    int n = 0;
    w().each<ob_Unit_Ob>([&](ob_Unit_Ob& u) { n += u.HP > 0; });
    return n;
  }

  // A unit by its id; nullptr once it is destroyed. Units die during a frame, so tests hold ids.
  ob_Osn_Units* unit(int id) {
    auto* u = dynamic_cast<ob_Osn_Units*>(w().find(id));
    return u && u->HP > 0 ? u : nullptr;
  }
  int hp(int id) {
    const ob_Osn_Units* u = unit(id);
    return u ? u->HP : 0;
  }

  void select(const ob_Osn_Units& u) {
    tap_at(u);
    h_->frames(3);
  }
  template <class Button>
  void press() {
    const Instance* b = w().first<Button>();
    ASSERT_NE(b, nullptr);
    tap_at(*b);
    h_->frames(3);
  }
  // The attack marker the selected unit shows on `target`, if any.
  ob_Osn_Znach_At_Un* marker_on(const Instance& target) {
    ob_Osn_Znach_At_Un* found = nullptr;
    w().each<ob_Osn_Znach_At_Un>([&](ob_Osn_Znach_At_Un& m) {
      if (std::abs(m.x - target.x) < 1 && std::abs(m.y - target.y) < 1) found = &m;
    });
    return found;
  }
  bool can_step() { return w().count<ob_Osn_Znach_G_Un>() > 0; }
  // Selects `u` and attacks `target`; false when the unit offers no attack on it.
  bool attack(ob_Osn_Units& u, const ob_Osn_Units& target) {
    select(u);
    ob_Osn_Znach_At_Un* m = marker_on(target);
    if (!m) return false;
    tap_at(*m);
    settle();
    return true;
  }
  // One step of `u` to the free neighbour hex nearest to (x, y) (farthest with away); false when
  // it has no step left.
  bool step(ob_Osn_Units& u, double x, double y, bool away = false) {
    select(u);
    ob_Osn_Znach_G_Un* best = nullptr;
    double best_d = 0;
    w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) {
      const double d = point_distance(m.x, m.y, x, y) * (away ? -1 : 1);
      if (!best || d < best_d) best = &m, best_d = d;
    });
    if (!best) return false;
    tap_at(*best);
    settle();
    return true;
  }
  // Walks `u` toward the nearest enemy of those that pass `f` until one it sees stands next to
  // it; that enemy, or nullptr when its steps ran out first.
  ob_Osn_Units* approach(ob_Osn_Units& u, const std::function<bool(const ob_Osn_Units&)>& f = {}) {
    for (int steps = 0; steps < 6; ++steps) {
      for (ob_Osn_Units* e : seen(f))
        if (neighbours(u, *e)) return e;
      ob_Osn_Units* goal = nullptr;
      w().each<ob_Unit_Ob>([&](ob_Unit_Ob& e) {
        if (e.HP > 0 && (!f || f(e)) &&
            (!goal ||
             point_distance(u.x, u.y, e.x, e.y) < point_distance(u.x, u.y, goal->x, goal->y)))
          goal = &e;
      });
      if (!goal || !step(u, goal->x, goal->y)) return nullptr;
    }
    return nullptr;
  }
  void end_turn() {
    press<ob_FZB_8>();
    settle();
    // The computer passes.
    for (int f = 0; f < 600 && battle::side_to_move(w()) != 2 && !won() && !lost(); ++f)
      h_->frames(1);
    if (auto* e = w().first<ob_FZB_8>(); e && !won() && !lost()) e->Signal_AI = 1;
    settle();
    for (int f = 0; f < 600 && battle::side_to_move(w()) != 1 && !won() && !lost(); ++f)
      h_->frames(1);
    h_->frames(12);
    settle();
  }

 private:
  DataDir d_;
  std::unique_ptr<Harness> h_;
};

bool infantry(const ob_Osn_Units& u) { return u.Klass <= 2; }
bool light_tank(const ob_Osn_Units& u) { return u.Klass == 7; }
bool artillery(const ob_Osn_Units& u) { return u.Arta == 1; }
std::vector<int> ids(const std::vector<ob_Osn_Units*>& v) {
  std::vector<int> out;
  for (const ob_Osn_Units* u : v) out.push_back(u->id());
  return out;
}

TEST(TrainingLessons, ArmouredCarsAttackInfantryOnANeighbouringHexFromTheFirstTurn) {
  Lesson l(1);
  // On the first turn, before anything moves, a car has enemy infantry in sight next to it.
  int car = 0, target = 0;
  for (ob_Osn_Units* c : l.own())
    for (ob_Osn_Units* e : l.seen(infantry))
      if (!target && neighbours(*c, *e)) car = c->id(), target = e->id();
  ASSERT_NE(target, 0) << "no enemy infantry in sight on a neighbouring hex";
  const int hp = l.hp(target), car_hp = l.hp(car);
  ASSERT_TRUE(l.attack(*l.unit(car), *l.unit(target)));
  EXPECT_LT(l.hp(target), hp);
  EXPECT_GE(l.hp(car), car_hp - 1);  // rifles hardly get through
  // The fast cars reach the rest in the same turn.
  for (int c : ids(l.own())) {
    if (c == car) continue;
    ob_Osn_Units* e = l.approach(*l.unit(c), infantry);
    ASSERT_NE(e, nullptr) << "a car cannot reach the infantry in its first turn";
    const int e_id = e->id(), before = e->HP;
    ASSERT_TRUE(l.attack(*l.unit(c), *e));
    EXPECT_LT(l.hp(e_id), before);
  }
}

TEST(TrainingLessons, TanksDriveStraightAtTheInfantryAndItsRiflesLeaveThemWhole) {
  Lesson l(2);
  int attacks = 0;
  for (int turn = 0; turn < 4 && !l.won(); ++turn) {
    for (int t : ids(l.own())) {
      const int hp = l.hp(t);
      if (ob_Osn_Units* e = l.approach(*l.unit(t), infantry))
        if (l.attack(*l.unit(t), *e)) ++attacks;
      EXPECT_EQ(l.hp(t), hp) << "the infantry's fire hurt a tank on turn " << turn + 1;
    }
    if (!l.won()) l.end_turn();
  }
  EXPECT_GT(attacks, 0);
}

TEST(TrainingLessons, InfantryTakesOnATankWithItsGrenadesInTheFirstTurn) {
  Lesson l(3);
  bool hit = false;
  for (int u : ids(l.own())) {
    ob_Osn_Units* tank = l.approach(*l.unit(u));
    if (!tank) continue;
    const int tank_id = tank->id(), hp = tank->HP;
    l.select(*l.unit(u));
    l.press<ob_FZB_3>();  // the grenades, third from the left
    ASSERT_TRUE(l.attack(*l.unit(u), *l.unit(tank_id)));
    hit = l.hp(tank_id) < hp;
    break;
  }
  EXPECT_TRUE(hit) << "no infantry could throw its grenades at a tank in the first turn";
}

TEST(TrainingLessons, InfantryDigsInAndHoldsOutTheTurn) {
  Lesson l(4);
  for (ob_Osn_Units* u : l.own()) {
    const int hp = u->HP;
    l.select(*u);
    l.press<ob_FZB_2>();  // the class ability, second from the left
    l.settle();
    EXPECT_EQ(u->Dzot, 1);
    EXPECT_GT(u->HP, hp);
    l.select(*u);
    EXPECT_FALSE(l.can_step()) << "a dug-in unit still moves";
  }
  l.end_turn();
  EXPECT_TRUE(l.won());
}

TEST(TrainingLessons, TheTankDestroyerChainsItsKillsAndEveryEnemyFallsInOneTurn) {
  Lesson l(5);
  for (int round = 0; round < 6 && l.enemies_left() > 0; ++round)
    for (int u : ids(l.own()))
      for (int e : ids(l.seen()))
        if (l.unit(u) && l.unit(e) && l.attack(*l.unit(u), *l.unit(e))) break;
  EXPECT_EQ(l.enemies_left(), 0);
  l.settle();
  EXPECT_TRUE(l.won());
}

TEST(TrainingLessons, GunsTakeUpDefenceWithoutMovingThenEndTheTurn) {
  Lesson l(6);
  for (ob_Osn_Units* g : l.own()) {
    const double x = g->x, y = g->y;
    l.select(*g);
    l.press<ob_FZB_1>();  // defence, first from the left
    EXPECT_EQ(g->Oborona_Aktiv, 1);
    EXPECT_EQ(g->x, x);
    EXPECT_EQ(g->y, y);
  }
  l.press<ob_FZB_8>();
  l.settle();
  EXPECT_EQ(battle::side_to_move(l.w()), 2);
}

TEST(TrainingLessons, TheLightTankSpotsAndTheArtilleryDestroysInOneTurn) {
  Lesson l(7);
  ASSERT_TRUE(l.seen().empty());  // the enemy starts in the fog
  const int scout = l.own(light_tank).at(0)->id();
  ASSERT_NE(l.approach(*l.unit(scout)), nullptr);
  for (int gun : ids(l.own(artillery)))
    for (int e : ids(l.seen()))
      if (l.unit(e) && l.attack(*l.unit(gun), *l.unit(e))) break;
  for (int e : ids(l.seen()))
    if (l.unit(e) && l.unit(scout)) l.attack(*l.unit(scout), *l.unit(e));
  l.settle();
  EXPECT_EQ(l.enemies_left(), 0);
  EXPECT_TRUE(l.won());
}

TEST(TrainingLessons, ManoeuvrabilityMovesOnAfterAnAttackAndAssaultTakesTheHex) {
  Lesson l(8);
  const int nimble = l.own([](const ob_Osn_Units& u) { return u.has_skill(11); }).at(0)->id();
  ob_Osn_Units* e = l.approach(*l.unit(nimble));
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(l.attack(*l.unit(nimble), *e));
  l.select(*l.unit(nimble));
  EXPECT_TRUE(l.can_step()) << "manoeuvrability gave no move after the attack";

  const int stormer = l.own([](const ob_Osn_Units& u) { return u.has_skill(2); }).at(0)->id();
  ob_Osn_Units* prey = l.approach(*l.unit(stormer));
  ASSERT_NE(prey, nullptr);
  const int prey_id = prey->id();
  const double px = prey->x, py = prey->y;
  ASSERT_TRUE(l.attack(*l.unit(stormer), *prey));
  l.settle();
  ASSERT_EQ(l.hp(prey_id), 0) << "the assault did not destroy its target";
  EXPECT_EQ(l.unit(stormer)->x, px);
  EXPECT_EQ(l.unit(stormer)->y, py);
}

TEST(TrainingLessons, TheSupportGunOpensTheFightWithoutReturnFire) {
  Lesson l(9);
  const int support = l.own([](const ob_Osn_Units& u) { return u.has_skill(15); }).at(0)->id();
  ob_Osn_Units* e = l.approach(*l.unit(support));
  ASSERT_NE(e, nullptr) << "the support gun cannot reach the enemy in its first turn";
  const int e_id = e->id(), hp = l.hp(support), enemy_hp = e->HP;
  ASSERT_TRUE(l.attack(*l.unit(support), *e));
  EXPECT_LT(l.hp(e_id), enemy_hp);
  EXPECT_EQ(l.hp(support), hp);
}

TEST(TrainingLessons, ArtilleryLeavesAMaskedUnitWholeAndATankBroughtUpHitsIt) {
  Lesson l(10);
  auto masked = [](const ob_Osn_Units& u) { return u.has_skill(1); };
  const int tank = l.own(light_tank).at(0)->id();
  ob_Osn_Units* e = l.approach(*l.unit(tank), masked);
  ASSERT_NE(e, nullptr) << "no tank reaches a masked unit in its first turn";
  const int e_id = e->id(), hp = e->HP;
  for (int gun : ids(l.own(artillery))) l.attack(*l.unit(gun), *l.unit(e_id));
  EXPECT_EQ(l.hp(e_id), hp);
  ASSERT_TRUE(l.attack(*l.unit(tank), *l.unit(e_id)));
  EXPECT_LT(l.hp(e_id), hp);
}

TEST(TrainingLessons, AReloadingTankFiresFallsBackAndComesAgainWhenReady) {
  Lesson l(11);
  const int tank = l.own().at(0)->id();
  auto reloaded = [&] {
    const ob_Osn_Units* t = l.unit(tank);
    return t && t->Skorost_Perezar_Arta_St == 0 && t->Skorost_Perezar_Arta_Go == 0;
  };
  int fired = 0;
  bool fell_back = false, waited = false;
  for (int turn = 0; turn < 8 && fired < 2 && !l.won() && l.unit(tank); ++turn) {
    if (reloaded()) {
      // The light tank first: the heavy one's return fire is more than a tank takes at once.
      bool light_left = false;
      l.w().each<ob_Unit_Ob>(
          [&](ob_Unit_Ob& e) { light_left = light_left || (e.HP > 0 && light_tank(e)); });
      if (ob_Osn_Units* e = l.approach(*l.unit(tank), light_left ? light_tank : nullptr)) {
        const double ex = e->x, ey = e->y;
        if (l.attack(*l.unit(tank), *e)) {
          ++fired;
          EXPECT_FALSE(reloaded());
          // Manoeuvrability lets it pull back at once.
          if (l.unit(tank)) fell_back = l.step(*l.unit(tank), ex, ey, true) || fell_back;
        }
      }
    } else {
      waited = true;
    }
    if (!l.won()) l.end_turn();
  }
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(fell_back);
  EXPECT_TRUE(waited);
}

TEST(TrainingLessons, TheMenuShowsTheSpeedAndTheLegendThenTheFightIsWon) {
  Lesson l(12);
  l.press<ob_IV_Obnovit>();  // the first button from the right
  EXPECT_EQ(l.w().count<ob_FZB_M_Video>(), 1);
  EXPECT_EQ(l.w().count<ob_FZB_M_Opis>(), 1);
  l.press<ob_FZB_M_Nazad>();
  l.settle();
  EXPECT_EQ(l.w().count<ob_FZB_M_Opis>(), 0);
  for (int turn = 0; turn < 6 && !l.won(); ++turn) {
    for (int u : ids(l.own()))
      if (l.unit(u))
        if (ob_Osn_Units* e = l.approach(*l.unit(u))) l.attack(*l.unit(u), *e);
    if (!l.won()) l.end_turn();
  }
  EXPECT_TRUE(l.won());
}

}  // namespace
}  // namespace missions_test
