/*
 * Carries out and weighs the actions of the computer's units through short-lived objects that work
 * by overlap. A measurer loads the unit on its hex together with the acting unit's values from the
 * controller of the side to move, scores the pair and offers the result, and the controller keeps
 * the highest. The move probe and the attack cursor then wait for a marker to take up the chosen
 * action. Phase numbers keep the steps in order, since a measurer must be loaded before it can
 * score, and each object destroys itself when its part is over.
 */
#include "battle_control/ai_probes.h"

#include "battle/map_objects.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_scores.h"
#include "platform/assets.h"
#include "platform/canvas.h"

using namespace stalvorn;

namespace {

// Probes, cursors, tokens and measurers meet the units and markers of their own hex only.
int probe_mask() { return Assets::get().find_sprite("msk_AI_Probe"); }

ob_Kont_AI_2_Go* controller(World& w) { return battle_control::active_controller(w); }

// Only flags the markers with Aktiv_D 2; their removal is left to their own code.
void remove_move_markers(World& w) {
  w.each<ob_Osn_Znach_G_Un>([](ob_Osn_Znach_G_Un& m) { m.Aktiv_D = 2; });
}

// RG_4 is passed in because the shared measurer base has no such field. tiag is read from the
// controller for the same reason, and counts as false when there is no controller.
battle_control::ActingUnit acting(const ob_Osn_Zamer& m, const ob_Kont_AI_2_Go* c, int rg_4) {
  battle_control::ActingUnit u;
  u.Atak = m.Atak;
  u.BB = m.BB;
  u.Arta = m.Arta;
  u.Skor = m.Skor;
  u.Vistr = m.Vistr;
  u.fugas = m.fugas == 1;
  u.snaip = m.snaip == 1;
  u.tiag = c && c->tiag == 1;
  u.RG_1 = m.RG_1 == 1;
  u.RG_2 = m.RG_2 == 1;
  u.RG_3 = m.RG_3 == 1;
  u.RG_4 = rg_4 == 1;
  return u;
}

}  // namespace

// ---- the move probe ----

ob_Michonok::ob_Michonok() { overlaps_with<ob_Osn_Units>(); }

void ob_Michonok::on_create() {
  mask_index = probe_mask();
  // The start is kept because each failed try returns the probe to it.
  xst = x;
  yst = y;
  speed = 0;
  depth = -25000;
}

void ob_Michonok::on_step() {
  World& w = world();
  // Stands before the rest so that a probe that fails in this step keeps phase 3 until the next
  // one, which gives the overlap a chance to charge its unit.
  if (Faza_Go == 3) Faza_Go = 4;
  if (battle::input_lock(w) > 0) {
    destroy();  // its move has started, or something else holds the battle
    return;
  }
  if (Faza_Go < 3) {
    if (w.count<ob_Osn_Znach_G_Un>() > 0) {
      // Try 0 aims straight at the goal, tries 1 and 2 turn 75 degrees to either side. The
      // direction is worked out afresh each step, so the turn does not add up.
      direction = point_direction(x, y, xto, yto);
      step_toward(w, *this, xto, yto, speed, nullptr);
      if (Faza_Go == 1) direction -= 75;
      if (Faza_Go == 2) direction += 75;
      speed = 45;
      ++taim_faza;
    } else {
      // With no move markers on the field nothing could order the move, so the remaining tries are
      // skipped.
      Faza_Go = 3;
    }
    // A try lasts seven steps. After the third, Faza_Go goes from 2 to 3 and the probe stands on
    // its start again.
    if (taim_faza > 6) {
      x = xst;
      y = yst;
      taim_faza = 0;
      ++Faza_Go;
    }
  }
  if (Faza_Go == 3) speed = 0;  // it waits on its start to charge its unit
  if (Faza_Go == 4) {
    // Reached when phase 3 passed without meeting a unit: the markers still have to go, though
    // nobody is charged.
    remove_move_markers(w);
    destroy();
  } else if (Aktiv_D == 2) {
    destroy();
  }
}

void ob_Michonok::on_overlap(Instance& other) {
  // The alive() test keeps a second unit on the same spot from being charged after the first has
  // destroyed the probe. The cast below holds because the constructor registers overlaps with
  // ob_Osn_Units only.
  if (Faza_Go != 3 || !alive()) return;
  // The failed move is charged to the unit it started from.
  static_cast<ob_Osn_Units&>(other).Taim_Slip += 1;
  remove_move_markers(world());
  destroy();
}

void ob_Michonok::on_draw(Canvas& c) {
  c.set_colour(c_red);
  c.draw_line(x, y, xto, yto, 2);
}

void ob_Michonok::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, xst, yst, Faza_Go, taim_faza, Aktiv_D);
}

// ---- the attack cursor ----

void ob_Atak_AI::on_create() { mask_index = probe_mask(); }

// Taim is tested last and counts only while the other two conditions are false; with kUntaken at 8
// the cursor goes on its ninth step.
void ob_Atak_AI::on_step() {
  // Taken, overtaken by the lock, or left by every marker: in each case its action is over.
  if (Aktiv_D == 2 || battle::input_lock(world()) > 0 || ++Taim > kUntaken) destroy();
}

void ob_Atak_AI::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, osob_yslov, Aktiv_D, Taim);
}

// ---- the to-do token ----

void ob_Kontakt_Units_GO::on_create() { mask_index = probe_mask(); }

void ob_Kontakt_Units_GO::on_step() {
  if (Aktiv_D == 2) destroy();
}

void ob_Kontakt_Units_GO::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}

// ---- the measurers ----

void ob_Osn_Zamer::on_create() { mask_index = probe_mask(); }

// Fractions are cut off, so 7.9 hit points count as 7. Without a controller the acting values stay
// 0, yet the measurer still counts as loaded.
void ob_Osn_Zamer::load(double bron, double hp) {
  Bron = static_cast<int>(bron);
  HP = static_cast<int>(hp);
  if (const ob_Kont_AI_2_Go* c = controller(world())) {
    Atak = c->Atak;
    BB = c->BB;
    Arta = c->Arta;
    Skor = c->Skor;
    Vistr = c->Vistr;
    fugas = c->fugas;
    snaip = c->snaip;
    RG_1 = c->RG_1;
    RG_2 = c->RG_2;
    RG_3 = c->RG_3;
  }
  Faza_Deistvie = 1;
}

// Only a strictly higher score replaces the best, so the first of two equals stays. The target is
// the measurer's own position, and a move offer leaves RG_F3 as it was. The measurer goes whether
// or not it won.
void ob_Osn_Zamer::offer(int kind, int grenade) {
  if (ob_Kont_AI_2_Go* c = controller(world()); c && c->rasch_koff_Go < rasch_koff) {
    c->rasch_koff_Go = rasch_koff;
    c->cel_xto = x;
    c->cel_yto = y;
    c->Deist_Atak = kind;
    if (kind == 1) c->RG_F3 = grenade;
  }
  destroy();
}

void ob_Osn_Zamer::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Bron, HP, Atak, BB, Arta, Skor, Vistr, fugas, snaip, RG_1, RG_2, RG_3,
                  Faza_Deistvie, rasch_koff, rash_koff_RG);
}

ob_Zamer_Go::ob_Zamer_Go() { overlaps_with<ob_Osn_Units>(); }

void ob_Zamer_Go::on_overlap(Instance& other) {
  const auto& u = static_cast<const ob_Osn_Units&>(other);
  // A capture object on the hex is the target, whatever else stands there.
  const bool capture = other.is<battle::ob_Osn_CellMiss_Zach>();
  // The first unit met is loaded; a capture object may replace it once, before scoring. After that
  // C_Miss_AI is 1 and later units are ignored.
  if (Faza_Deistvie == 0 || (Faza_Deistvie == 1 && capture && C_Miss_AI == 0)) {
    C_Miss_AI = capture ? 1 : 0;
    load(u.Bron, u.HP);
  }
}

void ob_Zamer_Go::on_step() {
  // The measurer gets a single step: if nothing has been loaded by then, it goes without an offer.
  if (Faza_Deistvie != 1) {
    destroy();
    return;
  }
  World& w = world();
  const ob_Kont_AI_2_Go* c = controller(w);
  if (!c) {
    destroy();
    return;
  }
  // The distance runs from the measurer's box to the controller's position, so the controller has
  // to stand at the acting unit for the score to mean anything.
  const double distance = box_point_distance(box(), c->x, c->y);
  const battle_control::ActingUnit u = acting(*this, c, 0);
  koff_Dlinna = distance;
  rasch_koff = battle_control::move_score(u, Bron, HP, distance, C_Miss_AI == 1);
  Faza_Deistvie = 2;
  offer(2, 0);
}

void ob_Zamer_Go::fields(Archive& a) {
  ob_Osn_Zamer::fields(a);
  STALVORN_FIELDS(a, C_Miss_AI, koff_Dlinna);
}

ob_Zamer_AT::ob_Zamer_AT() {
  overlaps_with<ob_Osn_Units>();
  overlaps_with<ob_Osn_Znach_At_Un>();
}

void ob_Zamer_AT::on_create() {
  ob_Osn_Zamer::on_create();
  // Lies below the controller's starting best of -100, so the value of an unscored measurer could
  // not win.
  rasch_koff = -1000;
}

void ob_Zamer_AT::on_overlap(Instance& other) {
  if (other.is<ob_Osn_Units>()) {
    // Only the first unit is loaded. RG_4 is fetched separately because load() does not carry it.
    if (Faza_Deistvie == 0) {
      const auto& u = static_cast<const ob_Osn_Units&>(other);
      load(u.Bron, u.HP);
      if (const ob_Kont_AI_2_Go* c = controller(world())) RG_4 = c->RG_4;
    }
    return;
  }
  // A marker met before the unit is loaded, or after the score is made, has no effect.
  if (Faza_Deistvie != 1) return;
  // An attack marker reaches this enemy: scored once.
  taimer_D = 0;
  const battle_control::AttackScore s =
      battle_control::attack_score(acting(*this, controller(world()), RG_4), Bron, HP);
  rasch_koff = s.score;
  RG_F3 = s.grenade ? 1 : 0;
  Faza_Deistvie = 2;
}

void ob_Zamer_AT::on_step() {
  if (Faza_Deistvie == 2) {
    offer(1, RG_F3);
  } else if (Faza_Deistvie != 1 || ++taimer_D > 3) {
    destroy();  // no marker reaches this enemy
  }
}

void ob_Zamer_AT::fields(Archive& a) {
  ob_Osn_Zamer::fields(a);
  STALVORN_FIELDS(a, RG_4, Dop_Koff, RG_F3, taimer_D);
}
