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

}  // namespace campaign::later
