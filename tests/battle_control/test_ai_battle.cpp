// The battle computer playing whole battles, and the rules that keep its turn moving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/cards.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/turn_state.h"
#include "shell/settings.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle_control/computer_battle.h"
#include "tests/harness.h"

using namespace stalvorn;
using battle::ob_Osn_IV_At;
using battle_test::ComputerBattle;
using battle_test::ComputerBattleOptions;
using battle_test::SideOne;

namespace {

HarnessOptions game(uint64_t seed) {
  HarnessOptions o;
  o.seed = seed;
  return o;
}

}  // namespace

TEST(ComputerBattle, PlaysShortBattlesToTheirEndOnBothSides) {
  for (SideOne mode : {SideOne::Computer, SideOne::RandomPlayer}) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(mode == SideOne::Computer ? "computer" : "random") + " seed " +
                   std::to_string(seed));
      Harness h(game(seed));
      ComputerBattleOptions o;
      o.seed = seed;
      o.side_one = mode;
      o.rounds = 1;
      ComputerBattle b(h, o);
      ASSERT_TRUE(b.start()) << b.report().failure;
      // play() stops at the first bound broken and keeps its text in failure, so an empty string
      // means that no check failed. r refers to the report inside b and is good as long as b
      // lives.
      const auto& r = b.play();
      EXPECT_EQ(r.failure, "");
      EXPECT_TRUE(r.ended);
      EXPECT_GE(r.turns, 2);
      // Both sides landed units from their cards.
      EXPECT_GT(r.most_units[1], 0);
      EXPECT_GT(r.most_units[2], 0);
    }
  }
}

TEST(ComputerBattle, PlaysTheFixtureFieldToItsEndOnBothSides) {
  for (SideOne mode : {SideOne::Computer, SideOne::RandomPlayer}) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(mode == SideOne::Computer ? "computer" : "random") + " seed " +
                   std::to_string(seed));
      battle_test::Battle b(battle_test::kRoom, seed);
      b.settle();
      for (int row = 1; row <= 3; ++row) {
        // With rows 1 to 3, side 1 gets classes 4, 7 and 10 and side 2 gets 5, 8 and 11. The sides
        // stand in columns 1 and 3 of the same rows, with one hex between them.
        b.land(1, 1, row, {.klass = 1 + row * 3, .skor = 2});
        b.land(2, 3, row, {.klass = 2 + row * 3, .skor = 2});
      }
      ComputerBattleOptions o;
      o.seed = seed;
      o.side_one = mode;
      o.rounds = 3;
      ComputerBattle cb(b.h, o);
      ASSERT_TRUE(cb.start_here()) << cb.report().failure;
      const auto& r = cb.play();
      EXPECT_EQ(r.failure, "");
      EXPECT_TRUE(r.ended);
    }
  }
}

TEST(ComputerPlayer, WithAllCardsEmptyItStopsLandingForGood) {
  Harness h(game(1));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  // Entering the room leaves the cards empty, as fill_cards is not called, and the player notes
  // this in its first frames. The note sticks, so cards have to be filled before a computer player
  // starts, the order that start() keeps.
  auto* ai = w.create<ob_AI_Atak>(0, 0);
  h.frames(3);
  EXPECT_EQ(ai->est_armia, 0);
  // A count that rises later does not bring the landings back.
  w.each<ob_Osn_IV_At>([](ob_Osn_IV_At& c) { c.Kollich = 3; });
  h.frames(3);
  EXPECT_EQ(ai->est_armia, 0);
}

TEST(ComputerPlayer, WithoutFuelTheDeployStepEndsInItsThirdFrame) {
  Harness h(game(1));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  // Cards are filled so that the lack of fuel is the one thing that stops the landing; with empty
  // cards the player would give up for another reason.
  battle_test::fill_cards(w, 1, 1);
  battle::battle_hq_fields(w, 1)->Toplivo = 0;
  battle::battle_hq_fields(w, 1)->max_Toplivo = 12;
  h.frames(6);  // the hub's starting lock
  auto* ai = w.create<ob_AI_Atak>(0, 0);
  ASSERT_EQ(ai->Osn_posl_deist, kAiDeploy);
  int frames = 0;
  while (ai->Osn_posl_deist == kAiDeploy && frames < 20) {
    h.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(w.count<ob_Unit_At>(), 0);
  int pressed = 0;
  w.each<ob_Osn_IV_At>([&](ob_Osn_IV_At& c) { pressed += c.Signal_AI; });
  EXPECT_EQ(pressed, 0);
}

TEST(ComputerPlayer, ATokenWhoseUnitDiedIsDroppedAndTheCycleEnds) {
  Harness h(game(1));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  h.frames(6);
  auto* ai = w.create<ob_AI_Atak>(0, 0);
  ai->est_armia = 0;
  ai->Osn_posl_deist = kAiActions;
  // A token raised on a hex where no unit stands any more.
  w.create<ob_Kontakt_Units_GO>(805, 390);
  auto* c = w.first<ob_Kont_AI_2_Go>();
  const int cycles = ai->CIKL_DEIST;
  // The loop leaves at the first change of the counter, so the exact check below also shows that
  // the counter moves by one. Thirty frames limit the wait in case the token is not dropped.
  for (int f = 0; f < 30 && ai->CIKL_DEIST == cycles; ++f) h.frames(1);
  EXPECT_EQ(ai->CIKL_DEIST, cycles + 1);
  EXPECT_EQ(c->Faza_Deistvie, kActIdle);
  EXPECT_EQ(w.count<ob_Kontakt_Units_GO>(), 0);
}

TEST(ComputerPlayer, AnAttackCursorNoMarkerTakesGoesSoTheActionEnds) {
  Harness h(game(1));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  h.frames(6);
  w.create<ob_Atak_AI>(805, 390);  // no attack marker anywhere
  // Both sides of the limit are checked: the cursor is still there after kUntaken frames and gone
  // one frame later. No computer player is created, so the cursor has to time itself out.
  h.frames(ob_Atak_AI::kUntaken);
  EXPECT_EQ(w.count<ob_Atak_AI>(), 1);
  h.frames(1);
  EXPECT_EQ(w.count<ob_Atak_AI>(), 0);
}

TEST(ComputerPlayer, EightCyclesThenEndTurnOnceAndWait) {
  Harness h(game(1));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  h.frames(6);
  auto* ai = w.create<ob_AI_Atak>(0, 0);
  int frames = 0;
  // The limit is well above the 80 frames allowed below, so a slow turn can still finish and the
  // failure shows its real length.
  while (battle::side_to_move(w) == 1 && frames < 400) {
    h.frames(1);
    ++frames;
  }
  // Nothing to land and nothing on the field: eight empty cycles, then the turn is handed over.
  EXPECT_EQ(battle::side_to_move(w), 2);
  EXPECT_LT(frames, 80);
  EXPECT_EQ(ai->Osn_posl_deist, kAiTurnOver);
  EXPECT_EQ(ai->CIKL_DEIST, 0);
}

// The long run: many seeds and whole battles of nine rounds. Run with `ctest -C soak -L soak`
// (or STALVORN_SOAK_SEEDS=n and this filter).
TEST(ComputerBattleSoak, WholeBattlesOverManySeeds) {
  const char* env = std::getenv("STALVORN_SOAK_SEEDS");
  if (!env) GTEST_SKIP() << "the soak runs under its own label";
  // atoi gives 0 for text that is not a number, and max() raises that to one seed.
  const int seeds = std::max(1, std::atoi(env));
  int ended = 0, side1_wins = 0, side2_wins = 0, longest_turn = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (SideOne mode : {SideOne::Computer, SideOne::RandomPlayer}) {
      Harness h(game(static_cast<uint64_t>(seed)));
      ComputerBattleOptions o;
      o.seed = static_cast<uint64_t>(seed);
      o.side_one = mode;
      o.rounds = 8;
      // Both nations stay within 1 to 5 and differ, as they are two steps apart modulo 5: seed 1
      // gives 2 and 4, seed 4 gives 5 and 2.
      o.nation_1 = 1 + seed % 5;
      o.nation_2 = 1 + (seed + 2) % 5;
      ComputerBattle b(h, o);
      // ASSERT leaves the whole test, so a battle that cannot start ends the soak, while the
      // EXPECT below lets the other seeds go on.
      ASSERT_TRUE(b.start());
      const auto& r = b.play();
      EXPECT_EQ(r.failure, "") << "seed " << seed;
      ended += r.ended;
      side1_wins += r.winner == 1;
      side2_wins += r.winner == 2;
      longest_turn = std::max(longest_turn, r.longest_turn);
    }
  }
  // And the small fixture field, where the sides meet at once.
  int fixture_ended = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (SideOne mode : {SideOne::Computer, SideOne::RandomPlayer}) {
      battle_test::Battle b(battle_test::kRoom, static_cast<uint64_t>(seed));
      b.settle();
      for (int row = 0; row <= 4; ++row) {
        // The remainder keeps classes within 1 to 11. For seed 10, side 1 gets 11, 1, 2, 3, 4 over
        // the rows; doubling the row for side 2 gives 11, 2, 4, 6, 8.
        b.land(1, 1, row, {.klass = 1 + (seed + row) % 11, .skor = 2});
        b.land(2, 3, row, {.klass = 1 + (seed + 2 * row) % 11, .skor = 2});
      }
      ComputerBattleOptions o;
      o.seed = static_cast<uint64_t>(seed);
      o.side_one = mode;
      o.rounds = 8;
      ComputerBattle cb(b.h, o);
      ASSERT_TRUE(cb.start_here());
      const auto& r = cb.play();
      EXPECT_EQ(r.failure, "") << "fixture seed " << seed;
      fixture_ended += r.ended;
      longest_turn = std::max(longest_turn, r.longest_turn);
    }
  }
  EXPECT_EQ(fixture_ended, 2 * seeds);
  std::printf("soak: fixture field %d battles, %d ended\n", 2 * seeds, fixture_ended);
  std::printf(
      "soak: %d battles, %d ended, side 1 destroyed the HQ %d times, side 2 %d; "
      "longest computer turn %d frames\n",
      2 * seeds, ended, side1_wins, side2_wins, longest_turn);
  EXPECT_EQ(ended, 2 * seeds);
}

// For looking: STALVORN_SHOTS=dir writes a computer turn in progress, in both languages.
TEST(ComputerBattleLook, Shots) {
  const char* dir = std::getenv("STALVORN_SHOTS");
  if (!dir) GTEST_SKIP() << "set STALVORN_SHOTS to write the pictures";
  for (int lang : {0, 1}) {
    Harness h(game(4));
    ComputerBattleOptions o;
    o.seed = 4;
    o.rounds = 3;
    // The battle is started but not handed to play(): the loop below steps the frames itself to
    // stop for pictures, so the bounds that play() checks are not applied.
    ComputerBattle b(h, o);
    ASSERT_TRUE(b.start());
    World& w = h.world();
    w.first<ob_Sistem>()->lang = lang;
    const std::string suffix = lang ? "_en" : "_ru";
    int shots = 0;
    for (int f = 0; f < 6000 && shots < 4; ++f) {
      h.frames(1);
      // Mid-turn moments: a probe flying, an attack running.
      const bool moving = w.count<ob_Michonok>() > 0 && f % 7 == 0;
      bool firing = false;
      w.each<ob_Osn_Units>([&](ob_Osn_Units& u) { firing |= u.Aktiv_ATAKA == 1; });
      // Pictures 0 and 2 wait for a probe in flight, after step 300 of the loop, and 1 and 3 for a
      // running attack, so both kinds of moment appear in turn.
      if ((moving && shots % 2 == 0 && f > 300) || (firing && shots % 2 == 1)) {
        h.shot(std::string(dir) + "/computer_turn_" + std::to_string(shots) + suffix + ".png");
        ++shots;
        // These 15 frames are not counted in f; they move play on so that the next picture shows a
        // later moment.
        h.frames(15);
      }
    }
  }
}
