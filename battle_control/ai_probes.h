#pragma once
// The battle computer's probe and token objects: the move probe, the attack token, the two
// measurers and the to-do token. The markers and units react to them.
#include "platform/world.h"

// The computer's move probe: walks from the acting unit toward its goal until it touches a move
// marker, in up to three tries.
class ob_Michonok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Michonok, stalvorn::Instance)
 public:
  double xto = 0, yto = 0;  // goal
  int Aktiv_D = 0;          // 2: remove
  int popitka = 0;          // try 0-2: straight, turned one way, then the other
  int chag = 0;             // frames of the current try
  double start_x = 0, start_y = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// The computer's attack token on the chosen target's hex.
class ob_Atak_AI : public stalvorn::Instance {
  STALVORN_TYPE(ob_Atak_AI, stalvorn::Instance)
 public:
  int osob_yslov = 0;  // the acting unit's Arta
  int Aktiv_D = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// The computer's move and attack measurers: score for one frame, then go.
class ob_Zamer_Go : public stalvorn::Instance {
  STALVORN_TYPE(ob_Zamer_Go, stalvorn::Instance)
 public:
  double ocenka = 0;  // the score found
  int taim = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

class ob_Zamer_AT : public stalvorn::Instance {
  STALVORN_TYPE(ob_Zamer_AT, stalvorn::Instance)
 public:
  double ocenka = 0;  // -99 until an attack marker covers it
  int taim = 0;       // 1 once scored
  void on_create() override;
  void on_overlap(stalvorn::Instance& marker) override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// The computer's to-do token: one per unit that can still act.
class ob_Kontakt_Units_GO : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontakt_Units_GO, stalvorn::Instance)
 public:
  int Aktiv_D = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};
