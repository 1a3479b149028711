/*
 * Keeps particle types and systems in vectors whose indices are the ids callers hold, and moves
 * and draws the live particles. Bursts and built-in effects create particles through one spawn
 * routine, which draws their starting values from the type's ranges; step() then ages and moves
 * them, and draw() works out their colour and wiggle for the canvas. Particles refer to their type
 * by index, so types stay in place until clear() drops types, systems and cached effect types
 * together.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/world.h"

namespace stalvorn {

int Particles::type_create() {
  types_.emplace_back();
  return static_cast<int>(types_.size()) - 1;
}

int Particles::system_create(int depth) {
  // Slots of destroyed systems are reused, so an old id can come to name a new system. The effects
  // slot is passed over even when dead: effect() still remembers that id and would otherwise put
  // its particles into a stranger's system.
  for (size_t i = 0; i < systems_.size(); ++i)
    if (!systems_[i].alive && static_cast<int>(i) != effects_system_) {
      // Starting from a fresh System also resets the emitter region left by the previous owner.
      systems_[i] = System{};
      systems_[i].alive = true;
      systems_[i].depth = depth;
      return static_cast<int>(i);
    }
  System s;
  s.alive = true;
  s.depth = depth;
  systems_.push_back(std::move(s));
  return static_cast<int>(systems_.size()) - 1;
}

void Particles::system_destroy(int id) {
  if (system_exists(id)) {
    systems_[id].alive = false;
    systems_[id].parts.clear();
  }
}

bool Particles::system_exists(int id) const {
  return id >= 0 && id < static_cast<int>(systems_.size()) && systems_[id].alive;
}

void Particles::system_depth(int id, int depth) {
  if (system_exists(id)) systems_[id].depth = depth;
}

int Particles::system_count() const {
  int n = 0;
  for (auto& s : systems_) n += s.alive;
  return n;
}

void Particles::emitter_region(int system, double x1, double x2, double y1, double y2) {
  if (!system_exists(system)) return;
  System& s = systems_[system];
  // The corners are put in order because rnd() returns its first bound when the second is not
  // greater, which would pin a reversed region to one edge.
  s.rx1 = std::min(x1, x2), s.rx2 = std::max(x1, x2);
  s.ry1 = std::min(y1, y2), s.ry2 = std::max(y1, y2);
}

// An empty or reversed range yields a and uses no random number. Without a generator the result is
// the middle of the range, so particles still appear, but identical ones.
double Particles::rnd(double a, double b) {
  if (b <= a) return a;
  return rng_ ? rng_->random_range(a, b) : (a + b) / 2;
}

void Particles::spawn(System& s, int type, double x, double y) {
  if (!type_exists(type)) return;
  const ParticleType& t = types_[type];
  Particle p;
  p.type = type;
  p.x = x;
  p.y = y;
  // These draws come from the shared generator in a fixed order; reordering them changes what a
  // given seed produces.
  p.size = rnd(t.size_min, t.size_max);
  p.dir = rnd(t.dir_min, t.dir_max);
  p.speed = rnd(t.speed_min, t.speed_max);
  p.orient = rnd(t.orient_min, t.orient_max);
  // A life of at least one step, even when the type's range rounds to zero or less.
  p.life = std::max(1, static_cast<int>(std::lround(rnd(t.life_min, t.life_max))));
  p.age = 0;
  // A random phase within a full turn, in radians, keeps particles born together from wiggling in
  // unison.
  p.wiggle_phase = rnd(0, 6.2831853);
  // The cap is tested after the draws, so a full system uses up as many random numbers as one with
  // room.
  if (s.parts.size() < 20000) s.parts.push_back(p);
}

void Particles::emitter_burst(int system, int type, int count) {
  if (!system_exists(system)) return;
  System& s = systems_[system];
  for (int i = 0; i < count; ++i) spawn(s, type, rnd(s.rx1, s.rx2), rnd(s.ry1, s.ry2));
}

void Particles::burst_at(int system, double x, double y, int type, int count) {
  if (!system_exists(system)) return;
  for (int i = 0; i < count; ++i) spawn(systems_[system], type, x, y);
}

int Particles::particle_count(int system) const {
  return system_exists(system) ? static_cast<int>(systems_[system].parts.size()) : 0;
}

std::vector<Particle> Particles::particles_in(int system) const {
  return system_exists(system) ? systems_[system].parts : std::vector<Particle>{};
}

int Particles::particle_count() const {
  int n = 0;
  for (auto& s : systems_) n += static_cast<int>(s.parts.size());
  return n;
}

void Particles::step() {
  for (auto& s : systems_) {
    if (!s.alive && s.parts.empty()) continue;
    for (auto& p : s.parts) {
      const ParticleType& t = types_[p.type];
      ++p.age;
      p.wiggle_phase += 0.6;
      double w = std::sin(p.wiggle_phase);
      p.speed = std::max(0.0, p.speed + t.speed_incr);
      p.dir += t.dir_incr;
      p.size = std::max(0.0, p.size + t.size_incr);
      p.orient += t.orient_incr;
      // Wiggle is added to copies for this step's move and never stored, so it swings around the
      // base speed and direction instead of building up.
      double sp = p.speed + t.speed_wiggle * w, dir = p.dir + t.dir_wiggle * w;
      p.x += lengthdir_x(sp, dir);
      p.y += lengthdir_y(sp, dir);
      if (t.gravity != 0) {
        // Gravity accumulates into the motion, as a falling spark does.
        double vx = lengthdir_x(p.speed, p.dir) + lengthdir_x(t.gravity, t.gravity_dir);
        // The pull is added as a vector to the motion without its wiggle, then turned back into
        // speed and direction. The position has already moved, so it takes effect from the next
        // step.
        double vy = lengthdir_y(p.speed, p.dir) + lengthdir_y(t.gravity, t.gravity_dir);
        p.speed = std::hypot(vx, vy);
        p.dir = point_direction(0, 0, vx, vy);
      }
    }
    // Removal waits until the loop over the particles has ended, since erasing inside it would
    // invalidate its iterators.
    s.parts.erase(std::remove_if(s.parts.begin(), s.parts.end(),
                                 [](const Particle& p) { return p.age >= p.life; }),
                  s.parts.end());
  }
}

std::vector<Particles::Drawable> Particles::drawables() const {
  std::vector<Drawable> out;
  // Listed in order of system id, not of depth; systems without particles are left out.
  for (size_t i = 0; i < systems_.size(); ++i)
    if (!systems_[i].parts.empty()) out.push_back({static_cast<int>(i), systems_[i].depth});
  return out;
}

void Particles::draw(int system, Canvas& c) const {
  if (system < 0 || system >= static_cast<int>(systems_.size())) return;
  std::vector<Canvas::ParticleCopy> copies;
  copies.reserve(systems_[system].parts.size());
  for (const Particle& p : systems_[system].parts) {
    const ParticleType& t = types_[p.type];
    // Colour and alpha move through three stops over the life.
    double f = p.life > 1 ? static_cast<double>(p.age) / (p.life - 1) : 0;
    // Dividing by life - 1 lets the last drawn age reach the final stop, as step() removes a
    // particle once its age equals its life. With life 21, age 5 gives f = 0.25, halfway from the
    // first stop to the second, and age 20 gives 1.
    f = std::clamp(f, 0.0, 1.0);
    int col;
    double a;
    if (f < 0.5) {
      col = merge_colour(t.colour[0], t.colour[1], f * 2);
      a = t.alpha[0] + (t.alpha[1] - t.alpha[0]) * f * 2;
    } else {
      col = merge_colour(t.colour[1], t.colour[2], (f - 0.5) * 2);
      a = t.alpha[1] + (t.alpha[2] - t.alpha[1]) * (f - 0.5) * 2;
    }
    double size = p.size + t.size_wiggle * std::sin(p.wiggle_phase);
    double orient =
        p.orient + t.orient_wiggle * std::sin(p.wiggle_phase) + (t.orient_relative ? p.dir : 0);
    copies.push_back({t.shape, p.x, p.y, size, t.xscale, t.yscale, orient, col, a, t.additive});
  }
  c.draw_particles(copies);
}

void Particles::effect(Effect e, double x, double y, int size, int colour) {
  // Made on first use, and again if the system has been destroyed or the game restarted.
  if (effects_system_ < 0 || !system_exists(effects_system_))
    effects_system_ = system_create(-100000);
  // One type is built per effect and colour and then reused, so repeated effects do not lengthen
  // the type list.
  auto key = std::make_pair(static_cast<int>(e), colour);
  auto found = effect_types_.find(key);
  if (found == effect_types_.end()) {
    int t = type_create();
    ParticleType& pt = types_[t];
    switch (e) {
      case ef_smoke:
        pt.shape = pt_shape_smoke, pt.size_min = 0.3, pt.size_max = 0.5, pt.size_incr = 0.01;
        pt.speed_min = 0.3, pt.speed_max = 1, pt.dir_min = 0, pt.dir_max = 360;
        pt.life_min = 25, pt.life_max = 40, pt.alpha[0] = 0.6, pt.alpha[1] = 0.4, pt.alpha[2] = 0;
        break;
      case ef_ellipse:
      case ef_ring:
        pt.shape = pt_shape_flare, pt.size_min = 0.15, pt.size_max = 0.2;
        pt.speed_min = 2, pt.speed_max = 2.5, pt.dir_min = 0, pt.dir_max = 360;
        pt.life_min = 15, pt.life_max = 20, pt.alpha[0] = 1, pt.alpha[1] = 0.7, pt.alpha[2] = 0;
        pt.yscale = e == ef_ellipse ? 0.6 : 1;
        break;
      case ef_explosion:
        pt.shape = pt_shape_explosion, pt.size_min = 0.4, pt.size_max = 0.8, pt.size_incr = 0.02;
        pt.life_min = 15, pt.life_max = 25, pt.alpha[0] = 1, pt.alpha[1] = 0.6, pt.alpha[2] = 0;
        pt.additive = true;
        break;
      case ef_spark:
        pt.shape = pt_shape_pixel, pt.size_min = 0.1, pt.size_max = 0.15;
        pt.speed_min = 2, pt.speed_max = 5, pt.dir_min = 0, pt.dir_max = 360, pt.gravity = 0.2;
        pt.life_min = 10, pt.life_max = 20, pt.alpha[2] = 0, pt.additive = true;
        break;
    }
    pt.colour[0] = pt.colour[1] = pt.colour[2] = colour;
    found = effect_types_.emplace(key, t).first;
  }
  const int type = found->second;
  // Count grows with size: size 1 gives 32 particles for a ring or ellipse and 12 for the others.
  int count = (e == ef_ellipse || e == ef_ring) ? 16 * (size + 1) : 6 * (size + 1);
  System& s = systems_[effects_system_];
  for (int i = 0; i < count; ++i) {
    spawn(s, type, x, y);
    if (e == ef_ellipse || e == ef_ring) {
      Particle& p = s.parts.back();
      // Replaces the random direction with even spacing, 11.25 degrees apart for 32 particles. The
      // life range stays the same, so the higher speed below is what makes a larger ring reach
      // further.
      p.dir = 360.0 * i / count;
      p.speed *= (size + 1);
    }
  }
}

uint64_t Particles::next_serial() {
  static uint64_t last = 0;
  return ++last;
}

void Particles::clear() {
  // A new serial tells holders of cached ids that those ids no longer apply, since numbering
  // starts again from zero.
  serial_ = next_serial();
  systems_.clear();
  types_.clear();
  // This map holds type ids, so it must be emptied along with the types; otherwise effect() would
  // use an id that is gone or belongs to another type.
  effect_types_.clear();
  effects_system_ = -1;
}

}  // namespace stalvorn
