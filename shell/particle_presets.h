#pragma once
// The game's particle effects: sixteen presets, each with its burst. An effect object keeps a
// ParticleHandles member, builds the presets it needs once in on_create and bursts them at its
// current position as often as it likes. Particles finish their lives after the object is gone.
//
//   class ob_Effekt_D : public Instance { ...
//     ParticleHandles fx;
//     void on_create() override { skr_Effekt_D_Osn(*this, fx); skr_Effekt_Vzriv_Osn(*this, fx); }
//     void on_step() override { skr_Effekt_D(*this, fx); skr_Effekt_D(*this, fx); ... }
//   };
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/instance.h"
#include "platform/particles.h"

// The six handle sets of one object: the plain one and the lettered ones.
enum class ParticleSet { plain = 0, s, t, k, f, r };
constexpr int kParticleSetCount = 6;

// What one preset gives its particle type and its emitter.
struct ParticlePresetRecord {
  std::string_view name;   // the preset operation, e.g. "skr_Effekt_ZV_Osn"
  std::string_view burst;  // its burst operation, e.g. "skr_Effekt_ZV"
  ParticleSet set;
  int burst_count;
  stalvorn::ParticleType type;
  double emitter_half_size = 4;
};

// The handles and values one preset leaves in its set (_sysabc, _partabc, _emiabc and the
// preset values). The runtime has one emitter per system, so the emitter is named by its system.
struct ParticleHandleSet {
  int sys = -1;     // _sysabc
  int part = -1;    // _partabc
  int emi = -1;     // _emiabc
  int preset = -1;  // index of the preset that wrote the set, -1 none
  ParticlePresetRecord values{};
  uint64_t serial = 0;  // the particle world the ids belong to
};

struct ParticleHandles {
  std::array<ParticleHandleSet, kParticleSetCount> sets;
  ParticleHandleSet& operator[](ParticleSet s) { return sets[static_cast<int>(s)]; }
  const ParticleHandleSet& operator[](ParticleSet s) const { return sets[static_cast<int>(s)]; }
};

// Index into the catalogue: the sixteen presets in the game's order, then the spark of
// ob_NIz_Iskri.
enum ParticlePresetId {
  pp_ZV, pp_At_Pyl, pp_At_Mal_Vzriv, pp_At_Bol_Vzriv, pp_At_Extra_Vzriv, pp_D, pp_Vzriv,
  pp_D_Inf, pp_Vzriv_Inf, pp_Vzriv_Inf2, pp_Obnarujen, pp_Ded_Chtaba, pp_Ded_Chtaba_B,
  pp_LvL_Up, pp_Stroika, pp_D_VneStr, pp_Iskri, kParticlePresetCount
};
const ParticlePresetRecord& particle_preset(int id);

// Builds a preset into its set of the object (a system at the object's depth, a type, an emitter).
void particle_preset_build(stalvorn::Instance& self, ParticleHandles& h, int id);
// Places the set's emitter on the 4-pixel square around the object and emits the set's burst.
// A set that was never built (a loaded save, say) is built with this preset first.
void particle_burst(stalvorn::Instance& self, ParticleHandles& h, int id);

// Presets, run in the creation handler.
void skr_Effekt_ZV_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Pyl_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Mal_Vzriv_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Bol_Vzriv_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Extra_Vzriv_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_D_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_D_Inf_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv_Inf_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv_Inf2_Osn(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Obnarujen_Osn(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Ded_Chtaba_Osn(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Ded_Chtaba_B_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_LvL_Up_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Stroika_Osn(stalvorn::Instance& self, ParticleHandles& h);
void skr_Eff_D_VneStr_Osn(stalvorn::Instance& self, ParticleHandles& h);

// Bursts, at the object's current position.
void skr_Effekt_ZV(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Pyl(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Mal_Vzriv(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Bol_Vzriv(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_At_Extra_Vzriv(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_D(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_D_Inf(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv_Inf(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Vzriv_Inf2(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Obnarujen(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Ded_Chtaba(stalvorn::Instance& self, ParticleHandles& h);
void scr_Effekt_Ded_Chtaba_B(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_LvL_Up(stalvorn::Instance& self, ParticleHandles& h);
void skr_Effekt_Stroika(stalvorn::Instance& self, ParticleHandles& h);
void skr_Eff_D_VneStr(stalvorn::Instance& self, ParticleHandles& h);

// "5 to 8 bursts": 4 plus a random real in [0, 4), rounded up.
int particle_bursts_5_to_8(stalvorn::World& w);

// One-shot spark: builds its own preset, emits two bursts of 2 and removes itself, all on
// creation, so it is never drawn; its sparks live 5 to 10 frames.
class ob_NIz_Iskri : public stalvorn::Instance {
  STALVORN_TYPE(ob_NIz_Iskri, stalvorn::Instance)
 public:
  ParticleHandles fx;
  void on_create() override;
  void on_draw(stalvorn::Canvas&) override {}
};

// Frames a researched card (250 by 220 from the caller's position) in 24 spark objects.
void skr_Effekt_Nauka(stalvorn::Instance& self);
