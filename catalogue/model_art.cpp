// The unit models' pictures: a side view of each model, facing right, painted at start-up by the
// "unit_picture" family. The kind of silhouette follows the model's class and role, its colours
// its nation, and its proportions its era, protection and gun, so that the cards of one class
// still differ; each picture carries the model's short name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/models.h"
#include "platform/assets.h"
#include "platform/canvas.h"

namespace catalogue {

namespace {

using stalvorn::make_colour;
using stalvorn::merge_colour;
using Pt = std::pair<double, double>;
using Poly = std::vector<Pt>;

constexpr double kPi = 3.14159265358979323846;

// ---- What a picture shows ----

enum Kind {
  // Numbering starts at 1, so no kind shares the value zero. A kind travels through the asset row
  // as a double and is cast back by paint_unit_picture, which is exact for such small whole
  // numbers. A new kind also needs a case in both switches there, or its picture stays empty apart
  // from the label.
  kRifles = 1,  // infantry squad
  kSubmachine,  // special infantry with submachine guns
  kSniper,
  kCommander,
  kHeavyMg,  // machine gun on a tripod and its crew
  kLightMg,
  kLauncher,  // shoulder-fired anti-tank launcher
  kAtRifle,
  kMortar,
  kAtGun,        // towed anti-tank gun
  kFieldGun,     // towed field gun or howitzer
  kRocketTowed,  // towed rocket launcher
  kArmouredCar,
  kHalfTrack,
  kRocketHalfTrack,
  kRocketTruck,
  kGunTruck,
  kTruck,
  kLightTank,
  kMediumTank,
  kHeavyTank,
  kRocketTank,     // a tank chassis carrying rocket rails
  kSpg,            // self-propelled howitzer, open fighting compartment
  kTankDestroyer,  // casemate with a long gun
  kPillbox,
};

// Params of a picture row, in this order.
enum Param { pKind, pNation, pEra, pSize, pGun, pVariant, pCount };

bool has(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// Sorts a record by class number first and then by pieces of its names, so the tests inside a
// class run in a fixed order and the first match wins. Matching is by case-sensitive substring. A
// class number without a case ends as a medium tank.
Kind kind_of(const UnitModelRecord& r) {
  const std::string_view en = r.Name_Un_En;
  const std::string_view t = r.type_name;
  if (r.Klass == 0 || r.ris_Ob_Issledovania == "ris_Dzot") return kPillbox;
  switch (r.Klass) {
    case 1:
      return has(en, "Commander") ? kCommander : kRifles;
    case 2:
      // The artillery flag is tested before the names, so a class 2 record with the flag is a
      // mortar whatever it is called. A record that matches none of the four tests falls through
      // to the shoulder-fired launcher.
      if (r.Arta == 1) return kMortar;
      if (has(en, "Heavy machine gun")) return kHeavyMg;
      if (has(en, "Antitank rifle")) return kAtRifle;
      if (has(en, "Autorun")) return kLightMg;
      return kLauncher;
    case 3:
      return has(en, "Sniper") ? kSniper : kSubmachine;
    case 4:
      return kAtGun;
    case 5:
      if (has(en, "werfer") || has(en, "LM1944")) return kRocketTowed;
      return kFieldGun;
    case 6:
      if (r.Arta == 1) {
        // These fragments mark the rocket carriers among the class 6 records with the artillery
        // flag. The inner test then sends the last two to the half-track chassis and leaves BM and
        // LARS on the truck. A new half-track fragment has to be added to both conditions.
        if (has(t, "BM") || has(t, "LARS") || has(t, "Wurf") || has(t, "SdKfz4")) {
          return has(t, "Wurf") || has(t, "SdKfz4") ? kRocketHalfTrack : kRocketTruck;
        }
        if (has(t, "T19")) return kHalfTrack;
        if (has(t, "AML")) return kArmouredCar;
        return kGunTruck;
      }
      // Without the artillery flag, class 6 is split by type name alone. Anything that lacks these
      // four fragments is drawn as a wheeled armoured car.
      if (has(t, "SdKfz250") || has(t, "_M3") || has(t, "Zis41") || has(t, "KSP"))
        return kHalfTrack;
      return kArmouredCar;
    case 7:
      return kLightTank;
    case 8:
      return r.Arta == 1 ? kRocketTank : kMediumTank;
    case 9:
      return kHeavyTank;
    case 10:
      return has(t, "BM8") ? kRocketTank : kSpg;
    case 11:
      return kTankDestroyer;
    case 15:
      return kTruck;
    default:
      return kMediumTank;
  }
}

// FNV-1a in 32 bits; the multiplication wraps by the rules of unsigned arithmetic. The result
// depends just on the bytes of the name, so a picture keeps its random-looking details from run to
// run. Changing the hash would redraw details on many pictures.
uint32_t name_hash(std::string_view s) {
  uint32_t h = 2166136261u;
  // The cast to unsigned char keeps bytes above 127 from being sign-extended, which would make the
  // hash differ between platforms with signed and unsigned char.
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// ---- Nation colours ----

struct NationStyle {
  // Colours are packed with red in the low byte, then green, then blue, as Painter::blend unpacks
  // them. So 987135, which is 0x0F0FFF, gives red 255, green 15 and blue 15.
  int primary, secondary;  // Nation_Style
  int body;                // the base paint the primary tints
  // A fraction from 0 to 1: zero leaves the base paint as it is, and 0.25 moves it a quarter of
  // the way to the primary colour. Figures use the same fraction for their uniforms.
  double tint;             // how much of the primary goes into the paint
  int cloth;               // uniform
};

const NationStyle& style(int nation) {
  static const std::array<NationStyle, 6> styles{{
      {make_colour(150, 150, 150), make_colour(90, 90, 90), make_colour(128, 126, 118), 0,
       make_colour(110, 108, 100)},                                                   // no nation
      {987135, 4233439, make_colour(70, 100, 52), 0.12, make_colour(112, 108, 72)},   // USSR
      {9406556, 5460819, make_colour(92, 98, 104), 0.2, make_colour(92, 100, 88)},    // Germany
      {3274235, 9225367, make_colour(138, 126, 84), 0.2, make_colour(140, 120, 80)},  // Britain
      {15244343, 10084835, make_colour(92, 108, 128), 0.25, make_colour(100, 116, 140)},  // France
      {2338613, 7975163, make_colour(112, 106, 62), 0.12, make_colour(112, 100, 68)},     // USA
  }};
  // Any nation outside 1 to 5 gets the grey entry at index 0, so a stray number cannot index past
  // the table. The table is static, which keeps the returned reference valid after the call.
  return styles[static_cast<std::size_t>(nation >= 1 && nation <= 5 ? nation : 0)];
}

int body_colour(int nation) {
  const NationStyle& s = style(nation);
  return merge_colour(s.body, s.primary, s.tint);
}

// The sign picks the target and the size of t is the share mixed in: 0.25 goes a quarter of the
// way to white, -0.25 a quarter of the way to black, and 0 keeps the colour.
int shade(int c, double t) {  // t > 0 lighter, t < 0 darker
  return t >= 0 ? merge_colour(c, stalvorn::c_white, t) : merge_colour(c, stalvorn::c_black, -t);
}

// ---- A supersampled painter ----

constexpr int kSs = 3;

// The colour channels are stored already multiplied by the opacity. This lets resolve add up the
// samples of a pixel directly, without empty samples pulling the colour towards black.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Fill of a shape at a point: colour and opacity.
struct Fill {
  enum Kind { Flat, Vertical, Cylinder } kind = Flat;
  int colour = 0;
  // Given in the same drawing coordinates as the shape's points. Painter::polygon moves both ends
  // with the shape, so the shading stays in place under zoom and shift.
  double top = 0, bottom = 0;  // extent used by the shading
  double light = 0.25, dark = 0.35;
  double alpha = 1;
  int at(double y) const {
    // A fill with no height is treated as flat, which also keeps the division below away from
    // zero.
    if (kind == Flat || bottom <= top) return colour;
    const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
    // The upper 35 per cent fades from the highlight to the plain colour and the rest fades to the
    // shadow. With light 0.25 and dark 0.35 over an extent of 0 to 100, y 0 is lightened by 0.25,
    // y 35 is plain, and y 100 is darkened by 0.35.
    if (kind == Vertical)
      return t < 0.35 ? shade(colour, light * (1 - t / 0.35))
                      : shade(colour, -dark * (t - 0.35) / 0.65);
    // A round part lit from above: a bright band a third of the way down.
    const double lit = std::max(0.0, 1 - std::abs(t - 0.3) / 0.3);
    const double shadow = std::max(0.0, (t - 0.3) / 0.7);
    // Both edges and the band come from one signed amount. With the values set by cyl, t 0 is
    // plain, t 0.3 is lightened by 0.35, t 0.5 is almost plain again (0.117 less 0.129), and t 1
    // is darkened by 0.45.
    return shade(colour, light * lit - dark * shadow);
  }
};

Fill flat(int c, double alpha = 1) {
  Fill f;
  f.colour = c;
  f.alpha = alpha;
  return f;
}
Fill vert(int c, double top, double bottom, double light = 0.25, double dark = 0.35) {
  Fill f;
  f.kind = Fill::Vertical;
  f.colour = c;
  f.top = top;
  f.bottom = bottom;
  f.light = light;
  f.dark = dark;
  return f;
}
Fill cyl(int c, double top, double bottom) {
  Fill f = vert(c, top, bottom, 0.35, 0.45);
  f.kind = Fill::Cylinder;
  return f;
}

// Draws in picture pixels onto a buffer that is kSs times finer in each direction. Shapes funnel
// into polygon, the one place where shift, zoom and clipping are applied, so other methods must
// pass untransformed coordinates. Later shapes cover earlier ones, which makes the call order the
// depth order, and resolve comes last.
class Painter {
 public:
  Painter(int w, int h) : w_(w * kSs), h_(h * kSs), px_(static_cast<std::size_t>(w_ * h_)) {}

  // Everything drawn from now on is scaled by k about (ax, ay): small kinds are drawn larger.
  void zoom(double k, double ax, double ay) { k_ = k, ax_ = ax, ay_ = ay; }
  // Moves what is drawn from now on, before the zoom (parts laid out on another ground line).
  void shift(double dx, double dy) { dx_ = dx, dy_ = dy; }

  void polygon(const Poly& in, const Fill& fill) {
    if (in.size() < 3) return;
    Poly pts = in;
    // The shift is added first and the zoom then scales about its fixed point. With a zoom of 1.22
    // about x 64, a point at x 34 lands at 64 - 30 * 1.22 = 27.4. Line widths grow too, because
    // lines arrive here as polygons.
    for (auto& q : pts) q = {ax_ + (q.first + dx_ - ax_) * k_, ay_ + (q.second + dy_ - ay_) * k_};
    Fill f = fill;
    f.top = ay_ + (f.top + dy_ - ay_) * k_;
    f.bottom = ay_ + (f.bottom + dy_ - ay_) * k_;
    double ymin = 1e9, ymax = -1e9;
    for (const auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
    // Rows are clipped to the buffer here and columns below, so a shape may hang over the
    // picture's edge.
    const int y0 = std::max(0, static_cast<int>(std::floor(ymin * kSs)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax * kSs)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
      // Each fine row is sampled at its middle: with three rows to a pixel, row 0 is tested at y
      // 0.167.
      const double sy = (y + 0.5) / kSs;
      xs.clear();
      for (std::size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        // The test includes the upper end of an edge and excludes the lower one. A corner shared
        // by two edges going the same way is therefore counted once, the crossings come in pairs,
        // and horizontal edges are skipped, which keeps the division below from meeting a zero
        // height.
        if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
          xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
      }
      std::sort(xs.begin(), xs.end());
      const int colour = f.at(sy);
      // Sorted crossings are filled pair by pair, the even-odd rule. This is what leaves the hole
      // in the polygon built by ring.
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        // Both ends are rounded to fine columns and the right one is left out, so two shapes that
        // share an upright edge neither overlap nor leave a gap between them.
        const int xa = std::max(0, static_cast<int>(std::lround(xs[i] * kSs)));
        const int xb = std::min(w_, static_cast<int>(std::lround(xs[i + 1] * kSs)));
        for (int x = xa; x < xb; ++x) blend(x, y, colour, f.alpha);
      }
    }
  }
  // A polygon with a dark edge of about one picture pixel.
  void shape(const Poly& pts, const Fill& f, int edge) {
    // The outline goes down first and the fill then covers its inner half, so about 0.8 of the 1.6
    // width stays visible outside the shape. The fill keeps its full size that way; disc gets the
    // same edge by adding 0.8 to its radius.
    stroke(pts, 1.6, edge, true);
    polygon(pts, f);
  }
  void stroke(const Poly& pts, double width, int colour, bool closed, double alpha = 1) {
    // A closed path runs one segment more, from the last point back to the first. An open path
    // stops one point earlier, and the condition also holds for an empty list, because it adds to
    // i rather than subtracting from the size.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < pts.size(); ++i) {
      const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      line(a.first, a.second, b.first, b.second, width, colour, alpha);
      // A round dot at the start of each segment fills the notch that two butt-ended bands leave
      // at a corner.
      ellipse(a.first, a.second, width / 2, width / 2, flat(colour, alpha));
    }
  }
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha = 1) {
    polygon(band(x1, y1, x2, y2, width), flat(colour, alpha));
  }
  void ellipse(double cx, double cy, double rx, double ry, const Fill& f) {
    Poly pts;
    // Twice the sum of the radii gives sides of about one and a half pixels: a radius of 10 gets
    // 40 sides. Tiny dots such as bolts are held at 12 so that they still look round.
    const int n = std::max(12, static_cast<int>((rx + ry) * 2));
    for (int i = 0; i < n; ++i) {
      const double a = 2 * kPi * i / n;
      pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    polygon(pts, f);
  }
  // A circle band from radius r inwards by t; one polygon holding both edges, filled even-odd.
  void ring(double cx, double cy, double r, double t, const Fill& f) {
    Poly pts;
    const int n = std::max(16, static_cast<int>(r * 4));
    for (int i = 0; i <= n; ++i)
      pts.emplace_back(cx + r * std::cos(2 * kPi * i / n), cy + r * std::sin(2 * kPi * i / n));
    // The inner edge is walked backwards from the angle where the outer one ended. Both walks
    // repeat their first point, so the two joining lines lie on top of each other and cancel out
    // in the even-odd fill, leaving no visible seam.
    for (int i = n; i >= 0; --i)
      pts.emplace_back(cx + (r - t) * std::cos(2 * kPi * i / n),
                       cy + (r - t) * std::sin(2 * kPi * i / n));
    polygon(pts, f);
  }
  void disc(double cx, double cy, double r, const Fill& f, int edge) {
    ellipse(cx, cy, r + 0.8, r + 0.8, flat(edge));
    ellipse(cx, cy, r, r, f);
  }
  void rect(double x1, double y1, double x2, double y2, const Fill& f) {
    polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, f);
  }
  // A band of the given width along a segment, as a polygon (for barrels that need a fill).
  static Poly band(double x1, double y1, double x2, double y2, double width) {
    // The floor on the length keeps a segment whose ends coincide from dividing by zero; its
    // normal comes out as zero and the band has no area.
    const double len = std::max(1e-6, std::hypot(x2 - x1, y2 - y1));
    // The normal is scaled to half the width and then added on one side and taken off on the
    // other. For a segment from (0, 0) to (10, 0) with width 4 it is (0, 2), so the band spans y
    // -2 to 2.
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    return {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
  }
  static Poly round_box(double x1, double y1, double x2, double y2, double r) {
    Poly pts;
    // The corner centres run from top right clockwise to top left, and the start angle in the loop
    // below steps by a quarter turn in the same order. Reordering one without the other would
    // twist the outline. When r is half the height, the ends become half circles, as tracks relies
    // on.
    const double cx[4] = {x2 - r, x2 - r, x1 + r, x1 + r};
    const double cy[4] = {y1 + r, y2 - r, y2 - r, y1 + r};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i <= 4; ++i) {
        const double a = kPi / 2 * (k - 1) + kPi / 2 * i / 4;
        pts.emplace_back(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a));
      }
    return pts;
  }

  // Box filter down into the sprite.
  void resolve(stalvorn::Pixmap& out) const {
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) {
        Rgba s;
        for (int j = 0; j < kSs; ++j)
          for (int i = 0; i < kSs; ++i) {
            const int sx = x * kSs + i, sy = y * kSs + j;
            if (sx >= w_ || sy >= h_) continue;
            const Rgba& p = px_[static_cast<std::size_t>(sy * w_ + sx)];
            s.r += p.r, s.g += p.g, s.b += p.b, s.a += p.a;
          }
        const double n = kSs * kSs;
        // A pixel that nothing touched is left alone in the sprite, and the divisions by the
        // summed opacity below cannot meet a zero.
        if (s.a <= 0) continue;
        // Dividing by the summed opacity undoes the premultiplying, and the share of covered
        // samples becomes the opacity. If three of nine samples are solid with red 200, the sums
        // are 600 and 3, so the pixel is red 200 at opacity 3/9. This is where edges get their
        // smoothness.
        const int r = static_cast<int>(std::lround(std::clamp(s.r / s.a, 0.0, 255.0)));
        const int g = static_cast<int>(std::lround(std::clamp(s.g / s.a, 0.0, 255.0)));
        const int b = static_cast<int>(std::lround(std::clamp(s.b / s.a, 0.0, 255.0)));
        out.blend(x, y, make_colour(r, g, b), s.a / n);
      }
  }

 private:
  // Lays one colour over what the sample already holds. There is no bounds check here; polygon has
  // to clip the coordinates first. Opacities build up: 0.18 laid over 0.22 gives 0.18 + 0.22 *
  // 0.82 = 0.36.
  void blend(int x, int y, int colour, double alpha) {
    Rgba& d = px_[static_cast<std::size_t>(y * w_ + x)];
    const double a = std::clamp(alpha, 0.0, 1.0);
    d.r = (colour & 255) * a + d.r * (1 - a);
    d.g = ((colour >> 8) & 255) * a + d.g * (1 - a);
    d.b = ((colour >> 16) & 255) * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
  }
  // Declared before the buffer because members are initialised in this order and the buffer's size
  // is computed from these two, already multiplied by kSs.
  int w_, h_;
  std::vector<Rgba> px_;
  // These defaults leave coordinates unchanged, so kinds without a zoom, such as the tanks, are
  // drawn at their own size.
  double k_ = 1, ax_ = 0, ay_ = 0, dx_ = 0, dy_ = 0;
};

// ---- Shared parts ----

constexpr int kEdge = make_colour(24, 24, 22);
constexpr int kSteel = make_colour(58, 58, 56);
constexpr int kRubber = make_colour(34, 34, 34);
constexpr int kWood = make_colour(120, 86, 50);
constexpr int kSkin = make_colour(222, 178, 140);
constexpr double kGround =
    80;  // where wheels and feet stand: high enough to clear a card's stats strip

// What every painting function needs to know about the model. Era, size and gun run from 0 to 1;
// era 0 is the oldest model of a nation and 1 the newest. The body colour is worked out once from
// the nation and then shaded for each part.
struct Look {
  int nation = 0;
  double era = 0.5, size = 0.5, gun = 0.5;
  uint32_t variant = 0;
  int body = 0;
  bool bit(int k) const { return ((variant >> k) & 1u) != 0; }
  // Reads four bits from position k as a step of 0 to 15 and spreads it over lo to hi, both ends
  // included. With pick(8, -6, 3), a step of 5 gives -6 + 9 * 5 / 15 = -3. The variant is
  // registered with 16 bits, so 12 is the highest position with four real bits. Picks and bits
  // that overlap vary together.
  double pick(int k, double lo, double hi) const {
    return lo + (hi - lo) * static_cast<double>((variant >> k) & 15u) / 15.0;
  }
};

// Belongs before the other parts, since it would otherwise tint the wheels and feet. The smaller
// ellipse inside the larger one darkens the middle to about 0.36 and leaves the rim at 0.22, which
// softens the edge.
void ground_shadow(Painter& p, double cx, double rx) {
  p.ellipse(cx, kGround + 1, rx, 4.5, flat(stalvorn::c_black, 0.22));
  p.ellipse(cx, kGround + 1, rx * 0.8, 3, flat(stalvorn::c_black, 0.18));
}

Poly star(double cx, double cy, double r) {
  Poly pts;
  for (int i = 0; i < 10; ++i) {
    // Starting at minus a quarter turn puts the first tip straight up, because y grows downwards.
    // Even points are tips and odd ones the notches at 0.42 of the radius.
    const double a = -kPi / 2 + kPi * i / 5;
    const double rr = i % 2 ? r * 0.42 : r;
    pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  return pts;
}

// The nation's mark in its two colours: a star, a cross or a roundel.
void emblem(Painter& p, double cx, double cy, double r, int nation) {
  if (nation == 0) return;
  const NationStyle& s = style(nation);
  switch (nation) {
    case 1:
      p.shape(star(cx, cy, r * 1.25), flat(s.primary), s.secondary);
      break;
    case 2: {
      const double w = r * 0.42;
      const int light = shade(s.primary, 0.6);
      // Both light arms are laid down before either dark one. Drawn arm by arm, the light border
      // of the second would cut across the first at the centre.
      p.rect(cx - r - 0.8, cy - w - 0.8, cx + r + 0.8, cy + w + 0.8, flat(light));
      p.rect(cx - w - 0.8, cy - r - 0.8, cx + w + 0.8, cy + r + 0.8, flat(light));
      p.rect(cx - r, cy - w, cx + r, cy + w, flat(s.secondary));
      p.rect(cx - w, cy - r, cx + w, cy + r, flat(s.secondary));
      break;
    }
    case 5:
      p.disc(cx, cy, r, flat(s.primary), kEdge);
      p.polygon(star(cx, cy, r * 0.85), flat(s.secondary));
      break;
    // Nations 3 and 4 share this design and differ in colour. The discs are stacked from large to
    // small, so each leaves a band of the one below it showing.
    default:  // roundels
      p.disc(cx, cy, r, flat(s.primary), kEdge);
      p.ellipse(cx, cy, r * 0.66, r * 0.66, flat(s.secondary));
      p.ellipse(cx, cy, r * 0.33, r * 0.33, flat(shade(s.primary, -0.2)));
      break;
  }
}

void wheel(Painter& p, double cx, double cy, double r, const Look& L, bool spoked) {
  if (spoked) {
    // Wooden spokes inside a rubber tyre; the ground shows between them.
    const int wood = shade(kWood, -0.1);
    // All dark spokes come before the wooden ones, so that no spoke's outline is drawn over the
    // wood of its neighbours near the hub.
    for (int i = 0; i < 10; ++i) {
      const double a = kPi * i / 5;
      p.line(cx, cy, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.16 + 0.6, kEdge);
    }
    for (int i = 0; i < 10; ++i) {
      const double a = kPi * i / 5;
      p.line(cx, cy, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.16, wood);
    }
    // The dark ring is wider than the two rings laid on it and so shows on both sides. At radius
    // 15 it spans 15.8 to 9.7, the tyre 15 to 13.2 and the rim 13.2 to 11.1, which leaves a thin
    // edge outside and a shadow line inside.
    p.ring(cx, cy, r + 0.8, r * 0.3 + 1.6, flat(kEdge));
    p.ring(cx, cy, r, r * 0.12, cyl(kRubber, cy - r, cy + r));
    p.ring(cx, cy, r * 0.88, r * 0.14, flat(wood));
    p.disc(cx, cy, r * 0.2, flat(kSteel), kEdge);
    return;
  }
  p.disc(cx, cy, r, cyl(kRubber, cy - r, cy + r), kEdge);
  p.ellipse(cx, cy, r * 0.62, r * 0.62, vert(shade(L.body, -0.05), cy - r, cy + r));
  p.ellipse(cx, cy, r * 0.25, r * 0.25, flat(shade(L.body, -0.45)));
}

// Track run with road wheels; x0..x1 along the ground, height h.
void tracks(Painter& p, double x0, double x1, double h, int wheels, const Look& L, bool skirts,
            bool high_front = false) {
  const double top = kGround - h;
  // Half the height, so the ends of the ordinary track run are half circles; the road wheels and
  // their spacing are measured from it too.
  const double r = h / 2;
  Poly run = Painter::round_box(x0, top, x1, kGround, r);
  if (high_front) {
    // Early tanks climb trenches: the front idler sits high and far forward.
    run = {{x0 + r, top},     {x1 - 2, top - 4}, {x1 + 6, top + 2}, {x1 + 4, top + h * 0.6},
           {x1 - r, kGround}, {x0 + r, kGround}, {x0, kGround - r}, {x0, top + r * 0.6}};
  }
  p.shape(run, vert(kRubber, top, kGround, 0.15, 0.2), kEdge);
  // Track links along the top and bottom runs.
  for (double x = x0 + r * 0.6; x < x1 - r * 0.4; x += 2.6) {
    p.line(x, top + 0.6, x, top + 2, 0.8, shade(kRubber, 0.25));
    p.line(x, kGround - 2, x, kGround - 0.6, 0.8, shade(kRubber, 0.2));
  }
  const double wr = r * 0.78;
  const double span = (x1 - x0) - 2 * r;
  for (int i = 0; i < wheels; ++i) {
    // Wheels are spread evenly between the centres of the two round ends, and a single wheel goes
    // to the middle, which avoids dividing by zero. From x 0 to 80 with height 20 and five wheels,
    // the centres are 10, 25, 40, 55 and 70.
    const double cx = x0 + r + (wheels == 1 ? span / 2 : span * i / (wheels - 1));
    wheel(p, cx, kGround - r, i == 0 || i == wheels - 1 ? wr * 0.85 : wr, L, false);
  }
  // The plates go on after the wheels and cover the upper half of the run, so the lower part of
  // each wheel stays visible.
  if (skirts) {
    Poly skirt{
        {x0 + 2, top - 1}, {x1 - 1, top - 1}, {x1 - 3, top + h * 0.5}, {x0 + 4, top + h * 0.5}};
    p.shape(skirt, vert(L.body, top - 1, top + h * 0.5), kEdge);
  }
}

// A gun barrel from (x, y) at angle (degrees, up positive) with length and thickness.
void barrel(Painter& p, double x, double y, double angle, double len, double thick, const Look& L,
            bool brake, bool evacuator) {
  const double a = angle * kPi / 180;
  // The sine is subtracted because y grows downwards, so a positive angle raises the muzzle.
  const double ex = x + len * std::cos(a), ey = y - len * std::sin(a);
  const int metal = shade(L.body, -0.25);
  Poly b = Painter::band(x, y, ex, ey, thick);
  // The shading depends on y alone, so its extent is stretched over the full rise of the barrel. A
  // raised barrel is therefore brighter towards the muzzle than at the breech.
  p.shape(b, cyl(metal, std::min(y, ey) - thick / 2, std::max(y, ey) + thick / 2), kEdge);
  if (evacuator) {
    // The sleeve covers the part from 62 to 72 per cent of the length and is 1.6 times as thick as
    // the barrel it sits on.
    const double m = 0.62;
    const double mx = x + len * m * std::cos(a), my = y - len * m * std::sin(a);
    const double nx = x + len * (m + 0.1) * std::cos(a), ny = y - len * (m + 0.1) * std::sin(a);
    p.shape(Painter::band(mx, my, nx, ny, thick * 1.6), cyl(metal, my - thick, my + thick), kEdge);
  }
  if (brake) {
    // The brake covers the last 3.5 pixels and sticks out half a pixel past the muzzle, which fit
    // allows for in its 4 pixels beyond the gun.
    const double bx = x + (len - 3.5) * std::cos(a), by = y - (len - 3.5) * std::sin(a);
    p.shape(Painter::band(bx, by, ex + 0.5 * std::cos(a), ey - 0.5 * std::sin(a), thick * 1.8),
            cyl(shade(metal, -0.1), by - thick, by + thick), kEdge);
  }
}

// ---- Tanks and tracked vehicles ----

constexpr double kMargin = 3;
constexpr double kRoom = kPictureWidth - 2 * kMargin;

// Places a vehicle `length` long whose gun starts `gun_at` from its rear end and reaches
// `gun_reach` further right: returns the rear x, centring the whole, and shortens the gun where
// the whole would not fit the picture.
double fit(double length, double gun_at, double& gun_reach) {
  // Room for what sticks out behind and in front of the track run: the exhaust ends 6 pixels
  // behind the rear and the nose 5 pixels past the front. The right side is whichever reaches
  // further, the nose or the muzzle.
  const double left = -7;
  const double right = std::max(length + 6, gun_at + gun_reach + 4);
  double w = right - left;
  if (w > kRoom) {
    // The caller's gun length is changed through the reference, so fit has to be called before the
    // barrel is drawn and the changed value used for it. If the whole is 8 pixels too wide, the
    // gun loses 8.
    gun_reach -= w - kRoom;
    w = kRoom;
  }
  return kMargin + (kRoom - w) / 2 - left;
}

// Handed back by tank_hull so that the caller can set a turret or casemate on the deck. A smaller
// deck value means a higher hull, because y grows downwards.
struct Hull {
  double x0, x1;  // along the ground
  double deck;    // top of the hull
};

Hull tank_hull(Painter& p, const Look& L, double x0, double length, double track_h, double hull_h,
               int wheels, bool modern) {
  Hull h{x0, x0 + length, 0};
  ground_shadow(p, x0 + length / 2 + 3, length / 2 + 9);
  tracks(p, h.x0, h.x1, track_h, wheels, L, modern || L.bit(3));
  // The hull starts 3 pixels below the top of the tracks so that no gap shows between them. On 18
  // high tracks the base is at 80 - 18 + 3 = 65.
  const double base = kGround - track_h + 3;
  h.deck = base - hull_h;
  // The horizontal run of the sloped front plate: a longer run looks flatter. For a hull 16 high
  // it is 24 on a modern tank and between 11.2 and 20.8 on an older one, picked by the variant.
  const double glacis = modern ? hull_h * 1.5 : hull_h * (0.7 + 0.6 * L.pick(4, 0, 1));
  Poly hull{{h.x0 - 3, base},        {h.x0 - 4, h.deck + 4}, {h.x0 + 2, h.deck},
            {h.x1 - glacis, h.deck}, {h.x1 + 5, base - 3},   {h.x1 + 1, base + 1}};
  p.shape(hull, vert(L.body, h.deck, base + 1), kEdge);
  // Fender, a lit upper edge and a line of bolts along the side.
  p.line(h.x0 - 3, base, h.x1 + 2, base, 1.4, shade(L.body, -0.45));
  p.line(h.x0 + 2, h.deck + 0.9, h.x1 - glacis, h.deck + 0.9, 0.9, shade(L.body, 0.35));
  p.line(h.x1 - glacis + 1, h.deck + 1, h.x1 + 3, base - 3.5, 0.8, shade(L.body, 0.2));
  for (double x = h.x0 + 4; x < h.x1 - glacis; x += 7)
    p.ellipse(x, base - 2.5, 0.6, 0.6, flat(shade(L.body, -0.35)));
  // Stowage box and exhaust at the rear.
  if (L.bit(5))
    p.shape(Painter::round_box(h.x0 + 3, h.deck - 3, h.x0 + 14, h.deck + 1, 1),
            vert(shade(L.body, -0.1), h.deck - 3, h.deck + 1), kEdge);
  p.line(h.x0 - 2, h.deck + 5, h.x0 - 6, h.deck + 3, 2.2, kSteel);
  return h;
}

void turret(Painter& p, const Look& L, double tx, double base, double width, double height,
            double gun_len, double gun_thick, bool modern) {
  const bool cast = L.bit(6) || modern;
  Poly t;
  if (cast) {
    // A rounded cast turret.
    t.emplace_back(tx - width / 2, base);
    // Sweeps half an ellipse from the rear edge over the top to the front, with half the width and
    // the full height as its radii.
    for (int i = 0; i <= 12; ++i) {
      const double a = kPi * i / 12;
      t.emplace_back(tx - std::cos(a) * width / 2, base - std::sin(a) * height);
    }
    t.emplace_back(tx + width / 2 + 2, base);
  } else {
    t = {{tx - width / 2 - 1, base},
         {tx - width / 2 + 1, base - height},
         {tx + width / 2 - 7, base - height},
         {tx + width / 2 + 1, base - height * 0.45},
         {tx + width / 2, base}};
  }
  const double gy = base - height * 0.5;
  // The barrel is drawn before the turret, which hides its first 3 pixels, and the mantlet then
  // covers the joint. Its starting point must agree with the gun position that paint_tank gives to
  // fit, or a long gun would run past the margin.
  barrel(p, tx + width / 2 - 3, gy, 0, gun_len, gun_thick, L, L.gun > 0.55, modern);
  p.shape(t, vert(L.body, base - height, base), kEdge);
  // Mantlet, cupola, hatch line and the nation's mark.
  p.shape(Painter::round_box(tx + width / 2 - 4, gy - gun_thick * 1.2, tx + width / 2 + 3,
                             gy + gun_thick * 1.2, 1.5),
          vert(shade(L.body, -0.1), gy - gun_thick, gy + gun_thick), kEdge);
  // A quarter of the width or so, but at least 5 pixels, so that the cupola stays readable on a
  // small turret.
  const double cup = std::max(5.0, width * 0.24);
  p.shape(Painter::round_box(tx - width / 2 + 4, base - height - 3.5, tx - width / 2 + 4 + cup,
                             base - height + 1, 1.5),
          vert(shade(L.body, -0.05), base - height - 3.5, base - height + 1), kEdge);
  p.line(tx - width / 2 + 2, base - height * 0.28, tx + width / 2 - 4, base - height * 0.28, 0.8,
         shade(L.body, -0.3));
  emblem(p, tx - width * 0.1, base - height * 0.58, std::min(5.0, height * 0.3), L.nation);
  if (L.bit(7))
    p.line(tx - width / 2 + 3, base - height, tx - width / 2 - 7, base - height - 18, 0.7, kSteel);
}

void paint_tank(Painter& p, const Look& L, Kind k) {
  const double scale = k == kLightTank ? 0.92 : k == kHeavyTank ? 1.1 : 1.0;
  // Two thresholds on the era split the drawing into three looks: below 0.13, above 0.78 and the
  // range between. As era is a rank within a nation, adding models to a catalogue can move others
  // across them.
  const bool ww1 = L.era < 0.13;
  const bool modern = L.era > 0.78;
  if (ww1 && k != kLightTank) {
    // A box on tracks with its gun in the nose, as the first tanks were.
    const double length = 92 + 14 * L.size;
    // The gun starts at the front end here, so fit receives the vehicle's length as the gun
    // position as well.
    double reach = 12 + 10 * L.gun;
    const double x0 = fit(length, length, reach), x1 = x0 + length;
    const double cx = (x0 + x1) / 2;
    ground_shadow(p, cx, length / 2 + 6);
    tracks(p, x0, x1, 26, 6, L, false, true);
    const double top = kGround - 26 - 16 - 8 * L.size;
    Poly box{{x0 - 3, kGround - 7}, {x0 - 4, top + 5},      {x0 + 5, top},        {x1 - 8, top},
             {x1 + 4, top + 9},     {x1 + 6, kGround - 12}, {x1 - 4, kGround - 5}};
    barrel(p, x1 + 2, top + 12, 0, reach, 3.6, L, false, false);
    p.shape(box, vert(L.body, top, kGround - 5), kEdge);
    for (double x = x0 + 2; x < x1 - 2; x += 5)
      p.ellipse(x, top + 3, 0.7, 0.7, flat(shade(L.body, -0.4)));
    for (double x = x0 + 8; x < x1 - 10; x += 15)
      p.shape(Painter::round_box(x, top + 10, x + 6, top + 14, 1), flat(kEdge), kEdge);
    p.shape(Painter::round_box(cx - 10, top - 6, cx + 8, top + 1, 1.5),
            vert(L.body, top - 6, top + 1), kEdge);
    emblem(p, cx - 14, top + 15, 5, L.nation);
    return;
  }
  if (ww1) {
    // A small two-man tank with a round turret and a tail skid.
    const double x0 = 30, x1 = 98;
    ground_shadow(p, 64, 40);
    p.line(x0 - 2, kGround - 12, x0 - 16, kGround - 6, 3.4, shade(L.body, -0.3));
    tracks(p, x0, x1, 24, 4, L, false, true);
    Poly hull{{x0, kGround - 19},
              {x0 + 2, kGround - 36},
              {x1 - 16, kGround - 41},
              {x1 + 3, kGround - 26},
              {x1, kGround - 19}};
    p.shape(hull, vert(L.body, kGround - 41, kGround - 19), kEdge);
    turret(p, L, 64, kGround - 38, 24, 16, 10 + 8 * L.gun, 2.6, false);
    return;
  }
  // Proportions grow with size, then the class scales them. A medium tank in the middle era with
  // size and gun at 0.5 is 78 long on 19.5 high tracks, has a hull 15.5 high, a turret 37 by 15
  // and a gun of 34.
  const double length = (72 + 12 * L.size) * scale + (modern ? 4 : 0);
  const double track_h = (18 + 3 * L.size) * scale;
  const double hull_h = (13 + 5 * L.size) * scale;
  const int wheels = k == kLightTank ? 4 : k == kHeavyTank ? 6 : 5;
  const double tw = (32 + 10 * L.size) * scale;
  const double th = (13 + 4 * L.size) * scale * (modern ? 0.88 : 1);
  // Turret centre measured from the rear, since the vehicle's place in the picture is not known
  // until fit has run. The variant moves it between 6 pixels back and 3 forward.
  const double t_rel = length * 0.5 + L.pick(8, -6, 3) - (modern ? 4 : 0);
  double gun_len = (14 + 40 * L.gun) * (k == kLightTank ? 0.85 : 1) + (modern ? 6 : 0);
  // Shortened before the call to fit, so that the centring uses the length which is really drawn.
  if (k == kRocketTank) gun_len *= 0.6;
  const double x0 = fit(length, t_rel + tw / 2 - 3, gun_len);
  const Hull h = tank_hull(p, L, x0, length, track_h, hull_h, wheels, modern);
  const double tx = x0 + t_rel;
  const double gun_thick = 2.2 + 2.4 * L.gun * scale;
  turret(p, L, tx, h.deck + 1, tw, th, gun_len, gun_thick, modern);
  if (k == kRocketTank) {
    // A frame of rocket rails above the turret, raised towards the front.
    const double y = h.deck - th - 5;
    // Each rail climbs 14 pixels from rear to front and sits 3 above the last; the two steel tones
    // alternate so that they can be told apart.
    for (int i = 0; i < 4; ++i)
      p.line(tx - tw * 0.7, y - i * 3 + 6, tx + tw * 0.75, y - i * 3 - 8, 2,
             i % 2 ? kSteel : shade(kSteel, 0.25));
    p.line(tx - tw * 0.4, h.deck - th, tx - tw * 0.55, y + 4, 1.8, kSteel);
    p.line(tx + tw * 0.35, h.deck - th, tx + tw * 0.45, y - 6, 1.8, kSteel);
  }
}

void paint_tank_destroyer(Painter& p, const Look& L) {
  const bool modern = L.era > 0.78;
  const double length = 82 + 14 * L.size;
  const double track_h = 18 + 3 * L.size;
  // The fighting compartment sits forward, its front sloped, the gun low in it.
  const double front_rel = length - 8 - 6 * L.pick(9, 0, 1);
  double gun_len = 22 + 38 * L.gun;
  // The offset of 6 matches the start of the barrel below, which is hidden by the casemate drawn
  // after it.
  const double x0 = fit(length, front_rel - 6, gun_len);
  const Hull h = tank_hull(p, L, x0, length, track_h, 10 + 4 * L.size, 5, modern);
  const double top = h.deck - 13 - 6 * L.size;
  const double front = x0 + front_rel;
  const double back = h.x0 + 8 + 10 * L.pick(10, 0, 1);
  // Just over halfway down the casemate. The gun moves with its height, and the mantlet below is
  // centred on the same line.
  const double gy = top + (h.deck - top) * 0.55;
  barrel(p, front - 6, gy, 0, gun_len, 2.6 + 2.4 * L.gun, L, L.gun > 0.5, modern);
  Poly casemate{{back, h.deck + 1}, {back + 2, top}, {front - 14, top}, {front, h.deck + 1}};
  p.shape(casemate, vert(L.body, top, h.deck + 1), kEdge);
  p.shape(Painter::round_box(front - 10, gy - 4.5, front - 1, gy + 4.5, 2),
          vert(shade(L.body, -0.1), gy - 4.5, gy + 4.5), kEdge);
  p.line(back + 3, top + 1, front - 15, top + 1, 0.9, shade(L.body, 0.35));
  p.shape(Painter::round_box(back + 5, top - 3, back + 13, top + 1, 1.5),
          vert(shade(L.body, -0.05), top - 3, top + 1), kEdge);
  emblem(p, (back + front) / 2 - 8, (top + h.deck) / 2 + 1, 5, L.nation);
}

void paint_spg(Painter& p, const Look& L) {
  const bool closed = L.era > 0.85;
  const double length = 78 + 14 * L.size;
  // A closed turret holds its gun at 8 degrees; an open mount raises it by 18 to 28 degrees
  // depending on the variant.
  const double angle = closed ? 8 : 18 + 10 * L.pick(11, 0, 1);
  // Turns a gun's length into the width it takes up, which is what fit works with. The callers
  // divide by it again for the barrel: 35 pixels at 18 degrees take up 33.3, and if fit cuts that,
  // the barrel is shortened in proportion.
  const double cosa = std::cos(angle * kPi / 180);
  if (closed) {
    // Later self-propelled howitzers carry a closed turret with a long, raised gun.
    double reach = (30 + 18 * L.gun) * cosa;
    const double t_rel = length / 2 - 8;
    const double x0 = fit(length, t_rel + 14, reach);
    const Hull h = tank_hull(p, L, x0, length, 18 + 3 * L.size, 11 + 3 * L.size, 5, true);
    const double tx = x0 + t_rel;
    barrel(p, tx + 14, h.deck - 9, angle, reach / cosa, 3.8, L, true, true);
    Poly t{{tx - 22, h.deck + 1},
           {tx - 21, h.deck - 17},
           {tx + 12, h.deck - 17},
           {tx + 19, h.deck - 8},
           {tx + 19, h.deck + 1}};
    p.shape(t, vert(L.body, h.deck - 17, h.deck + 1), kEdge);
    p.line(tx - 20, h.deck - 15.8, tx + 11, h.deck - 15.8, 0.9, shade(L.body, 0.35));
    emblem(p, tx - 5, h.deck - 8, 5, L.nation);
    return;
  }
  // An open box at the rear; the howitzer rises from it over the engine deck.
  const double box_rel = length * 0.55;
  double reach = (24 + 22 * L.gun) * cosa;
  const double x0 = fit(length, box_rel - 4, reach);
  const Hull h = tank_hull(p, L, x0, length, 18 + 3 * L.size, 10 + 3 * L.size, 5, false);
  const double bx0 = h.x0 + 2, bx1 = h.x0 + box_rel;
  const double top = h.deck - 13 - 4 * L.size;
  barrel(p, bx1 - 4, top + 4, angle, reach / cosa, 3.6 + 2 * L.gun, L, L.gun > 0.5, false);
  // Crew heads above the walls.
  p.disc(bx0 + 11, top - 1.5, 3, flat(kSkin), kEdge);
  p.disc(bx0 + 20, top - 1, 3, flat(kSkin), kEdge);
  // Drawn after the heads and the howitzer, so its wall hides the chins of the crew and the
  // breech.
  Poly box{{bx0, h.deck + 1}, {bx0 + 1, top}, {bx1, top}, {bx1 + 7, h.deck + 1}};
  p.shape(box, vert(L.body, top, h.deck + 1), kEdge);
  p.line(bx0 + 1, top + 1, bx1, top + 1, 1.1, shade(L.body, 0.35));
  emblem(p, (bx0 + bx1) / 2, (top + h.deck) / 2, 5, L.nation);
}

// ---- Wheeled vehicles ----

void paint_armoured_car(Painter& p, const Look& L) {
  const bool early = L.era < 0.2;
  const double cx = 60, length = 80 + 10 * L.size;
  const double x0 = cx - length / 2, x1 = cx + length / 2;
  const double wr = early ? 10 : 8 + 2 * L.size;
  // The condition as a whole chooses the number: either a size above 0.55 or the variant bit gives
  // three axles.
  const int axles = L.size > 0.55 || L.bit(2) ? 3 : 2;
  ground_shadow(p, cx, length / 2 + 4);
  const double under = kGround - wr - 1;
  const double top = under - (early ? 22 : 15 + 4 * L.size);
  // Body: an engine hood in front, the fighting box behind it.
  const double hood = early ? 0.28 : 0.22;
  Poly body{{x0, under + 3},
            {x0 - 1, top + 4},
            {x0 + 4, top},
            {x1 - length * hood, top},
            {x1 - length * hood + 6, top + 7},
            {x1 + 2, top + 9},
            {x1 + 4, under - 2},
            {x1, under + 3}};
  p.shape(body, vert(L.body, top, under + 3), kEdge);
  p.line(x0 + 2, under - 1, x1 + 1, under - 1, 1, shade(L.body, -0.4));
  // Vision slits and the radiator louvres.
  p.line(x1 - length * hood - 2, top + 4, x1 - length * hood + 3, top + 4, 1.2, kEdge);
  for (int i = 0; i < 3; ++i)
    p.line(x1 - 2 - i * 2.5, top + 11, x1 - 2 - i * 2.5, under - 3, 0.7, shade(L.body, -0.35));
  const double tx = x0 + length * 0.42;
  const double tw = 22 + 7 * L.size, th = early ? 11 : 10 + 2 * L.size;
  barrel(p, tx + tw / 2 - 2, top - th * 0.5, 0, 10 + 26 * L.gun, 2 + 1.8 * L.gun, L, L.gun > 0.6,
         false);
  Poly t{{tx - tw / 2, top + 1},
         {tx - tw / 2 + 1, top - th},
         {tx + tw / 2 - 3, top - th},
         {tx + tw / 2 + 1, top - th * 0.4},
         {tx + tw / 2, top + 1}};
  p.shape(t, vert(L.body, top - th, top + 1), kEdge);
  emblem(p, x0 + length * 0.3, (top + under) / 2, 4, L.nation);
  const double front = x1 - 12, back = x0 + 13;
  wheel(p, front, kGround - wr, wr, L, early);
  wheel(p, back, kGround - wr, wr, L, early);
  // The third wheel stands right in front of the rear one, 2 pixels between their tyres. At size
  // 0.6 the radius is 9.2, the rear wheel is at x 30 and this one at 50.4. Early cars get spokes
  // on all of them.
  if (axles == 3) wheel(p, back + wr * 2 + 2, kGround - wr, wr, L, early);
}

void truck_cab(Painter& p, const Look& L, double x, double w, double top, double under) {
  Poly cab{{x, under},        {x, top},          {x + w * 0.7, top}, {x + w * 0.78, top + 9},
           {x + w, top + 10}, {x + w + 1, under}};
  p.shape(cab, vert(L.body, top, under), kEdge);
  p.shape({{x + 3, top + 2}, {x + w * 0.62, top + 2}, {x + w * 0.7, top + 8}, {x + 3, top + 8}},
          vert(make_colour(150, 170, 180), top + 2, top + 8), kEdge);
}

void paint_truck(Painter& p, const Look& L, Kind k) {
  const double x0 = 12, x1 = 110;
  const double wr = 8.5;
  // The underside stays 2 pixels above the wheel tops. The chassis, cab and load are all measured
  // up from this line, so they move together if the wheel radius changes.
  const double under = kGround - wr - 2;
  ground_shadow(p, 61, 52);
  // Chassis rail.
  p.rect(x0, under - 1, x1 - 4, under + 2, flat(kSteel));
  const double cab_x = x1 - 32;
  truck_cab(p, L, cab_x, 30, under - 24, under);
  if (k == kRocketTruck) {
    // Rails raised towards the front over the bed.
    for (int i = 0; i < 5; ++i)
      p.line(x0 + 2, under - 8 - i * 2.8, cab_x - 2, under - 20 - i * 2.8, 1.9,
             i % 2 ? kSteel : shade(kSteel, 0.2));
    p.line(x0 + 14, under, x0 + 14, under - 12, 1.8, kSteel);
    p.line(cab_x - 10, under, cab_x - 10, under - 22, 1.8, kSteel);
  } else if (k == kGunTruck) {
    p.shape({{x0, under - 8}, {cab_x - 1, under - 8}, {cab_x - 1, under}, {x0, under}},
            vert(shade(L.body, -0.05), under - 8, under), kEdge);
    // Comes after the bed and before the shield, so the shield hides the breech while the barrel
    // passes above the cab.
    barrel(p, x0 + 22, under - 14, 12, 40 + 14 * L.gun, 3.2, L, false, false);
    p.shape(
        {{x0 + 18, under - 8}, {x0 + 20, under - 22}, {x0 + 30, under - 24}, {x0 + 32, under - 8}},
        vert(shade(L.body, 0.05), under - 24, under - 8), kEdge);
  } else {
    // Cargo bed with wooden sides.
    p.shape({{x0, under - 14}, {cab_x - 1, under - 14}, {cab_x - 1, under}, {x0, under}},
            vert(kWood, under - 14, under), kEdge);
    for (double y = under - 10; y < under; y += 4.5)
      p.line(x0 + 1, y, cab_x - 2, y, 0.6, shade(kWood, -0.4));
  }
  emblem(p, cab_x + 10, under - 8, 3.5, L.nation);
  // Wheels come last and cover the lower edge of the body: one under the cab and a pair under the
  // bed.
  wheel(p, x1 - 12, kGround - wr, wr, L, false);
  wheel(p, x0 + 14, kGround - wr, wr, L, false);
  wheel(p, x0 + 34, kGround - wr, wr, L, false);
}

void paint_half_track(Painter& p, const Look& L, bool rockets) {
  const double x0 = 14, x1 = 108;
  ground_shadow(p, 60, 50);
  // The tracks carry the rear 50 pixels and a single wheel the front. They are painted before the
  // body, whose lower edge then closes the gap above them.
  tracks(p, x0, x0 + 50, 14, 4, L, false);
  const double wr = 8;
  const double under = kGround - 15;
  const double top = under - 14 - 3 * L.size;
  Poly body{{x0 - 2, under + 2}, {x0 - 2, top},       {x1 - 30, top},     {x1 - 22, top + 6},
            {x1 + 2, top + 9},   {x1 + 3, under - 1}, {x1 - 2, under + 2}};
  // Whichever weapon is chosen is painted ahead of the body, so the top edge of the body covers
  // its foot. Rockets replace both the gun and its shield.
  if (rockets) {
    for (int i = 0; i < 3; ++i) {
      const double y = top - 2 - i * 4;
      p.shape(Painter::band(x0 + 2, y + 2, x0 + 44, y - 6, 3.2),
              cyl(shade(kSteel, 0.3), y - 8, y + 4), kEdge);
    }
  } else {
    barrel(p, x0 + 40, top - 4, L.gun > 0.6 ? 10 : 0, 16 + 26 * L.gun, 2 + 1.5 * L.gun, L, false,
           false);
    p.shape({{x0 + 34, top + 1}, {x0 + 36, top - 9}, {x0 + 46, top - 9}, {x0 + 48, top + 1}},
            vert(shade(L.body, 0.05), top - 9, top + 1), kEdge);
  }
  p.shape(body, vert(L.body, top, under + 2), kEdge);
  p.line(x0, top + 1.2, x1 - 30, top + 1.2, 0.8, shade(L.body, 0.35));
  emblem(p, x0 + 24, (top + under) / 2, 4, L.nation);
  wheel(p, x1 - 12, kGround - wr, wr, L, false);
}

// ---- Towed weapons ----

void paint_gun(Painter& p, const Look& L, Kind k) {
  const bool field = k == kFieldGun;
  const bool early = L.era < 0.25;
  const double wr = field ? (early ? 15 : 12 + 3 * L.size) : 10 + 2 * L.size;
  const double axle = kGround - wr;
  // Field guns are raised by 14 to 32 degrees according to the variant, while anti-tank guns lie
  // almost level at 3.
  const double elev = field ? 14 + 18 * L.pick(12, 0, 1) : 3;
  const double cosa = std::cos(elev * kPi / 180);
  const double thick = field ? 3.4 + 3 * L.gun : 2.4 + 1.8 * L.gun;
  const double trail = 34 + 6 * L.size;
  // The trail reaches back, the barrel forward: centre the two within the zoomed picture.
  const double room = kRoom / 1.12 - 6;
  // The room above is divided by 1.12 because paint_unit_picture zooms towed guns by that factor;
  // the two numbers have to change together. The reach is the barrel's horizontal extent, turned
  // back into a length when it is drawn.
  double reach = (field ? 38 + 22 * L.gun : 36 + 30 * L.gun) * cosa;
  // Adds up the spade behind, the trail, the barrel starting 10 behind the wheel, and 2 spare. An
  // anti-tank gun with size and gun at 0.5 needs about 37 + 4 + 51 - 10 + 2 = 84.
  const double span = trail + 4 + reach - 10 + 2;
  if (span > room) reach -= span - room;
  // Puts the spade at the left end of the room around x 66, the centre of the zoom, and then moves
  // everything right by half of what is left over. A gun that had to be cut has nothing left over
  // and starts at the edge.
  const double wx = 66 - room / 2 + trail + 4 + (room - std::min(span, room)) / 2;
  ground_shadow(p, wx - 6, 44);
  // Trail to the ground behind.
  p.shape(Painter::band(wx, axle + 1, wx - trail, kGround - 2, 4.5),
          vert(shade(L.body, -0.1), axle, kGround), kEdge);
  p.shape(Painter::round_box(wx - trail - 4, kGround - 5, wx - trail + 4, kGround, 1.5),
          flat(shade(L.body, -0.3)), kEdge);
  // Recoil cradle and barrel.
  barrel(p, wx - 10, axle - 4, elev, reach / cosa, thick, L, !field && L.gun > 0.45, false);
  // Climbs by the tangent of the elevation over its 22 pixels, so the cradle stays parallel to the
  // barrel at any angle.
  p.shape(Painter::band(wx - 12, axle - 3, wx + 10, axle - 3 - std::tan(elev * kPi / 180) * 22,
                        thick + 3),
          cyl(shade(L.body, -0.05), axle - 10, axle + 2), kEdge);
  // Anti-tank guns always carry the shield, while field guns get one when the variant bit is set.
  if (!field || L.bit(1)) {
    // Shield.
    const double sh = field ? 18 : 16 + 4 * L.size;
    Poly shield{
        {wx + 3, axle + 2}, {wx + 5, axle - sh}, {wx + 9, axle - sh - 2}, {wx + 9, axle + 4}};
    p.shape(shield, vert(L.body, axle - sh, axle + 4), kEdge);
  }
  wheel(p, wx, axle, wr, L, early);
  emblem(p, wx - 18, axle - 2, 3.2, L.nation);
}

void paint_rocket_launcher(Painter& p, const Look& L) {
  const double wx = 60, wr = 9;
  const double axle = kGround - wr;
  ground_shadow(p, wx - 2, 40);
  p.shape(Painter::band(wx, axle, wx - 38, kGround - 2, 4), flat(shade(L.body, -0.1)), kEdge);
  p.shape(Painter::band(wx, axle, wx + 20, kGround - 2, 3.5), flat(shade(L.body, -0.1)), kEdge);
  // A cluster of tubes raised towards the front.
  for (int i = 0; i < 3; ++i) {
    // Each tube lies 7 pixels above the last, a little more than its 6.5 thickness, so the
    // outlines remain visible between them.
    const double y = axle - 12 - i * 7;
    p.shape(Painter::band(wx - 22, y + 6, wx + 24, y - 8, 6.5),
            cyl(shade(L.body, 0.1), y - 14, y + 10), kEdge);
    p.ellipse(wx + 24, y - 8, 2.6, 3.2, flat(kEdge));
  }
  wheel(p, wx, axle, wr, L, false);
  emblem(p, wx - 12, axle - 4, 3.2, L.nation);
}

// ---- Infantry ----

enum Pose { kStand, kRun, kKneel, kProne, kSit };

struct Figure {
  double x, y;  // feet (prone: the hips)
  double s;     // scale, 1 = about 40 px tall
  Pose pose;
  int weapon;  // 0 rifle, 1 submachine gun, 2 tube on the shoulder, 3 binoculars, 4 none
};

// Headgear by nation and era: caps first, then each nation's helmet.
void head(Painter& p, double hx, double hy, double r, const Look& L, int cloth) {
  // The whole head is painted as skin first, and the cap or helmet then covers its upper part.
  // Measures are multiples of r, so headgear keeps its fit on the smaller background figures.
  p.disc(hx, hy, r, vert(kSkin, hy - r, hy + r, 0.2, 0.25), kEdge);
  const int helmet = shade(cloth, -0.1);
  const Fill hf = vert(helmet, hy - r * 1.6, hy, 0.3, 0.2);
  if (L.era < 0.1 || L.nation == 0) {
    p.shape({{hx - r * 1.05, hy - r * 0.3},
             {hx - r, hy - r * 1.25},
             {hx + r * 0.9, hy - r * 1.25},
             {hx + r * 1.1, hy - r * 0.35},
             {hx + r * 1.9, hy - r * 0.1},
             {hx + r * 0.9, hy - r * 0.05}},
            hf, kEdge);
    return;
  }
  // By the order of the nation table this is Britain in any later era and the USA until 0.45,
  // after which the American helmet takes the rounder shape.
  const bool brodie = L.nation == 3 || (L.nation == 5 && L.era < 0.45);
  Poly h;
  if (brodie) {
    // A shallow bowl on a wide brim.
    h.emplace_back(hx - r * 1.7, hy - r * 0.35);
    for (int i = 0; i <= 8; ++i) {
      const double a = kPi * i / 8;
      h.emplace_back(hx - std::cos(a) * r * 0.95, hy - r * 0.45 - std::sin(a) * r * 0.85);
    }
    h.emplace_back(hx + r * 1.7, hy - r * 0.35);
    h.emplace_back(hx, hy - r * 0.15);
  } else {
    for (int i = 0; i <= 10; ++i) {
      const double a = kPi * i / 10;
      h.emplace_back(hx - std::cos(a) * r * 1.12, hy - r * 0.25 - std::sin(a) * r * 1.25);
    }
    // Both branches close the bowl from front to rear. Swapping the two points would make the
    // outline cross itself.
    if (L.nation == 2) {
      // The flared neck guard.
      h.emplace_back(hx + r * 1.2, hy + r * 0.2);
      h.emplace_back(hx - r * 1.35, hy + r * 0.35);
    } else {
      h.emplace_back(hx + r * 1.35, hy - r * 0.05);
      h.emplace_back(hx - r * 1.2, hy - r * 0.15);
    }
  }
  p.shape(h, hf, kEdge);
  // A low ridge along the crown, in the colour of the helmet itself, sets the French shape apart.
  if (L.nation == 4)
    p.line(hx - r * 0.6, hy - r * 1.45, hx + r * 0.5, hy - r * 1.45, r * 0.35, helmet);
}

// Paints from the far side to the near one: rear leg, front leg, body, head, and last the arm with
// the weapon. The darken argument dims the uniform of background figures, so that the leading one
// stands out.
void figure(Painter& p, const Figure& f, const Look& L, double darken = 0) {
  const NationStyle& ns = style(L.nation);
  const int cloth = shade(merge_colour(ns.cloth, ns.primary, ns.tint), -darken);
  const int boots = make_colour(40, 32, 26);
  const double s = f.s;
  const double limb = 4.2 * s;
  // Converts offsets from the feet into picture coordinates, with negative dy going up. For a
  // figure at (34, 76) with scale 0.86, the top of the torso at -31 comes out at y 49.3.
  auto P = [&](double dx, double dy) { return Pt{f.x + dx * s, f.y + dy * s}; };
  // One limb part: a dark band 1.4 wider, the coloured band over it and a round end at b. The next
  // part starts at b, so the dot forms the knee.
  auto seg = [&](Pt a, Pt b, double w, int c) {
    p.line(a.first, a.second, b.first, b.second, w + 1.4, kEdge);
    p.line(a.first, a.second, b.first, b.second, w, c);
    p.ellipse(b.first, b.second, w / 2, w / 2, flat(c));
  };
  const int weapon_colour = kSteel;
  if (f.pose == kProne) {
    // Lying towards the right, rifle forward.
    seg(P(-14, -2), P(-24, 0), limb, cloth);
    seg(P(-13, -3), P(-22, -5), limb, shade(cloth, -0.15));
    p.shape({P(-14, -6), P(4, -9), P(6, -2), P(-14, 0)}, vert(cloth, f.y - 9 * s, f.y), kEdge);
    seg(P(2, -6), P(10, -3), limb * 0.85, cloth);
    head(p, f.x + 10 * s, f.y - 9 * s, 3.6 * s, L, cloth);
    // In this pose just weapon 0 is told apart: it gets a 30-unit barrel and a wooden stock, other
    // codes a 22-unit steel bar. The gunners' heavier weapons are drawn over it by paint_infantry.
    const double len = f.weapon == 0 ? 30 : 22;
    p.line(f.x + 4 * s, f.y - 4 * s, f.x + len * s, f.y - 6 * s, 1.6 * s, weapon_colour);
    if (f.weapon == 0)
      p.line(f.x + 4 * s, f.y - 4 * s, f.x + 10 * s, f.y - 3.5 * s, 2.4 * s, kWood);
    return;
  }
  // Starting values for a standing man; each other pose overrides the ones it needs. The torso,
  // head, arm and weapon hang on these three numbers, so a new pose does not need its own drawing
  // code.
  double hip_y = -18, torso_top = -31, lean = 0;
  Pt foot_a = P(-4, 0), foot_b = P(4, 0), knee_a = P(-2, -9), knee_b = P(2, -9);
  switch (f.pose) {
    case kRun:
      lean = 4;
      knee_a = P(5, -10), foot_a = P(9, -2), knee_b = P(-4, -8), foot_b = P(-10, -3);
      break;
    case kKneel:
      hip_y = -11, torso_top = -24;
      knee_a = P(6, -6), foot_a = P(6, 0), knee_b = P(-2, 0), foot_b = P(-8, 0);
      break;
    case kSit:
      hip_y = -6, torso_top = -19;
      knee_a = P(7, -8), foot_a = P(11, 0), knee_b = P(6, -6), foot_b = P(9, 0);
      break;
    default:
      break;
  }
  const Pt hip = P(0, hip_y);
  seg(hip, knee_b, limb, shade(cloth, -0.15));
  seg(knee_b, foot_b, limb * 0.9, shade(cloth, -0.15));
  p.ellipse(foot_b.first + 1.5 * s, foot_b.second - 0.5 * s, 2.6 * s, 1.5 * s, flat(boots));
  seg(hip, knee_a, limb, cloth);
  seg(knee_a, foot_a, limb * 0.9, cloth);
  p.ellipse(foot_a.first + 1.5 * s, foot_a.second - 0.5 * s, 2.6 * s, 1.5 * s, flat(boots));
  const Pt neck = P(lean, torso_top);
  p.shape({P(-4.2, hip_y + 1), P(lean - 4.5, torso_top + 1), P(lean + 4.5, torso_top + 1),
           P(4.2, hip_y + 1)},
          vert(cloth, f.y + torso_top * s, f.y + hip_y * s), kEdge);
  p.line(f.x - 4 * s, f.y + (hip_y - 1) * s, f.x + 4 * s, f.y + (hip_y - 1) * s, 1.4 * s,
         make_colour(60, 44, 30));
  head(p, neck.first + 0.5 * s, neck.second - 4.5 * s, 3.7 * s, L, cloth);
  // Arms and weapon.
  const Pt shoulder = P(lean + 1, torso_top + 3);
  // Weapon positions are measured from the lean and the top of the torso, which carries the same
  // weapon over to running, kneeling or sitting figures. The arm is drawn last so that it lies
  // across the weapon.
  switch (f.weapon) {
    case 0: {  // rifle held across the body, muzzle up and forward
      const Pt butt = P(lean - 5, hip_y + 2), muzzle = P(lean + 14, torso_top - 10);
      p.line(butt.first, butt.second, muzzle.first, muzzle.second, 1.5 * s, weapon_colour);
      p.line(butt.first, butt.second, butt.first + (muzzle.first - butt.first) * 0.45,
             butt.second + (muzzle.second - butt.second) * 0.45, 2.6 * s, kWood);
      seg(shoulder, P(lean + 6, torso_top + 8), limb * 0.8, cloth);
      break;
    }
    case 1: {  // submachine gun at the hip
      p.line(f.x + (lean + 1) * s, f.y + (torso_top + 10) * s, f.x + (lean + 15) * s,
             f.y + (torso_top + 8) * s, 2 * s, weapon_colour);
      p.rect(f.x + (lean + 5) * s, f.y + (torso_top + 10) * s, f.x + (lean + 7) * s,
             f.y + (torso_top + 15) * s, flat(weapon_colour));
      seg(shoulder, P(lean + 8, torso_top + 9), limb * 0.8, cloth);
      break;
    }
    case 2: {  // tube over the shoulder
      const Pt a = P(lean - 14, torso_top + 3), b = P(lean + 16, torso_top - 1);
      p.shape(Painter::band(a.first, a.second, b.first, b.second, 3.6 * s),
              cyl(make_colour(84, 92, 60), a.second - 3 * s, a.second + 3 * s), kEdge);
      seg(shoulder, P(lean + 7, torso_top + 3), limb * 0.8, cloth);
      break;
    }
    case 3: {  // binoculars raised
      seg(shoulder, P(lean + 5, torso_top - 3), limb * 0.8, cloth);
      p.rect(f.x + (lean + 3) * s, f.y + (torso_top - 6) * s, f.x + (lean + 7) * s,
             f.y + (torso_top - 2) * s, flat(kEdge));
      break;
    }
    default:
      seg(shoulder, P(lean + 2, torso_top + 11), limb * 0.8, cloth);
      break;
  }
}

// Figures are laid out on a ground line at y 86.
void paint_infantry(Painter& p, const Look& L, Kind k) {
  // Comes before the shift because the shadow is already placed on the common ground line and
  // would otherwise be raised by 6.
  ground_shadow(p, 62, 50);
  p.shift(0, kGround - 86);
  const double s = 1.0;
  switch (k) {
    case kRifles:
      // Smaller, dimmer men with their feet higher up are painted first, and the full-size leader
      // at x 60 then overlaps them.
      figure(p, {34, 76, s * 0.86, kStand, 0}, L, 0.2);
      figure(p, {86, 77, s * 0.86, kRun, 0}, L, 0.2);
      figure(p, {60, 86, s, L.bit(1) ? kRun : kStand, 0}, L);
      break;
    case kSubmachine:
      figure(p, {38, 78, s * 0.88, kRun, 1}, L, 0.2);
      figure(p, {66, 86, s, kRun, 1}, L);
      break;
    case kCommander:
      figure(p, {40, 78, s * 0.86, kKneel, 0}, L, 0.2);
      figure(p, {68, 86, s, kStand, 3}, L);
      break;
    case kSniper:
      figure(p, {40, 79, s * 0.86, kKneel, 3}, L, 0.2);
      figure(p, {70, 86, s, kProne, 0}, L);
      // The scope on the prone rifle.
      p.rect(80, 77.5, 87, 79.2, flat(kEdge));
      break;
    case kLauncher:
      figure(p, {34, 79, s * 0.86, kKneel, 0}, L, 0.2);
      figure(p, {72, 86, s, kKneel, 2}, L);
      break;
    case kAtRifle:
      figure(p, {36, 79, s * 0.86, kKneel, 0}, L, 0.2);
      // Weapon code 4 leaves out the wooden rifle stock; the long weapon and its two legs follow
      // as plain lines in layout coordinates.
      figure(p, {62, 86, s, kProne, 4}, L);
      p.line(72, 80, 112, 78, 2.2, kSteel);
      p.line(96, 79, 96, 86, 1.2, kSteel);
      p.line(96, 79, 100, 86, 1.2, kSteel);
      break;
    case kHeavyMg: {
      figure(p, {28, 80, s * 0.86, kKneel, 4}, L, 0.2);
      figure(p, {52, 86, s, kSit, 4}, L);
      // The gun on its wheeled carriage with a small shield.
      p.shape(Painter::round_box(62, 70, 88, 76, 2), cyl(make_colour(70, 80, 60), 70, 76), kEdge);
      p.line(88, 73, 104, 73, 2.2, kSteel);
      p.line(70, 76, 64, 86, 2, kSteel);
      p.line(80, 76, 88, 86, 2, kSteel);
      p.shape({{84, 64}, {89, 63}, {89, 80}, {84, 80}}, vert(style(L.nation).body, 63, 80), kEdge);
      break;
    }
    case kLightMg:
      figure(p, {36, 78, s * 0.86, kStand, 0}, L, 0.2);
      figure(p, {62, 86, s, kProne, 4}, L);
      p.line(70, 79, 100, 78, 2.4, kSteel);
      p.rect(76, 76, 80, 79, flat(kSteel));
      p.line(94, 78, 92, 86, 1.1, kSteel);
      p.line(94, 78, 97, 86, 1.1, kSteel);
      break;
    case kMortar:
      figure(p, {40, 86, s, kKneel, 4}, L);
      p.shape(Painter::band(64, 84, 84, 56, 5.5), cyl(kSteel, 56, 84), kEdge);
      p.line(78, 66, 90, 86, 1.6, kSteel);
      p.line(78, 66, 86, 86, 1.6, kSteel);
      p.shape(Painter::round_box(58, 83, 72, 87, 1), flat(shade(kSteel, -0.2)), kEdge);
      figure(p, {100, 80, s * 0.86, kKneel, 4}, L, 0.2);
      break;
    default:
      break;
  }
}

// ---- Pillbox ----

void paint_pillbox(Painter& p, const Look& L) {
  ground_shadow(p, 64, 56);
  const int concrete = make_colour(150, 148, 138);
  // Sandbags along the base.
  for (int i = 0; i < 9; ++i) {
    const double x = 14 + i * 12;
    p.disc(x, kGround - 3, 4.2, vert(make_colour(164, 146, 104), kGround - 7, kGround), kEdge);
  }
  Poly dome;
  for (int i = 0; i <= 24; ++i) {
    const double a = kPi * i / 24;
    // Half an ellipse 96 wide and 40 high, standing 5 above the ground line so that the sandbags
    // show along its foot.
    dome.emplace_back(64 - std::cos(a) * 48, kGround - 5 - std::sin(a) * 40);
  }
  // Painted before the dome, which hides most of it: the barrel runs from x 80 to 120 and comes
  // out of the concrete at about 105.
  barrel(p, 80, kGround - 26, 2, 40, 4, L, false, false);
  p.shape(dome, vert(concrete, kGround - 45, kGround - 5, 0.3, 0.4), kEdge);
  // The firing slit and a few cracks.
  p.shape(Painter::round_box(60, kGround - 30, 96, kGround - 22, 3), flat(make_colour(20, 20, 20)),
          kEdge);
  p.line(36, kGround - 30, 42, kGround - 24, 0.8, shade(concrete, -0.4));
  p.line(42, kGround - 24, 40, kGround - 16, 0.8, shade(concrete, -0.4));
  p.line(30, kGround - 20, 26, kGround - 14, 0.8, shade(concrete, -0.35));
}

// ---- The label ----

// Width in pixels of a text at a size, measured on a scratch pixmap.
int text_width(std::string_view s, int size) {
  stalvorn::Pixmap scratch(480, size * 2);
  scratch.text(0, 0, s, size, stalvorn::c_white, true, 0, 0);
  int right = 0;
  // Looks for the rightmost column with ink. Pixels whose top byte is 40 or less are ignored, so a
  // faint smoothed edge does not widen the plate. One is added to turn a column into a width, and
  // an empty scratch gives 0.
  for (int y = 0; y < scratch.height(); ++y)
    for (int x = 0; x < scratch.width(); ++x)
      if ((scratch.get(x, y) >> 24) > 40) right = std::max(right, x + 1);
  return right;
}

// The short name on a small plate, centred at the top: on a research card the count stands to
// the left of it and the prerequisite star to the right.
constexpr int kLabelRoom = 88;

void label(stalvorn::Pixmap& out, const std::string& text, int nation) {
  if (text.empty()) return;
  // The size drops from 11 towards 8 until the text fits in 82 pixels, which is the room less 3 on
  // each side. At 8 the loop stops even if the text is still wider, so long names need shortening
  // beforehand.
  int size = 11;
  int w = text_width(text, size);
  while (w > kLabelRoom - 6 && size > 8) w = text_width(text, --size);
  const NationStyle& s = style(nation);
  // The nation's colour is darkened by 0.45 to keep the white letters readable. The neutral entry
  // uses its secondary grey, the darker of its two.
  const int plate = shade(nation == 0 ? s.secondary : s.primary, -0.45);
  const int x = (out.width() - w - 6) / 2, y = 1, h = size + 5;
  out.round_rect(x, y, x + w + 6, y + h, 3, stalvorn::c_black, 0.55);
  out.round_rect(x + 1, y + 1, x + w + 5, y + h - 1, 2, plate, 0.8);
  // A black copy one pixel down and to the right goes first and serves as a shadow for the white
  // text.
  out.text(x + 4, y + 3, text, size, stalvorn::c_black, true, 0, 0);
  out.text(x + 3, y + 2, text, size, stalvorn::c_white, true, 0, 0);
}

void paint_unit_picture(stalvorn::Pixmap& out, const stalvorn::AssetRow& row, int) {
  // A row with fewer values than Param lists is still painted, using the given default for what is
  // absent. The order of Param must match the order in which register_unit_pictures fills the row.
  auto param = [&](std::size_t i, double def) {
    return i < row.params.size() ? row.params[i] : def;
  };
  Look L;
  const Kind kind = static_cast<Kind>(static_cast<int>(param(pKind, kMediumTank)));
  L.nation = static_cast<int>(param(pNation, 0));
  L.era = param(pEra, 0.5);
  L.size = param(pSize, 0.5);
  L.gun = param(pGun, 0.5);
  L.variant = static_cast<uint32_t>(param(pVariant, 0));
  L.body = body_colour(L.nation);
  Painter p(out.width(), out.height());
  // Figures and light vehicles are drawn larger so that they fill the picture as tanks do.
  switch (kind) {
    case kRifles:
    case kSubmachine:
    case kSniper:
    case kCommander:
    case kHeavyMg:
    case kLightMg:
    case kLauncher:
    case kAtRifle:
    case kMortar:
      // Each zoom is centred on the ground line, so enlarged figures and wheels still stand where
      // the tanks do. It has to be set before painting, as it affects just what is drawn
      // afterwards.
      p.zoom(1.22, 64, kGround);
      break;
    case kArmouredCar:
      p.zoom(1.16, 62, kGround);
      break;
    case kAtGun:
    case kFieldGun:
    case kRocketTowed:
      // The same 1.12 is used in paint_gun to work out how long a barrel may be.
      p.zoom(1.12, 66, kGround);
      break;
    case kHalfTrack:
    case kRocketHalfTrack:
    case kTruck:
    case kRocketTruck:
    case kGunTruck:
      p.zoom(1.06, 62, kGround);
      break;
    default:
      break;
  }
  switch (kind) {
    case kRifles:
    case kSubmachine:
    case kSniper:
    case kCommander:
    case kHeavyMg:
    case kLightMg:
    case kLauncher:
    case kAtRifle:
    case kMortar:
      paint_infantry(p, L, kind);
      break;
    case kAtGun:
    case kFieldGun:
      paint_gun(p, L, kind);
      break;
    case kRocketTowed:
      paint_rocket_launcher(p, L);
      break;
    case kArmouredCar:
      paint_armoured_car(p, L);
      break;
    case kHalfTrack:
    case kRocketHalfTrack:
      paint_half_track(p, L, kind == kRocketHalfTrack);
      break;
    case kRocketTruck:
    case kGunTruck:
    case kTruck:
      paint_truck(p, L, kind);
      break;
    case kLightTank:
    case kMediumTank:
    case kHeavyTank:
    case kRocketTank:
      paint_tank(p, L, kind);
      break;
    case kSpg:
      paint_spg(p, L);
      break;
    case kTankDestroyer:
      paint_tank_destroyer(p, L);
      break;
    case kPillbox:
      paint_pillbox(p, L);
      break;
  }
  // The fine buffer is reduced into the sprite before the label is added. The plate and text go
  // straight onto the sprite at its own resolution, and in the other order the picture could cover
  // them.
  p.resolve(out);
  label(out, row.text, L.nation);
}

// Generic words that stand for the weapon rather than the model.
struct Abbrev {
  std::string_view words, shortened;
};
// The first part of a name must equal one of these word for word. An empty replacement means the
// picture gets no label when the second part does not help either.
constexpr std::array<Abbrev, 8> kGeneric{{
    {"Heavy machine gun", "HMG"},
    {"Autorun", "LMG"},
    {"Submachine gun", "SMG"},
    {"Antitank rifle", "AT rifle"},
    {"Sniper", "Sniper"},
    {"Commander", "Commander"},
    {"Heavy launcher", ""},
    {"Pillbox", ""},
}};

// Tells a class description from a real designation in the second half of a name. The whole text
// has to match, so a longer phrase that merely contains one of these counts as a designation.
bool class_words(std::string_view s) {
  static const std::set<std::string_view> words{
      "Armored car",    "Light tank",       "Medium tank",
      "Heavy tank",     "PT-ACS",           "SAU",
      "Artillery",      "Artillery(AC)",    "Anti-tank gun",
      "Heavy Infantry", "Special Infantry", "Infantry"};
  return words.count(s) > 0;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '/')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '/')) s.remove_suffix(1);
  // A stray typographic quote at the start of a name is not part of it.
  if (s.substr(0, 3) == "\xE2\x80\x9C") s.remove_prefix(3);
  // The German "Panzerkampfwagen" is shortened as the crews did, so the mark fits the plate.
  std::string out(s);
  // The two spellings differ in that the second includes its space: "Pz.Kpfw. IV" becomes "Pz. IV"
  // and "PzKpfw IV" becomes "Pz.IV". Just the first occurrence of each is replaced.
  for (const std::string_view longer : {"Pz.Kpfw.", "PzKpfw "}) {
    const std::size_t at = out.find(longer);
    if (at != std::string::npos) out.replace(at, longer.size(), "Pz.");
  }
  return out;
}

}  // namespace

// Picks the most telling part of an English name of the form "first#second". The rules run from
// special to general and the first that applies returns. The answer may be empty, and label then
// draws no plate.
std::string picture_label(const UnitModelRecord& r) {
  const std::string_view en = r.Name_Un_En;
  const std::size_t hash = en.find('#');
  // Without a '#', the position is npos, so the first part is the whole name and the second stays
  // empty.
  std::string_view first = en.substr(0, hash);
  std::string_view second =
      hash == std::string_view::npos ? std::string_view{} : en.substr(hash + 1);
  if (r.Klass == 1 && first.rfind("Infantry ", 0) == 0) return std::string(first.substr(9));
  if (first.rfind("Canon ", 0) == 0) first.remove_prefix(6);
  if (first.rfind("Pillbox", 0) == 0) first.remove_prefix(7);
  for (const auto& g : kGeneric) {
    if (first == g.words) {
      // A designation after the weapon's generic name wins: "Heavy machine gun#Maxim" gives
      // "Maxim". If the second part is empty or a class description, the abbreviation is used,
      // here "HMG".
      if (!second.empty() && !class_words(second)) return trimmed(second);
      return std::string(g.shortened);
    }
  }
  // "T-34#Medium tank" gives "T-34", since the second part says no more than the class.
  if (!second.empty() && class_words(second)) return trimmed(first);
  if (!second.empty() && first.empty()) return trimmed(second);
  // "Heavy launcher#LRAC 89F1" and similar keep the designation; else the first part.
  return trimmed(first.empty() ? second : first);
}

void register_unit_pictures(const std::vector<UnitModelRecord>& rows) {
  auto& assets = stalvorn::Assets::get();
  assets.add_family("unit_picture", paint_unit_picture);

  // Era: a model's place in its nation's catalogue, which runs from the oldest to the newest.
  std::map<int, std::vector<int>> ids_by_nation;
  for (const auto& r : rows) ids_by_nation[r.Stor_un_miss].push_back(r.id);
  // The binary search in era_of needs the ids in ascending order, so this must come before the
  // first call to it.
  for (auto& [n, ids] : ids_by_nation) std::sort(ids.begin(), ids.end());
  auto era_of = [&](const UnitModelRecord& r) {
    const auto& ids = ids_by_nation[r.Stor_un_miss];
    const auto at = std::lower_bound(ids.begin(), ids.end(), r.id) - ids.begin();
    // Rank divided by the last rank: five models get 0, 0.25, 0.5, 0.75 and 1. A nation with one
    // model gets the middle value, which also avoids dividing by zero.
    return ids.size() > 1 ? static_cast<double>(at) / static_cast<double>(ids.size() - 1) : 0.5;
  };

  // Models sharing a picture: the one the picture is named after paints it (else the first).
  std::map<std::string, const UnitModelRecord*> painter_of;
  std::map<std::string, std::set<int>> nations_of;
  for (const auto& r : rows) {
    nations_of[r.ris_Ob_Issledovania].insert(r.Stor_un_miss);
    auto& chosen = painter_of[r.ris_Ob_Issledovania];
    // Compares the two names without their prefixes of four and three characters. Both must be at
    // least that long, because substr throws when the start lies past the end.
    const bool named = r.ris_Ob_Issledovania.substr(4) == r.type_name.substr(3);
    // The first row fills the empty entry and a row with the matching name replaces it; if several
    // match, the last one stays. The pointers lead into rows, which is not changed during this
    // function.
    if (!chosen || named) chosen = &r;
  }
  for (const auto& [name, r] : painter_of) {
    const bool shared_by_nations = nations_of[name].size() > 1;
    // A pillbox used by more than one nation is painted neutral and, below, without a label. Other
    // shared pictures take the nation of the model that paints them.
    const int nation = shared_by_nations && kind_of(*r) == kPillbox ? 0 : r->Stor_un_miss;
    // Hit points and weighted armour squeezed into 0 to 1. With HP 10 and Bron 6 this is (10 + 9 -
    // 3) / 40 = 0.4; values outside the range are held at its ends.
    const double size = std::clamp((r->HP + 1.5 * r->Bron - 3.0) / 40.0, 0.0, 1.0);
    // Same idea for the weapon: Atak 6 and BB 4 give (6 + 6 - 1) / 18 = 0.61, which is above the
    // 0.55 where a turret gun gets its muzzle brake.
    const double gun = std::clamp((r->Atak + 1.5 * r->BB - 1.0) / 18.0, 0.0, 1.0);
    std::vector<double> params(pCount);
    params[pKind] = kind_of(*r);
    params[pNation] = nation;
    params[pEra] = era_of(*r);
    params[pSize] = size;
    params[pGun] = gun;
    // Hashing the picture's name rather than the model's keeps the details the same whichever
    // model paints it. Sixteen bits fit exactly in a double and cover the highest bit that Look
    // reads.
    params[pVariant] = static_cast<double>(name_hash(name) & 0xffffu);
    const std::string text = kind_of(*r) == kPillbox && shared_by_nations ? "" : picture_label(*r);
    assets.add({name, stalvorn::AssetKind::Sprite, kPictureWidth, kPictureHeight, 1,
                kPictureWidth / 2, kPictureHeight / 2, "unit_picture", params, text});
  }
}

}  // namespace catalogue
