// The Campaign_Progress_File and the mission-select screens that keep it: which buttons open,
// what a counted victory writes, and that an edited or damaged file never counts.
#include <algorithm>

#include "missions_fixture.h"

namespace missions_test {
namespace {

constexpr const char* kRooms[6] = {"room_Miss_R", "room_Miss_G", "room_Miss_W",
                                   "room_Miss_F", "room_Miss_A", "room_Miss_Ob"};

missions::ProgressNumbers numbers_of(std::array<int, 6> won) {
  const missions::ControlValues c =
      missions::control_values({won[0], won[1], won[2], won[3], won[4]});
  missions::ProgressNumbers n;
  n.v = {double(won[0]), double(won[1]), double(won[2]), double(won[3]), double(won[4]),
         double(c.a),    double(c.b),    double(c.c),    double(c.d),    double(won[5])};
  return n;
}

TEST(ProgressFile, AcceptsOnlyCountsItsControlValuesVouchFor) {
  const missions::ProgressNumbers good = numbers_of({3, 2, 0, 11, 1, 7});
  const missions::Progress p = missions::accept_progress(good);
  ASSERT_TRUE(p.accepted);
  EXPECT_EQ(p.won, (std::array<int, 6>{3, 2, 0, 11, 1, 7}));
  // Any one campaign count edited by one breaks the control values.
  for (int k = 0; k < 5; ++k) {
    missions::ProgressNumbers edited = good;
    edited.v[k] += 1;
    EXPECT_FALSE(missions::accept_progress(edited).accepted) << "count " << k + 1;
  }
  for (int k = 5; k < 9; ++k) {
    missions::ProgressNumbers edited = good;
    edited.v[k] -= 1;
    EXPECT_FALSE(missions::accept_progress(edited).accepted) << "control value " << k - 4;
  }
}

TEST(ProgressFile, CountsBeyondASidesMissionsAreTampered) {
  struct Case {
    std::array<int, 6> won;
    bool accepted;
    int training;
  };
  const Case cases[] = {
      {{15, 12, 12, 11, 10, 12}, true, 12},  // every mission of every side won
      {{16, 0, 0, 0, 0, 0}, false, 0},       // the USSR has 15
      {{0, 13, 0, 0, 0, 0}, false, 0},
      {{0, 0, 0, 12, 0, 0}, false, 0},  // France has 11
      {{0, 0, 0, 0, 11, 3}, false, 0},  // the USA has 10
      {{-1, 0, 0, 0, 0, 0}, false, 0},
      {{2, 0, 0, 0, 0, 13}, true, 0},  // a training count beyond 12 reads as none won
      {{2, 0, 0, 0, 0, -4}, true, 0},
  };
  for (const Case& c : cases) {
    const missions::Progress p = missions::accept_progress(numbers_of(c.won));
    EXPECT_EQ(p.accepted, c.accepted) << c.won[0] << " " << c.won[1] << " " << c.won[4];
    EXPECT_EQ(p.won[5], c.training);
    if (!c.accepted) {
      EXPECT_EQ(p.won, (std::array<int, 6>{}));
    }
  }
  missions::ProgressNumbers fraction = numbers_of({2, 0, 0, 0, 0, 0});
  fraction.v[0] = 2.5;
  EXPECT_FALSE(missions::accept_progress(fraction).accepted);
}

TEST(MissionSelect, FirstRunOpensTheFirstMissionOfEveryScreen) {
  DataDir d;
  auto h = game_in(d);
  for (int s = 1; s <= 6; ++s) {
    ASSERT_TRUE(h->room(kRooms[s - 1]));
    h->frames(2);
    EXPECT_EQ(open_buttons(*h), first_open(missions::missions_of_side(s), 1)) << kRooms[s - 1];
  }
  EXPECT_FALSE(d.exists(missions::kProgressFile));  // reading writes nothing
}

TEST(MissionSelect, WonMissionsAndTheNextOneAreOpen) {
  DataDir d;
  write_progress(d, {3, 12, 0, 5, 9, 4});
  auto h = game_in(d);
  const int expect_open[6] = {4, 12, 1, 6, 10, 5};
  for (int s = 1; s <= 6; ++s) {
    ASSERT_TRUE(h->room(kRooms[s - 1]));
    h->frames(2);
    EXPECT_EQ(open_buttons(*h), first_open(missions::missions_of_side(s), expect_open[s - 1]))
        << kRooms[s - 1];
    // Years: the keeper's table for sides 2 to 5, the USSR's own, the number in training.
    const Instance* b12 = h->first("ob_Menu_Miss_12R");
    const int year12 = b12 ? static_cast<const ob_Osn_menu_Miss*>(b12)->Data : 0;
    const int year1 = static_cast<const ob_Osn_menu_Miss*>(h->first("ob_Menu_Miss_1R"))->Data;
    const int want12[6] = {1944, 1945, 1945, 0, 0, 12};
    const int want1[6] = {1941, 1940, 1916, 1917, 1944, 1};
    if (s <= 3 || s == 6) {
      EXPECT_EQ(year12, want12[s - 1]) << kRooms[s - 1];
    }
    EXPECT_EQ(year1, want1[s - 1]) << kRooms[s - 1];
  }
}

TEST(MissionSelect, CountedVictoryAddsOneWonMissionAndOpensTheNext) {
  DataDir d;
  write_progress(d, {2, 4, 1, 0, 3, 6});
  auto h = game_in(d);
  // The progress token arrives together with the screen: it waits for the screen's first read,
  // so the other sides' counts survive.
  h->world().create<ob_PlusMiss>(0, 0);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(3);
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{3, 4, 1, 0, 3, 6}));
  EXPECT_TRUE(missions::accept_progress(missions::read_progress_numbers(Files(d.path()))).accepted);
  EXPECT_EQ(open_buttons(*h), first_open(15, 4));
  EXPECT_EQ(h->count("ob_PlusMiss"), 0);
}

TEST(MissionSelect, TrainingVictoryOnTheFirstRunWritesTheTrainingCountOnly) {
  DataDir d;
  auto h = game_in(d);
  h->world().create<ob_PlusMiss>(0, 0);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  h->frames(3);
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(open_buttons(*h), first_open(12, 2));
}

TEST(MissionSelect, EditedFileOpensOnlyTheFirstMissionAndIsNeverWrittenBackAsValid) {
  DataDir d;
  write_progress(d, {2, 7, 0, 0, 0, 5});
  // The player raises the USSR count by hand, leaving the control values as they were.
  std::vector<double> v = d.numbers(missions::kProgressFile);
  v[0] = 14;
  std::string text;
  for (double x : v) text += format_number(x) + "\n";
  d.write(missions::kProgressFile, text);

  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  h->frames(2);
  EXPECT_EQ(open_buttons(*h), first_open(12, 1));
  // Winning Germany's first mission there counts that one victory and nothing of the edit.
  h->world().create<ob_PlusMiss>(0, 0);
  h->frames(3);
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(open_buttons(*h), first_open(12, 2));
}

TEST(MissionSelect, DamagedFilesNeverCrashAndOpenOnlyTheFirstMission) {
  const std::string huge(1 << 20, '7');
  const std::string cases[] = {
      "",
      "garbage\n\x01\x02\xff not numbers",
      "1e308\n-1e308\nnan\ninf\n-inf\n1\n2\n3\n4\n5\n",
      "2\n0\n0\n0\n0\n",  // cut short
      huge,
      "3.5 2.25 0 0 0 1 2 3 4 5",
      std::string(100000, '\n'),
  };
  for (const std::string& text : cases) {
    DataDir d;
    d.write(missions::kProgressFile, text);
    auto h = game_in(d);
    ASSERT_TRUE(h->room("room_Miss_W"));
    h->frames(2);
    EXPECT_EQ(open_buttons(*h), first_open(12, 1)) << text.substr(0, 40);
  }
}

TEST(MissionSelect, LeftArrowOpensEveryButtonForThisVisitOnly) {
  DataDir d;
  write_progress(d, {0, 0, 0, 0, 0, 0});
  const auto before = text_of(d, missions::kProgressFile);
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  h->frames(2);
  h->key(Key::Left);
  h->frames(1);
  EXPECT_EQ(open_buttons(*h), first_open(12, 12));
  const auto* k = h->world().first<ob_Osnova_Otmena>();
  EXPECT_EQ(k->PerMS, 0);
  EXPECT_EQ(text_of(d, missions::kProgressFile), before);
  // The next visit reads the file again: locked as before.
  ASSERT_TRUE(h->room("room_Miss_G"));
  h->frames(2);
  EXPECT_EQ(open_buttons(*h), first_open(12, 1));
}

TEST(MissionSelect, ASideWithEveryMissionWonCountsNoMore) {
  DataDir d;
  write_progress(d, {1, 0, 0, 0, 10, 0});
  auto h = game_in(d);
  h->world().create<ob_PlusMiss>(0, 0);
  ASSERT_TRUE(h->room("room_Miss_A"));
  h->frames(3);
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{1, 0, 0, 0, 10, 0}));
  EXPECT_EQ(open_buttons(*h), first_open(10, 10));
}

TEST(MissionSelect, BackIsCyrillicAndRestartsTheGame) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_F"));
  h->frames(1);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("НАЗАД"));
  for (const DrawCall& t : h->game().canvas().texts())
    EXPECT_EQ(t.what.find("H\xD0\x90"), std::string::npos) << "a Latin H before a Cyrillic A";
  h->record(false);
  h->tap(110, 90);
  h->frames(1);
  EXPECT_EQ(h->world().room(), "rm_Zapusk");
}

}  // namespace
}  // namespace missions_test
