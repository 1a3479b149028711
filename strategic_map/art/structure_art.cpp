// The battle-map structures' own pictures. The kinds are seen at 0.4, three to a hex, beside the
// city's buildings, so they share the cities' look: a patch of trodden ground under a bold block
// with a dark edge. Fire, the evacuation convoy, the ruin and the store badge are drawn at full
// size over the map.
#include <cmath>
#include <string>
#include <vector>

#include "battle/art/paint.h"
#include "platform/assets.h"
#include "platform/paint.h"
#include "strategic_map/structures.h"

using namespace stalvorn;
namespace ba = battle::art;

namespace strategic_map::art {
namespace {

constexpr int kEarth = make_colour(150, 138, 104);
constexpr int kWindow = make_colour(255, 228, 140);

int ix(double v) { return static_cast<int>(std::lround(v)); }

void block(Pixmap& p, double x1, double y1, double x2, double y2, int colour) {
  p.fill_rect(ix(x1 - 3), ix(y1 - 3), ix(x2 + 3), ix(y2 + 3), kIconEdge);
  p.fill_rect(ix(x1), ix(y1), ix(x2), ix(y2), colour);
}

void roof(Pixmap& p, double x1, double x2, double y, double h, int colour) {
  p.fill_polygon({{x1 - 6, y + 2}, {(x1 + x2) / 2, y - h - 4}, {x2 + 6, y + 2}}, kIconEdge);
  p.fill_polygon({{x1 - 2, y}, {(x1 + x2) / 2, y - h}, {x2 + 2, y}}, colour);
}

// The oval of ground every kind stands on, as the city's cells do.
void base(Pixmap& p, int ground = kEarth) {
  const double cx = p.width() / 2.0, cy = p.height() * 0.72;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double dx = (x - cx) / 74.0, dy = (y - cy) / 34.0;
      const double d = dx * dx + dy * dy;
      if (d < 1)
        p.set(x, y, d > 0.85 ? kIconEdge : ba::shade(ground, 0.9 + 0.2 * ba::fbm(x, y, 9, 3)));
    }
}

void grain_farm(Pixmap& p) {
  base(p, make_colour(214, 180, 74));
  // Rows of ripe wheat across the field.
  for (double y = 100; y < 142; y += 8)
    p.line(18 + (y - 100) * 0.4, y, 142 - (y - 100) * 0.4, y - 4, 3, make_colour(170, 128, 40));
  // A red barn with a white-trimmed door, a silo with a dome, a haystack.
  block(p, 30, 66, 88, 106, make_colour(176, 58, 42));
  roof(p, 30, 88, 66, 22, make_colour(96, 60, 44));
  p.fill_rect(50, 82, 68, 106, kIconEdge);
  p.fill_rect(53, 85, 65, 106, make_colour(230, 220, 200));
  p.line(53, 85, 65, 106, 2, make_colour(176, 58, 42));
  p.line(65, 85, 53, 106, 2, make_colour(176, 58, 42));
  block(p, 98, 44, 118, 106, make_colour(196, 196, 200));
  for (double y = 54; y < 104; y += 10) p.line(98, y, 118, y, 1.5, make_colour(150, 150, 156));
  p.fill_circle(108, 44, 13, kIconEdge);
  p.fill_circle(108, 44, 10, make_colour(150, 156, 164));
  p.fill_rect(95, 44, 121, 48, make_colour(196, 196, 200));
  p.fill_circle(134, 106, 14, kIconEdge);
  p.fill_circle(134, 106, 11, make_colour(232, 200, 96));
  p.fill_rect(120, 106, 148, 112, make_colour(214, 180, 74));
}

void cattle_farm(Pixmap& p) {
  base(p, make_colour(112, 150, 70));
  // A long whitewashed cowshed with a dark roof and a row of small windows.
  block(p, 22, 60, 118, 92, make_colour(222, 212, 186));
  roof(p, 22, 118, 60, 18, make_colour(110, 52, 42));
  for (double x = 30; x < 112; x += 16) p.fill_rect(ix(x), 70, ix(x + 8), 76, kIconEdge);
  p.fill_rect(60, 78, 78, 92, make_colour(96, 66, 44));
  // The paddock fence and two cows.
  for (double x = 16; x < 148; x += 14) p.line(x, 132, x, 114, 4, kIconEdge);
  p.line(14, 118, 148, 118, 4, make_colour(150, 110, 70));
  p.line(14, 127, 148, 127, 4, make_colour(150, 110, 70));
  auto cow = [&](double cx, double cy, bool left) {
    const double s = left ? -1 : 1;
    p.fill_circle(cx, cy, 11, kIconEdge);
    p.fill_rect(ix(cx - 14), ix(cy - 8), ix(cx + 14), ix(cy + 7), kIconEdge);
    p.fill_rect(ix(cx - 12), ix(cy - 6), ix(cx + 12), ix(cy + 5), make_colour(240, 238, 230));
    p.fill_circle(cx - 4, cy - 1, 4, kIconEdge);
    p.fill_circle(cx + 6, cy + 1, 3, kIconEdge);
    p.fill_circle(cx + s * 17, cy - 6, 6, kIconEdge);
    p.fill_circle(cx + s * 17, cy - 6, 4, make_colour(230, 200, 180));
    for (double lx : {cx - 9, cx - 4, cx + 5, cx + 10})
      p.line(lx, cy + 6, lx, cy + 14, 3, kIconEdge);
  };
  cow(56, 100, true);
  cow(112, 104, false);
  p.fill_circle(136, 70, 12, make_colour(96, 140, 60));  // a tree by the shed
  p.line(136, 92, 136, 76, 4, kIconEdge);
}

void sawmill(Pixmap& p) {
  base(p);
  // An open timber shed with a great saw blade at its front.
  block(p, 20, 58, 92, 104, make_colour(150, 108, 66));
  for (double x = 26; x < 90; x += 10) p.line(x, 60, x, 102, 2, make_colour(118, 82, 50));
  roof(p, 20, 92, 58, 20, make_colour(84, 66, 50));
  p.fill_circle(56, 94, 18, kIconEdge);
  p.fill_circle(56, 94, 15, make_colour(200, 204, 212));
  for (int k = 0; k < 12; ++k) {
    const double a = k * 0.5236;
    p.fill_circle(56 + std::cos(a) * 16, 94 + std::sin(a) * 16, 2.5, make_colour(200, 204, 212));
  }
  p.fill_circle(56, 94, 4, kIconEdge);
  // Stacked logs, ends towards us, and a pile of sawn planks.
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3 - row; ++k) {
      const double lx = 106 + k * 16 + row * 8, ly = 118 - row * 14;
      p.fill_circle(lx, ly, 9, kIconEdge);
      p.fill_circle(lx, ly, 6.5, make_colour(220, 176, 116));
      p.ring(lx, ly, 3.5, 1, make_colour(170, 120, 70));
    }
  for (int k = 0; k < 3; ++k)
    block(p, 24, 118 + k * 7, 84, 121 + k * 7, make_colour(226, 190, 130));
}

void mine(Pixmap& p) {
  base(p, make_colour(128, 120, 104));
  // A spoil heap behind, a brick engine house, the head frame with its wheel.
  p.fill_polygon({{10, 122}, {52, 52}, {96, 122}}, kIconEdge);
  p.fill_polygon({{16, 120}, {52, 58}, {90, 120}}, make_colour(64, 60, 58));
  p.fill_polygon({{52, 58}, {90, 120}, {60, 120}}, make_colour(48, 46, 46));
  block(p, 28, 98, 64, 124, make_colour(170, 80, 56));
  p.fill_rect(40, 106, 50, 124, kIconEdge);
  p.line(92, 124, 112, 34, 7, kIconEdge);
  p.line(134, 124, 112, 34, 7, kIconEdge);
  p.line(98, 96, 128, 96, 5, kIconEdge);
  p.line(104, 66, 122, 66, 5, kIconEdge);
  p.line(92, 124, 112, 34, 3, make_colour(96, 100, 108));
  p.line(134, 124, 112, 34, 3, make_colour(96, 100, 108));
  p.fill_circle(112, 34, 14, kIconEdge);
  p.ring(112, 34, 9, 3, make_colour(190, 190, 198));
  p.line(112, 34, 72, 110, 2, kIconEdge);  // the cable to the winding house
  // A loaded tub on its rails.
  p.line(70, 136, 150, 136, 3, kIconEdge);
  block(p, 118, 118, 140, 130, make_colour(120, 124, 130));
  p.fill_circle(125, 120, 5, make_colour(34, 32, 32));
  p.fill_circle(133, 119, 5, make_colour(34, 32, 32));
  p.fill_circle(122, 134, 3.5, kIconEdge);
  p.fill_circle(136, 134, 3.5, kIconEdge);
}

void derrick(Pixmap& p, double x, double top, double bottom, double half) {
  p.line(x - half, bottom, x, top, 6, kIconEdge);
  p.line(x + half, bottom, x, top, 6, kIconEdge);
  for (int k = 1; k < 4; ++k) {
    const double y = bottom - (bottom - top) * k / 4, w = half * (1 - k / 4.0);
    p.line(x - w, y, x + w, y, 4, kIconEdge);
  }
  p.line(x - half, bottom, x, top, 2.5, make_colour(150, 150, 160));
  p.line(x + half, bottom, x, top, 2.5, make_colour(150, 150, 160));
}

void oil_field(Pixmap& p) {
  base(p, make_colour(160, 140, 100));
  // A black pool of spilt oil, two derricks and a nodding pump.
  ba::soft_ellipse(p, 54, 128, 30, 8, make_colour(20, 18, 16), 0.9);
  derrick(p, 46, 24, 118, 20);
  derrick(p, 92, 46, 112, 14);
  p.fill_rect(108, 118, 146, 124, kIconEdge);
  p.line(116, 120, 126, 96, 5, kIconEdge);
  p.line(136, 120, 126, 96, 5, kIconEdge);
  p.line(104, 100, 150, 88, 7, kIconEdge);
  p.line(105, 100, 149, 88, 3, make_colour(226, 170, 40));
  p.fill_polygon({{146, 80}, {156, 88}, {150, 104}, {142, 96}}, kIconEdge);
  p.line(106, 100, 106, 118, 2, kIconEdge);
  // A storage tank.
  p.fill_circle(132, 60, 15, kIconEdge);
  block(p, 118, 60, 146, 78, make_colour(206, 204, 196));
  p.fill_circle(132, 60, 12, make_colour(206, 204, 196));
  p.line(118, 68, 146, 68, 2, make_colour(170, 60, 40));
}

void winery(Pixmap& p) {
  base(p, make_colour(136, 150, 84));
  // Vine rows heavy with grapes, a stone cellar house with an arched door, barrels.
  for (int r = 0; r < 4; ++r) {
    const double ly = 96 + r * 12, x1 = 14 + r * 3, x2 = 86 - r * 2;
    p.line(x1, ly, x2, ly, 4, kIconEdge);
    for (double x = x1 + 3; x < x2; x += 9) {
      p.fill_circle(x, ly - 4, 5, make_colour(70, 120, 50));
      p.fill_circle(x + 2, ly - 1, 3, make_colour(110, 40, 110));
    }
  }
  block(p, 92, 62, 142, 108, make_colour(214, 200, 168));
  for (double y = 70; y < 106; y += 9)
    for (double x = 96 + (static_cast<int>(y) % 2) * 6; x < 140; x += 12)
      p.rect_outline(ix(x), ix(y), ix(x + 10), ix(y + 7), make_colour(180, 164, 132));
  roof(p, 92, 142, 62, 20, make_colour(170, 70, 50));
  p.fill_circle(117, 96, 10, kIconEdge);
  p.fill_rect(107, 96, 127, 108, kIconEdge);
  p.fill_circle(117, 96, 7, make_colour(96, 60, 40));
  p.fill_rect(110, 96, 124, 108, make_colour(96, 60, 40));
  for (double bx : {100.0, 136.0}) {
    p.fill_circle(bx, 120, 8, kIconEdge);
    p.fill_circle(bx, 120, 6, make_colour(150, 96, 52));
    p.line(bx - 6, 117, bx + 6, 117, 1.5, kIconEdge);
    p.line(bx - 6, 123, bx + 6, 123, 1.5, kIconEdge);
  }
}

// What a razed or evacuated structure leaves: a scorched patch with the blackened stumps of
// brick walls, a fallen beam and rubble, wide enough to mark its hex.
void ruin(Pixmap& p) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double n = ba::fbm(x, y, 18, 21);
      const double dx = (x - cx) / 92.0, dy = (y - cy) / 62.0;
      const double d = std::hypot(dx, dy) + (n - 0.5) * 0.35;
      if (d >= 1) continue;
      const int ash = ba::mix(make_colour(34, 30, 28), make_colour(96, 86, 74), n * n * 1.6);
      p.set(x, y, ash, std::clamp((1 - d) * 6, 0.0, 0.9));
    }
  const int brick = make_colour(150, 70, 50), soot = make_colour(44, 36, 32);
  // A wall stump: brick below, soot where the fire licked it, a broken top and an empty window.
  auto stump = [&](double x, double base_y, double w, double h, double seed) {
    std::vector<std::pair<double, double>> outline = {{x, base_y}};
    for (int k = 0; k <= 6; ++k) {
      const double t = k / 6.0;
      const double top = h * (0.45 + 0.55 * ba::hash01(k, static_cast<int>(seed), 17));
      outline.push_back({x + w * t, base_y - top});
    }
    outline.push_back({x + w, base_y});
    std::vector<std::pair<double, double>> rim;
    for (auto [px, py] : outline) rim.push_back({px + (px < x + w / 2 ? -2 : 2), py - 2});
    rim.front().second = rim.back().second = base_y + 2;
    p.fill_polygon(rim, kIconEdge);
    p.fill_polygon(outline, brick);
    for (double ly = base_y - 6; ly > base_y - h; ly -= 6)
      p.line(x + 1, ly, x + w - 1, ly, 1, make_colour(112, 52, 40), 0.8);
    for (int y = ix(base_y - h - 2); y < ix(base_y); ++y)
      for (int xx = ix(x); xx <= ix(x + w); ++xx) {
        const double up = (base_y - y) / h;
        if (up > 0.45) p.blend(xx, y, soot, std::min(0.85, (up - 0.45) * 2.2));
      }
    p.fill_rect(ix(x + w * 0.35), ix(base_y - h * 0.42), ix(x + w * 0.6), ix(base_y - h * 0.12),
                kIconEdge);
  };
  stump(cx - 72, cy + 6, 46, 38, 1);
  stump(cx + 14, cy - 12, 52, 30, 2);
  stump(cx - 16, cy + 38, 28, 18, 3);
  // A charred beam across the rubble.
  p.line(cx - 34, cy + 22, cx + 36, cy - 2, 8, kIconEdge);
  p.line(cx - 34, cy + 22, cx + 36, cy - 2, 4, make_colour(70, 50, 36));
  p.line(cx - 20, cy + 16, cx + 20, cy + 3, 1.5, make_colour(230, 110, 40), 0.7);
  // Broken brick and stone.
  for (int k = 0; k < 34; ++k) {
    const double a = ba::hash01(k, 1, 5) * 6.283, r = 18 + ba::hash01(k, 2, 5) * 66;
    const double sx = cx + std::cos(a) * r, sy = cy + std::sin(a) * r * 0.6;
    const double sz = 2 + ba::hash01(k, 3, 5) * 3.5;
    const int col = k % 3 == 0 ? make_colour(140, 132, 120) : brick;
    p.fill_rect(ix(sx - sz - 1), ix(sy - sz * 0.6 - 1), ix(sx + sz + 1), ix(sy + sz * 0.6 + 1),
                kIconEdge);
    p.fill_rect(ix(sx - sz), ix(sy - sz * 0.6), ix(sx + sz), ix(sy + sz * 0.6),
                ba::shade(col, 0.65 + 0.45 * ba::hash01(k, 4, 5)));
  }
}

// One tongue of the plunder fire: from a dark red rim to a yellow heart, over embers.
void fire(Pixmap& p) {
  const double cx = p.width() / 2.0, base_y = p.height() - 10.0;
  ba::soft_ellipse(p, cx, base_y + 2, 26, 7, make_colour(40, 20, 12), 0.8);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double h = (base_y - y) / (base_y - 4);  // 0 at the base, 1 at the top
      if (h < -0.06 || h > 1) continue;
      const double flicker = (ba::value_noise(x, y * 0.6, 7, 9) - 0.5) * 10;
      const double half =
          26 * std::pow(std::max(0.0, 1 - h), 0.8) * (0.75 + 0.25 * std::cos(h * 9));
      const double d = std::abs(x - cx + flicker * h) / std::max(half, 0.5);
      if (d >= 1) continue;
      const double core = (1 - d) * (1 - h * 0.7);
      const int col = core > 0.55   ? make_colour(255, 236, 140)
                      : core > 0.3  ? make_colour(250, 160, 40)
                      : core > 0.12 ? make_colour(222, 72, 24)
                                    : make_colour(120, 30, 16);
      p.set(x, y, col, std::clamp((1 - d) * 5, 0.0, 1.0));
    }
  for (int k = 0; k < 5; ++k)
    p.fill_circle(cx - 18 + k * 9, base_y + 1, 3, make_colour(255, 140, 40));
}

// A covered lorry loaded with crates, heading off to the right.
void convoy(Pixmap& p) {
  const int olive = make_colour(96, 110, 62), canvas = make_colour(150, 150, 104);
  ba::soft_ellipse(p, 38, 44, 34, 5, 0, 0.35);
  block(p, 6, 14, 48, 36, canvas);
  for (double x = 14; x < 48; x += 10) p.line(x, 14, x, 36, 2, make_colour(120, 120, 84));
  block(p, 52, 22, 68, 36, olive);
  p.fill_rect(56, 25, 65, 31, make_colour(180, 210, 226));
  p.fill_rect(4, 36, 70, 40, kIconEdge);
  for (double wx : {16.0, 30.0, 60.0}) {
    p.fill_circle(wx, 42, 6.5, kIconEdge);
    p.fill_circle(wx, 42, 3, make_colour(120, 120, 120));
  }
  block(p, 10, 6, 22, 14, make_colour(196, 150, 90));
  block(p, 26, 8, 36, 14, make_colour(196, 150, 90));
}

// The plate a store's icon and amount stand on.
void store_badge(Pixmap& p) {
  const int W = p.width(), H = p.height();
  p.round_rect(0, 0, W - 1, H - 1, H / 2, kIconEdge);
  p.round_rect(2, 2, W - 3, H - 3, H / 2 - 2, make_colour(214, 168, 64));
  p.round_rect(4, 4, W - 5, H - 5, H / 2 - 4, make_colour(46, 50, 54));
  p.gradient_v(8, 6, W - 9, H / 2, make_colour(80, 86, 92), make_colour(46, 50, 54), 0.8);
}

void paint(Pixmap& p, const AssetRow& r, int) {
  const std::string& what = r.text;
  if (what == "grain") return grain_farm(p);
  if (what == "cattle") return cattle_farm(p);
  if (what == "sawmill") return sawmill(p);
  if (what == "mine") return mine(p);
  if (what == "oil") return oil_field(p);
  if (what == "winery") return winery(p);
  if (what == "ruin") return ruin(p);
  if (what == "fire") return fire(p);
  if (what == "convoy") return convoy(p);
  if (what == "badge") return store_badge(p);
}

}  // namespace

void register_structure_art(Assets& a) {
  a.add_family("map_structures", paint);
  auto row = [](const char* name, int w, int h, const char* what) {
    return centred_sprite(name, "map_structures", w, h, 1, what);
  };
  std::vector<AssetRow> rows = {
      row(kGrainFarm, 160, 160, "grain"), row(kCattleFarm, 160, 160, "cattle"),
      row(kSawmill, 160, 160, "sawmill"), row(kMine, 160, 160, "mine"),
      row(kOilField, 160, 160, "oil"),    row(kWinery, 160, 160, "winery"),
      row(kRuin, 200, 140, "ruin"),       row(kEvacuation, 74, 50, "convoy"),
      row(kStoreBadge, 112, 44, "badge"), row(kStoreBadgeSmall, 58, 18, "badge"),
  };
  // A flame stands on its point.
  AssetRow flame = row(kFire, 64, 96, "fire");
  flame.yorig = 86;
  rows.push_back(flame);
  a.add_table(rows);
}

}  // namespace strategic_map::art
