// The map computer player: its cycles, the walker that takes one division per cycle, the signs
// the divisions post, the targets that score themselves and the probe that picks a marker.
#include <cmath>

#include "platform/assets.h"
#include "platform/world.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/map_objects.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace later = strategic_map::later;

namespace {

constexpr double kWalkerPark = -250;
// A ruin scores a flat 10. A target with base 80 and no stores therefore beats it up to 70 points
// of distance, which is 7350 pixels.
constexpr double kTargetBase = 80, kRuinScore = 10;
constexpr double kScoreStep = 105;  // pixels per point of distance
// A structure's picture box reaches over its ring; a target counts as lying on a structure only
// within its own hex.
constexpr double kOnStructure = 60;
constexpr int kFastFps = 45, kNormalFps = 30;

ob_Xodilka_AI* walker(const World& w) { return w.first<ob_Xodilka_AI>(); }

bool walker_laying_targets(const World& w) {
  const ob_Xodilka_AI* k = walker(w);
  return k && k->Aktiv == 3;
}

// A missing hub counts as unlocked.
int map_lock(const World& w) {
  const ob_MM_obnovit* h = w.first<ob_MM_obnovit>();
  return h ? h->Aktiv_Blok : 0;
}

bool markers_exist(const World& w) {
  return later::ob_Osn_Znach_G.count(w) + later::ob_Osn_Znach_At.count(w) > 0;
}

double heading(double x1, double y1, double x2, double y2) {
  // Degrees counter-clockwise from the right, with the room's y running down.
  return std::atan2(y1 - y2, x2 - x1) * 180 / M_PI;
}

}  // namespace

// A target 210 pixels away with stores of 250 gets 80 - 2 + 3 = 81. Stores are rounded up, so even
// 1 is worth a full point.
double strategic_map::target_score(double base, double distance, int stores) {
  return base - distance / kScoreStep + std::ceil(stores / 100.0);
}

int strategic_map::cartridges_lit(int bar, int cycle, int phase) {
  // Phase 3 gives one cartridge, 4 gives two, 5 and above three.
  const int in_cycle = phase >= 3 ? std::min(phase - 2, 3) : 0;
  if (bar < 2) {
    if (cycle < bar) return 0;
    return cycle == bar ? in_cycle : 3;
  }
  if (cycle < 2) return 0;
  // The last bar stands for all cycles from 2 on and gains one cartridge per cycle, not per phase.
  // Cycle 2 in phase 5 lights one, cycle 4 in phase 5 lights three.
  return std::min(3, cycle - 2 + (in_cycle > 0 ? 1 : 0));
}

// ---- the computer player ----

void ob_Osn_AI_Map::on_create() { depth = sm::kBarDepth; }

// One cycle runs through cicl_deistv: 0 idle, 3 start, 4 poll the divisions, 5 wait for the
// walker, 6 close. Phases 3 to 5 pass within a single step; the walker then writes 6 when it has
// finished.
void ob_Osn_AI_Map::on_step() {
  World& w = world();
  if (Aktiv_DAI == 2) {
    destroy();
    return;
  }
  if (Xod_AI == 0) {
    cicl_deistv = 0;
    return;
  }
  if (cicl_deistv == 0) {
    cicl_deistv = 3;
    const ob_Sistem* s = w.first<ob_Sistem>();
    if (w.fps() == kNormalFps && s && s->Skor_Karta == 2) w.set_fps(kFastFps);
  }
  ob_MM_obnovit* hub = w.first<ob_MM_obnovit>();
  if (hub) hub->Aktiv_M = sm::kPageComputer;
  // With no divisions on the map there is nothing to poll, so the cycle closes in this same step.
  if (cicl_deistv == 3) cicl_deistv = later::ob_Osn_Shtab.count(w) > 0 ? 4 : 6;
  if (cicl_deistv == 4) {
    if (ob_Xodilka_AI* k = walker(w)) k->taimer_prov_Signal = 1;
    cicl_deistv = 5;
  }
  if (cicl_deistv == 6) {
    // The test comes before the increment, so a maximum of 2 gives three cycles: counts 0, 1 and
    // 2.
    if (TAIM_CIKLOV >= Max_TAIM_CIKLOV) {
      TAIM_CIKLOV = 0;
      if (w.fps() > kNormalFps) w.set_fps(kNormalFps);
      if (auto* end = w.first<ob_MM_Konec_Xoda>()) end->Signal_AI = 1;
      if (hub) hub->Aktiv_M = sm::kPageMain;
      Xod_AI = 0;
    } else {
      ++TAIM_CIKLOV;
    }
    // While Xod_AI is still 1, the next step starts another cycle from here.
    cicl_deistv = 0;
  }
}

void ob_Osn_AI_Map::on_draw(Canvas& c) {
  if (Xod_AI != 1) return;
  // The strip keeps its place on the screen while the view moves.
  const double vx = c.view_x(), vy = c.view_y();
  const int bar = spr(sm::art::kAiBar), cartridge = spr(sm::art::kAiCartridge);
  // Bars begin at x 676, 800 and 924; their three cartridges sit 42, 64 and 86 px in, at y 835.
  for (int b = 0; b < 3; ++b) {
    // Bar 1 has its middle at 676 + 124 + 64 = 864, which puts its cartridges at 842, 864 and 886.
    const double middle = vx + 676 + 124 * b + 64;
    c.draw_sprite(bar, 0, middle, vy + 835);
    const int lit = sm::cartridges_lit(b, TAIM_CIKLOV, cicl_deistv);
    for (int i = 0; i < lit; ++i) c.draw_sprite(cartridge, 0, middle - 22 + 22 * i, vy + 835);
  }
}

void ob_Osn_AI_Map::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Xod_AI, Aktiv_DAI, cicl_deistv, TAIM_CIKLOV, Max_TAIM_CIKLOV);
}

// ---- the walker ----

void ob_Xodilka_AI::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  if (const TypeInfo* t = later::ob_Osn_Shtab.info(world())) overlaps_with(*t);
}

// Aktiv leads through one division's order: 0 parked, 1 called by a sign, 2 standing on the spot,
// 3 division clicked, 4 targets present, 5 targets gone, 7 probe sent. A nonzero Otmena counts the
// frames until the walker parks and closes the cycle.
void ob_Xodilka_AI::on_step() {
  World& w = world();
  // Needs a score above 0, which means that some target reported. Moving to 7 keeps a second probe
  // from being sent.
  if (Aktiv == 5 && koff_CELI > 0) {
    auto* probe = w.create<ob_Michonok_GK>(x, y);
    probe->xto = x_cel;
    probe->yto = y_cel;
    Aktiv = 7;
  }
  // A locked map or a living probe holds back both a new start and the Otmena count.
  if (map_lock(w) == 0 && w.count<ob_Michonok_GK>() == 0) {
    if (Aktiv == 1 && Otmena == 0) {
      // The best score starts again from zero, so a previous division's target cannot win.
      koff_CELI = 0;
      x_cel = y_cel = 0;
      x = xto;
      y = yto;
      Aktiv = 2;
    }
    if (Otmena > 0 && ++Otmena > sm::kWalkerWait) {
      x = y = kWalkerPark;
      Aktiv = 0;
      later::Znach_G_Aktiv_D.set_all(w, 2);
      later::Znach_At_Aktiv_D.set_all(w, 2);
      // Phase 6 makes the computer player count this cycle and go on.
      if (auto* ai = w.first<ob_Osn_AI_Map>()) ai->cicl_deistv = 6;
      Otmena = 0;
    }
  }
  const bool targets = w.count<ob_Osn_Celi>() > 0;
  if (Aktiv == 3) {
    if (!targets && Otmena == 0) Otmena = 1;
    if (targets) {
      Aktiv = 4;
      Otmena = 0;
    }
  }
  // Uses the same reading of targets as above, so 3 to 4 and 4 to 5 always fall in different
  // steps.
  if (Aktiv == 4 && !targets) {
    Aktiv = 5;
    Otmena = 0;
  }
  // Started when a division is clicked and stopped by a target that sets a new best score. If it
  // runs out, no target was found and the walker wraps up.
  if (taimer_Koff > 0 && ++taimer_Koff > sm::kWalkerWait) {
    taimer_Koff = 0;
    Otmena = 1;
  }
  if (taimer_prov_Signal > 0) {
    // The poll: every computer division answers in its next frame, with a sign if it can act.
    if (w.count<ob_Sign_Schtab>() == 0)
      later::ob_Osn_Shtab.each(w, [](Instance& d) {
        if (later::Shtab_Igrok.get(&d) == 2) later::Shtab_prikaz_Gotov.set(&d, 2);
      });
    // No sign appeared in time, so no division can act and the cycle is wound up.
    if (++taimer_prov_Signal > sm::kWalkerWait) {
      taimer_prov_Signal = 0;
      Otmena = 1;
    }
  }
}

void ob_Xodilka_AI::on_overlap(Instance& d) {
  // Moving on to state 3 below means only the first division touched is taken; others under the
  // same point are ignored.
  if (Aktiv != 2 || !later::ob_Osn_Shtab.holds(d)) return;
  later::Shtab_Blok_PX.set(&d, 1);
  later::Shtab_Signal_AI.set(&d, 1);
  taimer_Koff = 1;
  Aktiv = 3;
}

void ob_Xodilka_AI::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, xto, yto, koff_CELI, x_cel, y_cel, Otmena, taimer_Koff,
                  taimer_prov_Signal);
}

// ---- signs ----

void ob_Sign_Schtab::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  overlaps_with<ob_Xodilka_AI>();
  // One answer is enough to stop the poll's timeout.
  if (ob_Xodilka_AI* k = walker(world())) k->taimer_prov_Signal = 0;
}

void ob_Sign_Schtab::on_step() {
  World& w = world();
  ob_Xodilka_AI* k = walker(w);
  // Only a parked walker can be called. The first sign to step sets Aktiv to 1, and the remaining
  // signs wait until the walker is parked again.
  if (k && k->Aktiv == 0 && map_lock(w) == 0) {
    k->xto = x;
    k->yto = y;
    k->Aktiv = 1;
  }
}

// The walker is the only type registered for overlap, so this runs when it has arrived at the
// sign.
void ob_Sign_Schtab::on_overlap(Instance&) { destroy(); }

// ---- targets ----

void ob_Osn_Celi::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  x_koor = x;
  y_koor = y;
  overlaps_with<ob_Ten_VS>();
  overlaps_with<ob_Osn_Vnech_Stroi>();
  if (const TypeInfo* t = later::ob_Osn_Shtab.info(world())) overlaps_with(*t);
}

void ob_Osn_Celi::on_overlap(Instance& other) {
  // A target is scored once; after that rascet_cof is no longer 1 and further overlaps are
  // ignored.
  if (rascet_cof != 1 || !alive()) return;
  const ob_Xodilka_AI* k = walker(world());
  const double d = k ? std::hypot(x - k->x, y - k->y) : 0;
  if (dynamic_cast<ob_Ten_VS*>(&other)) {
    koff_priar = kRuinScore;
    koff_Dlinna = 0;
    ob_Doxod_VS = 0;
  } else if (auto* s = dynamic_cast<ob_Osn_Vnech_Stroi*>(&other)) {
    // Returns without touching rascet_cof, so another object at this spot can still score the
    // target.
    if (std::hypot(s->x - x, s->y - y) > kOnStructure) return;
    koff_priar = kTargetBase;
    koff_Dlinna = d / kScoreStep;
    // The three incomes are added before rounding: 120 + 50 + 40 is 210 and gives 3 points.
    ob_Doxod_VS = static_cast<int>(std::ceil((s->dox_Armi + s->dox_Strk + s->dox_Nauk) / 100.0));
  } else if (later::Shtab_Igrok.get(&other) == 1) {
    koff_priar = kTargetBase;
    koff_Dlinna = d / kScoreStep;
    ob_Doxod_VS = 0;
  } else {
    destroy();  // the computer's own division is no target
    return;
  }
  rascet_cof = 2;
  koff_CELI = koff_priar - koff_Dlinna + ob_Doxod_VS;
  rascet_cof = 3;
}

void ob_Osn_Celi::on_step() {
  // The strict comparison lets the earlier target keep a tie.
  if (ob_Xodilka_AI* k = walker(world()); k && rascet_cof == 3 && koff_CELI > k->koff_CELI) {
    k->koff_CELI = koff_CELI;
    k->x_cel = x_koor;
    k->y_cel = y_koor;
    k->taimer_Koff = 0;
  }
  // A target goes after its first step whether or not it was scored, which is how the walker comes
  // to see that none are left.
  destroy();
}

void ob_Osn_Celi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, x_koor, y_koor, rascet_cof, koff_CELI, koff_Dlinna, koff_priar, ob_Doxod_VS);
}

// What lays targets while the walker looks for one: ruins and structures, every frame.
void ob_Ten_VS::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  depth = -static_cast<int>(y);
}

void ob_Ten_VS::on_step() {
  if (walker_laying_targets(world())) world().create<ob_Celi_GK_1>(x, y);
}

void ob_Osn_Vnech_Stroi::lay_ai_target() {
  // Laid at the structure's own position, so its distance to this structure is 0 and passes the
  // kOnStructure test.
  if (walker_laying_targets(world())) world().create<ob_Celi_GK_1>(x, y);
}

// ---- the probe ----

void ob_Michonok_GK::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  xst = x;
  yst = y;
  sk = sm::kProbeSpeed;
  RDM = world().irandom(1) == 0 ? 1 : -1;
}

void ob_Michonok_GK::on_step() {
  World& w = world();
  // Ends the search and starts the walker's Otmena count, which advances only once this probe is
  // gone.
  auto report = [&] {
    if (ob_Xodilka_AI* k = walker(w)) {
      k->Aktiv = 7;
      k->Otmena = 1;
    }
    speed = 0;
    destroy();
  };
  if (map_lock(w) != 0 || !markers_exist(w)) return report();
  if (Aktiv_D == 0) {
    const double straight = heading(x, y, xto, yto);
    // The first try flies straight, the second swerves to the side picked by RDM, the third to the
    // other. With RDM 1 and a straight heading of 90, they fly at 90, 90 - kProbeSwerve and 90 +
    // kProbeSwerve.
    direction = straight - (Faza_Go == 1 ? 1 : Faza_Go == 2 ? -1 : 0) * sm::kProbeSwerve * RDM;
    speed = sk;
  }
  // Each try that runs out of frames restarts from the starting point; after the third the probe
  // gives up and reports.
  if (++taim_faza > sm::kProbeTryFrames) {
    x = xst;
    y = yst;
    ++Faza_Go;
    taim_faza = 0;
    if (Faza_Go > 2) return report();
  }
  if (Aktiv_D == 2) {
    speed = 0;
    destroy();
  }
}

void ob_Michonok_GK::on_draw(Canvas& c) {
  c.set_colour(255);
  c.draw_line(x, y, xto, yto, 2);
  c.set_colour(c_white);
}

void ob_Michonok_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, xst, yst, sk, Faza_Go, taim_faza, RDM, Aktiv_D);
}
