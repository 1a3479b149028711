// The quick-battle launcher: its draws for a menu quick battle, its arena values, and its stages
// from the arena's BATTLE to the battle room.
#include "battle/ground.h"
#include "battle_control/turn_state.h"
#include "divisions/creator.h"
#include "platform/log.h"
#include "shell/game_parameters.h"
#include "tests/arena/arena_fixture.h"

namespace {

using namespace arena_fixture;
using battle::ob_Teksyra_A;
using battle::ob_Teksyra_AB;

// The draws happen while the object is created, so they can be read before any frame runs. 400
// objects are made one after another, so that each of the four steps and three upgrade levels
// should turn up; level 1 is not among the values allowed.
TEST(Launcher, MenuQuickBattleDrawsItsStepUpgradeAndThresholds) {
  Harness h;
  bool period_seen[4] = {}, level_seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    auto* q = h.world().create<ob_Parametri_Bistr_Boi>(0, 0);
    ASSERT_GE(q->Period, 0);
    ASSERT_LE(q->Period, 3);
    // These have to be ASSERTs: Period and LVL_AI_SXVATKA are used below as indexes into arrays of
    // four.
    ASSERT_TRUE(q->LVL_AI_SXVATKA == 0 || q->LVL_AI_SXVATKA == 2 || q->LVL_AI_SXVATKA == 3);
    ASSERT_GE(q->proc_Inf, 81);
    ASSERT_LE(q->proc_Inf, 100);
    for (int t : {q->proc_Til, q->proc_Tank}) {
      ASSERT_GE(t, 71);
      ASSERT_LE(t, 100);
    }
    period_seen[q->Period] = true;
    level_seen[q->LVL_AI_SXVATKA] = true;
    q->destroy();
    h.frames(1);
  }
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(period_seen[p]) << p;
  EXPECT_TRUE(level_seen[0] && level_seen[2] && level_seen[3]);
}

TEST(Launcher, ArenaBattleRunsItsStagesIntoTheBattleRoom) {
  // Stage 13: era IV, its first step, armored divisions on both sides.
  Arena a(3, 1, ladder(13, 20, 4, 20000, 8));
  a.points()->Nauk_Ig_1 = 20000;
  a.fill_slots();
  a.tap_centre(a.hub());
  auto* q = a.launcher();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->LVL_AI_SXVATKA, 2);
  // Era 4 at its first step gives 4 * 4 - 3 + 0 = 13, the stage number, which both creators must
  // later carry as LvL_Rassi.
  EXPECT_EQ(q->era_level(), 13);
  EXPECT_EQ((std::array{q->proc_Inf, q->proc_Til, q->proc_Tank}), (std::array{110, 110, 0}));
  // Both fields are written before the next frame, which makes the match record from the launcher.
  // The room and Start checked just below come from the tap alone.
  q->Games_2 = 3;  // the arena's own nation: two creators of one nation
  q->regim_igri = 2;
  EXPECT_EQ(a.w().room(), "Map_Sxvatka");
  EXPECT_EQ(q->Start, 2);
  // One launcher stage runs per frame here: the first frame makes the record, the second the two
  // creators. Joining these frames would hide a change in that order.
  a.h.frames(1);
  auto* record = a.w().first<ob_Parametri_Games_Sxvatka>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Osnovn_Igrok_1, 1);
  EXPECT_EQ(record->Igrok_Atak, 1);
  EXPECT_EQ(record->Aktiv_Perexod, 0);
  EXPECT_EQ(record->Dva_Pleir, 0);
  a.h.frames(1);
  std::vector<ob_Osn_Sozdan_Div*> creators;
  a.w().each<ob_Osn_Sozdan_Div>([&](ob_Osn_Sozdan_Div& c) { creators.push_back(&c); });
  ASSERT_EQ(creators.size(), 2u);
  for (int side = 1; side <= 2; ++side) {
    // The creators were gathered in the order the world visits them, and side 1 has to come first
    // for this index to match GSBB.
    auto* c = creators[static_cast<size_t>(side - 1)];
    EXPECT_TRUE(c->is<ob_Sozd_Div_W>());
    EXPECT_EQ(c->GSBB, side);
    EXPECT_EQ(c->LvL_Rassi, 13);
    EXPECT_EQ(c->storona, 3);
    EXPECT_EQ(c->obnovot_Div, 1);
    EXPECT_EQ((std::array{c->proc_Inf, c->proc_Til, c->proc_Tank}), (std::array{110, 110, 0}));
    EXPECT_EQ(c->LVL_AI_SXVATKA, 2);
    EXPECT_EQ(c->Aktiv, 0);
  }
  // Ten frames of waiting, then both creators build at once.
  a.h.frames(10);
  EXPECT_EQ(a.h.count("ob_Osn_Shtab"), 0);
  // This is the eleventh frame. Aktiv reaches 20 on both creators in it, so neither side gets its
  // division a frame ahead of the other.
  a.h.frames(1);
  EXPECT_EQ(creators[0]->Aktiv, 20) << "both asked at once, and built in the same frame";
  EXPECT_EQ(creators[1]->Aktiv, 20);
  EXPECT_EQ(a.h.count("ob_Osn_Div_Tank"), 2) << "stage 13 builds armored on both sides";
  // The divisions take their roles: with the player defending, side 2 attacks.
  for (int i = 0; i < 40 && a.w().room() != "Zona_Boia"; ++i) a.h.frames(1);
  ASSERT_EQ(a.w().room(), "Zona_Boia");
  std::vector<ob_Osn_Shtab*> divisions;
  a.w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { divisions.push_back(&d); });
  ASSERT_EQ(divisions.size(), 2u);
  for (auto* d : divisions) {
    // The roles follow from regim_igri = 2 set above: side 1 is the player and defends, side 2
    // attacks. Each division has exactly one of the two flags.
    EXPECT_EQ(d->Aktiv_At, d->Igrok == 2 ? 1 : 0);
    EXPECT_EQ(d->Aktiv_Ob, d->Igrok == 1 ? 1 : 0);
    EXPECT_EQ(d->Aktiv_ATAKA, 0);
  }
  EXPECT_TRUE(a.w().audio().group_loaded(1));
  EXPECT_FALSE(a.w().audio().group_loaded(2));
  a.h.frames(5);
  // The launcher is looked up again, since the pointer from before the room changes may no longer
  // hold. It has to live on into the battle room, with Start moved from 2 to 11.
  q = a.launcher();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Start, 11);
  a.w().each<ob_Teksyra_A>([](ob_Teksyra_A& t) { EXPECT_EQ(t.osn_Fon_KT, 0); });
  a.w().each<ob_Teksyra_AB>([](ob_Teksyra_AB& t) {
    EXPECT_EQ(t.var_Text_A, 0);
    EXPECT_EQ(t.var_Text_B, 0);
  });
  auto* rounds = a.w().first<ob_FZB_7>();
  ASSERT_NE(rounds, nullptr);
  EXPECT_EQ(rounds->Taimer_Xodov, 999);

  // Sistem_D = 2 is the signal that ends the launcher, and one frame is enough for it to be gone.
  q->Sistem_D = 2;
  a.h.frames(1);
  EXPECT_EQ(a.launcher(), nullptr);
}

}  // namespace
