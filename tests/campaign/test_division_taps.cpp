// A division is tapped where the player sees it: its piece on the national map, or its sign over
// the city it stands in, at every corner and the centre of the picture drawn, with the battle
// page waiting for a division and on the bar's main page.
#include <cmath>
#include <limits>

#include "cities/city.h"
#include "divisions/markers.h"
#include "national_fixture.h"
#include "tests/divisions/ready_division.h"

namespace campaign_test {
namespace {

struct DivisionTaps : NationalMap {
  ob_Osn_Gorod* g = nullptr;

  void SetUp() override {
    enter();
    g = w().first<ob_Osn_Gorod>();
    ASSERT_NE(g, nullptr);
    // The city in the middle of the screen, well above the bar.
    w().view.x = g->x - 800;
    w().view.y = g->y - 400;
  }
  ob_Osn_Shtab* division_at(double x, double y) {
    ob_Osn_Shtab* d = division_test::set_down(w(), x, y, {.type = "ob_Osn_Div_Tank", .klass = 7});
    h->frames(3);  // a city it stands in shows it from now on
    return d;
  }
  // The bounds of the division's plate as the next frame draws it nearest (x, y).
  Instance::Box plate_near(double x, double y) {
    h->record(true);
    h->frames(1);
    h->record(false);
    const AssetRow* row = nullptr;
    const DrawCall* best = nullptr;
    double best_d = std::numeric_limits<double>::max();
    for (const DrawCall& c : h->game().canvas().calls()) {
      if (c.kind != DrawCall::Sprite || c.what != "ris_Shtab_Plita") continue;
      const double d = std::hypot(c.x - x, c.y - y);
      if (d < best_d) best = &c, best_d = d;
    }
    EXPECT_NE(best, nullptr);
    if (!best) return {0, 0, 0, 0};
    const Assets& a = w().registry().assets();
    row = &a.sprite_row(a.find_sprite("ris_Shtab_Plita"));
    const double sx = std::fabs(best->scale_x), sy = std::fabs(best->scale_y);
    const double ox = (best->scale_x < 0 ? row->width - row->xorig : row->xorig) * sx;
    const double oy = (best->scale_y < 0 ? row->height - row->yorig : row->yorig) * sy;
    return {best->x - ox, best->y - oy, best->x - ox + row->width * sx,
            best->y - oy + row->height * sy};
  }
  // The picture's four corners, two pixels in, and its centre.
  static std::vector<std::pair<double, double>> corners_and_centre(const Instance::Box& b) {
    return {{b.left + 2, b.top + 2},
            {b.right - 2, b.top + 2},
            {b.left + 2, b.bottom - 2},
            {b.right - 2, b.bottom - 2},
            {(b.left + b.right) / 2, (b.top + b.bottom) / 2}};
  }
  void tap_room(double x, double y) { h->tap(x - w().view.x, y - w().view.y); }
};

TEST_F(DivisionTaps, WithTheBattlePageOpenTheDivisionsPieceAndItsSignOverACityTakeTheTap) {
  reach_battle_year();
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  auto* slot = this->slot<ob_Miss_Div1>();
  struct Place {
    const char* what;
    double x, y;
    double picture_x, picture_y;  // where its picture is drawn
  };
  const Place places[] = {{"in the city, its sign", g->x, g->y, g->x - 20, g->y - 40},
                          {"on the next hex, its piece", g->x + 210, g->y, g->x + 210, g->y}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    ob_Osn_Shtab* probe = division_at(p.x, p.y);
    const Instance::Box b = plate_near(p.picture_x, p.picture_y);
    probe->destroy();
    h->frames(1);
    ASSERT_LT(
        std::hypot((b.left + b.right) / 2 - p.picture_x, (b.top + b.bottom) / 2 - p.picture_y), 1)
        << "the picture is drawn elsewhere";
    for (const auto& [px, py] : corners_and_centre(b)) {
      SCOPED_TRACE(testing::Message() << "at " << px - p.x << ", " << py - p.y);
      ob_Osn_Shtab* d = division_at(p.x, p.y);
      tap(slot);
      ASSERT_EQ(button()->Mesto, 1);
      tap_room(px, py);
      EXPECT_EQ(slot->Sila, 90);
      EXPECT_NE(d->Aktiv_Perexod, 0) << "the division has not set off";
      // Emptied as BATTLE empties it, for the next division.
      slot->Sila = 0;
      d->destroy();
      h->frames(1);
    }
  }
  // In the city away from the sign and the division's own box: the tap sends nothing.
  ob_Osn_Shtab* d = division_at(g->x, g->y);
  tap(slot);
  tap_room(g->x + 75, g->y + 50);
  EXPECT_EQ(slot->Sila, 0);
  EXPECT_EQ(d->Aktiv_Perexod, 0);
}

TEST_F(DivisionTaps, OnTheMainPageATapOnTheSignSelectsTheDivisionStandingInTheCity) {
  ob_Osn_Shtab* d = division_at(g->x, g->y);
  const Instance::Box b = plate_near(g->x - 20, g->y - 40);
  ASSERT_EQ(g->Aktiv_Shtab_Gorod, 2);
  tap_room(b.left + 2, b.top + 2);  // beyond the division's box, over the city's
  EXPECT_EQ(d->Aktiv, 1);
  EXPECT_GT(w().count<ob_Osn_Znach_G>(), 0);
}

}  // namespace
}  // namespace campaign_test
