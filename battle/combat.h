#pragma once
// The exchange of fire: the firing data a unit hands on, the shot timer and hit shared by the
// attack marker and the counter-attack marker, the counter-attack marker and the after-attack
// report.
#include "platform/world.h"

class ob_Osn_Units;

namespace battle {

// The light grey of muzzle smoke and launch trails.
constexpr int kSmokeColour = 12632256;

// Attack_Order: what a unit hands to its attack markers, to the fog tiles for area fire and to
// its counter-attack marker.
struct AttackOrder {
  int Igrok = 0;  // side of the shooter
  int BB = 0, Atak = 0, Vistr = 0;
  int Aktiv_KA_x = 0, Aktiv_KA_y = 0;  // the firing hex
  int Klass = 0;
  int cirk_vistr_min = 0;  // muzzle-smoke facing, 1 right, 2 left; 0 on area fire
  int Arta = 0;
  int skil_Fugas = 0, skil_Snaip = 0, skil_Manevr = 0, skil_Nastup = 0, skil_Podderg = 0;
  int skil_Maskirovka = 0, skil_Roketi = 0, skil_M4A2 = 0;
  int OPArt_Stop = 0, OPArt_Go = 0;  // Artillery_Reload to start after the attack

  void order_fields(stalvorn::Archive& a);
};

// The order a unit gives at selection (direct fire; the area-fire flags are added by the caller).
AttackOrder attack_order_of(const ob_Osn_Units& u);

// What the attack marker and the counter-attack marker share: the preview against the unit on
// the hex, the shot timer with its effects, and the hit. Not an object type of its own.
class ShotMarker : public stalvorn::Instance, public AttackOrder {
 public:
  int Aktiv_D = 0;      // 2: remove yourself (ignored while the attack runs)
  int Aktiv_ATAKA = 0;  // 1 while the attack runs
  int Taim_Atak = 0;    // frames since the last shot
  int NanestiYron = 0;  // a shot is due in this frame
  int Prov_Stolk = 0;   // a target was found on the hex
  int Taim_Prov_Stolk = 0;
  int Proschet_BB = 0, Proschet_At = 0;  // unpierced armour, per-shot damage (the preview)
  int razvorot = 0;                      // muzzle-smoke facing: 1 right, -1 left, 0 none
  int x_at_koor = 12, y_at_koor = 5;
  int Raschet_Sound = 1;  // 1 until the shot sound is chosen
  int Tek_Sound = -1;
  // Whether a unit stood on the hex in the last overlap pass; a running attack whose target is
  // gone ends instead of holding the battle lock.
  int target_seen = 0;

  void fields(stalvorn::Archive& a) override;
  void on_draw(stalvorn::Canvas& c) override;

 protected:
  void take_shape();
  // Frames lived, and the removal request of a marker that found no target in two frames.
  void validity_step();
  // The shot timer of a running attack; razvorot is the facing of this shot's smoke.
  void shot_timer(bool direct_fire, int facing);
  // The preview against the unit on the hex.
  void preview_against(const ob_Osn_Units& target);
  // Applies a due shot to the target; true when the target has fallen.
  bool apply_due_shot(ob_Osn_Units& target);
  // Is the marker overlapping a dying unit's explosion?
  bool is_death_effect(const stalvorn::Instance& other) const;
  // One frame without a target on the hex while the attack runs, after the first two frames.
  bool target_lost();
  virtual void end_attack(bool killed) = 0;
};

}  // namespace battle

// The target's answer (and a defender's reaction fire): all its shots at the attacker's hex.
class ob_Osn_Znach_KontAt_Un : public battle::ShotMarker {
  STALVORN_TYPE(ob_Osn_Znach_KontAt_Un, stalvorn::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;

 protected:
  void end_attack(bool killed) override;

 private:
  void end_without_effect();
};

// Settles the shooter once its attack is over: shots, moves, reload, advance, conversion, kill
// bonus, reselection. Lives one frame.
class ob_Otchet_Ataki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Otchet_Ataki, stalvorn::Instance)
 public:
  int Aktiv_KA_x = 0, Aktiv_KA_y = 0;  // the target hex
  int Unit_D = 0;
  int skil_Nastup = 0;
  int Klass = 0;
  int skil_Manevr = 0, skil_M4A2 = 0;
  int OPArt_Stop = 0, OPArt_Go = 0;
  int sozda_klik = 1;
  int frames_lived = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;

 private:
  void settle(ob_Osn_Units& u);
};
