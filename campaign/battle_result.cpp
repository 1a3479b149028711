#include "campaign/battle_result.h"

#include <string>

#include "battle_control/button_art.h"
#include "campaign/art.h"
#include "campaign/flag_rows.h"
#include "campaign/map_room.h"
#include "campaign/territories.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"

using namespace stalvorn;

namespace {

// In front of the territories and panels, behind the opening animation.
constexpr int kResultDepth = -40000;

// The record acts and draws only where territories stand.
bool on_campaign_map(World& w) { return w.count<ob_Osn_Terr_GK>() > 0; }

}  // namespace

void ob_Stat_Boia::on_create() {
  depth = kResultDepth;
  Pobeda_K = aktiv_Deistvia = 0;
  Grab_Str = Grab_Arm = Grab_Nauk = 0;
  oborot = skor_Sten = Aktiv_D = 0;
  left_x_ST = -850;
  start_sound = 1;
  auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  flags = campaign::flag_rows_of(record);
  if (record) record->Ogran_Perexoda = 0;
}

void ob_Stat_Boia::on_step() {
  World& w = world();
  if (!on_campaign_map(w)) return;
  if (Aktiv_D == 2) {
    auto* carrier = w.create<ob_Peredat_Res_Igrok>(campaign::kOff, campaign::kOff);
    carrier->Grab_Arm = Grab_Arm;
    carrier->Grab_Str = Grab_Str;
    carrier->Grab_Nauk = Grab_Nauk;
    destroy();
    return;
  }
  if (auto* bar = w.first<ob_MM_obnovit>()) bar->Aktiv_Blok = 2;
  const bool sound = sound_on(w);
  if (start_sound == 1) {
    start_sound = 0;
    if (sound) w.audio().play("sn_Kolon_Dvig");
    // The result's table is shown once the shutter has closed, some twenty frames on: made
    // meanwhile, that frame does not paint it. Not before: the record rides along a whole
    // battle map from its start, and the table's four faces are some 4 MB.
    Assets::get().make_soon(spr("ris_Fon_Miss_Tab"));
  }
  if (oborot == 0) {
    ++skor_Sten;
    left_x_ST +=
        50 - (skor_Sten > 10 ? 10 : 0) - (skor_Sten > 15 ? 10 : 0) - (skor_Sten > 20 ? 10 : 0);
    if (left_x_ST > -5) {
      left_x_ST = -5;
      skor_Sten = 0;
      oborot = 1;
      if (sound) {
        w.audio().stop("sn_Kolon_Dvig");
        w.audio().play("sn_Kolon_Stop");
      }
    }
  } else if (oborot == 2) {
    ++skor_Sten;
    left_x_ST -=
        10 + (skor_Sten > 3 ? 20 : 0) + (skor_Sten > 5 ? 20 : 0) + (skor_Sten > 8 ? 20 : 0);
    if (left_x_ST < -850) {
      Aktiv_D = 2;
      if (sound) w.audio().stop("sn_Kolon_Dvig");
    }
  }
}

void ob_Stat_Boia::on_global_pressed() {
  World& w = world();
  if (!on_campaign_map(w) || oborot != 1 || Pobeda_K <= 0) return;
  aktiv_Deistvia = 1;
  oborot = 2;
  skor_Sten = 0;
  if (auto* control = w.first<ob_ProcPob_GK>()) control->Aktiv_podschet = 1;
  if (sound_on(w)) w.audio().play("sn_Kolon_Dvig");
}

void ob_Stat_Boia::on_draw(Canvas& c) {
  World& w = world();
  if (!on_campaign_map(w)) return;
  const double vx = w.view.x, vy = w.view.y;
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_A"), 0, vx + left_x_ST, vy, 1, 1, 0, c_white, 1);
  // The right panel is the left one's mirror image about the middle of the view.
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_B"), 0, vx + 1600 - left_x_ST, vy, -1, 1, 0, c_white, 1);
  if (oborot != 1 || Pobeda_K <= 0) return;
  const bool en = english(w);
  const bool defeat = Pobeda_K == 2;
  c.draw_sprite(spr("ris_Fon_Miss_Tab"), (defeat ? 1 : 0) + (en ? 2 : 0), vx + 800, vy + 690);
  c.set_font(Text_25_C);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  skr_Draw_Text(c, vx + 200, vy + 120, en ? "ALLIES" : "СОЮЗНИКИ", c_white, c_black);
  skr_Draw_Text(c, vx + 200, vy + 270, en ? "ENEMY" : "ВРАГИ", c_white, c_black);
  skr_Draw_Text(c, vx + 1000, vy + 120, en ? "RESOURCES RECEIVED" : "РЕСУРСОВ ПОЛУЧЕНО", c_white,
                c_black);
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  campaign::draw_flag_rows(c, flags, record ? record->Diktator : 0, vx + 240, vy + 200, vx + 240,
                           vy + 350);
  c.set_font(Text_15_M);
  c.set_valign(fa_middle);
  // The science icon is painted smaller than the others and drawn to their size.
  const struct {
    const char* icon;
    int amount, colour;
    double scale;
  } rows[] = {{battle_control::art::kIconIndustry, Grab_Str, 13601355, 1},
              {battle_control::art::kIconArmy, Grab_Arm, 255, 1},
              {battle_control::art::kIconScience, Grab_Nauk, 65535, 1.6}};
  // The rows stand on a dark plate: the blue of industry does not read on the grey steel.
  c.draw_rectangle_colour(vx + 1000, vy + 168, vx + 1190, vy + 352, c_black, 0.55, false);
  c.draw_rectangle_colour(vx + 1000, vy + 168, vx + 1190, vy + 352, 6710886, 0.8, true);
  for (int i = 0; i < 3; ++i) {
    const double ry = vy + 200 + 60 * i;
    c.draw_sprite_ext(spr(rows[i].icon), 0, vx + 1030, ry, rows[i].scale, rows[i].scale, 0, c_white,
                      1);
    skr_Draw_Text(c, vx + 1070, ry, std::to_string(rows[i].amount), rows[i].colour, c_black);
  }
  c.set_valign(fa_top);
}

void ob_Stat_Boia::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Pobeda_K, aktiv_Deistvia, Grab_Str, Grab_Arm, Grab_Nauk, oborot, left_x_ST,
                  skor_Sten, start_sound, Aktiv_D);
  campaign::archive_flag_rows(a, flags);
}

void ob_Peredat_Res_Igrok::on_step() {
  World& w = world();
  // The pools stand only on the player's national map.
  auto* industry = w.first<ob_MM_Stroit>();
  if (!industry) return;
  industry->Stroi_Ig_1 += Grab_Str;
  industry->Stroik_Dox_1 += Grab_Str;
  if (auto* army = w.first<ob_MM_Naim_Div>()) {
    army->Ress_Ig_1 += Grab_Arm;
    army->Stroik_Dox_1 += Grab_Arm;
  }
  if (auto* science = w.first<ob_MM_Nauka>()) {
    science->Nauk_Ig_1 += Grab_Nauk;
    science->Stroik_Dox_1 += Grab_Nauk;
  }
  destroy();
}

void ob_Peredat_Res_Igrok::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Grab_Arm, Grab_Str, Grab_Nauk);
}
