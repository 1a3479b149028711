// A victory won while the disk is full: the select screen keeps it and the player is told why it
// was not written; once there is room again the game writes it by itself.
#include "missions_fixture.h"
#include "shell/write_notice.h"
#include "tests/small_disk.h"

namespace missions_test {
namespace {

std::array<int, 6> counts_on(const SmallDisk& disk) {
  const missions::Progress p =
      missions::check_progress(missions::read_progress_numbers(Files(disk.path())));
  return p.accepted ? p.won : std::array<int, 6>{-1, -1, -1, -1, -1, -1};
}

TEST(FullDisk, AVictoryIsKeptToldAndWrittenOnceThereIsRoom) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "no small file system to fill here (mounting needs root)";
  missions::write_progress(Files(disk.path()), {2, 4, 1, 0, 3, 6});
  HarnessOptions o;
  o.data_dir = disk.path();
  Harness h(o);
  disk.fill();
  h.world().create<ob_PlusMiss>(0, 0);
  ASSERT_TRUE(h.room("room_Miss_R"));
  h.frames(3);
  EXPECT_EQ(open_buttons(h), first_open(15, 4)) << "the victory counts in the running game";
  EXPECT_EQ(counts_on(disk), (std::array<int, 6>{2, 4, 1, 0, 3, 6})) << "not on the disk yet";
  auto* notice = h.world().first<ob_Write_Notice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->Taimer, 0);
  EXPECT_EQ(notice->Text_en, "Not written to disk (" + std::string(missions::kProgressFile) +
                                 "): the disk is full. Trying again.");
  EXPECT_NE(notice->Text_ru.find("диск заполнен"), std::string::npos) << notice->Text_ru;
  // Away from the screen and back: the victory is still there while the game runs.
  ASSERT_TRUE(h.room("rm_Osn_Menu"));
  h.frames(2);
  ASSERT_TRUE(h.room("room_Miss_R"));
  h.frames(3);
  EXPECT_EQ(open_buttons(h), first_open(15, 4));
  // Room again: the kept write goes through within a few seconds, with no word from the player.
  disk.free();
  h.frames(6 * h.world().fps());
  EXPECT_EQ(counts_on(disk), (std::array<int, 6>{3, 4, 1, 0, 3, 6}));
}

}  // namespace
}  // namespace missions_test
