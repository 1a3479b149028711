// The menu's info panel and its link buttons.
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Tests here skip the first-run questions by writing a finished settings file, which makes frame
// counts start from the panel's resting place below the screen.
class Panel : public ::testing::Test {
 protected:
  // Enters the menu straight from a saved first-run choice; the panel has not moved yet.
  void enter(int lang) {
    // The file has to be there before the game is created; otherwise the first frame would lead to
    // the first-run questions and not to the menu.
    dir.write_numbers(kSettingsFile, settings_after_first_run(lang, 1));
    h = game_on(dir);
    h->frames(1);
    // A failed assertion here only leaves `enter`, not the calling test, which then goes on in the
    // wrong room.
    ASSERT_EQ(h->world().room(), "rm_Osn_Menu");
  }
  // Frames until the panel is up; -1 when it does not come up within 100.
  int frames_to_rise() {
    // Runs a frame before it looks, so a panel that is already up gives 1, not 0. A panel on its
    // way down is followed through the sink and the next rise, and the count covers both.
    for (int f = 1; f <= 100; ++f) {
      h->frames(1);
      if (panel(*h)->Aktiv_Mex == 2) return f;
    }
    return -1;
  }
  // Must stay above the harness, so that the directory outlives the game using it.
  DataDir dir;
  std::unique_ptr<Harness> h;
};

TEST_F(Panel, RisesWithTheVersionBannerInNineFrames) {
  enter(0);
  EXPECT_EQ(panel(*h)->y, 900);
  EXPECT_EQ(frames_to_rise(), 9);
  // The one-line panel climbs 110 pixels, from 900 to 790; the four-line one goes on to 639.
  EXPECT_EQ(panel(*h)->y, 790);
  EXPECT_EQ(panel(*h)->mini_regim, 1);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("Stalvorn Campaign v1.0"));
}

TEST_F(Panel, TheFourLinePanelRisesIn26FramesAndStopsAt639) {
  enter(1);
  // Set directly, without a tap, so the panel's first rise is already for page 50 and no sink for
  // page 1 comes in between.
  menu(*h)->Menu = 50;  // before the panel's first update
  EXPECT_EQ(frames_to_rise(), 26);
  EXPECT_EQ(panel(*h)->y, 639);
  h->record(true);
  h->frames(1);
  for (const char* t : {"TRAINING", "- 3(Allies)/2(enemies)/Easy", "LIBERATION", "- 1(Allies)/1(enemies)/Hard"})
    EXPECT_TRUE(h->game().canvas().drew_text(t)) << t;
}

TEST_F(Panel, SinksOnAPlankTapAndComesBackWithTheNewPagesText) {
  enter(0);
  frames_to_rise();
  settle(*h);
  tap_plank(*h, 4);  // SETTINGS
  EXPECT_EQ(panel(*h)->Aktiv_Mex, 3);
  // A plain rise takes 9 frames, so more than 9 shows that the panel sank first. The -1 of a panel
  // that never came up fails here too.
  EXPECT_GT(frames_to_rise(), 9);
  EXPECT_EQ(panel(*h)->Zerk_Menu, 27);
  EXPECT_EQ(panel(*h)->txt_1_print, STALVORN_CONTACT_EMAIL " - почта разработчиков");
  // The page number stays 27, yet the panel must go down and up again, because its text is only
  // renewed that way.
  tap_plank(*h, 1);  // LANGUAGE: the same page, now in English
  EXPECT_EQ(panel(*h)->Aktiv_Mex, 3);
  frames_to_rise();
  EXPECT_EQ(panel(*h)->txt_1_print, STALVORN_CONTACT_EMAIL " - mail developers");
}

// Space switches the language without a plank tap, so nothing asks the panel to sink. It goes on
// showing the lines it rose with, while plank captions follow the language in the next frame.
TEST_F(Panel, KeepsItsTextWhenTheLanguageChangesWhileItIsUp) {
  enter(0);
  menu(*h)->Menu = 2;
  frames_to_rise();
  EXPECT_EQ(panel(*h)->txt_2_print, "Кампания");
  EXPECT_EQ(panel(*h)->txt_2_printx, "- Миссии на прохождение");
  h->record(true);
  h->key(Key::Space);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("- Миссии на прохождение"));
  EXPECT_TRUE(h->game().canvas().drew_text("ARENA"));  // a plank caption, switched at once
  EXPECT_FALSE(h->game().canvas().drew_text("- Series of missions"));
}

TEST_F(Panel, TheEnglishModesListStandsInItsOwnOrder) {
  enter(1);
  menu(*h)->Menu = 2;
  frames_to_rise();
  const ob_Menu_Spravka& p = *panel(*h);
  // Caption and description are separate strings joined here without a space, hence `map- The`.
  EXPECT_EQ(p.txt_1_print + p.txt_1_printx, "Global map- The game on the global map");
  EXPECT_EQ(p.txt_2_print + p.txt_2_printx, "ARENA- Fight and explore");
  EXPECT_EQ(p.txt_3_print + p.txt_3_printx, "Battle- Quick battle with settings");
  EXPECT_EQ(p.txt_4_print + p.txt_4_printx, "Campaign- Series of missions");
}

struct SinkCase {
  int page;
  int rise, sink;  // frames
};

class PanelSink : public Panel, public ::testing::WithParamInterface<SinkCase> {};

// Rise and sink are timed apart because they differ: the four-line panel needs 26 frames up but 15
// down. Reaching the bottom clears Zerk_Menu, and that lets the panel pick up a page again in the
// next frame, even the same one.
TEST_P(PanelSink, SinksBelowTheScreenAndFreesItsPage) {
  const SinkCase c = GetParam();
  enter(1);
  menu(*h)->Menu = c.page;
  EXPECT_EQ(frames_to_rise(), c.rise);
  panel(*h)->Ybrat_Tabl = 1;  // as a plank tap asks
  int frames = 0;
  // Counts the frame in which the panel reaches state 0 as part of the sink.
  do {
    h->frames(1);
    ++frames;
  } while (panel(*h)->Aktiv_Mex != 0 && frames < 100);
  EXPECT_EQ(frames, c.sink);
  EXPECT_GT(panel(*h)->y, 900);
  EXPECT_EQ(panel(*h)->Zerk_Menu, 0);
  h->frames(1);  // and at once up again for the page it shows
  EXPECT_EQ(panel(*h)->Aktiv_Mex, 1);
  EXPECT_EQ(panel(*h)->Zerk_Menu, c.page);
}

INSTANTIATE_TEST_SUITE_P(Modes, PanelSink,
                         ::testing::Values(SinkCase{1, 9, 9}, SinkCase{50, 26, 15}),
                         [](const auto& i) { return i.param.page == 1 ? "OneLine" : "FourLines"; });

class PanelDown : public Panel, public ::testing::WithParamInterface<int> {};

TEST_P(PanelDown, StaysDownOnPagesWithoutAText) {
  enter(0);
  frames_to_rise();
  show_page(*h, GetParam());
  // Longer than the 9 frames the top page's panel takes to sink, so a panel that wrongly rose
  // again would be caught.
  h->frames(30);
  EXPECT_EQ(panel(*h)->Aktiv_Mex, 0);
  EXPECT_GT(panel(*h)->y, 900);
}

INSTANTIATE_TEST_SUITE_P(Pages, PanelDown, ::testing::Values(7, 8, 25, 30, 31, 32, 70));

struct LinkCase {
  const char* type;
  int lang;
  const char* address;
};

class LinkButton : public Panel, public ::testing::WithParamInterface<LinkCase> {};

// The button still exists and takes the tap on page 27, but it is not drawn and opens nothing, so
// the list of opened links stays at one.
TEST_P(LinkButton, OpensItsAddressOnTheTopPageOnly) {
  const LinkCase c = GetParam();
  enter(c.lang);
  h->frames(30);
  // `ASSERT_TRUE` also catches a button type that is not in the room, before the link count could
  // mislead.
  ASSERT_TRUE(h->tap_on(c.type));
  ASSERT_EQ(h->game().links().opened().size(), 1u);
  EXPECT_EQ(h->game().links().opened()[0], c.address);
  show_page(*h, 27);
  h->record(true);
  h->frames(1);
  EXPECT_FALSE(h->game().canvas().drew_text("DISCUSS"));
  EXPECT_FALSE(h->game().canvas().drew_text("ОЦЕНИТЬ"));
  ASSERT_TRUE(h->tap_on(c.type));
  EXPECT_EQ(h->game().links().opened().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LinkButton,
    ::testing::Values(LinkCase{"ob_ss_VK", 0, STALVORN_URL_DISCUSS_RU},
                      LinkCase{"ob_ss_VK", 1, STALVORN_URL_DISCUSS_EN},
                      LinkCase{"ob_ss_GP", 0, STALVORN_URL_RATE},
                      LinkCase{"ob_ss_GP", 1, STALVORN_URL_RATE}),
    [](const auto& i) { return std::string(i.param.type) + (i.param.lang ? "_English" : "_Russian"); });

TEST_F(Panel, LinkButtonsShowTheirCaptionsAndIconsInTheLanguage) {
  enter(1);
  h->frames(30);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("DISCUSS"));
  EXPECT_TRUE(h->game().canvas().drew_text("RATE GAME"));
  std::vector<int> icons;
  for (const DrawCall& d : h->game().canvas().calls())
    if (d.what == "ris_Znacher_dop") icons.push_back(d.frame);
  // Compared in drawing order: the icon with frame 1 has to come before the one with frame 2, and
  // no third may be drawn.
  EXPECT_EQ(icons, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace shell_test
