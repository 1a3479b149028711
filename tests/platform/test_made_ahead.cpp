// Pictures painted in bands on several threads, or made ahead while other rooms run, are the
// same pixels as painted whole when first drawn; a picture nobody can see is not made at all.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

bool same(const Pixmap& a, const Pixmap& b) {
  const size_t n = static_cast<size_t>(a.width()) * (a.end_row() - a.first_row());
  return a.width() == b.width() && a.first_row() == b.first_row() && a.end_row() == b.end_row() &&
         std::equal(a.data(), a.data() + n, b.data());
}

}  // namespace

// Every family of the game that claims to paint in bands: the picture it makes on threads, and
// one put together from bands of an awkward height, equal the picture painted whole.
TEST(PaintedInBands, EveryBandedPictureOfTheGameEqualsItPaintedWhole) {
  Harness h;
  Assets& a = Assets::get();
  int checked = 0;
  for (int id = 0; id < a.sprite_count(); ++id) {
    if (!a.in_bands(id)) continue;
    const AssetRow& r = a.sprite_row(id);
    for (int f = 0; f < r.frames; ++f) {
      Pixmap whole(r.width, r.height);
      a.paint_directly(id, f, whole);
      EXPECT_TRUE(same(a.pixels(id, f), whole)) << r.name << " frame " << f << " on threads";
      Pixmap glued(r.width, r.height);
      for (int y0 = 0; y0 < r.height; y0 += 97) {
        Pixmap band(r.width, r.height, y0, std::min(97, r.height - y0));
        a.paint_directly(id, f, band);
        std::copy(band.data(), band.data() + static_cast<size_t>(r.width) * (band.end_row() - y0),
                  glued.data() + static_cast<size_t>(r.width) * y0);
      }
      EXPECT_TRUE(same(glued, whole)) << r.name << " frame " << f << " in bands of 97 rows";
    }
    ++checked;
  }
  EXPECT_GE(checked, 3);  // the menu's background, the board's desk, the notebook
}

// A band holds only its rows: what is painted above or below it is left out, and reading
// outside it gives nothing.
TEST(PaintedInBands, ABandKeepsOnlyItsOwnRows) {
  Pixmap band(10, 10, 4, 3);
  band.fill_rect(0, 0, 9, 9, c_red);
  band.set(2, 1, c_white);
  band.set(2, 8, c_white);
  EXPECT_EQ(band.get(5, 4) >> 24, 255u);
  EXPECT_EQ(band.get(5, 6) >> 24, 255u);
  EXPECT_EQ(band.get(5, 3), 0u);
  EXPECT_EQ(band.get(5, 7), 0u);
  EXPECT_EQ(band.get(2, 1), 0u);
  EXPECT_EQ(band.width(), 10);
  EXPECT_EQ(band.height(), 10);
}

// The game made ahead (on threads from the start) and made on first use (on the frame that
// draws it) shows the same frames: the menu, a board entered at once, a mission's field.
TEST(MadeAhead, RoomsEnteredAtOnceLookTheSameAsWhenEverythingIsMadeOnFirstUse) {
  for (const char* room : {"rm_Osn_Menu", "rm_ZN_A", "ZB_Miss_R1"}) {
    std::vector<uint32_t> shots[2];
    for (bool ahead : {false, true}) {
      HarnessOptions o;
      o.make_ahead = ahead;
      Harness h(o);
      h.game().canvas().set_raster(true);
      ASSERT_TRUE(h.room("rm_Osn_Menu"));
      if (std::string(room) != "rm_Osn_Menu") {
        ASSERT_TRUE(h.room(room));
      }
      h.frames(3);
      shots[ahead] = h.screen_pixels();
    }
    const auto diff = std::mismatch(shots[0].begin(), shots[0].end(), shots[1].begin());
    EXPECT_TRUE(diff.first == shots[0].end())
        << room << ": first differing pixel " << (diff.first - shots[0].begin());
  }
}

namespace {

// Draws its own picture (one of its own per instance) at its place, turned by `angle`.
class ob_Cull_Probe : public Instance {
  STALVORN_TYPE(ob_Cull_Probe, Instance)
 public:
  int picture = -1;
  double angle = 0;
  void on_draw(Canvas& c) override { c.draw_sprite_ext(picture, 0, x, y, 1, 1, angle, c_white, 1); }
};

void cull_registration(Registry& r) {
  for (int i = 0; i < 8; ++i)
    Assets::get().add({"spr_cull_" + std::to_string(i),
                       AssetKind::Sprite,
                       100,
                       80,
                       1,
                       50,
                       40,
                       "panel",
                       {3355443, 0, 2, 12, 6710886}});
  r.add<ob_Cull_Probe>();
  RoomDef d;
  d.name = "rm_Cull";
  r.add_room(d);
}

}  // namespace

TEST(MadeAhead, APictureWhollyOutsideTheViewIsNotMadeAndOneThatReachesIntoItIs) {
  struct Case {
    double x, y, angle;
    bool made;
  } cases[] = {
      {-60, 300, 0, false},    // its right edge ten pixels left of the view
      {-40, 300, 0, true},     // ten pixels of it inside
      {1660, 300, 0, false},   // right of the view
      {800, -50, 0, false},    // above
      {800, -30, 0, true},     // its lower edge inside
      {800, 950, 0, false},    // below
      {800, -45, 90, true},    // turned upright it reaches in: the unturned box would miss
      {-150, 300, 45, false},  // turned, still outside
  };
  HarnessOptions o;
  o.registration = cull_registration;
  o.start = false;
  Harness h(o);
  h.game().canvas().set_raster(true);
  ASSERT_TRUE(h.room("rm_Cull"));
  for (int i = 0; i < 8; ++i) {
    auto* p = h.world().create<ob_Cull_Probe>(cases[i].x, cases[i].y);
    p->picture = spr("spr_cull_" + std::to_string(i));
    p->angle = cases[i].angle;
  }
  h.frames(1);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Assets::get().made(spr("spr_cull_" + std::to_string(i)), 0), cases[i].made)
        << "case " << i;
}
