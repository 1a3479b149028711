#include "divisions/autobattle.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/unit_rules.h"
#include "divisions/art.h"
#include "divisions/division.h"
#include "divisions/later.h"
#include "platform/archive.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"

using namespace stalvorn;
namespace dv = divisions;
namespace later = divisions::later;

namespace {
// Over the divisions and their markers, under the bar.
constexpr int kCopyDepth = -5400;
// A hit lands anywhere in a square of this half-width around the struck copy.
constexpr double kHitSpread = 70;
// The division on a copy's own hex lies within this distance; the neighbours lie 175 or more
// away.
constexpr double kOwnHex = 60;
constexpr const char* kSound = "sn_Avtoboi";

bool is_volley_state(int s) { return s >= 1 && s <= dv::kSlotCount; }
}  // namespace

void ob_Osn_Avtoboi::on_create() {
  depth = kCopyDepth;
  mask_index = spr(dv::art::kMarkerMask);
  overlaps_with<ob_Osn_Shtab>();
  const auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  // The auto-battle belongs to the global-map game: never the quick battle's factor.
  kof_Opita = battle::experience_factor(record != nullptr, record ? record->Slog : 0, false);
}

ob_Osn_Avtoboi* ob_Osn_Avtoboi::partner() const {
  World& w = world();
  if (dynamic_cast<const ob_Osn_Avtoboi_A*>(this)) return w.first<ob_Osn_Avtoboi_B>();
  if (dynamic_cast<const ob_Osn_Avtoboi_B*>(this)) return w.first<ob_Osn_Avtoboi_A>();
  return nullptr;
}

ob_Osn_Shtab* ob_Osn_Avtoboi::division_below() const {
  ob_Osn_Shtab* found = nullptr;
  world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (!found && d.alive() && std::hypot(d.x - x, d.y - y) < kOwnHex) found = &d;
  });
  return found;
}

void ob_Osn_Avtoboi::on_step() {
  World& w = world();
  if (overlap_types().empty()) overlaps_with<ob_Osn_Shtab>();  // loaded from a save
  // A division taken off the map without dying (a room change, a removal from outside) leaves
  // nothing to fight for: end as when it dies, so that the map lock runs out.
  if (Aktiv_AvB != dv::kAvbWaiting && Aktiv_AvB != dv::kAvbLoad && !division_below()) {
    Aktiv_AvB = dv::kAvbDivisionDied;
    if (ob_Osn_Avtoboi* p = partner()) p->Aktiv_AvB = dv::kAvbDivisionDied;
  }
  if (Aktiv_AvB == dv::kAvbDivisionDied) {
    // One side is gone: the survivor weighs what it has left, and the fight is over.
    if (ob_Osn_Shtab* d = division_below()) d->Aktiv_Peresch_Vess = 1;
    destroy();
    return;
  }
  dv::set_map_lock(w, 2);
  ++anim_pl;
  watch_partner();
  if (!alive()) return;
  rounds();
  send_volleys();
}

void ob_Osn_Avtoboi::watch_partner() {
  if (raschet != 1) return;
  World& w = world();
  if (partner()) {
    raschet = 0;
    Prov2Avtb = 0;
    if (Aktiv_AvB == dv::kAvbWaiting) Aktiv_AvB = dv::kAvbLoad;
    return;
  }
  if (w.count<ob_Osn_Avtoboi_A>() == 0 || w.count<ob_Osn_Avtoboi_B>() == 0) ++TaimAB;
  // A marker held with no acting division leaves a lone copy: it gives up after a while.
  if (TaimAB >= dv::kPartnerWait) destroy();
}

void ob_Osn_Avtoboi::rounds() {
  if (Aktiv_AvB == dv::kAvbRoundDone) {
    if (Raundi > 0) {
      --Raundi;
      Aktiv_AvB = 1;
    } else {
      Aktiv_AvB = dv::kAvbFinished;
    }
  } else if (Aktiv_AvB == dv::kAvbFinished) {
    ob_Osn_Avtoboi* p = partner();
    if (p && p->Aktiv_AvB == dv::kAvbFinished) Aktiv_AvB = p->Aktiv_AvB = dv::kAvbEnd;
  }
}

void ob_Osn_Avtoboi::send(int slot) {
  ob_Osn_Avtoboi* p = partner();
  if (!p) return;
  const dv::WorkingSlot& s = N[slot];
  p->Atak_Aktiv = 2;
  p->Atak = s.Atak * s.Kollich / 4;
  p->BB = s.BB;
  p->Vistr = s.Vistr;
  p->eff_Pyl = eff_Pyl_N[slot];
}

void ob_Osn_Avtoboi_A::on_create() {
  ob_Osn_Avtoboi::on_create();
  const auto* s = world().first<ob_Sistem>();
  if (s && s->Audio == 1) world().audio().play(kSound);
}

void ob_Osn_Avtoboi_A::send_volleys() {
  ob_Osn_Avtoboi* p = partner();
  if (!p) return;
  // A group with no units left has nothing to fire.
  while (is_volley_state(Aktiv_AvB) && N[Aktiv_AvB - 1].Kollich <= 0) ++Aktiv_AvB;
  if (is_volley_state(Aktiv_AvB)) {
    if (p->Atak_Aktiv == 0) {
      send(Aktiv_AvB - 1);
      ++Aktiv_AvB;
    }
    return;
  }
  if (Aktiv_AvB == dv::kAvbLastVolleyOut && p->Atak_Aktiv == 0) Aktiv_AvB = dv::kAvbRoundDone;
}

void ob_Osn_Avtoboi_B::send_volleys() {
  ob_Osn_Avtoboi* p = partner();
  if (!p) return;
  if (is_volley_state(Aktiv_AvB)) {
    if (p->Atak_Aktiv == 0) {
      send(Aktiv_AvB - 1);
      ++Aktiv_AvB;
    }
    return;
  }
  if (Aktiv_AvB == dv::kAvbLastVolleyOut && p->Atak_Aktiv == 0) Aktiv_AvB = dv::kAvbRoundDone;
}

void ob_Osn_Avtoboi::on_overlap(Instance& other) {
  auto* d = dynamic_cast<ob_Osn_Shtab*>(&other);
  // Divisions of a zone arrive stacked on one hex: the copy fights for the first of them alone,
  // whose groups it loaded, and the others on the hex take no part.
  if (!d || d != division_below()) return;
  if (Aktiv_AvB == dv::kAvbLoad) {
    load(*d);
    Aktiv_AvB = dv::kAvbLoaded;
  }
  if (Atak_Aktiv > 0) take_hits(*d);
  d->Start = dv::kStartEmptyCheck;
  if (Aktiv_AvB == dv::kAvbEnd) {
    d->Aktiv_Peresch_Vess = 1;
    destroy();
  }
  ob_Osn_Avtoboi* p = partner();
  if (p && Aktiv_AvB == dv::kAvbLoaded && p->Aktiv_AvB == dv::kAvbLoaded)
    Aktiv_AvB = p->Aktiv_AvB = 1;
}

void ob_Osn_Avtoboi::load(ob_Osn_Shtab& d) {
  Igrok = d.Igrok;
  for (int k = 0; k < dv::kSlotCount; ++k) {
    N[k] = dv::working_slot(d.N[k]);
    eff_Pyl_N[k] = d.N[k].Klass > 0 ? d.N[k].Atak : 0;
  }
}

void ob_Osn_Avtoboi::take_hits(ob_Osn_Shtab& d) {
  int cursor = 0;
  while (Atak_Aktiv > 0) {
    const int k = dv::next_target(N, cursor);
    if (k < 0) break;
    hit(d, k);
  }
  bool nothing_left = true;
  for (const dv::WorkingSlot& s : N) nothing_left = nothing_left && s.Kollich <= 0;
  // A side with nothing left never holds up its partner.
  if (Atak_Aktiv > 0 && nothing_left) Atak_Aktiv = 0;
}

void ob_Osn_Avtoboi::hit(ob_Osn_Shtab& d, int k) {
  World& w = world();
  skript_atak_eff();
  --Atak_Aktiv;
  dv::WorkingSlot& s = N[k];
  // Each point of speed is a five per cent chance to get out of the way.
  if (w.random(100) > 5 * s.Skor) {
    Bron_D = s.Bron + 1 - (BB + Atak);
    s.HP -= dv::hit_loss(Atak, BB, Vistr, s.Bron);
  }
  if (s.HP > 0) return;
  dv::UnitSlot& u = d.N[k];
  --u.Kollich;
  --s.Kollich;
  skr_Statist_Avtoboia(u.Klass);
  if (Igrok == 2) {
    // The small margin keeps a product like 40 x 2.4 from rounding up past its whole value.
    const int science = static_cast<int>(std::ceil(u.opit * kof_Opita - 1e-9));
    if (int* loot = later::Grab_Nauk.of(later::ob_Stat_Boia.first(w))) *loot += science;
  }
  if (u.Kollich > 0)
    s.HP = u.HP;  // a fresh unit, without the cover it had at the start
  else
    u.Klass = 0;
}

void ob_Osn_Avtoboi::skript_atak_eff() {
  const char* type = dv::hit_effect_type(eff_Pyl, BB);
  if (!type) return;
  World& w = world();
  const double ex = x - kHitSpread + w.random(2 * kHitSpread);
  const double ey = y - kHitSpread + w.random(2 * kHitSpread);
  w.create(type, ex, ey);
}

void ob_Osn_Avtoboi::skr_Statist_Avtoboia(int klass) {
  auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  if (int* counter = dv::class_loss_counter(*record, Igrok, klass)) ++*counter;
}

void ob_Osn_Avtoboi::on_draw(Canvas& c) {
  c.draw_sprite_ext(dv::art::sprites().auto_battle, 0, x, y, 1, 1, anim_pl, c_white, 1);
}

void ob_Osn_Avtoboi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_AvB, Raundi, raschet, Prov2Avtb, TaimAB, Igrok, kof_Opita, Atak_Aktiv,
                  Atak, BB, Vistr, eff_Pyl, Bron_D, anim_pl);
  static const char* const names[dv::kSlotCount][9] = {
#define AUTOBATTLE_SLOT_NAMES(P) \
  {P "Atak", P "BB", P "Vistr", P "HP", P "Bron", P "Skor", P "opit", P "Kollich", P "Arta"}
      AUTOBATTLE_SLOT_NAMES("N1_"), AUTOBATTLE_SLOT_NAMES("N2_"), AUTOBATTLE_SLOT_NAMES("N3_"),
      AUTOBATTLE_SLOT_NAMES("N4_"), AUTOBATTLE_SLOT_NAMES("N5_")};
#undef AUTOBATTLE_SLOT_NAMES
  for (int k = 0; k < dv::kSlotCount; ++k) {
    dv::WorkingSlot& s = N[k];
    double* values[] = {&s.Atak, &s.BB,   &s.Vistr,   &s.HP,  &s.Bron,
                        &s.Skor, &s.opit, &s.Kollich, &s.Arta};
    for (int f = 0; f < 9; ++f) a.field(names[k][f], *values[f]);
  }
  static const char* const effect_names[dv::kSlotCount] = {"eff_Pyl_N1", "eff_Pyl_N2", "eff_Pyl_N3",
                                                           "eff_Pyl_N4", "eff_Pyl_N5"};
  for (int k = 0; k < dv::kSlotCount; ++k) a.field(effect_names[k], eff_Pyl_N[k]);
}

namespace divisions {
void register_autobattle_art() {
  // The exchange of fire when an auto-battle opens: a ragged run of shots over a low rumble.
  Assets::get().add({kSound,
                     AssetKind::Sound,
                     1,
                     1,
                     1,
                     0,
                     0,
                     "battle_sound",
                     {1, 8, 0.09, 0.8, 0.6, 160, 0.4, 0.04, 0.3, 0.2, 0.4, 1.0, 0.2, 0, 0.7},
                     {},
                     2});
}
}  // namespace divisions
