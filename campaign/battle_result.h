#pragma once
// The Battle_Result_Record that carries a campaign battle's outcome and loot from the battle map
// to the campaign map, and the loot carrier that pays the loot on the national map.
#include "campaign/rules.h"
#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Stat_Boia : public stalvorn::Instance {
  STALVORN_TYPE(ob_Stat_Boia, stalvorn::Instance)
 public:
  int Pobeda_K = 0;  // Battle_Outcome: 1 the player's team won, 2 the enemy's, 3 applied
  int aktiv_Deistvia = 0;
  int Grab_Str = 0, Grab_Arm = 0, Grab_Nauk = 0;  // Battle_Loot
  int oborot = 0;                                 // shutters: 0 closing, 1 closed, 2 opening
  int left_x_ST = -850;
  int skor_Sten = 0;
  int start_sound = 1;
  int Aktiv_D = 0;
  campaign::FlagRows flags;

  ob_Stat_Boia() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void on_global_pressed() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

class ob_Peredat_Res_Igrok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Peredat_Res_Igrok, stalvorn::Instance)
 public:
  int Grab_Arm = 0, Grab_Str = 0, Grab_Nauk = 0;
  ob_Peredat_Res_Igrok() { persistent = true; }
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
