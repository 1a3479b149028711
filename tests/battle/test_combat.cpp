// Attacks, counter-attacks and the after-attack report, played through presses on the fixture
// battle.
#include <set>

#include "battle/rockets.h"
#include "tests/battle/combat_fixture.h"

using namespace combat_fixture;

namespace {

// Plays exchanges of fire and checks the hit points, shots, moves and markers they leave. A test
// places units by hex, a tap on the shooter puts attack markers on enemy hexes, a press on a
// marker starts the attack, and settle runs frames until the battle is free again, after any
// counter-attack and report. Outcomes are mostly read after settle, timing frame by frame. The
// area fire tests skip the tap and lay their markers themselves.
class CombatFlow : public CombatTest {
 protected:
  // Selects a and presses the attack marker on b's hex for one frame.
  void attack(ob_Osn_Units& a, ob_Osn_Units& b) {
    tap_unit(a);
    h->frames(2);
    // A failed assertion here returns from this helper alone, so the calling test goes on with no
    // attack started.
    ASSERT_NE(at<ob_Osn_Znach_At_Un>(b.x, b.y), nullptr) << "no attack marker on the target";
    h->press(b.x, b.y);
    h->release(b.x, b.y);
  }
};

// Without a special skill the preview is attack plus BB less armour, floored at zero: 5 + 3 - 6
// shows 2, and 6 + 0 - 9 shows 0, not -3. Skill 10 raises the first row's same numbers to 4.
TEST_F(CombatFlow, PreviewShowsTheShotDamageRule) {
  struct Case {
    const char* name;
    int atak, bb, skill, bron, preview;
  } cases[] = {
      {"plain", 5, 3, 0, 6, 2},
      {"high explosive", 5, 3, 10, 6, 4},
      {"floor", 6, 0, 0, 9, 0},
      {"high explosive floor", 2, 0, 10, 9, 0},
      {"sniper shows one shot", 1, 0, 16, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already run SetUp once before the body. Running it again gives each row its
    // own battle, so references to units must be taken after it.
    SetUp();
    UnitSpec s;
    s.atak = c.atak;
    s.bb = c.bb;
    s.skil_1 = c.skill;
    auto& a = unit(1, 2, 2, s);
    UnitSpec t;
    t.bron = c.bron;
    unit(2, 3, 2, t);
    tap_unit(a);
    h->frames(3);
    auto* m = at<ob_Osn_Znach_At_Un>(hex_x(3, 2), hex_y(2));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Prov_Stolk, 1);
    EXPECT_EQ(m->Proschet_At, c.preview);
    EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 1) << "markers without an enemy go";
  }
}

// The lock is 15 frames a shot for the player, 45 for three, and 42 for the computer's three.
// Shots land every 11 frames, the third at 33, so the lock outlasts the last hit.
TEST_F(CombatFlow, ShotFramesAndLockLengths) {
  struct Case {
    int shots;
    bool computer;
    int unit_lock;
  } cases[] = {{1, false, 15}, {3, false, 45}, {3, true, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shots << " shots, computer " << c.computer);
    SetUp();
    UnitSpec s;
    s.vistr = c.shots;
    s.atak = 2;
    s.bron = 0;
    auto& a = unit(1, 2, 2, s);
    UnitSpec t;
    t.hp = 50;
    t.vistr = 0;  // no answer, so the lock is the attack's alone
    t.bron = 0;
    auto& b = unit(2, 3, 2, t);
    if (c.computer) {
      hub().funkc = 1;
      skr_ZB_Vibor_Unita(a, true);
      h->frames(2);
      ASSERT_NE(computer_token("ob_Atak_AI", b.x, b.y), nullptr);
    } else {
      tap_unit(a);
      h->frames(2);
      h->press(b.x, b.y);
    }
    // The press starts the attack in its own frame, before the updates; the token's touch starts
    // it after them, so its first frame of shooting is the next one.
    if (c.computer) h->frames(1);
    EXPECT_EQ(a.Aktiv_Blok, c.computer ? c.unit_lock : c.unit_lock - 1)
        << "every unit's own lock from the start";
    std::vector<int> hits;
    // The player's press has already used one frame of the attack, so its count starts at 1, and
    // its lock was read one lower above. Both counts then meet the first hit at 11.
    int frame = c.computer ? 0 : 1, hp = b.HP;
    // The limit of 200 makes an attack that does not end fail the checks below instead of hanging
    // the test.
    while (frame < 200 && (w().count<ob_Osn_Znach_At_Un>() > 0)) {
      h->frames(1);
      ++frame;
      if (b.HP != hp) hits.push_back(frame), hp = b.HP;
    }
    std::vector<int> expected;
    for (int k = 1; k <= c.shots; ++k) expected.push_back(11 * k);
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(b.HP, 50 - 2 * c.shots);
    EXPECT_EQ(a.Vistr, 0);
    const int free_after = settle();
    EXPECT_LE(frame + free_after, c.unit_lock + 2);
  }
}

// The single shot takes 2 and leaves b alive at 8, so b answers with both its shots, 4 - 1 = 3
// each, and a ends at 4.
TEST_F(CombatFlow, SurvivingTargetCounterAttacksWithAllItsShots) {
  UnitSpec s;
  s.vistr = 1;
  auto& a = unit(1, 2, 2, s);
  UnitSpec t;
  t.vistr = 2;
  t.atak = 4;
  t.skil_1 = 5;  // a reload skill: answering starts it
  auto& b = unit(2, 3, 2, t);
  attack(a, b);
  settle();
  EXPECT_EQ(a.HP, 10 - 2 * 3) << "two shots of 4 against armour 1";
  EXPECT_EQ(b.Vistr, 0);
  EXPECT_EQ(b.Skorost_Perezar_Arta_St, 3);
  EXPECT_EQ(b.HP, 10 - 2);
  EXPECT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 0);
  EXPECT_EQ(w().count<ob_Otchet_Ataki>(), 0);
}

// Each row changes one thing that alone must stop the answer. The target's shots are checked as
// well as the attacker's hit points, because an answer that did no damage would still spend them.
TEST_F(CombatFlow, NoAnswerFromSupportArtilleryOrReloadingTargets) {
  struct Case {
    const char* name;
    int attacker_skill, target_arta, target_reload;
  } cases[] = {{"support", 15, 0, 0}, {"artillery", 0, 1, 0}, {"reloading", 0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UnitSpec s;
    s.vistr = 1;
    s.skil_1 = c.attacker_skill;
    auto& a = unit(1, 2, 2, s);
    UnitSpec t;
    t.arta = c.target_arta;
    auto& b = unit(2, 3, 2, t);
    b.Skorost_Perezar_Arta_Go = c.target_reload;
    attack(a, b);
    settle();
    EXPECT_EQ(a.HP, 10);
    EXPECT_EQ(b.Vistr, 2);
  }
}

// An attack normally leaves the shooter without moves or shots, as the class 7 row shows, even
// though the first of its two shots kills. The other rows are read against that: class 11 ends
// with 1 shot, which is 0 left plus 1 gained.
TEST_F(CombatFlow, KillBonusByClass) {
  struct Case {
    int klass, skill;
    int moves, shots, hp;  // the shooter's afterwards
  } cases[] = {
      {8, 0, 1, 0, 8},                     // one more move, after the moves are taken
      {8, 11, 3, 0, 8},                    // keeps its moves and gets one more
      {9, 0, 0, 0, 9},                     // one hit point back
      {10, 0, 0, 0, 8}, {11, 0, 0, 1, 8},  // one more shot
      {11, 4, 0, 0, 8},                    // not with a reload skill
      {7, 0, 0, 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.klass << " skill " << c.skill);
    SetUp();
    UnitSpec s;
    s.klass = c.klass;
    s.skil_1 = c.skill;
    s.vistr = 2;
    s.atak = 5;
    auto& a = unit(1, 2, 2, s);
    a.HP = 8;  // room for the heavy tank's hit point
    UnitSpec t;
    t.hp = 3;
    t.bron = 0;
    auto& b = unit(2, 3, 2, t);
    // The kill destroys b, so its id is taken now and the reference is not used after settle.
    const int target = b.id();
    attack(a, b);
    settle();
    EXPECT_EQ(w().find(target), nullptr);
    EXPECT_EQ(a.Skor, c.moves);
    EXPECT_EQ(a.Vistr, c.shots);
    EXPECT_EQ(a.HP, c.hp);
    if (c.klass == 10) {
      EXPECT_EQ(a.Aktiv_Opit, 0) << "the SAU request was taken";
    }
  }
}

TEST_F(CombatFlow, TargetFallingBeforeTheLastShotEndsTheAttack) {
  UnitSpec s;
  s.vistr = 4;
  s.atak = 4;
  auto& a = unit(1, 2, 2, s);
  UnitSpec t;
  t.hp = 3;
  t.bron = 0;
  auto& b = unit(2, 3, 2, t);
  const int target = b.id();
  attack(a, b);
  // Twelve frames cover the first hit, due at 11, but not a second at 22. It takes 4 from 3 hit
  // points, so a missing marker here means the kill ended the attack with shots unfired.
  h->frames(12);
  EXPECT_LT(b.HP, 1);
  EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 0) << "the attack ended with the kill";
  settle();
  EXPECT_EQ(w().find(target), nullptr);
  EXPECT_EQ(a.HP, 10) << "a fallen target does not answer";
  EXPECT_EQ(a.Vistr, 0);
}

TEST_F(CombatFlow, SturmAdvancesIntoTheEmptiedHex) {
  UnitSpec s;
  s.klass = 1;
  s.skil_1 = 2;
  s.atak = 9;
  auto& a = unit(1, 2, 2, s);
  UnitSpec t;
  t.hp = 2;
  auto& b = unit(2, 3, 2, t);
  // The hex is copied before the attack because b is gone by the time the shooter's position is
  // compared.
  const double bx = b.x, by = b.y;
  attack(a, b);
  settle();
  EXPECT_EQ(a.x, bx);
  EXPECT_EQ(a.y, by);
  EXPECT_EQ(a.Skor, 0) << "the advance costs no moves and the attack took them";
}

// One answering shot does 5 - 1 = 4 against 3 hit points, so the first of b's two kills. Both
// units are class 8, which earns a move for a kill when attacking, to show that an answer does
// not.
TEST_F(CombatFlow, AttackerDyingToTheCounterAttack) {
  UnitSpec s;
  s.vistr = 1;
  s.hp = 3;
  s.klass = 8;
  auto& a = unit(1, 2, 2, s);
  UnitSpec t;
  t.atak = 5;
  t.vistr = 2;
  t.klass = 8;
  auto& b = unit(2, 3, 2, t);
  const int attacker = a.id();
  attack(a, b);
  const int frames = settle();
  EXPECT_LT(frames, 80);
  EXPECT_EQ(w().find(attacker), nullptr);
  EXPECT_EQ(b.Skor, 0) << "a medium tank's answer that kills pays no extra move";
  EXPECT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 0);
}

// A counter-attack marker on a hex with nobody on it ends by itself and frees the battle.
TEST_F(CombatFlow, CounterAttackOnAnEmptyHexRunsOut) {
  auto& b = unit(2, 3, 2);
  // Setting these three fields by hand orders an answer without any attack before it; the unit
  // puts down its marker in the next frame.
  b.Aktiv_K_At = 1;
  b.KA_x = static_cast<int>(hex_x(2, 2));
  b.KA_y = static_cast<int>(hex_y(2));
  h->frames(1);
  ASSERT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 1);
  const int frames = settle(60);
  // Two shots would need 22 frames at 11 each, so ending in under 12 shows that the marker did not
  // fire them all at nobody.
  EXPECT_LT(frames, 12);
  EXPECT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 0);
  EXPECT_EQ(b.Vistr, 0) << "the answer was given";
}

// The target removed in the middle of an answer: the answer ends instead of firing for ever.
TEST_F(CombatFlow, CounterAttackWhoseTargetVanishesRunsOut) {
  auto& a = unit(1, 2, 2);
  auto& b = unit(2, 3, 2);
  b.Aktiv_K_At = 1;
  b.KA_x = static_cast<int>(a.x);
  b.KA_y = static_cast<int>(a.y);
  h->frames(5);
  a.destroy();
  EXPECT_LT(settle(60), 12);
  EXPECT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 0);
}

}  // namespace

namespace {

// Area fire, as a fog tile lays it out: the order with Arta, Support and Masking set.
class AreaFire : public CombatTest {
 protected:
  ob_Osn_Znach_At_Un& area_marker(const ob_Osn_Units& shooter, double x, double y) {
    auto* m = w().create<ob_Osn_Znach_At_Un>(x, y);
    // Only the order part of the marker is overwritten, so its place stays. The area fire settings
    // must follow this copy, or the shooter's own values would replace them.
    static_cast<battle::AttackOrder&>(*m) = battle::attack_order_of(shooter);
    m->Arta = 1;
    m->skil_Podderg = 1;
    m->skil_Maskirovka = 1;
    m->cirk_vistr_min = 0;
    m->skil_Roketi = shooter.has_skill(17) ? 1 : 0;
    m->skil_M4A2 = shooter.has_skill(19) ? 1 : 0;
    return *m;
  }
  // A field gun of attack 3 on the attacker's side.
  static UnitSpec artillery(int shots) {
    UnitSpec s;
    s.klass = 5;
    s.arta = 1;
    s.atak = 3;
    s.vistr = shots;
    return s;
  }
};

TEST_F(AreaFire, NeverDrawsACounterAttackAndSkipsMaskedUnits) {
  auto& gun = unit(1, 1, 2, artillery(1));
  UnitSpec t;
  t.atak = 5;
  auto& far = unit(2, 5, 2, t);
  UnitSpec masked;
  masked.skil_1 = 1;
  auto& hidden = unit(2, 5, 4, masked);
  auto& m = area_marker(gun, far.x, far.y);
  const int hidden_marker = area_marker(gun, hidden.x, hidden.y).id();
  h->frames(2);
  EXPECT_EQ(w().find(hidden_marker), nullptr) << "a unit with Masking cannot be targeted";
  ASSERT_EQ(m.Prov_Stolk, 1);
  h->press(far.x, far.y);
  h->release(far.x, far.y);
  settle();
  // One shot of 3 against armour 1 takes 2 from 10.
  EXPECT_EQ(far.HP, 8);
  EXPECT_EQ(gun.HP, 10) << "area fire draws no answer";
  EXPECT_EQ(far.Vistr, 2);
}

TEST_F(AreaFire, RocketSalvoFiresAllShotsAndEndsWithoutKillData) {
  UnitSpec s;
  s.klass = 6;
  s.arta = 1;
  s.atak = 4;
  s.vistr = 3;
  s.skil_1 = 17;
  s.skil_2 = 19;  // turns into the plain tank afterwards
  auto& carrier = unit(1, 1, 2, s);
  UnitSpec t;
  t.hp = 1;
  auto& target = unit(2, 4, 3, t);
  auto& m = area_marker(carrier, target.x, target.y);
  const int on_self = area_marker(carrier, carrier.x, carrier.y).id();
  h->frames(2);
  EXPECT_EQ(w().find(on_self), nullptr) << "no rocket marker on the firing hex";
  std::set<int> rockets;
  h->press(m.x, m.y);
  h->release(m.x, m.y);
  for (int n = 0; n < 80; ++n) {
    // A rocket is in flight for several frames and is met again in each, so the set of ids counts
    // it once.
    w().each<ob_At_Roketi>([&](ob_At_Roketi& r) { rockets.insert(r.id()); });
    h->frames(1);
  }
  EXPECT_EQ(rockets.size(), 3u) << "the salvo goes on after its target has fallen";
  settle();
  EXPECT_EQ(carrier.Atak, 5);
  EXPECT_EQ(carrier.BB, 3);
  EXPECT_EQ(carrier.max_Vistr, 1);
  EXPECT_EQ(carrier.Skil_1, 11);
  EXPECT_EQ(carrier.Skil_2, 0);
  EXPECT_EQ(carrier.Arta, 1) << "it goes on firing by area fire";
  // The carrier now has skill 11, which let a shooter keep its moves in the kill bonus test. The
  // order was copied when the marker was laid, before the change, so the skill has no effect on
  // this attack.
  EXPECT_EQ(carrier.Skor, 0) << "the salvo's order had no Maneuverability, and pays no kill bonus";
}

// A report whose shooter fell meanwhile finds nobody and does not linger.
TEST_F(CombatTest, ReportOnAnEmptyHexGoes) {
  w().create<ob_Otchet_Ataki>(hex_x(3, 3), hex_y(3));
  h->frames(3);
  EXPECT_EQ(w().count<ob_Otchet_Ataki>(), 0);
}

TEST_F(AreaFire, TwoMarkersOnOneHexStartOneAttack) {
  auto& gun = unit(1, 1, 2, artillery(2));
  UnitSpec t;
  t.hp = 20;
  auto& target = unit(2, 5, 2, t);
  area_marker(gun, target.x, target.y);
  area_marker(gun, target.x, target.y);  // a hex with a decoration carries two
  h->frames(2);
  h->press(target.x, target.y);
  h->release(target.x, target.y);
  EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 1) << "the start removed the second";
  settle();
  // Two shots of 3 - 1 = 2 leave 16. The target has 20 hit points so that it outlives both and any
  // further shot would show.
  EXPECT_EQ(target.HP, 20 - 2 * 2);
}

}  // namespace
