// The map's terrain and fog, painted into square pieces as the battle field is: a change of one
// tile (a countryside mark, a fog tile gone) paints again only the pieces it reaches into.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "strategic_map/art.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;

namespace strategic_map {

namespace {

constexpr uint64_t kTerrainKey = 0x4d54000001ull << 20;
constexpr uint64_t kFogKey = 0x4d46000001ull << 20;
constexpr int kPiece = 512;
// How far from its centre a tile paints: its hex and a decoration reaching up into the row above.
constexpr int kReach = 200;

struct Signature {
  uint64_t h = 1469598103934665603ull;
  void add(double v) {
    h ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 4)));
    h *= 1099511628211ull;
  }
};

bool reaches(const Instance& t, int left, int top, int w, int h) {
  return t.x + kReach > left && t.x - kReach < left + w && t.y + kReach > top &&
         t.y - kReach < top + h;
}

// Every piece in view, added to `layers`; `paint_one` draws one instance, `sign` adds what it
// shows; `draw`: shown now, else only painted when it must be (to be shown later in the frame).
template <class T, class Sign, class Paint>
void add_pieces(World& w, std::vector<Canvas::Layer>& layers, uint64_t key_base,
                const std::vector<T*>& items, int ground_frame, bool draw, Sign sign,
                Paint paint_one) {
  const int rw = w.room_width(), rh = w.room_height();
  const View& v = w.view;
  // Pieces the shutter still hides are painted once it uncovers them: its opening spreads a
  // map's first painting over the frames it takes.
  const ob_Parametri_Games_Sxvatka* shutter = w.first<ob_Parametri_Games_Sxvatka>();
  for (int top = 0; top < rh; top += kPiece) {
    if (top + kPiece <= v.y || top >= v.y + v.h) continue;
    for (int left = 0; left < rw; left += kPiece) {
      if (left + kPiece <= v.x || left >= v.x + v.w) continue;
      const int cw = std::min(kPiece, rw - left), ch = std::min(kPiece, rh - top);
      if (shutter && shutter->hides(left, top, cw, ch)) continue;
      std::vector<T*> here;
      Signature sig;
      for (T* t : items) {
        if (!reaches(*t, left, top, cw, ch)) continue;
        here.push_back(t);
        for (double val : {double(t->id()), t->x, t->y}) sig.add(val);
        sign(*t, sig);
      }
      const uint64_t key = key_base + static_cast<uint64_t>(top / kPiece) * 4096 +
                           static_cast<uint64_t>(left / kPiece);
      // Painted side by side: each piece reads only its own tiles, which nothing changes
      // meanwhile. The ground covers the whole piece.
      layers.push_back(
          {key, sig.h, double(left), double(top), cw, ch, ground_frame >= 0,
           [here = std::move(here), left, top, cw, ch, ground_frame, paint_one](Canvas& k) {
             if (ground_frame >= 0) {
               // Beyond the map's ragged edges the plain ground lies in shadow.
               const int ground = spr(art::kGround);
               for (int ty = top - top % 256; ty < top + ch; ty += 256)
                 for (int tx = left - left % 256; tx < left + cw; tx += 256)
                   k.draw_sprite_ext(ground, ground_frame, tx, ty, 1, 1, 0, make_colour(64, 64, 64),
                                     1);
             }
             for (T* t : here) paint_one(k, *t);
           },
           draw});
    }
  }
}

void add_fog_pieces(World& w, std::vector<Canvas::Layer>& layers, std::vector<ob_KF_Tuman*>& fog,
                    bool draw) {
  w.each<ob_KF_Tuman>([&](ob_KF_Tuman& t) { fog.push_back(&t); });
  add_pieces(
      w, layers, kFogKey, fog, -1, draw, [](const ob_KF_Tuman&, Signature&) {},
      [](Canvas& k, const ob_KF_Tuman& t) { t.paint(k); });
}

}  // namespace

namespace {

// The terrain's pieces in view, then the fog's, painted along with them to be shown later over
// the map's objects.
std::vector<Canvas::Layer> terrain_layers(World& w, int ground_frame) {
  std::vector<ob_Osn_Terr_Map*> tiles;
  w.each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) { tiles.push_back(&t); });
  // Top rows first: a decoration reaches up over the row above.
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  std::vector<Canvas::Layer> layers;
  add_pieces(
      w, layers, kTerrainKey, tiles, ground_frame, true,
      [](const ob_Osn_Terr_Map& t, Signature& s) {
        for (double val : {double(t.osn_Fon_KT), double(t.Dop_Fon_SP), double(t.Rashod_Xoda)})
          s.add(val);
        if (const auto* g = dynamic_cast<const ob_Terr_Trava_1*>(&t)) {
          s.add(g->stroika_N1);
          s.add(g->mesto);
        }
      },
      [](Canvas& k, const ob_Osn_Terr_Map& t) { t.paint(k); });
  std::vector<ob_KF_Tuman*> fog;
  add_fog_pieces(w, layers, fog, false);
  return layers;
}

}  // namespace

void draw_terrain_layer(World& w, Canvas& c, int ground_frame) {
  c.cached_layers(terrain_layers(w, ground_frame));
}

void paint_terrain_ahead(World& w, Canvas& c, int ground_frame) {
  c.paint_layers_ahead(terrain_layers(w, ground_frame));
}

void draw_fog_layer(World& w, Canvas& c) {
  std::vector<Canvas::Layer> layers;
  std::vector<ob_KF_Tuman*> fog;
  add_fog_pieces(w, layers, fog, true);
  c.cached_layers(layers);
}

}  // namespace strategic_map
