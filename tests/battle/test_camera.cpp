// The camera anchor: held inside a mission room, dragged by touch with its dead zone and glide,
// scrolled at the view's edge by the mouse, and still outside missions.
#include "shell/settings.h"
#include "tests/battle/test_field_fixture.h"

using namespace field_fixture;

namespace {

class Camera : public ::testing::Test {
 protected:
  Camera() : h(options(2)) {}
  World& w() { return h.world(); }
  ob_Disk_Miss& anchor() { return *w().first<ob_Disk_Miss>(); }
  void control(int mode) { w().first<ob_Sistem>()->Video_S = mode; }
  // One frame with the pointer at a view position, pressed, held or just resting.
  void frame_at(double vx, double vy, bool press, bool down) {
    Pointer p;
    p.x = vx + w().view.x;
    p.y = vy + w().view.y;
    p.pressed = press;
    p.down = down || press;
    h.game().frame(p, {});
  }
  Harness h;
};

TEST_F(Camera, AMissionStartNearTheEdgeIsClampedAtTheEndOfTheFirstFrame) {
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  control(2);
  frame_at(800, 450, false, false);
  EXPECT_EQ(anchor().x, 800);
  EXPECT_EQ(anchor().y, 2000 - 450);
  EXPECT_EQ(w().view.x, 0);
  EXPECT_EQ(w().view.y, 2000 - 900);
}

TEST_F(Camera, MouseAtTheEdgeScrollsUntilTheRoomEnds) {
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  control(2);
  frame_at(800, 450, false, false);
  frame_at(1590, 450, false, false);  // 10 px from the right edge
  EXPECT_EQ(anchor().x, 840);
  frame_at(1560, 450, false, false);  // 40 px: the outer band only
  EXPECT_EQ(anchor().x, 855);
  frame_at(5, 5, false, false);  // the top-left corner scrolls both ways
  EXPECT_EQ(anchor().x, 815);
  EXPECT_EQ(anchor().y, 1510);
  for (int i = 0; i < 80; ++i) frame_at(1595, 450, false, false);
  EXPECT_EQ(anchor().x, 3000 - 800);
  EXPECT_EQ(w().view.x, 3000 - 1600);
  w().create("ob_FZB_M_Nazad", 0, 0);  // the pause menu stops it
  frame_at(5, 450, false, false);
  EXPECT_EQ(anchor().x, 3000 - 800);
}

TEST_F(Camera, ARoomOfTheViewsSizeNeverScrolls) {
  ASSERT_TRUE(h.room("rm_Test_Miss_Small"));
  for (int mode : {2, 1}) {
    control(mode);
    frame_at(1595, 5, true, true);
    for (int i = 0; i < 20; ++i) frame_at(1595 - i * 40, 5 + i * 30, false, true);
    frame_at(800, 450, false, false);
    EXPECT_EQ(anchor().x, 800) << "mode " << mode;
    EXPECT_EQ(anchor().y, 450) << "mode " << mode;
    EXPECT_EQ(w().view.x, 0);
    EXPECT_EQ(w().view.y, 0);
  }
}

// The field follows the finger with a dead zone of 70 px and glides on after a flick.
TEST_F(Camera, TouchDragFollowsTheFingerPastItsDeadZone) {
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  control(1);
  frame_at(800, 450, false, false);
  const double x0 = anchor().x;
  frame_at(800, 450, true, true);
  for (int i = 1; i <= 6; ++i) frame_at(800 - 10 * i, 450, false, true);  // 60 px: nothing
  EXPECT_EQ(anchor().x, x0);
  // A slow drag to 200 px: the field moves by the travel less 70 and stops with the finger.
  for (int i = 7; i <= 20; ++i) frame_at(800 - 10 * i, 450, false, true);
  for (int i = 0; i < 60; ++i) frame_at(600, 450, false, true);
  EXPECT_NEAR(anchor().x - x0, 136, 7);
  const double held = anchor().x;
  frame_at(600, 450, false, false);
  for (int i = 0; i < 30; ++i) frame_at(600, 450, false, false);
  EXPECT_NEAR(anchor().x, held, 13) << "a slow drag does not glide";
  // A flick released while the field lags far behind glides on after the release.
  const double before = anchor().x;
  frame_at(800, 450, true, true);
  frame_at(300, 450, false, true);
  frame_at(300, 450, false, false);
  const double at_release = anchor().x;
  for (int i = 0; i < 60; ++i) frame_at(300, 450, false, false);
  EXPECT_GT(anchor().x, at_release + 100);
  EXPECT_GT(anchor().x, before);
}

TEST_F(Camera, ADragOnSideOnesTurnHoldsTheInputLock) {
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  control(1);
  h.frames(10);
  ASSERT_EQ(battle::input_lock(w()), 0);
  frame_at(800, 450, true, true);
  frame_at(800, 250, false, true);
  EXPECT_EQ(battle::input_lock(w()), 3);
}

TEST_F(Camera, OutsideMissionsTheAnchorStaysAtTheFieldsCentre) {
  ASSERT_TRUE(h.room("Zona_Boia"));
  EXPECT_EQ(w().count<ob_Disk_Miss>(), 1);
  for (int mode : {2, 1}) {
    control(mode);
    frame_at(1595, 10, true, true);
    for (int i = 0; i < 10; ++i) frame_at(1595 - 100 * i, 10 + 60 * i, false, true);
    frame_at(1595, 10, false, false);
    EXPECT_EQ(anchor().x, 800);
    EXPECT_EQ(anchor().y, 450);
    EXPECT_EQ(w().view.x, 0);
  }
}

// A tapped unit's name shows at the top of the view, then fades.
TEST_F(Camera, TheNameBannerShowsAndFades) {
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  frame_at(800, 450, false, false);
  anchor().Name_Un_Ru = "Т-34";
  anchor().Name_Un_En = "T-34";
  anchor().Taim = 100;
  h.record(true);
  frame_at(800, 450, false, false);
  EXPECT_TRUE(h.game().canvas().drew_text("Т-34"));
  for (int i = 0; i < 75; ++i) frame_at(800, 450, false, false);
  h.record(false);
  h.record(true);
  frame_at(800, 450, false, false);
  EXPECT_FALSE(h.game().canvas().drew_text("Т-34")) << "the name goes before the plate";
}

}  // namespace
