#pragma once
// What the arena and its quick-battle launcher read and write of the divisions, by name. Each name
// is declared once here and checked at start-up of the full build.
#include "platform/late.h"

namespace arena::later {

using stalvorn::LateField;
using stalvorn::LateType;

// The computer division creators that build the two divisions of a quick battle, one type per
// nation under one base.
inline const LateType ob_Osn_Sozdan_Div{"divisions", "ob_Osn_Sozdan_Div"};
inline const LateType ob_Sozd_Div[5] = {{"divisions", "ob_Sozd_Div_R"},
                                        {"divisions", "ob_Sozd_Div_G"},
                                        {"divisions", "ob_Sozd_Div_W"},
                                        {"divisions", "ob_Sozd_Div_F"},
                                        {"divisions", "ob_Sozd_Div_A"}};
inline const LateField<int> Sozd_Aktiv{ob_Osn_Sozdan_Div, "Aktiv"};
inline const LateField<int> Sozd_GSBB{ob_Osn_Sozdan_Div, "GSBB"};
inline const LateField<int> Sozd_LvL_Rassi{ob_Osn_Sozdan_Div, "LvL_Rassi"};
inline const LateField<int> Sozd_storona{ob_Osn_Sozdan_Div, "storona"};
inline const LateField<int> Sozd_obnovot_Div{ob_Osn_Sozdan_Div, "obnovot_Div"};
inline const LateField<int> Sozd_proc_Inf{ob_Osn_Sozdan_Div, "proc_Inf"};
inline const LateField<int> Sozd_proc_Til{ob_Osn_Sozdan_Div, "proc_Til"};
inline const LateField<int> Sozd_proc_Tank{ob_Osn_Sozdan_Div, "proc_Tank"};
inline const LateField<int> Sozd_LVL_AI_SXVATKA{ob_Osn_Sozdan_Div, "LVL_AI_SXVATKA"};

// Every division: the attack request the launcher clears before the battle.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateField<int> Aktiv_ATAKA{ob_Osn_Shtab, "Aktiv_ATAKA"};

}  // namespace arena::later
