/*
 * Runs the button bar of the strategic maps and the scrolling of the map beneath it. One hub
 * instance holds the current page and a frame-counted input lock. The buttons look the hub up each
 * time they need it, show themselves when its page suits them, and change page by writing to it.
 * Positions are offsets from the view's corner, added again each step, so the bar stays put while
 * the map moves. A button's release handler runs only while the button is shown, which also proves
 * that a hub exists.
 */
#include "strategic_map/bar.h"

#include <algorithm>
#include <cmath>

#include "catalogue/board.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/help_card.h"
#include "shell/settings.h"
#include "shell/shell_assets.h"
#include "strategic_map/art.h"
#include "strategic_map/later.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/panel.h"

using namespace stalvorn;
namespace later = strategic_map::later;
namespace art = strategic_map::art;

namespace strategic_map {

bool on_national_map(const World& w) { return w.count<ob_Osn_Zagr_Sxvatka>() > 0; }
bool on_battle_map(const World& w) { return w.count<ob_Zagr_ZB>() > 0; }

int side_to_move(const World& w) {
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  return record ? record->Igrok : 0;
}

// Without an ob_Sistem instance this is false, so captions fall back to the Russian names.
bool english(const World& w) {
  const auto* s = w.first<ob_Sistem>();
  return s && s->english();
}

}  // namespace strategic_map

namespace sm = strategic_map;

namespace {

// Removing every instance of a later type (markers, choosers): they hold nothing to hand back.
void remove_all(World& w, const LateType& t) {
  t.each(w, [](Instance& i) { i.destroy(); });
}

}  // namespace

void strategic_map::remove_markers_and_choosers(World& w) {
  remove_all(w, later::ob_Osn_Znach_G);
  remove_all(w, later::ob_Osn_Znach_At);
  remove_all(w, later::ob_Vibor_Goroda);
}

namespace {

// Null when the room has no hub. shown() and lock_free() turn that into false, so released()
// overrides may use the pointer without a test of their own.
ob_MM_obnovit* hub(const World& w) { return w.first<ob_MM_obnovit>(); }

// The hire screens' state as BACK drops it: the templates' choice, the hire cards' class filter,
// the open construction entry, the design backdrop with its cells and the class picker.
void drop_hire_choice(World& w) {
  later::Standart_Aktiv_Div.set_all(w, 0);
  later::Aktiv_Naim.set_all(w, 0);
  later::Naim_Aktiv_Div.set_all(w, 0);
  later::Stroim_Aktiv_D.set_all(w, 2);
  w.each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& card) { card.exo_klassa = 0; });
  later::Nastr_Aktiv_D.set_all(w, 2);
  later::Iach_Aktiv_D.set_all(w, 2);
  later::Klassi_Aktiv_D.set_all(w, 2);
}

}  // namespace

// ---- the hub ----

void ob_MM_obnovit::on_create() {
  depth = sm::kBarDepth;
  sprite_index = spr(art::kPlate);
  Name_ru = "АРМИЯ";
  Name_en = "ARMY";
  izobr = spr(art::kIconArmy);
}

bool ob_MM_obnovit::toggle_shown() const {
  return (Aktiv_M == sm::kPageMain || Aktiv_M == sm::kPageArmy) &&
         later::ob_Osn_Terr_GK.count(world()) == 0;
}

// The opening view is placed first because the toggle's position below is worked out from the
// view.
void ob_MM_obnovit::on_step() {
  World& w = world();
  if (view_placed == 0) place_view_at_start();
  if (toggle_shown()) {
    x = w.view.x + sm::slot_x(6);
    y = w.view.y + sm::kRowY;
    const bool army = Aktiv_M == sm::kPageMain;
    Name_ru = army ? "АРМИЯ" : "HАЗАД";
    Name_en = army ? "ARMY" : "BACK";
    izobr = spr(army ? art::kIconArmy : art::kIconBack);
  } else {
    x = y = sm::kOffScreen;
  }
  // Re-armed to 2 each step and counted down to 1 below, so the lock never reaches 0 while one of
  // these pages is open. Once the page changes, the next step takes it from 1 to 0 and input is
  // free again.
  if (Aktiv_M == sm::kPageTemplates || Aktiv_M == sm::kPageLevels || Aktiv_M == sm::kPageMenu ||
      Aktiv_M == sm::kPageBattle)
    Aktiv_Blok = 2;
  // The menu page's EXIT leads to the main menu, whose pictures a map lets go: while the page is
  // open they are made again, for the main menu's first frame.
  if (Aktiv_M == sm::kPageMenu)
    Assets::get().expect_room(shell::kMainMenuRoom);
  else
    Assets::get().stop_expecting(shell::kMainMenuRoom);
  if (Aktiv_Blok > 0) --Aktiv_Blok;
}

void ob_MM_obnovit::on_tap_released() {
  World& w = world();
  if (!toggle_shown() || Aktiv_Blok != 0) return;
  // The toggle also refuses while an ob_Parametri_Bistr_Boi exists.
  if (later::ob_Parametri_Bistr_Boi.count(w) > 0) return;
  if (Aktiv_M == sm::kPageMain) {
    remove_all(w, later::ob_Vibor_Goroda);
    Aktiv_M = sm::kPageArmy;
  } else if (Aktiv_M == sm::kPageArmy) {
    // Must stay an else branch: the first branch has just set the army page, and a second plain
    // test would switch it straight back.
    Aktiv_M = sm::kPageMain;
  }
}

void ob_MM_obnovit::on_draw(Canvas& c) {
  if (later::ob_Osn_Terr_GK.count(world()) > 0) return;
  if (toggle_shown()) {
    c.draw_sprite(spr(art::kPlate), 0, x, y);
    if (izobr >= 0) c.draw_sprite(izobr, 0, x, y);
    c.draw_sprite(spr(art::kCaption), 0, x, y + 62);
    c.set_font(Text_12_T);
    c.set_halign(fa_center);
    c.set_valign(fa_middle);
    skr_Draw_Text(c, x, y + 62, sm::english(world()) ? Name_en : Name_ru, c_white, c_black);
    c.set_halign(fa_left);
    // Alignment is canvas state, so it goes back to left and top for whatever draws next.
    c.set_valign(fa_top);
  }
  // A panel behind the in-game menu's row, so that it reads as one menu over the map.
  if (Aktiv_M == sm::kPageMenu)
    sm::draw_panel(c, world().view.x + 300, world().view.y + 372, 1000, 176);
  if (sm::on_national_map(world())) draw_header(c);
}

namespace {
// A finger that moves less than this is still a tap; a key press moves the view this far.
constexpr double kDragDeadZone = 24;
constexpr double kKeyStep = 210;
}  // namespace

bool ob_MM_obnovit::view_scrolls() const {
  const World& w = world();
  // One side larger than the view is enough to scroll. On the side that fits, place_view's range
  // shrinks to 0, so the map moves along the other axis only.
  if (w.room_width() <= w.view.w && w.room_height() <= w.view.h) return false;
  if (later::ob_Osn_Terr_GK.count(w) > 0) return false;
  return Aktiv_M == sm::kPageComputer || Aktiv_M == sm::kPageMain || Aktiv_M == sm::kPageArmy ||
         Aktiv_M == sm::kPageBattle;
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow. A room 1200 wide under a view 1600 wide gives a bound of 0 instead of -400, and the view
// stays at 0.
void ob_MM_obnovit::place_view(double vx, double vy) {
  World& w = world();
  w.view.x = std::clamp(vx, 0.0, std::max(0.0, w.room_width() - w.view.w));
  w.view.y = std::clamp(vy, 0.0, std::max(0.0, w.room_height() - w.view.h));
}

// Near the room's edge the clamp wins, so the point may end up off centre.
void ob_MM_obnovit::centre_view(double room_x, double room_y) {
  place_view(room_x - world().view.w / 2, room_y - world().view.h / 2);
}

// A map opens on the player's side of it: a national map on the player's first city, a battle
// map on the player's team's arrival point (the zone its divisions are sent to).
void ob_MM_obnovit::place_view_at_start() {
  World& w = world();
  // Set before the search, so a map without a matching city or arrival point is not searched again
  // every step and keeps the view it has.
  view_placed = 1;
  if (sm::on_national_map(w)) {
    Instance* city = nullptr;
    later::ob_Osn_Gorod.each(w, [&](Instance& c) {
      // The loop visits every city, so the null test is what keeps the first match.
      if (!city && later::Gorod_Igrok.get(&c) == 1) city = &c;
    });
    if (city) centre_view(city->x, city->y);
  } else if (sm::on_battle_map(w)) {
    const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
    // The numbers cross over: 1 picks ob_Visad_Terr_2 and 2 picks ob_Visad_Terr_1. Any other
    // value, including the 0 used without a record, leaves the view alone.
    const int attacker = record ? record->Igrok_Atak : 0;
    Instance* point = nullptr;
    if (attacker == 1) point = w.first<ob_Visad_Terr_2>();
    if (attacker == 2) point = w.first<ob_Visad_Terr_1>();
    if (point) centre_view(point->x, point->y);
  }
}

// Stores the pointer and the view as they were at the press. The drag is always measured from
// these two, so rounding or clamping in one frame does not add up over the next ones.
void ob_MM_obnovit::on_global_pressed() {
  const World& w = world();
  dragging = 0;
  drag_sx = w.pointer_view_x();
  drag_sy = w.pointer_view_y();
  drag_vx = w.view.x;
  drag_vy = w.view.y;
}

void ob_MM_obnovit::on_global_held() {
  World& w = world();
  if (!view_scrolls()) return;
  const double dx = w.pointer_view_x() - drag_sx, dy = w.pointer_view_y() - drag_sy;
  // The dead zone counts only until the drag starts: a move of (15, 18) is about 23.4 long and is
  // still a tap, while (20, 15) is 25 and starts the drag. After that the finger may return to its
  // starting point and the view follows it there.
  if (dragging == 0 && std::hypot(dx, dy) < kDragDeadZone) return;
  // Done once, on the change from tap to drag, so it has to come before dragging is set.
  if (dragging == 0) w.cancel_tap();
  dragging = 1;
  // The finger's screen point, measured against the view before this frame's move, keeps the
  // room point it pressed under it.
  place_view(drag_vx - dx, drag_vy - dy);
}

void ob_MM_obnovit::on_key_pressed(Key k) {
  if (!view_scrolls()) return;
  const World& w = world();
  double vx = w.view.x, vy = w.view.y;
  if (k == Key::Left) vx -= kKeyStep;
  if (k == Key::Right) vx += kKeyStep;
  if (k == Key::Up) vy -= kKeyStep;
  if (k == Key::Down) vy += kKeyStep;
  place_view(vx, vy);
}

void ob_MM_obnovit::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_M, Aktiv_Blok, Stolic_Ig_1, Name_ru, Name_en, drag_sx, drag_sy, drag_vx,
                  drag_vy, dragging, view_placed);
  a.sprite("izobr", izobr);
}

// ---- the family ----

void ob_Osnova_Menu_Map::on_create() {
  depth = sm::kBarDepth;
  sprite_index = spr(art::kPlate);
}

// sx and sy are offsets from the view's corner, not room coordinates. A null icon is stored as -1,
// which draw_icon skips.
void ob_Osnova_Menu_Map::set_up(int page, const char* ru, const char* en, const char* icon,
                                double sx, double sy) {
  Menu_Vibor = page;
  Name_ru = ru;
  Name_en = en;
  izobr = icon ? spr(icon) : -1;
  xto = sx;
  yto = sy;
}

bool ob_Osnova_Menu_Map::shown() const {
  const ob_MM_obnovit* h = hub(world());
  return h && on_page(h->Aktiv_M);
}

bool ob_Osnova_Menu_Map::lock_free() const {
  const ob_MM_obnovit* h = hub(world());
  return h && h->Aktiv_Blok == 0;
}

// Without a game record the side is 0, so this is false outside a game too.
bool ob_Osnova_Menu_Map::players_turn() const { return sm::side_to_move(world()) == 1; }

// The refusal flash runs down even while the button is hidden, so it does not wait for the page to
// come back.
void ob_Osnova_Menu_Map::on_step() {
  if (Taim_Aktiv > 0) --Taim_Aktiv;
  if (shown()) {
    x = world().view.x + xto;
    y = world().view.y + yto;
  } else {
    x = y = sm::kOffScreen;
  }
}

void ob_Osnova_Menu_Map::on_tap_released() {
  if (shown()) released();
}

std::string ob_Osnova_Menu_Map::caption() const { return sm::english(world()) ? Name_en : Name_ru; }

void ob_Osnova_Menu_Map::draw_icon(Canvas& c, double sx, double sy) {
  if (izobr >= 0) c.draw_sprite(izobr, 0, sx, sy);
}

void ob_Osnova_Menu_Map::draw_plate(Canvas& c, double sx, double sy, bool red) {
  c.draw_sprite(spr(art::kPlate), red ? 1 : 0, sx, sy);
}

void ob_Osnova_Menu_Map::draw_caption(Canvas& c, double sx, double sy, const std::string& text) {
  // A button with an empty caption gets no strip either.
  if (text.empty()) return;
  // A caption of two lines ("#" breaks them) hangs a taller strip below the plate.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '#'));
  // The strip grows about its centre, so the centre moves down with it: one "#" makes two lines, a
  // centre at sy + 70 and a height scale of 1.55.
  const double cy = sy + 62 + 8 * (lines - 1);
  c.draw_sprite_ext(spr(art::kCaption), 0, sx, cy, 1, 1 + 0.55 * (lines - 1), 0, c_white, 1);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  fit_font(c, text, 144, {Text_12_T, Text_11_T});
  skr_Draw_Text(c, sx, cy, text, c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osnova_Menu_Map::on_draw(Canvas& c) {
  if (!shown()) return;
  // Taken from the view as it is now, not from x and y, which hold the place of the last step and
  // lag behind if the view has moved since.
  const double sx = world().view.x + xto, sy = world().view.y + yto;
  draw_plate(c, sx, sy, Taim_Aktiv > 0);
  draw_icon(c, sx, sy);
  draw_caption(c, sx, sy, caption());
  draw_over(c, sx, sy);
}

void ob_Osnova_Menu_Map::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Menu_Vibor, Name_ru, Name_en, Taim_Aktiv, xto, yto);
  a.sprite("izobr", izobr);
}

// ---- WORLD ----

void ob_MM_World::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "МИР", "WORLD", art::kIconWorld, sm::slot_x(3), sm::kRowY);
}

bool ob_MM_World::on_page(int page) const {
  return page == sm::kPageMain && sm::on_national_map(world());
}

void ob_MM_World::released() {
  World& w = world();
  if (later::ob_Kontr_World_Terr.count(w) > 0) {
    // Closing is always allowed: the open panel holds the lock itself.
    izobr = spr(art::kIconWorld);
    later::World_Aktiv_D.set_all(w, 2);
    later::KonPer_Aktiv_D.set_all(w, 2);
    return;
  }
  if (!lock_free()) return;
  // Reached only with the lock free, so markers and choosers stay in place when the tap is
  // refused.
  sm::remove_markers_and_choosers(w);
  // The back arrow promises a panel to close: only once one has opened.
  if (later::ob_Kontr_World_Terr.create(w, 0, 0)) izobr = spr(art::kIconBack);
}

// ---- CONFIGURED and IMPROVER ----

void ob_MM_Nastr_Div::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "НАСТРОИТЬ", "CONFIGURED", art::kIconConfigure, sm::slot_x(4), sm::kRowY);
}

bool ob_MM_Nastr_Div::on_page(int page) const {
  // The page alone is not enough: battle maps can be on the main page too, and there the button
  // stays hidden.
  return page == Menu_Vibor && sm::on_national_map(world());
}

void ob_MM_Nastr_Div::released() {
  // lock_free() is false without a hub, so testing it first makes the dereference valid. The hub's
  // next step then holds the lock for the new page.
  if (lock_free() && players_turn()) hub(world())->Aktiv_M = sm::kPageTemplates;
}

void ob_MM_LvL_Div::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "УЛУЧШИТЬ", "IMPROVER", art::kIconImprove, sm::slot_x(5), sm::kRowY);
}

bool ob_MM_LvL_Div::on_page(int page) const {
  return page == Menu_Vibor && sm::on_national_map(world());
}

void ob_MM_LvL_Div::released() {
  if (lock_free() && players_turn()) hub(world())->Aktiv_M = sm::kPageLevels;
}

// ---- Menu ----

void ob_MM_Menu::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageMain, "", "", art::kIconMenu, sm::slot_x(8), sm::kRowY);
}

bool ob_MM_Menu::on_page(int page) const { return page == sm::kPageMain || page == sm::kPageArmy; }

void ob_MM_Menu::released() {
  if (lock_free() && players_turn()) hub(world())->Aktiv_M = sm::kPageMenu;
}

// ---- DELETE ----

namespace {
// The progress ring's eight segments light while the count is above these.
constexpr int kRingSteps[8] = {30, 60, 75, 100, 115, 130, 140, 150};
constexpr int kHoldFires = sm::kHoldFires;
}  // namespace

// Segments sit on a circle of radius 40, starting at 90 degrees and going round in steps of 45. A
// count of 80 is above 30, 60 and 75, so three are lit; all eight are lit above 150, shortly
// before the hold fires.
void strategic_map::draw_hold_ring(Canvas& c, double sx, double sy, int count) {
  const int segment = spr(art::kRingSegment);
  for (int i = 0; i < 8; ++i)
    if (count > kRingSteps[i])
      c.draw_sprite_ext(segment, 0, sx + lengthdir_x(40, 90 - 45 * i),
                        sy + lengthdir_y(40, 90 - 45 * i), 1, 1, -45 * i, c_white, 1);
}

void ob_MM_Udalit_Div::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageArmy, "УДАЛИТЬ", "DELETE", art::kIconDelete, sm::slot_x(5), sm::kRowY);
}

void ob_MM_Udalit_Div::on_tap_held() {
  // Each held call adds 10 and each step takes 5 away, so a steady hold gains 5 a frame and a
  // released one drains back to 0. With one held call before each step, the count first passes 159
  // on the 31st frame, at 160.
  if (shown() && lock_free() && Aktiv_TD == 1) Taim_Sdat += 10;
}

void ob_MM_Udalit_Div::on_step() {
  ob_Osnova_Menu_Map::on_step();
  const ob_MM_obnovit* h = hub(world());
  if (!h || h->Aktiv_M != sm::kPageArmy) return;
  // Tested before the decay, so the count is compared at its peak. Resetting it to 0 makes a
  // continued hold start from the beginning instead of firing every step.
  if (Taim_Sdat > kHoldFires) {
    later::Prov_Aktiv_D.set_all(world(), 2);
    Taim_Sdat = 0;
  }
  // The count moves in multiples of 5, so it lands exactly on 0 and does not go negative.
  if (Taim_Sdat > 0) Taim_Sdat -= 5;
}

void ob_MM_Udalit_Div::draw_over(Canvas& c, double sx, double sy) {
  sm::draw_hold_ring(c, sx, sy, Taim_Sdat);
}

void ob_MM_Udalit_Div::fields(Archive& a) {
  ob_Osnova_Menu_Map::fields(a);
  STALVORN_FIELDS(a, Aktiv_TD, Taim_Sdat);
}

// ---- BACK ----

void ob_MM_NAZAD::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageTemplates, "HАЗАД", "BACK", art::kIconBack, sm::slot_x(9), sm::kRowY);
}

// Covers the template, hire, level, city and menu pages, but not the battle page, which is 20.
bool ob_MM_NAZAD::on_page(int page) const { return page >= 3 && page <= 19; }

// Does not test the lock: the hub keeps it above 0 on the template, level and menu pages, so a
// test here would leave BACK dead on them.
void ob_MM_NAZAD::released() {
  World& w = world();
  ob_MM_obnovit* h = hub(w);
  drop_hire_choice(w);
  // Leaving the hire page goes up one level only. The early return skips the resets below, which
  // belong to a return to the main bar.
  if (h->Aktiv_M == sm::kPageHire) {
    h->Aktiv_M = sm::kPageCity;  // the city window stays open
    return;
  }
  h->Aktiv_M = sm::kPageMain;
  later::Aktiv_Ob_LvL.set_all(w, 0);
  w.each<ob_Tabl_Parametri>([](ob_Tabl_Parametri& card) { card.Aktiv_D = 2; });
  later::Klet_Aktiv_D.set_all(w, 2);
  later::Okno_Aktiv_D.set_all(w, 2);
}

// ---- DESTROY ----

void ob_MM_Destroi_STR::on_create() {
  ob_Osnova_Menu_Map::on_create();
  set_up(sm::kPageCity, "РАЗРУШИТЬ", "DESTROY", art::kIconDestroy, sm::slot_x(7), sm::kRowY);
}

void ob_MM_Destroi_STR::released() {
  World& w = world();
  later::Stroim_Aktiv_D.set_all(w, 2);
  later::ob_Osn_Stroi_Klet.each(w, [](Instance& cell) {
    // Each tap adds one: 0 becomes 1, the only value draw_icon shows as armed, and another tap
    // makes it 2, which it does not. A cell for which of() gives null is passed over.
    if (int* armed = later::Aktiv_Destroi.of(&cell)) ++*armed;
  });
}

// The button keeps no armed state of its own. It asks the cells on every draw, and a single armed
// one is enough to tint the icon red.
void ob_MM_Destroi_STR::draw_icon(Canvas& c, double sx, double sy) {
  bool armed = false;
  later::ob_Osn_Stroi_Klet.each(world(), [&](Instance& cell) {
    if (later::Aktiv_Destroi.get(&cell) == 1) armed = true;
  });
  c.draw_sprite_ext(izobr, 0, sx, sy, 1, 1, 0, armed ? make_colour(255, 70, 50) : c_white, 1);
}
