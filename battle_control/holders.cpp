// Fields of the objects whose behaviour lives with the computer player and the statistics.
#include "battle_control/ai_objects.h"
#include "battle_control/statistics.h"

void ob_Statist_Boia::on_step() {
  // The rows are already counted by the units; the signal only lives one frame.
  storona = 0;
  riad = 0;
}

int* ob_Statist_Boia::loss_row(int side, int card) {
  int* at[] = {&riad_1_At, &riad_2_At, &riad_3_At, &riad_4_At, &riad_5_At};
  int* ob[] = {&riad_1_Ob, &riad_2_Ob, &riad_3_Ob, &riad_4_Ob, &riad_5_Ob};
  if (card < 1 || card > 5) return nullptr;
  if (side == 1) return at[card - 1];
  if (side == 2) return ob[card - 1];
  return nullptr;
}

void ob_Statist_Boia::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ChtabD_Arena, storona, riad, riad_1_At, riad_2_At, riad_3_At, riad_4_At,
                  riad_5_At, riad_1_Ob, riad_2_Ob, riad_3_Ob, riad_4_Ob, riad_5_Ob);
}
