#pragma once
// The bar's other members: the resource pools, End Turn and the calendar, the in-game menu, the
// battle map's loot counters and outcome controls. Each stands on its page with its caption and
// icon and holds its fields; what the pools do is in pools.cpp, End Turn and the calendar in
// turn_cycle.cpp, the battle map's outcome controls in outcome.cpp.
#include "strategic_map/bar.h"

// TOWN: holds the Industry_Points.
class ob_MM_Stroit : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Stroit, ob_Osnova_Menu_Map)
 public:
  int Stroi_Ig_1 = 200;  // Industry_Points
  int Stroik_Dox_1 = 0;  // last income
  int Aktiv_SD = 0;      // income display: frames shown so far, 0 off
  int taim_SD = 155;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  bool on_page(int page) const override;
  void released() override;

 private:
  static void bring_a_city_into_view(stalvorn::World& w);
};

// SCIENCE: holds the Science_Points.
class ob_MM_Nauka : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Nauka, ob_Osnova_Menu_Map)
 public:
  int Nauk_Ig_1 = 1200;  // Science_Points
  int Stroik_Dox_1 = 0;
  int Aktiv_SD = 0;

  void on_create() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  bool on_page(int page) const override;
  void released() override;
};

// CREATE (city page): holds the Army_Points.
class ob_MM_Naim_Div : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Naim_Div, ob_Osnova_Menu_Map)
 public:
  int Ress_Ig_1 = 550;  // Army_Points; 750 for France
  int Stroik_Dox_1 = 0;
  int Aktiv_SD = 0;

  void on_create() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void released() override;
};

// REINFORCE (city page).
class ob_MM_Apgr_Div : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Apgr_Div, ob_Osnova_Menu_Map)
 public:
  int apgr_Arm = 0, apgr_PP = 0;  // the upgrade's price in army and in industry points

  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void released() override;
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;
};

// End Turn: icon only; on a battle map also on the army page.
class ob_MM_Konec_Xoda : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Konec_Xoda, ob_Osnova_Menu_Map)
 public:
  int Aktivaror_XODA = 0;
  int Signal_AI = 0;  // Computer_Click
  int Akti_Animation = 0, chag_Oborot = 0;
  double taim_oborot = 1;

  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  bool on_page(int page) const override;
  std::string caption() const override { return {}; }
  void released() override;
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;

 private:
  void start_flip();
};

// The calendar (national map, main bar).
class ob_MM_Vremia_Game : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Vremia_Game, ob_Osnova_Menu_Map)
 public:
  int God = 1907, Mes = 1, Den = 1;
  int Plus_Mes = 0, Taimer_Xodov = 0, Xodov_Ostalos = 0;
  double tt_tx = 0;

  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
  void on_load() override;

 protected:
  bool on_page(int page) const override;
  std::string caption() const override { return {}; }  // drawn above the date instead
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
};

namespace strategic_map {
// May the in-game menu save now? On a national map only while more than three turns are left
// before the battle year; on a battle map always.
bool menu_may_save(const stalvorn::World& w);
// SAVE's and EXIT's write: the bar back on its main page, then the autosave. On a failed write
// the menu stays open and the button flashes red; false then.
bool menu_save(stalvorn::World& w, ob_Osnova_Menu_Map& button);
// LOAD's: the autosave, when there is one, at the end of the frame.
void load_autosave(stalvorn::World& w);
}  // namespace strategic_map

// The in-game menu's buttons (page 15) show a label on the button instead of an icon.
class ob_Osn_MM_Menu_Knopka : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_Osn_MM_Menu_Knopka, ob_Osnova_Menu_Map)
 protected:
  struct Label {
    std::string text;
    int colour = 0;
  };
  virtual Label label() const { return {}; }
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
};

class ob_MM_Save_Exit : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Save_Exit, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

class ob_MM_Save : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Save, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;

 protected:
  Label label() const override;
  void released() override;
};

class ob_MM_Load : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Load, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

class ob_MM_Sound : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Sound, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

class ob_MM_Kacestvo : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Kacestvo, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

class ob_MM_Avtoboi : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Avtoboi, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

// The battle page's load of the save made a year before the battle.
class ob_MM_Load_ZB : public ob_Osn_MM_Menu_Knopka {
  STALVORN_TYPE(ob_MM_Load_ZB, ob_Osn_MM_Menu_Knopka)
 public:
  void on_create() override;

 protected:
  Label label() const override;
  void released() override;
};

// A battle map's loot counter: plate, icon, and a lower plate with the amount gathered.
class ob_Osn_MM_Razg : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_Osn_MM_Razg, ob_Osnova_Menu_Map)
 public:
  int Taim_Zvuk = 0;  // frames to the next ambient battle sound

 protected:
  virtual int amount() const { return 0; }
  virtual int resource() const { return 0; }  // frame of the resource icon
  std::string caption() const override { return {}; }
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;

 public:
  void fields(stalvorn::Archive& a) override;
};

class ob_MM_Razg_Stroi : public ob_Osn_MM_Razg {
  STALVORN_TYPE(ob_MM_Razg_Stroi, ob_Osn_MM_Razg)
 public:
  void on_create() override;
  // The ambient battle sounds, on every page.
  void on_step() override;

 protected:
  int amount() const override;
  int resource() const override;
};

class ob_MM_Razg_Arm : public ob_Osn_MM_Razg {
  STALVORN_TYPE(ob_MM_Razg_Arm, ob_Osn_MM_Razg)
 public:
  void on_create() override;

 protected:
  int amount() const override;
  int resource() const override;
};

class ob_MM_Razg_Nauk : public ob_Osn_MM_Razg {
  STALVORN_TYPE(ob_MM_Razg_Nauk, ob_Osn_MM_Razg)
 public:
  void on_create() override;

 protected:
  int amount() const override;
  int resource() const override;
};

namespace strategic_map {
// The victory bar's percentage of side 1's strength in both sides': 50 while neither has any,
// 0 or 100 while only one has, else rounded up.
int victory_percent(int side_1, int side_2);
// The bar's colour by percentage: red up to 30, yellow to 54, light green to 75, green above.
int victory_band_colour(int percent);
// A battle map ends: texture memory released, the Battle_Outcome (1 victory, 2 defeat) into the
// battle result record, the map discarded once it is left, and on to the campaign map. False when
// this build has no campaign map to go to; nothing is changed then.
bool leave_battle_map(stalvorn::World& w, int outcome);
}  // namespace strategic_map

// The victory bar "% Victory" across the top of a battle map.
class ob_MM_Procent_Pobedi : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Procent_Pobedi, ob_Osnova_Menu_Map)
 public:
  int Max_Vess_G1 = 0, Max_Vess_G2 = 0, Max_Vess_G1_Max = 0;
  int Proc_Pob = 50;
  int start_raschet = 1;  // 1 until the map's outcome has been decided

  void on_create() override;
  // Evaluated after every update of the frame, so that it reads the sums once each division has
  // had its turn to add.
  void on_step_end() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  bool on_page(int page) const override;

 private:
  bool campaign_map_expected_ = false;  // the game told the campaign map is near
};

// WORLD on a battle map: armed at 100 percent, it blinks and collects the victory.
class ob_Pobeda_VGK : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_Pobeda_VGK, ob_Osnova_Menu_Map)
 public:
  int Aktiv_P = 0;      // 1 armed
  int blink = 0;        // grows by 5 a frame on page 1 while armed
  int blink_phase = 0;  // 1: plate tinted red, icon green

  void on_create() override;
  void on_step() override;
  void on_tap_pressed() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  // At 100 percent: the world icon, and the tap collects the victory.
  void arm();
};

// SURRENDER on a battle map, held to confirm.
class ob_MM_Otstup_GK : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Otstup_GK, ob_Osnova_Menu_Map)
 public:
  int Taim_Sdat = 0;  // Hold_To_Confirm count

  void on_create() override;
  void on_step() override;
  void on_tap_held() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;
};
