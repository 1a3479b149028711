#pragma once
// What battle control reads and writes of the subsystems built after it, by name.
#include "platform/late.h"

namespace battle_control::later {
using stalvorn::LateField;
using stalvorn::LateType;

// Missions: the turn counter falls once per round.
inline const LateType ob_Osn_Miss{"missions", "ob_Osn_Miss"};
inline const LateField<int> Celi_Miss_1{ob_Osn_Miss, "Celi_Miss_1"};

// Quick and arena battles keep the normal frame rate.
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};

}  // namespace battle_control::later
