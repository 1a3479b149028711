#pragma once
// Reaction fire: a unit in defence mode queues one answer at an enemy next to it; the single
// carrier hands the queued answers to their defenders one at a time.
#include "platform/world.h"

// One queued reaction, lying on the defender's hex, holding every lock while it waits.
class ob_Cel_KA_Ob : public stalvorn::Instance {
  STALVORN_TYPE(ob_Cel_KA_Ob, stalvorn::Instance)
 public:
  int coordx = 0, coordy = 0;  // the target hex

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;
};

// The reaction carrier, one per battle room.
class ob_Kontrol_Aktiv_Ob : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontrol_Aktiv_Ob, stalvorn::Instance)
 public:
  static constexpr double kParkX = 50, kParkY = 50;
  double xto = kParkX, yto = kParkY;
  int Aktiv = 0;  // 1 while it holds a target not yet handed over
  int coordx = 0, coordy = 0;
  int Taimer = 0;  // frames it stays on the defender

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;
};
