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

// The board's layers are painted from one drawing state, whatever the instances drawn before them
// left, and that state is given back afterwards: what a layer shows does not hang on the order of
// drawing, and the layers painted before the board's first frame are the ones that frame takes.
class LayerState {
 public:
  explicit LayerState(stalvorn::Canvas& c)
      : c_(c),
        colour_(c.colour()),
        alpha_(c.alpha()),
        font_(c.font()),
        halign_(c.halign()),
        valign_(c.valign()) {
    c.set_colour(stalvorn::c_white);
    c.set_alpha(1);
    c.set_font(stalvorn::Text_12_T);
    c.set_halign(stalvorn::fa_left);
    c.set_valign(stalvorn::fa_top);
  }
  ~LayerState() {
    c_.set_colour(colour_);
    c_.set_alpha(alpha_);
    c_.set_font(font_);
    c_.set_halign(halign_);
    c_.set_valign(valign_);
  }
  LayerState(const LayerState&) = delete;
  LayerState& operator=(const LayerState&) = delete;

 private:
  stalvorn::Canvas& c_;
  int colour_;
  double alpha_;
  stalvorn::Font font_;
  int halign_, valign_;
};

}  // namespace board
