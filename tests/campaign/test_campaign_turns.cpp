// The campaign map's turns: what may be attacked, the player's press, the computer's marker, the
// restrictions rolled at the first visit, the panels and Back.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "campaign/territory_table.h"
#include "campaign_fixture.h"
#include "divisions/creator.h"
#include "platform/audio.h"

namespace campaign_test {
namespace {

// With the USSR's map, slots 1 to 5 hold the USSR, Germany, Britain, France and the USA.
// Teams: the USSR and the USA against Germany, Britain and France.
constexpr std::array<int, 5> kRussiaAndAmerica = {1, 2, 2, 2, 1};

std::set<std::string> marked(Harness& h) {
  std::set<std::string> out;
  h.world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    if (t.Aktivir_Ataka == 1) out.insert(t.type().name);
  });
  return out;
}

TEST(CampaignMap, FirstVisitMarksThePlayersTargetsUntilOneIsPressed) {
  auto h = game();
  auto* record = start_game(*h, 1, kRussiaAndAmerica);
  enter_campaign_map(*h);
  EXPECT_EQ(h->count("ob_Obvodka_GK"), 1);
  h->frames(2);
  // Every enemy territory with a neighbour of the player's team; North Africa has none.
  const std::set<std::string> expect = {
      "ob_Terr_GK_Germ_1", "ob_Terr_GK_Germ_2", "ob_Terr_GK_Germ_3", "ob_Terr_GK_Frac_1",
      "ob_Terr_GK_WB_1",   "ob_Terr_GK_WB_2",   "ob_Terr_GK_WB_3"};
  EXPECT_EQ(marked(*h), expect);
  for (const char* panel : {"ob_Zadachi_GK", "ob_ProcPob_GK", "ob_Nazad_GK"})
    EXPECT_EQ(h->first(panel)->x, campaign::kOff) << panel;

  // Presses on an unmarked enemy territory and on one of the player's own change nothing.
  tap_territory(*h, *territory<ob_Terr_GK_Frac_2>(*h));
  tap_territory(*h, *territory<ob_Terr_GK_SSSR_1>(*h));
  EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, 1);
  EXPECT_EQ(record->Igrok_Atak, 0);

  h->frames(20);
  EXPECT_EQ(h->count("ob_Obvodka_GK"), 0) << "the opening lasts about 18 frames";
  auto* egypt = territory<ob_Terr_GK_WB_2>(*h);
  h->world().first<ob_Sistem>()->Audio = 1;
  h->game().audio().clear_started();
  tap_territory(*h, *egypt);
  EXPECT_EQ(egypt->Aktivir_Ataka, 2);
  EXPECT_EQ(marked(*h), std::set<std::string>{});
  EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, 2);
  EXPECT_EQ(record->Igrok_Atak, 1);
  EXPECT_EQ(record->klass_Ter, 2) << "Egypt is desert";
  EXPECT_EQ(record->Ogran_Klassa_GK, egypt->Ogran);
  const auto& sounds = h->game().audio().started();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sn_Stavka_GK"), sounds.end());
  h->frames(1);
  for (const char* panel : {"ob_Zadachi_GK", "ob_ProcPob_GK", "ob_Nazad_GK"}) {
    const auto* p = dynamic_cast<ob_Osn_Panel_GK*>(h->first(panel));
    EXPECT_EQ(p->x, p->xto) << panel;
  }
  // A committed attack: nothing is marked and presses do nothing until its result.
  h->frames(80);
  EXPECT_EQ(marked(*h), std::set<std::string>{});
  tap_territory(*h, *territory<ob_Terr_GK_Germ_1>(*h));
  EXPECT_EQ(territory<ob_Terr_GK_Germ_1>(*h)->Aktivir_Ataka, 0);
}

TEST(CampaignMap, LaterVisitsFindTheMapAsItWasLeft) {
  auto h = game();
  start_game(*h, 1, kRussiaAndAmerica);
  enter_campaign_map(*h);
  h->frames(25);
  tap_territory(*h, *territory<ob_Terr_GK_WB_1>(*h));
  const auto* controller = h->world().first<ob_Osn_GK>();
  const std::array<int, 4> quotas = {controller->ogr_ter_Inf, controller->ogr_ter_Til,
                                     controller->ogr_ter_Tank, controller->ogr_ter_Udar};
  std::vector<double> weights;
  h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) { weights.push_back(t.coff_Celi); });

  ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
  h->frames(3);
  ASSERT_TRUE(h->room("rm_Kamp_GK"));
  h->frames(2);
  EXPECT_EQ(h->count("ob_Obvodka_GK"), 0);
  EXPECT_EQ(h->count("ob_Osn_GK"), 1);
  EXPECT_EQ(h->count("ob_Osn_Terr_GK"), 14);
  controller = h->world().first<ob_Osn_GK>();
  EXPECT_EQ((std::array<int, 4>{controller->ogr_ter_Inf, controller->ogr_ter_Til,
                                controller->ogr_ter_Tank, controller->ogr_ter_Udar}),
            quotas);
  std::vector<double> again;
  h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) { again.push_back(t.coff_Celi); });
  EXPECT_EQ(again, weights);
  EXPECT_EQ(territory<ob_Terr_GK_WB_1>(*h)->Aktivir_Ataka, 2);
  EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, 2);
}

TEST(CampaignMap, TheFirstVisitMakesTheComputersDivisionCreators) {
  const struct {
    const char* what;
    int dictator;
    std::array<int, 5> per_nation;  // creators of the USSR, Germany, Britain, France, the USA
  } cases[] = {
      {"one per nation", 0, {1, 1, 1, 1, 1}},
      {"four of the dictator's nation", 3, {0, 0, 4, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = game();
    start_game(*h, 1, {1, 2, 2, 2, 2}, c.dictator);
    enter_campaign_map(*h);
    const char* types[5] = {"ob_Sozd_Div_R", "ob_Sozd_Div_G", "ob_Sozd_Div_W", "ob_Sozd_Div_F",
                            "ob_Sozd_Div_A"};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(h->count(types[k]), c.per_nation[k]) << types[k];
    std::vector<int> places;
    h->world().each<::ob_Osn_Sozdan_Div>(
        [&](::ob_Osn_Sozdan_Div& d) { places.push_back(d.Nomer_St_x); });
    if (c.dictator > 0) {
      EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
    }
    // A later visit makes none.
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(2);
    ASSERT_TRUE(h->room("rm_Kamp_GK"));
    h->frames(2);
    EXPECT_EQ(h->count("ob_Osn_Sozdan_Div"), c.dictator > 0 ? 4 : 5);
  }
}

TEST(CampaignMap, TheMapComesBackWholeFromTheAutosave) {
  std::string saved;
  std::vector<std::pair<int, double>> before;
  {
    auto h = game();
    start_game(*h, 1, kRussiaAndAmerica);
    enter_campaign_map(*h);
    h->frames(25);
    tap_territory(*h, *territory<ob_Terr_GK_WB_1>(*h));
    h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
      before.push_back({t.Ogran * 10 + t.komanda, t.coff_Celi});
    });
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(2);
    saved = h->world().save_state();
  }
  auto h = game(7);
  std::string error;
  ASSERT_TRUE(h->world().load_state(saved, &error)) << error;
  ASSERT_TRUE(h->room("rm_Kamp_GK"));
  h->frames(1);
  std::vector<std::pair<int, double>> after;
  h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    after.push_back({t.Ogran * 10 + t.komanda, t.coff_Celi});
  });
  EXPECT_EQ(after, before);
  EXPECT_EQ(territory<ob_Terr_GK_WB_1>(*h)->Aktivir_Ataka, 2);
  EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, 2);
  EXPECT_EQ(h->count("ob_Obvodka_GK"), 0);
  // The loaded marker still makes the computer's choice: the British Isles held, the enemy
  // chooses.
  territory<ob_Terr_GK_WB_1>(*h)->Aktivir_Ataka = 0;
  turn(*h)->Aktiv_Xod_AI = 1;
  h->frames(80);
  EXPECT_EQ(turn(*h)->Aktiv_Xod_AI, 2);
  int committed = 0;
  h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) { committed += t.Aktivir_Ataka == 2; });
  EXPECT_EQ(committed, 1);
}

TEST(CampaignMap, TheComputerTakesItsHeaviestTargetThenTheNext) {
  auto h = game();
  auto* record = start_game(*h, 1, kRussiaAndAmerica);
  enter_campaign_map(*h);
  h->frames(2);
  // The player's team holds the USSR's and the USA's land. The West and Alaska has no enemy
  // neighbour, so its weight does not count; of the two equal weights the first offered wins.
  h->world().each<ob_Osn_Terr_GK>([](ob_Osn_Terr_GK& t) { t.coff_Celi = 100; });
  territory<ob_Terr_GK_USA_1>(*h)->coff_Celi = 999;
  territory<ob_Terr_GK_USA_3>(*h)->coff_Celi = 900;
  territory<ob_Terr_GK_SSSR_2>(*h)->coff_Celi = 900;
  turn(*h)->Aktiv_Xod_Igrok = 2;
  turn(*h)->Aktiv_Xod_AI = 1;
  h->frames(4);
  EXPECT_EQ(territory<ob_Terr_GK_USA_3>(*h)->Aktivir_Ataka, 2);
  EXPECT_EQ(territory<ob_Terr_GK_SSSR_2>(*h)->Aktivir_Ataka, 0);
  EXPECT_EQ(turn(*h)->Aktiv_Xod_AI, 2);
  EXPECT_EQ(record->Igrok_Atak, 2);
  EXPECT_EQ(record->klass_Ter, 1);
  const auto* marker = h->world().first<ob_Kontakt_Celi_AI>();
  EXPECT_EQ(marker->x, campaign::kOff);
  EXPECT_EQ(marker->coff_Celi, 0);
  EXPECT_EQ(marker->Aktiv_G, 0);

  // Once the Southern States are the enemy's, the next heaviest is taken.
  auto* south = territory<ob_Terr_GK_USA_3>(*h);
  south->komanda = 2;
  south->Aktivir_Ataka = 0;
  turn(*h)->Aktiv_Xod_AI = 1;
  h->frames(80);  // the chosen territory's highlight holds the choice meanwhile
  EXPECT_EQ(territory<ob_Terr_GK_SSSR_2>(*h)->Aktivir_Ataka, 2);
}

TEST(CampaignMap, RestrictionsKeepToTheirQuotas) {
  // The first territory of each nation never keeps an infantry or a rear restriction, and no
  // restriction is given to more than two territories, whatever the rolls.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    auto h = game(seed);
    start_game(*h, 2);
    enter_campaign_map(*h);
    std::array<int, 5> given{};
    h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
      ASSERT_GE(t.Ogran, 0);
      ASSERT_LE(t.Ogran, 4);
      ++given[static_cast<size_t>(t.Ogran)];
      const std::string name = t.type().name;
      if (name.ends_with("_1")) {
        EXPECT_TRUE(t.Ogran == 0 || t.Ogran >= 3) << name;
      }
    });
    const auto* c = h->world().first<ob_Osn_GK>();
    const int left[5] = {0, c->ogr_ter_Inf, c->ogr_ter_Til, c->ogr_ter_Tank, c->ogr_ter_Udar};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(given[static_cast<size_t>(k)] + left[k], 2) << k;
  }
}

TEST(CampaignMap, TheTrainingGameFightsForItsChoicesWithInfantry) {
  auto h = game();
  start_game(*h, 1, {1, 1, 2, 1, 2});
  auto* tutorial = h->world().create<ob_Obuchenie_Osn>(0, 0);
  enter_campaign_map(*h);
  h->frames(25);
  auto* gb = territory<ob_Terr_GK_WB_1>(*h);
  ASSERT_EQ(gb->Aktivir_Ataka, 1);
  tap_territory(*h, *gb);
  EXPECT_EQ(tutorial->stranica, 50);
  EXPECT_EQ(gb->Ogran, 1);
  EXPECT_EQ(h->world().first<ob_Parametri_Games_Sxvatka>()->Ogran_Klassa_GK, 1);
  h->frames(100);
  EXPECT_EQ(gb->Ogran, 1);
}

TEST(CampaignMap, TheDictatorsColoursCoverEveryForeignTerritory) {
  auto h = game();
  start_game(*h, 1, {1, 2, 2, 2, 2}, 2);
  enter_campaign_map(*h);
  const int germany = shell::kNationStyle[2].colour_a;
  EXPECT_EQ(territory<ob_Terr_GK_WB_1>(*h)->Cvet_Rassi_1a, germany);
  EXPECT_EQ(territory<ob_Terr_GK_USA_2>(*h)->ris_Flag_Terr, spr("ris_Flag_B_G"));
  EXPECT_EQ(territory<ob_Terr_GK_SSSR_1>(*h)->Cvet_Rassi_1a, shell::kNationStyle[1].colour_a);
  // Looks only: Britain's land is still Britain's slot.
  h->frames(1);
  EXPECT_EQ(territory<ob_Terr_GK_WB_1>(*h)->igrok, 3);
}

TEST(CampaignMap, TheTransitionLockKeepsThePanelsHidden) {
  auto h = game();
  auto* record = start_game(*h, 1, kRussiaAndAmerica);
  enter_campaign_map(*h);
  turn(*h)->Aktiv_Xod_Igrok = 2;
  record->Ogran_Perexoda = 1;
  h->frames(2);
  EXPECT_EQ(h->first("ob_Nazad_GK")->x, campaign::kOff);
  EXPECT_EQ(h->first("ob_ProcPob_GK")->x, campaign::kOff);
  record->Ogran_Perexoda = 0;
  h->frames(1);
  EXPECT_NE(h->first("ob_Nazad_GK")->x, campaign::kOff);
}

TEST(CampaignMap, BackLeadsToTheNationalMapUnlessTheCampaignIsOver) {
  for (bool over : {false, true}) {
    SCOPED_TRACE(over ? "campaign over" : "campaign running");
    auto h = game();
    start_game(*h, 1, kRussiaAndAmerica);
    enter_campaign_map(*h);
    turn(*h)->Aktiv_Xod_Igrok = 2;
    if (over) h->world().create<ob_Stat_Kampanio>(0, 0);
    h->frames(2);
    ASSERT_TRUE(h->tap_on("ob_Nazad_GK"));
    h->frames(2);
    EXPECT_EQ(h->world().room(), over ? "rm_Kamp_GK" : "karta_Kampain_GK_SSSR");
  }
}

}  // namespace
}  // namespace campaign_test
