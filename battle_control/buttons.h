#pragma once
// The function buttons' offers, as the selection writes them and End Turn clears them.
#include "platform/world.h"

// DEFENCE.
class ob_FZB_1 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_1, stalvorn::Instance)
 public:
  int Aktiv_F1 = 0;  // Defence_Button_State: 0 not offered, 1 take, 2 leave
  void fields(stalvorn::Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Aktiv_F1);
  }
};

// Class ability.
class ob_FZB_2 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_2, stalvorn::Instance)
 public:
  int N_Spec_Spos = 0;  // Unit_Class offered, 12 leave the dug-in position
  void fields(stalvorn::Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, N_Spec_Spos);
  }
};

// Grenade.
class ob_FZB_3 : public stalvorn::Instance {
  STALVORN_TYPE(ob_FZB_3, stalvorn::Instance)
 public:
  int N_Spec_Spos = 0;  // Grenade_Kind offered
  int Perezar_RG = 0;   // cooldown shown
  int Signal_AI = 0;    // the computer's press
  void fields(stalvorn::Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, N_Spec_Spos, Perezar_RG, Signal_AI);
  }
};
