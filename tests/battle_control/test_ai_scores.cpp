// The battle computer's scores and card choices, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_control/ai_scores.h"

using namespace battle_control;

namespace {

ActingUnit unit(int atak, int bb, int vistr, int skor = 2, int arta = 0) {
  ActingUnit u;
  u.Atak = atak;
  u.BB = bb;
  u.Vistr = vistr;
  u.Skor = skor;
  u.Arta = arta;
  return u;
}

}  // namespace

TEST(AiScores, DamageEstimateHasNoFloorAndScalesBySkills) {
  struct Case {
    const char* name;
    ActingUnit u;
    int bron, p;
    double expected;
  };
  ActingUnit he = unit(4, 0, 2), sniper = unit(4, 0, 2), both = unit(4, 0, 2);
  he.fugas = true;
  sniper.snaip = true;
  both.fugas = both.snaip = true;
  const Case cases[] = {
      {"armour covered", unit(5, 3, 2), 2, 3, 10},   // d <= 0: the full attack
      {"armour left over", unit(5, 1, 2), 3, 1, 6},  // (5 - 2) x 2
      {"negative", unit(2, 0, 3), 5, 0, -9},         // (2 - 5) x 3, not held at 0
      {"high explosive", he, 2, 0, 8},               // (4 - 2) x 2 x 2
      {"sniper", sniper, 2, 0, 20},                  // x 5
      {"both", both, 2, 0, 40},                      // x 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(damage_estimate(c.u, c.bron, c.p), c.expected);
  }
}

TEST(AiScores, MoveScoreByDistanceSpeedHeavyArtilleryAndCaptureObjects) {
  struct Case {
    const char* name;
    ActingUnit u;
    int bron, hp;
    double distance;
    bool capture;
    double expected;
  };
  ActingUnit heavy = unit(5, 0, 2, 2);
  heavy.tiag = true;
  const Case cases[] = {
      // A = 10; L = 420 / 105 / 2 = 2; HP / 10 = 1.
      {"plain", unit(5, 0, 2, 2), 0, 10, 420, false, 10 - 3},
      {"artillery adds 3", unit(5, 0, 2, 2, 1), 0, 10, 420, false, 10 + 3 - 3},
      {"heavy counts distance 2.5 times", heavy, 0, 10, 420, false, 10 - (5 + 1)},
      {"capture object per 210 px", unit(5, 0, 2, 2), 0, 10, 420, true, 10 - (1 + 1)},
      {"no moves: per 105 px, not divided", unit(5, 0, 2, 0), 0, 10, 420, false, 10 - (4 + 1)},
      {"no moves toward a capture object too", unit(5, 0, 2, 0), 0, 10, 420, true, 10 - (4 + 1)},
      {"cannot hurt", unit(1, 0, 2, 2), 5, 10, 0, false, -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(move_score(c.u, c.bron, c.hp, c.distance, c.capture), c.expected);
  }
}

TEST(AiScores, MoveScoreTakesTheBetterGrenadeAndCountsTheFaustAsThree) {
  ActingUnit u = unit(2, 0, 1, 1);
  u.RG_3 = true;  // counted as piercing 3 by the move, 4 by the attack
  // Target armour 5: plain (2 - 5) x 1 = -3 -> -99; grenade (2 - 2) -> 0 -> not above 0: -100.
  EXPECT_DOUBLE_EQ(move_score(u, 5, 10, 0, false), -99);
  // Armour 4: grenade d = 1, A' = 1 -> 1 - (0 + 1) = 0 beats -99.
  EXPECT_DOUBLE_EQ(move_score(u, 4, 10, 0, false), 0);
}

TEST(AiScores, AttackScoreKillBonusOverkillAndGrenades) {
  struct Case {
    const char* name;
    ActingUnit u;
    int bron, hp;
    double score;
    bool grenade;
  };
  ActingUnit heavy_art = unit(3, 0, 2, 1, 1);
  heavy_art.tiag = true;
  ActingUnit grenadier = unit(3, 0, 1);
  grenadier.RG_2 = true;  // piercing 2
  ActingUnit faust = unit(3, 0, 1);
  faust.RG_3 = true;  // piercing 4 in the attack
  ActingUnit panzerfaust = unit(3, 0, 1);
  panzerfaust.RG_1 = panzerfaust.RG_4 = true;  // the later, 7, is taken
  const Case cases[] = {
      // A = 6 against HP 5: a kill within 2.5 times: K = 6 - 6/5 = 4.8.
      {"kill bonus", unit(3, 0, 2), 0, 5, 2 * 6 + 4.8 - 0.5, false},
      // A = 20 against HP 4: more than 2.5 times overkill, no bonus.
      {"overkill", unit(10, 0, 2), 0, 4, 40 - 0.4, false},
      {"no kill", unit(3, 0, 2), 0, 10, 12 - 1, false},
      {"artillery and heavy", heavy_art, 0, 10, 12 + 5 + 5 - 1, false},
      {"cannot hurt", unit(1, 0, 1), 3, 10, -99, false},
      // Armour 3: plain (3 - 3) = 0 -> -99; grenade d = 1: A' = 2 -> 4 - 1 = 3.
      {"grenade wins", grenadier, 3, 10, 3, true},
      // Armour 1: plain A = 2 -> 4 - 1 = 3; grenade A' = 3 -> 6 - 1 = 5.
      {"stronger grenade", faust, 1, 10, 5, true},
      // Armour 0: the grenade adds nothing: equal scores keep the plain one.
      {"equal keeps plain", grenadier, 0, 10, 6 - 1, false},
      // Armour 8: plain d = 8 -> (3 - 8) -> -99; piercing 7: d = 1 -> A' = 2, kill of HP 2:
      // K' = 2 - 1 = 1 -> 4 + 1 - 0.2.
      {"panzerfaust kills", panzerfaust, 8, 2, 4 + 1 - 0.2, true},
      // Attack 0 against 0 hit points: no division by zero, and nothing to gain.
      {"zero against zero", unit(0, 0, 1), 0, 0, -99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AttackScore s = attack_score(c.u, c.bron, c.hp);
    EXPECT_NEAR(s.score, c.score, 1e-9);
    EXPECT_EQ(s.grenade, c.grenade);
    EXPECT_TRUE(std::isfinite(s.score));
  }
}

TEST(AiCards, PassesBySideAndTurn) {
  using P = CardPass;
  struct Case {
    bool attacker;
    int turn;
    std::vector<P> passes;
  };
  const Case cases[] = {
      {true, 0, {P::Pair, P::Ground, P::Artillery}},
      {true, 2, {P::Pair, P::Ground, P::Artillery}},
      {true, 3, {P::Artillery, P::Ground}},
      {true, 4, {P::Pair, P::Ground, P::Artillery}},
      {false, 1, {P::Pair, P::Ground, P::Artillery}},
      {false, 2, {P::Artillery, P::Ground}},
      {false, 3, {P::Pair, P::Ground, P::ArtilleryRising}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attacker) + " " + std::to_string(c.turn));
    const CardPasses got = card_passes(c.attacker, c.turn);
    ASSERT_EQ(got.count, static_cast<int>(c.passes.size()));
    for (int i = 0; i < got.count; ++i) EXPECT_EQ(got.pass[i], c.passes[i]);
  }
}

TEST(AiCards, EachPassTakesItsCard) {
  //                  -  1   2   3   4   5
  const int cost[6] = {0, 4, 6, 3, 9, 5};
  const int arta[6] = {0, 0, 1, 0, 0, 1};
  const bool all[6] = {false, true, true, true, true, true};
  // Pair, full fuel 12: 5 is artillery; 4 costs 9 >= 4 and 9 + 3 (card 3) fits; taken.
  EXPECT_EQ(card_for_pass(CardPass::Pair, all, cost, arta, 12), 4);
  // Full fuel 11: card 4 needs 9 + a card up to 2 -> no; card 3 (3 >= 11/3? no, 3 < 3.67); card 1
  // (4 >= 3.67, 4 + 4 = 8 fits itself).
  EXPECT_EQ(card_for_pass(CardPass::Pair, all, cost, arta, 11), 1);
  // Card 1 alone qualifies only when twice its cost fits.
  const bool one[6] = {false, true, false, false, false, false};
  EXPECT_EQ(card_for_pass(CardPass::Pair, one, cost, arta, 8), 1);
  EXPECT_EQ(card_for_pass(CardPass::Pair, one, cost, arta, 7), 0);
  EXPECT_EQ(card_for_pass(CardPass::Ground, all, cost, arta, 12), 4);
  EXPECT_EQ(card_for_pass(CardPass::Artillery, all, cost, arta, 12), 5);
  EXPECT_EQ(card_for_pass(CardPass::ArtilleryRising, all, cost, arta, 12), 2);
  const bool none[6] = {};
  for (CardPass p :
       {CardPass::Pair, CardPass::Ground, CardPass::Artillery, CardPass::ArtilleryRising})
    EXPECT_EQ(card_for_pass(p, none, cost, arta, 12), 0);
}
