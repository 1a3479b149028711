// The selection's markers, the exchange of fire and reaction fire.
#include "battle/combat.h"
#include "battle/markers.h"
#include "battle/markers_art.h"
#include "battle/reaction.h"
#include "battle/register.h"

void register_battle_markers(stalvorn::Registry& r) {
  battle::register_marker_art();
  r.add<ob_Osn_Znach_G_Un>();
  r.add<ob_Osn_Znach_At_Un>(ob_Osn_Znach_At_Un::kEngineNumber);
  r.add<ob_Osn_Znach_KontAt_Un>();
  r.add<ob_Otchet_Ataki>();
  r.add<ob_Cel_KA_Ob>();
  r.add<ob_Kontrol_Aktiv_Ob>();
}
