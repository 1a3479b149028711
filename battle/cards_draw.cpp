// The face of a unit card: the paper, the model's name and picture, its six stats on their
// icons, the fuel price, the units left and its skill badges.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/cards.h"
#include "battle/field_state.h"
#include "catalogue/board_draw.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"

using namespace stalvorn;

namespace battle {

namespace {

constexpr double kWidth = 228;
// The name strip the card's picture carries along its top (battle/art/field_art.cpp).
constexpr double kStripTop = 6, kStripBottom = 38;
constexpr double kCloseLines = 15;  // the line step of a two-line name in the strip
constexpr double kIconScale = 1.5;

// A stat's icon with its number beside it; a zero that means "none" shows a half-faded icon
// alone.
void stat(Canvas& c, const char* icon, int value, bool none_at_zero, double x, double y, int fill,
          int outline = c_black) {
  const int s = Assets::get().find_sprite(icon);
  const bool none = none_at_zero && value == 0;
  if (s >= 0) c.draw_sprite_ext(s, 0, x, y, kIconScale, kIconScale, 0, c_white, none ? 0.5 : 1);
  if (none) return;
  c.set_font(Text_20_C);
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x + 20, y, std::to_string(value), fill, outline);
}

void skill_badge(Canvas& c, int skill, double x, double y, double scale) {
  const int pic = board::skill_sprite(skill);
  if (pic < 0) return;
  c.draw_sprite_ext(spr("ris_ZS_Fon"), 0, x, y, scale, scale, 0, c_white, 1);
  const char* digit = board::skill_digit(skill);
  // Masking and the panzerfaust keep their colours; the rest are drawn as black glyphs.
  const bool own_colours = skill == 1 || skill == 14;
  c.draw_sprite_ext(pic, 0, x, y, scale, scale, 0, own_colours || digit ? c_white : c_black, 1);
  if (digit) {
    c.set_font(Text_20_C);
    c.set_halign(fa_center);
    c.set_valign(fa_middle);
    skr_Draw_Text(c, x + 5, y - 15, digit, board::skill_digit_colour(skill), c_white);
  }
}

}  // namespace

void ob_Osn_Ikon_Vigruzki::on_draw(Canvas& c) {
  if (Vernut_v <= 0 || menu_mode(world()) != 2) return;
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  if (Aktiv == 1) c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, c_green, 0.35);
  c.set_colour(c_black);
  c.set_font(Text_11_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  // The name stands in the middle of the card's name strip; the lines of a name of two (the
  // model over its class) stand closer, and a long one is narrowed, so that it fits the strip.
  const std::string& name = english(world()) ? Name_Un_En : Name_Un_Ru;
  const std::vector<std::string> lines = Canvas::split_lines(name);
  double widest = 1;
  for (const std::string& line : lines) widest = std::max(widest, c.text_width(line));
  const double squeeze = std::min(1.0, (kWidth - 30) / widest);
  const double skip = std::min(c.text_height("A"), kCloseLines);
  c.draw_text_ext(x + kWidth / 2, y + (kStripTop + kStripBottom) / 2, name,
                  lines.size() > 1 ? skip : -1, -1, squeeze, 1, 0);
  c.set_valign(fa_top);
  if (ris_Ob_Issledovania >= 0) {
    const double px = x + kWidth / 2, py = y + 82;
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
      c.draw_sprite_ext(ris_Ob_Issledovania, 0, px + dx, py + dy, 0.8, 0.8, 0, c_black, 1);
    c.draw_sprite_ext(ris_Ob_Issledovania, 0, px, py, 0.8, 0.8, 0, c_white, 1);
    board::draw_name_plate(c, ris_Ob_Issledovania, px, py, 0.8, english(world()) ? 1 : 0);
  }
  const double left = x + 28, right = x + kWidth - 64, row = y + 150, step = 40;
  stat(c, "ris_ZU_HP", HP, false, left, row, c_green);
  stat(c, "ris_ZU_Bron", Bron, true, left, row + step, c_white);
  stat(c, "ris_ZU_Skor", Skor, false, left, row + 2 * step, 15582565);
  stat(c, "ris_ZU_At_Un", Atak, false, right, row, c_red);
  stat(c, "ris_ZU_BB", BB, true, right, row + step, 4915191);
  stat(c, "ris_ZU_Vistr", Vistr, false, right, row + 2 * step, 4907862);
  stat(c, "ris_ZU_Toplivo", Cena, false, x + kWidth / 2 - 12, row + 2 * step, c_black, c_white);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_colour(5671767);
  c.draw_text(x + kWidth / 2, row + step / 2, "x" + std::to_string(Kollich));
  if (Skil_1 > 0) skill_badge(c, Skil_1, x + x_skil_1, y + y_skil_1, raz_skil);
  if (Skil_2 > 0) skill_badge(c, Skil_2, x + x_skil_2, y + y_skil_2, raz_skil);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  c.set_colour(c_white);
}

}  // namespace battle
