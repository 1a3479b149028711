// The battle's own badges, beside the stat icons of the research board (ris_ZU_HP and the rest)
// and the skill badges of the help card, which the field shares: the attack of a unit, its
// no-move mark when dug in, the dug-in positions by class, the defence shield and the float
// icons' pictures.
#include <cmath>
#include <utility>
#include <vector>

#include "battle/effects.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace battle {

namespace {

using stalvorn::AssetRow;
using stalvorn::make_colour;
using stalvorn::Pixmap;
using stalvorn::Points;
using stalvorn::star_points;

int kind_of(const AssetRow& r) { return r.params.empty() ? 0 : static_cast<int>(r.params[0]); }

// The dark disc with a brass rim that the board's stat icons stand on.
void disc(Pixmap& p) {
  const double c = p.width() / 2.0, m = p.height() / 2.0, r = p.width() / 2.0;
  p.fill_circle(c, m, r - 0.5, make_colour(12, 12, 14), 0.8);
  p.ring(c, m, r - 1, 1.2, make_colour(180, 160, 110), 0.9);
}

// Icons on a disc, 24 px and up: 0 attack (a shell), 1 no move (a barred chevron), 2 experience
// (a gold star with "XP"), 3 an extra round (an hourglass with a plus).
void paint_icon(Pixmap& p, const AssetRow& r, int) {
  const double W = p.width(), c = W / 2.0, m = p.height() / 2.0, s = W / 24.0;
  auto P = [&](double x, double y) { return std::pair<double, double>{c + x * s, m + y * s}; };
  disc(p);
  switch (kind_of(r)) {
    case 0: {  // a shell standing up, brass case and red tip
      const int brass = make_colour(226, 176, 64), tip = make_colour(230, 60, 50);
      p.fill_rect(static_cast<int>(c - 3.2 * s), static_cast<int>(m - 1 * s),
                  static_cast<int>(c + 3.2 * s), static_cast<int>(m + 8 * s), brass);
      p.fill_polygon({P(-3.2, -1), P(3.2, -1), P(2.2, -6), P(0, -9), P(-2.2, -6)}, tip);
      p.fill_rect(static_cast<int>(c - 4 * s), static_cast<int>(m + 7 * s),
                  static_cast<int>(c + 4 * s), static_cast<int>(m + 8.5 * s),
                  make_colour(160, 120, 40));
      p.line(c - 1.5 * s, m, c - 1.5 * s, m + 6 * s, 1 * s, make_colour(255, 230, 150), 0.8);
      break;
    }
    case 1: {  // the moves chevrons, barred in red
      const int blue = make_colour(90, 150, 190);
      p.fill_polygon({P(-7, -7), P(-2, -7), P(3, 0), P(-2, 7), P(-7, 7), P(-2, 0)}, blue);
      p.fill_polygon({P(0, -7), P(4, -7), P(9, 0), P(4, 7), P(0, 7), P(5, 0)}, blue);
      p.line(c - 8 * s, m + 8 * s, c + 8 * s, m - 8 * s, 3 * s, make_colour(230, 40, 40));
      p.ring(c, m, 9.5 * s, 1.8 * s, make_colour(230, 40, 40));
      break;
    }
    case 2: {  // experience
      p.fill_polygon(star_points(c, m - 1 * s, 10 * s, 4.2 * s), make_colour(250, 200, 60));
      p.fill_polygon(star_points(c, m - 1 * s, 7 * s, 2.9 * s), make_colour(255, 232, 130));
      p.text(c, m + 1 * s, "XP", static_cast<int>(7 * s), make_colour(120, 60, 10));
      break;
    }
    case 3: {  // an extra round: hourglass and a plus
      const int glass = make_colour(210, 220, 230), sand = make_colour(230, 190, 90);
      p.fill_rect(static_cast<int>(c - 7 * s), static_cast<int>(m - 9 * s),
                  static_cast<int>(c + 5 * s), static_cast<int>(m - 7.5 * s),
                  make_colour(150, 110, 60));
      p.fill_rect(static_cast<int>(c - 7 * s), static_cast<int>(m + 7.5 * s),
                  static_cast<int>(c + 5 * s), static_cast<int>(m + 9 * s),
                  make_colour(150, 110, 60));
      p.fill_polygon({P(-6, -7.5), P(4, -7.5), P(-1, 0)}, glass);
      p.fill_polygon({P(-6, 7.5), P(4, 7.5), P(-1, 0)}, glass);
      p.fill_polygon({P(-4, 7.5), P(2, 7.5), P(-1, 3)}, sand);
      p.fill_polygon({P(-3.5, -5.5), P(1.5, -5.5), P(-1, -2.5)}, sand);
      const int green = make_colour(80, 220, 90);
      p.fill_rect(static_cast<int>(c + 5 * s), static_cast<int>(m - 1 * s),
                  static_cast<int>(c + 11 * s), static_cast<int>(m + 1 * s), green);
      p.fill_rect(static_cast<int>(c + 7 * s), static_cast<int>(m - 3 * s),
                  static_cast<int>(c + 9 * s), static_cast<int>(m + 3 * s), green);
      break;
    }
    default:
      break;
  }
}

// The kill badge: a burning tank under a laurel, on a red-rimmed plate.
void paint_kill(Pixmap& p, const AssetRow&, int) {
  const double W = p.width(), H = p.height(), s = W / 48.0;
  p.round_rect(1, 1, static_cast<int>(W) - 2, static_cast<int>(H) - 2, static_cast<int>(8 * s),
               make_colour(30, 24, 20), 0.9);
  p.ring(W / 2, H / 2, W / 2 - 2, 2 * s, make_colour(200, 50, 40), 0.9);
  const int hull = make_colour(70, 74, 60), dark = make_colour(30, 30, 26);
  p.fill_polygon({{10 * s, 32 * s}, {38 * s, 32 * s}, {41 * s, 27 * s}, {7 * s, 27 * s}}, hull);
  p.fill_rect(static_cast<int>(16 * s), static_cast<int>(21 * s), static_cast<int>(30 * s),
              static_cast<int>(27 * s), hull);
  p.line(30 * s, 23 * s, 40 * s, 19 * s, 2 * s, hull);  // the barrel, knocked askew
  for (int i = 0; i < 5; ++i) p.fill_circle((12 + 6 * i) * s, 34 * s, 2.6 * s, dark);
  // Flames and smoke rising from the turret.
  p.fill_polygon(
      {{19 * s, 21 * s}, {22 * s, 10 * s}, {24 * s, 16 * s}, {27 * s, 7 * s}, {29 * s, 21 * s}},
      make_colour(250, 140, 30));
  p.fill_polygon({{21 * s, 21 * s}, {23 * s, 14 * s}, {25 * s, 17 * s}, {27 * s, 21 * s}},
                 make_colour(255, 230, 90));
  // The cross of a kill.
  p.line(8 * s, 40 * s, 16 * s, 44 * s, 2.2 * s, make_colour(230, 50, 40));
  p.line(32 * s, 44 * s, 40 * s, 40 * s, 2.2 * s, make_colour(230, 50, 40));
}

// Dug-in positions, drawn black as silhouettes: a shape per class that tells them apart.
// 1 rifle trench with a parapet, 2 sandbagged machine-gun nest, 4 gun pit with a shield,
// 5 earth bank of an artillery or rocket position.
void paint_dug_in(Pixmap& p, const AssetRow& r, int) {
  const double W = p.width(), H = p.height();
  const int ink = make_colour(255, 255, 255);  // tinted black where drawn
  auto bag = [&](double x, double y, double w, double h) {
    p.round_rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w),
                 static_cast<int>(y + h), static_cast<int>(h / 2), ink);
  };
  switch (kind_of(r)) {
    case 1:  // a trench line with a helmet peeking over the parapet
      p.fill_polygon({{0, H}, {W * 0.1, H * 0.55}, {W * 0.9, H * 0.55}, {W, H}}, ink);
      p.fill_circle(W * 0.5, H * 0.5, H * 0.2, ink);
      p.fill_rect(static_cast<int>(W * 0.3), static_cast<int>(H * 0.45), static_cast<int>(W * 0.7),
                  static_cast<int>(H * 0.5), ink);
      break;
    case 2:  // two rows of sandbags and a barrel
      for (int i = 0; i < 4; ++i) bag(W * (0.04 + 0.24 * i), H * 0.7, W * 0.22, H * 0.26);
      for (int i = 0; i < 3; ++i) bag(W * (0.16 + 0.24 * i), H * 0.46, W * 0.22, H * 0.26);
      p.line(W * 0.55, H * 0.46, W * 0.95, H * 0.3, H * 0.1, ink);
      break;
    case 4:  // a gun pit: bank, shield and barrel
      p.fill_polygon({{0, H}, {W * 0.18, H * 0.62}, {W * 0.82, H * 0.62}, {W, H}}, ink);
      p.fill_polygon(
          {{W * 0.35, H * 0.62}, {W * 0.4, H * 0.3}, {W * 0.6, H * 0.3}, {W * 0.62, H * 0.62}},
          ink);
      p.line(W * 0.55, H * 0.4, W * 0.98, H * 0.28, H * 0.09, ink);
      break;
    case 5:  // a wide earth bank with a raised gun
      p.fill_polygon({{0, H},
                      {W * 0.08, H * 0.7},
                      {W * 0.3, H * 0.58},
                      {W * 0.7, H * 0.58},
                      {W * 0.92, H * 0.7},
                      {W, H}},
                     ink);
      p.line(W * 0.45, H * 0.6, W * 0.85, H * 0.12, H * 0.11, ink);
      p.fill_circle(W * 0.45, H * 0.62, H * 0.12, ink);
      break;
    default:
      break;
  }
}

// The defence shield a unit in defence mode carries on its centre.
void paint_defence(Pixmap& p, const AssetRow&, int) {
  const double W = p.width(), H = p.height(), c = W / 2, m = H / 2;
  const Points shield{{c - W * 0.3, m - H * 0.32},
                      {c + W * 0.3, m - H * 0.32},
                      {c + W * 0.3, m},
                      {c, m + H * 0.36},
                      {c - W * 0.3, m}};
  Points edge;
  for (auto [x, y] : shield) edge.emplace_back(c + (x - c) * 1.14, m + (y - m) * 1.14);
  p.fill_polygon(edge, make_colour(20, 20, 18));
  p.fill_polygon(shield, make_colour(176, 40, 32));
  p.fill_polygon(
      {{c - W * 0.3, m - H * 0.32}, {c, m - H * 0.32}, {c, m + H * 0.36}, {c - W * 0.3, m}},
      make_colour(210, 70, 50));
  p.fill_polygon(star_points(c, m - H * 0.02, W * 0.16, W * 0.07), make_colour(250, 210, 90));
}

}  // namespace

void register_unit_badges() {
  using stalvorn::AssetKind;
  stalvorn::Assets& a = stalvorn::Assets::get();
  a.add_family("battle_badge_icon", paint_icon);
  a.add_family("battle_badge_kill", paint_kill);
  a.add_family("battle_dug_in", paint_dug_in);
  a.add_family("battle_defence", paint_defence);
  const AssetKind S = AssetKind::Sprite;
  a.add_table({
      {"ris_ZU_At_Un", S, 24, 24, 1, 12, 12, "battle_badge_icon", {0}},
      {"ris_ZU_Skor_Not", S, 24, 24, 1, 12, 12, "battle_badge_icon", {1}},
      {"ris_ZU_Plus_XP", S, 32, 32, 1, 16, 16, "battle_badge_icon", {2}},
      {"ris_ZU_Taim_Xoda", S, 40, 40, 1, 20, 20, "battle_badge_icon", {3}},
      {"ris_Skil_Ded_Tank_Fon", S, 48, 48, 1, 24, 24, "battle_badge_kill", {}},
      {"ris_sp_spos_Inf", S, 40, 28, 1, 20, 14, "battle_dug_in", {1}},
      {"ris_sp_spos_HInf", S, 40, 28, 1, 20, 14, "battle_dug_in", {2}},
      {"ris_sp_spos_PTR", S, 40, 28, 1, 20, 14, "battle_dug_in", {4}},
      {"ris_sp_spos_RSAU", S, 40, 28, 1, 20, 14, "battle_dug_in", {5}},
      {"ris_ZU_Oborona", S, 84, 84, 1, 42, 42, "battle_defence", {}},
      // Boxes of the effects that others meet: a dying unit's hex, the fog signal, a rocket.
      {"msk_Effekt_D",
       S,
       kDeathBoxWidth,
       kDeathBoxHeight,
       1,
       kDeathBoxWidth / 2,
       kDeathBoxHeight / 2,
       "solid",
       {0, 0}},
      {"msk_da_tuman",
       S,
       kFogSignalWidth,
       kFogSignalHeight,
       1,
       kFogSignalWidth / 2,
       kFogSignalHeight / 2,
       "solid",
       {0, 0}},
      {"msk_At_Roketi", S, 20, 20, 1, 10, 10, "solid", {0, 0}},
  });
}

}  // namespace battle
