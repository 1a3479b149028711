// ob_Osn_Units and the two side parents: creation, the frame order every unit shares, the move,
// the advance, death and the return to the cards at the battle's end.
#include "battle/units.h"

#include <algorithm>
#include <cmath>

#include "battle/camera.h"
#include "battle/cards.h"
#include "battle/effects.h"
#include "battle/field_zones.h"
#include "battle/later.h"
#include "battle/sounds.h"
#include "battle/unit_rules.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"

using stalvorn::World;

namespace battle {

int input_lock(const World& w) { return later::Aktiv_Blok.get(w, 0); }

void set_input_lock(World& w, int frames) {
  later::Aktiv_Blok.set(later::ob_IV_Obnovit.first(w), frames);
}

int side_to_move(const World& w) { return later::Igrok.get(w, 1); }

int computer_to_move(const World& w) { return later::funkc.get(w, 0); }

int battle_end_phase(const World& w) { return later::Stop_Boi.get(w, 0); }

bool computer_plays(const World& w) { return later::ob_Osn_AI_ZB.count(w) > 0; }

bool computer_plays_side(const World& w, int side) {
  // Every side other than 1 is answered as side 2.
  return side == 1 ? later::ob_AI_Atak.count(w) > 0 : later::ob_AI_Obor.count(w) > 0;
}

bool mission_running(const World& w) { return later::ob_Osn_Miss.count(w) == 1; }

void set_all_unit_locks(World& w, int frames) {
  w.each<ob_Osn_Units>([frames](ob_Osn_Units& u) { u.Aktiv_Blok = frames; });
}

// Aktiv_K_At, skil_Nastup and POVTOR_HODA are left alone, so a counter-attack request, a running
// advance or a pending reselection survives the clearing.
void clear_order_flags(World& w) {
  w.each<ob_Osn_Units>([](ob_Osn_Units& u) {
    u.Aktiv_Go = 0;
    u.Aktiv_IDTI = 0;
    u.Aktiv_At = 0;
    u.Aktiv_Skil_Vibor = 0;
    u.Aktiv_ATAKA = 0;
    u.snat_oborony = 0;
    u.Prov_Skill_F2 = 0;
    u.Prov_Skill_F3 = 0;
    u.signal_OA_F1 = 0;
    u.signal_OA_F1_D = 0;
  });
}

ob_Osn_Units* battle_hq(World& w, int side) {
  if (side == 1) return w.first<ob_Osn_Unit_At_Schtab>();
  if (side == 2) return w.first<ob_Osn_Unit_Ob_Schtab>();
  return nullptr;
}

// Finds the same object as battle_hq, but as its second base class, so the two pointers must not
// be reinterpreted as one another.
BattleHqFields* battle_hq_fields(World& w, int side) {
  if (side == 1) return w.first<ob_Osn_Unit_At_Schtab>();
  if (side == 2) return w.first<ob_Osn_Unit_Ob_Schtab>();
  return nullptr;
}

ob_Osn_Units* unit_at(World& w, double x, double y) { return w.at_point<ob_Osn_Units>(x, y); }

// Skills, kill value, card numbers, names and picture are not in UnitStats and keep what they
// held.
void arm_unit(ob_Osn_Units& u, const UnitStats& s) {
  u.Klass = s.Klass;
  u.Arta = s.Arta;
  u.Atak = u.max_Atak = s.Atak;
  u.BB = u.max_BB = s.BB;
  u.Vistr = u.max_Vistr = s.Vistr;
  u.HP = u.max_HP = s.HP;
  u.Bron = u.max_Bron = s.Bron;
  u.Skor = u.max_Skor = s.Skor;
}

}  // namespace battle

bool ob_Osn_Units::is_hq() const {
  return is<ob_Osn_Unit_At_Schtab>() || is<ob_Osn_Unit_Ob_Schtab>();
}

// A unit at y 560 gets -560 and covers one at y 385, which gets -385; kMovingDepth puts a walking
// unit in front of both.
int ob_Osn_Units::resting_depth() const { return -static_cast<int>(std::lround(y)); }

void ob_Osn_Units::on_create() {
  Dzot = 0;
  Oborona_Aktiv = 0;
  Aktiv_Skill_F2 = 1;
  Aktiv_Skill_F3 = 1;
  Perezar_RG = 0;
  Skorost_Perezar_Arta_St = 0;
  Skorost_Perezar_Arta_Go = 0;
  Aktiv_Vid_Tumsn_Voini = 0;
  Aktiv_T_D = 12;
  Aktiv_Blok = 0;
  xto = x;
  yto = y;
  World& w = world();
  const ob_Parametri_Games_Sxvatka* params = w.first<ob_Parametri_Games_Sxvatka>();
  // Without a parameters object the difficulty passed is not looked at: the factor is 5.3 in a
  // quick battle, otherwise 1.7.
  kof_Opita = battle::experience_factor(params != nullptr, params ? params->Slog : 0,
                                        battle::later::ob_Parametri_Bistr_Boi.count(w) > 0);
  mask_index = stalvorn::Assets::get().find_sprite("msk_Battle_Unit");
  depth = resting_depth();
}

// The order matters: movement comes before the unit's own lock counts down, and death before the
// battle's end is tested. Requests raised by orders are answered in between, and reselection comes
// last, when the unit is known to be alive.
void ob_Osn_Units::on_step() {
  World& w = world();
  // An advance takes precedence: while skil_Nastup is 1 the ordinary move is held back, so the two
  // never pull the unit towards different targets in one frame.
  if (skil_Nastup == 0 && Aktiv_Go == 1) move_step();
  if (Aktiv_Blok > 0) --Aktiv_Blok;
  if (HP < 1) death_step();
  if (Aktiv_K_At == 1) battle::counter_attack_order(*this);
  if (skil_Nastup == 1) advance_step();
  battle::class_ability_request(*this);
  battle::grenade_request(*this);
  // Cleared after grenade_request has had its one look, so a press counts for a single frame.
  Prov_Skill_F3 = 0;
  if (Taim_Not_Klik_Sk > 0) --Taim_Not_Klik_Sk;
  if (Taim_Not_Klik_At > 0) --Taim_Not_Klik_At;
  if (Taim_Not_Klik_Oborona > 0) --Taim_Not_Klik_Oborona;
  if (Igrok == battle::side_to_move(w) && !battle::computer_plays(w)) Aktiv_Vid_Tumsn_Voini = 1;
  battle::defence_requests(*this);
  if (Oborona_Aktiv == 1 && battle::input_lock(w) == 0) battle::reaction_scan(*this);
  // A unit whose countdown ran out this frame is already booked as a loss: it returns nothing.
  if (alive() && battle::later::ob_FZB_7.count(w) > 0 && battle::battle_end_phase(w) == 1)
    battle_end_return();
  // battle_end_return destroys the unit too, so this second test keeps a unit that has just gone
  // back to its card from being selected again.
  if (!alive()) return;
  // move_step renews the battle lock on each walking frame, so the reselection waits until the
  // walk is over and the lock has run out.
  if (POVTOR_HODA == 1 && battle::input_lock(w) == 0) {
    skr_ZB_Vibor_Unita(*this, false);
    // Selection by a player may raise the unit in the drawing order; this puts it back to its
    // place by y.
    depth = resting_depth();
    POVTOR_HODA = 0;
  }
  if (Signal_Aktiv_AI == 3) computer_self_selection();
  if (Taim_Slip > 1) {
    Skor = 0;
    Vistr = 0;
    Taim_Slip = 0;
  }
}

// Aktiv_IDTI marks the first frame of a move: the cost, the sound and the later reselection are
// booked once, however many frames the walk then takes.
void ob_Osn_Units::move_step() {
  World& w = world();
  if (Aktiv_IDTI == 1) {
    // A unit with this skill gives up its remaining shots by moving.
    if (has_skill(battle::kSkillHeavy)) Vistr = 0;
    const ob_Sistem* sys = w.first<ob_Sistem>();
    if (sys && sys->Audio == 1 && Aktiv_Vid_Tumsn_Voini == 1) {
      Tek_Sound = battle::move_sound(Klass, Tek_Sound, [&w] { return w.random(100); });
      w.audio().play(battle::move_sound_name(Tek_Sound));
    }
    --Skor;
    POVTOR_HODA = 1;
    Aktiv_IDTI = 0;
  }
  // The limit equals the longest step, so the unit cannot overshoot. From 25 px away it walks to
  // 15, then to 5, and the third frame sets it exactly on the target.
  if (stalvorn::point_distance(x, y, xto, yto) > 10) {
    step_straight(xto, yto);
    battle::set_all_unit_locks(w, 6);
    battle::set_input_lock(w, 5);
    Taim_Slip = 0;
    depth = kMovingDepth;
  } else {
    x = xto;
    y = yto;
    depth = resting_depth();
  }
}

// Nothing on the field is solid to a unit (the hexes it may enter are the markers' test), so a
// move is a straight walk of 10 px a frame.
void ob_Osn_Units::step_straight(double tx, double ty) {
  const double d = stalvorn::point_distance(x, y, tx, ty);
  // Already on the target: the divisions below would be by zero.
  if (d <= 0) return;
  const double len = std::min(10.0, d);
  x += (tx - x) / d * len;
  y += (ty - y) / d * len;
}

// Uses no move from Skor and plays no sound, unlike move_step.
void ob_Osn_Units::advance_step() {
  World& w = world();
  if (stalvorn::point_distance(x, y, Aktiv_KA_x, Aktiv_KA_y) > 10) {
    step_straight(Aktiv_KA_x, Aktiv_KA_y);
    battle::set_input_lock(w, 3);
    battle::set_all_unit_locks(w, 3);
    depth = kMovingDepth;
  } else {
    // The move target must follow the unit, or move_step would walk it back to the old one while
    // Aktiv_Go is still 1.
    xto = Aktiv_KA_x;
    yto = Aktiv_KA_y;
    x = xto;
    y = yto;
    skil_Nastup = 0;
    depth = resting_depth();
  }
}

// Runs once a frame while HP is below 1. From 12, the effect appears on the third frame and the
// unit is destroyed on the twelfth; the battle lock is renewed throughout.
void ob_Osn_Units::death_step() {
  World& w = world();
  battle::set_input_lock(w, 4);
  if (Aktiv_T_D == 10) battle::death_effect(w, Klass, x, y);
  --Aktiv_T_D;
  if (Aktiv_T_D < 1) destroy();
}

// Adds the unit to the first card of its side with the same number, then removes it from the field
// whether or not a card was found. Card number 0, as an HQ has, matches nothing.
void ob_Osn_Units::battle_end_return() {
  if (returned_to_card == 0) {
    returned_to_card = 1;
    const int card = card_number();
    bool given = false;
    world().each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& c) {
      const int number = Igrok == 1 ? c.iden_At : c.iden_Ob;
      if (!given && card >= 1 && c.side() == Igrok && number == card) {
        ++c.Kollich;
        given = true;
      }
    });
  }
  destroy();
}

void ob_Osn_Units::computer_self_selection() {
  World& w = world();
  if (Igrok == battle::side_to_move(w) && battle::input_lock(w) == 0 && Aktiv_Blok == 0)
    skr_ZB_Vibor_Unita(*this, true);
  // Cleared even when the selection was refused: the signal is one attempt, and the sender must
  // raise it again.
  Signal_Aktiv_AI = 0;
}

void ob_Osn_Units::on_tap_released() {
  World& w = world();
  if (battle::computer_to_move(w) != 0) return;
  skr_ZB_Vibor_Unita(*this, false);
  // The name is shown for any visible unit, even one whose selection was refused, but an unseen
  // unit does not give its name away.
  if (Aktiv_Vid_Tumsn_Voini == 1 && battle::mission_running(w)) {
    if (battle::ob_Disk_Miss* disk = w.first<battle::ob_Disk_Miss>()) {
      disk->Name_Un_Ru = Name_Un_Ru;
      disk->Name_Un_En = Name_Un_En;
      disk->Taim = 100;
    }
  }
}

void ob_Osn_Units::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Klass, Arta, Atak, max_Atak, BB, max_BB, Vistr, max_Vistr, HP, max_HP, Bron,
                  max_Bron, Skor, max_Skor, Skil_1, Skil_2);
  STALVORN_FIELDS(a, opit, iden_At, iden_Ob, Name_Un_Ru, Name_Un_En, Kollich);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
  STALVORN_FIELDS(a, Dzot, Oborona_Aktiv, Aktiv_Skill_F2, Aktiv_Skill_F3, Perezar_RG,
                  Skorost_Perezar_Arta_St, Skorost_Perezar_Arta_Go, Aktiv_Vid_Tumsn_Voini,
                  kof_Opita, Cvet_Rassi_1, Cvet_Rassi_2, xto, yto, Aktiv_KA_x, Aktiv_KA_y, KA_x);
  STALVORN_FIELDS(a, KA_y, coordx, coordy, Tek_Sound);
  STALVORN_FIELDS(a, Aktiv_Go, Aktiv_IDTI, Aktiv_At, Aktiv_Skil_Vibor, Aktiv_ATAKA, snat_oborony,
                  Prov_Skill_F2, Prov_Skill_F3, signal_OA_F1, signal_OA_F1_D, Aktiv_K_At,
                  skil_Nastup, POVTOR_HODA, Aktiv_Topl, Aktiv_Opit, Aktiv_PZX);
  STALVORN_FIELDS(a, Aktiv_PZ_Kontr_Ataki, Signal_Aktiv_AI);
  STALVORN_FIELDS(a, Aktiv_Blok, Aktiv_T_D, Taim_Not_Klik_Sk, Taim_Not_Klik_At,
                  Taim_Not_Klik_Oborona, Taim_Slip, Igrok, Vrag_Un, storona, cirk_vistr_min,
                  returned_to_card);
}

// ---- Side parents ----

namespace {

// HP is 0 from here until the creator fills it in; a unit still at 0 on its first update would
// start its death countdown.
void zero_model_data(ob_Osn_Units& u) {
  u.Klass = u.Arta = u.Atak = u.max_Atak = u.BB = u.max_BB = 0;
  u.Vistr = u.max_Vistr = u.HP = u.max_HP = u.Bron = u.max_Bron = 0;
  u.Skor = u.max_Skor = u.Skil_1 = u.Skil_2 = u.opit = u.Kollich = 0;
  u.iden_At = u.iden_Ob = 0;
  u.Aktiv_PZX = 0;
}

// A landing marker places every new unit of either side on itself.
void take_landing_position(ob_Osn_Units& u) {
  // The target moves along with the position, so that the unit does not set off for the place
  // where it was created.
  if (const battle::ob_Kontrol_Visadki* m = u.world().first<battle::ob_Kontrol_Visadki>()) {
    u.x = m->x;
    u.y = m->y;
    u.xto = u.x;
    u.yto = u.y;
    u.depth = u.resting_depth();
  }
}

}  // namespace

void ob_Osn_Units_At::on_create() {
  zero_model_data(*this);
  Igrok = 1;
  cirk_vistr_min = 1;
  ob_Osn_Units::on_create();
  take_landing_position(*this);
  Vrag_Un = 2;
  storona = 1;
}

// storona also mirrors the drawing: the HP badge, at -62 for side 1, stands at +62 here.
void ob_Osn_Units_Ob::on_create() {
  zero_model_data(*this);
  Igrok = 2;
  cirk_vistr_min = 2;
  ob_Osn_Units::on_create();
  take_landing_position(*this);
  Vrag_Un = 1;
  storona = -1;
}
