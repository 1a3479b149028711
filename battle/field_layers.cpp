#include "battle/field_layers.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "battle/field_tiles.h"
#include "battle/fog.h"
#include "battle/ground.h"
#include "battle/setup.h"
#include "battle/unit_draw.h"
#include "battle/units.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

namespace {

constexpr uint64_t kFieldLayerKey = 0x46470001ull << 24;
constexpr int kLargestLayer = 4096;  // larger rooms draw tile by tile
constexpr int kChunk = 512;
// How far from its centre a tile paints: the hex, a decoration reaching up, a building.
constexpr int kTileReach = 200;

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

namespace {

int chunk_size = kChunk;

// What paints into the field: each tile and what it adds to the signature of the pieces it
// reaches into.
struct Piece {
  const Instance* tile;
  int kind;  // 0 ground, 1 mission tile, 2 fog
};

}  // namespace

void set_field_chunk(int size) { chunk_size = size > 0 ? size : kChunk; }

void draw_field_layer(World& w, Canvas& c) {
  ob_Instal_ZB* s = keeper(w, c);
  if (!s) return;
  // Every tile in its drawing order: plain ground, mission tiles row by row, then the fog.
  std::vector<Piece> pieces;
  w.each<ob_Osn_Tekstur>([&](ob_Osn_Tekstur& t) { pieces.push_back({&t, 0}); });
  std::vector<ob_Teksyra_Miss_Osn*> decorated;
  w.each<ob_Teksyra_Miss_Osn>([&](ob_Teksyra_Miss_Osn& t) { decorated.push_back(&t); });
  std::stable_sort(decorated.begin(), decorated.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (ob_Teksyra_Miss_Osn* t : decorated) pieces.push_back({t, 1});
  w.each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
    if (t.shown()) pieces.push_back({&t, 2});
  });
  s->field_layer.frame = w.frame_number();
  // The field is cut into square pieces, each a layer of its own: a change of one tile paints
  // again only the pieces it reaches into, and a piece out of view is not painted at all.
  const int rw = w.room_width(), rh = w.room_height(), n = chunk_size;
  const View& v = w.view;
  CachedLayer& grid = s->field_layer;
  if (grid.side != n) {
    // A room of one piece is one piece wherever the view stands.
    auto from = [n](double view, int size) {
      return size <= n ? 0 : ((static_cast<int>(std::floor(view)) % n) + n) % n;
    };
    grid.side = n, grid.grid_x = from(v.x, rw), grid.grid_y = from(v.y, rh);
  }
  // The first row and column reach from the room's edge to where the grid begins.
  auto starts = [n](int from, int size) {
    std::vector<std::pair<int, int>> out;  // start, length
    for (int at = from > 0 ? from - n : 0; at < size; at += n)
      out.emplace_back(std::max(at, 0), std::min(at + n, size) - std::max(at, 0));
    return out;
  };
  std::vector<Canvas::Layer> layers;
  const auto rows = starts(grid.grid_y, rh), columns = starts(grid.grid_x, rw);
  for (size_t row = 0; row < rows.size(); ++row) {
    const int top = rows[row].first, ch = rows[row].second;
    if (top + ch <= v.y || top >= v.y + v.h) continue;
    for (size_t column = 0; column < columns.size(); ++column) {
      const int left = columns[column].first, cw = columns[column].second;
      if (left + cw <= v.x || left >= v.x + v.w) continue;
      std::vector<const Piece*> ground, fog;
      // The ground and its decorations lie below all fog: a piece whose fog alone changed (a
      // unit's view, End Turn) paints only its fog, over the ground as it was painted.
      Signature below, above;
      // Where the piece lies, too: its key is its place in the grid, which a field laid from
      // another view puts elsewhere.
      for (double val : {double(left), double(top), double(cw), double(ch)}) below.add(val);
      for (const Piece& p : pieces) {
        const Instance& t = *p.tile;
        if (t.x + kTileReach <= left || t.x - kTileReach >= left + cw || t.y + kTileReach <= top ||
            t.y - kTileReach >= top + ch)
          continue;
        (p.kind == 2 ? fog : ground).push_back(&p);
        Signature& sig = p.kind == 2 ? above : below;
        for (double val : {double(p.kind), double(t.id()), t.x, t.y}) sig.add(val);
        if (p.kind == 0) {
          const auto& g = static_cast<const ob_Osn_Tekstur&>(t);
          for (double val : {double(g.osn_Fon_KT), double(g.left_sp)}) sig.add(val);
        } else if (p.kind == 1) {
          const auto& m = static_cast<const ob_Teksyra_Miss_Osn&>(t);
          for (double val : {double(m.osn_Fon_KT), double(m.left_sp), double(m.akt_fon),
                             double(m.Dop_Fon_SP), double(m.dfn)})
            sig.add(val);
        }
      }
      const uint64_t version = below.h * 1099511628211ull ^ above.h;  // both parts
      const uint64_t key = kFieldLayerKey + 1 + static_cast<uint64_t>(row) * 4096 + column;
      const int back = w.background_colour();
      // The ground rectangle covers each piece: it is opaque. The pieces are painted side by
      // side, so each reads only its tiles, which nothing changes meanwhile.
      Canvas::Layer l{
          key, version, double(left), double(top), cw, ch, true, [fog = std::move(fog)](Canvas& c) {
            for (const Piece* p : fog) static_cast<const ob_ZB_Tuman_Voini&>(*p->tile).paint(c);
          }};
      l.below = [ground = std::move(ground), left, top, cw, ch, back](Canvas& c) {
        // The ground covers the room: the room's own colour shows only at its ragged edges.
        c.draw_rectangle_colour(left, top, left + cw, top + ch, back, 1, false);
        for (const Piece* p : ground) {
          if (p->kind == 0) {
            const auto& g = static_cast<const ob_Osn_Tekstur&>(*p->tile);
            paint_ground(c, g.osn_Fon_KT, g.left_sp, g.x, g.y);
          } else {
            static_cast<const ob_Teksyra_Miss_Osn&>(*p->tile).paint(c);
          }
        }
      };
      l.below_version = below.h;
      // Painted as the part of one layer of the whole field that it is.
      l.piece_x = left, l.piece_y = top;
      layers.push_back(std::move(l));
    }
  }
  // Units that must be painted again (the first frame they are seen, a changed number) are
  // painted in the same round as the pieces, and shown at their own depth later in the frame.
  w.each<ob_Osn_Units>([&](ob_Osn_Units& u) {
    if (u.is<ob_Osn_Unit_At_Schtab>() || u.is<ob_Osn_Unit_Ob_Schtab>() || !unit_drawn(u)) return;
    Canvas::Layer l = unit_layer(u);
    l.draw = false;
    layers.push_back(std::move(l));
  });
  c.cached_layers(layers);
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
