// The campaign result screen: victory or defeat by the control of territories, the efficiency
// from both teams' losses, the bound on an early defeat, the best result kept in the settings
// file, the shutter and the restart.
#include <filesystem>
#include <fstream>

#include "campaign/campaign_result.h"
#include "campaign/rules.h"
#include "campaign_fixture.h"
#include "shell/draw_helpers.h"

namespace campaign_test {
namespace {

using campaign::Losses;

TEST(CampaignEfficiency, WeighsEachTeamsLossesAndTheDifficulty) {
  struct Case {
    const char* what;
    Losses own, enemy;
    int difficulty;
    double own_weighted, enemy_weighted;
    int efficiency;
  };
  const Losses none{};
  const Case cases[] = {
      {"10 infantry against 10 infantry and 5 medium tanks",
       {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {10, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0},
       2,
       7,
       22.5,
       129},
      {"no losses, training", none, none, 1, 1, 1, 25},
      {"no losses, confrontation", none, none, 2, 1, 1, 40},
      {"no losses, domination", none, none, 3, 1, 1, 60},
      {"no losses, liberation", none, none, 4, 1, 1, 60},
      // The tank destroyers weigh 3.2 and the guns 2.8, though their classes run the other way.
      {"one of each of the last two", none, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 3, 1, 4.2, 252},
      {"heavy losses of one's own", {0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 1}, none, 3, 43.8, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double own = campaign::weighted_losses(c.own), enemy = campaign::weighted_losses(c.enemy);
    EXPECT_DOUBLE_EQ(own, c.own_weighted);
    EXPECT_DOUBLE_EQ(enemy, c.enemy_weighted);
    EXPECT_EQ(campaign::campaign_efficiency(own, enemy, c.difficulty), c.efficiency);
  }
}

TEST(CampaignEfficiency, AnEarlyDefeatShowsNoMoreThanItsBound) {
  struct Case {
    int efficiency, year, difficulty, nation, draw, shown;
  };
  // The USSR in DOMINATION: the bound is 30 + 3 - 1 = 32.
  const Case cases[] = {{45, 1925, 3, 1, 1, 31}, {45, 1925, 3, 1, 10, 22},
                        {33, 1925, 3, 1, 4, 28}, {32, 1925, 3, 1, 4, 32},
                        {12, 1925, 3, 1, 4, 12}, {150, 1970, 3, 1, 5, 150},
                        {40, 1969, 1, 5, 2, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.efficiency) + " in " + std::to_string(c.year));
    EXPECT_EQ(campaign::defeat_efficiency(c.efficiency, c.year, c.difficulty, c.nation, c.draw),
              c.shown);
  }
}

// A game of the USSR ended on the campaign map with the counters given, the screen made as the
// control panel makes it.
struct EndScreen : ::testing::Test {
  std::unique_ptr<Harness> h;
  ob_Parametri_Games_Sxvatka* record = nullptr;

  ob_Stat_Kampanio* end(int percent, int difficulty = 2, int year = 1925, uint64_t seed = 1,
                        const std::string& data_dir = "") {
    HarnessOptions o;
    o.seed = seed;
    o.data_dir = data_dir;
    h = std::make_unique<Harness>(o);
    record = start_game(*h, 1);
    record->Slog = difficulty;
    record->God_AI = year;
    record->k1_Inf = 10;
    record->k2_Inf = 10;
    record->k2_ST = 5;
    enter_campaign_map(*h);
    auto* s = h->world().create<ob_Stat_Kampanio>(0, 0);
    s->ProcPob = percent;
    h->frames(1);
    return s;
  }
  ob_Sistem* sys() { return h->world().first<ob_Sistem>(); }
};

TEST_F(EndScreen, SeventyPercentIsAVictoryAndSixtyNineADefeat) {
  struct Case {
    int percent, outcome;
  };
  for (const Case& c : {Case{70, 1}, Case{69, 2}, Case{100, 1}, Case{0, 2}}) {
    SCOPED_TRACE(c.percent);
    ob_Stat_Kampanio* s = end(c.percent);
    EXPECT_EQ(s->Pobeda_K, c.outcome);
    EXPECT_EQ(s->k1_Vse, 10);
    EXPECT_EQ(s->k2_Vse, 15);
    EXPECT_DOUBLE_EQ(s->Effektiv_1, 7);
    EXPECT_DOUBLE_EQ(s->Effektiv_2, 22.5);
  }
}

TEST_F(EndScreen, ADefeatIn1925IsBoundAndAtTheEndOfTimeItIsNot) {
  // Computed efficiency 129 in CONFRONTATION: the bound there for the USSR is 31.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    ob_Stat_Kampanio* s = end(0, 2, 1925, seed);
    EXPECT_GE(s->Effektiv, 21);
    EXPECT_LE(s->Effektiv, 30);
  }
  EXPECT_EQ(end(0, 2, 1970)->Effektiv, 129);
  EXPECT_EQ(sys()->Save_parametri, 0) << "a defeat stores nothing";
  EXPECT_EQ(*sys()->best_result(2, 1), 0);
}

TEST_F(EndScreen, AVictoryStoresItsResultOnlyWhenItBeatsTheStoredOne) {
  struct Case {
    const char* what;
    int stored_result;  // -1: nothing stored
    bool stores;
  };
  const Case cases[] = {{"nothing stored yet", -1, true},
                        {"a smaller result", 128, true},
                        {"the same result", 129, false},
                        {"a larger result", 130, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessOptions o;
    h = std::make_unique<Harness>(o);
    const double before = c.stored_result < 0 ? 0 : best_result_scramble(c.stored_result, 2, 1);
    *sys()->best_result(2, 1) = before;
    record = start_game(*h, 1);
    record->Slog = 2;
    record->God_AI = 1930;
    record->k1_Inf = 10;
    record->k2_Inf = 10;
    record->k2_ST = 5;
    enter_campaign_map(*h);
    h->world().create<ob_Stat_Kampanio>(0, 0)->ProcPob = 85;
    // The request is taken by the settings object in the frame after the screen's first.
    h->frames(1);
    EXPECT_EQ(sys()->Save_parametri, c.stores ? 1 : 0);
    EXPECT_EQ(*sys()->best_result(2, 1), c.stores ? best_result_scramble(129, 2, 1) : before);
  }
}

TEST_F(EndScreen, ADamagedSettingsFileIsReplacedByOneThatKeepsTheVictory) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("stalvorn-end-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir + "/" + kSettingsFile, std::ios::binary);
    f << "1\n110\nnan\n-7e308\n\x01\x02garbage\n1e400\n";
  }
  end(100, 3, 1940, 1, dir);
  h->frames(2);
  h.reset();
  HarnessOptions o;
  o.data_dir = dir;
  h = std::make_unique<Harness>(o);
  // 10 infantry against 10 and 5 medium tanks in DOMINATION: 50 * 22.5 / 7 * 1.2, rounded up.
  EXPECT_EQ(best_result_decode_real(*sys()->best_result(3, 1), 3, 1), 193);
  h.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(EndScreen, TheShutterClosesIn20FramesAndOnlyThenAPressRestarts) {
  ob_Stat_Kampanio* s = end(85);
  h->frames(18);
  EXPECT_EQ(s->oborot, 0);
  h->tap(800, 450);  // the 20th frame closes it; the press came before
  EXPECT_EQ(s->oborot, 1);
  EXPECT_EQ(s->left_x_ST, -5);
  EXPECT_EQ(h->world().room(), "rm_Kamp_GK");
  h->frames(5);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 1);
  h->tap(800, 450);
  EXPECT_EQ(h->count("ob_Stat_Kampanio"), 0) << "the whole game restarted";
  EXPECT_NE(h->world().room(), "rm_Kamp_GK");
}

}  // namespace
}  // namespace campaign_test
