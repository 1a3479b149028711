// The five research rooms: the layout rules they keep, and each board played through to its end.
#include <map>
#include <set>
#include <string>

#include "platform/resources.h"
#include "tests/catalogue/test_board_fixture.h"

namespace {

using namespace board_fixture;

// Runs the rule checker on the real rooms and on broken copies, then plays the real rooms to their
// end. RoomCheck edits one line of rm_ZN_R in memory, parses the text and looks for the expected
// problem, which shows that a broken rule is in fact reported. PlayThrough works by taps and
// frames: on each page it researches every open card, buys the era if there is one, and goes on
// with the cards that come into view.
TEST(ResearchRooms, EveryRoomKeepsTheBoardRules) {
  Harness h;
  const auto problems = board::check_research_rooms(h.game().registry(), catalogue::unit_models());
  for (const auto& p : problems) ADD_FAILURE() << p;
  EXPECT_TRUE(problems.empty());
}

struct Mutation {
  const char* name;
  const char* from;  // a line of rm_ZN_R, or "" to add `to`
  const char* to;    // its replacement, "" to delete it
  const char* fault;
};

class RoomCheck : public ::testing::TestWithParam<Mutation> {};

TEST_P(RoomCheck, FindsABrokenRule) {
  const Mutation m = GetParam();
  Harness h;
  auto text = stalvorn::resource("catalogue/rooms/rm_ZN_R.room");
  ASSERT_TRUE(text);
  std::string room(*text);
  if (*m.from) {
    // The line break is part of the search, so the coordinates must match to the end of the line,
    // and a deletion leaves no empty line behind.
    const std::string from = std::string(m.from) + "\n";
    const size_t at = room.find(from);
    ASSERT_NE(at, std::string::npos) << m.from;
    room.replace(at, from.size(), *m.to ? std::string(m.to) + "\n" : std::string());
  } else {
    room += std::string(m.to) + "\n";
  }
  auto parsed = stalvorn::parse_room(room, "rm_ZN_R.room", &h.game().registry());
  // The edited room must still parse, so that the fault is found by the board rules and not by the
  // parser.
  ASSERT_TRUE(parsed.room) << parsed.error;
  const auto problems = board::check_research_room(*parsed.room, 1, catalogue::unit_models());
  bool found = false;
  for (const auto& p : problems) found = found || p.find(m.fault) != std::string::npos;
  EXPECT_TRUE(found) << m.name << ": expected \"" << m.fault << "\" among " << problems.size()
                     << " problem(s)" << (problems.empty() ? "" : ", first: " + problems[0]);
}

// A non-empty first text has to match a line of the room file, so moving that card there means
// changing it here. The new coordinates are chosen against that layout: SameDistance puts PR15 at
// 1610 10, where Inf_11 already waits, and EraCardPage moves Epoxa_III from 910 to 1810, past the
// end of page 2 at 1800.
INSTANTIATE_TEST_SUITE_P(
    Faults, RoomCheck,
    ::testing::Values(
        Mutation{"Missing", "ob_NR_Inf_03 10 10", "", "ob_NR_Inf_03 is missing"},
        Mutation{"Twice", "", "ob_NR_Inf_03 530 10", "stands twice"},
        Mutation{"SuccessorOnBoard", "ob_NR_Inf_11 1610 10", "ob_NR_Inf_11 530 10",
                 "must wait right of x 1600"},
        Mutation{"WrongEra", "ob_NR_Inf_03 10 10", "ob_NR_Inf_03 530 910", "its era is 1"},
        Mutation{"SuccessorOffItsPrerequisitesPage", "ob_NR_Inf_11 1610 10",
                 "ob_NR_Inf_11 1610 910", "its prerequisite stands on page 1"},
        Mutation{"MarkInNoSpot", "ob_NR_LT_T30 2410 2030", "ob_NR_LT_T30 5010 2250",
                 "draws no mark on its prerequisite"},
        Mutation{"MarkOnASiblingsSpot", "ob_NR_BTR_B27 2010 910", "ob_NR_BTR_B27 5010 1130",
                 "its mark falls on the spot of"},
        Mutation{"OffRow", "ob_NR_Inf_03 10 10", "ob_NR_Inf_03 10 20", "not on a row"},
        Mutation{"PlaceTaken", "ob_NR_RSAU_76mm02 270 10", "ob_NR_RSAU_76mm02 10 10",
                 "the place is taken"},
        Mutation{"BetweenColumns", "ob_NR_RSAU_76mm02 270 10", "ob_NR_RSAU_76mm02 400 10",
                 "neither in a board column"},
        Mutation{"SameDistance", "ob_NR_HInf_PR15 1810 10", "ob_NR_HInf_PR15 1610 10",
                 "same distance"},
        Mutation{"MixedRow", "ob_NR_BTR_Uait 10 230", "ob_NR_BTR_Uait 530 10",
                 "mixes class families"},
        Mutation{"OtherNation", "", "ob_NG_Inf_04 530 10",
                 "not a researchable model of this nation"},
        Mutation{"MissionUnit", "", "ob_NR_BTR_Zis5 530 10",
                 "not a researchable model of this nation"},
        Mutation{"EraCardPage", "ob_Epoxa_III 1335 910", "ob_Epoxa_III 1335 1810",
                 "must stand on page 2"},
        Mutation{"PaperOutsideColumn", "ob_ZIsl_Arxiv 1335 240", "ob_ZIsl_Arxiv 1200 240",
                 "right-hand column"},
        Mutation{"PapersOverlap", "Ob_Kontrol_Ressurs 1335 460", "Ob_Kontrol_Ressurs 1335 300",
                 "covers"},
        Mutation{"NoBackButton", "ob_NazadIiz_Issled 1335 680", "",
                 "needs exactly one ob_NazadIiz_Issled"},
        Mutation{"Forgets", "@persistent", "", "@persistent"}),
    [](const auto& i) { return std::string(i.param.name); });

// Plays a whole board with points enough: researches every open card (those of the activators'
// row first, as that is what opens the rows below), buys each era as soon as it opens with
// exactly its price, and ends with every model of the nation researched.
class PlayThrough : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayThrough, EveryModelCanBeResearchedAndEveryEraBought) {
  const std::string room = GetParam();
  Board b(room, 50'000'000);
  std::set<std::string> models;
  b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) { models.insert(m.type().name); });
  ASSERT_GT(models.size(), 80u);

  // These three arrays are indexed by page - 1: researches needed before the era opens, its price,
  // and Prov_rada after the purchase.
  const int era_need[3] = {10, 14, 18};
  const int era_price[3] = {3500, 10000, 14000};
  const int rows_need_after[3] = {3, 3, 4};
  // Looks for armed cards before each frame and stops after the first frame that began with none,
  // so a research that arms no card costs one frame. 40 frames is the upper limit.
  auto settle = [&] {
    for (int i = 0; i < 40; ++i) {
      bool armed = false;
      b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) { armed = armed || m.Aktiv_ZISSL == 1; });
      b.h.frames(1);
      if (!armed) break;
    }
  };
  for (int page = 1; page <= 4; ++page) {
    ob_Osn_Epoxa* era = nullptr;
    b.w().each<ob_Osn_Epoxa>([&](ob_Osn_Epoxa& e) {
      if (e.y > 0 && e.y < 900) era = &e;
    });
    if (page < 4) {
      ASSERT_NE(era, nullptr) << "page " << page;
    }
    int researched = 0;
    while (true) {
      auto* act = b.w().first<ob_Aktivator_Epoxi>();
      ob_Osn_Nauka* pick = nullptr;
      bool pick_in_row = false;
      b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
        if (m.Aktiv != 1 || m.x >= 1600 || m.y <= 0 || m.y >= 900) return;
        // A card is in the row when the activator's y lies strictly within the 220 below the
        // card's y: a card at 230 matches 231 to 449. Without an activator no card counts as in
        // the row, and the first open one is taken.
        const bool in_row = act && m.y < act->y && act->y < m.y + 220;
        if (!pick || (in_row && !pick_in_row)) pick = &m, pick_in_row = in_row;
      });
      if (!pick) break;
      // Copied before the tap, because the researched card is removed and pick must not be read
      // after that.
      const std::string name = pick->type().name;
      b.tap(pick);
      ASSERT_EQ(b.h.first(name), nullptr) << name << " was not researched on page " << page;
      models.erase(name);
      ++researched;
      if (era) {
        EXPECT_EQ(era->Aktiv, researched >= era_need[page - 1] ? 1 : 0)
            << "page " << page << " after " << researched << " researches";
      }
      settle();
    }
    if (page == 4) break;
    ASSERT_GE(researched, era_need[page - 1]) << "page " << page;
    // The balance is swapped for the exact price, so the purchase must leave 0, and is put back
    // for the next page. The frame before the tap lets the era card see the new balance and set
    // Pok_Svob.
    const int reserve = b.points();
    b.carrier()->opit = era_price[page - 1];
    b.h.frames(1);
    ASSERT_EQ(era->Pok_Svob, 1);
    b.tap(era);
    EXPECT_EQ(b.points(), 0) << "bought with exactly its price";
    b.carrier()->opit = reserve;
    b.h.frames(1);
    EXPECT_EQ(b.w().first<ob_ZIsl_Arxiv>()->Prov_rada, rows_need_after[page - 1]);
    // Index page, not page - 1, gives the next era's need: 14 after the first purchase, held by
    // both remaining era cards. After page 3 that index would run past the array, so the last
    // purchase is checked apart.
    if (page < 3) {
      int remaining = 0;
      b.w().each<ob_Osn_Epoxa>([&](ob_Osn_Epoxa& e) {
        ++remaining;
        EXPECT_EQ(e.Aktiv_E, era_need[page]) << "the next era counts from the purchase";
        EXPECT_EQ(e.Aktiv, 0);
      });
      EXPECT_EQ(remaining, 3 - page);
    } else {
      EXPECT_EQ(b.w().count<ob_Osn_Epoxa>(), 0) << "after era IV no era card is left";
    }
  }
  for (const auto& m : models) ADD_FAILURE() << m << " was never researched";
  EXPECT_EQ(b.w().count<ob_Osn_Nauka>(), 0);

  // Each class's hire cards took the places 1, 2, 3, ... of its grid.
  std::map<int, std::set<std::pair<double, double>>> grid;
  std::map<int, int> per_class;
  for (auto* c : b.hire_cards()) {
    ++per_class[c->Klass];
    EXPECT_EQ(c->standert_Mesto, 0);
    // The message solves depth = -10099 - place for the place: depth -10106 is place 7.
    EXPECT_TRUE(grid[c->Klass].insert({c->ofs_x, c->ofs_y}).second)
        << "class " << c->Klass << ": place " << -10099 - c->depth << " shares a cell";
  }
  auto* places = b.w().first<ob_Otschet_Mest>();
  // The counter holds the next free place, so n cards in cells of their own leave it at n + 1.
  for (auto [klass, n] : per_class) EXPECT_EQ(*places->counter(klass), n + 1) << "class " << klass;
}

INSTANTIATE_TEST_SUITE_P(Nations, PlayThrough,
                         ::testing::Values("rm_ZN_R", "rm_ZN_G", "rm_ZN_W", "rm_ZN_F", "rm_ZN_A"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
