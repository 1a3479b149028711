#include "battle/field_layers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/field_tiles.h"
#include "battle/fog.h"
#include "battle/ground.h"
#include "battle/setup.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

namespace {

constexpr int kFieldLayerKey = 0x46470001;
constexpr int kLargestLayer = 4096;  // larger rooms draw tile by tile

ob_Instal_ZB* keeper(const World& w, const Canvas& c) {
  if (!c.raster() || w.room_width() > kLargestLayer || w.room_height() > kLargestLayer)
    return nullptr;
  return w.first<ob_Instal_ZB>();
}

struct Signature {
  uint64_t h = 1469598103934665603ull;
  void add(double v) {
    h ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 4)));
    h *= 1099511628211ull;
  }
};

}  // namespace

bool field_from_layer(const World& w, const Canvas& c) { return keeper(w, c) != nullptr; }

void draw_field_layer(World& w, Canvas& c) {
  ob_Instal_ZB* s = keeper(w, c);
  if (!s) return;
  std::vector<ob_Teksyra_Miss_Osn*> decorated;
  Signature sig;
  w.each<ob_Osn_Tekstur>([&](ob_Osn_Tekstur& t) {
    for (double v : {double(t.id()), t.x, t.y, double(t.osn_Fon_KT), double(t.left_sp)}) sig.add(v);
  });
  w.each<ob_Teksyra_Miss_Osn>([&](ob_Teksyra_Miss_Osn& t) {
    for (double v : {double(t.id()), t.x, t.y, double(t.osn_Fon_KT), double(t.left_sp),
                     double(t.akt_fon), double(t.Dop_Fon_SP), double(t.dfn)})
      sig.add(v);
    decorated.push_back(&t);
  });
  w.each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
    if (t.shown())
      for (double v : {double(t.id()), t.x, t.y}) sig.add(v);
  });
  // Without a raster every tile draws itself at its own depth; with one, the field is one
  // picture, painted again only when a tile changes.
  s->field_layer.frame = w.frame_number();
  auto paint = [&] {
    // The ground covers the room: the room's own colour shows only at its ragged edges.
    c.draw_rectangle_colour(0, 0, w.room_width(), w.room_height(), w.background_colour(), 1, false);
    w.each<ob_Osn_Tekstur>(
        [&](ob_Osn_Tekstur& t) { paint_ground(c, t.osn_Fon_KT, t.left_sp, t.x, t.y); });
    // Mission tiles in their drawing order: plain ground first, then decorations row by row.
    std::stable_sort(decorated.begin(), decorated.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (ob_Teksyra_Miss_Osn* t : decorated) t->paint(c);
    w.each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
      if (t.shown()) t.paint(c);
    });
  };
  // The ground rectangle covers the whole layer: it is opaque.
  c.cached_layer(kFieldLayerKey, sig.h, 0, 0, w.room_width(), w.room_height(), paint, true);
}

bool hidden_by_fog(const Instance& i) {
  const World& w = i.world();
  const ob_Instal_ZB* s = w.first<ob_Instal_ZB>();
  if (!s || s->field_layer.frame != w.frame_number()) return false;
  bool hidden = false;
  const_cast<World&>(w).each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
    if (!hidden && std::abs(t.x - i.x) < 60 && std::abs(t.y - i.y) < 50 && t.shown()) hidden = true;
  });
  return hidden;
}

}  // namespace battle
