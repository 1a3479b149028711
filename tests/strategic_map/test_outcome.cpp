// A battle map's outcome controls: the victory bar weighing both sides once per whole turn, WORLD
// collecting an armed victory and SURRENDER held to give the battle up, each ending the map.
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "battle_control/statistics.h"
#include "divisions/autobattle.h"
#include "map_fixture.h"
#include "platform/backend.h"
#include "strategic_map/later.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

constexpr const char* kBattle = "Map_ZB_v5";
constexpr const char* kCampaign = "rm_Kamp_GK";

TEST(VictoryBar, PercentOfBothSidesStrengthAndItsColour) {
  struct Case {
    int side_1, side_2, percent, colour;
  };
  const int red = make_colour(221, 34, 34), yellow = make_colour(245, 255, 66);
  const int light_green = make_colour(105, 225, 102), green = make_colour(21, 155, 21);
  const Case cases[] = {
      {300, 100, 75, light_green}, {301, 100, 76, green},
      {0, 0, 50, yellow},          {0, 40, 0, red},
      {40, 0, 100, green},         {30, 70, 30, red},
      {31, 69, 31, yellow},        {54, 46, 54, yellow},
      {55, 45, 55, light_green},   {1, 1000, 1, red},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sm::victory_percent(c.side_1, c.side_2), c.percent) << c.side_1 << ":" << c.side_2;
    EXPECT_EQ(sm::victory_band_colour(c.percent), c.colour) << c.percent;
  }
}

struct Outcome : ::testing::Test {
  DataDir d;
  std::unique_ptr<Harness> h = game(d);
  ob_Parametri_Games_Sxvatka* record = nullptr;

  World& w() { return h->world(); }
  void enter() {
    record = enter_map(*h, kBattle);
    record->Igrok_Atak = 1;
  }
  ob_Osn_Shtab* division(int side, int strength) {
    auto* d = w().create<ob_Osn_Shtab>(-900, -900);
    d->Igrok = side;
    d->Max_Vess = strength;
    return d;
  }
  ob_MM_Procent_Pobedi* bar() { return w().first<ob_MM_Procent_Pobedi>(); }
  ob_Pobeda_VGK* victory() { return w().first<ob_Pobeda_VGK>(); }
  int outcome() { return sm::later::Pobeda_K.get(w(), -1); }
  // The player's End Turn, then the computer's whole turn (its divisions here never answer its
  // poll): the sums are rebuilt when the turn comes back.
  void whole_turn() {
    ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
    for (int i = 0; i < 400 && record->Igrok == 2; ++i) h->frames(1);
    ASSERT_EQ(record->Igrok, 1);
  }
  // The centre of a bar button on the screen.
  template <class T>
  std::pair<double, double> at() {
    T* b = w().first<T>();
    return {b->x - w().view.x, b->y - w().view.y};
  }
};

TEST_F(Outcome, TheFirstRebuildOfTheSumsDecidesOnlyWhatItCan) {
  struct Case {
    const char* what;
    int side_1, side_2;
    int percent;
    bool armed;
  };
  const Case cases[] = {
      {"the enemy has no division", 100, 0, 100, true},
      {"three to one", 300, 100, 75, false},
      {"even", 120, 120, 50, false},
      {"the player has no strength: the bar is never evaluated", 0, 100, 50, false},
      {"nobody has a division", 0, 0, 50, false},
  };
  for (const Case& c : cases) {
    DataDir dir;
    h.reset();
    h = game(dir);
    enter();
    if (c.side_1 > 0) division(1, c.side_1);
    if (c.side_2 > 0) division(2, c.side_2);
    h->frames(5);
    EXPECT_EQ(bar()->Proc_Pob, 50) << c.what << ": not before the first whole turn";
    whole_turn();
    h->frames(2);
    EXPECT_EQ(bar()->Proc_Pob, c.percent) << c.what;
    EXPECT_EQ(victory()->Aktiv_P, c.armed ? 1 : 0) << c.what;
    EXPECT_EQ(w().count<ob_AI_Game_2>(), c.armed ? 0 : 1) << c.what;
    EXPECT_EQ(w().room(), kBattle) << c.what;
  }
}

TEST_F(Outcome, AWonMapBlinksWorldTurnsWithoutTheComputerAndEndsOnWorld) {
  enter();
  division(1, 200);
  auto* enemy = division(2, 80);
  whole_turn();
  h->frames(1);
  EXPECT_EQ(bar()->Proc_Pob, 72);
  // WORLD is inert before the victory is armed.
  auto [wx, wy] = at<ob_Pobeda_VGK>();
  h->tap(wx, wy);
  EXPECT_EQ(w().room(), kBattle);
  enemy->destroy();
  whole_turn();
  h->frames(1);
  EXPECT_EQ(bar()->Proc_Pob, 100);
  EXPECT_EQ(victory()->Aktiv_P, 1);
  EXPECT_EQ(victory()->izobr, spr(sm::art::kIconWorld));
  EXPECT_EQ(w().count<ob_AI_Game_2>(), 0) << "the computer player left in its next frame";
  // The colour phase changes every 37 frames.
  std::vector<int> flips;
  for (int f = 1; f <= 80; ++f) {
    const int before = victory()->blink_phase;
    h->frames(1);
    if (victory()->blink_phase != before) flips.push_back(f);
  }
  ASSERT_EQ(flips.size(), 2u);
  EXPECT_EQ(flips[1] - flips[0], 37);
  // End Turn now passes whole turns at once.
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
  EXPECT_EQ(record->Igrok, 1);
  // The victory is collected on a press.
  h->press(wx, wy);
  EXPECT_EQ(w().room(), kCampaign);
  EXPECT_EQ(outcome(), 1);
  EXPECT_FALSE(w().room_persistent(kBattle)) << "a later battle there builds the map afresh";
}

TEST_F(Outcome, ThePlayersLastDivisionLostEndsTheMapInDefeatOnceTheMainBarIsShown) {
  enter();
  auto* ours = division(1, 150);
  division(2, 150);
  whole_turn();
  h->frames(1);
  EXPECT_EQ(bar()->Proc_Pob, 50);
  ours->destroy();
  // The computer's turn would end on the main page; without it the army page stays up.
  w().first<ob_AI_Game_2>()->Aktiv_DAI = 2;
  hub(*h)->Aktiv_M = sm::kPageArmy;
  whole_turn();
  h->frames(5);
  EXPECT_EQ(w().room(), kBattle) << "not decided while the army page is shown";
  hub(*h)->Aktiv_M = sm::kPageMain;
  h->frames(1);
  EXPECT_EQ(w().room(), kCampaign);
  EXPECT_EQ(outcome(), 2);
  EXPECT_FALSE(w().room_persistent(kBattle));
}

TEST_F(Outcome, TheSumsAreReadOnlyOnceEveryDivisionHasAdded) {
  // The enemy's division arrives travelling, so it updates before the map's own objects and adds
  // its strength a frame after the player's division, which updates after End Turn.
  h->world().create<ob_Parametri_Games_Sxvatka>(0, 0)->Aktiv_Perexod = 0;
  auto* enemy = w().create<ob_Osn_Shtab>(-900, -900);
  enemy->Igrok = 2;
  enemy->Max_Vess = 100;
  enemy->persistent = true;
  ASSERT_TRUE(h->room(kBattle));
  record = w().first<ob_Parametri_Games_Sxvatka>();
  record->SXVATKA = 0;
  record->Igrok = 1;
  record->Igrok_Atak = 1;
  h->frames(1);
  division(1, 100);
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
  w().first<ob_MM_Konec_Xoda>()->Signal_AI = 1;
  for (int f = 0; f < 5; ++f) {
    h->frames(1);
    EXPECT_NE(bar()->Proc_Pob, 100) << "frame " << f;
  }
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(bar()->Proc_Pob, 50);
  EXPECT_EQ(victory()->Aktiv_P, 0);
  EXPECT_EQ(w().count<ob_AI_Game_2>(), 1);
}

// The bar from real divisions, built from their models off the map and riding to their arrival
// points: after each whole turn it holds what each side's divisions weigh, and with the enemy's
// last division gone it reaches 100 % and WORLD takes the win.
TEST_F(Outcome, TheBarWeighsTheRealDivisionsOfBothSides) {
  DataDir dir;
  h.reset();
  h = game(dir, false);
  enter();
  w().first<ob_Sistem>()->Avtoboi_ZB = 1;
  const int models[3][3] = {{183, 186, 161}, {161, 183, 186}, {186, 161, 183}};
  std::vector<::ob_Osn_Shtab*> all;
  for (int k = 0; k < 3; ++k) {
    auto* d = w().create<::ob_Osn_Div_Tank>(-2000.0 - 1000 * k, -2000);
    d->id_1_div = models[k][0], d->id_2_div = models[k][1], d->id_3_div = models[k][2];
    d->Igrok = k < 2 ? 1 : 2;
    all.push_back(d);
  }
  auto arrived = [&] {
    return std::all_of(all.begin(), all.end(),
                       [](const ::ob_Osn_Shtab* d) { return d->Aktiv_Perexod == 3; });
  };
  for (int f = 0; f < 600 && !arrived(); ++f) h->frames(1);
  ASSERT_TRUE(arrived());
  auto sides = [&] {
    std::array<int, 2> sum{0, 0};
    w().each<::ob_Osn_Shtab>([&](::ob_Osn_Shtab& d) {
      if (d.Aktiv_D == 0) sum[static_cast<size_t>(d.Igrok - 1)] += d.Max_Vess;
    });
    return sum;
  };
  // The computer's half of a real turn takes its divisions' walks.
  auto real_turn = [&] {
    ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
    h->frames(1);
    for (int i = 0; i < 6000 && (record->Igrok != 1 || hub(*h)->Aktiv_Blok != 0 ||
                                 w().count<ob_Osn_Avtoboi>() > 0);
         ++i)
      h->frames(1);
    ASSERT_EQ(record->Igrok, 1);
    h->frames(2);
  };
  real_turn();
  const std::array<int, 2> weighed = sides();
  ASSERT_GT(weighed[0], 0);
  ASSERT_GT(weighed[1], 0);
  EXPECT_EQ(bar()->Max_Vess_G1, weighed[0]);
  EXPECT_EQ(bar()->Max_Vess_G2, weighed[1]);
  EXPECT_EQ(bar()->Proc_Pob, sm::victory_percent(weighed[0], weighed[1]));
  EXPECT_EQ(victory()->Aktiv_P, 0);

  all[2]->destroy();
  real_turn();
  EXPECT_EQ(bar()->Max_Vess_G1, sides()[0]);
  EXPECT_EQ(bar()->Max_Vess_G2, 0);
  EXPECT_EQ(bar()->Proc_Pob, 100);
  ASSERT_EQ(victory()->Aktiv_P, 1);
  auto [wx, wy] = at<ob_Pobeda_VGK>();
  h->press(wx, wy);
  EXPECT_EQ(w().room(), kCampaign);
  EXPECT_EQ(outcome(), 1);
}

TEST_F(Outcome, SurrenderFiresOnTheThirtySecondFrameHeldAndAShortHoldDrainsAway) {
  struct Hold {
    int held, idle;  // frames held (the press's own included), then frames let go
  };
  struct Case {
    std::vector<Hold> holds;
    bool surrendered;
    int left;  // the count afterwards, while still on the map
  };
  const Case cases[] = {
      {{{31, 0}}, false, 150},          {{{32, 0}}, true, 0},   {{{20, 5}, {18, 0}}, true, 0},
      {{{20, 5}, {17, 0}}, false, 150}, {{{10, 40}}, false, 0},
  };
  for (const Case& c : cases) {
    DataDir dir;
    h.reset();
    h = game(dir);
    enter();
    const auto [sx, sy] = at<ob_MM_Otstup_GK>();
    for (const Hold& hold : c.holds) {
      h->hold(sx, sy, hold.held - 1);
      h->frames(hold.idle);
    }
    EXPECT_EQ(w().room(), c.surrendered ? kCampaign : kBattle) << c.holds.size();
    if (c.surrendered) {
      EXPECT_EQ(outcome(), 2);
    } else {
      EXPECT_EQ(w().first<ob_MM_Otstup_GK>()->Taim_Sdat, c.left);
    }
  }
}

TEST_F(Outcome, TheControlsUnderTheClosedStatisticsDoNotAct) {
  enter();
  division(1, 100);
  whole_turn();
  h->frames(1);
  ASSERT_EQ(victory()->Aktiv_P, 1);
  // Back from a tactical battle: the statistics close over the map.
  w().create<ob_Statist_Boia>(0, 0);
  h->frames(25);
  ASSERT_EQ(w().first<ob_Statist_Boia>()->oborot, 1);
  const auto [sx, sy] = at<ob_MM_Otstup_GK>();
  h->hold(sx, sy, 40);
  EXPECT_EQ(w().room(), kBattle);
  EXPECT_EQ(w().first<ob_MM_Otstup_GK>()->Taim_Sdat, 0);
  // The release opened the doors; while they open, WORLD is still out of reach.
  ASSERT_EQ(w().first<ob_Statist_Boia>()->oborot, 2);
  const auto [vx, vy] = at<ob_Pobeda_VGK>();
  h->press(vx, vy);
  EXPECT_EQ(w().room(), kBattle);
  // Once they have parted, the victory is collected.
  h->frames(20);
  ASSERT_EQ(w().count<ob_Statist_Boia>(), 0);
  h->press(vx, vy);
  EXPECT_EQ(w().room(), kCampaign);
}

// A battle map leads to the campaign map only at its end: the campaign map's pictures are let go
// while its battle goes on and made again, with their textures, as the end nears, so that the
// campaign map finds every one made before its first frame; every screen on the way is the one a
// game that makes everything on first use shows. Each way a map ends: WORLD collecting a victory,
// SURRENDER held (after a short press that let go), and the bar falling to nothing once side 1's
// last division is gone.
TEST(OutcomePictures, TheCampaignMapsPicturesAreLetGoUntilTheBattleMapsEndNears) {
  enum class End { Victory, Surrender, Defeat };
  struct Case {
    const char* what;
    End end;
  };
  const Case cases[] = {
      {"victory", End::Victory}, {"surrender", End::Surrender}, {"defeat", End::Defeat}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<uint32_t>> shots[2];
    int waited = 0;  // frames the game making ahead waited for them; the other runs as many
    for (bool ahead : {true, false}) {
      SCOPED_TRACE(ahead ? "made ahead" : "made on first use");
      DataDir dir;
      HarnessOptions o;
      o.data_dir = dir.path();
      o.registration = register_with_stand_ins;
      o.make_ahead = ahead;
      Harness h(o);
      h.game().canvas().set_raster(true);
      World& w = h.world();
      Assets& a = h.game().registry().assets();
      const Backend& b = *h.game().canvas().backend();
      const std::vector<int> pictures = a.held_near(kCampaign);
      ASSERT_FALSE(pictures.empty());
      const auto kept = [&](int id, int f) {
        bool k = false;
        return b.texture_bytes(id, f, &k) > 0 && k;
      };
      // Each frame held as its pixels or its kept texture, and those drawn straight kept.
      const auto all_ready = [&] {
        for (int id : pictures)
          for (int f = 0; f < a.sprite_row(id).frames; ++f)
            if (a.held_as_pixels(id) ? !a.holds_pixels(id, f) : !kept(id, f)) return false;
        return true;
      };
      const auto none_held = [&] { return all_let_go(h, pictures); };
      auto* record = enter_map(h, kBattle);
      record->Igrok_Atak = 1;
      const auto division = [&](int side, int strength) {
        auto* d = w.create<ob_Osn_Shtab>(-900, -900);
        d->Igrok = side;
        d->Max_Vess = strength;
        return d;
      };
      auto* own = division(1, 100);
      if (c.end != End::Victory) division(2, 100);
      const auto whole_turn = [&] {
        ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(h));
        for (int i = 0; i < 400 && record->Igrok == 2 && w.room() == kBattle; ++i) h.frames(1);
      };
      const auto at = [&](Instance* i) { return std::pair{i->x - w.view.x, i->y - w.view.y}; };
      const auto [sx, sy] = at(w.first<ob_MM_Otstup_GK>());
      h.frames(30);
      if (ahead) {
        EXPECT_TRUE(none_held()) << "while the battle goes on";
      }
      if (c.end == End::Defeat) {
        whole_turn();
        h.frames(2);
        ASSERT_EQ(w.first<ob_MM_Procent_Pobedi>()->Proc_Pob, 50);
        if (ahead) {
          EXPECT_TRUE(none_held()) << "the bar even";
        }
        own->destroy();
        h.frames(1);
      } else if (c.end == End::Victory) {
        whole_turn();
        h.frames(1);
        ASSERT_EQ(w.first<ob_Pobeda_VGK>()->Aktiv_P, 1);
      } else {
        h.hold(sx, sy, 4);
      }
      ASSERT_EQ(w.room(), kBattle);
      shots[ahead].push_back(h.screen_pixels());
      if (ahead) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!all_ready() && std::chrono::steady_clock::now() < give_up) h.frames(1), ++waited;
        EXPECT_TRUE(all_ready()) << "as the end nears";
      } else {
        h.frames(waited);
      }
      shots[ahead].push_back(h.screen_pixels());
      if (c.end == End::Victory) {
        const auto [vx, vy] = at(w.first<ob_Pobeda_VGK>());
        h.press(vx, vy);
      } else if (c.end == End::Surrender) {
        h.hold(sx, sy, 31);
      } else {
        whole_turn();
      }
      ASSERT_EQ(w.room(), kCampaign);
      // The campaign map's first frame is still to come.
      if (ahead) {
        EXPECT_TRUE(all_ready()) << "on the way to the campaign map";
      }
      for (int n : {1, 30}) {
        h.frames(n);
        shots[ahead].push_back(h.screen_pixels());
      }
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    for (size_t i = 0; i < shots[0].size(); ++i)
      EXPECT_TRUE(shots[0][i] == shots[1][i]) << "screen " << i;
  }
}

}  // namespace
}  // namespace map_test
