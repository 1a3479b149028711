#include "campaign/tutorial.h"

#include "campaign/tutorial_pages.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace campaign {

int tutorial_next_page(int page) {
  switch (page) {
    case 91:
      return 0;
    case 18:
      return 101;
    case 102:
      return 19;
    case 28:
      return 100;
    case 100:
      return 29;
    case 65:
      return 200;  // the lesson waits for the battle year
    default:
      return page + 1;
  }
}

// The instance a page's pointer stands on: the first one of the anchor type itself, and only
// when there is none the first of the nearest kind below it. A control and its variants can
// share a type (REMOVE is a kind of ADD, made before it), and the page means the control it names.
Instance* tutorial_anchor(World& w, const LateType& type) {
  const TypeInfo* anchor = type.info(w);
  if (!anchor) return nullptr;
  Instance* best = nullptr;
  int best_depth = 0;
  w.each(*anchor, [&](Instance& i) {
    int depth = 0;
    for (const TypeInfo* t = &i.type(); t && t != anchor; t = t->parent) ++depth;
    if (!best || depth < best_depth) best = &i, best_depth = depth;
  });
  return best;
}

}  // namespace campaign

void ob_Obuchenie_Osn::on_create() {
  // One lesson at a time: a second training start keeps the first.
  bool other = false;
  world().each<ob_Obuchenie_Osn>([&](ob_Obuchenie_Osn& o) { other = other || &o != this; });
  if (other) {
    destroy();
    return;
  }
  mask_index = spr("ris_Znachek_Ataki");  // the pointer sign's own extent
  depth = -10000000;                      // over every screen of the game, shutters included
}

void ob_Obuchenie_Osn::on_tap_pressed() {
  // Only a pointer the player saw can be tapped: not a parked one, not a page without a lesson.
  if (shown_page == 0) return;
  pressed_page = shown_page;
  pressed_room = world().room();
}

void ob_Obuchenie_Osn::on_global_released() {
  const int page = pressed_page;
  pressed_page = 0;
  if (page == 0 || stranica != page) return;  // the control under the pointer turned it already
  const Pointer& p = world().pointer();
  const Box b = box();
  const bool on_pointer = p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
  // A control that opens another screen on the press takes the pointer's target with it; the
  // release that follows in the new room still belongs to the tap.
  if (!on_pointer && world().room() == pressed_room) return;
  const int next = campaign::tutorial_next_page(page);
  if (next == 0) {
    destroy();
    return;
  }
  stranica = next;
}

void ob_Obuchenie_Osn::on_draw(Canvas& c) {
  World& w = world();
  shown_page = 0;
  const campaign::TutorialPage* page = campaign::tutorial_page(stranica);
  if (!page) return;  // a page without a lesson: nothing, and the object stays
  const auto park = [&] {
    x = campaign::kTutorialParkX;
    y = campaign::kTutorialParkY;
  };
  if (page->guard && page->guard->count(w) == 0) return park();
  // A pointer at an object stands on it wherever it lies on the map; a pointer at a point names a
  // place on the screen (a control of a bar or a window), so it moves with a scrolled view, and
  // so does the box.
  const double vx = w.view.x, vy = w.view.y;
  double tx = vx + page->dx, ty = vy + page->dy;
  if (page->anchor) {
    const Instance* anchor = campaign::tutorial_anchor(w, *page->anchor);
    if (!anchor) return park();
    tx = anchor->x + page->dx;
    ty = anchor->y + page->dy;
  } else if (page->x_from_zone) {
    tx = x_ZV;
  }
  x = tx;
  y = ty;
  shown_page = stranica;

  // The box goes into the quarter of the screen opposite the target; the rows split at 355, not
  // mid-view.
  text_x = x - vx >= 800 ? 0 : 800;
  text_y = y - vy >= 355 ? 0 : 355;
  const double bx = vx + text_x, by = vy + text_y;
  const int board = spr("ris_Fon_Tabl_Miss");
  c.draw_sprite(board, 0, bx - 20, by - 20);
  c.draw_sprite_ext(board, 0, bx - 20, by - 20, 1, 1, 0, c_black, 0.5);

  const auto* settings = w.first<ob_Sistem>();
  const int lang = settings ? settings->lang : 0;
  if (lang == 0 || lang == 1) {
    const Font font = c.font();
    const int colour = c.colour(), halign = c.halign(), valign = c.valign();
    const double alpha = c.alpha();
    c.set_font(Text_Ob_S);
    c.set_colour(Cvet);
    c.set_alpha(1);
    c.set_halign(fa_left);
    c.set_valign(0);
    c.draw_text(bx + 25, by + 25, lang == 0 ? page->text_ru : page->text_en);
    c.set_font(font);
    c.set_colour(colour);
    c.set_alpha(alpha);
    c.set_halign(halign);
    c.set_valign(valign);
  }

  if (--wrachen <= -360) wrachen = 0;
  c.draw_sprite_ext(spr("ris_Znachek_Ataki"), 0, x, y, 1, 1, wrachen, c_white, 1);
}

void ob_Obuchenie_Osn::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, stranica, x_ZV, wrachen, text_x, text_y, Cvet);
}
