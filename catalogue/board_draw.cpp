/*
 * Draws the small pieces that cards are made of: skill badges, stat icons with numbers, thumbnails
 * with name plates, and outlined text. A thumbnail draws its picture and then the plate over it,
 * and the plate shrinks its name to fit. The pieces that write text set the canvas font and
 * alignment and do not put them back, while the outlined text functions use whatever is set, so
 * their callers must set both first. A skill or picture without a sprite draws nothing.
 */
#include "catalogue/board_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/models.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"

using namespace stalvorn;

namespace board {

// The table is indexed by the skill itself, and skills 7 to 9 reuse the pictures of 4 to 6. Skill
// 8 therefore looks like skill 5, and only the colour of its digit tells them apart.
int skill_sprite(int skill) {
  static const char* const kNames[20] = {nullptr,
                                         "ris_ZS1_Mask",
                                         "ris_ZS2_Nast",
                                         "ris_ZS3_Tiag",
                                         "ris_ZS4_1v2_St",
                                         "ris_ZS5_1v3_St",
                                         "ris_ZS6_1v4_St",
                                         "ris_ZS4_1v2_St",
                                         "ris_ZS5_1v3_St",
                                         "ris_ZS6_1v4_St",
                                         "ris_ZS10_Fygas",
                                         "ris_ZS11_Manevr",
                                         "ris_ZS12_RychGran",
                                         "ris_ZS13_RG_Sviaz",
                                         "ris_ZS14_Fayst",
                                         "ris_ZS15_Podder",
                                         "ris_ZS16_Snaip",
                                         "ris_ZS17_Raket",
                                         "ris_ZS18_Faust100",
                                         "ris_ZS19_M4A2"};
  // Keeps the index inside the table and away from its null first entry.
  if (skill < 1 || skill > 19) return -1;
  return spr(kNames[skill]);
}

const char* skill_digit(int skill) {
  switch (skill) {
    case 4:
    case 7:
      return "2";
    case 5:
    case 8:
      return "3";
    case 6:
    case 9:
      return "4";
    default:
      return nullptr;
  }
}

// Skills without a digit get a colour too, but draw_skill asks for it only when there is a digit
// to draw.
int skill_digit_colour(int skill) { return skill >= 7 ? c_green : c_red; }

// An unknown skill leaves the place bare, without even the background. The digit's offset is in
// canvas pixels and is not multiplied by scale, so a caller that changes the scale must adapt
// digit_dx and digit_dy.
void draw_skill(Canvas& c, int skill, double x, double y, double scale, int background,
                double digit_dx, double digit_dy) {
  int pic = skill_sprite(skill);
  if (pic < 0) return;
  c.draw_sprite_ext(background, 0, x, y, scale, scale, 0, c_white, 1);
  c.draw_sprite_ext(pic, 0, x, y, scale, scale, 0, c_white, 1);
  if (const char* d = skill_digit(skill)) {
    c.set_font(Text_12_T);
    c.set_halign(fa_center);
    c.set_valign(fa_middle);
    skr_Draw_Text(c, x + digit_dx, y + digit_dy, d, skill_digit_colour(skill), c_white);
  }
}

namespace {

// The icon, faded without a number when a zero armour or armour-piercing value means none;
// true when the number is to be drawn.
bool stat_icon(Canvas& c, int icon, int value, bool fade_zero, double x, double y, double scale) {
  // With fade_zero off, a zero is an ordinary value and is drawn as 0.
  const bool faded = fade_zero && value == 0;
  // Faded: a greyed icon at alpha 0.7 and no number, so a missing value reads as missing.
  c.draw_sprite_ext(icon, 0, x, y, scale, scale, 0, faded ? c_gray : c_white, faded ? 0.7 : 1);
  return !faded;
}

void stat_number(Canvas& c, int value, double x, double y, int colour, Font font) {
  c.set_font(font);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x, y, std::to_string(value), colour, c_black);
}

}  // namespace

void draw_stat(Canvas& c, int icon, int value, bool fade_zero, double x, double y, double number_y,
               int colour, Font font) {
  if (stat_icon(c, icon, value, fade_zero, x, y, 1))
    stat_number(c, value, x, number_y, colour, font);
}

void draw_stat_beside(Canvas& c, int icon, int value, bool fade_zero, double x, double y,
                      double number_x, int colour, Font font, double scale) {
  if (stat_icon(c, icon, value, fade_zero, x, y, scale))
    stat_number(c, value, number_x, y, colour, font);
}

void outlined(Canvas& c, double x, double y, const std::string& s, int fill) {
  skr_Draw_Text(c, x, y, s, fill, c_black);
}

void outlined_fit(Canvas& c, double x, double y, const std::string& s, int fill, double max_w,
                  double max_h) {
  double w = 0;
  // The text is measured in the font now set: its widest line against max_w, its whole height
  // against max_h.
  for (const std::string& line : Canvas::split_lines(s)) w = std::max(w, c.text_width(line));
  const double h = c.text_height(s);
  double k = 1;
  if (w > max_w) k = max_w / w;
  // The height is tested after the width has shrunk it, so k can only get smaller. Text 120 by 40
  // in a space of 92 by 18 first gets k 0.77, is still about 31 high, and ends at 18 / 40 = 0.45.
  if (h * k > max_h) k = max_h / h;
  if (k >= 1) {
    skr_Draw_Text(c, x, y, s, fill, c_black);
    return;
  }
  // The outline as the shell draws it: four copies one pixel off, then the fill.
  c.set_colour(c_black);
  // The offsets stay one pixel whatever k is, so the outline does not thin out with the letters.
  // The fill must come last to lie on top.
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    c.draw_text_transformed(x + dx, y + dy, s, k, k, 0);
  c.set_colour(fill);
  c.draw_text_transformed(x, y, s, k, k, 0);
}

void draw_thumbnail(Canvas& c, int picture, double x, double y, double scale, int lang) {
  if (picture < 0) return;
  c.draw_sprite_ext(picture, 0, x, y, scale, scale, 0, c_white, 1);
  draw_name_plate(c, picture, x, y, scale, lang);
}

void draw_name_plate(Canvas& c, int picture, double x, double y, double scale, int lang) {
  if (picture < 0) return;
  const AssetRow& row = Assets::get().sprite_row(picture);
  // A picture whose asset row has no text carries no label, so it gets no plate.
  if (row.text.empty()) return;
  // The plate covers the picture's own label: the top of the picture plus a few pixels; on a
  // small picture a lower one, that leaves the figure below it to be seen.
  const double top = y - row.yorig * scale + 2;
  // The plate leaves 3 pixels free on each side of the picture and stops growing at 100 by 20. A
  // picture 250 wide at scale 0.4 gets a plate 94 by 12; at 0.5 the width would be 119 and is held
  // to 100.
  const double plate_w = std::min(100.0, row.width * scale - 6);
  const double plate_h = std::min(20.0, std::round(30 * scale));
  c.draw_sprite_stretched(spr("ris_DFL_Okno_S"), 0, x - plate_w / 2, top, plate_w, plate_h);
  // Set before outlined_fit, which measures the name in this font and centres it on the point
  // given.
  c.set_font(Text_11_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  outlined_fit(c, x, top + plate_h / 2, catalogue::picture_label_in(row.name, row.text, lang),
               c_white, plate_w - 8, plate_h - 2);
}

// Hundreds are rounded down by integer division: 1250 shows as 12, and a price below 100 as 0.
std::string price_text(int opit, int aktiv_obzor) {
  return std::to_string(aktiv_obzor == 1 ? opit : opit / 100);
}

}  // namespace board
