#include "divisions/register.h"

#include "divisions/ai_tables.h"
#include "divisions/art.h"
#include "divisions/autobattle.h"
#include "divisions/division.h"
#include "divisions/handoff.h"
#include "divisions/markers.h"
#include "divisions/types.h"
#include "divisions/types_tables.h"
#include "platform/assets.h"

void divisions_resources();  // generated: the embedded data tables

void register_divisions(stalvorn::Registry& r) {
  divisions_resources();
  divisions::register_type_art(stalvorn::Assets::get());
  divisions::art::register_division_art();
  divisions::register_autobattle_art();
  r.add_check("AI division tables",
              [](const stalvorn::Registry&) { return divisions::check_ai_division_tables(); });
  r.add_check("division types",
              [](const stalvorn::Registry&) { return divisions::check_type_tables(); });

  r.add<ob_Osn_Shtab>();
  r.add<ob_Osn_Div_Pex>();
  r.add<ob_Osn_Div_Til>();
  r.add<ob_Osn_Div_Tank>();
  r.add<ob_Osn_Div_Udar>();
  r.add<ob_Shtab_Papki>();
  r.add<ob_Osn_Znach_G>();
  r.add<ob_Osn_Znach_At>();
  r.add<ob_Proverka_Tumana>();
  r.add<ob_Proverka_Fona>();
  r.add<ob_Perexod_ZB>();
  r.add<ob_Osn_Dannie_LvL>();
  r.add<ob_Dannie_LvL_Igrok_1>();
  r.add<ob_Osn_Naim_Chtaba>();
  r.add<ob_MM_Div_Inf_At>();
  r.add<ob_MM_Div_Til_At>();
  r.add<ob_MM_Div_Tank_At>();
  r.add<ob_MM_Div_Udar_At>();
  r.add<ob_Effekt_LvL_Up>();
  r.add<ob_Osn_Avtoboi>();
  r.add<ob_Osn_Avtoboi_A>();
  r.add<ob_Osn_Avtoboi_B>();

  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Aktivatro_Nastr_Div");
  r.add_not_built("ob_Osn_Div_Standart");
  r.add_not_built("ob_Osn_Iach_Div");
  r.add_not_built("ob_Osn_Klassi");
  r.add_not_built("ob_Div_St_1_At");
  r.add_not_built("ob_Div_St_2_At");
  r.add_not_built("ob_Div_St_3_At");
  r.add_not_built("ob_Div_St_4_At");
  r.add_not_built("ob_Div_St_5_At");
  r.add_not_built("ob_Div_St_6_At");
  // The map computer player's probe, targets and signs, which the divisions answer.
  r.add_not_built("ob_Michonok_GK");
  r.add_not_built("ob_Celi_GK_1");
  r.add_not_built("ob_Sign_Schtab");
  // The battle map's arrival points, where divisions sent to its battle stand.
  r.add_not_built("ob_Visad_Terr_1");
  r.add_not_built("ob_Visad_Terr_2");
  // The battle page's fourth division slot, which the campaign builds with the other three.
  r.add_not_built("ob_Miss_Div4");
}
