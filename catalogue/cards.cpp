#include "catalogue/cards.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/board.h"
#include "catalogue/board_draw.h"
#include "catalogue/board_links.h"
#include "catalogue/later.h"
#include "catalogue/models.h"
#include "platform/assets.h"
#include "platform/backend.h"
#include "shell/draw_helpers.h"
#include "shell/help_card.h"
#include "shell/particle_presets.h"

using namespace stalvorn;
namespace later = catalogue::later;

namespace {

constexpr int kYellow = 65535;
constexpr int kAffordGreen = 6877299;
constexpr int kRed = 3947775;  // a red that stays bright on the dark stats strip

bool on_visible_page(double x, double y) {
  return x > 0 && x < board::kBoardRight && y > 0 && y < board::kPage;
}

// The card of a model, by its Unit_Model_Id, while one stands in the room.
ob_Osn_Nauka* card_of_model(World& w, int id) {
  const TypeInfo* t = w.registry().find(id);
  if (!t || !t->is_a(ob_Osn_Nauka::static_type())) return nullptr;
  return static_cast<ob_Osn_Nauka*>(w.first(*t));
}

int carried_points(World& w) {
  auto* carrier = w.first<ob_Ress_Igrok>();
  return carrier ? carrier->opit : 0;
}

}  // namespace

void ob_Osn_VSENAUKI::on_create() {
  sprite_index = spr("ris_Star_Bymaga");
  depth = -static_cast<int>(x);
  Aktiv = 0;
  Nauka_obzor = 0;
  Pok_Svob = 0;
  VVERX = 0;
  xvost = 0;
  Aktiv_ZISSL = 0;
  // A waiting card's turn: one frame more for every 200 pixels further right.
  taimer_Prov = x > board::kBoardRight ? 1 + static_cast<int>(std::ceil((x - 1500) / 200)) : 0;
  Schet_Prov = 0;
  Aktiv_SXV = 0;
  Avto_Raschet = 1;
  koff_Cena = 1;
  koff_Opit = 1;
  pogr_Vesa_SC = 1;
  Kontrol_Stol_Schtab = 0;
  Dop_blok_obzor = 0;
  Aktiv_Blok_Is = 0;
  Blok_Issled = 0;
}

void ob_Osn_VSENAUKI::on_step() {
  if (xvost > 0) {
    y -= xvost;
    xvost = 0;
    VVERX = 2;
  }
  if (VVERX == 1) {
    y -= board::kPage;
    VVERX = 2;
  }
  if (VVERX == 2) {
    if (y < 0) destroy();
    VVERX = 0;
  }
  if (!alive() || board::arena(world())) return;
  // Only an open card can be paid for; a closed one never shows the affordability frame.
  Pok_Svob = Aktiv == 1 && carried_points(world()) >= opit ? 1 : 0;
  // A card waiting beside the page shown is what a research slides into it and what the tree
  // view announces: its pictures are made on a thread now, not in the frame that first shows
  // them (painting a model's picture no earlier run kept takes a few milliseconds).
  const bool waiting_by_page = x > board::kBoardRight && y > 0 && y < board::kPage;
  if (waiting_by_page && !made_soon_) {
    Assets& a = Assets::get();
    if (ris_Ob_Issledovania >= 0) a.make_soon(ris_Ob_Issledovania);
    for (int skill : {Skil_1, Skil_2}) a.make_soon(board::skill_sprite(skill));
  }
  made_soon_ = waiting_by_page;
}

void ob_Osn_VSENAUKI::on_tap_pressed() {
  World& w = world();
  if (!is<ob_Osn_Nauka>()) return;
  // The help card lies over the board: a tap on it must not research the card underneath.
  if (w.count<ob_Tabl_Parametri>() > 0) return;
  if (board::arena(w)) {
    arena_tap();
    return;
  }
  auto* carrier = w.first<ob_Ress_Igrok>();
  if (Aktiv != 1 || !carrier || carrier->opit < opit) return;
  board::play(w, "sn_Nauka", true);
  carrier->opit -= opit;
  Aktiv = 2;

  auto* hire = w.create<ob_Osn_Naim_Issled>(-300, -300);
  hire->values() = values();
  hire->ris_Ob_Issledovania = ris_Ob_Issledovania;
  hire->Nomer_Ob_Issledovania = type().number;

  if (auto* places = w.first<ob_Otschet_Mest>())
    if (int* place = places->counter(Klass)) hire->Aktiv_Mesto = (*place)++;

  if (w.meeting_at<ob_Aktivator_Epoxi>(*this, x, y))
    w.each<ob_Aktivator_Epoxi>([](ob_Aktivator_Epoxi& a) { a.Aktiv_E += 1; });
  w.each<ob_Osn_Epoxa>([](ob_Osn_Epoxa& e) {
    if (e.Aktiv_SXV == 0) e.Aktiv_E -= 1;
  });
  w.each<ob_Osn_Nauka>([](ob_Osn_Nauka& m) { m.Aktiv_ZISSL = 1; });

  skr_Effekt_Nauka(*this);
  destroy();
}

// In the arena an open card is researched: a tap puts it into the unit slot of its column; a
// locked card is researched with the arena's points, the upper row only late in the era.
void ob_Osn_VSENAUKI::arena_tap() {
  World& w = world();
  int column = 0;
  for (int i = 0; i < 4; ++i)
    if (x == board::kColumns[i]) column = i + 1;
  if (Aktiv == 1) {
    if (column == 0) return;
    Instance* slot = later::ob_OA_slot[static_cast<size_t>(column - 1)].first(w);
    if (!slot) return;
    later::slot_Aktiv_Vid.set(slot, 1);
    later::slot_Nomer_Ob_Issledovania.set(slot, type().number);
    if (ris_Ob_Issledovania >= 0) later::slot_ris_Ob_Issledovania.set(slot, ris_Ob_Issledovania);
    return;
  }
  if (Aktiv != 0) return;
  Instance* era = later::ob_OA_Epoxa.first(w);
  const int left = later::Issledov.get(era, 8);
  if (y < 100 && left >= 5) return;
  auto* points = w.first<Ob_Kontrol_Ressurs>();
  if (!points || points->Nauk_Ig_1 < opit) return;
  board::play(w, "sn_Nauka", true);
  later::Issledov.set(era, left - 1);
  points->Nauk_Ig_1 -= opit;
  Aktiv = 1;
  Instance* hub = later::ob_OA_VBOI.first(w);
  if (column > 0 && (y == board::kRows[0] || y == board::kRows[1])) {
    const auto& row = y == board::kRows[0] ? later::IU_B : later::IU_A;
    row[static_cast<size_t>(column - 1)].set(hub, 1);
  }
  // The points and the era count changed even off the nodes: the ladder file must follow.
  later::hub_Save_parametri.set(hub, 1);
}

void ob_Osn_VSENAUKI::slide_queue() {
  if (!alive() || taimer_Prov <= 0 || Aktiv_ZISSL != 1) return;
  World& w = world();
  if (Aktiv_Blok_Is == 1 && card_of_model(w, Blok_Issled)) {
    Aktiv_ZISSL = 0;
    Schet_Prov = 0;
    return;
  }
  if (++Schet_Prov < taimer_Prov) return;
  // Right to left, so the card ends in the leftmost free place of its row.
  for (int i = 4; i >= 0; --i) {
    double cx = board::kColumns[i];
    if (!w.meeting_at<ob_Osn_Nauka>(*this, cx, y)) {
      x = cx;
      taimer_Prov = 0;
    }
  }
  auto* act = w.first<ob_Aktivator_Epoxi>();
  if (act && y < act->y && y < board::kPage) Aktiv = 1;
  depth = -static_cast<int>(x);
  Aktiv_Blok_Is = 0;
  Aktiv_ZISSL = 0;
  Schet_Prov = 0;
}

Canvas::Layer ob_Osn_VSENAUKI::card_layer(bool arena, Ob_Kontrol_Ressurs* display, int lang,
                                          int era_left) {
  // Only what the card shows: the page scroll's, the slide's and the queue's working fields (a
  // research sets the queue's on every card) and the derivation's coefficients never show on it.
  uint64_t version = fields_hash(*this, {"x",
                                         "y",
                                         "xstart",
                                         "ystart",
                                         "depth",
                                         "image_index",
                                         "taimer_Prov",
                                         "Schet_Prov",
                                         "VVERX",
                                         "xvost",
                                         "Aktiv_ZISSL",
                                         "Aktiv_SXV",
                                         "Dop_blok_obzor",
                                         "Aktiv_Blok_Is",
                                         "Blok_Issled",
                                         "Avto_Raschet",
                                         "koff_Cena",
                                         "koff_Opit",
                                         "pogr_Vesa_SC",
                                         "Kontrol_Stol_Schtab",
                                         "Stor_un_miss"});
  for (int v :
       {arena ? 1 : 0, display ? display->Aktiv_Obzor : -1, lang, era_left, y < 150 ? 1 : 0})
    version = version * 1099511628211ull ^ static_cast<uint64_t>(v + 7);
  const AssetRow& paper = Assets::get().sprite_row(spr("ris_Star_Bymaga"));
  Canvas::Layer l;
  l.key = static_cast<uint64_t>(id());
  l.version = version;
  l.x = x - paper.xorig - kLayerMargin, l.y = y - paper.yorig - kLayerMargin;
  l.w = paper.width + 2 * kLayerMargin, l.h = paper.height + 2 * kLayerMargin;
  l.paint = [this, arena, display, lang](Canvas& k) { draw_card(k, arena, display, lang); };
  return l;
}

std::vector<Canvas::Layer> ob_Osn_VSENAUKI::layers_in_view(World& w) {
  const bool arena = board::arena(w);
  auto* display = w.first<Ob_Kontrol_Ressurs>();
  const int lang = board::lang(w);
  const int era_left = later::Issledov.get(later::ob_OA_Epoxa.first(w), 8);
  std::vector<Canvas::Layer> layers;
  w.each<ob_Osn_VSENAUKI>([&](ob_Osn_VSENAUKI& o) {
    if (o.alive() && o.x <= board::kBoardRight && on_visible_page(o.x, o.y))
      layers.push_back(o.card_layer(arena, display, lang, era_left));
  });
  return layers;
}

void ob_Osn_VSENAUKI::on_draw(Canvas& c) {
  World& w = world();
  if (x > board::kBoardRight) {
    if (y > 0 && y < board::kPage) draw_marks(c);
    return;
  }
  if (!on_visible_page(x, y)) return;
  // The card is drawn once into a layer and shown from it until something it shows changes.
  // Where layers are painted apart (on a graphics card), the first card drawn in a frame paints
  // every card in view that must be painted, side by side: a page of new cards (an arena's
  // opening) then costs about one card's painting rather than all of theirs. The others are
  // shown from their layers when their turn comes.
  static const World* batched_world = nullptr;
  static long batched_frame = -1;
  if (c.raster() && c.backend() && (c.layers_apart() || !c.backend()->software()) &&
      (batched_world != &w || batched_frame != w.frame_number())) {
    batched_world = &w, batched_frame = w.frame_number();
    std::vector<Canvas::Layer> layers = layers_in_view(w);
    if (layers.size() > 1) {
      // This card's own is shown now, the others when their turn comes.
      const auto mine = std::find_if(layers.begin(), layers.end(), [this](const Canvas::Layer& l) {
        return l.key == static_cast<uint64_t>(id());
      });
      if (mine != layers.end()) std::rotate(mine, mine + 1, layers.end());
      for (size_t i = 0; i + 1 < layers.size(); ++i) layers[i].draw = false;
      const board::LayerState steady(c);
      c.cached_layers(layers);
      return;
    }
  }
  const Canvas::Layer mine =
      card_layer(board::arena(w), w.first<Ob_Kontrol_Ressurs>(), board::lang(w),
                 later::Issledov.get(later::ob_OA_Epoxa.first(w), 8));
  c.cached_layer(
      mine.key, mine.version, mine.x, mine.y, mine.w, mine.h, [&] { mine.paint(c); }, false);
}

void ob_Osn_VSENAUKI::draw_card(Canvas& c, bool arena, Ob_Kontrol_Ressurs* display, int lang) {
  World& w = world();
  const bool open = Aktiv == 1;
  c.set_alpha(1);
  c.draw_sprite(spr("ris_Star_Bymaga"), open ? 0 : 1, x, y);

  if (Nauka_obzor == 1 && !arena) {
    c.draw_sprite_ext(spr("ris_Kontr_Nauka_Ramk2"), 0, x + 10, y + 20, 1, 1, 0, c_white, 1);
    c.draw_sprite_ext(spr("ris_Kontr_Nauka_Ramk"), 0, x + 10, y + 130, 1, 1, 0, c_white, 1);
    c.draw_sprite_ext(spr("ris_Kontr_Nauka_Ramk"), 0, x + 125, y + 20, 1, 1, 0, c_white, 1);
    c.draw_sprite_ext(spr("ris_Kontr_Nauka_Ramk"), 0, x + 125, y + 130, 1, 1, 0, c_white, 1);
    board::draw_thumbnail(c, ris_Ob_Issledovania, x + 65, y + 65, 0.87, lang);
    if (display) {
      c.set_font(Text_12_T);
      c.set_halign(fa_center);
      c.set_valign(fa_middle);
      board::outlined(c, x + 45, y + 98, board::price_text(opit, display->Aktiv_Obzor), kYellow);
    }
  } else {
    draw_stats(c, open, lang, display);
  }

  if (!open) {
    c.draw_sprite_ext(spr("ris_Star_Bymaga"), 1, x, y, 1, 1, 0, c_black, 0.7);
    if (arena) {
      // A locked arena card still tells its price, and the upper row its lock.
      c.draw_sprite(spr("ris_ZU_Nayka"), 0, x + 125, y + 110);
      if (display) {
        c.set_font(Text_20_C);
        c.set_halign(fa_center);
        c.set_valign(fa_middle);
        board::outlined(c, x + 125, y + 150, board::price_text(opit, display->Aktiv_Obzor),
                        kYellow);
      }
      // The lock hangs beside the picture's name plate, clear of the card's name above it and of
      // the price's icon below.
      if (y < 150 && later::Issledov.get(w, 8) > 4)
        c.draw_sprite_ext(spr("ris_Zamok_ZP"), 0, x + 190, y + 80, 0.8, 0.8, 0, c_white, 1);
    }
  }
  c.set_alpha(1);
  c.set_colour(c_white);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_VSENAUKI::draw_stats(Canvas& c, bool open, int lang, Ob_Kontrol_Ressurs* display) {
  const int frame = spr("ris_Kontr_Nauka_Ramk3");
  c.draw_sprite_ext(frame, 0, x + 120, y + 118, 1, 1, 0, c_white, 1);
  if (Pok_Svob == 1) c.draw_sprite_ext(frame, 1, x + 120, y + 118, 1, 1, 0, kAffordGreen, 1);
  if (ris_Ob_Issledovania >= 0) {
    if (open) {
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        c.draw_sprite_ext(ris_Ob_Issledovania, 0, x + 105 + dx, y + 115 + dy, 1, 1, 0, c_black, 1);
    }
    c.draw_sprite_ext(ris_Ob_Issledovania, 0, x + 105, y + 115, 1, 1, 0, c_white, 1);
    // The picture's painted name is English: its plate is written over in the player's language,
    // alike in both.
    board::draw_name_plate(c, ris_Ob_Issledovania, x + 105, y + 115, 1, lang);
  }
  // A name too long for the space left of the weight badge takes the smaller font.
  const std::string& name = lang == 1 ? Name_Un_En : Name_Un_Ru;
  c.set_font(Text_12_T);
  for (const std::string& line : Canvas::split_lines(name))
    if (c.text_width(line) > 172) c.set_font(Text_11_T);
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  // Between the paper's top edge and the picture's frame, 48 px below the card's top.
  board::outlined_fit(c, x + 23, y + 28, name, c_white, 172, 36);
  if (!open) return;

  // Strength badge with the combat weight, top right.
  c.draw_sprite(spr("ris_ZU_Sila"), 0, x + 222, y + 30);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  skr_Draw_Text(c, x + 222, y + 31, std::to_string(Vess), c_white, c_black);

  struct Stat {
    const char* icon;
    int value;
    bool fade_zero;
    int colour;
  };
  const Stat stats[6] = {
      {"ris_ZU_HP", HP, false, c_lime},      {"ris_ZU_Bron", Bron, true, c_white},
      {"ris_ZU_Skor", Skor, false, c_white}, {"ris_ZU_Vistr", Vistr, false, c_white},
      {"ris_ZU_BB", BB, true, c_white},      {"ris_ZU_At", Atak, false, kRed}};
  for (int i = 0; i < 6; ++i)
    board::draw_stat(c, spr(stats[i].icon), stats[i].value, stats[i].fade_zero, x + 22 + 41 * i,
                     y + 165, y + 145, stats[i].colour, Text_12_T);

  // Price and fuel along the bottom, the skills at its right end.
  c.set_font(Text_12_T);
  c.set_valign(fa_middle);
  c.set_halign(fa_left);
  c.draw_sprite(spr("ris_ZU_Nayka"), 0, x + 20, y + 204);
  if (display)
    board::outlined(c, x + 34, y + 204, board::price_text(opit, display->Aktiv_Obzor), kYellow);
  c.draw_sprite(spr("ris_ZU_Toplivo"), 0, x + 110, y + 204);
  board::outlined(c, x + 124, y + 204, std::to_string(Cena), c_white);
  c.set_font(Text_25_C);
  c.set_halign(fa_left);
  skr_Draw_Text(c, x + 12, y + 92, "x" + std::to_string(Kollich), c_white, c_black);
  const int fon = spr("ris_ZS_FonN");
  if (Skil_1 > 0) board::draw_skill(c, Skil_1, x + 226, y + 204, 0.6, fon, 0, -15);
  if (Skil_2 > 0) board::draw_skill(c, Skil_2, x + 192, y + 204, 0.6, fon, 0, -15);
}

// A waiting card marks, on the card whose research releases it, that it waits for it: a star in
// the stats view, its own picture in the tree view.
void ob_Osn_VSENAUKI::draw_marks(Canvas& c) {
  if (Aktiv_Blok_Is != 1) return;
  World& w = world();
  ob_Osn_Nauka* pre = card_of_model(w, Blok_Issled);
  if (!pre) return;
  if (Nauka_obzor == 0) {
    if (pre->x < board::kBoardRight && on_visible_page(pre->x, pre->y))
      c.draw_sprite(spr("ris_ZSG_Zvezd"), 0, pre->x + 165, pre->y + 93);
    return;
  }
  if (pre->Aktiv != 1 || ris_Ob_Issledovania < 0 || !on_visible_page(pre->x, pre->y)) return;
  const int spot = board::mark_spot(pre->y == y, Dop_blok_obzor);
  if (spot < 0) return;
  board::draw_thumbnail(c, ris_Ob_Issledovania, pre->x + board::kMarkSpots[spot][0],
                        pre->y + board::kMarkSpots[spot][1], 0.8, board::lang(w));
}

void ob_Osn_VSENAUKI::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, Nauka_obzor, Pok_Svob, VVERX, xvost, Aktiv_ZISSL, taimer_Prov,
                  Schet_Prov, Aktiv_SXV);
  value_fields(a);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
  STALVORN_FIELDS(a, Dop_blok_obzor, Aktiv_Blok_Is, Blok_Issled, Avto_Raschet, koff_Cena, koff_Opit,
                  pogr_Vesa_SC, Kontrol_Stol_Schtab);
}
