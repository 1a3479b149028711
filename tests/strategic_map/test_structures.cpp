// Battle-map structures: what the spawners draw, supply and plunder over the turns, the ruin and
// the loot that flies to the bar, and the structures' life across trips away from the map.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "campaign/battle_result.h"
#include "cities/city.h"
#include "divisions/division.h"
#include "map_fixture.h"
#include "platform/assets.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/structures.h"
#include "tests/divisions/ready_division.h"
#include "tests/harness.h"

namespace structures_test {
namespace {

using namespace stalvorn;
namespace sm = strategic_map;

// Map_ZB_v1: row 5 is open grass from column 1 to 7.
constexpr int kRow = 5;

// Fixture for the supply, plunder and pick-up tests. h and record stay null until enter() has run,
// so a test calls enter() before it uses any other helper.
struct Structures : ::testing::Test {
  // A battle map of the whole game with `attacker`'s team attacking; the structures its
  // spawners drew are cleared away so that each test lays its own. Without the map computer,
  // each End Turn is one turn start of the human side.
  void enter(int attacker, bool computer = false) {
    // A fresh game on each call, so one test can enter as the attacker and then again as the
    // defender with nothing carried over. Pointers into the earlier world must not be used after
    // this.
    h = std::make_unique<Harness>(HarnessOptions{});
    record = map_test::enter_map(*h, "Map_ZB_v1", 1, attacker);
    w().each<ob_Osn_Vnech_Stroi>([](ob_Osn_Vnech_Stroi& s) { s.destroy(); });
    if (!computer) w().first<ob_AI_Game_2>()->Aktiv_DAI = 2;
    h->frames(1);
  }
  World& w() { return h->world(); }
  ob_Stat_Boia& result() { return *w().first<ob_Stat_Boia>(); }

  ::ob_Osn_Shtab* division(int owner, int col, int row = kRow) {
    ::ob_Osn_Shtab* d = division_test::set_down(w(), sm::hex_x(col, row), sm::hex_y(row),
                                                {.owner = owner, .attack = 1});
    d->Osn_Skor_Sch = 1;
    return d;
  }
  // The default kind is a sawmill, which starts with 100 industry and no army or science. Tests
  // that need other stores write them after it is laid.
  template <class T = ob_VS_Less>
  T* structure(int col, int row = kRow) {
    // No owner is set here: a structure takes the defending side when it is created. After
    // enter(2) it is the player's and gets supplied; after enter(1) it is the enemy's and gets
    // plundered.
    return w().create<T>(sm::hex_x(col, row), sm::hex_y(row));
  }
  void end_turn() {
    h->frames(3);
    auto* b = w().first<ob_MM_Konec_Xoda>();
    // A failed ASSERT in a helper leaves only the helper, not the calling test, which then goes on
    // without the turn having ended.
    ASSERT_NE(b->x, sm::kOffScreen);
    // The button is placed in room coordinates while a tap is in screen coordinates, hence the
    // view's corner is taken off.
    h->tap(b->x - w().view.x, b->y - w().view.y);
  }
  // Runs until the computer has handed the turn back (bounded).
  void until_human() {
    for (int i = 0; i < 3000 && record->Igrok != 1; ++i) h->frames(1);
    ASSERT_EQ(record->Igrok, 1);
  }
  // Runs until every pick-up has reached its counter (bounded).
  void land_pickups() {
    // Loot joins the Grab totals when its pick-up lands, not when the structure pays it. A test
    // that compares those totals has to call this first, or it may read them too early.
    for (int i = 0; i < 300 && w().count<ob_Vzit_Ress>() > 0; ++i) h->frames(1);
    ASSERT_EQ(w().count<ob_Vzit_Ress>(), 0);
  }
  int loot() { return result().Grab_Str + result().Grab_Arm + result().Grab_Nauk; }

  std::unique_ptr<Harness> h;
  // Not owned: it points into h's world and is set again by every enter().
  ob_Parametri_Games_Sxvatka* record = nullptr;
};

// ---- spawners ----

TEST(Spawners, EveryBattleMapDrawsItsStructuresOnceAndDesertSpawnersMayDrawNothing) {
  // The kinds a desert spawner may draw. Both farms, the sawmill and the winery are absent, so
  // finding one of those on a desert map fails the test.
  const std::set<std::string> desert_kinds = {
      "ob_VS_Gorod_Myliag", "ob_VS_Gorodok_1", "ob_VS_Gorodok_2", "ob_VS_Gorodok_3",
      "ob_VS_Gorodok_4",    "ob_VS_Chaxta",    "ob_VS_neft",      "ob_VS_Voen_Baza",
      "ob_VS_Zavod",        "ob_VS_Laborat"};
  int desert_spawners = 0, desert_structures = 0;
  // Numbers 1 to 12 are the ordinary maps and 13 to 17 the desert ones, so 13 gives Map_ZB_Pes_v1
  // and 17 gives Map_ZB_Pes_v5.
  for (int i = 1; i <= 17; ++i) {
    const bool desert = i > 12;
    const std::string room =
        desert ? "Map_ZB_Pes_v" + std::to_string(i - 12) : "Map_ZB_v" + std::to_string(i);
    SCOPED_TRACE(room);
    HarnessOptions o;
    // Each room gets its own fixed seed, 101 to 117, so the draws differ between rooms but repeat
    // from run to run.
    o.seed = 100 + static_cast<uint64_t>(i);
    Harness h(o);
    map_test::enter_map(h, room, 1, 1);
    int spawners = 0;
    // Counted from the room's registered placements, because the spawners in the world have
    // already drawn and gone by the time the map is entered.
    for (const Placement& p : h.world().registry().room(room)->placements)
      if (p.type == (desert ? "ob_Sluch_Bonus_Peski" : "ob_Sluch_Bonus")) ++spawners;
    EXPECT_GE(spawners, 5);
    EXPECT_EQ(h.count("ob_Sluch_Bonus"), 0) << "a spawner goes once it has drawn";
    const int structures = h.count("ob_Osn_Vnech_Stroi");
    if (desert) {
      desert_spawners += spawners;
      desert_structures += structures;
      EXPECT_LE(structures, spawners);
      h.world().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) {
        EXPECT_TRUE(desert_kinds.count(s.type().name)) << s.type().name;
      });
    } else {
      EXPECT_EQ(structures, spawners) << "a normal spawner always draws a structure";
    }
    // The attackers are the player's team: every structure is the other side's.
    h.world().each<ob_Osn_Vnech_Stroi>([](ob_Osn_Vnech_Stroi& s) { EXPECT_EQ(s.Igrok, 2); });
  }
  (void)desert_structures;
  // Many desert spawners, each with a chance in twelve of drawing nothing.
  Harness h;
  map_test::enter_map(h, "Map_ZB_Pes_v1", 1, 2);
  int nothing = 0, grain = 0;
  for (int k = 0; k < 400; ++k) {
    const int before = h.count("ob_Osn_Vnech_Stroi");
    h.world().create<ob_Sluch_Bonus_Peski>(-2000, -2000);
    // The spawner draws while it is being created, so the count can be compared at once without
    // running a frame. An unchanged count means it drew nothing and adds 1.
    nothing += h.count("ob_Osn_Vnech_Stroi") == before;
    const int normal_before = h.count("ob_VS_Zerno");
    h.world().create<ob_Sluch_Bonus>(-2000, -2000);
    grain += h.count("ob_VS_Zerno") > normal_before;
  }
  // With one chance in twelve, about 33 of the 400 draw nothing. The bounds of 0 and 100 are wide
  // enough that luck alone will practically never break them.
  EXPECT_GT(nothing, 0);
  EXPECT_LT(nothing, 100);
  EXPECT_GT(grain, 0) << "the grain farm is what a normal spawner falls back on";
  EXPECT_EQ(h.count("ob_Sluch_Bonus"), 0);
  EXPECT_GT(desert_spawners, 0);
}

// ---- kinds ----

TEST(Kinds, StoresPicturesAndOwnerByKind) {
  // Both ends are included; equal ends mean the store is fixed rather than drawn.
  struct Range {
    int lo, hi;
  };
  struct Case {
    const char* kind;
    Range army, industry, science;
    // Entries left out are null. A missing second or third picture means the first one is expected
    // again; a missing first skips the picture check, as for the town, whose pictures belong to
    // its cells.
    const char* pictures[3];
  };
  const char* const* home = sm::kHomePictures;
  const Case cases[] = {
      {"ob_VS_Gorodok_1", {51, 100}, {51, 100}, {101, 200}, {home[0], home[0], home[1]}},
      {"ob_VS_Gorodok_2", {101, 200}, {101, 200}, {201, 400}, {home[1], home[1], home[2]}},
      {"ob_VS_Gorodok_3", {151, 300}, {151, 300}, {201, 400}, {home[0], home[2], home[1]}},
      {"ob_VS_Gorodok_4",
       {201, 400},
       {201, 400},
       {201, 400},
       {home[2], "ris_Gorod_Stolica", home[2]}},
      {"ob_VS_Zerno", {50, 50}, {50, 50}, {0, 0}, {sm::art::kGrainFarm}},
      {"ob_VS_Givotn", {75, 75}, {75, 75}, {75, 75}, {sm::art::kCattleFarm}},
      {"ob_VS_Less", {0, 0}, {100, 100}, {0, 0}, {sm::art::kSawmill}},
      {"ob_VS_Chaxta", {0, 0}, {200, 200}, {0, 0}, {sm::art::kMine}},
      {"ob_VS_neft", {200, 200}, {0, 0}, {200, 200}, {sm::art::kOilField}},
      {"ob_VS_Voen_Baza", {100, 100}, {0, 0}, {200, 200}, {"ris_Gorod_Kazarma"}},
      {"ob_VS_Zavod", {400, 400}, {0, 0}, {0, 0}, {"ris_Gorod_Zavod"}},
      {"ob_VS_Laborat", {0, 0}, {0, 0}, {500, 500}, {"ris_Gorod_Lab"}},
      {"ob_VS_Vinodel", {0, 0}, {0, 0}, {300, 300}, {sm::art::kWinery}},
      {"ob_VS_Gorod_Myliag", {260, 500}, {260, 500}, {260, 500}, {}},
  };
  for (const int attacker : {1, 2}) {
    Harness h;
    map_test::enter_map(h, "Map_ZB_v2", 1, attacker);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      std::set<int> armies;
      for (int k = 0; k < 40; ++k) {
        auto* s = static_cast<ob_Osn_Vnech_Stroi*>(h.world().create(c.kind, -2000, -2000));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Igrok, attacker == 1 ? 2 : 1) << "the defender's";
        EXPECT_GE(s->dox_Armi, c.army.lo);
        EXPECT_LE(s->dox_Armi, c.army.hi);
        EXPECT_GE(s->dox_Strk, c.industry.lo);
        EXPECT_LE(s->dox_Strk, c.industry.hi);
        EXPECT_GE(s->dox_Nauk, c.science.lo);
        EXPECT_LE(s->dox_Nauk, c.science.hi);
        EXPECT_EQ(s->ochki_Snab + s->ochki_Zaxvata + s->konec_xoda, 0);
        armies.insert(s->dox_Armi);
        if (c.pictures[0]) {
          const int p1 = spr(c.pictures[0]);
          EXPECT_GE(p1, 0) << c.pictures[0];
          EXPECT_EQ(s->ris_iz_1, p1);
          EXPECT_EQ(s->ris_iz_2, spr(c.pictures[1] ? c.pictures[1] : c.pictures[0]));
          EXPECT_EQ(s->ris_iz_3, spr(c.pictures[2] ? c.pictures[2] : c.pictures[0]));
        }
        s->destroy();
      }
      // Only kinds whose army store is a real range can vary. More than 5 different values in 40
      // draws is a loose bound that a store drawn once and reused would fail.
      if (c.army.hi > c.army.lo) {
        EXPECT_GT(armies.size(), 5u) << "drawn afresh each time";
      }
    }
  }
}

TEST(Kinds, TownCellsFollowTheCitysPictureRule) {
  Harness h;
  map_test::enter_map(h, "Map_ZB_v2", 1, 1);
  // The same picture as a city's cell, for every type and whole level.
  for (int type = 0; type <= 14; ++type)
    for (int level = 0; level <= 6; ++level) {
      // A null name means the cell shows nothing. The city's rule must then hand back the fallback
      // it was given, so -7 on both sides counts as agreement.
      const char* name = sm::town_cell_picture(type, level);
      EXPECT_EQ(name ? spr(name) : -7, cities::slot_picture(type, 0, level, -7))
          << "type " << type << " level " << level;
    }
  std::map<int, int> types;
  bool low = false, high = false;
  for (int k = 0; k < 60; ++k) {
    auto* t = h.world().create<ob_VS_Gorod_Myliag>(-2000, -2000);
    EXPECT_GE(t->razv_Goroda, 0);
    EXPECT_LT(t->razv_Goroda, 7);
    low |= t->razv_Goroda < 2.9;
    high |= t->razv_Goroda > 5.1;
    EXPECT_EQ(t->dox_Armi % 10, 0);
    for (int n = 1; n <= 6; ++n) {
      ++types[*t->cell(n)];
      EXPECT_EQ(*t->picture(n), spr(sm::town_cell_picture(*t->cell(n), t->razv_Goroda)));
    }
    t->destroy();
  }
  EXPECT_TRUE(low && high);
  for (int type : {0, 1, 2, 3, 4, 5, 6, 12}) EXPECT_GT(types[type], 0) << type;
  // Reading types[] above adds no key beyond the eight listed, so a size of 8 proves that no other
  // type was ever drawn.
  EXPECT_EQ(types.size(), 8u);
  // About a third empty: a quarter stay empty, and an eighth of the rest draw "empty".
  EXPECT_GT(types[0], 60 * 6 / 5);
}

// ---- supply and plunder ----

TEST_F(Structures, OverAFullSupplyOrPlunderThePlayerGetsTheWholeStores) {
  struct Case {
    const char* what;
    int attacker;  // 2: the structures are the player's own, supplied; 1: the enemy's, plundered
  };
  for (const Case c : {Case{"supply", 2}, Case{"plunder", 1}}) {
    SCOPED_TRACE(c.what);
    enter(c.attacker);
    auto* s = structure(3);
    s->dox_Armi = 5;  // 5 pays 1 and keeps 4 at a step
    division(1, 3);
    h->frames(2);
    const bool plunder = c.attacker == 1;
    EXPECT_EQ(plunder ? s->ochki_Zaxvata : s->ochki_Snab, 1) << "counts 1 on arrival";
    EXPECT_EQ(w().count<ob_Effekt_Smok>(), plunder ? 1 : 0) << "a plunder starts with smoke";
    EXPECT_LT(s->depth, -5200) << "burning or evacuating: over the divisions";
    // A tenth rounded up at each of three turn starts, then the rest.
    const int industry[] = {10, 19, 28};
    const int army[] = {1, 2, 3};
    for (int turn = 0; turn < 3; ++turn) {
      end_turn();
      h->frames(1);
      land_pickups();
      // The third turn start razes the structure, so s may be read only after the first two.
      if (turn < 2) {
        ASSERT_TRUE(s->alive());
        EXPECT_EQ(plunder ? s->ochki_Zaxvata : s->ochki_Snab, 2 + turn);
      }
      // Industry 100 pays 10, then 9 of the remaining 90, for totals of 10 and 19; the third turn
      // start brings it to the full 100. Army 5 pays 1, then 1 of the remaining 4, and ends at 5.
      EXPECT_EQ(result().Grab_Str, turn < 2 ? industry[turn] : 100) << "turn " << turn;
      EXPECT_EQ(result().Grab_Arm, turn < 2 ? army[turn] : 5) << "turn " << turn;
      EXPECT_EQ(result().Grab_Nauk, 0) << "an empty store pays nothing";
    }
    EXPECT_EQ(w().count<ob_VS_Less>(), 0);
    const auto* ruin = w().at_point<ob_Ten_VS>(sm::hex_x(3, kRow), sm::hex_y(kRow));
    ASSERT_NE(ruin, nullptr) << "a ruin is left where it stood";
    EXPECT_EQ(ruin->x, sm::hex_x(3, kRow));
  }
}

TEST_F(Structures, TheStepPaysATenthRoundedUpAndNothingOfAnEmptyStore) {
  enter(2);
  auto* s = structure(3);
  s->dox_Armi = 5;
  s->dox_Strk = 0;
  s->dox_Nauk = 81;
  division(1, 3);
  end_turn();
  h->frames(1);
  EXPECT_EQ(s->dox_Armi, 4);
  EXPECT_EQ(s->dox_Strk, 0);
  EXPECT_EQ(s->dox_Nauk, 72);
  std::map<int, int> flying;
  // Read while the pick-ups are still in the air. 5 pays 1 and 81 pays 9, a tenth rounded up each
  // time. The maps must match exactly, so even a pick-up of 0 industry would fail.
  w().each<ob_Vzit_Ress>([&](ob_Vzit_Ress& p) { flying[p.Vid_Ress] += p.Ress_ob; });
  EXPECT_EQ(flying, (std::map<int, int>{{sm::kLootArmy, 1}, {sm::kLootScience, 9}}));
}

TEST_F(Structures, LeavingBeforeTheNextTurnStartsTheSupplyCountAgain) {
  enter(2);
  auto* s = structure(3);
  auto* d = division(1, 3);
  end_turn();
  h->frames(1);
  EXPECT_EQ(s->ochki_Snab, 2);
  // Off the hex before the next turn starts: the count is lost, nothing is paid.
  d->x = d->xto = sm::hex_x(6, kRow);
  h->frames(1);
  land_pickups();
  // Taken after the first payment has landed; otherwise its late arrival would look like a payment
  // for the turn that was lost.
  const int paid = result().Grab_Str;
  end_turn();
  h->frames(1);
  EXPECT_EQ(s->ochki_Snab, 0);
  EXPECT_EQ(w().count<ob_Vzit_Ress>(), 0);
  EXPECT_EQ(result().Grab_Str, paid);
  // Back on it: from 1 again.
  d->x = d->xto = s->x;
  h->frames(2);
  EXPECT_EQ(s->ochki_Snab, 1);
}

TEST_F(Structures, ADivisionNextDoorStandsOnNothing) {
  enter(1);
  auto* s = structure(3);
  division(1, 4);  // inside the structure's wide box, which clears the fog, but not on it
  h->frames(2);
  EXPECT_EQ(s->ochki_Zaxvata + s->ochki_Snab, 0);
  EXPECT_EQ(w().count<ob_Effekt_Smok>(), 0);
}

TEST_F(Structures, AComputerDivisionBurnsThePlayersStoresStopsThereAndGetsNothing) {
  enter(2, true);
  const int id = structure<ob_VS_Givotn>(3)->id();  // 75 of each
  // Looked up by id on each use, because the structure is razed during the loop. The lookup then
  // gives null, where a kept pointer would be left dangling.
  auto s = [&] { return static_cast<ob_Osn_Vnech_Stroi*>(w().find(id)); };
  auto* raider = division(2, 3);
  division(1, 7);
  h->frames(1);
  EXPECT_EQ(s()->ochki_Zaxvata, 1);
  const int left[] = {67, 60};  // 75 less 8, then less 7
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    end_turn();
    // Its turn: it may neither move nor attack while it stands on the structure.
    for (int i = 0; i < 20 && record->Igrok == 2; ++i) {
      h->frames(1);
      // The structure may be razed within this very turn, and once it is gone the raider is no
      // longer held, so the check applies only while it stands.
      if (s()) {
        EXPECT_EQ(raider->Skor_Sch + raider->Aktiv_Ataka, 0);
      }
    }
    until_human();
    EXPECT_DOUBLE_EQ(raider->x, sm::hex_x(3, kRow));
    EXPECT_DOUBLE_EQ(raider->y, sm::hex_y(kRow));
    if (turn < 2) {
      ASSERT_NE(s(), nullptr);
      EXPECT_EQ(s()->ochki_Zaxvata, 2 + turn);
      EXPECT_EQ(s()->dox_Armi, left[turn]);
      EXPECT_EQ(s()->dox_Nauk, left[turn]);
    }
  }
  h->frames(2);
  EXPECT_EQ(s(), nullptr) << "razed after its third turn start";
  EXPECT_NE(w().at_point<ob_Ten_VS>(sm::hex_x(3, kRow), sm::hex_y(kRow)), nullptr);
  EXPECT_EQ(w().count<ob_Vzit_Ress>(), 0);
  EXPECT_EQ(loot(), 0) << "what the computer takes is lost";
}

// ---- pick-ups ----

TEST_F(Structures, PickUpsStillFlyingJumpOntoTheirCountersWhenTheTurnGoesToTheComputer) {
  enter(1, true);
  division(1, 1);
  division(2, 7);
  auto* counter = w().first<ob_MM_Razg_Stroi>();
  // Science laid on the industry counter: that counter does not take it.
  auto* science = w().create<ob_Vzit_Ress>(counter->x, counter->y);
  science->Vid_Ress = sm::kLootScience;
  science->Ress_ob = 7;
  auto* far = w().create<ob_Vzit_Ress>(sm::hex_x(11, 8), sm::hex_y(8));
  far->Vid_Ress = sm::kLootArmy;
  far->Ress_ob = 30;
  h->frames(1);
  EXPECT_EQ(result().Grab_Str, 0);
  EXPECT_TRUE(far->alive()) << "a long way to fly";
  end_turn();
  h->frames(2);
  EXPECT_EQ(w().count<ob_Vzit_Ress>(), 0);
  EXPECT_EQ(result().Grab_Arm, 30);
  // The 7 goes to science although the pick-up was lying on the industry counter: its kind decides
  // the total, not its place.
  EXPECT_EQ(result().Grab_Nauk, 7);
  EXPECT_EQ(result().Grab_Str, 0);
}

// ---- the battle map keeps them ----

TEST(Persistence, StructuresSurviveTheTacticalBattleAndTheSave) {
  Harness h;
  map_test::enter_map(h, "Map_ZB_v5", 1, 2);
  struct Seen {
    std::string kind;
    double x, y;
    int army, industry, science, owner;
  };
  auto seen = [&h] {
    std::vector<Seen> out;
    h.world().each<ob_Osn_Vnech_Stroi>([&](ob_Osn_Vnech_Stroi& s) {
      out.push_back({s.type().name, s.x, s.y, s.dox_Armi, s.dox_Strk, s.dox_Nauk, s.Igrok});
    });
    return out;
  };
  // Compares entry by entry, so the structures must also come back in the same order, with
  // positions exactly equal.
  auto same = [](const std::vector<Seen>& a, const std::vector<Seen>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].kind != b[i].kind || a[i].x != b[i].x || a[i].y != b[i].y ||
          a[i].army != b[i].army || a[i].industry != b[i].industry ||
          a[i].science != b[i].science || a[i].owner != b[i].owner)
        return false;
    return true;
  };
  auto* first = h.world().first<ob_Osn_Vnech_Stroi>();
  ASSERT_NE(first, nullptr);
  // No kind starts with 33 industry, and a new structure has a supply count of 0. These two values
  // therefore tell a kept structure from one drawn again.
  first->dox_Strk = 33;
  first->ochki_Snab = 2;
  const std::vector<Seen> before = seen();
  // Copied now, since the object behind first is not to be relied on once the room is left; later
  // checks fetch the structure afresh.
  const int pictures = first->ris_iz_1;
  const std::string saved = h.world().save_state();

  ASSERT_TRUE(h.room("Zona_Boia"));
  h.frames(2);
  EXPECT_EQ(h.count("ob_Osn_Vnech_Stroi"), 0);
  ASSERT_TRUE(h.room("Map_ZB_v5"));
  h.frames(2);
  EXPECT_TRUE(same(seen(), before)) << "found as they were, not drawn again";
  // The supply count is not part of Seen, so it needs its own check. The comparison above has
  // already shown that the first structure is the same one.
  EXPECT_EQ(h.world().first<ob_Osn_Vnech_Stroi>()->ochki_Snab, 2);

  // Loading from a different map shows that the save brings back the room together with its
  // structures.
  ASSERT_TRUE(h.room("karta_Kampain_GK_SSSR"));
  h.frames(1);
  ASSERT_TRUE(h.world().load_state(saved));
  h.frames(1);
  EXPECT_TRUE(same(seen(), before)) << "and the save brings them back";
  EXPECT_EQ(h.world().first<ob_Osn_Vnech_Stroi>()->ris_iz_1, pictures);
}

}  // namespace
}  // namespace structures_test
