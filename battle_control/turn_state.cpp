// The turn-state hub and the ARMY button, End Turn, the rounds counter with the three end
// phases, and the experience counter.
#include "battle_control/turn_state.h"

#include <cmath>
#include <string>

#include "battle/cards.h"
#include "battle/field_zones.h"
#include "battle/fog.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/button_art.h"
#include "battle_control/buttons.h"
#include "battle_control/later.h"
#include "battle_control/pause_menu.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/help_card.h"
#include "shell/settings.h"

using stalvorn::Canvas;
using stalvorn::World;

namespace {

// A room coordinate, not a view one: place() sets both x and y to it, without adding the view's
// corner.
constexpr double kOffScreen = -300;
constexpr int kOrange = 2530015;

bool mission_running(const World& w) { return battle_control::later::ob_Osn_Miss.count(w) == 1; }

// Without an ob_Sistem the answer is 0; the drawing code below takes 1 as English and anything
// else as Russian.
int language(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s ? s->lang : 0;
}

// Is the side to move played by the computer?
bool computer_side_to_move(const World& w, int side) {
  // The mere presence of the computer object decides it: ob_AI_Atak plays side 1, ob_AI_Obor side
  // 2. With neither in the world both sides are played by hand.
  return (side == 1 && w.count<ob_AI_Atak>() > 0) || (side == 2 && w.count<ob_AI_Obor>() > 0);
}

// A button of the row stands at its screen place while shown, else off the screen.
void place(stalvorn::Instance& b, bool shown, int sx, int sy) {
  // Called every step, because x and y are room coordinates and the view may have moved: with the
  // view at x 400, a button whose screen place is 1490 stands at 1890.
  const World& w = b.world();
  b.x = shown ? w.view.x + sx : kOffScreen;
  b.y = shown ? w.view.y + sy : kOffScreen;
}

// A button's screen place is where it was created in the view (a creator may overwrite it);
// the row is drawn over the field.
void take_screen_place(stalvorn::Instance& b, int& sx, int& sy) {
  // Must run in on_create, before the first place(): once a button has been hidden, its x and y no
  // longer tell where it belongs. Fractions of a pixel are cut off.
  sx = static_cast<int>(b.x - b.world().view.x);
  sy = static_cast<int>(b.y - b.world().view.y);
  b.depth = -9000;
}

int round_button() { return stalvorn::Assets::get().find_sprite("ris_KnopMeny_A"); }

void draw_button(Canvas& c, double x, double y, double xscale) {
  // A negative index means the picture was not found; the button is then left undrawn.
  if (const int s = round_button(); s >= 0)
    c.draw_sprite_ext(s, 0, x, y, xscale, 1, 0, 16777215, 1);
}

// The flip shared by the ARMY button and End Turn's hourglass: narrows, flips, snaps back.
void flip_step(int& turning, double& scale, int& step) {
  if (turning != 1) return;
  // From 1 the scale falls to 0.01 in the 9th step, turns negative (mirrored) in the 10th and
  // stands at -0.87 after the 17th. The 18th step resets all three values, so one request gives
  // exactly one flip and the next starts from a whole picture.
  scale -= 0.11;
  ++step;
  if (step > 17) {
    scale = 1;
    step = 0;
    turning = 0;
  }
}

void outlined(Canvas& c, double x, double y, const std::string& text, stalvorn::Font font, int fill,
              int outline) {
  c.set_font(font);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_middle);
  skr_Draw_Text(c, x, y, text, fill, outline);
}

// An hourglass in outline polygons, narrowed by the flip.
void draw_hourglass(Canvas& c, double x, double y, double xs) {
  c.set_alpha(1);
  c.set_colour(3158064);
  c.draw_polygon({{x - 22 * xs, y - 28}, {x + 22 * xs, y - 28}, {x, y}});
  c.draw_polygon({{x, y}, {x - 22 * xs, y + 28}, {x + 22 * xs, y + 28}});
  c.set_colour(4235519);
  c.draw_polygon({{x - 12 * xs, y - 20}, {x + 12 * xs, y - 20}, {x, y - 4}});
  c.draw_polygon({{x, y + 10}, {x - 16 * xs, y + 24}, {x + 16 * xs, y + 24}});
  c.set_colour(3158064);
  // The bars take the absolute scale, so that their left edge stays left of the right one while
  // the flip is negative; the triangles may simply mirror.
  c.draw_rectangle(x - 26 * std::abs(xs), y - 32, x + 26 * std::abs(xs), y - 28, false);
  c.draw_rectangle(x - 26 * std::abs(xs), y + 28, x + 26 * std::abs(xs), y + 32, false);
}

}  // namespace

// ---- ob_IV_Obnovit ----

void ob_IV_Obnovit::on_create() {
  Aktiv_Blok = 5;
  Igrok = 1;
  Aktiv_M = 1;
  take_screen_place(*this, xto, yto);
  sprite_index = round_button();
}

// funkc is worked out anew each step from Igrok, so a hand-over needs to change only Igrok: the
// buttons' shown() tests follow after the hub's next step.
void ob_IV_Obnovit::on_step() {
  World& w = world();
  if (Aktiv_Blok > 0) --Aktiv_Blok;
  funkc = computer_side_to_move(w, Igrok) ? 1 : 0;
  place(*this, funkc == 0, xto, yto);
  flip_step(Akti_Animation, taim_oborot, chag_Oborot);
}

// Outside missions the tap switches between the function bar (1) and the army bar (2). It is
// refused while the lock runs, in the pause menu and during the computer's turn.
void ob_IV_Obnovit::on_tap_released() {
  World& w = world();
  if (Aktiv_Blok != 0 || Aktiv_M >= 10 || funkc != 0) return;
  if (mission_running(w)) {
    battle_control::open_pause_menu(w, true);
    return;
  }
  if (Aktiv_M == 1) {
    Aktiv_M = 2;
  } else {
    Aktiv_M = 1;
    w.each<ob_Tabl_Parametri>([](ob_Tabl_Parametri& t) { t.Aktiv_D = 2; });
  }
  Akti_Animation = 1;
  // Done in both directions of the switch, so no card or landing zone stays active from the bar
  // just left.
  w.each<battle::ob_Osn_Ikon_Vigruzki>([](battle::ob_Osn_Ikon_Vigruzki& c) {
    c.Aktiv = 0;
    c.Aktiv_ZV = 0;
  });
  w.each<battle::ob_Osn_Zona_Visadki>([](battle::ob_Osn_Zona_Visadki& z) { z.Aktiv = 0; });
}

void ob_IV_Obnovit::on_draw(Canvas& c) {
  if (funkc != 0) return;
  World& w = world();
  const bool en = language(w) == 1;
  draw_button(c, x, y, Aktiv_M == 10 ? 1 : taim_oborot);
  // The menu icon in the pause menu and wherever a mission runs (there the button opens it).
  if (Aktiv_M == 10 || mission_running(w)) {
    if (const int s = stalvorn::Assets::get().find_sprite(battle_control::art::kMenu); s >= 0)
      c.draw_sprite_ext(s, 0, x, y, Aktiv_M == 10 ? 1 : taim_oborot, 1, 0, 16777215, 1);
    if (Aktiv_M == 10) return;
  }
  // The army: three small flags on poles, under the flip.
  c.set_alpha(1);
  // Offsets and flag widths are both multiplied by the flip scale: the middle pole stays at x
  // while the outer two close in on it and change sides. A mission skips the loop, having the menu
  // icon instead.
  for (int k = -1; k <= 1 && !mission_running(w); ++k) {
    const double px = x + k * 16 * taim_oborot;
    c.set_colour(3158064);
    c.draw_line(px, y - 22, px, y + 24, 3);
    c.set_colour(k == 0 ? 255 : 2263842);
    c.draw_polygon({{px, y - 22}, {px + 16 * taim_oborot, y - 15}, {px, y - 8}});
  }
  // Once the battle's end has begun, neither the fuel nor the button's label is drawn.
  if (ob_FZB_7* rounds = w.first<ob_FZB_7>(); rounds && rounds->Stop_Boi != 0) return;
  // The army bar shows the fuel of the side to move, read from its HQ's fields, or 0 if there are
  // none.
  if (Aktiv_M == 2) {
    const BattleHqFields* hq = battle::battle_hq_fields(w, Igrok);
    const double bx = x - 90;
    if (const int s = stalvorn::Assets::get().find_sprite("ris_ZU_Toplivo"); s >= 0)
      c.draw_sprite_ext(s, 0, bx, y, 1.3, 1.3, 0, 16777215, 1);
    outlined(c, bx, y - 26, std::to_string(hq ? hq->Toplivo : 0), stalvorn::Text_20_C, 0, 16777215);
  } else if (!mission_running(w)) {
    if (const int s = stalvorn::Assets::get().find_sprite("ris_KnopMeny_B"); s >= 0)
      c.draw_sprite_ext(s, 0, x, y + 62, 0.7, 0.7, 0, 16777215, 1);
    outlined(c, x, y + 62, en ? Name_en : Name_ru, stalvorn::Text_12_T, kOrange, 0);
  }
}

// xto and yto have to be stored as well: a hidden button's x and y hold only the off-screen place.
void ob_IV_Obnovit::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Aktiv_Blok, Aktiv_M, funkc, Akti_Animation, taim_oborot, chag_Oborot,
                  Name_ru, Name_en, xto, yto);
  a.sprite("izobr", izobr);
}

// ---- ob_FZB_8: End Turn ----

void ob_FZB_8::on_create() {
  take_screen_place(*this, xto, yto);
  sprite_index = round_button();
}

bool ob_FZB_8::shown() const {
  const ob_IV_Obnovit* hub = world().first<ob_IV_Obnovit>();
  return hub && hub->funkc == 0 && hub->Aktiv_M == 1;
}

// The computer's click arrives as Signal_AI = 1. Visibility is not asked for, since the button is
// hidden during the computer's turn. The end of the battle is tested before the lock, so a late
// press is cleared at once rather than kept waiting.
void ob_FZB_8::on_step() {
  World& w = world();
  place(*this, shown(), xto, yto);
  flip_step(Akti_Animation, taim_oborot, chag_Oborot);
  if (Signal_AI != 1) return;
  const ob_FZB_7* rounds = w.first<ob_FZB_7>();
  if (rounds && rounds->Taimer_Xodov < 0) {
    Signal_AI = 0;  // the battle is over: the press is dropped
    return;
  }
  if (battle::input_lock(w) != 0) return;  // held until the lock has run out
  Signal_AI = 0;
  hand_over(false);
}

// Unlike the computer's click, a tap made under the lock is lost, not held.
void ob_FZB_8::on_tap_released() {
  World& w = world();
  if (!shown() || battle::input_lock(w) != 0) return;
  const ob_FZB_7* rounds = w.first<ob_FZB_7>();
  if (rounds && rounds->Taimer_Xodov < 0) return;
  hand_over(true);
}

// Passes the turn to the other side in one call: wakes the next computer, counts the round, clears
// the buttons' and units' turn state, then changes Igrok and sets the new turn's flags. Without a
// hub nothing happens.
void ob_FZB_8::hand_over(bool by_human) {
  World& w = world();
  ob_IV_Obnovit* hub = w.first<ob_IV_Obnovit>();
  if (!hub) return;
  // Kept in a local because Igrok changes halfway through, while later steps still need the side
  // that ended.
  const int ending = hub->Igrok;
  const int starting = ending == 1 ? 2 : 1;
  ob_Osn_AI_ZB* next_ai = ending == 1 ? static_cast<ob_Osn_AI_ZB*>(w.first<ob_AI_Obor>())
                                      : static_cast<ob_Osn_AI_ZB*>(w.first<ob_AI_Atak>());
  if (next_ai) {
    const ob_Sistem* sys = w.first<ob_Sistem>();
    // The faster rate is only for watching the computer after a human's tap, with Skor_boia at 2
    // and outside quick battles. The last line of this method takes it back when the computer
    // clicks.
    if (by_human && sys && sys->Skor_boia == 2 && w.fps() == 30 &&
        battle_control::later::ob_Parametri_Bistr_Boi.count(w) == 0)
      w.set_fps(60);
    next_ai->Osn_posl_deist = 1;
    ++next_ai->Taim_Xodov;
  }
  // A round is over only when side 2 ends. Starting from 8, the eighth such end leaves 0, which is
  // still played; the ninth gives -1 and starts the end in ob_FZB_7.
  if (ending == 2) {
    if (mission_running(w)) {
      stalvorn::Instance* m = battle_control::later::ob_Osn_Miss.first(w);
      if (int* turns = battle_control::later::Celi_Miss_1.of(m)) --*turns;
    }
    if (ob_FZB_7* rounds = w.first<ob_FZB_7>()) --rounds->Taimer_Xodov;
  }
  w.each<ob_FZB_1>([](ob_FZB_1& b) { b.Aktiv_F1 = 0; });
  w.each<ob_FZB_2>([](ob_FZB_2& b) { b.N_Spec_Spos = 0; });
  w.each<ob_FZB_3>([](ob_FZB_3& b) { b.N_Spec_Spos = 0; });
  w.each<ob_Osn_Units>([ending](ob_Osn_Units& u) {
    u.Aktiv_Vid_Tumsn_Voini = 0;
    u.Aktiv_Go = 0;
    u.Aktiv_IDTI = 0;
    u.Aktiv_At = 0;
    // Side 2's end leaves these to the units of side 1, whose turn they belong to.
    if (ending == 1) {
      u.snat_oborony = 0;
      u.Aktiv_Skil_Vibor = 0;
      u.Aktiv_ATAKA = 0;
    }
  });
  // The starting side is passed explicitly, as Igrok still names the ending one here.
  battle::reset_fog(w, starting);
  hub->Igrok = starting;
  battle::remove_markers(w, true, true);
  // Fuel left unspent is not carried over to the side's next turn.
  if (BattleHqFields* hq = battle::battle_hq_fields(w, ending)) hq->Toplivo = 0;
  // Turn_Start_Flags: written through the side parents, the new side's HQ included.
  if (starting == 2) {
    // When side 1 ends, the defender's units get Aktiv_PZX for their own turn and the attacker's
    // get Aktiv_PZ_Kontr_Ataki for the enemy's; the other branch mirrors this.
    w.each<ob_Osn_Units_Ob>([](ob_Osn_Units& u) { u.Aktiv_PZX = 1; });
    w.each<ob_Osn_Units_At>([](ob_Osn_Units& u) { u.Aktiv_PZ_Kontr_Ataki = 1; });
  } else {
    w.each<ob_Osn_Units_At>([](ob_Osn_Units& u) { u.Aktiv_PZX = 1; });
    w.each<ob_Osn_Units_Ob>([](ob_Osn_Units& u) { u.Aktiv_PZ_Kontr_Ataki = 1; });
  }
  // A flip already running is not restarted, and in that case no new lock is set either.
  if (Akti_Animation == 0) {
    battle::set_input_lock(w, 2);
    Akti_Animation = 1;
  }
  if (!by_human && w.fps() == 60) w.set_fps(30);
}

void ob_FZB_8::on_draw(Canvas& c) {
  if (!shown()) return;
  draw_button(c, x, y, 1);
  // Only the hourglass takes the flip scale; the round button beneath stays at full width.
  draw_hourglass(c, x, y, taim_oborot);
}

void ob_FZB_8::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Signal_AI, Akti_Animation, taim_oborot, chag_Oborot, xto, yto);
}

// ---- ob_FZB_7: rounds and the end ----

void ob_FZB_7::on_create() {
  // A mission keeps its own turn count, so the rounds are set too high to run out, and shown()
  // hides them.
  Taimer_Xodov = mission_running(world()) ? 999999 : 8;
  take_screen_place(*this, xto, yto);
}

bool ob_FZB_7::shown() const {
  const World& w = world();
  const ob_IV_Obnovit* hub = w.first<ob_IV_Obnovit>();
  return !mission_running(w) && hub && hub->funkc == 0 && hub->Aktiv_M == 1;
}

void ob_FZB_7::on_step() {
  World& w = world();
  place(*this, shown(), xto, yto);
  // The change to -2 makes this block run once, and any negative value also stops further
  // hand-overs. Leaving mode 1 hides End Turn, the rounds and the experience; the lock of 100
  // keeps the hub from being tapped back.
  if (Taimer_Xodov == -1) {
    Stop_Boi = 1;
    Taimer_Xodov = -2;
    if (ob_IV_Obnovit* hub = w.first<ob_IV_Obnovit>()) {
      hub->Aktiv_M = 2;
      hub->Aktiv_Blok = 100;
    }
  }
  // Counted from the step that saw -1: Stop_Boi is 1 in steps one and two, 2 in step three, 3 in
  // step four. It goes on rising afterwards, so the test for 3 holds in a single step and
  // Aktiv_Perexod is set once.
  if (Stop_Boi > 0) ++Taim_SB;
  if (Taim_SB > 2) ++Stop_Boi;
  if (Stop_Boi == 3) {
    if (ob_Parametri_Games_Sxvatka* p = w.first<ob_Parametri_Games_Sxvatka>()) p->Aktiv_Perexod = 3;
  }
}

void ob_FZB_7::on_draw(Canvas& c) {
  if (!shown()) return;
  const bool en = language(world()) == 1;
  draw_button(c, x, y, 1);
  outlined(c, x, y + 58, en ? "REMAINED" : "ОСТАЛОСЬ", stalvorn::Text_12_T, kOrange, 0);
  // The negative values are end markers, not rounds, and are not shown.
  if (Taimer_Xodov >= 0)
    outlined(c, x, y, std::to_string(Taimer_Xodov), stalvorn::Text_15_M, kOrange, 0);
}

void ob_FZB_7::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taimer_Xodov, Stop_Boi, Taim_SB, xto, yto);
}

// ---- ob_FZB_5: experience ----

void ob_FZB_5::on_create() { take_screen_place(*this, xto, yto); }

bool ob_FZB_5::shown() const {
  const ob_IV_Obnovit* hub = world().first<ob_IV_Obnovit>();
  return hub && hub->funkc == 0 && hub->Aktiv_M == 1;
}

void ob_FZB_5::on_step() { place(*this, shown(), xto, yto); }

void ob_FZB_5::on_draw(Canvas& c) {
  if (!shown()) return;
  // Needs no null test: shown() has just found the hub.
  const ob_IV_Obnovit* hub = world().first<ob_IV_Obnovit>();
  draw_button(c, x, y, 1);
  if (const int s = stalvorn::Assets::get().find_sprite("ris_ZU_Nayka"); s >= 0)
    c.draw_sprite_ext(s, 0, x, y + 30, 1, 1, 0, 16777215, 1);
  // One counter serves both sides, switching to the other side's total as soon as Igrok changes.
  outlined(c, x, y - 6, std::to_string(hub->Igrok == 1 ? Opit_AT : Opit_OB), stalvorn::Text_20_C,
           65535, 0);
}

void ob_FZB_5::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Opit_AT, Opit_OB, xto, yto);
}
