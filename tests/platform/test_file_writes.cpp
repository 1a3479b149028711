// Writes that survive other games, full disks and kills; values that do not fit are refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "platform/log.h"
#include "platform/room.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;
namespace fs = std::filesystem;

namespace {

HarnessOptions fixture_options() {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  return o;
}

bool logged(std::string_view a, std::string_view b = {}) {
  for (auto& l : logged_lines())
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Two writers of one name (two games on one data directory) and a reader: every read is one of
// the whole files, and the last write is what stays.
TEST(FileWrites, ConcurrentWritersNeverLeaveATornOrEmptyFile) {
  Harness h(fixture_options());
  Files first(h.data_dir()), second(h.data_dir());
  const std::string a(20000, 'a'), b(30000, 'b');
  ASSERT_TRUE(first.write_atomic("D3DX9.dp", a));
  std::atomic<bool> stop{false};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (!stop) {
      auto text = first.read("D3DX9.dp");
      ++reads;
      if (!text || (*text != a && *text != b)) ++torn;
    }
  });
  std::thread wa([&] {
    for (int i = 0; i < 300; ++i) first.write_atomic("D3DX9.dp", a);
  });
  std::thread wb([&] {
    for (int i = 0; i < 300; ++i) second.write_atomic("D3DX9.dp", b);
  });
  wa.join();
  wb.join();
  ASSERT_TRUE(second.write_atomic("D3DX9.dp", b));
  stop = true;
  reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(*first.read("D3DX9.dp"), b);
  EXPECT_EQ(files_in(h.data_dir()), std::vector<std::string>{"D3DX9.dp"});  // no temporaries left
}

TEST(FileWrites, StaleTemporariesAreRemovedAtStartUpAndLiveOnesKept) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-stale-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  // A pid that cannot be running: beyond the kernel's largest.
  const std::string dead = "D3DX9.dp.tmp-99999999-0";
  const std::string live = "D3DX9.dp.tmp-" + std::to_string(getpid()) + "-7";
  for (const std::string& n : {dead, live, std::string("D3DX9.dp.tmp"), std::string("D3DX9.dp")})
    std::ofstream(dir + "/" + n) << "1\n";
  {
    HarnessOptions o = fixture_options();
    o.data_dir = dir;
    Harness h(o);
    EXPECT_EQ(files_in(dir), (std::vector<std::string>{"D3DX9.dp", live}));
  }
  fs::remove_all(dir);
}

// The data directory cannot be written (here it is a plain file, which even root cannot write
// into): one line names the file and the reason, and the game runs on.
TEST(FileWrites, AFailedWriteIsLoggedOnceWithFileAndReason) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-blocked-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  std::ofstream(dir + "/data") << "not a directory";
  {
    HarnessOptions o = fixture_options();
    o.data_dir = dir + "/data";
    Harness h(o);
    clear_log();
    auto w = h.game().files().open_write("D3DX9.dp");
    w.write_real(1);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(logged_lines().size(), 1u);
    EXPECT_TRUE(logged(dir + "/data/D3DX9.dp", "Not a directory")) << logged_lines()[0];
    h.frames(2);
    EXPECT_EQ(h.world().room(), "rm_A");
  }
  fs::remove_all(dir);
}

// A write handed to the thread is never overtaken: whatever comes after it in this game (a read,
// a write, a removal, the end of the game) finds it made first.
TEST(FileWrites, AWriteLeftToAThreadIsMadeBeforeAnythingThatFollowsIt) {
  const std::string big(400000, 'a'), small = "b\n";
  struct Case {
    const char* what;
    std::function<void(Files&)> then;
    std::optional<std::string> on_disk;
  };
  const Case cases[] = {
      {"read", [&](Files& f) { EXPECT_EQ(f.read("avto.save"), big); }, big},
      {"write", [&](Files& f) { EXPECT_TRUE(f.write_atomic("avto.save", small)); }, small},
      {"second later write", [&](Files& f) { f.write_atomic_later("avto.save", small); }, small},
      {"removal", [&](Files& f) { EXPECT_TRUE(f.remove("avto.save")); }, std::nullopt},
      {"end of the game", [](Files&) {}, big},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir = (fs::temp_directory_path() / "stalvorn-later-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    {
      Files f(dir);
      f.write_atomic_later("avto.save", big);
      c.then(f);
    }
    std::optional<std::string> found;
    if (std::ifstream in(dir + "/avto.save", std::ios::binary); in)
      found = std::string(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(found, c.on_disk);
    EXPECT_EQ(files_in(dir).size(), c.on_disk ? 1u : 0u) << "no temporary left behind";
    fs::remove_all(dir);
  }
}

// Calls on one file wait only for that file's writes, whether being made or still queued
// behind another file's.
TEST(FileWrites, EachFileFindsItsOwnWritesLeftToTheThread) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-later-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string big(400000, 'a');
  {
    Files f(dir);
    f.write_atomic_later("avto.save", big);
    f.write_atomic_later("D3DX9.dp", "1\n");
    f.write_atomic_later("avto.save", "2\n");
    EXPECT_EQ(f.read("D3DX9.dp"), "1\n");
    EXPECT_EQ(f.read("avto.save"), "2\n");
    EXPECT_TRUE(f.write_atomic("D3DX9.dp", "3\n"));
    EXPECT_EQ(f.read("D3DX9.dp"), "3\n");
  }
  fs::remove_all(dir);
}

TEST(FileWrites, AWriteLeftToAThreadThatFailsIsLogged) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-later-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  fs::create_directory(dir + "/avto.save");  // a directory in the file's place
  clear_log();
  {
    Files f(dir);
    f.write_atomic_later("avto.save", "1\n");
    f.wait_for_writes();
    EXPECT_TRUE(logged(dir + "/avto.save", "write failed")) << logged_lines().size();
  }
  EXPECT_TRUE(fs::is_directory(dir + "/avto.save"));
  fs::remove_all(dir);
}

// A file the player keeps elsewhere through a link stays a link: the write goes through to
// what it names, whole, with its temporary beside the target.
TEST(FileWrites, ALinkIsWrittenThroughToItsTarget) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string& elsewhere)> link_to;  // what the link names
    std::string target;  // the file that then holds the text, under elsewhere
  };
  const Case cases[] = {
      {"absolute", [](const std::string& e) { return e + "/real.dp"; }, "real.dp"},
      {"relative", [](const std::string&) { return "../elsewhere/real.dp"; }, "real.dp"},
      {"a link to a link",
       [](const std::string& e) {
         fs::create_symlink("real.dp", e + "/second.dp");
         return e + "/second.dp";
       },
       "real.dp"},
      {"a target not made yet", [](const std::string& e) { return e + "/new.dp"; }, "new.dp"},
  };
  for (const Case& c : cases) {
    for (bool later : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (later ? ", left to the thread" : ""));
      std::string top = (fs::temp_directory_path() / "stalvorn-link-XXXXXX").string();
      ASSERT_NE(mkdtemp(top.data()), nullptr);
      const std::string data = top + "/data", elsewhere = top + "/elsewhere";
      fs::create_directories(data);
      fs::create_directories(elsewhere);
      std::ofstream(elsewhere + "/real.dp") << "old\n";
      const std::string named = c.link_to(elsewhere);
      fs::create_symlink(named, data + "/D3DX9.dp");
      {
        Files f(data);
        if (later)
          f.write_atomic_later("D3DX9.dp", "new\n");
        else
          EXPECT_TRUE(f.write_atomic("D3DX9.dp", "new\n"));
        EXPECT_EQ(f.read("D3DX9.dp"), "new\n");
      }
      EXPECT_TRUE(fs::is_symlink(data + "/D3DX9.dp"));
      EXPECT_EQ(fs::read_symlink(data + "/D3DX9.dp").string(), named);
      std::ifstream in(elsewhere + "/" + c.target);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new\n");
      EXPECT_EQ(files_in(data), std::vector<std::string>{"D3DX9.dp"});  // no temporary here
      for (const std::string& n : files_in(elsewhere))
        EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
      fs::remove_all(top);
    }
  }
}

TEST(FileWrites, ALoopOfLinksIsNotWrittenAndStaysALink) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-link-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  fs::create_symlink("b.dp", dir + "/D3DX9.dp");
  fs::create_symlink("D3DX9.dp", dir + "/b.dp");
  clear_log();
  {
    Files f(dir);
    EXPECT_FALSE(f.write_atomic("D3DX9.dp", "1\n"));
  }
  EXPECT_TRUE(logged(dir + "/D3DX9.dp", "loop"));
  EXPECT_TRUE(fs::is_symlink(dir + "/D3DX9.dp"));
  EXPECT_EQ(files_in(dir), (std::vector<std::string>{"D3DX9.dp", "b.dp"}));
  fs::remove_all(dir);
}

// A write that must first move a damaged file aside, on a disk that refuses it, holds back: the
// damaged file stays as it was whatever writes of its name follow, the running game reads what
// it meant to write, and a retry moves the file aside and writes once the disk lets it (or just
// writes, when the player took the damaged file away meanwhile).
TEST(FileWrites, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  const std::string damaged("7\n\0\xff", 4);
  auto contents = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const bool taken_away : {false, true}) {
    SCOPED_TRACE(taken_away ? "taken away by the player" : "moved aside later");
    std::string dir = (fs::temp_directory_path() / "stalvorn-aside-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/RDM.psa";
    std::ofstream(file, std::ios::binary) << damaged;
    clear_log();
    {
      Files f(dir);
      f.refuse_moving_aside(EBUSY);
      const auto writing = [](std::string text, bool keep_first) {
        return [text, keep_first](const NumberFile&) { return Files::Merged{text, keep_first}; };
      };
      EXPECT_FALSE(f.merge_write("RDM.psa", 2, writing("1\n2\n", true)));
      EXPECT_EQ(contents(file), damaged);
      EXPECT_TRUE(logged(file, "could not be kept aside"));
      ASSERT_EQ(f.failures(), 1);
      const Files::Failure told = f.last_failure();
      EXPECT_EQ(told.name, "RDM.psa");
      EXPECT_EQ(told.error, EBUSY);
      EXPECT_EQ(told.not_moved_aside, file);
      EXPECT_EQ(f.read("RDM.psa"), "1\n2\n");
      EXPECT_TRUE(f.read_number_file("RDM.psa", 2).whole(2));
      // A plain write of the name (as a retry makes) is held back as well; the same text again
      // is no news.
      EXPECT_FALSE(f.write_atomic("RDM.psa", "1\n2\n"));
      f.retry_failed_writes();
      f.wait_for_writes();
      EXPECT_EQ(f.failures(), 1);
      // A merge that reads the game's own text finds nothing damaged, and is held back still.
      f.merge_write_later("RDM.psa", 2, writing("1\n3\n", false));
      f.wait_for_writes();
      EXPECT_EQ(f.failures(), 2);
      EXPECT_EQ(contents(file), damaged);
      EXPECT_EQ(files_in(dir), std::vector<std::string>{"RDM.psa"});
      if (taken_away) fs::rename(file, dir + "/mine");
      f.refuse_moving_aside(0);
      f.retry_failed_writes();
      f.wait_for_writes();
      EXPECT_FALSE(f.unwritten("RDM.psa"));
      EXPECT_EQ(contents(file), "1\n3\n");
      EXPECT_EQ(f.failures(), 2);
      if (taken_away) {
        EXPECT_EQ(f.moved_aside(), 0);
        EXPECT_EQ(files_in(dir), (std::vector<std::string>{"RDM.psa", "mine"}));
      } else {
        ASSERT_EQ(f.moved_aside(), 1);
        const Files::MovedAside m = f.last_moved_aside();
        EXPECT_EQ(m.name, "RDM.psa");
        EXPECT_EQ(m.copy.rfind(file + ".damaged-", 0), 0u) << m.copy;
        EXPECT_EQ(contents(m.copy), damaged);
        EXPECT_EQ(files_in(dir).size(), 2u);
      }
      // Written at last: the next write replaces the game's own file and moves nothing.
      EXPECT_TRUE(f.merge_write("RDM.psa", 2, writing("2\n3\n", false)));
      EXPECT_EQ(f.moved_aside(), taken_away ? 0 : 1);
    }
    fs::remove_all(dir);
  }
}

TEST(FileWrites, AScreenshotOntoAFullDiskFailsAndSaysWhy) {
  Harness h(fixture_options());
  clear_log();
  EXPECT_FALSE(h.shot("/dev/full"));
  EXPECT_TRUE(logged("/dev/full", "No space left on device"));
  struct stat st {};
  EXPECT_EQ(stat("/dev/full", &st), 0);  // a device is never removed as a partial file
  EXPECT_FALSE(h.shot(h.data_dir() + "/no/such/dir/shot.png"));
  EXPECT_TRUE(h.shot(h.data_dir() + "/shot.png"));
  EXPECT_GT(fs::file_size(h.data_dir() + "/shot.png"), 1000u);
}

// Whole-number fields hold what an int holds; beyond is refused, never wrapped around.
TEST(FieldRanges, WholeNumbersBeyondAnIntAreRefusedEverywhere) {
  Registry r;  // for the room files, made before the game so that the game's own stays current
  fixture::register_fixture(r);
  Harness h(fixture_options());
  auto* b = h.world().create<fixture::ob_Base>(0, 0);
  struct Case {
    const char* value;
    bool takes;
  };
  const Case cases[] = {{"2147483647", true}, {"-2147483648", true}, {"2147483648", false},
                        {"3e9", false},       {"4294967297", false}, {"-3e9", false},
                        {"1e300", false},     {"nan", false},        {"12", true}};
  for (const Case& c : cases) {
    b->Aktiv_D = 5;
    EXPECT_EQ(set_field(*b, "Aktiv_D", c.value), c.takes) << c.value;
    if (!c.takes) {
      EXPECT_EQ(b->Aktiv_D, 5) << c.value;
    }
    // The room file names the file and the line of the value.
    std::string room = std::string("@room R 100 100\n# a comment\nob_Base 1 2 Aktiv_D=") + c.value;
    auto parsed = parse_room(room, "big.room", &r);
    EXPECT_EQ(parsed.room.has_value(), c.takes) << c.value;
    if (!c.takes) {
      EXPECT_EQ(parsed.error.rfind("big.room:3: ", 0), 0u) << parsed.error;
    }
  }
  // A double field takes them all (but not nan).
  auto* child = h.world().create<fixture::ob_Child>(0, 0);
  EXPECT_TRUE(set_field(*child, "Cena", "3e9"));
  EXPECT_EQ(child->Cena, 3e9);
}

TEST(FieldRanges, SavesWithIdsOrNumbersOutOfRangeAreRefusedWithTheLine) {
  Harness h(fixture_options());
  h.frames(1);
  const std::string good = h.world().save_state();
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  const std::string first_id = good.substr(good.find("i ob_Keeper ") + 12, 6);
  struct Case {
    std::string what, text, error;
  };
  const std::vector<Case> cases = {
      {"id beyond int", with("i ob_Keeper " + first_id, "i ob_Keeper 2147483647"),
       "bad instance id"},
      {"id beyond range", with("i ob_Keeper " + first_id, "i ob_Keeper 2000000001"),
       "bad instance id"},
      {"id zero", with("i ob_Keeper " + first_id, "i ob_Keeper 0"), "bad instance id"},
      {"id too long", with("i ob_Keeper " + first_id, "i ob_Keeper 99999999999999999999"),
       "bad instance id"},
      {"next id beyond int", with("next_id ", "next_id 2147483647\nx"), "bad next id"},
      {"field 3e9", with("f Aktiv_D 0", "f Aktiv_D 3e9"), "cannot take Aktiv_D=3e9"},
      {"field 2^32+1", with("f Aktiv_D 0", "f Aktiv_D 4294967297"),
       "cannot take Aktiv_D=4294967297"},
  };
  const std::string before = h.world().save_state();
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(h.world().load_state(c.text, &err)) << c.what;
    EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.rfind("save line ", 0), 0u) << c.what << ": " << err;
    EXPECT_EQ(h.world().save_state(), before) << c.what;
  }
}

TEST(FieldRanges, TheLastIdsAreHandedOutThenFreeOnesReusedNeverNegative) {
  Harness h(fixture_options());
  h.frames(1);
  std::string s = h.world().save_state();
  size_t at = s.find("next_id ");
  s.replace(at, s.find('\n', at) - at, "next_id " + std::to_string(kMaxInstanceId));
  ASSERT_TRUE(h.world().load_state(s));
  auto* last = h.world().create<fixture::ob_Base>(0, 0);
  EXPECT_EQ(last->id(), kMaxInstanceId);
  auto* reused = h.world().create<fixture::ob_Base>(0, 0);
  EXPECT_GT(reused->id(), 0);
  EXPECT_NE(reused->id(), last->id());
  std::set<int> ids;
  for (Instance* i : h.world().all()) EXPECT_TRUE(ids.insert(i->id()).second) << i->id();
  // What it saves loads again.
  EXPECT_TRUE(h.world().load_state(h.world().save_state()));
}

TEST(FieldRanges, EditorsByteOrderMarkAndLineEndsAreRead) {
  Registry r;
  fixture::register_fixture(r);
  Harness h(fixture_options());
  h.frames(1);
  std::string save = h.world().save_state(), crlf;
  for (char c : save) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string err;
  EXPECT_TRUE(h.world().load_state("\xEF\xBB\xBF" + crlf, &err)) << err;
  auto room = parse_room("\xEF\xBB\xBF@room R 100 100\r\nob_Base 1 2 tag=x\r\n", "bom.room", &r);
  ASSERT_TRUE(room.room) << room.error;
  EXPECT_EQ(room.room->placements.size(), 1u);
  const auto nums = parse_numbers(
      "\xEF\xBB\xBF"
      "110\r\n1\r\n");
  EXPECT_EQ(nums, (std::vector<double>{110, 1}));
}

}  // namespace

namespace {

// With the first run passed, the start-up asks for the main menu; a room entered at once (a
// playtest script's `room` line) wins over that request.
TEST(StartUp, ARoomEnteredAtOnceWinsOverTheStartUpsJumpToTheMenu) {
  std::string dir = (fs::temp_directory_path() / "stalvorn-room-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  std::ofstream(dir + "/D3DX9.dp") << "110\n1\n0\n1\n1\n1\n0\n1\n1\n1\n";
  HarnessOptions o;
  o.data_dir = dir;
  {
    Harness plain(o);
    plain.frames(2);
    EXPECT_EQ(plain.world().room(), "rm_Osn_Menu");
  }
  {
    Harness h(o);
    std::string other;  // any room but the start room and the menu
    for (const std::string& r : h.world().registry().room_names())
      if (r != "rm_Osn_Menu" && r != h.world().registry().start_room()) other = r;
    ASSERT_FALSE(other.empty());
    ASSERT_TRUE(h.room(other));
    h.frames(3);
    EXPECT_EQ(h.world().room(), other);
  }
  fs::remove_all(dir);
}

}  // namespace
