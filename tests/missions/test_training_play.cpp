// A plain player who walks at the enemy and fires at whatever stands next to it wins every
// training mission without a time limit or a hold-out against a computer that only passes.
// The lessons' own tricks make the harder ones winnable; the battle computer's tests play them
// for real.
#include "battle/markers.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/turn_state.h"
#include "missions/mission.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

class PlainPlayer {
 public:
  // grenades: presses the anti-tank weapon (third button from the left) before each attack.
  PlainPlayer(Harness& h, bool grenades = false) : h_(h), grenades_(grenades) {}

  void tap_room(double x, double y) { h_.tap(x - w().view.x, y - w().view.y); }
  World& w() { return h_.world(); }
  void settle() {
    for (int k = 0; k < 300 && battle::input_lock(w()) > 0; ++k) h_.frames(1);
    h_.frames(2);
  }
  bool over() { return w().count<ob_Pobeda_Miss>() + w().count<ob_Lost_Miss>() > 0; }

  // One turn of side 1: every unit fires while it can, else walks one hex toward the enemy.
  void turn() {
    std::vector<int> own;
    w().each<ob_Unit_At>([&](ob_Unit_At& u) { own.push_back(u.id()); });
    for (int id : own) {
      for (int tries = 0; tries < 4 && !over(); ++tries) {
        auto* u = static_cast<ob_Osn_Units*>(w().find(id));
        if (!u || u->HP < 1) break;
        tap_room(u->x, u->y);
        h_.frames(3);
        if (grenades_ && w().first<ob_Osn_Znach_At_Un>()) {
          // What the button asks of the selected unit.
          w().each<ob_Osn_Units>([](ob_Osn_Units& x) { x.Prov_Skill_F3 = 1; });
          h_.frames(2);
          tap_room(u->x, u->y);  // the weapon taken, the unit is chosen again to aim
          h_.frames(3);
        }
        if (auto* a = w().first<ob_Osn_Znach_At_Un>()) {
          tap_room(a->x, a->y);
          settle();
          continue;
        }
        ob_Osn_Znach_G_Un* best = nullptr;
        double best_d = 1e9;
        w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) {
          double d = 1e9;
          w().each<ob_Unit_Ob>(
              [&](ob_Unit_Ob& e) { d = std::min(d, point_distance(m.x, m.y, e.x, e.y)); });
          if (d < best_d) best_d = d, best = &m;
        });
        if (!best) break;
        tap_room(best->x, best->y);
        settle();
      }
    }
  }

  // Plays full rounds, the computer passing its turns, until a result screen stands.
  void play(int rounds) {
    h_.frames(12);
    for (int r = 0; r < rounds && !over(); ++r) {
      turn();
      settle();
      if (over()) break;
      if (auto* e = w().first<ob_FZB_8>()) e->Signal_AI = 1;  // side 1 ends its turn
      settle();
      if (auto* e = w().first<ob_FZB_8>()) e->Signal_AI = 1;  // the computer passes
      settle();
      h_.frames(12);
    }
  }

 private:
  Harness& h_;
  bool grenades_;
};

struct Played {
  int won, lost, own_left, enemy_left;
};

// These plays measure the rooms against an enemy that only passes: the battle computer plays
// side 2 (so the player sees as against the computer) but without its action controller, so it
// never acts; the test presses its End Turn. Its own tests play the missions against it.
void without_the_computer(Harness& h) {
  h.frames(3);  // the starter has made the computer player
  h.world().each<ob_Kont_AI_2_Go>([](ob_Kont_AI_2_Go& c) { c.destroy(); });
}

Played play(int n, bool grenades = false, int rounds = 12) {
  DataDir d;
  auto h = game_in(d);
  EXPECT_TRUE(h->room("ZB_Miss_Ob" + std::to_string(n)));
  without_the_computer(*h);
  PlainPlayer p(*h, grenades);
  p.play(rounds);
  return {h->count("ob_Pobeda_Miss"), h->count("ob_Lost_Miss"), h->count("ob_Unit_At"),
          h->count("ob_Unit_Ob")};
}

TEST(TrainingPlay, APlainPlayerWinsTheOpenTrainings) {
  // 4 is held for its one turn; 5 falls to the first turn's chained kills; in 7 the light tank
  // walks up to the hidden enemy and the guns behind it fire on what it has spotted.
  for (int n : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12}) {
    const Played r = play(n);
    EXPECT_EQ(r.won, 1) << "training " << n;
    EXPECT_EQ(r.lost, 0) << "training " << n;
  }
}

// Training 6 with the computer's side walked up to the guns by hand: the guns that wait in
// defence destroy the tanks as they arrive; guns that do not are too late.
Played ambush(bool defend) {
  DataDir d;
  auto h = game_in(d);
  EXPECT_TRUE(h->room("ZB_Miss_Ob6"));
  without_the_computer(*h);
  World& w = h->world();
  PlainPlayer p(*h);
  h->frames(12);
  std::vector<ob_Osn_Units*> guns, tanks;
  w.each<ob_Unit_At>([&](ob_Unit_At& u) { guns.push_back(&u); });
  w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) { tanks.push_back(&u); });
  if (defend)
    for (ob_Osn_Units* g : guns) {
      p.tap_room(g->x, g->y);
      h->frames(3);
      w.each<ob_Osn_Units>([](ob_Osn_Units& u) { u.signal_OA_F1 = 1; });  // the DEFENSE button
      h->frames(3);
    }
  w.first<ob_FZB_8>()->Signal_AI = 1;
  p.settle();
  // Each tank drives to the hex east of a gun, 10 px a frame, as a move does.
  for (size_t k = 0; k < tanks.size() && k < guns.size(); ++k) {
    const int id = tanks[k]->id();
    const double tx = guns[k]->x + 210, ty = guns[k]->y;
    for (int f = 0; f < 120; ++f) {
      auto* t = static_cast<ob_Osn_Units*>(w.find(id));
      if (!t || t->HP < 1) break;
      const double dist = point_distance(t->x, t->y, tx, ty);
      if (dist > 10) {
        t->x += (tx - t->x) * 10 / dist;
        t->y += (ty - t->y) * 10 / dist;
      } else {
        t->x = tx, t->y = ty;
      }
      h->frames(1);
    }
    p.settle();
  }
  h->frames(30);
  if (!p.over()) w.first<ob_FZB_8>()->Signal_AI = 1;  // the computer ends its one turn
  p.settle();
  return {h->count("ob_Pobeda_Miss"), h->count("ob_Lost_Miss"), h->count("ob_Unit_At"),
          h->count("ob_Unit_Ob")};
}

TEST(TrainingPlay, TheAmbushIsWonFromDefenceAndLostWithout) {
  const Played waiting = ambush(true);
  EXPECT_EQ(waiting.won, 1);
  EXPECT_EQ(waiting.enemy_left, 0);
  const Played idle = ambush(false);
  EXPECT_EQ(idle.lost, 1);
}

TEST(TrainingPlay, InfantryBeatsTheTanksOnlyWithItsAntiTankWeapon) {
  // Rifles never get through the tanks' armour: the platoon cannot win with them.
  const Played rifles = play(3);
  EXPECT_EQ(rifles.won, 0);
  EXPECT_EQ(rifles.enemy_left, 2);  // rifles alone never hurt them
  const Played grenades = play(3, true);
  EXPECT_EQ(grenades.won, 1);
  EXPECT_EQ(grenades.enemy_left, 0);
}

}  // namespace
}  // namespace missions_test
