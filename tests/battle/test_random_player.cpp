// Thousands of random taps over a fixture battle and over the battle room: the battle lock and the
// units' own locks never stay above 0 for more than 400 frames in a row (the longest seen is
// about 70), no more than 120 objects over the start ever live at once, and the battle ends when
// its rounds run out.
#include <iostream>

#include "tests/battle/combat_fixture.h"
#include "tests/battle/random_player.h"

using namespace combat_fixture;

namespace {

class RandomPlay : public CombatTest {
 protected:
  // Four units a side with every kind of shot: skills that reload, advance, snipe, support,
  // explode and keep their moves, grenades and the classes that pay kill bonuses.
  void line_up() {
    const UnitSpec side1[] = {{1, 1, 0, 1, 6, 0, 1, 12, 2},
                              {8, 4, 2, 2, 9, 3, 3, 11, 0},
                              {4, 3, 3, 1, 5, 1, 1, 4, 10},
                              {9, 5, 3, 1, 12, 5, 2, 3, 0}};
    const UnitSpec side2[] = {{2, 2, 0, 2, 7, 1, 1, 13, 15},
                              {11, 5, 4, 1, 8, 4, 2, 7, 0},
                              {7, 2, 1, 3, 6, 2, 3, 16, 0},
                              {10, 6, 2, 1, 7, 2, 2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      unit(1, 1 + i % 2, 1 + i, side1[i]);
      auto& d = unit(2, 5 + i % 2, 1 + i, side2[i]);
      if (i == 0) d.Oborona_Aktiv = 1;  // a defender watching for reaction fire
    }
  }
};

TEST_F(RandomPlay, LockRunsOutAndNothingPilesUp) {
  for (uint64_t seed : {1u, 7u, 42u, 2024u, 99u, 500u}) {
    SCOPED_TRACE(seed);
    SetUp();
    line_up();
    battle_test::RandomPlayerOptions o;
    o.seed = seed;
    o.end_turn_share = 3;  // long turns: many taps between hand-overs
    battle_test::RandomPlayer p(*h, o);
    p.play(2000);
    const auto& r = p.finish(60);
    std::cout << "seed " << seed << ": " << r.actions << " actions, " << r.frames
              << " frames, longest lock " << r.longest_lock << ", most instances "
              << r.most_instances << ", hand-overs " << r.end_turns
              << (r.battle_ended ? ", battle ended" : "") << "\n";
    EXPECT_EQ(r.failure, "");
    EXPECT_TRUE(r.battle_ended) << "the rounds ran out";
  }
}

}  // namespace

namespace {

// The same in the battle room itself, with its fog, HQs and landing zones: a side may also end
// the battle by destroying the other's HQ.
TEST(RandomPlayBattleRoom, LockRunsOutAndTheBattleEnds) {
  for (uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    stalvorn::HarnessOptions ho;
    ho.seed = seed;
    stalvorn::Harness h(ho);
    ASSERT_TRUE(h.room("Zona_Boia"));
    h.frames(12);
    const int rows[] = {110, 250, 390, 530, 670};
    for (int i = 0; i < 5; ++i) {
      const double left = rows[i] == 250 || rows[i] == 530 ? 385 : 280;
      for (int side = 1; side <= 2; ++side) {
        stalvorn::Instance* in = h.world().create(side == 1 ? "ob_Unit_At" : "ob_Unit_Ob",
                                                  side == 1 ? left : left + 840, rows[i]);
        auto& u = static_cast<ob_Osn_Units&>(*in);
        u.Klass = 1 + (i * 2 + side) % 11;
        u.Atak = u.max_Atak = 2 + i;
        u.BB = u.max_BB = i % 3;
        u.Vistr = u.max_Vistr = 1 + i % 3;
        u.HP = u.max_HP = 6 + i;
        u.Bron = u.max_Bron = i % 4;
        u.Skor = u.max_Skor = 2 + i % 2;
        u.Skil_1 = (i * 5 + side * 3) % 20;
        (side == 1 ? u.iden_At : u.iden_Ob) = 1 + i;
      }
    }
    battle_test::RandomPlayerOptions o;
    o.seed = seed;
    o.end_turn_share = 4;
    battle_test::RandomPlayer p(h, o);
    p.play(3000);
    const auto& r = p.finish(60);
    std::cout << "battle room, seed " << seed << ": " << r.actions << " actions, " << r.frames
              << " frames, longest lock " << r.longest_lock << ", most instances "
              << r.most_instances << ", hand-overs " << r.end_turns
              << (r.battle_ended ? ", battle ended" : "") << "\n";
    EXPECT_EQ(r.failure, "");
    EXPECT_TRUE(r.battle_ended);
  }
}

}  // namespace
