// The shot timer, the hit and the preview that the attack marker and the counter-attack marker
// share.
#include <string>

#include "battle/combat.h"
#include "battle/combat_pending.h"
#include "battle/markers_art.h"
#include "battle/rules.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "shell/draw_helpers.h"
#include "shell/settings.h"

using namespace stalvorn;
namespace pending = battle::pending;

namespace battle {

namespace {

constexpr int kShotLock = 4;

const LateType* hit_effect(int grade) {
  switch (grade) {
    case 1:
      return &pending::ob_Effekt_Puli;
    case 2:
    case 3:
      return &pending::ob_Effekt_LP;
    case 4:
      return &pending::ob_Effekt_TP;
    case 5:
      return &pending::ob_Effekt_STP;
    default:
      return nullptr;
  }
}

bool sound_on(const World& w) {
  const auto* s = w.first<ob_Sistem>();
  return s && s->Audio == 1;
}

// The shot sound of the strongest grade the shot passes; silent where the sound set lacks it.
int shot_sound(const EffectGrades& g) {
  for (int grade = 5; grade >= 1; --grade)
    if (g.on[grade]) return Assets::get().find_sound("sn_Vistrel_" + std::to_string(grade));
  return -1;
}

// Puffs in a widening fan: the nearest 30 px ahead on the firing row, the farthest at the
// grade's reach and spread.
void muzzle_puffs(World& w, double fx, double fy, int facing, const MuzzleSmoke& m) {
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
  for (const LateType* t : {&pending::ob_Effekt_D_Inf, &pending::ob_Effekt_D})
    if (const TypeInfo* info = t->info(world())) overlaps_with(*info);
}

void ShotMarker::validity_step() {
  if (Taim_Prov_Stolk < 5) ++Taim_Prov_Stolk;
  if (Taim_Prov_Stolk > 1 && Prov_Stolk == 0) Aktiv_D = 2;
}

bool ShotMarker::target_lost() {
  const bool lost = Aktiv_ATAKA == 1 && Taim_Prov_Stolk > 1 && target_seen == 0;
  target_seen = 0;
  return lost;
}

void ShotMarker::shot_timer(bool direct_fire, int facing) {
  World& w = world();
  set_input_lock(w, kShotLock);
  if (++Taim_Atak <= 10) return;
  const EffectGrades g = attack_effect_grades(Atak, BB);
  if (Raschet_Sound == 1) {
    Tek_Sound = shot_sound(g);
    Raschet_Sound = 0;
  }
  if (direct_fire) {
    razvorot = facing;
    if (sound_on(w) && Tek_Sound >= 0) w.audio().play(Assets::get().sound_row(Tek_Sound).name);
    for (int grade = 1; grade <= 5; ++grade) {
      if (!g.on[grade]) continue;
      if (const LateType* e = hit_effect(grade))
        e->create(w, x - 20 + w.random(40), y - 20 + w.random(40));
      muzzle_puffs(w, Aktiv_KA_x, Aktiv_KA_y, razvorot, muzzle_smoke(grade));
    }
  }
  NanestiYron = 1;
  Taim_Atak = 0;
}

void ShotMarker::preview_against(const ob_Osn_Units& target) {
  const ShotDamage d = shot_damage(Atak, BB, target.Bron, skil_Fugas == 1);
  Proschet_BB = d.unpierced;
  Proschet_At = d.per_shot;
}

bool ShotMarker::apply_due_shot(ob_Osn_Units& target) {
  if (NanestiYron == 1) {
    const int taken = hit_points_per_shot(Proschet_At, skil_Snaip == 1);
    target.HP -= taken;
    if (Instance* n = pending::ob_Effekt_LvL.create(world(), x, y))
      pending::Effekt_LvL.set(n, -taken);
    --Vistr;
    NanestiYron = 0;
  }
  return target.HP < 1;
}

bool ShotMarker::is_death_effect(const Instance& other) const {
  return pending::ob_Effekt_D_Inf.holds(other) || pending::ob_Effekt_D.holds(other);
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
  for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
    c.draw_text(tx + dx, ty + dy, n);
  skr_Draw_Text(c, tx, ty, n, c_red, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// A change of n shown as n icons created together.
void float_icons(World& w, double x, double y, int kind, bool gain, int count) {
  for (int i = 0; i < count; ++i) {
    Instance* icon = pending::ob_Effekt_UB.create(w, x, y);
    (gain ? pending::Effekt_UB_Plus : pending::Effekt_UB_Min).set(icon, kind);
  }
}

}  // namespace battle
