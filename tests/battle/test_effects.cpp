// Hit, death and fog-signal effects in a running game: their frames, their particles, their
// sounds, and what they let others see.
#include <gtest/gtest.h>

#include <string>

#include "battle/effects.h"
#include "battle/float_icons.h"
#include "battle/rockets.h"
#include "battle/sounds.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "tests/battle/look_fixture.h"

using namespace battle;

namespace {

int particles_of(stalvorn::World& w, const ParticleHandles& fx, ParticleSet set) {
  return w.particles().particle_count(fx[set].sys);
}

}  // namespace

TEST(HitEffects, BurstInTheirSecondUpdateByWeight) {
  struct Case {
    const char* type;
    int preset;
    int particles;  // bursts x burst count
  };
  const Case cases[] = {
      {"ob_Effekt_Puli", pp_At_Pyl, 5 * 2},
      {"ob_Effekt_LP", pp_At_Mal_Vzriv, 7},
      {"ob_Effekt_TP", pp_At_Bol_Vzriv, 7},
      {"ob_Effekt_STP", pp_At_Extra_Vzriv, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    look_test::Look t;
    auto* e = static_cast<HitEffect*>(t.w().create(c.type, 600, 300));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->fx[ParticleSet::plain].preset, c.preset);
    const ParticleHandles fx = e->fx;
    const int id = e->id();
    t.h.frames(1);
    ASSERT_NE(t.w().find(id), nullptr);
    EXPECT_EQ(particles_of(t.w(), fx, ParticleSet::plain), 0);
    t.h.frames(1);
    EXPECT_EQ(t.w().find(id), nullptr);
    // The particles outlive the effect.
    EXPECT_EQ(particles_of(t.w(), fx, ParticleSet::plain), c.particles);
  }
}

TEST(HitEffects, PlacedWithinTwentyPixelsOfTheHexIndependently) {
  look_test::Look t(11);
  double min_dx = 100, max_dx = -100, min_dy = 100, max_dy = -100;
  double first_x = 0;
  bool differ = false;
  for (int i = 0; i < 300; ++i) {
    stalvorn::Instance* e = hit_effect_at(t.w(), "ob_Effekt_LP", 1000, 500);
    ASSERT_NE(e, nullptr);
    min_dx = std::min(min_dx, e->x - 1000), max_dx = std::max(max_dx, e->x - 1000);
    min_dy = std::min(min_dy, e->y - 500), max_dy = std::max(max_dy, e->y - 500);
    if (i == 0) first_x = e->x;
    differ = differ || e->x != first_x;
    e->destroy();
  }
  EXPECT_GE(min_dx, -20);
  EXPECT_LT(max_dx, 20);
  EXPECT_GE(min_dy, -20);
  EXPECT_LT(max_dy, 20);
  EXPECT_LT(min_dx, -15);
  EXPECT_GT(max_dy, 15);
  EXPECT_TRUE(differ);
}

// A vehicle smokes for eleven frames (22 bursts) with the fire's sound and ends in one blast with
// the wreck's sound; an infantry unit the same with its cry and its own blast. Silence changes
// only the sound.
TEST(DeathEffects, ElevenFramesOfSmokeThenOneBlast) {
  struct Case {
    int klass;
    bool sound;
  };
  for (const Case c :
       {Case{7, true}, Case{7, false}, Case{1, true}, Case{3, false}, Case{6, true}}) {
    SCOPED_TRACE("class " + std::to_string(c.klass) + (c.sound ? " sound on" : " sound off"));
    look_test::Look t(5);
    t.sound(c.sound);
    stalvorn::Instance* e = death_effect(t.w(), c.klass, 700, 400);
    const bool infantry = c.klass <= 3;
    ASSERT_EQ(e->type().name, infantry ? "ob_Effekt_D_Inf" : "ob_Effekt_D");
    const int id = e->id();
    const ParticleHandles fx = static_cast<DeathEffect*>(e)->fx;
    const std::string first_sound{infantry ? kInfantryDeathSound : kVehicleFireSound};
    EXPECT_EQ(t.started(first_sound), c.sound ? 1 : 0);
    for (int f = 1; f <= 10; ++f) {
      t.h.frames(1);
      ASSERT_NE(t.w().find(id), nullptr) << "frame " << f;
    }
    EXPECT_EQ(t.started(std::string(kVehicleBlastSound)), 0);
    t.h.frames(1);
    EXPECT_EQ(t.w().find(id), nullptr) << "gone in its eleventh update";
    EXPECT_EQ(t.started(std::string(kVehicleBlastSound)), c.sound && !infantry ? 1 : 0);
    if (infantry) {
      // Five bursts of sparks at the end, which live long enough to count.
      EXPECT_EQ(particles_of(t.w(), fx, ParticleSet::k), 5 * 2);
    } else {
      // Wreck smoke lives 35 frames and more: all 22 bursts are still up.
      EXPECT_EQ(particles_of(t.w(), fx, ParticleSet::plain), 22 * 2);
      const int flash = particles_of(t.w(), fx, ParticleSet::s);
      EXPECT_GE(flash, 5 * 2);
      EXPECT_LE(flash, 8 * 2);
    }
  }
}

namespace {

// A fog tile of the field's size, and a dying unit that asks for the fog once.
class fx_Fog : public stalvorn::Instance {
  STALVORN_TYPE(fx_Fog, stalvorn::Instance)
 public:
  int refogged = 0;
  void on_create() override {
    mask_index = stalvorn::spr("msk_fx_Fog");
    overlaps_with<ob_da_tuman>();
  }
  void on_overlap(stalvorn::Instance&) override { ++refogged; }
  void on_draw(stalvorn::Canvas&) override {}
};

class fx_Dying : public stalvorn::Instance {
  STALVORN_TYPE(fx_Dying, stalvorn::Instance)
 public:
  int asked = 0;
  void on_step() override {
    if (asked++ == 0) world().create<ob_da_tuman>(x, y);
  }
  void on_draw(stalvorn::Canvas&) override {}
};

void fog_types(stalvorn::Registry& r) {
  stalvorn::Assets::get().add(
      {"msk_fx_Fog", stalvorn::AssetKind::Sprite, 220, 180, 1, 110, 90, "solid", {0, 0}});
  r.add<fx_Fog>();
  r.add<fx_Dying>();
}

}  // namespace

// The signal is met by the fog tiles of the dying unit's hex and its six neighbours in the frame
// it is made, by no tile farther off, and is gone in the next frame.
TEST(FogSignal, RefogsTheHexAndItsNeighboursInTheFrameOfTheDeath) {
  look_test::Look t(1, fog_types);
  auto& w = t.w();
  const double cx = 700, cy = 420;
  struct Tile {
    double dx, dy;
    bool reached;
  };
  const Tile tiles[] = {
      {0, 0, true},       {210, 0, true},     {-210, 0, true},     {105, -140, true},
      {-105, -140, true}, {105, 140, true},   {-105, 140, true},   {420, 0, false},
      {-420, 0, false},   {315, 140, false},  {-315, -140, false}, {0, 280, false},
      {210, -280, false}, {-210, 280, false},
  };
  std::vector<fx_Fog*> fog;
  for (const Tile& tile : tiles) fog.push_back(w.create<fx_Fog>(cx + tile.dx, cy + tile.dy));
  w.create<fx_Dying>(cx, cy);
  t.h.frames(1);
  EXPECT_EQ(w.count<ob_da_tuman>(), 1);
  for (size_t i = 0; i < fog.size(); ++i)
    EXPECT_EQ(fog[i]->refogged, tiles[i].reached ? 1 : 0) << tiles[i].dx << ", " << tiles[i].dy;
  t.h.frames(1);
  EXPECT_EQ(w.count<ob_da_tuman>(), 0);
  for (size_t i = 0; i < fog.size(); ++i) EXPECT_EQ(fog[i]->refogged, tiles[i].reached ? 1 : 0);
}

// The whole-state save carries effects mid-life: after a reload they finish on the same frames,
// their particle handles built afresh.
TEST(EffectsInTheSave, FinishOnTheirFramesAfterALoad) {
  look_test::Look t(9);
  auto& w = t.w();
  auto* rocket = w.create<ob_At_Roketi>(500, 300);
  rocket->Atak = 3, rocket->Igrok = 2;
  w.create<ob_Effekt_D>(900, 300);
  auto* icon = w.create<ob_Effekt_UB>(700, 500);
  icon->Effekt_UB_Min = fik_Vistr;
  t.h.frames(4);
  const std::string saved = w.save_state();
  std::string error;
  ASSERT_TRUE(w.load_state(saved, &error)) << error;
  ASSERT_EQ(w.count<ob_At_Roketi>(), 1);
  EXPECT_EQ(w.first<ob_At_Roketi>()->Taim_Effekt, 80);
  EXPECT_EQ(w.first<ob_Effekt_UB>()->Taim_D, kFloatFrames - 4);
  EXPECT_EQ(w.first<ob_Effekt_UB>()->Effekt_UB_Min, fik_Vistr);
  t.h.frames(7);
  EXPECT_EQ(w.count<ob_Effekt_D>(), 0) << "the wreck blew up in its eleventh update";
  EXPECT_EQ(w.count<ob_At_Roketi>(), 1);
  t.h.frames(1);
  EXPECT_EQ(w.count<ob_At_Roketi>(), 0) << "the rocket blew up in its twelfth";
  t.h.frames(kFloatFrames - 12);
  EXPECT_EQ(w.count<ob_Effekt_UB>(), 1);
  t.h.frames(1);
  EXPECT_EQ(w.count<ob_Effekt_UB>(), 0);
}
