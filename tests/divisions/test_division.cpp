// The division on a battle map: turn resets, selection and markers, walking, deletion, the
// upgrade and the forming flag, the empty check, the start phases and the auto-battle setting.
#include <cmath>
#include <vector>

#include "catalogue/models.h"
#include "division_fixture.h"
#include "divisions/handoff.h"
#include "platform/assets.h"
#include "shell/settings.h"
#include "strategic_map/bar_members.h"

namespace division_test {
namespace {

// Perez_Xoda asks a division to reset itself for the turn. Ours starts with nothing and theirs
// with 3 points and an open attack, so both the giving and the taking show. Kinds 1 and 2 receive
// one point, kinds 3 and 4 two.
TEST_F(OnMap, TurnResetGivesTheSideToMoveItsKindsPointsAndTakesThemFromTheOther) {
  struct Case {
    int kind, points;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* ours = division(c.kind, 1, 2, 6, 0, 0);
    auto* theirs = division(c.kind, 2, 6, 6, 3, 1);
    ours->Perez_Xoda = theirs->Perez_Xoda = 1;
    h->frames(1);
    EXPECT_EQ(ours->Skor_Sch, c.points);
    EXPECT_EQ(ours->Aktiv_Ataka, 1);
    EXPECT_EQ(theirs->Skor_Sch, 0);
    EXPECT_EQ(theirs->Aktiv_Ataka, 0);
    // The request is cleared on both sides, including the one that received nothing, so a reset
    // runs once per request.
    EXPECT_EQ(ours->Perez_Xoda, 0);
    EXPECT_EQ(theirs->Perez_Xoda, 0);
    // Both divisions leave before the next case, which puts its own on the same two hexes.
    ours->destroy();
    theirs->destroy();
    h->frames(1);
  }
}

// With one point the division can pay for four of its six neighbours. Directions are angles in
// degrees, 0 being right; 135 and 180, the upper left and the left, are missing because of the
// forest.
TEST_F(OnMap, MarkersStayOnlyOnHexesTheDivisionCanPayFor) {
  auto* d = division(1, 1, kCol, kRow, 1);
  tap(*d);
  h->frames(2);
  EXPECT_EQ(d->Aktiv, 1);
  EXPECT_EQ(d->Aktiv_GO, 1);
  // Forest to the left and the upper left costs 100.
  std::vector<int> dirs;
  w().each<ob_Osn_Znach_G>([&](ob_Osn_Znach_G& m) {
    dirs.push_back(m.cirk);
    // The marker itself carries the price of its hex, the same single point that the walking test
    // sees deducted.
    EXPECT_EQ(m.Isp_Skor_Sch, 1);
  });
  // The visiting order of the markers is no part of the rule, so the angles are sorted before they
  // are compared.
  std::sort(dirs.begin(), dirs.end());
  EXPECT_EQ(dirs, (std::vector<int>{-135, -45, 0, 45}));
  EXPECT_EQ(attack_markers(), 0);
}

// Of the four hexes the division could pay for, the enemy takes one and the own division another,
// which leaves two arrows. Points and the right to attack are independent: without points the
// attack marker still appears, and without the attack the arrows do.
TEST_F(OnMap, NeighboursDecideBetweenArrowsAttackMarkersAndNothing) {
  struct Case {
    const char* what;
    int points, attack;
    int arrows, attacks;
  };
  // An enemy to the right, an own division to the lower right: two free hexes are left.
  const Case cases[] = {
      {"points and attack", 1, 1, 2, 1},
      {"no points, attack open", 0, 1, 0, 1},
      {"attacked already", 1, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* d = division(1, 1, kCol, kRow, c.points, c.attack);
    auto* enemy = division(1, 2, kCol + 1, kRow);
    auto* friend_ = division(1, 1, kCol, kRow + 1);
    tap(*d);
    h->frames(3);
    EXPECT_EQ(markers(), c.arrows);
    EXPECT_EQ(attack_markers(), c.attacks);
    // The last case has no attack marker, hence the test for null. Where there is one, it stands
    // exactly on the enemy's hex.
    if (auto* at = w().first<ob_Osn_Znach_At>()) {
      EXPECT_EQ(at->x, enemy->x);
      EXPECT_EQ(at->y, enemy->y);
    }
    // Markers are instances of their own and do not go with the division, so they are removed
    // separately; leftovers would spoil the counts of the next case.
    for (Instance* i : std::vector<Instance*>{d, enemy, friend_}) i->destroy();
    divisions::remove_move_and_attack_markers(w());
    h->frames(2);
  }
}

// The walk is followed from the release on the marker to the new selection. The division starts
// with two points, because one must remain after the step for it to be selected again with
// markers.
TEST_F(OnMap, AStepIsWalkedTenPixelsAFrameAndTheDivisionIsSelectedAgainWithThePointsLeft) {
  struct Case {
    const char* what;
    int cirk;
    int frames_walking;  // the frame after these stands it on the hex
  };
  const Case cases[] = {{"across", 0, 20}, {"diagonal", -45, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* d = division(3, 1, kCol, kRow, 2);
    const double x0 = d->x, y0 = d->y;
    tap(*d);
    h->frames(2);
    ob_Osn_Znach_G* target = nullptr;
    w().each<ob_Osn_Znach_G>([&](ob_Osn_Znach_G& m) {
      if (m.cirk == c.cirk) target = &m;
    });
    ASSERT_NE(target, nullptr);
    // The position is copied because the marker is removed during the step, after which target
    // must not be read.
    const double tx = target->x, ty = target->y;
    // The release orders the step; the division sets off in the same frame.
    h->press(tx - w().view.x, ty - w().view.y);
    h->release(tx - w().view.x, ty - w().view.y);
    EXPECT_EQ(d->Skor_Sch, 1) << "the open hex cost one point";
    // The release has already run the first walking frame, hence the minus one: across, 1 + 19
    // makes 20 frames under way, and the 21st puts the division on the hex.
    h->frames(c.frames_walking - 1);
    EXPECT_NE(d->x, tx);
    EXPECT_GT(hub()->Aktiv_Blok, 0) << "the map waits for the walk";
    h->frames(1);
    // The division ends exactly on the marker's coordinates, with no remainder from the ten-pixel
    // steps.
    EXPECT_EQ(d->x, tx);
    EXPECT_EQ(d->y, ty);
    EXPECT_EQ(markers(), 0);
    h->frames(4);  // the lock runs out, then the division is selected again
    EXPECT_EQ(d->Aktiv, 1);
    // The request to select again is used up, so the division is not selected a second time for
    // the same step.
    EXPECT_EQ(d->POVTOR_HODA, 0);
    EXPECT_GT(markers(), 0) << "one point is left for the next hex";
    w().each<ob_Osn_Znach_G>([&](ob_Osn_Znach_G& m) {
      // The new markers must be neighbours of the hex just reached. A marker kept from the far
      // side of the old hex would lie beyond this distance.
      EXPECT_LT(std::hypot(m.x - d->x, m.y - d->y), 220) << "markers around the new hex";
    });
    EXPECT_NE(x0 + y0, 0);
    d->destroy();
    divisions::remove_move_and_attack_markers(w());
    h->frames(5);
  }
}

// A foreign division can be selected even under fog, but Blok_Obzora then keeps its groups hidden.
// At most one division is selected at a time, so each new selection clears the one before, across
// the sides too.
TEST_F(OnMap, TapsSelectDeselectAndShowForeignDivisionsOnlyOutsideTheFog) {
  auto* ours = division(1, 1, kCol, kRow);
  auto* seen = division(1, 2, kCol + 1, kRow);  // in the sight of ours
  auto* hidden = division(1, 2, 9, 7);          // far away, under fog
  h->frames(2);
  tap(*hidden);
  h->frames(4);
  EXPECT_EQ(hidden->Aktiv, 1);
  EXPECT_EQ(hidden->Blok_Obzora, 1) << "its groups stay hidden under the fog";
  EXPECT_EQ(w().first<ob_MM_Udalit_Div>()->Aktiv_TD, 0) << "a foreign division disarms DELETE";
  tap(*seen);
  h->frames(4);
  EXPECT_EQ(hidden->Aktiv, 0);
  EXPECT_EQ(seen->Aktiv, 1);
  EXPECT_EQ(seen->Blok_Obzora, 0);
  // A second tap is treated differently by owner: it leaves a foreign division selected, while
  // further down it deselects an own one.
  tap(*seen);
  h->frames(1);
  EXPECT_EQ(seen->Aktiv, 1) << "tapping a shown foreign division again changes nothing";
  tap(*ours);
  h->frames(1);
  EXPECT_EQ(ours->Aktiv, 1);
  EXPECT_EQ(seen->Aktiv, 0);
  // Selecting an own division arms DELETE again after the foreign ones had disarmed it.
  EXPECT_EQ(w().first<ob_MM_Udalit_Div>()->Aktiv_TD, 1);
  tap(*ours);
  h->frames(2);
  EXPECT_EQ(ours->Aktiv, 0) << "tapping the selected own division deselects it";
  EXPECT_EQ(markers(), 0);
}

// The piece is larger than the box by which the division meets its hex: a tap anywhere on the
// piece drawn takes it, its corners as its centre.
TEST_F(OnMap, ATapAnywhereOnThePieceDrawnSelectsAndDeselectsTheDivision) {
  auto* d = division(3, 1, kCol, kRow);
  // One frame is recorded to learn where the piece is really drawn, so the test follows the
  // picture and not an assumed size.
  h->record(true);
  h->frames(1);
  h->record(false);
  // This points into the canvas's list of calls, so everything needed from it is read before the
  // taps below run further frames.
  const DrawCall* plate = nullptr;
  for (const DrawCall& c : h->game().canvas().calls())
    if (c.kind == DrawCall::Sprite && c.what == "ris_Shtab_Plita" && c.x == d->x && c.y == d->y)
      plate = &c;
  ASSERT_NE(plate, nullptr);
  const Assets& a = w().registry().assets();
  const AssetRow& row = a.sprite_row(a.find_sprite("ris_Shtab_Plita"));
  // A sprite is placed by its origin, so its left and top edges lie the origin's offset before the
  // drawn position. This holds at scale 1, which the next line checks.
  const double left = plate->x - row.xorig, top = plate->y - row.yorig;  // drawn unscaled
  ASSERT_DOUBLE_EQ(std::fabs(plate->scale_x), 1);
  const double right = left + row.width, bottom = top + row.height;
  // Without this the test could prove nothing: if the box reached the corners, a tap measured
  // against the box alone would pass as well.
  ASSERT_LT(top + 2, d->box().top) << "the corners lie beyond the box";
  // The corner points lie two pixels inside the picture, so they do not depend on how its very
  // edge is counted.
  const std::pair<double, double> points[] = {{left + 2, top + 2},
                                              {right - 2, top + 2},
                                              {left + 2, bottom - 2},
                                              {right - 2, bottom - 2},
                                              {d->x, d->y}};
  for (const auto& [px, py] : points) {
    SCOPED_TRACE(testing::Message() << "at " << px - d->x << ", " << py - d->y);
    // Taps are given in screen coordinates, so the view's corner is subtracted from the map
    // position. Each point is tapped twice, once to select and once to deselect, and so leaves the
    // division as the next point needs it.
    h->tap(px - w().view.x, py - w().view.y);
    EXPECT_EQ(d->Aktiv, 1);
    h->frames(1);
    h->tap(px - w().view.x, py - w().view.y);
    EXPECT_EQ(d->Aktiv, 0);
    h->frames(2);
  }
}

// The two obstacles are tried one at a time: first the lock during the player's own turn, then an
// open lock during the other side's turn.
TEST_F(OnMap, TapsWaitForTheLockAndForThePlayersTurn) {
  auto* d = division(1, 1, kCol, kRow);
  hub()->Aktiv_Blok = 30;
  tap(*d);
  EXPECT_EQ(d->Aktiv, 0);
  hub()->Aktiv_Blok = 0;
  record->Igrok = 2;
  tap(*d);
  EXPECT_EQ(d->Aktiv, 0);
}

// The request goes to every division, and each decides by its own selection: the selected one
// starts its removal, the other just drops the request. Counting the frame that accepts it, the
// removal takes 1 + 9 + 1 = 11 frames.
TEST_F(OnMap, DeleteRemovesOnlyTheSelectedDivisionInElevenFrames) {
  auto* selected = division(1, 1, kCol, kRow);
  auto* other = division(1, 1, 2, 6);
  tap(*selected);
  h->frames(1);
  w().each<ob_Osn_Shtab>([](ob_Osn_Shtab& d) { d.Prov_Aktiv_D = 2; });
  h->frames(1);
  EXPECT_EQ(selected->Aktiv_D, 1);
  EXPECT_EQ(other->Aktiv_D, 0);
  EXPECT_EQ(other->Prov_Aktiv_D, 0);
  h->frames(9);
  EXPECT_EQ(w().count<ob_Osn_Shtab>(), 2);
  // The map stays locked while the removal runs, so no tap can reach the division that is about to
  // go.
  EXPECT_GT(hub()->Aktiv_Blok, 0);
  h->frames(1);
  EXPECT_EQ(w().count<ob_Osn_Shtab>(), 1);
  EXPECT_EQ(w().first<ob_Osn_Shtab>(), other);
}

TEST_F(OnMap, EmptyCheckDestroysOnlyADivisionWithoutUnits) {
  auto* full = division(1, 1, kCol, kRow);
  auto* empty = division(1, 2, 2, 6);
  // Klass 0 marks a slot as empty. The fixture's division has units in its first slot only, so
  // clearing that one leaves it with none.
  empty->N[0].Klass = 0;
  full->Start = empty->Start = divisions::kStartEmptyCheck;
  h->frames(1);
  EXPECT_EQ(full->Start, divisions::kStartIdle);
  EXPECT_EQ(empty->Aktiv_D, 1);
  // The division is not destroyed in the frame of the check; it goes through the same timed
  // removal as one deleted by the player.
  h->frames(11);
  EXPECT_EQ(w().count<ob_Osn_Shtab>(), 1);
}

// Both orders are given while the division has no points, and they stay pending through a reset in
// the other side's turn. The reset in its owner's turn carries them out together with the new
// point.
TEST_F(OnMap, UpgradeAndFormingWaitForTheOwnersNextTurn) {
  auto* d = division(1, 1, kCol, kRow, 0, 0);
  d->N[0].Vess = 10;
  d->Aktiv_Apgreid_Div = 1;
  d->Aktiv_Stroika_Div = 1;
  // The other side's turn first: nothing is carried out.
  record->Igrok = 2;
  d->Perez_Xoda = 1;
  h->frames(1);
  EXPECT_EQ(d->Aktiv_Apgreid_Div, 1);
  EXPECT_EQ(d->Aktiv_Stroika_Div, 1);
  EXPECT_EQ(d->Skor_Sch, 0);
  record->Igrok = 1;
  // The first reset cleared the request, so it has to be made again for the owner's turn.
  d->Perez_Xoda = 1;
  h->frames(2);
  EXPECT_EQ(d->Aktiv_Apgreid_Div, 0);
  EXPECT_EQ(d->Aktiv_Stroika_Div, 0);
  EXPECT_EQ(d->N[0].Vess, 14);
  EXPECT_EQ(d->N[0].Kollich_max, 4);
  EXPECT_EQ(d->N[0].Kollich, 4);
  EXPECT_EQ(d->lvl_apgr, 3);
  // Max_Vess is the sum of the slots' Vess. Only slot 1 is filled, so the total equals its new 14.
  EXPECT_EQ(d->Max_Vess, 14) << "the strength is recounted";
  EXPECT_EQ(d->Skor_Sch, 1);
}

// The recount adds to the bar and does not replace its values, which is why both totals start at
// 0. The strengths 90 and 40 differ so that a mix-up of the sides would show. The request clears
// itself, so a strength is added once.
TEST_F(OnMap, VictoryRecountAddsTheStrengthToItsSide) {
  auto* bar = w().first<ob_MM_Procent_Pobedi>();
  ASSERT_NE(bar, nullptr);
  bar->Max_Vess_G1 = bar->Max_Vess_G2 = 0;
  auto* ours = division(1, 1, kCol, kRow);
  auto* theirs = division(1, 2, 2, 6);
  theirs->Max_Vess = 40;
  ours->Proc_Pob = theirs->Proc_Pob = 1;
  h->frames(1);
  EXPECT_EQ(bar->Max_Vess_G1, 90);
  EXPECT_EQ(bar->Max_Vess_G2, 40);
  EXPECT_EQ(ours->Proc_Pob, 0);
}

// Models of the catalogue with at least one unit, for the start phases.
std::vector<const catalogue::UnitModelRecord*> some_models(int n) {
  std::vector<const catalogue::UnitModelRecord*> out;
  // Records with Klass 0 are skipped because a slot filled from one would count as empty. The
  // result can be shorter than n, and it holds pointers into the catalogue, not copies.
  for (const auto& r : catalogue::unit_models())
    if (r.values().Klass > 0 && static_cast<int>(out.size()) < n) out.push_back(&r);
  return out;
}

// The models move up over gaps: ids m0, 0, m2, m3, 0 fill slots 1 to 3 with m0, m2 and m3. An
// infantry division has four open slots, so its fifth model is dropped, while the rear division
// takes all five.
TEST_F(OnMap, StartPhasesTakeTheModelsIntoTheFirstOpenSlotsAndParkTheDivision) {
  const auto m = some_models(5);
  ASSERT_EQ(m.size(), 5u);
  struct Case {
    const char* type;
    int ids[5];
    std::vector<int> filled;  // which models end in slots 1 to 5, -1 empty
  };
  const Case cases[] = {
      {"ob_Osn_Div_Pex", {m[0]->id, 0, m[2]->id, m[3]->id, 0}, {0, 2, 3, -1, -1}},
      {"ob_Osn_Div_Pex", {m[0]->id, m[1]->id, m[2]->id, m[3]->id, m[4]->id}, {0, 1, 2, 3, -1}},
      {"ob_Osn_Div_Til", {m[0]->id, m[1]->id, m[2]->id, m[3]->id, m[4]->id}, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* d = static_cast<ob_Osn_Shtab*>(w().create(c.type, -2000, -3000));
    // model_id counts from 1 like the slots, while the array of ids counts from 0.
    for (int k = 1; k <= 5; ++k) *d->model_id(k) = c.ids[k - 1];
    d->Igrok = 2;
    h->frames(7);
    EXPECT_EQ(d->Start, 0) << "complete in its eighth frame";
    h->frames(1);
    EXPECT_EQ(d->Start, divisions::kStartIdle);
    int expected_strength = 0;
    for (int k = 0; k < 5; ++k) {
      if (c.filled[k] < 0) {
        EXPECT_EQ(d->N[k].Klass, 0) << "slot " << k + 1;
        continue;
      }
      const catalogue::UnitModelRecord& r = *m[c.filled[k]];
      EXPECT_EQ(d->N[k].Name_Un_En, r.values().Name_Un_En) << "slot " << k + 1;
      EXPECT_EQ(d->N[k].Klass, r.values().Klass);
      // The sum is taken from the slots, not from the catalogue, so the check is that the
      // division's total agrees with what it really holds.
      expected_strength += d->N[k].Vess;
    }
    EXPECT_EQ(d->Max_Vess, expected_strength);
    EXPECT_GT(d->Max_Vess, 0);
    EXPECT_EQ(d->x, divisions::kParkX) << "no city window: off the map to its battle";
    EXPECT_EQ(d->Aktiv_Perexod, 1);
    EXPECT_EQ(d->Zona_Pribit, 1) << "the defending team arrives in zone 1";
    EXPECT_EQ(w().count<ob_Osn_Nauka>(), 0) << "the models are gone";
    d->destroy();
    h->frames(1);
  }
}

// A division created with an upgrade level gets its extra units beyond the model's full number:
// level 3 adds two and sets lvl_apgr to 4. The field then returns to 0, so the bonus is granted
// once.
TEST_F(OnMap, SpawnUpgradeAddsUnitsAndLevel) {
  const auto m = some_models(1);
  auto* d = static_cast<ob_Osn_Shtab*>(w().create("ob_Osn_Div_Tank", -2000, -3000));
  d->id_1_div = m[0]->id;
  d->LvL_APGR_S = 3;
  h->frames(8);
  EXPECT_EQ(d->N[0].Kollich, d->N[0].Kollich_max + 2);
  EXPECT_EQ(d->lvl_apgr, 4);
  EXPECT_EQ(d->LvL_APGR_S, 0);
}

// Storona_A marks the division as hired. Its flag is taken from the setting in each frame; the
// sequence 1, 0, 1 shows that it follows in both directions.
TEST(Division, HiredDivisionFollowsTheAutoBattleSettingInAnyRoom) {
  Harness h;
  auto* s = h.world().first<ob_Sistem>();
  ASSERT_NE(s, nullptr);
  auto* d = static_cast<ob_Osn_Shtab*>(h.world().create("ob_Osn_Div_Pex", 0, 0));
  d->Storona_A = 1;
  d->persistent = true;
  for (int setting : {1, 0, 1}) {
    s->Avtoboi_ZB = setting;
    h.frames(1);
    EXPECT_EQ(d->Avtoboi, setting);
  }
  auto* computer = static_cast<ob_Osn_Shtab*>(h.world().create("ob_Osn_Div_Pex", 0, 0));
  computer->Avtoboi = 1;
  s->Avtoboi_ZB = 0;
  h.frames(1);
  EXPECT_EQ(computer->Avtoboi, 1) << "only a hired division follows the setting";
}

}  // namespace
}  // namespace division_test

namespace division_test {
namespace {

// One flag is enough: the battle is computed if either the attacker or the defender has Avtoboi
// set, and played only if neither has. The marker carries the defender's flag in Avtoboi_Dop, so
// both are at hand when it is held.
TEST_F(OnMap, HoldingAnAttackMarkerComputesOrPlaysTheBattleByEitherDivisionsFlag) {
  struct Case {
    const char* what;
    int ours, theirs;  // Avtoboi
    bool computed;
  };
  const Case cases[] = {
      {"attacker asks", 1, 0, true}, {"defender asks", 0, 1, true}, {"neither asks", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* d = division(1, 1, kCol, kRow, 1);
    auto* enemy = division(1, 2, kCol + 1, kRow);
    d->Avtoboi = c.ours;
    enemy->Avtoboi = c.theirs;
    tap(*d);
    h->frames(2);
    auto* at = w().first<ob_Osn_Znach_At>();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->Avtoboi_Dop, c.theirs);
    h->hold(at->x - w().view.x, at->y - w().view.y, 1);
    // Three names differ by little: Aktiv_ATAKA is the request the marker makes, Aktiv_Ataka the
    // right to attack this turn, and Aktiv_At the attacker's phase in a played battle. A computed
    // battle uses up the first two and never leaves the third at a phase.
    if (c.computed) {
      // The attacker has answered the request: its attack and points are spent.
      EXPECT_EQ(d->Aktiv_ATAKA, 0);
      EXPECT_EQ(d->Aktiv_At, 0);
      EXPECT_EQ(d->Aktiv_Ataka, 0);
      EXPECT_EQ(d->Skor_Sch, 0);
      EXPECT_EQ(w().count<ob_Proverka_Fona>(), 0);
    } else {
      EXPECT_EQ(d->Aktiv_ATAKA, 0) << "the attacker has answered the request";
      EXPECT_EQ(d->Aktiv_At, 1);
      EXPECT_EQ(d->Aktiv_GO, 0);
      // Both divisions must outlive the change of room to the battle, so they are persistent from
      // this moment, and so is the ground probe.
      EXPECT_TRUE(d->persistent);
      EXPECT_EQ(enemy->Aktiv_Ob, 1) << "the defender is marked";
      EXPECT_TRUE(enemy->persistent);
      auto* probe = w().first<ob_Proverka_Fona>();
      ASSERT_NE(probe, nullptr);
      EXPECT_EQ(probe->Igrok, 2);
      EXPECT_EQ(probe->Terr_ris_ZB, 0) << "grass under the defender";
      EXPECT_TRUE(probe->persistent);
      EXPECT_EQ(w().count<ob_Perexod_ZB>(), 1) << "the room trigger on the defender's hex";
      EXPECT_EQ(w().count<ob_Proverka_Fona>(), 2) << "and one on the attacker's hex";
      // The probes and the trigger are taken away by hand so that the change of room does not
      // happen and the next case still finds the map.
      w().each<ob_Proverka_Fona>([](ob_Proverka_Fona& p) { p.destroy(); });
      w().each<ob_Perexod_ZB>([](ob_Perexod_ZB& t) { t.destroy(); });
    }
    EXPECT_EQ(attack_markers(), 0);
    EXPECT_EQ(markers(), 0);
    d->destroy();
    enemy->destroy();
    // The lock may still be running from the attack, and a locked map would ignore the next case's
    // tap.
    hub()->Aktiv_Blok = 0;
    h->frames(2);
  }
}

}  // namespace
}  // namespace division_test

namespace division_test {
namespace {

// The save is taken with the division selected, so it has to hold texts outside ASCII, sprite
// references, the groups and the markers on the map.
TEST_F(OnMap, TheWholeStateSaveKeepsTheDivisionItsGroupsAndItsMarkers) {
  auto* d = division(2, 1, kCol, kRow, 1);
  // The fifth slot is the last one, so filling it shows that the groups are saved to the end.
  d->N[4] = d->N[0];
  d->N[4].Name_Un_Ru = "Бронеавтомобиль";
  d->N[4].ris_Ob_Issledovania = spr("ris_Strelka_Xoda_Pram");
  d->lvl_apgr = 3;
  d->Flag = spr("ris_Flag_B_R");
  tap(*d);
  h->frames(2);
  const int arrows = markers();
  ASSERT_GT(arrows, 0);
  const std::string saved = w().save_state();
  d->destroy();
  h->frames(3);
  ASSERT_EQ(w().count<ob_Osn_Shtab>(), 0);
  std::string error;
  ASSERT_TRUE(w().load_state(saved, &error)) << error;
  // Loading makes a new instance, so d is no longer valid and the division is looked up by its
  // concrete type, which must have survived as well.
  auto* back = w().first<ob_Osn_Div_Til>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->N[4].Name_Un_Ru, "Бронеавтомобиль");
  EXPECT_EQ(back->N[4].Kollich, 3);
  EXPECT_EQ(back->N[4].ris_Ob_Issledovania, spr("ris_Strelka_Xoda_Pram"));
  EXPECT_EQ(back->Flag, spr("ris_Flag_B_R"));
  EXPECT_EQ(back->lvl_apgr, 3);
  EXPECT_EQ(back->Aktiv, 1);
  // The number of arrows is the same as before the save: none was lost and none was laid twice.
  EXPECT_EQ(markers(), arrows);
  // The loaded division still works: deleting it runs its removal.
  back->Prov_Aktiv_D = 2;
  h->frames(12);
  EXPECT_EQ(w().count<ob_Osn_Shtab>(), 0);
}

}  // namespace
}  // namespace division_test

namespace division_test {
namespace {

// Signal_AI is the computer's counterpart of a tap, with one difference: a locked map does not
// discard it. It stays at 1 until the lock opens and is then answered with the same selection.
TEST_F(OnMap, TheComputersSelectionWaitsForTheLockAndLaysItsMarkers) {
  record->Igrok = 2;
  // The object is added only if the map has not brought one, so there is never a second.
  if (w().count<ob_Xodilka_AI>() == 0) w().create<ob_Xodilka_AI>(-300, -300);
  auto* d = division(1, 2, kCol, kRow, 1);
  d->Signal_AI = 1;
  hub()->Aktiv_Blok = 30;
  h->frames(3);
  EXPECT_EQ(d->Aktiv, 0);
  EXPECT_EQ(d->Signal_AI, 1) << "the request waits";
  hub()->Aktiv_Blok = 0;
  h->frames(2);
  EXPECT_EQ(d->Signal_AI, 0);
  EXPECT_EQ(d->Aktiv, 1);
  EXPECT_EQ(d->Aktiv_GO, 1);
  // Four markers, as many as the player's division gets from this hex with one point.
  EXPECT_EQ(markers(), 4);
}

}  // namespace
}  // namespace division_test
