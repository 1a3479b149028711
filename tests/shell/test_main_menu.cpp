// The main menu's pages, planks and actions, tapped as a player taps them.
#include "shell/draw_helpers.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Objects and rooms of later parts of the game, known to the menu only by name.
// Kept over the real ones: these tests read what the menu writes, which the real ones act on.
namespace fake {
class ob_Parametri_Bistr_Boi : public Instance {
  STALVORN_TYPE(ob_Parametri_Bistr_Boi, Instance)
 public:
  int Epoxa_BB = 0, Games_1 = 0, Games_2 = 0, regim_igri = 0, Dva_Pleir = -1, Start = 0;
  ob_Parametri_Bistr_Boi() { persistent = true; }
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Epoxa_BB, Games_1, Games_2, regim_igri, Dva_Pleir, Start);
  }
};
class ob_arena_Sist : public Instance {
  STALVORN_TYPE(ob_arena_Sist, Instance)
 public:
  // The arena test expects 1 and 5 here, so neither default can pass for a value the menu wrote.
  int Load = -1, Storona = 0;
  ob_arena_Sist() { persistent = true; }
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Load, Storona);
  }
};
class ob_Obuchenie_Osn : public Instance {
  STALVORN_TYPE(ob_Obuchenie_Osn, Instance)
 public:
  ob_Obuchenie_Osn() { persistent = true; }
};
}  // namespace fake

// Passed to `open` as the extra registration step. The rooms get a name and nothing else, which is
// enough for the menu to find and enter them. Tests that call `open` without it see only what the
// build itself registers.
void later_parts(Registry& r) {
  r.add<fake::ob_Parametri_Bistr_Boi>();
  r.add<fake::ob_arena_Sist>();
  r.add<fake::ob_Obuchenie_Osn>();
  for (const char* name :
       {"room_Miss_Ob", "room_Miss_R", "room_Miss_F", "rm_Arena_W", "rm_Arena_A"}) {
    RoomDef d;
    d.name = name;
    r.add_room(d);
  }
}

// Each test gets a fresh data directory and its own game. A test that needs saved progress or
// settings must write them into `dir` before the game is created; most tests then call `open`, and
// the others build the harness themselves with `game_on`.
class Menu : public ::testing::Test {
 protected:
  // Goes through the first-run questions, so the menu is reached with the language and sound
  // chosen there and not from a settings file written beforehand.
  void open(bool english = false, bool sound = true, RegisterFn extra = {}) {
    h = game_on(dir, std::move(extra));
    first_run(*h, english, sound);
  }
  // Declared before the harness: members are destroyed in reverse order, so the game goes away
  // while its data directory still exists.
  DataDir dir;
  std::unique_ptr<Harness> h;
};

TEST_F(Menu, PlanksComeInFromTheRightOntoTheirRowsAndTheTitleDropsIn) {
  h = game_on(dir);
  h->tap(kRuX, kViborY);
  h->tap(kRuX, kViborY);  // the menu is entered at the end of this frame
  // Planks start at x 1600 already on their own rows, so the slide in is purely horizontal.
  for (ob_Osn_MenuDelo* p : planks(*h)) {
    EXPECT_EQ(p->x, 1600);
    EXPECT_EQ(p->y, ob_Osn_MenuDelo::rest_row(p->number()));
  }
  // Pins the exact landing frame: after 22 frames a plank is still coming in (Aktiv 2), and one
  // more puts it at x 1250 and at rest (Aktiv 3).
  h->frames(22);
  EXPECT_EQ(plank<3>(*h)->Aktiv, 2);
  h->frames(1);  // 23 frames after creation
  // Rows are 160 apart and plank numbers start at 1, hence the index `number() - 1`: plank 3 rests
  // at 400.
  const double rows[] = {80, 240, 400, 560, 720};
  for (ob_Osn_MenuDelo* p : planks(*h)) {
    EXPECT_EQ(p->x, 1250);
    EXPECT_EQ(p->y, rows[p->number() - 1]);
    EXPECT_EQ(p->Aktiv, 3);
  }
  EXPECT_EQ(menu(*h)->aktiv_Mazv_Games, 1);
  h->frames(24);  // the 47th frame
  EXPECT_EQ(menu(*h)->aktiv_Mazv_Games, 1);
  // The 48th frame since creation (23 + 24 + 1): the title reaches its place and its movement flag
  // falls in the same frame.
  h->frames(1);
  EXPECT_EQ(menu(*h)->dvig_y, 250);
  EXPECT_EQ(menu(*h)->aktiv_Mazv_Games, 0);
  // Recording has to be on before the frame whose draw calls are read, so one more frame runs
  // after it.
  h->record(true);
  h->frames(1);
  bool title = false;
  for (const DrawCall& c : h->game().canvas().calls())
    if (c.what == "fon_Znach_Game") title = c.y == 20;
  EXPECT_TRUE(title);
}

TEST_F(Menu, AChangeOfPageSlidesEveryPlankOutAndBackIn22FramesEach) {
  open();
  tap_plank(*h, 2);  // CAMPAIGN
  EXPECT_EQ(menu(*h)->Menu, 25);
  // Planks that update after the tapped one start in the same frame; all are back by 45 frames.
  for (ob_Osn_MenuDelo* p : planks(*h)) EXPECT_EQ(p->Aktiv, 1);
  // Both loops give up at 100 frames, so a plank that gets stuck fails the count instead of
  // hanging the run.
  int out_frames = 0;
  while (plank<1>(*h)->Aktiv == 1 && out_frames < 100) h->frames(1), ++out_frames;
  EXPECT_EQ(out_frames, 22);
  int in_frames = 0;
  while (plank<1>(*h)->Aktiv == 2 && in_frames < 100) h->frames(1), ++in_frames;
  EXPECT_EQ(in_frames, 22);
  EXPECT_EQ(plank<1>(*h)->x, 1250);
}

// One tap and its outcome. `{50, 4, 51, 4, 0}` reads: on page 50, plank 4 leads to page 51 and
// leaves Slog at 4 and Diktator at 0.
struct PageCase {
  int from, plank, to;
  int slog, diktator;  // what the menu holds afterwards
};

class PageChange : public Menu, public ::testing::WithParamInterface<PageCase> {};

// The page is compared twice, right after the tap and again once the planks have settled. A tap
// that also triggered the same plank on the new page would move the menu on, or change the
// language, by the second check.
TEST_P(PageChange, OneTapRunsTheActionOfThePageItWasMadeOn) {
  const PageCase c = GetParam();
  open(false, true, later_parts);
  show_page(*h, c.from);
  const int lang = sys(*h)->lang;
  tap_plank(*h, c.plank);
  EXPECT_EQ(menu(*h)->Menu, c.to);
  EXPECT_EQ(menu(*h)->Slog, c.slog);
  EXPECT_EQ(menu(*h)->Diktator, c.diktator);
  settle(*h);
  EXPECT_EQ(menu(*h)->Menu, c.to);  // the new page's action did not run as well
  EXPECT_EQ(sys(*h)->lang, lang);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageChange,
    ::testing::Values(PageCase{1, 2, 25, 0, 0}, PageCase{1, 4, 27, 0, 0}, PageCase{27, 5, 1, 0, 0},
                      PageCase{2, 1, 50, 0, 0}, PageCase{2, 3, 30, 0, 0}, PageCase{2, 4, 4, 0, 0},
                      PageCase{2, 5, 1, 0, 0}, PageCase{4, 5, 1, 0, 0}, PageCase{30, 1, 31, 0, 0},
                      PageCase{30, 2, 32, 0, 0}, PageCase{30, 3, 1, 0, 0}, PageCase{50, 2, 3, 2, 0},
                      PageCase{50, 3, 3, 3, 0}, PageCase{50, 4, 51, 4, 0}, PageCase{50, 5, 1, 0, 0},
                      PageCase{51, 3, 3, 0, 3}),
    [](const auto& i) {
      // GoogleTest wants unique names of letters, digits and underscores. Page and plank together
      // are unique in this list, giving for example `Page50Plank4`; a second case for the same
      // pair would clash.
      return "Page" + std::to_string(i.param.from) + "Plank" + std::to_string(i.param.plank);
    });

TEST_F(Menu, TappedPlanksSlidingPlanksAndTheUnsettledCampaignPlankDoNothing) {
  open();
  tap_plank(*h, 2);  // CAMPAIGN: page 25
  // Five frames into a slide out that takes 22, so plank 3 is certainly still moving when it is
  // tapped.
  h->frames(5);
  tap_plank(*h, 3);  // sliding
  EXPECT_EQ(menu(*h)->Menu, 25);
  EXPECT_EQ(plank<3>(*h)->Aktiv, 1);
  show_page(*h, 2);
  tap_plank(*h, 2);  // page 2's CAMPAIGN has no action
  settle(*h);
  EXPECT_EQ(menu(*h)->Menu, 2);
  // A tap uses the plank up (Aktiv 0) even though page 2 gives it no action, and settling does not
  // bring it back.
  EXPECT_EQ(plank<2>(*h)->Aktiv, 0);
  tap_plank(*h, 2);  // and stays untappable
  EXPECT_EQ(plank<2>(*h)->Aktiv, 0);
  tap_plank(*h, 3);  // until another plank acts
  EXPECT_EQ(menu(*h)->Menu, 30);
  // An action on one plank sends all of them sliding out, which also frees the one stuck at 0.
  EXPECT_EQ(plank<2>(*h)->Aktiv, 1);
}

TEST_F(Menu, HiddenPlanksAreNeitherDrawnNorTappable) {
  open(true);
  show_page(*h, 7);
  // Page 7 offers two choices, so planks 3 to 5 are hidden while 1 and 2 stay.
  for (ob_Osn_MenuDelo* p : planks(*h)) EXPECT_EQ(p->Not_ris, p->number() >= 3 ? 1 : 0);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("OFFENSIVE"));
  EXPECT_TRUE(h->game().canvas().drew_text("DEFENSE"));
  // Counts only frame 0 of the plank sprite, adding one for each matching draw call.
  int planks_drawn = 0;
  for (const DrawCall& c : h->game().canvas().calls())
    planks_drawn += c.what == "ris_Osn_Menu_Plachk" && c.frame == 0;
  EXPECT_EQ(planks_drawn, 2);
  // Plank 4 still exists as an object on this page, so the tap has a target and it is the hidden
  // flag that must stop it.
  tap_plank(*h, 4);
  EXPECT_EQ(menu(*h)->Menu, 7);
  show_page(*h, 70);
  for (ob_Osn_MenuDelo* p : planks(*h)) EXPECT_EQ(p->Not_ris, 1);
  show_page(*h, 1);  // back on a page that shows them all
  for (ob_Osn_MenuDelo* p : planks(*h)) EXPECT_EQ(p->Not_ris, 0);
}

// Each switch is checked in three places: the file, the drawn word with its colour, and the sound.
// In the file's numbers, index 2 holds the language, 3 the control, 4 the sound and 5 the music.
// The steps build on each other, so moving one changes what the later ones should see.
TEST_F(Menu, SettingsSwitchInPlaceAndAreSavedAtOnce) {
  open(true, true);
  tap_plank(*h, 4);  // SETTINGS
  h->frames(1);
  // Since planks stay at rest here, the taps below follow each other after a single frame, without
  // `settle`.
  for (ob_Osn_MenuDelo* p : planks(*h)) EXPECT_EQ(p->Aktiv, 3);  // no slide on this page
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("LANGUAGE"));
  EXPECT_EQ(text_colour(*h, "En/Ru"), c_red);
  EXPECT_EQ(text_colour(*h, "On"), c_green);
  EXPECT_EQ(text_colour(*h, "TOUCH"), c_green);
  ASSERT_TRUE(h->game().audio().is_playing("sn_MiuzNach"));

  tap_plank(*h, 3);  // MUSIC off: the music stops
  h->frames(1);
  EXPECT_FALSE(h->game().audio().is_playing("sn_MiuzNach"));
  EXPECT_EQ(dir.numbers(kSettingsFile)[5], 0);
  EXPECT_EQ(text_colour(*h, "Off"), c_red);
  tap_plank(*h, 4);  // CONTROL: mouse
  h->frames(1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[3], 2);
  EXPECT_EQ(text_colour(*h, "MOUSE"), c_red);
  tap_plank(*h, 2);  // SOUND off: neither starts nor stops music
  h->frames(1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[4], 0);
  // Empties the list of started sounds, so that anything in it afterwards comes from the music
  // switch alone.
  h->game().audio().clear_started();
  tap_plank(*h, 3);  // MUSIC on with sound off: shows On, plays nothing
  h->frames(1);
  EXPECT_EQ(sys(*h)->AudioM, 1);
  EXPECT_TRUE(h->game().audio().started().empty());  // not even the click
  tap_plank(*h, 1);                                  // LANGUAGE
  h->frames(1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[2], 0);
  EXPECT_TRUE(h->game().canvas().drew_text("ЯЗЫК"));
  // At this point music is on and sound is off, so both words are on screen and each can be looked
  // up by its own colour.
  EXPECT_EQ(text_colour(*h, "Вкл"), c_green);
  EXPECT_EQ(text_colour(*h, "Выкл"), c_red);
  EXPECT_EQ(text_colour(*h, "МЫШЬ"), c_red);
  tap_plank(*h, 5);  // BACK
  EXPECT_EQ(menu(*h)->Menu, 1);
}

TEST_F(Menu, AClickPlaysOnEveryPlankTapWhileSoundIsOn) {
  open();
  // Drops the sounds started on the way to the menu; a click found below must come from this tap.
  h->game().audio().clear_started();
  tap_plank(*h, 4);
  EXPECT_TRUE(started(*h, "sn_Klik"));
}

struct BadgeCase {
  int plank;
  int won;
  const char* shown;  // empty: no badge
  int colour;
};

class CampaignBadge : public Menu, public ::testing::WithParamInterface<BadgeCase> {};

// The expected shares fit totals of 15, 12, 12, 11 and 10 missions for planks 1 to 5, rounded up:
// 7 of 12 is 58.33 and shows as 59%. Colours change by band: 59% and 60% differ, and so do 90% and
// 91%. A count above the total is held at 100% (40 of 12), while zero or a negative count draws no
// badge at all.
TEST_P(CampaignBadge, ShowsTheShareOfTheNationsMissionsWonInItsBand) {
  const BadgeCase c = GetParam();
  std::vector<double> progress(10, 0);
  // A nation's wins sit at its plank number less one. The file is written before `open`, so the
  // game starts with this progress.
  progress[static_cast<size_t>(c.plank - 1)] = c.won;
  dir.write_numbers("RDM.psa", progress);
  open();
  tap_plank(*h, 2);  // CAMPAIGN
  settle(*h);
  h->record(true);
  h->frames(1);
  int badges = 0;
  for (const DrawCall& d : h->game().canvas().calls()) badges += d.what == "ris_Znacher";
  // With no badge expected there is no text to look up, so the colour in such a case is never
  // compared.
  if (*c.shown == '\0') {
    EXPECT_EQ(badges, 0);
    return;
  }
  EXPECT_EQ(badges, 1);
  EXPECT_EQ(text_colour(*h, c.shown), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, CampaignBadge,
    ::testing::Values(BadgeCase{1, 1, "7%", 2237149}, BadgeCase{1, 0, "", 0},
                      BadgeCase{2, 3, "25%", 912895}, BadgeCase{2, 7, "59%", 912895},
                      BadgeCase{1, 9, "60%", 5231954}, BadgeCase{5, 9, "90%", 5231954},
                      BadgeCase{4, 10, "91%", 16744448}, BadgeCase{4, 11, "100%", 16744448},
                      BadgeCase{5, 10, "100%", 16744448}, BadgeCase{3, 2, "17%", 2237149},
                      BadgeCase{3, 40, "100%", 16744448}, BadgeCase{3, -4, "", 0}),
    [](const auto& i) {
      // A minus sign is not allowed in a GoogleTest name, so -4 wins on plank 3 becomes
      // `Nation3WonMinus4`.
      return "Nation" + std::to_string(i.param.plank) + "Won" +
             (i.param.won < 0 ? "Minus" + std::to_string(-i.param.won)
                              : std::to_string(i.param.won));
    });

TEST_F(Menu, TheChosenDifficultysBestResultsStandUnderTheNations) {
  DataDir& d = dir;
  std::vector<double> file = settings_after_first_run(1, 0);
  // Results start at index 10, five nations to a difficulty: difficulty 3, nation 4 lands at 10 +
  // 10 + 3 = 23. The highest slot used here is 24, so the settings list must be at least 25
  // numbers long.
  auto slot = [](int diff, int nation) {
    return static_cast<size_t>(10 + 5 * (diff - 1) + nation - 1);
  };
  // A result is stored scrambled together with its difficulty and nation, so a value only counts
  // in the slot it was made for.
  file[slot(3, 1)] = best_result_scramble(47, 3, 1);
  file[slot(3, 4)] = best_result_scramble(95, 3, 4);
  file[slot(3, 5)] = best_result_scramble(30, 2, 5);  // written for another difficulty: foreign
  file[slot(1, 2)] = best_result_scramble(80, 1, 2);
  d.write_numbers(kSettingsFile, file);
  h = game_on(d);
  settle(*h);
  show_page(*h, 50);
  // This plank sets Slog to 3, which selects the third difficulty's slots: 47 and 95 are shown.
  tap_plank(*h, 3);  // DOMINATION
  settle(*h);
  ASSERT_EQ(menu(*h)->Menu, 3);
  EXPECT_EQ(plank<3>(*h)->depth, -1);  // in front, so its badges are drawn over the planks
  h->record(true);
  h->frames(1);
  EXPECT_EQ(text_colour(*h, "47%"), 912895);
  EXPECT_EQ(text_colour(*h, "95%"), 16744448);
  // A colour of -1 means the text was not drawn.
  EXPECT_EQ(text_colour(*h, "30%"), -1);
  EXPECT_EQ(text_colour(*h, "80%"), -1);  // difficulty 1's
  int badges = 0;
  for (const DrawCall& c : h->game().canvas().calls()) badges += c.what == "ris_Znacher";
  // Only nations 1 and 4 have a valid result at this difficulty; empty slots and the foreign one
  // add no badge.
  EXPECT_EQ(badges, 2);
}

TEST_F(Menu, ArenaPagesShowEachNationsArenaResult) {
  open(true);
  // The result is set on the running system object, so no settings file is involved; the arena
  // page shows the number itself as the percentage.
  sys(*h)->EFARW = 64;
  show_page(*h, 30);
  tap_plank(*h, 1);  // NEW ARENA
  settle(*h);
  h->record(true);
  h->frames(1);
  EXPECT_EQ(text_colour(*h, "64%"), 5231954);
}

TEST_F(Menu, AnArenaResultPastAWholeLadderWonShowsAsAHundredPercent) {
  open(true);
  sys(*h)->EFARR = 1999999999;  // as an edited settings file holds it
  show_page(*h, 30);
  tap_plank(*h, 1);
  settle(*h);
  h->record(true);
  h->frames(1);
  EXPECT_EQ(text_colour(*h, "100%"), 16744448);
  EXPECT_EQ(text_colour(*h, "1999999999%"), -1);
}

// Each tap leaves its plank number in one field: era 2, sides 4 and 2, mode 2. The record is only
// looked up after the last tap, when Start is 1 and the menu is on page 70, where all planks are
// hidden.
TEST_F(Menu, ModeActionsCreateTheLaterPartsObjectsByNameAndEnterTheirRooms) {
  open(false, true, later_parts);
  show_page(*h, 4);
  tap_plank(*h, 2);  // ERA II
  settle(*h);
  // The comma makes `settle` part of each round. Without it the second tap would hit a sliding
  // plank and be ignored.
  for (int page_plank : {4, 2}) tap_plank(*h, page_plank), settle(*h);  // France, then Germany
  tap_plank(*h, 2);                                                     // DEFENSE
  settle(*h);
  tap_plank(*h, 2);  // Two Players
  auto* l = h->world().first<fake::ob_Parametri_Bistr_Boi>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Epoxa_BB, 2);
  EXPECT_EQ(l->Games_1, 4);
  EXPECT_EQ(l->Games_2, 2);
  EXPECT_EQ(l->regim_igri, 2);
  EXPECT_EQ(l->Dva_Pleir, 1);
  EXPECT_EQ(l->Start, 1);
  EXPECT_EQ(menu(*h)->Menu, 70);

  // Puts the menu on an arena page again, since page 70 leaves no plank to tap.
  show_page(*h, 32);
  tap_plank(*h, 5);  // continue the USA ladder
  auto* carrier = h->world().first<fake::ob_arena_Sist>();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->Load, 1);
  // The side is the tapped plank's number, and Load 1 marks a ladder being continued.
  EXPECT_EQ(carrier->Storona, 5);
  EXPECT_EQ(h->world().room(), "rm_Arena_A");
}

// The tutorial object must exist as soon as the tap is handled, while the menu is still only
// moving to the nation page.
TEST_F(Menu, TheTrainingScenarioCreatesTheOneTutorialBeforeTheNationChoice) {
  open(false, true, later_parts);
  show_page(*h, 50);
  tap_plank(*h, 1);
  EXPECT_EQ(h->count("ob_Obuchenie_Osn"), 1);
  EXPECT_EQ(menu(*h)->Slog, 1);
  EXPECT_EQ(menu(*h)->Menu, 3);
}

TEST_F(Menu, CampaignAndTrainingEnterTheirRoomsWithTheMusicPlaying) {
  open(false, true, later_parts);
  tap_plank(*h, 2);
  settle(*h);
  tap_plank(*h, 4);  // France
  EXPECT_EQ(h->world().room(), "room_Miss_F");
  EXPECT_TRUE(h->game().audio().is_playing("sn_MiuzNach"));
  EXPECT_TRUE(h->game().audio().group_loaded(2));
  // The menu room has been left, so the game is restarted to get its planks back on the top page
  // for the second tap.
  h->world().restart();
  settle(*h);
  tap_plank(*h, 3);  // TRAINING BATTLE
  EXPECT_EQ(h->world().room(), "room_Miss_Ob");
}

// Opens without `later_parts`, so what is absent depends on the build. The test therefore skips
// itself, or single pages of its loop, once the real rooms and types are registered. A refused
// action must leave page, plank, panel and sound as they were.
TEST_F(Menu, AnActionWhoseRoomIsNotInTheBuildDoesNothingAndLogsOneLine) {
  open();
  if (h->world().room_exists("room_Miss_Ob")) GTEST_SKIP() << "the training missions are built";
  h->game().audio().clear_started();
  // Startup may have logged lines of its own; the count below covers this tap only.
  clear_log();
  tap_plank(*h, 3);  // TRAINING BATTLE, with no training missions yet
  h->frames(10);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  // Still at rest, so the same plank can be tapped again.
  EXPECT_EQ(plank<3>(*h)->Aktiv, 3);
  EXPECT_EQ(panel(*h)->Aktiv_Mex, 2);  // the panel did not sink
  EXPECT_FALSE(started(*h, "sn_Klik"));
  EXPECT_EQ(logged_lines().size(), 1u);
  EXPECT_EQ(count_logged("room_Miss_Ob"), 1);
  // A page whose first plank needs the named type. The page must stay the same when that type is
  // not registered.
  const std::pair<int, const char*> later[] = {
      {4, "ob_Parametri_Bistr_Boi"}, {31, "ob_arena_Sist"}, {50, "ob_Obuchenie_Osn"}};
  for (auto [page, type] : later) {
    if (h->world().registry().find(type)) continue;  // that part of the game is built
    show_page(*h, page);
    clear_log();
    tap_plank(*h, 1);
    EXPECT_EQ(menu(*h)->Menu, page);
    EXPECT_EQ(logged_lines().size(), 1u) << "page " << page;
  }
}

TEST_F(Menu, MoreStalvornOpensTheStorePageAndQuitEndsTheGame) {
  open();
  tap_plank(*h, 1);
  // Asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(h->game().links().opened().size(), 1u);
  EXPECT_EQ(h->game().links().opened()[0], STALVORN_URL_MORE);
  EXPECT_EQ(menu(*h)->Menu, 1);
  settle(*h);
  tap_plank(*h, 5);
  EXPECT_TRUE(h->world().quitting());
  // On page 1 this plank normally opens page 27, so an unchanged page shows that the tap was
  // ignored.
  tap_plank(*h, 4);  // no plank acts any more
  EXPECT_EQ(menu(*h)->Menu, 1);
}

}  // namespace
}  // namespace shell_test
