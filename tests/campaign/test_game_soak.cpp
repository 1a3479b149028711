// Whole global-map games played through as a soak: from the menu's scenario and nation to the
// campaign's result screen. Side 1 is a simple test player that researches, designs a template,
// hires in its cities, sends divisions from the battle page, plays the battle maps (the fights by
// the auto-battle, and on every other battle map its first fight as a tactical battle played by
// the battle computer on both sides), ends its turns and makes the campaign map's choices; the
// computer plays the other sides as the game has it. Each national turn the books must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle_control/ai_objects.h"
#include "campaign/battle_page.h"
#include "campaign/battle_result.h"
#include "campaign/campaign_result.h"
#include "campaign/map_room.h"
#include "campaign/territories.h"
#include "campaign/world_panel.h"
#include "catalogue/board.h"
#include "catalogue/cards.h"
#include "catalogue/models.h"
#include "cities/city.h"
#include "cities/construction.h"
#include "divisions/autobattle.h"
#include "divisions/class_picker.h"
#include "divisions/division.h"
#include "divisions/markers.h"
#include "divisions/slots.h"
#include "divisions/templates.h"
#include "divisions/types.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/structures.h"
#include "strategic_map/terrain.h"
#include "tests/harness.h"
#include "tests/strategic_map/map_player.h"

namespace game_soak_test {
namespace {

using namespace stalvorn;
namespace sm = strategic_map;

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::max(1, std::atoi(v)) : fallback;
}

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct Scenario {
  const char* name;
  int plank;  // on the global map's scenario page
  int nations[2];
  int dictators[2];  // LIBERATION's enemy nation for each, else 0
};

const Scenario kScenarios[] = {
    {"TRAINING", 1, {1, 4}, {0, 0}},
    {"CONFRONTATION", 2, {2, 5}, {0, 0}},
    {"DOMINATION", 3, {3, 1}, {0, 0}},
    {"LIBERATION", 4, {4, 5}, {2, 1}},
};

struct Outcome {
  bool ended = false;
  int year = 0, turns = 0, battles = 0, gave_up = 0, tactical = 0, won = 0, percent = -1;
  double minutes = 0;
};

// One whole game; failures name the scenario, nation and seed.
class GameSoak {
 public:
  GameSoak(const Scenario& s, int nation, int dictator, uint64_t seed, int max_turns)
      : s_(s), nation_(nation), dictator_(dictator), seed_(seed), max_turns_(max_turns) {
    HarnessOptions o;
    o.seed = seed;
    h_ = std::make_unique<Harness>(o);
  }

  Outcome play() {
    const auto start = std::chrono::steady_clock::now();
    if (menu()) {
      while (!failed_ && !done_ && out_.turns < max_turns_) {
        const long before = frames_;
        step();
        if (frames_ == before) frame();  // every pass runs the game on
        watchdog();
      }
    }
    out_.minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    return out_;
  }

  bool failed() const { return failed_; }

 private:
  World& w() { return h_->world(); }
  ob_Parametri_Games_Sxvatka* record() { return w().first<ob_Parametri_Games_Sxvatka>(); }
  ob_MM_obnovit* bar() { return w().first<ob_MM_obnovit>(); }

  void fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << s_.name << " nation " << nation_ << " seed " << seed_ << " turn " << out_.turns
                  << " year " << year() << " room " << w().room() << ": " << what;
  }
  int year() {
    const auto* c = w().first<ob_MM_Vremia_Game>();
    return c ? c->God : 0;
  }
  void frame() {
    h_->frames(1);
    ++frames_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !failed_; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void tap_view(double x, double y) {
    h_->tap(x, y);
    frames_ += 2;
  }
  // Taps an instance where it stands, the view dragged over it first when it is off the screen
  // or under the bar, as a player's drag would.
  void tap(const Instance& i, bool drag = true) {
    View& v = w().view;
    if (drag &&
        (i.x < v.x + 100 || i.x >= v.x + v.w - 100 || i.y < v.y + 150 || i.y >= v.y + v.h - 200)) {
      const double vx = v.x, vy = v.y;
      const double tx = std::clamp(i.x - 800, 0.0, std::max(0.0, w().room_width() - v.w));
      const double ty = std::clamp(i.y - 450, 0.0, std::max(0.0, w().room_height() - v.h));
      h_->drag(800, 450, 800 - (tx - vx), 450 - (ty - vy), 10);
      frames_ += 12;
    }
    tap_view(i.x - v.x, i.y - v.y);
  }
  template <class T>
  bool tap_first(bool drag = false) {
    T* i = w().first<T>();
    if (!i || i->x == sm::kOffScreen) return false;
    tap(*i, drag);
    return true;
  }
  void hold(const Instance& i, int n) {
    h_->hold(i.x - w().view.x, i.y - w().view.y, n);
    frames_ += n + 2;
  }

  // ---- the menu ----

  bool menu() {
    h_->tap(560, 700);  // the first run's language and sound
    h_->frames(1);
    h_->tap(1040, 700);
    h_->frames(60);
    // The modes page: no control of the top page opens it in this edition.
    if (!h_->set("ob_Sozdanie_Game", "Menu", "2") || !h_->set("ob_Osn_MenuDelo", "Aktiv", "1"))
      return fail("no main menu"), false;
    h_->frames(60);
    auto plank = [&](int n) {
      h_->tap(1425, 155 + 160 * (n - 1));
      h_->frames(50);
    };
    plank(1);  // GLOBAL MAP
    plank(s_.plank);
    if (dictator_) plank(dictator_);
    h_->tap(1425, 155 + 160 * (nation_ - 1));
    if (!until([&] { return starts(w().room(), "karta_Kampain_GK"); }, 400))
      return fail("the national map never opened"), false;
    frames(5);
    if (!record()) return fail("no game record"), false;
    if (record()->storona_1 != nation_ || record()->Slog != s_.plank ||
        record()->Diktator != dictator_)
      fail("the game is of nation " + std::to_string(record()->storona_1) + ", difficulty " +
           std::to_string(record()->Slog) + ", dictator " + std::to_string(record()->Diktator));
    national_room_ = w().room();
    return !failed_;
  }

  // ---- the dispatch: one action of the player, or frames while the game runs ----

  void step() {
    if (auto* end = w().first<ob_Stat_Kampanio>()) return result_screen(*end);
    const std::string room = w().room();
    if (room == "rm_Kamp_GK") return campaign_map();
    if (room == national_room_) return national_map();
    if (starts(room, "rm_ZN_")) return research_room();
    if (starts(room, "Map_ZB_")) return battle_map();
    if (room == "Zona_Boia") return tactical_battle();
    if (room == "rm_Osn_Menu") return fail("the game went back to the menu");
  }

  // Every pass must move the game on: a room, a date, a turn of the battle map, a page.
  void watchdog() {
    const std::string key = w().room() + "/" + std::to_string(date()) + "/" +
                            std::to_string(record() ? record()->Igrok : -1) + "/" +
                            std::to_string(bar() ? bar()->Aktiv_M : -1) + "/" +
                            std::to_string(map_turns_) + "/" + std::to_string(out_.battles) + "/" +
                            std::to_string(w().count<ob_Stat_Boia>()) + "/" +
                            std::to_string(w().count("ob_Statist_Boia"));
    if (key != watch_key_) {
      if (std::getenv("STALVORN_SOAK_TRACE") && !starts(key, national_room_.c_str()))
        std::printf("    %s\n", key.c_str());
      watch_key_ = key;
      watch_from_ = frames_;
    } else if (frames_ - watch_from_ > 20000) {
      fail("stuck for 20000 frames at " + key + " lock " +
           std::to_string(bar() ? bar()->Aktiv_Blok : -1) + " attacker " +
           std::to_string(record() ? record()->Igrok_Atak : -1) + " world panel " +
           std::to_string(w().count<ob_Kontr_World_Terr>()) + state());
    }
    const int live = static_cast<int>(w().all().size());
    if (live > 4000) fail(std::to_string(live) + " instances live");
  }

  // What a stuck game shows of its turn machinery and divisions.
  std::string state() {
    std::ostringstream o;
    const std::pair<const char*, const char*> fields[] = {{"ob_Osn_AI_Map", "Xod_AI"},
                                                          {"ob_Osn_AI_Map", "cicl_deistv"},
                                                          {"ob_Osn_AI_Map", "TAIM_CIKLOV"},
                                                          {"ob_Xodilka_AI", "Aktiv"},
                                                          {"ob_MM_Konec_Xoda", "Signal_AI"},
                                                          {"ob_MM_obnovit", "Aktiv_Blok"},
                                                          {"AI_GK", "Aktiv_Xod_Igrok"},
                                                          {"AI_GK", "Aktiv_Xod_AI"},
                                                          {"ob_Nazad_GK", "x"},
                                                          {"ob_Kontakt_Celi_AI", "Aktiv_G"},
                                                          {"ob_Kontakt_Celi_AI", "coff_Celi"}};
    for (const auto& [type, field] : fields)
      o << "; " << type << "." << field << " " << h_->get(type, field).value_or("-");
    o << "; counts";
    for (const char* type : {"ob_Osn_AI_Map", "ob_Xodilka_AI", "ob_Michonok_GK", "ob_Osn_Celi",
                             "ob_Osn_Avtoboi", "ob_Vzit_Ress", "ob_Statist_Boia"})
      o << " " << type << " " << w().count(type);
    w().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
      o << "; " << t.type().name << " team " << t.komanda << " attack " << t.Aktivir_Ataka;
    });
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      o << "; division " << d.id() << " side " << d.Igrok << " at " << d.x << "," << d.y << " to "
        << d.xto << "," << d.yto << " strength " << d.Max_Vess << " points " << d.Skor_Sch
        << " attack " << d.Aktiv_Ataka << " dying " << d.Aktiv_D << " ride " << d.Aktiv_Perexod
        << " signal " << d.Signal_AI << " Aktiv " << d.Aktiv << "/" << d.Aktiv_GO << "/"
        << d.Aktiv_At << "/" << d.Aktiv_Ob;
    });
    return o.str();
  }

  int date() {
    const auto* c = w().first<ob_MM_Vremia_Game>();
    return c ? c->God * 100 + c->Mes : 0;
  }

  // ---- the campaign map ----

  void campaign_map() {
    if (auto* result = w().first<ob_Stat_Boia>()) {
      if (result->oborot == 1) {
        if (result->Pobeda_K == 1) ++out_.won;
        tap_view(800, 450);
        until([&] { return w().count<ob_Stat_Boia>() == 0; }, 120);
      }
      return;
    }
    auto* turn = w().first<AI_GK>();
    if (turn && turn->Aktiv_Xod_Igrok == 1 && !chose_) {
      // The player's team chooses: the first enemy territory offered to it.
      std::vector<int> enemy;
      w().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
        if (t.komanda == 2 && t.Aktivir_Ataka == 1) enemy.push_back(t.id());
      });
      for (int id : enemy) {
        auto* t = w().find(id);
        if (!t || turn->Aktiv_Xod_Igrok != 1) break;
        tap(*t);
        frames(5);
      }
      if (turn->Aktiv_Xod_Igrok != 1 || ++choice_tries_ >= 5) {
        if (turn->Aktiv_Xod_Igrok == 1) fail("no territory on offer took the player's tap");
        chose_ = true;
        choice_tries_ = 0;
      }
      frames(90);
      return;
    }
    auto* back = w().first<ob_Nazad_GK>();
    if (back && back->x > 0 && w().count<ob_Stat_Boia>() == 0) {
      tap(*back, false);
      if (until([&] { return w().room() == national_room_; }, 120)) frames(3);
      chose_ = false;
    }
  }

  void result_screen(ob_Stat_Kampanio& end) {
    if (end.oborot != 1) return;
    out_.ended = true;
    out_.percent = end.ProcPob;
    const auto* r = record();
    out_.year = r && r->God_AI > 0 ? r->God_AI : year();
    if (end.Pobeda_K != (end.ProcPob > 69 ? 1 : 2))
      fail("result " + std::to_string(end.Pobeda_K) + " at " + std::to_string(end.ProcPob) + "%");
    // Its tap ends the game: the main menu again.
    tap_view(800, 450);
    if (!until([&] { return w().count("ob_Sozdanie_Game") == 1; }, 400))
      fail("the result screen's tap did not restart the game");
    done_ = true;
  }

  // ---- the national map ----

  bool players_turn() {
    const auto* b = bar();
    return b && record() && record()->Igrok == 1 && b->Aktiv_Blok == 0;
  }

  void national_map() {
    auto* b = bar();
    // The open world panel holds the lock itself.
    if (b && record()->Igrok == 1 && w().count<ob_Kontr_World_Terr>() > 0) {
      // The world panel: MAP while no attack is chosen, else closed.
      if (record()->Igrok_Atak == 0) {
        if (auto* map = w().first<ob_Osn_KonPer>()) {
          h_->press(map->x - w().view.x, map->y - w().view.y);
          ++frames_;
          if (!until([&] { return w().room() == "rm_Kamp_GK"; }, 120))
            fail("MAP did not open the campaign map");
        }
      } else if (!tap_first<ob_Osn_Kon_Otm>()) {
        fail("the world panel has no close button");
      }
      frames(3);
      return;
    }
    // The battle page holds the lock itself.
    if (b && record()->Igrok == 1 && b->Aktiv_M == sm::kPageBattle) return battle_page();
    if (!players_turn()) return;
    if (b->Aktiv_M != sm::kPageMain) {
      if (!tap_first<ob_MM_NAZAD>()) b->Aktiv_M = sm::kPageMain, fail("a page without BACK");
      frames(3);
      return;
    }
    if (economy()) return;
    // End Turn; the turn is over when the calendar has moved on (or the battle page or the world
    // panel opened instead).
    const int before = date();
    if (!tap_first<ob_MM_Konec_Xoda>()) return fail("no End Turn");
    until(
        [&] {
          return w().room() != national_room_ ||
                 (players_turn() && (date() != before || bar()->Aktiv_M == sm::kPageBattle ||
                                     w().count<ob_Kontr_World_Terr>() > 0));
        },
        6000);
    if (w().room() == national_room_ && date() != before) {
      if (date() < before) fail("the calendar went back from " + std::to_string(before));
      ++out_.turns;
      check_books();
    }
  }

  // What the player does in a turn, one action a call: research when the pool has grown, design
  // a template once new models are researched, develop one city, hire in a city that can; false
  // when the turn's actions are done.
  bool economy() {
    auto* science = w().first<ob_MM_Nauka>();
    // The board again once the pool has grown since the last visit left it.
    if (science && science->Nauk_Ig_1 >= science_left_ + 150) {
      tap(*science, false);
      until([&] { return starts(w().room(), "rm_ZN_"); }, 30);
      return true;  // the research room plays on
    }
    // Each kind on its own template, tried again after new research while it is not designed.
    for (int kind = 1; kind <= 4; ++kind) {
      ob_Osn_Div_Standart* t = templ(kind);
      if (!t || t->Aktiv_N == 1 || w().count<ob_Osn_Naim_Issled>() < 2 ||
          out_researched_ <= tried_at_[kind])
        continue;
      tried_at_[kind] = out_researched_;
      design(kind);
      return true;
    }
    if (develop()) return true;
    if (hired_date_ == date()) return false;
    hired_date_ = date();
    hire();
    return true;
  }

  // ---- the research room ----

  void research_room() {
    auto* carrier = w().first<ob_Ress_Igrok>();
    if (carrier && carrier->Aktiv == 2 && !researched_here_) {
      researched_here_ = true;
      // Cheapest open card first (a model or the next era), as many as the points pay for.
      for (int n = 0; n < 10; ++n) {
        ob_Osn_VSENAUKI* best = nullptr;
        const View& v = w().view;
        w().each<ob_Osn_VSENAUKI>([&](ob_Osn_VSENAUKI& c) {
          if (!c.is<ob_Osn_Nauka>() && !c.is<ob_Osn_Epoxa>()) return;
          if (c.Aktiv != 1 || c.opit > carrier->opit) return;
          if (c.x < v.x || c.x + 250 > v.x + v.w || c.y < v.y || c.y + 220 > v.y + v.h) return;
          if (!best || c.opit < best->opit) best = &c;
        });
        if (!best) break;
        const int before = carrier->opit;
        tap_view(best->x - v.x + 125, best->y - v.y + 110);
        frames(5);  // an era bought moves the board on a page
        if (carrier->opit == before) break;
        ++out_researched_;
      }
      return;
    }
    if (!carrier || carrier->Aktiv != 2) return;
    Instance* back = nullptr;
    w().each<ob_NazadIiz_Issled>([&](ob_NazadIiz_Issled& i) {
      if (i.y < w().view.y + 900) back = &i;
    });
    if (!back) return fail("the research room has no way back");
    tap_view(back->x - w().view.x + 125, back->y - w().view.y + 100);
    if (!until([&] { return w().room() == national_room_; }, 60))
      fail("the research room did not lead back");
    researched_here_ = false;
    frames(3);
    if (const auto* science = w().first<ob_MM_Nauka>()) science_left_ = science->Nauk_Ig_1;
  }

  // ---- designing and hiring ----

  ob_Osn_Div_Standart* templ(int n) {
    ob_Osn_Div_Standart* found = nullptr;
    w().each<ob_Osn_Div_Standart>([&](ob_Osn_Div_Standart& t) {
      if (t.Name_en == "CELL " + std::to_string(n)) found = &t;
    });
    return found;
  }

  // Template n as kind n, each cell taking the first researched model its classes offer; given
  // up with BACK when a cell has nothing to take.
  void design(int n) {
    if (!tap_first<ob_MM_Nastr_Div>()) return;
    frames(2);
    ob_Osn_Div_Standart* t = templ(n);
    if (!t) return fail("no template " + std::to_string(n));
    tap(*t, false);
    frames(1);
    ob_Osn_Naim_Chtaba* kind = nullptr;
    w().each<ob_Osn_Naim_Chtaba>([&](ob_Osn_Naim_Chtaba& b) {
      if (b.kind() == n) kind = &b;
    });
    if (!kind) return fail("no button of kind " + std::to_string(n));
    tap(*kind, false);
    frames(1);
    for (int n = 1; n <= 5 && t->Aktiv_N == 0; ++n) {
      ob_Osn_Iach_Div* cell = nullptr;
      w().each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& c) {
        if (c.alive() && c.Aktiv_D != 2 && c.Nomer == n) cell = &c;
      });
      if (!cell) break;
      h_->press(cell->x - w().view.x, cell->y - w().view.y);
      h_->release(-500, -500);
      frames_ += 2;
      frames(1);
      bool filled = false;
      std::vector<int> classes;
      w().each<ob_Osn_Klassi>([&](ob_Osn_Klassi& k) {
        if (k.alive() && k.Aktiv_D == 0) classes.push_back(k.id());
      });
      for (int id : classes) {
        auto* k = dynamic_cast<ob_Osn_Klassi*>(w().find(id));
        if (!k || !k->alive() || k->Aktiv_D != 0) continue;
        tap(*k, false);
        frames(8);
        ob_Osn_Naim_Issled* card = nullptr;
        w().each<ob_Osn_Naim_Issled>([&](ob_Osn_Naim_Issled& c) {
          if (!card && c.x != sm::kOffScreen && c.x > w().view.x) card = &c;
        });
        if (card) {
          tap(*card, false);
          frames(3);
          filled = true;
          break;
        }
        // No model of that class: the cell waits to be pressed again.
        h_->press(cell->x - w().view.x, cell->y - w().view.y);
        h_->release(-500, -500);
        frames_ += 2;
        frames(1);
      }
      if (!filled) break;
    }
    frames(3);
    if (t->Aktiv_N == 1) ++out_designs_;
    // Back to the main page whatever became of the design.
    for (int i = 0; i < 3 && bar()->Aktiv_M != sm::kPageMain; ++i) {
      if (!tap_first<ob_MM_NAZAD>()) break;
      frames(3);
    }
    if (bar()->Aktiv_M != sm::kPageMain) {
      bar()->Aktiv_M = sm::kPageMain;  // the player walks away from a design it cannot finish
      frames(2);
    }
  }

  // One city a turn, in turn: each building that takes workers gets the free people, and an
  // empty cell a building the industry pays for, one of a kind the city lacks first. False when no
  // city was opened.
  bool develop() {
    if (developed_date_ == date()) return false;
    developed_date_ = date();
    std::vector<int> cities;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) {
      if (c.Igrok == 1) cities.push_back(c.id());
    });
    if (cities.empty()) return false;
    auto* city = w().find(cities[static_cast<size_t>(next_city_++) % cities.size()]);
    if (!city) return false;
    tap(*city);
    frames(8);  // past the window's first frames
    if (bar()->Aktiv_M != sm::kPageCity) {
      tap_first<ob_MM_NAZAD>();
      frames(3);
      return true;
    }
    bool bought = false;
    std::vector<int> cells;
    std::set<int> standing;  // the building types the city has
    w().each<ob_Osn_Stroi_Klet>([&](ob_Osn_Stroi_Klet& k) {
      cells.push_back(k.id());
      standing.insert(k.kletka);
    });
    for (int id : cells) {
      auto* cell = dynamic_cast<ob_Osn_Stroi_Klet*>(w().find(id));
      if (!cell || bar()->Aktiv_M != sm::kPageCity) break;
      tap(*cell, false);
      frames(2);
      ob_SOV_Max* add = nullptr;
      ob_osn_stroim_obj* cheapest = nullptr;
      const int industry = w().first<ob_MM_Stroit>()->Stroi_Ig_1;
      w().each<ob_osn_stroim_obj>([&](ob_osn_stroim_obj& k) {
        if (auto* b = dynamic_cast<ob_SOV_Max*>(&k)) {
          if (!b->is<ob_SOV_Min>()) add = b;
          return;
        }
        if (k.N_Zdania > 14 || k.stoim > industry) return;
        // A type the city lacks before another of one it has, then the cheaper.
        auto rank = [&](const ob_osn_stroim_obj& o) {
          return std::make_pair(standing.count(o.N_Zdania), o.stoim);
        };
        if (!cheapest || rank(k) < rank(*cheapest)) cheapest = &k;
      });
      if (add) {
        tap(*add, false);
        frames(5);
        ++out_workers_;
      } else if (cheapest && !bought) {
        tap(*cheapest, false);
        frames(5);
        bought = true;
        ++out_built_;
      }
    }
    for (int i = 0; i < 3 && bar()->Aktiv_M != sm::kPageMain; ++i) {
      if (!tap_first<ob_MM_NAZAD>()) break;
      frames(3);
    }
    return true;
  }

  // In each own city without a division, the first designed template the pools pay for.
  void hire() {
    std::vector<int> cities;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) {
      if (c.Igrok == 1) cities.push_back(c.id());
    });
    for (int id : cities) {
      auto* city = dynamic_cast<ob_Osn_Gorod*>(w().find(id));
      if (!city) continue;
      bool occupied = false;
      w().each<ob_Osn_Shtab>(
          [&](ob_Osn_Shtab& d) { occupied = occupied || (d.x == city->x && d.y == city->y); });
      if (occupied || own_divisions() >= 4) continue;
      // The kind the next battle asks for first, when it asks for one.
      const int wanted = record()->Ogran_Klassa_GK;
      ob_Osn_Div_Standart* t = nullptr;
      w().each<ob_Osn_Div_Standart>([&](ob_Osn_Div_Standart& c) {
        if (c.Aktiv_N != 1 || c.Vess > w().first<ob_MM_Naim_Div>()->Ress_Ig_1 ||
            c.Koll_Ludei_Naim > city->Ludi_Dost)
          return;
        if (!t || (wanted > 0 && c.izobr_a - 502 == wanted && t->izobr_a - 502 != wanted)) t = &c;
      });
      if (!t) return;
      tap(*city);
      frames(5);
      if (bar()->Aktiv_M != sm::kPageCity) {
        tap_first<ob_MM_NAZAD>();
        frames(3);
        continue;
      }
      tap_first<ob_MM_Naim_Div>();
      frames(5);
      if (bar()->Aktiv_M == sm::kPageHire) {
        const int before = w().count<ob_Osn_Shtab>();
        tap(*t, false);
        frames(3);
        if (w().count<ob_Osn_Shtab>() > before) ++out_hired_;
      }
      frames(10);
      for (int i = 0; i < 3 && bar()->Aktiv_M != sm::kPageMain; ++i) {
        if (!tap_first<ob_MM_NAZAD>()) break;
        frames(3);
      }
      return;  // one hire a turn
    }
  }

  int own_divisions() {
    int n = 0;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { n += d.Igrok == 1 && d.Aktiv_D == 0; });
    return n;
  }

  // ---- the battle page ----

  void battle_page() {
    frames(5);  // the page's slots take their places over the view
    std::vector<ob_Miss_Osn_Div*> slots;
    w().each<ob_Miss_Osn_Div>([&](ob_Miss_Osn_Div& s) {
      const View& v = w().view;
      if (s.x >= v.x && s.x < v.x + v.w && s.y >= v.y && s.y < v.y + v.h) slots.push_back(&s);
    });
    std::vector<int> own;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (d.Igrok == 1 && d.Aktiv_D == 0 && d.Max_Vess > 0) own.push_back(d.id());
    });
    std::set<int> sent;
    for (ob_Miss_Osn_Div* slot : slots) {
      if (slot->Sila > 0) continue;
      for (int id : own) {
        if (sent.count(id)) continue;
        auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(id));
        if (!d) continue;
        tap(*slot, false);
        frames(2);
        tap(*d);
        frames(3);
        if (slot->Sila > 0) {
          sent.insert(id);
          break;
        }
      }
    }
    auto* go = w().first<ob_Miss_Vstup_V_Boi>();
    if (!go) return fail("no BATTLE on the battle page");
    if (std::getenv("STALVORN_SOAK_TRACE")) {
      std::printf("  battle page: %zu slots, restriction %d, sent %zu of", slots.size(),
                  record()->Ogran_Klassa_GK, sent.size());
      for (int id : own)
        if (auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(id)))
          std::printf(" kind %d at %.0f,%.0f forming %d;", d->Bonus_Epoxi, d->x, d->y,
                      d->Aktiv_Stroika_Div);
      std::printf("\n");
    }
    if (sent.empty()) {
      hold(*go, 31);  // nothing to send: the battle is given up
    } else {
      tap(*go, false);
    }
    if (!until([&] { return w().room() != national_room_; }, 400)) {
      if (std::getenv("STALVORN_SOAK_TRACE"))
        std::printf("  BATTLE stayed: sent %zu page %d slots %zu mesto %d\n", sent.size(),
                    bar()->Aktiv_M, slots.size(), go->Mesto);
      return;
    }
    out_.gave_up += sent.empty();
    ++out_.battles;
    map_turns_ = 0;
    tactical_wanted_ = out_.battles % 2 == 0;
    tactical_played_ = false;
  }

  // ---- the battle map ----

  bool map_players_turn() {
    const auto* b = bar();
    return b && record() && record()->Igrok == 1 && b->Aktiv_Blok == 0 &&
           w().count<ob_Osn_Avtoboi>() == 0 && w().count<ob_Vzit_Ress>() == 0;
  }

  void set_autobattle(bool on) {
    const auto* sys = w().first<ob_Sistem>();
    if (!sys || (sys->Avtoboi_ZB == 1) == on) return;
    const bool menu = tap_first<ob_MM_Menu>();
    frames(3);
    const int page = bar()->Aktiv_M;
    const bool button = tap_first<ob_MM_Avtoboi>();
    frames(3);
    tap_first<ob_MM_NAZAD>();
    frames(3);
    if (std::getenv("STALVORN_SOAK_TRACE"))
      std::printf("  auto-battle: menu %d page %d button %d lock %d stays %d\n", menu, page, button,
                  bar()->Aktiv_Blok, w().first<ob_Sistem>()->Avtoboi_ZB);
    // A map ending under the tap (its lock up) leaves the switch as it was: tried next turn.
  }

  void battle_map() {
    if (w().count("ob_Statist_Boia") > 0) {
      if (h_->get("ob_Statist_Boia", "oborot") == "1") {
        tap_view(800, 450);
        until([&] { return w().count("ob_Statist_Boia") == 0; }, 120);
      }
      return;
    }
    auto* world_button = w().first<ob_Pobeda_VGK>();
    if (world_button && world_button->Aktiv_P == 1 && map_players_turn()) {
      tap(*world_button, false);
      until([&] { return w().room() != room_of_map(); }, 600);
      return;
    }
    if (!map_players_turn()) return;
    // Auto-battle on, except until the first fight of every other battle map has been fought
    // as a tactical battle.
    set_autobattle(!(tactical_wanted_ && !tactical_played_));
    if (map_turns_ >= 30) {
      // A battle map that drags on is given up, as a player would.
      if (auto* surrender = w().first<ob_MM_Otstup_GK>()) hold(*surrender, 40);
      until([&] { return w().room() != room_of_map(); }, 600);
      ++out_surrenders_;
      return;
    }
    play_side_1();
    if (!starts(w().room(), "Map_ZB_") || !map_players_turn()) return;
    if (!tap_first<ob_MM_Konec_Xoda>()) return fail("no End Turn on the battle map");
    ++map_turns_;
    until([&] { return !starts(w().room(), "Map_ZB_") || record()->Igrok != 1; }, 60);
  }
  std::string room_of_map() { return starts(w().room(), "Map_ZB_") ? w().room() : ""; }

  void play_side_1() {
    map_player::play_side_1(w(), [this](int id) { return act(id); });
  }
  // One action of a division: attack a neighbour, else step onto a structure next to it, else
  // towards the nearest enemy; false when it had none to take.
  bool act(int id) {
    enemy_.clear();
    auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(id));
    if (!d || failed_ || !starts(w().room(), "Map_ZB_") || !map_players_turn()) return false;
    if (d->Skor_Sch <= 0 && d->Aktiv_Ataka <= 0) return false;
    const bool on_structure = map_player::on_structure(w(), *d);
    tap(*d);
    frames(3);
    if (auto* at = w().first<ob_Osn_Znach_At>(); at && d->Aktiv_Ataka > 0) {
      hold(*at, 3);
      // Either a computed fight or the road into the tactical battle.
      until([&] { return w().count<ob_Osn_Avtoboi>() > 0 || w().room() == "Zona_Boia"; }, 60);
      until(
          [&] {
            return w().room() == "Zona_Boia" ||
                   (w().count<ob_Osn_Avtoboi>() == 0 && map_players_turn());
          },
          3000);
      return w().room() != "Zona_Boia";
    }
    ob_Osn_Znach_G* best = map_player::best_move(
        w(), *d, enemy_, [](const ob_Osn_Vnech_Stroi& s) { return s.Igrok != 1; });
    if (!best || on_structure) {
      tap(*d);  // deselects
      frames(3);
      return false;
    }
    tap(*best);
    until(
        [&] {
          return !w().find(id) || w().room() == "Zona_Boia" ||
                 (d->x == d->xto && d->y == d->yto && map_players_turn());
        },
        600);
    frames(2);
    return w().room() != "Zona_Boia";
  }

  // ---- the tactical battle: the battle computer plays the player's side too ----

  void tactical_battle() {
    if (!tactical_started_) {
      if (w().count<ob_Start_AI_ZB>() > 0) return;
      frames(2);
      if (w().count<ob_AI_Atak>() == 0) w().create<ob_AI_Atak>(0, 0);
      if (w().count<ob_AI_Obor>() == 0) w().create<ob_AI_Obor>(0, 0);
      tactical_started_ = true;
      tactical_played_ = true;
      ++out_.tactical;
      battle_from_ = frames_;
    }
    frames(30);
    if (frames_ - battle_from_ > 200000) fail("the tactical battle did not end");
    if (w().room() != "Zona_Boia") tactical_started_ = false;
  }

  // ---- the books, each national turn ----

  void check_books() {
    std::ostringstream bad;
    if (const auto* p = w().first<ob_MM_Nauka>(); p && p->Nauk_Ig_1 < 0)
      bad << "science " << p->Nauk_Ig_1 << "; ";
    if (const auto* p = w().first<ob_MM_Stroit>(); p && p->Stroi_Ig_1 < 0)
      bad << "industry " << p->Stroi_Ig_1 << "; ";
    if (const auto* p = w().first<ob_MM_Naim_Div>(); p && p->Ress_Ig_1 < 0)
      bad << "army " << p->Ress_Ig_1 << "; ";
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) {
      if (c.Ludi_Dost < 0 || c.Ludi_Vsego < 0 || c.Ludi_Dost > c.Ludi_Vsego)
        bad << "city " << c.id() << " people " << c.Ludi_Dost << "/" << c.Ludi_Vsego << "; ";
    });
    std::set<int> ids;
    std::set<std::pair<double, double>> places;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (!ids.insert(d.id()).second) bad << "division " << d.id() << " twice; ";
      if (d.Aktiv_D != 0 || d.Start > 0) return;  // dying or still forming
      for (int k = 0; k < divisions::kSlotCount; ++k) {
        const divisions::UnitSlot& g = d.N[k];
        if (g.Kollich < 0 || g.Kollich > g.Kollich_max || (g.Klass == 0 && g.Kollich != 0))
          bad << "division " << d.id() << " group " << k + 1 << " units " << g.Kollich << "/"
              << g.Kollich_max << " class " << g.Klass << "; ";
      }
      if (d.Max_Vess != divisions::strength(d.N))
        bad << "division " << d.id() << " strength " << d.Max_Vess << " but its groups "
            << divisions::strength(d.N) << "; ";
      if (d.Igrok == 1 && !places.insert({d.x, d.y}).second)
        bad << "two divisions at " << d.x << "," << d.y << "; ";
    });
    // Nothing piles up: the national map's instances between turns stay near their first count.
    const int live = static_cast<int>(w().all().size());
    if (first_live_ == 0) first_live_ = live;
    if (live > first_live_ + 600) {
      std::map<std::string, int> by_type;
      for (const Instance* i : w().all()) ++by_type[i->type().name];
      std::string most;
      int n = 0;
      for (const auto& [name, c] : by_type)
        if (c > n) most = name, n = c;
      bad << live << " instances against " << first_live_ << " at the start, " << n << " of "
          << most << "; ";
    }
    if (!bad.str().empty()) fail(bad.str());
    if (std::getenv("STALVORN_SOAK_TRACE"))
      std::printf(
          "  %s %d seed %llu: turn %d date %d battles %d researched %d designed %d hired %d built "
          "%d "
          "workers %d live %d science %d army %d industry %d\n",
          s_.name, nation_, static_cast<unsigned long long>(seed_), out_.turns, date(),
          out_.battles, out_researched_, out_designs_, out_hired_, out_built_, out_workers_, live,
          w().first<ob_MM_Nauka>()->Nauk_Ig_1, w().first<ob_MM_Naim_Div>()->Ress_Ig_1,
          w().first<ob_MM_Stroit>()->Stroi_Ig_1);
  }

  const Scenario& s_;
  int nation_, dictator_;
  uint64_t seed_;
  int max_turns_;
  std::unique_ptr<Harness> h_;
  Outcome out_;
  bool failed_ = false, done_ = false;
  long frames_ = 0, watch_from_ = 0, battle_from_ = 0;
  std::string watch_key_, national_room_;
  int map_turns_ = 0;
  int out_researched_ = 0, out_designs_ = 0, out_hired_ = 0, out_surrenders_ = 0;
  int science_left_ = -1000, choice_tries_ = 0, developed_date_ = 0, next_city_ = 0,
      hired_date_ = 0;
  int out_workers_ = 0, out_built_ = 0;
  int first_live_ = 0;
  bool researched_here_ = false, chose_ = false;
  int tried_at_[5] = {-1, -1, -1, -1, -1};  // the research count at each kind's last design
  bool tactical_wanted_ = false, tactical_played_ = false, tactical_started_ = false;
  map_player::EnemyDistance enemy_;
};

// The default run plays one game of TRAINING for a few turns; the soak label plays every
// scenario with two nations over a few seeds to the result screen. STALVORN_SOAK_ONLY=DOMINATION
// plays one scenario, STALVORN_SOAK_NATION=3 (or STALVORN_SOAK_NATION_SLOT=2, the scenario's
// second nation) one nation, STALVORN_SOAK_SEED=2 one seed, STALVORN_SOAK_TURNS bounds the turns
// and STALVORN_SOAK_TRACE=1 prints each turn's books and each room change.
TEST(GameSoak, WholeGamesEndOnTheResultScreenWithTheirBooksInOrder) {
  const bool soak = std::getenv("STALVORN_SOAK_SEEDS") != nullptr;
  const int seeds = env_int("STALVORN_SOAK_SEEDS", 1);
  const int turns = env_int("STALVORN_SOAK_TURNS", soak ? 100000 : 14);
  const char* only = std::getenv("STALVORN_SOAK_ONLY");
  const int first_seed = env_int("STALVORN_SOAK_SEED", 1);
  const int last_seed = std::getenv("STALVORN_SOAK_SEED") ? first_seed : seeds;
  const char* only_nation = std::getenv("STALVORN_SOAK_NATION");
  const int only_slot = env_int("STALVORN_SOAK_NATION_SLOT", 0);  // 1 or 2: a scenario's nation
  static const char* const kNations[] = {"", "USSR", "Germany", "Britain", "France", "USA"};
  std::printf(
      "scenario | nation | seed | result screen | year | turns | battles | given up | tactical "
      "| won | control %% | minutes\n");
  int played = 0;
  for (const Scenario& s : kScenarios) {
    if (only ? std::string(only) != s.name : !soak && played > 0) continue;
    for (int n = 0; n < 2; ++n) {
      if (only_nation && std::atoi(only_nation) != s.nations[n]) continue;
      if (only_slot > 0 && only_slot != n + 1) continue;
      if (!soak && n > 0) continue;
      for (int seed = first_seed; seed <= (soak ? last_seed : first_seed); ++seed) {
        GameSoak g(s, s.nations[n], s.dictators[n], static_cast<uint64_t>(seed), turns);
        const Outcome o = g.play();
        ++played;
        std::printf("%s | %s | %d | %s | %d | %d | %d | %d | %d | %d | %d | %.1f\n", s.name,
                    kNations[s.nations[n]], seed, o.ended ? "yes" : "no", o.year, o.turns,
                    o.battles, o.gave_up, o.tactical, o.won, o.percent, o.minutes);
        std::fflush(stdout);
        if (soak && !o.ended && !g.failed()) {
          ADD_FAILURE() << s.name << " nation " << s.nations[n] << " seed " << seed
                        << " did not end in " << turns << " turns";
        }
        if (!soak) {
          EXPECT_GE(o.turns, 1) << "the turns went on";
        }
      }
    }
  }
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace game_soak_test
