/*
 * Opens the battle's pause menu and carries out its taps. open_pause_menu switches the hub to the
 * pause mode and creates a row of four buttons; a tap passes the gate in on_tap_released and then
 * reaches the button's own pressed(). BACK undoes both halves of the opening, the mode and the
 * buttons. The sound and speed settings live in ob_Sistem, so their buttons keep no copy and read
 * the current value whenever a label is asked for.
 */
#include "battle_control/pause_menu.h"

#include "battle_control/button_art.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shell/draw_helpers.h"
#include "shell/write_notice.h"
#include "shell/help_card.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace battle_control {

void open_pause_menu(World& w, bool mission) {
  if (ob_IV_Obnovit* h = hub(w)) h->Aktiv_M = kPauseMenu;
  const double y = w.view.y + 810;
  auto at = [&](double screen_x) { return w.view.x + screen_x; };
  // Positions are room coordinates taken from the view at this moment: with view.x at 500, BACK is
  // created at x 1820.
  w.create<ob_FZB_M_Nazad>(at(1320), y);
  if (mission) {
    w.create<ob_FZB_M_Sound>(at(1120), y);
    w.create<ob_FZB_M_Video>(at(920), y);
    w.create<ob_FZB_M_Opis>(at(720), y);
  } else {
    w.create<ob_FZB_M_Load>(at(1120), y);
    w.create<ob_FZB_M_Video>(at(920), y);
    w.create<ob_FZB_M_Sound>(at(720), y);
  }
}

}  // namespace battle_control

void ob_Osn_Pause_Button::draw_icon(Canvas& c, double sx, double sy) {
  const Label l = label();
  // BACK and DESCRIPTION give no label, so they keep the parent's full-size icon.
  if (l.text.empty()) {
    ob_Osn_Funkcii_ZB::draw_icon(c, sx, sy);
    return;
  }
  // A smaller icon above its label, so that both read.
  if (izobr >= 0) c.draw_sprite_ext(izobr, 0, sx, sy - 13, 0.62, 0.62, 0, c_white, 1);
  c.set_font(l.font);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, sx, sy + 22, l.text, l.colour, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Pause_Button::on_tap_released() {
  if (!shown()) return;
  const ob_IV_Obnovit* h = battle_control::hub(world());
  // Without a hub the lock cannot be read, so a button that needs it free ignores the tap, while
  // the others go on.
  if (needs_free_lock() && (!h || h->Aktiv_Blok != 0)) return;
  pressed();
}

// ---- BACK ----

void ob_FZB_M_Nazad::on_create() {
  ob_Osn_Pause_Button::on_create();
  Name_ru = "НАЗАД";
  Name_en = "BACK";
  izobr = spr(battle_control::art::kBack);
}

void ob_FZB_M_Nazad::pressed() {
  World& w = world();
  if (ob_IV_Obnovit* h = battle_control::hub(w)) h->Aktiv_M = kFunctionBar;
  // Going through the parent type reaches whichever set of buttons was created, so BACK need not
  // know whether this is a mission.
  w.each<ob_Osn_Pause_Button>([](ob_Osn_Pause_Button& b) { b.Aktiv_D = 2; });
  tabl_parametri_close(w);
}

// ---- LOAD ----

void ob_FZB_M_Load::on_create() {
  ob_Osn_Pause_Button::on_create();
  Name_ru = "ЗАГРУЗИТЬ";
  Name_en = "LOADING";
  izobr = spr(battle_control::art::kLoad);
}

ob_Osn_Pause_Button::Label ob_FZB_M_Load::label() const { return {"LOAD", c_red, Text_20_C}; }

void ob_FZB_M_Load::pressed() {
  World& w = world();
  const std::optional<std::string> text = w.files().read(kAutosaveFile);
  // Leaving here, before the sound groups are touched, keeps the battle's sounds when there is no
  // save.
  if (!text) {
    shell::tell_save_not_loaded(w, true);
    return;
  }
  w.audio().unload_group(1);
  w.audio().load_group(2);
  // A damaged save leaves the battle running as it was, with its sounds, and says so.
  w.load_state_at_frame_end(*text, [&w](bool ok) {
    // This runs after pressed() has returned, so it captures the world and not the button. On
    // failure it undoes the group swap made above.
    if (ok) return;
    w.audio().unload_group(2);
    w.audio().load_group(1);
    shell::tell_save_not_loaded(w, false);
  });
}

// ---- SOUND ----

void ob_FZB_M_Sound::on_create() {
  ob_Osn_Pause_Button::on_create();
  Name_ru = "ЗВУК";
  Name_en = "SOUND";
  izobr = spr(battle_control::art::kSound);
}

ob_Osn_Pause_Button::Label ob_FZB_M_Sound::label() const {
  const ob_Sistem* s = world().first<ob_Sistem>();
  // With no ob_Sistem the label reads Off.
  const bool on = s && s->Audio == 1;
  if (english()) return {on ? "On" : "Off", on ? c_green : c_red, Text_20_C};
  return {on ? "Вкл" : "Выкл", on ? c_green : c_red, Text_20_C};
}

void ob_FZB_M_Sound::pressed() {
  if (ob_Sistem* s = world().first<ob_Sistem>()) {
    s->Audio = s->Audio == 1 ? 0 : 1;
    s->Save_parametri = 1;
  }
}

// ---- SPEED AI ----

void ob_FZB_M_Video::on_create() {
  ob_Osn_Pause_Button::on_create();
  Name_ru = "СКОРОСТЬ ИИ";
  Name_en = "SPEED AI";
  izobr = spr(battle_control::art::kSpeed);
}

ob_Osn_Pause_Button::Label ob_FZB_M_Video::label() const {
  const ob_Sistem* s = world().first<ob_Sistem>();
  const bool fast = s && s->Skor_boia == 2;
  return {fast ? "x2" : "x1", fast ? c_red : c_green, Text_25_C};
}

void ob_FZB_M_Video::pressed() {
  if (ob_Sistem* s = world().first<ob_Sistem>()) {
    // Anything but 2 becomes 2, in step with the label, which shows x1 for every value but 2.
    s->Skor_boia = s->Skor_boia == 2 ? 1 : 2;
    s->Save_parametri = 1;
  }
}

// ---- DESCRIPTION ----

void ob_FZB_M_Opis::on_create() {
  ob_Osn_Pause_Button::on_create();
  Name_ru = "ОПИСАНИЕ";
  Name_en = "DESCRIPTION";
  izobr = spr(battle_control::art::kDescription);
}

void ob_FZB_M_Opis::pressed() {
  World& w = world();
  tabl_parametri_open(w, w.view.x + 10, w.view.y + 10);
}
