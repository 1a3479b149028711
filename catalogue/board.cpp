// Eras, row unlocking and the control papers of a research board.
#include "catalogue/board.h"

#include <cmath>
#include <string>

#include "catalogue/board_draw.h"
#include "catalogue/board_links.h"
#include "catalogue/later.h"
#include "catalogue/models.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/help_card.h"

using namespace stalvorn;

namespace {

// Runs the parts of the research board around the model cards: era cards, column activators, place
// counters, the paper stack, the points display, row captions and the way back. Activators open
// the cards they overlap and move down a row once their count reaches the threshold kontrol_Nauk.
// Buying an era card takes its price from the carrier, gives the activators a new threshold and
// sends them back to their starting places. The paper stack and the points display copy their
// figures from the activator and the carrier each step, so drawing reads those copies. The row
// captions derive the desk picture from where the cards stand and repaint it when its version
// changes.
constexpr int kYellow = 65535;

// Any language value other than 1 gives the Russian text.
const char* pick(int lang, const char* ru, const char* en) { return lang == 1 ? en : ru; }

}  // namespace

// ---- Era cards ----

void ob_Osn_Epoxa::on_create() {
  ob_Osn_VSENAUKI::on_create();
  // Set after the base's on_create so that it stands; a count above zero keeps the card closed.
  Aktiv_E = 10;
}

void ob_Osn_Epoxa::on_step() {
  ob_Osn_VSENAUKI::on_step();
  // The base step may have ended this instance, so nothing below may touch it in that case.
  if (!alive()) return;
  // Tests for zero or less, so a count that jumps past zero still opens the card.
  if (Aktiv_E <= 0) Aktiv = 1;
  // A quick battle has no eras to buy: the card leaves the board and researches stop counting.
  if (const auto* rec = world().first<ob_Parametri_Games_Sxvatka>(); rec && rec->SXVATKA == 1) {
    // This position fails the bounds test in on_draw, so the card is not painted. It is set again
    // on every step while the battle record says so.
    x = -1000;
    y = -1000;
    Aktiv_SXV = 1;
  }
}

void ob_Osn_Epoxa::on_tap_pressed() {
  World& w = world();
  auto* carrier = w.first<ob_Ress_Igrok>();
  // A purchase needs an open card, a carrier and enough points; having exactly the price is enough
  // and leaves 0.
  if (Aktiv != 1 || !carrier || carrier->opit < opit) return;
  board::play(w, "sn_N_Era", false);
  const int rows_need = kontrol_Nauk;
  w.each<ob_Aktivator_Epoxi>([&](ob_Aktivator_Epoxi& a) { a.kontrol_Nauk = rows_need; });
  carrier->opit -= opit;
  w.each<ob_Osn_VSENAUKI>([](ob_Osn_VSENAUKI& card) { card.VVERX = 1; });
  // The activators act on this flag in their own step, by which time the new threshold is already
  // in place.
  w.each<ob_Aktivator_Epoxi>([](ob_Aktivator_Epoxi& a) { a.go_start = 1; });
  // Closes the era cards again and restarts their count. With 14, for example, they stay shut
  // until the count has come down from 14 to zero, when on_step reopens them. A zero, as on the
  // last era, leaves them as they are.
  if (Aktiv_E_next > 0) {
    const int next = Aktiv_E_next;
    w.each<ob_Osn_Epoxa>([&](ob_Osn_Epoxa& e) {
      e.Aktiv = 0;
      e.Aktiv_E = next;
    });
  }
}

void ob_Osn_Epoxa::on_draw(Canvas& c) {
  // Tests the card's top left corner, so a card waiting to the right of the board or below the
  // page paints nothing.
  if (!(x > 0 && x < board::kBoardRight && y > 0 && y < board::kPage)) return;
  World& w = world();
  const int lang = board::lang(w);
  c.set_alpha(1);
  c.draw_sprite(spr("ris_Star_Bymaga"), 0, x, y);
  if (Aktiv == 1 && Pok_Svob == 1)
    c.draw_sprite_ext(spr("ris_Star_Bymaga"), 0, x, y, 1, 1, 0, c_green, 0.35);
  // A closed card dims its paper only: the button, the years and the price stay readable.
  if (Aktiv_E > 0) {
    c.draw_sprite_ext(spr("ris_Star_Bymaga"), 0, x, y, 1, 1, 0, c_black, 0.25);
    // The remaining count is written on the paper stack, not on this card, so it needs the stack
    // to exist and moves with it.
    if (auto* stack = w.first<ob_ZIsl_Arxiv>()) {
      c.set_font(Text_25_C);
      c.set_halign(fa_center);
      c.set_valign(fa_middle);
      skr_Draw_Text(c, stack->x + 150, stack->y + 110, std::to_string(Aktiv_E), board::kPaperInk,
                    board::kPaperEdge);
      c.set_font(Text_11_T);
      skr_Draw_Text(c, stack->x + 150, stack->y + 146, pick(lang, "до новой эры", "to next era"),
                    board::kPaperInk, board::kPaperEdge);
    }
  }
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x + 125, y + 72);
  if (ris_Ob_Issledovania >= 0) c.draw_sprite(ris_Ob_Issledovania, 0, x + 125, y + 72);
  c.draw_sprite(spr("ris_KnopMeny_B"), 0, x + 125, y + 148);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x + 125, y + 148, lang == 1 ? Name_Un_En : Name_Un_Ru, c_white, c_black);

  auto* display = w.first<Ob_Kontrol_Ressurs>();
  // Without a points display the price is shown in the exact view.
  const int obzor = display ? display->Aktiv_Obzor : 1;
  c.draw_sprite(spr("ris_ZU_Nayka"), 0, x + 62, y + 192);
  c.set_halign(fa_left);
  c.set_font(obzor == 1 ? Text_20_C : Text_25_C);
  skr_Draw_Text(c, x + 82, y + 192, board::price_text(opit, obzor), kYellow, c_black);

  c.set_alpha(1);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Epoxa::fields(Archive& a) {
  ob_Osn_VSENAUKI::fields(a);
  STALVORN_FIELDS(a, Aktiv_E, kontrol_Nauk, Aktiv_E_next);
}

void ob_Osn_Epoxa::create_era(const Era& e) {
  // The qualified call avoids virtual dispatch: a plain on_create() would re-enter the derived
  // era's on_create, which calls this function, without end. It also comes first because it resets
  // values, and the era's own are laid over them.
  ob_Osn_Epoxa::on_create();
  opit = e.opit;
  kontrol_Nauk = e.kontrol_Nauk;
  Aktiv_E_next = e.Aktiv_E_next;
  Name_Un_Ru = Name_Un_En = e.years;
  ris_Ob_Issledovania = spr(e.picture);
}

void ob_Epoxa_II::on_create() {
  // Price 3500, a threshold of 3 for the activators, and 14 more researches before the next era
  // card opens.
  create_era({3500, 3, 14, "1921-1935", "ris_Epoxa_II"});
  // The count check prevents a second set. Adding 125, half a card's width, centres each activator
  // on its column, and y = 115 lies inside the first row, which spans 10 to 230.
  if (world().count<ob_Aktivator_Epoxi>() == 0)
    for (int cx : board::kColumns) world().create<ob_Aktivator_Epoxi>(cx + 125, 115);
}

void ob_Epoxa_III::on_create() { create_era({10000, 3, 18, "1935-1943", "ris_Epoxa_III"}); }

void ob_Epoxa_IV::on_create() { create_era({14000, 4, 0, "1943-1970", "ris_Epoxa_IV"}); }

// ---- Column activators ----

ob_Aktivator_Epoxi::ob_Aktivator_Epoxi() { overlaps_with<ob_Osn_Nauka>(); }

void ob_Aktivator_Epoxi::on_create() {
  mask_index = spr("ris_Aktivator_Epoxi");
  // The activator has no picture, just a mask for overlaps. The starting place is kept so that
  // go_start can bring it back.
  sprite_index = -1;
  xto = x;
  yto = y;
}

void ob_Aktivator_Epoxi::on_step() {
  if (Aktiv_E >= kontrol_Nauk) {
    // One card height down, from 115 to 335 for instance, which lands in the next row. Setting
    // Aktiv arms the activator for one more card.
    y += 220;
    Aktiv = 1;
    Aktiv_E = 0;
  }
  // Checked after the drop, so when both fall in one step the return to the starting place wins.
  if (go_start == 1) {
    x = xto;
    y = yto;
    Aktiv = 1;
    Aktiv_E = 0;
    go_start = 0;
  }
}

void ob_Aktivator_Epoxi::on_overlap(Instance& other) {
  // The cast relies on the constructor registering overlaps with ob_Osn_Nauka alone; registering
  // another type there would make it invalid.
  auto& card = static_cast<ob_Osn_Nauka&>(other);
  // One arming opens one card. A card that is already open does not use it up, so the activator
  // stays armed.
  if (Aktiv == 1 && card.Aktiv == 0) {
    card.Aktiv = 1;
    Aktiv = 0;
  }
}

void ob_Aktivator_Epoxi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, Aktiv_E, xto, yto, go_start, kontrol_Nauk);
}

// ---- Place counters ----

void ob_Otschet_Mest::on_create() {
  Mesto_Inf = Mesto_HInf = Mesto_SInf = Mesto_RPT = Mesto_RSAU = Mesto_BTR = Mesto_LT = Mesto_ST =
      Mesto_TT = Mesto_SAU = Mesto_PTsau = 1;
  world().create<ob_NazadIiz_Issled>(0, 1420);
}

// Hands out a pointer into this object so that the caller can read and advance the counter in
// place; it must not outlive the instance.
int* ob_Otschet_Mest::counter(int klass) {
  switch (klass) {
    case 1:
      return &Mesto_Inf;
    case 2:
      return &Mesto_HInf;
    case 3:
      return &Mesto_SInf;
    case 4:
      return &Mesto_RPT;
    case 5:
      return &Mesto_RSAU;
    case 6:
      return &Mesto_BTR;
    case 7:
      return &Mesto_LT;
    case 8:
      return &Mesto_ST;
    case 9:
      return &Mesto_TT;
    case 10:
      return &Mesto_SAU;
    case 11:
      return &Mesto_PTsau;
    default:
      return nullptr;
  }
}

void ob_Otschet_Mest::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Mesto_Inf, Mesto_HInf, Mesto_SInf, Mesto_RPT, Mesto_RSAU, Mesto_BTR, Mesto_LT,
                  Mesto_ST, Mesto_TT, Mesto_SAU, Mesto_PTsau);
}

// ---- Paper stack ----

void ob_ZIsl_Arxiv::on_create() { sprite_index = spr("ris_Bymaga_Kontr"); }

void ob_ZIsl_Arxiv::on_step() {
  World& w = world();
  if (board::arena(w)) {
    Prov_rada = catalogue::later::Issledov.get(w, 0);
  } else if (auto* a = w.first<ob_Aktivator_Epoxi>()) {
    // What is left of the current row: a threshold of 3 with 1 counted gives 2. The first
    // activator stands for all of them, and without one the last value is kept.
    Prov_rada = a->kontrol_Nauk - a->Aktiv_E;
  }
}

void ob_ZIsl_Arxiv::on_tap_released() { tabl_parametri_open(world(), 10, 10); }

void ob_ZIsl_Arxiv::on_draw(Canvas& c) {
  const int lang = board::lang(world());
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  // At most four folders are drawn, while the number below keeps the full count: 6 gives four
  // folders and the figure 6. Zero or less draws none.
  const int folders = Prov_rada >= 4 ? 4 : Prov_rada;
  const int folder = spr("ris_ZMZB_Arxiv");
  for (int i = 0; i < folders; ++i) c.draw_sprite(folder, 0, x + 16 + 12 * i, y + 34 + 11 * i);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  // The count the folders stand for, written out under them; in the arena the era panel writes
  // it beside them.
  const bool arena = board::arena(world());
  if (!arena) {
    c.set_font(Text_25_C);
    skr_Draw_Text(c, x + 72, y + 150, std::to_string(Prov_rada), board::kPaperInk,
                  board::kPaperEdge);
  }
  c.set_font(Text_11_T);
  // In the arena the folders count the researches left in the era, not in a row.
  const char* caption = arena ? pick(lang, "до новой эры", "to next era")
                              : pick(lang, "до нового ряда", "to next row");
  skr_Draw_Text(c, x + 72, y + 180, caption, board::kPaperInk, board::kPaperEdge);
  skr_Draw_Text(c, x + 125, y + 16, pick(lang, "СПРАВКА", "HELP"), 2530015, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_ZIsl_Arxiv::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Prov_rada);
}

// ---- Points display ----

void Ob_Kontrol_Ressurs::on_create() { sprite_index = spr("ris_Bymaga_Kontr"); }

void Ob_Kontrol_Ressurs::on_step() {
  if (auto* carrier = world().first<ob_Ress_Igrok>()) Nauk_Ig_1 = carrier->opit;
}

void Ob_Kontrol_Ressurs::on_right_pressed() {
  if (board::arena(world())) return;
  Aktiv_Obzor = Aktiv_Obzor == 1 ? 2 : 1;
}

void Ob_Kontrol_Ressurs::on_tap_pressed() {
  World& w = world();
  // In the arena a tap switches between exact points and hundreds, and the right button does
  // nothing. Elsewhere the right button does that and a tap switches the card view.
  if (board::arena(w)) {
    Aktiv_Obzor = Aktiv_Obzor == 1 ? 2 : 1;
    return;
  }
  // With no model cards the view is not toggled, so the mode kept here cannot drift from what the
  // cards show.
  if (w.count<ob_Osn_Nauka>() == 0) return;
  Aktiv_Nauk = Aktiv_Nauk == 1 ? 2 : 1;
  const int view = Aktiv_Nauk == 2 ? 1 : 0;
  w.each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) { m.Nauka_obzor = view; });
}

void Ob_Kontrol_Ressurs::on_draw(Canvas& c) {
  const int lang = board::lang(world());
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x + 125, y + 72);
  c.draw_sprite(spr("ris_ZMZB_Nauka"), 0, x + 125, y + 72);
  c.draw_sprite(spr("ris_ZU_Nayka"), 0, x + 40, y + 160);
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  // The hundreds view drops the remainder: 199 shows 1, 200 and 250 show 2, and 0 shows 0.
  if (Aktiv_Obzor == 1) {
    c.set_font(Text_20_C);
    skr_Draw_Text(c, x + 62, y + 160, std::to_string(Nauk_Ig_1), kYellow, c_black);
  } else {
    // Whole hundreds of the points: (n + 1) / 100 rounded up, less one.
    int hundreds = static_cast<int>(std::ceil((Nauk_Ig_1 + 1) / 100.0)) - 1;
    c.set_font(Text_25_C);
    skr_Draw_Text(c, x + 62, y + 160, std::to_string(hundreds), kYellow, c_black);
  }
  c.set_font(Text_11_T);
  c.set_halign(fa_center);
  skr_Draw_Text(c, x + 125, y + 16, pick(lang, "ОЧКИ НАУКИ", "RESEARCH POINTS"), 2530015, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void Ob_Kontrol_Ressurs::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Nauk_Ig_1, Aktiv_Obzor, Aktiv_Nauk);
}

// ---- Row captions ----

void ob_Nauka_Ryady::on_create() { depth = 100; }

// Sums up the cards by row, derives a version from that summary and returns it with a painter that
// works from the summary alone. It changes no card, so on_draw and on_room_start can both call it.
ob_Nauka_Ryady::Desk ob_Nauka_Ryady::desk() {
  World& w = world();
  struct Row {
    int family = -1;
    int of_family[4] = {0, 0, 0, 0};
    bool taken[5] = {false, false, false, false, false};
    int waiting = 0;
  } rows[4];
  w.each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
    for (int r = 0; r < 4; ++r) {
      // Positions are compared exactly, so a card between two rows counts for neither until it
      // arrives.
      if (m.y != board::kRows[r]) continue;
      // A row is named after the family most of its cards belong to: a model may wait in
      // another family's row so that the tree view can announce it.
      const int fam = board::class_family(m.Klass);
      if (fam >= 0 &&
          ++rows[r].of_family[fam] > (rows[r].family < 0 ? 0 : rows[r].of_family[rows[r].family]))
        rows[r].family = fam;
      if (m.x > board::kBoardRight) ++rows[r].waiting;
      for (int col = 0; col < 5; ++col)
        if (m.x == board::kColumns[col]) rows[r].taken[col] = true;
    }
  });
  static const char* const kFamily[4][2] = {
      {"ПЕХОТА И ОРУДИЯ", "INFANTRY AND GUNS"},
      {"БРОНЕМАШИНЫ#И ЛЁГКИЕ ТАНКИ", "ARMOURED CARS#AND LIGHT TANKS"},
      {"СРЕДНИЕ И#ТЯЖЁЛЫЕ ТАНКИ", "MEDIUM AND#HEAVY TANKS"},
      {"САМОХОДНЫЕ#ОРУДИЯ", "SELF-PROPELLED#GUNS"}};
  const int lang = board::lang(w);
  const int place = spr("ris_Mesto_Pusto");
  // The desk and its free places change only when a card takes or leaves a place: one opaque
  // layer, drawn again only then, instead of the desk and a dozen half-transparent places a frame.
  const int desk = Assets::get().find_sprite(w.background());
  // Whatever the painter reads that can change has to enter this number. A value left out would
  // leave the old picture on screen after it changes.
  uint64_t version = static_cast<uint64_t>(lang * 7919 + desk);
  for (const Row& row : rows) {
    // The family plus 2 lies between 1 and 5, below 16, so it cannot run into the waiting count:
    // family 1 with 3 waiting gives 3 + 48 = 51.
    version = version * 1099511628211ull ^ static_cast<uint64_t>(row.family + 2 + 16 * row.waiting);
    for (bool t : row.taken) version = version * 31 + (t ? 1 : 0);
  }
  // The rows are captured by value because the painter outlives this call; kFamily is static and
  // needs no capture.
  auto paint = [rows, lang, place, desk](Canvas& k) {
    if (desk >= 0) k.draw_sprite(desk, 0, 0, 0);
    for (int r = 0; r < 4; ++r) {
      const Row& row = rows[r];
      if (row.family < 0) continue;
      int last_free = -1;
      for (int col = 0; col < 5; ++col)
        if (!row.taken[col]) {
          k.draw_sprite_ext(place, 0, board::kColumns[col], board::kRows[r], 1, 1, 0, c_white, 0.5);
          last_free = col;
        }
      // The columns were scanned left to right, so last_free is the rightmost gap. With columns 0
      // to 2 taken in the second row it is 4, and the caption centres on 1175, 340. A full row, or
      // one with nothing waiting, gets no caption.
      if (last_free < 0 || row.waiting == 0) continue;
      const double cx = board::kColumns[last_free] + 125, cy = board::kRows[r] + 110;
      k.set_alpha(0.75);
      k.set_font(Text_12_T);
      k.set_halign(fa_center);
      k.set_valign(fa_middle);
      // The language is used directly as an index here, so it has to be 0 or 1.
      skr_Draw_Text(k, cx, cy - 22, kFamily[row.family][lang], make_colour(230, 214, 170), c_black);
      k.set_font(Text_11_T);
      const std::string more = lang == 1 ? std::to_string(row.waiting) + " more to come"
                                         : "ещё " + std::to_string(row.waiting);
      skr_Draw_Text(k, cx, cy + 30, more, make_colour(230, 214, 170), c_black);
      k.set_alpha(1);
    }
  };
  // The desk covers the whole layer: it is opaque.
  return {version, desk >= 0, std::move(paint)};
}

void ob_Nauka_Ryady::on_draw(Canvas& c) {
  const Desk d = desk();
  {
    const board::LayerState steady(c);
    c.cached_layer_pieces(static_cast<uint64_t>(id()), d.version, 0, 0, board::kBoardRight,
                          board::kPage, d.paint, d.opaque);
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// On a graphics card the desk's pieces and the cards on the page are painted between the board's
// creation and its first frame, which would otherwise paint them all.
void ob_Nauka_Ryady::on_room_start() {
  world().paint_before_first_frame([this](Canvas& c) {
    // Built inside the callback, so it reflects the cards as they stand when it runs. The id,
    // version and rectangle must match those in on_draw, or the pieces painted ahead would not be
    // the ones it asks for.
    const Desk d = desk();
    std::vector<Canvas::Layer> ahead =
        c.layer_pieces(static_cast<uint64_t>(id()), d.version, 0, 0, board::kBoardRight,
                       board::kPage, d.paint, d.opaque);
    // None where layers are not painted apart (software drawing): nor are the cards then.
    if (ahead.empty()) return;
    for (Canvas::Layer& l : ob_Osn_VSENAUKI::layers_in_view(world())) ahead.push_back(std::move(l));
    const board::LayerState steady(c);
    c.paint_layers_ahead(std::move(ahead));
  });
}

// ---- Back button ----

void ob_NazadIiz_Issled::on_create() { sprite_index = spr("ris_Bymaga_Kontr"); }

void ob_NazadIiz_Issled::on_tap_released() {
  World& w = world();
  tabl_parametri_close(w);
  // The flag on the battle record asks for the change of room; without a record the tap just
  // closes the help table.
  if (auto* rec = w.first<ob_Parametri_Games_Sxvatka>()) rec->Aktiv_Perexod = 1;
}

void ob_NazadIiz_Issled::on_draw(Canvas& c) {
  const int lang = board::lang(world());
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x + 125, y + 90);
  // The horizontal scale of -1 mirrors the picture.
  c.draw_sprite_ext(spr("ris_ZMZB_P_Ykr"), 0, x + 125, y + 90, -1, 1, 0, c_white, 1);
  c.set_font(Text_11_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x + 125, y + 16, pick(lang, "К КАРТЕ", "TO THE MAP"), 2530015, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}
