// The deployed units of both sides: colours, turn refresh, counter-fire readiness, kill
// bonuses, the computer's signals, visibility and the booking of a death.
#include <algorithm>
#include <string>

#include "battle/effects.h"
#include "battle/float_icons.h"
#include "battle/later.h"
#include "battle/unit_rules.h"
#include "battle/units.h"
#include "shell/game_parameters.h"

using stalvorn::World;
namespace later = battle::later;

namespace {

// Slots 1 to 11 follow the order of both tables, so slot 7 of team 1 is k1_LT. Slot 0 means the
// class has no counter and gives null, which the caller must test. Any team but 1 reads the second
// table.
int* class_loss_counter(ob_Parametri_Games_Sxvatka& p, int team, int klass) {
  int* team1[] = {&p.k1_Inf, &p.k1_HInf, &p.k1_SInf, &p.k1_RPT, &p.k1_RSAU, &p.k1_BTR,
                  &p.k1_LT,  &p.k1_ST,   &p.k1_TT,   &p.k1_SAU, &p.k1_PTSAU};
  int* team2[] = {&p.k2_Inf, &p.k2_HInf, &p.k2_SInf, &p.k2_RPT, &p.k2_RSAU, &p.k2_BTR,
                  &p.k2_LT,  &p.k2_ST,   &p.k2_TT,   &p.k2_SAU, &p.k2_PTSAU};
  const int slot = battle::loss_counter_class(klass);
  if (slot == 0) return nullptr;
  return team == 1 ? team1[slot - 1] : team2[slot - 1];
}

// The side's Battle_Experience counter of ob_FZB_5.
const stalvorn::LateField<int>& experience_of(int side) {
  return side == 1 ? later::Opit_AT : later::Opit_OB;
}

void add_experience(World& w, int side, int amount) {
  stalvorn::Instance* counter = later::ob_FZB_5.first(w);
  if (int* v = experience_of(side).of(counter)) *v += amount;
}

// Does the box of any unit of `side` reach within `reach` px of the point?
bool enemy_within(World& w, int side, double px, double py, double reach) {
  bool found = false;
  w.each<ob_Osn_Units>([&](ob_Osn_Units& e) {
    // The walk over the units is not cut short, so once one is found the rest return at once.
    // Units without a box are passed over.
    if (found || e.Igrok != side || !e.has_box()) return;
    if (stalvorn::box_point_distance(e.box(), px, py) <= reach) found = true;
  });
  return found;
}

// Runs one of the turn-change rules on the unit's counters.
void apply_turn_rule(ob_Osn_Units& u, battle::TurnCounters (*rule)(battle::TurnCounters)) {
  // The values are matched to TurnCounters by position, so their order here must follow its
  // fields. The maxima and Dzot only feed the rule and are not written back.
  const battle::TurnCounters c =
      rule({u.Skor, u.max_Skor, u.Vistr, u.max_Vistr, u.BB, u.max_BB, u.Skorost_Perezar_Arta_St,
            u.Skorost_Perezar_Arta_Go, u.Dzot, u.Perezar_RG, u.Aktiv_Skill_F3});
  u.Skor = c.Skor, u.Vistr = c.Vistr, u.BB = c.BB;
  u.Skorost_Perezar_Arta_St = c.St, u.Skorost_Perezar_Arta_Go = c.Go;
  u.Perezar_RG = c.Perezar_RG, u.Aktiv_Skill_F3 = c.Aktiv_Skill_F3;
}

}  // namespace

// Igrok chooses the source of the colours, so it must be set by now. With neither a mission nor a
// headquarters the unit keeps the colours it has.
void DeployedUnit::create(ob_Osn_Units& u) {
  World& w = u.world();
  if (battle::mission_running(w)) {
    stalvorn::Instance* m = later::ob_Osn_Miss.first(w);
    u.Cvet_Rassi_1 = (u.Igrok == 1 ? later::Miss_Cvet_Rassi_1 : later::Miss_Cvet_Rassi_1AI).get(m);
    u.Cvet_Rassi_2 = (u.Igrok == 1 ? later::Miss_Cvet_Rassi_2 : later::Miss_Cvet_Rassi_2AI).get(m);
  } else if (ob_Osn_Units* hq = battle::battle_hq(w, u.Igrok)) {
    u.Cvet_Rassi_1 = hq->Cvet_Rassi_1;
    u.Cvet_Rassi_2 = hq->Cvet_Rassi_2;
  }
}

// The Aktiv_ flags tested first are one-shot requests, each lowered once handled. The turn refresh
// precedes the counter-fire rule, so if both are raised in one frame the second works on refreshed
// counters.
void DeployedUnit::step(ob_Osn_Units& u) {
  World& w = u.world();
  if (u.Aktiv_PZX == 1) {
    u.Taim_Slip = 0;
    apply_turn_rule(u, battle::turn_refresh);
    u.Aktiv_PZX = 0;
    u.Aktiv_Skill_F2 = 1;
  }
  if (u.Aktiv_PZ_Kontr_Ataki == 1) {
    apply_turn_rule(u, battle::counter_fire_readiness);
    u.Aktiv_PZ_Kontr_Ataki = 0;
  }
  // ob_Otchet_Ataki raises this flag and Aktiv_Opit for a kill bonus. At full HP the request is
  // dropped, not kept for later.
  if (u.Aktiv_Topl == 1) {
    if (u.HP < u.max_HP) {
      ++u.HP;
      battle::float_gain(w, u.x, u.y, fik_HP);
    }
    u.Aktiv_Topl = 0;
  }
  if (u.Aktiv_Opit == 1) {
    if (later::ob_FZB_5.count(w) > 0) {
      add_experience(w, u.Igrok, battle::kSauKillExperience);
      battle::float_gain(w, u.x, u.y, fik_XP);
    }
    u.Aktiv_Opit = 0;
  }
  if (u.Igrok == battle::side_to_move(w) && u.HP < 1) w.create<ob_da_tuman>(u.x, u.y);

  // Computer signals: a to-do token for the computer playing this side, measurers for the one
  // acting against it.
  later::ob_Osn_AI_ZB.each(w, [&](stalvorn::Instance& ai) {
    const bool plays_mine = (u.Igrok == 1 ? later::Atak_AI : later::Obor_AI).get(&ai) == 1;
    if (later::Osn_posl_deist.get(&ai) == 2 && plays_mine) {
      const bool reloaded = u.Skorost_Perezar_Arta_St == 0 && u.Skorost_Perezar_Arta_Go == 0;
      // Moving needs only St at 0, while shooting needs Go at 0 too. With Skor 1, St 0 and Go 2
      // the unit still signals, through its move alone. With Arta at 1 it needs no enemy within
      // 130 px.
      if ((u.Skor > 0 && u.Skorost_Perezar_Arta_St == 0) ||
          (u.Vistr > 0 && reloaded && enemy_within(w, u.Vrag_Un, u.x, u.y, 130)) ||
          (u.Arta == 1 && u.Vistr > 0 && reloaded))
        u.Signal_Aktiv_AI = 1;
    }
  });
  later::ob_Kont_AI_2_Go.each(w, [&](stalvorn::Instance& c) {
    // This runs after the loop above, so a 2 replaces a 1 set in the same frame and the token is
    // not created.
    if (later::Faza_Deistvie.get(&c) == 1 && later::Kont_Igrok.get(&c) == u.Vrag_Un)
      u.Signal_Aktiv_AI = 2;
  });
  if (u.Signal_Aktiv_AI == 1) {
    later::ob_Kontakt_Units_GO.create(w, u.x, u.y);
    u.Signal_Aktiv_AI = 0;
  } else if (u.Signal_Aktiv_AI == 2) {
    later::ob_Zamer_Go.create(w, u.x, u.y);
    later::ob_Zamer_AT.create(w, u.x, u.y);
    u.Signal_Aktiv_AI = 0;
  }

  // Visibility against a computer player.
  const bool computer_plays_enemy = battle::computer_plays_side(w, u.Vrag_Un);
  const bool computer_plays_me = battle::computer_plays_side(w, u.Igrok);
  // Here the flag is only ever raised: an enemy moving out of the 125 px does not lower it.
  if (computer_plays_enemy) u.Aktiv_Vid_Tumsn_Voini = 1;
  if (computer_plays_me && enemy_within(w, u.Vrag_Un, u.x, u.y, 125)) u.Aktiv_Vid_Tumsn_Voini = 1;
}

void DeployedUnit::destroyed(ob_Osn_Units& u) {
  World& w = u.world();
  // A removal at the battle's end (a unit returned to its card) is no loss, whatever its HP.
  if (u.HP >= 1 || u.returned_to_card == 1 || battle::mission_running(w)) return;
  // The experience goes to the opposing side, while the statistics and loss counters below are
  // booked to the unit's own.
  add_experience(w, u.Vrag_Un, battle::kill_experience(u.opit, u.kof_Opita));
  if (stalvorn::Instance* stats = later::ob_Statist_Boia.first(w)) {
    later::Statist_storona.set(stats, u.Igrok);
    later::Statist_riad.set(stats, u.card_number());
    const int card = u.card_number();
    // The card number indexes a row of five, so 1 to 5 become 0 to 4; other numbers skip the row
    // count.
    if (card >= 1 && card <= 5) {
      const auto& row = u.Igrok == 1 ? later::riad_At[card - 1] : later::riad_Ob[card - 1];
      if (int* v = row.of(stats)) ++*v;
    }
  }
  ob_Parametri_Games_Sxvatka* params = w.first<ob_Parametri_Games_Sxvatka>();
  BattleHqFields* hq = battle::battle_hq_fields(w, u.Igrok);
  if (params) {
    // The team comes from the headquarters' pp_AI and not from Igrok; a side without a
    // headquarters counts as team 2.
    const int team = hq && hq->pp_AI == 1 ? 1 : 2;
    if (int* counter = class_loss_counter(*params, team, u.Klass)) ++*counter;
  }
}

void ob_Unit_At::on_create() {
  ob_Osn_Units_At::on_create();
  DeployedUnit::create(*this);
}
void ob_Unit_At::on_step() {
  ob_Osn_Units::on_step();
  // The base step may have ended the unit, and a dead one must not signal or create anything more.
  if (alive()) DeployedUnit::step(*this);
}
void ob_Unit_At::on_destroy() { DeployedUnit::destroyed(*this); }

void ob_Unit_Ob::on_create() {
  ob_Osn_Units_Ob::on_create();
  DeployedUnit::create(*this);
}
void ob_Unit_Ob::on_step() {
  ob_Osn_Units::on_step();
  // Same guard as for ob_Unit_At.
  if (alive()) DeployedUnit::step(*this);
}
void ob_Unit_Ob::on_destroy() { DeployedUnit::destroyed(*this); }
