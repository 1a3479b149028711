#pragma once
// The end-of-battle statistics' loss rows and HQ_Destroyed_Code, as the battle writes them.
#include "platform/world.h"

class ob_Statist_Boia : public stalvorn::Instance {
  STALVORN_TYPE(ob_Statist_Boia, stalvorn::Instance)
 public:
  int ChtabD_Arena = 0;  // HQ_Destroyed_Code: 1 attacker's HQ, 2 defender's
  // Battle_Loss_Signal of the last loss. The rows below are counted by the dying units
  // themselves, so several losses in one frame are each counted once; the signal is only
  // cleared here.
  int storona = 0, riad = 0;
  int riad_1_At = 0, riad_2_At = 0, riad_3_At = 0, riad_4_At = 0, riad_5_At = 0;
  int riad_1_Ob = 0, riad_2_Ob = 0, riad_3_Ob = 0, riad_4_Ob = 0, riad_5_Ob = 0;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
  int* loss_row(int side, int card);  // nullptr outside sides 1-2 and cards 1-5
};
