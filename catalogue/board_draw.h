#pragma once
// Drawing pieces that the board cards and the hire cards share.
#include <string>

#include "platform/canvas.h"

namespace board {

// Ink for numbers and captions written on the control papers, with a paper-light edge.
inline constexpr int kPaperInk = stalvorn::make_colour(48, 32, 18);
inline constexpr int kPaperEdge = stalvorn::make_colour(236, 226, 196);

// The badge picture of a Unit_Skill (-1 for 0 or an unknown skill) and its digit: reload skills
// show their turns, red while the unit must stand (4 to 6) and green while it may move (7 to 9).
int skill_sprite(int skill);
const char* skill_digit(int skill);
int skill_digit_colour(int skill);

// A skill badge centred at (x, y) on its background, with the digit at (x + digit_dx, y +
// digit_dy).
void draw_skill(stalvorn::Canvas& c, int skill, double x, double y, double scale, int background,
                double digit_dx, double digit_dy);

// A stat icon centred at (x, y) and its number centred at (x, number_y); a zero armour or
// armour-piercing value shows a faded icon and no number.
void draw_stat(stalvorn::Canvas& c, int icon, int value, bool fade_zero, double x, double y,
               double number_y, int colour, stalvorn::Font font);

// The same with the icon at `scale` and its number beside it, centred at (number_x, y).
void draw_stat_beside(stalvorn::Canvas& c, int icon, int value, bool fade_zero, double x, double y,
                      double number_x, int colour, stalvorn::Font font, double scale);

// Text in the current font and alignment with a black outline (the shell's outlined text).
void outlined(stalvorn::Canvas& c, double x, double y, const std::string& s, int fill);

// Outlined text squeezed (never stretched) to fit max_w by max_h, for names in small labels.
void outlined_fit(stalvorn::Canvas& c, double x, double y, const std::string& s, int fill,
                  double max_w, double max_h);

// A model's picture at a small scale, centred at (x, y), with its short name on a plate across
// its top in a font that reads at that size (the picture's own label shrinks with it).
void draw_thumbnail(stalvorn::Canvas& c, int picture, double x, double y, double scale, int lang);
// The name a model's picture carries, written anew on a plate over the picture drawn at (x, y)
// at `scale` (facing either way): drawn smaller, the painted letters lose rows of pixels. The
// name follows the language (`lang`, Language_Code).
void draw_name_plate(stalvorn::Canvas& c, int picture, double x, double y, double scale, int lang);

// A research price as the points display asks for it: exact points or hundreds.
std::string price_text(int opit, int aktiv_obzor);

}  // namespace board
