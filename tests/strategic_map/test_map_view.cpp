// The maps are larger than the screen: they open on the player's side, a drag of the finger
// scrolls them (and is no tap on what lies under it), and pages laid out against the view hold it.
#include <gtest/gtest.h>

#include <memory>

#include "cities/city.h"
#include "shell/game_parameters.h"
#include "strategic_map/bar.h"
#include "strategic_map/map_objects.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

struct MapView : ::testing::Test {
  std::unique_ptr<Harness> h = std::make_unique<Harness>();
  World& w() { return h->world(); }

  void enter(const char* room, int attacker = 0) {
    auto* r = w().create<ob_Parametri_Games_Sxvatka>(0, 0);
    r->SXVATKA = 0;
    r->Slog = 2;
    r->Igrok = 1;
    r->Epoxa = 1;
    r->Aktiv_Perexod = 0;
    r->Koord_Map = 101;
    r->Igrok_Atak = attacker;
    ASSERT_TRUE(h->room(room));
    h->frames(2);
  }
  bool in_view(const Instance& i) {
    return i.x >= w().view.x && i.x < w().view.x + w().view.w && i.y >= w().view.y &&
           i.y < w().view.y + w().view.h;
  }
  Instance* own_city() {
    Instance* found = nullptr;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) {
      if (!found && c.Igrok == 1) found = &c;
    });
    return found;
  }
  int page() { return w().first<ob_MM_obnovit>()->Aktiv_M; }
};

TEST_F(MapView, NationalMapOpensOnTheCityAndADragScrollsWithoutTapping) {
  enter("karta_Kampain_GK_SSSR");
  Instance* city = own_city();
  ASSERT_NE(city, nullptr);
  EXPECT_TRUE(in_view(*city)) << "view at " << w().view.x << "," << w().view.y;

  // The finger drags the map 300 px left and 200 px up; it lifts over the city, which stays shut.
  const double vx = w().view.x, vy = w().view.y;
  const double cx = city->x - vx, cy = city->y - vy;
  h->drag(cx + 300, cy + 200, cx, cy, 12);
  h->frames(2);
  EXPECT_DOUBLE_EQ(w().view.x, vx + 300);
  EXPECT_DOUBLE_EQ(w().view.y, vy + 200);
  EXPECT_EQ(page(), strategic_map::kPageMain) << "the drag's release opened the city";

  // A plain tap on the city still opens it; its window holds the view however the finger moves.
  h->tap(city->x - w().view.x, city->y - w().view.y);
  h->frames(3);
  ASSERT_EQ(page(), strategic_map::kPageCity);
  const double wx = w().view.x, wy = w().view.y;
  h->drag(800, 450, 400, 200, 12);
  EXPECT_DOUBLE_EQ(w().view.x, wx);
  EXPECT_DOUBLE_EQ(w().view.y, wy);
}

TEST_F(MapView, TheViewNeverLeavesTheRoom) {
  enter("karta_Kampain_GK_SSSR");
  h->drag(200, 200, 1500, 850, 10);
  EXPECT_EQ(w().view.x, 0);
  EXPECT_EQ(w().view.y, 0);
  for (int i = 0; i < 40; ++i) h->key(Key::Right);
  for (int i = 0; i < 40; ++i) h->key(Key::Down);
  EXPECT_EQ(w().view.x, w().room_width() - w().view.w);
  EXPECT_EQ(w().view.y, w().room_height() - w().view.h);
}

TEST_F(MapView, BattleMapOpensOnThePlayersArrivalPoint) {
  struct Case {
    int attacker;
    bool zone_two;
  };
  for (Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.attacker);
    h = std::make_unique<Harness>();
    enter("Map_ZB_v1", c.attacker);
    Instance* point = c.zone_two ? static_cast<Instance*>(w().first<ob_Visad_Terr_2>())
                                 : static_cast<Instance*>(w().first<ob_Visad_Terr_1>());
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(in_view(*point)) << "view at " << w().view.x << "," << w().view.y;
  }
}

}  // namespace
