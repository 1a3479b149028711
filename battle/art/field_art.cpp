// The field's own pictures besides ground and buildings: fog, the landing-zone marker, the
// unit-card paper, the name banner, the tap and overlap boxes, and the field's sounds.
#include "battle/art/field_art.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/art/ground_art.h"
#include "battle/art/paint.h"

using namespace stalvorn;

namespace battle::art {

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Fog: a dark, cloudy hexagon a little larger than the hex, so fogged neighbours close up; the
// ground still shows through, so the player can plan into it.
void paint_fog(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double d = hex_distance(x + 0.5, y + 0.5, c, c, 112, 102);
      const double edge = std::clamp((6 - d) / 12, 0.0, 1.0);
      if (edge <= 0) continue;
      const double cloud = fbm(x, y, 40, 77);
      p.set(x, y, 0, edge * (0.56 + 0.18 * cloud));
    }
}

// The landing-zone marker: a golden arrow pointing down onto a glowing ring.
void paint_zone_marker(Pixmap& p, const AssetRow&, int) {
  const double cx = p.width() / 2.0, foot = p.height() - 22.0;
  soft_ellipse(p, cx, foot, 46, 16, make_colour(255, 230, 120), 0.35, 6);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const double d = std::hypot((x + 0.5 - cx) / 44, (y + 0.5 - foot) / 15);
      const double ring = std::clamp(1 - std::abs(d - 1) * 7, 0.0, 1.0);
      if (ring > 0) p.blend(x, y, make_colour(255, 214, 70), ring);
    }
  const double tip = foot - 14;
  const Pts arrow = {{cx - 10, tip - 70}, {cx + 10, tip - 70}, {cx + 10, tip - 34},
                     {cx + 26, tip - 34}, {cx, tip},           {cx - 26, tip - 34},
                     {cx - 10, tip - 34}};
  Pts shadow = arrow, outline = arrow;
  for (auto& [x, y] : shadow) x += 3, y += 3;
  p.fill_polygon(shadow, 0, 0.35);
  for (auto& [x, y] : outline) {
    x = cx + (x - cx) * 1.16;
    y = tip + (y - tip) * 1.08 + 1;
  }
  p.fill_polygon(outline, make_colour(90, 60, 10));
  p.fill_polygon(arrow, make_colour(255, 200, 50));
  p.fill_polygon({{cx - 10, tip - 70},
                  {cx - 2, tip - 70},
                  {cx - 2, tip - 10},
                  {cx - 20, tip - 34},
                  {cx - 10, tip - 34}},
                 make_colour(255, 240, 150), 0.8);
}

// A card of the army bar: a manila folder sheet with a tab and a ruled stat area.
void paint_card(Pixmap& p, const AssetRow&, int) {
  const int w = p.width(), h = p.height();
  p.round_rect(2, 4, w - 1, h - 1, 10, 0, 0.35);
  p.round_rect(0, 0, w - 3, h - 4, 10, make_colour(92, 70, 40));
  p.round_rect(2, 2, w - 5, h - 6, 9, make_colour(226, 206, 156));
  for (int y = 3; y < h - 6; ++y)
    for (int x = 3; x < w - 5; ++x) {
      const double g = value_noise(x, y, 18, 5);
      p.blend(x, y, make_colour(180, 150, 96), 0.12 + 0.18 * g);
      const double edge = std::min({x - 2.0, y - 2.0, w - 5.0 - x, h - 6.0 - y});
      if (edge < 10) p.blend(x, y, make_colour(150, 112, 60), 0.25 * (1 - edge / 10));
    }
  // Name strip and the stats panel.
  p.fill_rect(10, 6, w - 13, 38, make_colour(246, 236, 206), 0.85);
  p.rect_outline(10, 6, w - 13, 38, make_colour(150, 120, 80), 1);
  p.round_rect(10, 118, w - 13, h - 14, 8, make_colour(196, 172, 124), 0.55);
  p.line(w / 2.0 - 36, 124, w / 2.0 - 36, h - 20, 1, make_colour(150, 120, 80), 0.6);
  p.line(w / 2.0 + 36, 124, w / 2.0 + 36, h - 20, 1, make_colour(150, 120, 80), 0.6);
  // A red "classified" stamp line in the corner.
  p.line(w - 60, 36, w - 22, 36, 2, make_colour(170, 50, 40), 0.5);
}

void paint_banner(Pixmap& p, const AssetRow&, int) {
  const int w = p.width(), h = p.height();
  p.round_rect(0, 0, w - 1, h - 1, 10, make_colour(70, 54, 30));
  p.round_rect(2, 2, w - 3, h - 3, 8, make_colour(236, 220, 170));
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x)
      p.blend(x, y, make_colour(200, 170, 110), 0.2 * value_noise(x, y, 14, 9));
}

}  // namespace

std::string ground_background_name(int index) { return "fon_ZB_" + std::to_string(index); }

bool has_ground_background(int index) {
  return Assets::get().find_sprite(ground_background_name(index)) >= 0;
}

int ground_background(int index) {
  const int s = Assets::get().find_sprite(ground_background_name(index));
  return s >= 0 ? s : Assets::get().sprite(ground_background_name(0));
}

void register_field_art() {
  Assets& a = Assets::get();
  if (a.find_sprite("ris_Fon_KF_TumanVoini") >= 0) return;  // once per process
  register_ground_art(a);
  register_building_art(a);
  a.add_family("field_fog", paint_fog);
  a.add_family("field_zone_marker", paint_zone_marker);
  a.add_family("field_card", paint_card);
  a.add_family("field_banner", paint_banner);
  const AssetKind S = AssetKind::Sprite, B = AssetKind::Background, Snd = AssetKind::Sound;
  a.add_table({
      {"ris_Fon_KF_TumanVoini", B, 224, 224, 1, 0, 0, "field_fog", {}},
      {"ris_KF_Zona_Visodki", S, 120, 130, 1, 60, 108, "field_zone_marker", {}},
      {"ris_Papka_Delo_3", S, 228, 270, 1, 0, 0, "field_card", {}},
      {"ris_fon_Name_Un", B, 230, 46, 1, 0, 0, "field_banner", {}},
      // Boxes only, never drawn: a hex's ground, a fog tile's reach, a landing zone, a point.
      {"msk_ZB_Gex", S, 180, 120, 1, 90, 60, "solid", {0, 0}},
      {"msk_ZB_Tuman", S, 220, 180, 1, 110, 90, "solid", {0, 0}},
      {"msk_ZB_Zona", S, 120, 100, 1, 60, 50, "solid", {0, 0}},
      {"msk_ZB_Tochka", S, 20, 20, 1, 10, 10, "solid", {0, 0}},
      // A bugle call for a battle on the map, and the rush and thump of a landing.
      {"sn_Start_Batl",
       Snd,
       1,
       1,
       1,
       0,
       0,
       "melody",
       {0.16, 0.45, 392, 523, 659, 0, 523, 659, 784, 784},
       "",
       0},
      {"sn_Visadka", Snd, 1, 1, 1, 0, 0, "noise", {0.5, 0.7, 0.18, 4}, "", 0},
  });
  // The grounds and decorations a field is laid from and its fog, made ahead while the menu
  // runs. The ground numbers have gaps.
  for (int i = 0; i <= kLastGroundBackground; ++i)
    if (has_ground_background(i)) a.make_ahead(ground_background_name(i));
  a.make_ahead("ris_Fon_KF_TumanVoini");
  // A field's pieces are painted into its layers from these pictures' pixels, never straight:
  // they are held as those pixels, with no texture of their own.
  for (const char* family :
       {"field_ground", "field_trees", "field_palms", "field_fog", "field_building"})
    a.hold_family_as_pixels(family);
}

}  // namespace battle::art
