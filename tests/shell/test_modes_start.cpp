// A game started with --modes: the menu's first visit opens on the modes page, from which the
// global map, the arena and the quick battle are played; the top page stays as it is.
#include "shell/later.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// The game as the program starts it with --modes: the choice is made before the start room.
std::unique_ptr<Harness> started_with_modes(const DataDir& dir, bool window = false) {
  HarnessOptions o;
  o.data_dir = dir.path();
  o.start = false;
  o.window = window;
  auto h = std::make_unique<Harness>(o);
  shell::open_first_menu_on_modes_page(h->world());
  h->game().start();
  return h;
}

std::vector<std::string> captions_en(Harness& h) {
  std::vector<std::string> out;
  for (ob_Osn_MenuDelo* p : planks(h)) out.push_back(p->Not_ris ? "" : p->Text_Menu_EN);
  return out;
}

const std::vector<std::string> kModesCaptions{"GLOBAL MAP", "CAMPAIGN", "ARENA", "BATTLE",
                                              "CANCEL"};
const std::vector<std::string> kTopCaptions{"MORE STALVORN", "CAMPAIGN", "TRAINING BATTLE",
                                            "SETTINGS", "QUIT"};

TEST(ModesStart, TheFirstMenuShowsTheModesPageWithItsPanelAndWithoutTheLinks) {
  DataDir dir;
  dir.write_numbers(kSettingsFile, settings_after_first_run(1, 0));
  auto h = started_with_modes(dir);
  h->frames(1);
  ASSERT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(menu(*h)->Menu, shell::kModesPage);
  settle(*h);
  EXPECT_EQ(captions_en(*h), kModesCaptions);
  h->record(true);
  h->frames(1);
  const Canvas& c = h->game().canvas();
  EXPECT_TRUE(c.drew_text("GLOBAL MAP")) << "no caption drawn";
  EXPECT_FALSE(c.drew_text("DISCUSS")) << "a link button shows beside the modes page";
  EXPECT_FALSE(c.drew_text("RATE GAME")) << "a link button shows beside the modes page";
  EXPECT_EQ(panel(*h)->Zerk_Menu, shell::kModesPage) << "the info panel describes another page";
}

// CANCEL leads to the top page, which has no way back; a restart of the game (every BACK of a
// mode) opens the top page as a game started without the option does.
TEST(ModesStart, CancelLeadsToTheTopPageAndARestartOpensItToo) {
  DataDir dir;
  dir.write_numbers(kSettingsFile, settings_after_first_run(1, 0));
  auto h = started_with_modes(dir);
  h->frames(1);
  settle(*h);
  tap_plank(*h, 5);
  settle(*h);
  EXPECT_EQ(menu(*h)->Menu, 1);
  EXPECT_EQ(captions_en(*h), kTopCaptions);
  h->world().restart();
  h->frames(5);
  ASSERT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(menu(*h)->Menu, 1);
}

// On a machine that has never run the game the first-run questions come first; the menu they
// lead to is the modes page.
TEST(ModesStart, TheFirstRunQuestionsLeadToTheModesPage) {
  DataDir dir;
  auto h = started_with_modes(dir);
  h->frames(1);
  ASSERT_NE(h->world().room(), "rm_Osn_Menu") << "no first-run questions on a fresh machine";
  first_run(*h, true, false);
  ASSERT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(menu(*h)->Menu, shell::kModesPage);
  EXPECT_EQ(captions_en(*h), kModesCaptions);
}

// The road a player takes in a real window: the modes page, GLOBAL MAP, CONFRONTATION, USSR, and
// the Soviet national map opens; in both languages, each screen written beside the build's
// other screenshots.
TEST(ModesStart, AGlobalMapGameStartsFromTheModesPageInAWindow) {
  for (int lang : {0, 1}) {
    const std::string suffix = lang == 1 ? "_en.png" : "_ru.png";
    SCOPED_TRACE(suffix);
    DataDir dir;
    dir.write_numbers(kSettingsFile, settings_after_first_run(lang, 0));
    auto h = started_with_modes(dir, true);
    h->frames(1);
    settle(*h);
    EXPECT_TRUE(h->shot(STALVORN_SCREENSHOT_DIR "/modes_page" + suffix));
    tap_plank(*h, 1);
    settle(*h);
    ASSERT_EQ(menu(*h)->Menu, 50);
    tap_plank(*h, 2);
    settle(*h);
    ASSERT_EQ(menu(*h)->Menu, 3);
    EXPECT_TRUE(h->shot(STALVORN_SCREENSHOT_DIR "/modes_nations" + suffix));
    tap_plank(*h, 1);
    h->frames(120);
    ASSERT_EQ(h->world().room(), shell::later::national_map(101));
    const auto* rec = h->world().first<ob_Parametri_Games_Sxvatka>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->SXVATKA, 0);
    EXPECT_EQ(rec->Slog, 2);
    EXPECT_TRUE(h->shot(STALVORN_SCREENSHOT_DIR "/modes_national_map" + suffix));
  }
}

}  // namespace
}  // namespace shell_test
