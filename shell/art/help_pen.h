#pragma once
// Painting in a local square of 48 units, shared by the help card's skill badges and its
// class pictures.
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"

namespace shell::art {

using Pts = std::vector<std::pair<double, double>>;

constexpr int rgb(int r, int g, int b) { return stalvorn::make_colour(r, g, b); }

inline constexpr int kInk = rgb(24, 22, 18);
inline constexpr int kLight = rgb(236, 230, 206);
inline constexpr int kSteel = rgb(176, 182, 186);
inline constexpr int kBrass = rgb(214, 170, 70);

// Paints in a local square of 48 units centred on (ox, oy), s pixels per unit.
struct Pen {
  stalvorn::Pixmap& p;
  double ox, oy, s;
  double X(double u) const { return ox + (u - 24) * s; }
  double Y(double v) const { return oy + (v - 24) * s; }
  void circle(double u, double v, double r, int col, double a = 1) const {
    p.fill_circle(X(u), Y(v), r * s, col, a);
  }
  void ring(double u, double v, double r, double t, int col, double a = 1) const {
    p.ring(X(u), Y(v), r * s, t * s, col, a);
  }
  void poly(const Pts& pts, int col, double a = 1) const {
    Pts m;
    m.reserve(pts.size());
    for (auto& q : pts) m.push_back({X(q.first), Y(q.second)});
    p.fill_polygon(m, col, a);
  }
  void line(double u1, double v1, double u2, double v2, double w, int col, double a = 1) const {
    p.line(X(u1), Y(v1), X(u2), Y(v2), w * s, col, a);
  }
  void rect(double u1, double v1, double u2, double v2, int col, double a = 1) const {
    poly({{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}}, col, a);
  }
  void text(double u, double v, const char* t, double size, int col) const {
    p.text(X(u), Y(v), t, static_cast<int>(size * s), col);
  }
};

// A tank or casemate gun in one colour, 24 units about the square's centre.
void tank_shape(const Pen& q, double len, double turret, double gun, double elev, bool turreted,
                int col);
// A skill badge's picture (Unit_Skill 1 to 19).
void paint_skill(const Pen& q, int skill);

}  // namespace shell::art
