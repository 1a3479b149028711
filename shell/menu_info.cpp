/*
 * Slides an info panel up for the menu pages that have one, and draws the link buttons of the top
 * page. Each step the panel compares the page the menu shows with the page it holds. When they
 * differ, a raised panel first sinks all the way; only then does it take the new page's texts from
 * the page table and rise again. The buttons simply check the page, both when drawing and when
 * tapped.
 */
#include "shell/menu_info.h"

#include <array>
#include <initializer_list>

#include "platform/assets.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/main_menu.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

// The board's corner ornaments stand 24 to 58 pixels in from its edges.
constexpr double kOrnamentsInnerWidth = 820 - 2 * 40;

// Null covers both an unknown page, such as 0 outside the menu, and a known page without a panel,
// such as 25.
const shell::PanelText* panel_text(int page) {
  const shell::MenuPage* p = shell::menu_page_row(page);
  return p ? p->panel : nullptr;
}

// Table rows leave unused lines null, and building a std::string from a null pointer is undefined.
std::string str(const char* s) { return s ? s : ""; }

}  // namespace

// ---- Info panel ----

void ob_Menu_Spravka::on_create() { depth = -5; }

void ob_Menu_Spravka::take_texts(bool en) {
  const shell::PanelText* t = panel_text(Zerk_Menu);
  std::array<std::string*, 4> labels{&txt_1_print, &txt_2_print, &txt_3_print, &txt_4_print};
  std::array<std::string*, 4> texts{&txt_1_printx, &txt_2_printx, &txt_3_printx, &txt_4_printx};
  for (size_t i = 0; i < 4; ++i) {
    *labels[i] = t ? str((en ? t->labels_en : t->labels_ru)[i]) : "";
    *texts[i] = t ? str((en ? t->texts_en : t->texts_ru)[i]) : "";
  }
  if (t) mini_regim = t->mode;
}

void ob_Menu_Spravka::on_step() {
  if (Ybrat_Tabl == 1) {
    Aktiv_Mex = 3;
    Ybrat_Tabl = 0;
  }
  const int page = shell::menu_page(world());
  // A page change during a rise waits: the panel reaches state 2 first and then turns to sinking.
  if (page != Zerk_Menu) {
    if (Aktiv_Mex == 0 && panel_text(page)) {
      Zerk_Menu = page;
      Aktiv_Mex = 1;
    }
    if (Aktiv_Mex == 2) Aktiv_Mex = 3;
    // Texts are taken as the panel starts to rise and then stay, whatever the language does.
    take_texts(english(world()));
  }
  move();
}

void ob_Menu_Spravka::move() {
  if (mini_regim == 0) {
    if (Aktiv_Mex == 1) {
      // The tests run in turn on the changed y, so the speeds add up: 900 goes to 895, 888 and 878
      // in one step, while from 700 on the panel rises by 5.
      if (y > 640) y -= 5;
      if (y > 700) y -= 7;
      if (y > 800) y -= 10;
      if (y < 640) Aktiv_Mex = 2;
    } else if (Aktiv_Mex == 3) {
      if (y < 910) y += 10;
      if (y > 700) y += 10;
      if (y > 800) y += 10;
    }
  } else {
    if (Aktiv_Mex == 1) {
      if (y > 780) y -= 10;
      if (y > 850) y -= 10;
      if (y < 800) Aktiv_Mex = 2;
    } else if (Aktiv_Mex == 3) {
      if (y < 910) y += 10;
      if (y > 850) y += 10;
    }
  }
  // With Zerk_Menu at 0 the next step sees a difference even on an unchanged page, so a panel sunk
  // by Ybrat_Tabl rises again if that page has a text.
  if (Aktiv_Mex == 3 && y > 900) {
    Zerk_Menu = 0;
    Aktiv_Mex = 0;
  }
}

void ob_Menu_Spravka::on_draw(Canvas& c) {
  c.set_alpha(1);
  const int board = spr("ris_Fon_Tabl_Miss");
  c.draw_sprite_ext(board, 0, x, y, 1, 1, 0, c_white, 1);
  c.draw_sprite_ext(board, 0, x, y, 1, 1, 0, c_black, 0.7);
  if (shell::menu_page(world()) != Zerk_Menu || Aktiv_Mex >= 3) return;
  if (mini_regim == 0) {
    // Four labels with their descriptions fit their columns and the board only in the smaller
    // face: in Text_20_C "ПРОТИВОСТОЯНИЕ" runs into its description.
    c.set_font(Text_15_M);
    c.set_halign(fa_left);
    const std::string* labels[4] = {&txt_1_print, &txt_2_print, &txt_3_print, &txt_4_print};
    const std::string* texts[4] = {&txt_1_printx, &txt_2_printx, &txt_3_printx, &txt_4_printx};
    for (int i = 0; i < 4; ++i) {
      skr_Draw_Text2(c, x + 45, y + 60 + 40 * i, *labels[i], cvet_a, cvet_b);
      skr_Draw_Text2(c, x + 330, y + 60 + 40 * i, *texts[i], cvet_a, cvet_b);
    }
  } else {
    // The line keeps between the corner ornaments; a long one takes a smaller face.
    fit_font(c, txt_1_print, kOrnamentsInnerWidth, {Text_20_C, Text_15_M, Text_12_T});
    c.set_halign(fa_center);
    skr_Draw_Text2(c, x + 400, y + 45, txt_1_print, cvet_a, cvet_b);
    c.set_halign(fa_left);
  }
}

void ob_Menu_Spravka::fields(Archive& a) {
  Instance::fields(a);
  // The texts are archived with Zerk_Menu because on_step takes them only while the page differs
  // from it.
  STALVORN_FIELDS(a, Aktiv_Mex, Zerk_Menu, mini_regim, Ybrat_Tabl, txt_1_print, txt_2_print,
                  txt_3_print, txt_4_print, txt_1_printx, txt_2_printx, txt_3_printx, txt_4_printx,
                  cvet_a, cvet_b);
}

// ---- Link buttons ----

void ob_ss_Osn::on_create() {
  sprite_index = spr("ris_Znacher_dop");
  mask_index = spr("ris_ss_Maska");
  image_speed = 0;
}

std::string ob_ss_Osn::address(bool en) const {
  return en ? STALVORN_URL_DISCUSS_EN : STALVORN_URL_DISCUSS_RU;
}

std::string ob_ss_GP::address(bool) const { return STALVORN_URL_RATE; }

void ob_ss_Osn::on_draw(Canvas& c) {
  c.set_alpha(1);
  if (shell::menu_page(world()) != 1) return;
  const bool en = english(world());
  c.draw_sprite(sprite_index, icon(en), x, y);
  c.draw_sprite(spr("ris_KnopMeny_B"), 1, x, y + 75);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  skr_Draw_Text(c, x, y + 62, caption(en), 2530015, c_black);
  c.set_halign(fa_left);
}

void ob_ss_Osn::on_tap_released() {
  // The button still exists on the other pages, where it is merely not drawn, so the tap needs the
  // same check as on_draw.
  if (shell::menu_page(world()) != 1) return;
  world().links().open(address(english(world())));
}
