// Selection, move markers and moves, played through taps on the fixture battle.
#include "battle_control/buttons.h"
#include "tests/battle/combat_fixture.h"

using namespace combat_fixture;

namespace {

class MarkersTest : public CombatTest {
 protected:
  int move_markers() { return w().count<ob_Osn_Znach_G_Un>(); }
  int valid_move_markers() {
    int n = 0;
    w().each<ob_Osn_Znach_G_Un>([&](ob_Osn_Znach_G_Un& m) { n += m.Prov_Stolk; });
    return n;
  }
};

TEST_F(MarkersTest, SelectionOffersOnlyFreeGround) {
  // In the corner of the field three neighbours have no ground; a friend takes one more.
  auto& u = unit(1, 1, 1);
  unit(1, 2, 2);
  tap_unit(u);
  h->frames(4);
  EXPECT_EQ(move_markers(), 2);
  EXPECT_EQ(valid_move_markers(), 2);
  EXPECT_NE(at<ob_Osn_Znach_G_Un>(hex_x(2, 1), hex_y(1)), nullptr);
  EXPECT_NE(at<ob_Osn_Znach_G_Un>(hex_x(1, 2), hex_y(2)), nullptr);
  EXPECT_EQ(u.Aktiv_Go, 1);
  EXPECT_EQ(u.Aktiv_At, 1);
}

TEST_F(MarkersTest, EnemyTapAndLockedTapChangeNothing) {
  auto& u = unit(1, 3, 3);
  auto& e = unit(2, 5, 3);
  tap_unit(e);
  h->frames(2);
  EXPECT_EQ(move_markers(), 0);
  EXPECT_EQ(e.Aktiv_Go, 0);
  hub().Aktiv_Blok = 30;
  tap_unit(u);
  EXPECT_EQ(move_markers(), 0);
  EXPECT_EQ(u.Aktiv_Go, 0);
}

TEST_F(MarkersTest, MoveFramesEastAndDiagonally) {
  struct Case {
    const char* name;
    int dc, dr;  // from hex (3, 2)
    int frames;  // from the releasing tap to standing on the hex centre
  } cases[] = {
      {"east", 1, 0, 21},
      {"west", -1, 0, 21},
      {"south-east", 0, 1, 18},  // row 2 is even: (x + 105, y + 140) is column 3 of row 3
      {"north-west", -1, -1, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& u = unit(1, 3, 2);
    tap_unit(u);
    h->frames(3);
    const double tx = hex_x(3 + c.dc, 2 + c.dr), ty = hex_y(2 + c.dr);
    ASSERT_NE(at<ob_Osn_Znach_G_Un>(tx, ty), nullptr);
    h->press(tx, ty);
    h->release(tx, ty);
    int n = 1;
    while ((u.x != tx || u.y != ty) && n < 100) {
      h->frames(1);
      ++n;
    }
    EXPECT_EQ(n, c.frames);
    EXPECT_EQ(u.Skor, 1);
    EXPECT_EQ(move_markers(), 0) << "a move order takes every marker away";
    EXPECT_EQ(u.storona, 1) << "the unit never turns";
  }
}

TEST_F(MarkersTest, ReselectionAfterMoveLeavesNoDuplicates) {
  auto& u = unit(1, 3, 2);
  tap_unit(u);
  h->frames(3);
  tap(hex_x(4, 2), hex_y(2));
  settle();
  h->frames(3);
  EXPECT_EQ(u.x, hex_x(4, 2));
  EXPECT_EQ(u.Aktiv_Go, 1) << "selected again with its last move";
  EXPECT_EQ(valid_move_markers(), 6);
  EXPECT_EQ(move_markers(), 6);
  // Tapping it again replaces the markers.
  tap_unit(u);
  h->frames(2);
  EXPECT_EQ(move_markers(), 6);
}

TEST_F(MarkersTest, HeavyUnitLosesItsShotsByMoving) {
  UnitSpec s;
  s.skil_1 = 3;
  auto& u = unit(1, 3, 2, s);
  tap_unit(u);
  h->frames(2);
  tap(hex_x(4, 2), hex_y(2));
  h->frames(2);
  EXPECT_EQ(u.Vistr, 0);
}

TEST_F(MarkersTest, ButtonOffersBySelection) {
  struct Case {
    const char* name;
    UnitSpec traits;
    int dzot, used_move, oborona;
    int f1, f2, f3;
  } cases[] = {
      {"fresh infantry", {1, 1, 0, 1, 6, 0, 1}, 0, 0, 0, 1, 1, 0},
      {"moved", {1, 1, 0, 1, 6, 0, 2}, 0, 1, 0, 0, 1, 0},
      {"dug in", {1, 1, 0, 1, 6, 0, 1}, 1, 0, 0, 1, 12, 0},
      {"in defence", {1, 1, 0, 1, 6, 0, 1}, 0, 0, 1, 2, 1, 0},
      {"artillery", {5, 4, 0, 1, 6, 0, 1, 0, 0, 1}, 0, 0, 0, 0, 5, 0},
      {"rockets", {6, 4, 0, 1, 6, 0, 2, 17, 0, 0}, 0, 0, 0, 1, 0, 0},
      {"light tank reloading kind", {7, 2, 1, 1, 6, 1, 3, 4, 0}, 0, 0, 0, 1, 0, 0},
      {"grenades 12 and 14", {2, 1, 0, 1, 6, 0, 1, 12, 14}, 0, 0, 0, 1, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& u = unit(1, 3, 2, c.traits);
    u.Dzot = c.dzot;
    if (c.dzot) u.Skor = 0;
    u.Skor -= c.used_move;
    u.Oborona_Aktiv = c.oborona;
    tap_unit(u);
    h->frames(1);
    EXPECT_EQ(w().first<ob_FZB_1>()->Aktiv_F1, c.f1);
    EXPECT_EQ(w().first<ob_FZB_2>()->N_Spec_Spos, c.f2);
    EXPECT_EQ(w().first<ob_FZB_3>()->N_Spec_Spos, c.f3);
    if (c.oborona) {
      EXPECT_EQ(move_markers(), 0);
      EXPECT_EQ(u.Taim_Not_Klik_Oborona > 0, true);
    }
  }
}

TEST_F(MarkersTest, StandingReloadOffersNothingMobileReloadOffersMoves) {
  UnitSpec s;
  s.skil_1 = 4;
  auto& a = unit(1, 2, 2, s);
  a.Skorost_Perezar_Arta_St = 1;
  unit(2, 3, 2);
  tap_unit(a);
  h->frames(3);
  EXPECT_EQ(move_markers(), 0);
  EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 0);
  EXPECT_GT(a.Taim_Not_Klik_Sk, 0);
  EXPECT_GT(a.Taim_Not_Klik_At, 0);

  s.skil_1 = 7;
  auto& b = unit(1, 5, 4, s);
  b.Skorost_Perezar_Arta_Go = 1;
  tap_unit(b);
  h->frames(3);
  EXPECT_GT(move_markers(), 0);
  EXPECT_EQ(w().count<ob_Osn_Znach_At_Un>(), 0);
}

TEST_F(MarkersTest, ComputerProbeOrdersTheMove) {
  auto& u = unit(1, 3, 2);
  skr_ZB_Vibor_Unita(u, true);  // the computer's self-selection
  h->frames(2);
  ASSERT_NE(computer_token("ob_Michonok", hex_x(4, 2), hex_y(2)), nullptr);
  h->frames(2);
  EXPECT_EQ(u.Skor, 1);
  settle();
  EXPECT_EQ(u.x, hex_x(4, 2));
}

}  // namespace

namespace {

// The order names the shooter's side itself, so a unit without a card number (a unit placed by
// hand) still never fires at its own side.
TEST_F(MarkersTest, NoAttackMarkerOverAFriendWithoutCardNumbers) {
  auto& u = unit(1, 3, 2);
  u.iden_At = 0;
  auto& friend_unit = unit(1, 4, 2);
  friend_unit.iden_At = 0;
  unit(2, 2, 2);
  tap_unit(u);
  h->frames(3);
  EXPECT_EQ(at<ob_Osn_Znach_At_Un>(friend_unit.x, friend_unit.y), nullptr);
  EXPECT_NE(at<ob_Osn_Znach_At_Un>(hex_x(2, 2), hex_y(2)), nullptr);
}

}  // namespace

namespace {

// While the computer is to move: no arrow is drawn and a tap on a marker does nothing, but the
// attack badges and their numbers show, and the computer's probe still moves its unit.
TEST_F(MarkersTest, ComputerTurnHidesArrowsAndIgnoresTaps) {
  ASSERT_NE(w().create("ob_AI_Atak", 25, 25), nullptr);  // the computer plays side 1
  h->frames(2);
  ASSERT_EQ(hub().funkc, 1);
  auto& u = unit(1, 3, 2);
  unit(2, 4, 2);
  skr_ZB_Vibor_Unita(u, true);
  h->record(true);
  h->frames(2);
  int arrows = 0, badges = 0, numbers = 0;
  for (const DrawCall& d : h->game().canvas().calls()) {
    arrows += d.what.rfind("ris_Strelka_Xoda", 0) == 0;
    badges += d.what == "ris_Znachek_Ataki";
    numbers += d.kind == DrawCall::Text && d.what == "2";
  }
  h->record(false);
  EXPECT_EQ(arrows, 0);
  EXPECT_GT(badges, 0);
  EXPECT_GT(numbers, 0) << "the preview of 3 against armour 1";
  EXPECT_GT(valid_move_markers(), 0);
  tap(hex_x(3, 1), hex_y(1));
  h->frames(2);
  EXPECT_EQ(u.Skor, 2) << "the tap did nothing";
  ASSERT_NE(computer_token("ob_Michonok", hex_x(3, 1), hex_y(1)), nullptr);
  h->frames(2);
  EXPECT_EQ(u.Skor, 1);
}

}  // namespace
