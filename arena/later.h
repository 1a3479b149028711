#pragma once
// What the arena reads and writes of objects built later or elsewhere, by name. Each name is
// declared once here and checked at start-up of the full build.
#include "platform/late.h"

namespace arena::later {

using stalvorn::LateField;
using stalvorn::LateType;

// The quick-battle launcher that an arena battle goes through (Quick_Battle_Record).
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};
inline const LateField<int> Arena{ob_Parametri_Bistr_Boi, "Arena"};
inline const LateField<int> Epoxa_BB{ob_Parametri_Bistr_Boi, "Epoxa_BB"};
inline const LateField<int> Games_1{ob_Parametri_Bistr_Boi, "Games_1"};
inline const LateField<int> Games_2{ob_Parametri_Bistr_Boi, "Games_2"};
inline const LateField<int> regim_igri{ob_Parametri_Bistr_Boi, "regim_igri"};
inline const LateField<int> Start{ob_Parametri_Bistr_Boi, "Start"};
inline const LateField<int> Period{ob_Parametri_Bistr_Boi, "Period"};
inline const LateField<int> unit_arena{ob_Parametri_Bistr_Boi, "unit_arena"};
inline const LateField<int> unit_ob_1{ob_Parametri_Bistr_Boi, "unit_ob_1"};
inline const LateField<int> unit_ob_2{ob_Parametri_Bistr_Boi, "unit_ob_2"};
inline const LateField<int> unit_ob_3{ob_Parametri_Bistr_Boi, "unit_ob_3"};
inline const LateField<int> unit_ob_4{ob_Parametri_Bistr_Boi, "unit_ob_4"};
inline const LateField<int> proc_Inf{ob_Parametri_Bistr_Boi, "proc_Inf"};
inline const LateField<int> proc_Til{ob_Parametri_Bistr_Boi, "proc_Til"};
inline const LateField<int> proc_Tank{ob_Parametri_Bistr_Boi, "proc_Tank"};

}  // namespace arena::later
