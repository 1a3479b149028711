/*
 * Places the bar's buttons and counters on their pages and draws those that show text or figures
 * in place of a fixed icon. Each on_create runs the base's on_create first, then set_up with a
 * page, a Russian and an English caption, an icon and a position. Drawing goes through virtual
 * hooks: the menu buttons share one draw_icon that asks label() for text and colour, and the loot
 * counters share two routines that ask amount() and resource(). Those answers are read from the
 * world at each draw, so a changed setting or total shows without any notice to the button. The
 * calendar draws mostly from its own fields.
 */
#include "strategic_map/bar_members.h"

#include <algorithm>
#include <string>

#include "platform/assets.h"
#include "platform/bounds.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/later.h"
#include "strategic_map/loaders.h"
#include "strategic_map/panel.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace art = strategic_map::art;
namespace later = strategic_map::later;

namespace {

bool national(const World& w) { return sm::on_national_map(w); }

// The in-game menu's row across the middle of the view, and where the battle page's load waits.
constexpr double kMenuRowY = 450;
// Button n's centre: 0 gives 405 and 5, the last one used, gives 1195.
constexpr double menu_x(int n) { return 405 + 158 * n; }

}  // namespace

// ---- pools ----

void ob_MM_Stroit::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "ГОРОД", "TOWN", art::kIconTown, sm::slot_x(1), sm::kRowY);
}

// The page alone is not enough: the loot counters take slots 0 to 2 of the same main page, so
// without the map test this button would share slot 1 with the army counter wherever both exist.
bool ob_MM_Stroit::on_page(int page) const { return page == Menu_Vibor && national(world()); }

void ob_MM_Stroit::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Stroi_Ig_1, Stroik_Dox_1, Aktiv_SD, taim_SD);
}

void ob_MM_Nauka::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "НАУКА", "SCIENCE", art::kIconScience, sm::slot_x(2), sm::kRowY);
}

bool ob_MM_Nauka::on_page(int page) const { return page == Menu_Vibor && national(world()); }

void ob_MM_Nauka::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Nauk_Ig_1, Stroik_Dox_1, Aktiv_SD);
}

void ob_MM_Naim_Div::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageCity, "СОЗДАТЬ", "CREATE", art::kIconCreate, sm::slot_x(5), sm::kRowY);
  // The loader has filled its slots before it creates the bar.
  const auto* loader = world().first<ob_Osn_Zagr_Sxvatka>();
  // Without a loader, or with any other side, the pool keeps the 550 it is declared with.
  if (loader && loader->storona_1 == 4) Ress_Ig_1 = 750;
}

void ob_MM_Naim_Div::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Ress_Ig_1, Stroik_Dox_1, Aktiv_SD);
}

void ob_MM_Apgr_Div::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageCity, "УСИЛИТЬ", "REINFORCE", art::kIconReinforce, sm::slot_x(6), sm::kRowY);
}

void ob_MM_Apgr_Div::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, apgr_Arm, apgr_PP);
}

// ---- End Turn and the calendar ----

void ob_MM_Konec_Xoda::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "", "", art::kIconEndTurn, sm::slot_x(9), sm::kRowY);
}

// The main page shows the button on either kind of map; the army page needs a battle map as well.
bool ob_MM_Konec_Xoda::on_page(int page) const {
  if (page == sm::kPageMain) return true;
  return page == sm::kPageArmy && sm::on_battle_map(world());
}

void ob_MM_Konec_Xoda::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Aktivaror_XODA, Signal_AI, Akti_Animation, chag_Oborot, taim_oborot);
}

void ob_MM_Vremia_Game::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "тек.дата", "date", nullptr, sm::slot_x(0), sm::kRowY);
  // The start year by the game's starting era.
  static constexpr int kStartYear[5] = {1907, 1907, 1919, 1934, 1941};
  const auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  const int era = record ? record->Epoxa : 1;
  // The index is checked before the read, so an era outside 1 to 4 falls back to era 1 and cannot
  // leave the table: era 3 starts in 1934, era 0 or 7 in 1907. Entry 0 only fills the table so
  // that eras index it directly.
  God = kStartYear[era >= 1 && era <= 4 ? era : 1];
}

bool ob_MM_Vremia_Game::on_page(int page) const { return page == Menu_Vibor && national(world()); }

void ob_MM_Vremia_Game::draw_icon(Canvas& c, double sx, double sy) {
  // The caption above, the year's four digits, then day and month.
  c.set_halign(fa_center);
  // Alignment, font and colour are canvas state that outlasts a call, so the block below sets them
  // as it goes and puts left and top alignment back at the end.
  c.set_valign(fa_middle);
  c.set_font(Text_12_T);
  // The base is named outright because this class's own caption() returns an empty string; a plain
  // call would draw nothing here.
  skr_Draw_Text(c, sx, sy - 32, ob_Osnova_Menu_Map::caption(), c_white, c_black);
  c.set_font(Text_25_C);
  // The clamp guarantees four digits whatever God holds, which the loop relies on when it takes
  // one character at each index 0 to 3. The digits stand 22 apart, from sx - 33 to sx + 33.
  const std::string digits = std::to_string(std::clamp(God, 1000, 9999));
  for (int i = 0; i < 4; ++i)
    skr_Draw_Text(c, sx - 33 + 22 * i, sy - 4, digits.substr(static_cast<size_t>(i), 1), c_black,
                  c_white);
  c.set_font(Text_15_M);
  // Only the month is padded: day 5 of month 3 reads "5.03".
  const std::string date = std::to_string(Den) + "." + (Mes < 10 ? "0" : "") + std::to_string(Mes);
  skr_Draw_Text(c, sx, sy + 28, date, c_white, c_black);
  // Above the plate: the turns left to the battle year (zoomed in after an autosave), or "+" and
  // the year while it is still far.
  const int battle_year = later::Data_Bitvi.get(world(), 0);
  // At 0 turns the whole plate is left out, the battle year included.
  if (Xodov_Ostalos >= 1) {
    const double top = sy - 90;
    sm::draw_panel(c, sx - 72, top - 20, 144, 40);
    c.set_font(Text_20_C);
    if (Xodov_Ostalos <= 9) {
      // Enlarged while the zoom runs down: twice the size at its start.
      const double zoom = 1 + (tt_tx > 0 ? tt_tx / 100 : 0);
      // tt_tx is a double, so the zoom shrinks smoothly: 100 gives 2, 50 gives 1.5, and 0 or less
      // gives 1.
      const std::string n = std::to_string(Xodov_Ostalos);
      c.set_font(Text_25_C);
      c.set_colour(c_black);
      // Eight black copies, shifted by 2 in each direction, form the outline. The centre is
      // skipped because the red number goes there, and it has to be drawn last to lie on top. The
      // shift does not grow with the zoom.
      for (int dx = -2; dx <= 2; dx += 2)
        for (int dy = -2; dy <= 2; dy += 2)
          if (dx || dy) c.draw_text_transformed(sx - 44 + dx, top + dy, n, zoom, zoom, 0);
      c.set_colour(c_red);
      c.draw_text_transformed(sx - 44, top, n, zoom, zoom, 0);
      c.set_colour(c_white);
      // The number was set in the larger font; the year beside it goes back to the smaller one.
      c.set_font(Text_20_C);
      if (battle_year > 0)
        skr_Draw_Text(c, sx + 24, top, std::to_string(battle_year), c_red, c_black);
    } else {
      // From 10 turns up the count is replaced by a plain "+", and the year turns white instead of
      // red.
      skr_Draw_Text(c, sx - 44, top, "+", c_red, c_black);
      if (battle_year > 0)
        skr_Draw_Text(c, sx + 24, top, std::to_string(battle_year), c_white, c_black);
    }
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// Brings restored values back into range once the base has loaded. draw_icon prints Den and Mes
// just as they stand, and the turn count decides there whether the plate appears at all.
void ob_MM_Vremia_Game::on_load() {
  ob_Osnova_Menu_Map::on_load();
  bound(Mes, 1, 12);
  bound(Den, 1, 30);
  bound(Plus_Mes, 0, 12);
  bound(Xodov_Ostalos, 0, kSaveNumberLimit);
}

void ob_MM_Vremia_Game::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, God, Mes, Den, Plus_Mes, Taimer_Xodov, Xodov_Ostalos, tt_tx);
}

// ---- in-game menu ----

void ob_Osn_MM_Menu_Knopka::draw_icon(Canvas& c, double sx, double sy) {
  const Label l = label();
  if (l.text.empty()) return;
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  fit_font(c, l.text, 96, {Text_25_C, Text_20_C, Text_15_M});
  skr_Draw_Text(c, sx, sy, l.text, l.colour, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

namespace {
// May return null when the world holds no settings object; the labels below test for that and then
// show their default state.
const ob_Sistem* settings(const World& w) { return w.first<ob_Sistem>(); }
constexpr int kGreen = 4259648;  // (64, 255, 64)
}  // namespace

void ob_MM_Save_Exit::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "ВЫЙТИ", "EXIT", nullptr, menu_x(0), kMenuRowY);
}
// The label is the same in both languages; the translated wording is in the captions given to
// set_up.
ob_Osn_MM_Menu_Knopka::Label ob_MM_Save_Exit::label() const { return {"EXIT", c_red}; }

void ob_MM_Save::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "СОХРАНИТЬ", "SAVE", nullptr, menu_x(1), kMenuRowY);
}
ob_Osn_MM_Menu_Knopka::Label ob_MM_Save::label() const { return {"SAVE", kGreen}; }

void ob_MM_Load::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "ЗАГРУЗИТЬ", "DOWNLOAD", nullptr, menu_x(2), kMenuRowY);
}
ob_Osn_MM_Menu_Knopka::Label ob_MM_Load::label() const { return {"LOAD", c_red}; }

void ob_MM_Sound::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "ЗВУК", "SOUND", nullptr, menu_x(3), kMenuRowY);
}
// Only the value 1 counts as on. Any other value, or no settings object, reads as off, in red.
ob_Osn_MM_Menu_Knopka::Label ob_MM_Sound::label() const {
  const ob_Sistem* s = settings(world());
  const bool on = s && s->Audio == 1;
  const bool en = sm::english(world());
  return {on ? (en ? "On" : "Вкл") : (en ? "Off" : "Выкл"), on ? kGreen : c_red};
}

void ob_MM_Kacestvo::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "СКОРОСТЬ ИИ", "SPEED AI", nullptr, menu_x(4), kMenuRowY);
}
// Red marks the doubled speed here, not something switched off. Every value other than 2, and a
// missing settings object, shows as x1.
ob_Osn_MM_Menu_Knopka::Label ob_MM_Kacestvo::label() const {
  const ob_Sistem* s = settings(world());
  if (s && s->Skor_Karta == 2) return {"x2", c_red};
  return {"x1", kGreen};
}

void ob_MM_Avtoboi::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMenu, "АВТО.БОЙ", "AUTO.BATTLE", nullptr, menu_x(5), kMenuRowY);
}
// Follows the same pattern as the sound button: on only at exactly 1, with the word chosen by
// language.
ob_Osn_MM_Menu_Knopka::Label ob_MM_Avtoboi::label() const {
  const ob_Sistem* s = settings(world());
  const bool on = s && s->Avtoboi_ZB == 1;
  const bool en = sm::english(world());
  return {on ? (en ? "On" : "Вкл") : (en ? "Off" : "Выкл"), on ? kGreen : c_red};
}

void ob_MM_Load_ZB::on_create() {
  ob_Osnova_Menu_Map::on_create();
  // Unlike the in-game menu's buttons, this one stands on the bar's own row, raised by 14.
  set_up(sm::kPageBattle, "Загрузить#1 год    назад", "Download#1 year    ago", nullptr,
         sm::slot_x(8), sm::kRowY - 14);
}
ob_Osn_MM_Menu_Knopka::Label ob_MM_Load_ZB::label() const { return {"LOAD", c_red}; }

// ---- loot counters ----

void ob_Osn_MM_Razg::draw_icon(Canvas& c, double sx, double sy) {
  c.draw_sprite_ext(spr(art::kResource), resource(), sx, sy, 1.5, 1.5, 0, c_white, 1);
}

// The lower plate sits 62 below the centre. Its small icon is at sx - 48, and the figure is
// centred on sx + 12 rather than sx to leave room for it.
void ob_Osn_MM_Razg::draw_over(Canvas& c, double sx, double sy) {
  c.draw_sprite(spr(art::kCaption), 0, sx, sy + 62);
  c.draw_sprite_ext(spr(art::kResource), resource(), sx - 48, sy + 62, 0.6, 0.6, 0, c_white, 1);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_20_C);
  skr_Draw_Text(c, sx + 12, sy + 62, std::to_string(amount()), c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_MM_Razg::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Taim_Zvuk);
}

void ob_MM_Razg_Stroi::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "", "", nullptr, sm::slot_x(0), sm::kRowY);
  // The first sound waits 150 frames plus a random share of up to 150 more. Of the three counters
  // only this one starts the timer; the others leave theirs at 0.
  Taim_Zvuk = 150 + world().irandom_range(1, 150);
}
// The second argument, 0, is the fallback amount.
int ob_MM_Razg_Stroi::amount() const { return later::Grab_Str.get(world(), 0); }
int ob_MM_Razg_Stroi::resource() const { return art::kIndustry; }

void ob_MM_Razg_Arm::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "", "", nullptr, sm::slot_x(1), sm::kRowY);
}
int ob_MM_Razg_Arm::amount() const { return later::Grab_Arm.get(world(), 0); }
int ob_MM_Razg_Arm::resource() const { return art::kArmy; }

void ob_MM_Razg_Nauk::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "", "", nullptr, sm::slot_x(2), sm::kRowY);
}
int ob_MM_Razg_Nauk::amount() const { return later::Grab_Nauk.get(world(), 0); }
int ob_MM_Razg_Nauk::resource() const { return art::kScience; }
