#pragma once
// The pictures of the battle's button row, the pause menu and the minimap, and the resource
// icons that the battle's statistics show first and every later screen shows beside an amount.
namespace stalvorn {
class Assets;
}

namespace battle_control::art {

// The round button and the caption plate are the shell's, shared with the menus.
inline constexpr const char* kButton = "ris_KnopMeny_A";
inline constexpr const char* kPlate = "ris_KnopMeny_B";
inline constexpr const char* kCross = "ris_ZMZB_Krestik";
inline constexpr const char* kDefence = "ris_ZMZB_Oborona";  // frame 0 take, 1 leave
// Class-ability icons by offered value 1 to 12.
inline constexpr const char* kAbility[12] = {"ris_ZMZB_Inf", "ris_ZMZB_HInf", "ris_ZMZB_SInf",
                                             "ris_ZMZB_PTR", "ris_ZMZB_RSAU", "ris_ZMZB_BTR",
                                             "ris_ZMZB_LT",  "ris_ZMZB_ST",   "ris_ZMZB_TT",
                                             "ris_ZMZB_SAU", "ris_ZMZB_PT",   "ris_ZMZB_P_Ykr"};
inline constexpr const char* kAbilityBonus = "ris_ZMZB_Bonus";  // frames 0-10
inline constexpr const char* kPassiveOverlay = "ris_Skil_Ded_Tank_Fon";
inline constexpr const char* kGrenade = "ris_ZMZB_AT_Inf";       // frames 0-3
inline constexpr const char* kGrenadeBonus = "ris_ZMZB_Bonus2";  // frames 0-3
inline constexpr const char* kFlash = "ris_ZMZB_Vspyshka";       // tinted red or green
inline constexpr const char* kCooldown = "ris_ZMZB_Perezar";     // tinted orange
inline constexpr const char* kRingSegment = "ris_Zagruzka";
inline constexpr const char* kSurrender = "ris_ZMZB_Sdatsa";
inline constexpr const char* kMenu = "ris_ZMZB_Menu";
inline constexpr const char* kDescription = "ris_ZMZB_Opis";
inline constexpr const char* kMap = "ris_ZMZB_Karta";
inline constexpr const char* kMission = "ris_ZMZB_Missia";
inline constexpr const char* kBack = "ris_ZMZB_Nazad";
inline constexpr const char* kLoad = "ris_ZMZB_Load";
inline constexpr const char* kSound = "ris_ZMZB_Zvuk";
inline constexpr const char* kSpeed = "ris_ZMZB_Skorost";

// The resource icons: industry and army 40 pixels, science 24 (drawn at 1.5 or 1.6 beside them),
// and the science plate of the battle's experience.
inline constexpr const char* kIconIndustry = "ris_ZSG_Prom";
inline constexpr const char* kIconArmy = "ris_ZSG_Arm";
inline constexpr const char* kIconScience = "ris_ZSG_Nauk";
inline constexpr const char* kSciencePlate = "ris_ZSG_Nauk_B";

void register_button_art(stalvorn::Assets& a);

}  // namespace battle_control::art
