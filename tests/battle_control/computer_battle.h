#pragma once
// Computer against computer, a test tool: a battle in which side 2 is played by the battle
// computer and side 1 either by the battle computer too or by the seeded random player, played
// to its end while every frame is checked: the lock always runs out, no computer turn runs past
// its bound, nothing piles up, and the battle ends when its rounds run out.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "battle/cards.h"
#include "battle/field_zones.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/turn_state.h"
#include "catalogue/model_table.h"
#include "catalogue/models.h"
#include "tests/battle/random_player.h"
#include "tests/harness.h"

namespace battle_test {

using battle::ob_Osn_Ikon_Vigruzki;
using battle::ob_Osn_IV_At;
using battle::ob_Osn_IV_Ob;

enum class SideOne { Computer, RandomPlayer };

struct ComputerBattleOptions {
  uint64_t seed = 1;
  SideOne side_one = SideOne::Computer;
  int rounds = 2;  // Rounds_Left at the start: rounds + 1 are played
  int nation_1 = 1, nation_2 = 2;
  int fuel = 12;  // both HQs' Deployment_Fuel
  // Bounds the battle must keep, in frames.
  int turn_bound = 6000;     // one computer turn from its start to its End Turn
  int lock_bound = 400;      // the battle lock above 0 without a break
  int frame_bound = 200000;  // the whole battle
  int instance_bound = 400;
};

struct ComputerBattleReport {
  int frames = 0;
  int turns = 0;         // hand-overs seen
  int longest_turn = 0;  // frames of the longest computer turn
  int longest_lock = 0;
  int most_instances = 0;
  int most_units[3] = {0, 0, 0};  // the most units of each side on the field at once
  bool ended = false;
  int winner = 0;  // 1 or 2 when a battle HQ was destroyed, else 0
  std::string failure;
};

// Five cards a side from the nation's catalogue: a spread of classes, artillery among them.
inline void fill_cards(stalvorn::World& w, int side, int nation) {
  std::vector<const catalogue::UnitModelRecord*> picks;
  const int wanted_classes[5] = {1, 9, 7, 4, 5};
  for (int k : wanted_classes) {
    const catalogue::UnitModelRecord* best = nullptr;
    for (const auto& m : catalogue::unit_models())
      if (m.Stor_un_miss == nation && m.Klass == k) best = &m;  // the latest of the class
    if (best) picks.push_back(best);
  }
  int number = 0;
  auto fill = [&](ob_Osn_Ikon_Vigruzki& c, int card) {
    if (card < 1 || card > static_cast<int>(picks.size())) return;
    const catalogue::UnitModelRecord& m = *picks[static_cast<size_t>(card - 1)];
    c.Vernut_v = card;
    c.Klass = m.Klass;
    c.Arta = m.Arta;
    c.Name_Un_Ru = m.Name_Un_Ru;
    c.Name_Un_En = m.Name_Un_En;
    c.Atak = m.Atak;
    c.BB = m.BB;
    c.Vistr = m.Vistr;
    c.HP = m.HP;
    c.Bron = m.Bron;
    c.Skor = m.Skor;
    c.Kollich = m.Arta ? 2 : 4;
    c.Cena = std::max(1, m.Cena);
    c.opit = m.opit;
    c.Skil_1 = m.Skil_1;
    c.Skil_2 = m.Skil_2;
    c.ris_Ob_Issledovania = stalvorn::Assets::get().find_sprite(m.ris_Ob_Issledovania);
  };
  if (side == 1)
    w.each<ob_Osn_IV_At>([&](ob_Osn_IV_At& c) { fill(c, c.iden_At); });
  else
    w.each<ob_Osn_IV_Ob>([&](ob_Osn_IV_Ob& c) { fill(c, c.iden_Ob); });
  (void)number;
}

class ComputerBattle {
 public:
  ComputerBattle(stalvorn::Harness& h, ComputerBattleOptions o) : h_(h), o_(o) {}

  // Enters Zona_Boia, fills both sides' cards and starts the computer players.
  bool start() {
    if (!h_.room("Zona_Boia")) return fail("no room Zona_Boia");
    stalvorn::World& w = h_.world();
    fill_cards(w, 1, o_.nation_1);
    fill_cards(w, 2, o_.nation_2);
    return start_here();
  }

  // The battle in the room entered already (a test's own field with its units standing).
  bool start_here() {
    stalvorn::World& w = h_.world();
    for (int side : {1, 2}) {
      BattleHqFields* hq = battle::battle_hq_fields(w, side);
      if (!hq) return fail("no battle HQ of side " + std::to_string(side));
      hq->Toplivo = hq->max_Toplivo = o_.fuel;
      hq->pp_AI = side == 1 && o_.side_one == SideOne::RandomPlayer ? 1 : 2;
    }
    if (ob_FZB_7* rounds = w.first<ob_FZB_7>()) rounds->Taimer_Xodov = o_.rounds;
    // No game record runs here, so the starter would leave both sides to humans.
    w.each<ob_Start_AI_ZB>([](ob_Start_AI_ZB& s) { s.destroy(); });
    if (o_.side_one == SideOne::Computer) w.create<ob_AI_Atak>(0, 0);
    w.create<ob_AI_Obor>(0, 0);
    return true;
  }

  const ComputerBattleReport& play() {
    stalvorn::World& w = h_.world();
    RandomPlayerOptions ro;
    ro.seed = o_.seed;
    ro.sides = {1};
    RandomPlayer random(h_, ro);
    int lock_run = 0, turn_frames = 0, side = battle::side_to_move(w);
    while (r_.failure.empty() && !ended()) {
      if (o_.side_one == SideOne::RandomPlayer && battle::side_to_move(w) == 1) {
        if (pick(0, 99) < 25) land_at_random();
        random.play(1);
        if (!random.report().failure.empty()) fail("random player: " + random.report().failure);
      } else {
        h_.frames(1);
      }
      ++r_.frames;
      const int now = battle::side_to_move(w);
      if (now != side) {
        ++r_.turns;
        side = now;
        turn_frames = 0;
      }
      if (computer_plays(now)) {
        r_.longest_turn = std::max(r_.longest_turn, ++turn_frames);
        if (turn_frames > o_.turn_bound)
          fail("a computer turn of side " + std::to_string(now) + " ran past " +
               std::to_string(o_.turn_bound));
      }
      lock_run = battle::input_lock(w) > 0 ? lock_run + 1 : 0;
      r_.longest_lock = std::max(r_.longest_lock, lock_run);
      if (lock_run > o_.lock_bound && battle::battle_end_phase(w) == 0)
        fail("the battle lock stayed up for " + std::to_string(lock_run) + " frames");
      r_.most_units[1] = std::max(r_.most_units[1], w.count<ob_Unit_At>());
      r_.most_units[2] = std::max(r_.most_units[2], w.count<ob_Unit_Ob>());
      const int live = static_cast<int>(w.all().size());
      r_.most_instances = std::max(r_.most_instances, live);
      if (live > o_.instance_bound) fail(std::to_string(live) + " instances live at once");
      if (r_.frames > o_.frame_bound) fail("the battle did not end");
    }
    r_.ended = ended();
    return r_;
  }

  const ComputerBattleReport& report() const { return r_; }

 private:
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  void tap_room(double x, double y) {
    stalvorn::World& w = h_.world();
    h_.tap(x - w.view.x, y - w.view.y);
  }
  // A human's landing: the army bar, one of side 1's cards, one of the zones it lights.
  void land_at_random() {
    stalvorn::World& w = h_.world();
    ob_IV_Obnovit* hub = w.first<ob_IV_Obnovit>();
    if (!hub || hub->Aktiv_Blok != 0 || hub->Aktiv_M == 10) return;
    if (hub->Aktiv_M == 1) tap_room(hub->x, hub->y);
    h_.frames(3);
    std::vector<battle::ob_Osn_IV_At*> cards;
    w.each<battle::ob_Osn_IV_At>([&](battle::ob_Osn_IV_At& c) {
      if (c.Kollich > 0) cards.push_back(&c);
    });
    if (!cards.empty()) {
      battle::ob_Osn_IV_At* c =
          cards[static_cast<size_t>(pick(0, static_cast<int>(cards.size()) - 1))];
      tap_room(c->x, c->y);
      h_.frames(2);
      std::vector<battle::ob_ZV_At*> zones;
      w.each<battle::ob_ZV_At>([&](battle::ob_ZV_At& z) {
        if (z.Aktiv == 1) zones.push_back(&z);
      });
      if (!zones.empty()) {
        battle::ob_ZV_At* z =
            zones[static_cast<size_t>(pick(0, static_cast<int>(zones.size()) - 1))];
        tap_room(z->x, z->y);
        h_.frames(30);
      }
    }
    if (w.first<ob_IV_Obnovit>() && w.first<ob_IV_Obnovit>()->Aktiv_M == 2) {
      h_.frames(3);
      tap_room(hub->x, hub->y);
    }
    r_.frames += 40;
  }

  bool ended() {
    stalvorn::World& w = h_.world();
    if (battle::battle_end_phase(w) > 0 || !w.first<ob_IV_Obnovit>()) {
      if (r_.winner == 0) {
        if (!battle::battle_hq(w, 1))
          r_.winner = 2;
        else if (!battle::battle_hq(w, 2))
          r_.winner = 1;
      }
      return true;
    }
    return false;
  }
  bool computer_plays(int side) {
    stalvorn::World& w = h_.world();
    return side == 1 ? w.count<ob_AI_Atak>() > 0 : w.count<ob_AI_Obor>() > 0;
  }
  bool fail(const std::string& why) {
    if (r_.failure.empty()) r_.failure = why;
    return false;
  }

  stalvorn::Harness& h_;
  ComputerBattleOptions o_;
  ComputerBattleReport r_;
  std::mt19937_64 rng_{o_.seed * 7919 + 1};
};

}  // namespace battle_test
