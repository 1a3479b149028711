// The mission base's timing, the victory and defeat screens and the briefing notebook, driven
// through the running game.
#include "missions/mission.h"
#include "missions/notebook.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"
#include "platform/audio.h"
#include "platform/services.h"
#include "shell/settings.h"

namespace missions_test {
namespace {

ob_Osn_Miss* start_mission(Harness& h, const std::string& object) {
  return static_cast<ob_Osn_Miss*>(h.world().create(object, 0, 0));
}

TEST(MissionBase, CreationLoadsAnAdAndSetsTheDefaultsUnderTheRecord) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  const int loads = h->game().ads().loads();
  ob_Osn_Miss* m = start_mission(*h, "ob_Osn_Miss");
  EXPECT_EQ(h->game().ads().loads(), loads + 1);
  EXPECT_EQ(m->Celi_Miss_1, 9999);
  EXPECT_EQ(m->raschet, 100);
  EXPECT_EQ(m->Miss_Not, 0);
  EXPECT_EQ(m->x_sek_2, 1600);
  EXPECT_EQ(m->y_sek_2, 900);
  EXPECT_TRUE(missions::mission_running(h->world()));
  start_mission(*h, "ob_Miss_Ob_2");
  EXPECT_FALSE(missions::mission_running(h->world()));  // two mission objects are no mission
}

TEST(MissionBase, NothingIsDecidedBeforeTheEleventhFrame) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  ob_Osn_Miss* m = start_mission(*h, "ob_Miss_Ob_1");
  h->frames(10);
  EXPECT_EQ(h->count("ob_Pobeda_Miss") + h->count("ob_Lost_Miss"), 0);
  EXPECT_EQ(m->raschet, 100);
  // A room with no unit on either side: the recount of frame 11 finds both gone, and the
  // victory comes first.
  h->frames(1);
  EXPECT_EQ(h->count("ob_Pobeda_Miss"), 1);
  EXPECT_EQ(h->count("ob_Lost_Miss"), 0);
  EXPECT_EQ(m->raschet, 2);
  h->frames(30);
  EXPECT_EQ(h->count("ob_Pobeda_Miss"), 1);
}

TEST(MissionBase, ASurrendersDefeatStaysTheOnlyScreen) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  start_mission(*h, "ob_Miss_Ob_1");
  h->frames(3);
  ASSERT_TRUE(ob_Osn_Miss::raise_result(h->world(), false));  // SURRENDER held past its threshold
  h->frames(30);
  EXPECT_EQ(h->count("ob_Lost_Miss"), 1);
  EXPECT_EQ(h->count("ob_Pobeda_Miss"), 0);
  EXPECT_FALSE(ob_Osn_Miss::raise_result(h->world(), true));
}

struct ScreenCase {
  const char* mission;
  bool victory;
  bool ads_ready;
  const char* back_to;
  int shows;
};

TEST(ResultScreens, FirstAcceptedTapReturnsToTheSelectScreen) {
  const ScreenCase cases[] = {
      {"ob_Miss_Chablon", true, true, "room_Miss_R", 1},   // a campaign victory shows a ready ad
      {"ob_Miss_Chablon", true, false, "room_Miss_R", 0},  // none ready: nothing waits for it
      {"ob_Miss_Chablon", false, true, "room_Miss_R", 0},  // never after a defeat
      {"ob_Miss_Ob_7", true, true, "room_Miss_Ob", 0},     // never after a training victory
      {"ob_Miss_Ob_11", false, false, "room_Miss_Ob", 0},
  };
  for (const ScreenCase& c : cases) {
    DataDir d;
    auto h = game_in(d, c.ads_ready);
    ASSERT_TRUE(h->room("room_Miss_G"));
    start_mission(*h, c.mission);
    h->world().audio().unload_group(2);
    h->world().audio().load_group(1);
    ASSERT_TRUE(ob_Osn_Miss::raise_result(h->world(), c.victory));
    h->frames(25);
    h->release(800, 450);  // darkened to 50 %: not yet
    EXPECT_EQ(h->world().room(), "room_Miss_G") << c.mission;
    h->release(800, 450);
    EXPECT_EQ(h->world().room(), c.back_to) << c.mission;
    EXPECT_TRUE(h->world().audio().group_loaded(2));
    EXPECT_FALSE(h->world().audio().group_loaded(1));
    EXPECT_EQ(h->game().ads().shows(), c.shows) << c.mission << " " << c.victory;
  }
}

TEST(ResultScreens, TheScreenShowsTheOutcomeInTheLanguageOfTheMoment) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  start_mission(*h, "ob_Miss_Ob_1");
  ob_Osn_Miss::raise_result(h->world(), false);
  h->frames(2);
  auto panel_frame = [&] {
    h->record(true);
    h->frames(1);
    int f = -1;
    for (const DrawCall& c : h->game().canvas().calls())
      if (c.kind == DrawCall::Sprite && c.what == "ris_Fon_Miss_Tab") f = c.frame;
    h->record(false);
    return f;
  };
  EXPECT_EQ(panel_frame(), 1);  // defeat in Russian
  h->key(Key::Space);
  EXPECT_EQ(panel_frame(), 3);  // defeat in English
}

TEST(Notebook, RisesShowsAndSinksInItsFrames) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  const ob_Osn_Miss* m = start_mission(*h, "ob_Miss_Ob_3");
  auto* b = h->world().create<ob_Bloknot_Miss>(0, 0);
  EXPECT_EQ(b->Text_Opis, m->Text_Miss_ru);
  EXPECT_EQ(b->Bez_daty, 1);  // a training has no date, so no date line
  int frames = 0;
  while (b->Aktiv == 1 && frames < 100) {
    if (frames == 5)
      h->press(800, 450);  // presses while it rises are ignored
    else
      h->frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 35);  // 34 frames to rise 800 px, shown in the frame after
  EXPECT_EQ(b->yto, 800);
  // A change of language shows only in a notebook opened afterwards.
  h->key(Key::Space);
  EXPECT_EQ(b->Text_Opis, m->Text_Miss_ru);
  h->record(true);
  h->frames(1);
  EXPECT_FALSE(h->game().canvas().drew_text("Дата"));
  EXPECT_TRUE(h->game().canvas().drew_text(m->Text_Miss_ru));
  h->record(false);
  h->press(300, 300);  // the press's own frame is the first of the fall
  EXPECT_EQ(b->Aktiv, 3);
  int lowering = 1;
  while (h->count("ob_Bloknot_Miss") > 0 && lowering < 100) {
    h->frames(1);
    ++lowering;
  }
  EXPECT_EQ(lowering, 33);
  auto* again = h->world().create<ob_Bloknot_Miss>(0, 0);
  EXPECT_EQ(again->Text_Opis, m->Text_Miss_en);
  EXPECT_EQ(again->Data_Opis2 + again->Data_Opis + again->Data_Opis3, "Date ");
  EXPECT_EQ(again->General, 6);  // the training officer of Germany's units
}

TEST(Notebook, ACampaignMissionShowsItsDateLine) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  const ob_Osn_Miss* m = start_mission(*h, "ob_Miss_1R");
  ASSERT_FALSE(m->Text_Date.empty());
  auto* b = h->world().create<ob_Bloknot_Miss>(0, 0);
  EXPECT_EQ(b->Bez_daty, 0);
  h->frames(40);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("Дата " + m->Text_Date + "г."));
  h->record(false);
}

TEST(Notebook, ARoomOnTheTemplateShowsItsDateInsideTheBriefingOnly) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_G"));
  start_mission(*h, "ob_Miss_Chablon");
  auto* b = h->world().create<ob_Bloknot_Miss>(0, 0);
  EXPECT_EQ(b->Bez_daty, 1);
  EXPECT_EQ(b->General, 0);
  h->frames(40);
  h->record(true);
  h->frames(1);
  EXPECT_FALSE(h->game().canvas().drew_text("Дата г."));
  EXPECT_TRUE(h->game().canvas().drew_text(b->Text_Opis));
  h->record(false);
}

TEST(Notebook, StepTableOfTheRiseAndTheFall) {
  int left = 800, frames = 0;
  while (left > 0) left -= std::min(left, missions::notebook_step(left, 100, 250, 450)), ++frames;
  EXPECT_EQ(frames, 34);
  left = 810, frames = 0;
  while (left > 0) left -= std::min(left, missions::notebook_step(left, 100, 250, 400)), ++frames;
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(missions::notebook_step(800, 100, 250, 450), 40);
  EXPECT_EQ(missions::notebook_step(300, 100, 250, 450), 30);
  EXPECT_EQ(missions::notebook_step(120, 100, 250, 450), 20);
  EXPECT_EQ(missions::notebook_step(60, 100, 250, 450), 10);
}

}  // namespace
}  // namespace missions_test
