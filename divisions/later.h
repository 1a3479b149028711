#pragma once
// What the divisions read and write of objects that are not built yet, by name. Each name is
// declared once here and checked at start-up once its type is built.
#include "platform/late.h"

namespace divisions::later {

using stalvorn::LateField;
using stalvorn::LateType;

// The division and its four kinds, created by a hire from the template's kind picture.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateType ob_Osn_Div_Pex{"divisions", "ob_Osn_Div_Pex"};
inline const LateType ob_Osn_Div_Til{"divisions", "ob_Osn_Div_Til"};
inline const LateType ob_Osn_Div_Tank{"divisions", "ob_Osn_Div_Tank"};
inline const LateType ob_Osn_Div_Udar{"divisions", "ob_Osn_Div_Udar"};
inline const LateField<int> id_div[5] = {{ob_Osn_Shtab, "id_1_div"},
                                         {ob_Osn_Shtab, "id_2_div"},
                                         {ob_Osn_Shtab, "id_3_div"},
                                         {ob_Osn_Shtab, "id_4_div"},
                                         {ob_Osn_Shtab, "id_5_div"}};
inline const LateField<int> Div_Cvet_Rassi_1{ob_Osn_Shtab, "Cvet_Rassi_1"};
inline const LateField<int> Div_Cvet_Rassi_2{ob_Osn_Shtab, "Cvet_Rassi_2"};
inline const LateField<int> Div_Igrok{ob_Osn_Shtab, "Igrok"};
inline const LateField<int> Div_Flag{ob_Osn_Shtab, "Flag"};
inline const LateField<int> Div_Naim_Gorod{ob_Osn_Shtab, "Naim_Gorod"};
inline const LateField<double> Div_Naim_Gorod_x{ob_Osn_Shtab, "Naim_Gorod_x"};
inline const LateField<double> Div_Naim_Gorod_y{ob_Osn_Shtab, "Naim_Gorod_y"};

// The open city window: a division standing in its city, its available people, and the people a
// hire takes away.
inline const LateType ob_Kontakt_Gorord{"cities", "ob_Kontakt_Gorord"};
inline const LateField<int> Okno_Shtab_Gorod{ob_Kontakt_Gorord, "Aktiv_Shtab_Gorod"};
inline const LateField<int> Ludi_Dost{ob_Kontakt_Gorord, "Ludi_Dost"};
inline const LateField<int> Ludi_Armia{ob_Kontakt_Gorord, "Ludi_Armia"};

// The map computer player's probe, its targets and the signs its poll collects.
inline const LateType ob_Michonok_GK{"strategic_map", "ob_Michonok_GK"};
inline const LateField<int> Michonok_Aktiv_D{ob_Michonok_GK, "Aktiv_D"};
inline const LateType ob_Celi_GK_1{"strategic_map", "ob_Celi_GK_1"};
inline const LateType ob_Sign_Schtab{"strategic_map", "ob_Sign_Schtab"};

// A city: whether a division stands in it.
inline const LateType ob_Osn_Gorod{"cities", "ob_Osn_Gorod"};
inline const LateField<int> Aktiv_Shtab_Gorod{ob_Osn_Gorod, "Aktiv_Shtab_Gorod"};

// The auto-battle's copy on the defender's hex and the copy on the attacker's.
inline const LateType ob_Osn_Avtoboi{"divisions", "ob_Osn_Avtoboi"};
inline const LateField<int> Aktiv_AvB{ob_Osn_Avtoboi, "Aktiv_AvB"};
inline const LateType ob_Osn_Avtoboi_A{"divisions", "ob_Osn_Avtoboi_A"};
inline const LateType ob_Osn_Avtoboi_B{"divisions", "ob_Osn_Avtoboi_B"};

// The battle result record's science loot, which the auto-battle pays into.
inline const LateType ob_Stat_Boia{"campaign", "ob_Stat_Boia"};
inline const LateField<int> Grab_Nauk{ob_Stat_Boia, "Grab_Nauk"};

// The battle page's division slot waiting for a division.
inline const LateType ob_Miss_Vstup_V_Boi{"campaign", "ob_Miss_Vstup_V_Boi"};
inline const LateField<int> Vstup_Mesto{ob_Miss_Vstup_V_Boi, "Mesto"};
inline const LateField<int> Vstup_Ogranic{ob_Miss_Vstup_V_Boi, "Ogranic"};

}  // namespace divisions::later

namespace divisions::later {

// The arrival points of the two teams on a battle map.
inline const LateType ob_Visad_Terr_1{"strategic_map", "ob_Visad_Terr_1"};
inline const LateType ob_Visad_Terr_2{"strategic_map", "ob_Visad_Terr_2"};

// The quick-battle launcher: its stage and the player's role.
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};
inline const LateField<int> Bistr_Start{ob_Parametri_Bistr_Boi, "Start"};
inline const LateField<int> regim_igri{ob_Parametri_Bistr_Boi, "regim_igri"};

// The battle page's four division slots.
inline const LateType ob_Miss_Div[4] = {{"campaign", "ob_Miss_Div1"},
                                        {"campaign", "ob_Miss_Div2"},
                                        {"campaign", "ob_Miss_Div3"},
                                        {"campaign", "ob_Miss_Div4"}};
inline const LateField<int> Div_Izobr_Sch[4] = {{ob_Miss_Div[0], "Izobr_Sch"},
                                                {ob_Miss_Div[1], "Izobr_Sch"},
                                                {ob_Miss_Div[2], "Izobr_Sch"},
                                                {ob_Miss_Div[3], "Izobr_Sch"}};
inline const LateField<int> Div_nomer_Anim[4] = {{ob_Miss_Div[0], "nomer_Anim"},
                                                 {ob_Miss_Div[1], "nomer_Anim"},
                                                 {ob_Miss_Div[2], "nomer_Anim"},
                                                 {ob_Miss_Div[3], "nomer_Anim"}};
inline const LateField<int> Div_Sila[4] = {{ob_Miss_Div[0], "Sila"},
                                           {ob_Miss_Div[1], "Sila"},
                                           {ob_Miss_Div[2], "Sila"},
                                           {ob_Miss_Div[3], "Sila"}};
inline const LateField<int> Div_Aktivator_Vibor[4] = {{ob_Miss_Div[0], "Aktivator_Vibor"},
                                                      {ob_Miss_Div[1], "Aktivator_Vibor"},
                                                      {ob_Miss_Div[2], "Aktivator_Vibor"},
                                                      {ob_Miss_Div[3], "Aktivator_Vibor"}};

}  // namespace divisions::later

namespace divisions::later {
// The arena's models for the player's division of an arena battle.
inline const LateField<int> unit_arena{ob_Parametri_Bistr_Boi, "unit_arena"};
inline const LateField<int> unit_ob[4] = {{ob_Parametri_Bistr_Boi, "unit_ob_1"},
                                          {ob_Parametri_Bistr_Boi, "unit_ob_2"},
                                          {ob_Parametri_Bistr_Boi, "unit_ob_3"},
                                          {ob_Parametri_Bistr_Boi, "unit_ob_4"}};
}  // namespace divisions::later
