#pragma once
// The campaign map's pictures: the sea, the territories' shapes, the centre mark, the attack
// sign, the restriction badges, the card of the panels and the opening strip. The resource icons
// of the result are the battle's (battle_control/button_art.h).
namespace stalvorn {
class Assets;
}

namespace campaign::art {

inline constexpr const char* kSea = "fon_GK_Text";      // drawn ten times enlarged
inline constexpr const char* kCentre = "ris_GK_Centr";  // white, tinted when drawn
inline constexpr const char* kAttack = "ris_GK_Ataka";  // white, tinted when drawn
// The sign is painted large so that it stays sharp at its biggest; drawn at this scale it stands
// at its plain size of 87 pixels, so that the half-size sign of a marked territory shows round
// its centre mark.
inline constexpr double kAttackScale = 0.34;
inline constexpr const char* kCard = "ris_Fon_Kart";       // the panels' card
inline constexpr const char* kOpening = "ris_Obvodka_GK";  // six frames of 378 by 220
inline constexpr const char* kNoRestriction = "ris_FL_Not";
inline constexpr const char* kBadge[5] = {kNoRestriction, "ris_Fl_Inf_Sch", "ris_Fl_Tilov_Sch",
                                          "ris_Fl_Tank_Sch", "ris_Fl_Osnov_Sch"};
// The battle page: the glow over an armed slot (white, tinted when drawn) and the button's icons.
inline constexpr const char* kArmed = "ris_Miss_Vibor";
inline constexpr const char* kIconBattle = "ris_Miss_Boi";
inline constexpr const char* kIconSurrender = "ris_Miss_Sdat";
// A white square, stretched and darkened into the veils of the panel and the result screen.
inline constexpr const char* kVeil = "ris_GK_Zavesa";
inline constexpr const char* kTargetMask = "msk_GK_Cel";  // the target marker's small box

// The shape picture of a territory type ("ob_Terr_GK_USA_1" -> "ris_Terr_GK_USA_1").
const char* shape_sprite(int flag_index);

void register_campaign_art(stalvorn::Assets& a);

}  // namespace campaign::art
