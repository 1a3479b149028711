/*
 * Turns a tap or a computer signal on a unit card into a unit on the field. Choosing a card drops
 * the earlier choice and lights its side's zones; once Aktiv_ZV is also set, the card's next step
 * tries the landing, paying from the HQ's fuel and the group's count. A finished or refused
 * landing clears Aktiv and Aktiv_ZV on the cards of both sides, so no choice outlives its attempt.
 */
#include "battle/cards.h"

#include "battle/field_state.h"
#include "battle/field_zones.h"
#include "battle/later.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

// A class 9 unit with 5 moves keeps 5 when the full fuel is 12 or 15, but gets 4 when it is 8. A
// unit with 0 moves stays at 0.
int landing_moves(int skor, int klass, int max_toplivo) {
  bool suits = false;
  switch (max_toplivo) {
    case 8:
      suits = klass >= 1 && klass <= 3;
      break;  // infantry division
    case 12:
      suits = klass >= 6 && klass <= 11;
      break;  // main division
    case 15:
      suits = klass == 9;
      break;  // armored division: heavy tanks
    default:
      break;  // rear division: none
  }
  return suits ? skor : std::max(0, skor - 1);
}

namespace {

void clear_choice(World& w) {
  w.each<ob_Osn_Ikon_Vigruzki>([](ob_Osn_Ikon_Vigruzki& c) {
    c.Aktiv_ZV = 0;
    c.Aktiv = 0;
  });
  light_zones(w, 0, false);
}

// The landing point this card's unit may take: the newest on a zone of its own side. Any other
// point is dropped, so that the new unit cannot take it.
ob_Kontrol_Visadki* own_landing_point(World& w, int side) {
  ob_Kontrol_Visadki* own = nullptr;
  w.each<ob_Kontrol_Visadki>([&](ob_Kontrol_Visadki& p) {
    if (p.Igrok != side) {
      p.destroy();
      return;
    }
    // Each match replaces the one before it, so at most one point is left; the result is null if
    // the side has none.
    if (own) own->destroy();
    own = &p;
  });
  return own;
}

}  // namespace

bool ob_Osn_Ikon_Vigruzki::can_pay() const {
  const BattleHqFields* hq = battle_hq_fields(world(), side());
  return Kollich > 0 && hq && hq->Toplivo >= Cena;
}

void ob_Osn_Ikon_Vigruzki::on_create() {
  Vernut_v = Klass = Arta = 0;
  Name_Un_Ru.clear();
  Name_Un_En.clear();
  Atak = BB = Vistr = HP = Bron = Skor = Kollich = Cena = Vess = opit = 0;
  ris_Ob_Issledovania = -1;
  Skil_1 = Skil_2 = iden_At = iden_Ob = 0;
  Aktiv = Aktiv_ZV = Aktiv_Blok = Signal_AI = 0;
  x_skil_1 = 62;
  y_skil_1 = 82;
  x_skil_2 = 166;
  y_skil_2 = 94;
  raz_skil = 0.8;
  xto_M = x;
  yto_M = y;
  depth = kCardDepth;
  sprite_index = spr("ris_Papka_Delo_3");
}

void ob_Osn_Ikon_Vigruzki::on_step() {
  if (Aktiv_Blok > 0) --Aktiv_Blok;
}

void ob_Osn_Ikon_Vigruzki::side_step() {
  // The qualified name matters: a plain on_step() would go to the side class's override, which
  // calls side_step() again without end.
  ob_Osn_Ikon_Vigruzki::on_step();
  World& w = world();
  if (side_to_move(w) == side() && !computer_plays_side(w, side())) {
    if (menu_mode(w) == 2) {
      x = xto_M;
      y = yto_M;
    }
  } else {
    x = kParkedX;
    y = kParkedY;
  }
  // Landing comes before the signal, and choose() resets Aktiv_ZV, so a card chosen by signal
  // cannot land in the same step.
  if (Aktiv == 1 && Aktiv_ZV == 1) land();
  if (Signal_AI == 1) {
    if (Aktiv_Blok == 0 && input_lock(w) == 0 && can_pay()) choose();
    // A refused signal is dropped too, not kept until the card can be paid for.
    Signal_AI = 0;
  }
}

void ob_Osn_Ikon_Vigruzki::land() {
  World& w = world();
  ob_Kontrol_Visadki* point = own_landing_point(w, side());
  // A landing that cannot be paid, or has no landing point of its own side, is dropped whole:
  // the choice goes, and no later landing of either side can take the point.
  if (!can_pay() || !point || side_to_move(w) != side()) {
    if (point) point->destroy();
    clear_choice(w);
    return;
  }
  BattleHqFields* hq = battle_hq_fields(w, side());
  hq->Toplivo -= Cena;
  // Counted down before the copy below, so a group of 3 gives its new unit a Kollich of 2.
  --Kollich;
  ob_Osn_Units* u = side() == 1 ? static_cast<ob_Osn_Units*>(w.create<ob_Unit_At>(x, y))
                                : static_cast<ob_Osn_Units*>(w.create<ob_Unit_Ob>(x, y));
  u->x = point->x;
  u->y = point->y;
  arm_unit(*u, {Klass, Arta, Atak, BB, Vistr, HP, Bron, Skor});
  u->Skor = landing_moves(Skor, Klass, hq->max_Toplivo);  // max_Skor stays the full value
  u->Kollich = Kollich;
  u->ris_Ob_Issledovania = ris_Ob_Issledovania;
  u->opit = opit;
  u->Skil_1 = Skil_1;
  u->Skil_2 = Skil_2;
  u->iden_At = iden_At;
  u->iden_Ob = iden_Ob;
  clear_choice(w);
}

void ob_Osn_Ikon_Vigruzki::tap() {
  World& w = world();
  if (menu_mode(w) == 2 && side_to_move(w) == side() && Aktiv_Blok == 0 && input_lock(w) == 0 &&
      can_pay())
    choose();
}

void ob_Osn_Ikon_Vigruzki::choose() {
  World& w = world();
  w.each<ob_Osn_Units>([](ob_Osn_Units& u) {
    u.snat_oborony = 0;
    u.Aktiv_Go = 0;
    u.Aktiv_IDTI = 0;
    u.Aktiv_At = 0;
    u.Aktiv_Skil_Vibor = 0;
  });
  later::FZB_2_N_Spec_Spos.set_all(w, 0);
  remove_markers(w);
  // Must come before the two lines below, since it also resets this card and puts the zones out.
  clear_choice(w);
  Aktiv = 1;
  light_zones(w, side(), true);
}

void ob_Osn_Ikon_Vigruzki::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Vernut_v, Klass, Arta, Name_Un_Ru, Name_Un_En, Atak, BB, Vistr, HP, Bron, Skor,
                  Kollich, Cena, Vess, opit, Skil_1);
  STALVORN_FIELDS(a, Skil_2, iden_At, iden_Ob, xto_M, yto_M, Aktiv, Aktiv_ZV, Aktiv_Blok, Signal_AI,
                  x_skil_1, y_skil_1, x_skil_2, y_skil_2, raz_skil);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
}

}  // namespace battle
