// The attack marker: valid over an enemy, shows the per-shot damage, and runs the whole attack
// once pressed or touched by the computer's attack token.
#include <array>

#include "battle/camera.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/rockets.h"
#include "battle/rules.h"
#include "battle/sounds.h"
#include "battle/units.h"
#include "platform/particles.h"

using namespace stalvorn;
namespace later = battle::later;

namespace {

// Adjacent hexes lie 175 pixels (105 by 140) or 210 away, so 140 rules out the firing hex and
// keeps its neighbours.
constexpr double kRocketMinReach = 140;  // a rocket marker on the firing hex itself

struct TrailPuff {
  int dx, dy, size;
};
// Pixel offsets from the firing hex, climbing to the right for side 1; launch_trail flips only dx
// for side 2, so (80, -85) becomes (-80, -85).
constexpr std::array<TrailPuff, 10> kLaunchTrail{{{20, -20, 0},
                                                  {30, -30, 0},
                                                  {40, -40, 0},
                                                  {50, -50, 1},
                                                  {60, -60, 1},
                                                  {70, -65, 1},
                                                  {70, -75, 1},
                                                  {80, -75, 1},
                                                  {80, -80, 2},
                                                  {80, -85, 1}}};

}  // namespace

void ob_Osn_Znach_At_Un::on_create() {
  take_shape();
  depth = -static_cast<int>(y) - 20000;  // the badge and its number over the unit on the hex
  if (const TypeInfo* t = later::ob_Atak_AI.info(world())) overlaps_with(*t);
}

void ob_Osn_Znach_At_Un::on_step() {
  // A running attack ignores the removal flag. end_attack clears Aktiv_ATAKA as it sets the flag,
  // so the marker goes on its next step.
  if (Aktiv_ATAKA == 0 && Aktiv_D == 2) {
    destroy();
    return;
  }
  validity_step();
  if (skil_Roketi == 0 && target_lost()) {
    end_attack(false);
    return;
  }
  if (Aktiv_ATAKA == 1) {
    const int facing = cirk_vistr_min == 1 ? 1 : cirk_vistr_min == 2 ? -1 : 0;
    shot_timer(skil_Roketi == 0, facing);
  }
  if (skil_Roketi == 1) rocket_salvo();
}

void ob_Osn_Znach_At_Un::on_overlap(Instance& other) {
  World& w = world();
  if (later::ob_Atak_AI.holds(other)) {
    try_start(true);
    later::Atak_AI_Aktiv_D.set(&other, 2);
    return;
  }
  if (is_death_effect(other)) {
    // A unit dying on the hex; a running attack has already ended with its kill.
    if (skil_Roketi == 0 && Aktiv_ATAKA == 0) destroy();
    return;
  }
  auto& target = static_cast<ob_Osn_Units&>(other);
  if (skil_Maskirovka == 1 && target.has_skill(1)) {
    destroy();
    return;
  }
  if (skil_Roketi == 1 && point_distance(x, y, Aktiv_KA_x, Aktiv_KA_y) < kRocketMinReach) {
    destroy();
    return;
  }
  if (target.Igrok == Igrok) {
    Aktiv_D = 2;
    return;
  }
  later::FZB_1_Aktiv_F1.set_all(w, 0);  // an enemy in reach: no defence mode
  // try_start refuses unless this is 1, so the checks above must come first and return for a hex
  // that may not be attacked.
  Prov_Stolk = 1;
  target_seen = 1;
  preview_against(target);
  // Rockets stop at the preview: ob_At_Roketi deals their damage on landing.
  if (skil_Roketi == 1 || Aktiv_ATAKA == 0) return;
  if (Vistr > 0) {
    if (apply_due_shot(target)) end_attack(true);
    return;
  }
  // The frame after the last shot, the target still standing.
  if (target.HP > 0 && skil_Podderg == 0) {
    // Orders the survivor to answer at the firing hex, through the same three fields the reaction
    // carrier fills.
    target.Aktiv_K_At = 1;
    target.KA_x = Aktiv_KA_x;
    target.KA_y = Aktiv_KA_y;
  }
  end_attack(target.HP < 1);
}

void ob_Osn_Znach_At_Un::on_tap_held() { try_start(false); }

// Returns false and changes nothing without a valid target, while the attack already runs or under
// the input lock; a player's press is also refused on the computer's turn.
bool ob_Osn_Znach_At_Un::try_start(bool by_computer) {
  World& w = world();
  if (Prov_Stolk != 1 || Aktiv_ATAKA == 1 || battle::input_lock(w) != 0) return false;
  if (!by_computer && battle::computer_to_move(w) != 0) return false;
  if (Arta == 1) launch_trail();
  if (by_computer && battle::mission_running(w)) {
    if (auto* cam = w.first<battle::ob_Disk_Miss>()) {
      cam->x = x;
      cam->y = y;
    }
  }
  later::FZB_1_Aktiv_F1.set_all(w, 0);
  // Three shots lock for 45 frames in a player's attack and 42 in the computer's, both past the
  // third shot on frame 33.
  const int lock = battle::attack_lock(Vistr, by_computer);
  w.each<ob_Osn_Units>([&](ob_Osn_Units& u) {
    u.Aktiv_Skil_Vibor = 0;
    if (u.Igrok == Igrok) u.Aktiv_ATAKA = 1;
  });
  battle::set_input_lock(w, lock);
  battle::set_card_locks(w, lock);
  battle::set_all_unit_locks(w, lock);
  w.each<ob_Osn_Units>([](ob_Osn_Units& u) { u.Aktiv_Go = 0; });
  battle::remove_markers(w, true, true);
  // remove_markers has just flagged this marker too, so these two lines must follow it: they keep
  // the pressed marker while the others go.
  Aktiv_ATAKA = 1;
  Aktiv_D = 0;
  return true;
}

void ob_Osn_Znach_At_Un::end_attack(bool killed) {
  Aktiv_ATAKA = 0;
  Aktiv_D = 2;
  // The report lies on the firing hex and points at the target, so Aktiv_KA_x and Aktiv_KA_y
  // change meaning: the shooter's hex in the marker, the marker's own hex in the report.
  auto* r = world().create<ob_Otchet_Ataki>(Aktiv_KA_x, Aktiv_KA_y);
  r->skil_Manevr = skil_Manevr;
  r->skil_M4A2 = skil_M4A2;
  r->Aktiv_KA_x = static_cast<int>(x);
  r->Aktiv_KA_y = static_cast<int>(y);
  r->OPArt_Go = OPArt_Go;
  r->OPArt_Stop = OPArt_Stop;
  if (killed && skil_Roketi == 0) {
    r->Unit_D = 1;
    r->skil_Nastup = skil_Nastup;
    r->Klass = Klass;
  }
}

void ob_Osn_Znach_At_Un::rocket_salvo() {
  World& w = world();
  // One rocket leaves per raised NanestiYron; without the reset below, the salvo would leave on
  // consecutive steps.
  if (Vistr > 0 && NanestiYron == 1) {
    cifra = 1 + w.irandom_range(battle::kRocketDrawLow, battle::kRocketDrawHigh);
    const battle::ScatterOffset o = battle::rocket_scatter(cifra);
    auto* r = w.create<ob_At_Roketi>(x + o.dx, y + o.dy);
    r->Atak = Atak;
    r->BB = BB;
    r->Igrok = Igrok;
    battle::play_sound(w, battle::kSalvoSound);
    launch_trail();
    --Vistr;
    NanestiYron = 0;
  }
  // Runs in the same step as the last launch, with that rocket still in flight, so no kill is
  // reported.
  if (Vistr == 0 && Aktiv_ATAKA == 1) end_attack(false);
}

void ob_Osn_Znach_At_Un::launch_trail() {
  World& w = world();
  const int mirror = Igrok == 2 ? -1 : 1;  // toward the upper left for the defender
  for (const TrailPuff& p : kLaunchTrail)
    w.particles().effect(Particles::ef_smoke, Aktiv_KA_x + mirror * p.dx, Aktiv_KA_y + p.dy, p.size,
                         battle::kSmokeColour);
}

void ob_Osn_Znach_At_Un::fields(Archive& a) {
  ShotMarker::fields(a);
  STALVORN_FIELDS(a, cifra);
}
