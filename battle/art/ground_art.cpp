// The ground strips of the battle field (three 210-px columns of one ground each) and the
// decoration backgrounds (tree clumps and palms) drawn over the hexes.
#include "battle/art/ground_art.h"

#include <cmath>
#include <string>

#include "battle/art/field_art.h"
#include "battle/art/paint.h"

using namespace stalvorn;

namespace battle::art {

namespace {

// Paints the field's hex grounds and the clumps drawn over them, and enters each picture as a row
// that names a painter family and its parameters. The ground painter walks the columns of a strip,
// asks one colour function per pixel, then adds the light and the rim that the grounds share. Tree
// and palm painters place their plants around a hex centre given in the row. Noise and placement
// come from hashes seeded by the picture's index, so the same row gives the same picture on each
// run.
constexpr double kHalfW = 105.5, kHalfH = 94;

// Broad noise blends two greens and 2.5-px noise varies the brightness from 0.9 to 1.1. The
// different seed offsets keep the layers from following one another.
int grass_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 48, seed);
  const double fine = value_noise(x, y, 2.5, seed + 5);
  int c = mix(make_colour(72, 116, 44), make_colour(112, 150, 58), n);
  c = shade(c, 0.9 + 0.2 * fine);
  if (hash01(static_cast<int>(x), static_cast<int>(y), seed + 9) > 0.992)
    c = make_colour(150, 180, 84);  // a lit blade
  return c;
}

int meadow_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 40, seed);
  int c = mix(make_colour(120, 152, 66), make_colour(160, 176, 86), n);
  c = shade(c, 0.92 + 0.16 * value_noise(x, y, 2.5, seed + 5));
  const double h = hash01(static_cast<int>(x), static_cast<int>(y), seed + 11);
  // The highest threshold has to be tested first, or the lower ones would swallow it. About 0.35%
  // of the pixels turn pale, 0.3% yellow and 0.25% purple.
  if (h > 0.9965)
    c = make_colour(236, 232, 210);
  else if (h > 0.9935)
    c = make_colour(232, 200, 60);
  else if (h > 0.991)
    c = make_colour(170, 110, 190);
  return c;
}

int mud_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 36, seed);
  int c = mix(make_colour(92, 70, 46), make_colour(132, 104, 70), n);
  c = shade(c, 0.88 + 0.22 * value_noise(x, y, 3, seed + 5));
  // Wheel ruts running across the hex.
  const double rut = std::sin((y + 0.35 * x + 9 * value_noise(x, y, 30, seed + 2)) / 7.0);
  // The sine repeats every 44 px or so down the picture and stays above 0.93 for about 5 of them,
  // which sets the width of a rut.
  if (rut > 0.93) c = shade(c, 0.78);
  if (fbm(x, y, 26, seed + 21) > 0.68) c = mix(c, make_colour(70, 62, 52), 0.7);  // puddle
  return c;
}

int asphalt_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 30, seed);
  int c = mix(make_colour(78, 80, 84), make_colour(104, 106, 108), n);
  c = shade(c, 0.9 + 0.2 * hash01(static_cast<int>(x), static_cast<int>(y), seed + 1));
  // Fine cracks along the ridges of a noise field.
  const double crack = std::abs(value_noise(x, y, 22, seed + 31) - 0.5);
  // Smooth noise crosses 0.5 along thin winding contours, so a narrow band around that value gives
  // lines instead of blots. A larger limit widens the cracks.
  if (crack < 0.012) c = shade(c, 0.62);
  return c;
}

int water_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 44, seed);
  int c = mix(make_colour(34, 78, 128), make_colour(58, 112, 164), n);
  const double wave = std::sin((x * 0.9 + y * 2.2 + 14 * value_noise(x, y, 24, seed + 4)) / 5.0);
  // Crests lie about 14 px apart vertically and are some 2 px thick; the noise inside the sine
  // bends them.
  if (wave > 0.9) c = mix(c, make_colour(150, 196, 226), 0.45);
  return c;
}

int sand_colour(double x, double y, int seed) {
  const double n = fbm(x, y, 50, seed);
  int c = mix(make_colour(200, 168, 104), make_colour(228, 200, 138), n);
  const double ripple = std::sin((y * 1.4 + x * 0.5 + 18 * value_noise(x, y, 40, seed + 3)) / 4.0);
  c = shade(c, 0.95 + 0.06 * ripple);
  c = shade(c, 0.96 + 0.08 * hash01(static_cast<int>(x), static_cast<int>(y), seed + 6));
  return c;
}

// Rocky ground with three peaks, their lit faces to the left and snow on the tops.
int mountain_colour(double x, double y, double lx, double ly, int seed) {
  const double n = fbm(x, y, 26, seed);
  int c = mix(make_colour(104, 96, 84), make_colour(146, 138, 122), n);
  // {x, foot y, height, half width}, back to front.
  const double peaks[3][4] = {{30, 10, 78, 62}, {-38, 22, 66, 56}, {12, 58, 50, 50}};
  for (const auto& pk : peaks) {
    const double dx = lx - pk[0];
    // The outline is a triangle measured from the hex centre, with y growing downwards. The first
    // peak has its tip at 10 - 78 = -68 and meets its foot at y 10 when dx reaches 62.
    const double top = pk[1] - pk[2] + std::abs(dx) * pk[2] / pk[3];
    const double ridge = 4 * (value_noise(x, y, 9, seed + 8) - 0.5);
    if (ly > pk[1] || ly < top + ridge) continue;
    const bool lit = dx < 2 * (value_noise(x, y, 7, seed + 4) - 0.5) * 6;
    int rock = lit ? make_colour(156, 146, 128) : make_colour(94, 86, 76);
    rock = shade(rock, 0.88 + 0.24 * value_noise(x, y, 4, seed + 9));
    // Snow takes the top 30% of the height: for the first peak, above 10 - 54.6 = -44.6. It
    // replaces the grained rock colour, so it stays flat.
    if (ly < pk[1] - pk[2] * 0.7)
      rock = lit ? make_colour(242, 242, 246) : make_colour(192, 198, 212);
    c = rock;
  }
  return c;
}

// Grass with a pond placed by the column.
int pond_colour(double x, double y, double lx, double ly, int column, int seed) {
  const double ponds[3][4] = {{-18, 12, 52, 30}, {26, -16, 44, 26}, {-8, 24, 62, 24}};
  const auto& pd = ponds[column % 3];
  const double wobble = 0.1 * (value_noise(x, y, 14, seed + 2) - 0.5);
  // Distance in units of the pond's radii, 1 on the rim, shifted by up to 0.05 to make the shore
  // uneven. In column 0, ignoring that shift, water reaches 0.82 * 52 = 43 px sideways and the
  // bank fills the rest up to 52.
  const double d = std::hypot((lx - pd[0]) / pd[2], (ly - pd[1]) / pd[3]) + wobble;
  if (d < 0.82) return water_colour(x, y, seed);
  if (d < 1.0) return mix(make_colour(150, 136, 96), make_colour(96, 120, 58), (d - 0.82) / 0.18);
  return grass_colour(x, y, seed);
}

void paint_ground(Pixmap& p, const AssetRow& r, int) {
  const int index = r.params.empty() ? 0 : static_cast<int>(r.params[0]);
  for (int column = 0; column * kHexWidth < p.width(); ++column) {
    // Each column gets its own seed, so the three hexes of a strip differ: mud in column 2 uses 93
    // + 14 + 3 = 110.
    const int seed = index * 31 + column * 7 + 3;
    const double cx = column * kHexWidth + 105, cy = 105;
    for (int y = 0; y < kHexWidth; ++y)
      for (int x = column * kHexWidth; x < (column + 1) * kHexWidth; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        // The half sizes exceed half of kHexWidth and kHexHeight by half a pixel, so the shape
        // slightly overfills its nominal hex.
        const double d = hex_distance(px, py, cx, cy, kHalfW, kHalfH);
        if (d > 1) continue;
        const double lx = px - cx, ly = py - cy;
        int c;
        switch (index) {
          case 1:
            c = pond_colour(px, py, lx, ly, column, seed);
            break;
          case 2:
            c = meadow_colour(px, py, seed);
            break;
          case 3:
            c = mud_colour(px, py, seed);
            break;
          case 4:
            c = asphalt_colour(px, py, seed);
            break;
          case 6:
            c = water_colour(px, py, seed);
            break;
          case 7:
            c = mountain_colour(px, py, lx, ly, seed);
            break;
          case 9:
            c = sand_colour(px, py, seed);
            break;
          default:
            c = grass_colour(px, py, seed);
            break;
        }
        // Light from the upper left, a darker rim and a fine edge line so the grid reads.
        c = shade(c, 1.04 - 0.08 * (ly + lx * 0.5) / 105);
        // The rim darkens gradually over the last 7 px, from 1.0 down to 0.9 at the edge. The edge
        // line below multiplies on top of it, giving 0.63 at the edge itself.
        if (d > -7) c = shade(c, 0.9 + 0.1 * std::clamp(-d / 7, 0.0, 1.0));
        if (d > -1.6) c = shade(c, 0.7);
        // Pixels inside are opaque and the first pixel outside fades out, so d = 0.25 gives 0.75.
        // This is why the skip above tests for 1 and not 0.
        p.set(x, y, c, std::clamp(1 - d, 0.0, 1.0));
      }
  }
}

// A clump of trees around the hex centre, which stands at (ox, oy) in the picture.
void paint_trees(Pixmap& p, const AssetRow& r, int) {
  // The row must supply three parameters: picture number, then ox and oy. There is no fallback
  // here for a shorter list.
  const int n = static_cast<int>(r.params[0]);
  const double ox = r.params[1], oy = r.params[2];
  const int seed = n * 97;
  const int count = 5 + (n % 4) * 2;
  const int greens[4] = {make_colour(52, 98, 40), make_colour(40, 84, 36), make_colour(70, 110, 44),
                         make_colour(46, 92, 58)};
  struct Tree {
    double x, y, r;
  };
  std::vector<Tree> trees;
  // Crowded spots are rejected, so tries are capped at six per wanted tree. The loop ends even if
  // the clump stays smaller than count.
  for (int i = 0; i < count * 6 && static_cast<int>(trees.size()) < count; ++i) {
    // The square root spreads the trees evenly over the area; a plain hash as radius would bunch
    // them in the middle.
    const double a = hash01(i, 1, seed) * 6.2832, rad = std::sqrt(hash01(i, 2, seed));
    const double tx = ox + std::cos(a) * rad * 70, ty = oy + std::sin(a) * rad * 48 - 6;
    const double tr = 17 + hash01(i, 3, seed) * 12;
    bool crowded = false;
    for (const Tree& t : trees)
      if (std::hypot(t.x - tx, t.y - ty) < (t.r + tr) * 0.55) crowded = true;
    if (!crowded) trees.push_back({tx, ty, tr});
  }
  // Trees lower in the picture are painted last and overlap those behind them.
  std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
  for (size_t i = 0; i < trees.size(); ++i) {
    const Tree& t = trees[i];
    // The trunk goes first so that the crown covers its upper part.
    p.line(t.x, t.y + t.r * 0.5, t.x, t.y + t.r * 1.05, 4, make_colour(84, 60, 36));
    crown(p, t.x, t.y, t.r, greens[(i + n) % 4], seed + static_cast<int>(i));
  }
}

void paint_palms(Pixmap& p, const AssetRow& r, int) {
  const int n = static_cast<int>(r.params[0]);
  const double ox = r.params[1], oy = r.params[2];
  const int seed = n * 53;
  const int count = n == 18 ? 3 : 4;
  for (int i = 0; i < count; ++i) {
    // Palms share a 100-px span, 50 px apart for three and about 33 for four, each moved by up to
    // 10 px. The max keeps a count of one from dividing by zero.
    const double bx =
        ox - 50 + i * (100.0 / std::max(1, count - 1)) + (hash01(i, 1, seed) - 0.5) * 20;
    const double by = oy + 20 + (hash01(i, 2, seed) - 0.5) * 40;
    const double lean = (hash01(i, 3, seed) - 0.5) * 30, height = 70 + hash01(i, 4, seed) * 30;
    soft_ellipse(p, bx + 18, by + 4, 30, 9, 0, 0.25, 3);
    // A curved trunk in segments, ringed.
    double px = bx, py = by;
    for (int s = 1; s <= 10; ++s) {
      const double t = s / 10.0;
      // The squared t keeps the foot upright and puts most of the lean near the top.
      const double qx = bx + lean * t * t, qy = by - height * t;
      p.line(px, py, qx, qy, 7 - t * 2.5,
             s % 2 ? make_colour(132, 100, 62) : make_colour(110, 82, 50));
      px = qx;
      py = qy;
    }
    // Fronds fanning from the top.
    for (int f = 0; f < 8; ++f) {
      const double a = f * 0.785 + hash01(f, i, seed) * 0.3;
      const double len = 34 + hash01(f, i + 9, seed) * 12;
      // After the trunk loop px and py hold the top of the trunk, where every frond starts. Eight
      // steps of 0.785 make a full turn, and the 14 * t * t term lets the tips droop.
      double fx = px, fy = py;
      for (int s = 1; s <= 8; ++s) {
        const double t = s / 8.0;
        const double qx = px + std::cos(a) * len * t,
                     qy = py + std::sin(a) * len * t * 0.55 + 14 * t * t;
        p.line(fx, fy, qx, qy, 5 * (1 - t) + 1.5,
               mix(make_colour(60, 120, 44), make_colour(110, 158, 60), t));
        fx = qx;
        fy = qy;
      }
    }
  }
}

}  // namespace

void register_ground_art(Assets& a) {
  a.add_family("field_ground", paint_ground);
  a.add_family("field_trees", paint_trees);
  a.add_family("field_palms", paint_palms);
  // The size must match paint_ground, which fills whole 210-px columns and 210 rows. An index
  // listed here without its own case there is painted as grass.
  for (int index : {0, 1, 2, 3, 4, 6, 7, 9})
    a.add({ground_background_name(index),
           AssetKind::Background,
           3 * kHexWidth,
           kHexWidth,
           1,
           0,
           0,
           "field_ground",
           {static_cast<double>(index)}});
  // Picture number, then the hex centre inside the 230-px square, passed on as ox and oy.
  const int trees[][3] = {{11, 105, 125}, {12, 105, 120}, {13, 114, 130}, {14, 105, 115},
                          {15, 105, 120}, {16, 105, 110}, {17, 105, 110}};
  for (const auto& t : trees)
    a.add({ground_background_name(t[0]),
           AssetKind::Background,
           230,
           230,
           1,
           0,
           0,
           "field_trees",
           {static_cast<double>(t[0]), static_cast<double>(t[1]), static_cast<double>(t[2])}});
  // The centre sits low in the picture to leave room above for trunks of 70 to 100 px and their
  // fronds.
  a.add({ground_background_name(18),
         AssetKind::Background,
         230,
         240,
         1,
         0,
         0,
         "field_palms",
         {18, 110, 150}});
  a.add({ground_background_name(19),
         AssetKind::Background,
         230,
         240,
         1,
         0,
         0,
         "field_palms",
         {19, 95, 156}});
}

}  // namespace battle::art
