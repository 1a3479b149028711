// The map menu's files: on a full disk SAVE and EXIT say why the game was not saved, the game
// runs on and is saved by itself once there is room; LOAD says when there is no save or it is
// damaged.
#include "map_fixture.h"
#include "shell/write_notice.h"
#include "tests/small_disk.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

constexpr const char* kNational = "karta_Kampain_GK_Germ";

// The line shown now, in the player's language or the other; empty when none shows.
std::string told(Harness& h, bool english) {
  const ob_Write_Notice* n = h.world().first<ob_Write_Notice>();
  if (!n || n->Taimer <= 0) return "";
  return english ? n->Text_en : n->Text_ru;
}

void open_menu(Harness& h) {
  hub(h)->Aktiv_M = sm::kPageMenu;
  h.frames(2);
}

struct FullDisk : ::testing::Test {
  SmallDisk disk;
  std::unique_ptr<Harness> h;
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "no small file system to fill here (mounting needs root)";
    HarnessOptions o;
    o.data_dir = disk.path();
    o.registration = register_with_stand_ins;
    h = std::make_unique<Harness>(o);
    enter_map(*h, kNational);
    h->world().first<ob_MM_Vremia_Game>()->Xodov_Ostalos = 8;  // SAVE and EXIT save
    open_menu(*h);
  }
  bool on_disk() { return std::filesystem::exists(disk.path() + "/" + sm::kAutosaveFile); }
};

TEST_F(FullDisk, SaveAndExitSayWhyAndTheGameIsSavedOnceThereIsRoom) {
  disk.fill();
  ASSERT_TRUE(tap<ob_MM_Save>(*h));
  h->frames(1);
  // The save, and the settings it marks for writing.
  const std::string files = std::string(kSettingsFile) + ", " + sm::kAutosaveFile;
  EXPECT_EQ(told(*h, true), "Not written to disk (" + files + "): the disk is full. Trying again.");
  EXPECT_EQ(told(*h, false),
            "Не записано на диск (" + files + "): диск заполнен. Повторяю попытку.");
  EXPECT_FALSE(on_disk());
  ASSERT_TRUE(tap<ob_MM_Save_Exit>(*h));
  h->frames(2);
  EXPECT_EQ(h->world().room(), kNational) << "EXIT keeps the unsaved game";
  EXPECT_NE(told(*h, true).find("the disk is full"), std::string::npos);
  disk.free();
  h->frames(6 * h->world().fps());
  ASSERT_TRUE(on_disk()) << "written once there is room";
  std::string err;
  ASSERT_TRUE(h->world().load_state(*h->world().files().read(sm::kAutosaveFile), &err)) << err;
}

TEST(MenuLoad, SaysWhenThereIsNoSaveOrItIsDamaged) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  open_menu(*h);
  ASSERT_TRUE(tap<ob_MM_Load>(*h));
  h->frames(2);
  EXPECT_EQ(told(*h, true), "There is no saved game to load.");
  EXPECT_EQ(told(*h, false), "Нет сохранённой игры: загружать нечего.");
  ASSERT_TRUE(h->world().files().write_atomic(sm::kAutosaveFile, "STALVORN-SAVE 1\nroom x\n"));
  open_menu(*h);
  ASSERT_TRUE(tap<ob_MM_Load>(*h));
  h->frames(2);
  EXPECT_EQ(told(*h, true), "The saved game is damaged and was not loaded: the game goes on.");
  EXPECT_EQ(told(*h, false), "Сохранение повреждено и не загружено: игра идёт дальше.");
  EXPECT_EQ(h->world().room(), kNational);
}

}  // namespace
}  // namespace map_test
