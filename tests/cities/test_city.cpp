// The city on the national map: its start, its end of turn (growth, payment, construction and
// the building effects), and the countryside marks its finished buildings place.
#include "cities/construction.h"
#include "city_fixture.h"

namespace city_test {
namespace {

// Two turns are needed to see a person join: each turn adds 10 to Ludi_Plus, and 20 there buys one
// person.
TEST_F(NationalMap, ANewCityGrowsFromItsFoodAndPaysItsIndustry) {
  ob_Osn_Gorod* g = city();
  EXPECT_EQ(g->Igrok, 1);
  EXPECT_EQ(g->slot[5].kletka, 1);  // the HOME it starts with
  EXPECT_EQ(g->Ludi_Max, 25);
  const int industry_before = industry()->Stroi_Ig_1, army_before = army()->Ress_Ig_1,
            science_before = science()->Nauk_Ig_1;
  end_turn();
  EXPECT_EQ(g->Prov_Per, 10);
  EXPECT_EQ(g->Ludi_Plus, 10);
  EXPECT_EQ(g->Ludi_Vsego, 10);
  // Ludi_Plus goes from 10 to 20, which is spent on the eleventh person, so it reads 0 again. The
  // newcomer is counted in both Ludi_Vsego and Ludi_Dost.
  end_turn();
  EXPECT_EQ(g->Ludi_Vsego, 11);
  EXPECT_EQ(g->Ludi_Dost, 11);
  EXPECT_EQ(g->Ludi_Plus, 0);
  // Three new cities pay 5 industry each a turn, and no army or science.
  EXPECT_EQ(industry()->Stroi_Ig_1, industry_before + 2 * 15);
  EXPECT_EQ(industry()->Stroik_Dox_1, 15);
  EXPECT_EQ(army()->Ress_Ig_1, army_before);
  EXPECT_EQ(science()->Nauk_Ig_1, science_before);
}

TEST_F(NationalMap, EndOfTurnPaymentAndPopulationByTheCitysState) {
  struct Case {
    const char* what;
    int people, cap, free_people, accumulator;
    int army_base, plant_workers, army_bonus;
    int army_paid, people_after, accumulator_after;
  };
  // The growth figures fit a food surplus of 20 minus the people: 10 people add 10, while 24
  // people take -18 to -22, which costs one person and gives 20 back, leaving -2. At the cap a
  // shortage costs nobody and the accumulator ends at 0. Army pay fits (30 + 7) * 2.2 = 81.4,
  // expected as 82, and half of it as 41.
  const Case cases[] = {
      {"base army 30, a plant worker, an oil plant", 10, 25, 9, 0, 30, 1, 120, 82, 10, 10},
      {"the same, full and hungry: half, and no growth", 25, 25, 24, 0, 30, 1, 120, 41, 25, 0},
      {"full and hungry keeps its people", 25, 25, 25, -15, 0, 0, 0, 0, 25, 0},
      {"free people below 0 pay nothing", 10, 25, -1, 0, 30, 1, 120, 0, 10, 10},
      {"below the cap and hungry loses people", 24, 25, 24, -18, 0, 0, 0, 0, 23, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same city serves every case, so each field a case depends on is written again before its
    // turn ends.
    ob_Osn_Gorod* g = only_paying_city();
    g->Ludi_Vsego = c.people;
    g->Ludi_Max = c.cap;
    g->Ludi_Dost = c.free_people;
    g->Ludi_Plus = c.accumulator;
    g->Armia = c.army_base;
    g->Kof_ResARM = c.army_bonus;
    // A plant worker has to appear in three places that agree: the city's worker count, the 7 army
    // each worker yields, and slot 4 with its type and its people.
    g->Rab_Zavod = c.plant_workers;
    g->RDArmia = 7 * c.plant_workers;
    g->slot[4].kletka = c.plant_workers > 0 ? 4 : 0;
    g->slot[4].ludi_kletka = c.plant_workers;
    // Read anew for each case, because the army total keeps what earlier cases paid in.
    const int before = army()->Ress_Ig_1;
    end_turn();
    EXPECT_EQ(army()->Ress_Ig_1 - before, c.army_paid);
    EXPECT_EQ(g->Ludi_Vsego, c.people_after);
    EXPECT_EQ(g->Ludi_Plus, c.accumulator_after);
  }
}

// 65 is enough for three people at 20 each, but there is room for two: 23 becomes 25 and 65 - 40
// leaves 25.
TEST_F(NationalMap, ALargeSurplusJoinsOnePersonAFrameUpToTheCap) {
  ob_Osn_Gorod* g = city();
  g->Ludi_Vsego = 23;
  g->Ludi_Dost = 3;
  g->Ludi_Plus = 65;
  h->frames(1);
  EXPECT_EQ(g->Ludi_Vsego, 24);
  h->frames(1);
  EXPECT_EQ(g->Ludi_Vsego, 25);
  // The 25 left over would still buy a person, so these extra frames show that the cap stops the
  // growth and that the remainder is kept.
  h->frames(3);
  EXPECT_EQ(g->Ludi_Vsego, 25);
  EXPECT_EQ(g->Ludi_Dost, 5);
  EXPECT_EQ(g->Ludi_Plus, 25);
}

// The slot initialiser runs kletka, ludi_kletka, Aktiv_Stroika, taim_str_kletka, exo_kletka. While
// work goes on the type waits in exo_kletka and kletka stays 0; finishing moves it into kletka and
// clears the other two marks of the work.
TEST_F(NationalMap, ABuildingFinishesAfterItsTurnsAndPaysFromTheNextTurnOn) {
  ob_Osn_Gorod* g = only_paying_city();
  // A POWER ordered with two turns in inner slot 2.
  g->slot[2] = {0, 0, 1, 2, 12};
  const int before = industry()->Stroi_Ig_1;
  end_turn();
  EXPECT_EQ(g->slot[2].Aktiv_Stroika, 1);
  EXPECT_EQ(g->taim_str_kletka, 1);
  EXPECT_EQ(g->ob_Stroiki_ris[2], spr(cities::art::kConstructionSite));
  end_turn();
  EXPECT_EQ(g->slot[2].kletka, 12);
  EXPECT_EQ(g->slot[2].Aktiv_Stroika, 0);
  EXPECT_EQ(g->slot[2].exo_kletka, 0);
  EXPECT_EQ(g->razv_Goroda, 1);
  EXPECT_EQ(g->Prom, 15);
  EXPECT_EQ(g->Armia, 5);
  EXPECT_EQ(g->Nauka, 15);
  // Paid before it finished: 5 a turn so far; from now on 15.
  EXPECT_EQ(industry()->Stroi_Ig_1, before + 10);
  end_turn();
  EXPECT_EQ(industry()->Stroi_Ig_1, before + 25);
}

TEST_F(NationalMap, FinishedBuildingsApplyTheirEffects) {
  struct Case {
    int type;
    int cap, prom, armia, nauka, food_bonus, army_bonus, science_bonus;
  };
  // A new city starts at cap 25, industry 5 and zero for the rest, and a building adds to that:
  // type 1 gives 20 cap (45), type 12 gives 10 industry, 5 army and 15 science. Types 3 and 8
  // change none of these values.
  const Case cases[] = {{1, 45, 5, 0, 0, 0, 0, 0},    {2, 75, 30, 25, 100, 0, 0, 0},
                        {3, 25, 5, 0, 0, 0, 0, 0},    {6, 25, 5, 0, 0, 0, 120, 0},
                        {12, 25, 15, 5, 15, 0, 0, 0}, {14, 25, 5, 0, 0, 50, 0, 50},
                        {8, 25, 5, 0, 0, 0, 0, 0}};
  double far = -2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A fresh city of its own, off the map.
    ob_Osn_Gorod* g = w().create<ob_Gorod_Ig1>(far, far);
    // Effects add up within a city, so every case builds in a new one, placed 1000 further out
    // than the last.
    far -= 1000;
    g->slot[1] = {0, 0, 1, 1, c.type};
    end_turn();
    EXPECT_EQ(g->slot[1].kletka, c.type);
    EXPECT_EQ(g->razv_Goroda, 1);
    EXPECT_EQ(g->Ludi_Max, c.cap);
    EXPECT_EQ(g->Prom, c.prom);
    EXPECT_EQ(g->Armia, c.armia);
    EXPECT_EQ(g->Nauka, c.nauka);
    EXPECT_EQ(g->Kof_ResEDA, c.food_bonus);
    EXPECT_EQ(g->Kof_ResARM, c.army_bonus);
    EXPECT_EQ(g->Kof_ResNAU, c.science_bonus);
  }
}

TEST_F(NationalMap, AHomeFinishedAsTheThirdBuildingRaisesEveryHomePicture) {
  ob_Osn_Gorod* g = city();
  // Two buildings are counted as finished beforehand, so the one ordered below for a single turn
  // becomes the third. Slot 5 holds the HOME the city began with, whose picture must change as
  // well.
  g->razv_Goroda = 2;
  g->slot[3] = {0, 0, 1, 1, 1};
  EXPECT_EQ(g->ob_Stroiki_ris[5], spr(cities::art::kHouses[0]));
  end_turn();
  EXPECT_EQ(g->ob_Stroiki_ris[3], spr(cities::art::kHouses[1]));
  EXPECT_EQ(g->ob_Stroiki_ris[5], spr(cities::art::kHouses[1]));
}

// The grass neighbours of a city, in the walker's order.
std::vector<ob_Terr_Trava_1*> grass_around(NationalMap& m, const ob_Osn_Gorod& g) {
  // Neighbours without grass are skipped, so an index here means the n-th grass hex and not a
  // fixed direction, and the list may hold fewer than six.
  std::vector<ob_Terr_Trava_1*> out;
  for (int k = 0; k < 6; ++k)
    if (ob_Terr_Trava_1* t = m.grass_at(g.x + kAroundX[k], g.y + kAroundY[k])) out.push_back(t);
  return out;
}

TEST_F(NationalMap, CountrysideBuildingsMarkTheFirstFreeGrassAroundTheCity) {
  ob_Osn_Gorod* g = city();
  const std::vector<ob_Terr_Trava_1*> grass = grass_around(*this, *g);
  ASSERT_GE(grass.size(), 3u) << "the city stands among grass fields";
  g->slot[11] = {0, 0, 1, 1, 8};
  end_turn();
  // The mark is set by a walker that works over several frames after the building finishes; eight
  // are enough for it to finish and remove itself.
  h->frames(8);
  EXPECT_EQ(grass[0]->stroika_N1, 8);
  EXPECT_EQ(grass[1]->stroika_N1, 0);
  g->slot[12] = {0, 0, 1, 1, 8};
  end_turn();
  h->frames(8);
  EXPECT_EQ(grass[1]->stroika_N1, 8);
  EXPECT_EQ(w().count<ob_Kontr_VnechStroi>(), 0);
}

// An aktiv of 1 places a mark on the first hex holding 0; 2 resets to 0 the first hex holding the
// given type. With {8, 10, 10} and type 10, the second hex is cleared and the third keeps its
// mark.
TEST_F(NationalMap, TheWalkerPlacesOrClearsOneMarkOrNoneAndGoes) {
  ob_Osn_Gorod* g = city();
  const std::vector<ob_Terr_Trava_1*> grass = grass_around(*this, *g);
  ASSERT_GE(grass.size(), 3u);
  struct Case {
    const char* what;
    std::vector<int> marks;  // on the first three grass hexes before
    int type, aktiv;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"a taken hex is passed over", {10, 0, 0}, 8, 1, {10, 8, 0}},
      {"clearing takes the first mark of its type", {8, 10, 10}, 10, 2, {8, 0, 10}},
      {"no mark of the type: nothing changes", {8, 8, 8}, 10, 2, {8, 8, 8}},
      {"no free grass: no mark", {9, 9, 9}, 13, 1, {9, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 9 is neither free nor a type used in the cases, so hexes beyond the first three cannot take
    // or lose a mark. This must come before the three case values are written.
    for (ob_Terr_Trava_1* t : grass) t->stroika_N1 = 9;  // the rest taken
    for (size_t k = 0; k < 3; ++k) grass[k]->stroika_N1 = c.marks[k];
    cities::send_walker(w(), g->x, g->y, c.type, c.aktiv);
    h->frames(8);
    EXPECT_EQ(w().count<ob_Kontr_VnechStroi>(), 0);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(grass[k]->stroika_N1, c.after[k]) << k;
  }
}

TEST_F(NationalMap, TheCityIsKeptByTheWholeStateSave) {
  ob_Osn_Gorod* g = city();
  g->slot[14] = {13, 4, 0, 0, 0};
  g->slot[3] = {0, 0, 1, 7, 6};
  g->Ludi_Dost = -2;
  const std::string saved = w().save_state();
  // Changed after saving, so the old values can only return through the load.
  g->slot[14].ludi_kletka = 0;
  g->Ludi_Dost = 9;
  ASSERT_TRUE(w().load_state(saved));
  // Looked up again so that the checks read the city of the loaded world, not the pointer taken
  // before it.
  ob_Osn_Gorod* back = city();
  EXPECT_EQ(back->slot[14].kletka, 13);
  EXPECT_EQ(back->slot[14].ludi_kletka, 4);
  EXPECT_EQ(back->slot[3].taim_str_kletka, 7);
  EXPECT_EQ(back->slot[3].exo_kletka, 6);
  EXPECT_EQ(back->Ludi_Dost, -2);
  EXPECT_EQ(back->ob_Stroiki_ris[5], spr(cities::art::kHouses[0]));
}

}  // namespace
}  // namespace city_test

namespace city_test {
namespace {

TEST(QuickBattleTown, TakesARandomLookWithoutHomeOrCapitalAndItsWindowBuildsNothing) {
  int built = 0;
  // Each seed gets a harness of its own, while built adds up over all six towns of six slots.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    HarnessOptions o;
    o.seed = seed;
    Harness h(o);
    // SXVATKA is 1 here, where the national map fixture sets 0, and the record is in place before
    // the room is entered.
    auto* record = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->SXVATKA = 1;
    ASSERT_TRUE(h.room("Map_Sxvatka"));
    auto* g = h.world().create<ob_Osn_Gorod>(1000, 1000);
    EXPECT_EQ(g->Igrok, 0);
    EXPECT_EQ(g->Eda, 30);
    EXPECT_EQ(g->Prom, 10);
    EXPECT_EQ(g->Armia, 25);
    EXPECT_EQ(g->Nauka, 50);
    EXPECT_EQ(g->Ludi_Max, 25);
    for (int n = 1; n <= 6; ++n) {
      EXPECT_GE(g->slot[n].kletka, 0);
      EXPECT_LE(g->slot[n].kletka, 8);
      EXPECT_NE(g->slot[n].kletka, 2) << "a drawn capital is cleared";
      built += g->slot[n].kletka > 0 ? 1 : 0;
    }
    // The window is created directly at the town's position, without a tap. After two frames it
    // shows the town's industry of 10 but has made no ob_Osn_Stroi_Klet.
    h.world().create<ob_Kontakt_Gorord>(1000, 1000);
    h.frames(2);
    EXPECT_EQ(h.world().count<ob_Osn_Stroi_Klet>(), 0);
    EXPECT_EQ(h.world().first<ob_Kontakt_Gorord>()->Prom_Plus, 10);
  }
  // Three slots in four take a type from 0 to 8: most of 36 slots hold a building.
  EXPECT_GT(built, 12);
}

}  // namespace
}  // namespace city_test
