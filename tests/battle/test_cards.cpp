// Unit cards and landing: choosing a card lights its side's zones, a zone tap lands one unit paid
// from the battle HQ's fuel, and landings that cannot go through leave nothing behind.
#include "battle/later.h"
#include "tests/battle/test_field_fixture.h"

using namespace field_fixture;

namespace {

TEST(LandingMoves, OneLessUnlessTheClassSuitsTheDivision) {
  const struct {
    int max_toplivo, klass, skor, moves;
  } rows[] = {
      {12, 8, 3, 3},                               // a main division's tank
      {15, 8, 3, 2},                               // the same tank of an armored division
      {15, 9, 2, 2},                               // an armored division's heavy tank
      {8, 1, 2, 2},  {8, 3, 2, 2},  {8, 4, 2, 1},  // infantry divisions: infantry only
      {12, 5, 2, 1}, {12, 6, 2, 2}, {12, 11, 2, 2},
      {14, 1, 2, 1}, {14, 9, 2, 1},  // rear divisions: never
      {14, 2, 1, 0},                 // one move less leaves none
      {14, 2, 0, 0},                 // and never fewer than none
  };
  for (const auto& r : rows)
    EXPECT_EQ(landing_moves(r.skor, r.klass, r.max_toplivo), r.moves)
        << "fuel " << r.max_toplivo << " class " << r.klass;
}

class Landing : public ::testing::Test {
 protected:
  Landing() : h(options(5)) {
    EXPECT_TRUE(h.room("Zona_Boia"));
    hq1 = battle_hq_fields(w(), 1);
    hq2 = battle_hq_fields(w(), 2);
    EXPECT_TRUE(hq1 && hq2);
    fill(*w().first<ob_Osn_IV_AT_1>(), 1);
    fill(*w().first<ob_Osn_IV_Ob_2>(), 2);
    hq1->Toplivo = hq1->max_Toplivo = 12;
    hq2->Toplivo = hq2->max_Toplivo = 12;
    army_bar();
    h.frames(8);
  }
  World& w() { return h.world(); }
  void fill(ob_Osn_Ikon_Vigruzki& c, int number) {
    c.Vernut_v = number;
    c.Klass = 7;
    c.Atak = 3;
    c.BB = 2;
    c.Vistr = 2;
    c.HP = 6;
    c.Bron = 2;
    c.Skor = 3;
    c.Kollich = 2;
    c.Cena = 4;
    c.opit = 9;
    c.Skil_1 = 10;
    c.Name_Un_Ru = "Т-26";
    c.Name_Un_En = "T-26";
    c.ris_Ob_Issledovania = spr("ris_ZD_Zavod");
  }
  void army_bar() { later::Aktiv_M.set_all(w(), 2); }
  void tap_card(ob_Osn_Ikon_Vigruzki& c) { h.tap(c.xto_M + 100, c.yto_M + 150); }
  int lit(const TypeInfo& t) {
    int n = 0;
    w().each<ob_Osn_Zona_Visadki>([&](ob_Osn_Zona_Visadki& z) { n += z.is_a(t) && z.Aktiv == 1; });
    return n;
  }
  template <class T>
  T* unit_at(double x, double y) {
    T* found = nullptr;
    w().each<T>([&](T& u) {
      if (point_distance(u.x, u.y, x, y) < 1) found = &u;
    });
    return found;
  }
  bool end_turn() {
    if (!field_fixture::end_turn(h)) return false;
    h.frames(3);
    army_bar();
    h.frames(2);
    return true;
  }
  Harness h;
  BattleHqFields* hq1 = nullptr;
  BattleHqFields* hq2 = nullptr;
};

TEST_F(Landing, FuelExactlyThePriceLandsAndLeavesNone) {
  auto* card = w().first<ob_Osn_IV_AT_1>();
  hq1->Toplivo = 4;
  tap_card(*card);
  EXPECT_EQ(card->Aktiv, 1);
  EXPECT_EQ(lit(ob_ZV_At::static_type()), 5);
  EXPECT_EQ(lit(ob_ZV_Ob::static_type()), 0) << "only the side to move's zones light";
  h.tap(175, 250);
  h.frames(2);
  auto* u = unit_at<ob_Unit_At>(175, 250);
  ASSERT_TRUE(u);
  EXPECT_EQ(hq1->Toplivo, 0);
  EXPECT_EQ(card->Kollich, 1);
  EXPECT_EQ(u->Kollich, 1);
  EXPECT_EQ(u->HP, 6);
  EXPECT_EQ(u->max_HP, 6);
  EXPECT_EQ(u->Skor, 3) << "a main division's tank lands with full moves";
  EXPECT_EQ(u->max_Skor, 3);
  EXPECT_EQ(u->iden_At, 1);
  EXPECT_EQ(u->iden_Ob, 0);
  EXPECT_EQ(u->opit, 9);
  EXPECT_EQ(u->Skil_1, 10);
  EXPECT_EQ(card->Aktiv, 0);
  EXPECT_EQ(card->Aktiv_ZV, 0);
  EXPECT_EQ(lit(ob_Osn_Zona_Visadki::static_type()), 0);
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
}

TEST_F(Landing, OneFuelLessThanThePriceRefusesTheCard) {
  auto* card = w().first<ob_Osn_IV_AT_1>();
  hq1->Toplivo = 3;
  tap_card(*card);
  EXPECT_EQ(card->Aktiv, 0);
  EXPECT_EQ(lit(ob_Osn_Zona_Visadki::static_type()), 0);
  h.tap(175, 250);
  h.frames(2);
  EXPECT_EQ(w().count<ob_Unit_At>(), 0);
  EXPECT_EQ(hq1->Toplivo, 3);
  card->Kollich = 0;
  hq1->Toplivo = 12;
  tap_card(*card);
  EXPECT_EQ(card->Aktiv, 0) << "no units left";
}

TEST_F(Landing, ALandingThatCannotBePaidClearsTheChoiceAndItsPoint) {
  auto* card = w().first<ob_Osn_IV_AT_1>();
  tap_card(*card);
  ASSERT_EQ(card->Aktiv, 1);
  hq1->Toplivo = 2;  // spent elsewhere before the zone is tapped
  h.tap(385, 250);
  h.frames(2);
  EXPECT_EQ(w().count<ob_Unit_At>(), 0);
  EXPECT_EQ(card->Aktiv, 0);
  EXPECT_EQ(card->Aktiv_ZV, 0);
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
  EXPECT_EQ(lit(ob_Osn_Zona_Visadki::static_type()), 0);
}

// A point on the other side's zone, and one left from before, are never used: the unit goes
// to the zone its own side tapped.
TEST_F(Landing, APointOfTheOtherSideOrLeftFromBeforeNeverTakesAUnit) {
  auto* card = w().first<ob_Osn_IV_AT_1>();
  w().create<ob_Kontrol_Visadki>(1330, 110)->Igrok = 2;  // stood first, on a zone of side 2
  tap_card(*card);
  h.tap(175, 530);
  h.frames(2);
  EXPECT_TRUE(unit_at<ob_Unit_At>(175, 530));
  EXPECT_FALSE(unit_at<ob_Unit_At>(1330, 110));
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
  // A point of its own side no landing took goes on its own within a few frames.
  w().create<ob_Kontrol_Visadki>(280, 110)->Igrok = 1;
  h.frames(ob_Kontrol_Visadki::kLifetime + 1);
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
  tap_card(*card);
  EXPECT_EQ(card->Aktiv, 1);
  h.tap(385, 530);
  h.frames(2);
  EXPECT_TRUE(unit_at<ob_Unit_At>(385, 530));
  EXPECT_EQ(w().count<ob_Unit_At>(), 2);
}

// A choice survives End Turn with its zones lit; a tap there by the other side puts a point down
// that no landing may take, and the other side's own landing goes to its own zone.
TEST_F(Landing, AChoiceKeptOverEndTurnCannotLandOnTheOtherSidesTurn) {
  auto* card1 = w().first<ob_Osn_IV_AT_1>();
  auto* card2 = w().first<ob_Osn_IV_Ob_2>();
  tap_card(*card1);
  if (!end_turn()) GTEST_SKIP() << "End Turn does not hand over in this build";
  ASSERT_EQ(battle::side_to_move(w()), 2);
  EXPECT_EQ(card1->x, kParkedX) << "the side not to move's cards are parked";
  EXPECT_EQ(lit(ob_ZV_At::static_type()), 5) << "End Turn leaves the choice standing";
  h.tap(175, 250);  // side 2 taps a lit zone of side 1
  h.frames(2);
  EXPECT_EQ(w().count<ob_Unit_At>(), 0);
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
  EXPECT_EQ(card1->Aktiv, 0);
  // A point left standing from an earlier turn goes on its own.
  w().create<ob_Kontrol_Visadki>(1330, 110)->Igrok = 2;
  h.frames(ob_Kontrol_Visadki::kLifetime + 2);
  EXPECT_EQ(w().count<ob_Kontrol_Visadki>(), 0);
  tap_card(*card2);
  EXPECT_EQ(lit(ob_ZV_Ob::static_type()), 5);
  EXPECT_EQ(lit(ob_ZV_At::static_type()), 0);
  h.tap(1435, 530);
  h.frames(2);
  auto* u = unit_at<ob_Unit_Ob>(1435, 530);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->iden_Ob, 2);
  EXPECT_EQ(w().count<ob_Unit_Ob>(), 1);
  EXPECT_EQ(w().count<ob_Unit_At>(), 0);
}

TEST_F(Landing, AZoneWithAUnitOnItStaysDarkAndOneCardLandsAgain) {
  auto* card = w().first<ob_Osn_IV_AT_1>();
  tap_card(*card);
  h.tap(175, 250);
  h.frames(14);
  ASSERT_EQ(w().count<ob_Unit_At>(), 1);
  tap_card(*card);
  EXPECT_EQ(card->Aktiv, 1);
  h.frames(1);
  EXPECT_EQ(lit(ob_ZV_At::static_type()), 4) << "the occupied zone went dark";
  h.tap(175, 250);
  h.frames(2);
  EXPECT_EQ(w().count<ob_Unit_At>(), 1);
  h.tap(280, 110);
  h.frames(2);
  EXPECT_EQ(w().count<ob_Unit_At>(), 2);
  EXPECT_EQ(card->Kollich, 0);
  EXPECT_EQ(hq1->Toplivo, 4);
}

// The computer clicks a card; its zones pull the landing pointer onto themselves, and the zone
// the pointer touches lands the unit.
TEST_F(Landing, TheComputerLandsThroughTheSameZones) {
  w().create("ob_AI_Atak", 0, 0);
  Instance* pointer = w().create("ob_Kont_AI_1", 0, 0);
  auto* card = w().first<ob_Osn_IV_AT_1>();
  h.frames(1);
  EXPECT_EQ(card->x, kParkedX) << "the computer's cards stay parked";
  card->Signal_AI = 1;
  h.frames(4);
  EXPECT_EQ(card->Signal_AI, 0);
  EXPECT_EQ(w().count<ob_Unit_At>(), 1);
  EXPECT_EQ(card->Kollich, 1);
  EXPECT_EQ(pointer->x, 0);
  EXPECT_EQ(pointer->y, 0);
}

}  // namespace
