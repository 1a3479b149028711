#pragma once
// The battle computer player's objects as the battle sees them: which side it plays, its turn
// phase and its action phase. Its decisions are made elsewhere; these hold the state the units,
// cards and zones read.
#include "platform/world.h"

class ob_Osn_AI_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_AI_ZB, stalvorn::Instance)
 public:
  int Osn_posl_deist = 0;        // AI_Turn_Phase
  int Atak_AI = 0, Obor_AI = 0;  // plays the attacker / the defender
  int chag_D = 0;                // deploy step
  int Taim_Xodov = 0;            // the computer's turn count
  void fields(stalvorn::Archive& a) override;
};

class ob_AI_Atak : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Atak, ob_Osn_AI_ZB)
 public:
  void on_create() override { Atak_AI = 1; }
};

class ob_AI_Obor : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Obor, ob_Osn_AI_ZB)
 public:
  void on_create() override { Obor_AI = 1; }
};

// The computer's action controller.
class ob_Kont_AI_2_Go : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kont_AI_2_Go, stalvorn::Instance)
 public:
  int Faza_Deistvie = 0;  // AI_Action_Phase
  void fields(stalvorn::Archive& a) override;
};
