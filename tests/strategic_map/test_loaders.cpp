// The map loaders: the national maps publish the five player slots once and keep their bar for
// the whole game; the battle maps save the game on their first frame and keep a target ruin.
#include <array>

#include "map_fixture.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "strategic_map/art.h"

namespace map_test {
namespace {

struct NationCase {
  const char* room;
  int nation;
  int army_points;
};

const NationCase kNations[] = {
    {"karta_Kampain_GK_SSSR", 1, 550}, {"karta_Kampain_GK_Germ", 2, 550},
    {"karta_Kampain_GK_WB", 3, 550},   {"karta_Kampain_GK_Franc", 4, 750},
    {"karta_Kampain_GK_USSA", 5, 550},
};

// Nation_Style: main and second colour by Nation_Number.
const int kColourA[6] = {0, 987135, 9406556, 3274235, 15244343, 2338613};
const int kColourB[6] = {0, 4233439, 5460819, 9225367, 10084835, 7975163};

TEST(NationalMap, PublishesTheSlotsByTheSlotRule) {
  for (const NationCase& n : kNations) {
    SCOPED_TRACE(n.room);
    DataDir d;
    auto h = game(d);
    ob_Parametri_Games_Sxvatka* record = enter_map(*h, n.room);
    const auto* loader = h->world().first<ob_Osn_Zagr_Sxvatka>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->kontr_rasch, 0);
    // Slot 1 the map's nation, slot P the USSR, every other slot its own nation.
    const std::array<int, 5> nations = {record->storona_1, record->storona_2, record->storona_3,
                                        record->storona_4, record->storona_5};
    const std::array<int, 5> colour_a = {record->Cvet_Rassi_1a, record->Cvet_Rassi_2a,
                                         record->Cvet_Rassi_3a, record->Cvet_Rassi_4a,
                                         record->Cvet_Rassi_5a};
    const std::array<int, 5> colour_b = {record->Cvet_Rassi_1b, record->Cvet_Rassi_2b,
                                         record->Cvet_Rassi_3b, record->Cvet_Rassi_4b,
                                         record->Cvet_Rassi_5b};
    const std::array<int, 5> small = {record->F_Ig_1, record->F_Ig_2, record->F_Ig_3,
                                      record->F_Ig_4, record->F_Ig_5};
    const std::array<int, 5> big = {record->F_Ig_1_B, record->F_Ig_2_B, record->F_Ig_3_B,
                                    record->F_Ig_4_B, record->F_Ig_5_B};
    for (int k = 1; k <= 5; ++k) {
      const int expect = k == 1 ? n.nation : (k == n.nation ? 1 : k);
      const size_t i = static_cast<size_t>(k - 1);
      EXPECT_EQ(nations[i], expect) << "slot " << k;
      EXPECT_EQ(colour_a[i], kColourA[expect]) << "slot " << k;
      EXPECT_EQ(colour_b[i], kColourB[expect]) << "slot " << k;
      EXPECT_EQ(small[i], spr(strategic_map::art::kSmallFlag[expect])) << "slot " << k;
      EXPECT_EQ(big[i], spr(std::string("ris_Flag_B_") + "RGWFA"[expect - 1])) << "slot " << k;
    }
    EXPECT_EQ(loader->storona_1, n.nation);
    // The pools the bar starts with.
    EXPECT_EQ(h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1, n.army_points);
    EXPECT_EQ(h->world().first<ob_MM_Nauka>()->Nauk_Ig_1, 1200);
    EXPECT_EQ(h->world().first<ob_MM_Stroit>()->Stroi_Ig_1, 200);
  }
}

TEST(NationalMap, ReenteredKeepsItsBarAndDoesNotPublishAgain) {
  DataDir d;
  auto h = game(d);
  ob_Parametri_Games_Sxvatka* record = enter_map(*h, "karta_Kampain_GK_Germ");
  const int buttons = h->count("ob_Osnova_Menu_Map");
  EXPECT_EQ(buttons, 21);  // nineteen of the bar, BACK and the battle page's button
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
  // What the player left: a page, spent science, and a record changed since publishing.
  hub(*h)->Aktiv_M = strategic_map::kPageLevels;
  h->world().first<ob_MM_Nauka>()->Nauk_Ig_1 = 345;
  record->storona_3 = 99;

  ASSERT_TRUE(h->room("Map_ZB_v2"));
  h->frames(2);
  ASSERT_TRUE(h->room("karta_Kampain_GK_Germ"));
  h->frames(2);
  EXPECT_EQ(h->count("ob_Osnova_Menu_Map"), buttons);
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
  EXPECT_EQ(h->count("ob_Osn_Zagr_Sxvatka"), 1);
  EXPECT_EQ(hub(*h)->Aktiv_M, strategic_map::kPageLevels);
  EXPECT_EQ(h->world().first<ob_MM_Nauka>()->Nauk_Ig_1, 345);
  EXPECT_EQ(record->storona_3, 99) << "published once only";
}

TEST(NationalMap, TheGameRecordsTransitionLandsOnTheBuiltMap) {
  DataDir d;
  auto h = game(d, false);
  auto* record = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  record->SXVATKA = 0;
  record->Igrok = 1;
  record->Koord_Map = 104;
  record->Aktiv_Perexod = 1;
  h->frames(2);
  EXPECT_EQ(h->world().room(), "karta_Kampain_GK_Franc");
  h->frames(1);
  EXPECT_EQ(record->storona_1, 4);
  EXPECT_EQ(record->storona_4, 1);
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
  EXPECT_EQ(hub(*h)->Aktiv_M, strategic_map::kPageMain);
}

TEST(NationalMap, SlotsWaitForTheGameRecordInsteadOfBeingLost) {
  DataDir d;
  auto h = game(d);
  ASSERT_TRUE(h->room("karta_Kampain_GK_USSA"));
  h->frames(2);
  EXPECT_EQ(h->world().first<ob_Osn_Zagr_Sxvatka>()->kontr_rasch, 1);
  auto* record = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  record->Aktiv_Perexod = 0;
  h->frames(1);
  EXPECT_EQ(h->world().first<ob_Osn_Zagr_Sxvatka>()->kontr_rasch, 0);
  EXPECT_EQ(record->storona_1, 5);
  EXPECT_EQ(record->storona_5, 1);
  EXPECT_EQ(record->Cvet_Rassi_1a, 2338613);
}

TEST(NationalMap, TheWholeStateSaveBringsBackTheMapItsSlotsAndPools) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "karta_Kampain_GK_WB");
  hub(*h)->Aktiv_M = strategic_map::kPageArmy;
  h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1 = 321;
  const std::string saved = h->world().save_state();

  h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1 = 0;
  ASSERT_TRUE(h->room("Map_ZB_v1"));
  h->frames(1);
  ASSERT_TRUE(h->world().load_state(saved));
  EXPECT_EQ(h->world().room(), "karta_Kampain_GK_WB");
  h->frames(1);
  EXPECT_EQ(h->count("ob_Osnova_Menu_Map"), 21);
  EXPECT_EQ(hub(*h)->Aktiv_M, strategic_map::kPageArmy);
  EXPECT_EQ(h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1, 321);
  const auto* loader = h->world().first<ob_Osn_Zagr_Sxvatka>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->storona_1, 3);
  EXPECT_EQ(loader->storona_3, 1);
  EXPECT_EQ(loader->F_Ig_1_B, spr("ris_Flag_B_W"));
  EXPECT_EQ(loader->F_Ig_3, spr(strategic_map::art::kSmallFlag[1]));
}

TEST(BattleMap, FirstFrameOfANewMapIsSavedAndAReturnIsNot) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "Map_ZB_v7");
  ASSERT_TRUE(d.exists(strategic_map::kAutosaveFile));
  EXPECT_EQ(h->world().first<ob_Zagr_ZB>()->control_zagr, 0);
  EXPECT_EQ(h->world().first<ob_Sistem>()->VERSION_Save, 110);
  // The saved game is the new map on its start page, and it loads.
  const std::optional<std::string> saved = h->world().files().read(strategic_map::kAutosaveFile);
  ASSERT_TRUE(saved);
  h->frames(1);
  EXPECT_EQ(h->world().first<ob_Sistem>()->Save_parametri, 0) << "the settings were saved too";

  // The ruin above the map: always there, never in view.
  const auto* ruin = h->world().first<ob_Ten_VS>();
  ASSERT_NE(ruin, nullptr);
  EXPECT_EQ(ruin->x, 1900);
  EXPECT_EQ(ruin->y, -300);
  EXPECT_EQ(h->count("ob_Stat_Boia"), 1);
  EXPECT_EQ(h->count("ob_AI_Game_2"), 1);
  EXPECT_EQ(h->count("ob_Xodilka_AI"), 1);

  // Back from elsewhere (the tactical battle): found as it was, not saved again.
  d.remove(strategic_map::kAutosaveFile);
  hub(*h)->Aktiv_M = strategic_map::kPageArmy;
  ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
  h->frames(2);
  ASSERT_TRUE(h->room("Map_ZB_v7"));
  h->frames(3);
  EXPECT_FALSE(h->world().files().exists(strategic_map::kAutosaveFile));
  EXPECT_EQ(hub(*h)->Aktiv_M, strategic_map::kPageArmy);
  EXPECT_EQ(h->count("ob_Ten_VS"), 1);

  // Once its battle is over the map is built afresh, and saved again.
  h->world().set_room_persistent("Map_ZB_v7", false);
  ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
  h->frames(1);
  ASSERT_TRUE(h->room("Map_ZB_v7"));
  h->frames(1);
  EXPECT_TRUE(h->world().files().exists(strategic_map::kAutosaveFile));
  EXPECT_EQ(hub(*h)->Aktiv_M, strategic_map::kPageMain);

  // The save brings the battle map back.
  ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
  h->frames(1);
  ASSERT_TRUE(h->world().load_state(*saved));
  EXPECT_EQ(h->world().room(), "Map_ZB_v7");
  EXPECT_EQ(h->count("ob_Zagr_ZB"), 1);
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
}

// The first frame's save is written on a thread: a game closed right after that frame still
// leaves the whole save, and it brings the new map back.
TEST(BattleMap, TheFirstFramesSaveIsWholeWhenTheGameEndsRightAfterIt) {
  DataDir d;
  {
    auto h = game(d);
    auto* record = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->Slog = 2;
    record->Igrok = 1;
    record->Epoxa = 1;
    ASSERT_TRUE(h->room("Map_ZB_v1"));
    h->frames(1);
  }
  ASSERT_TRUE(d.exists(strategic_map::kAutosaveFile));
  auto h = game(d);
  const std::optional<std::string> saved = h->world().files().read(strategic_map::kAutosaveFile);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->ends_with("\nend\n"));
  ASSERT_TRUE(h->world().load_state(*saved));
  EXPECT_EQ(h->world().room(), "Map_ZB_v1");
  EXPECT_EQ(h->world().first<ob_Zagr_ZB>()->control_zagr, 0);
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
}

TEST(BattleMap, EveryBattleMapIsBuiltAndDesertMapsLieOnSand) {
  for (int i = 1; i <= 17; ++i) {
    const std::string room =
        i <= 12 ? "Map_ZB_v" + std::to_string(i) : "Map_ZB_Pes_v" + std::to_string(i - 12);
    SCOPED_TRACE(room);
    DataDir d;
    auto h = game(d);
    enter_map(*h, room);
    EXPECT_EQ(h->count("ob_Zagr_ZB"), 1);
    EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
    EXPECT_EQ(h->count("ob_Osn_Zagr_Sxvatka"), 0);
    EXPECT_TRUE(h->world().room_persistent(room));
    EXPECT_EQ(h->world().first<ob_Karta_Pole>()->klass_Ter, i <= 12 ? 1 : 2);
    EXPECT_TRUE(d.exists(strategic_map::kAutosaveFile));
  }
}

TEST(BattleMap, AnAutosaveThatCannotBeWrittenSaysSo) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "Map_ZB_v1");
  // A directory in the file's place: the write fails and is reported as a failure.
  d.remove(strategic_map::kAutosaveFile);
  std::filesystem::create_directory(d.path() + "/" + strategic_map::kAutosaveFile);
  EXPECT_FALSE(strategic_map::write_autosave(h->world()));
}

TEST(StagingMap, QuickBattleMapHoldsTheHubAndNoLoader) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "Map_Sxvatka");
  EXPECT_EQ(h->count("ob_MM_obnovit"), 1);
  EXPECT_EQ(h->count("ob_Zagr_ZB") + h->count("ob_Osn_Zagr_Sxvatka"), 0);
  EXPECT_FALSE(d.exists(strategic_map::kAutosaveFile));
}

}  // namespace
}  // namespace map_test
