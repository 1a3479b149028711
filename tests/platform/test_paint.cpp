// The painting toolkit the art generators share: shapes land on exactly the pixels they name,
// ramps reach their end colours, and the supersampler keeps edges soft but inside the shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "platform/supersample.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

double alpha_at(const Pixmap& p, int x, int y) { return alpha_of(p.get(x, y)); }

TEST(PaintRoundBox, CoversExactlyTheBoxBetweenItsEdges) {
  Pixmap p(40, 30);
  fill_round_box(p, 5, 4, 35, 24, 6, Ramp(c_red, c_red, 4, 24));
  // Pixel columns 5..34 and rows 4..23 lie inside the edges; the next ones outside.
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 4), 1);
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 23), 1);
  EXPECT_DOUBLE_EQ(alpha_at(p, 5, 15), 1);
  EXPECT_DOUBLE_EQ(alpha_at(p, 34, 15), 1);
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 3), 0);
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 24), 0);
  EXPECT_DOUBLE_EQ(alpha_at(p, 4, 15), 0);
  EXPECT_DOUBLE_EQ(alpha_at(p, 35, 15), 0);
  // A corner is cut round and softened, not square.
  EXPECT_DOUBLE_EQ(alpha_at(p, 5, 4), 0);
  const double soft = alpha_at(p, 6, 6);
  EXPECT_GT(soft, 0);
  EXPECT_LT(soft, 1);
}

TEST(PaintRoundBox, RampRunsFromTopToBottomAndHoldsBeyond) {
  Pixmap p(10, 40);
  const int top = make_colour(200, 0, 0), bottom = make_colour(0, 0, 200);
  fill_round_box(p, 0, 0, 10, 40, 0.5, Ramp(top, bottom, 10, 30));
  EXPECT_EQ(colour_of(p.get(5, 2)), top) << "above `from` the top colour holds";
  EXPECT_EQ(colour_of(p.get(5, 10)), top);
  EXPECT_EQ(colour_of(p.get(5, 30)), bottom);
  EXPECT_EQ(colour_of(p.get(5, 38)), bottom) << "below `to` the bottom colour holds";
  EXPECT_EQ(colour_of(p.get(5, 20)), merge_colour(top, bottom, 0.5));
  // A ramp of no height is its top colour.
  EXPECT_EQ(Ramp(top, bottom, 7, 7).at(100), top);
}

TEST(PaintRoundBox, EdgeBandLeavesTheInsideAlone) {
  Pixmap p(40, 40);
  round_box_edge(p, 4, 4, 36, 36, 8, 3, c_white);
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 4), 1) << "on the edge";
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 6), 1) << "within its thickness";
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 8), 0) << "inside the band";
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 20), 0);
  EXPECT_DOUBLE_EQ(alpha_at(p, 20, 3), 0) << "outside the box";
  EXPECT_LT(round_box_distance(20.5, 20.5, 4, 4, 36, 36, 8), -15);
  EXPECT_NEAR(round_box_distance(20.5, 3.5, 4, 4, 36, 36, 8), 0.5, 1e-12);
}

TEST(PaintShapes, StarPointsAlternateFromTheTopPoint) {
  const Points pts = star_points(50, 50, 20, 8);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_NEAR(pts[0].first, 50, 1e-9);
  EXPECT_NEAR(pts[0].second, 30, 1e-9) << "the first point straight up";
  for (size_t i = 0; i < pts.size(); ++i)
    EXPECT_NEAR(std::hypot(pts[i].first - 50, pts[i].second - 50), i % 2 ? 8 : 20, 1e-9);
}

TEST(PaintShapes, EdgedShapesRingTheirFaceWithTheirEdge) {
  // Every shape's face reaches 8 pixels right of (20, 20) and its edge 3 more.
  const int face = make_colour(200, 40, 40), rim = make_colour(10, 20, 30);
  struct Case {
    const char* what;
    std::function<void(Pixmap&)> paint;
    int edge_colour;
  };
  const Case cases[] = {
      {"circle", [&](Pixmap& p) { edged_circle(p, 20, 20, 8, face, 3, rim); }, rim},
      {"circle with the icons' edge", [&](Pixmap& p) { edged_circle(p, 20, 20, 8, face); },
       kIconEdge},
      {"box", [&](Pixmap& p) { edged_box(p, 12, 12, 28, 28, face, 3, rim); }, rim},
      {"polygon",
       [&](Pixmap& p) {
         edged_polygon(p, {{12, 12}, {28, 12}, {28, 28}, {12, 28}}, face, 3, rim);
       },
       rim},
      {"line", [&](Pixmap& p) { edged_line(p, 20, 4, 20, 36, 16, face, 3, rim); }, rim},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pixmap p(40, 40);
    c.paint(p);
    EXPECT_EQ(colour_of(p.get(20, 20)), face);
    EXPECT_EQ(colour_of(p.get(25, 20)), face);
    EXPECT_EQ(colour_of(p.get(29, 20)), c.edge_colour) << "the edge outside the face";
    EXPECT_DOUBLE_EQ(alpha_at(p, 29, 20), 1);
    EXPECT_DOUBLE_EQ(alpha_at(p, 33, 20), 0) << "nothing beyond the edge";
  }
}

TEST(PaintParams, MissingNumbersTakeTheirDefault) {
  AssetRow row;
  row.params = {3.7, 5};
  EXPECT_DOUBLE_EQ(param(row, 0, 1), 3.7);
  EXPECT_EQ(iparam(row, 0, 1), 3);
  EXPECT_EQ(iparam(row, 1, 1), 5);
  EXPECT_DOUBLE_EQ(param(row, 2, 0.25), 0.25);
  EXPECT_EQ(iparam(row, 9, -4), -4);
  EXPECT_EQ(colour_of(0xFF102030u), make_colour(0x10, 0x20, 0x30));
  EXPECT_DOUBLE_EQ(alpha_of(0x80000000u), 128 / 255.0);
}

// Painting over and over the same pixels is where a background's time goes, so the toolkit
// takes short cuts (paint over opaque ground, pixels well inside a circle, opaque spans): each
// must give the very pixels of the plain sums, or every cached and compared picture changes.
// The plain sums, pixel by pixel: paint of `alpha` over what is there.
uint32_t plain_pack(int colour, double alpha) {
  const long a = std::lround(std::clamp(alpha, 0.0, 1.0) * 255);
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(colour & 255) << 16 |
         static_cast<uint32_t>((colour >> 8) & 255) << 8 |
         static_cast<uint32_t>((colour >> 16) & 255);
}
uint32_t plain_blend(uint32_t d, int colour, double alpha) {
  if (alpha <= 0) return d;
  if (alpha >= 1 || (d >> 24) == 0) return plain_pack(colour, alpha);
  const double sa = alpha, da = ((d >> 24) & 255) / 255.0, oa = sa + da * (1 - sa);
  auto ch = [&](int s, int dd) {
    return static_cast<int>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
  };
  const int r = ch(colour & 255, (d >> 16) & 255), g = ch((colour >> 8) & 255, (d >> 8) & 255),
            b = ch((colour >> 16) & 255, d & 255);
  return plain_pack(r | g << 8 | b << 16, oa);
}

// A ground of every kind of pixel: opaque, half and barely covered, and empty, in mixed colours.
Pixmap mixed_ground(int w, int h) {
  Pixmap p(w, h);
  const double alphas[] = {1, 1, 0.5, 1, 0.02, 0, 1, 0.8};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.set(x, y, make_colour((x * 37) % 256, (y * 53) % 256, (x * y) % 256),
            alphas[(x + 3 * y) % 8]);
  return p;
}

TEST(PaintPixels, ShortCutsPaintWhatThePlainSumsPaint) {
  const int w = 90, h = 70;
  struct Case {
    const char* what;
    std::function<void(Pixmap&)> paint;
    // The coverage of pixel (x, y) by the same shape, 0 outside.
    std::function<double(int, int)> cover;
  };
  const auto circle = [](double cx, double cy, double r) {
    return [=](int x, int y) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > (r + 0.6) * (r + 0.6)) return 0.0;
      return std::clamp(r - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
    };
  };
  const auto box = [](int x1, int y1, int x2, int y2) {
    return [=](int x, int y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2 ? 1.0 : 0.0; };
  };
  const int tone = make_colour(200, 120, 40);
  std::vector<Case> cases;
  for (double alpha : {0.004, 0.16, 1.0 / 3, 0.5, 0.85, 0.999, 1.0}) {
    cases.push_back({"circle", [=](Pixmap& p) { p.fill_circle(40.3, 31.7, 27.6, tone, alpha); },
                     [=](int x, int y) { return alpha * circle(40.3, 31.7, 27.6)(x, y); }});
    cases.push_back({"small circle", [=](Pixmap& p) { p.fill_circle(10.5, 9, 1.2, tone, alpha); },
                     [=](int x, int y) { return alpha * circle(10.5, 9, 1.2)(x, y); }});
    cases.push_back({"rectangle", [=](Pixmap& p) { p.fill_rect(-4, 12, 60, 50, tone, alpha); },
                     [=](int x, int y) { return alpha * box(0, 12, 60, 50)(x, y); }});
    // Rows 10 to 39 cross the polygon (a box) at pixel edges 7 and 71: columns 7 to 70.
    cases.push_back({"polygon",
                     [=](Pixmap& p) {
                       p.fill_polygon({{7, 10}, {71, 10}, {71, 40}, {7, 40}}, tone, alpha);
                     },
                     [=](int x, int y) { return alpha * box(7, 10, 70, 39)(x, y); }});
  }
  for (const Case& c : cases) {
    Pixmap painted = mixed_ground(w, h);
    const Pixmap ground = mixed_ground(w, h);
    c.paint(painted);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double a = c.cover(x, y);
        const uint32_t want = a > 0 ? plain_blend(ground.get(x, y), tone, a) : ground.get(x, y);
        if (painted.get(x, y) != want && wrong++ < 3)
          ADD_FAILURE() << c.what << " alpha " << c.cover(x, y) << " at " << x << "," << y << ": "
                        << std::hex << painted.get(x, y) << " instead of " << want;
      }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

// Text needs the game's fonts: the harness starts them.
TEST(PaintText, NamePlateShrinksALongNameToItsRoomAndStaysCentred) {
  Harness h;
  int heights[2] = {0, 0};
  const std::string names[2] = {"HMG", "Pz.Kpfw.IV Ausf.F1 long"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(names[k]);
    Pixmap p(132, 96);
    top_name_plate(p, names[k], make_colour(60, 20, 20), 88);
    int left = p.width(), right = -1;
    for (int x = 0; x < p.width(); ++x)
      if (alpha_at(p, x, 2) > 0) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, left) << "a plate is drawn";
    EXPECT_LE(std::abs((left + right) - (p.width() - 1)), 2) << "centred";
    for (int y = 0; y < 30; ++y) heights[k] += alpha_at(p, p.width() / 2, y) > 0;
  }
  EXPECT_LT(heights[1], heights[0]) << "the long name took a smaller font";
  Pixmap empty(50, 20);
  top_name_plate(empty, "", c_black, 40);
  EXPECT_DOUBLE_EQ(alpha_at(empty, 25, 2), 0) << "no name, no plate";
}

TEST(Supersample, EdgesAreSoftAndStayWithinTheShape) {
  Pixmap out(20, 20);
  Painter p(20, 20);
  p.rect(5, 5, 15.5, 15, flat(c_white));
  p.resolve(out);
  EXPECT_DOUBLE_EQ(alpha_at(out, 10, 10), 1);
  EXPECT_DOUBLE_EQ(alpha_at(out, 4, 10), 0);
  EXPECT_DOUBLE_EQ(alpha_at(out, 16, 10), 0);
  const double half = alpha_at(out, 15, 10);
  EXPECT_GT(half, 0.2) << "a half-covered pixel is partly painted";
  EXPECT_LT(half, 0.8);
  // Vertical shading: lighter at the top than at the bottom.
  const Fill f = vert(make_colour(100, 100, 100), 0, 10);
  EXPECT_GT(f.at(0) & 255, f.at(10) & 255);
  EXPECT_EQ(flat(c_red).at(5), c_red);
}

}  // namespace
