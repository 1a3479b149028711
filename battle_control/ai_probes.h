#pragma once
// The battle computer's short-lived objects: the move probe, the attack cursor, the to-do token
// and the two measurers. The markers and units react to them through their own rules.
#include "platform/world.h"

// The move probe: flies from the acting unit toward its goal; the first move marker it touches
// orders the move.
class ob_Michonok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Michonok, stalvorn::Instance)
 public:
  double xto = 0, yto = 0;  // goal
  double xst = 0, yst = 0;  // start: where it was created
  int Faza_Go = 0;          // try 0, 1, 2; 3 failed; 4 finished
  int taim_faza = 0;        // frames of the current try
  int Aktiv_D = 0;          // 2: go

  ob_Michonok();
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// The attack cursor on the chosen target's hex; the attack marker under it starts the attack.
class ob_Atak_AI : public stalvorn::Instance {
  STALVORN_TYPE(ob_Atak_AI, stalvorn::Instance)
 public:
  int osob_yslov = 0;  // the acting unit's Arta
  int Aktiv_D = 0;
  int Taim = 0;  // frames it has waited for a marker

  // A cursor no marker takes goes after this many frames, so that the action ends.
  static constexpr int kUntaken = 8;

  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// The to-do token a unit raises when it may act in this cycle.
class ob_Kontakt_Units_GO : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontakt_Units_GO, stalvorn::Instance)
 public:
  int Aktiv_D = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// Both measurers carry the acting unit's data and the target's armour and hit points.
class ob_Osn_Zamer : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Zamer, stalvorn::Instance)
 public:
  int Bron = 0, HP = 0;
  int Atak = 0, BB = 0, Arta = 0, Skor = 0, Vistr = 0, fugas = 0, snaip = 0;
  int RG_1 = 0, RG_2 = 0, RG_3 = 0;
  int Faza_Deistvie = 0;  // 0 waiting, 1 loaded, 2 scored
  double rasch_koff = 0, rash_koff_RG = 0;

  void on_create() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  // Copies the acting unit's data from the controller and the target's from `target`.
  void load(double bron, double hp);
  // Offers the score to the controller's best action (kind 1 attack, 2 move), then goes.
  void offer(int kind, int grenade);
};

class ob_Zamer_Go : public ob_Osn_Zamer {
  STALVORN_TYPE(ob_Zamer_Go, ob_Osn_Zamer)
 public:
  int C_Miss_AI = 0;       // the target is a mission capture object
  double koff_Dlinna = 0;  // distance factor

  ob_Zamer_Go();
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;
};

class ob_Zamer_AT : public ob_Osn_Zamer {
  STALVORN_TYPE(ob_Zamer_AT, ob_Osn_Zamer)
 public:
  int RG_4 = 0;
  double Dop_Koff = 0;  // kill bonus
  int RG_F3 = 0;        // the grenade variant won
  int taimer_D = 0;     // frames waiting for an attack marker

  ob_Zamer_AT();
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;
};
