/*
 * Paints shapes and text into a Pixmap for the art generators, working out edge coverage itself
 * for rounded boxes and leaving lines, circles, polygons and glyphs to the Pixmap. Rounded boxes
 * share one signed distance function, which a pixel walker evaluates at pixel centres and the fill
 * and edge painters turn into coverage. Edged shapes and outlined text rely on paint order: the
 * larger dark form goes down first and the face covers its middle. Gradient text and text
 * measurement both draw into a scratch Pixmap and read the pixels back.
 */
#include "platform/paint.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace stalvorn {

double param(const AssetRow& r, std::size_t i, double def) {
  return i < r.params.size() ? r.params[i] : def;
}

int iparam(const AssetRow& r, std::size_t i, int def) {
  return static_cast<int>(i < r.params.size() ? r.params[i] : def);
}

// The span b - a is the divisor, so a and b must differ; a greater than b gives a falling step.
// With a = 0, b = 10 and v = 2.5, t is 0.25 and the result 0.156.
double smoothstep(double a, double b, double v) {
  const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

Points star_points(double cx, double cy, double outer, double inner, double turn) {
  Points pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (turn + 36.0 * i) * kPi / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return pts;
}

int Ramp::at(double y) const {
  // A ramp with no height, or one turned upside down, would divide by zero or run backwards, so it
  // stays at `top` throughout.
  const double t = to > from ? std::clamp((y - from) / (to - from), 0.0, 1.0) : 0;
  return merge_colour(top, bottom, t);
}

double round_box_distance(double px, double py, double x1, double y1, double x2, double y2,
                          double r) {
  // qx and qy say how far the point lies outside the box inset by r, so corners measure from the
  // centre of their arc. In a box 0..10 with r = 3, the point (1, 5) gives qx = 2 and a distance
  // of -1, while (0, 0) gives about 1.24 and is outside. The radius must not exceed half the
  // shorter side, or the inset edges cross.
  const double qx = std::max({x1 + r - px, 0.0, px - (x2 - r)});
  const double qy = std::max({y1 + r - py, 0.0, py - (y2 - r)});
  if (qx > 0 || qy > 0) return std::hypot(qx, qy) - r;
  return -std::min({px - x1, x2 - px, py - y1, y2 - py});
}

namespace {

// Calls fn(x, y, d) for every pixel of p that the box may touch, d the signed distance of the
// pixel's centre.
template <class Fn>
void each_box_pixel(Pixmap& p, double x1, double y1, double x2, double y2, double r, Fn fn) {
  // Rows are clipped to the span from first_row() to end_row(), not to 0 and the height. Rounding
  // outwards keeps the partly covered pixels at fractional edges.
  const int ya = std::max(p.first_row(), static_cast<int>(std::floor(y1)));
  const int yb = std::min(p.end_row() - 1, static_cast<int>(std::ceil(y2)));
  const int xa = std::max(0, static_cast<int>(std::floor(x1)));
  const int xb = std::min(p.width() - 1, static_cast<int>(std::ceil(x2)));
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x)
      fn(x, y, round_box_distance(x + 0.5, y + 0.5, x1, y1, x2, y2, r));
}

}  // namespace

void fill_round_box(Pixmap& p, double x1, double y1, double x2, double y2, double r,
                    const Ramp& ramp, double alpha) {
  // The walker goes row by row, so the ramp is evaluated once per row and its colour reused across
  // it.
  int row = -1, colour = 0;
  each_box_pixel(p, x1, y1, x2, y2, r, [&](int x, int y, double d) {
    if (y != row) row = y, colour = ramp.at(y);
    // Coverage falls from 1 to 0 as the centre goes from half a pixel inside the edge to half a
    // pixel outside; a centre right on the edge gets 0.5.
    const double cover = std::clamp(0.5 - d, 0.0, 1.0);
    if (cover > 0) p.blend(x, y, colour, alpha * cover);
  });
}

void round_box_edge(Pixmap& p, double x1, double y1, double x2, double y2, double r,
                    double thickness, int colour, double alpha) {
  each_box_pixel(p, x1, y1, x2, y2, r, [&](int x, int y, double d) {
    // The first factor fades the outer side of the band, the second the inner side. With thickness
    // 2 the band is solid from d = -0.5 to -1.5, half covered at 0 and -2, and gone at -2.5.
    const double cover = std::clamp(0.5 - d, 0.0, 1.0) * std::clamp(d + thickness + 0.5, 0.0, 1.0);
    if (cover > 0) p.blend(x, y, colour, alpha * cover);
  });
}

void edged_line(Pixmap& p, double x1, double y1, double x2, double y2, double w, int colour,
                double edge, int edge_colour) {
  p.line(x1, y1, x2, y2, w + 2 * edge, edge_colour);
  p.line(x1, y1, x2, y2, w, colour);
}

void edged_circle(Pixmap& p, double cx, double cy, double r, int colour, double edge,
                  int edge_colour) {
  p.fill_circle(cx, cy, r + edge, edge_colour);
  p.fill_circle(cx, cy, r, colour);
}

void edged_polygon(Pixmap& p, const Points& pts, int colour, double edge, int edge_colour) {
  if (pts.empty()) return;
  double cx = 0, cy = 0;
  for (auto [x, y] : pts) cx += x, cy += y;
  cx /= static_cast<double>(pts.size()), cy /= static_cast<double>(pts.size());
  Points grown;
  for (auto [x, y] : pts) {
    // Corners move away from the mean by `edge` pixels. The floor of 1 avoids a division by zero
    // for a corner on the mean, and moves corners closer than a pixel by less.
    const double dx = x - cx, dy = y - cy, d = std::max(1.0, std::hypot(dx, dy));
    grown.push_back({x + dx / d * edge, y + dy / d * edge});
  }
  p.fill_polygon(grown, edge_colour);
  p.fill_polygon(pts, colour);
}

void edged_box(Pixmap& p, double x1, double y1, double x2, double y2, int colour, double edge,
               int edge_colour) {
  p.fill_rect(static_cast<int>(x1 - edge), static_cast<int>(y1 - edge), static_cast<int>(x2 + edge),
              static_cast<int>(y2 + edge), edge_colour);
  p.fill_rect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
              static_cast<int>(y2), colour);
}

void outlined_text(Pixmap& p, double x, double y, std::string_view s, int size, int fill,
                   int outline, int thick, int halign) {
  // Stamps the text at each offset within a rough disc. The extra 1 rounds it out: thick = 1 takes
  // all nine offsets, thick = 2 drops just the four far corners.
  for (int dy = -thick; dy <= thick; ++dy)
    for (int dx = -thick; dx <= thick; ++dx)
      if (dx * dx + dy * dy <= thick * thick + 1)
        p.text(x + dx, y + dy, s, size, outline, true, halign, 1);
  p.text(x, y, s, size, fill, true, halign, 1);
}

void gradient_text(Pixmap& p, double x, double y, std::string_view s, int size, int top, int bottom,
                   int halign) {
  Pixmap mask(p.width(), p.height());
  mask.text(x, y, s, size, c_white, true, halign, 1);
  // The bounds start crossed, so a mask without a visible pixel leaves ymax below ymin and nothing
  // is painted.
  int ymin = p.height(), ymax = 0;
  for (int yy = 0; yy < p.height(); ++yy)
    for (int xx = 0; xx < p.width(); ++xx)
      if (alpha_of(mask.get(xx, yy)) > 0) ymin = std::min(ymin, yy), ymax = std::max(ymax, yy);
  if (ymax < ymin) return;
  for (int yy = ymin; yy <= ymax; ++yy) {
    const double t = ymax > ymin ? double(yy - ymin) / (ymax - ymin) : 0;
    // The colour climbs to 35% white, then restarts at `top` at t = 0.45, which makes a sharp line
    // across the letters. With 21 rows, row 8 is 31% white and row 9 is plain `top`.
    const int col = t < 0.45 ? merge_colour(top, c_white, 0.35 * (t / 0.45))
                             : merge_colour(top, bottom, (t - 0.45) / 0.55);
    for (int xx = 0; xx < p.width(); ++xx) {
      const double a = alpha_of(mask.get(xx, yy));
      if (a > 0) p.blend(xx, yy, col, a);
    }
  }
}

int text_width(std::string_view s, int size) {
  Pixmap scratch(480, size * 2);
  scratch.text(0, 0, s, size, c_white, true, 0, 0);
  int right = 0;
  for (int y = 0; y < scratch.height(); ++y)
    for (int x = 0; x < scratch.width(); ++x)
      if ((scratch.get(x, y) >> 24) > 40) right = std::max(right, x + 1);
  return right;
}

void top_name_plate(Pixmap& p, std::string_view text, int plate_colour, int room) {
  if (text.empty()) return;
  int size = 11;
  // The 6 pixels taken from `room` are the plate's padding, 3 on each side of the text. A name
  // still too wide at size 8 is drawn at that size.
  int w = text_width(text, size);
  while (w > room - 6 && size > 8) w = text_width(text, --size);
  const int x = (p.width() - w - 6) / 2, y = 1, h = size + 5;
  p.round_rect(x, y, x + w + 6, y + h, 3, c_black, 0.55);
  p.round_rect(x + 1, y + 1, x + w + 5, y + h - 1, 2, plate_colour, 0.8);
  p.text(x + 4, y + 3, text, size, c_black, true, 0, 0);
  p.text(x + 3, y + 2, text, size, c_white, true, 0, 0);
}

}  // namespace stalvorn
