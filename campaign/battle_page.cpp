/*
 * Schedules battles by calendar year and runs the page on which division slots are filled and the
 * player then fights or gives up. The scheduler opens that page through the shared ob_MM_obnovit
 * when a battle's year comes, and the slots and the button follow the same page value. Tapping an
 * empty slot arms it and hands its number and restriction to the button, which reads the slots'
 * Sila to choose between battle and surrender. Either outcome moves the calendar on a year, which
 * lets the scheduler draw the next battle, and goes to rm_Kamp_GK.
 */
#include "campaign/battle_page.h"

#include <algorithm>
#include <cmath>

#include "campaign/art.h"
#include "campaign/battle_result.h"
#include "campaign/later.h"
#include "campaign/rules.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"

using namespace stalvorn;
namespace sm = strategic_map;

namespace {

// Tutorial pages the battle page turns.
constexpr int kTutorialBattlePage = 66;
constexpr int kTutorialSendPage = 69;
// The Hold_To_Confirm of Surrender and its ring.
constexpr int kHoldFires = 159;
// Hold values above which the ring's segments light. The last is below kHoldFires, so the ring is
// full before the surrender fires.
constexpr int kRingSteps[8] = {30, 60, 75, 100, 115, 130, 140, 150};
// A slot that its difficulty leaves out waits left of the view.
constexpr double kOutOfPlayX = -500;
constexpr double kSlotY = 810;

ob_MM_obnovit* bar(World& w) { return w.first<ob_MM_obnovit>(); }
// With no bar in the room the answer is false, so the slots and the button stay idle.
bool on_battle_page(World& w) {
  const ob_MM_obnovit* b = bar(w);
  return b && b->Aktiv_M == sm::kPageBattle;
}

// A negative from turns the tutorial whatever its page; otherwise it turns only if it stands
// exactly at from.
void turn_tutorial(World& w, int from, int to) {
  Instance* t = campaign::later::ob_Obuchenie_Osn.first(w);
  if (!t) return;
  if (from < 0 || campaign::later::stranica.get(t) == from) campaign::later::stranica.set(t, to);
}

}  // namespace

// ---- the scheduler ----

void ob_Osn_GK_Miss::on_create() {
  // One of the four years 1910 to 1913, each as likely.
  const int draw = std::min(3, static_cast<int>(std::floor(world().random(4))));
  Data_Bitvi = 1910 + draw;
  x_dop_korektr = campaign::first_year_correction(Data_Bitvi);
  Aktivirovat_XOD = 0;
  dop_kor_data = 0;
}

void ob_Osn_GK_Miss::on_step() {
  World& w = world();
  const auto* calendar = w.first<ob_MM_Vremia_Game>();
  if (!calendar) return;
  const int year = calendar->God;
  // The flag opens the page once per battle, not on every step of that year.
  if (year >= Data_Bitvi && Aktivirovat_XOD == 0) {
    turn_tutorial(w, -1, kTutorialBattlePage);
    if (ob_MM_obnovit* b = bar(w)) b->Aktiv_M = sm::kPageBattle;
    Aktivirovat_XOD = 1;
  }
  // With Data_Bitvi 1912, the page opens in 1912 and the next battle is drawn from 1913 on. If the
  // calendar first shows 1913, both blocks run in the same step.
  if (year >= Data_Bitvi + 1 && Aktivirovat_XOD == 1) {
    dop_kor_data = 1 + std::min(1, static_cast<int>(std::floor(w.random(2))));
    // The old year and correction are inputs here, so they are overwritten only after the call.
    const campaign::NextBattle next =
        campaign::next_battle(Data_Bitvi, year, dop_kor_data, x_dop_korektr);
    Data_Bitvi = next.year;
    x_dop_korektr = next.correction;
    Aktivirovat_XOD = 0;
  }
}

void ob_Osn_GK_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Data_Bitvi, Aktivirovat_XOD, dop_kor_data, x_dop_korektr);
}

// ---- the slots ----

void ob_Miss_Osn_Div::on_create() {
  depth = sm::kBarDepth;
  mask_index = spr(campaign::art::kNoRestriction);
}

void ob_Miss_Osn_Div::set_up(int place, const char* ru, const char* en, double sx) {
  Mesto = place;
  Name_ru = ru;
  Name_en = en;
  xto = sx;
  yto = kSlotY;
}

void ob_Miss_Div1::on_create() {
  ob_Miss_Osn_Div::on_create();
  set_up(1, "ДИВИЗИЯ 1", "DIVISION 1", 150);
}
void ob_Miss_Div2::on_create() {
  ob_Miss_Osn_Div::on_create();
  set_up(2, "ДИВИЗИЯ 2", "DIVISION 2", 325);
}
void ob_Miss_Div3::on_create() {
  ob_Miss_Osn_Div::on_create();
  set_up(3, "ДИВИЗИЯ 3", "DIVISION 3", 500);
}
void ob_Miss_Div4::on_create() {
  ob_Miss_Osn_Div::on_create();
  set_up(4, "ДИВИЗИЯ 4", "DIVISION 4", 675);
}

// Without a parameters record the difficulty counts as 1.
bool ob_Miss_Osn_Div::in_play() const {
  const auto* r = world().first<ob_Parametri_Games_Sxvatka>();
  return Mesto <= campaign::battle_slots(r ? r->Slog : 1);
}

void ob_Miss_Osn_Div::on_step() {
  World& w = world();
  // The colour is taken once, from the first loader seen, and kept in the saved fields.
  if (cvet_vzyat == 0)
    if (const auto* loader = w.first<ob_Osn_Zagr_Sxvatka>()) {
      cvet_Ak = loader->Cvet_Rassi_1a;
      cvet_vzyat = 1;
    }
  if (!on_battle_page(w)) {
    x = y = sm::kOffScreen;
    return;
  }
  x = (in_play() ? w.view.x + xto : kOutOfPlayX);
  y = w.view.y + yto;
  if (const auto* r = w.first<ob_Parametri_Games_Sxvatka>()) Ogranic = r->Ogran_Klassa_GK;
}

void ob_Miss_Osn_Div::on_tap_pressed() {
  World& w = world();
  // A slot that already holds strength cannot be armed again.
  if (!on_battle_page(w) || !in_play() || Sila > 0) return;
  // Every slot is cleared before this one is set, so at most one is armed.
  w.each<ob_Miss_Osn_Div>([](ob_Miss_Osn_Div& s) { s.Aktivator_Vibor = 0; });
  if (auto* button = w.first<ob_Miss_Vstup_V_Boi>()) {
    button->Ogranic = Ogranic;
    button->Mesto = Mesto;
  }
  Aktivator_Vibor = 1;
}

void ob_Miss_Osn_Div::on_draw(Canvas& c) {
  World& w = world();
  if (!on_battle_page(w) || !in_play()) return;
  if (Sila > 0) {
    if (Izobr_Sch >= 0) c.draw_sprite(Izobr_Sch, 0, x, y);
    c.draw_sprite(spr("ris_ZU_Sila"), 0, x - 60, y);
    c.set_font(Text_20_C);
    c.set_halign(fa_center);
    c.set_valign(fa_middle);
    skr_Draw_Text(c, x - 60, y, std::to_string(Sila), c_white, c_black);
  } else {
    // A restriction outside 1 to 4 falls back to badge 0, which keeps the index within kBadge.
    const int kind = Ogranic >= 1 && Ogranic <= 4 ? Ogranic : 0;
    c.draw_sprite_ext(spr(campaign::art::kBadge[kind]), 0, x, y, 0.8, 0.8, 0, c_white, 1);
    if (Aktivator_Vibor == 1)
      c.draw_sprite_ext(spr(campaign::art::kArmed), 0, x, y, 1, 1, 0, cvet_Ak, 0.25);
    c.draw_sprite(spr("ris_KnopMeny_B"), 1, x, y + 65);
    c.set_font(Text_12_T);
    c.set_halign(fa_center);
    c.set_valign(fa_middle);
    skr_Draw_Text(c, x, y + 65, english(w) ? Name_en : Name_ru, c_white, c_black);
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Miss_Osn_Div::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Mesto, Sila, nomer_Anim, Aktivator_Vibor, Ogranic, Name_ru, Name_en, cvet_Ak,
                  cvet_vzyat, xto, yto);
  a.sprite("Izobr_Sch", Izobr_Sch);
}

// ---- BATTLE / Surrender ----

void ob_Miss_Vstup_V_Boi::on_create() {
  ob_Osnova_Menu_Map::on_create();
  // In the bar's last slot, beside the page's LOAD button in the slot before it.
  set_up(sm::kPageBattle, "Сдаться", "Surrender", campaign::art::kIconSurrender, sm::slot_x(9),
         sm::kRowY);
}

bool ob_Miss_Vstup_V_Boi::any_filled() const {
  bool filled = false;
  world().each<ob_Miss_Osn_Div>([&](ob_Miss_Osn_Div& s) { filled = filled || s.Sila > 0; });
  return filled;
}

// Each call adds 10 and on_step takes off 5, so a steady hold gains 5 a step and a released one
// drains back to zero.
void ob_Miss_Vstup_V_Boi::on_tap_held() {
  // The bar holds the map's input on this page, so the lock is not asked.
  if (shown() && !any_filled()) Taim_Sdat += 10;
}

void ob_Miss_Vstup_V_Boi::on_step() {
  ob_Osnova_Menu_Map::on_step();
  if (!on_battle_page(world())) return;
  if (Taim_Sdat > 0) {
    // The count moves in fives, so 160 is the first value to fire. It is tested before the drain,
    // and the return skips the relabelling once the room change is asked for.
    if (Taim_Sdat > kHoldFires) {
      surrender();
      return;
    }
    Taim_Sdat -= 5;
  }
  const bool battle = any_filled();
  Name_ru = battle ? "СРАЖЕНИЕ" : "Сдаться";
  Name_en = battle ? "BATTLE" : "Surrender";
  izobr = spr(battle ? campaign::art::kIconBattle : campaign::art::kIconSurrender);
}

// With no slot filled a plain release does nothing: surrender needs the full hold.
void ob_Miss_Vstup_V_Boi::released() {
  World& w = world();
  if (!any_filled()) return;
  auto* calendar = w.first<ob_MM_Vremia_Game>();
  auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  if (!calendar || !record) return;
  // God_AI keeps the year before the advance: a battle in 1912 leaves 1912 here and 1913 in the
  // calendar.
  record->God_AI = calendar->God;
  calendar->God += 1;
  if (ob_MM_obnovit* b = bar(w)) b->Aktiv_M = sm::kPageMain;
  w.each<ob_Miss_Osn_Div>([](ob_Miss_Osn_Div& s) { s.Sila = 0; });
  record->Goto_Battel = 1;
  record->Ogran_Perexoda = 1;
  turn_tutorial(w, kTutorialSendPage, kTutorialSendPage + 1);
  w.flush_textures();
  w.goto_room("rm_Kamp_GK");
}

// Unlike released, this leaves Goto_Battel alone and passes the result on through ob_Stat_Boia.
void ob_Miss_Vstup_V_Boi::surrender() {
  World& w = world();
  auto* calendar = w.first<ob_MM_Vremia_Game>();
  auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  // Reset before the null check, so a missing calendar or record does not make the surrender fire
  // again on the next step.
  Taim_Sdat = 0;
  if (!calendar || !record) return;
  w.each<ob_Miss_Osn_Div>([](ob_Miss_Osn_Div& s) { s.Aktivator_Vibor = 0; });
  record->God_AI = calendar->God;
  calendar->God += 1;
  if (ob_MM_obnovit* b = bar(w)) b->Aktiv_M = sm::kPageMain;
  record->Ogran_Perexoda = 1;
  // The record's creation clears the lock again: the defeat is handed over at once.
  w.create<ob_Stat_Boia>(0, 0)->Pobeda_K = 2;
  w.goto_room("rm_Kamp_GK");
}

void ob_Miss_Vstup_V_Boi::draw_over(Canvas& c, double sx, double sy) {
  if (Taim_Sdat <= 0) return;
  const int segment = spr(sm::art::kRingSegment);
  // Segments start at angle 90 and step back 45 degrees each. At 80 the first three are lit,
  // having passed 30, 60 and 75.
  for (int i = 0; i < 8; ++i)
    if (Taim_Sdat > kRingSteps[i])
      c.draw_sprite_ext(segment, 0, sx + lengthdir_x(40, 90 - 45 * i),
                        sy + lengthdir_y(40, 90 - 45 * i), 1, 1, -45 * i, c_white, 1);
}

void ob_Miss_Vstup_V_Boi::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Mesto, Ogranic, Taim_Sdat);
}
