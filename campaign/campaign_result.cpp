/*
 * Decides how the campaign ended, scores it and shows the outcome behind a closing shutter.
 * on_create copies the flags and loss counters out of the running game, so the screen then works
 * from its own figures. The first on_step settles outcome and efficiency, and later steps move the
 * shutter. Once the shutter is closed, on_draw adds the text and the losses grid, and a press
 * restarts the world.
 */
#include "campaign/campaign_result.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "campaign/art.h"
#include "campaign/flag_rows.h"
#include "campaign/territories.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"

using namespace stalvorn;

// Equal losses give 50 before the difficulty factor. With a factor of 1, own 200 and enemy 300
// give 75. The quotient goes straight into an int, so own must be above zero.
int campaign::campaign_efficiency(double own, double enemy, int difficulty) {
  return static_cast<int>(std::ceil(50 * enemy / own * difficulty_factor(difficulty)));
}

namespace {

// Over everything on the campaign map, the battle result's shutter included.
constexpr int kScreenDepth = -45000;

// The slash after the # stands between the two counts that on_draw sets 10 pixels either side of
// the cell's centre.
struct Cell {
  const char* ru;
  const char* en;
};
// The losses grid, cell by cell in the order of the counters; the last cell is the sum.
constexpr Cell kCells[12] = {{"Пехота#/", "Infantry#/"},
                             {"Тяжелая Пехота#/", "Heavy Infantry#/"},
                             {"Спец. Пехота#/", "Special Infantry#/"},
                             {"ПТ-пушка#/", "Anti-tank gun#/"},
                             {"Артиллерия#/", "Artillery#/"},
                             {"Бронеавтомобиль#/", "Armored car#/"},
                             {"Легкий танк#/", "Light tank#/"},
                             {"Средний танк#/", "Medium tank#/"},
                             {"Тяжелый танк#/", "Heavy tank#/"},
                             {"ПТ-САУ#/", "PT-ACS#/"},
                             {"САУ#/", "SAU#/"},
                             {"все#/", "all#/"}};

bool on_campaign_map(World& w) { return w.count<ob_Osn_Terr_GK>() > 0; }

}  // namespace

void ob_Stat_Kampanio::on_create() {
  depth = kScreenDepth;
  // Zero marks the result as unsettled. It can't be settled here, because the creator assigns
  // ProcPob only after create() has returned.
  Pobeda_K = 0;
  left_x_ST = -850;
  skor_Sten = oborot = 0;
  start_sound = 1;
  const auto* r = world().first<ob_Parametri_Games_Sxvatka>();
  flags = campaign::flag_rows_of(r);
  // Without a running game the counters and both sums stay at zero.
  if (!r) return;
  k1_Inf = r->k1_Inf, k1_HInf = r->k1_HInf, k1_SInf = r->k1_SInf, k1_RPT = r->k1_RPT;
  k1_RSAU = r->k1_RSAU, k1_BTR = r->k1_BTR, k1_LT = r->k1_LT, k1_ST = r->k1_ST;
  k1_TT = r->k1_TT, k1_PTSAU = r->k1_PTSAU, k1_SAU = r->k1_SAU;
  k2_Inf = r->k2_Inf, k2_HInf = r->k2_HInf, k2_SInf = r->k2_SInf, k2_RPT = r->k2_RPT;
  k2_RSAU = r->k2_RSAU, k2_BTR = r->k2_BTR, k2_LT = r->k2_LT, k2_ST = r->k2_ST;
  k2_TT = r->k2_TT, k2_PTSAU = r->k2_PTSAU, k2_SAU = r->k2_SAU;
  const campaign::Losses own = own_losses(), enemy = enemy_losses();
  // Plain sums for the grid's last cell; the efficiency uses the weighted losses instead.
  k1_Vse = std::accumulate(own.begin(), own.end(), 0);
  k2_Vse = std::accumulate(enemy.begin(), enemy.end(), 0);
}

// The position in this list selects both the weight and the label in kCells, so all three orders
// must change together.
campaign::Losses ob_Stat_Kampanio::own_losses() const {
  return {k1_Inf, k1_HInf, k1_SInf, k1_RPT, k1_RSAU, k1_BTR, k1_LT, k1_ST, k1_TT, k1_PTSAU, k1_SAU};
}

campaign::Losses ob_Stat_Kampanio::enemy_losses() const {
  return {k2_Inf, k2_HInf, k2_SInf, k2_RPT, k2_RSAU, k2_BTR, k2_LT, k2_ST, k2_TT, k2_PTSAU, k2_SAU};
}

void ob_Stat_Kampanio::settle() {
  World& w = world();
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  const int difficulty = r ? r->Slog : 1, nation = r ? r->storona_1 : 1;
  const int year = r ? r->God_AI : 0;
  Pobeda_K = campaign::campaign_won(ProcPob) ? 1 : 2;
  Effektiv_1 = campaign::weighted_losses(own_losses());
  Effektiv_2 = campaign::weighted_losses(enemy_losses());
  Effektiv = campaign::campaign_efficiency(Effektiv_1, Effektiv_2, difficulty);
  if (Pobeda_K == 2) {
    // Rounding up turns 3.2 into 4; a draw of exactly 0 would stay 0, so the clamp lifts it to 1.
    const int draw = std::clamp(static_cast<int>(std::ceil(w.random(10))), 1, 10);
    Effektiv = campaign::defeat_efficiency(Effektiv, year, difficulty, nation, draw);
    // A defeat leaves before the best result is touched.
    return;
  }
  auto* sys = w.first<ob_Sistem>();
  double* stored = sys ? sys->best_result(difficulty, nation) : nullptr;
  if (!stored) return;
  // Stored forms are compared, so that a hand-made value is replaced only when it is smaller.
  const int form = best_result_scramble(Effektiv, difficulty, nation);
  // An equal result changes nothing and asks for no save.
  if (*stored < form) {
    *stored = form;
    sys->Save_parametri = 1;
  }
}

void ob_Stat_Kampanio::on_step() {
  World& w = world();
  // Comes before the map check, so the outcome doesn't wait for territories. It runs once, since
  // settle leaves Pobeda_K at 1 or 2.
  if (Pobeda_K == 0) settle();
  if (!on_campaign_map(w)) return;
  const bool sound = sound_on(w);
  if (start_sound == 1) {
    start_sound = 0;
    if (sound) w.audio().play("sn_Kolon_Dvig");
  }
  if (oborot != 0) return;
  ++skor_Sten;
  // The shutter slows as it closes: 50 a frame for ten frames, 40 for five, then 30. From -850 it
  // reaches -350, then -150, and passes -5 on the twentieth frame, where it is pinned.
  left_x_ST +=
      50 - (skor_Sten > 10 ? 10 : 0) - (skor_Sten > 15 ? 10 : 0) - (skor_Sten > 20 ? 10 : 0);
  if (left_x_ST > -5) {
    left_x_ST = -5;
    oborot = 1;
    if (sound) {
      w.audio().stop("sn_Kolon_Dvig");
      w.audio().play("sn_Kolon_Stop");
    }
  }
}

void ob_Stat_Kampanio::on_global_pressed() {
  // Presses during the closing are ignored.
  if (oborot == 1) world().restart();
}

void ob_Stat_Kampanio::on_draw(Canvas& c) {
  World& w = world();
  if (!on_campaign_map(w)) return;
  const double vx = w.view.x, vy = w.view.y;
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_A"), 0, vx + left_x_ST, vy, 1, 1, 0, c_white, 1);
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_B"), 0, vx + 1600 - left_x_ST, vy, -1, 1, 0, c_white, 1);
  if (oborot != 1) return;
  const bool en = english(w);
  c.draw_sprite_stretched(spr(campaign::art::kVeil), 0, vx, vy + 450, 1600, 450, c_black, 0.9);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  const int outline = c_black;
  skr_Draw_Text(c, vx + 400, vy + 60, en ? "CAMPAIGN STATUS" : "СТАТУС КАМПАНИИ", c_white, outline);
  if (Pobeda_K == 1)
    skr_Draw_Text(c, vx + 400, vy + 150, en ? "VICTORY" : "ПОБЕДА", percent_band_colour(60),
                  outline);
  else
    skr_Draw_Text(c, vx + 400, vy + 150, en ? "DEFEAT" : "ПОРАЖЕНИЕ", c_red, outline);
  skr_Draw_Text(c, vx + 400, vy + 220, en ? "ALLIES" : "СОЮЗНИКИ", c_yellow, outline);
  skr_Draw_Text(c, vx + 1200, vy + 60, en ? "efficiency game#%" : "эффективность игры", c_white,
                outline);
  skr_Draw_Text(c, vx + 1200, vy + 150, std::to_string(Effektiv) + "%",
                percent_band_colour(Effektiv), outline);
  skr_Draw_Text(c, vx + 1200, vy + 220, en ? "ENEMY" : "ВРАГИ", c_red, outline);
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  campaign::draw_flag_rows(c, flags, r ? r->Diktator : 0, vx + 340, vy + 320, vx + 1110, vy + 320);
  skr_Draw_Text(c, vx + 800, vy + 470, en ? "LOSS" : "ПОТЕРИ", c_white, outline);
  c.set_font(Text_20_C);
  const campaign::Losses own = own_losses(), enemy = enemy_losses();
  for (int i = 0; i < 12; ++i) {
    // Cells fill downwards, four to a column: i = 6 is column 1, row 2, at 800, 710 in the view.
    const double cx = vx + 400 + 400 * (i / 4), cy = vy + 540 + 85 * (i % 4);
    c.set_halign(fa_center);
    skr_Draw_Text(c, cx, cy, en ? kCells[i].en : kCells[i].ru, c_white, outline);
    const size_t k = static_cast<size_t>(i);
    // The loss lists hold eleven entries, so index 11 must take the sum and never reach them.
    const int mine = i < 11 ? own[k] : k1_Vse, theirs = i < 11 ? enemy[k] : k2_Vse;
    c.set_halign(fa_right);
    skr_Draw_Text(c, cx - 10, cy + 26, std::to_string(mine), c_yellow, outline);
    c.set_halign(fa_left);
    skr_Draw_Text(c, cx + 10, cy + 26, std::to_string(theirs), c_red, outline);
  }
  c.set_halign(fa_left);
}

void ob_Stat_Kampanio::fields(Archive& a) {
  Instance::fields(a);
  // Pobeda_K is archived along with the efficiency, so a restored result isn't settled again with
  // a new random draw.
  STALVORN_FIELDS(a, ProcPob, Pobeda_K, k1_Inf, k1_HInf, k1_SInf, k1_RPT, k1_RSAU, k1_BTR, k1_LT,
                  k1_ST, k1_TT, k1_PTSAU, k1_SAU);
  STALVORN_FIELDS(a, k2_Inf, k2_HInf, k2_SInf, k2_RPT, k2_RSAU, k2_BTR, k2_LT, k2_ST, k2_TT,
                  k2_PTSAU, k2_SAU, k1_Vse, k2_Vse);
  STALVORN_FIELDS(a, Effektiv_1, Effektiv_2, Effektiv, left_x_ST, skor_Sten, oborot, start_sound);
  campaign::archive_flag_rows(a, flags);
}
