// The markers' pictures, painted at start-up: white shapes that the markers tint with their
// side's colours, and the red attack reticle.
#include "battle/markers_art.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"

using namespace stalvorn;

namespace {

using Points = std::vector<std::pair<double, double>>;

// A straight arrow pointing right, centred in the picture; grow widens it for the shadow frame.
Points straight_arrow(double w, double h, double grow) {
  const double cy = h / 2, shaft = h * 0.18 + grow, head = h * 0.42 + grow;
  const double tail = 10 - grow, neck = w * 0.58, tip = w - 6 + grow;
  return {{tail, cy - shaft}, {neck, cy - shaft}, {neck, cy - head}, {tip, cy},
          {neck, cy + head},  {neck, cy + shaft}, {tail, cy + shaft}};
}

// A side arrow: its shaft bends up toward the head, so that turned to the diagonals it reads as a
// step along the hex edge; mirrored top to bottom for the rear diagonals.
Points side_arrow(double w, double h, double grow) {
  Points top, bottom;
  const double shaft = h * 0.16 + grow, head = h * 0.40 + grow;
  const double neck = w * 0.60, tail = 10 - grow;
  auto centre_y = [&](double x) {
    const double t = (x - tail) / (neck - tail);
    return h * 0.62 - std::sin(t * 1.5707963) * h * 0.12;
  };
  for (int i = 0; i <= 12; ++i) {
    const double x = tail + (neck - tail) * i / 12.0;
    top.push_back({x, centre_y(x) - shaft});
    bottom.push_back({x, centre_y(x) + shaft});
  }
  const double ny = centre_y(neck);
  Points p = top;
  p.push_back({neck, ny - head});
  p.push_back({w - 6 + grow, ny - 2});
  p.push_back({neck, ny + head});
  for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) p.push_back(*it);
  return p;
}

// Frame 0: the arrow in white with a soft grey rim, so the side colour tints it evenly;
// frame 1: a wider plain silhouette drawn beneath as the arrow's edge.
void paint_arrow(Pixmap& p, const AssetRow& r, int frame) {
  const bool side = !r.params.empty() && r.params[0] == 1;
  const double w = p.width(), h = p.height();
  auto shape = [&](double grow) {
    return side ? side_arrow(w, h, grow) : straight_arrow(w, h, grow);
  };
  if (frame == 1) {
    p.fill_polygon(shape(2.5), c_white, 1);
    return;
  }
  p.fill_polygon(shape(0.8), make_colour(200, 200, 200), 1);
  p.fill_polygon(shape(-0.6), c_white, 1);
}

// The attack reticle: a dark-rimmed red ring with four ticks and a faint fill, open in the middle
// where the preview number stands.
void paint_reticle(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0, r = c - 4;
  const int red = make_colour(210, 30, 24), dark = make_colour(70, 8, 6);
  p.fill_circle(c, c, r, red, 0.16);
  p.ring(c, c, r, 7, dark, 0.85);
  p.ring(c, c, r - 1.5, 4, red, 1);
  p.ring(c, c, r * 0.52, 2.5, red, 0.75);
  for (int k = 0; k < 4; ++k) {
    const double a = k * 1.5707963;
    const double x1 = c + std::cos(a) * (r - 14), y1 = c + std::sin(a) * (r - 14);
    const double x2 = c + std::cos(a) * (r + 2), y2 = c + std::sin(a) * (r + 2);
    p.line(x1, y1, x2, y2, 6, dark, 0.9);
    p.line(x1, y1, x2, y2, 3, red, 1);
  }
}

}  // namespace

namespace battle {

void register_marker_art() {
  Assets& a = Assets::get();
  a.add_family("battle_marker_arrow", paint_arrow);
  a.add_family("battle_marker_reticle", paint_reticle);
  const AssetKind S = AssetKind::Sprite;
  a.add_table({
      {"ris_Strelka_Xoda_Pram", S, 110, 56, 2, 55, 28, "battle_marker_arrow", {0}},
      {"ris_Strelka_Xoda_Bok", S, 110, 56, 2, 55, 28, "battle_marker_arrow", {1}},
      {"ris_Znachek_Ataki", S, 96, 96, 1, 48, 48, "battle_marker_reticle", {}},
      // Tap and overlap boxes, never drawn.
      {"msk_Znach_Un", S, 120, 60, 1, 60, 30, "solid", {0, 0}},
      {"msk_Tochka_Un", S, 40, 40, 1, 20, 20, "solid", {0, 0}},
  });
}

MarkerSprites marker_sprites() {
  return {spr("ris_Strelka_Xoda_Pram"), spr("ris_Strelka_Xoda_Bok"), spr("ris_Znachek_Ataki")};
}

int marker_mask() { return spr("msk_Znach_Un"); }
int point_mask() { return spr("msk_Tochka_Un"); }

}  // namespace battle
