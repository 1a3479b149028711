// The battle computer player's frame: which side it plays, its turn phases, the landing of units
// from its cards and the progress display of its turn.
#include <algorithm>

#include "battle/cards.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/ai_scores.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/game_parameters.h"

using namespace stalvorn;
using battle::ob_Osn_Ikon_Vigruzki;
using battle::ob_Osn_IV_At;
using battle::ob_Osn_IV_Ob;

namespace battle_control {

// each has no early exit, so the lambda keeps the first match by hand; a second player of the same
// side would be ignored. Null means no computer plays that side.
ob_Osn_AI_ZB* computer(World& w, int side) {
  ob_Osn_AI_ZB* found = nullptr;
  w.each<ob_Osn_AI_ZB>([&](ob_Osn_AI_ZB& a) {
    if (!found && a.side() == side) found = &a;
  });
  return found;
}

// The fallback may be the player of the side that is not moving, so a caller that needs the mover
// must check side() itself. Null comes back only when the battle has no computer player.
ob_Osn_AI_ZB* computer(World& w) {
  ob_Osn_AI_ZB* moving = computer(w, battle::side_to_move(w));
  return moving ? moving : w.first<ob_Osn_AI_ZB>();
}

// Unlike computer(w), this has no fallback: on a human's turn it returns null, and measurers that
// ask for the controller then have nobody to offer to.
ob_Kont_AI_2_Go* active_controller(World& w) {
  const int side = battle::side_to_move(w);
  ob_Kont_AI_2_Go* found = nullptr;
  w.each<ob_Kont_AI_2_Go>([&](ob_Kont_AI_2_Go& c) {
    if (!found && c.Igrok == side) found = &c;
  });
  return found;
}

}  // namespace battle_control

// ---- the starter ----

void ob_Start_AI_ZB::on_step() {
  if (++Aktivator_AI <= 1) return;
  World& w = world();
  // In a mission the computer plays side 2 without a look at the settings or the headquarters.
  if (battle::mission_running(w)) {
    w.create<ob_AI_Obor>(0, 0);
  } else if (const auto* p = w.first<ob_Parametri_Games_Sxvatka>();
             p && p->Dva_Pleir == 0 && p->Osnovn_Igrok_1 == 1) {
    // The computer plays the side whose division is not the human's team's.
    const BattleHqFields* attacker = battle::battle_hq_fields(w, 1);
    const BattleHqFields* defender = battle::battle_hq_fields(w, 2);
    // pp_AI 1 on side 1 gives the computer side 2, and 1 on side 2 gives it side 1. Side 1 is
    // tested first, so at most one player is created; with neither set there is none.
    if (attacker && attacker->pp_AI == 1)
      w.create<ob_AI_Obor>(0, 0);
    else if (defender && defender->pp_AI == 1)
      w.create<ob_AI_Atak>(0, 0);
  }
  destroy();
}

void ob_Start_AI_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktivator_AI);
}

// ---- the computer player ----

void ob_Osn_AI_ZB::on_create() {
  // A mission starts with nothing to land, so the deploy phase passes straight on to the tokens.
  est_armia = battle::mission_running(world()) ? 0 : 1;
  depth = -30000;
}

// Call this only after Atak_AI is set: side() answers 2 for anything but 1, and both helpers keep
// the side they are given here.
void ob_Osn_AI_ZB::start_helpers() {
  World& w = world();
  w.create<ob_Kont_AI_1>(0, 0)->Igrok = side();
  w.create<ob_Kont_AI_2_Go>(0, 0)->Igrok = side();
}

void ob_AI_Atak::on_create() {
  ob_Osn_AI_ZB::on_create();
  Atak_AI = 1;
  Obor_AI = 0;
  Osn_posl_deist = kAiDeploy;  // side 1 moves first: its turn begins at once
  start_helpers();
}

// Osn_posl_deist stays at kAiWaits, for which on_step has no branch, so this player's turn has to
// be begun from outside.
void ob_AI_Obor::on_create() {
  ob_Osn_AI_ZB::on_create();
  Atak_AI = 0;
  Obor_AI = 1;
  start_helpers();
}

// Each side has its own card class and number field, hence the two searches. The result is null
// when no card bears the number.
battle::ob_Osn_Ikon_Vigruzki* ob_Osn_AI_ZB::card(int number) const {
  ob_Osn_Ikon_Vigruzki* found = nullptr;
  World& w = world();
  if (side() == 1)
    w.each<ob_Osn_IV_At>([&](ob_Osn_IV_At& c) {
      if (!found && c.iden_At == number) found = &c;
    });
  else
    w.each<ob_Osn_IV_Ob>([&](ob_Osn_IV_Ob& c) {
      if (!found && c.iden_Ob == number) found = &c;
    });
  return found;
}

// Returns a pointer so that snapshot() can write through it. The number is clamped: 0 reaches
// Topl_1 and 7 reaches Topl_5.
int* ob_Osn_AI_ZB::cost(int n) {
  int* v[] = {&Topl_1, &Topl_2, &Topl_3, &Topl_4, &Topl_5};
  return v[std::clamp(n, 1, 5) - 1];
}

int* ob_Osn_AI_ZB::artillery(int n) {
  int* v[] = {&Arta_1, &Arta_2, &Arta_3, &Arta_4, &Arta_5};
  return v[std::clamp(n, 1, 5) - 1];
}

// Copies only on request. If the headquarters is not found the request stays at 1, and the next
// step tries again.
void ob_Osn_AI_ZB::snapshot() {
  int& request = side() == 1 ? Aktiv_Dannie_At : Aktiv_Dannie_Ob;
  const BattleHqFields* hq = battle::battle_hq_fields(world(), side());
  if (request != 1 || !hq) return;
  for (int i = 1; i <= 5; ++i) {
    const ob_Osn_Ikon_Vigruzki* c = card(i);
    *cost(i) = c ? c->Cena : 0;
    *artillery(i) = c ? c->Arta : 0;
  }
  // Max_Topl receives the fuel at hand and decides what can be paid; Osn_Topl receives the full
  // fuel and serves only to judge pairs.
  Max_Topl = hq->Toplivo;
  Osn_Topl = hq->max_Toplivo;
  request = 0;
}

void ob_Osn_AI_ZB::card_attempt() {
  using namespace battle_control;
  // Index 0 is unused in all three arrays, which leaves 0 free to mean that no card was chosen.
  bool available[6] = {};
  int costs[6] = {}, arta[6] = {};
  for (int i = 1; i <= 5; ++i) {
    const ob_Osn_Ikon_Vigruzki* c = card(i);
    costs[i] = *cost(i);
    arta[i] = *artillery(i);
    // The unit count is read live, while cost and fuel come from the snapshot, so a card needs
    // both units left and a price within the copied fuel.
    available[i] = c && c->Kollich > 0 && costs[i] <= Max_Topl;
  }
  const CardPasses passes = card_passes(Atak_AI == 1, Taim_Xodov);
  int chosen = 0;
  // The passes run in order of preference, and the first one that yields a card ends the search.
  for (int k = 0; k < passes.count && chosen == 0; ++k)
    chosen = card_for_pass(passes.pass[k], available, costs, arta, Osn_Topl);
  if (chosen > 0) {
    // card() cannot be null here, because only an available card is chosen and availability
    // required the card to exist.
    card(chosen)->Signal_AI = 1;
    // 100 blocks further attempts until chag_D returns to 0; the landing pointer does that itself
    // if no zone takes the card.
    chag_D = 100;
  } else {
    chag_D = 0;
  }
  // The next attempt reads the values as they stand after this one.
  (side() == 1 ? Aktiv_Dannie_At : Aktiv_Dannie_Ob) = 1;
}

void ob_Osn_AI_ZB::on_step() {
  World& w = world();
  // Taken before card_attempt() below, so a request left by the last attempt is served before the
  // next one reads the values.
  snapshot();
  // The later phase is tested first, so tokens and settling each last a step: 2 becomes 3 now and
  // 4 on the next step. In the other order 2 would jump to 4 at once.
  if (Osn_posl_deist == kAiTokensSettle) Osn_posl_deist = kAiActions;
  if (Osn_posl_deist == kAiTokens) Osn_posl_deist = kAiTokensSettle;

  // The turn ends once eight cycles are counted. The counters are cleared here for the next turn,
  // and the phase moves to 100 even if there is no button to signal.
  if (CIKL_DEIST > 7) {
    if (ob_FZB_8* end_turn = w.first<ob_FZB_8>()) end_turn->Signal_AI = 1;
    CIKL_DEIST = 0;
    ris_Cikl = 0;
    Osn_posl_deist = kAiTurnOver;
  }

  if (Osn_posl_deist == kAiDeploy) {
    if (est_armia == 0) {
      Osn_posl_deist = kAiTokens;
      Taimer_deist = 0;
      chag_D = 0;
    } else {
      if (chag_D == 0) {
        chag_D = 1;
        ++Taimer_deist;
      }
      // Attempts 1 and 2 are carried out. Beginning the third raises the count to 3, which ends
      // the phase and puts chag_D back to 0, so card_attempt() is not reached for it.
      if (Taimer_deist > 2) {
        chag_D = 0;
        Taimer_deist = 0;
        Osn_posl_deist = kAiTokens;
      }
    }
  }

  // Once no card has units left est_armia drops to 0, and nothing in this class raises it again;
  // the deploy phase then ends on the next step.
  if (est_armia == 1) {
    bool any = false;
    for (int i = 1; i <= 5; ++i)
      if (const ob_Osn_Ikon_Vigruzki* c = card(i); c && c->Kollich > 0) any = true;
    if (!any) est_armia = 0;
  }

  if (est_armia == 1 && chag_D == 1) card_attempt();

  const int tokens = w.count<ob_Kontakt_Units_GO>();
  // ris_Cikl holds the first token count seen after a reset, as the full amount, while N_KUG
  // follows the falling count and keeps its last value above zero.
  if (ris_Cikl == 0 && tokens > 0) ris_Cikl = tokens;
  if (tokens > 0) N_KUG = tokens;
}

void ob_Osn_AI_ZB::on_draw(Canvas& c) {
  const ob_IV_Obnovit* hub = world().first<ob_IV_Obnovit>();
  if (!hub || hub->funkc != 1) return;
  const int strip = spr("ris_Polosa_Xoda_AI"), round = spr("ris_AI_Patron");
  // Six strips 124 px apart centre on 800 px of the view: the first lies at 490, the last at 1110.
  const double left = c.view_x() + 800 - 2.5 * 124, y = c.view_y() + 850;
  for (int k = 0; k < 6; ++k) {
    const double sx = left + k * 124;
    c.draw_sprite(strip, 0, sx, y);
    int shown = 0;
    if (CIKL_DEIST > k) {
      shown = 3;
    } else if (CIKL_DEIST == k) {
      // Rounds fill as tokens vanish. With 6 at the start, 3 left is below 4 and shows one round;
      // 1 left is also below 2 and shows two. The third appears when the cycle is counted.
      if (N_KUG < ris_Cikl / 1.5) shown = 1;
      if (N_KUG < ris_Cikl / 3.0) shown = 2;
    }
    // The 22 px spacing matches the three hollows painted on the strip.
    for (int i = 0; i < shown; ++i) c.draw_sprite(round, 0, sx - 22 + 22 * i, y);
  }
}

void ob_Osn_AI_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Atak_AI, Obor_AI, Osn_posl_deist, CIKL_DEIST, Taim_Xodov, chag_D, Taimer_deist,
                  est_armia, Topl_1, Topl_2, Topl_3, Topl_4, Topl_5, Arta_1);
  STALVORN_FIELDS(a, Arta_2, Arta_3, Arta_4, Arta_5, Max_Topl, Osn_Topl, Aktiv_Dannie_At,
                  Aktiv_Dannie_Ob, ris_Cikl, N_KUG);
}

// ---- the landing pointer ----

void ob_Kont_AI_1::on_create() { mask_index = Assets::get().find_sprite("msk_AI_Probe"); }

void ob_Kont_AI_1::on_step() {
  ob_Osn_AI_ZB* ai = battle_control::computer(world(), Igrok);
  // The count restarts whenever no card is pressed, so Taim measures one unbroken wait.
  if (!ai || ai->chag_D != 100) {
    Taim = 0;
    return;
  }
  // A pressed card that no zone took in time is given up.
  if (++Taim > 3) {
    // This happens on the fourth step of waiting. With chag_D at 0, the player's deploy phase
    // begins its next attempt.
    ai->chag_D = 0;
    Taim = 0;
  }
}

void ob_Kont_AI_1::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim, Igrok);
}
