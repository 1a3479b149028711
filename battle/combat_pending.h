#pragma once
// Types of battle/ itself that the battle-field branch builds (ground, landing zones, the card
// bar, the camera anchor, the fog tiles), reached by name until that branch is merged here; then
// these uses become typed includes and this file goes. The provider names the branch, so the
// start-up check does not hold this branch to names it cannot have yet, and every lookup is guarded
// (nothing when missing).
#include "platform/late.h"

namespace battle::pending {
using stalvorn::LateField;
using stalvorn::LateType;

inline constexpr const char* kFieldBranch = "battle (battle-field, not merged)";

// The battle field: ground a move marker may enter, lit landing zones, the card bar's lock, the
// fog tiles that turn an area-fire order into attack markers, the camera anchor.
inline const LateType ob_Osn_Tekstur{kFieldBranch, "ob_Osn_Tekstur"};
inline const LateType ob_Teksyra_Miss_Osn{kFieldBranch, "ob_Teksyra_Miss_Osn"};
inline const LateType ob_Osn_Zona_Visadki{kFieldBranch, "ob_Osn_Zona_Visadki"};
inline const LateField<int> Zona_Aktiv{ob_Osn_Zona_Visadki, "Aktiv"};
inline const LateType ob_Osn_Ikon_Vigruzki{kFieldBranch, "ob_Osn_Ikon_Vigruzki"};
inline const LateField<int> Ikon_Aktiv_Blok{ob_Osn_Ikon_Vigruzki, "Aktiv_Blok"};
inline const LateType ob_Disk_Miss{kFieldBranch, "ob_Disk_Miss"};
inline const LateType ob_ZB_Tuman_Voini{kFieldBranch, "ob_ZB_Tuman_Voini"};
inline const LateField<int> Fog_At_Igrok{ob_ZB_Tuman_Voini, "At_Igrok"};
inline const LateField<int> Fog_BB{ob_ZB_Tuman_Voini, "BB"};
inline const LateField<int> Fog_Atak{ob_ZB_Tuman_Voini, "Atak"};
inline const LateField<int> Fog_Vistr{ob_ZB_Tuman_Voini, "Vistr"};
inline const LateField<int> Fog_Aktiv_KA_x{ob_ZB_Tuman_Voini, "Aktiv_KA_x"};
inline const LateField<int> Fog_Aktiv_KA_y{ob_ZB_Tuman_Voini, "Aktiv_KA_y"};
inline const LateField<int> Fog_Klass{ob_ZB_Tuman_Voini, "Klass"};
inline const LateField<int> Fog_skil_Fugas{ob_ZB_Tuman_Voini, "skil_Fugas"};
inline const LateField<int> Fog_skil_Snaip{ob_ZB_Tuman_Voini, "skil_Snaip"};
inline const LateField<int> Fog_skil_Manevr{ob_ZB_Tuman_Voini, "skil_Manevr"};
inline const LateField<int> Fog_skil_Nastup{ob_ZB_Tuman_Voini, "skil_Nastup"};
inline const LateField<int> Fog_skil_Podderg{ob_ZB_Tuman_Voini, "skil_Podderg"};
inline const LateField<int> Fog_skil_Maskirovka{ob_ZB_Tuman_Voini, "skil_Maskirovka"};
inline const LateField<int> Fog_skil_Roketi{ob_ZB_Tuman_Voini, "skil_Roketi"};
inline const LateField<int> Fog_skil_M4A2{ob_ZB_Tuman_Voini, "skil_M4A2"};
inline const LateField<int> Fog_OPArt_Stop{ob_ZB_Tuman_Voini, "OPArt_Stop"};
inline const LateField<int> Fog_OPArt_Go{ob_ZB_Tuman_Voini, "OPArt_Go"};

}  // namespace battle::pending
