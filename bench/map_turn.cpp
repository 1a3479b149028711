// map_turn [TURNS]: the map computer's turn on a battle map by the number of its divisions (0, 1,
// 2, 4 and 8, with two of side 1 far off), each count in a process of its own: for each of TURNS
// (3) turns the frames from side 1's End Turn until side 1 may act again, the logic per frame
// (mean and longest), and where the frames went: the hand-over of the turn, the cycle's own
// phases, the walker's poll time-out, its way to a division, the targets, the probe, the cancel
// count, the map locked while a division walks, and auto-battles; "moving" counts the frames in
// which any division moved. Headless, not rasterised, back to back.
//
// map_turn autobattle [GROUPS]: an auto-battle of two divisions of GROUPS (4) groups each, side 1
// attacking: its frames, and the logic and the software drawing per frame (mean and longest).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/child.h"
#include "bench/map_game.h"
#include "campaign/battle_result.h"
#include "divisions/markers.h"

using namespace stalvorn;

namespace {

std::string phase(World& w) {
  if (w.count<ob_Osn_Avtoboi>() > 0) return "auto-battle";
  const auto* bar = w.first<ob_MM_obnovit>();
  if (bar && bar->Aktiv_Blok > 0) return "map locked";
  const auto* ai = w.first<ob_Osn_AI_Map>();
  if (!ai || ai->Xod_AI == 0) return "hand-over";
  if (ai->cicl_deistv != 5) return "cycle phase " + std::to_string(ai->cicl_deistv);
  const auto* k = w.first<ob_Xodilka_AI>();
  if (!k) return "no walker";
  if (w.count<ob_Michonok_GK>() > 0) return "probe";
  if (k->Otmena > 0) return "cancel count";
  if (k->taimer_prov_Signal > 0) return "poll time-out";
  if (k->Aktiv == 1 || k->Aktiv == 2) return "walker to division";
  if (k->Aktiv >= 3 && k->Aktiv <= 5) return "targets";
  return "walker state " + std::to_string(k->Aktiv);
}

int turns_with(int divisions, int turns) {
  HarnessOptions o;
  o.wait_for_files = false;
  Harness h(o);
  World& w = h.world();
  auto* record = bench_map::enter_map(h, "Map_ZB_v1");
  if (!record) return 1;
  bench_map::division(w, 1, 1, 3);
  bench_map::division(w, 1, 1, 7);
  for (int i = 0; i < divisions; ++i) bench_map::division(w, 2, 12 - (i / 4), 2 + 2 * (i % 4));
  h.frames(30);
  for (int t = 1; t <= turns; ++t) {
    for (int guard = 0; guard < 600 && !bench_map::players_turn(w); ++guard) h.frames(1);
    if (w.count<ob_Osn_AI_Map>() == 0) {
      std::printf("%3d divisions, turn %d: no computer player left (the map is won)\n", divisions,
                  t);
      return 0;
    }
    if (!bench_map::end_turn(h)) {
      std::printf("%3d divisions: no End Turn in turn %d\n", divisions, t);
      return 1;
    }
    std::map<std::string, int> where;
    std::vector<std::pair<double, double>> at;
    int frames = 0, moving = 0;
    double logic = 0, longest = 0;
    // The tap's two frames handed the turn over; the turn runs until side 1 may act again.
    while (!bench_map::players_turn(w) && frames < 20000) {
      h.frames(1);
      ++frames;
      const double ms = w.last_cost().update_ms;
      logic += ms;
      longest = std::max(longest, ms);
      ++where[phase(w)];
      std::vector<std::pair<double, double>> now;
      w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { now.push_back({d.x, d.y}); });
      if (now != at && !at.empty()) ++moving;
      at = std::move(now);
    }
    std::printf(
        "%3d divisions, turn %d: %4d frames (%d moving), logic %.3f ms a frame (longest %.3f)\n",
        divisions, t, frames, moving, logic / std::max(1, frames), longest);
    for (const auto& [what, n] : where) std::printf("      %-22s %4d\n", what.c_str(), n);
  }
  return 0;
}

int autobattle(int groups) {
  HarnessOptions o;
  o.wait_for_files = false;
  Harness h(o);
  World& w = h.world();
  auto* record = bench_map::enter_map(h, "Map_ZB_v1");
  if (!record) return 1;
  if (!w.first<ob_Stat_Boia>()) w.create<ob_Stat_Boia>(0, 0);
  ob_Osn_Shtab* ours = bench_map::division(w, 1, 4, 4, groups);
  bench_map::division(w, 2, 5, 4, groups);
  ours->Avtoboi = 1;
  h.game().canvas().set_raster(true);
  h.frames(5);
  h.tap(ours->x - w.view.x, ours->y - w.view.y);
  h.frames(2);
  auto* marker = w.first<ob_Osn_Znach_At>();
  if (!marker) {
    std::fprintf(stderr, "map_turn: no attack marker\n");
    return 1;
  }
  h.hold(marker->x - w.view.x, marker->y - w.view.y, 1);
  int frames = 0;
  double logic = 0, draw = 0, longest_logic = 0, longest_draw = 0;
  while (w.count<ob_Osn_Avtoboi>() > 0 && frames < 20000) {
    h.frames(1);
    ++frames;
    logic += w.last_cost().update_ms;
    draw += w.last_cost().draw_ms;
    longest_logic = std::max(longest_logic, w.last_cost().update_ms);
    longest_draw = std::max(longest_draw, w.last_cost().draw_ms);
  }
  std::printf(
      "auto-battle, %d groups a side: %d frames, logic %.3f ms a frame (longest %.3f), drawing "
      "%.3f ms (longest %.3f), software\n",
      groups, frames, logic / std::max(1, frames), longest_logic, draw / std::max(1, frames),
      longest_draw);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "autobattle") {
    const int groups = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 4) : 4;
    return run_in_child([&] { return autobattle(groups); }) ? 0 : 1;
  }
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  int rc = 0;
  for (int n : {0, 1, 2, 4, 8})
    if (!run_in_child([&] { return turns_with(n, turns); })) rc = 1;
  return rc;
}
