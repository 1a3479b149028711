// The Campaign_Progress_File and the mission-select screens that keep it: which buttons open,
// what a counted victory writes, and that an edited or damaged file never counts.
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "missions_fixture.h"

namespace missions_test {
namespace {

constexpr const char* kRooms[6] = {"room_Miss_R", "room_Miss_G", "room_Miss_W",
                                   "room_Miss_F", "room_Miss_A", "room_Miss_Ob"};

using Counts = std::array<int, 6>;

// The file of these counts as the game writes it, one number a line.
std::vector<std::string> lines_of(Counts won) {
  std::vector<std::string> lines;
  std::string text = missions::progress_text(won), line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}
std::string text_of_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}
// The file with line i (from 0) replaced.
std::string with_line(Counts won, size_t i, const std::string& line) {
  std::vector<std::string> lines = lines_of(won);
  lines[i] = line;
  return text_of_lines(lines);
}
std::string utf16le(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : text) out += std::string{c, '\0'};
  return out;
}

missions::Progress check(const std::string& text) {
  return missions::check_progress(number_file_of(text, missions::kProgressNumbers));
}

// USSR 10, Germany 3, training 5, as in the file that lost them all at the next victory.
constexpr Counts kWon{10, 3, 0, 0, 0, 5};

struct Damage {
  const char* what;
  std::string text;
  Counts kept;  // what the read goes on with
};

// Every kind of damage the file has been found with, and edits by hand.
std::vector<Damage> damage_cases() {
  const std::string good = missions::progress_text(kWon);
  const std::vector<std::string> lines = lines_of(kWon);
  const int a = std::stoi(lines[5]), c3 = std::stoi(lines[7]);
  std::string nul_after = good;
  nul_after.insert(2, 1, '\0');
  return {
      // A damaged count is read back from the control value that holds every count.
      {"a NUL after the first count", nul_after, kWon},
      {"a byte that is not UTF-8 in a count", "\xFF" + good.substr(1), kWon},
      {"-1", with_line(kWon, 1, "-1"), kWon},
      {"1.5", with_line(kWon, 1, "1.5"), kWon},
      {"2^31", with_line(kWon, 1, "2147483648"), kWon},
      {"1e400", with_line(kWon, 1, "1e400"), kWon},
      {"nan", with_line(kWon, 1, "nan"), kWon},
      {"one 16 MiB token for a count", with_line(kWon, 1, std::string(16 << 20, '7')), kWon},
      {"a count of one side more than it has", with_line(kWon, 0, "16"), kWon},
      // A damaged control value leaves the counts the other three agree with.
      {"a damaged control value", with_line(kWon, 5, std::to_string(a + 1)), kWon},
      {"garbage for a control value", with_line(kWon, 6, "x7"), kWon},
      // Cut short: what survives of the control values vouches for the counts; the training
      // count is gone with the end.
      {"cut after the first control value",
       text_of_lines({lines.begin(), lines.begin() + 6}),
       {10, 3, 0, 0, 0, 0}},
      {"cut inside the counts", "10\n3\n0", {0, 0, 0, 0, 0, 0}},
      {"more numbers than ten", good + "4\n", kWon},
      {"UTF-16", utf16le(good), kWon},
      {"garbage", "garbage\n\x01\x02\xff not numbers", {}},
      {"empty", "", {}},
      // An edited count is undone from the control values left as they were...
      {"a count edited by hand", with_line(kWon, 0, "14"), kWon},
      // ...and a count edited together with the value that holds it is not believed at all.
      {"a count and its digit edited",
       [&] {
         std::vector<std::string> l = lines;
         l[0] = "14";
         l[7] = std::to_string(c3 + 4 * 65536);
         return text_of_lines(l);
       }(),
       {0, 0, 0, 0, 0, 5}},
  };
}

TEST(ProgressFile, AcceptsAWholeFileWhoseControlValuesMatch) {
  for (const Counts& won : {Counts{3, 2, 0, 11, 1, 7}, Counts{15, 12, 12, 11, 10, 12}, Counts{}}) {
    const missions::Progress p = check(missions::progress_text(won));
    EXPECT_TRUE(p.accepted);
    EXPECT_FALSE(p.damaged);
    EXPECT_EQ(p.won, won);
  }
  const missions::Progress missing = missions::check_progress(NumberFile{});
  EXPECT_FALSE(missing.damaged);  // a first run
  EXPECT_EQ(missing.won, Counts{});
}

TEST(ProgressFile, ADamagedFileKeepsWhatItsControlValuesStillVouchFor) {
  for (const Damage& d : damage_cases()) {
    const missions::Progress p = check(d.text);
    EXPECT_TRUE(p.damaged) << d.what;
    EXPECT_FALSE(p.accepted) << d.what;
    EXPECT_EQ(p.won, d.kept) << d.what;
  }
}

TEST(ProgressFile, AWriteNeverLowersACountTheFileHoldsByThen) {
  DataDir d;
  Files f(d.path());
  ASSERT_TRUE(missions::write_progress(f, {4, 0, 2, 0, 0, 1}));
  // Another writer, which read the file before that write, adds its own victory.
  ASSERT_TRUE(missions::write_progress(f, {2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(counts_in(d), (Counts{4, 1, 2, 0, 0, 1}));
  EXPECT_TRUE(check(text_of(d, missions::kProgressFile)).accepted);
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
  EXPECT_TRUE(missions::check_progress(missions::read_progress_numbers(Files(d.path()))).accepted);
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

// A file that fails its check is kept before anything replaces it, the screen says so once in
// the language of the moment, the counts its control values vouch for go on, and the next
// victory adds to them.
TEST(MissionSelect, ADamagedFileIsKeptToldOnceAndWhatCanBeTrustedGoesOn) {
  struct Case {
    Damage damage;
    std::function<void(const std::string& path)> make;  // in place of bytes
  };
  std::vector<Case> cases;
  for (const Damage& d : damage_cases()) cases.push_back({d, nullptr});
  cases.push_back({{"a directory", "", {}},
                   [](const std::string& p) { std::filesystem::create_directory(p); }});
  cases.push_back({{"a pipe", "", {}}, [](const std::string& p) { mkfifo(p.c_str(), 0644); }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage.what);
    DataDir d;
    const std::string file = d.file(missions::kProgressFile);
    if (c.make)
      c.make(file);
    else
      d.write(missions::kProgressFile, c.damage.text);
    clear_log();
    auto h = game_in(d);
    ASSERT_TRUE(h->room("room_Miss_R"));
    h->record(true);
    h->frames(3);
    const std::vector<std::string> copies = kept_copies(d);
    ASSERT_EQ(copies.size(), 1u);
    if (c.make)
      EXPECT_FALSE(std::filesystem::is_regular_file(copies[0]));
    else
      EXPECT_EQ(text_of(d, std::filesystem::path(copies[0]).filename().string()), c.damage.text);
    bool logged = false;
    for (const std::string& l : logged_lines()) logged = logged || l.find(copies[0]) != l.npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(drew_text_with(*h, "Файл прогресса кампании был повреждён", copies[0]));
    h->key(Key::Space);
    EXPECT_TRUE(drew_text_with(*h, "The campaign progress file was damaged", copies[0]));
    // Mended at once: the main menu and the other screens find the counts again.
    EXPECT_TRUE(check(text_of(d, missions::kProgressFile)).accepted);
    EXPECT_EQ(counts_in(d), c.damage.kept);
    EXPECT_EQ(open_buttons(*h), first_open(15, c.damage.kept[0] + 1));
    h->world().create<ob_PlusMiss>(0, 0);
    h->frames(3);
    Counts after = c.damage.kept;
    ++after[0];
    EXPECT_EQ(counts_in(d), after);
    // Said once: the next visit finds a sound file.
    ASSERT_TRUE(h->room("room_Miss_G"));
    h->frames(3);
    EXPECT_EQ(h->count("ob_File_Notice"), 0);
    EXPECT_EQ(kept_copies(d).size(), 1u);
    h->record(false);
  }
}

// Kept beside what the link names: the link stays, and the mended file is written through it.
TEST(MissionSelect, ADamagedFileBehindALinkIsKeptBesideItsTarget) {
  DataDir d, elsewhere;
  const std::string damaged = with_line(kWon, 1, "nan");
  elsewhere.write("progress", damaged);
  std::filesystem::create_symlink(elsewhere.file("progress"), d.file(missions::kProgressFile));
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(3);
  EXPECT_TRUE(std::filesystem::is_symlink(d.file(missions::kProgressFile)));
  EXPECT_EQ(counts_in(d), kWon);
  const std::vector<std::string> copies = shell_test::damaged_copies(elsewhere.path(), "progress");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(shell_test::bytes_of(copies[0]), damaged);
}

TEST(MissionSelect, ASoundFileIsNeitherKeptAsideNorTold) {
  DataDir d;
  write_progress(d, kWon);
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  h->frames(3);
  EXPECT_EQ(open_buttons(*h), first_open(12, 4));
  EXPECT_EQ(h->count("ob_File_Notice"), 0);
  EXPECT_TRUE(kept_copies(d).empty());
}

// A game writing beside another on one data directory (an older copy without the lock): each
// victory is added to the file as it stands when it is written, never to what was read before.
TEST(MissionSelect, AVictoryNeverUndoesOneAnotherGameWroteSinceTheFileWasRead) {
  DataDir d;
  write_progress(d, {2, 4, 0, 0, 0, 1});
  auto first = game_in(d);
  HarnessOptions o;
  o.data_dir = d.path();
  o.lock_data_dir = false;
  Harness second(o);
  ASSERT_TRUE(second.game().ok());
  ASSERT_TRUE(first->room("room_Miss_R"));
  first->frames(2);
  ASSERT_TRUE(second.room("room_Miss_G"));
  second.frames(2);
  second.world().create<ob_PlusMiss>(0, 0);
  second.frames(3);
  EXPECT_EQ(counts_in(d), (Counts{2, 5, 0, 0, 0, 1}));
  // The first game read the file before that victory.
  first->world().create<ob_PlusMiss>(0, 0);
  first->frames(3);
  EXPECT_EQ(counts_in(d), (Counts{3, 5, 0, 0, 0, 1}));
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
