// ris_Ob_Stvorka_A/B: the steel shutter leaves.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

// ---- ris_Ob_Stvorka_A/B: a heavy steel shutter leaf, meeting edge on the right ----
void paint_shutter(Pixmap& p, const AssetRow& row, int) {
  const int W = p.width(), H = p.height();
  const bool second = iparam(row, 0, 0) == 1;
  // The two leaves differ only in these colours and in the streaks' seed.
  const int top = second ? make_colour(92, 96, 98) : make_colour(104, 108, 110);
  const int bottom = second ? make_colour(48, 50, 54) : make_colour(56, 58, 62);
  p.gradient_v(0, 0, W - 1, H - 1, top, bottom);
  // Brushed streaks.
  uint32_t seed = second ? 777u : 4242u;
  // A fixed seed gives the same streaks at every painting. Position, length and tone come from
  // different bits of one number, and each streak is cut off at the right edge.
  for (int i = 0; i < 900; ++i) {
    seed = seed * 1664525u + 1013904223u;
    int y = static_cast<int>(seed % H), x = static_cast<int>((seed >> 10) % W),
        len = 30 + static_cast<int>((seed >> 20) % 160);
    p.fill_rect(x, y, std::min(W - 1, x + len), y, (seed >> 5) % 2 ? c_white : 0, 0.05);
  }
  // Plate seams with rivets.
  for (int y = 150; y < H; y += 150) {
    p.fill_rect(0, y - 2, W - 1, y, make_colour(20, 20, 22));
    p.fill_rect(0, y + 1, W - 1, y + 1, make_colour(180, 182, 184), 0.5);
    // Stopping at W - 60 keeps the rivets clear of the dark strip that starts at W - 50.
    for (int x = 30; x < W - 60; x += 64) rivet(p, x, y + 14, 5), rivet(p, x, y - 14, 5);
  }
  // Two vertical ribs.
  for (int rx : {210, 500}) {
    // Shaded from light on the left to dark on the right. The ribs cover the seams and any seam
    // rivets under them, so they come after those and get rivets of their own.
    for (int x = rx; x < rx + 30; ++x) {
      double t = (x - rx) / 29.0;
      int col = merge_colour(make_colour(150, 154, 156), make_colour(40, 42, 46), t);
      p.fill_rect(x, 0, x, H - 1, col, 0.9);
    }
    for (int y = 40; y < H; y += 110) rivet(p, rx + 15, y, 6);
  }
  // The outer edge and the hazard band at the meeting edge.
  p.fill_rect(0, 0, 10, H - 1, make_colour(30, 30, 32));
  const int band_x = W - 46;
  for (int y = 0; y < H; ++y)
    for (int x = band_x; x < W; ++x) {
      // The sum is constant along a diagonal, which slants the stripes: 0 to 25 is yellow, 26 to
      // 51 dark, and so on.
      bool yellow = ((x - band_x) + y) / 26 % 2 == 0;
      p.set(x, y, yellow ? make_colour(232, 184, 28) : make_colour(22, 20, 18));
    }
  p.fill_rect(band_x - 4, 0, band_x - 1, H - 1, make_colour(16, 16, 16));
  p.fill_rect(W - 3, 0, W - 1, H - 1, make_colour(16, 16, 16));
  // Half of the emblem; the other leaf, mirrored, completes it.
  const double ex = W, ey = H / 2.0;
  // The centre lies on the right edge, so only the left half lands in this picture. The discs go
  // from largest to smallest, each leaving a rim of the one before, and cover the hazard band, so
  // they must come after it.
  p.fill_circle(ex, ey, 132, make_colour(16, 16, 16));
  p.fill_circle(ex, ey, 124, make_colour(180, 140, 56));
  p.fill_circle(ex, ey, 112, make_colour(88, 18, 14));
  p.ring(ex, ey, 100, 3, make_colour(200, 160, 70));
  p.fill_polygon(star_points(ex, ey, 86, 34), make_colour(196, 30, 24));
  p.fill_polygon(star_points(ex - 6, ey - 6, 36, 14), make_colour(255, 120, 90), 0.5);
}

}  // namespace shell::art
