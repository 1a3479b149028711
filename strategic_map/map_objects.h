#pragma once
// The strategic maps' standing objects: the plain ground with its hex grid, the ruin that is
// always a target, the map computer player with its walker and the arrival points; the
// structures are in structures.h.
#include "platform/canvas.h"
#include "platform/instance.h"
#include "strategic_map/structures.h"

namespace strategic_map {

// Map_Hex_Grid: rows 140 px apart, hexes 210 px apart within a row, every second row offset by
// 105; the centre of the hex in column col of row row.
inline constexpr double kHexAcross = 210, kHexRow = 140, kHexOffset = 105;
constexpr double hex_x(int col, int row) {
  return kHexOffset + kHexAcross * col + (row % 2 ? kHexOffset : 0);
}
constexpr double hex_y(int row) { return kHexRow / 2 + kHexRow * row; }

// The map computer player's score of a target: its base (80, a ruin 10) less a point for every
// 105 px from the taken division, plus a point for every started 100 of a structure's stores.
double target_score(double base, double distance, int stores);
// Cartridges lit on progress bar 0 to 2 in cycle 0 to 4 at cycle phase 0 to 6.
int cartridges_lit(int bar, int cycle, int phase);
inline constexpr int kAiCycles = 4;  // the last cycle's TAIM_CIKLOV
inline constexpr double kProbeSpeed = 45;
inline constexpr int kProbeTryFrames = 6;
inline constexpr double kProbeSwerve = 55;  // degrees off the straight course, tries 1 and 2
inline constexpr int kWalkerWait = 4;       // cancel, poll and target time-outs end above this

}  // namespace strategic_map

// The map's ground until its terrain is laid: a plain field by its Terrain_Class with the hex
// grid over it, drawn once into a layer.
class ob_Karta_Pole : public stalvorn::Instance {
  STALVORN_TYPE(ob_Karta_Pole, stalvorn::Instance)
 public:
  int klass_Ter = 1;  // Terrain_Class: 1 normal ground, 2 desert

  void on_create() override;
  void on_room_start() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// A ruin: a marker without fields of its own, a target of the map computer player; it shows
// the rubble a structure leaves.
class ob_Ten_VS : public stalvorn::Instance {
  STALVORN_TYPE(ob_Ten_VS, stalvorn::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
};

// The map computer player of a battle map; Xod_AI 1 hands it its turn, Aktiv_DAI 2 (a battle
// map won) removes it. It plays a fixed number of cycles, each letting one division take one
// step, and ends its turn through End Turn's Signal_AI.
class ob_Osn_AI_Map : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_AI_Map, stalvorn::Instance)
 public:
  int Xod_AI = 0;
  int Aktiv_DAI = 0;
  int cicl_deistv = 0;  // cycle phase: 0 none, 3 starting, 4 polling, 5 waiting, 6 finished
  int TAIM_CIKLOV = 0;  // cycles finished in this turn
  int Max_TAIM_CIKLOV = 4;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

class ob_AI_Game_2 : public ob_Osn_AI_Map {
  STALVORN_TYPE(ob_AI_Game_2, ob_Osn_AI_Map)
};

// The map computer player's walker: goes to a sign, takes the division there, collects the best
// target's score and position and launches the probe towards it.
class ob_Xodilka_AI : public stalvorn::Instance {
  STALVORN_TYPE(ob_Xodilka_AI, stalvorn::Instance)
 public:
  int Aktiv = 0;  // Map_AI_Walker_State
  double xto = 0, yto = 0;
  double koff_CELI = 0;
  double x_cel = 0, y_cel = 0;
  int Otmena = 0;
  int taimer_Koff = 0;
  int taimer_prov_Signal = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Posted by a computer division that can still act; calls the idle walker to itself.
class ob_Sign_Schtab : public stalvorn::Instance {
  STALVORN_TYPE(ob_Sign_Schtab, stalvorn::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
};

// A possible target: scores itself by what it lies on, hands a better score to the walker in
// its next frame and goes.
class ob_Osn_Celi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Celi, stalvorn::Instance)
 public:
  double x_koor = 0, y_koor = 0;
  int rascet_cof = 1;  // 1 new, 2 being scored, 3 scored
  double koff_CELI = 0, koff_Dlinna = 0, koff_priar = 0;
  int ob_Doxod_VS = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

class ob_Celi_GK_1 : public ob_Osn_Celi {
  STALVORN_TYPE(ob_Celi_GK_1, ob_Osn_Celi)
};

// The probe: flies from the taken division towards the best target; the first move or attack
// marker it touches is the computer's choice.
class ob_Michonok_GK : public stalvorn::Instance {
  STALVORN_TYPE(ob_Michonok_GK, stalvorn::Instance)
 public:
  double xto = 0, yto = 0, xst = 0, yst = 0;
  double sk = 45;
  int Faza_Go = 0, taim_faza = 0;
  int RDM = 1;
  int Aktiv_D = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// The battle map's arrival points: divisions sent to its battle stand on the point of their
// team's zone, 1 the defenders', 2 the attackers'. They only mark a place.
class ob_Osn_Visad_Terr : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Visad_Terr, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas&) override {}
};
class ob_Visad_Terr_1 : public ob_Osn_Visad_Terr {
  STALVORN_TYPE(ob_Visad_Terr_1, ob_Osn_Visad_Terr)
};
class ob_Visad_Terr_2 : public ob_Osn_Visad_Terr {
  STALVORN_TYPE(ob_Visad_Terr_2, ob_Osn_Visad_Terr)
};
