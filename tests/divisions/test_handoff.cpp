// The hand-off: arrival zones, the transfer off the map, and a played battle from the attack
// marker into the tactical battle room and back, with the survivors and the experience.
#include <cmath>
#include <utility>

#include "battle/cards.h"
#include "battle/ground.h"
#include "battle/units.h"
#include "battle_control/turn_state.h"
#include "division_fixture.h"
#include "divisions/handoff.h"
#include "strategic_map/terrain.h"

namespace division_test {
namespace {

// The attacking side arrives in zone 2 and the other in zone 1, whichever number the owner has: if
// side 2 attacks, owner 1 defends and gets zone 1. An attacker side other than 1 or 2 gives zone
// 0.
TEST(ArrivalZone, FollowsTheAttackerSideAndTheOwner) {
  struct Case {
    int attacker_side, owner, zone;
  };
  const Case cases[] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 2, 2}, {0, 1, 0}, {3, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(divisions::arrival_zone(c.attacker_side, c.owner), c.zone)
        << c.attacker_side << " " << c.owner;
}

// Divisions set off for a battle from a national map, which has no arrival points.
constexpr const char* kHome = "karta_Kampain_GK_Germ";

// Aktiv_Perexod is the stage of the journey: 1 asks for it, 2 means parked and waiting, 3 arrived.
// This map has no arrival points, so the division must remain at 2 however many frames pass.
TEST_F(OnMap, ATransferParksTheDivisionOffTheMapToTravelOn) {
  ASSERT_TRUE(h->room(kHome));
  h->frames(1);
  auto* d = division(1, 1, kCol, kRow);
  d->Zona_Pribit = 2;
  d->Aktiv_Perexod = 1;
  h->frames(1);
  EXPECT_TRUE(d->persistent);
  EXPECT_EQ(d->x, divisions::kParkX);
  EXPECT_EQ(d->y, divisions::kParkY);
  EXPECT_EQ(d->Aktiv_Perexod, 2);
  h->frames(5);
  EXPECT_EQ(d->Aktiv_Perexod, 2) << "it waits for its zone's arrival point";
}

// Both divisions must have reached stage 2 before the room changes, since parking is what makes
// them persistent and lets them come along.
TEST_F(OnMap, TravellingDivisionsStandOnTheirZonesArrivalPointOfTheBattleMap) {
  for (const char* battle_map : {"Map_ZB_v3", "Map_ZB_Pes_v2"}) {
    SCOPED_TRACE(battle_map);
    ASSERT_TRUE(h->room(kHome));
    h->frames(1);
    auto* ours = division(1, 1, kCol, kRow);
    auto* theirs = division(1, 2, 2, 6);
    ours->Zona_Pribit = 2;
    theirs->Zona_Pribit = 1;
    ours->Aktiv_Perexod = theirs->Aktiv_Perexod = 1;
    h->frames(2);
    ASSERT_EQ(ours->Aktiv_Perexod, 2);
    ASSERT_TRUE(h->room(battle_map));
    h->frames(1);
    auto* defenders = w().first<ob_Visad_Terr_1>();
    auto* attackers = w().first<ob_Visad_Terr_2>();
    ASSERT_TRUE(defenders && attackers);
    for (auto [d, point] : {std::pair<ob_Osn_Shtab*, Instance*>{ours, attackers},
                            std::pair<ob_Osn_Shtab*, Instance*>{theirs, defenders}}) {
      EXPECT_EQ(d->x, point->x);
      EXPECT_EQ(d->y, point->y);
      EXPECT_EQ(d->Aktiv_Perexod, 3);
      // Once it has arrived, the division belongs to the battle map again and no longer follows a
      // change of room.
      EXPECT_FALSE(d->persistent);
    }
    EXPECT_LT(defenders->x, attackers->x) << "the teams arrive at opposite sides";
    ours->destroy();
    theirs->destroy();
    h->frames(1);
  }
}

battle::ob_Osn_Ikon_Vigruzki* card_of(World& w, int side, int k) {
  battle::ob_Osn_Ikon_Vigruzki* found = nullptr;
  w.each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& c) {
    // A card carries its slot number in a different field for each side: iden_At for side 1,
    // iden_Ob for side 2. Without a match the result is null, so the callers check it.
    if (c.side() == side && (side == 1 ? c.iden_At : c.iden_Ob) == k) found = &c;
  });
  return found;
}

// Aktiv_At and Aktiv_Ob step together: 1 when the marker is held, 2 once the groups are cards, 3
// when the results are back in the slots, and 0 after the return to the map.
TEST_F(OnMap, APlayedBattleTakesBothDivisionsIntoTheBattleAndBringsTheResultsBack) {
  auto* attacker = division(3, 1, kCol, kRow, 2);
  auto* defender = division(1, 2, kCol + 1, kRow);
  // The gap at slot 2 shows that cards keep their slot's number: the machine gunners must appear
  // as card 3, not move up to 2.
  defender->N[2] = defender->N[0];  // a second group in slot 3, slot 2 empty
  defender->N[2].Name_Un_En = "Machine gunners";
  // The places are noted now because the divisions leave the map and have to come back to exactly
  // these.
  const double ax = attacker->x, ay = attacker->y, dx = defender->x, dy = defender->y;
  tap(*attacker);
  h->frames(2);
  auto* at = w().first<ob_Osn_Znach_At>();
  ASSERT_NE(at, nullptr);
  h->hold(at->x - w().view.x, at->y - w().view.y, 1);
  EXPECT_EQ(attacker->xto_ZB, ax);
  EXPECT_EQ(defender->Aktiv_Ob, 1);
  EXPECT_EQ(defender->xto_ZB, dx);
  EXPECT_TRUE(attacker->persistent);
  EXPECT_TRUE(defender->persistent);
  EXPECT_EQ(w().count<ob_Proverka_Fona>(), 2) << "one ground probe on each hex";
  h->frames(4);
  ASSERT_EQ(w().room(), "Zona_Boia");
  h->frames(10);
  EXPECT_EQ(attacker->Aktiv_At, 2);
  EXPECT_EQ(defender->Aktiv_Ob, 2);
  EXPECT_EQ(w().count<ob_Proverka_Fona>(), 0) << "the ground is handed over";
  // The groups became cards, an empty slot an empty card.
  auto* a1 = card_of(w(), 1, 1);
  auto* d2 = card_of(w(), 2, 2);
  auto* d3 = card_of(w(), 2, 3);
  ASSERT_TRUE(a1 && d2 && d3);
  EXPECT_EQ(a1->Vernut_v, 1);
  EXPECT_EQ(a1->Kollich, 3);
  EXPECT_EQ(a1->Name_Un_En, "Riflemen");
  EXPECT_EQ(d2->Vernut_v, 0);
  EXPECT_EQ(d3->Name_Un_En, "Machine gunners");
  BattleHqFields* hq = battle::battle_hq_fields(w(), 1);
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->Toplivo, 15) << "an armoured division's fuel";
  EXPECT_EQ(hq->pp_AI, 1);
  EXPECT_EQ(battle::battle_hq_fields(w(), 2)->Toplivo, 8);

  // The attacker surrenders; the defender's first group is wiped out.
  a1->Kollich = 2;
  // Losses are written to the cards, since the results are read from there. A card with 0 units
  // empties its slot, so Klass becomes 0 below, while the other slots take over the number left.
  card_of(w(), 2, 1)->Kollich = 0;
  d3->Kollich = 1;
  auto* experience = w().first<ob_FZB_5>();
  ASSERT_NE(experience, nullptr);
  experience->Opit_AT = 15;
  experience->Opit_OB = 6;
  attacker->Ataka_D = defender->Ataka_D = 1;
  auto* end = w().first<ob_FZB_7>();
  ASSERT_NE(end, nullptr);
  end->Stop_Boi = 2;
  // Stop the battle's own ending from running on while the test reads.
  h->frames(1);
  EXPECT_EQ(attacker->Aktiv_At, 3);
  EXPECT_EQ(defender->Aktiv_Ob, 3);
  EXPECT_EQ(attacker->N[0].Kollich, 2);
  EXPECT_EQ(defender->N[0].Klass, 0);
  EXPECT_EQ(defender->N[2].Kollich, 1);
  EXPECT_EQ(attacker->Opit_AT, 15);

  // Back on the battle map, in the first frame there.
  ASSERT_TRUE(h->room(kMap));
  h->frames(1);
  EXPECT_EQ(attacker->x, ax);
  EXPECT_EQ(attacker->y, ay);
  EXPECT_EQ(defender->x, dx);
  EXPECT_EQ(defender->y, dy);
  EXPECT_FALSE(attacker->persistent);
  // The removal has only begun in this frame, so the attacker still exists and its fields can be
  // read.
  EXPECT_EQ(attacker->Aktiv_D, 1) << "the side that gave up loses its division";
  EXPECT_EQ(defender->Aktiv_D, 0);
  EXPECT_EQ(attacker->Aktiv_At, 0);
  EXPECT_EQ(defender->Aktiv_Ob, 0);
  // The first group is gone and one unit of three is left in the other, which brings the 90 of a
  // full group down to 30.
  EXPECT_EQ(defender->Max_Vess, 30) << "strength recounted from the survivors";
}

TEST_F(OnMap, ThePlayedBattlesFieldShowsEachSidesOwnGround) {
  // The attacker on grass, the defender on grass with water to its upper left.
  auto* attacker = division(1, 1, 8, 4);
  auto* defender = division(1, 2, 7, 3);
  // Each hex's own count of ground pictures rides along to the shared tiles.
  auto tile_at = [&](const stalvorn::Instance& d) {
    ob_Osn_Terr_Map* found = nullptr;
    w().each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) {
      if (!found && std::abs(t.x - d.x) < 90 && std::abs(t.y - d.y) < 60) found = &t;
    });
    return found;
  };
  ASSERT_TRUE(tile_at(*attacker) && tile_at(*defender));
  // The picture counts 5 and 2 differ so that swapped sides would show, and they are set before
  // the marker is held, because that is when the ground probes are made.
  tile_at(*attacker)->max_sp = 5;
  tile_at(*defender)->max_sp = 2;
  tap(*attacker);
  h->frames(2);
  auto* at = w().first<ob_Osn_Znach_At>();
  ASSERT_NE(at, nullptr);
  // This confirms that the marker belongs to the intended defender before the battle is started
  // from it.
  EXPECT_EQ(at->x, defender->x);
  h->hold(at->x - w().view.x, at->y - w().view.y, 1);
  h->frames(4);
  ASSERT_EQ(w().room(), "Zona_Boia");
  h->frames(3);
  EXPECT_EQ(w().count<ob_Proverka_Fona>(), 0);
  // The tiles are counted because the checks inside the loops would pass unseen if there were no
  // tiles at all.
  int attackers = 0, defenders = 0;
  w().each<battle::ob_Teksyra_A>([&](battle::ob_Teksyra_A& t) {
    ++attackers;
    EXPECT_EQ(t.osn_Fon_KT, 0);
  });
  w().each<battle::ob_Teksyra_B>([&](battle::ob_Teksyra_B& t) {
    ++defenders;
    EXPECT_EQ(t.osn_Fon_KT, 1);
  });
  int shared = 0;
  w().each<battle::ob_Teksyra_AB>([&](battle::ob_Teksyra_AB& t) {
    ++shared;
    // A shared tile carries the grounds of both sides: variant A and its picture count from the
    // attacker's hex, B from the defender's.
    EXPECT_EQ(t.var_Text_A, 0);
    EXPECT_EQ(t.var_Text_B, 1);
    EXPECT_EQ(t.An_Izobr_Text_A, 5);
    EXPECT_EQ(t.An_Izobr_Text_B, 2);
  });
  EXPECT_GT(attackers, 0);
  EXPECT_GT(defenders, 0);
  EXPECT_GT(shared, 0);
}

}  // namespace
}  // namespace division_test
