// The counter-attack marker: born firing, it spends the answering unit's shots on whatever unit
// stands on its hex, then hands the answering unit its report.
#include "battle/combat.h"
#include "battle/units.h"

using namespace stalvorn;

void ob_Osn_Znach_KontAt_Un::on_create() {
  take_shape();
  depth = -static_cast<int>(y) - 20000;
  Aktiv_ATAKA = 1;
}

void ob_Osn_Znach_KontAt_Un::on_step() {
  if (Aktiv_ATAKA == 0 && Aktiv_D == 2) {
    destroy();
    return;
  }
  validity_step();
  // Nobody on the hex (an emptied hex, or a target removed meanwhile): the answer ends without
  // effect rather than holding the battle lock for good.
  if (target_lost()) {
    end_without_effect();
    return;
  }
  if (Aktiv_ATAKA == 1) shot_timer(true, x > Aktiv_KA_x ? 1 : -1);
}

void ob_Osn_Znach_KontAt_Un::on_overlap(Instance& other) {
  if (is_death_effect(other)) {
    destroy();  // even mid-answer, without a report
    return;
  }
  auto& target = static_cast<ob_Osn_Units&>(other);
  Prov_Stolk = 1;
  target_seen = 1;
  preview_against(target);
  if (Aktiv_ATAKA == 0) return;
  if (Vistr > 0) {
    if (apply_due_shot(target)) end_attack(true);
    return;
  }
  end_attack(target.HP < 1);
}

void ob_Osn_Znach_KontAt_Un::end_attack(bool killed) {
  Aktiv_ATAKA = 0;
  Aktiv_D = 2;
  auto* r = world().create<ob_Otchet_Ataki>(Aktiv_KA_x, Aktiv_KA_y);
  r->Unit_D = killed ? 1 : 0;
}

void ob_Osn_Znach_KontAt_Un::end_without_effect() {
  Aktiv_ATAKA = 0;
  Aktiv_D = 2;
}
