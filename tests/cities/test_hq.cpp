// Choosing a city on the national map (a tap on it, the TOWN button's markers) and what a city
// does for the division standing in it: the occupied flag, the upgrade price and order, and the
// picture of a division being formed or upgraded.
#include "battle_control/button_art.h"
#include "cities/selection.h"
#include "city_fixture.h"
#include "divisions/division.h"
#include "divisions/markers.h"
#include "tests/divisions/ready_division.h"

namespace city_test {
namespace {

// Cities and divisions learn of each other only as frames run, so the tests advance one or two
// frames after each change before they read a flag.
struct CityHq : NationalMap {
  // A player's infantry division past its start on the city's hex, with one full group.
  ob_Osn_Shtab* division_in(ob_Osn_Gorod* g) {
    return division_test::set_down(w(), g->x, g->y, {.attack = 1});
  }
  int markers() { return w().count<ob_Vibor_Goroda>(); }
  ob_MM_Stroit* town() { return w().first<ob_MM_Stroit>(); }
  // Buttons hold room coordinates while the harness taps the screen, so the view's origin is
  // subtracted first.
  void tap_button(const Instance& b) { h->tap(b.x - w().view.x, b.y - w().view.y); }
};

TEST_F(CityHq, ATapOnAnEmptyCityOpensItAtOnce) {
  ob_Osn_Gorod* g = city(1);
  tap_room(g->x, g->y);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->city(), g);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
  EXPECT_EQ(markers(), 0);
}

// Opening an occupied city takes two taps on the same spot: the first selects the division and
// leaves one marker, the second lands on that marker and opens the window.
TEST_F(CityHq, ADivisionInTheCityTakesTheTapAndAMarkerOnItOpensTheCity) {
  ob_Osn_Gorod* g = city(0);
  ob_Osn_Shtab* d = division_in(g);
  h->frames(2);
  EXPECT_EQ(g->Aktiv_Shtab_Gorod, 2);
  EXPECT_EQ(d->aktiv_Gorod, 5);  // the city draws it
  EXPECT_EQ(g->Izobr_Sch, d->Izobr_Sch);
  tap_room(g->x, g->y);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(d->Aktiv, 1);  // it selected itself
  h->frames(2);
  tap_room(g->x, g->y);
  h->frames(2);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->city(), g);
  EXPECT_EQ(markers(), 0);
  // The selected division's move markers must be gone too, or they would lie over the map and
  // block the city's tap, as AMoveMarkerBlocksTheCitysTap shows.
  EXPECT_EQ(w().count<ob_Osn_Znach_G>(), 0);
  EXPECT_EQ(window()->Aktiv_Shtab_Gorod, 2);
}

TEST_F(CityHq, TheTownButtonMarksEveryOwnCityAndAMarkedCityOpens) {
  city(2)->Igrok = 2;  // not the side to move: its marker goes at once
  h->frames(1);
  tap_button(*town());
  h->frames(3);
  // Three cities less the one given to side 2 leave two; the next test changes no owner and counts
  // all three.
  EXPECT_EQ(markers(), 2);
  ob_Osn_Gorod* g = city(1);
  tap_room(g->x, g->y);
  h->frames(2);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->city(), g);
  EXPECT_EQ(markers(), 0);
}

TEST_F(CityHq, ASecondTapOnTownRemovesTheMarkers) {
  tap_button(*town());
  h->frames(3);
  ASSERT_EQ(markers(), 3);
  tap_button(*town());
  h->frames(2);
  EXPECT_EQ(markers(), 0);
}

TEST_F(CityHq, AMoveMarkerBlocksTheCitysTap) {
  ob_Osn_Gorod* g = city(0);
  auto* m = w().create<ob_Osn_Znach_G>(g->x, g->y);
  m->Igrok = 1;
  h->frames(1);
  EXPECT_EQ(g->blok_Goroda, 2);
  m->destroy();
  // The block outlasts the marker a little, so the tap waits two frames until blok_Goroda is back
  // at 0.
  h->frames(2);
  EXPECT_EQ(g->blok_Goroda, 0);
  tap_room(g->x, g->y);
  EXPECT_NE(window(), nullptr);
}

// The price is the summed weight of the groups times a share set by the level, rounded up: 80% at
// level 2, 70% at level 3. A single group below its maximum makes the whole price 0, and groups of
// class 0 are passed over.
TEST(UpgradePrice, ByTheGroupsAndTheLevel) {
  struct Group {
    int klass, count, max, weight;
  };
  struct Case {
    const char* what;
    Group groups[5];
    int level, price;
  };
  // Worked through: 100+200+300+400 = 1000 at level 2 gives 800; 100+50 = 150 at level 3 gives
  // 105; 91 at level 3 is 63.7, paid as 64.
  const Case cases[] = {
      {"four full groups at level 2",
       {{1, 3, 3, 100}, {1, 3, 3, 200}, {1, 3, 3, 300}, {1, 3, 3, 400}, {0, 0, 0, 0}},
       2,
       800},
      {"one unit missing in group 3",
       {{1, 3, 3, 100}, {1, 3, 3, 200}, {1, 2, 3, 300}, {1, 3, 3, 400}, {0, 0, 0, 0}},
       2,
       0},
      {"a fifth group at full count adds its weight",
       {{1, 3, 3, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 2, 50}},
       3,
       105},
      {"a fifth group short of its count",
       {{1, 3, 3, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 2, 50}},
       2,
       0},
      {"rounded up",
       {{1, 1, 1, 91}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       3,
       64},
      {"level 4 is never offered",
       {{1, 3, 3, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       4,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    divisions::Slots s{};
    for (size_t k = 0; k < 5; ++k) {
      s[k].Klass = c.groups[k].klass;
      s[k].Kollich = c.groups[k].count;
      s[k].Kollich_max = c.groups[k].max;
      s[k].Vess = c.groups[k].weight;
    }
    EXPECT_EQ(cities::upgrade_price(s, c.level), c.price);
  }
}

TEST_F(CityHq, TheOrderReachesTheDivisionAndTheCityShowsItUntilTheTurnEnds) {
  ob_Osn_Gorod* g = city(0);
  ob_Osn_Shtab* d = division_in(g);
  d->lvl_apgr = 2;
  h->frames(2);
  EXPECT_EQ(g->apgr_PP, 72);  // 90 at level 2
  tap_room(g->x, g->y);       // the division takes it and a marker is put on the city
  h->frames(2);
  tap_room(g->x, g->y);
  h->frames(1);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->apgr_PP, 72);
  // Written straight into the window, as a request: the city takes it over and clears it there,
  // then the division receives it, hence the two frames before the division is read.
  window()->Aktiv_Apgreid_Div = 1;
  h->frames(2);
  EXPECT_EQ(d->Aktiv_Apgreid_Div, 1);
  // A division under upgrade can neither move on nor attack, so both values drop to 0 along with
  // the order.
  EXPECT_EQ(d->Skor_Sch, 0);
  EXPECT_EQ(d->Aktiv_Ataka, 0);
  h->frames(1);  // the city copies the division's flag at their next contact
  EXPECT_EQ(g->Aktiv_Apgreid, 1);
  EXPECT_EQ(g->apgr_PP, 0);  // busy until the next turn change
  close();
  end_turn();
  h->frames(2);
  EXPECT_EQ(d->lvl_apgr, 3);
  EXPECT_EQ(d->N[0].Kollich_max, 4);
  EXPECT_EQ(g->Aktiv_Apgreid, 0);
  // A price above 0 means the division can be upgraded again: level 3 is still below the limit of
  // 4, and no group is short, so the group was filled up to its new maximum.
  EXPECT_GT(g->apgr_PP, 0);
}

TEST_F(CityHq, ADivisionBeingFormedOrUpgradedShowsTheArmyIconOverTheCity) {
  struct Case {
    const char* what;
    int forming, upgrading;
    bool icon;
  };
  const Case cases[] = {
      {"standing", 0, 0, false}, {"formed", 1, 0, true}, {"upgraded", 0, 1, true}};
  ob_Osn_Gorod* g = city(0);
  ob_Osn_Shtab* d = division_in(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both flags are written in every case, so nothing set by the case before stays on the
    // division.
    d->Aktiv_Stroika_Div = c.forming;
    d->Aktiv_Apgreid_Div = c.upgrading;
    h->frames(2);
    ASSERT_EQ(g->Aktiv_Shtab_Gorod, 2);
    // Recording runs for one frame only, so the calls examined below are those of a single drawing
    // of the map.
    h->record(true);
    h->frames(1);
    // Counted rather than noted as seen, so an icon drawn twice in the frame fails as well.
    int icons = 0;
    for (const DrawCall& call : h->game().canvas().calls())
      if (call.kind == DrawCall::Sprite && call.what == battle_control::art::kIconArmy &&
          call.x == g->x + cities::kHqX && call.y == g->y + cities::kHqY) {
        ++icons;
        EXPECT_DOUBLE_EQ(call.scale_x, cities::kArmyIconScale);
      }
    h->record(false);
    EXPECT_EQ(icons, c.icon ? 1 : 0);
  }
}

TEST_F(CityHq, ADivisionLeavingOrRemovedFreesTheCity) {
  ob_Osn_Gorod* g = city(0);
  ob_Osn_Shtab* d = division_in(g);
  h->frames(2);
  ASSERT_EQ(g->Aktiv_Shtab_Gorod, 2);
  d->x += 210;  // the next hex
  h->frames(1);
  EXPECT_EQ(g->Aktiv_Shtab_Gorod, 0);
  EXPECT_EQ(g->Izobr_Sch, 0);
  d->x -= 210;
  h->frames(1);
  ASSERT_EQ(g->Aktiv_Shtab_Gorod, 2);
  // The division stays on the hex but is marked as removed, and its forming flag is set in the
  // same frame: the city must let go of it and must not copy that flag.
  d->Aktiv_D = 1;
  d->Aktiv_Stroika_Div = 1;
  h->frames(1);
  EXPECT_EQ(g->Aktiv_Shtab_Gorod, 0);
  EXPECT_EQ(g->Aktiv_Stroika_Div, 0);
}

}  // namespace
}  // namespace city_test
