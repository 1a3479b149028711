/*
 * Runs the four kind buttons, which serve two screens, and the level record behind them. On the
 * level page a first tap selects a button and shows its level table, and further taps buy levels
 * with science; in design mode a tap chooses the kind and creates its cells. The cells write their
 * weights into the buttons, whose on_step adds them up and, when the chosen kind is filled, passes
 * the kind's data to the templates and asks the cells for their models. The derived types supply
 * constants through set_up and refresh the level price after the shared step.
 */
#include "divisions/types.h"

#include <algorithm>
#include <string>

#include "catalogue/board.h"
#include "divisions/class_picker.h"
#include "divisions/templates.h"
#include "divisions/types_tables.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "shell/draw_helpers.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"

using namespace stalvorn;
namespace sm = strategic_map;

namespace {

// The kind buttons stand over the map and under the bar, so that the bar's header and BACK stay
// readable over a level table; the selected button draws last of the four.
constexpr int kButtonDepth = sm::kBarDepth + 20;
constexpr int kSelectedDepth = sm::kBarDepth + 10;
constexpr int kSelectedTint = 7134576;
constexpr double kPageY = 810;
constexpr double kDesignX = 110;

// The level table's layout: column width, row tops of cells 1 to 4, and the icons' offsets.
constexpr double kColumn = 400;
// Icons reach 84 px below a row's top, so row 2 covers 182 to 266 and stays between the bars at
// 180 and 360.
constexpr double kRowTop[4] = {-8, 182, 362, 562};
constexpr double kBarY[4] = {180, 360, 520, 700};
constexpr double kLineBottom = 700;

const ob_MM_obnovit* hub(const World& w) { return w.first<ob_MM_obnovit>(); }
int bar_page(const World& w) {
  const ob_MM_obnovit* h = hub(w);
  return h ? h->Aktiv_M : -1;
}

}  // namespace

// ---- the level record ----

int& ob_Osn_Dannie_LvL::level_of(int kind) {
  // Returns a reference, so buy_level raises the stored level through it. A kind other than 1 to 3
  // falls to the last field, which therefore serves kind 4.
  switch (kind) {
    case 1:
      return LvL_Div_Inf;
    case 2:
      return LvL_Div_Til;
    case 3:
      return LvL_Div_Tank;
    default:
      return LvL_Div_Udar;
  }
}

void ob_Osn_Dannie_LvL::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, LvL_Div_Inf, LvL_Div_Til, LvL_Div_Tank, LvL_Div_Udar);
}

// ---- the kind buttons ----

void ob_Osn_Naim_Chtaba::on_create() {
  depth = kButtonDepth;
  sprite_index = spr(divisions::kKindPicture);
  image_speed = 0;
  pol_x = 300;
  // The progress line starts 10 px inside the right edge of the first 400 px column, since level 1
  // is open from the start. Each bought level moves it by one column: 790, 1190, 1590.
  Polosa_x = 390;
  // Anything above 0 means the level's tab is closed; the value also scales its shade, 0.6 x 0.5 =
  // 0.3.
  open_LvL_2 = open_LvL_3 = open_LvL_4 = 0.5;
  if (const auto* loader = world().first<ob_Osn_Zagr_Sxvatka>()) {
    Cvet_Rassi_1 = loader->Cvet_Rassi_1a;
    Cvet_Rassi_2 = loader->Cvet_Rassi_1b;
  }
}

void ob_Osn_Naim_Chtaba::set_up(const Constants& k) {
  Name_ru = k.ru;
  Name_en = k.en;
  izobr = k.picture;
  // Turns pictures 503 to 506 into frames 0 to 3; this relies on the sprite the parent's on_create
  // has set.
  image_index = izobr - 503;
  cena_Divizii = k.base_price;
  topliv = k.fuel;
  lvl_2 = k.price_2;
  lvl_3 = k.price_3;
  lvl_4 = k.price_4;
  Name_Op_ru = k.bonus_ru;
  Name_Op_en = k.bonus_en;
  xto = k.page_x;
  yto = kPageY;
  x_Nastroi = kDesignX;
  y_Nastroi = k.design_y;
}

int ob_Osn_Naim_Chtaba::level() const {
  auto* record = world().first<ob_Osn_Dannie_LvL>();
  // Without a level record the button behaves as level 1, so drawing and cell access still work.
  return record ? record->level_of(kind()) : 1;
}

bool ob_Osn_Naim_Chtaba::on_improvement_page() const {
  return bar_page(world()) == sm::kPageLevels;
}

void ob_Osn_Naim_Chtaba::place() {
  const View& v = world().view;
  // Design mode is tested before the page, so a button being used for a design keeps its place in
  // the column whatever page the bar is on.
  if (Aktiv_Naim == 1) {
    x = v.x + x_Nastroi;
    y = v.y + y_Nastroi;
  } else if (on_improvement_page()) {
    x = v.x + xto;
    y = v.y + yto;
  } else {
    x = y = sm::kOffScreen;
  }
}

double divisions::slide_progress_line(double& x, double remaining) {
  // Moves fast, then slowly for the last stretch. From 400, twelve calls take off 20 each and
  // leave 160; the next runs both branches, 160 to 140 to 130, moving x by 30; thirteen calls of
  // 10 finish exactly at 0.
  if (remaining > 150) {
    x += 20;
    remaining -= 20;
  }
  if (remaining <= 150) {
    x += 10;
    remaining -= 10;
  }
  return remaining;
}

void ob_Osn_Naim_Chtaba::on_step() {
  place();
  depth = Aktiv_Ob_LvL == 1 ? kSelectedDepth : kButtonDepth;
  // The counter runs down only while the button is on show.
  if ((on_improvement_page() || Aktiv_Naim == 1) && Aktiv_Not > 0) --Aktiv_Not;
  // The running weight of the template being designed.
  Vess = Vess_Iach_1 + Vess_Iach_2 + Vess_Iach_3 + Vess_Iach_4 + cena_Divizii;
  // Only the rear kind has a fifth cell. The base price is part of the sum even with no cell
  // filled, so Vess above 0 does not mean that a design has begun.
  if (kind() == 2) Vess += Vess_Iach_5;
  // Tested after Vess is summed, because finish_design hands that very sum to the templates.
  if (Aktiv_Naim == 1 && Aktiv_Div == 1 && design_filled()) finish_design();
  if (Dop_x > 0) Dop_x = divisions::slide_progress_line(Polosa_x, Dop_x);
}

bool ob_Osn_Naim_Chtaba::design_filled() const {
  // A reported weight above 0 is the sign of a filled cell, so a model without weight would leave
  // the design open.
  const int weights[5] = {Vess_Iach_1, Vess_Iach_2, Vess_Iach_3, Vess_Iach_4, Vess_Iach_5};
  for (int cell = 1; cell <= divisions::cells_of_kind(kind()); ++cell)
    if (weights[cell - 1] <= 0) return false;
  return true;
}

// Every cell holds a model: the kind's data goes to the templates (the one being designed takes
// it) and every cell is asked to hand its model over too.
void ob_Osn_Naim_Chtaba::finish_design() {
  World& w = world();
  if (sound_on(w)) w.audio().play(divisions::kDesignSound);
  w.each<ob_Osn_Div_Standart>([&](ob_Osn_Div_Standart& t) {
    t.exo_izobr_a = izobr;
    t.exo_Cvet_Rassi_1 = Cvet_Rassi_1;
    t.exo_Cvet_Rassi_2 = Cvet_Rassi_2;
    t.exo_Vess = Vess;
  });
  // The cells deliver in their own step, so the models may arrive a frame after the kind's data;
  // the template waits for both.
  w.each<ob_Osn_Iach_Div>([](ob_Osn_Iach_Div& c) { c.Aktiv_100 = 1; });
}

void ob_Osn_Naim_Chtaba::skr_Prov_LvL_Tab() {
  // One call opens one tab, the lowest still closed: the first call opens level 2, the second 3,
  // the third 4, and a fourth changes nothing. Adding to Dop_x instead of setting it lets a
  // purchase made during a slide lengthen it.
  if (open_LvL_2 == 0 && open_LvL_3 == 0 && open_LvL_4 != 0) {
    open_LvL_4 = 0;
    Dop_x += 400;
  } else if (open_LvL_2 == 0 && open_LvL_3 != 0) {
    open_LvL_3 = 0;
    Dop_x += 400;
  } else if (open_LvL_2 != 0) {
    open_LvL_2 = 0;
    Dop_x += 400;
  }
}

void ob_Osn_Naim_Chtaba::on_tap_released() {
  // Design mode wins over the page, in the same order as in place and on_draw.
  if (Aktiv_Naim == 1)
    choose_kind();
  else if (on_improvement_page())
    buy_level();
}

void ob_Osn_Naim_Chtaba::buy_level() {
  World& w = world();
  // The first tap selects the button and spends nothing; the price is charged from the second tap
  // on.
  if (Aktiv_Ob_LvL == 0) {
    w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Ob_LvL = 0; });
    Aktiv_Ob_LvL = 1;
    return;
  }
  // price_on_page sets the price to 0 once level 4 is reached; the tap then just makes the MAX
  // label stand out for 10 steps.
  if (cena <= 0) {
    Aktiv_Not = 10;
    return;
  }
  auto* science = w.first<ob_MM_Nauka>();
  auto* record = w.first<ob_Osn_Dannie_LvL>();
  // Science equal to the price is enough. Payment, level and tab change together after this line,
  // so a refused purchase leaves all three as they were.
  if (!science || !record || !on_improvement_page() || science->Nauk_Ig_1 < cena) return;
  if (sound_on(w)) w.audio().play(divisions::kLevelUpSound);
  science->Nauk_Ig_1 -= cena;
  int& lvl = record->level_of(kind());
  lvl = std::min(lvl + 1, divisions::kTypeLevels);
  skr_Prov_LvL_Tab();
  // (90, 86) from the picture's top-left corner: the button's origin is the picture's centre.
  w.create<ob_Effekt_LvL_Up>(x - 75 + 90, y - 55 + 86);
}

void ob_Osn_Naim_Chtaba::choose_kind() {
  World& w = world();
  if (kind() == 4) {
    // The rear kind's fifth cell stands on this button: a tap there is the cell's.
    bool covered = false;
    // A cell counts as covering the button when its centre point lies in the button's box.
    const Box me = box();
    w.each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& cell) {
      covered = covered || (cell.x >= me.left && cell.x <= me.right && cell.y >= me.top &&
                            cell.y <= me.bottom);
    });
    if (covered) return;
  }
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Div = 0; });
  Aktiv_Div = 1;
  w.each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& card) { card.exo_klassa = 0; });
  // The old cells must be marked before the loop below creates new ones, or the new cells would be
  // removed with them.
  w.each<ob_Osn_Iach_Div>([](ob_Osn_Iach_Div& c) { c.Aktiv_D = 2; });
  w.each<ob_Osn_Klassi>([](ob_Osn_Klassi& k) { k.Aktiv_D = 2; });
  // The weights the old cells reported must not complete the new kind before its cells report.
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) {
    b.Vess_Iach_1 = b.Vess_Iach_2 = b.Vess_Iach_3 = b.Vess_Iach_4 = b.Vess_Iach_5 = 0;
  });
  // When side 1 is not to move, the kind is still marked as chosen but gets no cells; with the
  // weights at 0 the design cannot complete.
  if (sm::side_to_move(w) != 1) return;
  const View& v = w.view;
  const int lvl = level();
  for (int cell = 1; cell <= divisions::cells_of_kind(kind()); ++cell) {
    // Cells 1 to 4 form a column at x 300 with y 100, 280, 460 and 640; the fifth stands at (110,
    // 640), in the column of the buttons.
    const double cx = cell == 5 ? kDesignX : pol_x;
    const double cy = cell == 5 ? 640 : 100 + 180 * (cell - 1);
    auto* made = w.create<ob_Osn_Iach_Div>(v.x + cx, v.y + cy);
    made->Nomer = cell;
    // A new cell accepts no class, so just the classes listed for this kind, level and cell are
    // opened. A level bought later does not change cells already made.
    for (int klass : divisions::cell_access(kind(), lvl, cell)) made->dostup(klass) = 1;
  }
}

// ---- drawing ----

void ob_Osn_Naim_Chtaba::skr_Drav_Lvl_Tab(Canvas& c, double x, double y, int klass, int cell) {
  // Class 0 marks a place without an icon, which lets the table pass missing entries straight
  // through.
  if (klass == 0) return;
  const int window = spr(divisions::kClassWindow);
  c.draw_sprite(window, 0, x, y);
  c.draw_sprite(spr(divisions::kClassIcon), klass - 1, x, y);
  c.draw_sprite(window, 0, x, y);
  // A level not reached yet: the progress line stands left of the icon.
  if (Polosa_x < x - world().view.x) c.draw_sprite_ext(window, 1, x, y, 1, 1, 0, c_black, 0.5);
  c.draw_sprite(spr(divisions::kNumeral), cell - 1, x - 40, y - 40);
}

void ob_Osn_Naim_Chtaba::draw_level_table(Canvas& c) {
  const View& v = world().view;
  c.draw_sprite_stretched(spr(divisions::kBackdrop), 0, v.x, v.y, v.w, v.h, c_white, 0.7);
  for (double by : kBarY) c.draw_sprite_stretched(spr(divisions::kBar), 0, v.x, v.y + by, v.w, 6);
  // Level 1 has no tab to open, hence the fixed 0. The array is read with lvl - 1.
  const double shut[4] = {0, open_LvL_2, open_LvL_3, open_LvL_4};
  for (int lvl = 1; lvl <= divisions::kTypeLevels; ++lvl) {
    const double col = v.x + kColumn * (lvl - 1);
    for (int cell = 1; cell <= divisions::cells_of_kind(kind()); ++cell) {
      const std::vector<int>& icons = divisions::level_icons(kind(), lvl, cell);
      // A cell may have fewer than three icons at a level; missing ones read as 0 and are not
      // drawn.
      auto icon = [&](size_t k) { return k < icons.size() ? icons[k] : 0; };
      if (cell <= 4) {
        const double top = v.y + kRowTop[cell - 1];
        // The first icon of the list is the lowest of the three and is drawn last, so it lies on
        // top where they overlap.
        skr_Drav_Lvl_Tab(c, col + 60, top, icon(2), cell);
        skr_Drav_Lvl_Tab(c, col + 165, top + 42, icon(1), cell);
        skr_Drav_Lvl_Tab(c, col + 70, top + 84, icon(0), cell);
      } else {
        // The fifth cell's icons keep inside their level's column, so that the last level's
        // stay on the screen.
        skr_Drav_Lvl_Tab(c, col + 266, v.y + 240, icon(1), cell);
        skr_Drav_Lvl_Tab(c, col + 296, v.y + 310, icon(0), cell);
        skr_Drav_Lvl_Tab(c, col + 266, v.y + 380, icon(2), cell);
      }
    }
    // A level whose tab is still closed lies under a light shade; its icons are dimmed as well.
    if (shut[lvl - 1] > 0)
      c.draw_rectangle_colour(col, v.y, col + kColumn, v.y + kLineBottom, c_black,
                              0.6 * shut[lvl - 1], false);
  }
  c.set_colour(Cvet_Rassi_1);
  c.draw_line(v.x + Polosa_x, v.y, v.x + Polosa_x, v.y + kLineBottom, 4);
  // Sets the drawing colour back to white so the division's colour does not carry over into what
  // is drawn next.
  c.set_colour(c_white);
}

void ob_Osn_Naim_Chtaba::draw_stars(Canvas& c, double sx, double sy) {
  const int star = spr(divisions::kStar);
  // One star per level, each 15 px right of and 9 px below the last: level 3 has them at (-66,
  // -50), (-51, -41) and (-36, -32) from the centre.
  for (int i = 0; i < level(); ++i) c.draw_sprite(star, 0, sx - 66 + 15 * i, sy - 50 + 9 * i);
}

void ob_Osn_Naim_Chtaba::draw_on_page(Canvas& c, double sx, double sy) {
  const bool en = sm::english(world());
  c.draw_sprite_ext(sprite_index, izobr - 503, sx, sy, 1, 1, 0,
                    Aktiv_Ob_LvL == 1 ? kSelectedTint : c_white, 1);
  draw_stars(c, sx, sy);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_12_T);
  skr_Draw_Text(c, sx, sy + 60, en ? Name_en : Name_ru, c_white, c_black);
  // A price of 0 stands for the top level here, so MAX replaces the science cost.
  if (cena > 0) {
    c.draw_sprite(spr("ris_ZU_Nayka"), 0, sx - 40, sy + 34);
    c.set_font(Text_15_M);
    skr_Draw_Text(c, sx + 10, sy + 34, std::to_string(cena), c_yellow, c_black);
  } else {
    c.set_font(Aktiv_Not > 0 ? Text_25_C : Text_15_M);
    skr_Draw_Text(c, sx, sy + 32, "MAX", c_red, c_black);
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Naim_Chtaba::draw_in_design(Canvas& c, double sx, double sy) {
  const bool en = sm::english(world());
  c.draw_sprite(sprite_index, izobr - 503, sx, sy);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  if (Aktiv_Div == 1) {
    c.draw_sprite_ext(sprite_index, izobr - 503, sx, sy, 1, 1, 0, kSelectedTint, 0.7);
    c.draw_rectangle_colour(sx - 78, sy - 58, sx + 78, sy + 58, c_yellow, 1, true);
    c.draw_sprite(spr("ris_ZU_Sila"), 0, sx + 30, sy - 40);
    c.set_font(Text_12_T);
    skr_Draw_Text(c, sx + 30, sy - 40, std::to_string(Vess), c_white, c_black);
  }
  draw_stars(c, sx, sy);
  c.set_font(Text_12_T);
  skr_Draw_Text(c, sx, sy + 62, en ? Name_en : Name_ru, c_white, c_black);
  c.draw_sprite(spr("ris_ZU_Toplivo"), 0, sx - 16, sy + 84);
  skr_Draw_Text(c, sx + 10, sy + 84, std::to_string(topliv), c_white, c_black);
  // The bonus text starts 95 px right of the button and runs towards the cells at x 300, so it
  // gives way as soon as cells exist.
  if (world().count<ob_Osn_Iach_Div>() == 0) {
    c.set_halign(fa_left);
    c.set_font(Text_12_T);
    skr_Draw_Text(c, sx + 95, sy - 10, en ? Name_Op_en : Name_Op_ru, c_white, c_black);
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Naim_Chtaba::on_draw(Canvas& c) {
  const View& v = world().view;
  if (Aktiv_Naim == 1) {
    // The position is worked out from the current view instead of x and y, which place set during
    // the step.
    draw_in_design(c, v.x + x_Nastroi, v.y + y_Nastroi);
    return;
  }
  if (!on_improvement_page()) return;
  // The table fills the view, so it must be drawn before the button that stands on it.
  if (Aktiv_Ob_LvL == 1) draw_level_table(c);
  draw_on_page(c, v.x + xto, v.y + yto);
}

void ob_Osn_Naim_Chtaba::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_ru, Name_en, izobr, cena_Divizii, topliv, lvl_2, lvl_3, lvl_4, cena,
                  Name_Op_ru, Name_Op_en, xto, yto, x_Nastroi, y_Nastroi, pol_x);
  STALVORN_FIELDS(a, Aktiv_Ob_LvL, Aktiv_Not, Aktiv_Naim, Aktiv_Div, Vess_Iach_1, Vess_Iach_2,
                  Vess_Iach_3, Vess_Iach_4, Vess_Iach_5, Vess, Cvet_Rassi_1, Cvet_Rassi_2);
  // The line's position and the distance left are both stored, so an interrupted slide goes on
  // after loading.
  STALVORN_FIELDS(a, Polosa_x, Dop_x, open_LvL_2, open_LvL_3, open_LvL_4);
}

// ---- the four members ----

namespace {

// The level price each frame on the improvement page.
void price_on_page(ob_Osn_Naim_Chtaba& b) {
  if (bar_page(b.world()) != sm::kPageLevels) return;
  const int lvl = b.level();
  // The price is that of the next level: infantry at level 1 pays 150, at level 2 450, at level 3
  // 700, and 0 means nothing is left to buy. Off the level page the last price stays, but
  // buy_level refuses there.
  b.cena = lvl == 1 ? b.lvl_2 : lvl == 2 ? b.lvl_3 : lvl == 3 ? b.lvl_4 : 0;
}

}  // namespace

void ob_MM_Div_Inf_At::on_create() {
  // Must come first: the parent sets the sprite and colours, and set_up then chooses the frame and
  // places within it.
  ob_Osn_Naim_Chtaba::on_create();
  set_up({"ПЕХОТНАЯ", "INFANTRY", 503, 50, 8, 150, 450, 700,
          "+1 к скорости пехоты при высадке#-1 к стоимости ПТ-пушки при высадке#-2 к стоимости "
          "Артиллерии при высадке",
          "+1 to the speed of infantry when landing#-1 to the cost of PT-cannon in the landing#-2 "
          "to the cost of Artillery in the landing",
          120, 100});
}
void ob_MM_Div_Inf_At::on_step() {
  ob_Osn_Naim_Chtaba::on_step();
  // Runs after the shared step, so a level bought by a tap has its new price before the next
  // drawing.
  price_on_page(*this);
}

void ob_MM_Div_Til_At::on_create() {
  ob_Osn_Naim_Chtaba::on_create();
  set_up({"ТЫЛОВАЯ", "REAR", 504, 80, 14, 300, 900, 1400,
          "+1 к здоровью бронемашин#-1 к стоимости бронемашин",
          "+1 to the health of armored car#-1 to the cost of armored car", 320, 280});
}
void ob_MM_Div_Til_At::on_step() {
  ob_Osn_Naim_Chtaba::on_step();
  price_on_page(*this);
}

void ob_MM_Div_Tank_At::on_create() {
  ob_Osn_Naim_Chtaba::on_create();
  set_up({"ТАНКОВАЯ", "ARMORED", 505, 100, 15, 750, 2000, 4000,
          "+1 к скорости тяжелых танков при высадке#-1 к стоимости легких танков#+1 к здоровью "
          "средних танков",
          "+1 to the speed of heavy tanks when landing#-1 to the cost of light tanks#+1 to health "
          "of medium tanks",
          520, 460});
}
void ob_MM_Div_Tank_At::on_step() {
  ob_Osn_Naim_Chtaba::on_step();
  price_on_page(*this);
}

void ob_MM_Div_Udar_At::on_create() {
  ob_Osn_Naim_Chtaba::on_create();
  // The last value, 640, puts this button in design mode exactly where the rear kind's fifth cell
  // stands, which is why choose_kind looks for a covering cell for kind 4.
  set_up({"УДАРНАЯ", "SHOCK", 506, 100, 12, 400, 1200, 1800,
          "+1 к урону ПТ-САУ#+1 к здоровью ПТ-САУ#+1 к скорости всей техники при высадке",
          "+1 damage PT-ACS#+1 to health of PT-ACS#+1 to the speed of military equipment when "
          "landing",
          720, 640});
}
void ob_MM_Div_Udar_At::on_step() {
  ob_Osn_Naim_Chtaba::on_step();
  price_on_page(*this);
}

// ---- the level-up sparkle ----

void ob_Effekt_LvL_Up::on_create() {
  // Everything happens during creation: one call for the base of the effect, five for the rest,
  // and then the instance removes itself, so buy_level keeps no pointer to it.
  skr_Effekt_LvL_Up_Osn(*this, fx);
  for (int i = 0; i < 5; ++i) skr_Effekt_LvL_Up(*this, fx);
  destroy();
}
