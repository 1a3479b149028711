#pragma once
// What the test players of the battle maps share: how far each hex lies from the nearest enemy
// division for a division walking there, and which of a selected division's move markers to
// take.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "divisions/division.h"
#include "divisions/markers.h"
#include "platform/world.h"
#include "strategic_map/structures.h"
#include "strategic_map/terrain.h"

namespace map_player {

// Every division of side 1 standing when the turn's play begins takes up to three actions, as
// long as `act` finds one for it (by id: an action may end a division).
inline void play_side_1(stalvorn::World& w, const std::function<bool(int id)>& act) {
  std::vector<int> own;
  w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (d.Igrok == 1 && d.Aktiv_D == 0) own.push_back(d.id());
  });
  for (int id : own)
    for (int n = 0; n < 3 && act(id); ++n) {
    }
}

// Steps from a hex to the nearest enemy (a division of side 2 standing on the map) over the
// hexes a division can enter, so that the player walks round forests and walls; far off when no
// enemy can be reached. Laid out at the first question after clear(), since a turn moves them.
class EnemyDistance {
 public:
  void clear() { steps_.clear(); }
  double operator()(stalvorn::World& w, double x, double y) {
    if (steps_.empty()) lay_out(w);
    const auto it = steps_.find(key(x, y));
    return it == steps_.end() ? 1e9 : it->second;
  }

 private:
  using Hex = std::pair<int, int>;
  static Hex key(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }
  void lay_out(stalvorn::World& w) {
    std::set<Hex> open;
    w.each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) {
      if (t.Rashod_Xoda < strategic_map::kBlockedCost) open.insert(key(t.x, t.y));
    });
    std::vector<Hex> queue;
    w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& e) {
      if (e.Igrok == 2 && e.Aktiv_Perexod == 3 && steps_.emplace(key(e.x, e.y), 0).second)
        queue.push_back(key(e.x, e.y));
    });
    for (size_t i = 0; i < queue.size(); ++i) {
      const Hex at = queue[i];
      for (const divisions::Neighbour& n : divisions::kNeighbours) {
        const Hex next = key(at.first + n.dx, at.second + n.dy);
        if (open.count(next) && steps_.emplace(next, steps_[at] + 1).second) queue.push_back(next);
      }
    }
  }
  std::map<Hex, int> steps_;
};

// Whether the division stands on a structure, which it then holds rather than leaves.
inline bool on_structure(stalvorn::World& w, const ob_Osn_Shtab& d) {
  bool on = false;
  w.each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) { on = on || (s.x == d.x && s.y == d.y); });
  return on;
}

// The move marker of the selected division to tap: the step onto a structure it `wants`, else
// the step nearest an enemy, among those its points pay for; nullptr when there is none.
inline ob_Osn_Znach_G* best_move(stalvorn::World& w, const ob_Osn_Shtab& d, EnemyDistance& enemy,
                                 const std::function<bool(const ob_Osn_Vnech_Stroi&)>& wants) {
  ob_Osn_Znach_G* best = nullptr;
  double best_score = 1e18;
  w.each<ob_Osn_Znach_G>([&](ob_Osn_Znach_G& m) {
    if (m.Isp_Skor_Sch <= 0 || m.Isp_Skor_Sch > d.Skor_Sch) return;
    double score = enemy(w, m.x, m.y);
    w.each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) {
      if (s.x == m.x && s.y == m.y && wants(s)) score = -1;
    });
    if (score < best_score) best_score = score, best = &m;
  });
  return best;
}

}  // namespace map_player
