#include "campaign/flag_rows.h"

#include "platform/assets.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"

using namespace stalvorn;

namespace campaign {

FlagRows flag_rows_of(const ob_Parametri_Games_Sxvatka* r) {
  if (!r) return {};
  return fill_flag_rows({r->Game_1, r->Game_2, r->Game_3, r->Game_4, r->Game_5},
                        {r->F_Ig_1_B, r->F_Ig_2_B, r->F_Ig_3_B, r->F_Ig_4_B, r->F_Ig_5_B});
}

void archive_flag_rows(Archive& a, FlagRows& f) {
  a.sprite("Flag_L_1", f.Flag_L_1);
  a.sprite("Flag_L_2", f.Flag_L_2);
  a.sprite("Flag_L_3", f.Flag_L_3);
  a.sprite("Flag_P_1", f.Flag_P_1);
  a.sprite("Flag_P_2", f.Flag_P_2);
  a.sprite("Flag_P_3", f.Flag_P_3);
  a.sprite("Flag_P_4", f.Flag_P_4);
}

namespace {

// The big flags stand 60 pixels apart; drawn a little smaller than their 64 pixels, neighbours
// keep a gap between them.
constexpr double kRowFlagScale = 0.85;

void draw_row(Canvas& c, std::initializer_list<int> flags, double x, double y) {
  int n = 0;
  for (int f : flags) {
    if (f == kNoFlag) continue;
    c.draw_sprite_ext(f, 0, x + 60 * n, y, kRowFlagScale, kRowFlagScale, 0, c_white, c.alpha());
    ++n;
  }
}

}  // namespace

void draw_flag_rows(Canvas& c, const FlagRows& f, int dictator, double ax, double ay, double ex,
                    double ey) {
  draw_row(c, {f.Flag_L_1, f.Flag_L_2, f.Flag_L_3}, ax, ay);
  if (shell::valid_nation(dictator)) {
    static const char* const small[] = {
        "", "ris_Flag_M_R", "ris_Flag_M_G", "ris_Flag_M_W", "ris_Flag_M_F", "ris_Flag_M_A"};
    // The small flag, scaled to stand as tall as the big flags of the allies' row.
    c.draw_sprite_ext(spr(small[dictator]), 0, ex, ey, 1.6, 1.6, 0, c_white, 1);
  } else {
    draw_row(c, {f.Flag_P_1, f.Flag_P_2, f.Flag_P_3, f.Flag_P_4}, ex, ey);
  }
}

}  // namespace campaign
