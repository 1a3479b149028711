// Every battle map played through as a soak: side 1 by a simple test player, side 2 by the map
// computer, the fights settled by the auto-battle. Each turn the map's book-keeping must hold:
// stores, supply and plunder counts, the loot that arrived, unique divisions and one ruin per
// structure gone; and the map must end or its turns go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/battle_result.h"
#include "divisions/autobattle.h"
#include "divisions/division.h"
#include "divisions/markers.h"
#include "divisions/slots.h"
#include "map_fixture.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/structures.h"
#include "strategic_map/terrain.h"
#include "tests/harness.h"
#include "tests/strategic_map/map_player.h"

namespace map_soak_test {
namespace {

using namespace stalvorn;

// Watches the loot from inside the frame. A pick-up that is gone since the last frame has reached
// its counter (that is the only way a pick-up leaves); science may also come straight from an
// auto-battle, so a rise of the science counter that no pick-up explains is booked to the fights
// while a resolver stands, and as stray otherwise.
class Loot_Watch : public Instance {
  STALVORN_TYPE(Loot_Watch, Instance)
 public:
  int arrived[4] = {0, 0, 0, 0};  // by Loot_Kind
  int from_fights = 0, stray = 0, fights = 0;
  void on_step() override {
    World& w = world();
    for (const auto& [id, p] : flying_) {
      const Instance* i = w.find(id);
      if (!i || !i->alive()) arrived[p.first] += p.second;
    }
    flying_.clear();
    w.each<ob_Vzit_Ress>([&](ob_Vzit_Ress& p) {
      if (p.Vid_Ress >= 1 && p.Vid_Ress <= 3) flying_[p.id()] = {p.Vid_Ress, p.Ress_ob};
    });
    const bool fighting = w.count<ob_Osn_Avtoboi>() > 0;
    if (const auto* result = w.first<ob_Stat_Boia>()) {
      const int gap = result->Grab_Nauk - arrived[strategic_map::kLootScience];
      if (seen_ && gap != gap_) ((fighting || fought_) ? from_fights : stray) += gap - gap_;
      gap_ = gap, seen_ = true;
    }
    fights += fighting && !fought_;
    fought_ = fighting;
    // Each side's strength on the map, kept by the soak past the map's end.
    if (strength) {
      strength[0] = strength[1] = 0;
      w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
        if (d.Aktiv_D == 0 && (d.Igrok == 1 || d.Igrok == 2)) strength[d.Igrok - 1] += d.Max_Vess;
      });
    }
  }
  int* strength = nullptr;  // side 1, side 2
  void on_draw(Canvas&) override {}

 private:
  std::map<int, std::pair<int, int>> flying_;  // id -> kind, amount
  int gap_ = 0;
  bool seen_ = false, fought_ = false;
};

void register_with_watch(Registry& r) {
  register_game(r);
  r.add<Loot_Watch>();
}

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::max(1, std::atoi(v)) : fallback;
}

std::vector<std::string> battle_maps() {
  std::vector<std::string> rooms;
  for (const auto& e :
       std::filesystem::directory_iterator(STALVORN_SOURCE_DIR "/strategic_map/rooms")) {
    const std::string name = e.path().stem().string();
    if (name.rfind("Map_ZB_", 0) == 0) rooms.push_back(name);
  }
  std::sort(rooms.begin(), rooms.end());
  return rooms;
}

struct Figures {
  bool ended = false, won = false;
  int turns = 0, razed = 0, evacuated = 0, loot = 0;
};

// One battle map played for up to `max_turns` whole turns; failures name the map and seed.
class MapSoak {
 public:
  MapSoak(const std::string& room, uint64_t seed, int attacker, int max_turns)
      : room_(room), seed_(seed), attacker_(attacker), max_turns_(max_turns) {
    HarnessOptions o;
    o.seed = seed;
    o.data_dir = dir_.path();
    o.registration = register_with_watch;
    h_ = std::make_unique<Harness>(o);
  }

  Figures play() {
    World& w = h_->world();
    record_ = map_test::enter_map(*h_, room_, 1, attacker_);
    if (w.room() != room_) return fail("the map did not open"), figures_;
    watch_ = w.create<Loot_Watch>(-5000, -5000);
    watch_->strength = strength_;
    w.first<ob_Sistem>()->Avtoboi_ZB = 1;
    // Each side's divisions come as the campaign sends them: built from their models off the
    // map, then riding to their side's arrival point.
    static const int kModels[][3] = {{183, 186, 161}, {161, 183, 186}, {186, 161, 183}};
    for (int side = 1; side <= 2; ++side)
      for (int k = 0; k < 2; ++k) {
        // Apart, so that each division's models join it alone.
        auto* d = w.create<ob_Osn_Div_Tank>(-2000.0 - 1000 * (2 * side + k), -2000);
        const int* m = kModels[(seed_ + side + k) % 3];
        d->id_1_div = m[0], d->id_2_div = m[1], d->id_3_div = m[2];
        d->Igrok = side;
        // Side 1's are hired in its cities: they follow the menu's auto-battle switch.
        d->Storona_A = side == 1 ? 1 : 0;
      }
    if (!until([&] { return arrived(); }, 600))
      return fail("the divisions never arrived"), figures_;
    h_->frames(5);
    w.each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) { structures_[s.id()] = {s.x, s.y}; });
    const auto* result = w.first<ob_Stat_Boia>();
    if (result)
      start_[0] = result->Grab_Str, start_[1] = result->Grab_Arm, start_[2] = result->Grab_Nauk;

    int last_side = record_->Igrok, still = 0;
    while (figures_.turns < 2 * max_turns_ && !ended()) {
      if (record_->Igrok == 1 && players_turn()) {
        play_side_1();
        if (ended() || failed_) break;
        if (!map_test::tap<ob_MM_Konec_Xoda>(*h_)) return fail("no End Turn button"), figures_;
      }
      frame();
      if (failed_) break;
      if (record_->Igrok != last_side) {
        last_side = record_->Igrok, still = 0;
        ++figures_.turns;
        check();
      } else if (++still > 6000) {
        return fail("no progress for 6000 frames"), figures_;
      }
    }
    figures_.ended = ended();
    figures_.won = figures_.ended && on_map();
    // The map ends in defeat only with side 1 beaten, and is won only with side 2 beaten.
    if (figures_.ended && !failed_ && strength_[figures_.won ? 1 : 0] != 0)
      fail(std::string(figures_.won ? "won" : "lost") + " with strengths " +
           std::to_string(strength_[0]) + " against " + std::to_string(strength_[1]));
    if (!figures_.ended && !failed_) check();
    return figures_;
  }

 private:
  World& w() { return h_->world(); }
  bool on_map() { return w().room() == room_; }
  bool ended() {
    if (!on_map()) {
      // With the auto-battle on the map is left only for the campaign map.
      if (w().room() != "rm_Kamp_GK" && !failed_) fail("the game went to " + w().room());
      return true;
    }
    bool won = false;
    w().each<ob_Pobeda_VGK>([&](ob_Pobeda_VGK& b) { won = won || b.Aktiv_P == 1; });
    return won;
  }
  bool arrived() {
    int n = 0;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { n += d.Aktiv_Perexod == 3; });
    return n == 4;
  }
  bool players_turn() {
    const auto* bar = map_test::hub(*h_);
    return bar && bar->Aktiv_Blok == 0 && w().count<ob_Osn_Avtoboi>() == 0 &&
           w().count<ob_Vzit_Ress>() == 0;
  }
  void fail(const std::string& what) {
    failed_ = true;
    ADD_FAILURE() << room_ << " seed " << seed_ << " turn " << figures_.turns << ": " << what;
  }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !failed_; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void frame() { h_->frames(1); }
  // Taps an instance where it stands, the view dragged over it first as a player would.
  void tap(const Instance& i) {
    View& v = w().view;
    if (i.x < v.x + 100 || i.x >= v.x + v.w - 100 || i.y < v.y + 150 || i.y >= v.y + v.h - 200) {
      const double vx = v.x, vy = v.y;
      const double tx = std::clamp(i.x - 800, 0.0, std::max(0.0, w().room_width() - v.w));
      const double ty = std::clamp(i.y - 450, 0.0, std::max(0.0, w().room_height() - v.h));
      h_->drag(800, 450, 800 - (tx - vx), 450 - (ty - vy), 10);
    }
    h_->tap(i.x - v.x, i.y - v.y);
  }

  // Each division of side 1: attack an enemy next to it, else step onto a structure next to it
  // (staying on one it already holds), else step towards the nearest enemy.
  void play_side_1() {
    map_player::play_side_1(w(), [this](int id) { return act(id); });
  }
  // One action of a division; false when it had none to take.
  bool act(int id) {
    enemy_.clear();
    {
      auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(id));
      if (!d || ended() || failed_) return false;
      if (d->Skor_Sch <= 0 && d->Aktiv_Ataka <= 0) return false;
      const bool on_structure = map_player::on_structure(w(), *d);
      tap(*d);
      h_->frames(3);
      if (auto* at = w().first<ob_Osn_Znach_At>(); at && d->Aktiv_Ataka > 0) {
        const View& v = w().view;
        h_->hold(at->x - v.x, at->y - v.y, 3);
        until([&] { return w().count<ob_Osn_Avtoboi>() > 0; }, 30);
        until([&] { return w().count<ob_Osn_Avtoboi>() == 0 && players_turn(); }, 3000);
        return true;
      }
      ob_Osn_Znach_G* best =
          map_player::best_move(w(), *d, enemy_, [](const ob_Osn_Vnech_Stroi&) { return true; });
      if (!best || on_structure) {
        tap(*d);  // deselects
        h_->frames(3);
        return false;
      }
      tap(*best);
      until([&] { return !w().find(id) || (d->x == d->xto && d->y == d->yto && players_turn()); },
            600);
      h_->frames(2);
      return true;
    }
  }
  // A line per division and the victory bar, to follow a replay.
  void trace() {
    std::printf("turn %d room %s side %d fights %d\n", figures_.turns, w().room().c_str(),
                record_->Igrok, on_map() ? watch_->fights : -1);
    if (!on_map()) return;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      std::printf("  division %d side %d at %.0f,%.0f strength %d points %d attack %d\n", d.id(),
                  d.Igrok, d.x, d.y, d.Max_Vess, d.Skor_Sch, d.Aktiv_Ataka);
      for (int k = 0; k < divisions::kSlotCount; ++k)
        if (const divisions::UnitSlot& g = d.N[k]; g.Klass > 0)
          std::printf(
              "    group %d class %d artillery %d units %d/%d attack %d BB %d speed %d hp %d "
              "armour %d skills %d %d\n",
              k + 1, g.Klass, g.Arta, g.Kollich, g.Kollich_max, g.Atak, g.BB, g.Skor, g.HP, g.Bron,
              g.Skil_1, g.Skil_2);
    });
    w().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) {
      std::printf("  structure %d side %d at %.0f,%.0f stores %d/%d/%d supply %d plunder %d\n",
                  s.id(), s.Igrok, s.x, s.y, s.dox_Armi, s.dox_Strk, s.dox_Nauk, s.ochki_Snab,
                  s.ochki_Zaxvata);
    });
    if (auto* bar = w().first<ob_MM_Procent_Pobedi>())
      std::printf("  victory %d: %d against %d\n", bar->Proc_Pob, bar->Max_Vess_G1,
                  bar->Max_Vess_G2);
  }

  void check() {
    if (std::getenv("STALVORN_SOAK_TRACE")) trace();
    if (!on_map()) return;
    std::ostringstream bad;
    std::set<int> ids;
    std::map<std::pair<double, double>, int> side_at;  // a hex holds one side's divisions
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (!ids.insert(d.id()).second) bad << "division " << d.id() << " twice; ";
      if (d.Aktiv_D != 0) return;  // dying
      // Between turns every fight is over: the strength the victory bar adds is the groups'.
      if (d.Aktiv_Perexod == 3 && w().count<ob_Osn_Avtoboi>() == 0) {
        const int groups = divisions::strength(d.N);
        if (d.Max_Vess != groups)
          bad << "division " << d.id() << " strength " << d.Max_Vess << " but its groups " << groups
              << "; ";
        if (groups == 0) bad << "division " << d.id() << " has no units and stands; ";
      }
      const int side = side_at.emplace(std::pair{d.x, d.y}, d.Igrok).first->second;
      if (side != d.Igrok) bad << "both sides at " << d.x << "," << d.y << "; ";
    });
    w().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) {
      if (s.dox_Armi < 0 || s.dox_Strk < 0 || s.dox_Nauk < 0)
        bad << "structure " << s.id() << " stores below 0; ";
      if (s.ochki_Snab < 0 || s.ochki_Snab > 3 || s.ochki_Zaxvata < 0 || s.ochki_Zaxvata > 3)
        bad << "structure " << s.id() << " counts " << s.ochki_Snab << "/" << s.ochki_Zaxvata
            << "; ";
      if (s.ochki_Snab > 0 && s.ochki_Zaxvata > 0)
        bad << "structure " << s.id() << " supplied and plundered at once; ";
      last_supply_[s.id()] = s.ochki_Snab;
    });
    int razed = 0, evacuated = 0;
    for (const auto& [id, at] : structures_) {
      if (w().find(id)) continue;
      int ruins = 0;
      w().each<ob_Ten_VS>([&](ob_Ten_VS& r) { ruins += r.x == at.first && r.y == at.second; });
      if (ruins != 1) bad << "structure " << id << " left " << ruins << " ruins; ";
      // A structure goes by evacuation only from a supply count of 3, by razing from a plunder's.
      (last_supply_[id] > 0 ? evacuated : razed) += 1;
    }
    figures_.razed = razed, figures_.evacuated = evacuated;
    if (const auto* result = w().first<ob_Stat_Boia>()) {
      const int* got = watch_->arrived;
      const int industry = result->Grab_Str - start_[0], army = result->Grab_Arm - start_[1],
                science = result->Grab_Nauk - start_[2];
      figures_.loot = industry + army + science;
      if (industry != got[strategic_map::kLootIndustry] || army != got[strategic_map::kLootArmy] ||
          science != got[strategic_map::kLootScience] + watch_->from_fights)
        bad << "loot counters " << industry << "/" << army << "/" << science
            << " but pick-ups brought " << got[strategic_map::kLootIndustry] << "/"
            << got[strategic_map::kLootArmy] << "/" << got[strategic_map::kLootScience]
            << " and fights " << watch_->from_fights << "; ";
      if (watch_->stray != 0) bad << "science " << watch_->stray << " from nowhere; ";
    }
    if (!bad.str().empty()) fail(bad.str());
  }

  map_test::DataDir dir_;
  std::unique_ptr<Harness> h_;
  std::string room_;
  uint64_t seed_;
  int attacker_, max_turns_;
  ob_Parametri_Games_Sxvatka* record_ = nullptr;
  std::map<int, std::pair<double, double>> structures_;
  std::map<int, int> last_supply_;
  map_player::EnemyDistance enemy_;  // laid out anew each action
  Loot_Watch* watch_ = nullptr;
  int strength_[2] = {0, 0};
  int start_[3] = {0, 0, 0};  // industry, army, science loot before the first turn
  bool failed_ = false;
  Figures figures_;
};

// The default run plays one seed of each map for a few turns; the soak label plays more.
TEST(MapSoak, EveryBattleMapPlaysWithItsBooksInOrder) {
  const int seeds = env_int("STALVORN_SOAK_SEEDS", 1);
  const int turns = env_int("STALVORN_SOAK_TURNS", std::getenv("STALVORN_SOAK_SEEDS") ? 30 : 3);
  // A replay: STALVORN_SOAK_ONLY=Map_ZB_v2 plays that map only, STALVORN_SOAK_SEED=2 that seed.
  const char* only = std::getenv("STALVORN_SOAK_ONLY");
  const int first_seed = env_int("STALVORN_SOAK_SEED", 1);
  const int last_seed = std::getenv("STALVORN_SOAK_SEED") ? first_seed : seeds;
  const auto start = std::chrono::steady_clock::now();
  int played = 0, ended = 0, won = 0, all_turns = 0, razed = 0, evacuated = 0, loot = 0;
  std::printf("map | ended | won | average turns | razed+evacuated | loot\n");
  const std::vector<std::string> rooms = battle_maps();
  for (size_t m = 0; m < rooms.size(); ++m) {
    const std::string& room = rooms[m];
    if (only && room != only) continue;
    int e = 0, v = 0, t = 0, r = 0, l = 0;
    for (int s = first_seed; s <= last_seed; ++s) {
      // The attacker alternates with the seed and the map: the arrival points and the
      // structures' owner swap with it.
      const int attacker = (s + static_cast<int>(m)) % 2 == 1 ? 1 : 2;
      const Figures f = MapSoak(room, static_cast<uint64_t>(s), attacker, turns).play();
      e += f.ended, v += f.won, t += f.turns, r += f.razed + f.evacuated, l += f.loot;
      evacuated += f.evacuated, razed += f.razed;
    }
    const int n = last_seed - first_seed + 1;
    played += n, ended += e, won += v, all_turns += t, loot += l;
    std::printf("%s | %d/%d | %d | %.1f | %d | %d\n", room.c_str(), e, n, v, t / 2.0 / n, r, l);
    std::fflush(stdout);
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "all: %d played, %d ended, %.1f turns each, %d razed, %d evacuated, loot %d, %.0f s\n",
      played, ended, played ? all_turns / 2.0 / played : 0.0, razed, evacuated, loot, secs);
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace map_soak_test
