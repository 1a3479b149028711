// One global-map campaign played the way a player plays it, on the real rooms: the menu's
// scenario and nation, the first attack chosen on the campaign map, a division hired in the
// capital and sent from the battle page of the battle year, the battle map and the computer's
// attack on it, the tactical battle, the way back and the battle's result applied on the
// campaign map, the computer's attacks of the following years, and the campaign's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "campaign/battle_page.h"
#include "campaign/battle_result.h"
#include "campaign/campaign_result.h"
#include "campaign/map_room.h"
#include "campaign/territories.h"
#include "campaign/tutorial.h"
#include "campaign/world_panel.h"
#include "cities/city.h"
#include "divisions/autobattle.h"
#include "divisions/division.h"
#include "divisions/markers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"
#include "strategic_map/structures.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

struct CampaignRoad : ::testing::Test {
  Harness h;
  World& w() { return h.world(); }
  ob_Parametri_Games_Sxvatka* record() { return w().first<ob_Parametri_Games_Sxvatka>(); }
  ob_MM_obnovit* bar() { return w().first<ob_MM_obnovit>(); }

  // Runs frames until the condition holds; false when it never did within the limit.
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      h.frames(1);
    }
    return done();
  }
  // Taps an instance where it stands on the screen (the view moved over it first when it is
  // off the screen, as a player's drag would).
  void tap(const Instance* i) {
    ASSERT_NE(i, nullptr);
    View& v = w().view;
    if (i->x < v.x || i->x >= v.x + v.w || i->y < v.y || i->y >= v.y + v.h) {
      const double vx = v.x, vy = v.y;
      const double tx = std::clamp(i->x - 800, 0.0, std::max(0.0, w().room_width() - v.w));
      const double ty = std::clamp(i->y - 450, 0.0, std::max(0.0, w().room_height() - v.h));
      h.drag(800, 450, 800 - (tx - vx), 450 - (ty - vy), 10);
    }
    h.tap(i->x - v.x, i->y - v.y);
  }
  template <class T>
  void tap() {
    tap(w().first<T>());
  }
  ob_Osn_Shtab* own_division() {
    ob_Osn_Shtab* found = nullptr;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (!found && d.Igrok == 1) found = &d;
    });
    return found;
  }
  // Past the first run's language and sound questions, the menu on `page`, its planks in.
  void open_menu_page(const char* page) {
    h.tap(560, 700);
    h.frames(1);
    h.tap(1040, 700);
    h.frames(60);
    ASSERT_TRUE(h.set("ob_Sozdanie_Game", "Menu", page));
    ASSERT_TRUE(h.set("ob_Osn_MenuDelo", "Aktiv", "1"));
    h.frames(60);
  }
  // The menu's scenario and nation, the first attack chosen, a division hired in the capital
  // and sent from the battle page of the battle year, up to the battle map.
  void reach_battle_map() {
    // The modes page (no control of the top page opens it in this edition), GLOBAL MAP,
    // DOMINATION and the USSR.
    open_menu_page("2");
    if (HasFatalFailure()) return;
    h.tap(1425, 155);
    h.frames(50);
    h.tap(1425, 475);
    h.frames(50);
    h.tap(1425, 155);
    ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 300));
    h.frames(5);
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(record()->Slog, 3);
    EXPECT_EQ(record()->Koord_Map, 101);

    // End Turn before the first attack opens the world panel; MAP leads to the campaign map.
    tap<ob_MM_Konec_Xoda>();
    h.frames(3);
    ASSERT_EQ(w().count<ob_Kontr_World_Terr>(), 1);
    h.press(w().first<ob_Osn_KonPer>()->x - w().view.x, w().first<ob_Osn_KonPer>()->y - w().view.y);
    ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 60));
    h.frames(40);
    auto* target = w().first<ob_Terr_GK_Germ_1>();
    ASSERT_NE(target, nullptr);
    tap(target);
    h.frames(90);
    EXPECT_EQ(record()->Igrok_Atak, 1);
    tap<ob_Nazad_GK>();
    ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 60));
    h.frames(3);
    tap<ob_Osn_Kon_Otm>();
    h.frames(5);
    ASSERT_EQ(w().count<ob_Kontr_World_Terr>(), 0);

    // A tank division hired in the capital: its models join it there, and it forms by next turn.
    tap(capital());
    h.frames(5);
    ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
    hired = w().create<ob_Osn_Div_Tank>(0, 0);
    hired->id_1_div = 183;
    hired->id_2_div = 186;
    hired->id_3_div = 161;
    hired->Igrok = 1;
    h.frames(20);
    tap<ob_MM_NAZAD>();
    h.frames(10);
    ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);

    // Turns pass until the battle year opens the battle page.
    for (int turn = 0; turn < 40 && bar()->Aktiv_M != strategic_map::kPageBattle; ++turn) {
      tap<ob_MM_Konec_Xoda>();
      h.frames(20);
    }
    ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
    tap<ob_Miss_Div1>();
    h.frames(2);
    tap(capital());  // the division stands in the city
    h.frames(3);
    const int strength = hired->Max_Vess;
    EXPECT_GT(strength, 0);
    EXPECT_EQ(w().first<ob_Miss_Div1>()->Sila, strength);
    science_pool = w().first<ob_MM_Nauka>()->Nauk_Ig_1;
    industry_pool = w().first<ob_MM_Stroit>()->Stroi_Ig_1;
    army_pool = w().first<ob_MM_Naim_Div>()->Ress_Ig_1;
    tap<ob_Miss_Vstup_V_Boi>();

    // The campaign map builds the computer's divisions and the game moves on to a battle map, the
    // player's division with it.
    ASSERT_TRUE(until([&] { return w().count<ob_Zagr_ZB>() == 1; }, 400));
    h.frames(5);
  }
  // One step of the player's division toward a goal: it is selected and takes the move marker
  // nearest the goal, a hex stood on before only when nothing else is offered (the way round
  // what blocks the straight line). False when it has no move left.
  std::set<std::pair<long, long>> visited;
  static double dist(const Instance& a, const Instance& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }
  bool step_towards(const Instance& goal) {
    ob_Osn_Shtab* own = own_division();
    if (!own) return false;
    tap(own);
    h.frames(3);
    visited.insert({std::lround(own->x), std::lround(own->y)});
    auto score = [&](const ob_Osn_Znach_G& m) {
      const bool seen = visited.count({std::lround(m.x), std::lround(m.y)}) > 0;
      return dist(m, goal) + (seen ? 100000 : 0);
    };
    ob_Osn_Znach_G* best = nullptr;
    w().each<ob_Osn_Znach_G>([&](ob_Osn_Znach_G& m) {
      if (!best || score(m) < score(*best)) best = &m;
    });
    if (!best) return false;
    tap(best);
    return until([&] { return record()->Igrok == 1 && bar()->Aktiv_Blok == 0; }, 600);
  }
  int science_pool = 0, industry_pool = 0, army_pool = 0;
  // From the campaign map back to the national map, where the battle's loot is then in the pools
  // (the pools as they stood when the division was sent, plus the loot).
  void expect_home_with_loot(int science, int industry, int army) {
    tap<ob_Nazad_GK>();
    ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 60));
    h.frames(3);
    EXPECT_EQ(w().first<ob_MM_Nauka>()->Nauk_Ig_1, science_pool + science);
    EXPECT_EQ(w().first<ob_MM_Stroit>()->Stroi_Ig_1, industry_pool + industry);
    EXPECT_EQ(w().first<ob_MM_Naim_Div>()->Ress_Ig_1, army_pool + army);
  }
  ob_Osn_Div_Tank* hired = nullptr;
  ob_Osn_Gorod* capital() {
    ob_Osn_Gorod* found = nullptr;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& c) {
      if (!found && c.Igrok == 1) found = &c;
    });
    return found;
  }
};

TEST_F(CampaignRoad, FromTheScenarioChoiceToTheCampaignsEnd) {
  reach_battle_map();
  if (HasFatalFailure()) return;
  ob_Osn_Shtab* own = own_division();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Aktiv_Perexod, 3) << "the division reached its arrival point";
  int enemies = 0;
  w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { enemies += d.Igrok == 2; });
  EXPECT_GT(enemies, 0);

  // Turns on the battle map until the computer's divisions reach the player's and one attacks:
  // the game goes into the tactical battle.
  auto in_battle = [&] { return w().count("ob_FZB_7") == 1; };
  for (int turn = 0; turn < 30 && !in_battle(); ++turn) {
    if (record()->Igrok == 1 && bar()->Aktiv_Blok == 0 && w().first<ob_MM_Konec_Xoda>())
      tap<ob_MM_Konec_Xoda>();
    until(in_battle, 400);
  }
  ASSERT_TRUE(in_battle());
  h.frames(60);
  EXPECT_EQ(own_division()->Aktiv_Ob, 2) << "the computer attacked the player's division";

  // The player gives the fight up; the game returns to the battle map without the division.
  auto players_turn = [&] { return h.get("ob_IV_Obnovit", "funkc") == "0"; };
  ASSERT_TRUE(until(players_turn, 4000)) << "the computer's first turn in the battle ended";
  h.frames(5);
  ASSERT_TRUE(h.hold_on("ob_FZB_6", 35));
  ASSERT_TRUE(until([&] { return w().count<ob_Zagr_ZB>() == 1; }, 600));
  h.frames(5);
  ASSERT_EQ(w().count("ob_Statist_Boia"), 1) << "the battle's statistics on the battle map";
  EXPECT_NE(own_division(), nullptr) << "the beaten division waits for the statistics";
  ASSERT_TRUE(until([&] { return h.get("ob_Statist_Boia", "oborot") == "1"; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().count("ob_Statist_Boia") == 0; }, 120));
  h.frames(30);
  EXPECT_EQ(own_division(), nullptr) << "the division that gave up is gone";
  auto* result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Pobeda_K, 0);
  const int science = result->Grab_Nauk, industry = result->Grab_Str, army = result->Grab_Arm;

  // With no division of the player's left the victory bar falls to nothing: the battle map is
  // lost and the game goes back to the campaign map, where the result is shown, dismissed and
  // applied.
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 600));
  result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Pobeda_K, 2);
  ASSERT_TRUE(until([&] { return result->oborot == 1; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().count<ob_Stat_Boia>() == 0; }, 60));
  EXPECT_EQ(w().count<ob_Peredat_Res_Igrok>(), 1);
  EXPECT_EQ(w().first<ob_Terr_GK_Germ_1>()->komanda, 2) << "the attack failed";
  // The enemy won, so the computer chooses the next battle's territory.
  ASSERT_TRUE(until([&] { return w().first<AI_GK>()->Aktiv_Xod_AI == 2; }, 200));
  EXPECT_EQ(record()->Igrok_Atak, 2);

  // Back on the national map the battle's loot is paid once into the pools.
  ASSERT_TRUE(until([&] { return w().first<ob_Nazad_GK>()->x > 0; }, 200));
  auto* carrier = w().first<ob_Peredat_Res_Igrok>();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->Grab_Nauk, science);
  EXPECT_EQ(carrier->Grab_Str, industry);
  EXPECT_EQ(carrier->Grab_Arm, army);
  expect_home_with_loot(science, industry, army);
  if (HasFatalFailure()) return;
  EXPECT_EQ(w().count<ob_Peredat_Res_Igrok>(), 0);

  // The next battle year: the computer attacks this time. With no division to send the player
  // holds Surrender; the lost defence is applied on the campaign map and the territory the
  // computer attacked changes hands.
  const int next_year = w().first<ob_Osn_GK_Miss>()->Data_Bitvi;
  EXPECT_GE(next_year, 1917);
  EXPECT_LE(next_year, 1919);
  for (int turn = 0; turn < 40 && bar()->Aktiv_M != strategic_map::kPageBattle; ++turn) {
    tap<ob_MM_Konec_Xoda>();
    h.frames(20);
  }
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  EXPECT_EQ(w().first<ob_MM_Vremia_Game>()->God, next_year);
  ob_Osn_Terr_GK* attacked = nullptr;
  ASSERT_TRUE(h.hold_on("ob_Miss_Vstup_V_Boi", 31));
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 120));
  w().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    if (t.Aktivir_Ataka != 0 && t.komanda == 1) attacked = &t;
  });
  ASSERT_NE(attacked, nullptr) << "the computer's target is one of the player's territories";
  result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Pobeda_K, 2);
  ASSERT_TRUE(until([&] { return result->oborot == 1; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().count<ob_Stat_Boia>() == 0; }, 60));
  EXPECT_EQ(attacked->komanda, 2) << "the lost defence gave the territory up";
  EXPECT_EQ(record()->God_AI, next_year);

  // Each lost defence costs a territory; the battle years go on until the player's team holds
  // nothing and the campaign ends in defeat on its result screen.
  for (int battle = 0; battle < 6 && w().count<ob_Stat_Kampanio>() == 0; ++battle) {
    ASSERT_TRUE(
        until([&] { return w().count<ob_Stat_Kampanio>() == 1 || w().first<ob_Nazad_GK>()->x > 0; },
              300));
    if (w().count<ob_Stat_Kampanio>() == 1) break;
    tap<ob_Nazad_GK>();
    ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 60));
    h.frames(3);
    for (int turn = 0; turn < 40 && bar()->Aktiv_M != strategic_map::kPageBattle; ++turn) {
      tap<ob_MM_Konec_Xoda>();
      h.frames(20);
    }
    ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
    ASSERT_TRUE(h.hold_on("ob_Miss_Vstup_V_Boi", 31));
    ASSERT_TRUE(until(
        [&] { return w().count<ob_Stat_Boia>() == 1 && w().first<ob_Stat_Boia>()->oborot == 1; },
        120));
    h.tap(800, 450);
    ASSERT_TRUE(until([&] { return w().count<ob_Stat_Boia>() == 0; }, 60));
  }
  ASSERT_TRUE(until([&] { return w().count<ob_Stat_Kampanio>() == 1; }, 300));
  auto* end = w().first<ob_Stat_Kampanio>();
  EXPECT_EQ(end->ProcPob, 0);
  ASSERT_TRUE(until([&] { return end->oborot == 1; }, 120));
  EXPECT_EQ(end->Pobeda_K, 2);
  int held = 0;
  w().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) { held += t.komanda == 1; });
  EXPECT_EQ(held, 0);
  // Its tap ends the game: the main menu again, with no game running.
  h.tap(800, 450);
  EXPECT_TRUE(until([&] { return w().count("ob_Sozdanie_Game") == 1; }, 300));
  EXPECT_EQ(w().count<ob_Osn_Terr_GK>(), 0);
}

// The player wins: every computer division that attacks is beaten in its tactical battle (the
// computer's battle HQ shot down through the battle's own hit points) and leaves the battle map;
// with the enemy gone the victory bar reaches 100 %, WORLD takes the win to the campaign map, the
// territory is captured and the battle's loot is paid into the pools.
TEST_F(CampaignRoad, BeatingEveryAttackWinsTheBattleMapAndTheTerritory) {
  reach_battle_map();
  if (HasFatalFailure()) return;
  auto enemies = [&] {
    int n = 0;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { n += d.Igrok == 2; });
    return n;
  };
  ASSERT_GT(enemies(), 0);
  auto in_battle = [&] { return w().count("ob_FZB_7") == 1; };
  auto map_players_turn = [&] {
    return !in_battle() && w().count<ob_Zagr_ZB>() == 1 && record()->Igrok == 1 &&
           bar()->Aktiv_Blok == 0 && w().first<ob_MM_Konec_Xoda>() != nullptr;
  };
  for (int battle = 0; battle < 6 && enemies() > 0; ++battle) {
    const int before = enemies();
    SCOPED_TRACE(testing::Message() << "battle " << battle << ", enemies " << before);
    // The player goes at the nearest computer division and attacks it once next to it, unless
    // one attacks first.
    for (int turn = 0; turn < 30 && !in_battle(); ++turn) {
      if (map_players_turn()) {
        ob_Osn_Shtab* nearest = nullptr;
        w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
          if (d.Igrok == 2 &&
              (!nearest || dist(d, *own_division()) < dist(*nearest, *own_division())))
            nearest = &d;
        });
        for (int step = 0; nearest && step < 6 && !in_battle(); ++step) {
          tap(own_division());
          h.frames(3);
          if (w().count<ob_Osn_Znach_At>() > 0) {
            h.hold_on("ob_Osn_Znach_At", 1);
            until(in_battle, 400);
            break;
          }
          tap(own_division());  // deselected again: the step selects it afresh
          h.frames(2);
          if (!step_towards(*nearest)) break;
        }
        if (!in_battle() && map_players_turn()) tap<ob_MM_Konec_Xoda>();
      }
      until(in_battle, 400);
    }
    ASSERT_TRUE(in_battle()) << "the two sides met";
    h.frames(30);
    // The side the battle computer plays is the computer's; its HQ falls.
    const int enemy_side = w().count<ob_AI_Atak>() > 0 ? 1 : 2;
    ASSERT_TRUE(until([&] { return battle::battle_hq(w(), enemy_side) != nullptr; }, 600));
    battle::battle_hq(w(), enemy_side)->HP = 0;
    ASSERT_TRUE(until([&] { return w().count<ob_Zagr_ZB>() == 1; }, 3000));
    h.frames(5);
    ASSERT_EQ(w().count("ob_Statist_Boia"), 1);
    ASSERT_TRUE(until([&] { return h.get("ob_Statist_Boia", "oborot") == "1"; }, 60));
    h.tap(800, 450);
    ASSERT_TRUE(until([&] { return w().count("ob_Statist_Boia") == 0; }, 120));
    h.frames(30);
    ASSERT_NE(own_division(), nullptr) << "the winner stays on the map";
    EXPECT_EQ(enemies(), before - 1) << "the beaten division is gone";
  }
  ASSERT_EQ(enemies(), 0);

  // The victory bar weighs the sides once per whole turn: then WORLD stands armed.
  auto* world_button = w().first<ob_Pobeda_VGK>();
  ASSERT_NE(world_button, nullptr);
  for (int turn = 0; turn < 3 && world_button->Aktiv_P != 1; ++turn) {
    ASSERT_TRUE(until(map_players_turn, 3000));
    tap<ob_MM_Konec_Xoda>();
    until([&] { return world_button->Aktiv_P == 1 && map_players_turn(); }, 3000);
  }
  ASSERT_EQ(world_button->Aktiv_P, 1);
  EXPECT_EQ(w().first<ob_MM_Procent_Pobedi>()->Proc_Pob, 100);
  tap(world_button);

  // The campaign map shows the win, and its dismissal captures the territory.
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 600));
  auto* result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Pobeda_K, 1);
  const int loot_science = result->Grab_Nauk, loot_industry = result->Grab_Str,
            loot_army = result->Grab_Arm;
  ASSERT_TRUE(until([&] { return result->oborot == 1; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().count<ob_Stat_Boia>() == 0; }, 60));
  EXPECT_EQ(w().first<ob_Terr_GK_Germ_1>()->komanda, 1) << "the territory is the player's";
  EXPECT_EQ(w().count<ob_Peredat_Res_Igrok>(), 1);

  // The winner chooses the next attack: one of the enemy's territories it can reach.
  h.frames(40);
  EXPECT_EQ(w().first<AI_GK>()->Aktiv_Xod_Igrok, 1);
  std::vector<ob_Osn_Terr_GK*> enemy_land;
  w().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    if (t.komanda == 2) enemy_land.push_back(&t);
  });
  for (ob_Osn_Terr_GK* t : enemy_land) {
    if (w().first<AI_GK>()->Aktiv_Xod_Igrok != 1) break;
    tap(t);
    h.frames(5);
  }
  h.frames(90);
  EXPECT_EQ(record()->Igrok_Atak, 1);

  // Back on the national map the loot is paid into the pools.
  ASSERT_TRUE(until([&] { return w().first<ob_Nazad_GK>()->x > 0; }, 200));
  expect_home_with_loot(loot_science, loot_industry, loot_army);
}

// On the battle map the player's division walks, hex by hex over its turns, onto one of the
// defending enemy's structures and plunders it: the stores fly to the bar's loot counters turn by
// turn until nothing is left, and once the battle map is given up the campaign pays that loot
// into the pools. Auto-battle keeps the computer's attacks off the tactical battle.
TEST_F(CampaignRoad, APlunderedEnemyStructurePaysItsStoresIntoThePools) {
  reach_battle_map();
  if (HasFatalFailure()) return;
  tap<ob_MM_Menu>();
  h.frames(3);
  tap<ob_MM_Avtoboi>();
  h.frames(3);
  tap<ob_MM_NAZAD>();
  h.frames(3);
  ob_Osn_Shtab* own = own_division();
  ASSERT_NE(own, nullptr);
  const int own_id = own->id();
  ob_Osn_Vnech_Stroi* target = nullptr;
  w().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& st) {
    if (st.Igrok != 2 || st.dox_Armi + st.dox_Strk + st.dox_Nauk <= 0) return;
    if (!target || dist(st, *own) < dist(*target, *own)) target = &st;
  });
  ASSERT_NE(target, nullptr) << "the defending enemy's structures stand on the map";
  const int target_id = target->id();
  const int stores[3] = {target->dox_Nauk, target->dox_Strk, target->dox_Armi};
  auto still_own = [&] { return w().find(own_id) != nullptr; };
  auto players_turn = [&] { return record()->Igrok == 1 && bar()->Aktiv_Blok == 0; };
  auto on_target = [&] { return target->ochki_Zaxvata > 0; };
  std::set<std::pair<long, long>> visited;

  // Each turn the division takes the move marker nearest the structure while it can move.
  for (int turn = 0; turn < 25 && !on_target(); ++turn) {
    ASSERT_TRUE(until(players_turn, 3000));
    ASSERT_TRUE(still_own()) << "the division was beaten on its way";
    for (int step = 0; step < 6 && !on_target(); ++step) {
      if (!step_towards(*target)) break;
      h.frames(3);
    }
    if (on_target()) break;
    tap<ob_MM_Konec_Xoda>();
    h.frames(3);
  }
  ASSERT_TRUE(on_target()) << "the division stands on the structure " << dist(*own, *target);
  EXPECT_EQ(target->ochki_Zaxvata, 1);

  // Turn by turn its stores fly off to the counters until the structure is razed.
  auto* result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  const int science0 = result->Grab_Nauk, industry0 = result->Grab_Str, army0 = result->Grab_Arm;
  int last = science0 + industry0 + army0;
  for (int turn = 0; turn < 15 && w().find(target_id); ++turn) {
    ASSERT_TRUE(until(players_turn, 3000));
    ASSERT_TRUE(still_own());
    tap<ob_MM_Konec_Xoda>();
    ASSERT_TRUE(until([&] { return record()->Igrok == 2 || !w().find(target_id); }, 60));
    ASSERT_TRUE(until([&] { return w().count<ob_Vzit_Ress>() == 0; }, 400));
    const int now = result->Grab_Nauk + result->Grab_Str + result->Grab_Arm;
    EXPECT_GE(now, last) << "loot only grows";
    last = now;
  }
  ASSERT_EQ(w().find(target_id), nullptr) << "plundered to nothing, the structure is gone";
  ASSERT_TRUE(until([&] { return w().count<ob_Vzit_Ress>() == 0; }, 400));
  EXPECT_GE(result->Grab_Nauk - science0, stores[0]);
  EXPECT_GE(result->Grab_Str - industry0, stores[1]);
  EXPECT_GE(result->Grab_Arm - army0, stores[2]);
  const int science = result->Grab_Nauk, industry = result->Grab_Str, army = result->Grab_Arm;

  // SURRENDER: the battle map is lost, but what was taken is paid on the national map.
  ASSERT_TRUE(until(players_turn, 3000));
  ASSERT_TRUE(h.hold_on("ob_MM_Otstup_GK", 40));
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 600));
  result = w().first<ob_Stat_Boia>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Pobeda_K, 2);
  EXPECT_EQ(result->Grab_Nauk, science);
  EXPECT_EQ(result->Grab_Str, industry);
  EXPECT_EQ(result->Grab_Arm, army);
  ASSERT_TRUE(until([&] { return result->oborot == 1; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().count<ob_Stat_Boia>() == 0; }, 60));
  ASSERT_TRUE(until([&] { return w().first<ob_Nazad_GK>()->x > 0; }, 200));
  expect_home_with_loot(science, industry, army);
}

// The computer attacks a territory the player defends: the battle map's structures are then the
// player's, and a computer division that ends its walk on one stops there while it burns the
// stores, which pay the player nothing.
TEST_F(CampaignRoad, AComputerDivisionStopsOnAPlayersStructure) {
  reach_battle_map();
  if (HasFatalFailure()) return;
  // This battle map is given up at once: the computer chooses the next battle's territory.
  ASSERT_TRUE(until([&] { return record()->Igrok == 1 && bar()->Aktiv_Blok == 0; }, 600));
  ASSERT_TRUE(h.hold_on("ob_MM_Otstup_GK", 40));
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Terr_GK>() == 14; }, 600));
  ASSERT_TRUE(until([&] { return w().first<ob_Stat_Boia>()->oborot == 1; }, 60));
  h.tap(800, 450);
  ASSERT_TRUE(until([&] { return w().first<ob_Nazad_GK>()->x > 0; }, 300));
  EXPECT_EQ(record()->Igrok_Atak, 2);
  tap<ob_Nazad_GK>();
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 60));
  h.frames(3);

  // A new division in the capital, sent to the defence in the next battle year.
  if (!own_division()) {
    tap(capital());
    h.frames(5);
    ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
    hired = w().create<ob_Osn_Div_Tank>(0, 0);
    hired->id_1_div = 183;
    hired->id_2_div = 186;
    hired->id_3_div = 161;
    hired->Igrok = 1;
    h.frames(20);
    tap<ob_MM_NAZAD>();
    h.frames(10);
  }
  for (int turn = 0; turn < 40 && bar()->Aktiv_M != strategic_map::kPageBattle; ++turn) {
    tap<ob_MM_Konec_Xoda>();
    h.frames(20);
  }
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageBattle);
  tap<ob_Miss_Div1>();
  h.frames(2);
  tap(capital());
  h.frames(3);
  tap<ob_Miss_Vstup_V_Boi>();
  ASSERT_TRUE(until([&] { return w().count<ob_Zagr_ZB>() == 1; }, 400));
  h.frames(5);
  EXPECT_EQ(record()->Igrok_Atak, 2);
  int players_structures = 0;
  w().each<ob_Osn_Vnech_Stroi>(
      [&](ob_Osn_Vnech_Stroi& st) { players_structures += st.Igrok == 1; });
  ASSERT_GT(players_structures, 0) << "the defender's structures stand on the map";
  tap<ob_MM_Menu>();
  h.frames(3);
  tap<ob_MM_Avtoboi>();
  h.frames(3);
  tap<ob_MM_NAZAD>();
  h.frames(3);

  // Turns pass until a computer division stands on one of them.
  auto raided = [&]() -> ob_Osn_Vnech_Stroi* {
    ob_Osn_Vnech_Stroi* r = nullptr;
    w().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& st) {
      if (st.Igrok == 1 && st.ochki_Zaxvata > 0) r = &st;
    });
    return r;
  };
  auto players_turn = [&] { return record()->Igrok == 1 && bar()->Aktiv_Blok == 0; };
  for (int turn = 0; turn < 30 && !raided(); ++turn) {
    ASSERT_TRUE(until(players_turn, 3000));
    if (raided()) break;
    tap<ob_MM_Konec_Xoda>();
    h.frames(3);
    ASSERT_TRUE(until(players_turn, 3000));
  }
  ob_Osn_Vnech_Stroi* target = raided();
  ASSERT_NE(target, nullptr) << "a computer division reached a structure of the player's";
  const int target_id = target->id();
  const double sx = target->x, sy = target->y;
  ob_Osn_Shtab* raider = nullptr;
  w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (d.Igrok == 2 && std::hypot(d.x - sx, d.y - sy) < 30) raider = &d;
  });
  ASSERT_NE(raider, nullptr);
  const int raider_id = raider->id();
  const int stores = target->dox_Armi + target->dox_Strk + target->dox_Nauk;
  const auto* result = w().first<ob_Stat_Boia>();
  const int loot = result->Grab_Nauk + result->Grab_Str + result->Grab_Arm;
  for (int turn = 0; turn < 3 && w().find(target_id); ++turn) {
    tap<ob_MM_Konec_Xoda>();
    h.frames(3);
    ASSERT_TRUE(until(players_turn, 3000));
    auto* d = dynamic_cast<ob_Osn_Shtab*>(w().find(raider_id));
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->x, sx, 1) << "the raider stays on the structure";
    EXPECT_NEAR(d->y, sy, 1);
  }
  auto* left = dynamic_cast<ob_Osn_Vnech_Stroi*>(w().find(target_id));
  if (left) {
    EXPECT_LT(left->dox_Armi + left->dox_Strk + left->dox_Nauk, stores) << "it burns";
  }
  EXPECT_EQ(result->Grab_Nauk + result->Grab_Str + result->Grab_Arm, loot)
      << "what the computer burns is nobody's loot";
}

// Auto-battle switched on in the battle map's menu: the player's attack on a computer division
// next to it is settled by the computed fight, with losses on both sides, and the map goes on.
TEST_F(CampaignRoad, APlayersAttackWithAutoBattleOnIsComputed) {
  reach_battle_map();
  if (HasFatalFailure()) return;
  tap<ob_MM_Menu>();
  h.frames(3);
  tap<ob_MM_Avtoboi>();
  h.frames(3);
  tap<ob_MM_NAZAD>();
  h.frames(3);
  EXPECT_EQ(w().first<ob_Sistem>()->Avtoboi_ZB, 1);
  EXPECT_EQ(bar()->Aktiv_M, strategic_map::kPageMain);
  h.frames(2);
  ob_Osn_Shtab* own = own_division();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Avtoboi, 1);

  // Turns pass until a computer division stands next to the player's on the player's turn.
  auto neighbour = [&]() -> ob_Osn_Shtab* {
    ob_Osn_Shtab* n = nullptr;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (d.Igrok == 2 && std::hypot(d.x - own->x, d.y - own->y) < 260) n = &d;
    });
    return n;
  };
  auto players_turn = [&] { return record()->Igrok == 1 && bar()->Aktiv_Blok == 0; };
  for (int turn = 0; turn < 30 && !neighbour(); ++turn) {
    ASSERT_TRUE(until(players_turn, 3000));
    ASSERT_EQ(w().count("ob_FZB_7"), 0) << "with auto-battle on no tactical battle is played";
    tap<ob_MM_Konec_Xoda>();
    h.frames(3);
    ASSERT_TRUE(until(players_turn, 3000));
    own = own_division();
    ASSERT_NE(own, nullptr);
  }
  ob_Osn_Shtab* enemy = neighbour();
  ASSERT_NE(enemy, nullptr);
  const int own_before = own->Max_Vess, enemy_before = enemy->Max_Vess;
  const int enemy_id = enemy->id();
  tap(own);
  h.frames(3);
  ASSERT_GT(w().count<ob_Osn_Znach_At>(), 0) << "an attack marker on the neighbour";
  h.hold_on("ob_Osn_Znach_At", 1);
  h.frames(3);
  EXPECT_GT(w().count<ob_Osn_Avtoboi>(), 0);
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Avtoboi>() == 0; }, 1500));
  h.frames(30);
  EXPECT_EQ(w().count("ob_FZB_7"), 0);
  ASSERT_NE(own_division(), nullptr);
  const auto* hit = dynamic_cast<ob_Osn_Shtab*>(w().find(enemy_id));
  const int own_after = own_division()->Max_Vess, enemy_after = hit ? hit->Max_Vess : 0;
  EXPECT_LE(own_after, own_before);
  EXPECT_LE(enemy_after, enemy_before);
  EXPECT_LT(own_after + enemy_after, own_before + enemy_before) << "the fight cost someone units";
  // The map goes on: the player can end the turn and the computer plays its own.
  ASSERT_TRUE(until(players_turn, 600));
  tap<ob_MM_Konec_Xoda>();
  EXPECT_TRUE(until([&] { return record()->Igrok == 2; }, 60));
}

// TRAINING GLOBAL MAP from the menu: the map opens on the player's city and the lesson's box and
// pointers follow the view, so every page's target can be seen and tapped.
TEST_F(CampaignRoad, TheTutorialsFirstPagesPointAtWhatTheScreenShows) {
  open_menu_page("50");
  if (HasFatalFailure()) return;
  h.tap(1425, 155);
  h.frames(60);
  h.tap(1425, 155);
  ASSERT_TRUE(until([&] { return w().count<ob_Osn_Zagr_Sxvatka>() == 1; }, 300));
  h.frames(5);
  auto* lesson = w().first<ob_Obuchenie_Osn>();
  ASSERT_NE(lesson, nullptr);
  const View& v = w().view;
  auto on_screen = [&](double x, double y) {
    return x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
  };
  auto box_on_screen = [&] {
    return on_screen(v.x + lesson->text_x, v.y + lesson->text_y) &&
           on_screen(v.x + lesson->text_x + 780, v.y + lesson->text_y + 520);
  };
  ASSERT_EQ(lesson->stranica, 1);
  EXPECT_TRUE(on_screen(lesson->x, lesson->y));
  EXPECT_TRUE(box_on_screen());

  h.tap(lesson->x - v.x, lesson->y - v.y);
  h.frames(2);
  ASSERT_EQ(lesson->stranica, 2);
  ob_Osn_Gorod* city = capital();
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(lesson->x, city->x);
  EXPECT_EQ(lesson->y, city->y);
  EXPECT_TRUE(on_screen(city->x, city->y)) << "the city the lesson asks for is in view";
  EXPECT_TRUE(box_on_screen());

  // The city opens; the next page points at the window's header where the screen shows it.
  h.tap(city->x - v.x, city->y - v.y);
  h.frames(3);
  ASSERT_EQ(bar()->Aktiv_M, strategic_map::kPageCity);
  ASSERT_EQ(lesson->stranica, 3);
  EXPECT_EQ(lesson->x - v.x, 450);
  EXPECT_EQ(lesson->y - v.y, 30);
  EXPECT_TRUE(box_on_screen());
}

}  // namespace
