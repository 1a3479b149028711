#include "cities/selection.h"

#include <cmath>

#include "cities/art.h"
#include "cities/city.h"
#include "cities/window.h"
#include "divisions/division.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "strategic_map/bar.h"

using namespace stalvorn;
namespace sm = strategic_map;

int cities::upgrade_price(const divisions::Slots& slots, int level) {
  if (level >= kMaxUpgradeLevel) return 0;
  auto full = [](const divisions::UnitSlot& s) {
    return s.Klass == 0 || s.Kollich == s.Kollich_max;
  };
  for (int k = 0; k < 4; ++k)
    if (!full(slots[static_cast<size_t>(k)])) return 0;
  // A fifth group counts only when it stands at full count too.
  const bool fifth = slots[4].Klass > 0;
  if (fifth && !full(slots[4])) return 0;
  long weight = fifth ? slots[4].Vess : 0;
  for (int k = 0; k < 4; ++k) weight += slots[static_cast<size_t>(k)].Vess;
  // Whole tenths of the weight off per level, rounded up in integers: no floating-point drift.
  const long tenths = weight * (10 - level);
  return static_cast<int>(tenths <= 0 ? 0 : (tenths + 9) / 10);
}

void ob_Vibor_Goroda::on_create() {
  mask_index = spr(cities::art::kCityMask);
  depth = -5200;  // over the cities and divisions, under the move markers
  Igrok = sm::side_to_move(world());
  overlaps_with<ob_Osn_Gorod>();
}

void ob_Vibor_Goroda::on_step() {
  if (overlap_types().empty()) overlaps_with<ob_Osn_Gorod>();  // loaded from a save
  if (Aktiv_D == 2) destroy();
}

void ob_Vibor_Goroda::on_overlap(Instance& other) {
  auto* g = dynamic_cast<ob_Osn_Gorod*>(&other);
  if (alive() && g && g->Igrok != Igrok) destroy();
}

void ob_Vibor_Goroda::on_tap_released() {
  World& w = world();
  // A chooser left standing takes no tap over another page (the battle page would be lost under
  // the city's) or while the map is locked, as the city's own tap does not.
  const auto* hub = w.first<ob_MM_obnovit>();
  if (hub && (hub->Aktiv_M != sm::kPageMain || hub->Aktiv_Blok != 0)) return;
  w.each<ob_MM_Udalit_Div>([](ob_MM_Udalit_Div& d) { d.Aktiv_TD = 0; });
  divisions::remove_move_and_attack_markers(w);
  w.each<ob_Vibor_Goroda>([](ob_Vibor_Goroda& m) { m.Aktiv_D = 2; });
  // Two markers under one tap would open two windows.
  if (w.count<ob_Kontakt_Gorord>() > 0) return;
  if (auto* bar = w.first<ob_MM_obnovit>()) {
    bar->Aktiv_M = sm::kPageCity;
    // The chosen city comes to the middle of the screen: the window's screen is laid out
    // against the view it opens on, and the player comes back to the city chosen.
    bar->centre_view(x, y);
  }
  w.create<ob_Kontakt_Gorord>(x, y);
}

void ob_Vibor_Goroda::on_draw(Canvas& c) {
  c.draw_sprite_ext(spr(cities::art::kChooser), 0, x, y, 1, 1, 0, cities::kMarkerTint, 1);
}

void ob_Vibor_Goroda::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Aktiv_D);
}
