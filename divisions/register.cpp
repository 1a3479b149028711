#include "divisions/register.h"

#include "divisions/art.h"
#include "divisions/division.h"
#include "divisions/handoff.h"
#include "divisions/markers.h"

void register_divisions(stalvorn::Registry& r) {
  divisions::art::register_division_art();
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

  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Aktivatro_Nastr_Div");
  r.add_not_built("ob_Dannie_LvL_Igrok_1");
  r.add_not_built("ob_Osn_Div_Standart");
  r.add_not_built("ob_Osn_Iach_Div");
  r.add_not_built("ob_Osn_Klassi");
  r.add_not_built("ob_Osn_Naim_Chtaba");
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
  // The auto-battle, named by the markers and the division, built with its own share.
  r.add_not_built("ob_Osn_Avtoboi");
  r.add_not_built("ob_Osn_Avtoboi_A");
  r.add_not_built("ob_Osn_Avtoboi_B");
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
