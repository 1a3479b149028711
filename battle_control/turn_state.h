#pragma once
// The battle's turn state and the buttons that drive it: the hub, End Turn, the rounds counter
// and the experience counter.
#include <string>

#include "platform/world.h"

// The battle HUD hub, holding the Battle_Turn_State; one per battle.
class ob_IV_Obnovit : public stalvorn::Instance {
  STALVORN_TYPE(ob_IV_Obnovit, stalvorn::Instance)
 public:
  int Igrok = 1;       // Battle_Side to move
  int Aktiv_Blok = 5;  // Battle_Input_Lock, frames
  int Aktiv_M = 1;     // Battle_Menu_Mode: 1 function bar, 2 army bar, 10 pause menu
  int funkc = 0;       // 1 while the computer is to move
  int Akti_Animation = 0;
  double taim_oborot = 1;
  int chag_Oborot = 0;
  std::string Name_ru = "АРМИЯ", Name_en = "ARMY";
  int izobr = -1;
  int xto = 0, yto = 0;  // the ARMY button's place on the screen

  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// End Turn.
class ob_FZB_8 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_8, stalvorn::Instance)
 public:
  int Signal_AI = 0;       // Computer_Click
  int Akti_Animation = 0;  // the hourglass turns
  double taim_oborot = 1;
  int chag_Oborot = 0;
  int xto = 0, yto = 0;  // screen place, from the creation point

  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  // The hand-over, the same for a human tap and the computer's click.
  void hand_over(bool by_human);
  // Shown and tappable on the function bar while a human is to move.
  bool shown() const;
};

// Rounds left and the three end phases.
class ob_FZB_7 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_7, stalvorn::Instance)
 public:
  int Taimer_Xodov = 8;  // Rounds_Left; -1 asks for the end, -2 the end has begun
  int Stop_Boi = 0;      // Battle_End_Phase
  int Taim_SB = 0;       // frames since the end began
  int xto = 0, yto = 0;
  bool shown() const;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// Battle_Experience of both sides.
class ob_FZB_5 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_5, stalvorn::Instance)
 public:
  int Opit_AT = 0, Opit_OB = 0;
  int xto = 0, yto = 0;
  bool shown() const;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};
