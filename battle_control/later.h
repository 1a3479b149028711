#pragma once
// What battle control reads and writes of the subsystems built after it, by name. Each name is
// declared once here and checked at start-up of the full build.
#include "platform/late.h"

namespace battle_control::later {
using stalvorn::LateField;
using stalvorn::LateType;

// Missions: the running mission's turn objectives, its notebook, its result screens and its
// objective markers.
inline const LateType ob_Osn_Miss{"missions", "ob_Osn_Miss"};
inline const LateField<int> Celi_1{ob_Osn_Miss, "Celi_1"};
inline const LateField<int> Celi_6{ob_Osn_Miss, "Celi_6"};
inline const LateField<int> Celi_Miss_1{ob_Osn_Miss, "Celi_Miss_1"};
// The Mission_Alert_Rectangle the computer's units wait behind.
inline const LateField<int> x_sek{ob_Osn_Miss, "x_sek"};
inline const LateField<int> y_sek{ob_Osn_Miss, "y_sek"};
inline const LateField<int> x_sek_2{ob_Osn_Miss, "x_sek_2"};
inline const LateField<int> y_sek_2{ob_Osn_Miss, "y_sek_2"};
inline const LateType ob_Bloknot_Miss{"missions", "ob_Bloknot_Miss"};
inline const LateType ob_Pobeda_Miss{"missions", "ob_Pobeda_Miss"};
inline const LateType ob_Lost_Miss{"missions", "ob_Lost_Miss"};
inline const LateType ob_Cel_Miss{"missions", "ob_Cel_Miss"};
inline const LateType ob_Cel_Miss_Oborona{"missions", "ob_Cel_Miss_Oborona"};
inline const LateType ob_Cel_Miss_EVO{"missions", "ob_Cel_Miss_EVO"};

// Divisions: the beaten side's division is marked by SURRENDER.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateField<int> Ataka_D{ob_Osn_Shtab, "Ataka_D"};
inline const LateField<int> Oborona_D{ob_Osn_Shtab, "Oborona_D"};

// Quick battle and arena: the launcher's presence changes the row; the statistics read the arena
// and the player's role from it and ask it to go when the battle's result has been taken.
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};
inline const LateField<int> Bistr_Arena{ob_Parametri_Bistr_Boi, "Arena"};
inline const LateField<int> regim_igri{ob_Parametri_Bistr_Boi, "regim_igri"};
inline const LateField<int> Bistr_Sistem_D{ob_Parametri_Bistr_Boi, "Sistem_D"};
// The arena room's ladder: the stage an arena win raises.
inline const LateType ob_OA_VBOI{"arena", "ob_OA_VBOI"};
inline const LateField<int> N_Batl{ob_OA_VBOI, "N_Batl"};

// The strategic maps' bar: the statistics stand over a map and hold its input lock.
inline const LateType ob_MM_obnovit{"strategic_map", "ob_MM_obnovit"};
inline const LateField<int> Map_Aktiv_Blok{ob_MM_obnovit, "Aktiv_Blok"};

}  // namespace battle_control::later
