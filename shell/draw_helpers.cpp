/*
 * Draws outlined text and percentage badges, and converts best results to and from their stored
 * form. Both outlined-text calls go through one routine and differ only in how far the right and
 * lower outline copies stand off. Writing and reading a result share one set of offsets and one
 * scale, so changing either changes how values already stored decode.
 */
#include "shell/draw_helpers.h"

#include <climits>
#include <cmath>
#include <string>

#include "platform/assets.h"

using stalvorn::Canvas;

namespace {

void outlined(Canvas& c, double x, double y, std::string_view text, int fill, int outline,
              int far) {
  // Even with nothing to draw the colour ends at fill, so the canvas is left as it is after a real
  // text.
  if (text.empty()) {
    c.set_colour(fill);
    return;
  }
  c.set_colour(outline);
  c.draw_text(x - 1, y, text);
  c.draw_text(x + far, y, text);
  c.draw_text(x, y - 1, text);
  c.draw_text(x, y + far, text);
  c.set_colour(fill);
  c.draw_text(x, y, text);
}

// Scramble: stored = result * kScale + kNationOffset[n] + kDifficultyOffset[d]. The twenty slot
// offsets are distinct and lie strictly between 0 and kScale, so a value decodes to a whole
// result only in the slot it was written for, and 0 (never written) decodes in none.
constexpr int kScale = 8191;
constexpr int kNationOffset[6] = {0, 97, 487, 911, 1302, 1709};
constexpr int kDifficultyOffset[5] = {0, 211, 2258, 4327, 6388};

constexpr bool valid_slot(int d, int n) { return d >= 1 && d <= 4 && n >= 1 && n <= 5; }
constexpr int slot_offset(int d, int n) { return kNationOffset[n] + kDifficultyOffset[d]; }

static_assert(slot_offset(4, 5) < kScale && slot_offset(1, 1) > 0);
// 250000 * 8191 + 8097 is 2047758097, under the 2147483647 of a 32-bit int; raising the cap or the
// scale has to keep within that.
static_assert(static_cast<long long>(kBestResultMax) * kScale + slot_offset(4, 5) <= INT_MAX,
              "the largest stored form must fit an int");

}  // namespace

void fit_font(Canvas& c, std::string_view text, double width,
              std::initializer_list<stalvorn::Font> fonts) {
  // Each font is set before measuring, as the width depends on it; an empty list leaves the
  // caller's font in place.
  for (stalvorn::Font f : fonts) {
    c.set_font(f);
    if (c.text_width(text) <= width) return;
  }
}

void skr_Draw_Text(Canvas& c, double x, double y, std::string_view text, int fill, int outline) {
  outlined(c, x, y, text, fill, outline, 1);
}

void skr_Draw_Text2(Canvas& c, double x, double y, std::string_view text, int fill, int outline) {
  outlined(c, x, y, text, fill, outline, 3);
}

// The bounds are uneven: 90 is still green and 91 is blue, while 60 and 25 already belong to the
// higher band.
int percent_band_colour(int value) {
  if (value > 90) return 16744448;  // blue
  if (value >= 60) return 5231954;  // green
  if (value >= 25) return 912895;   // yellow
  return 2237149;                   // red
}

void scr_Cvet_proc(Canvas& c, int value, double x, double y) {
  if (value <= 0) return;
  c.set_font(stalvorn::Text_25_C);
  c.set_halign(stalvorn::fa_center);
  c.draw_sprite(stalvorn::spr("ris_Znacher"), 0, x + 12, y + 75);
  skr_Draw_Text(c, x + 12, y + 55, std::to_string(value) + "%", percent_band_colour(value), 0);
}

// Result 85 at difficulty 2 for nation 3 is stored as 85 * 8191 + 911 + 2258 = 699404. Read as
// nation 4 it leaves 695844, which 8191 does not divide, so decoding refuses it.
int best_result_scramble(int result, int difficulty, int nation) {
  if (!valid_slot(difficulty, nation)) return 0;
  if (result < 0) result = 0;
  if (result > kBestResultMax) result = kBestResultMax;
  return result * kScale + slot_offset(difficulty, nation);
}

std::optional<int> best_result_decode(int stored, int difficulty, int nation) {
  if (!valid_slot(difficulty, nation)) return std::nullopt;
  // Widened before subtracting, since a stored value near INT_MIN would overflow an int.
  const long long rest = static_cast<long long>(stored) - slot_offset(difficulty, nation);
  // The sign needs its own test: a negative multiple of kScale also has remainder 0.
  if (rest < 0 || rest % kScale != 0) return std::nullopt;
  const long long result = rest / kScale;
  if (result > kBestResultMax) return std::nullopt;
  return static_cast<int>(result);
}

std::optional<int> best_result_decode_real(double stored, int difficulty, int nation) {
  // Must come before the cast: converting a NaN or an out-of-range double to int is undefined.
  if (!std::isfinite(stored) || stored != std::floor(stored) || stored < INT_MIN ||
      stored > INT_MAX)
    return std::nullopt;
  return best_result_decode(static_cast<int>(stored), difficulty, nation);
}

void skr_rascet_nach_par(const int stored[5], int slogn, int effekt[5]) {
  for (int i = 0; i < 5; ++i)
    if (auto r = best_result_decode(stored[i], slogn, i + 1)) effekt[i] = *r;
}

void skr_nastr_mesto(int otschet_pozicii, double view_left, double stand_x, double stand_y,
                     double otstyp_y, double& poz_x, double& poz_y) {
  if (otschet_pozicii < 1 || otschet_pozicii > 11) return;
  poz_x = view_left + stand_x;
  // Row 3 with otstyp_y 100 and stand_y 40 stands at 180; only x follows the view.
  poz_y = otstyp_y + stand_y * (otschet_pozicii - 1);
}
