/*
 * Runs short-lived battle effects as instances that count their own updates and then destroy
 * themselves. The two base classes hold the timing, and their subclasses supply presets, sounds
 * and bursts through virtual calls. Creation prepares the particle handles in fx, which the later
 * bursts reuse, so it has to come first. Two helpers at the end choose the effect's type or place
 * for the callers.
 */
#include "battle/effects.h"

#include "battle/sounds.h"
#include "platform/assets.h"

using stalvorn::Instance;

void HitEffect::on_create() {
  depth = battle::kEffectDepth;
  particle_preset_build(*this, fx, preset());
}

void HitEffect::on_step() {
  if (++taimer <= 1) return;
  for (int i = 0; i < bursts(); ++i) particle_burst(*this, fx, preset());
  destroy();
}

void HitEffect::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, taimer);
}

void DeathEffect::on_create() {
  depth = battle::kEffectDepth;
  mask_index = stalvorn::spr("msk_Effekt_D");
  Aktiv_T = 10;
  start();
}

void DeathEffect::on_step() {
  smoke();
  smoke();
  if (Aktiv_T > 0) {
    --Aktiv_T;
    return;
  }
  blast();
  destroy();
}

void DeathEffect::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_T);
}

void ob_Effekt_D::start() {
  battle::play_sound(world(), battle::kVehicleFireSound);
  skr_Effekt_D_Osn(*this, fx);
  skr_Effekt_Vzriv_Osn(*this, fx);
}

void ob_Effekt_D::smoke() { skr_Effekt_D(*this, fx); }

void ob_Effekt_D::blast() {
  battle::play_sound(world(), battle::kVehicleBlastSound);
  // The number of bursts is drawn once, when the loop starts, and then counted down.
  for (int i = particle_bursts_5_to_8(world()); i > 0; --i) skr_Effekt_Vzriv(*this, fx);
}

void ob_Effekt_D_Inf::start() {
  battle::play_sound(world(), battle::kInfantryDeathSound);
  skr_Effekt_D_Inf_Osn(*this, fx);
  skr_Effekt_Vzriv_Inf_Osn(*this, fx);
  skr_Effekt_Vzriv_Inf2_Osn(*this, fx);
}

void ob_Effekt_D_Inf::smoke() { skr_Effekt_D_Inf(*this, fx); }

void ob_Effekt_D_Inf::blast() {
  for (int i = 0; i < 5; ++i) {
    skr_Effekt_Vzriv_Inf(*this, fx);
    skr_Effekt_Vzriv_Inf2(*this, fx);
  }
}

void ob_da_tuman::on_create() { mask_index = stalvorn::spr("msk_da_tuman"); }

void ob_da_tuman::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim_D);
}

namespace battle {

Instance* hit_effect_at(stalvorn::World& w, const char* type_name, double hex_x, double hex_y) {
  // A draw of 0 puts the effect 20 px left of the centre, a draw of 30 puts it 10 px right; y has
  // a draw of its own.
  const double x = hex_x - 20 + w.random(40);
  const double y = hex_y - 20 + w.random(40);
  return w.create(type_name, x, y);
}

Instance* death_effect(stalvorn::World& w, int klass, double x, double y) {
  if (klass >= 1 && klass <= 3) return w.create<ob_Effekt_D_Inf>(x, y);
  // Any class outside 1 to 3, 0 included, gets the vehicle's effect.
  return w.create<ob_Effekt_D>(x, y);
}

}  // namespace battle
