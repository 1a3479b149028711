#pragma once
// A seeded random player for battle tests: it taps units, move markers, attack markers, the
// function buttons and End Turn at random, the way an impatient player would, and checks after
// every frame that the battle never locks for good and never piles up objects.
//
// It plays whatever side is to move; the battle computer's tests reuse it for side 1 by giving
// it only that side (Options::sides).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "tests/harness.h"

namespace battle_test {

struct RandomPlayerOptions {
  uint64_t seed = 1;
  std::vector<int> sides{1, 2};  // the sides it plays; it waits while another side is to move
  // The longest run of frames in which the battle lock or any unit's own lock may stay above 0.
  // The longest honest chain is an attack of 5 shots with its answer of 5, the deaths that follow
  // and reactions queued behind them: well under this.
  int lock_bound = 400;
  int instance_growth_bound = 120;  // over the count at the start
  int end_turn_share = 8;           // in 100 actions
};

struct RandomPlayerReport {
  int actions = 0, frames = 0;
  int longest_lock = 0;    // frames
  int most_instances = 0;  // live instances at once
  int end_turns = 0;       // End Turn presses that handed the turn over
  bool battle_ended = false;
  std::string failure;  // empty while every check held
};

class RandomPlayer {
 public:
  RandomPlayer(stalvorn::Harness& h, RandomPlayerOptions o)
      : h_(h), o_(std::move(o)), rng_(o_.seed) {
    start_instances_ = static_cast<int>(h_.world().all().size());
  }

  const RandomPlayerReport& report() const { return r_; }

  // Plays until `actions` actions are done, the battle has ended or a check failed.
  const RandomPlayerReport& play(int actions) {
    for (int i = 0; i < actions && r_.failure.empty() && !ended(); ++i) {
      act();
      const int wait = pick(1, 20);
      for (int f = 0; f < wait && r_.failure.empty(); ++f) frame();
    }
    r_.battle_ended = ended();
    return r_;
  }

  // One turn of a player who only presses forward: every unit of the side to move fires when an
  // attack marker offers itself, else steps to the move marker nearest the nearest enemy, until
  // nothing moves any more; then End Turn. The campaign soak uses it to walk side 1 out of a
  // stand-off its computer has no plan for (a target behind water, or one it cannot hurt).
  const RandomPlayerReport& advance_turn(int actions = 40) {
    const int side = battle::side_to_move(w());
    for (int i = 0; i < actions && r_.failure.empty() && !ended(); ++i) {
      if (battle::side_to_move(w()) != side) break;
      if (!advance_one(side)) break;
    }
    if (r_.failure.empty() && !ended() && battle::side_to_move(w()) == side) end_turn();
    r_.battle_ended = ended();
    return r_;
  }

  // Then only End Turn, as a player who has seen enough: the rounds must run out and end the
  // battle within `presses` presses.
  const RandomPlayerReport& finish(int presses) {
    for (int i = 0; i < presses && r_.failure.empty() && !ended(); ++i) {
      end_turn();
      for (int f = 0; f < 10 && r_.failure.empty(); ++f) frame();
    }
    r_.battle_ended = ended();
    return r_;
  }

 private:
  stalvorn::World& w() { return h_.world(); }
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  template <class T>
  T* any(const std::vector<T*>& v) {
    return v.empty() ? nullptr : v[static_cast<size_t>(pick(0, static_cast<int>(v.size()) - 1))];
  }
  bool ended() const {
    return battle::battle_end_phase(h_.world()) > 0 ||
           battle::later::ob_IV_Obnovit.count(h_.world()) == 0;
  }
  bool my_turn() {
    const int side = battle::side_to_move(w());
    return std::find(o_.sides.begin(), o_.sides.end(), side) != o_.sides.end();
  }

  void tap_at(double x, double y) {
    // A point outside the view is brought into it first, as a player scrolls to it.
    stalvorn::View& v = w().view;
    if (x < v.x || x >= v.x + v.w || y < v.y || y >= v.y + v.h) {
      v.x = std::clamp(x - v.w / 2, 0.0, std::max(0.0, w().room_width() - v.w));
      v.y = std::clamp(y - v.h / 2, 0.0, std::max(0.0, w().room_height() - v.h));
      // A mission's camera anchor places the view at every frame's end: it moves along.
      if (auto* anchor = w().first<battle::ob_Disk_Miss>()) {
        anchor->x = v.x + v.w / 2;
        anchor->y = v.y + v.h / 2;
      }
    }
    h_.tap(x - v.x, y - v.y);
  }

  void settle() {
    for (int f = 0; f < 200 && r_.failure.empty(); ++f) {
      bool locked = battle::input_lock(w()) > 0;
      w().each<ob_Osn_Units>([&](ob_Osn_Units& u) { locked = locked || u.Aktiv_Blok > 0; });
      if (!locked && f >= 4) return;
      frame();
    }
  }

  // One step or shot of some unit of `side`; false when no unit has one left.
  bool advance_one(int side) {
    std::vector<ob_Osn_Units*> mine, theirs;
    w().each<ob_Osn_Units>(
        [&](ob_Osn_Units& u) { (u.Igrok == side ? mine : theirs).push_back(&u); });
    std::shuffle(mine.begin(), mine.end(), rng_);
    for (ob_Osn_Units* u : mine) {
      if (!u->alive()) continue;
      const double ux = u->x, uy = u->y;
      tap_at(ux, uy);
      count_frames(2);
      settle();
      if (u->Oborona_Aktiv == 1) {
        // Dug in: out of defence by the defence button first.
        press_button(1);
        settle();
        tap_at(ux, uy);
        count_frames(2);
        settle();
      }
      // Only a shot at an enemy: an artillery piece's markers cover empty hexes too.
      std::vector<ob_Osn_Znach_At_Un*> shots;
      w().each<ob_Osn_Znach_At_Un>([&](ob_Osn_Znach_At_Un& m) {
        for (const ob_Osn_Units* e : theirs)
          if (e->alive() && std::abs(e->x - m.x) < 40 && std::abs(e->y - m.y) < 40) {
            shots.push_back(&m);
            return;
          }
      });
      if (auto* m = any(shots)) {
        tap_at(m->x, m->y);
        count_frames(2);
        settle();
        return true;
      }
      const ob_Osn_Units* goal = nullptr;
      auto d2 = [](double ax, double ay, double bx, double by) {
        return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
      };
      for (const ob_Osn_Units* e : theirs)
        if (e->alive() && (!goal || d2(ux, uy, e->x, e->y) < d2(ux, uy, goal->x, goal->y)))
          goal = e;
      if (!goal) return false;
      ob_Osn_Znach_G_Un* best = nullptr;
      w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) {
        if (!best || d2(m.x, m.y, goal->x, goal->y) < d2(best->x, best->y, goal->x, goal->y))
          best = &m;
      });
      if (best) {
        tap_at(best->x, best->y);
        count_frames(2);
        settle();
        if (u->alive() && (u->x != ux || u->y != uy)) return true;
      }
    }
    return false;
  }
  void count_frames(int n) { r_.frames += n; }

  void act() {
    ++r_.actions;
    if (!my_turn()) return;
    const int roll = pick(1, 100);
    const int side = battle::side_to_move(w());
    if (roll <= o_.end_turn_share) return end_turn();
    if (roll <= 40) {
      std::vector<ob_Osn_Units*> mine;
      w().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
        if (u.Igrok == side) mine.push_back(&u);
      });
      if (auto* u = any(mine)) tap_at(u->x, u->y);
    } else if (roll <= 65) {
      std::vector<ob_Osn_Znach_G_Un*> v;
      w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) { v.push_back(&m); });
      if (auto* m = any(v)) tap_at(m->x, m->y);
    } else if (roll <= 88) {
      std::vector<ob_Osn_Znach_At_Un*> v;
      w().each<ob_Osn_Znach_At_Un>([&](ob_Osn_Znach_At_Un& m) { v.push_back(&m); });
      if (auto* m = any(v)) tap_at(m->x, m->y);
    } else if (roll <= 96) {
      press_button(pick(1, 3));
    } else {
      tap_at(pick(0, w().room_width()), pick(0, w().room_height()));
    }
    count_frames(2);
    check();
  }

  // The three function buttons as a press reaches the units: the request to every unit and the
  // short lock, only while the battle lock is 0 and the button offers something.
  void press_button(int k) {
    namespace later = battle::later;
    if (battle::input_lock(w()) != 0) return;
    int offer = 0;
    if (k == 1) offer = later::FZB_1_Aktiv_F1.get(w(), 0);
    if (k == 2) offer = later::FZB_2_N_Spec_Spos.get(w(), 0);
    if (k == 3) offer = later::FZB_3_N_Spec_Spos.get(w(), 0);
    if (offer == 0) return;
    w().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
      if (k == 1) (offer == 1 ? u.signal_OA_F1 : u.signal_OA_F1_D) = 1;
      if (k == 2) u.Prov_Skill_F2 = 1;
      if (k == 3) u.Prov_Skill_F3 = 1;
    });
    battle::set_input_lock(w(), 2);
    frame();
  }

  // End Turn by its button's own press path when it has a box, else by the computer's click.
  void end_turn() {
    stalvorn::Instance* b = w().first("ob_FZB_8");
    if (!b) return;
    // In the army bar End Turn is not shown: back to the function bar by the ARMY control first.
    stalvorn::Instance* hub = battle::later::ob_IV_Obnovit.first(w());
    if (hub && battle::later::Aktiv_M.get(hub, 1) == 2 && hub->has_box()) {
      const auto box = hub->box();
      tap_at((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      frame();
    }
    const int before = battle::side_to_move(w());
    if (b->has_box()) {
      const auto box = b->box();
      tap_at((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      count_frames(2);
    } else {
      stalvorn::set_field(*b, "Signal_AI", "1");
      frame();
    }
    for (int f = 0; f < 3; ++f) frame();
    if (battle::side_to_move(w()) != before) ++r_.end_turns;
  }

  void frame() {
    h_.frames(1);
    count_frames(1);
    check();
  }

  void check() {
    bool locked = battle::input_lock(w()) > 0;
    w().each<ob_Osn_Units>([&](ob_Osn_Units& u) { locked = locked || u.Aktiv_Blok > 0; });
    lock_run_ = locked ? lock_run_ + 1 : 0;
    r_.longest_lock = std::max(r_.longest_lock, lock_run_);
    const int n = static_cast<int>(w().all().size());
    r_.most_instances = std::max(r_.most_instances, n);
    if (ended()) return;  // the end phase holds the lock by design
    if (lock_run_ > o_.lock_bound && r_.failure.empty())
      r_.failure = "the lock stayed above 0 for " + std::to_string(lock_run_) + " frames";
    if (n > start_instances_ + o_.instance_growth_bound && r_.failure.empty())
      r_.failure =
          std::to_string(n) + " instances, " + std::to_string(start_instances_) + " at the start";
  }

  stalvorn::Harness& h_;
  RandomPlayerOptions o_;
  std::mt19937_64 rng_;
  RandomPlayerReport r_;
  int start_instances_ = 0;
  int lock_run_ = 0;
};

}  // namespace battle_test
