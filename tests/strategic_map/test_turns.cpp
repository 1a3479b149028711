// The turn cycle and the calendar: End Turn on a national map and on a battle map, the computer's
// End Turn, two humans, the date and the turns left before the battle year, the autosave a year
// before it.
#include "map_fixture.h"
#include "strategic_map/economy.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

constexpr const char* kNational = "karta_Kampain_GK_SSSR";
constexpr const char* kBattle = "Map_ZB_v2";

TEST(TurnsLeft, CountsTheEndTurnsStillNeededToReachJanuaryOfTheBattleYear) {
  struct Case {
    int battle_year, year, month, left;
  };
  const Case cases[] = {{1910, 1907, 1, 11}, {1910, 1907, 4, 10}, {1910, 1909, 10, 0},
                        {1910, 1909, 7, 1},  {1910, 1909, 1, 3},  {1910, 1910, 1, 0},
                        {1910, 1912, 4, 0},  {0, 1907, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(sm::turns_left(c.battle_year, c.year, c.month), c.left)
        << c.battle_year << " " << c.year << "." << c.month;
}

struct Turns : ::testing::Test {
  DataDir d;
  std::unique_ptr<Harness> h = game(d);
  ob_Parametri_Games_Sxvatka* record = nullptr;

  void enter(const char* room, int attacker = 1) {
    record = enter_map(*h, room);
    record->Igrok_Atak = attacker;
  }
  ob_MM_Vremia_Game* calendar() { return h->world().first<ob_MM_Vremia_Game>(); }
  void end_turn() { ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h)); }
};

TEST_F(Turns, NationalEndTurnBeforeAnyAttackOpensTheWorldPanelOnly) {
  enter(kNational, 0);
  end_turn();
  h->frames(5);
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 1);
  EXPECT_EQ(calendar()->Mes, 1);
  EXPECT_EQ(calendar()->God, 1907);
  EXPECT_EQ(h->world().first<ob_MM_World>()->izobr, spr(strategic_map::art::kIconBack));
  // Not again while it is open (the panel also holds the lock).
  hub(*h)->Aktiv_Blok = 0;
  end_turn();
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 1);
}

TEST_F(Turns, NationalEndTurnIsAWholeTurnEveryReceiverOnceAndThreeMonths) {
  enter(kNational);
  World& w = h->world();
  // A new city: food 20 for 10 people, a surplus of 10 a turn; 20 saved up add a person.
  auto* city = w.create<ob_Gorod_Ig1>(600, 400);
  auto* division = w.create<ob_Osn_Shtab>(800, 400);
  division->Aktiv = 1;
  w.create("ob_Osn_Znach_G", 900, 400);
  w.first<ob_MM_Nauka>()->Stroik_Dox_1 = 40;
  end_turn();
  EXPECT_EQ(record->Igrok, 1);
  h->frames(1);
  EXPECT_EQ(city->Prov_Per, 10);
  EXPECT_EQ(city->Ludi_Plus, 10) << "the city's end of turn ran once";
  EXPECT_EQ(division->Perez_Xoda, 1);
  EXPECT_EQ(division->Aktiv, 0);
  EXPECT_EQ(h->count("ob_Osn_Znach_G"), 0);
  EXPECT_EQ(w.first<ob_MM_Nauka>()->Stroik_Dox_1, 0);
  EXPECT_EQ(w.first<ob_MM_Nauka>()->Aktiv_SD, 1);
  h->frames(3);
  EXPECT_EQ(calendar()->Mes, 4);
  EXPECT_GE(calendar()->Den, 1);
  EXPECT_LE(calendar()->Den, 30);
  // Four turns make a year.
  for (int i = 0; i < 3; ++i) {
    end_turn();
    h->frames(3);
  }
  EXPECT_EQ(calendar()->God, 1908);
  EXPECT_EQ(calendar()->Mes, 1);
  // 10 and 10 made a person in the second turn; 11 people leave 9 and then 9 more.
  EXPECT_EQ(city->Ludi_Vsego, 11);
  EXPECT_EQ(city->Prov_Per, 9);
  EXPECT_EQ(city->Ludi_Plus, 18);
}

TEST_F(Turns, FromJanuary1907TwelveEndTurnsReachTheBattleYearCountingDown) {
  enter(kNational);
  // The national-map loader made the schedule.
  ASSERT_TRUE(h->set("ob_Osn_GK_Miss", "Data_Bitvi", "1910"));
  end_turn();
  h->frames(3);
  EXPECT_EQ(calendar()->Xodov_Ostalos, 11);
  EXPECT_EQ(calendar()->Mes, 4);
  for (int left = 10; left >= 0; --left) {
    end_turn();
    h->frames(3);
    EXPECT_EQ(calendar()->Xodov_Ostalos, left);
  }
  EXPECT_EQ(calendar()->God, 1910);
  EXPECT_EQ(calendar()->Mes, 1);
}

TEST_F(Turns, EndTurnWithFourTurnsLeftSavesTheGameAsItWasBeforeTheTurn) {
  enter(kNational);
  // The national-map loader made the schedule.
  ASSERT_TRUE(h->set("ob_Osn_GK_Miss", "Data_Bitvi", "1910"));
  calendar()->God = 1909;
  calendar()->Mes = 1;
  calendar()->Xodov_Ostalos = 5;
  end_turn();
  h->frames(3);
  EXPECT_FALSE(d.exists(sm::kAutosaveFile)) << "five left: no save";
  ASSERT_EQ(calendar()->Xodov_Ostalos, 3);  // from April 1909
  calendar()->Xodov_Ostalos = 4;
  end_turn();
  ASSERT_TRUE(d.exists(sm::kAutosaveFile));
  EXPECT_GE(calendar()->tt_tx, 96) << "zoomed in, shrinking from 100";
  h->frames(3);
  EXPECT_EQ(calendar()->Xodov_Ostalos, 2);
  EXPECT_LT(calendar()->tt_tx, 100) << "the number shrinks back into place";
  h->frames(30);
  EXPECT_EQ(calendar()->tt_tx, 0);
  // The save holds the date before that End Turn.
  ASSERT_TRUE(h->world().load_state(h->world().files().read(sm::kAutosaveFile).value_or("")));
  EXPECT_EQ(calendar()->Mes, 4);
  EXPECT_EQ(calendar()->Xodov_Ostalos, 4);
}

TEST_F(Turns, MonthsStillToAddWaitWhileAnotherPageIsShown) {
  enter(kNational);
  end_turn();  // the first month passes in the frame of the tap
  hub(*h)->Aktiv_M = sm::kPageMenu;
  h->frames(10);
  EXPECT_EQ(calendar()->Mes, 2);
  EXPECT_EQ(calendar()->Plus_Mes, 2);
  hub(*h)->Aktiv_M = sm::kPageMain;
  h->frames(4);
  EXPECT_EQ(calendar()->Mes, 4);
}

TEST_F(Turns, OnABattleMapTheComputerPlaysItsHalfAndHandsTheTurnBack) {
  enter(kBattle);
  World& w = h->world();
  auto* ours = w.create<ob_Osn_Shtab>(-900, -900);
  auto* theirs = w.create<ob_Osn_Shtab>(-900, -600);
  theirs->Igrok = 2;
  auto* structure = w.create<ob_Osn_Vnech_Stroi>(-900, -300);
  w.create<ob_Vzit_Ress>(-600, -300)->Ress_ob = 5;
  auto* bar = w.first<ob_MM_Procent_Pobedi>();
  // Even sides: the bar decides nothing while the turn goes round.
  bar->Max_Vess_G1 = bar->Max_Vess_G2 = 50;
  end_turn();
  EXPECT_EQ(record->Igrok, 2);
  EXPECT_EQ(w.first<ob_AI_Game_2>()->Xod_AI, 1);
  EXPECT_EQ(structure->konec_xoda, 1);
  // Loot still flying jumps onto its counter.
  EXPECT_EQ(h->count("ob_Vzit_Ress"), 0);
  EXPECT_EQ(h->get("ob_Stat_Boia", "Grab_Str"), "5");
  EXPECT_EQ(ours->Perez_Xoda, 1);
  EXPECT_EQ(ours->Proc_Pob, 0) << "the victory sums wait for the whole turn";
  EXPECT_EQ(bar->Max_Vess_G1, 50);
  // The computer's End Turn waits for the lock.
  ours->Perez_Xoda = theirs->Perez_Xoda = 0;
  structure->konec_xoda = 0;
  auto* button = w.first<ob_MM_Konec_Xoda>();
  button->Signal_AI = 1;
  hub(*h)->Aktiv_Blok = 30;
  h->frames(5);
  EXPECT_EQ(record->Igrok, 2);
  EXPECT_EQ(button->Signal_AI, 1);
  hub(*h)->Aktiv_Blok = 0;
  h->frames(1);
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(button->Signal_AI, 0);
  EXPECT_EQ(bar->Max_Vess_G1, 0);
  EXPECT_EQ(ours->Proc_Pob, 1);
  EXPECT_EQ(theirs->Proc_Pob, 1);
  EXPECT_EQ(theirs->Perez_Xoda, 1);
  EXPECT_EQ(structure->konec_xoda, 1);
  EXPECT_EQ(h->count("ob_MM_Vremia_Game"), 0) << "a battle map keeps no calendar";
}

TEST_F(Turns, ABattleMapWithoutItsComputerPlayerTurnsAsANationalMapDoes) {
  enter(kBattle);
  h->world().first<ob_AI_Game_2>()->destroy();
  h->frames(1);
  auto* bar = h->world().first<ob_MM_Procent_Pobedi>();
  bar->Max_Vess_G2 = 70;
  end_turn();
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(bar->Max_Vess_G2, 0);
}

// WORLD armed sends the computer player off the map; an End Turn taken before it has gone (in the
// frame the bar armed WORLD) must not hand it a turn it will never end.
TEST_F(Turns, AComputerPlayerLeavingTheMapTakesNoMoreTurns) {
  enter(kBattle);
  World& w = h->world();
  w.create<ob_Osn_Shtab>(-900, -900);
  auto* button = w.first<ob_MM_Konec_Xoda>();
  const double x = button->x - w.view.x, y = button->y - w.view.y;
  h->press(x, y);
  w.each<ob_AI_Game_2>([](ob_AI_Game_2& ai) { ai.Aktiv_DAI = 2; });
  h->release(x, y);
  EXPECT_EQ(record->Igrok, 1);
  h->frames(30);
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(w.count<ob_AI_Game_2>(), 0);
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
}

TEST_F(Turns, WithTwoHumansTheDateMovesOnlyWhenTheSecondEndsHisTurn) {
  enter(kNational);
  record->Dva_Pleir = 1;
  auto* city = h->world().create<ob_Gorod_Ig1>(600, 400);
  end_turn();
  h->frames(3);
  EXPECT_EQ(record->Igrok, 2);
  EXPECT_EQ(calendar()->Mes, 1);
  EXPECT_EQ(city->Ludi_Plus, 10) << "side 1's end of turn reaches the city";
  EXPECT_EQ(h->world().first<ob_MM_Stroit>()->Aktiv_SD > 0, true);
  // The bar stays in reach for the second human on a national map.
  end_turn();
  h->frames(3);
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(calendar()->Mes, 4);
  // Side 2's as well: 20 saved up, one more person.
  EXPECT_EQ(city->Ludi_Vsego, 11);
  EXPECT_EQ(city->Ludi_Plus, 0);
}

TEST_F(Turns, TapsWhileTheLockIsUpAreIgnoredAndTheIconFlipsForEighteenFrames) {
  enter(kNational);
  hub(*h)->Aktiv_Blok = 50;
  end_turn();
  h->frames(3);
  EXPECT_EQ(calendar()->Mes, 1);
  hub(*h)->Aktiv_Blok = 0;
  h->frames(1);
  end_turn();
  auto* button = h->world().first<ob_MM_Konec_Xoda>();
  EXPECT_EQ(button->Akti_Animation, 1);
  h->frames(14);
  EXPECT_EQ(button->Akti_Animation, 1);
  EXPECT_LT(button->taim_oborot, 0);
  h->frames(4);
  EXPECT_EQ(button->Akti_Animation, 0);
  EXPECT_EQ(button->taim_oborot, 1);
}

}  // namespace
}  // namespace map_test
