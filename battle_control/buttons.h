#pragma once
// The battle's button row: one parent places and draws every button by the display mode of the
// turn-state hub; each member adds its state, its picture and its tap.
#include <string>

#include "platform/canvas.h"
#include "platform/world.h"

class ob_IV_Obnovit;

// Battle_Menu_Mode values of the hub.
inline constexpr int kFunctionBar = 1;
inline constexpr int kArmyBar = 2;
inline constexpr int kPauseMenu = 10;

class ob_Osn_Funkcii_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Funkcii_ZB, stalvorn::Instance)
 public:
  double xto = 0, yto = 0;  // the place on the screen, from the creation point
  int Aktiv_D = 0;          // 2: remove in the next frame
  std::string Name_ru, Name_en;
  int izobr = -1;  // icon sprite

  void on_create() override;
  void on_step() override;
  void on_step_end() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Is the button on the screen this frame (its bar shown, a human to move)?
  bool shown() const;

 protected:
  // The display mode the button belongs to.
  virtual int bar() const { return kFunctionBar; }
  // A further condition of a member for standing on the screen.
  virtual bool offered() const { return true; }
  // The caption under the button; empty: no plate.
  virtual std::string caption() const;
  // The icon over the round button; the default draws izobr.
  virtual void draw_icon(stalvorn::Canvas& c, double sx, double sy);
  // Drawn over everything else of the button (badges, rings, counters).
  virtual void draw_over(stalvorn::Canvas& c, double sx, double sy) {}
  // Taken on release while shown and the battle lock is 0 (the pause menu overrides taps).
  virtual void pressed() {}
  void on_tap_released() override;

  bool english() const;
  // The screen point of the button's centre in room coordinates.
  double screen_x() const;
  double screen_y() const;
  void draw_caption_plate(stalvorn::Canvas& c, double sx, double sy, const std::string& text);
};

// DEFENCE.
class ob_FZB_1 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_1, ob_Osn_Funkcii_ZB)
 public:
  int Aktiv_F1 = 0;  // Defence_Button_State: 0 not offered, 1 take, 2 leave

  void on_create() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  std::string caption() const override;
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
  void pressed() override;
};

// Class ability.
class ob_FZB_2 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_2, ob_Osn_Funkcii_ZB)
 public:
  int N_Spec_Spos = 0;  // Unit_Class offered, 12 leave the dug-in position
  int Taim_Blok = 0;    // frames of the red flash
  int Taim_Aktiv = 0;   // frames of the green flash

  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  std::string caption() const override;
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
  void pressed() override;
};

// Grenade.
class ob_FZB_3 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_3, ob_Osn_Funkcii_ZB)
 public:
  int N_Spec_Spos = 0;  // Grenade_Kind offered
  int Perezar_RG = 0;   // cooldown shown, turns
  int Signal_AI = 0;    // the computer's press
  int Taim_Aktiv = 0;   // frames of the green flash

  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  std::string caption() const override;
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;
  void pressed() override;

 private:
  void ready_grenade();
};

// The row's placeholder.
class ob_FZB_4 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_4, ob_Osn_Funkcii_ZB)
 public:
  void on_create() override;
};

// SURRENDER, held to confirm.
class ob_FZB_6 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_6, ob_Osn_Funkcii_ZB)
 public:
  int Taim_Sdat = 0;  // Hold_To_Confirm count

  void on_create() override;
  void on_step() override;
  void on_tap_held() override;
  void fields(stalvorn::Archive& a) override;

  static constexpr int kFiresAbove = 159;

 protected:
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;

 private:
  void surrender();
};

// MENU of the army bar: opens the pause menu.
class ob_FZB_9 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_9, ob_Osn_Funkcii_ZB)
 public:
  void on_create() override;

 protected:
  int bar() const override { return kArmyBar; }
  bool offered() const override;
  std::string caption() const override { return {}; }
  void pressed() override;
};

// DESCRIPTION of the army bar: opens and pages the help card.
class ob_FZB_10 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_10, ob_Osn_Funkcii_ZB)
 public:
  void on_create() override;
  void on_step() override;

 protected:
  int bar() const override { return kArmyBar; }
  void pressed() override;
};

// MAP: opens and closes the minimap.
class ob_FZB_11 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_11, ob_Osn_Funkcii_ZB)
 public:
  int Aktiv_Map = 0;      // 0 closed, 1 open, 2 closing
  double razmer_map = 1;  // the minimap's scale, fixed at creation

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void pressed() override;
};

// MISSION: the mission notebook, opened once at the start and on a tap.
class ob_FZB_12 : public ob_Osn_Funkcii_ZB {
  STALVORN_TYPE(ob_FZB_12, ob_Osn_Funkcii_ZB)
 public:
  int start_opis = 1;  // 1 until the notebook has been opened at the start

  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;
  void pressed() override;

 private:
  void open_notebook();
};

namespace battle_control {

// The hub of the running battle, nullptr when none.
ob_IV_Obnovit* hub(stalvorn::World& w);
}  // namespace battle_control
