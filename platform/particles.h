#pragma once
// Particle systems: types describe how a particle looks and moves over its life, a system holds
// live particles at a depth and keeps them after the object that made it is gone.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace stalvorn {

class Canvas;
class Random;

enum ParticleShape { pt_shape_pixel, pt_shape_line, pt_shape_flare, pt_shape_explosion,
                     pt_shape_cloud, pt_shape_smoke, pt_shape_count };

struct ParticleType {
  int shape = pt_shape_pixel;
  double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  double orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
  bool orient_relative = false;
  double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
  double speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;
  double gravity = 0, gravity_dir = 270;
  int life_min = 30, life_max = 30;
  int colour[3] = {16777215, 16777215, 16777215};
  double alpha[3] = {1, 1, 1};
  bool additive = false;
};

struct Particle {
  int type;
  double x, y, size, orient, dir, speed;
  int life, age;
  double wiggle_phase;
};

class Particles {
 public:
  int type_create();
  ParticleType& type(int id) { return types_[id]; }
  bool type_exists(int id) const { return id >= 0 && id < static_cast<int>(types_.size()); }

  int system_create(int depth);
  void system_destroy(int id);  // its particles go with it
  bool system_exists(int id) const;
  void system_depth(int id, int depth);
  int system_count() const;
  // The one emitter of a system: a rectangle with uniform distribution.
  void emitter_region(int system, double x1, double x2, double y1, double y2);
  void emitter_burst(int system, int type, int count);
  void burst_at(int system, double x, double y, int type, int count);
  int particle_count(int system) const;
  int particle_count() const;
  // The live particles of a system (none when it does not exist), for tests and tools.
  std::vector<Particle> particles_in(int system) const;

  // One-shot built-in effects, drawn above instances.
  enum Effect { ef_smoke, ef_ellipse, ef_ring, ef_explosion, ef_spark };
  void effect(Effect e, double x, double y, int size, int colour);

  void set_random(Random* rng) { rng_ = rng; }
  void step();
  struct Drawable {
    int system;
    int depth;
  };
  std::vector<Drawable> drawables() const;
  void draw(int system, Canvas& c) const;
  void clear();  // restart of the game
  // Unique in the process for each set of systems and types: it changes on clear(), and no two
  // Particles objects share one, so a cache of ids can tell when its ids have gone stale.
  uint64_t serial() const { return serial_; }

 private:
  struct System {
    bool alive = false;
    int depth = 0;
    double rx1 = 0, rx2 = 0, ry1 = 0, ry2 = 0;
    std::vector<Particle> parts;
  };
  void spawn(System& s, int type, double x, double y);
  double rnd(double a, double b);
  Random* rng_ = nullptr;
  std::vector<ParticleType> types_;
  std::vector<System> systems_;
  int effects_system_ = -1;
  std::map<std::pair<int, int>, int> effect_types_;  // (effect, colour) -> type
  static uint64_t next_serial();
  uint64_t serial_ = next_serial();
};

}  // namespace stalvorn
