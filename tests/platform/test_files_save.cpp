/*
 * Checks how number files and whole-game saves are written, read back and refused when damaged.
 * The number file tests put bytes in the harness's data directory, raw or through the Files
 * writer, and read them back through Files. The save tests share a fixture whose build_state must
 * run first: it leaves a changed instance in a kept room and a marked one in the current room, so
 * the text has both to restore. The last test feeds noise and slightly altered input to the
 * number, room and save readers, and passes by reaching its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;
using fixture::ob_Base;

namespace {

HarnessOptions fixture_options(uint64_t seed = 1) {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  o.seed = seed;
  return o;
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before a
// test opens it.
void write_raw(const std::string& dir, const std::string& name, const std::string& data) {
  std::ofstream(dir + "/" + name, std::ios::binary) << data;
}

TEST(NumberFiles, MissingShortAndGarbageFilesReadAsZerosWhereUnreadable) {
  Harness h(fixture_options());
  Files& f = h.game().files();
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no file
    std::vector<double> expected;
  };
  // An unreadable item still takes up its place: abc between 1 and 3.5 reads as 0, and 3.5 stays
  // third. The binary case gives its length, 5, because a plain literal would end at the zero
  // byte.
  const Case cases[] = {
      {"missing.dp", std::nullopt, {0, 0, 0}},
      {"short.dp", "7\n", {7, 0, 0}},
      {"garbage.dp", "1\nabc\n3.5\n", {1, 0, 3.5}},
      {"joined.dp", "12 -4,8", {12, -4, 8}},
      {"binary.dp", std::string("\x01\xff\x00zz", 5), {0, 0, 0}},
      {"huge.dp", "1e999 nan 5", {0, 0, 5}},
  };
  for (const Case& c : cases) {
    if (c.content) write_raw(h.data_dir(), c.name, *c.content);
    auto r = f.open_read(c.name);
    for (double want : c.expected) EXPECT_EQ(r.read_real(), want) << c.name;
    EXPECT_EQ(r.read_int(), 0) << c.name;  // past the end
  }
}

TEST(NumberFiles, WholeNumbersRoundTripExactlyWithSeparators) {
  Harness h(fixture_options());
  Files& f = h.game().files();
  auto w = f.open_write("D3DX9.dp");
  // 1234567 and 99999999 have more than the six digits a stream prints by default, so writing them
  // that way would lose digits.
  const std::vector<double> values = {110, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1234567, -42, 0.25, 99999999};
  for (double v : values) w.write_real(v);
  ASSERT_TRUE(w.close());
  EXPECT_FALSE(std::filesystem::exists(h.data_dir() + "/D3DX9.dp.tmp"));
  auto text = f.read("D3DX9.dp");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->substr(0, 6), "110\n1\n");
  auto r = f.open_read("D3DX9.dp");
  for (double v : values) EXPECT_EQ(r.read_real(), v);
}

TEST(NumberFiles, NamesCannotLeaveTheDataDirectory) {
  Harness h(fixture_options());
  Files& f = h.game().files();
  // A refused name shows as an empty path. The empty name is refused too, as it would stand for
  // the directory itself.
  for (const char* bad : {"../escape", "/etc/passwd", "a/b", "..", ""}) {
    EXPECT_EQ(f.path(bad), "") << bad;
    EXPECT_FALSE(f.write_atomic(bad, "1")) << bad;
  }
}

TEST(NumberFiles, DefaultDirectoryFollowsXdg) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(default_data_dir(), "/tmp/xdg-test/stalvorn");
  setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored, as the standard says
  EXPECT_NE(default_data_dir(), "relative/dir/stalvorn");
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

class Save : public ::testing::Test {
 protected:
  Save() : h(fixture_options(7)) {}
  void build_state() {
    h.world().goto_room("rm_B");  // persistent: its instances are kept while away
    h.frames(1);
    h.world().each<ob_Base>([](ob_Base& b) {
      // Marks one instance of the kept room, so that a restored room can be told from one created
      // afresh.
      if (b.tag == "b1") b.Aktiv_D = 11;
    });
    h.world().goto_room("rm_C");
    h.frames(2);
    auto* c = h.world().create<fixture::ob_Child>(12.5, 30);
    // The save is text made of lines, so a space, a line break and a # in a value must not split
    // it or cut it short.
    c->tag = "with space\nand # line";
    c->Cena = 0.1;
    h.world().view.x = 40;
  }
  Harness h;
};

TEST_F(Save, RoundTripRestoresRoomInstancesStashesViewAndGenerator) {
  build_state();
  std::string saved = h.world().save_state();
  int live = static_cast<int>(h.world().all().size());
  int bases = h.world().count<ob_Base>();
  // Drawn after saving, so it is the first number to follow the saved generator state. The other
  // harness starts from seed 99, not 7, and must take that state from the text to match.
  double next_random = Random(h.world().rng()).random(1000);

  Harness other(fixture_options(99));
  ASSERT_TRUE(other.world().load_state(saved));
  EXPECT_EQ(other.world().room(), "rm_C");
  EXPECT_EQ(static_cast<int>(other.world().all().size()), live);
  EXPECT_EQ(other.world().count<ob_Base>(), bases);  // counts follow the loaded instances
  EXPECT_EQ(other.world().view.x, 40);
  EXPECT_EQ(other.world().random(1000), next_random);
  fixture::ob_Child* found = nullptr;
  other.world().each<fixture::ob_Child>([&](fixture::ob_Child& c) {
    // Looks for part of the tag: one cut at its line break would still be found, then fail the
    // full comparison below.
    if (c.tag.find("space") != std::string::npos) found = &c;
  });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->tag, "with space\nand # line");
  EXPECT_EQ(found->Cena, 0.1);
  EXPECT_EQ(found->x, 12.5);
  EXPECT_EQ(found->sprite_index, spr("spr_box"));
  // The kept room comes back on the next visit with its changed instance.
  other.world().goto_room("rm_B");
  other.frames(1);
  bool b1 = false;
  other.world().each<ob_Base>([&](ob_Base& b) { b1 = b1 || (b.tag == "b1" && b.Aktiv_D == 11); });
  EXPECT_TRUE(b1);
  EXPECT_EQ(other.world().save_state().substr(0, 15), "STALVORN-SAVE 1");
}

TEST_F(Save, LoadingDoesNotRunCreation) {
  build_state();
  std::string saved = h.world().save_state();
  // Drops what build_state recorded, so anything in the trace afterwards comes from load_state.
  fixture::trace().clear();
  ASSERT_TRUE(h.world().load_state(saved));
  EXPECT_TRUE(fixture::trace().empty());
}

TEST_F(Save, DamagedSavesAreRefusedAndTheGameStaysAsItWas) {
  build_state();
  const std::string good = h.world().save_state();
  // Alters the first match only, and reports text that is not in the save, so a changed format
  // shows up by name.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"no end", good.substr(0, good.size() - 4)},
      {"unknown type", replace("i ob_Child", "i ob_Ghost")},
      {"unknown room", replace("room rm_C", "room rm_Z")},
      {"bad field value", replace("f Cena 0.1", "f Cena x")},
      {"unknown field", replace("f Cena 0.1", "f Cenaa 0.1")},
      {"foreign file", "hello\n"},
      {"bad generator", replace("rng ", "rng zz")},
  };
  const std::string before = h.world().save_state();
  for (auto& [what, text] : damaged) {
    std::string err;
    EXPECT_FALSE(h.world().load_state(text, &err)) << what;
    EXPECT_FALSE(err.empty()) << what;
    // Comparing whole saves catches a load that fails halfway, after it has already changed
    // something.
    EXPECT_EQ(h.world().save_state(), before) << what;
  }
}

TEST(Fuzz, RandomBytesNeverCrashOrHangTheReaders) {
  Registry r;
  fixture::register_fixture(r);
  Harness h(fixture_options());
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 gen(12345);
  const std::string good_save = [&] {
    h.frames(1);
    return h.world().save_state();
  }();
  const std::string good_room = "@room R 100 100\nob_Base 1 2 tag=x\n";
  for (int i = 0; i < 3000; ++i) {
    std::string bytes(gen() % 300, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() % 256);
    // Pure noise, and good files with a few bytes changed, which reach deeper.
    std::string save = good_save, room = good_room;
    for (int k = 0; k < 3; ++k) {
      save[gen() % save.size()] = static_cast<char>(gen() % 256);
      room[gen() % room.size()] = static_cast<char>(gen() % 256);
    }
    parse_numbers(bytes);
    parse_room(bytes, "fuzz.room", &r);
    parse_room(room, "fuzz.room", &r);
    h.world().load_state(bytes);
    // The result is ignored, since loading and refusing are both allowed. A mutant that loads
    // becomes the state the next round starts from.
    h.world().load_state(save);
  }
  // A loaded mutant may have changed things; the game still runs frames.
  h.frames(3);
  SUCCEED();
}

}  // namespace
