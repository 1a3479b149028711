// The shot timer, the hit and the preview that the attack marker and the counter-attack marker
// share.
#include <string>

#include "battle/combat.h"
#include "battle/effects.h"
#include "battle/float_icons.h"
#include "battle/markers_art.h"
#include "battle/rules.h"
#include "battle/sounds.h"
#include "battle/units.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "shell/draw_helpers.h"

using namespace stalvorn;

namespace battle {

namespace {

constexpr int kShotLock = 4;

// Puffs in a widening fan: the nearest 30 px ahead on the firing row, the farthest at the
// grade's reach and spread.
void muzzle_puffs(World& w, double fx, double fy, int facing, const MuzzleSmoke& m) {
  // The fraction t runs from 0 at the first puff to 1 at the last, and a lone puff takes 0, which
  // avoids dividing by zero. With 3 puffs, reach 90 and spread 11, the puffs lie 30, 60 and 90 px
  // ahead and 1, -6 and 11 px off the row.
  for (int i = 0; i < m.puffs; ++i) {
    const double t = m.puffs > 1 ? static_cast<double>(i) / (m.puffs - 1) : 0;
    const double ahead = 30 + t * (m.reach - 30);
    const double off = (1 + t * (m.spread - 1)) * (i % 2 == 0 ? 1 : -1);
    w.particles().effect(Particles::ef_smoke, fx + facing * ahead, fy + off, 0, kSmokeColour);
  }
}

}  // namespace

void AttackOrder::order_fields(Archive& a) {
  STALVORN_FIELDS(a, Igrok, BB, Atak, Vistr, Aktiv_KA_x, Aktiv_KA_y, Klass, cirk_vistr_min, Arta,
                  skil_Fugas, skil_Snaip, skil_Manevr, skil_Nastup, skil_Podderg);
  STALVORN_FIELDS(a, skil_Maskirovka, skil_Roketi, skil_M4A2, OPArt_Stop, OPArt_Go);
}

void ShotMarker::fields(Archive& a) {
  Instance::fields(a);
  order_fields(a);
  STALVORN_FIELDS(a, Aktiv_D, Aktiv_ATAKA, Taim_Atak, NanestiYron, Prov_Stolk, Taim_Prov_Stolk,
                  Proschet_BB, Proschet_At, razvorot, x_at_koor, y_at_koor, Raschet_Sound,
                  Tek_Sound);
  STALVORN_FIELDS(a, target_seen);
}

void ShotMarker::take_shape() {
  mask_index = marker_mask();
  overlaps_with<ob_Osn_Units>();
  overlaps_with<ob_Effekt_D_Inf>();
  overlaps_with<ob_Effekt_D>();
}

// Counting from 0, the first call changes nothing; from the second on, a marker whose Prov_Stolk
// is still 0 gets Aktiv_D = 2. The count stops at 5.
void ShotMarker::validity_step() {
  if (Taim_Prov_Stolk < 5) ++Taim_Prov_Stolk;
  if (Taim_Prov_Stolk > 1 && Prov_Stolk == 0) Aktiv_D = 2;
}

// Reading the answer also clears target_seen, so it must be set again before the next call, or an
// attack under way counts as lost.
bool ShotMarker::target_lost() {
  const bool lost = Aktiv_ATAKA == 1 && Taim_Prov_Stolk > 1 && target_seen == 0;
  target_seen = 0;
  return lost;
}

void ShotMarker::shot_timer(bool direct_fire, int facing) {
  World& w = world();
  set_input_lock(w, kShotLock);
  // Ten calls only renew the input lock; the eleventh fires and resets the count.
  if (++Taim_Atak <= 10) return;
  skr_opr_sound(Atak, BB, Klass, skil_Snaip, Raschet_Sound, Tek_Sound);
  if (direct_fire) {
    razvorot = facing;
    play_sound(w, shot_sound_name(Tek_Sound));
    const EffectGrades g = attack_effect_grades(Atak, BB);
    for (int grade = 1; grade <= 5; ++grade) {
      if (!g.on[grade]) continue;
      hit_effect_at(w, hit_effect_name(grade), x, y);
      muzzle_puffs(w, Aktiv_KA_x, Aktiv_KA_y, razvorot, muzzle_smoke(grade));
    }
  }
  // The damage is only marked as due here; apply_due_shot takes it from the target and lowers the
  // flag.
  NanestiYron = 1;
  Taim_Atak = 0;
}

// Must run before apply_due_shot, which takes the damage from Proschet_At. The badge shows the
// same number, before hit_points_per_shot adjusts it for skil_Snaip.
void ShotMarker::preview_against(const ob_Osn_Units& target) {
  const ShotDamage d = shot_damage(Atak, BB, target.Bron, skil_Fugas == 1);
  Proschet_BB = d.unpierced;
  Proschet_At = d.per_shot;
}

bool ShotMarker::apply_due_shot(ob_Osn_Units& target) {
  if (NanestiYron == 1) {
    const int taken = hit_points_per_shot(Proschet_At, skil_Snaip == 1);
    target.HP -= taken;
    float_damage(world(), x, y, -taken);
    --Vistr;
    NanestiYron = 0;
  }
  // Answers for the target's present HP even when no shot was due.
  return target.HP < 1;
}

bool ShotMarker::is_death_effect(const Instance& other) const {
  return other.is<ob_Effekt_D_Inf>() || other.is<ob_Effekt_D>();
}

void ShotMarker::on_draw(Canvas& c) {
  if (Prov_Stolk != 1) return;
  c.draw_sprite(marker_sprites().attack_badge, 0, x, y);
  const std::string n = std::to_string(Proschet_At);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  const double tx = x + x_at_koor, ty = y + y_at_koor;
  c.set_colour(c_white);
  // Four white copies, each 2 px off, form an outline and must come before the number itself.
  for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
    c.draw_text(tx + dx, ty + dy, n);
  skr_Draw_Text(c, tx, ty, n, c_red, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

}  // namespace battle
