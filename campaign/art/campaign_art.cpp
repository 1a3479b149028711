// The campaign map's pictures. The land is a light parchment that the holder's colour tints
// when drawn; the sea is a deep blue-green with faint wave lines; signs and marks are white with
// a dark edge, so that the game tints them green, red or white as it needs.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "campaign/art.h"
#include "campaign/territory_table.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "platform/random.h"
#include "shell/later.h"
#include "shell/nation_style.h"

using namespace stalvorn;

namespace campaign::art {
namespace {

constexpr int kInk = make_colour(250, 246, 236);

const char* const kShapeNames[kTerritories] = {
    "ris_Terr_GK_USA_1",  "ris_Terr_GK_USA_2",  "ris_Terr_GK_USA_3",  "ris_Terr_GK_SSSR_1",
    "ris_Terr_GK_SSSR_2", "ris_Terr_GK_SSSR_3", "ris_Terr_GK_Germ_1", "ris_Terr_GK_Germ_2",
    "ris_Terr_GK_Germ_3", "ris_Terr_GK_WB_1",   "ris_Terr_GK_WB_2",   "ris_Terr_GK_WB_3",
    "ris_Terr_GK_Frac_1", "ris_Terr_GK_Frac_2"};

// ---- the sea (painted at 160 x 90, shown ten times larger) ----

void paint_small_sea(Pixmap& p) {
  p.gradient_v(0, 0, p.width() - 1, p.height() - 1, make_colour(46, 92, 112),
               make_colour(22, 52, 74));
  Random rng(41);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.random(p.width()), y = rng.random(p.height()), len = 3 + rng.random(6);
    p.line(x, y, x + len, y - 0.6, 0.6, make_colour(150, 200, 210), 0.14);
  }
  // A faint grid of meridians and parallels.
  for (int x = 0; x < p.width(); x += 20) p.fill_rect(x, 0, x, p.height() - 1, kInk, 0.06);
  for (int y = 0; y < p.height(); y += 15) p.fill_rect(0, y, p.width() - 1, y, kInk, 0.06);
}

// The source pixel of a picture stretched from `from` to `to` pixels at pixel i of the stretch,
// as SDL's software renderer picks it: the pictures below are painted at the size they are
// shown, with the pixels the stretch showed.
int stretched(int i, int from, int to) {
  const int step = (from << 16) / to;
  return std::min(from - 1, (step / 2 + i * step) >> 16);
}

// A straight-alpha pixel drawn over an opaque one with SDL's blend (colour by alpha over 255).
uint32_t over(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  uint32_t out = 0xff000000u;  // over an opaque ground
  for (int sh : {0, 8, 16}) {
    const uint32_t s = ((src >> sh) & 255) * a / 255, d = (dst >> sh) & 255;
    out |= std::min<uint32_t>(255, s + (255 - a) * d / 255) << sh;
  }
  return out;
}

const Pixmap& small_sea() {
  static const Pixmap sea = [] {
    Pixmap p(kSeaW / kSeaScale, kSeaH / kSeaScale);
    paint_small_sea(p);
    return p;
  }();
  return sea;
}

// The sea at its shown size, three quarters over the room's own colour: opaque, so that it is
// copied rather than blended.
void paint_sea(Pixmap& p) {
  const Pixmap& small = small_sea();
  const uint32_t a = 191u << 24;  // three quarters
  const int g = kSeaGround;
  const uint32_t ground = 0xff000000u | uint32_t(g & 255) << 16 | uint32_t((g >> 8) & 255) << 8 |
                          uint32_t((g >> 16) & 255);
  for (int y = p.first_row(); y < p.end_row(); ++y) {
    const int sy = stretched(y, small.height(), p.height());
    uint32_t* row = p.data() + static_cast<size_t>(y - p.first_row()) * p.width();
    for (int x = 0; x < p.width(); ++x)
      row[x] =
          over((small.get(stretched(x, small.width(), p.width()), sy) & 0xffffffu) | a, ground);
  }
}

// ---- the territories ----

struct Shape {
  Outline outline;
  int w = 0, h = 0, ox = 0, oy = 0;
  int terrain = 1;
  int nation = 0;  // its holder at the start
};

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all = [] {
    std::vector<Shape> v(kTerritories);
    const TerritoryTable& t = territory_table();
    for (size_t i = 0; i < t.rows.size(); ++i) {
      Shape s;
      s.outline = territory_outline(t, i);
      double l = 0, r = 0, top = 0, b = 0;
      for (auto [x, y] : s.outline)
        l = std::min(l, x), r = std::max(r, x), top = std::min(top, y), b = std::max(b, y);
      s.ox = static_cast<int>(std::ceil(-l)) + 4;
      s.oy = static_cast<int>(std::ceil(-top)) + 4;
      s.w = s.ox + static_cast<int>(std::ceil(r)) + 4;
      s.h = s.oy + static_cast<int>(std::ceil(b)) + 4;
      s.terrain = t.rows[i].terrain;
      s.nation = t.rows[i].nation;
      v[static_cast<size_t>(t.rows[i].flag_index)] = std::move(s);
    }
    return v;
  }();
  return all;
}

void paint_shape(Pixmap& p, const AssetRow& r) {
  const Shape& s = shapes()[static_cast<size_t>(iparam(r, 0, 0))];
  if (s.outline.size() < 3) return;
  Points pts;
  for (auto [x, y] : s.outline) pts.push_back({x + s.ox, y + s.oy});
  const bool desert = s.terrain == 2;
  // Shallows round the coast, the land, then its relief.
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto a = pts[i], b = pts[(i + 1) % pts.size()];
    p.line(a.first, a.second, b.first, b.second, 7, make_colour(170, 214, 220), 0.35);
  }
  p.fill_polygon(pts, desert ? make_colour(246, 232, 196) : make_colour(236, 238, 222));
  Random rng(static_cast<uint64_t>(101 + iparam(r, 0, 0)));
  Pixmap mask(p.width(), p.height());
  mask.fill_polygon(pts, c_white);
  auto on_land = [&](double x, double y) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return ix >= 0 && iy >= 0 && ix < p.width() && iy < p.height() &&
           alpha_of(mask.get(ix, iy)) > 0.5;
  };
  for (int i = 0; i < 90; ++i) {
    const double x = rng.random(p.width()), y = rng.random(p.height());
    if (!on_land(x, y)) continue;
    if (desert) {
      // Dunes: short arcs.
      for (int k = 0; k < 6; ++k)
        if (on_land(x + k * 2, y - std::sin(k * 0.6) * 3))
          p.fill_circle(x + k * 2, y - std::sin(k * 0.6) * 3, 1.1, make_colour(190, 160, 110), 0.5);
    } else if (i % 3 == 0) {
      // Hills: small carets.
      p.line(x - 5, y + 3, x, y - 3, 1.3, make_colour(140, 140, 120), 0.55);
      p.line(x, y - 3, x + 5, y + 3, 1.3, make_colour(140, 140, 120), 0.55);
    } else {
      p.fill_circle(x, y, 2 + rng.random(3), make_colour(200, 206, 184), 0.5);
    }
  }
  // The coastline.
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto a = pts[i], b = pts[(i + 1) % pts.size()];
    p.line(a.first, a.second, b.first, b.second, 2.4, make_colour(70, 62, 48), 0.9);
  }
}

// The land as the map shows it: the shape drawn plainly, then tinted by its holder's colour
// at three quarters over it, folded into one picture.
void paint_land(Pixmap& p, const AssetRow& r) {
  paint_shape(p, r);
  const int c = iparam(r, 1, c_white);
  const uint32_t tint[3] = {uint32_t((c >> 16) & 255), uint32_t((c >> 8) & 255),
                            uint32_t(c & 255)};  // blue, green, red: the stored order
  uint32_t* px = p.data();
  const size_t n = static_cast<size_t>(p.width()) * (p.end_row() - p.first_row());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t s = px[i], a = s >> 24;
    if (a == 0) continue;
    // The tinted copy: colour times tint, alpha times three quarters, each over 255.
    uint32_t tinted = (a * 191 / 255) << 24;
    for (int k = 0; k < 3; ++k) tinted |= (((s >> (8 * k)) & 255) * tint[k] / 255) << (8 * k);
    uint32_t o = 0;
    if (a == 255) {
      // Inland the plain shape covers the ground: the tint is blended over it as SDL's software
      // blend does it, each share rounded down apart.
      const uint32_t ta = tinted >> 24;
      o = 0xff000000u;
      for (int k = 0; k < 3; ++k) {
        const uint32_t d = (s >> (8 * k)) & 255, t = (tinted >> (8 * k)) & 255;
        o |= ((t * ta >> 8) + (d * (255 - ta) >> 8)) << (8 * k);
      }
    } else {
      // On the coast both lie over an unknown ground: the plain shape's share that survives the
      // tint's alpha, and the tint's.
      const double a1 = a / 255.0, a2 = (tinted >> 24) / 255.0, out = 1 - (1 - a1) * (1 - a2);
      o = static_cast<uint32_t>(std::lround(out * 255)) << 24;
      for (int k = 0; k < 3; ++k) {
        const double v =
            (((s >> (8 * k)) & 255) * a1 * (1 - a2) + ((tinted >> (8 * k)) & 255) * a2) / out;
        o |= static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l)) << (8 * k);
      }
    }
    px[i] = o;
  }
}

// ---- marks and signs ----

void paint_centre(Pixmap& p) {
  const double c = p.width() / 2.0;
  edged_circle(p, c, c, c - 4, c_white, 3, kIconEdge);
  p.fill_circle(c, c, c - 8, kIconEdge, 0.35);
}

void paint_attack(Pixmap& p) {
  // Two crossed arrows pointing up, white with a dark edge.
  const double c = p.width() / 2.0, s = p.width() / 64.0;
  for (int side : {-1, 1}) {
    const double a = side * 40 * kPi / 180;
    auto at = [&](double along, double across) {
      return std::pair<double, double>{c + along * std::sin(a) + across * std::cos(a),
                                       c - along * std::cos(a) + across * std::sin(a)};
    };
    const Points head = {at(28 * s, 0), at(14 * s, -10 * s), at(14 * s, 10 * s)};
    const auto t1 = at(-26 * s, 0), t2 = at(16 * s, 0);
    p.line(t1.first, t1.second, t2.first, t2.second, 11 * s, kIconEdge);
    Points head_edge = {at(33 * s, 0), at(11 * s, -14 * s), at(11 * s, 14 * s)};
    p.fill_polygon(head_edge, kIconEdge);
  }
  for (int side : {-1, 1}) {
    const double a = side * 40 * kPi / 180;
    auto at = [&](double along, double across) {
      return std::pair<double, double>{c + along * std::sin(a) + across * std::cos(a),
                                       c - along * std::cos(a) + across * std::sin(a)};
    };
    const auto t1 = at(-23 * s, 0), t2 = at(16 * s, 0);
    p.line(t1.first, t1.second, t2.first, t2.second, 5 * s, c_white);
    p.fill_polygon({at(28 * s, 0), at(14 * s, -9 * s), at(14 * s, 9 * s)}, c_white);
    // Fletching.
    for (int f : {-1, 1}) {
      const auto a1 = at(-24 * s, 0), a2 = at(-16 * s, f * 7 * s);
      p.line(a1.first, a1.second, a2.first, a2.second, 3 * s, c_white);
    }
  }
}

// A round shield of the restriction's colour with its glyph: a rifleman's helmet, a supply
// crate, a tank, a star.
void paint_badge(Pixmap& p, int kind) {
  const double c = p.width() / 2.0, s = p.width() / 120.0;
  static const int fills[5] = {make_colour(70, 96, 130), make_colour(84, 120, 60),
                               make_colour(150, 110, 56), make_colour(90, 96, 110),
                               make_colour(170, 40, 36)};
  edged_circle(p, c, c, 53 * s, make_colour(236, 190, 70), 5 * s, kIconEdge);
  p.fill_circle(c, c, 47 * s, fills[kind]);
  if (kind == 1) {
    // Helmet over a rifle.
    p.line(c - 30 * s, c + 26 * s, c + 30 * s, c - 26 * s, 6 * s, kInk);
    Points dome;
    for (int i = 0; i <= 16; ++i) {
      const double a = kPi * i / 16;
      dome.push_back({c - std::cos(a) * 26 * s, c + 6 * s - std::sin(a) * 24 * s});
    }
    p.fill_polygon(dome, kInk);
    p.fill_rect(static_cast<int>(c - 34 * s), static_cast<int>(c + 4 * s),
                static_cast<int>(c + 34 * s), static_cast<int>(c + 11 * s), kInk);
  } else if (kind == 2) {
    // A crate with its boards.
    p.fill_rect(static_cast<int>(c - 28 * s), static_cast<int>(c - 24 * s),
                static_cast<int>(c + 28 * s), static_cast<int>(c + 24 * s), kInk);
    p.rect_outline(static_cast<int>(c - 28 * s), static_cast<int>(c - 24 * s),
                   static_cast<int>(c + 28 * s), static_cast<int>(c + 24 * s), fills[2],
                   static_cast<int>(4 * s));
    p.line(c - 26 * s, c - 22 * s, c + 26 * s, c + 22 * s, 5 * s, fills[2]);
    p.line(c - 26 * s, c + 22 * s, c + 26 * s, c - 22 * s, 5 * s, fills[2]);
  } else if (kind == 3) {
    // A tank from the side.
    p.round_rect(static_cast<int>(c - 36 * s), static_cast<int>(c + 2 * s),
                 static_cast<int>(c + 36 * s), static_cast<int>(c + 22 * s),
                 static_cast<int>(9 * s), kInk);
    p.round_rect(static_cast<int>(c - 16 * s), static_cast<int>(c - 14 * s),
                 static_cast<int>(c + 14 * s), static_cast<int>(c + 4 * s), static_cast<int>(5 * s),
                 kInk);
    p.line(c + 10 * s, c - 7 * s, c + 40 * s, c - 11 * s, 5 * s, kInk);
    for (int i = -2; i <= 2; ++i) p.fill_circle(c + i * 13 * s, c + 12 * s, 4 * s, fills[3]);
  } else if (kind == 4) {
    p.fill_polygon(star_points(c, c + 3 * s, 36 * s, 14 * s), kInk);
  } else {
    // No restriction: the four kinds' marks in a ring, one open circle round them.
    p.ring(c, c, 30 * s, 4 * s, kInk);
    for (int i = 0; i < 4; ++i) {
      const double a = kPi / 4 + i * kPi / 2;
      p.fill_circle(c + std::cos(a) * 15 * s, c + std::sin(a) * 15 * s, 7 * s, kInk);
    }
  }
}

// A soft white disc, the size of a badge, for the armed slot's glow.
void paint_glow(Pixmap& p) {
  const double c = p.width() / 2.0;
  for (int y = p.first_row(); y < p.end_row(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
      if (d < 1) p.set(x, y, c_white, std::min(1.0, (1 - d) * 3));
    }
}

// The battle button's icons (64 x 64): two crossed sabres, and a white flag on its staff.
void paint_battle_icon(Pixmap& p) {
  const double c = p.width() / 2.0;
  for (int f : {-1, 1}) {
    edged_line(p, c - 20 * f, c + 20, c + 18 * f, c - 20, 4, make_colour(220, 224, 230), 1.5,
               kIconEdge);
    // The hilt's guard across the blade near its foot.
    p.line(c - 20 * f - 6, c + 12 - 6 * f, c - 12 * f + 2, c + 20 + 2 * f, 5, kIconEdge);
    p.line(c - 20 * f - 5, c + 12 - 5 * f, c - 12 * f + 1, c + 20 + 1 * f, 3,
           make_colour(214, 170, 60));
  }
}

void paint_surrender_icon(Pixmap& p) {
  const double c = p.width() / 2.0;
  edged_line(p, c - 14, c - 24, c - 14, c + 26, 3, make_colour(150, 110, 60), 1.5, kIconEdge);
  const Points cloth = {{c - 12, c - 22}, {c + 6, c - 25}, {c + 22, c - 18},
                        {c + 20, c + 2},  {c + 4, c - 3},  {c - 12, c}};
  Points edge;
  for (auto [x, y] : cloth) edge.push_back({c + (x - c) * 1.1, c + (y - c) * 1.1 - 1});
  p.fill_polygon(edge, kIconEdge);
  p.fill_polygon(cloth, kInk);
}

// The panels' card: a sheet of map paper with a darker rim.
void paint_card(Pixmap& p) {
  const double w = p.width(), h = p.height();
  fill_round_box(p, 2, 4, w - 2, h - 2, 10, Ramp(kIconEdge, kIconEdge, 0, h), 0.5);
  fill_round_box(p, 0, 0, w - 4, h - 6, 10,
                 Ramp(make_colour(246, 238, 214), make_colour(222, 208, 172), 0, h));
  round_box_edge(p, 0, 0, w - 4, h - 6, 10, 3, make_colour(150, 122, 78), 0.9);
  round_box_edge(p, 8, 8, w - 12, h - 14, 6, 1, make_colour(150, 122, 78), 0.6);
  // A pin at the top.
  edged_circle(p, w / 2, 14, 5, make_colour(196, 40, 32), 2, kIconEdge);
  p.fill_circle(w / 2 - 2, 12, 1.6, c_white, 0.8);
}

// The opening strip: a lens that opens on the map; frame 0 closed, frame 5 all but open.
// Painted at 378 by 220 and shown stretched over the view.
constexpr int kOpeningW = 378, kOpeningH = 220;

double opening_radius(int frame) {  // in half-widths
  const double open = frame / 5.0;
  return 0.05 + 1.2 * open * open + 0.15 * open;
}

void paint_small_opening(Pixmap& p, int frame) {
  const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
  const double r = opening_radius(frame);
  for (int y = p.first_row(); y < p.end_row(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cx;
      const double d = std::hypot(dx, dy);
      if (d < r) continue;
      const double shade = std::min(1.0, (d - r) * 6);
      p.set(x, y, merge_colour(make_colour(60, 52, 36), kOpeningDark, shade), 1);
    }
  if (frame < 5) {
    p.ring(cx, cy, r * cx + 3, 5, make_colour(236, 178, 54), 0.9);
    // Crosshair ticks on the ring, as on a rangefinder.
    for (int k = 0; k < 4; ++k) {
      const double a = k * kPi / 2;
      p.line(cx + std::cos(a) * (r * cx + 2), cy + std::sin(a) * (r * cx + 2),
             cx + std::cos(a) * (r * cx + 16), cy + std::sin(a) * (r * cx + 16), 3,
             make_colour(236, 178, 54));
    }
  }
}

// The part of a frame of the strip, stretched over the view, that is not its plain dark: the
// lens and the shading round it.
OpeningBox opening_box_of(int frame) {
  constexpr double cx = kOpeningW / 2.0, cy = kOpeningH / 2.0;
  const double r = opening_radius(frame);
  // Open past the strip's corners with no ring left: nothing of the strip shows.
  if (frame >= 5 && std::hypot(cx, cy) / cx < r) return {};
  // The shading reaches the plain dark a sixth of a half-width out; the ring and its ticks lie
  // within that. Two pixels spare for the edges' smoothing.
  const double reach = (r + 1 / 6.0) * cx + 2;
  const int sx0 = std::max(0, static_cast<int>(std::floor(cx - reach))),
            sx1 = std::min(kOpeningW - 1, static_cast<int>(std::ceil(cx + reach))),
            sy0 = std::max(0, static_cast<int>(std::floor(cy - reach))),
            sy1 = std::min(kOpeningH - 1, static_cast<int>(std::ceil(cy + reach)));
  // The view's pixels that show those source pixels.
  OpeningBox b;
  int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
  for (int x = 0; x < kViewW; ++x) {
    const int s = stretched(x, kOpeningW, kViewW);
    if (s >= sx0 && s <= sx1) x1 = x, x0 = x0 < 0 ? x : x0;
  }
  for (int y = 0; y < kViewH; ++y) {
    const int s = stretched(y, kOpeningH, kViewH);
    if (s >= sy0 && s <= sy1) y1 = y, y0 = y0 < 0 ? y : y0;
  }
  if (x0 < 0 || y0 < 0) return {};
  b.x = x0, b.y = y0, b.w = x1 - x0 + 1, b.h = y1 - y0 + 1;
  return b;
}

const Pixmap& small_opening(int frame) {
  static const std::vector<Pixmap> all = [] {
    std::vector<Pixmap> v;
    for (int f = 0; f < kOpeningFrames; ++f) {
      v.emplace_back(kOpeningW, kOpeningH);
      paint_small_opening(v.back(), f);
    }
    return v;
  }();
  return all[static_cast<size_t>(frame)];
}

// A frame's box at its shown size, with the pixels the stretch over the view showed.
void paint_opening(Pixmap& p, const AssetRow& r) {
  const int frame = iparam(r, 0, 0);
  const OpeningBox b = opening_box(frame);
  const Pixmap& small = small_opening(frame);
  for (int y = p.first_row(); y < p.end_row(); ++y) {
    const int sy = stretched(b.y + y, kOpeningH, kViewH);
    uint32_t* row = p.data() + static_cast<size_t>(y - p.first_row()) * p.width();
    for (int x = 0; x < p.width(); ++x)
      row[x] = small.get(stretched(b.x + x, kOpeningW, kViewW), sy);
  }
}

void paint(Pixmap& p, const AssetRow& r, int) {
  const std::string& k = r.text;
  if (k == "shape") return paint_shape(p, r);
  if (k == "land") return paint_land(p, r);
  if (k == "centre") return paint_centre(p);
  if (k == "attack") return paint_attack(p);
  if (k == "badge") return paint_badge(p, iparam(r, 0, 1));
  if (k == "card") return paint_card(p);
  if (k == "glow") return paint_glow(p);
  if (k == "battle") return paint_battle_icon(p);
  if (k == "surrender") return paint_surrender_icon(p);
  if (k == "mask") p.fill_rect(0, 0, p.width() - 1, p.height() - 1, c_white);
}

AssetRow row(const char* name, int w, int h, int frames, std::string kind,
             std::vector<double> params = {}) {
  return centred_sprite(name, "campaign_map", w, h, frames, std::move(kind), std::move(params));
}

// The pictures as large as the view, painted in bands on several threads.
void paint_large(Pixmap& p, const AssetRow& r, int) {
  if (r.text == "sea") return paint_sea(p);
  if (r.text == "opening") return paint_opening(p, r);
}

std::string land_name(int flag_index, int nation) {
  return std::string(kShapeNames[flag_index]) + "_" +
         std::string(shell::kNationStyle[nation].letter);
}

}  // namespace

const char* shape_sprite(int flag_index) {
  return flag_index >= 0 && flag_index < kTerritories ? kShapeNames[flag_index] : "";
}

int land_sprite(int flag_index, int colour) {
  if (flag_index < 0 || flag_index >= kTerritories) return -1;
  for (int n = 1; n <= 5; ++n)
    if (shell::kNationStyle[n].colour_a == colour)
      return Assets::get().find_sprite(land_name(flag_index, n));
  return -1;
}

OpeningBox opening_box(int frame) {
  static const std::vector<OpeningBox> boxes = [] {
    std::vector<OpeningBox> v;
    for (int f = 0; f < kOpeningFrames; ++f) v.push_back(opening_box_of(f));
    return v;
  }();
  return frame >= 0 && frame < kOpeningFrames ? boxes[static_cast<size_t>(frame)] : OpeningBox{};
}

std::string opening_sprite(int frame) {
  return std::string(kOpening) + "_" + std::to_string(frame);
}

void register_campaign_art(Assets& a) {
  a.add_family("campaign_map", paint);
  a.add_family("campaign_map_large", paint_large, true);
  std::vector<AssetRow> rows = {
      row(kCentre, 24, 24, 1, "centre"),
      row(kAttack, 256, 256, 1, "attack"),
      row(kCard, 330, 200, 1, "card"),
      row(kTargetMask, 8, 8, 1, "mask"),
  };
  AssetRow sea = centred_sprite(kSea, "campaign_map_large", kSeaW, kSeaH, 1, "sea");
  sea.xorig = sea.yorig = 0;
  rows.push_back(sea);
  for (int f = 0; f < kOpeningFrames; ++f) {
    const OpeningBox b = opening_box(f);
    if (b.w <= 0) continue;  // open wide: nothing of the strip to show
    AssetRow opening = centred_sprite(opening_sprite(f), "campaign_map_large", b.w, b.h, 1,
                                      "opening", {double(f)});
    opening.xorig = opening.yorig = 0;
    rows.push_back(opening);
  }
  AssetRow veil = row(kVeil, 8, 8, 1, "mask");
  veil.xorig = veil.yorig = 0;
  rows.push_back(veil);
  rows.push_back(row(kArmed, 130, 130, 1, "glow"));
  rows.push_back(row(kIconBattle, 64, 64, 1, "battle"));
  rows.push_back(row(kIconSurrender, 64, 64, 1, "surrender"));
  for (int k = 0; k <= 4; ++k) rows.push_back(row(kBadge[k], 120, 120, 1, "badge", {double(k)}));
  std::set<std::string> later;
  for (int i = 0; i < kTerritories; ++i) {
    const Shape& s = shapes()[static_cast<size_t>(i)];
    if (s.w <= 0) continue;  // a faulty table: its check stops the start
    AssetRow r = row(kShapeNames[i], s.w, s.h, 1, "shape", {double(i)});
    r.xorig = s.ox;
    r.yorig = s.oy;
    rows.push_back(r);
    // The land in each nation's colour, as its holders show it; only its first holder's is
    // made ahead (the others a few milliseconds each when first shown, then kept in the cache).
    for (int n = 1; n <= 5; ++n) {
      AssetRow land = r;
      land.name = land_name(i, n);
      land.text = "land";
      land.params = {double(i), double(shell::kNationStyle[n].colour_a)};
      rows.push_back(land);
      if (n != s.nation) later.insert(land.name);
    }
  }
  // The stake on a territory: a low drum beat.
  rows.push_back(
      {"sn_Stavka_GK", AssetKind::Sound, 1, 1, 1, 0, 0, "tone", {150, 0.35, 0, 0.8, 70}});
  a.add_table(rows);
  // The campaign map's pictures, made ahead while the menu runs: each is quick, but together
  // they cost the map's first frame several milliseconds (the sea and the opening far more).
  for (const AssetRow& r : rows)
    if (r.kind != AssetKind::Sound && !later.count(r.name)) a.make_ahead(r.name);
  // The sea and the land in its holders' colours are painted into the map's layer from their
  // pixels, never straight: they are held as those pixels, with no texture of their own.
  a.hold_as_pixels(kSea);
  for (const AssetRow& r : rows)
    if (r.text == "land") a.hold_as_pixels(r.name);
  // Some 27 MB, held only where the campaign map is a room change away: on it and on the national
  // maps (their world panel and battle page open it). A battle map's outcome is taken to it too,
  // but a battle map asks for them only as its end nears (Assets::expect_room).
  std::vector<std::string> near{"rm_Kamp_GK"};
  for (int code = 101; code <= 105; ++code) near.push_back(shell::later::national_map(code));
  for (const AssetRow& r : rows)
    if (r.kind != AssetKind::Sound && !later.count(r.name)) a.hold_near(r.name, near);
}

}  // namespace campaign::art
