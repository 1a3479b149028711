// The ladder through the real arena room: BATTLE and its launcher, the progress file written and
// read back, LOAD, EXIT and the carrier from the main menu.
#include <cerrno>

#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/statistics.h"
#include "battle_control/turn_state.h"
#include "shell/game_parameters.h"
#include "tests/arena/arena_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace arena_fixture;

TEST(Carrier, NewLadderStartsFreshAndKeepsLoadOffered) {
  Arena a(3, 0);
  EXPECT_EQ(a.h.count("ob_arena_Sist"), 0) << "the carrier leaves once it has handed over";
  EXPECT_EQ(a.hub()->Game_Storon, 3);
  EXPECT_EQ(a.hub()->N_Batl, 1);
  EXPECT_EQ(a.h.count("ob_OA_Load"), 1);
  EXPECT_EQ(a.h.count("ob_OA_SaveExit"), 0);
  EXPECT_TRUE(a.saved(3).empty()) << "nothing is written before the player acts";
}

TEST(Battle, StartsTheStagesBattleWithTheFourChosenModels) {
  Arena a(2, 0, ladder(6, 7, 2, 5000, 8));
  a.tap_centre(a.w().first<ob_OA_Load>());
  a.h.frames(2);
  ASSERT_EQ(a.hub()->N_Batl, 6);
  // Era II is on the board now: research its lower row and choose it.
  a.fill_slots();
  int models[4];
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(a.slot(n)->Aktiv_Vid, 1) << "slot " << n;
    models[n - 1] = a.slot(n)->Nomer_Ob_Issledovania;
    EXPECT_EQ(models[n - 1], a.card(n, 'A')->type().number) << "slot " << n;
  }
  ob_OA_VBOI* hub = a.hub();
  EXPECT_TRUE(hub->can_start());
  a.tap_centre(hub);
  // The launcher sets out at once for the staging map; the arena room waits as it was.
  EXPECT_EQ(a.w().room(), "Map_Sxvatka");
  auto* q = a.launcher();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Start, 2);
  EXPECT_EQ(q->unit_arena, 1);
  EXPECT_EQ((std::array{q->unit_ob_1, q->unit_ob_2, q->unit_ob_3, q->unit_ob_4}),
            (std::array{models[0], models[1], models[2], models[3]}));
  EXPECT_EQ(q->Arena, 2);
  EXPECT_EQ(q->Games_1, 2);
  EXPECT_GE(q->Games_2, 1);
  EXPECT_LE(q->Games_2, 5);
  EXPECT_TRUE(q->regim_igri == 1 || q->regim_igri == 2);
  // Stage 6: era II, its second step, the main kind on both sides.
  EXPECT_EQ(q->Epoxa_BB, 2);
  EXPECT_EQ(q->Period, 1);
  EXPECT_EQ((std::array{q->proc_Inf, q->proc_Til, q->proc_Tank}), (std::array{110, 110, 110}));
  // The battle is counted and on disk before it is fought.
  EXPECT_EQ(hub->N_Batl_Tek, 8);
  const std::vector<double> n = a.saved(2);
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[16], 6);
  EXPECT_EQ(n[17], 8);
  EXPECT_FALSE(hub->can_start()) << "one battle at a time";
}

TEST(Battle, OpponentNationAndRoleAreDrawnOverTheirWholeRange) {
  Arena a(1, 0);
  a.fill_slots();
  bool nation_seen[6] = {}, role_seen[3] = {};
  for (int i = 0; i < 60; ++i) {
    a.tap_centre(a.hub());
    auto* q = a.launcher();
    ASSERT_NE(q, nullptr);
    ASSERT_GE(q->Games_2, 1);
    ASSERT_LE(q->Games_2, 5);
    ASSERT_TRUE(q->regim_igri == 1 || q->regim_igri == 2);
    nation_seen[q->Games_2] = true;
    role_seen[q->regim_igri] = true;
    q->destroy();
    ASSERT_TRUE(a.h.room("rm_Arena_R"));
    a.h.frames(1);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(nation_seen[n]) << "the own nation may be met too";
  EXPECT_TRUE(role_seen[1] && role_seen[2]);
}

struct RefusedCase {
  const char* what;
  int empty_slot;    // 0: all four filled
  bool game_record;  // a Game_Parameters_Record exists
};

TEST(Battle, RefusedWhenItCannotStart) {
  const RefusedCase cases[] = {
      {"a slot is empty", 3, false},
      {"a game is running", 0, true},
  };
  for (const RefusedCase& c : cases) {
    Arena a(1, 0, {});
    a.fill_slots();
    if (c.empty_slot) a.slot(c.empty_slot)->Aktiv_Vid = 0;
    if (c.game_record) a.w().create("ob_Parametri_Games_Sxvatka", 0, 0);
    a.h.frames(1);
    const std::vector<double> before = a.saved();
    a.h.record(true);
    a.tap_centre(a.hub());
    a.h.record(false);
    EXPECT_EQ(a.h.count("ob_Parametri_Bistr_Boi"), 0) << c.what;
    EXPECT_EQ(a.hub()->N_Batl_Tek, 0) << c.what;
    EXPECT_EQ(a.saved(), before) << c.what;
    // The button lights up only while a battle can start.
    bool enlarged = false;
    for (const DrawCall& d : a.h.game().canvas().calls())
      if (d.what == "ris_KnopMeny_A" && d.x == a.hub()->x && d.scale_x == 1.5) enlarged = true;
    EXPECT_FALSE(enlarged) << c.what;
  }
}

TEST(Battle, CompletedLadderTapRestartsTheGame) {
  Arena a(4, 1, ladder(17, 19, 4, 0, 0));
  ASSERT_EQ(a.hub()->N_Batl, 17);
  a.h.record(true);
  a.h.frames(1);
  bool emblem = false;
  for (const DrawCall& d : a.h.game().canvas().calls())
    if (d.what == "ris_OA_Zaversheno") emblem = true;
  EXPECT_TRUE(emblem);
  EXPECT_FALSE(a.drew_text("BATTLE") || a.drew_text("СРАЖЕНИЕ"));
  a.h.record(false);
  a.tap_centre(a.hub());
  a.h.frames(2);
  EXPECT_EQ(a.h.count("ob_OA_VBOI"), 0);
  EXPECT_NE(a.w().room(), "rm_Arena_F");
}

TEST(Continue, TakesOverStageEraNodesAndScience) {
  // Era III with nodes 1A, 2A and 3B researched (file order IU1A, IU1B, IU2A, ...).
  Arena a(5, 1, ladder(10, 14, 3, 2345, 5, {1, 0, 1, 0, 0, 1, 0, 0}));
  a.h.frames(2);
  EXPECT_EQ(a.hub()->N_Batl, 10);
  EXPECT_EQ(a.hub()->N_Batl_Tek, 14);
  EXPECT_EQ(a.hub()->TEAR, 3);
  EXPECT_EQ(a.era()->ERAN, 3);
  EXPECT_EQ(a.era()->Issledov, 5);
  EXPECT_EQ(a.era()->Name_Un_En, "1943-1970");
  EXPECT_EQ(a.points()->Nauk_Ig_1, 2345);
  EXPECT_EQ(a.h.count("ob_OA_Load"), 0);
  EXPECT_EQ(a.h.count("ob_OA_SaveExit"), 1);
  // The board shows era III; exactly the three saved nodes are researched again.
  const char* marked[] = {"1A", "2A", "3B"};
  for (int c = 1; c <= 4; ++c)
    for (char row : {'A', 'B'}) {
      auto* card = a.card(c, row);
      ASSERT_NE(card, nullptr) << c << row;
      EXPECT_EQ(board::model_era(5, card->type().number), 3) << c << row;
      bool expect = false;
      for (const char* m : marked) expect |= m[0] - '0' == c && m[1] == row;
      EXPECT_EQ(card->Aktiv, expect ? 1 : 0) << c << row;
    }
  EXPECT_EQ(a.h.count("ob_Avto_Aktiv"), 0) << "every token found its card";
  int cards = 0;
  a.w().each<ob_Osn_VSENAUKI>([&](ob_Osn_VSENAUKI&) { ++cards; });
  EXPECT_EQ(cards, 16) << "the pages of eras I and II are gone";
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(a.slot(n)->Aktiv_Vid, 0) << "slots start empty";
}

TEST(Continue, EditedScienceKeepsTheRoomsPoints) {
  arena::LadderFile f = ladder(3, 4, 1, 900, 8);
  f.TOPB = 90000;
  Arena a(1, 1, f);
  EXPECT_EQ(a.hub()->N_Batl, 3);
  EXPECT_EQ(a.hub()->N_Batl_Tek, 4);
  EXPECT_EQ(a.points()->Nauk_Ig_1, 1000) << "the new ladder's points stay";
}

TEST(Continue, NeverSavedNationStartsANewLadder) {
  // Only the USSR has a saved ladder; Germany's is continued.
  Arena b(1, 0, ladder(9, 12, 3, 500, 0));
  b.enter(2, 1);
  ASSERT_EQ(b.w().room(), "rm_Arena_G");
  EXPECT_EQ(b.hub()->N_Batl, 1);
  EXPECT_EQ(b.hub()->TEAR, 1);
  EXPECT_EQ(b.era()->ERAN, 1);
  EXPECT_EQ(b.points()->Nauk_Ig_1, 1600);
  EXPECT_NE(b.card(1, 'A'), nullptr);
  EXPECT_EQ(b.h.count("ob_OA_SaveExit"), 1) << "CONTINUE offers EXIT even so";
}

// Files a player can reach: whatever they hold, the room opens and shows a ladder in range.
TEST(Continue, DamagedFilesOpenAsAPlayableLadder) {
  const char* texts[] = {
      "",
      "1",
      "garbage\nall\nover",
      "1\n-5\n99\n0\n-100\n0\n0\n0\n7\n7\n7\n7\n7\n7\n7\n7\n-3\n-3\n",
      "1 0 4 0 0 0 0 0 0 0 0 0 0 0 0 0 17 0",
      "1\n8\n2\n0\n1e300\n0\n0\n0\n1\n1\n1\n1\n1\n1\n1\n1\n1e300\nnan\n",
  };
  for (const char* text : texts) {
    Harness h;
    h.world().files().write_atomic("RDA1.psa", text);
    auto* carrier = h.world().create<ob_arena_Sist>(0, 0);
    carrier->Storona = 1;
    carrier->Load = 1;
    ASSERT_TRUE(h.room("rm_Arena_R"));
    h.record(true);
    h.frames(4);
    h.record(false);
    auto* hub = h.world().first<ob_OA_VBOI>();
    ASSERT_NE(hub, nullptr) << text;
    EXPECT_GE(hub->N_Batl, 1) << text;
    EXPECT_LE(hub->N_Batl, 17) << text;
    EXPECT_GE(hub->N_Batl_Tek, hub->N_Batl - 1) << text;
    EXPECT_GE(hub->TEAR, 1) << text;
    EXPECT_LE(hub->TEAR, 4) << text;
    EXPECT_GE(h.world().first<Ob_Kontrol_Ressurs>()->Nauk_Ig_1, 0) << text;
    EXPECT_EQ(h.world().first<ob_OA_Epoxa>()->ERAN, hub->TEAR) << text;
  }
}

// A ladder file damaged by one byte: CONTINUE goes on with the ladder it holds, the file is kept
// aside whole before the ladder's next write replaces it, and the screen says where the copy is.
// On a disk that will not let it be moved aside it is never written over: the research that
// writes the ladder is held back, told, and written once the disk lets it.
TEST(Continue, ADamagedFileIsKeptAsideAndItsLadderGoesOn) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "cannot be moved aside" : "moved aside");
    Arena a(2, 0);
    std::string damaged;
    for (double v : ladder(9, 12, 3, 1500, 2).numbers()) damaged += format_number(v) + "\n";
    damaged.insert(1, 1, '\0');  // the saved flag
    const Files& files = a.w().files();
    ASSERT_TRUE(files.write_atomic("RDA1.psa", damaged));
    if (refused) files.refuse_moving_aside(EACCES);
    a.h.record(true);
    a.enter(1, 1);
    EXPECT_EQ(a.hub()->N_Batl, 9);
    EXPECT_EQ(a.hub()->N_Batl_Tek, 12);
    EXPECT_EQ(a.era()->ERAN, 3);
    EXPECT_EQ(a.points()->Nauk_Ig_1, 1500);
    const std::string file = a.h.data_dir() + "/RDA1.psa";
    const auto copies = [&] { return shell_test::damaged_copies(a.h.data_dir(), "RDA1.psa"); };
    const auto bytes = shell_test::bytes_of;
    const auto told = [&](const std::string& part, const std::string& path) {
      return shell_test::drew_text_with(a.h, part, path);
    };
    const auto whole_stage_9 = [&] {
      const std::vector<double> n = a.saved();
      return n.size() == 18u && n[0] == 1 && n[16] == 9 && n[17] == 12;
    };
    if (!refused) {
      ASSERT_EQ(copies().size(), 1u);
      EXPECT_EQ(bytes(copies()[0]), damaged);
      EXPECT_TRUE(whole_stage_9()) << "mended at once: the next CONTINUE finds the ladder";
      EXPECT_TRUE(told("Файл прогресса арены был повреждён", copies()[0]));
      a.h.key(Key::Space);
      EXPECT_TRUE(told("The arena progress file was damaged", copies()[0]));
    } else {
      EXPECT_TRUE(copies().empty());
      EXPECT_EQ(bytes(file), damaged);
      EXPECT_TRUE(told("не удалось отложить в сторону (нет прав на запись)", file));
    }
    a.tap_node(1, 'A');
    a.h.frames(1);
    ASSERT_EQ(a.hub()->Issledov, 1) << "researched";
    if (refused) {
      EXPECT_EQ(bytes(file), damaged);
      files.refuse_moving_aside(0);
      a.h.frames(6 * a.w().fps());
      ASSERT_EQ(copies().size(), 1u);
      EXPECT_EQ(bytes(copies()[0]), damaged);
    }
    EXPECT_TRUE(whole_stage_9()) << "the stage goes on";
    EXPECT_EQ(a.saved()[8], 1) << "IU1A";
    EXPECT_EQ(copies().size(), 1u);
    a.h.record(false);
  }
}

TEST(Load, ReadsTheSavedLadderOnceAndBecomesExit) {
  Arena a(1, 0, ladder(4, 6, 2, 1500, 2));
  EXPECT_EQ(a.hub()->N_Batl, 1) << "a new ladder reads nothing by itself";
  a.h.record(true);
  a.h.frames(1);
  EXPECT_TRUE(a.drew_text("ЗАГРУЗИТЬ"));
  EXPECT_TRUE(a.drew_text("LOAD"));
  a.h.record(false);
  a.tap_centre(a.w().first<ob_OA_Load>());
  a.h.frames(2);
  EXPECT_EQ(a.hub()->N_Batl, 4);
  EXPECT_EQ(a.era()->ERAN, 2);
  EXPECT_EQ(a.points()->Nauk_Ig_1, 1500);
  EXPECT_EQ(a.h.count("ob_OA_Load"), 0);
  EXPECT_EQ(a.h.count("ob_OA_SaveExit"), 1);
}

TEST(Load, FirstWriteReplacesTheOfferToLoad) {
  Arena a(1, 0, ladder(4, 6, 2, 1500, 2));
  a.tap_node(1, 'A');  // a research writes the new ladder over the old file
  a.h.frames(1);
  EXPECT_EQ(a.h.count("ob_OA_Load"), 0);
  EXPECT_EQ(a.h.count("ob_OA_SaveExit"), 1);
  const std::vector<double> n = a.saved();
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[16], 1) << "the new ladder's stage";
  EXPECT_EQ(n[2], 1);
  EXPECT_EQ(n[1], 7);
  EXPECT_EQ(n[8], 1) << "IU1A";
  EXPECT_EQ(n[4], 1000 - a.card(1, 'A')->opit);
}

// A battle won at stage 3 and the arena left by EXIT before anything else is written: the file
// holds stage 3 with that battle counted, so the continued ladder counts it as a defeat.
TEST(Exit, WrittenOnlyAtTheNextWrite) {
  Arena a(1, 1, ladder(3, 2, 1, 1000, 8));
  a.fill_slots();
  a.tap_centre(a.hub());
  ASSERT_NE(a.launcher(), nullptr);
  // The battle is fought and won; the statistics bring the game back and hand the result over.
  a.launcher()->destroy();
  ASSERT_TRUE(a.h.room("rm_Arena_R"));
  a.hub()->N_Batl += 1;
  a.points()->Nauk_Ig_1 += 250;
  a.h.frames(1);
  const std::vector<double> before = a.saved();
  a.tap_centre(a.w().first<ob_OA_SaveExit>());
  a.h.frames(2);
  EXPECT_EQ(a.h.count("ob_OA_VBOI"), 0) << "EXIT restarts the game";
  EXPECT_EQ(a.saved(), before) << "EXIT writes nothing";

  a.enter(1, 1);
  EXPECT_EQ(a.hub()->N_Batl, 3);
  EXPECT_EQ(a.hub()->N_Batl_Tek, 3);
  a.h.record(true);
  a.h.frames(1);
  a.h.record(false);
  auto* status = a.w().first<ob_OA_Status>();
  const auto defeats = a.text_at(status->x + 165, status->y + 135);
  ASSERT_TRUE(defeats.has_value());
  EXPECT_EQ(*defeats, "1");
}

// A game writing beside another on one data directory (an older copy without the lock): a
// continued ladder never takes back a stage or a battle the other wrote since it read the file,
// while a new ladder, which the player asked for, replaces it.
TEST(Continue, AStageAnotherGameWonSinceTheFileWasReadIsNeverUndone) {
  Arena first(1, 1, ladder(5, 7, 1, 3000, 8));
  HarnessOptions o;
  o.data_dir = first.h.data_dir();
  o.lock_data_dir = false;
  Arena second(1, 1, std::nullopt, o);
  ASSERT_EQ(first.hub()->N_Batl, 5);
  ASSERT_EQ(second.hub()->N_Batl, 5);
  // The second game wins stage 5 and writes at its next battle.
  second.hub()->N_Batl = 6;
  second.hub()->N_Batl_Tek = 9;
  second.hub()->Save_parametri = 1;
  second.h.frames(1);
  ASSERT_EQ(first.saved()[16], 6);
  // The first, still at stage 5, researches a node: its write keeps the stage won.
  first.hub()->IU1A = 1;
  first.hub()->Save_parametri = 1;
  first.h.frames(1);
  std::vector<double> n = first.saved();
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[8], 1);  // its own research
  EXPECT_EQ(n[16], 6);
  EXPECT_EQ(n[17], 9);
  // A new ladder begun on that directory starts over.
  Arena fresh(1, 0, std::nullopt, o);
  fresh.hub()->Save_parametri = 1;
  fresh.h.frames(1);
  n = first.saved();
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[16], 1);
}

// A stage fought for real: BATTLE, the launcher's staging map and the tactical battle, where the
// battle computer plays both sides until the player's side has destroyed a unit, and then the
// enemy's battle HQ falls; the statistics' tap takes the result to the ladder, one stage on, the
// player's battle experience added as science.
TEST(Battle, AFoughtBattleReturnsToTheLadderOneStageOn) {
  Arena a(1, 0);
  ASSERT_EQ(a.hub()->N_Batl, 1);
  const int points = a.points()->Nauk_Ig_1;
  a.fill_slots();
  ASSERT_TRUE(a.hub()->can_start());
  const int left = a.points()->Nauk_Ig_1;
  EXPECT_LT(left, points) << "the four models were researched";
  a.tap_centre(a.hub());
  ASSERT_EQ(a.w().room(), "Map_Sxvatka");
  const int role = a.launcher()->regim_igri;
  for (int f = 0; f < 200 && a.w().room() != "Zona_Boia"; ++f) a.h.frames(1);
  ASSERT_EQ(a.w().room(), "Zona_Boia");
  for (int f = 0; f < 10 && a.w().count<ob_Start_AI_ZB>() > 0; ++f) a.h.frames(1);
  ASSERT_EQ(a.w().count<ob_AI_Atak>() + a.w().count<ob_AI_Obor>(), 1) << "the game's opponent";
  if (a.w().count<ob_AI_Atak>() == 0) a.w().create<ob_AI_Atak>(0, 0);
  if (a.w().count<ob_AI_Obor>() == 0) a.w().create<ob_AI_Obor>(0, 0);

  // Both sides land and fight until the player's side has destroyed something; then the enemy's
  // HQ falls to its hit points.
  const int player = role == 1 ? 1 : 2, enemy = 3 - player;
  auto* counter = a.w().first<ob_FZB_5>();
  ASSERT_NE(counter, nullptr);
  auto gained = [&] { return player == 1 ? counter->Opit_AT : counter->Opit_OB; };
  for (int f = 0; f < 40000 && gained() == 0; ++f) a.h.frames(1);
  ASSERT_GT(gained(), 0) << "the player's side destroyed an enemy unit";
  for (int f = 0; f < 400 && battle::input_lock(a.w()) > 0; ++f) a.h.frames(1);
  ASSERT_NE(battle::battle_hq(a.w(), enemy), nullptr);
  battle::battle_hq(a.w(), enemy)->HP = 0;
  int experience = 0;
  for (int f = 0; f < 3000 && a.w().room() == "Zona_Boia"; ++f) {
    experience = player == 1 ? counter->Opit_AT : counter->Opit_OB;
    a.h.frames(1);
  }
  ASSERT_EQ(a.w().room(), "Map_Sxvatka");
  auto* stats = a.w().first<ob_Statist_Boia>();
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->ChtabD_Arena, enemy);
  for (int f = 0; f < 60 && stats->oborot != 1; ++f) a.h.frames(1);
  ASSERT_EQ(stats->oborot, 1);
  a.h.tap(1200, 700);
  ASSERT_EQ(a.w().room(), "rm_Arena_R");
  a.h.frames(2);
  EXPECT_EQ(a.hub()->N_Batl, 2) << "the next stage";
  EXPECT_EQ(a.points()->Nauk_Ig_1, left + experience);
  EXPECT_EQ(a.w().count<ob_Parametri_Games_Sxvatka>(), 0);
  EXPECT_EQ(a.w().count("ob_Osn_Shtab"), 0) << "the divisions stayed behind";
}

}  // namespace
