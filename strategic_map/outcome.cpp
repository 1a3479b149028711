// A battle map's three outcome controls: the victory bar that weighs both sides once per whole
// turn, WORLD that collects an armed victory, and SURRENDER held to give the battle up.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle_control/statistics.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "shell/draw_helpers.h"
#include "strategic_map/art.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/panel.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace art = strategic_map::art;
namespace later = strategic_map::later;

namespace strategic_map {

int victory_percent(int side_1, int side_2) {
  if (side_1 <= 0 && side_2 <= 0) return 50;
  if (side_1 <= 0) return 0;
  if (side_2 <= 0) return 100;
  const int64_t whole = int64_t{side_1} + side_2;
  return static_cast<int>((int64_t{side_1} * 100 + whole - 1) / whole);
}

int victory_band_colour(int percent) {
  if (percent <= 30) return make_colour(221, 34, 34);
  if (percent <= 54) return make_colour(245, 255, 66);
  if (percent <= 75) return make_colour(105, 225, 102);
  return make_colour(21, 155, 21);
}

bool leave_battle_map(World& w, int outcome) {
  if (!w.room_exists(later::kCampaignMap)) {
    log_line(std::string("battle map: no campaign map ") + later::kCampaignMap +
             " in this build to take the outcome to");
    return false;
  }
  w.flush_textures();
  later::Pobeda_K.set_all(w, outcome);
  // A later battle sent to this room builds it afresh.
  w.set_room_persistent(w.room(), false);
  w.goto_room(later::kCampaignMap);
  return true;
}

}  // namespace strategic_map

namespace {

constexpr double kVictoryBarX = 800, kVictoryBarY = 46;
constexpr double kVictoryBarHalfWidth = 260, kVictoryBarHalfHeight = 16;
// WORLD's blink: the counter's step per frame and the value above which the phase flips.
constexpr int kBlinkStep = 5, kBlinkFlip = 180;
// The bar's red band (victory_band_colour).
constexpr int kRedBand = 30;

int page(const World& w) {
  const auto* hub = w.first<ob_MM_obnovit>();
  return hub ? hub->Aktiv_M : -1;
}

// While the end-of-battle statistics stand closed over the map, the controls under them are out
// of the player's reach: a long press on the shutter must not surrender the map.
bool under_shutter(const World& w) { return w.count<ob_Statist_Boia>() > 0; }

// The sums are complete once no division still has its strength to add.
bool sums_complete(World& w) {
  bool pending = false;
  later::ob_Osn_Shtab.each(w, [&](Instance& d) {
    if (later::Shtab_Proc_Pob.get(&d) == 1) pending = true;
  });
  return !pending;
}

// The map is a turn or two from its end, or at it: its victory is armed, SURRENDER is being held,
// the bar stands in the red, or side 1 has no division left to weigh at the next rebuild.
bool outcome_near(World& w, const ob_MM_Procent_Pobedi& bar) {
  if (bar.start_raschet != 1) return true;
  bool near = false;
  w.each<ob_Pobeda_VGK>([&](ob_Pobeda_VGK& b) { near = near || b.Aktiv_P == 1; });
  w.each<ob_MM_Otstup_GK>([&](ob_MM_Otstup_GK& b) { near = near || b.Taim_Sdat > 0; });
  if (near || bar.Max_Vess_G1_Max <= 0) return near;
  if (bar.Proc_Pob <= kRedBand) return true;
  bool side_1 = false;
  later::ob_Osn_Shtab.each(
      w, [&](Instance& d) { side_1 = side_1 || later::Shtab_Igrok.get(&d) == 1; });
  return !side_1;
}

}  // namespace

// ---- the victory bar ----

void ob_MM_Procent_Pobedi::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "% Победы", "% Victory", nullptr, kVictoryBarX, kVictoryBarY);
  sprite_index = -1;  // a bar, not a button: nothing to tap
}

bool ob_MM_Procent_Pobedi::on_page(int p) const { return p == sm::kPageMain || p == sm::kPageArmy; }

void ob_MM_Procent_Pobedi::on_step_end() {
  World& w = world();
  // The campaign map the outcome leads to holds some 18 MB of pictures that a battle map never
  // shows: they are made again only as the end nears, in time for the campaign map's first frame.
  if (!campaign_map_expected_ && outcome_near(w, *this)) {
    campaign_map_expected_ = true;
    Assets::get().expect_room(later::kCampaignMap);
  }
  if (Max_Vess_G1 > Max_Vess_G1_Max) Max_Vess_G1_Max = Max_Vess_G1;
  // Not before the first rebuild of the sums, not while another page is shown, and never from
  // sums that some divisions have not added to yet.
  if (page(w) != sm::kPageMain || Max_Vess_G1_Max <= 0 || !sums_complete(w)) return;
  Proc_Pob = sm::victory_percent(Max_Vess_G1, Max_Vess_G2);
  if (start_raschet != 1) return;
  if (Proc_Pob == 0) {
    start_raschet = 0;
    sm::leave_battle_map(w, 2);
  } else if (Proc_Pob == 100) {
    start_raschet = 0;
    w.each<ob_Pobeda_VGK>([](ob_Pobeda_VGK& b) { b.arm(); });
    w.each<ob_AI_Game_2>([](ob_AI_Game_2& ai) { ai.Aktiv_DAI = 2; });
  }
}

void ob_MM_Procent_Pobedi::on_draw(Canvas& c) {
  if (!shown()) return;
  const double cx = world().view.x + xto, cy = world().view.y + yto;
  const double l = cx - kVictoryBarHalfWidth, r = cx + kVictoryBarHalfWidth;
  const double t = cy - kVictoryBarHalfHeight, b = cy + kVictoryBarHalfHeight;
  sm::draw_panel(c, l - 10, t - 30, r - l + 20, b - t + 40);
  c.draw_rectangle_colour(l, t, r, b, make_colour(20, 20, 18), 0.9, false);
  const int p = std::clamp(Proc_Pob, 0, 100);
  if (p > 0)
    c.draw_rectangle_colour(l + 2, t + 2, l + 2 + (r - l - 4) * p / 100.0, b - 2,
                            sm::victory_band_colour(p), 1, false);
  c.draw_rectangle_colour(l, t, r, b, make_colour(230, 220, 190), 1, true);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_15_M);
  skr_Draw_Text(c, cx, t - 13, caption(), c_white, c_black);
  c.set_font(Text_20_C);
  skr_Draw_Text(c, cx, cy, std::to_string(p) + " %", c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_MM_Procent_Pobedi::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Max_Vess_G1, Max_Vess_G2, Max_Vess_G1_Max, Proc_Pob, start_raschet);
}

// ---- WORLD ----

void ob_Pobeda_VGK::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "МИР", "WORLD", art::kIconVictory, sm::slot_x(4), sm::kRowY);
}

void ob_Pobeda_VGK::arm() {
  Aktiv_P = 1;
  izobr = spr(art::kIconWorld);
}

void ob_Pobeda_VGK::on_step() {
  ob_Osnova_Menu_Map::on_step();
  if (Aktiv_P != 1 || page(world()) != sm::kPageMain) return;
  blink += kBlinkStep;
  if (blink > kBlinkFlip) {
    blink = 0;
    blink_phase = 1 - blink_phase;
  }
}

void ob_Pobeda_VGK::on_tap_pressed() {
  if (shown() && Aktiv_P == 1 && !under_shutter(world())) sm::leave_battle_map(world(), 1);
}

void ob_Pobeda_VGK::on_draw(Canvas& c) {
  if (!shown()) return;
  const double sx = world().view.x + xto, sy = world().view.y + yto;
  const bool tinted = Aktiv_P == 1 && blink_phase == 1;
  c.draw_sprite_ext(spr(art::kPlate), 0, sx, sy, 1, 1, 0,
                    tinted ? make_colour(255, 84, 70) : c_white, 1);
  if (izobr >= 0)
    c.draw_sprite_ext(izobr, 0, sx, sy, 1, 1, 0, tinted ? make_colour(96, 255, 110) : c_white, 1);
  draw_caption(c, sx, sy, caption());
}

void ob_Pobeda_VGK::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Aktiv_P, blink, blink_phase);
}

// ---- SURRENDER ----

void ob_MM_Otstup_GK::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "СДАТЬСЯ", "SURRENDER", art::kIconSurrender, sm::slot_x(5), sm::kRowY);
}

void ob_MM_Otstup_GK::on_tap_held() {
  if (shown() && !under_shutter(world())) Taim_Sdat += 10;
}

void ob_MM_Otstup_GK::on_step() {
  ob_Osnova_Menu_Map::on_step();
  if (page(world()) != sm::kPageMain || Taim_Sdat <= 0) return;
  Taim_Sdat -= 5;
  if (Taim_Sdat > sm::kHoldFires) {
    Taim_Sdat = 0;
    sm::leave_battle_map(world(), 2);
  }
}

void ob_MM_Otstup_GK::draw_over(Canvas& c, double sx, double sy) {
  sm::draw_hold_ring(c, sx, sy, Taim_Sdat);
}

void ob_MM_Otstup_GK::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Taim_Sdat);
}
