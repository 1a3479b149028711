#pragma once
// The world-situation panel of the national map and its two buttons: MAP to the campaign map,
// BACK to close it.
#include <string>

#include "campaign/rules.h"
#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Kontr_World_Terr : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontr_World_Terr, stalvorn::Instance)
 public:
  int Aktiv_D = 0;  // 2: close in the next frame, with both buttons
  int Game_2 = 0, Game_3 = 0, Game_4 = 0, Game_5 = 0;
  double x_korektr = 0, y_korektr = 0;  // the flag rows' origin
  campaign::FlagRows flags;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // The four lines under the flags, in the current language (an empty first line before the
  // first attack is chosen).
  std::string line(int n) const;
};

// What MAP and BACK share: they hold the map's input while they live and draw like bar buttons.
class ob_Osn_Kon_Knopka : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Kon_Knopka, stalvorn::Instance)
 public:
  int Aktiv_D = 0;
  std::string Name_ru, Name_en;
  int izobr = -1;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

class ob_Osn_KonPer : public ob_Osn_Kon_Knopka {
  STALVORN_TYPE(ob_Osn_KonPer, ob_Osn_Kon_Knopka)
 public:
  void on_create() override;
  void on_tap_pressed() override;
};

class ob_Osn_Kon_Otm : public ob_Osn_Kon_Knopka {
  STALVORN_TYPE(ob_Osn_Kon_Otm, ob_Osn_Kon_Knopka)
 public:
  void on_create() override;
  void on_tap_released() override;
};
