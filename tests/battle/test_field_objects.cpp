// The set-up of each kind of battle, the ground tiles' looks, and the mission map objects with
// their hit points, tint and remains.
#include <algorithm>
#include <cmath>
#include <set>

#include "shell/settings.h"
#include "tests/battle/test_field_fixture.h"

using namespace field_fixture;

namespace {

// Enters whole rooms through the harness and checks what the battle's set-up, ground tiles and map
// objects become there. Rooms are entered with the settings already in place, since set-up reads
// them on entry, and some tests then run frames for the tiles and placers to make their choices.
// What is shown is checked by counting sprite draws in the canvas's recorded calls, so recording
// must be on before the frame in question. A negative colour counts draws of every colour.
int sprite_draws(Harness& h, const std::string& name, int colour = -1) {
  int n = 0;
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.kind == DrawCall::Sprite && c.what == name && (colour < 0 || c.colour == colour)) ++n;
  return n;
}

TEST(BattleSetUp, EachKindOfBattleGetsWhatItNeeds) {
  const struct {
    const char* what;
    bool quick;
    int audio;
    bool sound;
  } rows[] = {{"global-map battle", false, 1, true},
              {"global-map battle, sound off", false, 0, false},
              {"quick battle", true, 1, false}};
  for (const auto& r : rows) {
    Harness h(options(4));
    World& w = h.world();
    w.first<ob_Sistem>()->Audio = r.audio;
    // The quick battle is recognised by this object, so it must exist before the room is entered,
    // and being persistent carries it through the change of room.
    if (r.quick) w.create("ob_Parametri_Bistr_Boi", 0, 0)->persistent = true;
    w.audio().clear_started();
    ASSERT_TRUE(h.room("Zona_Boia"));
    const auto& started = w.audio().started();
    EXPECT_EQ(std::count(started.begin(), started.end(), "sn_Start_Batl"), r.sound ? 1 : 0)
        << r.what;
    EXPECT_EQ(w.count<ob_Instal_ZB>(), 1) << r.what;
    EXPECT_EQ(w.count<ob_Disk_Miss>(), 1) << r.what;
    EXPECT_EQ(w.count("ob_Statist_Boia"), 1) << r.what;
    EXPECT_EQ(w.count("ob_Start_AI_ZB"), 1) << r.what;
    EXPECT_EQ(w.count("ob_Ten_VS"), 1) << r.what;
    auto* s = w.first<ob_Instal_ZB>();
    EXPECT_GE(s->variant_zd, 1) << r.what;
    // Each comparison adds 1 when its slot is filled, so slots 1 and 3 set and the others zero
    // call for two placers.
    EXPECT_EQ(w.count<ob_Zamena>(), (s->OB1 > 0) + (s->OB2 > 0) + (s->OB3 > 0) + (s->OB4 > 0));
    EXPECT_EQ(w.first<ob_Disk_Miss>()->x, 800);
  }
}

TEST(BattleSetUp, AMissionGetsNoDecorationStatisticsSoundOrSecondAnchor) {
  Harness h(options(4));
  World& w = h.world();
  // Sound is on here, so the silence checked below comes from the mission and not from the
  // setting. The room brings its own anchor, and a count of 1 shows that set-up added no other.
  w.first<ob_Sistem>()->Audio = 1;
  w.audio().clear_started();
  ASSERT_TRUE(h.room("rm_Test_Miss"));
  h.frames(2);
  EXPECT_EQ(w.count<ob_Instal_ZB>(), 1);
  EXPECT_EQ(w.first<ob_Instal_ZB>()->variant_zd, 0);
  EXPECT_EQ(w.count<ob_Zamena>(), 0);
  EXPECT_EQ(w.count<ob_Disk_Miss>(), 1);
  EXPECT_EQ(w.count("ob_Statist_Boia"), 0);
  EXPECT_EQ(w.count("ob_Ten_VS"), 1);
  const auto& started = w.audio().started();
  EXPECT_EQ(std::count(started.begin(), started.end(), "sn_Start_Batl"), 0);
}

// Placers wait for the ground's pick, put the decorated tile on the tile's centre and the tile
// goes; its fog tile stays beside the decorated tile's own.
TEST(BattleSetUp, ADecoratedHexReplacesItsGroundAndHoldsTwoFogTiles) {
  for (uint64_t seed = 1; seed < 40; ++seed) {
    Harness h(options(seed));
    ASSERT_TRUE(h.room("Zona_Boia"));
    World& w = h.world();
    const int placers = w.count<ob_Zamena>();
    // Not every seed gives a decoration. The first that does is checked and ends the test; if none
    // does, the test fails rather than passing unchecked.
    if (placers == 0) continue;
    h.frames(4);
    EXPECT_EQ(w.count<ob_Zamena>(), 0);
    EXPECT_EQ(w.count<ob_Teksyra_Miss_Osn>(), placers);
    EXPECT_EQ(w.count<ob_Osn_Tekstur>(), 45 - placers);
    // With 2 placers the 45 hexes keep 43 plain tiles, gain 2 decorated ones and carry 47 fog
    // tiles.
    EXPECT_EQ(w.count<ob_ZB_Tuman_Voini>(), 45 + placers);
    w.each<ob_Teksyra_Miss_Osn>([&](ob_Teksyra_Miss_Osn& t) {
      EXPECT_TRUE(t.type().name == "ob_Teksyra_Miss_Lyga" ||
                  t.type().name == "ob_Teksyra_Miss_Less2");
      EXPECT_TRUE(enterable_ground(t));
      // Hex centres lie at 175 plus multiples of 105, as 805 is 175 + 6 * 105, so a remainder of
      // zero means a centre.
      EXPECT_EQ(std::fmod(t.x - 175, 105), 0) << "on a hex centre, not the placer's point";
    });
    return;
  }
  FAIL() << "no seed gave a decoration";
}

TEST(Ground, TilesPickAColumnOnTheFirstFrameAndMixedTilesEitherGround) {
  Harness h(options(9));
  ASSERT_TRUE(h.room("Zona_Boia"));
  World& w = h.world();
  // The grounds are set before the first frame, when the tiles pick. Two different numbers show
  // which of its grounds a mixed tile took.
  w.each<ob_Teksyra_A>([](ob_Teksyra_A& t) { t.osn_Fon_KT = 3; });
  w.each<ob_Teksyra_B>([](ob_Teksyra_B& t) { t.osn_Fon_KT = 9; });
  w.each<ob_Teksyra_AB>([](ob_Teksyra_AB& t) {
    t.var_Text_A = 3;
    t.var_Text_B = 9;
  });
  h.frames(1);
  std::set<int> columns, mixed;
  w.each<ob_Osn_Tekstur>([&](ob_Osn_Tekstur& t) {
    EXPECT_EQ(t.Prov_Fona, 0);
    columns.insert(t.left_sp);
    if (t.is<ob_Teksyra_AB>()) mixed.insert(t.osn_Fon_KT);
    if (t.is<ob_Teksyra_A>()) {
      EXPECT_EQ(t.osn_Fon_KT, 3);
    }
    if (t.is<ob_Teksyra_B>()) {
      EXPECT_EQ(t.osn_Fon_KT, 9);
    }
  });
  // Equality asks that every column and both grounds turn up among the tiles, which depends on the
  // fixed seed as well as on the rule.
  EXPECT_EQ(columns, (std::set<int>{0, 210, 420}));
  EXPECT_EQ(mixed, (std::set<int>{3, 9}));
  // Mission tiles: water always shows its first column, decorated draws stay within 1..100.
  for (int i = 0; i < 200; ++i) {
    auto* water = w.create<ob_Teksyra_Miss_Voda>(805, 530);
    EXPECT_EQ(water->left_sp, 0);
    EXPECT_FALSE(enterable_ground(*water));
    auto* town = w.create<ob_Teksyra_Miss_Asvalt2>(805, 530);
    EXPECT_GE(town->les_koff, 1);
    EXPECT_LE(town->les_koff, 100);
    EXPECT_TRUE(town->left_sp == 0);
    water->destroy();
    town->destroy();
  }
}

// Most rows sit in pairs on either side of a band's edge, such as draws 24 and 25 or 94 and 95, so
// an edge moved by one fails.
TEST(Ground, DecorationTablesGiveTheirBands) {
  Harness h(options());  // the pictures the tables name
  const struct {
    const char* kind;
    int draw, background;
    const char* building;
  } rows[] = {{"ob_Teksyra_Miss_Less", 24, 11, nullptr},
              {"ob_Teksyra_Miss_Less", 25, 12, nullptr},
              {"ob_Teksyra_Miss_Less", 100, 17, nullptr},
              {"ob_Teksyra_Miss_Less3", 29, 0, "ris_ZD_Less"},
              {"ob_Teksyra_Miss_Asvalt2", 90, 0, nullptr},
              {"ob_Teksyra_Miss_Asvalt2", 94, 0, nullptr},
              {"ob_Teksyra_Miss_Asvalt2", 95, 0, "ris_ZD_Stolic"},
              {"ob_Teksyra_Miss_Oazis", 70, 18, nullptr},
              {"ob_Teksyra_Miss_Oazis", 71, 19, nullptr},
              {"ob_Teksyra_Miss_Griaz2", 1, 11, nullptr},
              {"ob_Teksyra_Miss_Griaz2", 65, 0, "ris_ZD_Neft"}};
  int count = 0;
  const TileKind* const* kinds = mission_tile_kinds(count);
  for (const auto& r : rows) {
    const TileKind* k = nullptr;
    for (int i = 0; i < count; ++i)
      if (std::string(kinds[i]->type_name) == r.kind) k = kinds[i];
    ASSERT_TRUE(k) << r.kind;
    const TileDecoration& d = decoration_for(*k, r.draw);
    EXPECT_EQ(d.background, r.background) << r.kind << " " << r.draw;
    // A string cannot be built from a null pointer, so no building is compared as an empty name.
    EXPECT_EQ(std::string(d.building ? d.building : ""), std::string(r.building ? r.building : ""))
        << r.kind << " " << r.draw;
  }
  EXPECT_TRUE(check_tile_tables().empty());
}

class MapObjects : public ::testing::Test {
 protected:
  // A constructor cannot hold fatal assertions, so the tests assert on town themselves. The anchor
  // is moved from the room's far corner to bring the objects at 805 and 1015 into view, since
  // their drawing is counted.
  MapObjects() : h(options(6)) {
    EXPECT_TRUE(h.room("rm_Test_Miss"));
    h.frames(1);
    anchor = h.world().first<ob_Disk_Miss>();
    anchor->x = 900;
    anchor->y = 600;
    anchor->place_view();
    town = h.world().first<ob_Unit_MC_Gorod_B>();
  }
  Harness h;
  ob_Disk_Miss* anchor = nullptr;
  ob_Unit_MC_Gorod_B* town = nullptr;
};

TEST_F(MapObjects, StandAsUnitsOfTheirSideWithoutWeapons) {
  ASSERT_TRUE(town);
  EXPECT_EQ(town->HP, 24);
  EXPECT_EQ(town->Prov_HP, 24);
  EXPECT_EQ(town->Atak, 0);
  EXPECT_EQ(town->Vistr, 0);
  EXPECT_TRUE(town->is<ob_Osn_Units_Ob>());
  EXPECT_EQ(town->depth, -530);
  auto* capture = h.world().first<ob_Unit_MZC_Gorod_A>();
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->is<ob_Osn_Units_At>());
  EXPECT_EQ(capture->HP, 12);
}

TEST_F(MapObjects, LoseHitPointsShowTheirTintAndLeaveTheirPicture) {
  ASSERT_TRUE(town);
  town->HP = 9;
  h.record(true);
  h.frames(1);
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B"), 2);
  // The picture is drawn once in white and once in the side's colour. If that colour is itself
  // white, both draws match and the count is 2.
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B", town->Cvet_Rassi_1),
            town->Cvet_Rassi_1 == c_white ? 2 : 1);
  EXPECT_TRUE(h.game().canvas().drew_text("9"));
  // The object is destroyed within these frames, so town must not be used after them.
  town->HP = 0;
  h.frames(30);
  EXPECT_EQ(h.world().count<ob_Unit_MC_Gorod_B>(), 0);
  auto* remains = h.world().first<ob_Fon_Cell_Miss>();
  ASSERT_TRUE(remains);
  EXPECT_EQ(remains->ris_Ob_Issledovania, spr("ris_ZD_Gorod_B"));
  EXPECT_EQ(remains->x, 1015);
  // Recording is restarted so that the counts cover one frame, not the thirty before it in which
  // the object was still drawn.
  h.record(false);
  h.record(true);
  h.frames(1);
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B"), 1) << "the remains only, untinted";
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B", c_white), 1);
}

}  // namespace

namespace {

// While rasterising, the field is one cached picture under everything; a map object on a hex
// the fog covers is then left out, as the fog drawn over it would hide it.
TEST_F(MapObjects, OnTheCachedFieldAFoggedObjectIsLeftOut) {
  ASSERT_TRUE(town);
  h.frames(8);  // the lock has run out: the fog holds what it shows
  auto fog_town = [&](int aktiv) {
    h.world().each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
      // Only x is compared, so this sets every fog tile in the town's column, not just the one
      // over it.
      if (std::abs(t.x - 1015) < 1) t.Aktiv = t.Aktiv_AI = aktiv;  // with or without a computer
    });
  };
  fog_town(1);
  h.game().canvas().set_raster(true);
  // This unrecorded frame paints the cached field with the new fog. Recording it too would count
  // the fog's own painting and break the check that an unchanged layer is left alone.
  h.frames(1);
  h.record(true);
  h.frames(1);
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B"), 0);
  EXPECT_EQ(sprite_draws(h, "ris_Fon_KF_TumanVoini"), 0) << "an unchanged layer is not repainted";
  fog_town(0);
  h.record(false);
  h.record(true);
  h.frames(1);
  EXPECT_EQ(sprite_draws(h, "ris_ZD_Gorod_B"), 2);
}

}  // namespace
