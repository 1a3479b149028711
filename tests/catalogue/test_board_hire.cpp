// Hire cards and the science carrier, played through the harness.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "tests/catalogue/test_board_fixture.h"

namespace {

using namespace board_fixture;

// Checks where hire cards land in their class's grid, and what a science carrier takes to a
// nation's board and back. The placement tests tap cards to research them, or call the grid
// function directly, and compare the cells with the counters on ob_Otschet_Mest. The carrier tests
// start on the campaign map, where the Igrok field decides whether the carrier may leave. Points
// go from ob_MM_Nauka into the carrier, are spent on the board and are written back on return.
struct PlaceCase {
  int place;
  double x, y;  // grid offset from the view corner
};

class HireGrid : public ::testing::TestWithParam<PlaceCase> {};

// The counter is set before the tap because the new card takes its place from it: with Mesto_Inf
// at 6 the card gets offsets 505 and 275 and depth -10105, and the counter moves on to 7.
TEST_P(HireGrid, CardTakesItsClassCounterPlaceInTheGrid) {
  const PlaceCase pc = GetParam();
  Board b("rm_ZN_R", 1000);
  auto* places = b.w().first<ob_Otschet_Mest>();
  places->Mesto_Inf = pc.place;
  b.tap("ob_NR_Inf_03");
  auto hire = b.hire_cards();
  ASSERT_EQ(hire.size(), 1u);
  EXPECT_EQ(hire[0]->ofs_x, pc.x);
  EXPECT_EQ(hire[0]->ofs_y, pc.y);
  EXPECT_EQ(hire[0]->depth, -10099 - pc.place) << "a higher place is drawn over a lower one";
  EXPECT_EQ(hire[0]->standert_Mesto, 0);
  EXPECT_EQ(hire[0]->x, -300) << "hidden until its class is chosen";
  EXPECT_EQ(places->Mesto_Inf, pc.place + 1);
}

// Places 1 to 20 run five to a row, 21 to 24 go down a sixth column, and 25 to 30 fill a fifth row
// of six. The samples sit around the ends of these runs: place 20 is column 4, row 3, so 505 + 4 *
// 200 = 1305 and 95 + 3 * 180 = 635.
INSTANTIATE_TEST_SUITE_P(Places, HireGrid,
                         ::testing::Values(PlaceCase{1, 505, 95}, PlaceCase{2, 705, 95},
                                           PlaceCase{5, 1305, 95}, PlaceCase{6, 505, 275},
                                           PlaceCase{20, 1305, 635}, PlaceCase{21, 1505, 95},
                                           PlaceCase{24, 1505, 635}, PlaceCase{25, 505, 815},
                                           PlaceCase{26, 705, 815}, PlaceCase{30, 1505, 815}),
                         [](const auto& i) { return "Place" + std::to_string(i.param.place); });

// Germany's class 11 has 26 models: the 25th and 26th hire cards once lay on the 1st and 2nd.
TEST(HireGridPlaces, EveryPlaceIsACellOfItsOwnInsideTheView) {
  std::set<std::pair<int, int>> cells;
  for (int place = 1; place <= 30; ++place) {
    int column = -1, row = -1;
    ob_Osn_Naim_Issled::grid_cell(place, column, row);
    EXPECT_TRUE(cells.insert({column, row}).second) << "place " << place << " shares a cell";
    // The card (190 by 170 about its centre) stays inside the 1600 by 900 view.
    const double cx = 505 + 200 * column, cy = 95 + 180 * row;
    // The bounds are inclusive because the last column and row touch the view's edge: column 5
    // gives 1505 + 95 = 1600 and row 4 gives 815 + 85 = 900.
    EXPECT_LE(cx + 95, 1600) << "place " << place;
    EXPECT_LE(cy + 85, 900) << "place " << place;
  }
}

TEST(HireCards, GridOfAClassFillsInResearchOrderAndShowsOnlyThatClass) {
  Board b("rm_ZN_R", 1000);
  b.tap("ob_NR_Inf_03");
  b.settle();
  b.tap("ob_NR_Inf_11");
  b.settle();
  // A researched armoured car (made here: its row is not open yet).
  auto* car = b.w().create<ob_Osn_Naim_Issled>(-300, -300);
  car->Klass = 6;
  // The post-increment gives the car the current place and leaves the counter at the next one, as
  // a research does.
  car->Aktiv_Mesto = b.w().first<ob_Otschet_Mest>()->Mesto_BTR++;
  b.h.frames(1);

  auto hire = b.hire_cards();
  ASSERT_EQ(hire.size(), 3u);
  b.w().view.x = 400;  // the grid follows the view
  b.w().view.y = 300;
  // The filter is set on every card, the car included, so the next frame has to sort them by
  // Klass: the two infantry cards take their cells and the car stays hidden at -300.
  b.w().each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& c) { c.exo_klassa = 1; });
  b.h.frames(1);
  EXPECT_EQ(hire[0]->Nomer_Ob_Issledovania, 160);
  EXPECT_EQ(hire[0]->x, 400 + 505);
  EXPECT_EQ(hire[0]->y, 300 + 95);
  EXPECT_EQ(hire[1]->Nomer_Ob_Issledovania, 161);
  EXPECT_EQ(hire[1]->x, 400 + 705);
  EXPECT_EQ(car->x, -300);
  EXPECT_EQ(car->exo_klassa, 0) << "a card not of the shown class clears its filter";
  EXPECT_EQ(car->ofs_x, 505) << "first of its own class";
}

TEST(Carrier, RoundTripKeepsTheUnspentPointsAndTheBoardKeepsItsState) {
  Harness h{options()};
  h.set("ob_Sistem", "Audio", "1");
  auto* record = h.world().create("ob_Parametri_Games_Sxvatka", 0, 0);
  for (auto [f, v] :
       {std::pair{"SXVATKA", "0"}, {"Igrok", "1"}, {"Koord_Map", "101"}, {"Aktiv_Perexod", "0"}})
    ASSERT_TRUE(stalvorn::set_field(*record, f, v)) << f;
  ASSERT_TRUE(h.room("karta_Kampain_GK_SSSR"));
  // The design panel's cell that takes a hired model: the selected one.
  if (h.count("ob_Osn_Iach_Div") == 0) h.world().create("ob_Osn_Iach_Div", -500, -500);
  h.set("ob_Osn_Iach_Div", "Aktiv_Vid", "1");
  const int pool = std::stoi(*h.get("ob_MM_Nauka", "Nauk_Ig_1"));

  // Loads the carrier from the map's own record, so on the second trip expect_points also checks
  // what the first one wrote back. The returned pointer holds only until leave(), where the
  // carrier removes itself.
  auto trip = [&](int expect_points) {
    auto* carrier = h.world().create<ob_Ress_Igrok>(10, 10);
    carrier->opit = std::stoi(*h.get("ob_MM_Nauka", "Nauk_Ig_1"));
    EXPECT_EQ(carrier->opit, expect_points);
    h.frames(1);
    EXPECT_EQ(h.world().room(), "rm_ZN_R") << "the carrier takes the player to the nation's board";
    EXPECT_EQ(carrier->Aktiv, 1);
    h.frames(1);
    EXPECT_EQ(carrier->Aktiv, 2);
    return carrier;
  };
  auto leave = [&] {
    Instance* back = nullptr;
    h.world().each<ob_NazadIiz_Issled>([&](ob_NazadIiz_Issled& i) {
      if (i.y < 900) back = &i;
    });
    ASSERT_NE(back, nullptr);
    h.tap(back->x + 125, back->y + 100);
    h.frames(2);
    EXPECT_EQ(h.world().room(), "karta_Kampain_GK_SSSR");
  };

  ob_Ress_Igrok* carrier = trip(pool);
  auto* inf = static_cast<ob_Osn_VSENAUKI*>(h.first("ob_NR_Inf_03"));
  ASSERT_NE(inf, nullptr);
  // The price is read before the tap, since a researched card is gone from the board afterwards.
  const int price = inf->opit;
  EXPECT_EQ(std::stoi(*h.get("Ob_Kontrol_Ressurs", "Nauk_Ig_1")), pool);
  h.tap(inf->x + 125, inf->y + 110);
  EXPECT_EQ(carrier->opit, pool - price);
  leave();
  EXPECT_EQ(h.count("ob_Ress_Igrok"), 0) << "it wrote back and removed itself";
  EXPECT_EQ(*h.get("ob_MM_Nauka", "Nauk_Ig_1"), std::to_string(pool - price));
  auto* hire = h.world().first<ob_Osn_Naim_Issled>();
  ASSERT_NE(hire, nullptr) << "the hire card came along";
  EXPECT_EQ(hire->Aktiv, 0);
  EXPECT_FALSE(hire->persistent) << "it now belongs to the national map";

  // The hire card in the design panel: shown by its class, tapped into the design cells.
  h.world().each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& c) { c.exo_klassa = 1; });
  h.frames(1);
  // Sounds started earlier are dropped, so the search below can only find one started from here
  // on.
  h.game().audio().clear_started();
  h.tap(505, 95);
  const auto& started = h.game().audio().started();
  EXPECT_NE(std::find(started.begin(), started.end(), "sn_Nastr_D"), started.end());
  EXPECT_EQ(*h.get("ob_Osn_Iach_Div", "obiekt_Naim"), "160");
  EXPECT_EQ(*h.get("ob_Osn_Iach_Div", "izobr"), "ris_NR_Inf_03");
  EXPECT_EQ(*h.get("ob_Osn_Iach_Div", "name_en"), "Infantry 1903");
  EXPECT_EQ(*h.get("ob_Osn_Iach_Div", "Vess"), "12");
  EXPECT_EQ(*h.get("ob_Osn_Iach_Div", "topliv"), "1");
  h.frames(1);
  EXPECT_EQ(hire->exo_klassa, 0);
  EXPECT_EQ(hire->x, -300) << "the grid closes";

  // A second trip finds the board as it was left.
  trip(pool - price);
  EXPECT_EQ(h.first("ob_NR_Inf_03"), nullptr);
  auto* inf11 = static_cast<ob_Osn_VSENAUKI*>(h.first("ob_NR_Inf_11"));
  ASSERT_NE(inf11, nullptr);
  // Inf_11 waits at x 1610 in the room file. Finding it at 10, where the researched card stood,
  // shows that its move was kept.
  EXPECT_EQ(inf11->x, 10);
  EXPECT_EQ(h.world().first<ob_Otschet_Mest>()->Mesto_Inf, 2);
  leave();
  EXPECT_EQ(*h.get("ob_MM_Nauka", "Nauk_Ig_1"), std::to_string(pool - price));
  EXPECT_EQ(h.count("ob_Osn_Naim_Issled"), 1);
}

// With Igrok at 2 the carrier stays on the map at Aktiv 0 through three frames. Once the field is
// 1 the same carrier leaves within one frame, so the turn has to be tested again while it waits,
// not just at creation.
TEST(Carrier, WaitsForThePlayersTurn) {
  Harness h{options()};
  auto* record = h.world().create("ob_Parametri_Games_Sxvatka", 0, 0);
  for (auto [f, v] :
       {std::pair{"SXVATKA", "0"}, {"Igrok", "2"}, {"Koord_Map", "101"}, {"Aktiv_Perexod", "0"}})
    ASSERT_TRUE(stalvorn::set_field(*record, f, v)) << f;
  ASSERT_TRUE(h.room("karta_Kampain_GK_SSSR"));
  auto* carrier = h.world().create<ob_Ress_Igrok>(10, 10);
  h.frames(3);
  EXPECT_EQ(h.world().room(), "karta_Kampain_GK_SSSR");
  EXPECT_EQ(carrier->Aktiv, 0);
  stalvorn::set_field(*record, "Igrok", "1");
  h.frames(1);
  EXPECT_EQ(h.world().room(), "rm_ZN_R");
}

}  // namespace
