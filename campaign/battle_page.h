#pragma once
// The battle years of the campaign and the battle page of the national map's bar: the
// scheduler, the three battle slots and the BATTLE / Surrender button.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "strategic_map/bar.h"

// Battle_Year_Schedule.
class ob_Osn_GK_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_GK_Miss, stalvorn::Instance)
 public:
  int Data_Bitvi = 1910;    // the next battle year
  int Aktivirovat_XOD = 0;  // 1: the page is open for Data_Bitvi
  int dop_kor_data = 0;     // the last draw, 1 or 2
  int x_dop_korektr = 0;    // the correction carried into the next interval

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Mission_Battle_Slot; never created by itself.
class ob_Miss_Osn_Div : public stalvorn::Instance {
  STALVORN_TYPE(ob_Miss_Osn_Div, stalvorn::Instance)
 public:
  int Mesto = 0;
  int Sila = 0;  // strength of the division placed; 0 empty
  int Izobr_Sch = -1;
  int nomer_Anim = 0;
  int Aktivator_Vibor = 0;  // 1 armed
  int Ogranic = 0;          // Class_Restriction shown
  std::string Name_ru, Name_en;
  int cvet_Ak = 0;
  int cvet_vzyat = 0;  // 1 once the player's colour has been taken
  double xto = 0, yto = 0;

  void on_create() override;
  void on_step() override;
  void on_tap_pressed() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Does this Difficulty_Mode show the slot?
  bool in_play() const;

 protected:
  void set_up(int place, const char* ru, const char* en, double sx);
};

class ob_Miss_Div1 : public ob_Miss_Osn_Div {
  STALVORN_TYPE(ob_Miss_Div1, ob_Miss_Osn_Div)
 public:
  void on_create() override;
};
class ob_Miss_Div2 : public ob_Miss_Osn_Div {
  STALVORN_TYPE(ob_Miss_Div2, ob_Miss_Osn_Div)
 public:
  void on_create() override;
};
class ob_Miss_Div3 : public ob_Miss_Osn_Div {
  STALVORN_TYPE(ob_Miss_Div3, ob_Miss_Osn_Div)
 public:
  void on_create() override;
};
// The fourth slot a division may be sent to: no loader creates it, so a division sent there
// fills nothing.
class ob_Miss_Div4 : public ob_Miss_Osn_Div {
  STALVORN_TYPE(ob_Miss_Div4, ob_Miss_Osn_Div)
 public:
  void on_create() override;
};

// BATTLE while a slot holds a division, Surrender (held) while none does.
class ob_Miss_Vstup_V_Boi : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_Miss_Vstup_V_Boi, ob_Osnova_Menu_Map)
 public:
  int Mesto = 0;    // the armed slot, 0 none
  int Ogranic = 0;  // the armed slot's restriction
  int Taim_Sdat = 0;

  void on_create() override;
  void on_step() override;
  void on_tap_held() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void released() override;
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;

 private:
  bool any_filled() const;
  void surrender();
};
