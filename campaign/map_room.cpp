#include "campaign/map_room.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "campaign/art.h"
#include "campaign/battle_result.h"
#include "campaign/campaign_result.h"
#include "campaign/later.h"
#include "campaign/rules.h"
#include "campaign/territories.h"
#include "campaign/territory_table.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace campaign {

bool panels_hidden(World& w) {
  if (const AI_GK* turn = w.first<AI_GK>())
    if (turn->Aktiv_Xod_Igrok == 1 || turn->Aktiv_Xod_AI == 1) return true;
  if (const auto* r = w.first<ob_Parametri_Games_Sxvatka>())
    if (r->Ogran_Perexoda == 1) return true;
  return w.count<ob_Stat_Boia>() > 0;
}

}  // namespace campaign

namespace {

// Drawing depths: the sea behind all, the territories by their height, then the panels, the
// battle result over them and the opening in front of everything on the map.
constexpr int kSeaDepth = 100000;
constexpr int kPanelDepth = -30000;
constexpr int kOpeningDepth = -60000;

}  // namespace

// ---- controller ----

int* ob_Osn_GK::quota(int kind) {
  switch (kind) {
    case 1:
      return &ogr_ter_Inf;
    case 2:
      return &ogr_ter_Til;
    case 3:
      return &ogr_ter_Tank;
    case 4:
      return &ogr_ter_Udar;
    default:
      return nullptr;
  }
}

void ob_Osn_GK::on_create() {
  World& w = world();
  depth = kSeaDepth;
  w.create<ob_Obvodka_GK>(0, 0);
  w.create<AI_GK>(0, 0);
  w.create<ob_Kontakt_Celi_AI>(campaign::kOff, campaign::kOff);
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  const int dictator = record ? record->Diktator : 0;
  if (shell::valid_nation(dictator)) {
    // Four creators of the dictator's nation, whose place numbers spread their divisions apart.
    for (int k = 1; k <= 4; ++k)
      if (Instance* c = campaign::later::ob_Sozd_Div[dictator - 1].create(w, -300, -300))
        campaign::later::Nomer_St_x[dictator - 1].set(c, k);
  } else {
    for (const LateType& t : campaign::later::ob_Sozd_Div) t.create(w, -300, -300);
  }
  ogr_ter_Inf = ogr_ter_Til = ogr_ter_Tank = ogr_ter_Udar = 2;
}

namespace {

// A sea lane between two neighbours, bent to the side that keeps it farther from the other
// territories' centres; the land of the two ends covers its ends.
struct Lane {
  double x1, y1, cx, cy, x2, y2;
};

std::pair<double, double> on_lane(const Lane& l, double t) {
  const double u = 1 - t;
  return {u * u * l.x1 + 2 * u * t * l.cx + t * t * l.x2,
          u * u * l.y1 + 2 * u * t * l.cy + t * t * l.y2};
}

const std::vector<Lane>& lanes() {
  static const std::vector<Lane> all = [] {
    std::vector<Lane> v;
    const auto& rows = campaign::territory_table().rows;
    for (const auto& a : rows)
      for (int n : a.neighbours) {
        if (n < a.flag_index) continue;  // each pair once
        const campaign::TerritoryRow* b = nullptr;
        for (const auto& r : rows)
          if (r.flag_index == n) b = &r;
        if (!b) continue;
        const double mx = (a.x + b->x) / 2.0, my = (a.y + b->y) / 2.0;
        const double dx = b->x - a.x, dy = b->y - a.y, d = std::hypot(dx, dy);
        const double bend = d > 500 ? 0.3 * d : 0;
        Lane best{};
        double best_clear = -1;
        for (int side : {-1, 1}) {
          const Lane l{
              double(a.x),  double(a.y), mx + side * -dy / d * bend, my + side * dx / d * bend,
              double(b->x), double(b->y)};
          double clear = 1e9;
          for (const auto& o : rows) {
            if (&o == &a || &o == b) continue;
            for (int k = 1; k < 20; ++k) {
              const auto [px, py] = on_lane(l, k / 20.0);
              clear = std::min(clear, std::hypot(px - o.x, py - o.y));
            }
          }
          if (clear > best_clear) best_clear = clear, best = l;
        }
        v.push_back(best);
      }
    return v;
  }();
  return all;
}

}  // namespace

// The sea, its lanes and the land under every territory's marks: one opaque layer shown by a
// plain copy, painted again only when a territory changes hands. The land lies lower than any
// mark, so that the territories' own drawing keeps only what moves or fades. Its painting holds
// what it reads, so that it can run on the painting threads before the map's first frame.
std::function<void(Canvas&)> ob_Osn_GK::sea_and_land(uint64_t& version) {
  std::vector<const ob_Osn_Terr_GK*> land;
  version = 1;
  world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    land.push_back(&t);
    for (const uint64_t v :
         {uint64_t(t.id()), uint64_t(uint32_t(t.Cvet_Rassi_1a)), uint64_t(int64_t(t.x)),
          uint64_t(int64_t(t.y)), uint64_t(uint32_t(t.spr_Osn_Terr))})
      version = version * 1000003 ^ v;
  });
  // Drawn as the room draws them, from the top of the map down.
  std::stable_sort(land.begin(), land.end(),
                   [](const ob_Osn_Terr_GK* a, const ob_Osn_Terr_GK* b) { return a->y < b->y; });
  return [land = std::move(land)](Canvas& k) {
    // Opaque and as large as the room, over the room's own colour.
    k.draw_sprite(spr(campaign::art::kSea), 0, 0, 0);
    // Dashed lanes: every other piece of each lane.
    k.set_colour(make_colour(214, 232, 226));
    k.set_alpha(0.55);
    for (const Lane& l : lanes()) {
      constexpr int kPieces = 40;
      for (int n = 0; n < kPieces; n += 2) {
        const auto [x1, y1] = on_lane(l, double(n) / kPieces);
        const auto [x2, y2] = on_lane(l, double(n + 1) / kPieces);
        k.draw_line(x1, y1, x2, y2, 3);
      }
    }
    k.set_alpha(1);
    k.set_colour(c_white);
    for (const ob_Osn_Terr_GK* t : land) t->draw_land(k);
  };
}

// Where its layer is painted in pieces (on a graphics card), those in view are painted before
// the map's first frame: coming from a battle map, whose end let the map's pictures be made
// again, that frame would paint them all.
void ob_Osn_GK::on_room_start() {
  world().paint_before_first_frame([this](Canvas& c) {
    World& w = world();
    uint64_t version = 0;
    const auto paint = sea_and_land(version);
    std::vector<Canvas::Layer> in_view;
    for (Canvas::Layer& l : c.layer_pieces(static_cast<uint64_t>(id()), version, 0, 0,
                                           w.room_width(), w.room_height(), paint, true))
      if (l.x < w.view.x + w.view.w && l.x + l.w > w.view.x && l.y < w.view.y + w.view.h &&
          l.y + l.h > w.view.y)
        in_view.push_back(std::move(l));
    c.paint_layers_ahead(std::move(in_view));
  });
}

void ob_Osn_GK::on_draw(Canvas& c) {
  World& w = world();
  uint64_t version = 0;
  const auto paint = sea_and_land(version);
  c.cached_layer_pieces(static_cast<uint64_t>(id()), version, 0, 0, w.room_width(), w.room_height(),
                        paint, true);
}

void ob_Osn_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ogr_ter_Inf, ogr_ter_Til, ogr_ter_Tank, ogr_ter_Udar);
}

void AI_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_Xod_Igrok, Aktiv_Xod_AI);
}

// ---- target marker ----

void ob_Kontakt_Celi_AI::on_create() { mask_index = spr(campaign::art::kTargetMask); }

void ob_Kontakt_Celi_AI::on_step() {
  if (Aktiv_G == 1) {
    x = xto;
    y = yto;
  }
  if (coff_Celi > 0) Aktiv_G = 1;
}

void ob_Kontakt_Celi_AI::on_draw(Canvas&) {}  // only its contact counts

void ob_Kontakt_Celi_AI::reset() {
  Aktiv_G = 0;
  coff_Celi = 0;
  xto = yto = 0;
  x = y = campaign::kOff;
}

void ob_Kontakt_Celi_AI::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, coff_Celi, xto, yto, Aktiv_G);
}

// ---- opening animation ----

void ob_Obvodka_GK::on_create() { depth = kOpeningDepth; }

void ob_Obvodka_GK::on_step() {
  // Three frames a picture, the first two.
  ++anim_tm;
  if (anim_tm >= (anim == 0 ? 2 : 3)) {
    anim_tm = 0;
    ++anim;
    if (anim > 5) destroy();
  }
}

void ob_Obvodka_GK::on_draw(Canvas& c) {
  if (anim > 5) return;
  // The strip stretched over the view: outside its lens's box plainly dark, four flat fills
  // round the box's picture, which is painted at the size it is shown.
  const campaign::art::OpeningBox b = campaign::art::opening_box(anim);
  if (b.w <= 0) return;
  const double vx = world().view.x, vy = world().view.y;
  const int vw = campaign::art::kViewW, vh = campaign::art::kViewH,
            dark = campaign::art::kOpeningDark;
  if (b.y > 0) c.draw_rectangle_colour(vx, vy, vx + vw - 1, vy + b.y - 1, dark, 1, false);
  if (b.y + b.h < vh)
    c.draw_rectangle_colour(vx, vy + b.y + b.h, vx + vw - 1, vy + vh - 1, dark, 1, false);
  if (b.x > 0)
    c.draw_rectangle_colour(vx, vy + b.y, vx + b.x - 1, vy + b.y + b.h - 1, dark, 1, false);
  if (b.x + b.w < vw)
    c.draw_rectangle_colour(vx + b.x + b.w, vy + b.y, vx + vw - 1, vy + b.y + b.h - 1, dark, 1,
                            false);
  c.draw_sprite(spr(campaign::art::opening_sprite(anim)), 0, vx + b.x, vy + b.y);
}

void ob_Obvodka_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, anim, anim_tm);
}

// ---- panels ----

void ob_Osn_Panel_GK::on_create() {
  depth = kPanelDepth;
  xto = x;
  yto = y;
}

void ob_Osn_Panel_GK::on_step() {
  if (campaign::panels_hidden(world())) {
    x = y = campaign::kOff;
  } else {
    x = xto;
    y = yto;
  }
}

void ob_Osn_Panel_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto);
}

namespace {

// A card with its title and, under it, its body, both turned 10 degrees counterclockwise.
void draw_card(Canvas& c, double x, double y) {
  c.draw_sprite_ext(spr(campaign::art::kCard), 0, x, y, 1, 1, 10, c_white, 1);
}

// A point of a card turned 10 degrees counterclockwise about its centre.
std::pair<double, double> on_card(double cx, double cy, double dx, double dy) {
  const double a = 10 * 3.14159265358979 / 180;
  return {cx + dx * std::cos(a) + dy * std::sin(a), cy - dx * std::sin(a) + dy * std::cos(a)};
}

}  // namespace

void ob_Zadachi_GK::on_draw(Canvas& c) {
  if (hidden()) return;
  const bool en = english(world());
  draw_card(c, x, y);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_15_M);
  c.set_colour(c_red);
  auto [tx, ty] = on_card(x, y, 0, -58);
  c.draw_text_transformed(tx, ty, en ? "THE MAIN OBJECTIVE" : "ОСНОВНАЯ ЗАДАЧА", 1, 1, 10);
  c.set_font(Text_12_T);
  c.set_colour(c_black);
  auto [bx, by] = on_card(x, y, 0, 18);
  c.draw_text_transformed(bx, by,
                          en ? "To control#more than 70%#territory by 1970"
                             : "Контролировать#более 70%#территорий к 1970г.",
                          1, 1, 10);
  c.set_valign(fa_top);
  c.set_halign(fa_left);
}

void ob_Nazad_GK::on_create() {
  ob_Osn_Panel_GK::on_create();
  mask_index = spr("ris_KnopMeny_A");
}

void ob_Nazad_GK::on_step() {
  ob_Osn_Panel_GK::on_step();
  if (Aktiv_Blok > 0) --Aktiv_Blok;
}

void ob_Nazad_GK::on_tap_released() {
  // Taps come before the step that hides the panels: on the frame the map is entered with a
  // result on its way, Back still stands where it was and must not act.
  if (hidden() || campaign::panels_hidden(world())) return;
  if (world().count<ob_Stat_Kampanio>() > 0) return;
  if (auto* r = world().first<ob_Parametri_Games_Sxvatka>()) r->Aktiv_Perexod = 1;
}

void ob_Nazad_GK::on_draw(Canvas& c) {
  if (hidden()) return;
  c.draw_sprite_ext(spr("ris_KnopMeny_A"), 0, x, y, 1, 1, 0, c_white, 0.75);
  c.draw_sprite(spr("ris_ZMZB_P_Ykr"), 0, x, y);
}

void ob_Nazad_GK::fields(Archive& a) {
  ob_Osn_Panel_GK::fields(a);
  STALVORN_FIELDS(a, Aktiv_Blok);
}

// ---- control of territories ----

void ob_ProcPob_GK::on_step() {
  ob_Osn_Panel_GK::on_step();
  if (hidden()) Aktiv_podschet = 1;
  if (Aktiv_podschet == 1 && world().count<ob_Stat_Boia>() == 0 &&
      campaign::later::ob_Osn_Shtab.count(world()) == 0)
    recount();
}

void ob_ProcPob_GK::recount() {
  std::vector<std::pair<int, int>> held;
  world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    const int i = t.flag_index();
    if (i < 0) return;
    held.push_back({t.komanda, campaign::territory_weight(i)});
  });
  ProcPob = campaign::control_percentage(held);
  Aktiv_podschet = 0;
  const auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  if (!record || !campaign::campaign_ends(record->God_AI, ProcPob)) return;
  // One result screen, however many recounts would find the end.
  if (world().count<ob_Stat_Kampanio>() == 0)
    world().create<ob_Stat_Kampanio>(0, 0)->ProcPob = ProcPob;
  destroy();
}

void ob_ProcPob_GK::on_draw(Canvas& c) {
  if (hidden()) return;
  const bool en = english(world());
  draw_card(c, x, y);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_15_M);
  c.set_colour(c_black);
  auto [tx, ty] = on_card(x, y, 0, -48);
  c.draw_text_transformed(tx, ty, en ? "CONTROL OF THE#TERRITORIES" : "КОНТРОЛЬ ТЕРРИТОРИЙ", 1, 1,
                          10);
  c.set_font(Text_25_C);
  const std::string figure = std::to_string(ProcPob) + "%";
  auto [px, py] = on_card(x, y, 0, 30);
  c.set_colour(c_black);
  for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
    c.draw_text_transformed(px + dx, py + dy, figure, 1, 1, 10);
  c.set_colour(campaign::control_colour(ProcPob));
  c.draw_text_transformed(px, py, figure, 1, 1, 10);
  c.set_valign(fa_top);
  c.set_halign(fa_left);
}

void ob_ProcPob_GK::fields(Archive& a) {
  ob_Osn_Panel_GK::fields(a);
  STALVORN_FIELDS(a, ProcPob, Aktiv_podschet);
}
