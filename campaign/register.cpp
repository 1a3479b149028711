#include "campaign/register.h"

void register_campaign(stalvorn::Registry& r) {
  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Kontr_World_Terr");
  r.add_not_built("ob_Miss_Div1");
  r.add_not_built("ob_Miss_Div2");
  r.add_not_built("ob_Miss_Div3");
  r.add_not_built("ob_Miss_Vstup_V_Boi");
  r.add_not_built("ob_Obuchenie_Osn");
  r.add_not_built("ob_Osn_GK_Miss");
  r.add_not_built("ob_Osn_KonPer");
  r.add_not_built("ob_Osn_Terr_GK");
  r.add_not_built("ob_Stat_Boia");
}
