/*
 * Carries a division design from a tap on a template to a hired division. A tap on the template
 * page marks one template with Aktiv_Div and puts the kind buttons in design mode; the chosen
 * button creates the cells, and each selected cell takes a model through its exo_ fields. Cells
 * report their weights to the buttons on each step, and once all are filled the button and cells
 * write their parts into the exo_ twins of all templates, of which the marked one takes them.
 * Objects to be removed get Aktiv_D = 2 and destroy themselves in their next step, so counts and
 * loops can still meet them until then.
 */
#include "divisions/templates.h"

#include <algorithm>
#include <string>

#include "catalogue/board.h"
#include "catalogue/board_draw.h"
#include "divisions/class_picker.h"
#include "divisions/later.h"
#include "divisions/types.h"
#include "divisions/types_tables.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace later = divisions::later;

namespace {

// The templates stand with the kind buttons over the map and under the bar; the cells over the
// kind buttons (the rear kind's fifth cell lies on the shock button). The backdrop lies under
// the hire cards, which draw their own grid over it.
constexpr int kTemplateDepth = sm::kBarDepth + 20;
constexpr int kCellDepth = sm::kBarDepth + 5;
constexpr int kBackdropDepth = -10000;
constexpr int kSelectedTint = 7134576;
// Offsets from the view's top. The cells that choose_kind makes stand at 100, 280, 460 and 640, so
// the first bar at 180 falls between cells 1 and 2.
constexpr double kBarY[4] = {180, 360, 520, 700};

// Without a hub object the answer is -1, which the callers treat as no page of theirs.
int bar_page(const World& w) {
  const auto* h = w.first<ob_MM_obnovit>();
  return h ? h->Aktiv_M : -1;
}
bool on_template_pages(const World& w) {
  const int p = bar_page(w);
  return p == sm::kPageTemplates || p == sm::kPageHire;
}

// Cells not already asked to go.
int open_cells(World& w) {
  // A cell marked 2 still exists until its own step, so a plain count would report a design as
  // open just after it was ended.
  int n = 0;
  w.each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& c) {
    if (c.Aktiv_D != 2) ++n;
  });
  return n;
}

void hide_hire_cards(World& w) {
  // The cards are not destroyed here; resetting their requested class to 0 is what takes them off
  // the screen.
  w.each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& card) { card.exo_klassa = 0; });
}

void draw_backdrop(Canvas& c, const View& v, bool bars) {
  c.draw_sprite_stretched(spr(divisions::kBackdrop), 0, v.x, v.y, v.w, v.h, c_white, 0.7);
  if (!bars) return;
  for (double by : kBarY) c.draw_sprite_stretched(spr(divisions::kBar), 0, v.x, v.y + by, v.w, 6);
}

}  // namespace

int divisions::people_for_weight(int weight) {
  // The integer division rounds up through the added 199: weight 200 gives 399 / 200 = 1 and so 3
  // people, 201 gives 400 / 200 = 2 and so 4. The cap of 7 is reached from 801 on. A weight of 0
  // or less needs nobody.
  if (weight <= 0) return 0;
  return std::min(7, 2 + (weight + 199) / 200);
}

void divisions::end_design(World& w, bool remove_backdrop) {
  // The stored designs are left alone: Aktiv_N, the ids and the pictures stay, so ending a
  // redesign halfway keeps the template's former design.
  w.each<ob_Osn_Div_Standart>([](ob_Osn_Div_Standart& t) { t.Aktiv_Div = 0; });
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) {
    b.Aktiv_Div = 0;
    b.Aktiv_Naim = 0;
  });
  hide_hire_cards(w);
  // Marked cells return from their step before reporting a weight or handing over a model, so they
  // no longer affect the buttons or templates.
  w.each<ob_Osn_Iach_Div>([](ob_Osn_Iach_Div& c) { c.Aktiv_D = 2; });
  w.each<ob_Osn_Klassi>([](ob_Osn_Klassi& k) { k.Aktiv_D = 2; });
  if (remove_backdrop)
    w.each<ob_Aktivatro_Nastr_Div>([](ob_Aktivatro_Nastr_Div& b) { b.Aktiv_D = 2; });
}

// ---- the templates ----

int& ob_Osn_Div_Standart::id(int n) {
  // The clamp keeps the index inside the array, but an n outside 1 to 5 silently reads or writes
  // the first or last cell, so loops over cells must start at 1.
  int* f[5] = {&id_1, &id_2, &id_3, &id_4, &id_5};
  return *f[std::clamp(n, 1, 5) - 1];
}
int& ob_Osn_Div_Standart::picture(int n) {
  int* f[5] = {&izobr_1, &izobr_2, &izobr_3, &izobr_4, &izobr_5};
  return *f[std::clamp(n, 1, 5) - 1];
}
int& ob_Osn_Div_Standart::id_exo(int n) {
  int* f[5] = {&id_1_exo, &id_2_exo, &id_3_exo, &id_4_exo, &id_5_exo};
  return *f[std::clamp(n, 1, 5) - 1];
}
int& ob_Osn_Div_Standart::picture_exo(int n) {
  int* f[5] = {&izobr_1_exo, &izobr_2_exo, &izobr_3_exo, &izobr_4_exo, &izobr_5_exo};
  return *f[std::clamp(n, 1, 5) - 1];
}

void ob_Osn_Div_Standart::on_create() {
  depth = kTemplateDepth;
  sprite_index = spr(divisions::kEmptyTemplate);
  image_speed = 0;
}

void ob_Osn_Div_Standart::set_up(const char* ru, const char* en, double place_x) {
  // place_x and yto are offsets from the view's corner; on_step adds the view's position each
  // frame, which keeps the row still on the screen while the map scrolls.
  Name_ru = ru;
  Name_en = en;
  izobr = 585;
  xto = place_x;
  yto = 810;
}

void ob_Osn_Div_Standart::clear_incoming() {
  // Zero doubles as "not arrived yet" in on_step, so this must run after a design is taken or
  // refused, or old parts would count towards the next one.
  for (int n = 1; n <= 5; ++n) id_exo(n) = picture_exo(n) = 0;
  exo_izobr_a = exo_Cvet_Rassi_1 = exo_Cvet_Rassi_2 = exo_Vess = 0;
}

void ob_Osn_Div_Standart::on_step() {
  World& w = world();
  // Off the two pages the template is parked off the screen, out of reach of taps, and parts
  // handed in meanwhile are dropped.
  if (!on_template_pages(w)) {
    x = y = sm::kOffScreen;
    clear_incoming();
    return;
  }
  x = w.view.x + xto;
  y = w.view.y + yto;
  if (Aktiv_Div == 1) {
    // The cells and the kind button hand their parts in within a frame of each other: the
    // design is taken only once every part has arrived, never half.
    const int kind = exo_izobr_a - 502;
    // Picture 503 gives kind 1 and 506 gives kind 4. A cleared exo_izobr_a of 0 gives -502 and
    // fails here, before any cell is asked for.
    bool complete = kind >= 1 && kind <= 4;
    if (complete)
      for (int n = 1; n <= divisions::cells_of_kind(kind); ++n)
        complete = complete && id_exo(n) > 0;
    if (complete) take_design();
  } else {
    // The button and the cells write to all templates without asking which one is being designed;
    // this discards the copies that reached the others.
    clear_incoming();
  }
  // Recomputed from the weight on each step, so the number of people cannot drift from Vess. An
  // empty template has weight 0 and keeps its 0.
  if (Vess > 0) Koll_Ludei_Naim = divisions::people_for_weight(Vess);
}

void ob_Osn_Div_Standart::take_design() {
  // Must be called with a complete hand-in, as on_step checks: the kind is read from exo_izobr_a
  // before clear_incoming wipes it.
  const int cells = divisions::cells_of_kind(exo_izobr_a - 502);
  for (int n = 1; n <= 5; ++n) {
    // A cell the kind does not have leaves its place empty, whatever came in for it.
    picture(n) = n <= cells ? picture_exo(n) : 0;
    id(n) = n <= cells ? id_exo(n) : 0;
  }
  izobr_a = exo_izobr_a;
  Cvet_Rassi_1 = exo_Cvet_Rassi_1;
  Cvet_Rassi_2 = exo_Cvet_Rassi_2;
  Vess = exo_Vess;
  Koll_Ludei_Naim = divisions::people_for_weight(Vess);
  Aktiv_N = 1;
  clear_incoming();
  // This also clears Aktiv_Div here, so the next step drops anything handed in late. With false
  // the backdrop stays up, ready for another template to be tapped.
  divisions::end_design(world(), false);
}

void ob_Osn_Div_Standart::on_tap_released() {
  // The same tap means two things: designing on the template page, hiring on the hire page. On
  // other pages it does nothing.
  const int page = bar_page(world());
  if (page == sm::kPageTemplates)
    start_design();
  else if (page == sm::kPageHire)
    hire();
}

void ob_Osn_Div_Standart::start_design() {
  World& w = world();
  // The loop clears this template's own mark as well, which is why Aktiv_Div = 1 is set at the
  // very end.
  w.each<ob_Osn_Div_Standart>([](ob_Osn_Div_Standart& t) { t.Aktiv_Div = 0; });
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Div = 0; });
  hide_hire_cards(w);
  w.each<ob_Osn_Iach_Div>([](ob_Osn_Iach_Div& c) { c.Aktiv_D = 2; });
  w.each<ob_Osn_Klassi>([](ob_Osn_Klassi& k) { k.Aktiv_D = 2; });
  bool backdrop = false;
  // A backdrop already marked 2 is about to destroy itself and does not count as present; relying
  // on it would leave the new design without one.
  w.each<ob_Aktivatro_Nastr_Div>([&](ob_Aktivatro_Nastr_Div& b) {
    if (b.Aktiv_D != 2) backdrop = true;
  });
  if (!backdrop) w.create<ob_Aktivatro_Nastr_Div>(w.view.x, w.view.y);
  // A new backdrop does this in its own on_create, but one left over from the last design does
  // not, and end_design had taken the buttons out of design mode.
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Naim = 1; });
  Aktiv_Div = 1;
}

void ob_Osn_Div_Standart::on_right_pressed() {
  World& w = world();
  // A design with open cells blocks deletion. Once no cells are open, the right press empties this
  // template and also leaves design mode for all templates and buttons.
  if (bar_page(w) != sm::kPageTemplates || open_cells(w) > 0) return;
  w.each<ob_Osn_Div_Standart>([](ob_Osn_Div_Standart& t) { t.Aktiv_Div = 0; });
  w.each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) {
    b.Aktiv_Naim = 0;
    b.Aktiv_Div = 0;
  });
  w.each<ob_Aktivatro_Nastr_Div>([](ob_Aktivatro_Nastr_Div& b) { b.Aktiv_D = 2; });
  Aktiv_N = izobr_a = Cvet_Rassi_1 = Cvet_Rassi_2 = Vess = Koll_Ludei_Naim = 0;
  for (int n = 1; n <= 5; ++n) id(n) = picture(n) = 0;
  clear_incoming();
}

void ob_Osn_Div_Standart::hire() {
  World& w = world();
  // All the checks come before the first change, so a refused hire costs nothing and creates
  // nothing. Aktiv_N and a model in the first cell are the proof of a usable design.
  if (Aktiv_N != 1 || id_1 <= 0) return;
  auto* army = w.first<ob_MM_Naim_Div>();
  // Side 1 must be to move and hold at least the template's weight in Ress_Ig_1, since that weight
  // is the price; an exact match is enough.
  if (sm::side_to_move(w) != 1 || !army || army->Ress_Ig_1 < Vess) return;
  Instance* window = later::ob_Kontakt_Gorord.first(w);
  if (!window || later::Okno_Shtab_Gorod.get(window) == 2 ||
      later::Ludi_Dost.get(window) < Koll_Ludei_Naim)
    return;
  const LateType* kinds[4] = {&later::ob_Osn_Div_Pex, &later::ob_Osn_Div_Til,
                              &later::ob_Osn_Div_Tank, &later::ob_Osn_Div_Udar};
  const int kind = izobr_a - 502;
  // A design of no known kind, or a game without divisions, hires nothing and pays nothing.
  if (kind < 1 || kind > 4 || !kinds[kind - 1]->info(w)) return;
  if (sound_on(w)) w.audio().play(divisions::kHireSound);
  // The window is told how many people to give; Ludi_Dost itself is only read here, for the check
  // above.
  later::Ludi_Armia.set(window, Koll_Ludei_Naim);
  army->Ress_Ig_1 -= Vess;
  // The division starts away from the map at (-1000, -1000); the city's coordinates stored below
  // tell where it was hired.
  Instance* division = kinds[kind - 1]->create(w, -1000, -1000);
  // Cells that the kind lacks pass id 0, because take_design left them empty.
  for (int n = 1; n <= 5; ++n) later::id_div[n - 1].set(division, id(n));
  later::Div_Cvet_Rassi_1.set(division, Cvet_Rassi_1);
  later::Div_Cvet_Rassi_2.set(division, Cvet_Rassi_2);
  later::Div_Igrok.set(division, 1);
  // The division's Flag is the big flag it shows on the map.
  if (const auto* record = w.first<ob_Parametri_Games_Sxvatka>())
    later::Div_Flag.set(division, record->F_Ig_1_B);
  // The city it is hired in: the window may be closed before the division is placed.
  later::Div_Naim_Gorod.set(division, 1);
  later::Div_Naim_Gorod_x.set(division, window->x);
  later::Div_Naim_Gorod_y.set(division, window->y);
  // The hub can be used without a null check: hire is reached from on_tap_released only after
  // bar_page has read the hire page from it.
  w.first<ob_MM_obnovit>()->Aktiv_M = sm::kPageCity;
  divisions::end_design(w, true);
}

// ---- drawing a template ----

void ob_Osn_Div_Standart::draw_sheets(Canvas& c, double sx, double sy) {
  const int sheet = spr(divisions::kSmallSheet);
  const int resource = spr(sm::art::kResource);
  // The column is built upwards from 95 px above the template. With four models, cell 4 lies at sy
  // - 95, cell 1 at sy - 293 and the sheet with weight and people at sy - 359.
  double top = sy - 55 - 40;
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  c.set_font(Text_12_T);
  // Counting down puts cell 1 at the top. An empty cell is skipped without moving top, so no gap
  // appears.
  for (int n = 5; n >= 1; --n) {
    if (id(n) <= 0) continue;
    c.draw_sprite(sheet, 0, sx, top);
    c.draw_sprite_ext(picture(n), 0, sx, top, 0.5, 0.5, 0, c_white, 1);
    board::draw_name_plate(c, picture(n), sx, top, 0.5, sm::english(world()) ? 1 : 0);
    c.draw_sprite(spr(divisions::kNumeral), n - 1, sx - 83, top - 58);
    top -= 66;
  }
  c.draw_sprite(sheet, 1, sx, top);
  c.draw_sprite(resource, sm::art::kArmy, sx - 34, top - 14);
  skr_Draw_Text(c, sx - 14, top - 14, std::to_string(Vess), c_white, c_black);
  c.draw_sprite(resource, sm::art::kPeople, sx - 34, top + 14);
  skr_Draw_Text(c, sx - 14, top + 14, std::to_string(Koll_Ludei_Naim), c_white, c_black);
  c.set_valign(fa_top);
}

void ob_Osn_Div_Standart::on_draw(Canvas& c) {
  World& w = world();
  if (!on_template_pages(w)) return;
  const double sx = x, sy = y;
  const int empty = spr(divisions::kEmptyTemplate);
  // The design state is tested first: a template being redesigned may still hold its former
  // design, whose picture and weight must not show meanwhile.
  if (Aktiv_Div == 1) {
    c.draw_sprite(empty, 1, sx, sy);
  } else if (Aktiv_N == 1) {
    // Pictures 503 to 506 become frames 0 to 3; the second pass lays the division's colour over
    // the same frame at 15 percent.
    c.draw_sprite(spr(divisions::kKindPicture), izobr_a - 503, sx, sy);
    c.draw_sprite_ext(spr(divisions::kKindPicture), izobr_a - 503, sx, sy, 1, 1, 0, Cvet_Rassi_1,
                      0.15);
  } else {
    c.draw_sprite_ext(empty, 0, sx, sy, 1, 1, 0, c_black, 0.85);
  }
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  if (Aktiv_N == 1 && Aktiv_Div != 1) {
    c.draw_sprite(spr("ris_ZU_Sila"), 0, sx + 40, sy - 42);
    c.set_font(Text_12_T);
    skr_Draw_Text(c, sx + 40, sy - 42, std::to_string(Vess), c_white, c_black);
  }
  c.set_font(Text_12_T);
  skr_Draw_Text(c, sx, sy + 68, sm::english(w) ? Name_en : Name_ru, c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  // The sheets would cover the design area, so they wait until the backdrop is gone, even for
  // templates that hold a finished design.
  if (Aktiv_N == 1 && w.count<ob_Aktivatro_Nastr_Div>() == 0) draw_sheets(c, sx, sy);
}

void ob_Osn_Div_Standart::fields(Archive& a) {
  Instance::fields(a);
  // izobr_a is stored as a plain number because the kind and the frame are calculated from it. The
  // incoming twins are stored as well, so a hand-over under way is not lost in a save.
  STALVORN_FIELDS(a, Name_ru, Name_en, izobr, xto, yto, Aktiv_N, Aktiv_Div, izobr_a, Cvet_Rassi_1,
                  Cvet_Rassi_2, Vess, Koll_Ludei_Naim);
  STALVORN_FIELDS(a, id_1, id_2, id_3, id_4, id_5, id_1_exo, id_2_exo, id_3_exo, id_4_exo,
                  id_5_exo);
  // The model pictures are sprites: saved by name.
  static const char* const pictures[5] = {"izobr_1", "izobr_2", "izobr_3", "izobr_4", "izobr_5"};
  static const char* const incoming[5] = {"izobr_1_exo", "izobr_2_exo", "izobr_3_exo",
                                          "izobr_4_exo", "izobr_5_exo"};
  // The two name tables are matched to the cells by position, so their order must follow n.
  for (int n = 1; n <= 5; ++n) {
    a.sprite(pictures[n - 1], picture(n));
    a.sprite(incoming[n - 1], picture_exo(n));
  }
  STALVORN_FIELDS(a, exo_izobr_a, exo_Cvet_Rassi_1, exo_Cvet_Rassi_2, exo_Vess);
}

// The parent's on_create sets depth and sprite, set_up the name and place. The six stand 175 px
// apart: 100, 275 and so on up to 975.
void ob_Div_St_1_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 1", "CELL 1", 100);
}
void ob_Div_St_2_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 2", "CELL 2", 275);
}
void ob_Div_St_3_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 3", "CELL 3", 450);
}
void ob_Div_St_4_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 4", "CELL 4", 625);
}
void ob_Div_St_5_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 5", "CELL 5", 800);
}
void ob_Div_St_6_At::on_create() {
  ob_Osn_Div_Standart::on_create();
  set_up("ЯЧЕЙКА 6", "CELL 6", 975);
}

// ---- the cells ----

int& ob_Osn_Iach_Div::dostup(int klass) {
  // Out-of-range classes are clamped: a klass of 0 would set the flag of class 1, so callers must
  // pass a real class number.
  int* f[11] = {&Dostup_1, &Dostup_2, &Dostup_3, &Dostup_4,  &Dostup_5, &Dostup_6,
                &Dostup_7, &Dostup_8, &Dostup_9, &Dostup_10, &Dostup_11};
  return *f[std::clamp(klass, 1, 11) - 1];
}

void ob_Osn_Iach_Div::on_create() {
  depth = kCellDepth;
  sprite_index = spr(divisions::kSheet);
  image_speed = 0;
  // The colour is copied once at creation from the first kind button; without a button it stays 0.
  if (const auto* b = world().first<ob_Osn_Naim_Chtaba>()) Cvet_Rassi_1 = b->Cvet_Rassi_1;
}

void ob_Osn_Iach_Div::clear_incoming() {
  exo_obiekt_Naim = exo_izobr = exo_Nizob = exo_vess = exo_topliv = 0;
  exo_name_ru.clear();
  exo_name_en.clear();
}

void ob_Osn_Iach_Div::on_step() {
  World& w = world();
  // Returning before the report below matters: choose_kind has just zeroed the buttons' weights,
  // and a dying cell would write its old weight back.
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  // A selected, unfilled cell follows its incoming fields: with no model id it shows the class
  // icon on offer, with one it takes the model. fixsator_Ob then locks the cell, so later hand-ins
  // change nothing until a tap empties it.
  if (Aktiv_Vid == 1 && obiekt_Naim == 0 && fixsator_Ob == 0) {
    if (exo_obiekt_Naim == 0) {
      izobr = exo_izobr;
      Nizob = exo_Nizob;
    } else {
      topliv = exo_topliv;
      obiekt_Naim = exo_obiekt_Naim;
      izobr = exo_izobr;
      name_ru = exo_name_ru;
      name_en = exo_name_en;
      Vess = exo_vess;
      fixsator_Ob = 1;
      exo_obiekt_Naim = exo_izobr = exo_vess = exo_topliv = 0;
      exo_name_ru.clear();
      exo_name_en.clear();
    }
  }
  // Drops what reached a cell that is not selected, so that selecting it later does not fill it
  // with an old choice.
  if (Aktiv_Vid != 1) clear_incoming();
  // An empty cell reports 0 too, so tapping a filled cell takes its weight off the design's total
  // and keeps the design from completing.
  w.each<ob_Osn_Naim_Chtaba>([&](ob_Osn_Naim_Chtaba& b) {
    int* report[5] = {&b.Vess_Iach_1, &b.Vess_Iach_2, &b.Vess_Iach_3, &b.Vess_Iach_4,
                      &b.Vess_Iach_5};
    if (Nomer >= 1 && Nomer <= 5) *report[Nomer - 1] = Vess;
  });
  // Answers the button's request once. It goes to all templates, and those not being designed
  // throw it away in their own step.
  if (Aktiv_100 == 1) {
    w.each<ob_Osn_Div_Standart>([&](ob_Osn_Div_Standart& t) {
      t.picture_exo(Nomer) = izobr;
      t.id_exo(Nomer) = obiekt_Naim;
    });
    Aktiv_100 = 0;
  }
}

void ob_Osn_Iach_Div::on_tap_pressed() {
  World& w = world();
  if (Aktiv_D == 2) return;
  w.each<ob_Osn_Iach_Div>([](ob_Osn_Iach_Div& c) { c.Aktiv_Vid = 0; });
  // A tap empties the cell even if it was filled. Clearing both obiekt_Naim and fixsator_Ob is
  // what lets on_step accept a model again.
  obiekt_Naim = topliv = Vess = fixsator_Ob = 0;
  name_ru.clear();
  name_en.clear();
  Aktiv_Vid = 1;
  // The old class buttons are marked before the new ones are created; the other way round the new
  // ones would be removed too.
  w.each<ob_Osn_Klassi>([](ob_Osn_Klassi& k) { k.Aktiv_D = 2; });
  hide_hire_cards(w);
  for (int klass = 1; klass <= 11; ++klass)
    if (dostup(klass) == 1) divisions::create_class_button(w, klass);
}

void ob_Osn_Iach_Div::on_draw(Canvas& c) {
  const bool en = sm::english(world());
  c.draw_sprite(sprite_index, 0, x, y);
  if (Aktiv_Vid == 1) c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, kSelectedTint, 0.75);
  // A filled cell shows the model's picture scaled to 0.72; otherwise the class icon is drawn,
  // where class 1 is frame 0.
  if (fixsator_Ob == 1 && izobr >= 0) {
    c.draw_sprite_ext(izobr, 0, x, y - 14, 0.72, 0.72, 0, c_white, 1);
    c.draw_sprite_ext(izobr, 0, x, y - 14, 0.72, 0.72, 0, Cvet_Rassi_1, 0.7 * 0.3);
    board::draw_name_plate(c, izobr, x, y - 14, 0.72, en ? 1 : 0);
  } else if (Nizob > 0 && izobr >= 0) {
    c.draw_sprite(izobr, Nizob - 1, x - 50, y - 50);
    c.draw_sprite_ext(izobr, Nizob - 1, x - 50, y - 50, 1, 1, 0, Cvet_Rassi_1, 0.7 * 0.3);
    c.draw_sprite(spr(divisions::kClassWindow), 0, x - 50, y - 50);
  }
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  if (fixsator_Ob == 1) {
    const std::string& name = en ? name_en : name_ru;
    fit_font(c, name, 132, {Text_12_T, Text_11_T});
    skr_Draw_Text(c, x, y + 36, name, c_white, c_black);
  }
  c.set_font(Text_12_T);
  if (Vess > 0) {
    c.draw_sprite(spr(divisions::kPlate), 0, x, y - 68);
    skr_Draw_Text(c, x, y - 68, std::to_string(Vess), c_white, c_black);
  }
  if (topliv > 0) {
    c.draw_sprite(spr("ris_ZU_Toplivo"), 0, x - 12, y + 58);
    skr_Draw_Text(c, x + 12, y + 58, std::to_string(topliv), c_white, c_black);
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  // The numeral's origin lies 28 px outside its badge: this puts the badge in the sheet's corner.
  c.draw_sprite(spr(divisions::kNumeral), std::clamp(Nomer, 1, 5) - 1, x - 94, y - 99);
}

void ob_Osn_Iach_Div::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Nomer, Dostup_1, Dostup_2, Dostup_3, Dostup_4, Dostup_5, Dostup_6, Dostup_7,
                  Dostup_8, Dostup_9, Dostup_10, Dostup_11);
  STALVORN_FIELDS(a, Aktiv_Vid, Nizob, obiekt_Naim, name_ru, name_en, Vess, topliv, fixsator_Ob);
  // Aktiv_100 and Aktiv_D are stored, so a requested hand-over or removal still takes place after
  // loading.
  STALVORN_FIELDS(a, exo_obiekt_Naim, exo_Nizob, exo_name_ru, exo_name_en, exo_vess, exo_topliv,
                  Aktiv_100, Aktiv_D, Cvet_Rassi_1);
  a.sprite("izobr", izobr);
  a.sprite("exo_izobr", exo_izobr);
}

// ---- the backdrop ----

void ob_Aktivatro_Nastr_Div::on_create() {
  depth = kBackdropDepth;
  // Creating the backdrop is enough to bring the kind buttons into design mode.
  world().each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Naim = 1; });
}

void ob_Aktivatro_Nastr_Div::on_step() {
  if (Aktiv_D == 2) destroy();
}

// The bars separate the rows of a design's cells: once a design is taken and its cells are gone,
// the backdrop stays for the next design without them.
void ob_Aktivatro_Nastr_Div::on_draw(Canvas& c) {
  draw_backdrop(c, world().view, world().count<ob_Osn_Iach_Div>() > 0);
}

void ob_Aktivatro_Nastr_Div::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}
