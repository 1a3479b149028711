/*
 * Runs the battle's button row. A shared parent decides whether a button shows, keeps it at a
 * fixed place in the view, draws it in layers and passes a released tap on to pressed(). The
 * buttons carry out few orders themselves: they set signals on the units, open a window or switch
 * the minimap. Several presses also raise Aktiv_Blok on the hub object, and the parent ignores
 * released taps until that value is 0 again. Flashes, the surrender hold and the map's closing
 * state advance in on_step, so an override has to call the parent's step as well.
 */
#include "battle_control/buttons.h"

#include <cmath>

#include "battle/units.h"
#include "battle_control/button_art.h"
#include "battle_control/later.h"
#include "battle_control/minimap.h"
#include "battle_control/pause_menu.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/draw_helpers.h"
#include "shell/help_card.h"
#include "shell/settings.h"

using namespace stalvorn;
namespace art = battle_control::art;

namespace {

// Where a hidden button waits, out of reach of every tap.
constexpr double kOffScreen = -10000;
// The row draws over the field and its markers, under the help card and the result screens.
constexpr int kButtonDepth = -20000;

template <class F>
void each_unit(World& w, F&& f) {
  w.each<ob_Osn_Units>(f);
}

}  // namespace

namespace battle_control {

// Null when the world holds no hub. The pressed() overrides that raise the lock use the result
// unchecked, which holds because on_tap_released() calls them only after finding a hub.
ob_IV_Obnovit* hub(World& w) { return w.first<ob_IV_Obnovit>(); }

}  // namespace battle_control

// ---- the parent ----

void ob_Osn_Funkcii_ZB::on_create() {
  // The creation point is kept as an offset from the view's corner, so the button stays put while
  // the view scrolls. With the view at 200 and the button created at 1520, xto is 1320; once the
  // view moves to 500, screen_x() gives 1820.
  xto = x - world().view.x;
  yto = y - world().view.y;
  depth = kButtonDepth;
  sprite_index = spr(art::kButton);
}

// One test gates drawing, taps and placement, so a button that is not drawn cannot be pressed
// either. Without a hub nothing shows.
bool ob_Osn_Funkcii_ZB::shown() const {
  const ob_IV_Obnovit* h = world().first<ob_IV_Obnovit>();
  return h && h->funkc == 0 && h->Aktiv_M == bar() && offered();
}

double ob_Osn_Funkcii_ZB::screen_x() const { return world().view.x + xto; }
double ob_Osn_Funkcii_ZB::screen_y() const { return world().view.y + yto; }

void ob_Osn_Funkcii_ZB::on_step() {
  // An override that calls this first still runs the rest of its own step after destroy(), so the
  // object has to stay usable until that step returns.
  if (Aktiv_D == 2) destroy();
}

// Placed after every update, once the camera has settled for the frame, so that the button
// stands where it is drawn.
void ob_Osn_Funkcii_ZB::on_step_end() {
  if (shown()) {
    x = screen_x();
    y = screen_y();
  } else {
    // Parking overwrites only x and y. The real place survives in xto and yto, and screen_x() and
    // screen_y() rebuild it when the button shows again.
    x = kOffScreen;
    y = kOffScreen;
  }
}

// Without an ob_Sistem the answer is false, and captions fall back to Russian.
bool ob_Osn_Funkcii_ZB::english() const {
  const ob_Sistem* s = world().first<ob_Sistem>();
  return s && s->english();
}

std::string ob_Osn_Funkcii_ZB::caption() const { return english() ? Name_en : Name_ru; }

void ob_Osn_Funkcii_ZB::draw_icon(Canvas& c, double sx, double sy) {
  // A negative izobr means no picture, which leaves the bare round button.
  if (izobr >= 0) c.draw_sprite(izobr, 0, sx, sy);
}

void ob_Osn_Funkcii_ZB::draw_caption_plate(Canvas& c, double sx, double sy,
                                           const std::string& text) {
  // An empty caption drops the plate too, so a caption() override can remove both by returning an
  // empty string.
  if (text.empty()) return;
  c.draw_sprite(spr(art::kPlate), 0, sx, sy + 65);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, sx, sy + 65, text, c_white, c_black);
  // Alignment stays set on the canvas, so it goes back to left and top for whatever draws text
  // next.
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Funkcii_ZB::on_draw(Canvas& c) {
  if (!shown()) return;
  const double sx = screen_x(), sy = screen_y();
  c.draw_sprite(spr(art::kButton), 0, sx, sy);
  draw_icon(c, sx, sy);
  draw_caption_plate(c, sx, sy, caption());
  // Last in the order, so that counters and rings lie above the icon and the caption.
  draw_over(c, sx, sy);
}

void ob_Osn_Funkcii_ZB::on_tap_released() {
  if (!shown()) return;
  const ob_IV_Obnovit* h = world().first<ob_IV_Obnovit>();
  // A nonzero Aktiv_Blok swallows the tap; nothing is queued for later.
  if (h && h->Aktiv_Blok == 0) pressed();
}

void ob_Osn_Funkcii_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, Aktiv_D, Name_ru, Name_en);
  a.sprite("izobr", izobr);
}

// ---- DEFENCE ----

void ob_FZB_1::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "ОБОРОНА";
  Name_en = "DEFENSE";
}

std::string ob_FZB_1::caption() const {
  return Aktiv_F1 == 1 || Aktiv_F1 == 2 ? ob_Osn_Funkcii_ZB::caption() : std::string();
}

void ob_FZB_1::draw_icon(Canvas& c, double sx, double sy) {
  // Value 1 draws frame 0 and value 2 frame 1. Any other value means no offer: a cross, no
  // caption, and a tap that neither signals nor locks.
  if (Aktiv_F1 == 1 || Aktiv_F1 == 2)
    c.draw_sprite(spr(art::kDefence), Aktiv_F1 - 1, sx, sy);
  else
    c.draw_sprite(spr(art::kCross), 0, sx, sy);
}

void ob_FZB_1::pressed() {
  World& w = world();
  if (Aktiv_F1 == 1) {
    // The signal goes to all units alike; no unit is picked out here.
    each_unit(w, [](ob_Osn_Units& u) { u.signal_OA_F1 = 1; });
    battle_control::hub(w)->Aktiv_Blok = 2;
  } else if (Aktiv_F1 == 2) {
    each_unit(w, [](ob_Osn_Units& u) { u.signal_OA_F1_D = 1; });
    battle_control::hub(w)->Aktiv_Blok = 2;
  }
}

void ob_FZB_1::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, Aktiv_F1);
}

// ---- class ability ----

namespace {

// One caption in both languages. Row 0 of each table is blank, so the offered value, which starts
// at 1, serves as the index without a shift.
struct AbilityRow {
  const char* ru;
  const char* en;
};

// Captions by the offered value: the Unit_Class 1 to 11, 12 to leave a dug-in position.
constexpr AbilityRow kAbilities[13] = {
    {"", ""},
    {"ОКОПАТЬСЯ", "DIG"},
    {"УКРЕПИТЬ", "STRENGTHEN"},
    {"НА ИЗНОС", "FOR WEAR"},
    {"КРЕПОСТЬ", "FORTRESS"},
    {"РАЗВЕРНУТЬ", "DEPLOY"},
    {"ОБОРОТЫ", "TURNOVERS"},
    {"ПЕРЕГРЕВ", "OVERHEAT"},
    {"ПРОРЫВ", "OFFENSIVE"},
    {"РАЗДАВИТЬ", "CRUSH"},
    {"ТОЧНОСТЬ", "PRECISION"},
    {"НАТИСК", "ONSLAUGHT"},
    {"ОСТАВИТЬ", "LEAVE"},
};

// Classes whose ability works by itself: a tap on them only flashes red.
bool passive_offer(int value) { return value == 0 || (value >= 8 && value <= 11); }

// Indexed by N_Spec_Spos from 1 to 4; caption() checks the range before reading.
constexpr AbilityRow kGrenades[5] = {
    {"", ""},
    {"ГРАНАТА", "GRENADE"},
    {"СВЯЗКА", "BUNCH"},
    {"ФАУСТ 60", "FAUST 60"},
    {"ФАУСТ 150", "FAUST 150"},
};

}  // namespace

void ob_FZB_2::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  if (Taim_Blok > 0) --Taim_Blok;
  if (Taim_Aktiv > 0) --Taim_Aktiv;
}

std::string ob_FZB_2::caption() const {
  if (N_Spec_Spos < 1 || N_Spec_Spos > 12) return {};
  return english() ? kAbilities[N_Spec_Spos].en : kAbilities[N_Spec_Spos].ru;
}

void ob_FZB_2::draw_icon(Canvas& c, double sx, double sy) {
  if (N_Spec_Spos < 1 || N_Spec_Spos > 12) {
    c.draw_sprite(spr(art::kCross), 0, sx, sy);
  } else {
    c.draw_sprite(spr(art::kAbility[N_Spec_Spos - 1]), 0, sx, sy);
    // The bonus sheet has frames 0 to 10 for values 1 to 11, so value 12, leaving a position, gets
    // no bonus picture.
    if (N_Spec_Spos <= 11)
      c.draw_sprite(spr(art::kAbilityBonus), N_Spec_Spos - 1, sx + 30, sy - 30);
  }
  // Red wins over green when both timers are running.
  if (Taim_Blok > 0) {
    if (N_Spec_Spos > 0) {
      const int overlay = Assets::get().find_sprite(art::kPassiveOverlay);
      // If the overlay sprite is not found, the red flash is drawn alone.
      if (overlay >= 0) c.draw_sprite(overlay, 0, sx, sy);
    }
    c.draw_sprite_ext(spr(art::kFlash), 0, sx, sy, 1, 1, 0, c_red, 0.55);
  } else if (Taim_Aktiv > 0) {
    c.draw_sprite_ext(spr(art::kFlash), 0, sx, sy, 1, 1, 0, c_lime, 0.5);
  }
}

void ob_FZB_2::pressed() {
  World& w = world();
  // The units are flagged and the lock goes up for every value, 0 included; only the flash
  // differs. Value 9 sets the red timer to 20 steps, value 5 the green one to 5.
  each_unit(w, [](ob_Osn_Units& u) { u.Prov_Skill_F2 = 1; });
  battle_control::hub(w)->Aktiv_Blok = 2;
  if (passive_offer(N_Spec_Spos))
    Taim_Blok = 20;
  else
    Taim_Aktiv = 5;
}

void ob_FZB_2::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, N_Spec_Spos, Taim_Blok, Taim_Aktiv);
}

// ---- grenade ----

void ob_FZB_3::ready_grenade() {
  each_unit(world(), [](ob_Osn_Units& u) { u.Prov_Skill_F3 = 1; });
  Taim_Aktiv = 5;
}

void ob_FZB_3::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  if (Taim_Aktiv > 0) --Taim_Aktiv;
  // The computer's press: the same readying, without the lock a human tap raises.
  if (Signal_AI == 1) {
    const ob_IV_Obnovit* h = battle_control::hub(world());
    if (h && h->Aktiv_Blok == 0 && N_Spec_Spos > 0) ready_grenade();
    // Cleared even when the lock or a missing offer stopped the press, so a computer's press is
    // dropped and not retried on a later step.
    Signal_AI = 0;
  }
}

std::string ob_FZB_3::caption() const {
  if (N_Spec_Spos < 1 || N_Spec_Spos > 4) return {};
  return english() ? kGrenades[N_Spec_Spos].en : kGrenades[N_Spec_Spos].ru;
}

void ob_FZB_3::draw_icon(Canvas& c, double sx, double sy) {
  if (N_Spec_Spos < 1 || N_Spec_Spos > 4) {
    c.draw_sprite(spr(art::kCross), 0, sx, sy);
    return;
  }
  // During the cooldown the icon gives way to the orange plate and the remaining count, which
  // draw_over() puts on top.
  if (Perezar_RG == 0) {
    c.draw_sprite(spr(art::kGrenade), N_Spec_Spos - 1, sx, sy);
    c.draw_sprite(spr(art::kGrenadeBonus), N_Spec_Spos - 1, sx + 72, sy - 20);
  }
  if (Taim_Aktiv > 0) c.draw_sprite_ext(spr(art::kFlash), 0, sx, sy, 1, 1, 0, c_lime, 0.5);
}

void ob_FZB_3::draw_over(Canvas& c, double sx, double sy) {
  if (N_Spec_Spos < 1 || N_Spec_Spos > 4 || Perezar_RG <= 0) return;
  c.draw_sprite_ext(spr(art::kCooldown), 0, sx, sy, 1.1, 1.1, 0, c_orange, 1);
  c.set_font(Text_20_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, sx, sy, std::to_string(Perezar_RG), c_white, c_red);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_FZB_3::pressed() {
  // With nothing offered the tap leaves the lock down, unlike the ability button.
  if (N_Spec_Spos <= 0) return;
  battle_control::hub(world())->Aktiv_Blok = 2;
  ready_grenade();
}

void ob_FZB_3::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, N_Spec_Spos, Perezar_RG, Signal_AI, Taim_Aktiv);
}

// ---- placeholder ----

void ob_FZB_4::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "#";
  Name_en = "#";
}

// ---- SURRENDER ----

void ob_FZB_6::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "СДАТЬСЯ";
  Name_en = "SURRENDER";
  izobr = spr(art::kSurrender);
}

void ob_FZB_6::on_tap_held() {
  if (!shown()) return;
  const ob_IV_Obnovit* h = battle_control::hub(world());
  // Each held call adds 10 and each step takes off 5, so with one call a step the count climbs by
  // 5, and it drains by 5 a step after release.
  if (h && h->Aktiv_Blok == 0) Taim_Sdat += 10;
}

void ob_FZB_6::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  // Tested before the drain, so the count is judged at its peak.
  if (Taim_Sdat > kFiresAbove) surrender();
  if (Taim_Sdat > 0) Taim_Sdat -= 5;
}

void ob_FZB_6::surrender() {
  namespace later = battle_control::later;
  World& w = world();
  if (!battle::mission_running(w)) {
    if (ob_FZB_7* rounds = w.first<ob_FZB_7>()) rounds->Taimer_Xodov = -1;
    const ob_IV_Obnovit* h = battle_control::hub(w);
    // Without a hub the surrender counts for side 1.
    const int side = h ? h->Igrok : 1;
    // The side that gives up is beaten; its division reads the flag at the battle's end.
    (side == 1 ? later::Ataka_D : later::Oborona_D).set_all(w, 1);
    Taim_Sdat = 0;
    return;
  }
  // A result screen already present blocks a second one. The count is then not reset here and
  // simply drains.
  if (later::ob_Pobeda_Miss.count(w) == 0 && later::ob_Lost_Miss.count(w) == 0) {
    later::ob_Lost_Miss.create(w, w.view.x, w.view.y);
    Taim_Sdat = 0;
  }
}

void ob_FZB_6::draw_over(Canvas& c, double sx, double sy) {
  if (Taim_Sdat <= 0) return;
  // One more segment of the ring at each threshold the count has passed.
  static constexpr int kThresholds[9] = {0, 30, 60, 75, 100, 115, 130, 140, 150};
  const int seg = spr(art::kRingSegment);
  for (int i = 0; i < 9; ++i) {
    // A count of 65 has passed 0, 30 and 60 but not 75, so three segments show, at 90, 50 and 10
    // degrees. Nine segments 40 degrees apart close the ring.
    if (Taim_Sdat <= kThresholds[i]) break;
    const double angle = 90 - 40.0 * i;
    c.draw_sprite_ext(seg, 0, sx + lengthdir_x(62, angle), sy + lengthdir_y(62, angle), 1, 1,
                      angle - 90, c_white, 1);
  }
}

void ob_FZB_6::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, Taim_Sdat);
}

// ---- MENU ----

void ob_FZB_9::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  izobr = spr(art::kMenu);
}

bool ob_FZB_9::offered() const {
  // The parent's shown() asks this, so the button loses its drawing, its taps and its place
  // together.
  return battle_control::later::ob_Parametri_Bistr_Boi.count(world()) == 0;
}

void ob_FZB_9::pressed() { battle_control::open_pause_menu(world(), false); }

// ---- DESCRIPTION ----

void ob_FZB_10::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "ОПИСАНИЕ";
  Name_en = "DESCRIPTION";
  izobr = spr(art::kDescription);
}

void ob_FZB_10::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  // In quick and arena battles MENU is absent and DESCRIPTION takes the outer place.
  if (battle_control::later::ob_Parametri_Bistr_Boi.count(world()) > 0) xto = 1320;
}

void ob_FZB_10::pressed() { tabl_parametri_open(world(), 10, 10); }

// ---- MAP ----

void ob_FZB_11::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "КАРТА";
  Name_en = "MAP";
  izobr = spr(art::kMap);
  // Worked out once from the room's size and then reused for every drawing of the map.
  razmer_map = battle_control::minimap_scale(world().room_width(), world().room_height());
}

void ob_FZB_11::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  // State 2 lasts only until this step: it marks a map being closed and falls back to 0, from
  // which the next tap can open it.
  if (Aktiv_Map == 2) Aktiv_Map = 0;
}

void ob_FZB_11::pressed() {
  namespace later = battle_control::later;
  World& w = world();
  battle_control::hub(w)->Aktiv_Blok = 1;
  const bool result_shown = later::ob_Pobeda_Miss.count(w) > 0 || later::ob_Lost_Miss.count(w) > 0;
  // From 0 a tap opens the map, from 1 it closes it. With a result screen up, a tap at 0 gives 2
  // and then 0, so the map stays shut.
  Aktiv_Map = Aktiv_Map == 0 && !result_shown ? 1 : 2;
}

void ob_FZB_11::on_draw(Canvas& c) {
  ob_Osn_Funkcii_ZB::on_draw(c);
  // Drawn outside the parent's shown() test, so an open map stays visible even while its button is
  // hidden.
  if (Aktiv_Map == 1) battle_control::draw_minimap(c, world(), razmer_map);
}

void ob_FZB_11::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, Aktiv_Map, razmer_map);
}

// ---- MISSION ----

void ob_FZB_12::on_create() {
  ob_Osn_Funkcii_ZB::on_create();
  Name_ru = "МИССИЯ";
  Name_en = "MISSION";
  izobr = spr(art::kMission);
}

void ob_FZB_12::open_notebook() {
  World& w = world();
  // Keeps the notebook single, whether the step or a tap asks for it.
  if (battle_control::later::ob_Bloknot_Miss.count(w) == 0)
    battle_control::later::ob_Bloknot_Miss.create(w, w.view.x, w.view.y);
}

void ob_FZB_12::on_step() {
  ob_Osn_Funkcii_ZB::on_step();
  // The briefing shows at the start of every mission.
  if (start_opis == 1) {
    // Cleared before opening, so the briefing comes up once. This path does not raise the lock, as
    // pressed() does.
    start_opis = 0;
    open_notebook();
  }
}

void ob_FZB_12::pressed() {
  World& w = world();
  if (battle_control::later::ob_Bloknot_Miss.count(w) > 0) return;
  battle_control::hub(w)->Aktiv_Blok = 1;
  open_notebook();
}

void ob_FZB_12::draw_over(Canvas& c, double sx, double sy) {
  namespace later = battle_control::later;
  Instance* miss = later::ob_Osn_Miss.first(world());
  // The goal fields are read only after a mission object is found, and the number shows when
  // either flag is 1.
  if (!miss || (later::Celi_1.get(miss) != 1 && later::Celi_6.get(miss) != 1)) return;
  c.set_font(Text_15_M);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, sx + 42, sy - 42, std::to_string(later::Celi_Miss_1.get(miss)), c_white, c_red);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_FZB_12::fields(Archive& a) {
  ob_Osn_Funkcii_ZB::fields(a);
  STALVORN_FIELDS(a, start_opis);
}
