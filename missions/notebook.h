#pragma once
// The briefing notebook: rises from below the view, shows the mission's date, briefing,
// objectives and general, and sinks away on a press.
#include <string>

#include "platform/instance.h"

class ob_Bloknot_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Bloknot_Miss, stalvorn::Instance)
 public:
  int Aktiv = 1;  // 1 rising, 2 shown, 3 lowering
  int yto = 0;    // risen so far
  int Podniat = 800;
  int Opystit = 810;
  std::string Text_Opis, Text_Opis2, Data_Opis, Data_Opis2, Data_Opis3;
  int General = 0;   // portrait frame
  int Bez_daty = 0;  // 1: no date line (a room on the template)

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_global_pressed() override;
  void fields(stalvorn::Archive& a) override;
};

namespace missions {
// Pixels the notebook moves in one frame with `left` still to go: 10, plus 10 for each
// threshold that still lies below what is left after the step before.
int notebook_step(int left, int t1, int t2, int t3);
}  // namespace missions
