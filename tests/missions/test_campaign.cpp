// The 60 campaign missions: every record against the campaign's design table, every room
// through the start-up checker and the rules a room must keep for its record, and (as a soak)
// every mission played to its end by the computer on both sides.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "battle/map_objects.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/turn_state.h"
#include "missions/markers.h"
#include "missions/mission.h"
#include "missions/mission_table.h"
#include "missions/result_screens.h"
#include "missions/room_check.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

// The room's width and height in an alert rectangle. An alert reaching a battlefield's foot gives
// its height, the water under it left out.
constexpr int W = -1, H = -1;
// Compared like a real counter, so the record of a mission without a turn count must itself hold
// 9999.
constexpr int kNone = 9999;  // a counter nothing reads

// A side's pair of colours: a is held against the fields ending in _1 and _1AI, b against those
// ending in _2 and _2AI.
struct Colours {
  int a, b;
};
// Each pair serves as the player's colours in kNations and, where a row names it, as the enemy's
// in kCampaign, so a changed number moves both expectations.
constexpr Colours kUssr{987135, 4233439}, kGermany{9406556, 5460819}, kBritain{3274235, 9225367},
    kFrance{15244343, 10084835}, kUsa{2338613, 7975163};

// Rows are filled by position, and many neighbouring fields are plain ints: a field inserted or
// moved here shifts the values of the whole table, often without a compile error.
struct Row {
  // The letter picks the nation and the rest is the mission's number; room_of and object_of build
  // their names from the two.
  const char* mission;  // R1
  const char* date;
  // The c fields are switches of 0 or 1, named after the record's Celi fields (there is no c3). c1
  // or c6 makes counter a number of turns that the texts must name; c2, c4 and c5 each call for
  // their own marker in the room. A klass of 0 puts no condition on the units.
  int c1, c2, c4, c5, c6, counter, klass;
  // Side numbers as in Nation::number. Each one listed must stand in its own storona field and the
  // others must be 0: {1, 3} expects 1, 0, 3, 0, 0.
  std::set<int> nations;
  int stax, stay;
  Colours enemy;
  // When false, the four coordinates below are fillers and the record must cover the whole room
  // instead.
  bool alert;
  // W is understood in x2 and H in y2; x1 and y1 are taken as they stand. R10's alert runs from
  // (950, 0) to the room's right edge and down to 1260.
  int x1, y1, x2, y2;
};

// The campaign as designed: one row a mission.
const std::vector<Row> kCampaign = {
    {"R1", "1941", 0, 1, 0, 0, 0, kNone, 0, {1}, 800, 945, kGermany, false, 0, 0, 0, 0},
    {"R2", "1941", 0, 0, 0, 0, 0, kNone, 0, {1}, 1160, 650, kGermany, false, 0, 0, 0, 0},
    {"R3", "1941", 1, 0, 1, 0, 0, 5, 0, {1}, 1150, 450, kGermany, false, 0, 0, 0, 0},
    {"R4", "1941", 0, 0, 0, 0, 0, kNone, 0, {1}, 1260, 625, kGermany, false, 0, 0, 0, 0},
    {"R5", "1941", 0, 1, 1, 1, 0, kNone, 8, {1}, 945, 1225, kGermany, false, 0, 0, 0, 0},
    {"R6", "1942", 0, 1, 0, 0, 0, kNone, 0, {1}, 800, 770, kGermany, false, 0, 0, 0, 0},
    {"R7", "1942", 0, 1, 0, 0, 0, kNone, 0, {1}, 800, 770, kGermany, false, 0, 0, 0, 0},
    {"R8", "1942", 0, 0, 1, 1, 0, kNone, 15, {1}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"R9", "1943", 0, 0, 0, 0, 0, kNone, 15, {1}, 800, 770, kGermany, false, 0, 0, 0, 0},
    {"R10", "1943", 0, 1, 0, 0, 1, 7, 0, {1, 3}, 800, 450, kGermany, true, 950, 0, W, 1260},
    {"R11", "1944", 0, 1, 0, 0, 1, 10, 0, {1}, 840, 1470, kGermany, true, 0, 0, W, 1225},
    {"R12", "1944", 1, 0, 1, 0, 0, 5, 0, {1}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"R13", "1945", 0, 1, 0, 0, 0, kNone, 0, {1}, 800, 655, kGermany, false, 0, 0, 0, 0},
    {"R14", "1945", 0, 0, 0, 0, 0, kNone, 0, {1}, 800, 1600, kGermany, true, 0, 0, W, 1505},
    {"R15", "1945", 0, 1, 0, 0, 0, kNone, 0, {1}, 840, 1330, kGermany, false, 0, 0, 0, 0},

    {"G1", "1940", 0, 1, 0, 0, 0, kNone, 0, {2}, 1600, 450, kFrance, true, 0, 0, 1460, 1260},
    {"G2", "1940", 0, 1, 0, 0, 0, kNone, 0, {2}, 1400, 450, kFrance, false, 0, 0, 0, 0},
    {"G3", "1941", 0, 1, 0, 0, 1, 7, 0, {2}, 800, 1400, kBritain, true, 0, 0, W, 1190},
    {"G4", "1941", 0, 1, 0, 0, 1, 9, 0, {2}, 800, 450, kUssr, false, 0, 0, 0, 0},
    {"G5", "1942", 0, 1, 0, 0, 0, kNone, 0, {2}, 800, 1400, kBritain, false, 0, 0, 0, 0},
    {"G6", "1942", 0, 1, 0, 0, 0, kNone, 0, {2}, 800, 450, kUssr, false, 0, 0, 0, 0},
    {"G7", "1943", 0, 0, 1, 1, 0, kNone, 9, {2}, 1600, 450, kBritain, true, 0, 0, 1155, 1400},
    {"G8", "1943", 0, 0, 0, 0, 0, kNone, 0, {2}, 800, 450, kUssr, false, 0, 0, 0, 0},
    {"G9", "1944", 0, 0, 0, 0, 0, kNone, 0, {2}, 800, 450, kUsa, false, 0, 0, 0, 0},
    {"G10", "1944", 0, 1, 0, 0, 0, kNone, 0, {2}, 800, 450, kUssr, false, 0, 0, 0, 0},
    {"G11", "1945", 0, 0, 1, 0, 0, kNone, 0, {2}, 800, 450, kUsa, false, 0, 0, 0, 0},
    {"G12", "1945", 1, 0, 1, 0, 0, 7, 0, {2}, 1200, 450, kUssr, false, 0, 0, 0, 0},

    {"W1", "1916", 1, 0, 1, 0, 0, 6, 0, {3}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"W2", "1917", 0, 1, 0, 0, 0, kNone, 0, {3}, 800, 450, kGermany, true, 1050, 0, W, 1400},
    {"W3", "1918", 0, 1, 0, 0, 0, kNone, 0, {3}, 800, 1610, kGermany, true, 0, 0, W, 1365},
    {"W4", "1918", 0, 1, 0, 0, 0, kNone, 0, {3}, 1000, 910, kGermany, false, 0, 0, 0, 0},
    {"W5", "1941", 1, 0, 0, 0, 0, 5, 0, {3}, 800, 800, kGermany, false, 0, 0, 0, 0},
    {"W6", "1942", 0, 1, 0, 0, 0, kNone, 0, {3}, 800, 1085, kGermany, false, 0, 0, 0, 0},
    {"W7", "1942", 0, 0, 1, 0, 0, kNone, 0, {3}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"W8", "1943", 0, 0, 1, 0, 0, kNone, 0, {3}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"W9", "1943", 0, 0, 0, 0, 0, kNone, 0, {3}, 800, 1080, kGermany, true, 420, 0, W, 1190},
    {"W10", "1944", 0, 1, 0, 0, 0, kNone, 0, {3}, 800, 1470, kGermany, true, 0, 0, W, 980},
    {"W11", "1944", 0, 0, 1, 0, 0, kNone, 0, {3}, 800, 800, kGermany, false, 0, 0, 0, 0},
    {"W12", "1945", 0, 0, 0, 0, 0, kNone, 0, {3}, 950, 1100, kGermany, true, 0, 0, W, 805},

    {"F1", "1917", 0, 1, 0, 0, 0, kNone, 0, {3, 4}, 800, 950, kGermany, true, 0, 0, W, 665},
    {"F2", "1918", 0, 0, 0, 0, 0, kNone, 0, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F3", "1918", 0, 1, 0, 0, 1, 9, 0, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F4", "1939", 0, 0, 0, 0, 0, kNone, 0, {3, 4}, 800, 450, kGermany, true, 1200, 0, W, 1260},
    // The record's count of 7 turns, which the texts name too.
    {"F5", "1940", 1, 0, 1, 0, 0, 7, 0, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F6", "1940", 1, 0, 1, 0, 0, 8, 0, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F7", "1941", 0, 0, 0, 1, 0, kNone, 10, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F8", "1942", 0, 1, 0, 0, 0, kNone, 0, {3, 4}, 800, 700, kGermany, false, 0, 0, 0, 0},
    {"F9", "1943", 0, 0, 0, 0, 0, kNone, 0, {3, 4}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"F10", "1944", 0, 1, 0, 0, 0, kNone, 0, {3, 4}, 1400, 450, kGermany, false, 0, 0, 0, 0},
    {"F11", "1945", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 800, 450, kGermany, true, 945, 0, W, 1400},

    {"A1", "1944", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 800, 1750, kGermany, true, 0, 0, W, 1085},
    {"A2", "1944", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 800, 700, kGermany, true, 1050, 0, W, 1400},
    {"A3", "1944", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"A4", "1944", 1, 0, 1, 0, 0, 9, 0, {3, 4, 5}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"A5", "1944", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 800, 450, kGermany, false, 0, 0, 0, 0},
    {"A6", "1945", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 950, 450, kGermany, true, 0, 735, W, 1540},
    {"A7", "1945", 0, 0, 1, 0, 0, kNone, 0, {3, 4, 5}, 840, 800, kGermany, false, 0, 0, 0, 0},
    {"A8", "1945", 0, 1, 0, 0, 0, kNone, 0, {3, 4, 5}, 1250, 1080, kGermany, false, 0, 0, 0, 0},
    {"A9", "1945", 0, 1, 0, 0, 1, 10, 0, {3, 4, 5}, 1155, 1085, kGermany, true, 0, 0, W, 735},
    {"A10", "1945", 0, 1, 0, 0, 1, 12, 0, {3, 4, 5}, 1050, 1330, kGermany, true, 0, 0, W, 945},
};

// The nation a mission letter stands for, its badge and its player colours.
struct Nation {
  char letter;
  // number also selects the storona field and the select screen's rooms. missions is the expected
  // count of both table rows and rooms: 15 + 12 + 12 + 11 + 10 makes the 60.
  int number, missions;
  Colours own;
};
// The letters must agree with the values the parameterised tests are instantiated with, further
// down.
constexpr Nation kNations[] = {{'R', 1, 15, kUssr},
                               {'G', 2, 12, kGermany},
                               {'W', 3, 12, kBritain},
                               {'F', 4, 11, kFrance},
                               {'A', 5, 10, kUsa}};

// An unknown letter falls back to the first nation. The tests filter rows by letter before calling
// this, so a mistyped row shows up as a missing mission in the count, not as a wrong colour.
const Nation& nation_of(const Row& r) {
  for (const Nation& n : kNations)
    if (n.letter == r.mission[0]) return n;
  return kNations[0];
}
std::string room_of(const Row& r) { return std::string("ZB_Miss_") + r.mission; }
// The object's name turns the mission's round: "R10" gives "ob_Miss_10R". Adding 1 to the pointer
// skips the letter, which is then appended as a single character.
std::string object_of(const Row& r) {
  return std::string("ob_Miss_") + (r.mission + 1) + r.mission[0];
}

// These missions have two numbered objectives; every other one a single line.
bool two_objectives(const Row& r) {
  // Copied into a std::string so that == compares the characters and not the pointers.
  const std::string m = r.mission;
  return m == "R5" || m == "W8" || m == "W11" || m == "A7";
}

// The parameter is a nation's letter, so each nation passes or fails as a test of its own.
class CampaignRecords : public ::testing::TestWithParam<char> {};

// One game walks through all the nation's rooms. No frame runs between entering a room and reading
// its record, so the values are those set when the room was created.
TEST_P(CampaignRecords, EachMissionSetsItsRowInItsOwnRoom) {
  DataDir d;
  auto h = game_in(d);
  int count = 0;
  for (const Row& row : kCampaign) {
    if (row.mission[0] != GetParam()) continue;
    ++count;
    // Names the mission in each failure below, which would otherwise give the same line for every
    // row.
    SCOPED_TRACE(row.mission);
    const Nation& n = nation_of(row);
    // A room that cannot be entered ends the test for this nation, since the record read next
    // would belong to another room.
    ASSERT_TRUE(h->room(room_of(row)));
    World& w = h->world();
    // Exactly one record, so that the pointer taken next is neither null nor one of several.
    ASSERT_EQ(w.count<ob_Osn_Miss>(), 1);
    const ob_Osn_Miss* m = w.first<ob_Osn_Miss>();
    // The lookup goes by the common type ob_Osn_Miss; the name proves that the room holds this
    // row's mission and not a neighbour's.
    EXPECT_EQ(m->type().name, object_of(row));
    EXPECT_EQ((std::array<int, 5>{m->Celi_1, m->Celi_2, m->Celi_4, m->Celi_5, m->Celi_6}),
              (std::array<int, 5>{row.c1, row.c2, row.c4, row.c5, row.c6}));
    EXPECT_EQ(m->Celi_Miss_1, row.counter);
    EXPECT_EQ(m->Klass_T5, row.klass);
    const int sides[5] = {m->storona1, m->storona2, m->storona3, m->storona4, m->storona5};
    // For nations {3, 4} the five fields must read 0, 0, 3, 4, 0.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(sides[k - 1], row.nations.count(k) ? k : 0) << k;
    EXPECT_EQ(m->stax, row.stax);
    EXPECT_EQ(m->stay, row.stay);
    // The badge follows from the nation's number: 4 for R up to 8 for A.
    EXPECT_EQ(m->znachek, n.number + 3);
    EXPECT_EQ((std::array<int, 4>{m->Cvet_Rassi_1, m->Cvet_Rassi_2, m->Cvet_Rassi_1AI,
                                  m->Cvet_Rassi_2AI}),
              (std::array<int, 4>{n.own.a, n.own.b, row.enemy.a, row.enemy.b}));
    EXPECT_EQ(m->Text_Date, row.date);
    // Taken from the room just entered, since W, H and a record without an alert all depend on its
    // size.
    const int rw = w.room_width(), rh = w.room_height();
    EXPECT_EQ((std::array<int, 4>{m->x_sek, m->y_sek, m->x_sek_2, m->y_sek_2}),
              (row.alert ? std::array<int, 4>{row.x1, row.y1, row.x2 == W ? rw : row.x2,
                                              row.y2 == H ? rh : row.y2}
                         : std::array<int, 4>{0, 0, rw, rh}));

    // The texts: their headings, the numbered objectives, no date, lines of at most 45.
    const auto ru2 = missions::text_lines(m->Text_Miss2_ru);
    const auto en2 = missions::text_lines(m->Text_Miss2_en);
    const auto ru = missions::text_lines(m->Text_Miss_ru);
    const auto en = missions::text_lines(m->Text_Miss_en);
    EXPECT_EQ(ru2.front(), "Цели Миссии:");
    EXPECT_EQ(en2.front(), "Mission Objectives:");
    EXPECT_EQ(ru.front(), "Описание Миссии:");
    EXPECT_EQ(en.front(), "Mission Description:");
    // The heading counts as a line: heading and one objective make 2, heading and two numbered
    // ones make 3.
    const size_t objective_lines = two_objectives(row) ? 3 : 2;
    EXPECT_EQ(ru2.size(), objective_lines);
    EXPECT_EQ(en2.size(), objective_lines);
    if (two_objectives(row)) {
      for (const auto* t : {&ru2, &en2}) {
        EXPECT_EQ((*t)[1].rfind("1.", 0), 0u) << (*t)[1];
        EXPECT_EQ((*t)[2].rfind("2.", 0), 0u) << (*t)[2];
      }
    }
    // The heading is included here too, so a description has two to six lines of its own.
    for (const auto* t : {&ru, &en}) {
      EXPECT_GE(t->size(), 3u);
      EXPECT_LE(t->size(), 7u);
    }
    for (const auto* t : {&ru, &en, &ru2, &en2})
      for (const std::string& l : *t) {
        // Measured by text_length because a std::string's size counts bytes, and a Cyrillic letter
        // takes two of them in UTF-8.
        EXPECT_LE(missions::text_length(l), 45) << l;
        EXPECT_FALSE(l.empty());
        // Looks for the year anywhere in the line, headings and objectives included.
        EXPECT_EQ(l.find(row.date), std::string::npos) << "the notebook shows the date: " << l;
      }
    // A timed mission's texts name its number of turns.
    if (row.c1 == 1 || row.c6 == 1) {
      // Searched for in the objectives, not in the description: R3 with its counter of 5 must have
      // a "5" there in both languages.
      const std::string turns = std::to_string(row.counter);
      EXPECT_NE(m->Text_Miss2_ru.find(turns), std::string::npos) << m->Text_Miss2_ru;
      EXPECT_NE(m->Text_Miss2_en.find(turns), std::string::npos) << m->Text_Miss2_en;
    }
  }
  int missions = 0;
  for (const Nation& n : kNations)
    if (n.letter == GetParam()) missions = n.missions;
  // Without this count a row left out of the table, or a letter that matches no row, would pass
  // unnoticed.
  EXPECT_EQ(count, missions);
}

// What the room holds beside its record: both sides, the markers the switches need, units of
// the right nations in the right colours, and the evacuation class where points stand.
TEST_P(CampaignRecords, EachRoomHoldsWhatItsRecordNeeds) {
  DataDir d;
  auto h = game_in(d);
  for (const Row& row : kCampaign) {
    if (row.mission[0] != GetParam()) continue;
    SCOPED_TRACE(row.mission);
    const Nation& n = nation_of(row);
    ASSERT_TRUE(h->room(room_of(row)));
    // Unlike the record test, this one lets the room run before it looks at the units and markers.
    h->frames(2);
    World& w = h->world();
    // A room must fill at least one screen of 1600 x 900.
    EXPECT_GE(w.room_width(), 1600);
    EXPECT_GE(w.room_height(), 900);
    int own = 0, enemy = 0, evac_able = 0;
    w.each<ob_Unit_At>([&](ob_Unit_At& u) {
      ++own;
      EXPECT_EQ(u.Cvet_Rassi_1, n.own.a);
      // With klass 0 every unit of the player counts. The tally is used below when c5 is set; R9
      // has class 15 without c5, so there it decides nothing.
      if (row.klass == 0 || u.Klass == row.klass) ++evac_able;
    });
    w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) {
      ++enemy;
      EXPECT_EQ(u.Cvet_Rassi_1, row.enemy.a);
    });
    // The colour checks above run once per unit and would pass in a room with none, so both sides
    // must be present.
    EXPECT_GT(own, 0);
    EXPECT_GT(enemy, 0);
    if (row.c2) {
      EXPECT_GT(w.count<ob_Cel_Miss>(), 0);
    }
    if (row.c4) {
      EXPECT_GT(w.count<ob_Cel_Miss_Oborona>(), 0);
    }
    if (row.c5) {
      EXPECT_GT(w.count<ob_Cel_Miss_EVO>(), 0);
      // One unit able to leave for each point: three points under class 8 need at least three of
      // the player's units with Klass 8.
      EXPECT_GE(evac_able, w.count<ob_Cel_Miss_EVO>());
    }
    // Nothing is decided at the first recount.
    h->frames(20);
    // A sum of 0 rules out the victory and the defeat screen alike, 22 frames after the room was
    // entered.
    EXPECT_EQ(w.count<ob_Pobeda_Miss>() + w.count<ob_Lost_Miss>(), 0);
  }
}

// A nation missing from these letters would have its rows skipped by both tests above. The letter
// itself becomes the test's suffix, so one nation can be run alone.
INSTANTIATE_TEST_SUITE_P(Nations, CampaignRecords, ::testing::Values('R', 'G', 'W', 'F', 'A'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST(CampaignRooms, TheStartUpCheckerFindsNothingInAnyRoomAndEveryButtonHasItsRoom) {
  DataDir d;
  auto h = game_in(d);
  const Registry& r = h->game().registry();
  // Compared with an empty list instead of asking for its size, so that a failure prints what the
  // checker found.
  EXPECT_EQ(missions::check_mission_rooms(r), std::vector<std::string>{});
  for (const Nation& n : kNations)
    for (int k = 1; k <= n.missions; ++k)
      EXPECT_NE(r.room(missions::mission_room(n.number, k)), nullptr)
          << missions::mission_room(n.number, k);
  int campaign = 0;
  // Training missions and records without a room are left out, as kCampaign has no rows for them.
  for (const missions::MissionRecord& rec : missions::mission_table())
    if (!rec.training() && !rec.room.empty()) ++campaign;
  // Ties the game's table to the one here: a campaign record added to the game needs its row above
  // before this passes.
  EXPECT_EQ(campaign, static_cast<int>(kCampaign.size()));
}

}  // namespace
}  // namespace missions_test
