#pragma once
// Small drawing and number helpers that every screen shares. They keep no state of their own:
// they draw with the caller's canvas state and work on the caller's values.
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/canvas.h"

// Outlined text in the caller's font and alignment: four outline copies, then the fill; the
// canvas colour is left at the fill colour.
void skr_Draw_Text(stalvorn::Canvas& c, double x, double y, std::string_view text, int fill,
                   int outline);
// The same with a heavier lower-right edge (outline copies at +3 to the right and below).
void skr_Draw_Text2(stalvorn::Canvas& c, double x, double y, std::string_view text, int fill,
                    int outline);
// Sets the first of the fonts, largest first, in which the text is at most width wide; the last
// one when none is.
void fit_font(stalvorn::Canvas& c, std::string_view text, double width,
              std::initializer_list<stalvorn::Font> fonts);
// The percentage badge of a menu plank standing at (x, y); a value of 0 or less draws nothing.
void scr_Cvet_proc(stalvorn::Canvas& c, int value, double x, double y);  // Percent_Badge
// Fill colour of a percentage by its band (red, yellow, green, blue).
int percent_band_colour(int value);

// Best results are kept scrambled so that hand edits of the settings file show no badge.
// result: a whole efficiency (clamped to 0..kBestResultMax); difficulty 1-4; nation 1-5.
constexpr int kBestResultMax = 250000;
// The write side, used by the campaign result screen.
int best_result_scramble(int result, int difficulty, int nation);
// nullopt: not a whole result.
std::optional<int> best_result_decode(int stored, int difficulty, int nation);
// For values read from the settings file as reals: anything that is not a whole int is foreign.
std::optional<int> best_result_decode_real(double stored, int difficulty, int nation);
// Decodes the five stored values of one difficulty (nation 1 first) and sets effekt[i] only
// where the value comes back as a whole result; the others keep what they held.
void skr_rascet_nach_par(const int stored[5], int slogn, int effekt[5]);

// Row position of a list entry: for otschet_pozicii 1 to 11, poz_x = view_left + stand_x and
// poz_y = otstyp_y + stand_y * (otschet_pozicii - 1); any other value leaves both unchanged.
void skr_nastr_mesto(int otschet_pozicii, double view_left, double stand_x, double stand_y,
                     double otstyp_y, double& poz_x, double& poz_y);
