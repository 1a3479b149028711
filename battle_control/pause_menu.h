#pragma once
// The battle's pause menu: BACK, the sound and computer-speed switches, and either the help card
// (in a mission) or the loading of the global-map save (outside missions).
#include "battle_control/buttons.h"

// The whole-state save the pause menu loads.
inline constexpr const char* kAutosaveFile = "avtoSK.save";

class ob_Osn_Pause_Button : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_Osn_Pause_Button, ob_Osn_Funkcii_ZB)
 protected:
  int bar() const override { return kPauseMenu; }
  // The label drawn on the button itself, in its font and colour; empty: none.
  struct Label {
    std::string text;
    int colour = 0;
    stalvorn::Font font = stalvorn::Text_20_C;
  };
  virtual Label label() const { return {}; }
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
  // Pause-menu taps are taken whatever the battle lock (DESCRIPTION excepted).
  void on_tap_released() override;
  virtual bool needs_free_lock() const { return false; }
};

class ob_FZB_M_Nazad : public ob_Osn_Pause_Button {
  STALVORN_TYPE(ob_FZB_M_Nazad, ob_Osn_Pause_Button)
 public:
  void on_create() override;

 protected:
  void pressed() override;
};

class ob_FZB_M_Load : public ob_Osn_Pause_Button {
  STALVORN_TYPE(ob_FZB_M_Load, ob_Osn_Pause_Button)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void pressed() override;
};

class ob_FZB_M_Sound : public ob_Osn_Pause_Button {
  STALVORN_TYPE(ob_FZB_M_Sound, ob_Osn_Pause_Button)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void pressed() override;
};

class ob_FZB_M_Video : public ob_Osn_Pause_Button {
  STALVORN_TYPE(ob_FZB_M_Video, ob_Osn_Pause_Button)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void pressed() override;
};

class ob_FZB_M_Opis : public ob_Osn_Pause_Button {
  STALVORN_TYPE(ob_FZB_M_Opis, ob_Osn_Pause_Button)
 public:
  void on_create() override;

 protected:
  bool needs_free_lock() const override { return true; }
  void pressed() override;
};

namespace battle_control {

// Opens the pause menu: mode 10 and its four buttons, right to left at x 1320, 1120, 920, 720 of
// the view, y 810: in a mission BACK, SOUND, SPEED AI, DESCRIPTION; else BACK, LOAD, SPEED AI,
// SOUND.
void open_pause_menu(stalvorn::World& w, bool mission);

}  // namespace battle_control
