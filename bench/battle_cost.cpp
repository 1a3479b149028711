// battle_cost [FRAMES]: the cost of one frame of a full battle in the battle room: 2 x 25 units
// on the field, the fog recounting its sight in every frame (the input lock held up, as during a
// move), area fire raising attack markers on every hex the side sees, the ground and the fog
// drawn. Prints the update (logic) and the draw cost per frame, headless with software drawing.
//
// battle_cost FRAMES campaign | ROOM: the same in a mission room (the largest campaign room for
// "campaign") with the units its map places, first under the same fog and area-fire load, then
// played by the computer on both sides, with the mean and the longest frame; the mission's
// briefing is closed first.
//
// battle_cost FRAMES explosions: the full battle under the same load with shells bursting on the
// field as in an artillery duel: a blast on a unit's hex every frame (small, big and extra in
// turn) and a unit's death every fifteen frames, with the particles they leave drawn.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/effects.h"
#include "battle/field_state.h"
#include "battle/fog.h"
#include "battle/units.h"
#include "missions/notebook.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

struct Cost {
  double update = 0, draw = 0;
};

// Every hex of the battle room but the two HQs', left to right in rows.
std::vector<std::pair<double, double>> hexes() {
  std::vector<std::pair<double, double>> v;
  for (int row = 0; row < 6; ++row) {
    const double y = 110 + 140 * row;
    const int n = row % 2 ? 7 : 8;
    for (int k = 0; k < n; ++k) {
      const double x = (row % 2 ? 175 : 70) + 210 * k;
      if (y == 390 && (x == 280 || x == 1330)) continue;
      v.push_back({x, y});
    }
  }
  return v;
}

template <class T>
void deploy(World& w, double x, double y) {
  T* u = w.create<T>(x, y);
  u->Klass = 7;
  u->HP = u->max_HP = 7;
  u->Atak = u->max_Atak = 3;
  u->Vistr = u->max_Vistr = 1;
  u->Skor = u->max_Skor = 2;
  u->ris_Ob_Issledovania = spr("ris_NR_LT_T26");
  u->Aktiv_Vid_Tumsn_Voini = 1;
}

// Frame i of the load: the fog recounts in every frame, as during an action, and every tenth
// frame an artillery selection takes the last one's markers away and raises new ones on every
// hex the side sees (each stays only over an enemy it can hit).
void loaded_frame(Harness& h, int i) {
  World& w = h.world();
  battle::set_input_lock(w, 2);
  if (i % 10 == 0) {
    battle::remove_markers(w);
    w.each<battle::ob_ZB_Tuman_Voini>([](battle::ob_ZB_Tuman_Voini& t) {
      t.At_Igrok = 1;
      t.Atak = 4;
      t.Vistr = 1;
    });
  }
  h.frames(1);
}

// Every frame cost of a stretch of frames.
struct Stretch {
  double update = 0, draw = 0, longest_update = 0, longest_frame = 0;
  int n = 0, longest_at = 0;
  void add(const World& w) {
    const double u = w.last_cost().update_ms, d = w.last_cost().draw_ms;
    update += u;
    draw += d;
    longest_update = std::max(longest_update, u);
    if (u + d > longest_frame) longest_frame = u + d, longest_at = n;
    ++n;
  }
  void print(const char* what) const {
    std::printf(
        "%s, %d frames: update %.3f ms (longest %.3f), draw %.3f ms, frame %.3f ms "
        "(longest %.3f, its frame %d)\n",
        what, n, update / n, longest_update, draw / n, (update + draw) / n, longest_frame,
        longest_at);
  }
};

// The campaign room of the largest area.
std::string largest_campaign_room(const Registry& r) {
  std::string best;
  double area = 0;
  for (const std::string& name : r.room_names()) {
    if (name.rfind("ZB_Miss_", 0) != 0 || name.size() < 9 ||
        std::string("RGWFA").find(name[8]) == std::string::npos)
      continue;
    const RoomDef* d = r.room(name);
    if (1.0 * d->width * d->height > area) area = 1.0 * d->width * d->height, best = name;
  }
  return best;
}

int mission_room(int frames, std::string room) {
  Harness h;
  if (room == "campaign") room = largest_campaign_room(h.game().registry());
  if (room.empty() || !h.room(room)) {
    std::fprintf(stderr, "no room %s\n", room.c_str());
    return 1;
  }
  World& w = h.world();
  h.game().canvas().set_raster(true);
  h.frames(30);  // the placed models have become units
  // The mission's briefing is closed, as a player closes it before playing.
  for (int i = 0; i < 200 && w.count<ob_Bloknot_Miss>() > 0; ++i) {
    if (const auto* n = w.first<ob_Bloknot_Miss>(); n && n->Aktiv == 2) h.press(800, 300);
    h.frames(1);
  }
  std::printf("%s, %d x %d, %d units, %d fog tiles, %d instances\n", room.c_str(), w.room_width(),
              w.room_height(), w.count<ob_Osn_Units>(), w.count<battle::ob_ZB_Tuman_Voini>(),
              w.count<Instance>());
  Stretch load;
  for (int i = 0; i < frames; ++i) {
    loaded_frame(h, i);
    load.add(w);
  }
  battle::remove_markers(w);
  load.print("fog recount and area fire in every frame");
  // The computer plays side 1 beside the mission's own on side 2.
  if (const TypeInfo* t = w.registry().find("ob_AI_Atak")) w.create(*t, 0, 0);
  Stretch play;
  for (int i = 0; i < frames * 10; ++i) {
    h.frames(1);
    play.add(w);
  }
  play.print("computer against computer");
  return 0;
}

// Frame i of the explosions: the load, one shell on a unit's hex and, every fifteenth frame, a
// unit's death (the effect alone: the unit stays, so that the field keeps its load).
void explosions_frame(Harness& h, int i) {
  World& w = h.world();
  std::vector<ob_Osn_Units*> units;
  w.each<ob_Osn_Units>([&](ob_Osn_Units& u) { units.push_back(&u); });
  if (!units.empty()) {
    const ob_Osn_Units* u = units[static_cast<size_t>(i * 7) % units.size()];
    static const char* const blasts[] = {"ob_Effekt_LP", "ob_Effekt_TP", "ob_Effekt_STP"};
    battle::hit_effect_at(w, blasts[i % 3], u->x, u->y);
    if (i % 15 == 0) {
      const ob_Osn_Units* d = units[static_cast<size_t>(i * 11 + 3) % units.size()];
      battle::death_effect(w, (i / 15) % 2 ? 2 : 7, d->x, d->y);
    }
  }
  loaded_frame(h, i);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const bool explosions = argc > 2 && std::string(argv[2]) == "explosions";
  if (argc > 2 && !explosions) return mission_room(frames, argv[2]);
  Harness h;
  if (!h.room("Zona_Boia")) {
    std::fprintf(stderr, "no battle room\n");
    return 1;
  }
  World& w = h.world();
  h.game().canvas().set_raster(true);
  h.frames(10);
  Cost empty;
  for (int i = 0; i < 60; ++i) {
    h.frames(1);
    empty.update += w.last_cost().update_ms;
    empty.draw += w.last_cost().draw_ms;
  }
  std::printf("field alone (ground, fog, HQs): update %.3f ms, draw %.3f ms per frame\n",
              empty.update / 60, empty.draw / 60);
  // Side 1 fills the left of the field, side 2 the right; the seven hexes too many hold a
  // second unit of their side, a little aside.
  const auto all = hexes();
  const size_t half = all.size() / 2;
  for (int i = 0; i < 25; ++i) {
    const auto [x1, y1] = all[i % half];
    const auto [x2, y2] = all[all.size() - 1 - i % (all.size() - half)];
    const double off = i >= static_cast<int>(half) ? 30 : 0;
    deploy<ob_Unit_At>(w, x1 + off, y1);
    deploy<ob_Unit_Ob>(w, x2 - off, y2);
  }
  h.game().canvas().set_raster(true);
  h.frames(10);
  Cost c;
  const int painted0 = h.game().canvas().layers_painted();
  const int kept0 = h.game().canvas().starts_kept();
  double longest = 0, particles = 0;
  int most_particles = 0;
  for (int i = 0; i < frames; ++i) {
    if (explosions)
      explosions_frame(h, i);
    else
      loaded_frame(h, i);
    c.update += w.last_cost().update_ms;
    c.draw += w.last_cost().draw_ms;
    longest = std::max(longest, w.last_cost().update_ms + w.last_cost().draw_ms);
    particles += w.particles().particle_count();
    most_particles = std::max(most_particles, w.particles().particle_count());
  }
  int markers = 0;
  if (const TypeInfo* m = w.registry().find("ob_Osn_Znach_At_Un")) markers = w.count(*m);
  std::printf("battle room, %d units, %d fog tiles, %d attack markers standing, %d frames\n",
              w.count<ob_Osn_Units>(), w.count<battle::ob_ZB_Tuman_Voini>(), markers, frames);
  std::printf("layers painted %.1f per frame\n",
              1.0 * (h.game().canvas().layers_painted() - painted0) / frames);
  std::printf("frames started from the field kept as it stood: %d of %d\n",
              h.game().canvas().starts_kept() - kept0, frames);
  std::printf("update %.3f ms per frame\n", c.update / frames);
  std::printf("draw   %.3f ms per frame (software, headless)\n", c.draw / frames);
  std::printf("frame  %.3f ms per frame (longest %.3f)\n", (c.update + c.draw) / frames, longest);
  if (explosions)
    std::printf("particles %.0f per frame (most %d)\n", particles / frames, most_particles);
  return 0;
}
