#pragma once
// The campaign map's pictures: the sea, the territories' shapes, the centre mark, the attack
// sign, the restriction badges, the card of the panels, the opening strip and the land in its
// holders' colours. The resource icons of the result are the battle's
// (battle_control/button_art.h).
#include <string>

namespace stalvorn {
class Assets;
}

namespace campaign::art {

// The sea, painted small and ten times enlarged at the size of the room, over the room's own
// colour (rm_Kamp_GK.room's @colour).
inline constexpr const char* kSea = "fon_GK_Text";
inline constexpr int kSeaW = 1600, kSeaH = 900, kSeaScale = 10;
inline constexpr int kSeaGround = 4863000;
inline constexpr const char* kCentre = "ris_GK_Centr";  // white, tinted when drawn
inline constexpr const char* kAttack = "ris_GK_Ataka";  // white, tinted when drawn
// The sign is painted large so that it stays sharp at its biggest; drawn at this scale it stands
// at its plain size of 87 pixels, so that the half-size sign of a marked territory shows round
// its centre mark.
inline constexpr double kAttackScale = 0.34;
inline constexpr const char* kCard = "ris_Fon_Kart";  // the panels' card
// The opening strip: six frames of 378 by 220 stretched over the 1600 by 900 view. Outside a
// box round its lens a frame is plain dark; each frame's box is a picture of its own at its shown
// size ("ris_Obvodka_GK_0" and on), the last frame open wide and none.
inline constexpr const char* kOpening = "ris_Obvodka_GK";
inline constexpr int kOpeningFrames = 6;
inline constexpr int kViewW = 1600, kViewH = 900;
inline constexpr int kOpeningDark = 12 | 12 << 8 | 10 << 16;
struct OpeningBox {
  int x = 0, y = 0, w = 0, h = 0;  // in the view; w 0: nothing to show
};
OpeningBox opening_box(int frame);
std::string opening_sprite(int frame);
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
// The shape drawn plainly with a nation's colour at three quarters over it, as one picture
// ("ris_Terr_GK_USA_1_R"): -1 for a colour that is no nation's.
int land_sprite(int flag_index, int colour);

void register_campaign_art(stalvorn::Assets& a);

}  // namespace campaign::art
