// The resource icons: a red star for the army, a flask for science, a cog for industry, a person
// for the people and an ear of wheat for food, each a light figure inside a dark edge.
#include "battle_control/resource_icons.h"

#include "platform/assets.h"
#include "platform/paint.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle_control::art {
namespace {

constexpr int kBlueInk = make_colour(110, 170, 235);

void paint_army(Pixmap& p, double c, double s) {
  // A red star with a gold rim: the army's points.
  p.fill_polygon(star_points(c, c + s * 1, s * 19, s * 8), kIconEdge);
  p.fill_polygon(star_points(c, c + s * 1, s * 15.5, s * 6.2), kIconRed);
  p.fill_polygon(star_points(c, c + s * 1, s * 7, s * 2.8), make_colour(255, 214, 80));
}

void paint_science(Pixmap& p, double c, double s) {
  // A flask.
  const Points flask = {{c - s * 5, c - s * 16},  {c + s * 5, c - s * 16},  {c + s * 5, c - s * 4},
                        {c + s * 15, c + s * 14}, {c - s * 15, c + s * 14}, {c - s * 5, c - s * 4}};
  edged_polygon(p, flask, kIconInk, s * 2.5);
  p.fill_polygon({{c - s * 9, c + s * 4},
                  {c + s * 9, c + s * 4},
                  {c + s * 13, c + s * 12},
                  {c - s * 13, c + s * 12}},
                 kBlueInk);
  p.line(c - s * 7, c - s * 16, c + s * 7, c - s * 16, s * 3, kIconEdge);
}

void paint_industry(Pixmap& p, double c, double s) {
  // A cog.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 45;
    edged_line(p, c, c, c + lengthdir_x(s * 16, a), c + lengthdir_y(s * 16, a), s * 7,
               make_colour(190, 190, 184), s * 2);
  }
  edged_circle(p, c, c, s * 11, make_colour(190, 190, 184), s * 2);
  p.fill_circle(c, c, s * 4.5, kIconEdge);
}

void paint_people(Pixmap& p, double c, double s) {
  edged_circle(p, c, c - s * 8, s * 6, kIconInk, s * 2);
  edged_polygon(p,
                {{c - s * 12, c + s * 16},
                 {c - s * 10, c + s * 2},
                 {c, c - s * 1},
                 {c + s * 10, c + s * 2},
                 {c + s * 12, c + s * 16}},
                kIconInk, s * 2);
}

void paint_food(Pixmap& p, double c, double s) {
  // An ear of wheat.
  edged_line(p, c, c + s * 17, c, c - s * 12, s * 2.5, make_colour(220, 180, 80), s * 1.5);
  for (int i = 0; i < 4; ++i) {
    const double y = c + s * 6 - i * s * 7;
    edged_polygon(p, {{c, y}, {c - s * 9, y - s * 5}, {c - s * 7, y - s * 9}},
                  make_colour(236, 196, 90), s * 1.5);
    edged_polygon(p, {{c, y}, {c + s * 9, y - s * 5}, {c + s * 7, y - s * 9}},
                  make_colour(236, 196, 90), s * 1.5);
  }
}

}  // namespace

void paint_resource_icon(Pixmap& p, ResourceIcon icon, double c, double s) {
  switch (icon) {
    case ResourceIcon::Army:
      return paint_army(p, c, s);
    case ResourceIcon::Science:
      return paint_science(p, c, s);
    case ResourceIcon::Industry:
      return paint_industry(p, c, s);
    case ResourceIcon::People:
      return paint_people(p, c, s);
    case ResourceIcon::Food:
      return paint_food(p, c, s);
  }
}

}  // namespace battle_control::art
