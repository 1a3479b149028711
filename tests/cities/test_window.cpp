// The city window: opened by a tap on a city, holding the map while it lives, forecasting the
// next end of turn, and applying the requests written into it to its city.
#include "city_fixture.h"

namespace city_test {
namespace {

TEST_F(NationalMap, ATapOnACityOpensItsWindowOnlyWhenTheMapIsFree) {
  ob_Osn_Gorod* g = city(1);
  struct Case {
    const char* what;
    int page, lock, side_to_move, block;
    bool opens;
  };
  const Case cases[] = {{"another page shown", strategic_map::kPageArmy, 0, 1, 0, false},
                        {"the other side to move", strategic_map::kPageMain, 0, 2, 0, false},
                        {"a marker over the city", strategic_map::kPageMain, 0, 1, 5, false},
                        {"the main page, the map free", strategic_map::kPageMain, 0, 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar()->Aktiv_M = c.page;
    record->Igrok = c.side_to_move;
    g->blok_Goroda = c.block;
    tap_room(g->x, g->y);
    EXPECT_EQ(window() != nullptr, c.opens);
    EXPECT_EQ(bar()->Aktiv_M, c.opens ? strategic_map::kPageCity : c.page);
  }
  ob_Kontakt_Gorord* win = window();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->x, g->x);
  EXPECT_EQ(win->y, g->y);
  // While it lives the map waits; a second city takes no tap.
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_Blok, 2);
  bar()->Aktiv_M = strategic_map::kPageMain;
  tap_room(city(2)->x, city(2)->y);
  EXPECT_EQ(w().count<ob_Kontakt_Gorord>(), 1);
  bar()->Aktiv_M = strategic_map::kPageCity;
  close();
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
  h->frames(3);
  EXPECT_EQ(bar()->Aktiv_Blok, 0);
}

TEST_F(NationalMap, TheWindowForecastsWhatTheNextEndOfTurnBrings) {
  ob_Osn_Gorod* g = city();
  open(g);
  h->frames(1);
  ob_Kontakt_Gorord* win = window();
  EXPECT_EQ(win->Ludi_Vsego, 10);
  EXPECT_EQ(win->Ludi_Max, 25);
  EXPECT_EQ(win->EdaF_Plus, 10);
  EXPECT_DOUBLE_EQ(win->Ludi_Plus, 0.5);
  EXPECT_EQ(win->Prom_Plus, 5);
  EXPECT_EQ(win->Arm_Plus, 0);
  EXPECT_EQ(win->Nauk_Plus, 0);
  // Five at work on a farm: the city recounts its workers' output while a window is open.
  g->slot[11] = {8, 5, 0, 0, 0};
  g->Rab_Zerno = 5;
  g->Ludi_Dost = 5;
  h->frames(3);
  EXPECT_EQ(win->EdaF_Plus, 25);
  EXPECT_DOUBLE_EQ(win->Ludi_Plus, 1.25);
  g->Ludi_Dost = -1;
  h->frames(3);
  EXPECT_EQ(win->EdaF_Plus, 25);
  EXPECT_EQ(win->Prom_Plus, 0);
}

TEST_F(NationalMap, WorkerMovesAddUntilFullOrNobodyIsFreeThenTurnToRemoving) {
  ob_Osn_Gorod* g = city();
  g->slot[4] = {3, 4, 0, 0, 0};  // a military base with 4 at work
  g->Rab_Kazar = 4;
  g->Ludi_Dost = 3;
  open(g);
  ob_Kontakt_Gorord* win = window();
  win->Aktiv_STR_Ludi = 0;
  // Each tap on the cell asks for one move in the last direction.
  const int expected[] = {5, 4, 3, 2, 1, 0, 0, 1};
  for (int k = 0; k < 8; ++k) {
    win->Aktiv_Rabota_Nomer_L = 4;
    win->Aktiv_STR_N = 3;
    h->frames(1);
    EXPECT_EQ(g->slot[4].ludi_kletka, expected[k]) << "move " << k;
    EXPECT_EQ(g->Rab_Kazar, g->slot[4].ludi_kletka);
    EXPECT_EQ(g->Ludi_Dost + g->slot[4].ludi_kletka, 7);
  }
}

TEST_F(NationalMap, AWorkerRequestThatCannotMoveWaitsForAFreePerson) {
  ob_Osn_Gorod* g = city();
  g->slot[11] = {8, 0, 0, 0, 0};
  g->slot[12] = {10, 5, 0, 0, 0};
  g->Rab_Lesop = 5;
  g->Ludi_Dost = 0;
  open(g);
  ob_Kontakt_Gorord* win = window();
  win->Aktiv_Rabota_Nomer_L = 11;
  win->Aktiv_STR_N = 8;
  win->Aktiv_STR_Ludi = 0;
  h->frames(5);
  EXPECT_EQ(g->slot[11].ludi_kletka, 0);
  EXPECT_EQ(win->Aktiv_Rabota_Nomer_L, 11);
  // Demolishing the staffed sawmill frees its five; the farm takes one of them.
  win->Aktiv_Destroi = 12;
  win->Aktiv_Destroi_K = 10;
  win->Aktiv_Destroi_L = 5;
  h->frames(2);
  EXPECT_EQ(g->slot[12].kletka, 0);
  EXPECT_EQ(g->Rab_Lesop, 0);
  EXPECT_EQ(g->slot[11].ludi_kletka, 1);
  EXPECT_EQ(g->Rab_Zerno, 1);
  EXPECT_EQ(g->Ludi_Dost, 4);
}

TEST_F(NationalMap, DemolitionUndoesTheBuildingsEffectOnce) {
  struct Case {
    const char* what;
    int type, workers;
    int cap, prom, armia, nauka, food_bonus, army_bonus, science_bonus, free_people;
  };
  // Each city starts from 25 cap, 5 industry and 10 free people; the building's effect is in.
  const Case cases[] = {
      {"the starting home: the cap falls and the people are cut", 1, 0, 5, 5, 0, 0, 0, 0, 0, 5},
      {"a staffed military base frees its workers", 3, 3, 25, 5, 0, 0, 0, 0, 0, 10},
      {"an oil plant", 6, 0, 25, 5, 0, 0, 0, -120, 0, 10},
      {"a power station", 12, 0, 25, -5, -5, -15, 0, 0, 0, 10},
      {"a vineyard", 14, 0, 25, 5, 0, 0, -50, 0, -50, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ob_Osn_Gorod* g = city();
    g->Ludi_Max = 25, g->Ludi_Vsego = 10, g->Ludi_Dost = 10 - c.workers;
    g->Prom = 5, g->Armia = 0, g->Nauka = 0;
    g->Kof_ResEDA = g->Kof_ResARM = g->Kof_ResNAU = 0;
    g->Rab_Kazar = c.type == 3 ? c.workers : 0;
    const int slot = c.type == 1 ? 5 : 3;
    g->slot[slot] = {c.type, c.workers, 0, 0, 0};
    if (!window()) open(g);
    // Asked twice, as a second tap before the cells see the emptied slot would.
    for (int k = 0; k < 2; ++k) {
      window()->Aktiv_Destroi = slot;
      window()->Aktiv_Destroi_K = c.type;
      window()->Aktiv_Destroi_L = c.workers;
      h->frames(1);
    }
    h->frames(1);
    EXPECT_EQ(g->slot[slot].kletka, 0);
    EXPECT_EQ(g->slot[slot].ludi_kletka, 0);
    EXPECT_EQ(g->Ludi_Max, c.cap);
    EXPECT_EQ(g->Prom, c.prom);
    EXPECT_EQ(g->Armia, c.armia);
    EXPECT_EQ(g->Nauka, c.nauka);
    EXPECT_EQ(g->Kof_ResEDA, c.food_bonus);
    EXPECT_EQ(g->Kof_ResARM, c.army_bonus);
    EXPECT_EQ(g->Kof_ResNAU, c.science_bonus);
    EXPECT_EQ(g->Ludi_Dost, c.free_people);
    EXPECT_EQ(g->Rab_Kazar, 0);
    // The picture follows at once while the window is open.
    EXPECT_EQ(g->ob_Stroiki_ris[slot], spr(cities::art::kEmptyPlot));
  }
}

TEST_F(NationalMap, DemolishingTheStartingHomeWithPeopleAtWorkLeavesFreePeopleBelowZero) {
  ob_Osn_Gorod* g = only_paying_city();
  g->slot[11] = {8, 5, 0, 0, 0};
  g->Rab_Zerno = 5;
  g->Ludi_Dost = 5;
  open(g);
  window()->Aktiv_Destroi = 5;
  window()->Aktiv_Destroi_K = 1;
  h->frames(2);
  EXPECT_EQ(g->Ludi_Max, 5);
  EXPECT_EQ(g->Ludi_Vsego, 5);
  EXPECT_EQ(g->Ludi_Dost, 0);
  g->Ludi_Dost = -1;  // and one more lost
  close();
  const int before = industry()->Stroi_Ig_1;
  end_turn();
  EXPECT_EQ(industry()->Stroi_Ig_1, before);
}

TEST_F(NationalMap, ABuildRequestWaitsForItsSlotThenStartsTheConstruction) {
  ob_Osn_Gorod* g = city();
  open(g);
  ob_Kontakt_Gorord* win = window();
  // Paid: type and turns wait while no slot is named.
  win->Aktiv_STR_exo_ob = 8;
  win->Aktiv_STR_taim = 1;
  h->frames(2);
  EXPECT_EQ(g->slot[14].Aktiv_Stroika, 0);
  win->Aktiv_STR_Nomer = 14;
  h->frames(1);
  EXPECT_EQ(g->slot[14].Aktiv_Stroika, 1);
  EXPECT_EQ(g->slot[14].taim_str_kletka, 1);
  EXPECT_EQ(g->slot[14].exo_kletka, 8);
  EXPECT_EQ(win->Aktiv_STR_exo_ob, 0);
  EXPECT_EQ(win->Aktiv_STR_Nomer, 0);
  h->frames(1);
  EXPECT_EQ(win->slot[14].exo_kletka, 8);  // the copy shows it from the next frame on
  close();
  end_turn();
  EXPECT_EQ(g->slot[14].kletka, 8);
  EXPECT_EQ(g->razv_Goroda, 1);
}

TEST_F(NationalMap, RecruitsAndTheUpgradeOrderReachTheCity) {
  ob_Osn_Gorod* g = city();
  g->Ludi_Vsego = 15;
  g->Ludi_Dost = 10;
  open(g);
  window()->Ludi_Armia = 4;
  window()->Aktiv_Apgreid_Div = 1;
  h->frames(1);
  EXPECT_EQ(g->Ludi_Dost, 6);
  EXPECT_EQ(g->Ludi_Vsego, 11);
  EXPECT_EQ(g->Aktiv_Apgreid_Div, 1);
  EXPECT_EQ(window()->Ludi_Armia, 0);
  EXPECT_EQ(window()->Aktiv_Apgreid_Div, 0);
  // The upgrade price is the city's only while a division stands there.
  g->apgr_PP = 800;
  h->frames(1);
  EXPECT_EQ(window()->apgr_PP, 0);
}

}  // namespace
}  // namespace city_test
