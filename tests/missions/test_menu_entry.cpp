// The main menu's campaign planks and TRAINING BATTLE lead to the mission-select screens.
#include "missions/select.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace shell_test;

TEST(MenuEntry, NationPlanksAndTrainingEnterTheirSelectScreens) {
  for (int nation = 1; nation <= 6; ++nation) {
    DataDir dir;
    auto h = game_on(dir);
    first_run(*h, nation % 2 == 0, true);
    if (nation <= 5) {
      tap_plank(*h, 2);  // CAMPAIGN
      settle(*h);
      tap_plank(*h, nation);
    } else {
      tap_plank(*h, 3);  // TRAINING BATTLE
    }
    h->frames(2);
    EXPECT_EQ(h->world().room(), missions::select_room(nation));
    // The menu's march goes on; the screen starts no music of its own.
    EXPECT_TRUE(h->game().audio().group_loaded(2));
    EXPECT_TRUE(h->game().audio().is_playing("sn_MiuzNach"));
    h->frames(2);
    const auto* k = h->world().first<ob_Osnova_Otmena>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Miss_Storona, nation);
    EXPECT_EQ(h->count("ob_Osn_menu_Miss"), missions::missions_of_side(nation));
  }
}

}  // namespace
