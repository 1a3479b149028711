#pragma once
// The painting toolkit every art generator shares: a family's numbers, pixel colours, smooth
// steps, stars, anti-aliased rounded boxes filled with a vertical ramp and their edges, light
// icons with a dark edge, outlined and steel-gradient text, and the small name plate.
// Supersampled painting is in platform/supersample.h.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"

namespace stalvorn {

inline constexpr double kPi = 3.14159265358979323846;

using Points = std::vector<std::pair<double, double>>;

// Number i of an asset row's params, def when the row has fewer.
double param(const AssetRow& r, std::size_t i, double def);
int iparam(const AssetRow& r, std::size_t i, int def);

// Game colour and alpha of a stored 0xAARRGGBB pixel.
constexpr int colour_of(uint32_t px) {
  return static_cast<int>(((px >> 16) & 255) | (((px >> 8) & 255) << 8) | ((px & 255) << 16));
}
constexpr double alpha_of(uint32_t px) { return ((px >> 24) & 255) / 255.0; }

// 0 below a, 1 above b, a smooth S between.
double smoothstep(double a, double b, double v);

// A five-pointed star about (cx, cy), the first point at `turn` degrees (-90: straight up).
Points star_points(double cx, double cy, double outer, double inner, double turn = -90);

// A vertical colour ramp: `top` at y = from, `bottom` at y = to, held beyond both.
struct Ramp {
  Ramp(int top_colour, int bottom_colour, double from_y, double to_y)
      : top(top_colour), bottom(bottom_colour), from(from_y), to(to_y) {}
  int top, bottom;
  double from, to;
  int at(double y) const;
};

// Signed distance from a point to the rounded box with edges x1..x2, y1..y2 (negative inside).
double round_box_distance(double px, double py, double x1, double y1, double x2, double y2,
                          double r);

// The box whose edges are x1..x2 and y1..y2 (pixel edges, not pixel centres) with corners of
// radius r, filled with the ramp and anti-aliased at its edge.
void fill_round_box(Pixmap& p, double x1, double y1, double x2, double y2, double r,
                    const Ramp& ramp, double alpha = 1);
// The band of that box's edge, `thickness` pixels wide, inside its outline.
void round_box_edge(Pixmap& p, double x1, double y1, double x2, double y2, double r,
                    double thickness, int colour, double alpha = 1);

// Blends into p the pixels x1..x2, y1..y2 of the vertical gradient that Pixmap::gradient_v
// paints from `top` at row gy1 to `bottom` at row gy2, wherever keep(x, y) holds, each colour
// passed through tone(x, y, colour): a face with hard corners of the caller's shape.
template <class Keep, class Tone>
void blend_gradient_where(Pixmap& p, int gy1, int gy2, int top, int bottom, int x1, int y1, int x2,
                          int y2, Keep keep, Tone tone) {
  Pixmap g(1, gy2 - gy1 + 1);
  g.gradient_v(0, 0, 0, gy2 - gy1, top, bottom);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (keep(x, y)) p.blend(x, y, tone(x, y, colour_of(g.get(0, y - gy1))), 1);
}

// The inks of the icons on the game's dark buttons and bars: a light face, brass details and a
// red, each inside a dark edge, so that an icon reads at the game's size and on a small screen.
inline constexpr int kIconInk = make_colour(247, 238, 214);
inline constexpr int kIconEdge = make_colour(24, 22, 18);
inline constexpr int kIconBrass = make_colour(236, 178, 54);
inline constexpr int kIconRed = make_colour(214, 52, 40);

// Shapes painted twice: in the edge colour grown by `edge` pixels, then in their own colour.
void edged_line(Pixmap& p, double x1, double y1, double x2, double y2, double w, int colour,
                double edge = 3, int edge_colour = kIconEdge);
void edged_circle(Pixmap& p, double cx, double cy, double r, int colour, double edge = 3,
                  int edge_colour = kIconEdge);
// The polygon's edge is grown outwards from the mean of its corners.
void edged_polygon(Pixmap& p, const Points& pts, int colour, double edge = 3,
                   int edge_colour = kIconEdge);
// The box of pixels x1..x2, y1..y2 (each corner truncated to a whole pixel).
void edged_box(Pixmap& p, double x1, double y1, double x2, double y2, int colour, double edge = 3,
               int edge_colour = kIconEdge);

// Text with an outline of `thick` pixels all round.
void outlined_text(Pixmap& p, double x, double y, std::string_view s, int size, int fill,
                   int outline, int thick, int halign = 1);
// Text filled with a vertical steel gradient over its own height: a bright band just above the
// middle, then down to `bottom`.
void gradient_text(Pixmap& p, double x, double y, std::string_view s, int size, int top, int bottom,
                   int halign = 1);
// Width in pixels of a text at a size.
int text_width(std::string_view s, int size);
// A short name on a small plate centred across the top of p: the font shrinks (down to 8
// pixels) until the name fits `room` pixels.
void top_name_plate(Pixmap& p, std::string_view text, int plate_colour, int room);

}  // namespace stalvorn
