// Buildings, towns and woods of the field (Building_Picture): small oblique views on a clear
// background, standing on the hex centre, lit from the upper left.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/art/field_art.h"
#include "battle/art/ground_art.h"
#include "battle/art/paint.h"

using namespace stalvorn;

namespace battle::art {

namespace {

using Pts = std::vector<std::pair<double, double>>;

constexpr double kSide = 0.55;  // depth goes up and right at this slope

// A block with its front-left foot at (x, y): front w wide, d deep, h tall, with a roof of the
// given kind (0 flat, 1 gable along the front, 2 hip), windows in rows.
void block(Pixmap& p, double x, double y, double w, double d, double h, int wall, int roof,
           int kind, int window_rows = 1) {
  // A depth of d runs 0.8 d to the right and kSide times d up the picture, where y grows downward:
  // for d = 30 that is 24 right and 16.5 up. Each receding edge below adds sx and subtracts sy, so
  // every face shares the same slant.
  const double sx = d * 0.8, sy = d * kSide;
  // Shadow on the ground to the lower right.
  p.fill_polygon(
      {{x + 6, y}, {x + w + 6, y}, {x + w + sx + 14, y - sy + 6}, {x + sx + 14, y - sy + 6}}, 0,
      0.22);
  // Faces go on after the shadow, which they partly cover. The side wall is darkened to 0.72
  // because it faces away from the light at the upper left.
  p.fill_polygon({{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}}, shade(wall, 1.0));
  p.fill_polygon({{x + w, y}, {x + w + sx, y - sy}, {x + w + sx, y - sy - h}, {x + w, y - h}},
                 shade(wall, 0.72));
  const double top = y - h;
  if (kind == 0) {
    p.fill_polygon({{x, top}, {x + w, top}, {x + w + sx, top - sy}, {x + sx, top - sy}},
                   shade(roof, 1.05));
    p.line(x, top, x + w, top, 1.5, shade(roof, 0.7));
  } else if (kind == 1) {
    // The ridge rises by 0.45 of the shorter side, so a long hall does not get a towering roof: w
    // = 38, d = 30 gives 13.5. It runs above half the depth, hence sx / 2 and sy / 2, and
    // overhangs the walls by 3 pixels.
    const double rh = std::min(w, d) * 0.45;
    // Roof slope facing us, then the gable end on the side.
    p.fill_polygon({{x - 3, top},
                    {x + w + 3, top},
                    {x + w + sx / 2 + 3, top - sy / 2 - rh},
                    {x + sx / 2 - 3, top - sy / 2 - rh}},
                   shade(roof, 1.0));
    // The end triangle takes the wall's colour, since the wall carries on up to the ridge. The far
    // slope is hidden from this side and is not painted.
    p.fill_polygon(
        {{x + w + 3, top}, {x + w + sx, top - sy}, {x + w + sx / 2 + 3, top - sy / 2 - rh}},
        shade(wall, 0.82));
    p.line(x + sx / 2 - 3, top - sy / 2 - rh, x + w + sx / 2 + 3, top - sy / 2 - rh, 2,
           shade(roof, 0.6));
  } else {
    // Any kind other than 0 and 1 ends here. The peak stands over the middle of the footprint,
    // half the width plus half the depth's shift, and only the two slopes turned to the viewer are
    // drawn.
    const double rh = std::min(w, d) * 0.4;
    const double px = x + w / 2 + sx / 2, py = top - sy / 2 - rh;
    p.fill_polygon({{x - 2, top}, {x + w + 2, top}, {px, py}}, shade(roof, 1.0));
    p.fill_polygon({{x + w + 2, top}, {x + w + sx, top - sy}, {px, py}}, shade(roof, 0.75));
  }
  // Windows: dark panes with a lit frame.
  const int cols = std::max(1, static_cast<int>(w / 13));
  for (int row = 0; row < window_rows; ++row)
    for (int c = 0; c < cols; ++c) {
      const double wx = x + (c + 0.5) * w / cols - 2.5;
      // The extra 0.2 in the divisor keeps the lowest row clear of the ground. With h = 58 and
      // four rows the pitch is about 13.8, so the panes start about 4.8 below the top and the last
      // one ends near 52.
      const double wy = y - h + (row + 0.35) * h / (window_rows + 0.2);
      p.fill_rect(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(wx + 5),
                  static_cast<int>(wy + 6), make_colour(52, 60, 76));
      p.fill_rect(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(wx + 5),
                  static_cast<int>(wy + 1), make_colour(210, 214, 200), 0.7);
    }
}

// The foot's left corner is at (x, y). The right 40 percent is darkened as the side away from the
// light, and a cap 3 pixels high sticks out a pixel each way.
void chimney(Pixmap& p, double x, double y, double w, double h, int colour, bool smoke) {
  p.fill_rect(static_cast<int>(x), static_cast<int>(y - h), static_cast<int>(x + w),
              static_cast<int>(y), colour);
  p.fill_rect(static_cast<int>(x + w * 0.6), static_cast<int>(y - h), static_cast<int>(x + w),
              static_cast<int>(y), shade(colour, 0.7));
  p.fill_rect(static_cast<int>(x - 1), static_cast<int>(y - h), static_cast<int>(x + w + 1),
              static_cast<int>(y - h + 3), shade(colour, 0.55));
  // Each puff sits 7 further right and 9 higher than the last, wider and fainter, so the plume
  // leans with a wind: opacity falls from 0.55 to 0.23 over the five.
  if (smoke)
    for (int i = 0; i < 5; ++i)
      soft_ellipse(p, x + w / 2 + i * 7, y - h - 8 - i * 9, 7 + i * 2.5, 6 + i * 2,
                   make_colour(170, 170, 172), 0.55 - i * 0.08, 3);
}

// An upright cylinder whose base is centred on (cx, y). The straight body is painted first, then
// the two ellipses round off its square ends, the lid last and lightest.
void tank(Pixmap& p, double cx, double y, double r, double h, int colour) {
  soft_ellipse(p, cx + 8, y + 2, r * 1.1, r * 0.4, 0, 0.22, 3);
  for (int yy = static_cast<int>(y - h); yy <= static_cast<int>(y); ++yy)
    for (int xx = static_cast<int>(cx - r); xx <= static_cast<int>(cx + r); ++xx) {
      // Taken at the pixel's centre, t goes from -1 at the left edge to 1 at the right, so the
      // shade falls from 1.1 to 0.65 and the flat column looks round.
      const double t = (xx + 0.5 - cx) / r;
      if (std::abs(t) > 1) continue;
      p.set(xx, yy, shade(colour, 1.1 - 0.45 * (t + 1) / 2));
    }
  soft_ellipse(p, cx, y, r, r * 0.35, shade(colour, 0.8), 1, 1);
  soft_ellipse(p, cx, y - h, r, r * 0.35, shade(colour, 1.2), 1, 1);
}

void flag(Pixmap& p, double x, double y, int colour) {
  p.line(x, y, x, y - 26, 1.5, make_colour(60, 60, 60));
  p.fill_polygon({{x, y - 26}, {x + 16, y - 22}, {x, y - 17}}, colour);
}

// Only rows down to cy are painted, giving the upper half of a disc. So cy is the flat foot, to be
// placed on the roof that carries the dome.
void dome(Pixmap& p, double cx, double cy, double r, int colour) {
  for (int yy = static_cast<int>(cy - r); yy <= static_cast<int>(cy); ++yy)
    for (int xx = static_cast<int>(cx - r); xx <= static_cast<int>(cx + r); ++xx) {
      const double dx = (xx + 0.5 - cx) / r, dy = (yy + 0.5 - cy) / r;
      if (dx * dx + dy * dy > 1) continue;
      p.set(xx, yy, shade(colour, 1.2 - 0.5 * (dx + 1) / 2 + 0.2 * dy));
    }
}

// These are compile-time constants, so make_colour has to stay constexpr.
constexpr int kBrick = make_colour(158, 84, 58), kPlaster = make_colour(214, 200, 170),
              kWhite = make_colour(226, 228, 226), kGrey = make_colour(150, 150, 154),
              kRoofRed = make_colour(164, 62, 44), kRoofDark = make_colour(86, 80, 84),
              kRoofGreen = make_colour(86, 132, 110), kWood = make_colour(132, 96, 62);

// Trees stand on a loose grid with every other row shifted by 8. Rows run from top to bottom so
// that nearer crowns overlap those behind.
void paint_forest(Pixmap& p) {
  const int greens[3] = {make_colour(44, 90, 38), make_colour(58, 104, 42),
                         make_colour(36, 78, 44)};
  int i = 0;
  for (double row = -36; row <= 40; row += 16)
    for (double col = -70 + std::fmod(row + 100, 32) / 2; col <= 70; col += 26, ++i) {
      // Trims the grid to an ellipse so the wood has no square corners: in the row at -36, columns
      // -70 and 60 drop out and four trees remain.
      if (std::hypot(col / 80, row / 52) > 1) continue;
      const double jx = (hash01(i, 1, 17) - 0.5) * 10, jy = (hash01(i, 2, 17) - 0.5) * 8;
      crown(p, 100 + col + jx, 95 + row + jy, 15 + hash01(i, 3, 17) * 6, greens[i % 3], i * 5);
    }
}

void paint_building(Pixmap& p, const AssetRow& r, int) {
  // A row without params is painted as a forest.
  const int kind = r.params.empty() ? 0 : static_cast<int>(r.params[0]);
  const double bx = 100, by = 120;  // the foot of the middle
  switch (kind) {
    case 0:
      paint_forest(p);
      break;
    case 1:  // small town: three houses
      block(p, bx - 70, by - 10, 38, 30, 24, kPlaster, kRoofRed, 1);
      block(p, bx + 12, by - 22, 40, 30, 26, shade(kPlaster, 0.92), kRoofRed, 1);
      // Nothing sorts the blocks by depth; the order of the calls decides what covers what. This
      // nearest house therefore comes after the two it overlaps.
      block(p, bx - 28, by + 14, 44, 30, 26, kWhite, shade(kRoofRed, 0.9), 1);
      break;
    case 2:  // town: houses round a church
      block(p, bx - 78, by - 20, 34, 26, 22, kPlaster, kRoofRed, 1);
      block(p, bx - 8, by - 44, 22, 20, 64, kWhite, kRoofDark, 2);
      block(p, bx + 28, by - 18, 40, 28, 28, shade(kPlaster, 0.9), kRoofRed, 1);
      block(p, bx - 56, by + 16, 42, 28, 26, kWhite, shade(kRoofRed, 0.85), 1);
      block(p, bx + 4, by + 20, 38, 26, 24, kBrick, kRoofDark, 1);
      break;
    case 3:  // city: tall blocks
      // Window rows follow the height, about 14 to 17 pixels to a floor: 58 high has 4 and 84 has
      // 6.
      block(p, bx - 74, by - 8, 40, 30, 58, kGrey, kRoofDark, 0, 4);
      block(p, bx - 22, by - 28, 42, 34, 84, shade(kPlaster, 0.88), kRoofDark, 0, 6);
      block(p, bx + 30, by - 2, 38, 30, 50, kBrick, kRoofDark, 0, 3);
      block(p, bx - 40, by + 26, 60, 26, 34, kPlaster, kRoofRed, 1, 2);
      break;
    case 4:  // research laboratory: a white hall with an observatory dome and a mast
      block(p, bx - 64, by + 6, 96, 40, 38, kWhite, kGrey, 0, 2);
      dome(p, bx - 4, by - 44, 24, make_colour(180, 190, 200));
      p.line(bx + 40, by - 40, bx + 40, by - 96, 2, make_colour(80, 80, 90));
      p.line(bx + 30, by - 80, bx + 50, by - 80, 2, make_colour(80, 80, 90));
      p.fill_circle(bx + 40, by - 98, 3, make_colour(220, 60, 50));
      break;
    case 5:  // factory: a brick hall with smoking chimneys
      block(p, bx - 72, by + 10, 100, 44, 40, kBrick, kRoofDark, 1, 1);
      chimney(p, bx + 42, by - 20, 12, 70, kBrick, true);
      chimney(p, bx + 62, by - 6, 10, 54, kBrick, true);
      break;
    case 6:  // second factory: a long sawtooth-roofed shop and a chimney
      block(p, bx - 80, by + 12, 120, 50, 34, make_colour(140, 150, 160), make_colour(96, 104, 116),
            0, 1);
      // The teeth stand on the hall's front roof edge, by + 12 - 34 = by - 22, and five steps of
      // 24 fill its width up to bx + 40. Move or resize the hall and these must follow.
      for (int t = 0; t < 5; ++t) {
        const double tx = bx - 78 + t * 24;
        p.fill_polygon({{tx, by - 22}, {tx + 22, by - 22}, {tx + 22, by - 38}},
                       make_colour(170, 190, 210));
      }
      chimney(p, bx + 56, by - 18, 12, 78, make_colour(130, 120, 116), true);
      break;
    case 7:  // oil works: storage tanks and a derrick
      tank(p, bx - 46, by + 14, 26, 34, make_colour(190, 188, 176));
      tank(p, bx + 8, by - 6, 22, 30, make_colour(170, 168, 156));
      // Rungs narrow to nothing at by - 80, where the two legs meet; halfway up, one spans bx + 39
      // to bx + 57. The step of 0.25 is exact in binary, so s does reach 1.
      for (double s = 0; s <= 1; s += 0.25) {
        p.line(bx + 48 - 18 * (1 - s), by + 20 - 100 * s, bx + 48 + 18 * (1 - s), by + 20 - 100 * s,
               1.5, make_colour(60, 56, 50));
      }
      p.line(bx + 30, by + 20, bx + 48, by - 80, 2.5, make_colour(60, 56, 50));
      p.line(bx + 66, by + 20, bx + 48, by - 80, 2.5, make_colour(60, 56, 50));
      p.fill_rect(static_cast<int>(bx - 76), static_cast<int>(by + 30), static_cast<int>(bx + 76),
                  static_cast<int>(by + 33), make_colour(70, 64, 58));
      break;
    case 8:  // capital: a palace with columns, a great dome and flags
      block(p, bx - 80, by + 18, 150, 46, 40, kPlaster, kRoofGreen, 0, 2);
      // Painted after the hall so that the columns stand in front of its windows, sharing its foot
      // at by + 18.
      for (int c = 0; c < 9; ++c)
        p.fill_rect(static_cast<int>(bx - 74 + c * 17), static_cast<int>(by - 18),
                    static_cast<int>(bx - 70 + c * 17), static_cast<int>(by + 18), kWhite);
      // The upper storey's foot is the hall's front roof edge, by + 18 - 40.
      block(p, bx - 30, by - 22, 50, 30, 20, kPlaster, kRoofGreen, 0);
      dome(p, bx + 2, by - 56, 30, kRoofGreen);
      p.fill_circle(bx + 2, by - 90, 4, make_colour(220, 190, 80));
      flag(p, bx - 70, by - 24, make_colour(200, 40, 40));
      flag(p, bx + 70, by - 30, make_colour(200, 40, 40));
      break;
    case 9:  // farmstead: a house and a barn
      block(p, bx - 66, by, 44, 32, 26, kPlaster, kRoofRed, 1);
      block(p, bx + 4, by - 10, 56, 40, 34, kWood, kRoofDark, 1);
      break;
    case 10: {  // windmill
      block(p, bx - 20, by + 10, 36, 30, 52, kWhite, kRoofDark, 2);
      const double hx = bx + 2, hy = by - 48;
      for (int s = 0; s < 4; ++s) {
        // Sails a quarter turn apart, started at 0.5 radians so that the cross stands aslant.
        const double a = 0.5 + s * 1.5708;
        p.line(hx, hy, hx + std::cos(a) * 52, hy + std::sin(a) * 52, 5, make_colour(120, 92, 60));
      }
      p.fill_circle(hx, hy, 4, make_colour(70, 50, 30));
      block(p, bx + 36, by + 26, 36, 26, 20, kPlaster, kRoofRed, 1);
      break;
    }
    case 11:  // church
      block(p, bx - 50, by + 16, 70, 36, 36, kWhite, kRoofRed, 1);
      block(p, bx + 24, by - 12, 26, 24, 76, kWhite, kRoofDark, 2);
      // By block's hip roof sums the tower peaks near (bx + 46.6, by - 104), and the cross is set
      // there by hand; it must move with the tower.
      p.line(bx + 45, by - 122, bx + 45, by - 106, 2, make_colour(200, 170, 60));
      p.line(bx + 39, by - 116, bx + 51, by - 116, 2, make_colour(200, 170, 60));
      break;
    case 12:  // water tower and a shed
      tank(p, bx + 20, by - 40, 22, 24, make_colour(120, 110, 100));
      p.line(bx + 2, by + 10, bx + 8, by - 40, 3, make_colour(70, 62, 56));
      p.line(bx + 38, by + 10, bx + 32, by - 40, 3, make_colour(70, 62, 56));
      block(p, bx - 72, by + 14, 54, 34, 24, kWood, kRoofDark, 1);
      break;
    case 13:  // warehouses
      block(p, bx - 76, by + 4, 70, 40, 30, make_colour(170, 150, 120), make_colour(110, 110, 100),
            1);
      block(p, bx + 4, by + 18, 70, 40, 30, make_colour(160, 140, 112), make_colour(100, 100, 92),
            1);
      break;
    case 14:  // villa in a garden
      // The trees go first so that the house covers whatever it overlaps.
      crown(p, bx - 62, by - 6, 18, make_colour(60, 110, 46), 3);
      crown(p, bx + 64, by + 10, 16, make_colour(52, 100, 40), 4);
      block(p, bx - 40, by + 16, 70, 40, 34, kWhite, kRoofRed, 2, 2);
      break;
    // Kind 15, the last extra building, is painted here, as is any number without a case.
    default:  // barracks: long low huts
      block(p, bx - 78, by - 10, 68, 28, 20, make_colour(120, 130, 96), kRoofDark, 1);
      block(p, bx - 20, by + 20, 76, 28, 20, make_colour(112, 122, 90), kRoofDark, 1);
      flag(p, bx + 64, by - 20, make_colour(200, 40, 40));
      break;
  }
}

}  // namespace

std::string extra_building(int n) { return "ris_ZD_Dop_" + std::to_string(n); }

// Has no guard of its own against a second call; register_field_art returns early instead. It also
// refers to the family by this name when it holds the pictures as pixels.
void register_building_art(Assets& a) {
  a.add_family("field_building", paint_building);
  // The numbers are the case labels in paint_building, so the two must be changed together.
  const std::pair<std::string_view, int> named[] = {
      {kForest, 0},  {kCityA, 1},    {kCityB, 2},    {kCityC, 3},  {kLaboratory, 4},
      {kFactory, 5}, {kFactory2, 6}, {kOilWorks, 7}, {kCapital, 8}};
  // The painters use fixed coordinates that count on this 200 by 170 size; the origin (100, 95) is
  // also the middle of the forest.
  auto row = [](std::string name, int kind) {
    return AssetRow{std::move(name),  AssetKind::Sprite,          200, 170, 1, 100, 95,
                    "field_building", {static_cast<double>(kind)}};
  };
  for (const auto& [name, kind] : named) a.add(row(std::string(name), kind));
  // Extra buildings follow the capital's 8: number 1 is kind 9, the farmstead, and 7 is kind 15.
  for (int n = 1; n <= 7; ++n) a.add(row(extra_building(n), 8 + n));
  // The mission fields' buildings, made ahead while the menu runs.
  for (const auto& [name, kind] : named) a.make_ahead(name);
  for (int n = 1; n <= 7; ++n) a.make_ahead(extra_building(n));
}

}  // namespace battle::art
