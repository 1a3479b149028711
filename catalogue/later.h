#pragma once
// Every type and field the catalogue and the research board need of later parts of the game,
// declared once; the full build checks at start-up that each of them resolves.
#include <array>
#include <string>

#include "platform/late.h"

namespace catalogue::later {

using stalvorn::LateField;
using stalvorn::LateType;

// The arena: its hub marks an arena room, its era panel counts the era's researches, and its
// four unit slots take the models researched in their columns.
inline const LateType ob_OA_VBOI{"arena", "ob_OA_VBOI"};
inline const LateField<int> hub_Save_parametri{ob_OA_VBOI, "Save_parametri"};
// The hub's node flags by slot column (1 to 4): row B is the upper row, row A the second.
inline const std::array<LateField<int>, 4> IU_B{
    {{ob_OA_VBOI, "IU1B"}, {ob_OA_VBOI, "IU2B"}, {ob_OA_VBOI, "IU3B"}, {ob_OA_VBOI, "IU4B"}}};
inline const std::array<LateField<int>, 4> IU_A{
    {{ob_OA_VBOI, "IU1A"}, {ob_OA_VBOI, "IU2A"}, {ob_OA_VBOI, "IU3A"}, {ob_OA_VBOI, "IU4A"}}};
inline const LateType ob_OA_Epoxa{"arena", "ob_OA_Epoxa"};
inline const LateField<int> Issledov{ob_OA_Epoxa, "Issledov"};
inline const LateType ob_Osn_Otrad_Arena{"arena", "ob_Osn_Otrad_Arena"};
inline const std::array<LateType, 4> ob_OA_slot{
    {{"arena", "ob_OA_1"}, {"arena", "ob_OA_2"}, {"arena", "ob_OA_3"}, {"arena", "ob_OA_4"}}};
inline const LateField<int> slot_Aktiv_Vid{ob_Osn_Otrad_Arena, "Aktiv_Vid"};
inline const LateField<int> slot_Nomer_Ob_Issledovania{ob_Osn_Otrad_Arena, "Nomer_Ob_Issledovania"};
inline const LateField<int> slot_ris_Ob_Issledovania{ob_Osn_Otrad_Arena, "ris_Ob_Issledovania"};

// The mission of a mission room and the sides it gives the player.
inline const LateType ob_Osn_Miss{"missions", "ob_Osn_Miss"};
inline const std::array<LateField<int>, 5> storona{{{ob_Osn_Miss, "storona1"},
                                                    {ob_Osn_Miss, "storona2"},
                                                    {ob_Osn_Miss, "storona3"},
                                                    {ob_Osn_Miss, "storona4"},
                                                    {ob_Osn_Miss, "storona5"}}};

// The battle units a model turns into in a mission room.
inline const LateType ob_Osn_Units{"battle", "ob_Osn_Units"};
inline const LateType ob_Unit_At{"battle", "ob_Unit_At"};
inline const LateType ob_Unit_Ob{"battle", "ob_Unit_Ob"};
inline const LateField<int> unit_Igrok{ob_Osn_Units, "Igrok"};
inline const LateField<int> unit_iden_At{ob_Osn_Units, "iden_At"};
inline const LateField<int> unit_iden_Ob{ob_Osn_Units, "iden_Ob"};
inline const LateField<std::string> unit_Name_Un_Ru{ob_Osn_Units, "Name_Un_Ru"};
inline const LateField<std::string> unit_Name_Un_En{ob_Osn_Units, "Name_Un_En"};
inline const LateField<int> unit_Klass{ob_Osn_Units, "Klass"};
inline const LateField<int> unit_Arta{ob_Osn_Units, "Arta"};
inline const LateField<int> unit_Atak{ob_Osn_Units, "Atak"};
inline const LateField<int> unit_BB{ob_Osn_Units, "BB"};
inline const LateField<int> unit_Vistr{ob_Osn_Units, "Vistr"};
inline const LateField<int> unit_HP{ob_Osn_Units, "HP"};
inline const LateField<int> unit_Skor{ob_Osn_Units, "Skor"};
inline const LateField<int> unit_Bron{ob_Osn_Units, "Bron"};
inline const LateField<int> unit_Kollich{ob_Osn_Units, "Kollich"};
inline const LateField<int> unit_opit{ob_Osn_Units, "opit"};
inline const LateField<int> unit_Skil_1{ob_Osn_Units, "Skil_1"};
inline const LateField<int> unit_Skil_2{ob_Osn_Units, "Skil_2"};
inline const LateField<int> unit_ris_Ob_Issledovania{ob_Osn_Units, "ris_Ob_Issledovania"};
inline const LateField<int> unit_max_HP{ob_Osn_Units, "max_HP"};
inline const LateField<int> unit_max_Bron{ob_Osn_Units, "max_Bron"};
inline const LateField<int> unit_max_Skor{ob_Osn_Units, "max_Skor"};
inline const LateField<int> unit_max_Vistr{ob_Osn_Units, "max_Vistr"};
inline const LateField<int> unit_max_BB{ob_Osn_Units, "max_BB"};
inline const LateField<int> unit_max_Atak{ob_Osn_Units, "max_Atak"};

// The national map: its loader names the player's nation, its bar's state object tells a hire
// card it has arrived, and its SCIENCE button keeps the science pool.
inline const LateType ob_Osn_Zagr_Sxvatka{"strategic_map", "ob_Osn_Zagr_Sxvatka"};
inline const LateField<int> storona_1{ob_Osn_Zagr_Sxvatka, "storona_1"};
inline const LateType ob_MM_obnovit{"strategic_map", "ob_MM_obnovit"};
inline const LateType ob_MM_Nauka{"strategic_map", "ob_MM_Nauka"};
inline const LateField<int> Nauk_Ig_1{ob_MM_Nauka, "Nauk_Ig_1"};

// A cell of the division design panel, which takes a hired model.
inline const LateType ob_Osn_Iach_Div{"divisions", "ob_Osn_Iach_Div"};
inline const LateField<int> exo_obiekt_Naim{ob_Osn_Iach_Div, "exo_obiekt_Naim"};
inline const LateField<int> exo_izobr{ob_Osn_Iach_Div, "exo_izobr"};
inline const LateField<std::string> exo_name_ru{ob_Osn_Iach_Div, "exo_name_ru"};
inline const LateField<std::string> exo_name_en{ob_Osn_Iach_Div, "exo_name_en"};
inline const LateField<int> exo_vess{ob_Osn_Iach_Div, "exo_vess"};
inline const LateField<int> exo_topliv{ob_Osn_Iach_Div, "exo_topliv"};

}  // namespace catalogue::later
