// The cities' arithmetic and tables: outputs, food balance and payment with their rounding, the
// window's forecast, the slot picture rule, the building table and the cards it offers.
#include <gtest/gtest.h>

#include <string>

#include "cities/art.h"
#include "cities/buildings.h"
#include "cities/city.h"
#include "cities/economy.h"
#include "cities/window.h"
#include "platform/assets.h"
#include "tests/harness.h"

namespace city_test {
namespace {

using namespace cities;

// Base and workers are added, raised by the bonus in percent and kept in hundredths, so rounding
// up happens once, at the end: (30+7) at +120% is 81.4, paid as 82. On a deficit the exact amount
// is halved first: 40.7 gives 41, and 2.5 gives 3. A balance of 0 is no deficit, and 0 free people
// still pay; only a negative count stops the payment.
TEST(CityEconomy, PaymentsRoundUpAndHalveOnAFoodDeficit) {
  struct Case {
    const char* what;
    int base, workers, bonus, balance, free_people, paid;
  };
  const Case cases[] = {
      {"a new city's industry", 5, 0, 0, 10, 10, 5},
      {"capital and power, a plant worker, an oil plant", 30, 7, 120, 0, 0, 82},
      {"the same with a food deficit: half of 81.4", 30, 7, 120, -1, 0, 41},
      {"half of an odd whole number", 5, 0, 0, -5, 10, 3},
      {"a vineyard's bonus on 15", 15, 0, 50, 4, 2, 23},
      {"free people below 0 pay nothing", 30, 7, 120, 5, -1, 0},
      {"nothing made pays nothing", 0, 0, 120, 5, 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(payment(gross_hundredths(c.base, c.workers, c.bonus), c.balance, c.free_people),
              c.paid)
        << c.what;
}

// Rounding goes towards the larger number on both sides of zero. 23 food at +50% is 34.5: for 34
// people the remaining 0.5 becomes 1, for 35 the -0.5 becomes 0. 31.5 for 40 people is -8.5, which
// becomes -8. The last argument is the ration per person.
TEST(CityEconomy, TheFoodBalanceRoundsUpWhatIsLeftAfterTheRation) {
  struct Case {
    int food, workers, bonus, people, balance;
  };
  const Case cases[] = {{20, 0, 0, 10, 10}, {20, 15, 0, 10, 25}, {20, 0, 0, 25, -5},
                        {20, 3, 50, 34, 1}, {20, 3, 50, 35, 0},  {21, 0, 50, 40, -8}};
  for (const Case& c : cases)
    EXPECT_EQ(food_balance(gross_hundredths(c.food, c.workers, c.bonus), c.people, 1), c.balance)
        << c.food << "+" << c.workers << " at " << c.bonus << "% for " << c.people;
}

// One type can feed several outputs: the three laboratory workers bring 27 of the 38 science, and
// the other 11 come from types that also count elsewhere. A farm worker makes 3 food, a big farm's
// 8.
TEST(CityEconomy, WorkerPartsFollowTheYieldsOfEachType) {
  WorkerCounts n;
  n.base = 2, n.plant = 1, n.lab = 3, n.farm = 5, n.big_farm = 1, n.sawmill = 4, n.mines = 2,
  n.oil = 1;
  const WorkerParts p = worker_parts(n);
  EXPECT_EQ(p.food, 3 * 5 + 8 * 1);
  EXPECT_EQ(p.industry, 2 * 4 + 7 * 2);
  EXPECT_EQ(p.army, 3 * 1 + 1 * 2 + 7 * 1);
  EXPECT_EQ(p.science, 5 * 1 + 9 * 3 + 3 * 2);
}

TEST(CityBalance, TheForecastIsWhatTheNextEndOfTurnPays) {
  struct Case {
    const char* what;
    int food_workers, people, free_people;
    int food;
    double per_turn;
    int industry;
  };
  // People grow by a twentieth of the food balance, so 25 gives 1.25 and -5 gives -0.25. The
  // hungry city's industry is halved from 5 to 2.5 and paid as 3. With free people at -1 the
  // industry stops, while food and growth go on unchanged.
  const Case cases[] = {
      {"a new city", 0, 10, 10, 10, 0.5, 5},
      {"five farm workers", 15, 10, 5, 25, 1.25, 5},
      {"full and hungry", 0, 25, 25, -5, -0.25, 3},
      {"short of people at work", 0, 10, -1, 10, 0.5, 0},
  };
  for (const Case& c : cases) {
    const Balance b =
        balance(gross_hundredths(20, c.food_workers, 0), gross_hundredths(5, 0, 0),
                gross_hundredths(0, 0, 0), gross_hundredths(0, 0, 0), c.people, 1, c.free_people);
    EXPECT_EQ(b.food, c.food) << c.what;
    EXPECT_DOUBLE_EQ(b.people, c.per_turn) << c.what;
    EXPECT_EQ(b.industry, c.industry) << c.what;
    EXPECT_EQ(b.army, 0) << c.what;
    EXPECT_EQ(b.science, 0) << c.what;
  }
}

TEST(SlotPictures, ByTypeConstructionAndLevel) {
  stalvorn::Harness h;  // the game's pictures
  struct Case {
    int type, building, level;
    const char* picture;  // nullptr: the picture is left as it was
  };
  // A home changes its picture at levels 3 and 6: level 2 still shows the first, 3 to 5 the
  // second, 6 the third. An empty slot turns into a construction site while building, but types
  // without a picture here keep the old one even then.
  const Case cases[] = {{0, 0, 0, art::kEmptyPlot}, {0, 1, 0, art::kConstructionSite},
                        {1, 0, 2, art::kHouses[0]}, {1, 0, 3, art::kHouses[1]},
                        {1, 0, 5, art::kHouses[1]}, {1, 0, 6, art::kHouses[2]},
                        {2, 0, 0, art::kCapital},   {3, 0, 0, art::kMilitaryBase},
                        {4, 0, 0, art::kPlant},     {5, 0, 0, art::kLaboratory},
                        {6, 0, 0, art::kOilPlant},  {12, 0, 0, art::kPower},
                        {7, 0, 0, nullptr},         {8, 1, 0, nullptr}};
  // No case expects the build sign, so a picture wrongly replaced or wrongly kept cannot pass by
  // coincidence.
  const int before = stalvorn::spr(art::kBuildSign);
  for (const Case& c : cases)
    EXPECT_EQ(slot_picture(c.type, c.building, c.level, before),
              c.picture ? stalvorn::spr(c.picture) : before)
        << "type " << c.type << " level " << c.level;
}

TEST(BuildingTable, TheGamesTableIsSoundAndReadsAsTheGameUsesIt) {
  stalvorn::Harness h;  // the game's data files
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(check_buildings().empty()) << check_buildings().front();
  ASSERT_EQ(buildings().size(), 15u);
  EXPECT_EQ(building(1).name_ru, "ЖИЛОЙ РАЙОН");
  EXPECT_EQ(building(13).name_en, "NEFTEVYSHKA");
  EXPECT_EQ(building(12).name_ru, "ЭЛ.СТАНЦИЯ");
  EXPECT_EQ(building(7).name_en, "---");
  EXPECT_EQ(building(2).price, 500);
  EXPECT_EQ(building(2).turns, 18);
  EXPECT_EQ(building(8).card, "ob_SOV1_Zerno");
  EXPECT_EQ(building(2).badge.text, "+50 max");
  // Asserted, not just expected, because the next line reads the second icon.
  ASSERT_EQ(building(14).icons.size(), 2u);
  EXPECT_EQ(building(14).icons[1].text, "+50%");
  for (int code = 0; code < 15; ++code) {
    const bool workers = code == 3 || code == 4 || code == 5 || code == 8 || code == 9 ||
                         code == 10 || code == 11 || code == 13;
    EXPECT_EQ(takes_workers(code), workers) << code;
  }
  // Compared by address: a code outside the table yields the very entry of type 0, not a copy, so
  // callers get a valid reference for a bad code.
  EXPECT_EQ(&building(99), &building(0));
}

TEST(BuildingTable, AFaultyTableIsReportedWithWhatIsWrong) {
  const std::string good =
      "0 | ПУСТО | EMPTY | 0 | - | 0 | 0 | 0 | - | - | -\n"
      "1 | ЖИЛОЙ РАЙОН | HOME | 1 | ob_SOV2_Gil_Raion | 35 | 3 | 0 | empty 1 | cap +20 max | -\n";
  std::string rest;
  // Rows 2 to 14 as plain fillers; together with the two rows above they make a table with every
  // code exactly once.
  for (int code = 2; code < 15; ++code)
    rest += std::to_string(code) + " | X | X | - | - | 0 | 0 | 0 | - | - | -\n";
  struct Case {
    const char* what;
    std::string table;
    const char* finding;
  };
  // Most faulty rows are put in front of the fillers, so code 2 then appears twice in the table as
  // well. The last case cuts the filler for code 2 off, leaving the shared place as the fault to
  // be found.
  const Case cases[] = {
      {"sound", good + rest, nullptr},
      {"a row short of a column", good + "2 | X | X | - | - | 0 | 0 | 0 | - | -\n" + rest,
       "eleven columns"},
      {"a code twice", good + "1 | X | X | - | - | 0 | 0 | 0 | - | - | -\n" + rest, "twice"},
      {"a code missing", good, "no row for type 2"},
      {"three workers", good + "2 | X | X | 1 | - | 0 | 0 | 3 | - | - | -\n" + rest,
       "workers are 0 or 5"},
      {"an upgrade of a type without workers",
       "0 | ПУСТО | EMPTY | 0 | - | 0 | 0 | 0 | - | - | -\n"
       "1 | A | A | 1 | ob_A | 35 | 3 | 0 | upgrade 2 1 | cap +20 max | -\n" +
           rest,
       "upgrade of a type of another class"},
      {"two cards at one place",
       good + "2 | B | B | 1 | ob_B | 5 | 1 | 0 | empty 1 | army +1 | -\n" +
           rest.substr(rest.find('\n') + 1),
       "place taken twice"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = check_buildings(c.table);
    if (!c.finding) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << found.front();
      continue;
    }
    ASSERT_FALSE(found.empty()) << c.what;
    // Only the first finding is compared, so the order of the checks matters: a malformed row has
    // to be reported before the repeated code it also causes, and the lowest missing code before
    // the others.
    EXPECT_NE(found.front().find(c.finding), std::string::npos) << c.what << ": " << found.front();
  }
}

// A card that is not offered leaves a 0 at its place and the others do not move up: with a power
// station in the city the row is 1, 3, 0, 6, 2.
TEST(BuildOffers, EachCellShowsItsCardsAtFixedPlaces) {
  stalvorn::Harness h;
  using Row = std::array<int, kOfferPlaces>;
  struct Case {
    const char* what;
    OfferQuery q;
    Row row;
  };
  // The query holds the cell's class, the building on it, the types the city has or is building,
  // whether it builds now, whether the capital is bought, and the player. Power station, oil plant
  // and vineyard vanish once listed, while a home is offered again. The capital depends on its own
  // flag, not on the city's list.
  const Case cases[] = {
      {"an empty inner cell", {kInner, 0, {1}, false, false, 1}, {1, 3, 12, 6, 2}},
      {"a power station, an oil plant and a capital bought",
       {kInner, 0, {1, 12, 6}, false, true, 1},
       {1, 3, 0, 0, 0}},
      {"a power station still being built counts",
       {kInner, 0, {12}, false, false, 1},
       {1, 3, 0, 6, 2}},
      {"a city not of player 1 offers no capital",
       {kInner, 0, {}, false, false, 2},
       {1, 3, 12, 6, 0}},
      {"an empty countryside cell", {kCountryside, 0, {}, false, false, 1}, {8, 10, 13, 14, 0}},
      {"a vineyard in the city", {kCountryside, 0, {14}, false, false, 1}, {8, 10, 13, 0, 0}},
      {"a military base", {kInner, 3, {3}, false, false, 1}, {4, 5, 0, 0, 0}},
      {"a farm", {kCountryside, 8, {8}, false, false, 1}, {9, 0, 0, 0, 0}},
      {"a sawmill", {kCountryside, 10, {10}, false, false, 1}, {11, 0, 0, 0, 0}},
      {"a plant opens no cards", {kInner, 4, {4}, false, false, 1}, {0, 0, 0, 0, 0}},
      {"a home opens nothing", {kInner, 1, {1}, false, false, 1}, {0, 0, 0, 0, 0}},
      {"nothing while the city builds", {kInner, 0, {}, true, false, 1}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(offers(c.q), c.row) << c.what;
}

}  // namespace
}  // namespace city_test
