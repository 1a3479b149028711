/*
 * Builds particle presets on a bare test object in a one-room harness and checks what their bursts
 * put into the game's particle store. A preset fills one of the object's handle sets with a
 * system, a type and a record of values, and the burst paired with it emits through that same set.
 * The tests therefore build the preset first, except where they check that a burst can build a
 * missing one. Handles are read back from the object's fx and used to query the store. The spark
 * tests hold no handles and look at the store as a whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "shell/particle_presets.h"
#include "shell/register.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

// An effect object as the battle's effects are written: it holds the six handle sets.
class fx_Effekt : public Instance {
  STALVORN_TYPE(fx_Effekt, Instance)
 public:
  ParticleHandles fx;
  void on_draw(Canvas&) override {}
};

HarnessOptions effects_room() {
  HarnessOptions o;
  o.registration = [](Registry& r) {
    register_shell_helpers(r);
    r.add<fx_Effekt>();
    // The room gets a name and no placed objects, so nothing else adds to the whole-store totals
    // the spark tests compare exactly.
    RoomDef room;
    room.name = "rm_Effects_Test";
    r.add_room(room);
  };
  return o;
}

using Op = void (*)(Instance&, ParticleHandles&);

// Both edges count: around x = 300, a particle at 296 or 304 passes and one at 304.5 does not.
bool inside_square(const Particle& p, double x, double y) {
  return p.x >= x - 4 && p.x <= x + 4 && p.y >= y - 4 && p.y <= y + 4;
}

}  // namespace

// Each preset writes its own set with its own record, and its burst emits its count of that
// preset's particles at the object.
TEST(ParticlePresets, EveryPresetAndBurstWorkOnTheirOwnSet) {
  struct Case {
    Op preset, burst;
    // Serves twice: as the trace label, and as the name the preset must leave in its record.
    const char* name;
    ParticleSet set;
    int count;
  };
  const Case cases[] = {
      {skr_Effekt_ZV_Osn, skr_Effekt_ZV, "skr_Effekt_ZV_Osn", ParticleSet::plain, 7},
      {skr_Effekt_At_Pyl_Osn, skr_Effekt_At_Pyl, "skr_Effekt_At_Pyl_Osn", ParticleSet::plain, 2},
      {skr_Effekt_At_Mal_Vzriv_Osn, skr_Effekt_At_Mal_Vzriv, "skr_Effekt_At_Mal_Vzriv_Osn", ParticleSet::plain, 7},
      {skr_Effekt_At_Bol_Vzriv_Osn, skr_Effekt_At_Bol_Vzriv, "skr_Effekt_At_Bol_Vzriv_Osn", ParticleSet::plain, 7},
      {skr_Effekt_At_Extra_Vzriv_Osn, skr_Effekt_At_Extra_Vzriv, "skr_Effekt_At_Extra_Vzriv_Osn", ParticleSet::plain, 7},
      {skr_Effekt_D_Osn, skr_Effekt_D, "skr_Effekt_D_Osn", ParticleSet::plain, 2},
      {skr_Effekt_Vzriv_Osn, skr_Effekt_Vzriv, "skr_Effekt_Vzriv_Osn", ParticleSet::s, 2},
      {skr_Effekt_D_Inf_Osn, skr_Effekt_D_Inf, "skr_Effekt_D_Inf_Osn", ParticleSet::plain, 2},
      {skr_Effekt_Vzriv_Inf_Osn, skr_Effekt_Vzriv_Inf, "skr_Effekt_Vzriv_Inf_Osn", ParticleSet::t, 2},
      {skr_Effekt_Vzriv_Inf2_Osn, skr_Effekt_Vzriv_Inf2, "skr_Effekt_Vzriv_Inf2_Osn", ParticleSet::k, 2},
      {scr_Effekt_Obnarujen_Osn, scr_Effekt_Obnarujen, "scr_Effekt_Obnarujen_Osn", ParticleSet::plain, 7},
      {scr_Effekt_Ded_Chtaba_Osn, scr_Effekt_Ded_Chtaba, "scr_Effekt_Ded_Chtaba_Osn", ParticleSet::plain, 2},
      {scr_Effekt_Ded_Chtaba_B_Osn, scr_Effekt_Ded_Chtaba_B, "scr_Effekt_Ded_Chtaba_B_Osn", ParticleSet::f, 2},
      {skr_Effekt_LvL_Up_Osn, skr_Effekt_LvL_Up, "skr_Effekt_LvL_Up_Osn", ParticleSet::plain, 7},
      {skr_Effekt_Stroika_Osn, skr_Effekt_Stroika, "skr_Effekt_Stroika_Osn", ParticleSet::plain, 7},
      {skr_Eff_D_VneStr_Osn, skr_Eff_D_VneStr, "skr_Eff_D_VneStr_Osn", ParticleSet::r, 2},
  };
  Harness h(effects_room());
  Particles& p = h.game().particles();
  std::set<int> types;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A fresh object for each case, because the check of the other sets below needs them never to
    // have been built.
    auto* o = h.world().create<fx_Effekt>(300, 200);
    o->depth = -7;
    k.preset(*o, o->fx);
    const ParticleHandleSet& set = o->fx[k.set];
    EXPECT_EQ(set.values.name, k.name);
    EXPECT_TRUE(p.system_exists(set.sys));
    EXPECT_TRUE(p.type_exists(set.part));
    types.insert(set.part);
    for (int i = 0; i < kParticleSetCount; ++i) {
      if (i != static_cast<int>(k.set)) {
        // A set that no preset has written keeps -1 as its system.
        EXPECT_EQ(o->fx.sets[i].sys, -1);
      }
    }
    // Earlier cases can have left live particles in the same system, since particles outlast their
    // object, so the burst is measured as a difference and not as a total.
    const int before = p.particle_count(set.sys);
    k.burst(*o, o->fx);
    const auto parts = p.particles_in(set.sys);
    ASSERT_EQ(static_cast<int>(parts.size()), before + k.count);
    // New particles are expected at the end of the list, so the ones from index before onward are
    // this burst's.
    for (size_t i = before; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].type, set.part);
      EXPECT_TRUE(inside_square(parts[i], 300, 200));
      const ParticleType& t = p.type(set.part);
      EXPECT_GE(parts[i].life, t.life_min);
      EXPECT_LE(parts[i].life, t.life_max);
    }
    o->destroy();
  }
  // Two presets sharing one type would collapse in the set and leave 15.
  EXPECT_EQ(types.size(), 16u);  // sixteen distinct looks
}

TEST(ParticlePresets, TwoSetsOnOneObjectBurstIndependently) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* o = h.world().create<fx_Effekt>(500, 400);
  skr_Effekt_D_Osn(*o, o->fx);
  skr_Effekt_Vzriv_Osn(*o, o->fx);
  const ParticleHandleSet& plain = o->fx[ParticleSet::plain];
  const ParticleHandleSet& s = o->fx[ParticleSet::s];
  ASSERT_NE(plain.sys, s.sys);
  ASSERT_NE(plain.part, s.part);
  // Three bursts of two give the 6 in the plain system, while the s system must stay at 0 until
  // its own burst.
  for (int i = 0; i < 3; ++i) skr_Effekt_D(*o, o->fx);
  EXPECT_EQ(p.particle_count(plain.sys), 6);
  EXPECT_EQ(p.particle_count(s.sys), 0);
  skr_Effekt_Vzriv(*o, o->fx);
  EXPECT_EQ(p.particle_count(plain.sys), 6);
  EXPECT_EQ(p.particle_count(s.sys), 2);
  for (const Particle& q : p.particles_in(plain.sys)) EXPECT_EQ(q.type, plain.part);

  // A second preset of the same set replaces the first one's handles.
  skr_Effekt_At_Pyl_Osn(*o, o->fx);
  EXPECT_EQ(o->fx[ParticleSet::plain].values.name, "skr_Effekt_At_Pyl_Osn");
  EXPECT_EQ(o->fx[ParticleSet::s].values.name, "skr_Effekt_Vzriv_Osn");
}

TEST(ParticlePresets, TwentyBurstsInOneFrameAndBurstsFollowTheObject) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* o = h.world().create<fx_Effekt>(800, 450);
  scr_Effekt_Ded_Chtaba_B_Osn(*o, o->fx);
  const int sys = o->fx[ParticleSet::f].sys;
  // No frame runs between the bursts, so all 40 particles still stand where they were emitted when
  // the square is checked.
  for (int i = 0; i < 20; ++i) scr_Effekt_Ded_Chtaba_B(*o, o->fx);
  auto parts = p.particles_in(sys);
  ASSERT_EQ(parts.size(), 40u);
  for (const Particle& q : parts) EXPECT_TRUE(inside_square(q, 800, 450));

  o->x = 100, o->y = 700;  // moved after building: emits where it is now
  scr_Effekt_Ded_Chtaba_B(*o, o->fx);
  parts = p.particles_in(sys);
  // Has to stop the test on a mismatch, as the next lines index particles 40 and 41, the pair from
  // the burst after the move.
  ASSERT_EQ(parts.size(), 42u);
  EXPECT_TRUE(inside_square(parts[40], 100, 700));
  EXPECT_TRUE(inside_square(parts[41], 100, 700));
}

TEST(ParticlePresets, ParticlesOutliveTheObjectAndLiveTheirFullLife) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* o = h.world().create<fx_Effekt>(300, 300);
  o->depth = -20;
  skr_Effekt_D_Osn(*o, o->fx);  // lives 35 to 55 frames
  const int sys = o->fx[ParticleSet::plain].sys;
  skr_Effekt_D(*o, o->fx);
  skr_Effekt_D(*o, o->fx);
  o->destroy();
  // One frame short of the shortest life of 35, so all four particles from the two bursts must
  // still be there.
  h.frames(34);
  EXPECT_EQ(h.count("fx_Effekt"), 0);
  EXPECT_EQ(p.particle_count(sys), 4);
  bool drawn = false;
  for (const auto& d : p.drawables()) drawn = drawn || (d.system == sys && d.depth == -20);
  EXPECT_TRUE(drawn);  // at the depth the object had when it built the preset
  // Makes 59 frames in all, past the longest life of 55.
  h.frames(25);
  EXPECT_EQ(p.particle_count(sys), 0);
}

TEST(ParticlePresets, ManyEffectObjectsDoNotPileUpSystems) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  const int before = p.system_count();
  for (int i = 0; i < 200; ++i) {
    auto* o = h.world().create<fx_Effekt>(10.0 * i, 100);
    skr_Effekt_D_Osn(*o, o->fx);
    skr_Effekt_Vzriv_Osn(*o, o->fx);
    skr_Effekt_D(*o, o->fx);
    o->destroy();
    h.frames(1);
  }
  // 400 presets were built, two for each object, yet growth may be at most one system for each of
  // the two sets in use. Systems must therefore be reused between objects.
  EXPECT_LE(p.system_count() - before, 2);
  // Reuse must not wipe what is already flying: the latest bursts are far younger than their
  // shortest life.
  EXPECT_GT(p.particle_count(), 0);
}

TEST(ParticlePresets, AfterARestartOrWithoutABuiltPresetBurstsStillEmit) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* a = h.world().create<fx_Effekt>(200, 200);
  skr_Effekt_ZV_Osn(*a, a->fx);
  skr_Effekt_ZV(*a, a->fx);
  h.world().restart();
  h.frames(1);  // every system and type is gone
  EXPECT_EQ(p.particle_count(), 0);
  auto* b = h.world().create<fx_Effekt>(600, 300);
  skr_Effekt_ZV_Osn(*b, b->fx);
  skr_Effekt_ZV(*b, b->fx);
  const ParticleHandleSet& set = b->fx[ParticleSet::plain];
  ASSERT_TRUE(p.system_exists(set.sys));
  ASSERT_TRUE(p.type_exists(set.part));
  // Exactly 7, one burst: nothing emitted before the restart may show up again.
  EXPECT_EQ(p.particle_count(set.sys), 7);
  EXPECT_DOUBLE_EQ(p.type(set.part).xscale, 2);

  // An object that never built its preset (a loaded save, say) builds it on its first burst.
  auto* c = h.world().create<fx_Effekt>(900, 300);
  skr_Effekt_At_Pyl(*c, c->fx);
  EXPECT_EQ(c->fx[ParticleSet::plain].values.name, "skr_Effekt_At_Pyl_Osn");
  // No frame has run since b's burst, so its 7 particles still live; a count of 2 means c emits
  // into a different system.
  EXPECT_EQ(p.particle_count(c->fx[ParticleSet::plain].sys), 2);
}

TEST(ParticlePresets, WideDirectionRangeScattersAllAround) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* o = h.world().create<fx_Effekt>(400, 400);
  skr_Effekt_Vzriv_Inf2_Osn(*o, o->fx);  // 330 to 664 degrees
  for (int i = 0; i < 100; ++i) skr_Effekt_Vzriv_Inf2(*o, o->fx);
  // Directions past 360 wrap before being sorted into quarters: 400 becomes 40, quarter 0, and 664
  // becomes 304, quarter 3. The range leaves out only 304 to 330, which lies inside quarter 3, so
  // all four can be reached.
  std::set<int> quadrants;
  for (const Particle& q : p.particles_in(o->fx[ParticleSet::k].sys))
    quadrants.insert(static_cast<int>(std::fmod(q.dir, 360.0)) / 90);
  EXPECT_EQ(quadrants.size(), 4u);
}

TEST(SparkObjects, OneSparkShowsFourParticlesAndIsGoneAtOnce) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  Instance* s = h.world().create("ob_NIz_Iskri", 700, 500);
  ASSERT_NE(s, nullptr);
  // The object is already dead when create returns; the pointer is still read here, but no frame
  // has run yet.
  EXPECT_FALSE(s->alive());
  EXPECT_EQ(h.count("ob_NIz_Iskri"), 0);
  EXPECT_EQ(p.particle_count(), 4);
  h.frames(10);  // sparks live 5 to 10 frames
  EXPECT_EQ(p.particle_count(), 0);
}

TEST(SparkObjects, ResearchFrameOfTwentyFourSparks) {
  Harness h(effects_room());
  Particles& p = h.game().particles();
  auto* card = h.world().create<fx_Effekt>(300, 200);
  skr_Effekt_Nauka(*card);
  // 24 sparks of four particles each.
  EXPECT_EQ(p.particle_count(), 96);
  // Every particle starts within 4 pixels of one of the frame's points; corners carry two sparks.
  std::map<std::pair<int, int>, int> per_point;
  for (const auto& d : p.drawables())
    for (const Particle& q : p.particles_in(d.system)) {
      // Rounds to the nearest grid point, 50 apart across and 44 apart down: a particle at x = 346
      // gives 0.92, rounds to 1 and belongs to offset 50.
      const int px = static_cast<int>(std::lround((q.x - 300) / 50.0)) * 50;
      const int py_edge = static_cast<int>(std::lround((q.y - 200) / 44.0)) * 44;
      ASSERT_TRUE(inside_square(q, 300 + px, 200 + py_edge)) << q.x << "," << q.y;
      // Only the outline is allowed; a point such as (50, 44) lies inside the frame and fails.
      ASSERT_TRUE(px == 0 || px == 250 || py_edge == 0 || py_edge == 220);
      ++per_point[{px, py_edge}];
    }
  // A 6 by 6 grid has 36 points, 16 of them inside, which leaves 20 on the outline. Four corners
  // of 8 and sixteen others of 4 add up to the 96 above.
  EXPECT_EQ(per_point.size(), 20u);
  for (const auto& [pt, n] : per_point) {
    const bool corner = (pt.first == 0 || pt.first == 250) && (pt.second == 0 || pt.second == 220);
    EXPECT_EQ(n, corner ? 8 : 4) << pt.first << "," << pt.second;
  }
}

TEST(SparkObjects, FiveToEightBursts) {
  Harness h(effects_room());
  std::set<int> seen;
  // Enough draws that each of the four values should turn up; the comparison fails on a value
  // outside the range as well as on a missing one.
  for (int i = 0; i < 400; ++i) seen.insert(particle_bursts_5_to_8(h.world()));
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8}));
}
