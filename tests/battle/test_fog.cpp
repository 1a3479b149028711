// The fog of war: what the side to move sees around its units, what the human sees against the
// computer, End Turn's reset, the spotted flash and the area-fire order.
#include "tests/battle/test_field_fixture.h"

using namespace field_fixture;

namespace {

struct Hex {
  double x, y;
};
// Around (805, 530): its six neighbours, then hexes two steps away.
const Hex kCentre{805, 530};
const Hex kNeighbours[] = {{595, 530}, {1015, 530}, {700, 390}, {910, 390}, {700, 670}, {910, 670}};
const Hex kTwoAway[] = {{595, 250}, {1225, 530}, {805, 250}, {805, 810}, {1120, 390}, {1120, 670}};

class Fog : public ::testing::Test {
 protected:
  Fog() : h(options(11)) { EXPECT_TRUE(h.room("Zona_Boia")); }
  World& w() { return h.world(); }
  int fogged(const Hex& x) {
    ob_ZB_Tuman_Voini* t = fog_at(w(), x.x, x.y);
    EXPECT_TRUE(t) << x.x << "," << x.y;
    return t ? t->Aktiv : -1;
  }
  Harness h;
};

TEST_F(Fog, ClearsAroundTheSidesOwnUnitsAndNoFarther) {
  h.frames(8);  // the battle's start holds the lock: the HQs' surroundings clear
  EXPECT_EQ(fogged({280, 390}), 0);
  EXPECT_EQ(fogged({490, 390}), 0);
  EXPECT_EQ(fogged({1330, 390}), 1) << "the defender's HQ gives side 1 no sight";
  EXPECT_EQ(fogged(kCentre), 1);
  put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  h.frames(2);
  EXPECT_EQ(fogged(kCentre), 1) << "sight is tested only while the input lock runs";
  act(h);
  EXPECT_EQ(fogged(kCentre), 0);
  for (const Hex& n : kNeighbours) EXPECT_EQ(fogged(n), 0) << n.x << "," << n.y;
  for (const Hex& n : kTwoAway) EXPECT_EQ(fogged(n), 1) << n.x << "," << n.y;
}

TEST_F(Fog, ClearedHexesStayClearUntilEndTurnThenTheOtherSideSees) {
  auto* mine = put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  auto* theirs = put_unit<ob_Unit_Ob>(w(), 1225, 250);
  act(h, 8);
  mine->x = 1225;  // walks on; the hexes it left stay clear for this turn
  mine->y = 810;
  mine->xto = mine->x;
  mine->yto = mine->y;
  act(h);
  EXPECT_EQ(fogged(kCentre), 0);
  EXPECT_EQ(fogged({1225, 810}), 0);
  EXPECT_EQ(fogged({1225, 250}), 1);
  if (!end_turn(h)) GTEST_SKIP() << "End Turn does not hand over in this build";
  EXPECT_EQ(battle::side_to_move(w()), 2);
  h.frames(5);
  for (ob_ZB_Tuman_Voini* t : all_of<ob_ZB_Tuman_Voini>(w())) EXPECT_EQ(t->Igrok, 2);
  EXPECT_EQ(fogged(kCentre), 1) << "side 1's sight is gone";
  EXPECT_EQ(fogged({1225, 810}), 1);
  EXPECT_EQ(fogged({1225, 250}), 0) << "side 2 sees around its own unit";
  EXPECT_EQ(fogged({1330, 390}), 0);
  (void)theirs;
}

TEST_F(Fog, ASpottedEnemyBecomesVisible) {
  put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  auto* enemy = put_unit<ob_Unit_Ob>(w(), 1015, 530);
  auto* hidden = put_unit<ob_Unit_Ob>(w(), 1225, 250);
  enemy->Aktiv_Vid_Tumsn_Voini = 0;
  hidden->Aktiv_Vid_Tumsn_Voini = 0;
  act(h, 4);
  EXPECT_EQ(enemy->Aktiv_Vid_Tumsn_Voini, 1);
  EXPECT_EQ(hidden->Aktiv_Vid_Tumsn_Voini, 0);
  EXPECT_EQ(w().count<ob_Zasvet_Vraga>(), 0) << "flashes live three frames";
}

// Against the computer the fog drawn is the human's, also on the computer's turn.
TEST_F(Fog, AgainstTheComputerTheHumansViewIsDrawn) {
  w().create("ob_AI_Obor", 0, 0);
  auto* mine = put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  act(h, 8);
  reset_fog(w(), 2);  // as End Turn leaves it for side 2
  mine->x = 385;
  mine->y = 810;
  mine->xto = mine->x;
  mine->yto = mine->y;
  act(h);
  EXPECT_EQ(fog_at(w(), 385, 810)->Aktiv_AI, 0) << "the human's unit clears the human's view";
  EXPECT_EQ(fog_at(w(), 385, 810)->Aktiv, 1) << "side 2's own view is not side 1's";
  h.record(true);
  h.frames(1);
  int fog_draws = 0, expected = 0;
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.what == "ris_Fon_KF_TumanVoini") ++fog_draws;
  for (ob_ZB_Tuman_Voini* t : all_of<ob_ZB_Tuman_Voini>(w())) {
    expected += t->shown();
    EXPECT_EQ(t->shown(), t->Aktiv_AI == 1 && t->Dubl == 0);
  }
  EXPECT_EQ(fog_draws, expected);
  EXPECT_GT(expected, 0);
}

// An artillery selection writes its order into every tile: each hex clear for the side to move
// gets one attack marker for one frame's order, fogged hexes none.
TEST_F(Fog, AreaFireMarksEveryHexTheSideSeesAndOnlyThose) {
  const TypeInfo* marker = w().registry().find("ob_Osn_Znach_At_Un");
  if (!marker) GTEST_SKIP() << "the attack marker is not in this build";
  put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  act(h, 8);
  int clear = 0;
  for (ob_ZB_Tuman_Voini* t : all_of<ob_ZB_Tuman_Voini>(w())) {
    clear += t->Aktiv == 0;
    t->At_Igrok = 1;
    t->Atak = 4;
    t->BB = 2;
    t->Vistr = 1;
  }
  ASSERT_GT(clear, 7);
  h.frames(1);
  EXPECT_EQ(w().count(*marker), clear);
  for (ob_ZB_Tuman_Voini* t : all_of<ob_ZB_Tuman_Voini>(w())) EXPECT_EQ(t->At_Igrok, 0);
  w().each(*marker, [&](Instance& m) {
    EXPECT_EQ(fog_at(w(), m.x, m.y)->Aktiv, 0);
    EXPECT_EQ(get_field(m, "Arta").value_or(""), "1");
    EXPECT_EQ(get_field(m, "skil_Podderg").value_or(""), "1");
    EXPECT_EQ(get_field(m, "Atak").value_or(""), "4");
  });
}

TEST_F(Fog, ADyingUnitsSignalCoversItsHexAgain) {
  const TypeInfo* refog = w().registry().find("ob_da_tuman");
  if (!refog) GTEST_SKIP() << "the re-fog signal is not in this build";
  put_unit<ob_Unit_At>(w(), kCentre.x, kCentre.y);
  act(h, 4);
  ASSERT_EQ(fogged({1015, 530}), 0);
  // A unit dying two hexes east asks for the fog in its own update, every frame of its death:
  // the hexes around it, which it saw, are covered again in that frame; farther ones are not.
  auto* dying = put_unit<ob_Unit_At>(w(), 1225, 530);
  dying->HP = 0;
  h.frames(1);
  EXPECT_EQ(w().count(*refog), 1);
  EXPECT_EQ(fogged({1015, 530}), 1);
  EXPECT_EQ(fogged(kCentre), 0);
}

}  // namespace
