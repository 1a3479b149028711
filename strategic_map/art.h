#pragma once
// The strategic maps' pictures: the bar's plate and caption strip, its icons, the resource
// icons of the header, the header's plates, the nations' small flags and the map ground.
namespace stalvorn {
class Assets;
}

namespace strategic_map::art {

inline constexpr const char* kPlate = "ris_MM_Knopka";    // frame 0 steel, 1 red refusal
inline constexpr const char* kCaption = "ris_MM_Podpis";  // the strip under a button
inline constexpr const char* kHeader = "ris_MM_Shapka";   // stretched behind a header row
inline constexpr const char* kResource = "ris_MM_Ress";   // frames by Resource below
inline constexpr const char* kRingSegment = "ris_MM_Zagruzka";
inline constexpr const char* kGround = "fon_Karta_Pole";          // the plain ground, by terrain
inline constexpr const char* kBlockedHex = "ris_Terr_Stop";       // rocks over an impassable hex
inline constexpr const char* kFogPicture = "ris_KF_Tuman_Karta";  // 224 px, drawn at -112
inline constexpr const char* kFogMask = "msk_KF_Tuman";           // a fog tile's box: its hex
inline constexpr const char* kSightMask = "msk_KF_Obzor";  // what clears fog: a hex and its ring
// The computer's progress strip and its cartridges, shared with the tactical battle's.
inline constexpr const char* kAiBar = "ris_Polosa_Xoda_AI";
inline constexpr const char* kAiCartridge = "ris_AI_Patron";
// The small boxes of the map computer player's walker, signs, targets and probe.
inline constexpr const char* kAiPointMask = "msk_AI_Tochka";

// Frames of ris_MM_Ress.
enum Resource { kArmy = 0, kScience = 1, kIndustry = 2, kPeople = 3, kFood = 4, kResourceCount };

// One sprite per bar icon, so that a save names each by its own name.
inline constexpr const char* kIconArmy = "ris_MM_Armia";
inline constexpr const char* kIconBack = "ris_MM_Nazad";
inline constexpr const char* kIconWorld = "ris_MM_Mir";
inline constexpr const char* kIconConfigure = "ris_MM_Nastr";
inline constexpr const char* kIconImprove = "ris_MM_LvL";
inline constexpr const char* kIconDelete = "ris_MM_Udalit";
inline constexpr const char* kIconMenu = "ris_MM_Menu";
inline constexpr const char* kIconDestroy = "ris_MM_Destroi";
inline constexpr const char* kIconTown = "ris_MM_Gorod";
inline constexpr const char* kIconScience = "ris_MM_Nauka";
inline constexpr const char* kIconCreate = "ris_MM_Naim";
inline constexpr const char* kIconReinforce = "ris_MM_Apgr";
inline constexpr const char* kIconEndTurn = "ris_MM_Konec_Xoda";
inline constexpr const char* kIconVictory = "ris_MM_Pobeda";
inline constexpr const char* kIconSurrender = "ris_MM_Sdatsa";

// The small flags by Nation_Number 1 to 5 (the big ones are the shell's).
inline constexpr const char* kSmallFlag[6] = {
    "", "ris_Flag_M_R", "ris_Flag_M_G", "ris_Flag_M_W", "ris_Flag_M_F", "ris_Flag_M_A"};

void register_map_art(stalvorn::Assets& a);
// The terrain's rocks and the countryside buildings ris_STR_*.
void register_terrain_art(stalvorn::Assets& a);

}  // namespace strategic_map::art
