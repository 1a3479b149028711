// board_icon: the stat, science and fuel icons.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Icons 24 to 32 pixels, drawn as simple emblems on a dark disc so that they read on any card.
void paint_icon(Pixmap& p, const AssetRow& r, int) {
  const double W = p.width(), H = p.height();
  // Emblems are designed on a grid 24 units wide with its origin in the middle: s is 1 for a
  // picture 24 wide and about 1.33 for one 32 wide. The scale comes from the width alone; the
  // height only sets the middle row m.
  const double c = W / 2.0, m = H / 2.0, s = W / 24.0;
  const int kind = iparam(r, 0, 0);
  auto P = [&](double x, double y) { return std::pair<double, double>{c + x * s, m + y * s}; };
  p.fill_circle(c, m, W / 2 - 0.5, make_colour(12, 12, 14), 0.8);
  p.ring(c, m, W / 2 - 1, 1.2, make_colour(180, 160, 110), 0.9);
  switch (kind) {
    case 0: {  // health: red cross
      const int red = make_colour(220, 40, 40);
      // Rectangles take whole pixels, so the casts drop the fraction: at width and height 24 this
      // bar runs from 9.5 to 14.5 and becomes columns 9 to 14.
      p.fill_rect(static_cast<int>(c - 2.5 * s), static_cast<int>(m - 7 * s),
                  static_cast<int>(c + 2.5 * s), static_cast<int>(m + 7 * s), red);
      p.fill_rect(static_cast<int>(c - 7 * s), static_cast<int>(m - 2.5 * s),
                  static_cast<int>(c + 7 * s), static_cast<int>(m + 2.5 * s), red);
      break;
    }
    case 1:  // armour: shield
      p.fill_polygon({P(-7, -7), P(7, -7), P(7, 0), P(0, 8), P(-7, 0)}, make_colour(150, 160, 176));
      // The lighter face stops at x 0, so the shield looks lit from the left.
      p.fill_polygon({P(-5, -5), P(0, -5), P(0, 5.5), P(-5, 0)}, make_colour(210, 216, 226));
      break;
    case 2:  // speed: double chevron
      p.fill_polygon({P(-7, -7), P(-2, -7), P(3, 0), P(-2, 7), P(-7, 7), P(-2, 0)},
                     make_colour(90, 200, 255));
      p.fill_polygon({P(0, -7), P(4, -7), P(9, 0), P(4, 7), P(0, 7), P(5, 0)},
                     make_colour(90, 200, 255));
      break;
    case 3:  // rate of fire: three rounds
      // Rounds stand 5.5 units apart and are 4 wide, which leaves a gap of 1.5 between them.
      for (int i = -1; i <= 1; ++i) {
        double x = i * 5.5;
        p.fill_polygon({P(x - 2, 7), P(x + 2, 7), P(x + 2, -2), P(x, -7), P(x - 2, -2)},
                       make_colour(230, 180, 60));
      }
      break;
    case 4:  // armour-piercing: arrow through a plate
      p.fill_rect(static_cast<int>(c + 1 * s), static_cast<int>(m - 8 * s),
                  static_cast<int>(c + 3 * s), static_cast<int>(m + 8 * s),
                  make_colour(150, 160, 176));
      // Drawn after the plate so that the shaft crosses in front of it. It ends at 6, inside the
      // head that starts at 4, so no gap opens between the two.
      p.line(c - 8 * s, m, c + 6 * s, m, 2.4 * s, make_colour(255, 140, 40));
      p.fill_polygon({P(9, 0), P(4, -4), P(4, 4)}, make_colour(255, 140, 40));
      break;
    case 5:  // attack: crosshair
      p.ring(c, m, 6.5 * s, 1.8 * s, make_colour(240, 70, 60));
      // The hairs reach 9 units, past the ring's outer edge at about 7.4.
      p.line(c - 9 * s, m, c + 9 * s, m, 1.6 * s, make_colour(240, 70, 60));
      p.line(c, m - 9 * s, c, m + 9 * s, 1.6 * s, make_colour(240, 70, 60));
      break;
    case 6:  // science: flask
      p.fill_polygon({P(-2, -8), P(2, -8), P(2, -3), P(7, 7), P(-7, 7), P(-2, -3)},
                     make_colour(190, 230, 255));
      // The liquid's top corners lie on the glass: the side runs from (2, -3) to (7, 7), so at y 2
      // it is 4.5 from the middle.
      p.fill_polygon({P(-4.5, 2), P(4.5, 2), P(7, 7), P(-7, 7)}, make_colour(90, 220, 120));
      p.fill_rect(static_cast<int>(c - 3 * s), static_cast<int>(m - 9 * s),
                  static_cast<int>(c + 3 * s), static_cast<int>(m - 8 * s),
                  make_colour(190, 230, 255));
      break;
    case 7:  // fuel: jerrycan
      p.fill_polygon({P(-6, -5), P(2, -8), P(6, -8), P(6, 8), P(-6, 8)}, make_colour(200, 60, 40));
      p.line(c - 3 * s, m - 1 * s, c + 3 * s, m + 5 * s, 1.4 * s, make_colour(255, 200, 150));
      p.line(c + 3 * s, m - 1 * s, c - 3 * s, m + 5 * s, 1.4 * s, make_colour(255, 200, 150));
      break;
    // Any other kind leaves the bare disc and ring.
    default:
      break;
  }
}

}  // namespace catalogue::art
