#pragma once
// The shell's generator families, one a file in shell/art/: the menu and start-room pictures,
// the plates and boards later screens share, the big flags, the shutter, the help card's
// backgrounds and skill badges, and the menu's sounds. shell_assets.cpp and the help card name
// each asset with its size and family.
#include <cstdint>
#include <vector>

#include "platform/assets.h"
#include "platform/paint.h"

namespace shell::art {

using stalvorn::AssetRow;
using stalvorn::Pixmap;

void paint_menu_background(Pixmap& p, const AssetRow&, int);  // fon_Menu_2
void paint_title(Pixmap& p, const AssetRow&, int);            // fon_Znach_Game
// The title's emblem about (cx, cy) at k times its size in the title (radius 94, its shadow
// reaching 4 k right and 6 k down); the game's icon is made of it.
void paint_emblem(Pixmap& p, double cx, double cy, double k);
void paint_plank(Pixmap& p, const AssetRow&, int frame);  // 0 the plank, 1 its glint
void paint_flag(Pixmap& p, const AssetRow& row, int);     // params: nation 1 to 5
void paint_caption_plate(Pixmap& p, const AssetRow&, int frame);
void paint_round_button(Pixmap& p, const AssetRow&, int frame);
void paint_board(Pixmap& p, const AssetRow&, int);
void paint_link_icon(Pixmap& p, const AssetRow&, int frame);
void paint_shutter(Pixmap& p, const AssetRow& row, int);  // params: 1 for the second leaf
void paint_znacher(Pixmap& p, const AssetRow&, int);      // the percentage badge plate
// The help card's family: params 1 the page 1 and 2 background, 3 the page 3 background,
// 100 + a Unit_Skill that skill's badge.
void paint_help_card(Pixmap& p, const AssetRow& row, int);

// Its text is the score: voices "lead:", "horn:", "bass:" and "drum:" separated by ';'.
std::vector<float> synth_march(const AssetRow& row);
std::vector<float> synth_clang(const AssetRow& row);
extern const char* const kMarch;  // the menu march, D minor, 2/4, 24 bars

// Parts more than one picture or sound uses.
void rivet(Pixmap& p, double cx, double cy, double r);
// A round plate of radius r centred in p: its drop shadow, its rim, and a face 4 pixels inside
// the rim filled with `face`.
void rimmed_disc(Pixmap& p, double r, double shadow_alpha, int rim, const stalvorn::Ramp& face);
struct Noise {  // white noise, the same every run
  uint32_t s = 0x2545F491u;
  double next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return s / 4294967295.0 * 2 - 1;
  }
};

}  // namespace shell::art
