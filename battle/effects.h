#pragma once
// Battle effects that live a few frames at a point and remove themselves: the hit puffs graded by
// the weight of a shot, the smoke and blast of a dying unit, and the one-frame fog signal.
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/particle_presets.h"

namespace battle {
// Effects draw over the units (and their particles with them).
inline constexpr int kEffectDepth = -200000;
// The box the markers and the fog tiles meet: a dying unit's hex.
inline constexpr int kDeathBoxWidth = 120;
inline constexpr int kDeathBoxHeight = 90;
// The fog signal's box reaches the fog tiles of the hex and its six neighbours, as far as the
// unit's own sight did, and no farther.
inline constexpr int kFogSignalWidth = 230;
inline constexpr int kFogSignalHeight = 160;
}  // namespace battle

// A hit effect: builds its preset on creation and bursts it in its second update.
class HitEffect : public stalvorn::Instance {
 public:
  int taimer = 0;
  ParticleHandles fx;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

 protected:
  virtual int preset() const = 0;
  virtual int bursts() const { return 1; }
};

// Rifle dust.
class ob_Effekt_Puli : public HitEffect {
  STALVORN_TYPE(ob_Effekt_Puli, stalvorn::Instance)
 protected:
  int preset() const override { return pp_At_Pyl; }
  int bursts() const override { return 5; }
};
// Small blast: light and medium shells.
class ob_Effekt_LP : public HitEffect {
  STALVORN_TYPE(ob_Effekt_LP, stalvorn::Instance)
 protected:
  int preset() const override { return pp_At_Mal_Vzriv; }
};
// Big blast: heavy shells (and the rockets' preset).
class ob_Effekt_TP : public HitEffect {
  STALVORN_TYPE(ob_Effekt_TP, stalvorn::Instance)
 protected:
  int preset() const override { return pp_At_Bol_Vzriv; }
};
// Extra blast: super-heavy shells.
class ob_Effekt_STP : public HitEffect {
  STALVORN_TYPE(ob_Effekt_STP, stalvorn::Instance)
 protected:
  int preset() const override { return pp_At_Extra_Vzriv; }
};

// A unit dying: eleven frames of smoke, two bursts each, then one final blast. The smoke's
// preset, the sounds and the blast are each kind's own.
class DeathEffect : public stalvorn::Instance {
 public:
  int Aktiv_T = 10;  // frames left before the final blast
  ParticleHandles fx;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

 protected:
  virtual void start() = 0;  // its sound and its presets
  virtual void smoke() = 0;  // one burst of its smoke
  virtual void blast() = 0;  // the end
};

// A vehicle: the fire's sound at once, the wreck blowing up with its own at the end.
class ob_Effekt_D : public DeathEffect {
  STALVORN_TYPE(ob_Effekt_D, stalvorn::Instance)
 protected:
  void start() override;
  void smoke() override;
  void blast() override;
};

// An infantry unit (classes 1 to 3): its cry at once, a silent burst at the end.
class ob_Effekt_D_Inf : public DeathEffect {
  STALVORN_TYPE(ob_Effekt_D_Inf, stalvorn::Instance)
 protected:
  void start() override;
  void smoke() override;
  void blast() override;
};

// Created by a dying unit of the side to move in every frame of its death: the fog tiles that
// meet it in that frame's overlaps cover their hexes again, and it removes itself in its first
// update, the next frame.
class ob_da_tuman : public stalvorn::Instance {
  STALVORN_TYPE(ob_da_tuman, stalvorn::Instance)
 public:
  int Taim_D = 0;
  void on_create() override;
  void on_step() override { destroy(); }
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

namespace battle {
// The hit effect of a shot at a hex: placed anywhere within 20 px of its centre in x and y.
// `type_name` is one of ob_Effekt_Puli, _LP, _TP, _STP.
stalvorn::Instance* hit_effect_at(stalvorn::World& w, const char* type_name, double hex_x,
                                  double hex_y);
// The death effect of a unit of a class: the infantry one for classes 1 to 3.
stalvorn::Instance* death_effect(stalvorn::World& w, int klass, double x, double y);
}  // namespace battle
