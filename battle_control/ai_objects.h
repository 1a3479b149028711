#pragma once
// The battle computer player: the starter that decides which side it plays, the player with its
// turn phases, deploy steps and progress display, its landing pointer, and the action controller
// that gives each of its units one action per cycle.
#include "platform/world.h"

class ob_Osn_Units;
namespace battle {
class ob_Osn_Ikon_Vigruzki;
}

// Created by the battle set-up; decides in its second frame and goes.
class ob_Start_AI_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Start_AI_ZB, stalvorn::Instance)
 public:
  int Aktivator_AI = 0;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// AI_Turn_Phase values.
inline constexpr int kAiWaits = 0, kAiDeploy = 1, kAiTokens = 2, kAiTokensSettle = 3,
                     kAiActions = 4, kAiTurnOver = 100;

class ob_Osn_AI_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_AI_ZB, stalvorn::Instance)
 public:
  int Atak_AI = 0, Obor_AI = 0;  // plays the attacker / the defender
  int Osn_posl_deist = 0;        // AI_Turn_Phase
  int CIKL_DEIST = 0;            // action cycles done this turn
  int Taim_Xodov = 0;            // the computer's own turns, counted by End Turn
  int chag_D = 0;                // AI_Deploy_Step: 0, 1 choose now, 100 a card was pressed
  int Taimer_deist = 0;          // card attempts begun in this deploy step
  int est_armia = 1;             // units still to land
  int Topl_1 = 0, Topl_2 = 0, Topl_3 = 0, Topl_4 = 0, Topl_5 = 0;  // snapshot: card costs
  int Arta_1 = 0, Arta_2 = 0, Arta_3 = 0, Arta_4 = 0, Arta_5 = 0;  // snapshot: artillery cards
  int Max_Topl = 0, Osn_Topl = 0;                // snapshot: the HQ's fuel now and full
  int Aktiv_Dannie_At = 1, Aktiv_Dannie_Ob = 1;  // snapshot requests
  int ris_Cikl = 0, N_KUG = 0;                   // progress display

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  int side() const { return Atak_AI == 1 ? 1 : 2; }

 protected:
  // Creates the player's landing pointer and action controller once its side is set.
  void start_helpers();

 private:
  void snapshot();
  void card_attempt();
  battle::ob_Osn_Ikon_Vigruzki* card(int number) const;
  int* cost(int number);
  int* artillery(int number);
};

class ob_AI_Atak : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Atak, ob_Osn_AI_ZB)
 public:
  void on_create() override;
};

class ob_AI_Obor : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Obor, ob_Osn_AI_ZB)
 public:
  void on_create() override;
};

// The landing pointer: the computer's lit landing zones pull it onto themselves.
class ob_Kont_AI_1 : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kont_AI_1, stalvorn::Instance)
 public:
  int Taim = 0;   // frames a pressed card has not landed
  int Igrok = 0;  // the side of the computer player it serves
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
};

// AI_Action_Phase values.
inline constexpr int kActIdle = 0, kActTaken = 1, kActLoaded = 2, kActSelect = 3, kActMeasure = 4,
                     kActAct = 5, kActRunning = 7, kActNext = 8;

class ob_Kont_AI_2_Go : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kont_AI_2_Go, stalvorn::Instance)
 public:
  int Faza_Deistvie = 0;  // AI_Action_Phase
  // The acting unit, as loaded.
  int Atak = 0, BB = 0, Arta = 0, Skor = 0, Vistr = 0, Skorost_Perezar_Arta_Go = 0;
  int tiag = 0, fugas = 0, snaip = 0, Arta_tiag = 0;
  int RG_1 = 0, RG_2 = 0, RG_3 = 0, RG_4 = 0;
  // AI_Best_Action.
  int Deist_Atak = 0;  // 0 none, 1 attack, 2 move
  double rasch_koff_Go = -100;
  double cel_xto = 0, cel_yto = 0;
  int RG_F3 = 0;
  int Taim_FD = 0;
  int Aktiv_Unit = 0;
  int x_sek = 700, y_sek = 0, x_sek_2 = 1600, y_sek_2 = 800;
  // Frames spent in the current phase, so that no phase waits for ever.
  int Taim_Faza = 0;
  int acting_unit = 0;  // id of the unit loaded
  int Igrok = 0;        // the side of the computer player it serves

  ob_Kont_AI_2_Go();
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;

  // How long a phase may wait for what should end it before the controller goes on.
  static constexpr int kTakenWait = 3;     // a token whose unit is gone
  static constexpr int kMeasureWait = 45;  // no measurer offered anything
  static constexpr int kActionWait = 300;  // a probe or cursor that outlives its action

 private:
  void set_phase(int phase);
  void load(ob_Osn_Units& u);
  void end_cycle();
  void act();
  void choose_move_target(double& tx, double& ty);
  ob_Osn_AI_ZB* player() const;
};

namespace battle_control {

// The computer player of a side, nullptr when a human plays it. A test may let the computer play
// both sides; each has its own pointer and controller, which work only on their side's turn.
ob_Osn_AI_ZB* computer(stalvorn::World& w, int side);
// The computer player of the side to move, else the first there is.
ob_Osn_AI_ZB* computer(stalvorn::World& w);
// The action controller at work: the one of the side to move.
ob_Kont_AI_2_Go* active_controller(stalvorn::World& w);

}  // namespace battle_control
