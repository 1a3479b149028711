/*
 * Makes the divisions known to the game at start-up, in the order data tables, art, table checks
 * and object types.
 */
#include "divisions/register.h"

#include "divisions/ai_tables.h"
#include "divisions/art.h"
#include "divisions/autobattle.h"
#include "divisions/class_picker.h"
#include "divisions/creator.h"
#include "divisions/division.h"
#include "divisions/handoff.h"
#include "divisions/markers.h"
#include "divisions/templates.h"
#include "divisions/types.h"
#include "divisions/types_tables.h"
#include "platform/assets.h"

void divisions_resources();  // generated: the embedded data tables

void register_divisions(stalvorn::Registry& r) {
  // The embedded tables go in first, so they are in place for whatever reads them further down.
  divisions_resources();
  divisions::register_type_art(stalvorn::Assets::get());
  divisions::art::register_division_art();
  divisions::register_template_art(stalvorn::Assets::get());
  divisions::register_autobattle_art();
  // Both checks ignore the registry they are given and simply return the result of the module that
  // owns the tables.
  r.add_check("AI division tables",
              [](const stalvorn::Registry&) { return divisions::check_ai_division_tables(); });
  r.add_check("division types",
              [](const stalvorn::Registry&) { return divisions::check_type_tables(); });

  // A new object type of the divisions needs its own line in this list as well as its class.
  r.add<ob_Osn_Shtab>();
  r.add<ob_Osn_Div_Pex>();
  r.add<ob_Osn_Div_Til>();
  r.add<ob_Osn_Div_Tank>();
  r.add<ob_Osn_Div_Udar>();
  r.add<ob_Shtab_Papki>();
  // The markers, probes and room trigger are made during play; choose_attack, for one, creates the
  // ground probe and the trigger together.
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
  r.add<ob_Osn_Div_Standart>();
  r.add<ob_Div_St_1_At>();
  r.add<ob_Div_St_2_At>();
  r.add<ob_Div_St_3_At>();
  r.add<ob_Div_St_4_At>();
  r.add<ob_Div_St_5_At>();
  r.add<ob_Div_St_6_At>();
  r.add<ob_Osn_Iach_Div>();
  r.add<ob_Aktivatro_Nastr_Div>();
  r.add<ob_Osn_Klassi>();
  r.add<ob_Klass_Inf>();
  r.add<ob_Klass_HInf>();
  r.add<ob_Klass_SInf>();
  r.add<ob_Klass_RPTsau>();
  r.add<ob_Klass_RSAU>();
  r.add<ob_Klass_BTR>();
  r.add<ob_Klass_LT>();
  r.add<ob_Klass_ST>();
  r.add<ob_Klass_TT>();
  r.add<ob_Klass_SAU>();
  r.add<ob_Klass_PTsau>();
  r.add<ob_Osn_Sozdan_Div>();
  r.add<ob_Sozd_Div_R>();
  r.add<ob_Sozd_Div_G>();
  r.add<ob_Sozd_Div_W>();
  r.add<ob_Sozd_Div_F>();
  r.add<ob_Sozd_Div_A>();

  // The attack marker creates ob_Osn_Avtoboi_A through its late name in divisions/later.h, not
  // through the class, so renaming one of these types means changing its entry there too.
  r.add<ob_Osn_Avtoboi>();
  r.add<ob_Osn_Avtoboi_A>();
  r.add<ob_Osn_Avtoboi_B>();
}
