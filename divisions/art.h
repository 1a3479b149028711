#pragma once
// The divisions' pictures: the piece of each kind, its badges, the map arrows and the boxes by
// which pieces and markers meet their hex.
namespace divisions::art {

// A division's box: its hex alone, so that it meets the fog, markers and models of its own hex.
inline constexpr const char* kDivisionMask = "msk_Shtab";
// A marker's box: well inside its hex, large enough to tap.
inline constexpr const char* kMarkerMask = "msk_Znach_Div";

// The slot panel along the bottom of the screen.
inline constexpr double kFolderScale = 0.74;
inline constexpr double kFolderW = 228 * kFolderScale;
inline constexpr double kFolderLeft = 110, kFolderStep = 180, kFolderTop = 500;
// The map arrows are the battle's, larger for the map's hexes.
inline constexpr double kArrowScale = 1.35;

struct Sprites {
  int piece = -1, piece_paint = -1, piece_mark = -1;  // by kind, frames 0 to 3
  int shadow = -1;
  int auto_battle = -1;     // ris_ZGG_Xod_STR
  int strength_badge = -1;  // ris_ZU_Sila
  int move_badge = -1;      // ris_ZU_Skor
  int attack_badge = -1;    // ris_Znachek_Ataki
  int level_badge = -1;     // ris_ZSG_LvLup, frame lvl_apgr
  int folder = -1;          // ris_Papka_Delo_3
  int cross = -1;           // ris_ZMZB_Krestik
  int arrow_straight = -1, arrow_side = -1;
};
Sprites sprites();

// The piece frame of a kind picture 503 to 506.
constexpr int piece_frame(int picture) {
  return picture >= 503 && picture <= 506 ? picture - 503 : 0;
}

// The kind's emblem for the battle HQ (kind 1 to 4), -1 for none.
int kind_emblem(int kind);

void register_division_art();

}  // namespace divisions::art
