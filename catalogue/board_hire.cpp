// Hire cards made by research, and the science carrier between the national map and the board.
#include <string>

#include "catalogue/board.h"
#include "catalogue/board_draw.h"
#include "catalogue/board_links.h"
#include "catalogue/later.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"

using namespace stalvorn;
namespace later = catalogue::later;

// ---- Hire cards ----

void ob_Osn_Naim_Issled::grid_cell(int place, int& column, int& row) {
  // Places past 30 never occur (no class has more than 26 models); they wrap so that a card
  // still lands inside the grid.
  const int p = (((place - 1) % 30) + 30) % 30 + 1;
  if (p <= 20) {
    column = (p - 1) % 5;
    row = (p - 1) / 5;
  } else if (p <= 24) {
    column = 5;
    row = p - 21;
  } else {
    // 25 to 30: a fifth row of their own under the first four, so that no card covers another.
    column = p - 25;
    row = 4;
  }
}

void ob_Osn_Naim_Issled::on_create() {
  sprite_index = spr("ob_Okno_Klassa");
  persistent = true;
}

void ob_Osn_Naim_Issled::on_step() {
  World& w = world();
  // Arrived on the national map: from now on the card belongs to that room.
  if (Aktiv == 1 && later::ob_MM_obnovit.count(w) > 0) {
    persistent = false;
    Aktiv = 0;
  }
  if (exo_klassa == Klass) {
    x = w.view.x + ofs_x;
    y = w.view.y + ofs_y;
  } else {
    exo_klassa = 0;
    x = -300;
    y = -300;
  }
  if (standert_Mesto == 1 && Aktiv_Mesto > 0) {
    depth = -10099 - Aktiv_Mesto;
    int column = 0, row = 0;
    grid_cell(Aktiv_Mesto, column, row);
    ofs_x = pol_x + 200 * column;
    ofs_y = pol_y + 180 * row;
    Aktiv_Mesto = 0;
    standert_Mesto = 0;
  }
}

void ob_Osn_Naim_Issled::on_tap_released() {
  World& w = world();
  board::play(w, "sn_Nastr_D", false);
  later::ob_Osn_Iach_Div.each(w, [&](Instance& i) {
    later::exo_obiekt_Naim.set(&i, Nomer_Ob_Issledovania);
    later::exo_izobr.set(&i, ris_Ob_Issledovania);
    later::exo_name_ru.set(&i, Name_Un_Ru);
    later::exo_name_en.set(&i, Name_Un_En);
    later::exo_vess.set(&i, Vess);
    later::exo_topliv.set(&i, Cena);
  });
  w.each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& h) { h.exo_klassa = 0; });
}

// The grid stands where the design panel's class buttons were: a backdrop of its own keeps the
// screen behind from showing through between the cards.
void ob_Osn_Naim_Issled::draw_backdrop(Canvas& c) {
  const World& w = world();
  const double x1 = w.view.x + pol_x - 105, y1 = w.view.y;
  const double x2 = w.view.x + 1600, y2 = w.view.y + 900;
  c.draw_rectangle_colour(x1, y1, x2, y2, make_colour(20, 24, 18), 1, false);
  c.draw_rectangle_colour(x1 + 3, y1 + 3, x2 - 4, y2 - 4, make_colour(200, 170, 90), 0.8, true);
}

void ob_Osn_Naim_Issled::on_draw(Canvas& c) {
  if (exo_klassa != Klass || Klass == 0) return;
  // The first card drawn (the deepest place is drawn last) lays the backdrop for all of them.
  bool first_drawn = true;
  world().each<ob_Osn_Naim_Issled>([&](ob_Osn_Naim_Issled& o) {
    if (&o != this && o.exo_klassa == o.Klass && o.Klass != 0 && o.depth > depth)
      first_drawn = false;
  });
  if (first_drawn) draw_backdrop(c);
  const int lang = board::lang(world());
  const double cx = x, cy = y;
  c.set_alpha(1);
  c.draw_sprite(spr("ob_Okno_Klassa"), 0, cx, cy);
  // The well is narrowed so that the stat columns beside it have room for icon and number.
  c.draw_sprite_ext(spr("ob_Okno_Klassa_B"), 0, cx, cy - 22, 0.74, 1, 0, c_white, 1);
  if (ris_Ob_Issledovania >= 0) {
    c.draw_sprite_ext(ris_Ob_Issledovania, 0, cx, cy - 22, 0.64, 0.64, 0, c_white, 1);
    board::draw_name_plate(c, ris_Ob_Issledovania, cx, cy - 22, 0.64, lang);
  }

  // Stats beside the picture: the icon at the card's edge, its number between it and the well.
  struct Stat {
    const char* icon;
    int value;
    bool fade_zero;
    int colour;
    int side;  // -1 left of the picture, 1 right of it
    double dy;
  };
  const Stat stats[6] = {{"ris_ZU_HP", HP, false, c_lime, -1, -46},
                         {"ris_ZU_Bron", Bron, true, c_white, -1, -18},
                         {"ris_ZU_Skor", Skor, false, c_white, -1, 10},
                         {"ris_ZU_At", Atak, false, 3947775, 1, -46},
                         {"ris_ZU_BB", BB, true, c_white, 1, -18},
                         {"ris_ZU_Vistr", Vistr, false, c_white, 1, 10}};
  for (const Stat& s : stats)
    board::draw_stat_beside(c, spr(s.icon), s.value, s.fade_zero, cx + s.side * 81, cy + s.dy,
                            cx + s.side * 60, s.colour, Text_15_M, 0.75);

  // Weight on its tab at the top.
  c.draw_sprite(spr("ris_SB_tabl_B"), 0, cx, cy - 72);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, cx, cy - 72, std::to_string(Vess), c_white, c_black);

  const int fon = spr("ris_ZS_Fon");
  if (Skil_1 > 0) board::draw_skill(c, Skil_1, cx + x_skil_1, cy + y_skil_1, raz_skil, fon, 6, -15);
  if (Skil_2 > 0) board::draw_skill(c, Skil_2, cx + x_skil_2, cy + y_skil_2, raz_skil, fon, 6, -15);

  // Along the bottom: the count, the name, the fuel price.
  c.draw_sprite(spr("ris_DFL_Okno_S"), 0, cx, cy + 63);
  c.set_font(Text_11_T);
  board::outlined_fit(c, cx, cy + 63, lang == 1 ? Name_Un_En : Name_Un_Ru, c_white, 96, 30);
  c.draw_sprite(spr("ris_SB_tabl_A"), 0, cx - 72, cy + 64);
  c.set_font(Text_25_C);
  board::outlined_fit(c, cx - 72, cy + 64, "x" + std::to_string(Kollich), c_white, 40, 40);
  c.draw_sprite(spr("ris_ZU_Toplivo"), 0, cx + 62, cy + 64);
  c.set_font(Text_12_T);
  skr_Draw_Text(c, cx + 82, cy + 64, std::to_string(Cena), c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Naim_Issled::fields(Archive& a) {
  Instance::fields(a);
  value_fields(a);
  STALVORN_FIELDS(a, Nomer_Ob_Issledovania);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
  STALVORN_FIELDS(a, Aktiv, Aktiv_Mesto, standert_Mesto, pol_x, pol_y, ofs_x, ofs_y, exo_klassa,
                  x_skil_1, y_skil_1, x_skil_2, y_skil_2, raz_skil);
}

// ---- Science carrier ----

void ob_Ress_Igrok::on_create() { persistent = true; }

void ob_Ress_Igrok::on_step() {
  World& w = world();
  const bool on_map = later::ob_Osn_Zagr_Sxvatka.count(w) == 1;
  if (Aktiv == 0 && on_map) {
    // The points leave only on the human player's turn.
    const auto* rec = w.first<ob_Parametri_Games_Sxvatka>();
    if (!rec || rec->Igrok != 1) return;
    const int nation = later::storona_1.get(w, 0);
    if (nation < 1 || nation > 5) return;
    w.flush_textures();
    w.goto_room(board::kRooms[nation - 1]);
    Aktiv = 1;
  } else if (Aktiv == 1 && w.count<ob_Otschet_Mest>() == 1) {
    Aktiv = 2;
  } else if (Aktiv == 2 && on_map) {
    // Back on the map: the points left go into its science pool. Without the pool the carrier
    // waits rather than lose them.
    int* pool = later::Nauk_Ig_1.of(later::ob_MM_Nauka.first(w));
    if (!pool) return;
    *pool = opit;
    destroy();
  }
}

void ob_Ress_Igrok::on_draw(Canvas& c) {
  // In the research room the points display shows the same points; a second copy would stand
  // over the first card place.
  if (world().first<Ob_Kontrol_Ressurs>()) return;
  c.set_alpha(1);
  c.set_font(Text_20_C);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  c.set_colour(65535);
  c.draw_text(10, 10, std::to_string(opit));
}

void ob_Ress_Igrok::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, opit, obiekt_otcht, Aktiv);
}
