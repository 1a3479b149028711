// What a unit does with the function buttons' requests and with a counter-attack order.
#include "battle/combat.h"
#include "battle/float_icons.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/rules.h"
#include "battle/units.h"

using namespace stalvorn;
namespace later = battle::later;

namespace {

// Written to the Taim_Not_Klik fields when an action is refused.
constexpr int kRefusalFlash = 17;
// Float_Icon_Kind.
constexpr int kIconHp = 1, kIconMoves = 2, kIconShots = 3, kIconAttack = 4;

bool selected(const ob_Osn_Units& u) {
  return u.Aktiv_Go == 1 || u.Aktiv_At == 1 || u.Aktiv_Skil_Vibor == 1;
}

// Dig-in and taking defence withdraw every unit's selection and every marker.
void withdraw_selection(World& w) {
  battle::clear_selection_flags(w, battle::Withdraw::ByAction);
  battle::remove_markers(w, true, true);
}

void dig_in(ob_Osn_Units& u) {
  World& w = u.world();
  // Digging in takes a whole turn's moves and shots, so a unit that has spent any is refused. This
  // comes before the withdrawal, so a refused unit keeps its selection.
  if (u.Skor != u.max_Skor || u.Vistr != u.max_Vistr) {
    u.Taim_Not_Klik_Sk = kRefusalFlash;
    u.Taim_Not_Klik_At = kRefusalFlash;
    return;
  }
  withdraw_selection(w);
  int hp = 0, shots_gained = 0, attack = 0;
  switch (u.Klass) {
    case 1:
      hp = 3;
      break;
    case 2:
      hp = 2;
      break;
    case 4:
      hp = 1;
      shots_gained = 1;
      break;
    case 5:
      attack = 1;
      break;
    default:
      break;
  }
  // A class 1 unit at 10 of 10 goes to 13; leave_dug_in adjusts the hit points again through
  // hp_after_leaving.
  u.HP += hp;  // not capped by max_HP
  u.max_Vistr += shots_gained;
  u.Atak += attack;
  u.Skor = 0;
  u.Vistr = 0;
  u.Dzot = 1;
  battle::float_loss(w, u.x, u.y, kIconMoves, u.max_Skor);
  // max_Vistr has already grown for class 4: a unit with 2 shots shows a loss of 3 and a gain of
  // 1, which nets to the 2 it gave up.
  battle::float_loss(w, u.x, u.y, kIconShots, u.max_Vistr);
  battle::float_gain(w, u.x, u.y, kIconShots, shots_gained);
  battle::float_gain(w, u.x, u.y, kIconHp, hp);
  battle::float_gain(w, u.x, u.y, kIconAttack, attack);
}

void leave_dug_in(ob_Osn_Units& u) {
  World& w = u.world();
  // Only the shots must be unspent here; moves are neither tested nor changed.
  if (u.Vistr != u.max_Vistr) {
    u.Taim_Not_Klik_At = kRefusalFlash;
    return;
  }
  battle::remove_markers(w, false, true);
  u.HP = battle::hp_after_leaving(u.Klass, u.HP);
  // Takes back the class 4 shot before the loss is shown, so the icon gives the normal maximum.
  // Class 5 likewise returns its extra attack.
  if (u.Klass == 4) --u.max_Vistr;
  if (u.Klass == 5) {
    --u.Atak;
    battle::float_loss(w, u.x, u.y, kIconAttack, 1);
  }
  u.Dzot = 0;
  u.Vistr = 0;
  battle::float_loss(w, u.x, u.y, kIconShots, u.max_Vistr);
}

// Classes 3, 6 and 7 trade hit points for moves or shots, once a turn.
void spend_hit_points(ob_Osn_Units& u) {
  World& w = u.world();
  int hp_cost = 0;
  switch (u.Klass) {
    case 3:
      // Each class must keep at least 1 hit point after paying: class 6 may pay 2 from 3 but not
      // from 2. An early return costs nothing and leaves the ability available.
      if (u.HP <= 1) return;
      hp_cost = 1;
      u.Skor += 1;
      battle::float_gain(w, u.x, u.y, kIconMoves, 1);
      break;
    case 6:
      if (u.HP <= 2) return;
      hp_cost = 2;
      u.Skor += 2;
      battle::float_gain(w, u.x, u.y, kIconMoves, 2);
      break;
    case 7:
      // Class 7 refills its shots, so it must have used them all first.
      if (u.HP <= 2 || u.Vistr != 0) return;
      hp_cost = 2;
      u.Vistr = u.max_Vistr;
      battle::float_gain(w, u.x, u.y, kIconShots, u.max_Vistr);
      break;
    default:
      return;
  }
  u.HP -= hp_cost;
  u.Aktiv_Skill_F2 = 0;
  battle::float_loss(w, u.x, u.y, kIconHp, hp_cost);
}

void enter_defence(ob_Osn_Units& u) {
  World& w = u.world();
  u.Oborona_Aktiv = 1;
  u.Skor = 0;
  u.Vistr = 0;
  later::FZB_1_Aktiv_F1.set_all(w, 0);
  withdraw_selection(w);
}

// Must agree with the cases in dig_in: a class added only here would lose its turn for no bonus.
bool can_dig_in(int klass) { return klass == 1 || klass == 2 || klass == 4 || klass == 5; }

}  // namespace

namespace battle {

void class_ability_request(ob_Osn_Units& u) {
  if (u.Prov_Skill_F2 != 1) return;
  // Only what the selection offered: nothing for rockets or a reloading light tank or PT-ACS.
  const bool offered = class_ability_offer(u.Klass, u.Dzot == 1, u.Skil_1, u.Skil_2) != 0;
  if (u.Aktiv_Skill_F2 == 1 && selected(u) && offered) {
    // The same button digs in and leaves again, depending on Dzot; classes that cannot dig in pay
    // hit points instead.
    if (u.Dzot == 1) {
      if (can_dig_in(u.Klass)) leave_dug_in(u);
    } else if (can_dig_in(u.Klass)) {
      dig_in(u);
    } else {
      spend_hit_points(u);
    }
  }
  // Cleared whether or not the ability was used, so a refused request does not fire later when
  // conditions change.
  u.Prov_Skill_F2 = 0;
}

void grenade_request(ob_Osn_Units& u) {
  if (u.Prov_Skill_F3 != 1) return;
  const int kind = grenade_kind(u.Skil_1, u.Skil_2);
  if (kind == 0 || u.Perezar_RG != 0 || u.Vistr <= 0 || u.Aktiv_Skill_F3 != 1 || u.Aktiv_At != 1)
    return;
  World& w = u.world();
  remove_markers(w, true, true);
  // The grenade's piercing replaces the unit's BB rather than adding to it.
  u.BB = grenade_piercing(kind);
  u.Perezar_RG = kGrenadeCooldown;
  // Makes further calls return early even though Prov_Skill_F3 stays set.
  u.Aktiv_Skill_F3 = 0;
  later::FZB_3_Perezar_RG.set_all(w, kGrenadeCooldown);
}

void defence_requests(ob_Osn_Units& u) {
  if (u.signal_OA_F1 == 1) {
    const bool fresh = u.Skor == u.max_Skor && u.Vistr == u.max_Vistr;
    const bool ready = u.Arta == 0 && u.Oborona_Aktiv == 0;
    // There are two ways into defence. A unit in the open needs all its moves and shots; a dug-in
    // one has had its moves set to 0 by dig_in, so only its shots are tested.
    if (ready && fresh && u.Aktiv_Go == 1 && u.Aktiv_At == 1)
      enter_defence(u);
    else if (ready && u.Dzot == 1 && u.Vistr == u.max_Vistr && u.Aktiv_At == 1)
      enter_defence(u);
    u.signal_OA_F1 = 0;
  }
  if (u.signal_OA_F1_D == 1) {
    // Leaving defence needs snat_oborony and gives back none of the moves or shots spent on
    // entering.
    if (u.Oborona_Aktiv == 1 && u.snat_oborony == 1) u.Oborona_Aktiv = 0;
    u.signal_OA_F1_D = 0;
  }
}

void counter_attack_order(ob_Osn_Units& u) {
  // A unit still reloading cannot answer, and artillery never does.
  if (u.Vistr > 0 && u.Arta == 0 && u.Skorost_Perezar_Arta_St == 0 &&
      u.Skorost_Perezar_Arta_Go == 0) {
    // The marker stands on the target point and carries copies of the unit's values, with the
    // unit's own position in Aktiv_KA_x and Aktiv_KA_y.
    auto* m = u.world().create<ob_Osn_Znach_KontAt_Un>(u.KA_x, u.KA_y);
    m->BB = u.BB;
    m->Atak = u.Atak;
    m->Vistr = u.Vistr;
    m->Klass = u.Klass;
    m->Aktiv_KA_x = static_cast<int>(u.x);
    m->Aktiv_KA_y = static_cast<int>(u.y);
    m->skil_Fugas = u.has_skill(10) ? 1 : 0;
    m->skil_Snaip = u.has_skill(16) ? 1 : 0;
    m->skil_Manevr = u.has_skill(11) ? 1 : 0;
    const Reload r = reload_from_skills(u.Skil_1, u.Skil_2);
    // Only a positive reload is written; a started one blocks further counter-attacks through the
    // test above.
    if (r.standing > 0) u.Skorost_Perezar_Arta_St = r.standing;
    if (r.mobile > 0) u.Skorost_Perezar_Arta_Go = r.mobile;
    // Must follow the copy into the marker, which would otherwise carry 0 shots.
    u.Vistr = 0;
  }
  // The order is used up even when the unit could not answer it.
  u.Aktiv_K_At = 0;
}

}  // namespace battle
