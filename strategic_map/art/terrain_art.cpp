// The map terrain's own pictures: the rocks of an impassable hex and the countryside buildings a
// city shows on the grass next to it (drawn at 0.4, so each is a bold, simple shape).
#include <cmath>
#include <string>

#include "battle/art/paint.h"
#include "platform/assets.h"
#include "platform/paint.h"
#include "strategic_map/art.h"

using namespace stalvorn;

namespace strategic_map::art {
namespace {

constexpr int kDark = make_colour(30, 26, 22);

// Grey-brown rock faces inside the hex, lit from the upper left.
void paint_rocks(Pixmap& p) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double d = battle::art::hex_distance(x, y, cx, cy, 106, 95);
      if (d > 0) continue;
      const double n = battle::art::fbm(x, y, 40, 5);
      const double ridge = std::abs(std::sin((x * 0.7 + y * 1.1 + n * 60) / 14));
      int col = battle::art::mix(make_colour(92, 84, 76), make_colour(150, 140, 124), n);
      col = battle::art::shade(col, 0.7 + 0.45 * ridge);
      // Opaque to the rim: no ground of another colour shows round the rocks.
      p.set(x, y, col, std::min(1.0, -d / 2));
    }
  // A few peaks with a snowy cap.
  const double peaks[3][3] = {{-40, 10, 38}, {22, -8, 46}, {52, 30, 30}};
  for (const auto& k : peaks) {
    const double px = cx + k[0], py = cy + k[1], s = k[2];
    p.fill_polygon({{px - s, py + s * 0.6}, {px, py - s * 0.7}, {px + s, py + s * 0.6}}, kDark);
    p.fill_polygon(
        {{px - s + 4, py + s * 0.6 - 3}, {px, py - s * 0.7 + 5}, {px + s - 4, py + s * 0.6 - 3}},
        make_colour(118, 108, 98));
    p.fill_polygon(
        {{px, py - s * 0.7 + 5}, {px + s - 4, py + s * 0.6 - 3}, {px + s * 0.1, py + s * 0.6 - 3}},
        make_colour(82, 74, 68));
    p.fill_polygon(
        {{px - s * 0.28, py - s * 0.3}, {px, py - s * 0.7 + 5}, {px + s * 0.28, py - s * 0.3}},
        make_colour(236, 236, 240));
  }
}

// The map fog: a near-black hexagon with faint drifting cloud, opaque up to a soft rim that
// closes the seams between neighbours.
void paint_fog(Pixmap& p) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double d = battle::art::hex_distance(x, y, cx, cy, 109, 97);
      if (d > 0) continue;
      const double n = battle::art::fbm(x * 1.0, y * 1.6, 70, 41);
      const int col = battle::art::mix(make_colour(10, 12, 16), make_colour(34, 38, 46), n);
      p.set(x, y, col, std::min(1.0, -d / 3));
    }
}

void roof_house(Pixmap& p, double x, double y, double w, double h, int wall, int roof) {
  edged_box(p, x, y, x + w, y + h, wall, 3, kDark);
  p.fill_polygon({{x - 8, y + 2}, {x + w / 2, y - h * 0.7}, {x + w + 8, y + 2}}, kDark);
  p.fill_polygon({{x - 3, y}, {x + w / 2, y - h * 0.6}, {x + w + 3, y}}, roof);
}

// The countryside buildings, by Building_Type.
void paint_countryside(Pixmap& p, int type) {
  const int W = p.width(), H = p.height();
  switch (type) {
    case 8:  // farm: a field of furrows and a barn
      p.fill_rect(6, H / 2, W - 6, H - 8, kDark);
      p.fill_rect(10, H / 2 + 4, W - 10, H - 12, make_colour(220, 186, 70));
      for (int x = 18; x < W - 10; x += 14)
        p.line(x, H / 2 + 6, x - 6, H - 14, 4, make_colour(160, 120, 40));
      roof_house(p, W * 0.30, H * 0.22, W * 0.4, H * 0.26, make_colour(176, 60, 44),
                 make_colour(110, 70, 44));
      break;
    case 9:  // cattle farm: a long shed and a fence
      roof_house(p, W * 0.14, H * 0.35, W * 0.72, H * 0.3, make_colour(214, 200, 170),
                 make_colour(120, 50, 40));
      for (int x = 10; x < W - 6; x += 16) p.line(x, H - 26, x, H - 8, 5, kDark);
      p.line(6, H - 20, W - 6, H - 20, 5, make_colour(150, 110, 70));
      break;
    case 10:  // sawmill: a shed and stacked logs
      roof_house(p, W * 0.1, H * 0.3, W * 0.45, H * 0.32, make_colour(150, 110, 70),
                 make_colour(90, 70, 50));
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3 - i; ++j) {
          const double lx = W * 0.66 + j * 16 + i * 8, ly = H * 0.8 - i * 14;
          p.fill_circle(lx, ly, 9, kDark);
          p.fill_circle(lx, ly, 6.5, make_colour(214, 170, 110));
        }
      break;
    case 11:  // mine: a head frame over a spoil heap
      p.fill_polygon({{4, H - 6}, {W * 0.35, H * 0.5}, {W * 0.7, H - 6}}, make_colour(60, 56, 54));
      p.line(W * 0.55, H - 8, W * 0.7, H * 0.15, 7, kDark);
      p.line(W * 0.85, H - 8, W * 0.7, H * 0.15, 7, kDark);
      p.line(W * 0.6, H * 0.55, W * 0.8, H * 0.55, 6, kDark);
      p.fill_circle(W * 0.7, H * 0.18, 12, kDark);
      p.fill_circle(W * 0.7, H * 0.18, 8, make_colour(180, 180, 190));
      break;
    case 13:  // oil: a derrick and a tank
      p.line(W * 0.2, H - 8, W * 0.38, H * 0.1, 7, kDark);
      p.line(W * 0.56, H - 8, W * 0.38, H * 0.1, 7, kDark);
      for (int i = 1; i < 4; ++i)
        p.line(W * (0.2 + 0.045 * i), H - 8 - i * H * 0.2, W * (0.56 - 0.045 * i),
               H - 8 - i * H * 0.2, 4, kDark);
      p.fill_rect(static_cast<int>(W * 0.6), static_cast<int>(H * 0.5), W - 8, H - 8, kDark);
      p.fill_rect(static_cast<int>(W * 0.6) + 4, static_cast<int>(H * 0.5) + 4, W - 12, H - 12,
                  make_colour(200, 200, 196));
      break;
    case 14:  // winery: vine rows and a cellar house
      for (int r = 0; r < 3; ++r) {
        const double ly = H * 0.62 + r * 13;
        p.line(8, ly, W * 0.55, ly, 6, kDark);
        for (double x = 12; x < W * 0.55; x += 12)
          p.fill_circle(x, ly - 3, 5, make_colour(120, 40, 110));
      }
      roof_house(p, W * 0.6, H * 0.4, W * 0.32, H * 0.3, make_colour(236, 224, 196),
                 make_colour(170, 70, 50));
      break;
    default:
      break;
  }
}

void paint(Pixmap& p, const AssetRow& r, int) {
  if (r.text == "rocks") return paint_rocks(p);
  if (r.text == "fog") return paint_fog(p);
  paint_countryside(p, static_cast<int>(param(r, 0, 0)));
}

}  // namespace

void register_terrain_art(Assets& a) {
  a.add_family("map_terrain", paint);
  std::vector<AssetRow> rows;
  AssetRow rocks;
  rocks.name = kBlockedHex;
  rocks.width = 210;
  rocks.height = 187;
  rocks.xorig = 105;
  rocks.yorig = 93;
  rocks.family = "map_terrain";
  rocks.text = "rocks";
  rows.push_back(rocks);
  AssetRow fog;
  fog.name = kFogPicture;
  fog.kind = AssetKind::Background;
  fog.width = 224;
  fog.height = 224;
  fog.family = "map_terrain";
  fog.text = "fog";
  rows.push_back(fog);
  const std::pair<const char*, int> buildings[] = {
      {"ris_STR_Zemledel", 8}, {"ris_STR_Skotovod", 9}, {"ris_STR_Lesopil", 10},
      {"ris_STR_Chaxta", 11},  {"ris_STR_Neft", 13},    {"ris_STR_Vinodel", 14}};
  for (auto [name, type] : buildings) {
    AssetRow b;
    b.name = name;
    b.width = 120;
    b.height = 100;
    b.xorig = 60;
    b.yorig = 50;
    b.family = "map_terrain";
    b.text = "countryside";
    b.params = {static_cast<double>(type)};
    rows.push_back(b);
  }
  // Boxes only, never drawn: a fog tile covers its hex; a structure or a division of the player
  // clears its hex and the six around it.
  rows.push_back({kFogMask, AssetKind::Sprite, 180, 120, 1, 90, 60, "solid", {0, 0}});
  rows.push_back({kSightMask, AssetKind::Sprite, 440, 380, 1, 220, 190, "solid", {0, 0}});
  a.add_table(rows);
}

}  // namespace strategic_map::art
