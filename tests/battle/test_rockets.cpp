// Rockets of a salvo: where they land over many seeds, their flight, arming and explosion frames,
// and their strike on whatever unit stands on the hex.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "battle/float_icons.h"
#include "battle/rockets.h"
#include "battle/sounds.h"
#include "battle/units.h"
#include "platform/particles.h"
#include "tests/battle/look_fixture.h"

using namespace battle;

TEST(RocketScatter, SharesOverTheHexAndItsNeighboursOverManySeeds) {
  look_test::Look t;
  auto& w = t.w();
  const double tx = 800, ty = 450;
  // Shares in eightieths: the hex 19, the left neighbour 11, each other neighbour 10.
  const std::map<std::pair<int, int>, double> expected{
      {{0, 0}, 19},      {{105, -140}, 10}, {{-105, -140}, 10}, {{105, 140}, 10},
      {{-105, 140}, 10}, {{210, 0}, 10},    {{-210, 0}, 11}};
  std::map<std::pair<int, int>, int> landed;
  int total = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    w.rng().seed_with(seed);
    for (int i = 0; i < 2500; ++i) {
      int cifra = 0;
      ob_At_Roketi* r = launch_rocket(w, tx, ty, 4, 1, 1, &cifra);
      ASSERT_GE(cifra, 2);
      ASSERT_LE(cifra, 81);
      const std::pair<int, int> at{static_cast<int>(r->x - tx), static_cast<int>(r->y - ty)};
      ASSERT_TRUE(expected.count(at))
          << "landed off the hex and its neighbours: " << at.first << ", " << at.second;
      // The draw alone chooses the hex.
      const RocketLanding again = rocket_landing(tx, ty, cifra);
      ASSERT_EQ(again.x, r->x);
      ASSERT_EQ(again.y, r->y);
      EXPECT_EQ(r->Atak, 4);
      EXPECT_EQ(r->BB, 1);
      EXPECT_EQ(r->Igrok, 1);
      ++landed[at];
      ++total;
      r->destroy();
    }
  }
  for (const auto& [at, share] : expected)
    EXPECT_NEAR(static_cast<double>(landed[at]) / total, share / 80, 0.005)
        << at.first << ", " << at.second;
}

namespace {

ob_Osn_Units* unit_on(look_test::Look& t, int side, double x, double y, int hp, int bron) {
  ob_Osn_Units* u = side == 1 ? static_cast<ob_Osn_Units*>(t.w().create<ob_Unit_At>(x, y))
                              : static_cast<ob_Osn_Units*>(t.w().create<ob_Unit_Ob>(x, y));
  u->Klass = 7;
  u->HP = u->max_HP = hp;
  u->Bron = u->max_Bron = bron;
  return u;
}

}  // namespace

// Ten frames of trail, armed in the eleventh, and on empty ground a blast with its sound in the
// twelfth; with sound off the same frames in silence.
TEST(Rocket, FliesTenFramesArmsInTheEleventhAndBlowsUpInTheTwelfth) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    look_test::Look t;
    t.sound(sound);
    auto* r = t.w().create<ob_At_Roketi>(900, 500);
    r->Igrok = 2;
    const ParticleHandles fx = r->fx;
    const int id = r->id();
    for (int f = 1; f <= 10; ++f) {
      t.h.frames(1);
      ASSERT_NE(t.w().find(id), nullptr);
      EXPECT_EQ(r->Taim_Effekt, 20 * f);
      EXPECT_EQ(r->Aktiv_At, 0) << "frame " << f;
    }
    t.h.frames(1);
    ASSERT_NE(t.w().find(id), nullptr);
    EXPECT_EQ(r->Aktiv_At, 1);
    EXPECT_EQ(t.started(std::string(kRocketBlastSound)), 0);
    EXPECT_EQ(t.w().particles().particle_count(fx[ParticleSet::plain].sys), 0);
    t.h.frames(1);
    EXPECT_EQ(t.w().find(id), nullptr);
    EXPECT_EQ(t.started(std::string(kRocketBlastSound)), sound ? 1 : 0);
    EXPECT_EQ(t.w().particles().particle_count(fx[ParticleSet::plain].sys), 7);
  }
}

// The strike takes the attack less the unpierced armour, never doubled and never below 0, from
// any unit on the hex, the shooter's own side too, shows it sinking, and makes no blast sound.
TEST(Rocket, StrikesTheUnitOnItsHexOnceArmed) {
  struct Case {
    int atak, bb, bron, shooter, target_side;
    int damage;
  };
  const Case cases[] = {
      {6, 0, 9, 1, 2, 0},  // armour beyond the attack: nothing, and never a gain
      {5, 3, 6, 1, 2, 2}, {4, 5, 3, 2, 1, 4},  // piercing covers the armour: the whole attack
      {3, 0, 0, 1, 1, 3},                      // a friendly unit is struck like an enemy
      {9, 2, 4, 2, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("attack " + std::to_string(c.atak) + " piercing " + std::to_string(c.bb) +
                 " armour " + std::to_string(c.bron));
    look_test::Look t;
    ob_Osn_Units* u = unit_on(t, c.target_side, 700, 440, 20, c.bron);
    auto* r = t.w().create<ob_At_Roketi>(700, 440);
    r->Atak = c.atak, r->BB = c.bb, r->Igrok = c.shooter;
    const int id = r->id();
    t.h.frames(10);
    EXPECT_EQ(u->HP, 20) << "no strike before it is armed";
    t.h.frames(1);
    EXPECT_EQ(u->HP, 20 - c.damage);
    EXPECT_EQ(t.w().find(id), nullptr);
    ASSERT_EQ(t.w().count<ob_Effekt_LvL>(), 1);
    EXPECT_EQ(t.w().first<ob_Effekt_LvL>()->Effekt_LvL, -c.damage);
    t.h.frames(3);
    EXPECT_EQ(u->HP, 20 - c.damage) << "struck once";
    EXPECT_EQ(t.started(std::string(kRocketBlastSound)), 0);
  }
}

TEST(Rocket, SeveralRocketsOfASalvoStrikeTheSameHexIndependently) {
  look_test::Look t;
  ob_Osn_Units* u = unit_on(t, 2, 700, 440, 30, 1);
  ob_Osn_Units* neighbour = unit_on(t, 2, 910, 440, 30, 1);
  for (int i = 0; i < 3; ++i) {
    auto* r = t.w().create<ob_At_Roketi>(700, 440);
    r->Atak = 4, r->BB = 0, r->Igrok = 1;
  }
  t.h.frames(12);
  EXPECT_EQ(u->HP, 30 - 3 * 3);
  EXPECT_EQ(neighbour->HP, 30) << "a rocket strikes only its own hex";
  EXPECT_EQ(t.w().count<ob_At_Roketi>(), 0);
}
