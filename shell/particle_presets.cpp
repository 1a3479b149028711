/*
 * Keeps a catalogue of particle effects and plays them for game objects. Building a preset finds
 * or creates its particle type and a system at the object's depth, then stores their ids in the
 * object's handles; a burst emits from those handles around the object's position. Types and
 * systems are shared between objects, so the handles only refer to them and do not own them. A
 * burst builds its preset itself when the handles are unset or stale. The catalogue is made once,
 * on first use, and is indexed by preset id.
 */
#include "shell/particle_presets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/world.h"

using stalvorn::Instance;
using stalvorn::ParticleType;
using stalvorn::Particles;

namespace {

// The catalogue fills this struct by position, so a field added or moved in the middle shifts
// every value after it in each entry.
struct Look {
  int shape;
  int c1, c2, c3;
  double a1, a2, a3;
  double size_min, size_max, size_wiggle;
  double scale;
  double orient_min, orient_max, orient_incr;
  double dir_min, dir_max, dir_incr, dir_wiggle;
  double speed_min, speed_max;
  int life_min, life_max;
  bool additive;
};

// Turns a Look into a full record. What a Look cannot set is fixed here for every preset: no
// growth, no change of speed and no gravity.
ParticlePresetRecord make(std::string_view name, std::string_view burst, ParticleSet set,
                          int count, const Look& l) {
  ParticlePresetRecord r;
  r.name = name;
  r.burst = burst;
  r.set = set;
  r.burst_count = count;
  ParticleType& t = r.type;
  t.shape = l.shape;
  t.colour[0] = l.c1, t.colour[1] = l.c2, t.colour[2] = l.c3;
  t.alpha[0] = l.a1, t.alpha[1] = l.a2, t.alpha[2] = l.a3;
  t.size_min = l.size_min, t.size_max = l.size_max, t.size_incr = 0, t.size_wiggle = l.size_wiggle;
  t.xscale = t.yscale = l.scale;
  t.orient_min = l.orient_min, t.orient_max = l.orient_max, t.orient_incr = l.orient_incr;
  t.orient_wiggle = 0, t.orient_relative = false;
  t.dir_min = l.dir_min, t.dir_max = l.dir_max, t.dir_incr = l.dir_incr, t.dir_wiggle = l.dir_wiggle;
  t.speed_min = l.speed_min, t.speed_max = l.speed_max, t.speed_incr = 0, t.speed_wiggle = 0;
  // With a gravity of 0 the direction has no effect; it matters only once a preset gets a pull.
  t.gravity = 0, t.gravity_dir = 270;
  t.life_min = l.life_min, t.life_max = l.life_max;
  t.additive = l.additive;
  // Half the side of the square that particles start in: 4 gives 8 by 8 pixels centred on the
  // object.
  r.emitter_half_size = 4;
  return r;
}

using namespace stalvorn;
// Colours hold red in the lowest byte, then green, then blue: kRed is 255, kGreen 255 * 256 and
// kBlue 255 * 65536, so kYellow, red plus green, is 65535.
constexpr int kSilver = 12632256, kGrey = 8421504, kYellow = 65535, kOchre = 1212120,
              kOrange = 33023, kPaleYellow = 8454143, kWhite = 16777215, kBlue = 16711680,
              kAzure = 16744448, kBrown = 16512, kDarkSlate = 3618605, kGreen = 65280,
              kSkyBlue = 16509024, kLightOrange = 4235519, kRed = 255;

// The position in this list is the preset's id, which particle_preset uses as an index. A new
// entry must therefore stand where its pp_ constant points, and reordering the entries would swap
// effects without an error.
std::vector<ParticlePresetRecord> build_catalogue() {
  using P = ParticleSet;
  // The three grades of blast differ only in size and direction.
  const Look blast{pt_shape_smoke, kYellow, kOrange, kSilver, 0.87, 0.65, 0.86, 0.9, 1.05, 0.5,
                   1, 82, 190, 94, 100, 100, 13, 6, 6, 10, 5, 10, true};
  Look big = blast;
  big.size_min = 1.9, big.size_max = 2.1, big.dir_min = 199, big.dir_max = 282;
  // Copied from big and not from blast, so it keeps the directions 199 to 282 and changes only the
  // size.
  Look extra = big;
  extra.size_min = 2.75, extra.size_max = 3.1;
  std::vector<ParticlePresetRecord> c;
  c.push_back(make("skr_Effekt_ZV_Osn", "skr_Effekt_ZV", P::plain, 7,
                   {pt_shape_cloud, kSilver, kGrey, 0, 0.37, 0.17, 0.39, 0.8, 1.2, 0.5, 2, 34, 71,
                    12, 98, 189, 48, 22, 5, 9, 20, 25, false}));
  // Directions are in degrees with 90 pointing up, so 75 to 105 is a narrow upward fan.
  c.push_back(make("skr_Effekt_At_Pyl_Osn", "skr_Effekt_At_Pyl", P::plain, 2,
                   {pt_shape_pixel, kYellow, kOchre, kSilver, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 75,
                    105, 0, 0, 2, 6, 17, 25, false}));
  c.push_back(make("skr_Effekt_At_Mal_Vzriv_Osn", "skr_Effekt_At_Mal_Vzriv", P::plain, 7, blast));
  c.push_back(make("skr_Effekt_At_Bol_Vzriv_Osn", "skr_Effekt_At_Bol_Vzriv", P::plain, 7, big));
  c.push_back(
      make("skr_Effekt_At_Extra_Vzriv_Osn", "skr_Effekt_At_Extra_Vzriv", P::plain, 7, extra));
  // Wreck smoke goes up in a thin column, two bursts a frame: 2 each keeps it a column.
  c.push_back(make("skr_Effekt_D_Osn", "skr_Effekt_D", P::plain, 2,
                   {pt_shape_smoke, kYellow, 0, kSilver, 1, 1, 1, 0.25, 0.5, 0, 1, 0, 0, 0, 80,
                    110, 0, 0, 4, 4, 35, 55, false}));
  c.push_back(make("skr_Effekt_Vzriv_Osn", "skr_Effekt_Vzriv", P::s, 2,
                   {pt_shape_flare, 0, kPaleYellow, kYellow, 0.7, 0.15, 0.69, 1.5, 1.67, 0.1, 2, 0,
                    360, 6, 75, 333, 0, 0, 2, 2, 14, 17, true}));
  // A direction range may run past 360 so that its upper end stays the larger number: 246 to 556
  // spans 310 degrees, through 360 and on to 196, and leaves out only 196 to 246.
  c.push_back(make("skr_Effekt_D_Inf_Osn", "skr_Effekt_D_Inf", P::plain, 2,
                   {pt_shape_pixel, kSilver, kPaleYellow, kWhite, 0.86, 0.38, 1, 2.14, 2.94, 0, 1,
                    0, 0, 0, 246, 556, 0, 4, 5, 7, 10, 20, false}));
  c.push_back(make("skr_Effekt_Vzriv_Inf_Osn", "skr_Effekt_Vzriv_Inf", P::t, 2,
                   {pt_shape_smoke, 0, kSilver, kWhite, 0.56, 0.59, 0.38, 2.5, 3.4, 0.2, 1, 0, 360,
                    8, 275, 545, 0, 0, 12, 17, 4, 5, true}));
  // These particles live 50 to 80 steps, the longest in the catalogue, so repeated bursts overlap
  // for longer than with the other presets.
  c.push_back(make("skr_Effekt_Vzriv_Inf2_Osn", "skr_Effekt_Vzriv_Inf2", P::k, 2,
                   {pt_shape_pixel, kSilver, kWhite, kPaleYellow, 0.13, 0.53, 0.92, 1, 2, 0.3, 1,
                    0, 0, 0, 330, 664, 1, 10, 3, 7, 50, 80, true}));
  // The spotted flash must catch the eye at once: 7 lines per burst.
  c.push_back(make("scr_Effekt_Obnarujen_Osn", "scr_Effekt_Obnarujen", P::plain, 7,
                   {pt_shape_line, kBlue, kAzure, kBlue, 0.3, 0.23, 0.15, 1.64, 2, 0.15, 1, 0, 180,
                    0, 238, 449, 0, 0, 3, 3, 10, 12, true}));
  // Three bursts a frame while the division burns down: 2 each.
  c.push_back(make("scr_Effekt_Ded_Chtaba_Osn", "scr_Effekt_Ded_Chtaba", P::plain, 2,
                   {pt_shape_smoke, kYellow, kSilver, kGrey, 0.46, 0.45, 0.62, 0.27, 0.76, 0.1, 1,
                    0, 360, 5, 274, 550, 0, 5, 14, 18, 10, 17, false}));
  c.push_back(make("scr_Effekt_Ded_Chtaba_B_Osn", "scr_Effekt_Ded_Chtaba_B", P::f, 2,
                   {pt_shape_explosion, 0, kBrown, kDarkSlate, 0.24, 0.21, 0.89, 0.7, 0.95, 0, 1,
                    0, 360, 10, 153, 372, 0, 0, 5, 18, 20, 30, false}));
  // Five bursts once: 7 each makes the sparkle full.
  c.push_back(make("skr_Effekt_LvL_Up_Osn", "skr_Effekt_LvL_Up", P::plain, 7,
                   {pt_shape_cloud, kYellow, kGreen, kSkyBlue, 0.03, 0.29, 0.09, 2.43, 2.66, 0.2,
                    1, 0, 360, 3, 269, 338, 2, 8, 1, 10, 20, 40, true}));
  c.push_back(make("skr_Effekt_Stroika_Osn", "skr_Effekt_Stroika", P::plain, 7,
                   {pt_shape_explosion, kGrey, kSilver, 0, 0.21, 0.07, 0.32, 0.75, 1, 0.1, 1, 0,
                    360, 4, 50, 167, 0, 6, 1, 14, 15, 20, false}));
  c.push_back(make("skr_Eff_D_VneStr_Osn", "skr_Eff_D_VneStr", P::r, 2,
                   {pt_shape_smoke, kYellow, kGrey, 0, 0.16, 0.3, 0.74, 0.63, 1.52, 0.2, 1, 0, 360,
                    7, 160, 488, 0, 4, 13, 22, 10, 12, true}));
  // The one preset without a pair of functions below; the object of the same name builds and
  // bursts it directly.
  c.push_back(make("ob_NIz_Iskri", "ob_NIz_Iskri", P::plain, 2,
                   {pt_shape_pixel, kYellow, kLightOrange, kRed, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 10,
                    170, 0, 0, 4, 4, 5, 10, false}));
  return c;
}

const std::vector<ParticlePresetRecord>& catalogue() {
  // Built on the first call and never changed afterwards, so references to its records stay valid.
  static const std::vector<ParticlePresetRecord> c = build_catalogue();
  return c;
}

// Objects that show the same preset at the same depth share one system and one type: the
// particles look and live exactly as with a system per object, but a long battle that makes
// thousands of effect objects does not pile up thousands of systems and types that nothing
// releases. Keyed by the particle world's serial, so a restart (which clears every system and
// type) or another game in the same process never sees stale ids.
struct Shared {
  uint64_t serial = 0;
  std::map<int, int> types;                   // preset -> type
  // The depth is part of the key because a system is created at one depth: objects at different
  // depths need separate systems even for the same preset.
  std::map<std::pair<int, int>, int> systems;  // (preset, depth) -> system
};

Shared& shared_for(Particles& p) {
  static std::map<const Particles*, Shared> all;
  Shared& s = all[&p];
  // A new entry starts with empty maps, so nothing stale can be found in it. A different serial
  // drops all remembered ids at once, also when a new particle world happens to lie at an old
  // one's address.
  if (s.serial != p.serial()) s = Shared{p.serial(), {}, {}};
  return s;
}

}  // namespace

// An id outside the catalogue throws std::out_of_range; a negative one becomes a huge index and
// throws as well.
const ParticlePresetRecord& particle_preset(int id) { return catalogue().at(static_cast<size_t>(id)); }

// Fills the handle slot that the record's set names, replacing whatever preset was there. The
// depth is read now, so an object that changes depth later stays in its old system until it builds
// again.
void particle_preset_build(Instance& self, ParticleHandles& h, int id) {
  const ParticlePresetRecord& rec = particle_preset(id);
  Particles& p = self.world().particles();
  Shared& sh = shared_for(p);
  auto t = sh.types.find(id);
  // A remembered id can outlive its type, so it is checked and, if gone, replaced by a fresh one.
  if (t == sh.types.end() || !p.type_exists(t->second)) {
    const int type = p.type_create();
    p.type(type) = rec.type;
    t = sh.types.insert_or_assign(id, type).first;
  }
  const auto key = std::make_pair(id, self.depth);
  auto s = sh.systems.find(key);
  if (s == sh.systems.end() || !p.system_exists(s->second))
    s = sh.systems.insert_or_assign(key, p.system_create(self.depth)).first;
  ParticleHandleSet& set = h[rec.set];
  set.values = rec;
  set.preset = id;
  set.part = t->second;
  set.sys = s->second;
  // The emitter goes by the system's id, so objects that share a system share its emitter too.
  set.emi = s->second;
  set.serial = p.serial();
}

// The slot's preset is not compared with id. An object that switches between two presets of the
// same set has to build the new one first, or it emits the old particles with the new count.
void particle_burst(Instance& self, ParticleHandles& h, int id) {
  const ParticlePresetRecord& rec = particle_preset(id);
  Particles& p = self.world().particles();
  ParticleHandleSet& set = h[rec.set];
  // Covers a slot that was never built, ids from before a restart and a system that has since been
  // removed.
  if (set.preset < 0 || set.serial != p.serial() || !p.system_exists(set.sys))
    particle_preset_build(self, h, id);
  const double r = set.values.emitter_half_size;
  // The region is set before every burst because another object may have moved the shared emitter.
  // At x 100 with a half size of 4 it spans 96 to 104.
  p.emitter_region(set.emi, self.x - r, self.x + r, self.y - r, self.y + r);
  p.emitter_burst(set.emi, set.part, rec.burst_count);
}

int particle_bursts_5_to_8(stalvorn::World& w) {
  // Rounding up makes 2.3 into 3 and the result 7. Only an exact 0 would give 4, and max lifts
  // that to 5.
  return std::max(5, 4 + static_cast<int>(std::ceil(w.random(4))));
}

// Makes the two functions of a preset: the first prepares the handles, the second emits one burst.
// Both differ between presets only in the id.
#define STALVORN_PRESET(preset, burst, id)                                          \
  void preset(Instance& self, ParticleHandles& h) { particle_preset_build(self, h, id); } \
  void burst(Instance& self, ParticleHandles& h) { particle_burst(self, h, id); }

STALVORN_PRESET(skr_Effekt_ZV_Osn, skr_Effekt_ZV, pp_ZV)
STALVORN_PRESET(skr_Effekt_At_Pyl_Osn, skr_Effekt_At_Pyl, pp_At_Pyl)
STALVORN_PRESET(skr_Effekt_At_Mal_Vzriv_Osn, skr_Effekt_At_Mal_Vzriv, pp_At_Mal_Vzriv)
STALVORN_PRESET(skr_Effekt_At_Bol_Vzriv_Osn, skr_Effekt_At_Bol_Vzriv, pp_At_Bol_Vzriv)
STALVORN_PRESET(skr_Effekt_At_Extra_Vzriv_Osn, skr_Effekt_At_Extra_Vzriv, pp_At_Extra_Vzriv)
STALVORN_PRESET(skr_Effekt_D_Osn, skr_Effekt_D, pp_D)
STALVORN_PRESET(skr_Effekt_Vzriv_Osn, skr_Effekt_Vzriv, pp_Vzriv)
STALVORN_PRESET(skr_Effekt_D_Inf_Osn, skr_Effekt_D_Inf, pp_D_Inf)
STALVORN_PRESET(skr_Effekt_Vzriv_Inf_Osn, skr_Effekt_Vzriv_Inf, pp_Vzriv_Inf)
STALVORN_PRESET(skr_Effekt_Vzriv_Inf2_Osn, skr_Effekt_Vzriv_Inf2, pp_Vzriv_Inf2)
STALVORN_PRESET(scr_Effekt_Obnarujen_Osn, scr_Effekt_Obnarujen, pp_Obnarujen)
STALVORN_PRESET(scr_Effekt_Ded_Chtaba_Osn, scr_Effekt_Ded_Chtaba, pp_Ded_Chtaba)
STALVORN_PRESET(scr_Effekt_Ded_Chtaba_B_Osn, scr_Effekt_Ded_Chtaba_B, pp_Ded_Chtaba_B)
STALVORN_PRESET(skr_Effekt_LvL_Up_Osn, skr_Effekt_LvL_Up, pp_LvL_Up)
STALVORN_PRESET(skr_Effekt_Stroika_Osn, skr_Effekt_Stroika, pp_Stroika)
STALVORN_PRESET(skr_Eff_D_VneStr_Osn, skr_Eff_D_VneStr, pp_D_VneStr)

#undef STALVORN_PRESET

void ob_NIz_Iskri::on_create() {
  particle_preset_build(*this, fx, pp_Iskri);
  particle_burst(*this, fx, pp_Iskri);
  particle_burst(*this, fx, pp_Iskri);
  // The particles belong to the shared system, so the two bursts of 2 sparks live on after the
  // object is gone.
  destroy();
}

// Sparks run along the edge of a rectangle 250 wide and 220 high whose top left corner is the
// object. Each side gets 6 spark objects, 24 in all, and each corner lies on two sides and so
// sparks twice.
void skr_Effekt_Nauka(Instance& self) {
  const double x = self.x, y = self.y;
  auto& w = self.world();
  for (int i = 0; i <= 5; ++i) w.create<ob_NIz_Iskri>(x + 50 * i, y);
  for (int i = 0; i <= 5; ++i) w.create<ob_NIz_Iskri>(x, y + 44 * i);
  for (int i = 0; i <= 5; ++i) w.create<ob_NIz_Iskri>(x + 50 * i, y + 220);
  for (int i = 0; i <= 5; ++i) w.create<ob_NIz_Iskri>(x + 250, y + 44 * i);
}
