// A damaged progress file on a disk that will not let it be moved aside: it is never written
// over, the select screen says why and where, the running game keeps its victories, and the file
// is moved aside and written by itself once the disk lets it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

#include "missions_fixture.h"
#include "shell/write_notice.h"

namespace missions_test {
namespace {

constexpr std::array<int, 6> kWon{10, 3, 0, 0, 0, 5};

// The file as the game writes it with a NUL after the first count: the control values still
// vouch for every count.
std::string damaged_progress() {
  std::string text = missions::progress_text(kWon);
  text.insert(2, 1, '\0');
  return text;
}

bool drew(Harness& h, const std::string& text) {
  for (const DrawCall& t : h.game().canvas().texts())
    if (t.what == text) return true;
  return false;
}

// For looking: STALVORN_SHOTS=dir writes the screen in both languages.
void shots(Harness& h, const std::string& name) {
  const char* dir = std::getenv("STALVORN_SHOTS");
  if (!dir) return;
  for (const char* lang : {"_ru", "_en"}) {
    h.shot(std::string(dir) + "/" + name + lang + ".png");
    h.key(Key::Space);
  }
}

// Plays the whole flow on a data directory whose refusal `lift` ends; `reason` is the phrase
// the refusal is told with.
void plays_on_and_is_kept_later(const DataDir& d, Harness& h, const std::string& reason_en,
                                const std::string& reason_ru, const std::function<void()>& lift) {
  const std::string damaged = damaged_progress();
  const std::string where = d.file(missions::kProgressFile);
  h.record(true);
  ASSERT_TRUE(h.room("room_Miss_R"));
  h.frames(3);
  EXPECT_EQ(text_of(d, missions::kProgressFile), damaged);
  EXPECT_TRUE(kept_copies(d).empty());
  EXPECT_EQ(open_buttons(h), first_open(15, kWon[0] + 1)) << "what can be trusted goes on";
  const ob_Write_Notice* n = h.world().first<ob_Write_Notice>();
  ASSERT_NE(n, nullptr);
  EXPECT_GT(n->Taimer, 0);
  EXPECT_EQ(n->Text_en, "The damaged file " + where + " could not be moved aside (" + reason_en +
                            "): it is not written over. Trying again.");
  EXPECT_EQ(n->Text_ru, "Повреждённый файл " + where + " не удалось отложить в сторону (" +
                            reason_ru + "): он не перезаписан. Повторяю попытку.");
  EXPECT_TRUE(drew(h, n->Text_ru));
  h.key(Key::Space);
  EXPECT_TRUE(drew(h, n->Text_en));
  h.key(Key::Space);
  EXPECT_EQ(h.count("ob_File_Notice"), 0) << "there is no copy to point to";
  shots(h, "progress_not_moved_aside");

  // A victory: the screen keeps it, away and back too, and the damaged file is still as it was.
  h.world().create<ob_PlusMiss>(0, 0);
  h.frames(3);
  EXPECT_EQ(open_buttons(h), first_open(15, kWon[0] + 2));
  ASSERT_TRUE(h.room("rm_Osn_Menu"));
  h.frames(2);
  ASSERT_TRUE(h.room("room_Miss_R"));
  h.frames(3);
  EXPECT_EQ(open_buttons(h), first_open(15, kWon[0] + 2));
  EXPECT_EQ(text_of(d, missions::kProgressFile), damaged);
  EXPECT_TRUE(kept_copies(d).empty());

  // The disk lets it: within a few seconds, with no word from the player, the damaged file is
  // moved aside whole and the game's counts are written in its place.
  lift();
  h.frames(6 * h.world().fps());
  const std::vector<std::string> copies = kept_copies(d);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(text_of(d, std::filesystem::path(copies[0]).filename().string()), damaged);
  std::array<int, 6> after = kWon;
  ++after[0];
  EXPECT_EQ(counts_in(d), after);
  EXPECT_TRUE(missions::check_progress(missions::read_progress_numbers(Files(d.path()))).accepted);
  EXPECT_EQ(n->Text_en, "The damaged file " + std::string(missions::kProgressFile) +
                            " was moved aside: its copy is " + copies[0] + ".");
  EXPECT_EQ(n->Text_ru, "Повреждённый файл " + std::string(missions::kProgressFile) +
                            " отложен в сторону: его копия — " + copies[0] + ".");
  EXPECT_GT(n->Taimer, 0);
  shots(h, "progress_moved_aside");
  h.record(false);
}

// As root no permission refuses a rename: the file layer is told to refuse it.
TEST(MissionSelect, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  DataDir d;
  d.write(missions::kProgressFile, damaged_progress());
  auto h = game_in(d);
  const Files& files = h->world().files();
  files.refuse_moving_aside(EACCES);
  plays_on_and_is_kept_later(d, *h, "no permission to write there", "нет прав на запись",
                             [&] { files.refuse_moving_aside(0); });
}

// A data directory the player may not write to, as the system refuses it.
TEST(MissionSelect, ADamagedFileInAFolderWithoutWriteRightsIsNeverWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root may rename in any folder";
  DataDir d;
  d.write(missions::kProgressFile, damaged_progress());
  auto h = game_in(d);
  ASSERT_EQ(chmod(d.path().c_str(), 0555), 0);
  plays_on_and_is_kept_later(d, *h, "no permission to write there", "нет прав на запись",
                             [&] { chmod(d.path().c_str(), 0755); });
  chmod(d.path().c_str(), 0755);
}

}  // namespace
}  // namespace missions_test
