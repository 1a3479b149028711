#pragma once
// Supersampled painting for pictures with many small slanted parts (the unit models): shapes
// are filled at three times the picture's resolution, lit by vertical or cylinder shading, and
// box-filtered down into the sprite at the end.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/paint.h"

namespace stalvorn {

// t > 0 lighter, t < 0 darker.
int shade(int c, double t);

// Fill of a shape at a point: colour and opacity.
struct Fill {
  enum Kind { Flat, Vertical, Cylinder } kind = Flat;
  int colour = 0;
  double top = 0, bottom = 0;  // extent used by the shading
  double light = 0.25, dark = 0.35;
  double alpha = 1;
  int at(double y) const;
};

Fill flat(int c, double alpha = 1);
// Lit from above: lighter over the top third, darker below.
Fill vert(int c, double top, double bottom, double light = 0.25, double dark = 0.35);
// A round part: a bright band a third of the way down.
Fill cyl(int c, double top, double bottom);

class Painter {
 public:
  static constexpr int kSamples = 3;  // per picture pixel along each axis

  Painter(int w, int h);

  // Everything drawn from now on is scaled by k about (ax, ay): small kinds are drawn larger.
  void zoom(double k, double ax, double ay) { k_ = k, ax_ = ax, ay_ = ay; }
  // Moves what is drawn from now on, before the zoom (parts laid out on another ground line).
  void shift(double dx, double dy) { dx_ = dx, dy_ = dy; }

  void polygon(const Points& in, const Fill& fill);
  // A polygon with a dark edge of about one picture pixel.
  void shape(const Points& pts, const Fill& f, int edge);
  void stroke(const Points& pts, double width, int colour, bool closed, double alpha = 1);
  void line(double x1, double y1, double x2, double y2, double width, int colour, double alpha = 1);
  void ellipse(double cx, double cy, double rx, double ry, const Fill& f);
  // A circle band from radius r inwards by t; one polygon holding both edges, filled even-odd.
  void ring(double cx, double cy, double r, double t, const Fill& f);
  void disc(double cx, double cy, double r, const Fill& f, int edge);
  void rect(double x1, double y1, double x2, double y2, const Fill& f);
  // A band of the given width along a segment, as a polygon (for barrels that need a fill).
  static Points band(double x1, double y1, double x2, double y2, double width);
  static Points round_box(double x1, double y1, double x2, double y2, double r);

  // Box filter down into the sprite.
  void resolve(Pixmap& out) const;

 private:
  struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;  // premultiplied
  };
  void blend(int x, int y, int colour, double alpha);
  int w_, h_;
  std::vector<Rgba> px_;
  double k_ = 1, ax_ = 0, ay_ = 0, dx_ = 0, dy_ = 0;
};

}  // namespace stalvorn
