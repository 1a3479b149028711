// The construction screen as the player uses it: taps on cells open the cards of the building
// table, a card buys its building from the industry pool, upgrades replace their building, ADD and
// REMOVE move workers, and DESTROY arms the cells for demolition.
#include "cities/construction.h"
#include "city_fixture.h"

namespace city_test {
namespace {

struct Construction : NationalMap {
  ob_Osn_Gorod* g = nullptr;
  void SetUp() override {
    NationalMap::SetUp();
    g = city();
  }
  void open_city() {
    open(g);
    h->frames(6);  // past the guard of the first five frames
  }
  ob_Osn_Stroi_Klet* cell(int slot) {
    ob_Osn_Stroi_Klet* found = nullptr;
    w().each<ob_Osn_Stroi_Klet>([&](ob_Osn_Stroi_Klet& k) {
      if (k.Nomer_Kletki == slot) found = &k;
    });
    return found;
  }
  void tap_at(const Instance* i) {
    ASSERT_NE(i, nullptr);
    h->tap(i->x - w().view.x, i->y - w().view.y);
  }
  void tap_cell(int slot) { tap_at(cell(slot)); }
  // The offered codes at the five places, 0 where none stands.
  std::array<int, 5> row() {
    std::array<int, 5> out{};
    w().each<ob_osn_stroim_obj>([&](ob_osn_stroim_obj& k) {
      if (k.N_Zdania > 14) return;
      const int place = static_cast<int>(std::lround((k.x - w().view.x - 200) / 300));
      if (place >= 0 && place < 5) out[static_cast<size_t>(place)] = k.N_Zdania;
    });
    return out;
  }
  ob_SOV_Max* add_button() {
    ob_SOV_Max* add = nullptr;
    w().each<ob_SOV_Max>([&](ob_SOV_Max& b) {
      if (!b.is<ob_SOV_Min>()) add = &b;
    });
    return add;
  }
  ob_osn_stroim_obj* card(int code) {
    ob_osn_stroim_obj* found = nullptr;
    w().each<ob_osn_stroim_obj>([&](ob_osn_stroim_obj& k) {
      if (k.N_Zdania == code) found = &k;
    });
    return found;
  }
};

TEST_F(Construction, TheWindowLaysOutTenCellsForTheBuildableSlots) {
  open_city();
  EXPECT_EQ(w().count<ob_Osn_Stroi_Klet>(), 10);
  for (const cities::CellPlace& p : cities::kCells) {
    ob_Osn_Stroi_Klet* k = cell(p.slot);
    ASSERT_NE(k, nullptr) << p.type;
    EXPECT_EQ(k->Klass_Klet, p.slot_class) << p.type;
    EXPECT_EQ(k->x - w().view.x, p.x) << p.type;
    EXPECT_EQ(k->y - w().view.y, p.y) << p.type;
  }
  EXPECT_EQ(cell(10), nullptr);
  EXPECT_EQ(cell(13), nullptr);
  EXPECT_EQ(cell(5)->kletka, 1);
  EXPECT_EQ(cell(5)->Name_en, "HOME");
  EXPECT_EQ(cell(5)->Name_ru, "ЖИЛОЙ РАЙОН");
  close();
  EXPECT_EQ(w().count<ob_Osn_Stroi_Klet>(), 0);
}

TEST_F(Construction, BuyingOnAnEmptyCellPaysAndStartsTheBuildInThatFrame) {
  open_city();
  tap_cell(11);
  EXPECT_EQ(row(), (std::array<int, 5>{8, 10, 13, 14, 0}));
  // One point short: refused, shown in red for ten frames.
  industry()->Stroi_Ig_1 = 19;
  tap_at(card(8));
  EXPECT_EQ(industry()->Stroi_Ig_1, 19);
  ASSERT_NE(card(8), nullptr);
  EXPECT_GT(card(8)->Aktiv_Not_STR, 0);
  h->frames(10);
  EXPECT_EQ(card(8)->Aktiv_Not_STR, 0);
  EXPECT_EQ(g->slot[11].Aktiv_Stroika, 0);
  // Exactly the price buys it.
  industry()->Stroi_Ig_1 = 20;
  tap_at(card(8));
  EXPECT_EQ(industry()->Stroi_Ig_1, 0);
  EXPECT_EQ(g->slot[11].Aktiv_Stroika, 1);
  EXPECT_EQ(g->slot[11].exo_kletka, 8);
  EXPECT_EQ(g->slot[11].taim_str_kletka, 1);
  h->frames(1);
  EXPECT_EQ(w().count<ob_osn_stroim_obj>(), 0);
  // While it is built, no cell offers anything.
  tap_cell(1);
  EXPECT_EQ(w().count<ob_osn_stroim_obj>(), 0);
  close();
  end_turn();
  EXPECT_EQ(g->slot[11].kletka, 8);
}

TEST_F(Construction, ACapitalIsOfferedOnceAGameInWhicheverCity) {
  industry()->Stroi_Ig_1 = 2000;
  open_city();
  tap_cell(1);
  EXPECT_EQ(row(), (std::array<int, 5>{1, 3, 12, 6, 2}));
  tap_at(card(2));
  EXPECT_EQ(bar()->Stolic_Ig_1, 1);
  EXPECT_EQ(industry()->Stroi_Ig_1, 1500);
  close();
  // Another city, while the capital is still being built.
  g = city(1);
  open_city();
  tap_cell(2);
  EXPECT_EQ(row(), (std::array<int, 5>{1, 3, 12, 6, 0}));
}

TEST_F(Construction, AnUpgradeReturnsTheWorkersAndBuildsOnTheEmptiedSlot) {
  g->slot[12] = {8, 5, 0, 0, 0};  // a farm with five at work
  g->Rab_Zerno = 5;
  g->Ludi_Dost = 5;
  open_city();
  tap_cell(12);
  EXPECT_EQ(row(), (std::array<int, 5>{9, 0, 0, 0, 0}));
  EXPECT_EQ(w().count<ob_SOV_Max>(), 2);  // ADD and REMOVE
  const int before = industry()->Stroi_Ig_1;
  tap_at(card(9));
  EXPECT_EQ(industry()->Stroi_Ig_1, before - 80);
  EXPECT_EQ(g->slot[12].kletka, 0);
  EXPECT_EQ(g->Ludi_Dost, 10);
  EXPECT_EQ(g->Rab_Zerno, 0);
  h->frames(4);
  EXPECT_EQ(g->slot[12].Aktiv_Stroika, 1);
  EXPECT_EQ(g->slot[12].exo_kletka, 9);
  EXPECT_EQ(g->slot[12].taim_str_kletka, 4);
  h->frames(1);  // the cell names what it mirrored a frame before
  EXPECT_EQ(cell(12)->Name_en, "BIG FARM");
}

// An upgrade empties its slot in the frame of the purchase and starts three frames later; a tap in
// between must neither move the upgrade to another building, nor drop it, nor close it unbuilt.
TEST_F(Construction, NoTapBetweenAnUpgradesPurchaseAndItsStartTakesItAway) {
  struct Case {
    const char* what;
    int slot;  // the cell tapped in the interval, 0 for BACK
  };
  const Case cases[] = {
      {"another farm", 11}, {"an empty cell", 14}, {"the bought cell itself", 12}, {"BACK", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g->slot[12] = {8, 3, 0, 0, 0};  // the farm to upgrade
    g->slot[11] = {8, 2, 0, 0, 0};  // another farm
    g->slot[14] = {};
    g->Rab_Zerno = 5;
    g->Ludi_Dost = 5;
    industry()->Stroi_Ig_1 = 200;
    open_city();
    tap_cell(12);
    tap_at(card(9));
    ASSERT_EQ(industry()->Stroi_Ig_1, 120);
    ASSERT_EQ(g->slot[12].kletka, 0);  // the old farm is gone in the frame of the purchase
    if (c.slot != 0)
      tap_cell(c.slot);
    else
      tap_at(w().first<ob_MM_NAZAD>());
    ASSERT_EQ(g->slot[12].Aktiv_Stroika, 0) << "the tap came after the construction began";
    h->frames(5);
    EXPECT_EQ(industry()->Stroi_Ig_1, 120);
    EXPECT_EQ(g->slot[12].Aktiv_Stroika, 1);
    EXPECT_EQ(g->slot[12].exo_kletka, 9);
    EXPECT_EQ(g->slot[12].taim_str_kletka, 4);
    EXPECT_EQ(g->slot[12].ludi_kletka, 0);
    EXPECT_EQ(g->slot[11].kletka, 8);
    EXPECT_EQ(g->slot[11].ludi_kletka, 2);
    EXPECT_EQ(g->slot[11].Aktiv_Stroika, 0);
    EXPECT_EQ(g->slot[14].Aktiv_Stroika, 0);
    EXPECT_EQ(g->Rab_Zerno, 2);
    EXPECT_EQ(g->Ludi_Dost, 8);
    if (c.slot == 0) {
      EXPECT_EQ(window(), nullptr);
      EXPECT_EQ(w().count<ob_Osn_Stroi_Klet>(), 0);
    } else {
      close();
    }
  }
}

TEST_F(Construction, AddAndRemoveMoveWorkersOneAFrame) {
  g->slot[14] = {13, 2, 0, 0, 0};
  g->Rab_NeftD = 2;
  g->Ludi_Dost = 2;
  g->Ludi_Vsego = 10;
  open_city();
  tap_cell(14);
  ASSERT_EQ(w().count<ob_SOV_Max>(), 2);
  // ADD moves the smaller of the room left (3) and the free people (2).
  tap_at(add_button());
  h->frames(4);
  EXPECT_EQ(g->slot[14].ludi_kletka, 4);
  EXPECT_EQ(g->Rab_NeftD, 4);
  EXPECT_EQ(g->Ludi_Dost, 0);
  tap_at(w().first<ob_SOV_Min>());
  h->frames(6);
  EXPECT_EQ(g->slot[14].ludi_kletka, 0);
  EXPECT_EQ(g->Ludi_Dost, 4);
  // Taps on the selected cell move one each, adding first.
  tap_cell(14);
  h->frames(1);
  EXPECT_EQ(g->slot[14].ludi_kletka, 1);
}

TEST_F(Construction, WhileTheCityBuildsEveryTapOnAWorkerBuildingMovesOneWorker) {
  g->slot[4] = {5, 0, 0, 0, 0};  // a laboratory
  g->slot[2] = {0, 0, 1, 6, 1};  // a home under way
  open_city();
  for (int k = 1; k <= 3; ++k) {
    tap_cell(4);
    h->frames(1);
    EXPECT_EQ(g->slot[4].ludi_kletka, k);
    EXPECT_EQ(g->Rab_Nauch, k);
  }
  // ADD and REMOVE only, no upgrade or build cards.
  EXPECT_EQ(w().count<ob_osn_stroim_obj>(), 2);
  EXPECT_EQ(w().count<ob_SOV_Max>(), 2);
  // A tap on a home or on the cell under construction does nothing.
  tap_cell(5);
  tap_cell(2);
  h->frames(1);
  EXPECT_EQ(w().count<ob_osn_stroim_obj>(), 2);
  EXPECT_EQ(g->slot[4].ludi_kletka, 3);
}

TEST_F(Construction, DestroyArmsTheCellsAndATapDemolishesButNeverTheCapital) {
  g->slot[1] = {2, 0, 0, 0, 0};  // a capital
  g->slot[3] = {12, 0, 0, 0, 0};
  g->Prom = 15, g->Armia = 5, g->Nauka = 15;
  open_city();
  auto* destroy = w().first<ob_MM_Destroi_STR>();
  tap_at(destroy);
  h->frames(1);
  EXPECT_EQ(cell(3)->Aktiv_Destroi, 1);
  EXPECT_EQ(cell(1)->Aktiv_Destroi, 0);
  tap_cell(1);
  tap_cell(3);
  h->frames(1);
  EXPECT_EQ(g->slot[1].kletka, 2);
  EXPECT_EQ(g->slot[3].kletka, 0);
  EXPECT_EQ(g->Prom, 5);
  EXPECT_EQ(g->Armia, 0);
  EXPECT_EQ(g->Nauka, 0);
  // A second DESTROY turns the mode off; taps open cards again.
  tap_at(destroy);
  h->frames(1);
  EXPECT_EQ(cell(3)->Aktiv_Destroi, 0);
  tap_cell(3);
  EXPECT_EQ(row(), (std::array<int, 5>{1, 3, 12, 6, 2}));
}

// Under the hiring page the armed cells wait out of reach: a tap where one stands pulls nothing
// down, and BACK finds demolition mode as it was left.
TEST_F(Construction, DemolitionWaitsUnderTheHiringPage) {
  g->slot[3] = {12, 0, 0, 0, 0};
  open_city();
  tap_at(w().first<ob_MM_Destroi_STR>());
  h->frames(1);
  ASSERT_EQ(cell(3)->Aktiv_Destroi, 1);
  tap_at(w().first<ob_MM_Naim_Div>());
  h->frames(2);
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageHire);
  tap_cell(3);
  h->frames(1);
  EXPECT_EQ(g->slot[3].kletka, 12);
  tap_at(w().first<ob_MM_NAZAD>());
  h->frames(2);
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
  EXPECT_EQ(cell(3)->Aktiv_Destroi, 1);
  tap_cell(3);
  h->frames(1);
  EXPECT_EQ(g->slot[3].kletka, 0);
}

}  // namespace
}  // namespace city_test

namespace city_test {
namespace {

// Values an edited save may carry: the screen keeps running and nothing outside a slot changes.
TEST_F(Construction, OutOfRangeValuesFromAnEditedSaveAreSurvived) {
  open_city();
  tap_cell(1);
  ob_Osn_Stroi_Klet* k = cell(11);
  k->Nomer_Kletki = 99;
  k->ris_Zdan2 = 77;
  cell(1)->kletka = 999;
  w().first<ob_osn_stroim_obj>()->iach_d_1 = 500;
  cities::send_walker(w(), g->x, g->y, 8, 1);
  w().first<ob_Kontr_VnechStroi>()->prov_cikl = -3;
  g->slot[2] = {999, -4, 0, 0, 0};
  ob_Kontakt_Gorord* win = window();
  win->Aktiv_Destroi = 42;
  win->Aktiv_Destroi_K = 3;
  win->Aktiv_Rabota_Nomer_L = -1;
  win->Aktiv_STR_Nomer = 7;
  win->Aktiv_STR_exo_ob = 1;
  const int free_people = g->Ludi_Dost, cap = g->Ludi_Max;
  h->frames(3);
  const std::string png = ::testing::TempDir() + "/edited_save.png";
  EXPECT_TRUE(h->shot(png));
  EXPECT_EQ(g->Ludi_Dost, free_people);
  EXPECT_EQ(g->Ludi_Max, cap);
  EXPECT_EQ(win->Aktiv_Destroi, 0);
  EXPECT_EQ(win->Aktiv_Rabota_Nomer_L, 0);
  EXPECT_EQ(w().count<ob_Kontr_VnechStroi>(), 0);
}

}  // namespace
}  // namespace city_test
