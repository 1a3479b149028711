// The in-game menu: SAVE and EXIT by the turns left, LOAD and the battle page's load, a failed
// write, and the three settings switched and kept through a restart.
#include <filesystem>

#include "map_fixture.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

// Drives the in-game menu by taps on a running game and judges each tap by what it leaves behind:
// the autosave file, the hub's page in Aktiv_M, and whether ob_MM_obnovit still exists after a
// restart. The tests go through open(), which enters a map, clears the autosave and turns to the
// menu page, so a file found later was written by the tap under test. A true result from tap()
// does not mean the button did its work, since refused taps return true as well.
constexpr const char* kNational = "karta_Kampain_GK_Germ";
constexpr const char* kBattle = "Map_ZB_v7";

struct Menu : ::testing::Test {
  DataDir d;
  // Declared after d because game(d) needs the directory, and destroyed before it for the same
  // reason.
  std::unique_ptr<Harness> h = game(d);
  void open(const char* room) {
    enter_map(*h, room);
    d.remove(sm::kAutosaveFile);  // a battle map saves its first frame
    hub(*h)->Aktiv_M = sm::kPageMenu;
    h->frames(2);
  }
  ob_MM_Vremia_Game* calendar() { return h->world().first<ob_MM_Vremia_Game>(); }
  // Looks for the exact text SAVE among the draw calls of one recorded frame, so each call also
  // advances the game by a frame.
  bool save_drawn() {
    h->record(true);
    h->frames(1);
    h->record(false);
    for (const DrawCall& t : h->game().canvas().texts())
      if (t.what == "SAVE") return true;
    return false;
  }
};

TEST_F(Menu, OnANationalMapSaveWritesOnlyWhileMoreThanThreeTurnsAreLeft) {
  open(kNational);
  // Three is the last count refused and 4 the first accepted, which pins the limit from both
  // sides.
  calendar()->Xodov_Ostalos = 3;
  EXPECT_FALSE(save_drawn());
  ASSERT_TRUE(tap<ob_MM_Save>(*h)) << "it keeps its place";
  EXPECT_FALSE(d.exists(sm::kAutosaveFile));
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMenu) << "refused: the menu stays open";
  calendar()->Xodov_Ostalos = 4;
  EXPECT_TRUE(save_drawn());
  ASSERT_TRUE(tap<ob_MM_Save>(*h));
  EXPECT_TRUE(d.exists(sm::kAutosaveFile));
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
  EXPECT_EQ(h->world().first<ob_Sistem>()->VERSION_Save, h->world().first<ob_Sistem>()->VERSION);
}

TEST_F(Menu, ExitSavesAsSaveDoesThenRestartsEitherWay) {
  open(kNational);
  calendar()->Xodov_Ostalos = 0;
  ASSERT_TRUE(tap<ob_MM_Save_Exit>(*h));
  h->frames(2);
  EXPECT_FALSE(d.exists(sm::kAutosaveFile));
  EXPECT_EQ(h->count("ob_MM_obnovit"), 0) << "back at the start of the game";
  // The restart left the map, so it has to be entered again, which also clears the autosave for
  // the second half.
  open(kNational);
  calendar()->Xodov_Ostalos = 8;
  ASSERT_TRUE(tap<ob_MM_Save_Exit>(*h));
  h->frames(2);
  EXPECT_TRUE(d.exists(sm::kAutosaveFile));
  EXPECT_EQ(h->count("ob_MM_obnovit"), 0);
}

TEST_F(Menu, AWriteThatFailsKeepsTheMenuOpenAndTheGameRunning) {
  open(kBattle);
  // A directory under the autosave's name makes the write fail. open() has already removed the
  // file, so the name is free.
  std::filesystem::create_directory(d.path() + "/" + sm::kAutosaveFile);
  ASSERT_TRUE(tap<ob_MM_Save>(*h));
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMenu);
  EXPECT_GT(h->world().first<ob_MM_Save>()->Taim_Aktiv, 0) << "flashes red";
  ASSERT_TRUE(tap<ob_MM_Save_Exit>(*h));
  h->frames(2);
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1) << "EXIT does not throw the unsaved game away";
}

TEST_F(Menu, LoadBringsBackTheBattleMapAsItWasSavedAndWithoutAFileDoesNothing) {
  open(kBattle);
  ASSERT_TRUE(tap<ob_MM_Load>(*h));
  h->frames(2);
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMenu) << "no file: nothing happens";
  auto* bar = h->world().first<ob_MM_Procent_Pobedi>();
  bar->Proc_Pob = 64;
  ASSERT_TRUE(tap<ob_MM_Save>(*h));
  ASSERT_TRUE(d.exists(sm::kAutosaveFile));
  // The live value is changed after saving, so 64 can come back only from the file.
  h->world().first<ob_MM_Procent_Pobedi>()->Proc_Pob = 10;
  // A successful save leaves the menu page, so the test turns back to it to reach LOAD.
  hub(*h)->Aktiv_M = sm::kPageMenu;
  h->frames(2);
  ASSERT_TRUE(tap<ob_MM_Load>(*h));
  h->frames(2);
  EXPECT_EQ(h->world().first<ob_MM_Procent_Pobedi>()->Proc_Pob, 64);
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain) << "a loaded game opens on the main bar";
}

TEST_F(Menu, TheBattlePagesLoadReturnsToTheTurnSavedAYearBefore) {
  open(kNational);
  auto* record = h->world().first<ob_Parametri_Games_Sxvatka>();
  record->Igrok_Atak = 1;
  hub(*h)->Aktiv_M = sm::kPageMain;
  calendar()->Xodov_Ostalos = 4;
  calendar()->God = 1909;
  h->frames(1);
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));  // saves before the turn ends
  h->frames(3);
  // The turn has moved Mes on to 4, so the 1 expected after the load shows that the earlier state
  // came back.
  ASSERT_EQ(calendar()->Mes, 4);
  hub(*h)->Aktiv_M = sm::kPageBattle;
  h->frames(2);
  ASSERT_TRUE(tap<ob_MM_Load_ZB>(*h));
  h->frames(2);
  EXPECT_EQ(calendar()->Mes, 1);
  EXPECT_EQ(calendar()->Xodov_Ostalos, 4);
}

TEST_F(Menu, SettingsSwitchAtOnceAndSurviveARestart) {
  struct Case {
    const char* button;
    // A pointer to member lets one loop set and read three different settings.
    int ob_Sistem::*field;
    int before, after;
  };
  // Each button is listed in both directions, so a restart that merely fell back to a default
  // would fail one of them. The cases starting from 7 and 3 show that a value outside the usual
  // pair goes to 1.
  const Case cases[] = {{"ob_MM_Sound", &ob_Sistem::Audio, 1, 0},
                        {"ob_MM_Sound", &ob_Sistem::Audio, 0, 1},
                        {"ob_MM_Kacestvo", &ob_Sistem::Skor_Karta, 1, 2},
                        {"ob_MM_Kacestvo", &ob_Sistem::Skor_Karta, 2, 1},
                        {"ob_MM_Kacestvo", &ob_Sistem::Skor_Karta, 7, 1},
                        {"ob_MM_Avtoboi", &ob_Sistem::Avtoboi_ZB, 1, 0},
                        {"ob_MM_Avtoboi", &ob_Sistem::Avtoboi_ZB, 0, 1},
                        {"ob_MM_Avtoboi", &ob_Sistem::Avtoboi_ZB, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
    open(kBattle);
    h->world().first<ob_Sistem>()->*c.field = c.before;
    ASSERT_TRUE(h->tap_on(c.button));
    EXPECT_EQ(h->world().first<ob_Sistem>()->*c.field, c.after);
    h->frames(2);  // the settings file is written
    h->world().restart();
    h->frames(2);
    EXPECT_EQ(h->world().first<ob_Sistem>()->*c.field, c.after);
  }
}

}  // namespace
}  // namespace map_test
