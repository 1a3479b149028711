#include "cities/construction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cities/art.h"
#include "cities/city.h"
#include "cities/window.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;
namespace art = cities::art;
namespace sm = strategic_map;

namespace {

// Over the dimmed map, under the bar.
constexpr int kScreenDepth = -16000;
constexpr int kOutlineBlue = 16744448;
// A cell's body reaches 60 above and below its place, its name bar and lower bar 22 high beyond
// that, so that the top row stays clear of the city's header.
constexpr double kBodyHalf = 60, kBarOffset = 71;
constexpr int kDemolishTint = 6255354, kSelectedTint = 7134576, kRingColour = 15196312;

int glyph_of(cities::Icon k) {
  switch (k) {
    case cities::Icon::Food:
      return art::kFood;
    case cities::Icon::Industry:
      return art::kIndustry;
    case cities::Icon::Army:
      return art::kArmy;
    case cities::Icon::Science:
      return art::kScience;
    case cities::Icon::Cap:
      return art::kCityBadge;
    case cities::Icon::Workers:
      return art::kWorkers;
    case cities::Icon::OnePerCity:
      return art::kOnePerCity;
    default:
      return -1;
  }
}

void centred_text(Canvas& c, Font f, double x, double y, const std::string& s, int fill,
                  int outline) {
  c.set_font(f);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x, y, s, fill, outline);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// How an icon row is set: the icons' size, the font and the space after each item.
struct RowStyle {
  double icon_scale;
  Font font;
  double gap;
};

// An icon with its text beside it, left-aligned; returns where the next may stand.
double icon_text(Canvas& c, double x, double y, int glyph, const std::string& s,
                 RowStyle style = {1, Text_12_T, 6}) {
  const double icon = 28 * style.icon_scale;
  if (glyph >= 0 && glyph < art::kGlyphCount)
    c.draw_sprite_ext(spr(art::kIcons), glyph, x + icon / 2, y, style.icon_scale, style.icon_scale,
                      0, c_white, 1);
  c.set_font(style.font);
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x + icon + 2, y, s, c_white, c_black);
  c.set_valign(fa_top);
  return x + icon + 2 + c.text_width(s) + style.gap;
}

// A row of icons with their texts from x within `width`: closer and smaller when there are three
// or more, and closer, smaller and in the small font when it would not fit otherwise.
void icon_row(Canvas& c, double x, double y, const std::vector<std::pair<int, std::string>>& row,
              double width) {
  const RowStyle styles[] = {
      {row.size() > 2 ? 0.75 : 1, Text_12_T, 6}, {0.65, Text_12_T, 3}, {0.65, Text_11_T, 3}};
  const RowStyle* chosen = &styles[2];
  for (const RowStyle& style : styles) {
    c.set_font(style.font);
    double w = -style.gap;
    // The outline reaches two pixels past the last text.
    for (const auto& item : row)
      w += 28 * style.icon_scale + 2 + c.text_width(item.second) + style.gap;
    if (w + 2 <= width) {
      chosen = &style;
      break;
    }
  }
  for (const auto& [glyph, text] : row) x = icon_text(c, x, y, glyph, text, *chosen);
}

}  // namespace

namespace cities {

int building_picture(int type, int slot_class) {
  switch (type) {
    case 0:
      return spr(slot_class == kCountryside ? art::kEmptyField : art::kEmptyPlot);
    case 1:
      return spr(art::kHouses[1]);
    case 7:
      return spr(art::kOilPlant);
    default:
      break;
  }
  if (const char* countryside = sm::countryside_picture(type)) return spr(countryside);
  return slot_picture(type, 0, 3, spr(art::kEmptyPlot));
}

int class_badge(int type) {
  switch (type) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 12:
      return art::kCityBadge;
    case 2:
      return art::kCapitalBadge;
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
      return art::kCountryBadge;
    default:
      return -1;
  }
}

bool purchase_waiting(World& w) {
  bool waiting = false;
  w.each<ob_Osn_Stroi_Klet>([&](ob_Osn_Stroi_Klet& k) { waiting = waiting || k.bought_here(); });
  return waiting;
}

void remove_cards(World& w) {
  w.each<ob_osn_stroim_obj>([](ob_osn_stroim_obj& k) { k.Aktiv_D = 2; });
}

void show_cards(World& w, const std::array<int, kOfferPlaces>& row, bool workers) {
  for (int k = 0; k < kOfferPlaces; ++k) {
    const int code = row[static_cast<size_t>(k)];
    if (code == 0) continue;
    w.create(building(code).card, w.view.x + kOfferX0 + kOfferStep * k, w.view.y + kOfferY);
  }
  if (workers) {
    w.create<ob_SOV_Min>(w.view.x + kRemoveX, w.view.y + kWorkerButtonsY);
    w.create<ob_SOV_Max>(w.view.x + kAddX, w.view.y + kWorkerButtonsY);
  }
}

}  // namespace cities

// ---- the window builds the screen ----

void ob_Kontakt_Gorord::build_construction_screen() {
  World& w = world();
  for (const cities::CellPlace& p : cities::kCells)
    w.create(p.type, w.view.x + p.x, w.view.y + p.y);
  w.create<stop_Aktiv>(0, 0);
}

// ---- cells ----

#define CITIES_CELL_PLACE(Name, slot, klass) \
  void Name::on_create() {                   \
    Nomer_Kletki = slot;                     \
    Klass_Klet = klass;                      \
    ob_Osn_Stroi_Klet::on_create();          \
  }
CITIES_CELL_PLACE(ob_Str_Klet_1, 1, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_2, 2, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_3, 3, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_4, 4, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_5, 5, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_6, 6, cities::kInner)
CITIES_CELL_PLACE(ob_Str_Klet_11, 11, cities::kCountryside)
CITIES_CELL_PLACE(ob_Str_Klet_12, 12, cities::kCountryside)
CITIES_CELL_PLACE(ob_Str_Klet_14, 14, cities::kCountryside)
CITIES_CELL_PLACE(ob_Str_Klet_15, 15, cities::kCountryside)
#undef CITIES_CELL_PLACE

void ob_Osn_Stroi_Klet::on_create() {
  depth = kScreenDepth;
  mask_index = spr(art::kCellMask);
  ris_Zdan = cities::building_picture(0, Klass_Klet);
  // The first mirror of the slot, so the cell shows its building from its first frame.
  if (ob_Kontakt_Gorord* w = window(); w && cities::valid_slot(Nomer_Kletki)) {
    const cities::CitySlot& s = w->slot[Nomer_Kletki];
    kletka = s.kletka, ludi_kletka = s.ludi_kletka, Aktiv_Stroika = s.Aktiv_Stroika;
    taim_str_kletka = s.taim_str_kletka, exo_kletka = s.exo_kletka;
  }
}

ob_Kontakt_Gorord* ob_Osn_Stroi_Klet::window() const { return world().first<ob_Kontakt_Gorord>(); }

bool ob_Osn_Stroi_Klet::bought_here() const {
  if (Aktiv_STR != 1 || Aktiv_STR_exo != 1 || !cities::valid_slot(Nomer_Kletki)) return false;
  // A city still holding the old building took no demolition: nothing is held up for it.
  const ob_Kontakt_Gorord* w = window();
  const ob_Osn_Gorod* g = w ? w->city() : nullptr;
  return g && g->slot[Nomer_Kletki].kletka == 0;
}

bool ob_Osn_Stroi_Klet::city_building() const {
  const ob_Kontakt_Gorord* w = window();
  if (!w) return false;
  for (int n : cities::kSlotNumbers)
    if (w->slot[n].Aktiv_Stroika != 0) return true;
  return false;
}

void ob_Osn_Stroi_Klet::ask_demolition(ob_Kontakt_Gorord& w) {
  w.Aktiv_Destroi = Nomer_Kletki;
  w.Aktiv_Destroi_K = kletka;
  w.Aktiv_Destroi_L = ludi_kletka;
}

void ob_Osn_Stroi_Klet::step_workers(ob_Kontakt_Gorord& w) {
  // A cell that is not the selected worker building keeps no signal for later.
  if ((Aktiv_STR != 1 && Aktiv_Storona != 1) || !cities::takes_workers(kletka)) {
    Signal = 0;
    return;
  }
  auto request = [&](int direction) {
    w.Aktiv_Rabota_Nomer_L = Nomer_Kletki;
    w.Aktiv_STR_N = kletka;
    w.Aktiv_STR_Ludi = direction;
  };
  if (Signal == 2) {
    const int room = cities::kMaxWorkers - ludi_kletka;
    col_Signala = std::max(0, w.Ludi_Dost >= room ? room : w.Ludi_Dost);
    Signal = 4;
  }
  if (Signal == 1) {
    col_Signala = ludi_kletka;
    Signal = 3;
  }
  if (Signal == 3 || Signal == 4) {
    if (col_Signala > 0) {
      --col_Signala;
      request(Signal == 3 ? 1 : 0);
    } else {
      Signal = 0;
    }
  }
}

void ob_Osn_Stroi_Klet::on_step() {
  World& w = world();
  ob_Kontakt_Gorord* win = window();
  // 1. An upgrade bought on this building: the old one goes first.
  if ((kletka == 3 || kletka == 8 || kletka == 10) && Aktiv_STR_exo == 1 && Aktiv_STR == 1 &&
      fnti_cikl == 1 && win) {
    ask_demolition(*win);
    fnti_cikl = 0;
  }
  // A cell whose upgrade waits for its emptied slot stays until the construction has begun,
  // so that BACK in those frames does not lose what was paid for.
  if (Aktiv_D == 2 && !bought_here()) {
    destroy();
    return;
  }
  // 3. Name and pictures; a cell under construction shows what is being built.
  if (kletka == 0 || exo_kletka == 0) {
    ris_Zdan = cities::building_picture(0, Klass_Klet);
    ris_Zdan2 = -1;
    Name_ru = cities::building(0).name_ru;
    Name_en = cities::building(0).name_en;
  }
  for (int t = 1; t < cities::kBuildingTypes; ++t)
    if (kletka == t || exo_kletka == t) {
      ris_Zdan = cities::building_picture(t, Klass_Klet);
      if (t != 7) ris_Zdan2 = cities::class_badge(t);
      Name_ru = cities::building(t).name_ru;
      Name_en = cities::building(t).name_en;
    }
  // 4. A bought card starts its construction in the selected empty cell.
  if (Aktiv_STR_exo == 1 && kletka == 0) {
    if (Aktiv_STR == 1) {
      w.create<ob_Effekt_Stroiki>(x + 90, y + 86);
      if (win) win->Aktiv_STR_Nomer = Nomer_Kletki;
      Aktiv_STR = 0;
      fnti_cikl = 1;
    }
    Aktiv_STR_exo = 0;
  }
  // 5. Demolition mode: a second DESTROY turns it off; a capital is never armed.
  if (Aktiv_Destroi > 1 || kletka == 2) Aktiv_Destroi = 0;
  // 6. The construction pulse.
  if (Aktiv_Stroika == 1) {
    if (taim_alfa_N == 0) {
      taim_alfa += 0.01;
      if (taim_alfa > 2) taim_alfa_N = 1;
    } else {
      taim_alfa -= 0.01;
      if (taim_alfa < -1) taim_alfa_N = 0;
    }
  }
  // 7. The yields, the same in every city.
  if (pervii_kadr == 1) {
    if (const auto* g = w.first<ob_Osn_Gorod>()) {
      Dox_Zerno = g->Dox_Zerno, Dox_Miaso = g->Dox_Miaso, Dox_Lesop = g->Dox_Lesop;
      Dox_Chaxt = g->Dox_Chaxt, Dox_NeftD = g->Dox_NeftD, Dox_NeftD_OP = g->Dox_NeftD_OP;
      Dox_Kazar = g->Dox_Kazar, Dox_Kazar_OP = g->Dox_Kazar_OP, Dox_Zavod = g->Dox_Zavod;
      Dox_Nauch = g->Dox_Nauch;
    }
    pervii_kadr = 0;
  }
  // A cell read from an edited save may name no slot: it then mirrors nothing.
  if (!win || !cities::valid_slot(Nomer_Kletki)) return;
  step_workers(*win);
  // 9. The mirror, which the next frame works with.
  const cities::CitySlot& s = win->slot[Nomer_Kletki];
  kletka = s.kletka, ludi_kletka = s.ludi_kletka, Aktiv_Stroika = s.Aktiv_Stroika;
  taim_str_kletka = s.taim_str_kletka, exo_kletka = s.exo_kletka;
}

void ob_Osn_Stroi_Klet::on_tap_released() {
  World& w = world();
  ob_Kontakt_Gorord* win = window();
  if (!win || !on_city_page()) return;
  // Between an upgrade's purchase and the start of its construction the bought cell is still
  // selected and the old building still shows for a frame or two: a tap now would select
  // another building (and pull it down for the upgrade) or an empty cell (and drop the
  // purchase), so no cell takes one until the construction has begun.
  if (cities::purchase_waiting(w)) return;
  if (Aktiv_Destroi == 1) {
    if (kletka > 0) {
      if (sound_on(w)) w.audio().play(art::kDemolishSound);
      ask_demolition(*win);
    }
    return;
  }
  const auto* bar = w.first<ob_MM_obnovit>();
  if (Aktiv_Destroi != 0 || !bar || bar->Aktiv_M != sm::kPageCity) return;
  const bool building = city_building();
  auto select_for_offers = [&] {
    w.each<ob_Osn_Stroi_Klet>([](ob_Osn_Stroi_Klet& k) { k.Aktiv_STR = 0; });
    Aktiv_STR = 1;
    cities::remove_cards(w);
  };
  cities::OfferQuery q;
  q.cell_class = Klass_Klet;
  q.built = kletka;
  for (int n : cities::kSlotNumbers) {
    q.slot_types.push_back(win->slot[n].kletka);
    q.slot_types.push_back(win->slot[n].exo_kletka);
  }
  q.city_building = building;
  q.capital_bought = bar->Stolic_Ig_1 != 0;
  q.owner = win->Igrok;
  // 1. A tap on a staffed building moves one worker.
  if (cities::takes_workers(kletka) && ((!building && Aktiv_STR == 1) || building)) {
    if (building && w.count<ob_osn_stroim_obj>() == 0) cities::show_cards(w, {}, true);
    if (Aktiv_Storona != 1) {
      w.each<ob_Osn_Stroi_Klet>([](ob_Osn_Stroi_Klet& k) { k.Aktiv_Storona = 0; });
      Aktiv_Storona = 1;
      win->Aktiv_STR_Ludi = 0;
    }
    w.particles().effect(Particles::ef_ring, x, y, 1, kRingColour);
    win->Aktiv_Rabota_Nomer_L = Nomer_Kletki;
    win->Aktiv_STR_N = kletka;
  }
  // 2. An empty cell opens the cards of its class.
  if (kletka == 0 && exo_kletka == 0) {
    select_for_offers();
    if (!building) cities::show_cards(w, cities::offers(q), false);
  }
  // 3. A worker building opens its upgrades and ADD and REMOVE.
  if (!building && cities::takes_workers(kletka)) {
    select_for_offers();
    cities::show_cards(w, cities::offers(q), true);
  }
}

void ob_Osn_Stroi_Klet::draw_label(Canvas& c) const {
  const double lx = x - 86, ly = y + kBarOffset;
  const int n = ludi_kletka;
  auto plus = [](int v) { return "+" + std::to_string(v); };
  std::vector<std::pair<int, std::string>> label;
  switch (kletka) {
    case 3:
      label = {{art::kArmy, plus(Dox_Kazar * n)}, {art::kScience, plus(Dox_Kazar_OP * n)}};
      break;
    case 4:
      label = {{art::kArmy, plus(Dox_Zavod * n)}};
      break;
    case 5:
      label = {{art::kScience, plus(Dox_Nauch * n)}};
      break;
    case 8:
      label = {{art::kFood, plus(Dox_Zerno * n)}};
      break;
    case 9:
      label = {{art::kFood, plus(Dox_Miaso * n)}};
      break;
    case 10:
      label = {{art::kIndustry, plus(Dox_Lesop * n)}};
      break;
    case 11:
      label = {{art::kIndustry, plus(Dox_Chaxt * n)}};
      break;
    case 13:
      label = {{art::kScience, plus(Dox_NeftD_OP * n)}, {art::kArmy, plus(Dox_NeftD * n)}};
      break;
    case 1:
      label = {{art::kCityBadge, "+20max"}};
      break;
    case 2:
      label = {{art::kArmy, "+25"},
               {art::kIndustry, "+25"},
               {art::kScience, "+100"},
               {art::kCityBadge, "+50max"}};
      break;
    case 6:
      label = {{art::kArmy, "+120%"}};
      break;
    case 7:
      label = {{art::kFood, "+50%"}};
      break;
    case 12:
      label = {{art::kArmy, "+5"}, {art::kIndustry, "+10"}, {art::kScience, "+15"}};
      break;
    case 14:
      label = {{art::kFood, "+50%"}, {art::kScience, "+50%"}};
      break;
    default:
      break;
  }
  // The capital's fourth item, its population cap, stands in the body's upper right corner, its
  // icon over its figure, clear of the picture's dome and flag.
  if (label.size() > 3) {
    const double cx = x + 50, cy = y - kBodyHalf + 18;
    c.draw_sprite_ext(spr(art::kIcons), label.back().first, cx, cy, 0.75, 0.75, 0, c_white, 1);
    centred_text(c, Text_11_T, cx, cy + 19, label.back().second, c_white, c_black);
    label.pop_back();
  }
  icon_row(c, lx, ly, label, 172);
}

// The cells wait under the hiring page with their selections and demolition mode, out of sight
// and out of reach: that page is the templates' and their model sheets', and a tap there must not
// pull a building down.
bool ob_Osn_Stroi_Klet::on_city_page() const {
  const auto* bar = world().first<ob_MM_obnovit>();
  return !bar || bar->Aktiv_M == sm::kPageCity;
}

void ob_Osn_Stroi_Klet::on_draw(Canvas& c) {
  if (!on_city_page()) return;
  const int plate = spr(art::kCellPlate);
  c.draw_sprite(plate, 0, x, y);
  const double scale = Klass_Klet == cities::kCountryside && kletka + exo_kletka > 0 &&
                               sm::countryside_picture(std::max(kletka, exo_kletka))
                           ? 0.95
                           : 0.7;
  if (Aktiv_Stroika == 1) {
    const double site = std::clamp(taim_alfa, 0.0, 1.0);
    c.draw_sprite_ext(ris_Zdan, 0, x, y, scale, scale, 0, c_white, 1 - site);
    c.draw_sprite_ext(spr(art::kConstructionSite), 0, x, y, 0.7, 0.7, 0, c_white, site);
  } else {
    c.draw_sprite_ext(ris_Zdan, 0, x, y, scale, scale, 0, c_white, 1);
  }
  if (Aktiv_Destroi == 1 && kletka > 0) {
    c.draw_sprite_ext(plate, 0, x, y, 1, 1, 0, kDemolishTint, 0.55);
    c.draw_sprite_ext(ris_Zdan, 0, x, y, scale, scale, 0, kDemolishTint, 0.8);
  }
  if (Aktiv_STR == 1 || Aktiv_Storona == 1) {
    c.draw_sprite_ext(plate, 0, x, y, 1, 1, 0, kSelectedTint, 0.45);
    c.draw_sprite_ext(ris_Zdan, 0, x, y, scale, scale, 0, kSelectedTint, 0.7);
  }
  if (cities::takes_workers(kletka))
    for (int k = 0; k < cities::kMaxWorkers; ++k)
      c.draw_sprite(spr(art::kPip), k < ludi_kletka ? 1 : 0, x - 72 + 17 * k, y + kBodyHalf - 14);
  const int bar = spr(art::kNameBar);
  c.draw_sprite(bar, 0, x, y - kBarOffset);
  c.draw_sprite(bar, 0, x, y + kBarOffset);
  // The class badge in the body's upper left corner, under the name bar.
  if (ris_Zdan2 >= 0 && ris_Zdan2 < art::kGlyphCount)
    c.draw_sprite(spr(art::kIcons), ris_Zdan2, x - 70, y - kBodyHalf + 20);
  centred_text(c, Text_12_T, x, y - kBarOffset, english(world()) ? Name_en : Name_ru, c_white,
               c_black);
  if (taim_str_kletka > 0) {
    // The turns left end inside the frame's right edge, however many digits; the timer before.
    const std::string turns = std::to_string(taim_str_kletka);
    c.set_font(Text_20_C);
    const double right = x + 78, w = c.text_width(turns);
    c.draw_sprite(spr(art::kIcons), art::kTimer, right - w - 16, y - kBodyHalf + 20);
    centred_text(c, Text_20_C, right - w / 2, y - kBodyHalf + 20, turns, c_white, kOutlineBlue);
  }
  if (kletka > 0) draw_label(c);
}

void ob_Osn_Stroi_Klet::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Nomer_Kletki, Klass_Klet, kletka, ludi_kletka, Aktiv_Stroika, taim_str_kletka,
                  exo_kletka, Name_ru, Name_en, Aktiv_STR, Aktiv_Storona, Aktiv_STR_exo, fnti_cikl,
                  Aktiv_Destroi, Signal, col_Signala);
  a.sprite("ris_Zdan", ris_Zdan);
  STALVORN_FIELDS(a, ris_Zdan2, taim_alfa, taim_alfa_N, Dox_Zerno, Dox_Miaso, Dox_Lesop, Dox_Chaxt,
                  Dox_NeftD, Dox_NeftD_OP, Dox_Kazar, Dox_Kazar_OP, Dox_Zavod, Dox_Nauch,
                  pervii_kadr, Aktiv_D);
}

// ---- offer cards ----

void ob_osn_stroim_obj::on_create() {
  depth = kScreenDepth;
  mask_index = spr(art::kCardMask);
  for (const cities::Building& b : cities::buildings()) {
    if (b.card.empty() || b.card != type().name) continue;
    Name_ru = b.name_ru, Name_en = b.name_en;
    N_Zdania = b.code, stoim = b.price, taim_stroiki = b.turns;
    ris_Zdan = cities::building_picture(b.code, b.slot_class);
    ris_Zdan2 = cities::class_badge(b.code);
    int* icons[4] = {&iach_d_1, &iach_d_2, &iach_d_3, &iach_d_4};
    std::string* texts[4] = {&iach_CIF_1, &iach_CIF_2, &iach_CIF_3, &iach_CIF_4};
    for (size_t k = 0; k < b.icons.size() && k < 3; ++k) {
      *icons[k] = glyph_of(b.icons[k].kind) + 1;
      *texts[k] = b.icons[k].text;
    }
    if (b.badge.kind != cities::Icon::None) {
      iach_d_4 = glyph_of(b.badge.kind) + 1;
      iach_CIF_4 = b.badge.text;
    }
  }
}

void ob_osn_stroim_obj::on_step() {
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  if (Aktiv_Not_STR > 0) --Aktiv_Not_STR;
}

void ob_osn_stroim_obj::on_tap_released() {
  World& w = world();
  auto* pool = w.first<ob_MM_Stroit>();
  auto* win = w.first<ob_Kontakt_Gorord>();
  if (!pool || !win) return;
  if (pool->Stroi_Ig_1 < stoim) {
    Aktiv_Not_STR = 10;  // refused: price and time in red
    return;
  }
  if (sound_on(w)) w.audio().play(art::kBuildSound);
  pool->Stroi_Ig_1 -= stoim;
  w.each<ob_Osn_Stroi_Klet>([](ob_Osn_Stroi_Klet& k) { k.Aktiv_STR_exo = 1; });
  win->Aktiv_STR_exo_ob = N_Zdania;
  win->Aktiv_STR_taim = taim_stroiki;
  cities::remove_cards(w);
  if (N_Zdania == 2)
    if (auto* bar = w.first<ob_MM_obnovit>()) bar->Stolic_Ig_1 = 1;
}

void ob_osn_stroim_obj::on_draw(Canvas& c) {
  c.draw_sprite(spr(art::kCardPlate), 0, x, y);
  c.draw_sprite_ext(ris_Zdan, 0, x, y - 42, 0.55, 0.55, 0, c_white, 1);
  const int bar = spr(art::kNameBar);
  c.draw_sprite_ext(bar, 0, x, y - 95 - 14, 200.0 / 180, 1, 0, c_white, 1);
  centred_text(c, Text_12_T, x, y - 95 - 14, english(world()) ? Name_en : Name_ru, c_white,
               c_black);
  // The price row.
  const double py = y + 14;
  c.draw_sprite_ext(bar, 0, x, py, 190.0 / 180, 1.2, 0, c_white, 1);
  const int icons = spr(art::kIcons);
  // Each figure starts after its icon, so that a price of three digits keeps clear of the timer.
  c.draw_sprite(icons, art::kIndustry, x - 76, py);
  c.draw_sprite(icons, art::kTimer, x + 20, py);
  const bool refused = Aktiv_Not_STR > 0;
  const int fill = refused ? c_red : c_white, outline = refused ? c_red : kOutlineBlue;
  c.set_font(Text_20_C);
  const std::string price = std::to_string(stoim), turns = std::to_string(taim_stroiki);
  centred_text(c, Text_20_C, x - 58 + c.text_width(price) / 2, py, price, fill, outline);
  centred_text(c, Text_20_C, x + 38 + c.text_width(turns) / 2, py, turns, fill, outline);
  // Yields, then the badge.
  const int glyphs[3] = {iach_d_1, iach_d_2, iach_d_3};
  const std::string* texts[3] = {&iach_CIF_1, &iach_CIF_2, &iach_CIF_3};
  std::vector<std::pair<int, std::string>> row;
  for (int k = 0; k < 3; ++k)
    if (glyphs[k] > 0) row.push_back({glyphs[k] - 1, *texts[k]});
  icon_row(c, x - 92, y + 48, row, 184);
  if (iach_d_4 > 0) icon_text(c, x - 92, y + 76, iach_d_4 - 1, iach_CIF_4);
}

void ob_osn_stroim_obj::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_ru, Name_en, N_Zdania, stoim, taim_stroiki, ris_Zdan2, iach_d_1, iach_d_2,
                  iach_d_3, iach_d_4, iach_CIF_1, iach_CIF_2, iach_CIF_3, iach_CIF_4, Aktiv_D,
                  Aktiv_Not_STR);
  a.sprite("ris_Zdan", ris_Zdan);
}

void ob_SOV_Max::on_create() {
  depth = kScreenDepth;
  mask_index = spr(art::kButtonMask);
  N_Zdania = cities::kWorkerButtonsCode;
  stoim = 0;
}

void ob_SOV_Max::on_tap_released() {
  world().each<ob_Osn_Stroi_Klet>([](ob_Osn_Stroi_Klet& k) { k.Signal = 2; });
}

void ob_SOV_Min::on_tap_released() {
  world().each<ob_Osn_Stroi_Klet>([](ob_Osn_Stroi_Klet& k) { k.Signal = 1; });
}

void ob_SOV_Max::on_draw(Canvas& c) {
  const bool add = is_a(ob_SOV_Max::static_type()) && !is_a(ob_SOV_Min::static_type());
  c.draw_sprite(spr(art::kWorkerButton), add ? 0 : 1, x, y);
  c.draw_sprite_ext(spr(art::kNameBar), 0, x, y + 66, 130.0 / 180, 1, 0, c_white, 1);
  const bool en = english(world());
  centred_text(c, Text_12_T, x, y + 66,
               add ? (en ? "ADD" : "ДОБАВИТЬ") : (en ? "REMOVE" : "УБРАТЬ"), c_white, c_black);
}

// ---- the guard and the effect ----

void stop_Aktiv::on_step() {
  if (Taim_Liv <= 0) {
    destroy();
    return;
  }
  --Taim_Liv;
  if (world().count<ob_osn_stroim_obj>() >= 2) cities::remove_cards(world());
}

void stop_Aktiv::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim_Liv);
}

void ob_Effekt_Stroiki::on_create() {
  skr_Effekt_Stroika_Osn(*this, fx);
  for (int k = 0; k < 5; ++k) skr_Effekt_Stroika(*this, fx);
  destroy();
}
