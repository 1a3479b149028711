// The ladder's arithmetic: the battle of each stage, the progress file's numbers and the guard
// on its science, the figures of the panels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arena/ladder_rules.h"

namespace {

using arena::Doctrine;
using arena::LadderFile;

struct StageCase {
  int stage;
  int era, period;
  Doctrine doctrine;
};

// Each era holds four stages, so the era is (stage - 1) / 4 + 1 and the step within it is (stage -
// 1) % 4: stage 6 gives era 2, step 1. The table takes the first and last stage of each era. The
// doctrine does not turn with every era: armored covers eras 3 and 4 together.
TEST(StageBattle, EraStepAndDoctrineFollowTheStage) {
  const StageCase cases[] = {
      {1, 1, 0, Doctrine::Infantry}, {4, 1, 3, Doctrine::Infantry}, {5, 2, 0, Doctrine::Main},
      {6, 2, 1, Doctrine::Main},     {8, 2, 3, Doctrine::Main},     {9, 3, 0, Doctrine::Armored},
      {12, 3, 3, Doctrine::Armored}, {13, 4, 0, Doctrine::Armored}, {16, 4, 3, Doctrine::Armored},
  };
  for (const StageCase& c : cases) {
    const arena::StageBattle b = arena::stage_battle(c.stage);
    EXPECT_EQ(b.Epoxa_BB, c.era) << "stage " << c.stage;
    EXPECT_EQ(b.Period, c.period) << "stage " << c.stage;
    EXPECT_EQ(arena::doctrine_of_stage(c.stage), c.doctrine) << "stage " << c.stage;
    // Exactly the doctrine's kind is let through; the main kind is what remains when none is.
    EXPECT_EQ(b.proc_Inf, c.doctrine == Doctrine::Infantry ? 0 : 110) << "stage " << c.stage;
    // proc_Til stays at 110 in every row, so for stages 5 to 8 all three thresholds are 110 and
    // the main kind is reached only as the remainder.
    EXPECT_EQ(b.proc_Til, 110) << "stage " << c.stage;
    EXPECT_EQ(b.proc_Tank, c.doctrine == Doctrine::Armored ? 0 : 110) << "stage " << c.stage;
  }
  // kCompleted has a doctrine of its own but is no battle, so stage_battle is not asked about it.
  EXPECT_EQ(arena::doctrine_of_stage(arena::kCompleted), Doctrine::Completed);
}

// Turns era and step back into one number: era 4 begins at 4 * 4 - 3 = 13, and step 3 makes it 16.
// A change to the split in stage_battle has to keep this sum equal to the stage.
TEST(StageBattle, TheCreatorsLevelIsTheStageItself) {
  for (int stage = 1; stage <= arena::kStages; ++stage) {
    const arena::StageBattle b = arena::stage_battle(stage);
    EXPECT_EQ(b.Epoxa_BB * 4 - 3 + b.Period, stage);
  }
}

// Nations run from 1 to 5. The numbers just outside, 0 and 6, give an empty name and not a file of
// their own.
TEST(ProgressFile, NamesOneFilePerNation) {
  EXPECT_EQ(arena::progress_file_name(1), "RDA1.psa");
  EXPECT_EQ(arena::progress_file_name(5), "RDA5.psa");
  EXPECT_EQ(arena::progress_file_name(0), "");
  EXPECT_EQ(arena::progress_file_name(6), "");
}

TEST(ProgressFile, NumbersComeBackInFileOrder) {
  LadderFile f;
  f.SAVE = 1;
  f.Issledov = 3;
  f.TEAR = 2;
  f.TOPB = 4321;
  // The three check fields are worked out from TOPB, so they have to be filled in after it is set;
  // science_trusted at the end depends on them.
  const arena::CheckFields c = arena::check_fields(f.TOPB);
  f.TOPA = c.TOPA;
  f.TOPC = c.TOPC;
  f.TOPD = c.TOPD;
  // The flags go in pairs, row A before row B for each column, and land at places 8 to 15 of the
  // file. IU[4] and IU[5] are thus the third column's pair, read below as n[12] and n[13].
  f.IU = {1, 0, 1, 0, 0, 1, 0, 0};
  f.N_Batl = 6;
  f.N_Batl_Tek = 9;
  const std::vector<double> n = f.numbers();
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[0], 1);
  EXPECT_EQ(n[2], 2);
  EXPECT_EQ(n[4], 4321);
  EXPECT_EQ(n[7], 0);
  EXPECT_EQ(n[12], 0);  // IU3A
  EXPECT_EQ(n[13], 1);  // IU3B
  EXPECT_EQ(n[16], 6);
  EXPECT_EQ(n[17], 9);
  // The way back is compared as a list of numbers, so a field that moved or was lost in reading
  // shows up. Stage 6 with 9 battles is within range, so the range limits leave it alone.
  const LadderFile back = LadderFile::from_numbers(n);
  EXPECT_EQ(back.numbers(), n);
  EXPECT_TRUE(back.science_trusted());
}

TEST(ProgressFile, EditedScienceIsNotBelieved) {
  LadderFile f;
  f.SAVE = 1;
  f.TOPB = 800;
  const arena::CheckFields c = arena::check_fields(800);
  f.TOPA = c.TOPA;
  f.TOPC = c.TOPC;
  f.TOPD = c.TOPD;
  // Only TOPB changes; the check fields still belong to 800. The edits cover one point more, an
  // added digit, zero, a large number and a turned sign.
  for (int edited : {801, 8000, 0, 99999, -800}) {
    LadderFile e = f;
    e.TOPB = edited;
    // Going through numbers() and from_numbers() repeats what loading does, so bringing values
    // into range must not make an edited file pass.
    EXPECT_FALSE(LadderFile::from_numbers(e.numbers()).science_trusted()) << edited;
  }
  // A negative science is refused even with check fields made for it.
  LadderFile negative = f;
  negative.TOPB = -5000;
  const arena::CheckFields nc = arena::check_fields(-5000);
  negative.TOPA = nc.TOPA;
  negative.TOPC = nc.TOPC;
  negative.TOPD = nc.TOPD;
  EXPECT_FALSE(negative.science_trusted());
}

// A list of numbers as read from a file, and the researches left, era, stage and battle count that
// must come out of it.
struct DamagedCase {
  const char* what;
  std::vector<double> numbers;
  int left, era, stage, battles;
};

// A file a player edited or a disk cut short still gives a ladder the game can show.
TEST(ProgressFile, DamagedNumbersComeBackInRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Researches left stay within 0 to 8, the era within 1 to 4, the stage within 1 to 17, and
  // battles never fall below the stages won: stage 9 with 3 battles becomes 8 battles. The 1.5e9
  // battles fit an int and are cut to kBattlesMax, while 4e12 does not fit, and there the count
  // comes out as the 16 wins of stage 17.
  const DamagedCase cases[] = {
      {"missing file", {}, 0, 1, 1, 0},
      {"cut short", {1, 4, 2}, 4, 2, 1, 0},
      {"too large", {1, 90, 9, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 400, 4e12}, 8, 4, 17, 16},
      {"many battles",
       {1, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3e9 / 2},
       8,
       1,
       2,
       arena::kBattlesMax},
      {"negative", {1, -3, -1, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -7, -9}, 0, 1, 1, 0},
      {"not numbers",
       {1, nan, inf, 0, nan, 0, 0, 0, nan, 0, 0, 0, 0, 0, 0, 0, -inf, nan},
       0,
       1,
       1,
       0},
      {"completed with no battles",
       {1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0},
       0,
       4,
       17,
       16},
      {"more wins than battles",
       {1, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 3},
       8,
       1,
       9,
       8},
  };
  for (const DamagedCase& c : cases) {
    const LadderFile f = LadderFile::from_numbers(c.numbers);
    EXPECT_EQ(f.Issledov, c.left) << c.what;
    EXPECT_EQ(f.TEAR, c.era) << c.what;
    EXPECT_EQ(f.N_Batl, c.stage) << c.what;
    EXPECT_EQ(f.N_Batl_Tek, c.battles) << c.what;
    // A damaged flag such as 5, -1 or NaN may come out as either value, as long as it is a plain 0
    // or 1.
    for (int flag : f.IU) EXPECT_TRUE(flag == 0 || flag == 1) << c.what;
    // Defeats are battles less wins, so this holds only because battles are raised to at least
    // stage - 1.
    EXPECT_GE(arena::defeats(f.N_Batl, f.N_Batl_Tek), 0) << c.what;
  }
  // An empty list and one that starts with 2 are both refused as a ladder in progress, even though
  // their other numbers would be brought into range.
  EXPECT_FALSE(LadderFile::from_numbers({}).taken_over());
  EXPECT_FALSE(LadderFile::from_numbers({2, 8, 1}).taken_over());
}

// Wins are stage - 1, and the share is rounded up: stage 5 after 7 battles is 400 / 7 = 57.1,
// shown as 58. With no battles fought the answer is 0, with no division by zero. final_efficiency
// needs only the battle count, because a completed ladder has 16 wins: 1600 / 48 = 33.3 gives 34.
TEST(Efficiency, ShareOfWonBattlesRoundedUp) {
  struct Case {
    int stage, battles, running;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{1, 3, 0}, Case{5, 7, 58}, Case{17, 16, 100},
                        Case{17, 20, 80}, Case{4, 9, 34}})
    EXPECT_EQ(arena::running_efficiency(c.stage, c.battles), c.running)
        << c.stage << " after " << c.battles;
  EXPECT_EQ(arena::final_efficiency(20), 80);
  EXPECT_EQ(arena::final_efficiency(16), 100);
  EXPECT_EQ(arena::final_efficiency(48), 34);
  EXPECT_EQ(arena::wins(5), 4);
  EXPECT_EQ(arena::defeats(5, 7), 3);
}

}  // namespace
