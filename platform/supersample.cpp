/*
 * Reduces each drawn shape to polygons, fills them row by row on a grid three times finer than the
 * picture, and averages that grid into a sprite. Points stay in picture units until polygon
 * applies the current shift and zoom, so these affect only later drawing and scale line widths
 * too. Shapes blend over earlier ones, so back parts must be drawn first and resolve called last.
 */
#include "platform/supersample.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace stalvorn {

int shade(int c, double t) {
  return t >= 0 ? merge_colour(c, c_white, t) : merge_colour(c, c_black, -t);
}

int Fill::at(double y) const {
  if (kind == Flat || bottom <= top) return colour;
  const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
  // Fades from full light to the plain colour at 0.35, then to full dark: with light 0.25 and dark
  // 0.35 over 0 to 100, y = 0 gives 0.25, y = 35 gives 0 and y = 100 gives -0.35.
  if (kind == Vertical)
    return t < 0.35 ? shade(colour, light * (1 - t / 0.35))
                    : shade(colour, -dark * (t - 0.35) / 0.65);
  // A round part lit from above: a bright band a third of the way down.
  const double lit = std::max(0.0, 1 - std::abs(t - 0.3) / 0.3);
  const double shadow = std::max(0.0, (t - 0.3) / 0.7);
  return shade(colour, light * lit - dark * shadow);
}

Fill flat(int c, double alpha) {
  Fill f;
  f.colour = c;
  f.alpha = alpha;
  return f;
}
Fill vert(int c, double top, double bottom, double light, double dark) {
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

Painter::Painter(int w, int h)
    : w_(w * kSamples), h_(h * kSamples), px_(static_cast<std::size_t>(w_ * h_)) {}

void Painter::polygon(const Points& in, const Fill& fill) {
  if (in.size() < 3) return;
  Points pts = in;
  // Shift first, then zoom about the anchor: x = 12 with shift 1, anchor 10 and zoom 2 lands at 10
  // + 3 * 2 = 16.
  for (auto& q : pts) q = {ax_ + (q.first + dx_ - ax_) * k_, ay_ + (q.second + dy_ - ay_) * k_};
  Fill f = fill;
  // The shading extent moves with the points, or the light would slide off a shifted or zoomed
  // part.
  f.top = ay_ + (f.top + dy_ - ay_) * k_;
  f.bottom = ay_ + (f.bottom + dy_ - ay_) * k_;
  double ymin = 1e9, ymax = -1e9;
  for (const auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
  const int y0 = std::max(0, static_cast<int>(std::floor(ymin * kSamples)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax * kSamples)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    const double sy = (y + 0.5) / kSamples;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto a = pts[i], b = pts[(i + 1) % pts.size()];
      // Counting only one end of an edge keeps the crossings paired when a vertex lies on the
      // scanline, and leaves out level edges, which would divide by zero below.
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
    }
    std::sort(xs.begin(), xs.end());
    const int colour = f.at(sy);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // The right end is left out, so spans that meet do not blend a sample twice: 2.0 to 4.0
      // fills samples 6 to 11.
      const int xa = std::max(0, static_cast<int>(std::lround(xs[i] * kSamples)));
      const int xb = std::min(w_, static_cast<int>(std::lround(xs[i + 1] * kSamples)));
      for (int x = xa; x < xb; ++x) blend(x, y, colour, f.alpha);
    }
  }
}

void Painter::shape(const Points& pts, const Fill& f, int edge) {
  // Drawn first, so an opaque fill hides the inner half of the line and about 0.8 shows outside.
  stroke(pts, 1.6, edge, true);
  polygon(pts, f);
}

void Painter::stroke(const Points& pts, double width, int colour, bool closed, double alpha) {
  for (std::size_t i = 0; i + (closed ? 0 : 1) < pts.size(); ++i) {
    const auto a = pts[i], b = pts[(i + 1) % pts.size()];
    line(a.first, a.second, b.first, b.second, width, colour, alpha);
    ellipse(a.first, a.second, width / 2, width / 2, flat(colour, alpha));
  }
}

void Painter::line(double x1, double y1, double x2, double y2, double width, int colour,
                   double alpha) {
  polygon(band(x1, y1, x2, y2, width), flat(colour, alpha));
}

void Painter::ellipse(double cx, double cy, double rx, double ry, const Fill& f) {
  Points pts;
  const int n = std::max(12, static_cast<int>((rx + ry) * 2));
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  polygon(pts, f);
}

void Painter::ring(double cx, double cy, double r, double t, const Fill& f) {
  Points pts;
  const int n = std::max(16, static_cast<int>(r * 4));
  for (int i = 0; i <= n; ++i)
    pts.emplace_back(cx + r * std::cos(2 * kPi * i / n), cy + r * std::sin(2 * kPi * i / n));
  // Going back along the inner edge from the same angle makes the two joining edges coincide and
  // cancel, so the hole stays empty.
  for (int i = n; i >= 0; --i)
    pts.emplace_back(cx + (r - t) * std::cos(2 * kPi * i / n),
                     cy + (r - t) * std::sin(2 * kPi * i / n));
  polygon(pts, f);
}

void Painter::disc(double cx, double cy, double r, const Fill& f, int edge) {
  ellipse(cx, cy, r + 0.8, r + 0.8, flat(edge));
  ellipse(cx, cy, r, r, f);
}

void Painter::rect(double x1, double y1, double x2, double y2, const Fill& f) {
  polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, f);
}

Points Painter::band(double x1, double y1, double x2, double y2, double width) {
  // The floor avoids dividing by zero; a segment of no length gives a band that fills nothing.
  const double len = std::max(1e-6, std::hypot(x2 - x1, y2 - y1));
  const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  return {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
}

Points Painter::round_box(double x1, double y1, double x2, double y2, double r) {
  Points pts;
  const double cx[4] = {x2 - r, x2 - r, x1 + r, x1 + r};
  const double cy[4] = {y1 + r, y2 - r, y2 - r, y1 + r};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 4; ++i) {
      const double a = kPi / 2 * (k - 1) + kPi / 2 * i / 4;
      pts.emplace_back(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a));
    }
  return pts;
}

void Painter::resolve(Pixmap& out) const {
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      Rgba s;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
          const int sx = x * kSamples + i, sy = y * kSamples + j;
          if (sx >= w_ || sy >= h_) continue;
          const Rgba& p = px_[static_cast<std::size_t>(sy * w_ + sx)];
          s.r += p.r, s.g += p.g, s.b += p.b, s.a += p.a;
        }
      const double n = kSamples * kSamples;
      if (s.a <= 0) continue;
      // Dividing by the summed alpha undoes the premultiplying: three opaque red samples of nine
      // give 765 / 3 = 255 at alpha 3 / 9, so edges fade without darkening.
      const int r = static_cast<int>(std::lround(std::clamp(s.r / s.a, 0.0, 255.0)));
      const int g = static_cast<int>(std::lround(std::clamp(s.g / s.a, 0.0, 255.0)));
      const int b = static_cast<int>(std::lround(std::clamp(s.b / s.a, 0.0, 255.0)));
      out.blend(x, y, make_colour(r, g, b), s.a / n);
    }
}

void Painter::blend(int x, int y, int colour, double alpha) {
  // Does no bounds check: polygon has already clipped x and y to the grid.
  Rgba& d = px_[static_cast<std::size_t>(y * w_ + x)];
  const double a = std::clamp(alpha, 0.0, 1.0);
  d.r = (colour & 255) * a + d.r * (1 - a);
  d.g = ((colour >> 8) & 255) * a + d.g * (1 - a);
  d.b = ((colour >> 16) & 255) * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

}  // namespace stalvorn
