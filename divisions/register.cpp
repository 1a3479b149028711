#include "divisions/register.h"

#include "divisions/ai_tables.h"

void divisions_resources();  // generated: the embedded data tables

void register_divisions(stalvorn::Registry& r) {
  divisions_resources();
  r.add_check("AI division tables",
              [](const stalvorn::Registry&) { return divisions::check_ai_division_tables(); });

  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Aktivatro_Nastr_Div");
  r.add_not_built("ob_Dannie_LvL_Igrok_1");
  r.add_not_built("ob_Osn_Div_Standart");
  r.add_not_built("ob_Osn_Iach_Div");
  r.add_not_built("ob_Osn_Klassi");
  r.add_not_built("ob_Osn_Naim_Chtaba");
  r.add_not_built("ob_Osn_Shtab");
  r.add_not_built("ob_Osn_Znach_At");
  r.add_not_built("ob_Osn_Znach_G");
  r.add_not_built("ob_Div_St_1_At");
  r.add_not_built("ob_Div_St_2_At");
  r.add_not_built("ob_Div_St_3_At");
  r.add_not_built("ob_Div_St_4_At");
  r.add_not_built("ob_Div_St_5_At");
  r.add_not_built("ob_Div_St_6_At");
  r.add_not_built("ob_MM_Div_Inf_At");
  r.add_not_built("ob_MM_Div_Tank_At");
  r.add_not_built("ob_MM_Div_Til_At");
  r.add_not_built("ob_MM_Div_Udar_At");
}
