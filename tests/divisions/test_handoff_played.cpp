// The hand-off on the real road: divisions built from their models attack on the battle map, the
// tactical battle in Zona_Boia is played out by the battle computer on both sides with units
// landed from the division's cards, and the units that lived come back to their groups with the
// battle's experience, the statistics crossing out the ones lost.
#include <cstdio>
#include <map>

#include "battle/cards.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/statistics.h"
#include "battle_control/turn_state.h"
#include "campaign/battle_result.h"
#include "division_fixture.h"
#include "divisions/slots.h"
#include "shell/settings.h"

namespace division_test {
namespace {

// A division of `type` that takes its models, placed on a hex as a city places its hire.
ob_Osn_Shtab* built(World& w, const char* type, int owner, int col, int row,
                    std::array<int, 3> models) {
  auto* d = static_cast<ob_Osn_Shtab*>(w.create(type, -3000.0 - 1000 * owner, -3000));
  d->id_1_div = models[0], d->id_2_div = models[1], d->id_3_div = models[2];
  d->Igrok = owner;
  d->Naim_Gorod = 1;
  d->Naim_Gorod_x = sm::hex_x(col, row);
  d->Naim_Gorod_y = sm::hex_y(row);
  return d;
}

TEST_F(OnMap, UnitsLandedInAPlayedBattleComeBackToTheirGroupsWithTheExperience) {
  w().first<ob_Sistem>()->Avtoboi_ZB = 0;
  // One human, as a game from the menu has it, on the battle map the campaign sent it to.
  record->Osnovn_Igrok_1 = 1;
  record->Terr_VzV = 1;
  ob_Osn_Shtab* attacker = built(w(), "ob_Osn_Div_Tank", 1, kCol, kRow, {183, 186, 161});
  ob_Osn_Shtab* defender = built(w(), "ob_Osn_Div_Tank", 2, kCol + 1, kRow, {161, 183, 186});
  h->frames(20);
  ASSERT_EQ(attacker->Start, divisions::kStartIdle);
  ASSERT_EQ(defender->Start, divisions::kStartIdle);
  ASSERT_EQ(attacker->x, sm::hex_x(kCol, kRow));
  // Past its forming turn, with its move and attack.
  for (ob_Osn_Shtab* d : {attacker, defender}) {
    d->Aktiv_Stroika_Div = 0;
    d->Avtoboi = 0;
  }
  attacker->Skor_Sch = 1;
  attacker->Aktiv_Ataka = 1;
  const divisions::Slots before = attacker->N;
  ASSERT_GT(before[0].Kollich, 0);
  const int loot_before = w().first<ob_Stat_Boia>()->Grab_Nauk;

  tap(*attacker);
  h->frames(2);
  auto* at = w().first<ob_Osn_Znach_At>();
  ASSERT_NE(at, nullptr);
  h->hold(at->x - w().view.x, at->y - w().view.y, 1);
  for (int f = 0; f < 20 && w().room() != "Zona_Boia"; ++f) h->frames(1);
  ASSERT_EQ(w().room(), "Zona_Boia");
  // The battle computer plays the player's side too; the game starts its own for the other.
  for (int f = 0; f < 10 && w().count<ob_Start_AI_ZB>() > 0; ++f) h->frames(1);
  ASSERT_EQ(w().count<ob_AI_Atak>() + w().count<ob_AI_Obor>(), 1);
  if (w().count<ob_AI_Atak>() == 0) w().create<ob_AI_Atak>(0, 0);
  if (w().count<ob_AI_Obor>() == 0) w().create<ob_AI_Obor>(0, 0);
  // Three rounds: the battle ends as they run out, with both divisions standing.
  auto* rounds = w().first<ob_FZB_7>();
  ASSERT_NE(rounds, nullptr);
  rounds->Taimer_Xodov = 2;

  // Every frame of the battle: what each of the attacker's groups would get back now, its
  // card's count and one for each of its units on the field, one in its death countdown too.
  std::map<int, int> back;
  int landed = 0, experience = 0;
  auto* counter = w().first<ob_FZB_5>();
  ASSERT_NE(counter, nullptr);
  for (int f = 0; f < 20000 && w().room() == "Zona_Boia"; ++f) {
    if (battle::battle_end_phase(w()) == 0) {
      back.clear();
      w().each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& c) {
        if (c.side() == 1 && c.Vernut_v > 0) back[c.Vernut_v] += c.Kollich;
      });
      int on_field = 0;
      w().each<ob_Unit_At>([&](ob_Unit_At& u) {
        if (u.card_number() >= 1 && u.alive()) ++back[u.card_number()], ++on_field;
      });
      landed = std::max(landed, on_field);
      experience = counter->Opit_AT;
    }
    h->frames(1);
  }
  ASSERT_EQ(w().room(), kMap) << "the battle ended and the game went back to the map";
  h->frames(2);
  ASSERT_GT(landed, 0) << "the attacker landed units";

  ASSERT_NE(w().find(attacker->id()), nullptr);
  auto* panel = w().first<ob_Statist_Boia>();
  ASSERT_NE(panel, nullptr);
  // The statistics cross out, row by row, what the groups did not get back.
  const int rows[] = {panel->riad_1_At, panel->riad_2_At, panel->riad_3_At, panel->riad_4_At,
                      panel->riad_5_At};
  int lost = 0;
  for (int k = 1; k <= divisions::kSlotCount; ++k) {
    const divisions::UnitSlot& g = attacker->N[k - 1];
    const int expected = back.count(k) ? back[k] : 0;
    if (before[k - 1].Klass == 0) continue;
    EXPECT_EQ(g.Kollich, expected) << "group " << k;
    EXPECT_EQ(g.Klass, expected > 0 ? before[k - 1].Klass : 0) << "group " << k;
    lost += before[k - 1].Kollich - expected;
    EXPECT_EQ(rows[k - 1], before[k - 1].Kollich - expected) << "row " << k;
  }
  EXPECT_GT(lost, 0) << "the battle cost the attacker units";
  EXPECT_EQ(attacker->Max_Vess, divisions::strength(attacker->N));
  // Its experience is handed to the statistics and becomes the battle's science loot.
  ASSERT_GT(experience, 0) << "the attacker destroyed something";
  const bool beaten = attacker->Aktiv_D == 1;
  const int paid = beaten ? (experience + 1) / 2 : experience;
  EXPECT_EQ(panel->Opit_AT, paid);
  EXPECT_EQ(w().first<ob_Stat_Boia>()->Grab_Nauk, loot_before + paid);
  EXPECT_EQ(attacker->Opit_AT, 0) << "paid once";
}

}  // namespace
}  // namespace division_test
