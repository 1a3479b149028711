// A battle's result on the campaign map: the shutters, the dismissal, the territory that changes
// hands only when the attacker won, the side that chooses next, the loot paid on the national
// map, the flag rows, and the control of territories that may end the campaign.
#include <chrono>
#include <string>
#include <thread>

#include "campaign_fixture.h"
#include "strategic_map/bar_members.h"

namespace campaign_test {
namespace {

// With the USSR's map: the USSR and Germany against Britain, France and the USA.
constexpr std::array<int, 5> kWithGermany = {1, 1, 2, 2, 2};

// The attack on `target` committed by `attacker` (1 the player's team, 2 the enemy's).
void commit(Harness& h, ob_Osn_Terr_GK& target, int attacker) {
  turn(h)->Aktiv_Xod_Igrok = 2;
  turn(h)->Aktiv_Xod_AI = attacker == 2 ? 2 : 0;
  h.world().each<ob_Osn_Terr_GK>([](ob_Osn_Terr_GK& t) { t.Aktivir_Ataka = 0; });
  target.Aktivir_Ataka = 2;
}

// A result arriving from the battle map; its shutters close over 20 frames.
ob_Stat_Boia* arrive(Harness& h, int outcome, int industry = 0, int army = 0, int science = 0) {
  auto* r = h.world().create<ob_Stat_Boia>(campaign::kOff, campaign::kOff);
  r->Pobeda_K = outcome;
  r->Grab_Str = industry;
  r->Grab_Arm = army;
  r->Grab_Nauk = science;
  h.frames(20);
  return r;
}

struct ResultCase {
  const char* what;
  const char* target;
  int attacker, outcome;
  int team_after;
  int colour_after, flag_nation_after;  // Nation_Style of the looks after
  int player_flag, computer_flag;       // Campaign_Turn_Flags after
};

TEST(BattleResult, TheTerritoryChangesHandsOnlyWhenTheAttackerWon) {
  const ResultCase cases[] = {
      {"the player's team takes France", "ob_Terr_GK_Frac_1", 1, 1, 1, 1, 1, 1, 0},
      {"the player's team fails before France", "ob_Terr_GK_Frac_1", 1, 2, 2, 4, 4, 2, 1},
      {"the enemy is held off in Russia", "ob_Terr_GK_SSSR_1", 2, 1, 1, 1, 1, 1, 2},
      // Slots 4 (France) and 3 (Britain) are both enemies: France's looks are taken.
      {"the enemy takes the ally's Germany", "ob_Terr_GK_Germ_1", 2, 2, 2, 4, 4, 2, 1},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = game();
    start_game(*h, 1, kWithGermany);
    enter_campaign_map(*h);
    h->frames(2);
    ob_Osn_Terr_GK* t = territory_named(*h, c.target);
    commit(*h, *t, c.attacker);
    ob_Stat_Boia* r = arrive(*h, c.outcome);
    ASSERT_EQ(r->oborot, 1);
    h->tap(800, 450);
    EXPECT_EQ(r->Pobeda_K, 3);
    EXPECT_EQ(t->Aktivir_Ataka, 0);
    EXPECT_EQ(t->komanda, c.team_after);
    EXPECT_EQ(t->Cvet_Rassi_1a, shell::kNationStyle[c.colour_after].colour_a);
    EXPECT_EQ(t->ris_Flag_Terr, spr(shell::kNationStyle[c.flag_nation_after].big_flag));
    EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, c.player_flag);
    EXPECT_EQ(turn(*h)->Aktiv_Xod_AI, c.computer_flag);
    // The result is gone once the shutters are open again, and the winner chooses.
    h->frames(20);
    EXPECT_EQ(h->count("ob_Stat_Boia"), 0);
    EXPECT_EQ(h->count("ob_Peredat_Res_Igrok"), 1);
  }
}

// What the screen shows at a room point of the map, and the pixel of a picture drawn there.
uint32_t shown(Harness& h, int x, int y) {
  return h.screen_pixels()[static_cast<size_t>(y) * 1600 + static_cast<size_t>(x)];
}
uint32_t painted(const std::string& sprite, const ob_Osn_Terr_GK& t, int x, int y) {
  const AssetRow& row = Assets::get().sprite_row(spr(sprite));
  return Assets::get()
      .pixels(spr(sprite), 0)
      .get(x - static_cast<int>(t.x) + row.xorig, y - static_cast<int>(t.y) + row.yorig);
}

TEST(BattleResult, TheLandIsPaintedAgainOnlyWhenATerritoryChangesHands) {
  auto h = game();
  start_game(*h, 1, kWithGermany);
  Canvas& canvas = h->game().canvas();
  canvas.set_raster(true);
  enter_campaign_map(*h);
  h->frames(25);  // the opening gone
  ob_Osn_Terr_GK* france = territory<ob_Terr_GK_Frac_1>(*h);
  // Inland, clear of France's flag, name and marks.
  const int px = static_cast<int>(france->x) - 60, py = static_cast<int>(france->y) + 70;
  ASSERT_EQ(painted("ris_Terr_GK_Frac_1_F", *france, px, py) >> 24, 255u);
  EXPECT_EQ(shown(*h, px, py) & 0xffffffu,
            painted("ris_Terr_GK_Frac_1_F", *france, px, py) & 0xffffffu);
  const int settled = canvas.layers_painted();
  h->frames(30);  // flags bob and the attack signs turn
  EXPECT_EQ(canvas.layers_painted(), settled) << "steady frames paint no layer";

  commit(*h, *france, 1);
  arrive(*h, 1);
  h->tap(800, 450);
  ASSERT_EQ(france->komanda, 1);
  h->frames(100);  // the shutters open and the highlight fades
  EXPECT_EQ(canvas.layers_painted(), settled + 1) << "painted once more, for the new holder";
  EXPECT_EQ(shown(*h, px, py) & 0xffffffu,
            painted("ris_Terr_GK_Frac_1_R", *france, px, py) & 0xffffffu)
      << "the land in the USSR's colour";
  canvas.set_raster(false);
}

TEST(BattleResult, AHeldDefenceLetsThePlayerChooseAtOnce) {
  auto h = game();
  start_game(*h, 1, kWithGermany);
  enter_campaign_map(*h);
  h->frames(2);
  commit(*h, *territory<ob_Terr_GK_SSSR_1>(*h), 2);
  arrive(*h, 1);
  h->tap(800, 450);
  h->frames(1);
  // No territory changed hands: no Choice_Hold, so the targets are marked in the next frame.
  int marked = 0;
  h->world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) { marked += t.Aktivir_Ataka == 1; });
  EXPECT_GT(marked, 0);
  // But the player cannot press one while the result is still opening.
  tap_territory(*h, *territory<ob_Terr_GK_Frac_1>(*h));
  EXPECT_EQ(territory<ob_Terr_GK_Frac_1>(*h)->Aktivir_Ataka, 1);
}

TEST(BattleResult, ALostAllyRetakenShowsThePlayersColours) {
  auto h = game();
  start_game(*h, 1, kWithGermany);
  enter_campaign_map(*h);
  h->frames(2);
  auto* germany = territory<ob_Terr_GK_Germ_1>(*h);
  commit(*h, *germany, 2);
  arrive(*h, 2);
  h->tap(800, 450);
  h->frames(20);
  ASSERT_EQ(germany->komanda, 2);
  commit(*h, *germany, 1);
  arrive(*h, 1);
  h->tap(800, 450);
  EXPECT_EQ(germany->komanda, 1);
  EXPECT_EQ(germany->Cvet_Rassi_1a, shell::kNationStyle[1].colour_a);
  EXPECT_EQ(germany->ris_Flag_Terr, spr("ris_Flag_B_R"));
}

TEST(BattleResult, WithADictatorALostTerritoryTakesTheDictatorsLooks) {
  auto h = game();
  start_game(*h, 1, {1, 2, 2, 2, 2}, 5);
  enter_campaign_map(*h);
  h->frames(2);
  auto* russia = territory<ob_Terr_GK_SSSR_2>(*h);
  commit(*h, *russia, 2);
  arrive(*h, 2);
  h->tap(800, 450);
  EXPECT_EQ(russia->komanda, 2);
  EXPECT_EQ(russia->Cvet_Rassi_1a, shell::kNationStyle[5].colour_a);
  EXPECT_EQ(russia->ris_Flag_Terr, spr("ris_Flag_B_A"));
}

TEST(BattleResult, OnlyThePressAfterTheClosingDismisses) {
  auto h = game();
  start_game(*h, 1, kWithGermany);
  enter_campaign_map(*h);
  h->frames(2);
  auto* france = territory<ob_Terr_GK_Frac_1>(*h);
  commit(*h, *france, 1);
  h->world().first<ob_Parametri_Games_Sxvatka>()->Ogran_Perexoda = 1;
  auto* r = h->world().create<ob_Stat_Boia>(campaign::kOff, campaign::kOff);
  EXPECT_EQ(h->world().first<ob_Parametri_Games_Sxvatka>()->Ogran_Perexoda, 0)
      << "the record's creation clears the Transition_Lock";
  r->Pobeda_K = 1;
  h->frames(5);
  h->tap(800, 450);  // still closing
  EXPECT_EQ(r->aktiv_Deistvia, 0);
  h->frames(15);
  ASSERT_EQ(r->oborot, 1);
  h->tap(800, 450);
  EXPECT_EQ(r->aktiv_Deistvia, 1);
  EXPECT_EQ(france->komanda, 1);
  // A second press while the shutters open, and the attack state now 0: nothing more.
  h->tap(800, 450);
  EXPECT_EQ(r->Pobeda_K, 3);
  EXPECT_EQ(france->komanda, 1);
  EXPECT_EQ(turn(*h)->Aktiv_Xod_Igrok, 1);
}

TEST(BattleResult, TheLootIsPaidOnceOnTheNationalMapWhateverTheOutcome) {
  for (int outcome : {1, 2}) {
    SCOPED_TRACE(outcome);
    auto h = game();
    start_game(*h, 1, kWithGermany);
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(2);
    const int industry = h->world().first<ob_MM_Stroit>()->Stroi_Ig_1;
    const int army = h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1;
    const int science = h->world().first<ob_MM_Nauka>()->Nauk_Ig_1;
    enter_campaign_map(*h);
    h->frames(2);
    commit(*h, *territory<ob_Terr_GK_Frac_1>(*h), 1);
    arrive(*h, outcome, 30, 40, 57);
    h->tap(800, 450);
    h->frames(20);
    ASSERT_EQ(h->count("ob_Peredat_Res_Igrok"), 1);
    // The carrier waits on the campaign map until the national map's pools exist.
    h->frames(10);
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(2);
    EXPECT_EQ(h->count("ob_Peredat_Res_Igrok"), 0);
    EXPECT_EQ(h->world().first<ob_MM_Stroit>()->Stroi_Ig_1, industry + 30);
    EXPECT_EQ(h->world().first<ob_MM_Naim_Div>()->Ress_Ig_1, army + 40);
    EXPECT_EQ(h->world().first<ob_MM_Nauka>()->Nauk_Ig_1, science + 57);
    EXPECT_EQ(h->world().first<ob_MM_Nauka>()->Stroik_Dox_1, 57);
    ASSERT_TRUE(h->room("rm_Kamp_GK"));
    h->frames(2);
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(2);
    EXPECT_EQ(h->world().first<ob_MM_Stroit>()->Stroi_Ig_1, industry + 30);
  }
}

TEST(BattleResult, TheResultShowsItsFlagRowsAndFiguresOnlyOnTheCampaignMap) {
  const struct {
    const char* what;
    std::array<int, 5> teams;
    int dictator;
    std::vector<std::string> flags;  // allies' row, then enemies'
  } cases[] = {
      {"training: two allies and two enemies",
       {1, 1, 2, 1, 2},
       0,
       {"ris_Flag_B_R", "ris_Flag_B_G", "ris_Flag_B_F", "ris_Flag_B_W", "ris_Flag_B_A"}},
      {"domination: no ally",
       {1, 2, 2, 2, 2},
       0,
       {"ris_Flag_B_R", "ris_Flag_B_G", "ris_Flag_B_W", "ris_Flag_B_F", "ris_Flag_B_A"}},
      {"liberation: the dictator's flag alone",
       {1, 2, 2, 2, 2},
       2,
       {"ris_Flag_B_R", "ris_Flag_M_G"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = game();
    start_game(*h, 1, c.teams, c.dictator);
    // Made on the battle map, where it shows nothing.
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    auto* r = h->world().create<ob_Stat_Boia>(campaign::kOff, campaign::kOff);
    r->Grab_Nauk = 321;
    h->record(true);
    h->frames(1);
    EXPECT_FALSE(h->game().canvas().drew_text("321"));
    h->record(false);
    r->Pobeda_K = 2;
    enter_campaign_map(*h);
    h->frames(2);
    commit(*h, *territory<ob_Terr_GK_Frac_1>(*h), 1);
    h->frames(20);
    h->record(true);
    h->frames(1);
    std::vector<std::string> flags;
    for (const DrawCall& d : h->game().canvas().calls())
      if (d.kind == DrawCall::Sprite && d.what.rfind("ris_Flag_", 0) == 0 &&
          (d.y == 200 || d.y == 350) && d.x >= 240 && d.x <= 420)
        flags.push_back(d.what);
    EXPECT_EQ(flags, c.flags);
    EXPECT_TRUE(h->game().canvas().drew_text("321"));
    EXPECT_TRUE(h->game().canvas().drew_text("ВРАГИ"));
    h->record(false);
  }
}

struct EndCase {
  const char* what;
  int year;
  int held;  // 0 none, 100 all, 70 the set below
  bool ends;
};

void hold(Harness& h, int held) {
  // 70 %: three territories of weight 9, four of 7 and three of 5.
  const std::set<std::string> seventy = {
      "ob_Terr_GK_USA_1",  "ob_Terr_GK_SSSR_1", "ob_Terr_GK_Germ_1", "ob_Terr_GK_USA_2",
      "ob_Terr_GK_USA_3",  "ob_Terr_GK_SSSR_2", "ob_Terr_GK_SSSR_3", "ob_Terr_GK_Germ_3",
      "ob_Terr_GK_Frac_2", "ob_Terr_GK_WB_2"};
  h.world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    t.komanda = held == 100 || (held == 70 && seventy.count(t.type().name)) ? 1 : 2;
  });
}

TEST(ControlOfTerritories, TheCampaignEndsByYearAndControl) {
  const EndCase cases[] = {
      {"no battle launched yet", 0, 100, false}, {"1914, all held", 1914, 100, false},
      {"1915, all held", 1915, 100, true},       {"1915, nothing held", 1915, 0, true},
      {"1915, 70 %", 1915, 70, false},           {"1970, 70 %", 1970, 70, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = game();
    auto* record = start_game(*h, 1, kWithGermany);
    enter_campaign_map(*h);
    h->frames(2);
    hold(*h, c.held);
    record->God_AI = c.year;
    h->frames(3);  // the player's team chooses: the recount runs every frame
    EXPECT_EQ(h->count("ob_Stat_Kampanio"), c.ends ? 1 : 0);
    EXPECT_EQ(h->count("ob_ProcPob_GK"), c.ends ? 0 : 1);
    if (c.ends) {
      EXPECT_EQ(h->world().first<ob_Stat_Kampanio>()->ProcPob, c.held);
    }
  }
}

TEST(ControlOfTerritories, TheFirstVisitCountsTheStartingTeams) {
  auto h = game();
  start_game(*h, 1, kWithGermany);
  enter_campaign_map(*h);
  h->frames(2);
  // The USSR's 23 and Germany's 21.
  EXPECT_EQ(h->world().first<ob_ProcPob_GK>()->ProcPob, 44);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 0);
}

TEST(ControlOfTerritories, NoRecountWhileAResultOrADivisionIsOnTheMap) {
  auto h = game();
  auto* record = start_game(*h, 1, kWithGermany);
  enter_campaign_map(*h);
  h->frames(2);
  commit(*h, *territory<ob_Terr_GK_Frac_1>(*h), 1);
  record->God_AI = 1970;
  auto* division = h->world().create<ob_Osn_Shtab>(1000, -500);
  h->frames(5);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 0);
  arrive(*h, 1);
  h->tap(800, 450);
  h->frames(5);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 0) << "the result is still on the map";
  h->frames(40);
  ASSERT_EQ(h->count("ob_Stat_Boia"), 0);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 0) << "a division is still on the map";
  division->destroy();
  h->frames(5);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 1);
  h->frames(10);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 1) << "one screen, whatever the later recounts";
}

// The record rides along a battle map from its start: the result's table, some 4 MB, is not
// made there, but as the result reaches the campaign map, on the threads, with no frame drawn
// meanwhile, so that the frame that first shows it some twenty frames on does not paint it.
TEST(BattleResult, TheResultsTableIsMadeAheadOnlyOnceTheResultReachesTheCampaignMap) {
  HarnessOptions o;
  o.seed = 1;
  o.make_ahead = true;
  Harness h(o);
  Assets& a = h.game().registry().assets();
  const int table = a.sprite("ris_Fon_Miss_Tab");
  const int faces = a.sprite_row(table).frames;
  const auto all_made = [&] {
    for (int f = 0; f < faces; ++f)
      if (!a.made(table, f)) return false;
    return true;
  };
  start_game(h, 1, kWithGermany);
  ASSERT_TRUE(h.room("karta_Kampain_GK_SSSR"));
  h.world().create<ob_Stat_Boia>(campaign::kOff, campaign::kOff)->Pobeda_K = 2;
  h.frames(30);
  for (int f = 0; f < faces; ++f) EXPECT_FALSE(a.made(table, f)) << "face " << f;
  enter_campaign_map(h);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!all_made() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(all_made());
}

}  // namespace
}  // namespace campaign_test
