#pragma once
// The campaign result screen: a shutter over the campaign map with VICTORY or DEFEAT, both
// teams' flags, the player's Campaign_Efficiency and both teams' losses by class. A victory
// keeps its efficiency as the best result of its scenario and nation.
#include "campaign/rules.h"
#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Stat_Kampanio : public stalvorn::Instance {
  STALVORN_TYPE(ob_Stat_Kampanio, stalvorn::Instance)
 public:
  int ProcPob = 0;   // the final Control_Percentage, set by the creator
  int Pobeda_K = 0;  // 0 undecided, 1 victory, 2 defeat
  int k1_Inf = 0, k1_HInf = 0, k1_SInf = 0, k1_RPT = 0, k1_RSAU = 0, k1_BTR = 0, k1_LT = 0,
      k1_ST = 0, k1_TT = 0, k1_PTSAU = 0, k1_SAU = 0;
  int k2_Inf = 0, k2_HInf = 0, k2_SInf = 0, k2_RPT = 0, k2_RSAU = 0, k2_BTR = 0, k2_LT = 0,
      k2_ST = 0, k2_TT = 0, k2_PTSAU = 0, k2_SAU = 0;
  int k1_Vse = 0, k2_Vse = 0;
  double Effektiv_1 = 1, Effektiv_2 = 1;
  int Effektiv = 0;  // Campaign_Efficiency, percent
  int left_x_ST = -850, skor_Sten = 0, oborot = 0;
  int start_sound = 1;
  campaign::FlagRows flags;

  void on_create() override;
  void on_step() override;
  void on_global_pressed() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Each team's eleven counters, in the order of campaign::kLossWeights.
  campaign::Losses own_losses() const;
  campaign::Losses enemy_losses() const;

 private:
  void settle();
};
