// The road of a mission through the screens: a button opens the mission, a victory comes back
// to the select screen, and only the next mission not yet won counts.
#include "app/register.h"
#include "battle/units.h"
#include "missions/mission.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

// The campaign's rooms come with their missions; until then a small stand-in room carries the
// mission object and one unit of each side.
std::unique_ptr<Harness> game_with_rooms(const DataDir& d, bool ads_ready = false) {
  HarnessOptions o;
  o.data_dir = d.path();
  o.ads_ready = ads_ready;
  // The registration given here replaces the default, so it has to register the whole game itself
  // before adding anything.
  o.registration = [](Registry& r) {
    register_game(r);
    const std::pair<const char*, const char*> rooms[] = {{"ZB_Miss_Ob1", "ob_Miss_Ob_1"},
                                                         {"ZB_Miss_R3", "ob_Miss_Chablon"},
                                                         {"ZB_Miss_R1", "ob_Miss_Chablon"}};
    for (auto [room, mission] : rooms) {
      if (r.room(room)) continue;
      // The room's text gives name, width and height, then one object a line with its position:
      // the mission object, a unit of the player's and one of the computer's.
      const std::string text = std::string("@room ") + room + " 1600 1400\n" + mission +
                               " 0 0\nob_NR_BTR_RBt 315 910\nob_NG_Inf_04 1155 910\n";
      r.add_room_file(text, room);
    }
  };
  return std::make_unique<Harness>(o);
}

void tap_button(Harness& h, int n) {
  const auto* b =
      static_cast<const ob_Osn_menu_Miss*>(h.first("ob_Menu_Miss_" + std::to_string(n) + "R"));
  // Leaves this helper but not the test that called it, so the tests check afterwards which room
  // they are in.
  ASSERT_NE(b, nullptr);
  // The button's position is in room coordinates and tap wants screen ones, hence the view's
  // corner is taken off.
  h.tap(b->x + 126 - h.world().view.x, b->y + 80 - h.world().view.y);
}

// Destroys the computer's units and taps the victory screen away once it is dark enough.
void win(Harness& h) {
  h.frames(2);
  h.world().each<ob_Unit_Ob>([](ob_Unit_Ob& u) { u.HP = 0; });
  // Waits at most 40 frames for the game to notice that the enemy has no living unit; the check
  // below then fails instead of hanging.
  for (int k = 0; k < 40 && h.count("ob_Pobeda_Miss") == 0; ++k) h.frames(1);
  ASSERT_EQ(h.count("ob_Pobeda_Miss"), 1);
  h.frames(30);
  h.tap(800, 450);
  h.frames(3);
}

TEST(MissionRoad, AWinOfTheNextMissionCountsAndOpensTheOneAfter) {
  DataDir d;
  auto h = game_with_rooms(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  h->frames(2);
  // Loads the menu's music by hand, as this test enters the select screen directly; otherwise the
  // check that group 2 is unloaded would prove nothing.
  h->world().audio().load_group(2);
  tap_button(*h, 1);
  EXPECT_EQ(h->world().room(), "ZB_Miss_Ob1");
  EXPECT_TRUE(h->world().audio().group_loaded(1));
  EXPECT_FALSE(h->world().audio().group_loaded(2));
  h->frames(1);
  // 1 marks a mission whose victory will count; the replayed mission in the next test has 0.
  EXPECT_EQ(h->world().first<ob_Osn_Miss>()->Miss_Not, 1);
  EXPECT_EQ(h->count("ob_NotMiss"), 0);
  win(*h);
  EXPECT_EQ(h->world().room(), "room_Miss_Ob");
  // Training victories are the sixth count.
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(open_buttons(*h), first_open(12, 2));
}

TEST(MissionRoad, WinningAMissionAlreadyWonWritesNothing) {
  DataDir d;
  write_progress(d, {2, 0, 0, 0, 0, 0});
  const std::string before = text_of(d, missions::kProgressFile);
  auto h = game_with_rooms(d);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(2);
  tap_button(*h, 1);
  ASSERT_EQ(h->world().room(), "ZB_Miss_R1");
  h->frames(1);
  EXPECT_EQ(h->world().first<ob_Osn_Miss>()->Miss_Not, 0);
  win(*h);
  EXPECT_EQ(h->world().room(), "room_Miss_R");
  // The whole text is compared, so even rewriting the file with other bytes and equal counts would
  // fail.
  EXPECT_EQ(text_of(d, missions::kProgressFile), before);
  EXPECT_EQ(open_buttons(*h), first_open(15, 3));
}

TEST(MissionRoad, WinningUssrMissionThreeWithTwoWonOpensTheFourth) {
  DataDir d;
  write_progress(d, {2, 5, 1, 0, 4, 7});
  auto h = game_with_rooms(d, true);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(2);
  tap_button(*h, 3);
  ASSERT_EQ(h->world().room(), "ZB_Miss_R3");
  win(*h);
  EXPECT_EQ(h->world().room(), "room_Miss_R");
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{3, 5, 1, 0, 4, 7}));
  // Three won opens four: the next mission is open along with those already won.
  EXPECT_EQ(open_buttons(*h), first_open(15, 4));
  EXPECT_EQ(h->game().ads().shows(), 1);  // a campaign victory with an ad ready
}

TEST(MissionRoad, AMissionOpenedByTheLeftArrowCountsNothingUnlessItIsTheNext) {
  DataDir d;
  auto h = game_with_rooms(d);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(2);
  h->key(Key::Left);
  tap_button(*h, 3);
  ASSERT_EQ(h->world().room(), "ZB_Miss_R3");
  win(*h);
  // With nothing won the next mission is the first, so winning the third leaves no progress file
  // at all.
  EXPECT_FALSE(d.exists(missions::kProgressFile));
  h->key(Key::Left);
  tap_button(*h, 1);
  ASSERT_EQ(h->world().room(), "ZB_Miss_R1");
  win(*h);
  EXPECT_EQ(counts_in(d), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

TEST(MissionRoad, ALockedButtonDoesNothing) {
  DataDir d;
  auto h = game_with_rooms(d);
  ASSERT_TRUE(h->room("room_Miss_R"));
  h->frames(2);
  // With no progress just the first button is open, and here no left arrow has unlocked the third.
  tap_button(*h, 3);
  h->frames(1);
  EXPECT_EQ(h->world().room(), "room_Miss_R");
  EXPECT_EQ(h->count("ob_NotMiss"), 0);
}

}  // namespace
}  // namespace missions_test
