// The selection of a unit: withdraw every other choice, set the function buttons' offers and lay
// out the unit's move and attack markers (or arm the fog tiles for area fire).
#include "battle/cards.h"
#include "battle/fog.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/rules.h"
#include "battle/units.h"

using namespace stalvorn;
namespace later = battle::later;

namespace {

constexpr int kRefusalFlash = 17;

// F1: defence is offered only to a unit that has neither moved nor fired.
void offer_defence(World& w, ob_Osn_Units& u) {
  const bool full_shots = u.Vistr == u.max_Vistr;
  const bool fresh = u.Dzot ? full_shots : u.Skor == u.max_Skor && full_shots && u.Skor > 0;
  int state = 0;
  if (fresh && u.Arta == 0) {
    if (u.Oborona_Aktiv == 0) {
      state = 1;
    } else {
      state = 2;
      u.snat_oborony = 1;
    }
  }
  later::FZB_1_Aktiv_F1.set_all(w, state);
}

void offer_class_ability(World& w, ob_Osn_Units& u) {
  if (u.Aktiv_Skill_F2 != 1) return;  // spent this turn: the button keeps its state
  later::FZB_2_N_Spec_Spos.set_all(
      w, battle::class_ability_offer(u.Klass, u.Dzot == 1, u.Skil_1, u.Skil_2));
  u.Aktiv_Skil_Vibor = 1;
}

void lay_move_markers(World& w, ob_Osn_Units& u) {
  u.Aktiv_Go = 1;
  u.xto = u.x;
  u.yto = u.y;
  for (const battle::Neighbour& n : battle::kMarkerNeighbours) {
    auto* m = w.create<ob_Osn_Znach_G_Un>(u.x + n.dx, u.y + n.dy);
    m->Cvet_Rassi_1 = u.Cvet_Rassi_1;
    m->Cvet_Rassi_2 = u.Cvet_Rassi_2;
    m->cirk = n.angle;
  }
}

// Area fire: every fog tile clear for the side turns the order into markers in its next frame.
void arm_fog_tiles(World& w, const battle::AttackOrder& o) {
  w.each<battle::ob_ZB_Tuman_Voini>([&](battle::ob_ZB_Tuman_Voini& t) {
    t.skil_Maskirovka = 1;
    t.BB = o.BB;
    t.Atak = o.Atak;
    t.Vistr = o.Vistr;
    t.Aktiv_KA_x = o.Aktiv_KA_x;
    t.Aktiv_KA_y = o.Aktiv_KA_y;
    t.Klass = o.Klass;
    t.skil_Fugas = o.skil_Fugas;
    t.skil_Snaip = o.skil_Snaip;
    t.skil_Manevr = o.skil_Manevr;
    t.skil_Nastup = o.skil_Nastup;
    t.skil_Podderg = o.skil_Podderg;
    t.skil_Roketi = o.skil_Roketi;
    t.skil_M4A2 = o.skil_M4A2;
    t.At_Igrok = o.Igrok;
    t.OPArt_Stop = o.OPArt_Stop;
    t.OPArt_Go = o.OPArt_Go;
  });
}

void lay_attack_markers(World& w, ob_Osn_Units& u) {
  u.Aktiv_At = 1;
  battle::AttackOrder o = battle::attack_order_of(u);
  if (u.Arta == 1) {
    // Area fire advances wherever the target lies, dug in or not; rockets and the rocket
    // carrier's conversion exist only here.
    o.skil_Nastup = u.has_skill(2) ? 1 : 0;
    o.skil_Roketi = u.has_skill(17) ? 1 : 0;
    o.skil_M4A2 = u.has_skill(19) ? 1 : 0;
    o.cirk_vistr_min = 0;
    arm_fog_tiles(w, o);
    return;
  }
  const int kind = battle::grenade_kind(u.Skil_1, u.Skil_2);
  if (kind > 0) {
    later::FZB_3_N_Spec_Spos.set_all(w, kind);
    later::FZB_3_Perezar_RG.set_all(w, u.Perezar_RG);
  }
  for (const battle::Neighbour& n : battle::kMarkerNeighbours) {
    auto* m = w.create<ob_Osn_Znach_At_Un>(u.x + n.dx, u.y + n.dy);
    static_cast<battle::AttackOrder&>(*m) = o;
  }
}

}  // namespace

namespace battle {

AttackOrder attack_order_of(const ob_Osn_Units& u) {
  AttackOrder o;
  // The shooter's side; the card numbers say the same for every landed or mission unit, and a
  // unit without one still never fires at its own side.
  o.Igrok = u.Igrok;
  o.BB = u.BB;
  o.Atak = u.Atak;
  o.Vistr = u.Vistr;
  o.Aktiv_KA_x = static_cast<int>(u.x);
  o.Aktiv_KA_y = static_cast<int>(u.y);
  o.Klass = u.Klass;
  o.cirk_vistr_min = u.cirk_vistr_min;
  o.skil_Fugas = u.has_skill(10) ? 1 : 0;
  o.skil_Snaip = u.has_skill(16) ? 1 : 0;
  o.skil_Manevr = u.has_skill(11) ? 1 : 0;
  o.skil_Nastup = u.has_skill(2) && u.Dzot == 0 ? 1 : 0;
  o.skil_Podderg = u.has_skill(15) ? 1 : 0;
  const Reload r = reload_from_skills(u.Skil_1, u.Skil_2);
  o.OPArt_Stop = r.standing;
  o.OPArt_Go = r.mobile;
  return o;
}

void clear_selection_flags(World& w, Withdraw by) {
  w.each<ob_Osn_Units>([by](ob_Osn_Units& o) {
    if (by == Withdraw::BySelection)
      o.snat_oborony = 0;
    else
      o.Aktiv_ATAKA = 0;
    o.Aktiv_Skil_Vibor = 0;
    o.Aktiv_Go = 0;
    o.Aktiv_IDTI = 0;
    o.Aktiv_At = 0;
  });
}

void set_card_locks(World& w, int frames) {
  w.each<battle::ob_Osn_Ikon_Vigruzki>(
      [frames](battle::ob_Osn_Ikon_Vigruzki& c) { c.Aktiv_Blok = frames; });
}

void remove_markers(World& w, bool move_markers, bool attack_markers) {
  if (move_markers) w.each<ob_Osn_Znach_G_Un>([](ob_Osn_Znach_G_Un& m) { m.Aktiv_D = 2; });
  if (attack_markers) w.each<ob_Osn_Znach_At_Un>([](ob_Osn_Znach_At_Un& m) { m.Aktiv_D = 2; });
}

}  // namespace battle

void skr_ZB_Vibor_Unita(ob_Osn_Units& u, bool by_computer) {
  World& w = u.world();
  if (battle::side_to_move(w) != u.Igrok || battle::input_lock(w) != 0 || u.Aktiv_Blok != 0) return;
  if (!by_computer) u.depth = u.resting_depth() - 10000;  // over every other object of the field
  later::FZB_3_N_Spec_Spos.set_all(w, 0);
  battle::clear_selection_flags(w, battle::Withdraw::BySelection);
  battle::remove_markers(w, true, true);

  offer_defence(w, u);
  offer_class_ability(w, u);

  const bool in_defence = u.Oborona_Aktiv == 1;
  if (u.Skor > 0 && u.Skorost_Perezar_Arta_St == 0 && !in_defence)
    lay_move_markers(w, u);
  else if (!in_defence)
    u.Taim_Not_Klik_Sk = kRefusalFlash;
  else
    u.Taim_Not_Klik_Oborona = kRefusalFlash;

  if (u.Vistr > 0 && u.Skorost_Perezar_Arta_St == 0 && u.Skorost_Perezar_Arta_Go == 0 &&
      !in_defence)
    lay_attack_markers(w, u);
  else if (!in_defence)
    u.Taim_Not_Klik_At = kRefusalFlash;
  else
    u.Taim_Not_Klik_Oborona = kRefusalFlash;
}
