// Reaction fire and the unit actions of the function buttons, on the fixture battle.
#include "tests/battle/combat_fixture.h"

using namespace combat_fixture;

namespace {

class ReactionTest : public CombatTest {
 protected:
  // A defender of side 2 in defence mode on hex (3, 3), with its shots for the enemy's turn.
  ob_Osn_Units& defender(int atak = 3, int bb = 0) {
    UnitSpec s;
    s.atak = atak;
    s.bb = bb;
    s.vistr = 1;
    auto& d = unit(2, 3, 3, s);
    d.Oborona_Aktiv = 1;
    return d;
  }
};

TEST_F(ReactionTest, ChoiceAmongSeveralEnemies) {
  // Neighbours of hex (3, 3) (an odd row): the scan looks E, SE, SW, W, NW, NE and the last
  // match wins.
  struct Spot {
    int c, r;
  };
  const Spot east{4, 3}, south_east{4, 4}, west{2, 3}, north_west{3, 2}, north_east{4, 2};
  struct Case {
    const char* name;
    std::vector<Spot> enemies;
    int chosen;  // index into enemies
  } cases[] = {
      {"east alone", {east}, 0},
      {"east and north-west", {east, north_west}, 1},
      {"south-east and west", {west, south_east}, 0},
      {"north-east after all others", {north_east, east, west, north_west}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    defender();
    std::vector<ob_Osn_Units*> enemies;
    for (const Spot& s : c.enemies) enemies.push_back(&unit(1, s.c, s.r));
    h->frames(2);
    settle();
    for (size_t i = 0; i < enemies.size(); ++i)
      EXPECT_EQ(enemies[i]->HP, static_cast<int>(i) == c.chosen ? 8 : 10) << "enemy " << i;
    EXPECT_EQ(w().count<ob_Cel_KA_Ob>(), 0);
  }
}

TEST_F(ReactionTest, OnlyAnEnemyItCanHurtDrawsTheReaction) {
  struct Case {
    int bron;
    bool reacts;
  } cases[] = {{2, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bron);
    SetUp();
    auto& d = defender(2, 0);
    UnitSpec e;
    e.bron = c.bron;
    auto& enemy = unit(1, 4, 3, e);
    h->frames(40);
    EXPECT_EQ(enemy.HP < 10, c.reacts);
    EXPECT_EQ(d.Oborona_Aktiv, c.reacts ? 0 : 1) << "one defence gives one reaction";
  }
}

TEST_F(ReactionTest, MoverKilledByTheReactionFreesTheBattle) {
  auto& d = defender(6, 2);
  UnitSpec s;
  s.hp = 3;
  auto& mover = unit(1, 2, 4, s);
  const int id = mover.id();
  tap_unit(mover);
  h->frames(2);
  tap(hex_x(3, 4), hex_y(4));  // next to the defender (its south-west)
  const int frames = settle();
  EXPECT_LT(frames, 120);
  EXPECT_EQ(w().find(id), nullptr);
  EXPECT_EQ(d.Vistr, 0);
  EXPECT_EQ(d.Oborona_Aktiv, 0);
}

// A battle room without its carrier: the queued reaction still fires and the lock runs out.
TEST_F(ReactionTest, QueuedReactionWithoutACarrierRunsOut) {
  w().each<ob_Kontrol_Aktiv_Ob>([](ob_Kontrol_Aktiv_Ob& k) { k.destroy(); });
  h->frames(1);
  ASSERT_EQ(w().count<ob_Kontrol_Aktiv_Ob>(), 0);
  defender();
  auto& enemy = unit(1, 4, 3);
  h->frames(2);
  EXPECT_LT(settle(), 100);
  EXPECT_EQ(enemy.HP, 8);
  EXPECT_EQ(w().count<ob_Kontrol_Aktiv_Ob>(), 1);
}

// An enemy on a neighbour point off the field's top edge is never queued, so it must not keep
// raising the lock either.
TEST_F(ReactionTest, EdgePointNeverLocksTheBattle) {
  UnitSpec s;
  s.vistr = 1;
  auto& d = unit(2, 1, 1, s);
  d.Oborona_Aktiv = 1;
  auto& e = unit(1, 1, 0);  // (210, 0): the north-west point of hex (1, 1)
  e.x = hex_x(1, 1) - 105;
  e.y = 0;
  h->frames(30);
  EXPECT_EQ(hub().Aktiv_Blok, 0);
  EXPECT_EQ(d.Oborona_Aktiv, 1);
}

class ActionsTest : public CombatTest {
 protected:
  ob_Osn_Units& selected(const UnitSpec& s) {
    auto& u = unit(1, 3, 2, s);
    tap_unit(u);
    h->frames(1);
    return u;
  }
};

TEST_F(ActionsTest, DigInByClass) {
  struct Case {
    int klass, hp, max_vistr, atak;
  } cases[] = {{1, 13, 1, 1}, {2, 12, 1, 1}, {4, 11, 2, 1}, {5, 10, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.klass);
    SetUp();
    UnitSpec s;
    s.klass = c.klass;
    s.atak = 1;
    s.vistr = 1;
    auto& u = selected(s);
    u.Prov_Skill_F2 = 1;
    h->frames(1);
    EXPECT_EQ(u.Dzot, 1);
    EXPECT_EQ(u.HP, c.hp);
    EXPECT_EQ(u.max_Vistr, c.max_vistr);
    EXPECT_EQ(u.Atak, c.atak);
    EXPECT_EQ(u.Skor, 0);
    EXPECT_EQ(u.Vistr, 0);
    EXPECT_EQ(w().count<ob_Osn_Znach_G_Un>(), 0);
  }
}

TEST_F(ActionsTest, LeavingTheDugInPositionKeepsOneHitPoint) {
  UnitSpec s;
  s.klass = 1;
  s.hp = 2;
  s.vistr = 1;
  auto& u = unit(1, 3, 2, s);
  u.Dzot = 1;
  u.Skor = 0;
  tap_unit(u);
  h->frames(1);
  u.Prov_Skill_F2 = 1;
  h->frames(1);
  EXPECT_EQ(u.Dzot, 0);
  EXPECT_EQ(u.HP, 1);
  EXPECT_EQ(u.Vistr, 0);
}

TEST_F(ActionsTest, OverheatOnlyWithMoreThanTwoHitPoints) {
  struct Case {
    int hp;
    bool overheats;
  } cases[] = {{3, true}, {2, false}};
  for (const auto& c : cases) {
    SetUp();
    UnitSpec s;
    s.klass = 7;
    s.hp = c.hp;
    s.vistr = 2;
    auto& u = selected(s);
    u.Vistr = 0;
    u.Prov_Skill_F2 = 1;
    h->frames(1);
    EXPECT_EQ(u.Vistr, c.overheats ? 2 : 0);
    EXPECT_EQ(u.HP, c.overheats ? c.hp - 2 : c.hp);
  }
}

TEST_F(ActionsTest, GrenadeSetsThePiercingOfItsKind) {
  UnitSpec s;
  s.klass = 1;
  s.bb = 3;
  s.skil_1 = 12;
  auto& u = selected(s);
  unit(2, 4, 2);
  h->frames(1);
  u.Prov_Skill_F3 = 1;
  h->frames(1);
  EXPECT_EQ(u.BB, 1);
  EXPECT_EQ(u.Perezar_RG, 2);
  EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 0) << "markers go; the next selection carries it";
  tap_unit(u);
  h->frames(2);
  auto* m = at<ob_Osn_Znach_At_Un>(hex_x(4, 2), hex_y(2));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->BB, 1);
}

TEST_F(ActionsTest, TakingDefenceGivesUpMovesAndShots) {
  UnitSpec s;
  s.klass = 1;
  auto& u = selected(s);
  u.signal_OA_F1 = 1;
  h->frames(1);
  EXPECT_EQ(u.Oborona_Aktiv, 1);
  EXPECT_EQ(u.Skor, 0);
  EXPECT_EQ(u.Vistr, 0);
  EXPECT_EQ(w().count<ob_Osn_Znach_G_Un>(), 0);
}

}  // namespace

namespace {

// Taking defence next to an enemy in its own turn: the reaction is queued at once, but the shots
// went into the defence, so it fires nothing and the defence is spent.
TEST_F(ReactionTest, DefenceTakenNextToAnEnemyIsSpentAtOnce) {
  UnitSpec s;
  s.klass = 1;
  auto& u = unit(1, 3, 2, s);
  auto& e = unit(2, 4, 2);
  tap_unit(u);
  h->frames(1);
  u.signal_OA_F1 = 1;
  h->frames(2);
  settle();
  EXPECT_EQ(u.Oborona_Aktiv, 0);
  EXPECT_EQ(e.HP, 10);
  EXPECT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 0);
}

}  // namespace

namespace {

// Two defenders next to one weak enemy: the first answer destroys it, the second defender finds
// nobody left and keeps its defence, and the battle is free again.
TEST_F(ReactionTest, SecondDefenderFindsTheHexEmptied) {
  auto& first = defender(6, 2);
  UnitSpec s;
  s.atak = 6;
  s.bb = 2;
  s.vistr = 1;
  auto& second = unit(2, 3, 5, s);  // (735, 700): the enemy at (630, 560) is its north-west
  second.Oborona_Aktiv = 1;
  UnitSpec weak;
  weak.hp = 3;
  auto& enemy =
      unit(1, 3, 4, weak);  // (630, 560): south-west of the first, north-west of the second
  const int id = enemy.id();
  h->frames(2);
  EXPECT_LT(settle(), 150);
  EXPECT_EQ(w().find(id), nullptr);
  EXPECT_EQ(first.Oborona_Aktiv + second.Oborona_Aktiv, 1) << "exactly one defence was spent";
  EXPECT_EQ(first.Vistr + second.Vistr, 1);
  h->frames(30);
  EXPECT_EQ(hub().Aktiv_Blok, 0);
}

}  // namespace
