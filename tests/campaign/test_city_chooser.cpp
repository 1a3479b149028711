// TOWN on a national map the player has scrolled: the city choosers are brought into view, and
// choosing a city brings the view to it before its window opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "cities/city.h"
#include "cities/selection.h"
#include "cities/window.h"
#include "national_fixture.h"

namespace {

using namespace campaign_test;

struct CityChooser : NationalMap {
  bool in_view(const Instance& i) {
    const View& v = w().view;
    return i.x >= v.x && i.x < v.x + v.w && i.y >= v.y && i.y < v.y + v.h;
  }
  bool own_city_in_view() {
    bool seen = false;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) { seen = seen || (c.Igrok == 1 && in_view(c)); });
    return seen;
  }
  // Drags the map until no city of the player's is on the screen; false if the map is too small.
  bool scroll_cities_away() {
    for (int i = 0; i < 12 && own_city_in_view(); ++i) {
      const bool right = w().view.x + w().view.w < w().room_width();
      const bool down = w().view.y + w().view.h < w().room_height();
      if (!right && !down) break;
      h->drag(1200, 600, right ? 300 : 1200, down ? 200 : 600, 10);
      h->frames(1);
    }
    return !own_city_in_view();
  }
  void tap_town() {
    auto* town = w().first<ob_MM_Stroit>();
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(tap(town));
    h->frames(3);
  }
};

TEST_F(CityChooser, OnAScrolledMapTownShowsACityAndChoosingItCentresTheView) {
  enter();
  if (HasFatalFailure()) return;
  h->frames(5);
  ASSERT_TRUE(scroll_cities_away()) << "the map is larger than the screen";
  tap_town();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(own_city_in_view()) << "TOWN brought one of the player's cities into view";
  ob_Vibor_Goroda* shown = nullptr;
  w().each<ob_Vibor_Goroda>([&](ob_Vibor_Goroda& m) {
    if (!shown && in_view(m)) shown = &m;
  });
  ASSERT_NE(shown, nullptr) << "a chooser on the screen to tap";

  // Choosing the city: its window opens with the city in the middle of the view, as far as the
  // map's edges allow.
  const double cx = shown->x, cy = shown->y;
  ASSERT_TRUE(tap(shown));
  h->frames(3);
  ASSERT_EQ(w().count<ob_Kontakt_Gorord>(), 1);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
  const View& v = w().view;
  const double want_x = std::clamp(cx - v.w / 2, 0.0, std::max(0.0, w().room_width() - v.w));
  const double want_y = std::clamp(cy - v.h / 2, 0.0, std::max(0.0, w().room_height() - v.h));
  EXPECT_DOUBLE_EQ(v.x, want_x);
  EXPECT_DOUBLE_EQ(v.y, want_y);

  // BACK leaves the view on the chosen city.
  auto* back = w().first<ob_MM_NAZAD>();
  ASSERT_TRUE(tap(back));
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
  EXPECT_EQ(w().count<ob_Kontakt_Gorord>(), 0);
  EXPECT_DOUBLE_EQ(w().view.x, want_x);
  EXPECT_DOUBLE_EQ(w().view.y, want_y);
}

// With a city of the player's already on the screen TOWN leaves the view where the player put
// it, and a second TOWN takes the choosers away again.
TEST_F(CityChooser, TownLeavesTheViewAloneWhileACityIsInView) {
  enter();
  if (HasFatalFailure()) return;
  h->frames(5);
  ASSERT_TRUE(own_city_in_view()) << "the map opens on the player's city";
  const double vx = w().view.x, vy = w().view.y;
  tap_town();
  if (HasFatalFailure()) return;
  EXPECT_GT(w().count<ob_Vibor_Goroda>(), 0);
  EXPECT_EQ(w().view.x, vx);
  EXPECT_EQ(w().view.y, vy);
  tap_town();
  if (HasFatalFailure()) return;
  EXPECT_EQ(w().count<ob_Vibor_Goroda>(), 0);
}

// A chooser still standing when the battle year opens the battle page (TOWN tapped, or a city
// tapped where a division stands, and no city chosen) takes no tap there: the city's page would
// replace the battle page, which never opens again, and the game could not go on.
TEST_F(CityChooser, AChooserLeftStandingTakesNoTapOnTheBattlePage) {
  enter();
  if (HasFatalFailure()) return;
  h->frames(5);
  tap_town();
  if (HasFatalFailure()) return;
  ob_Vibor_Goroda* left = nullptr;
  w().each<ob_Vibor_Goroda>([&](ob_Vibor_Goroda& m) {
    if (!left && in_view(m)) left = &m;
  });
  ASSERT_NE(left, nullptr);
  reach_battle_year();
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  ASSERT_NE(w().find(left->id()), nullptr) << "the chooser is still there";
  ASSERT_TRUE(tap(left));
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  EXPECT_EQ(w().count<ob_Kontakt_Gorord>(), 0);
}

}  // namespace
