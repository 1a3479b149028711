/*
 * Shows the unit classes as buttons and passes the tapped one on to the template cells and hire
 * cards. create_class_button picks the subclass and its place; the subclass's on_create runs the
 * shared set-up and then fills in its number and captions. Aktiv_D drives the rest: a tap marks
 * the other buttons for removal and lets the tapped one slide left, and on_step destroys each once
 * it reaches 2.
 */
#include "divisions/class_picker.h"

#include "catalogue/board.h"
#include "divisions/templates.h"
#include "divisions/types.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "strategic_map/bar.h"

using namespace stalvorn;
namespace sm = strategic_map;

namespace {

// Over the kind buttons, with the cells.
constexpr int kButtonDepth = sm::kBarDepth + 5;
// Sliding away, a button is gone once it reaches the cell column.
constexpr double kSlideStep = 50;
constexpr double kGoneLeftOf = 350;

}  // namespace

void divisions::class_button_place(int klass, double& x, double& y) {
  const int i = klass - 1;
  // Class 11 has i = 10, so column 2 and row 2, which puts it at 900, 460.
  const int column = i < 4 ? 0 : i < 8 ? 1 : 2;
  const int row = i < 4 ? i : i < 8 ? i - 4 : i - 8;
  x = 500 + 200 * column;
  y = 100 + 180 * row;
}

ob_Osn_Klassi* divisions::create_class_button(World& w, int klass) {
  if (klass < 1 || klass > 11) return nullptr;
  double px = 0, py = 0;
  class_button_place(klass, px, py);
  // The view's corner is added once, at creation; the button does not follow the view if it moves
  // later.
  const double x = w.view.x + px, y = w.view.y + py;
  switch (klass) {
    case 1:
      return w.create<ob_Klass_Inf>(x, y);
    case 2:
      return w.create<ob_Klass_HInf>(x, y);
    case 3:
      return w.create<ob_Klass_SInf>(x, y);
    case 4:
      return w.create<ob_Klass_RPTsau>(x, y);
    case 5:
      return w.create<ob_Klass_RSAU>(x, y);
    case 6:
      return w.create<ob_Klass_BTR>(x, y);
    case 7:
      return w.create<ob_Klass_LT>(x, y);
    case 8:
      return w.create<ob_Klass_ST>(x, y);
    case 9:
      return w.create<ob_Klass_TT>(x, y);
    case 10:
      return w.create<ob_Klass_SAU>(x, y);
    // Stands for class 11 alone, since the check at the top has turned away other numbers.
    default:
      return w.create<ob_Klass_PTsau>(x, y);
  }
}

void ob_Osn_Klassi::on_create() {
  depth = kButtonDepth;
  sprite_index = spr(divisions::kClassButton);
  image_speed = 0;
  izobr = spr(divisions::kClassIcon);
  if (const auto* b = world().first<ob_Osn_Naim_Chtaba>()) Cvet_Rassi_1 = b->Cvet_Rassi_1;
}

// Class number and icon frame are kept apart though equal here; Nizob is one above the frame that
// on_draw shows, so it must be set before the first draw.
void ob_Osn_Klassi::set_up(int klass, const char* ru, const char* en) {
  klass_naim = klass;
  Nizob = klass;
  Text_B_ru = ru;
  Text_B_en = en;
}

void ob_Osn_Klassi::on_step() {
  // Tested before the slide, so a button that has just slid out lasts until its next step.
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  if (Aktiv_D == 3) {
    x -= kSlideStep;
    // From the first column, with the view still, the button passes 450, 400 and 350 and is marked
    // at 300, on the fourth step.
    if (x - world().view.x < kGoneLeftOf) Aktiv_D = 2;
  }
}

void ob_Osn_Klassi::on_tap_released() {
  // A button already sliding or marked ignores taps, so one opening of the picker cannot choose
  // twice.
  if (Aktiv_D != 0) return;
  World& w = world();
  w.each<ob_Osn_Klassi>([](ob_Osn_Klassi& k) { k.Aktiv_D = 2; });
  // Must follow the loop, which also reaches this button: set earlier, the 3 would be overwritten
  // by 2 and the button would vanish without sliding.
  Aktiv_D = 3;
  w.each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& c) {
    c.exo_izobr = izobr;
    c.exo_Nizob = Nizob;
  });
  w.each<ob_Osn_Naim_Issled>([&](ob_Osn_Naim_Issled& card) { card.exo_klassa = klass_naim; });
}

void ob_Osn_Klassi::on_draw(Canvas& c) {
  // The button's origin is its centre; the icon and its window are drawn from their corner.
  const double left = x - 50, top = y - 36;
  const int window = spr(divisions::kClassWindow);
  c.draw_sprite_ext(window, 1, left, top, 1, 1, 0, c_black, 0.6);
  c.draw_sprite(izobr, Nizob - 1, left, top);
  // The tint goes over the icon at 0.55 * 0.4 = 0.22 opacity, so the picture still shows through.
  c.draw_sprite_ext(izobr, Nizob - 1, left, top, 1, 1, 0, Cvet_Rassi_1, 0.55 * 0.4);
  c.draw_sprite(window, 0, left, top);
  if (Aktiv_D != 0) return;
  c.draw_sprite(spr(divisions::kCaptionWindow), 0, x, y + 52);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  const std::string& text = sm::english(world()) ? Text_B_en : Text_B_ru;
  fit_font(c, text, 126, {Text_12_T, Text_11_T});
  skr_Draw_Text(c, x, y + 52, text, c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Klassi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, klass_naim, Nizob, Text_B_ru, Text_B_en, Aktiv_D, Cvet_Rassi_1);
  a.sprite("izobr", izobr);
}

#define STALVORN_CLASS_MEMBER(Name, Klass, Ru, En) \
  void Name::on_create() {                         \
    ob_Osn_Klassi::on_create();                    \
    set_up(Klass, Ru, En);                         \
  }
// Each number must match the subclass's case in create_class_button: the place comes from the
// number asked for there, the class passed on by a tap from the one given here.
STALVORN_CLASS_MEMBER(ob_Klass_Inf, 1, "Пехота", "Infantry")
STALVORN_CLASS_MEMBER(ob_Klass_HInf, 2, "Пех.Тяжелая", "Inf.Heavy")
STALVORN_CLASS_MEMBER(ob_Klass_SInf, 3, "Спец.Пехота", "Inf.Special")
STALVORN_CLASS_MEMBER(ob_Klass_RPTsau, 4, "ПТ-пушка", "Anti-tank gun")
STALVORN_CLASS_MEMBER(ob_Klass_RSAU, 5, "Артиллерия", "Artillery")
STALVORN_CLASS_MEMBER(ob_Klass_BTR, 6, "Бронемашина", "Armored car")
STALVORN_CLASS_MEMBER(ob_Klass_LT, 7, "Легкий Танк", "Light Tank")
STALVORN_CLASS_MEMBER(ob_Klass_ST, 8, "Средний Танк", "Medium Tank")
STALVORN_CLASS_MEMBER(ob_Klass_TT, 9, "Тяжелый Танк", "Heavy Tank")
STALVORN_CLASS_MEMBER(ob_Klass_SAU, 10, "САУ", "SAU")
STALVORN_CLASS_MEMBER(ob_Klass_PTsau, 11, "ПТ-САУ", "PT-ACS")
#undef STALVORN_CLASS_MEMBER
