// The auto-battle: the working values a group fights with, the damage of a hit, which groups take
// the fire, the hit effects and loss counters, and whole fights on a battle map.
#include <cmath>

#include "battle/effects.h"
#include "campaign/battle_result.h"
#include "divisions/autobattle.h"
#include "divisions/autobattle_rules.h"
#include "tests/divisions/division_fixture.h"

namespace division_test {
namespace {

namespace dv = divisions;

dv::UnitSlot group(int atak, int vistr, int skil_1 = 0, int skil_2 = 0, int arta = 0) {
  dv::UnitSlot s;
  s.Klass = 4;
  s.Atak = atak;
  s.Vistr = vistr;
  s.HP = 5;
  s.Skor = 3;
  s.Kollich = 4;
  s.Arta = arta;
  s.Skil_1 = skil_1;
  s.Skil_2 = skil_2;
  return s;
}

TEST(AutoBattleRules, SkillsChangeTheWorkingValuesInTheirOrder) {
  struct Case {
    const char* what;
    dv::UnitSlot s;
    double atak, vistr, hp, skor;
  };
  const Case cases[] = {
      {"no skills", group(6, 2), 6, 2, 5, 3},
      {"masking", group(6, 2, 1), 6, 2, 7, 3},
      {"heavy", group(6, 2, 3), 4, 2, 5, 2},
      {"heavy artillery keeps its fire", group(6, 2, 3, 0, 1), 6, 2, 5, 3},
      {"reload-stop 3 turns", group(6, 2, 5), 2, 2, 5, 3},
      {"reload-stop in the second skill", group(8, 2, 0, 6), 2, 2, 5, 3},
      {"reload-go 2 turns does not slow", group(6, 2, 7), 6, 2, 5, 3},
      {"reload-go 4 turns", group(6, 2, 9), 2, 2, 5, 3},
      {"maneuverability", group(6, 2, 11), 6, 2, 5, 4},
      {"landmine and sniper add once", group(6, 2, 10, 16), 7, 2, 5, 3},
      {"the bonus comes after the reload", group(6, 2, 4, 15), 4, 2, 5, 3},
      {"missiles", group(13, 3, 4, 17), 13.0 / 2 / 3, 0.75, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const dv::WorkingSlot w = dv::working_slot(c.s);
    EXPECT_DOUBLE_EQ(w.Atak, c.atak);
    EXPECT_DOUBLE_EQ(w.Vistr, c.vistr);
    EXPECT_DOUBLE_EQ(w.HP, c.hp);
    EXPECT_DOUBLE_EQ(w.Skor, c.skor);
    EXPECT_DOUBLE_EQ(w.Kollich, 4);
  }
  dv::UnitSlot empty = group(6, 2, 1);
  empty.Klass = 0;
  const dv::WorkingSlot w = dv::working_slot(empty);
  EXPECT_EQ(w.HP, 0) << "an empty group gets no bonus";
  EXPECT_EQ(w.Kollich, 0);
}

TEST(AutoBattleRules, HitLoss) {
  struct Case {
    double a, p, s, r, loss;
  };
  const Case cases[] = {
      {2, 0, 1, 5, 0.25},  // the armour outweighs: a / 2m
      {2, 0, 1, 1, 1},     // m 0, d 1
      {6, 3, 1, 2, 6},     // d below 0: a x s
      {3, 1, 2, 1, 6},     // d 0: a x s
      {2, 0, 0.75, 2, 1},  // m 1: still the armour's rule
      {6, 0, 0.5, 5, 0},   // d above a x s: nothing, never a gain
      {0, 0, 1, 0, 0},     // an empty group's volley
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(dv::hit_loss(c.a, c.p, c.s, c.r), c.loss) << c.a << " " << c.p << " " << c.r;
}

TEST(AutoBattleRules, FireLandsOnTheFrontGroupsAtLeastAsLargeAsTheOneBehind) {
  struct Case {
    const char* what;
    double counts[5];
    int arta[5];
    int first, second;
  };
  const Case cases[] = {
      {"equal front groups", {6, 6, 3, 0, 0}, {}, 0, 1},
      {"a small front group is passed over", {2, 6, 3, 0, 0}, {}, 1, 2},
      {"one group only", {0, 0, 3, 0, 0}, {}, 2, -1},
      {"equal rear groups: slot 4 is passed over", {0, 0, 0, 2, 2}, {}, 4, -1},
      {"artillery after every other group", {3, 0, 0, 0, 2}, {0, 0, 0, 0, 1}, 0, 4},
      {"artillery waits for two other groups", {3, 3, 2, 0, 2}, {0, 0, 0, 0, 1}, 0, 1},
      {"nothing left", {0, 0, 0, 0, 0}, {}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dv::WorkingSlots w;
    for (int k = 0; k < 5; ++k) {
      w[k].Kollich = c.counts[k];
      w[k].Arta = c.arta[k];
    }
    int cursor = 0;
    EXPECT_EQ(dv::next_target(w, cursor), c.first);
    EXPECT_EQ(dv::next_target(w, cursor), c.second);
  }
}

TEST(AutoBattleRules, AGroupPassedOverIsNotVisitedAgainInTheSameFrame) {
  dv::WorkingSlots w;
  w[0].Kollich = 2;
  w[1].Kollich = 3;
  int cursor = 0;
  EXPECT_EQ(dv::next_target(w, cursor), 1);
  w[1].Kollich = 2;  // the hit killed a unit: slot 1 would now qualify
  EXPECT_EQ(dv::next_target(w, cursor), -1);
}

TEST(AutoBattleRules, HitEffectsFollowTheAttack) {
  struct Case {
    int eff;
    double bb;
    const char* type;
  };
  const Case cases[] = {{0, 0, nullptr},        {0, 3, nullptr},         {1, 0, "ob_Effekt_Puli"},
                        {1, 1, "ob_Effekt_LP"}, {3, 0, "ob_Effekt_LP"},  {4, 0, "ob_Effekt_TP"},
                        {6, 2, "ob_Effekt_TP"}, {7, 0, "ob_Effekt_STP"}, {25, 9, "ob_Effekt_STP"}};
  for (const Case& c : cases) {
    const char* t = dv::hit_effect_type(c.eff, c.bb);
    EXPECT_STREQ(t ? t : "none", c.type ? c.type : "none") << c.eff << " " << c.bb;
  }
}

TEST(AutoBattleRules, LossCountersByTeamAndClass) {
  ob_Parametri_Games_Sxvatka p;
  EXPECT_EQ(dv::class_loss_counter(p, 2, 9), &p.k2_TT);
  EXPECT_EQ(dv::class_loss_counter(p, 1, 11), &p.k1_PTSAU);
  EXPECT_EQ(dv::class_loss_counter(p, 1, 1), &p.k1_Inf);
  for (auto [team, klass] : {std::pair{1, 0}, {2, 12}, {0, 3}, {3, 3}})
    EXPECT_EQ(dv::class_loss_counter(p, team, klass), nullptr) << team << " " << klass;
}

// Two divisions side by side, the player's attacking with the auto-battle switched on.
class AutoBattle : public OnMap {
 protected:
  void SetUp() override {
    OnMap::SetUp();
    // The battle map's loader makes the battle result record of a global-map game.
    loot = w().first<ob_Stat_Boia>();
    if (!loot) loot = w().create<ob_Stat_Boia>(0, 0);
    ours = division(1, 1, kCol, kRow);
    theirs = division(1, 2, kCol + 1, kRow);
    ours->Avtoboi = 1;
  }

  static void fill(dv::UnitSlot& s, int klass, int atak, int count, int hp, int bron = 0,
                   int skor = 0) {
    s.Klass = klass;
    s.Atak = atak;
    s.Vistr = 1;
    s.HP = hp;
    s.Bron = bron;
    s.Skor = skor;
    s.Kollich = s.Kollich_max = count;
    s.Vess = 10 * count;
    s.opit = 40;
  }

  // Selects the attacker and holds its attack marker.
  void attack() {
    tap(*ours);
    h->frames(2);
    auto* at = w().first<ob_Osn_Znach_At>();
    ASSERT_NE(at, nullptr);
    h->hold(at->x - w().view.x, at->y - w().view.y, 1);
  }

  // Runs frames until no copy is left (at most `limit`); returns the frames run.
  int run_out(int limit = 200) {
    int n = 0;
    while (n < limit && w().count<ob_Osn_Avtoboi>() > 0) {
      h->frames(1);
      ++n;
    }
    return n;
  }

  ob_Stat_Boia* loot = nullptr;
  ob_Osn_Shtab* ours = nullptr;
  ob_Osn_Shtab* theirs = nullptr;
};

TEST_F(AutoBattle, CopiesStandOnBothHexesAndHoldTheMap) {
  attack();
  auto* a = w().first<ob_Osn_Avtoboi_A>();
  auto* b = w().first<ob_Osn_Avtoboi_B>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->x, theirs->x) << "A stands on the defender";
  EXPECT_EQ(b->x, ours->x) << "B stands on the attacker";
  h->frames(2);
  EXPECT_EQ(a->Igrok, 2);
  EXPECT_EQ(b->Igrok, 1);
  EXPECT_GT(hub()->Aktiv_Blok, 0);
  EXPECT_EQ(w().count<ob_Osn_Znach_At>() + w().count<ob_Osn_Znach_G>(), 0);
}

TEST_F(AutoBattle, AFightThatKillsNobodyEndsAfterFourRoundsAndRecountsBothSides) {
  // Armour far above every attack: each hit scratches, nobody dies.
  fill(ours->N[0], 1, 2, 4, 5, 50);
  fill(theirs->N[0], 1, 2, 4, 5, 50);
  ours->Max_Vess = theirs->Max_Vess = 999;
  attack();
  const int frames = run_out();
  // Four rounds of at least six frames each, and an end.
  EXPECT_GE(frames, 24);
  EXPECT_LT(frames, 200);
  EXPECT_EQ(ours->N[0].Kollich, 4);
  EXPECT_EQ(theirs->N[0].Kollich, 4);
  h->frames(1);
  EXPECT_EQ(ours->Max_Vess, 40) << "strength recounted at the end";
  EXPECT_EQ(theirs->Max_Vess, 40);
  EXPECT_EQ(ours->Aktiv_Ataka, 0);
  EXPECT_EQ(ours->Skor_Sch, 0);
  EXPECT_EQ(theirs->Aktiv_Ataka, 1) << "the defender keeps what it had";
  h->frames(3);
  EXPECT_EQ(hub()->Aktiv_Blok, 0) << "the map lock runs out";
  EXPECT_EQ(record->k1_Inf + record->k2_Inf + loot->Grab_Nauk, 0);
}

TEST_F(AutoBattle, AWipedOutDefenderDiesCountsItsLossesAndPaysScience) {
  // Heavy tanks of the enemy against an overwhelming attacker; the attacker's PT-ACS is shot at
  // by nothing, the tanks have no fire.
  fill(ours->N[0], 11, 40, 4, 10);
  fill(theirs->N[0], 9, 0, 2, 3);
  ours->Max_Vess = theirs->Max_Vess = 999;
  attack();
  run_out();
  ASSERT_EQ(w().count<ob_Osn_Shtab>(), 1) << "the emptied division removed itself";
  EXPECT_EQ(w().first<ob_Osn_Shtab>(), ours);
  EXPECT_EQ(record->k2_TT, 2);
  EXPECT_EQ(record->k1_PTSAU, 0);
  EXPECT_EQ(loot->Grab_Nauk, 2 * 96) << "ceil(40 x 2.4) per enemy unit";
  h->frames(1);
  EXPECT_EQ(ours->Max_Vess, 40) << "the survivor recounts";
  EXPECT_EQ(w().count<ob_Osn_Avtoboi>(), 0);
}

TEST_F(AutoBattle, ThePlayersLossesCountButPayNothing) {
  fill(ours->N[0], 11, 0, 1, 1);
  fill(theirs->N[0], 1, 40, 4, 50, 50);
  attack();
  run_out();
  ASSERT_EQ(w().count<ob_Osn_Shtab>(), 1);
  EXPECT_EQ(w().first<ob_Osn_Shtab>(), theirs);
  EXPECT_EQ(record->k1_PTSAU, 1);
  EXPECT_EQ(record->k2_Inf, 0);
  EXPECT_EQ(loot->Grab_Nauk, 0);
  EXPECT_EQ(theirs->N[0].Kollich, 4);
}

TEST_F(AutoBattle, MaskingCoversOnlyTheFirstUnit) {
  // Hits of 5 against 5 hit points: with Masking the first unit needs two of them.
  struct Case {
    int skill;
    int left_after_two_hits;
  };
  for (const Case c : {Case{1, 2}, Case{0, 1}}) {
    SCOPED_TRACE(c.skill);
    SetUp();
    fill(ours->N[0], 1, 5, 4, 50, 50);
    fill(theirs->N[0], 1, 0, 3, 5);
    theirs->N[0].Skil_1 = c.skill;
    attack();
    auto* a = w().first<ob_Osn_Avtoboi_A>();
    auto* b = w().first<ob_Osn_Avtoboi_B>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The first volley is out and both its hits were taken, one a frame.
    for (int n = 0; n < 20 && !(b->Aktiv_AvB >= 2 && a->Atak_Aktiv == 0); ++n) h->frames(1);
    EXPECT_EQ(theirs->N[0].Kollich, c.left_after_two_hits);
  }
}

TEST_F(AutoBattle, ASwiftTargetIsNeverHurtButSeesTheHits) {
  fill(ours->N[0], 1, 40, 4, 50, 50);
  fill(theirs->N[0], 1, 0, 2, 1, 0, 20);
  attack();
  int effects = 0;
  for (int n = 0; n < 60 && w().count<ob_Osn_Avtoboi>() > 0; ++n) {
    h->frames(1);
    effects += w().count<ob_Effekt_STP>();
  }
  EXPECT_EQ(theirs->N[0].Kollich, 2);
  EXPECT_GT(effects, 0) << "every hit still shows its blast";
}

TEST_F(AutoBattle, ADivisionRemovedFromOutsideEndsTheFightAndFreesTheMap) {
  fill(ours->N[0], 1, 2, 4, 5, 50);
  fill(theirs->N[0], 1, 2, 4, 5, 50);
  attack();
  h->frames(4);
  ASSERT_EQ(w().count<ob_Osn_Avtoboi>(), 2);
  theirs->destroy();
  h->frames(1);
  EXPECT_EQ(w().count<ob_Osn_Avtoboi>(), 0) << "both copies end at once";
  h->frames(3);
  EXPECT_EQ(hub()->Aktiv_Blok, 0);
  EXPECT_EQ(ours->Max_Vess, 40) << "the survivor recounts";
}

TEST_F(AutoBattle, ALoneCopyGivesUp) {
  auto* a = w().create<ob_Osn_Avtoboi_A>(theirs->x, theirs->y);
  h->frames(5);
  EXPECT_TRUE(a->alive());
  h->frames(2);
  EXPECT_EQ(w().count<ob_Osn_Avtoboi>(), 0);
  EXPECT_EQ(theirs->N[0].Kollich, 3) << "nothing was fought";
}

}  // namespace
}  // namespace division_test

namespace division_test {
namespace {

// Divisions of one zone arrive on the same hex, so an attack can meet a stack: one division of
// it fights, and the other neither takes hits nor loses units nor keeps a stale strength.
TEST_F(AutoBattle, AStackedDefenderFightsWithOneDivisionOnly) {
  struct Case {
    const char* what;
    int atak, hp, bron;  // of the attacker's group
  };
  const Case cases[] = {
      {"nobody dies", 2, 5, 50},
      {"the front division is wiped out", 40, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fill(ours->N[0], 11, c.atak, 4, c.hp, c.bron);
    fill(theirs->N[0], 1, 2, 2, 3, c.bron);
    ob_Osn_Shtab* behind = division(1, 2, kCol + 1, kRow);
    fill(behind->N[0], 1, 2, 3, 3, c.bron);
    behind->Max_Vess = 30;
    const int front = theirs->id();
    attack();
    run_out();
    h->frames(2);
    EXPECT_EQ(behind->N[0].Kollich, 3) << "the division behind lost nothing";
    EXPECT_EQ(behind->Max_Vess, dv::strength(behind->N));
    if (auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(front))) {
      EXPECT_EQ(d->Max_Vess, dv::strength(d->N));
    }
    EXPECT_EQ(record->k2_Inf, c.bron == 0 ? 2 : 0) << "only the front division's losses count";
    EXPECT_EQ(w().count<ob_Osn_Avtoboi>(), 0);
  }
}

}  // namespace
}  // namespace division_test
