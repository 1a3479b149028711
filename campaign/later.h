#pragma once
// What the campaign map reads and writes of the parts built beside it, by name. Each name is
// declared once here and checked at start-up of the full build.
#include "platform/late.h"

namespace campaign::later {

using stalvorn::LateField;
using stalvorn::LateType;

// Divisions passing through the campaign map hold the recount back.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};

// The computer's division creators, one per nation; with a dictator, four of its nation, told
// apart by their place number.
// Indexed by Nation_Number - 1.
inline const LateType ob_Sozd_Div[5] = {{"divisions", "ob_Sozd_Div_R"},
                                        {"divisions", "ob_Sozd_Div_G"},
                                        {"divisions", "ob_Sozd_Div_W"},
                                        {"divisions", "ob_Sozd_Div_F"},
                                        {"divisions", "ob_Sozd_Div_A"}};
inline const LateField<int> Nomer_St_x[5] = {{ob_Sozd_Div[0], "Nomer_St_x"},
                                             {ob_Sozd_Div[1], "Nomer_St_x"},
                                             {ob_Sozd_Div[2], "Nomer_St_x"},
                                             {ob_Sozd_Div[3], "Nomer_St_x"},
                                             {ob_Sozd_Div[4], "Nomer_St_x"}};

// The global-map tutorial: a chosen territory turns its page.
inline const LateType ob_Obuchenie_Osn{"campaign", "ob_Obuchenie_Osn"};
inline const LateField<int> stranica{ob_Obuchenie_Osn, "stranica"};

// What the tutorial's pages point at or wait for, by the subsystem that builds each. The page
// table names them by these names; a name the table uses and nobody declares here is a fault of
// the table.
namespace tutorial {
inline const LateType ob_Osn_Gorod{"cities", "ob_Osn_Gorod"};
inline const LateType ob_Kontakt_Gorord{"cities", "ob_Kontakt_Gorord"};
inline const LateType ob_Str_Klet_11{"cities", "ob_Str_Klet_11"};
inline const LateType ob_SOV1_Zerno{"cities", "ob_SOV1_Zerno"};
inline const LateType ob_SOV_Max{"cities", "ob_SOV_Max"};
inline const LateType ob_MM_Destroi_STR{"strategic_map", "ob_MM_Destroi_STR"};
inline const LateType ob_MM_Naim_Div{"strategic_map", "ob_MM_Naim_Div"};
inline const LateType ob_MM_Apgr_Div{"strategic_map", "ob_MM_Apgr_Div"};
inline const LateType ob_MM_Nauka{"strategic_map", "ob_MM_Nauka"};
inline const LateType ob_MM_World{"strategic_map", "ob_MM_World"};
inline const LateType ob_MM_Nastr_Div{"strategic_map", "ob_MM_Nastr_Div"};
inline const LateType ob_MM_LvL_Div{"strategic_map", "ob_MM_LvL_Div"};
inline const LateType ob_MM_Konec_Xoda{"strategic_map", "ob_MM_Konec_Xoda"};
inline const LateType ob_MM_NAZAD{"strategic_map", "ob_MM_NAZAD"};
inline const LateType ob_MM_obnovit{"strategic_map", "ob_MM_obnovit"};
inline const LateType ob_MM_Razg_Arm{"strategic_map", "ob_MM_Razg_Arm"};
inline const LateType ob_Pobeda_VGK{"strategic_map", "ob_Pobeda_VGK"};
inline const LateType ob_Osn_Vnech_Stroi{"strategic_map", "ob_Osn_Vnech_Stroi"};
inline const LateType ob_ZIsl_Arxiv{"catalogue", "ob_ZIsl_Arxiv"};
inline const LateType ob_Osn_Naim_Issled{"catalogue", "ob_Osn_Naim_Issled"};
inline const LateType ob_MM_Div_Inf_At{"divisions", "ob_MM_Div_Inf_At"};
inline const LateType ob_Div_St_1_At{"divisions", "ob_Div_St_1_At"};
inline const LateType ob_Aktivatro_Nastr_Div{"divisions", "ob_Aktivatro_Nastr_Div"};
inline const LateType ob_Osn_Iach_Div{"divisions", "ob_Osn_Iach_Div"};
inline const LateType ob_Klass_Inf{"divisions", "ob_Klass_Inf"};
inline const LateType ob_Klass_BTR{"divisions", "ob_Klass_BTR"};
inline const LateType ob_Osn_Znach_G{"divisions", "ob_Osn_Znach_G"};
inline const LateType ob_Osn_KonPer{"campaign", "ob_Osn_KonPer"};
inline const LateType ob_Osn_Terr_GK{"campaign", "ob_Osn_Terr_GK"};
inline const LateType ob_Nazad_GK{"campaign", "ob_Nazad_GK"};
inline const LateType ob_Miss_Div1{"campaign", "ob_Miss_Div1"};
inline const LateType ob_Miss_Vstup_V_Boi{"campaign", "ob_Miss_Vstup_V_Boi"};
inline const LateType ob_IV_Obnovit{"battle_control", "ob_IV_Obnovit"};
inline const LateType ob_Osn_Zona_Visadki{"battle", "ob_Osn_Zona_Visadki"};
inline const LateType ob_Osn_Units{"battle", "ob_Osn_Units"};

inline const LateType* const kAll[] = {&ob_Osn_Gorod,
                                       &ob_Kontakt_Gorord,
                                       &ob_Str_Klet_11,
                                       &ob_SOV1_Zerno,
                                       &ob_SOV_Max,
                                       &ob_MM_Destroi_STR,
                                       &ob_MM_Naim_Div,
                                       &ob_MM_Apgr_Div,
                                       &ob_MM_Nauka,
                                       &ob_MM_World,
                                       &ob_MM_Nastr_Div,
                                       &ob_MM_LvL_Div,
                                       &ob_MM_Konec_Xoda,
                                       &ob_MM_NAZAD,
                                       &ob_MM_obnovit,
                                       &ob_MM_Razg_Arm,
                                       &ob_Pobeda_VGK,
                                       &ob_Osn_Vnech_Stroi,
                                       &ob_ZIsl_Arxiv,
                                       &ob_Osn_Naim_Issled,
                                       &ob_MM_Div_Inf_At,
                                       &ob_Div_St_1_At,
                                       &ob_Aktivatro_Nastr_Div,
                                       &ob_Osn_Iach_Div,
                                       &ob_Klass_Inf,
                                       &ob_Klass_BTR,
                                       &later::ob_Osn_Shtab,
                                       &ob_Osn_Znach_G,
                                       &ob_Osn_KonPer,
                                       &ob_Osn_Terr_GK,
                                       &ob_Nazad_GK,
                                       &ob_Miss_Div1,
                                       &ob_Miss_Vstup_V_Boi,
                                       &ob_IV_Obnovit,
                                       &ob_Osn_Zona_Visadki,
                                       &ob_Osn_Units};
}  // namespace tutorial

}  // namespace campaign::later
