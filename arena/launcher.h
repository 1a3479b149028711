#pragma once
// The quick-battle launcher: one generated battle of two computer-built divisions, for the
// main menu's quick battle and for every arena battle.
#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

class ob_Parametri_Bistr_Boi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Parametri_Bistr_Boi, stalvorn::Instance)
 public:
  ob_Parametri_Bistr_Boi() { persistent = true; }
  // Quick_Battle_Record
  int Arena = 0;
  int Epoxa_BB = 0;
  int Games_1 = 0, Games_2 = 0;
  int regim_igri = 0;  // Player_Battle_Role: 1 attack, 2 defence
  int Dva_Pleir = 0;
  int Start = 0;  // Quick_Battle_Stage
  int taim_Start = 0;
  int unit_arena = 0;
  int unit_ob_1 = 0, unit_ob_2 = 0, unit_ob_3 = 0, unit_ob_4 = 0;
  int Sistem_D = 0;
  int Period = 0;
  int LVL_AI_SXVATKA = 0;
  int proc_Inf = 0, proc_Til = 0, proc_Tank = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

  // Era_Level given to both division creators.
  int era_level() const { return Epoxa_BB * 4 - 3 + Period; }

 private:
  bool count_ten();  // the counter of stages 4, 5 and 8: true in the 11th frame
  void create_creators();
};

namespace arena {
// The game holds the division creators a quick battle is built with.
bool quick_battle_ready(stalvorn::World& w);
}  // namespace arena
