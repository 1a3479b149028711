// The battle computer's action controller: one action per to-do token, carried out through the
// same markers a human taps.
#include <cmath>

#include "battle/field_zones.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/buttons.h"
#include "battle_control/later.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"

using namespace stalvorn;
using battle::ob_Osn_Zona_Visadki;

namespace {

bool has(const ob_Osn_Units& u, int skill) { return u.Skil_1 == skill || u.Skil_2 == skill; }

}  // namespace

ob_Kont_AI_2_Go::ob_Kont_AI_2_Go() {
  overlaps_with<ob_Osn_Units>();
  overlaps_with<ob_Kontakt_Units_GO>();
  overlaps_with<ob_Osn_Zona_Visadki>();
}

void ob_Kont_AI_2_Go::on_create() {
  mask_index = Assets::get().find_sprite("msk_AI_Probe");
  World& w = world();
  namespace later = battle_control::later;
  if (battle::mission_running(w)) {
    // The mission's alert rectangle: the whole room unless the mission sets one.
    Instance* m = later::ob_Osn_Miss.first(w);
    x_sek = later::x_sek.get(m, 0);
    y_sek = later::y_sek.get(m, 0);
    x_sek_2 = later::x_sek_2.get(m, w.room_width());
    y_sek_2 = later::y_sek_2.get(m, w.room_height());
  }
}

ob_Osn_AI_ZB* ob_Kont_AI_2_Go::player() const {
  // It works only on its own side's turn.
  World& w = world();
  return battle::side_to_move(w) == Igrok ? battle_control::computer(w, Igrok) : nullptr;
}

void ob_Kont_AI_2_Go::set_phase(int phase) {
  Faza_Deistvie = phase;
  Taim_Faza = 0;
}

void ob_Kont_AI_2_Go::end_cycle() {
  if (ob_Osn_AI_ZB* ai = player()) {
    ++ai->CIKL_DEIST;
    ai->ris_Cikl = 0;
    ai->Osn_posl_deist = kAiDeploy;
  }
  set_phase(kActIdle);
  x = 0;
  y = 0;
}

void ob_Kont_AI_2_Go::load(ob_Osn_Units& u) {
  rasch_koff_Go = -100;
  cel_xto = cel_yto = 0;
  Deist_Atak = 0;
  RG_F3 = 0;
  acting_unit = u.id();
  Atak = u.Atak;
  BB = u.BB;
  Arta = u.Arta;
  Skor = u.Skor;
  Vistr = u.max_Vistr;
  Skorost_Perezar_Arta_Go = u.Skorost_Perezar_Arta_Go;
  tiag = has(u, 3);
  fugas = has(u, 10);
  snaip = has(u, 16);
  Arta_tiag = has(u, 4) || has(u, 5) || has(u, 6);
  const bool ready = u.Perezar_RG == 0;
  RG_1 = ready && has(u, 12);
  RG_2 = ready && has(u, 13);
  RG_3 = ready && has(u, 14);
  RG_4 = ready && has(u, 18);
}

void ob_Kont_AI_2_Go::on_step() {
  World& w = world();
  ob_Osn_AI_ZB* ai = player();
  if (!ai) return;
  ++Taim_Faza;
  const int tokens = w.count<ob_Kontakt_Units_GO>();
  switch (Faza_Deistvie) {
    case kActIdle:
      if (tokens > 0) {
        const Instance* t = w.first<ob_Kontakt_Units_GO>();
        x = t->x;
        y = t->y;
      } else if (ai->Osn_posl_deist == kAiActions) {
        ++ai->CIKL_DEIST;
        ai->Osn_posl_deist = kAiDeploy;
      }
      break;
    case kActTaken:
      // The unit under the token was killed after raising it: drop the token, take the next.
      if (Taim_Faza > kTakenWait) set_phase(kActNext);
      break;
    case kActLoaded:
      set_phase(kActSelect);
      break;
    case kActSelect:
      if (Taim_Faza > kTakenWait) set_phase(kActNext);  // the acting unit is gone
      break;
    case kActMeasure:
      ++Taim_FD;
      if (Deist_Atak > 0 && Taim_FD > 3) {
        if (RG_F3 == 1) {
          if (ob_FZB_3* g = w.first<ob_FZB_3>()) g->Signal_AI = 1;
          Aktiv_Unit = 1;
          RG_F3 = 0;
        }
        set_phase(kActAct);
        Taim_FD = 0;
      } else if (Taim_FD > kMeasureWait) {
        // No enemy to measure (none is left on the field): this unit does nothing.
        Taim_FD = 0;
        set_phase(kActRunning);
      }
      break;
    case kActAct:
      if (w.count<ob_Zamer_Go>() == 0) act();
      break;
    case kActRunning:
      if (w.count<ob_Michonok>() == 0 && w.count<ob_Atak_AI>() == 0 && battle::input_lock(w) == 0) {
        w.each<ob_Osn_Znach_G_Un>([](ob_Osn_Znach_G_Un& m) { m.Aktiv_D = 2; });
        w.each<ob_Osn_Znach_At_Un>([](ob_Osn_Znach_At_Un& m) { m.Aktiv_D = 2; });
        set_phase(kActNext);
      } else if (Taim_Faza > kActionWait) {
        // Nothing of one action may hold the computer's turn for ever.
        w.each<ob_Michonok>([](ob_Michonok& p) { p.Aktiv_D = 2; });
        w.each<ob_Atak_AI>([](ob_Atak_AI& c) { c.Aktiv_D = 2; });
      }
      break;
    case kActNext:
      if (tokens == 0) {
        end_cycle();
      } else {
        set_phase(kActIdle);
      }
      break;
    default:
      set_phase(kActIdle);
      break;
  }
}

void ob_Kont_AI_2_Go::act() {
  World& w = world();
  if (Deist_Atak == 2) {
    double tx = cel_xto, ty = cel_yto;
    choose_move_target(tx, ty);
    // Held on its own hex (a mission's units waiting behind the alert rectangle): no move.
    if (std::abs(tx - x) < 1 && std::abs(ty - y) < 1) {
      set_phase(kActRunning);
      return;
    }
    auto* probe = w.create<ob_Michonok>(x, y);
    if (tx > 0 && ty > 0) {
      probe->xto = tx;
      probe->yto = ty;
    } else if (!battle::mission_running(w)) {
      const ob_Osn_AI_ZB* ai = player();
      const ob_Osn_Units* hq = battle::battle_hq(w, ai && ai->Atak_AI == 1 ? 2 : 1);
      probe->xto = hq ? hq->x : 0;
      probe->yto = hq ? hq->y : 0;
    }
  } else {
    auto* cursor = w.create<ob_Atak_AI>(cel_xto, cel_yto);
    cursor->osob_yslov = Arta;
  }
  set_phase(kActRunning);
}

void ob_Kont_AI_2_Go::choose_move_target(double& tx, double& ty) {
  World& w = world();
  const ob_Osn_AI_ZB* ai = player();
  const bool attacks = ai && ai->Atak_AI == 1;
  const int turn = ai ? ai->Taim_Xodov : 0;
  const bool mission = battle::mission_running(w);
  const bool artillery = Arta == 1;
  const bool sector_clear =
      w.in_rectangle(ob_Osn_Units_At::static_type(), x_sek, y_sek, x_sek_2, y_sek_2) == nullptr;
  const double best = rasch_koff_Go;
  auto line_y = [&] { return x < 385 ? 300.0 : x > 385 ? 500.0 : 385.0; };

  if (!artillery && attacks && turn < 2 && best < -1) tx = 700, ty = 385;
  if (!artillery && !mission && sector_clear && !attacks && turn < 4 && best < 0)
    tx = 900, ty = line_y();
  if (!artillery && !mission && sector_clear && !attacks && turn >= 4 && turn <= 6 && best < -3)
    tx = 900, ty = line_y();
  // The rectangle holds the side it guards; a computer playing side 1 has nothing to wait for.
  if (!artillery && mission && sector_clear && !attacks) tx = x, ty = y;
  if (!artillery && !tiag && Skorost_Perezar_Arta_Go > 0) {
    if (attacks) {
      tx = 400;
      ty = w.random(100) > 55 ? 200 : 560;
    } else if (!mission) {
      tx = 1200;
      ty = w.random(100) > 55 ? 200 : 560;
    } else {
      // Measured from the room origin, not from the rectangle's corner.
      tx = w.random((x_sek_2 - x_sek) / 2.0);
      ty = w.random((y_sek_2 - y_sek) / 2.0);
    }
  }
  if (artillery) {
    if (attacks)
      tx = 240, ty = 385;
    else if (!mission)
      tx = 1370, ty = 385;
    else
      tx = x, ty = y;
  }
}

void ob_Kont_AI_2_Go::on_overlap(Instance& other) {
  ob_Osn_AI_ZB* ai = player();
  if (!ai) return;
  if (auto* u = dynamic_cast<ob_Osn_Units*>(&other)) {
    if (Faza_Deistvie == kActTaken) {
      load(*u);
      set_phase(kActLoaded);
    } else if (Faza_Deistvie == kActSelect && u->id() == acting_unit) {
      u->Signal_Aktiv_AI = 3;
      Taim_FD = 0;
      set_phase(kActMeasure);
    } else if (Aktiv_Unit == 1 && u->id() == acting_unit) {
      // Selected again once the grenade is readied, so that its markers carry its piercing.
      u->Signal_Aktiv_AI = 3;
      Aktiv_Unit = 0;
    }
    return;
  }
  if (auto* t = dynamic_cast<ob_Kontakt_Units_GO*>(&other)) {
    if (t->Aktiv_D == 2) return;
    set_phase(kActTaken);
    t->Aktiv_D = 2;
    return;
  }
  if (dynamic_cast<ob_Osn_Zona_Visadki*>(&other)) {
    // A unit with a standing reload on a landing zone makes room for the landings.
    if (ai->est_armia == 1 && Arta_tiag == 1) {
      Deist_Atak = 2;
      rasch_koff_Go = 50;
      cel_xto = ai->Atak_AI == 1 ? 320 : 1600;
      cel_yto = 455;
    }
  }
}

void ob_Kont_AI_2_Go::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Faza_Deistvie, Atak, BB, Arta, Skor, Vistr, Skorost_Perezar_Arta_Go, tiag,
                  fugas, snaip, Arta_tiag, RG_1, RG_2, RG_3, RG_4, Deist_Atak);
  STALVORN_FIELDS(a, rasch_koff_Go, cel_xto, cel_yto, RG_F3, Taim_FD, Aktiv_Unit, x_sek, y_sek,
                  x_sek_2, y_sek_2, Taim_Faza, acting_unit, Igrok);
}
