#pragma once
// What the battle reads and writes of the subsystems built after it, by name. Each name is
// declared once here and checked at start-up of the full build.
#include "platform/late.h"

namespace battle::later {
using stalvorn::LateField;
using stalvorn::LateType;

// Battle control: the turn state hub.
inline const LateType ob_IV_Obnovit{"battle_control", "ob_IV_Obnovit"};
inline const LateField<int> Igrok{ob_IV_Obnovit, "Igrok"};
inline const LateField<int> Aktiv_Blok{ob_IV_Obnovit, "Aktiv_Blok"};
inline const LateField<int> Aktiv_M{ob_IV_Obnovit, "Aktiv_M"};
inline const LateField<int> funkc{ob_IV_Obnovit, "funkc"};

// Rounds and the battle's end.
inline const LateType ob_FZB_7{"battle_control", "ob_FZB_7"};
inline const LateField<int> Taimer_Xodov{ob_FZB_7, "Taimer_Xodov"};
inline const LateField<int> Stop_Boi{ob_FZB_7, "Stop_Boi"};

// Battle_Experience.
inline const LateType ob_FZB_5{"battle_control", "ob_FZB_5"};
inline const LateField<int> Opit_AT{ob_FZB_5, "Opit_AT"};
inline const LateField<int> Opit_OB{ob_FZB_5, "Opit_OB"};

// The battle computer player.
inline const LateType ob_Osn_AI_ZB{"battle_control", "ob_Osn_AI_ZB"};
inline const LateField<int> Osn_posl_deist{ob_Osn_AI_ZB, "Osn_posl_deist"};
inline const LateField<int> Atak_AI{ob_Osn_AI_ZB, "Atak_AI"};
inline const LateField<int> Obor_AI{ob_Osn_AI_ZB, "Obor_AI"};
inline const LateType ob_AI_Atak{"battle_control", "ob_AI_Atak"};
inline const LateType ob_AI_Obor{"battle_control", "ob_AI_Obor"};
inline const LateType ob_Kont_AI_2_Go{"battle_control", "ob_Kont_AI_2_Go"};
inline const LateField<int> Faza_Deistvie{ob_Kont_AI_2_Go, "Faza_Deistvie"};
// The side of the computer player a controller serves (a test may let the computer play both).
inline const LateField<int> Kont_Igrok{ob_Kont_AI_2_Go, "Igrok"};
// The computer's to-do token and measurers, created by the units.
inline const LateType ob_Kontakt_Units_GO{"battle_control", "ob_Kontakt_Units_GO"};
inline const LateType ob_Zamer_Go{"battle_control", "ob_Zamer_Go"};
inline const LateType ob_Zamer_AT{"battle_control", "ob_Zamer_AT"};

// End-of-battle statistics: the HQ_Destroyed_Code and the loss signal.
inline const LateType ob_Statist_Boia{"battle_control", "ob_Statist_Boia"};
inline const LateField<int> ChtabD_Arena{ob_Statist_Boia, "ChtabD_Arena"};
inline const LateField<int> Statist_storona{ob_Statist_Boia, "storona"};
inline const LateField<int> Statist_riad{ob_Statist_Boia, "riad"};

// Missions.
inline const LateType ob_Osn_Miss{"missions", "ob_Osn_Miss"};
inline const LateField<int> Miss_Cvet_Rassi_1{ob_Osn_Miss, "Cvet_Rassi_1"};
inline const LateField<int> Miss_Cvet_Rassi_2{ob_Osn_Miss, "Cvet_Rassi_2"};
inline const LateField<int> Miss_Cvet_Rassi_1AI{ob_Osn_Miss, "Cvet_Rassi_1AI"};
inline const LateField<int> Miss_Cvet_Rassi_2AI{ob_Osn_Miss, "Cvet_Rassi_2AI"};

// Divisions: a beaten side's division is marked at the hand-back.
inline const LateType ob_Osn_Shtab{"divisions", "ob_Osn_Shtab"};
inline const LateField<int> Ataka_D{ob_Osn_Shtab, "Ataka_D"};
inline const LateField<int> Oborona_D{ob_Osn_Shtab, "Oborona_D"};

// Quick battle and arena: the launcher's presence.
inline const LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};

}  // namespace battle::later

namespace battle::later {
// The function buttons' offers (written by the selection, cleared by End Turn).
inline const LateType ob_FZB_1{"battle_control", "ob_FZB_1"};
inline const LateField<int> FZB_1_Aktiv_F1{ob_FZB_1, "Aktiv_F1"};
inline const LateType ob_FZB_2{"battle_control", "ob_FZB_2"};
inline const LateField<int> FZB_2_N_Spec_Spos{ob_FZB_2, "N_Spec_Spos"};
inline const LateType ob_FZB_3{"battle_control", "ob_FZB_3"};
inline const LateField<int> FZB_3_N_Spec_Spos{ob_FZB_3, "N_Spec_Spos"};
inline const LateField<int> FZB_3_Perezar_RG{ob_FZB_3, "Perezar_RG"};

// The computer's move probe and attack token, which the markers take.
inline const LateType ob_Michonok{"battle_control", "ob_Michonok"};
inline const LateField<int> Michonok_Aktiv_D{ob_Michonok, "Aktiv_D"};
inline const LateType ob_Atak_AI{"battle_control", "ob_Atak_AI"};
inline const LateField<int> Atak_AI_Aktiv_D{ob_Atak_AI, "Aktiv_D"};
inline const LateField<int> Atak_AI_osob_yslov{ob_Atak_AI, "osob_yslov"};

// Statistics loss rows, counted by each dying unit (so two deaths in one frame both count).
inline const LateField<int> riad_At[5] = {{ob_Statist_Boia, "riad_1_At"},
                                          {ob_Statist_Boia, "riad_2_At"},
                                          {ob_Statist_Boia, "riad_3_At"},
                                          {ob_Statist_Boia, "riad_4_At"},
                                          {ob_Statist_Boia, "riad_5_At"}};
inline const LateField<int> riad_Ob[5] = {{ob_Statist_Boia, "riad_1_Ob"},
                                          {ob_Statist_Boia, "riad_2_Ob"},
                                          {ob_Statist_Boia, "riad_3_Ob"},
                                          {ob_Statist_Boia, "riad_4_Ob"},
                                          {ob_Statist_Boia, "riad_5_Ob"}};
}  // namespace battle::later

namespace battle::later {
// The field: the mission's camera start, the quick-battle launcher's sibling objects, the
// computer's landing pointer and deploy step, the pause menu, the global-map tutorial.
inline const LateField<int> stax{ob_Osn_Miss, "stax"};
inline const LateField<int> stay{ob_Osn_Miss, "stay"};
// Battle control's computer starter and landing pointer, and the pause menu's BACK.
inline const LateType ob_Start_AI_ZB{"battle_control", "ob_Start_AI_ZB"};
inline const LateType ob_Ten_VS{"strategic_map", "ob_Ten_VS"};
inline const LateField<int> chag_D{ob_Osn_AI_ZB, "chag_D"};
inline const LateType ob_Kont_AI_1{"battle_control", "ob_Kont_AI_1"};
inline const LateType ob_FZB_M_Nazad{"battle_control", "ob_FZB_M_Nazad"};
inline const LateType ob_Obuchenie_Osn{"campaign", "ob_Obuchenie_Osn"};
inline const LateField<int> x_ZV{ob_Obuchenie_Osn, "x_ZV"};
}  // namespace battle::later
