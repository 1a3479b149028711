// What the pool holders do: TOWN, SCIENCE, CREATE and REINFORCE, the row of last incomes, and the
// battle map's ambient sounds played by its first loot counter.
#include <string>

#include "catalogue/board.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/economy.h"
#include "strategic_map/later.h"
#include "strategic_map/panel.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace art = strategic_map::art;
namespace later = strategic_map::later;

namespace {
ob_MM_obnovit* hub(const World& w) { return w.first<ob_MM_obnovit>(); }
}  // namespace

// ---- TOWN and the row of last incomes ----

void ob_MM_Stroit::released() {
  World& w = world();
  if (!lock_free()) return;
  if (later::ob_Vibor_Goroda.count(w) > 0) {
    later::ob_Vibor_Goroda.each(w, [](Instance& i) { i.destroy(); });
    return;
  }
  sm::remove_markers_and_choosers(w);
  later::Shtab_Aktiv.set_all(w, 0);
  // Each city shows its chooser; those over another owner's city remove themselves.
  later::Aktiv_Stroi.set_all(w, 1);
  bring_a_city_into_view(w);
}

// On a scrolled map the choosers may all stand off the screen: the view then moves to the city
// of the side to move nearest to it, so that TOWN always shows something to choose.
void ob_MM_Stroit::bring_a_city_into_view(World& w) {
  const int side = sm::side_to_move(w);
  const View& v = w.view;
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  Instance* nearest = nullptr;
  double best = 0;
  bool in_view = false;
  later::ob_Osn_Gorod.each(w, [&](Instance& c) {
    if (later::Gorod_Igrok.get(&c) != side) return;
    if (c.x >= v.x && c.x < v.x + v.w && c.y >= v.y && c.y < v.y + v.h) in_view = true;
    const double d = (c.x - cx) * (c.x - cx) + (c.y - cy) * (c.y - cy);
    if (!nearest || d < best) {
      nearest = &c;
      best = d;
    }
  });
  ob_MM_obnovit* h = w.first<ob_MM_obnovit>();
  if (!in_view && nearest && h) h->centre_view(nearest->x, nearest->y);
}

void ob_MM_Stroit::on_step() {
  ob_Osnova_Menu_Map::on_step();
  const ob_MM_obnovit* h = hub(world());
  // Only the main bar runs the count: another page freezes it until page 1 is back.
  if (h && h->Aktiv_M == sm::kPageMain) Aktiv_SD = sm::next_income_count(Aktiv_SD);
}

void ob_MM_Stroit::on_draw(Canvas& c) {
  ob_Osnova_Menu_Map::on_draw(c);
  if (!shown() || Aktiv_SD <= 1) return;
  World& w = world();
  const int army = w.first<ob_MM_Naim_Div>() ? w.first<ob_MM_Naim_Div>()->Stroik_Dox_1 : 0;
  const int science = w.first<ob_MM_Nauka>() ? w.first<ob_MM_Nauka>()->Stroik_Dox_1 : 0;
  const int values[3] = {army, science, Stroik_Dox_1};
  const int icons[3] = {art::kArmy, art::kScience, art::kIndustry};
  // Under the header's pools, column by column, leaving upward at the end.
  const double top = w.view.y + 74 - sm::income_row_rise(Aktiv_SD);
  const double left = w.view.x + 86;
  sm::draw_panel(c, left, top, 190 * 3, 44);
  c.set_font(Text_20_C);
  c.set_valign(fa_middle);
  c.set_halign(fa_left);
  for (int i = 0; i < 3; ++i) {
    const double x = left + 190 * i, y = top + 22;
    c.draw_sprite_ext(spr(art::kResource), icons[i], x + 24, y, 0.75, 0.75, 0, c_white, 1);
    skr_Draw_Text(c, x + 46, y, "+" + std::to_string(values[i]), make_colour(140, 240, 120),
                  c_black);
  }
  c.set_valign(fa_top);
}

// ---- SCIENCE ----

void ob_MM_Nauka::released() {
  World& w = world();
  if (!lock_free() || !players_turn() || w.count<ob_Ress_Igrok>() > 0) return;
  auto* carrier = w.create<ob_Ress_Igrok>(x, y);
  carrier->opit = Nauk_Ig_1;
  carrier->obiekt_otcht = 1;
}

// ---- CREATE ----

void ob_MM_Naim_Div::released() {
  World& w = world();
  if (!players_turn()) return;
  later::Stroim_Aktiv_D.set_all(w, 2);
  hub(w)->Aktiv_M = sm::kPageHire;
}

// ---- REINFORCE ----

void ob_MM_Apgr_Div::on_step() {
  ob_Osnova_Menu_Map::on_step();
  World& w = world();
  const ob_MM_obnovit* h = hub(w);
  if (!h || h->Aktiv_M != sm::kPageCity) return;
  // The price of the division standing in the open city; none while no single window is open,
  // so that a price never outlives its window.
  const int price = later::ob_Kontakt_Gorord.count(w) == 1 ? later::Okno_apgr_PP.get(w, 0) : 0;
  apgr_Arm = apgr_PP = price;
}

void ob_MM_Apgr_Div::released() {
  World& w = world();
  if (apgr_Arm <= 0 || apgr_PP <= 0) return;
  auto* army = w.first<ob_MM_Naim_Div>();
  auto* industry = w.first<ob_MM_Stroit>();
  Instance* window = later::ob_Kontakt_Gorord.first(w);
  const sm::Reinforce r =
      sm::reinforce(army ? army->Ress_Ig_1 : 0, industry ? industry->Stroi_Ig_1 : 0, apgr_PP,
                    players_turn() && army && industry && window);
  if (!r.paid) {
    Taim_Aktiv = 20;
    return;
  }
  if (sound_on(w)) w.audio().play("sn_Naim_Arm");
  later::Aktiv_Apgreid_Div.set(window, 1);
  army->Ress_Ig_1 = r.army;
  industry->Stroi_Ig_1 = r.industry;
}

void ob_MM_Apgr_Div::draw_over(Canvas& c, double sx, double sy) {
  if (Taim_Aktiv > 0 || apgr_Arm <= 0 || apgr_PP <= 0) return;
  // Two price panels above the button: army and industry.
  const int prices[2] = {apgr_Arm, apgr_PP};
  const int icons[2] = {art::kArmy, art::kIndustry};
  c.set_font(Text_20_C);
  c.set_valign(fa_middle);
  c.set_halign(fa_left);
  for (int i = 0; i < 2; ++i) {
    const double top = sy - 140 + 42 * i;
    sm::draw_panel(c, sx - 70, top, 140, 38);
    c.draw_sprite_ext(spr(art::kResource), icons[i], sx - 46, top + 19, 0.75, 0.75, 0, c_white, 1);
    skr_Draw_Text(c, sx - 22, top + 19, std::to_string(prices[i]), c_white, c_black);
  }
  c.set_valign(fa_top);
}

// ---- ambient battle sounds ----

void ob_MM_Razg_Stroi::on_step() {
  ob_Osnova_Menu_Map::on_step();
  World& w = world();
  if (!sound_on(w)) return;  // the countdown waits while sound is off
  if (--Taim_Zvuk > 0) return;
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  const sm::AmbientList list = sm::ambient_list(record ? record->Klass_Audio : 1);
  const int pick = sm::ambient_pick(list.count, list.threshold, [&] { return w.random(100); });
  w.audio().play(list.sounds[pick]);
  Taim_Zvuk = 300 + w.irandom_range(1, 300);
}
