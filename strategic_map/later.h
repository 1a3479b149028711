#pragma once
// What the strategic map frame reads and writes of the subsystems built after it, by name. Each
// name is declared once here and checked at start-up of the full build.
#include <string>

#include "platform/late.h"

namespace strategic_map::later {

using stalvorn::LateField;
using stalvorn::LateType;

// Cities: a city marks a national map; its chooser, its window, the window's building cells and
// the construction list's entry.
inline const LateType ob_Osn_Gorod{"cities", "ob_Osn_Gorod"};
inline const LateField<int> Gorod_Igrok{ob_Osn_Gorod, "Igrok"};
inline const LateField<int> Gorod_konec_xoda{ob_Osn_Gorod, "konec_xoda"};
inline const LateField<int> Aktiv_Stroi{ob_Osn_Gorod, "Aktiv_Stroi"};
inline const LateType ob_Vibor_Goroda{"cities", "ob_Vibor_Goroda"};
inline const LateField<int> Vibor_Aktiv_D{ob_Vibor_Goroda, "Aktiv_D"};
inline const LateType ob_Kontakt_Gorord{"cities", "ob_Kontakt_Gorord"};
inline const LateField<int> Okno_Aktiv_D{ob_Kontakt_Gorord, "Aktiv_D"};
inline const LateField<int> Ludi_Vsego{ob_Kontakt_Gorord, "Ludi_Vsego"};
inline const LateField<int> Ludi_Max{ob_Kontakt_Gorord, "Ludi_Max"};
inline const LateField<int> Ludi_Dost{ob_Kontakt_Gorord, "Ludi_Dost"};
inline const LateField<int> EdaF_Plus{ob_Kontakt_Gorord, "EdaF_Plus"};
inline const LateField<double> Ludi_Plus{ob_Kontakt_Gorord, "Ludi_Plus"};  // keeps a fraction
inline const LateField<int> Arm_Plus{ob_Kontakt_Gorord, "Arm_Plus"};
inline const LateField<int> Nauk_Plus{ob_Kontakt_Gorord, "Nauk_Plus"};
inline const LateField<int> Prom_Plus{ob_Kontakt_Gorord, "Prom_Plus"};
inline const LateField<int> Okno_apgr_PP{ob_Kontakt_Gorord, "apgr_PP"};
inline const LateField<int> Aktiv_Apgreid_Div{ob_Kontakt_Gorord, "Aktiv_Apgreid_Div"};
inline const LateType ob_Osn_Stroi_Klet{"cities", "ob_Osn_Stroi_Klet"};
inline const LateField<int> Aktiv_Destroi{ob_Osn_Stroi_Klet, "Aktiv_Destroi"};
inline const LateField<int> Klet_Aktiv_D{ob_Osn_Stroi_Klet, "Aktiv_D"};
inline const LateType ob_osn_stroim_obj{"cities", "ob_osn_stroim_obj"};
inline const LateField<int> Stroim_Aktiv_D{ob_osn_stroim_obj, "Aktiv_D"};

// The global campaign: the world panel and its MAP button, the campaign map's territories, the
// battle-year scheduler, the battle page and the battle result record.
inline const LateType ob_Kontr_World_Terr{"campaign", "ob_Kontr_World_Terr"};
inline const LateField<int> World_Aktiv_D{ob_Kontr_World_Terr, "Aktiv_D"};
inline const LateType ob_Osn_KonPer{"campaign", "ob_Osn_KonPer"};
inline const LateField<int> KonPer_Aktiv_D{ob_Osn_KonPer, "Aktiv_D"};
inline const LateType ob_Osn_Terr_GK{"campaign", "ob_Osn_Terr_GK"};
inline const LateType ob_Osn_GK_Miss{"campaign", "ob_Osn_GK_Miss"};
inline const LateField<int> Data_Bitvi{ob_Osn_GK_Miss, "Data_Bitvi"};
inline const LateType ob_Miss_Vstup_V_Boi{"campaign", "ob_Miss_Vstup_V_Boi"};
inline const LateType ob_Miss_Div1{"campaign", "ob_Miss_Div1"};
inline const LateType ob_Miss_Div2{"campaign", "ob_Miss_Div2"};
inline const LateType ob_Miss_Div3{"campaign", "ob_Miss_Div3"};
inline const LateType ob_Stat_Boia{"campaign", "ob_Stat_Boia"};
inline const LateField<int> Grab_Str{ob_Stat_Boia, "Grab_Str"};
inline const LateField<int> Grab_Arm{ob_Stat_Boia, "Grab_Arm"};
inline const LateField<int> Grab_Nauk{ob_Stat_Boia, "Grab_Nauk"};
// The Battle_Outcome a battle map's end writes: 1 victory of the player's team, 2 defeat.
inline const LateField<int> Pobeda_K{ob_Stat_Boia, "Pobeda_K"};
// Where a battle map's end leads: the campaign map, which applies the result.
inline constexpr const char* kCampaignMap = "rm_Kamp_GK";

// Divisions: the division, its move and attack markers, the templates and hire choices, the
// design backdrop, its cells and class picker, the division-type buttons and level record.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateField<int> Prov_Aktiv_D{ob_Osn_Shtab, "Prov_Aktiv_D"};
inline const LateField<int> Shtab_Igrok{ob_Osn_Shtab, "Igrok"};
// Selection, and what the turn's end asks of a division.
inline const LateField<int> Shtab_Aktiv{ob_Osn_Shtab, "Aktiv"};
inline const LateField<int> Aktiv_GO{ob_Osn_Shtab, "Aktiv_GO"};
inline const LateField<int> Shtab_Aktiv_At{ob_Osn_Shtab, "Aktiv_At"};
inline const LateField<int> Isp_Skor_Sch{ob_Osn_Shtab, "Isp_Skor_Sch"};
inline const LateField<int> Perez_Xoda{ob_Osn_Shtab, "Perez_Xoda"};
inline const LateField<int> Shtab_Proc_Pob{ob_Osn_Shtab, "Proc_Pob"};
// The map computer player's clicks on a division, its block after a move and its poll answer.
inline const LateField<int> Shtab_Signal_AI{ob_Osn_Shtab, "Signal_AI"};
inline const LateField<int> Shtab_Blok_PX{ob_Osn_Shtab, "Blok_PX"};
inline const LateField<int> Shtab_prikaz_Gotov{ob_Osn_Shtab, "prikaz_Gotov"};
inline const LateType ob_Osn_Znach_G{"divisions", "ob_Osn_Znach_G"};
inline const LateField<int> Znach_G_Aktiv_D{ob_Osn_Znach_G, "Aktiv_D"};
inline const LateType ob_Osn_Znach_At{"divisions", "ob_Osn_Znach_At"};
inline const LateField<int> Znach_At_Aktiv_D{ob_Osn_Znach_At, "Aktiv_D"};
inline const LateType ob_Osn_Div_Standart{"divisions", "ob_Osn_Div_Standart"};
inline const LateField<int> Standart_Aktiv_Div{ob_Osn_Div_Standart, "Aktiv_Div"};
inline const LateType ob_Osn_Naim_Chtaba{"divisions", "ob_Osn_Naim_Chtaba"};
inline const LateField<int> Aktiv_Naim{ob_Osn_Naim_Chtaba, "Aktiv_Naim"};
inline const LateField<int> Naim_Aktiv_Div{ob_Osn_Naim_Chtaba, "Aktiv_Div"};
inline const LateField<int> Aktiv_Ob_LvL{ob_Osn_Naim_Chtaba, "Aktiv_Ob_LvL"};
inline const LateType ob_Aktivatro_Nastr_Div{"divisions", "ob_Aktivatro_Nastr_Div"};
inline const LateField<int> Nastr_Aktiv_D{ob_Aktivatro_Nastr_Div, "Aktiv_D"};
inline const LateType ob_Osn_Iach_Div{"divisions", "ob_Osn_Iach_Div"};
inline const LateField<int> Iach_Aktiv_D{ob_Osn_Iach_Div, "Aktiv_D"};
inline const LateType ob_Osn_Klassi{"divisions", "ob_Osn_Klassi"};
inline const LateField<int> Klassi_Aktiv_D{ob_Osn_Klassi, "Aktiv_D"};
// Created by the national-map loader, in this order.
inline const LateType ob_Div_St_At[6] = {
    {"divisions", "ob_Div_St_1_At"}, {"divisions", "ob_Div_St_2_At"},
    {"divisions", "ob_Div_St_3_At"}, {"divisions", "ob_Div_St_4_At"},
    {"divisions", "ob_Div_St_5_At"}, {"divisions", "ob_Div_St_6_At"}};
inline const LateType ob_MM_Div_At[4] = {{"divisions", "ob_MM_Div_Inf_At"},
                                         {"divisions", "ob_MM_Div_Til_At"},
                                         {"divisions", "ob_MM_Div_Tank_At"},
                                         {"divisions", "ob_MM_Div_Udar_At"}};
inline const LateType ob_Dannie_LvL_Igrok_1{"divisions", "ob_Dannie_LvL_Igrok_1"};

// The quick-battle launcher: while it exists the bar's ARMY/BACK toggle is inert.
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};

}  // namespace strategic_map::later
