// The player's division types, played through the harness on a national map: the improvement
// page's kind buttons, their prices, level purchases, stars, progress line and level tables, and
// the kind choice of a template design with the classes its cells accept; then the two tables
// the types are made of.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "divisions/templates.h"
#include "divisions/types.h"
#include "divisions/types_tables.h"
#include "tests/strategic_map/map_fixture.h"

namespace {

using namespace stalvorn;
namespace sm = strategic_map;

// The classes a template cell accepts.
std::set<int> classes(ob_Osn_Iach_Div& cell) {
  // The cell is asked about classes 1 to 11 one by one, and an answer other than exactly 1 leaves
  // the class out. A set makes the later comparisons independent of order.
  std::set<int> out;
  for (int k = 1; k <= 11; ++k)
    if (cell.dostup(k) == 1) out.insert(k);
  return out;
}

// A fresh game for one test, already inside the national map. The data directory is declared
// before the harness, so it is built first and destroyed last, and the harness never outlives it.
struct Map {
  map_test::DataDir d;
  std::unique_ptr<Harness> h;
  explicit Map(int side = 1) {
    HarnessOptions o;
    o.data_dir = d.path();
    h = std::make_unique<Harness>(o);
    map_test::enter_map(*h, "karta_Kampain_GK_SSSR", side);
  }
  World& w() { return h->world(); }
  // Looked up anew on each call, with no check for null: it may be used only while the map holds a
  // record. Returning a reference lets a test set a level as well as read it.
  ob_Dannie_LvL_Igrok_1& record() { return *w().first<ob_Dannie_LvL_Igrok_1>(); }
  int& science() { return w().first<ob_MM_Nauka>()->Nauk_Ig_1; }
  // The page is chosen by writing the hub's field instead of tapping through the menu. The two
  // frames let the buttons take their places before a test looks at them or taps.
  void page(int p) {
    map_test::hub(*h)->Aktiv_M = p;
    h->frames(2);
  }
  template <class T>
  T& button() {
    return *w().first<T>();
  }
  // A tap on a kind button where it stands now.
  template <class T>
  void tap() {
    // A fatal assertion inside a helper returns only from the helper, so after a missing button
    // the test itself goes on and later checks may fail too.
    ASSERT_TRUE(map_test::tap<T>(*h)) << T::static_type().name << " is not on the screen";
    h->frames(1);
  }
};

// prices[i] is the cost of leaving level i + 1: the first entry buys level 2, the last buys level
// 4.
struct KindCase {
  int kind;
  int prices[3];
};
// The dearest kind, 3, costs 750 + 2000 + 4000 = 6750 for all its levels, so the 10000 points
// given in the three-purchase test are enough for each kind.
const KindCase kKinds[] = {
    {1, {150, 450, 700}}, {2, {300, 900, 1400}}, {3, {750, 2000, 4000}}, {4, {400, 1200, 1800}}};

// Turns a kind number into its button type, which templates need at compile time. Kinds run from 1
// to 4; 4 is the default branch, so keep the case tables inside that range.
ob_Osn_Naim_Chtaba& button_of(Map& m, int kind) {
  switch (kind) {
    case 1:
      return m.button<ob_MM_Div_Inf_At>();
    case 2:
      return m.button<ob_MM_Div_Til_At>();
    case 3:
      return m.button<ob_MM_Div_Tank_At>();
    default:
      return m.button<ob_MM_Div_Udar_At>();
  }
}

// The same mapping as button_of, kept in step with it: a new kind needs a branch in both, or one
// test would tap one button and check another.
void tap_kind(Map& m, int kind) {
  switch (kind) {
    case 1:
      return m.tap<ob_MM_Div_Inf_At>();
    case 2:
      return m.tap<ob_MM_Div_Til_At>();
    case 3:
      return m.tap<ob_MM_Div_Tank_At>();
    default:
      return m.tap<ob_MM_Div_Udar_At>();
  }
}

TEST(DivisionTypes, ANewNationalMapStartsEveryKindAtLevelOneWithItsPrice) {
  Map m;
  // One record holds the levels of all four kinds, and the tests' record() relies on finding it.
  EXPECT_EQ(m.w().count<ob_Dannie_LvL_Igrok_1>(), 1);
  // Off the improvement page the buttons wait off the screen.
  for (const KindCase& k : kKinds) EXPECT_EQ(button_of(m, k.kind).x, sm::kOffScreen);
  m.page(sm::kPageLevels);
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.kind);
    ob_Osn_Naim_Chtaba& b = button_of(m, k.kind);
    EXPECT_EQ(b.level(), 1);
    EXPECT_EQ(b.cena, k.prices[0]);
    // 390 is where the progress line rests at level 1; later checks count 400 more for each level
    // gained.
    EXPECT_EQ(b.Polosa_x, 390);
    EXPECT_NE(b.x, sm::kOffScreen);
  }
}

TEST(DivisionTypes, AFirstTapSelectsAndOnlyASecondTapBuys) {
  Map m;
  m.page(sm::kPageLevels);
  m.tap<ob_MM_Div_Til_At>();
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Aktiv_Ob_LvL, 1);
  // The first tap must change the selection only. The level stays at 1 and the 1200 points the map
  // starts with stay whole.
  EXPECT_EQ(m.record().LvL_Div_Til, 1);
  EXPECT_EQ(m.science(), 1200);
  // Another kind takes the selection, still without buying.
  m.tap<ob_MM_Div_Udar_At>();
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Aktiv_Ob_LvL, 0);
  EXPECT_EQ(m.button<ob_MM_Div_Udar_At>().Aktiv_Ob_LvL, 1);
  EXPECT_EQ(m.record().LvL_Div_Udar, 1);
  EXPECT_EQ(m.science(), 1200);
  // This button already holds the selection, so the tap buys: level 1 to 2 for 400, which leaves
  // 1200 - 400 = 800.
  m.tap<ob_MM_Div_Udar_At>();
  EXPECT_EQ(m.record().LvL_Div_Udar, 2);
  EXPECT_EQ(m.science(), 800);
  EXPECT_EQ(m.w().count<ob_Effekt_LvL_Up>(), 0) << "the sparkle removes itself at once";
}

TEST(DivisionTypes, APurchaseNeedsTheWholePrice) {
  // short_by is how far the balance falls below the price of 750. 0 is the exact price, 1 is one
  // point too few, and -500 is a surplus: 1250 points, of which 500 remain.
  struct Case {
    int short_by;
    bool buys;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{-500, true}}) {
    SCOPED_TRACE(c.short_by);
    Map m;
    m.page(sm::kPageLevels);
    m.tap<ob_MM_Div_Tank_At>();
    // The balance is set after the selecting tap, so that the next tap is the purchase under test.
    m.science() = 750 - c.short_by;
    m.tap<ob_MM_Div_Tank_At>();
    EXPECT_EQ(m.record().LvL_Div_Tank, c.buys ? 2 : 1);
    EXPECT_EQ(m.science(), c.buys ? 750 - c.short_by - 750 : 750 - c.short_by);
    EXPECT_EQ(m.button<ob_MM_Div_Tank_At>().Aktiv_Ob_LvL, 1) << "the selection stays";
  }
}

// Each kind gets a new map, because levels and points carry over within one and would spoil the
// sums of the next kind.
TEST(DivisionTypes, ThreePurchasesReachTheTopAndLeaveTheOtherKindsAlone) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.kind);
    Map m;
    m.page(sm::kPageLevels);
    m.science() = 10000;
    tap_kind(m, k.kind);  // selects
    // The loop buys levels 2, 3 and 4. The selecting tap above is not one of the purchases, and
    // the extra frame gives the price time to follow the new level before the next tap.
    for (int i = 0; i < 3; ++i) {
      tap_kind(m, k.kind);
      m.h->frames(1);
    }
    ob_Osn_Naim_Chtaba& b = button_of(m, k.kind);
    EXPECT_EQ(b.level(), 4);
    EXPECT_EQ(m.science(), 10000 - k.prices[0] - k.prices[1] - k.prices[2]);
    // A price of 0 marks the top level, where nothing is left to buy.
    EXPECT_EQ(b.cena, 0);
    EXPECT_EQ(b.open_LvL_2 + b.open_LvL_3 + b.open_LvL_4, 0) << "every tab opened";
    m.h->frames(120);  // the line slides to rest
    // Three levels of 400 from the start at 390 put the line at 1590, and Dop_x, the distance
    // still to go, must have run down to 0.
    EXPECT_EQ(b.Polosa_x, 390 + 3 * 400);
    EXPECT_EQ(b.Dop_x, 0);
    // At the top a tap only enlarges MAX.
    tap_kind(m, k.kind);
    EXPECT_EQ(b.level(), 4);
    EXPECT_GT(b.Aktiv_Not, 0);
    // Balance and level are read again after the tap at the top: a price of 0 must not let a
    // fourth purchase through.
    EXPECT_EQ(m.science(), 10000 - k.prices[0] - k.prices[1] - k.prices[2]);
    for (const KindCase& other : kKinds) {
      if (other.kind == k.kind) continue;
      ob_Osn_Naim_Chtaba& o = button_of(m, other.kind);
      EXPECT_EQ(o.level(), 1);
      EXPECT_EQ(o.cena, other.prices[0]);
      EXPECT_EQ(o.Polosa_x, 390);
    }
  }
}

TEST(DivisionTypes, ThePricesFollowTheLevel) {
  Map m;
  m.page(sm::kPageLevels);
  for (const KindCase& k : kKinds)
    for (int level = 1; level <= 4; ++level) {
      // The level is written straight into the record, without a purchase, so the price must be
      // worked out from the record and not only when a level is bought. One frame is enough for it
      // to follow.
      m.record().level_of(k.kind) = level;
      m.h->frames(1);
      // Level 1 expects prices[0] and level 3 expects prices[2]; level 4 has no entry and expects
      // 0, so the index stays inside the three prices.
      EXPECT_EQ(button_of(m, k.kind).cena, level < 4 ? k.prices[level - 1] : 0)
          << k.kind << " " << level;
    }
}

TEST(DivisionTypes, TheProgressLineSlidesFastThenSlowly) {
  struct Case {
    double remaining;
    double moved, left;
  };
  // In each case moved + left equals remaining, so the line neither gains nor loses distance. The
  // values sit around the changes of pace: 180 moves 20, 170 and 160 move 30, 150 moves 10, and
  // the final 10 ends exactly at 0.
  const Case cases[] = {{400, 20, 380}, {180, 20, 160}, {170, 30, 140},
                        {160, 30, 130}, {150, 10, 140}, {10, 10, 0}};
  for (const Case& c : cases) {
    double x = 390;
    // One call is one step: it returns the distance still to go and moves x through its reference,
    // so both results are checked.
    EXPECT_EQ(divisions::slide_progress_line(x, c.remaining), c.left) << c.remaining;
    EXPECT_EQ(x, 390 + c.moved) << c.remaining;
  }
}

// A sprite of the last recorded frame, by name and frame, at a screen point.
bool drew(Harness& h, const std::string& name, int frame, double x, double y, int colour = -1) {
  // Draw calls are recorded in world coordinates, so the view's corner is added to the screen
  // point. The match is exact, and a negative colour accepts any colour.
  const View& v = h.world().view;
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.kind == DrawCall::Sprite && c.what == name && c.frame == frame && c.x == v.x + x &&
        c.y == v.y + y && (colour < 0 || c.colour == colour))
      return true;
  return false;
}

TEST(DivisionTypes, TheSelectedKindShowsItsLevelTableWithLevelsNotReachedDimmed) {
  Map m;
  m.page(sm::kPageLevels);
  m.tap<ob_MM_Div_Til_At>();
  // Recording has to be on before the frame runs, or there would be no draw calls to search.
  m.h->record(true);
  m.h->frames(1);
  // Rear cell I at level 4 shows class 7 (its access adds none there): icon 1 of column 4.
  EXPECT_TRUE(drew(*m.h, divisions::kClassIcon, 6, 1200 + 70, -8 + 84));
  // Cell V's icon at level 1 (class 5) stands bright; level 2's (class 6) is dimmed. Its icons
  // keep inside their level's column (the last level's would leave the screen at x 320).
  EXPECT_TRUE(drew(*m.h, divisions::kClassIcon, 4, 296, 310));
  // The bright icon and the dimmed one differ by the window sprite over the same point, so its
  // absence at level 1 matters as much as its presence at level 2, one column of 400 further
  // right.
  EXPECT_FALSE(drew(*m.h, divisions::kClassWindow, 1, 296, 310));
  EXPECT_TRUE(drew(*m.h, divisions::kClassIcon, 5, 400 + 296, 310));
  EXPECT_TRUE(drew(*m.h, divisions::kClassWindow, 1, 400 + 296, 310, c_black));
  // Cell II's numeral beside its level-1 icon.
  EXPECT_TRUE(drew(*m.h, divisions::kNumeral, 1, 70 - 40, 182 + 84 - 40));
  // Only the selected button draws a table.
  int tables = 0;
  for (const DrawCall& c : m.h->game().canvas().calls())
    tables += c.kind == DrawCall::Sprite && c.what == divisions::kBackdrop;
  EXPECT_EQ(tables, 1);
  // One star per level, at the button's upper left.
  int stars = 0;
  for (const DrawCall& c : m.h->game().canvas().calls())
    stars += c.kind == DrawCall::Sprite && c.what == divisions::kStar;
  // Four kinds at level 1 make four stars, though only one kind is selected: the stars do not
  // depend on the selection.
  EXPECT_EQ(stars, 4);
  m.h->record(false);
}

TEST(DivisionTypes, BackLeavesThePageAndDropsTheSelection) {
  Map m;
  m.page(sm::kPageLevels);
  m.tap<ob_MM_Div_Inf_At>();
  ASSERT_TRUE(map_test::tap<ob_MM_NAZAD>(*m.h));
  // The first of these checks proves the page was left; the other two prove that the button also
  // dropped its own state and went back to its waiting place.
  m.h->frames(2);
  EXPECT_EQ(map_test::hub(*m.h)->Aktiv_M, sm::kPageMain);
  EXPECT_EQ(m.button<ob_MM_Div_Inf_At>().Aktiv_Ob_LvL, 0);
  EXPECT_EQ(m.button<ob_MM_Div_Inf_At>().x, sm::kOffScreen);
}

// ---- the kind choice of a template design ----

std::vector<ob_Osn_Iach_Div*> cells(Map& m) {
  // Cells no longer alive are left out, so a replaced cell is not counted. The pointers are good
  // only until a later frame removes cells, which is why the tests call this again after each
  // choice.
  std::vector<ob_Osn_Iach_Div*> out;
  m.w().each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& c) {
    if (c.alive()) out.push_back(&c);
  });
  return out;
}

// Puts all kind buttons into the mode where a tap chooses the kind of a template and makes its
// cells, instead of selecting a level to buy.
void design_mode(Map& m) {
  m.page(sm::kPageTemplates);
  m.w().each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) { b.Aktiv_Naim = 1; });
  m.h->frames(1);
}

TEST(DivisionTypes, AKindChoiceOpensItsCellsWithTheClassesOfItsLevel) {
  // The sets stand in order of cell number: cells[0] belongs to the cell whose Nomer is 1. Kind 2
  // lists five sets, the others four.
  struct Case {
    int kind, level;
    std::vector<std::set<int>> cells;
  };
  const Case cases[] = {
      {1, 1, {{1}, {1}, {1}, {2, 5, 6}}},
      {1, 2, {{1, 3}, {1, 2, 3}, {1, 6}, {2, 5, 6}}},
      {2, 4, {{1, 2, 3, 6}, {1, 2, 3, 6, 7}, {6, 7, 8}, {6, 7, 8}, {5, 6, 7, 10}}},
      {3, 4, {{6, 7, 8}, {6, 7, 8, 9, 11}, {6, 7, 8, 9, 10, 11}, {6, 7, 8, 9, 10, 11}}},
      {4, 3, {{6, 7}, {6, 7, 8}, {6, 7, 8, 11}, {5, 10, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " level " + std::to_string(c.level));
    Map m;
    // The level is set before the kind is tapped, so that the cells are made for it.
    m.record().level_of(c.kind) = c.level;
    design_mode(m);
    tap_kind(m, c.kind);
    EXPECT_EQ(button_of(m, c.kind).Aktiv_Div, 1);
    const std::vector<ob_Osn_Iach_Div*> made = cells(m);
    // The size and the two range checks below are fatal on purpose: without them a wrong Nomer
    // would read outside the expected sets.
    ASSERT_EQ(made.size(), c.cells.size());
    for (ob_Osn_Iach_Div* cell : made) {
      ASSERT_GE(cell->Nomer, 1);
      ASSERT_LE(cell->Nomer, static_cast<int>(c.cells.size()));
      EXPECT_EQ(classes(*cell), c.cells[cell->Nomer - 1]) << "cell " << cell->Nomer;
      const double sx = cell->x - m.w().view.x, sy = cell->y - m.w().view.y;
      EXPECT_EQ(sx, cell->Nomer == 5 ? 110 : 300);
      // Cells 1 to 4 form a column at x 300 with y 100, 280, 460 and 640. The fifth stands beside
      // the fourth, at x 110 and the same y of 640.
      EXPECT_EQ(sy, cell->Nomer == 5 ? 640 : 100 + 180 * (cell->Nomer - 1));
    }
  }
}

TEST(DivisionTypes, AnotherKindReplacesTheCellsOfTheFirstChoice) {
  Map m;
  design_mode(m);
  m.tap<ob_MM_Div_Til_At>();
  ASSERT_EQ(cells(m).size(), 5u);
  m.tap<ob_MM_Div_Tank_At>();
  m.h->frames(1);
  // The first choice made five cells and this one makes four, so exactly 4 shows both that the old
  // cells went and that the new ones came; cells left behind would give more.
  EXPECT_EQ(cells(m).size(), 4u);
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Aktiv_Div, 0);
  EXPECT_EQ(m.button<ob_MM_Div_Tank_At>().Aktiv_Div, 1);
}

TEST(DivisionTypes, TheRearKindsFifthCellOnTheShockButtonKeepsItsTap) {
  Map m;
  design_mode(m);
  m.tap<ob_MM_Div_Til_At>();
  ob_Osn_Iach_Div* fifth = nullptr;
  for (ob_Osn_Iach_Div* c : cells(m))
    if (c->Nomer == 5) fifth = c;
  ASSERT_NE(fifth, nullptr);
  // The cell and the button share one position, so a tap aimed at the button also falls on the
  // cell. The cell has to win, or filling it would switch the template to another kind.
  EXPECT_EQ(fifth->x, m.button<ob_MM_Div_Udar_At>().x);
  EXPECT_EQ(fifth->y, m.button<ob_MM_Div_Udar_At>().y);
  m.tap<ob_MM_Div_Udar_At>();
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Aktiv_Div, 1);
  EXPECT_EQ(m.button<ob_MM_Div_Udar_At>().Aktiv_Div, 0);
  EXPECT_EQ(cells(m).size(), 5u);
}

TEST(DivisionTypes, OffThePlayersTurnAKindChoiceClearsTheCellsAndMakesNone) {
  Map m;
  design_mode(m);
  m.tap<ob_MM_Div_Inf_At>();
  ASSERT_EQ(cells(m).size(), 4u);
  // Hands the turn to side 2, while the map was entered as side 1.
  m.w().first<ob_Parametri_Games_Sxvatka>()->Igrok = 2;
  m.tap<ob_MM_Div_Til_At>();
  m.h->frames(1);
  EXPECT_EQ(cells(m).size(), 0u);
  // The choice itself is still accepted off turn: the button becomes the active kind although no
  // cells appear.
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Aktiv_Div, 1);
}

TEST(DivisionTypes, TheTemplateWeightAddsTheCellsToTheKindsBasePrice) {
  Map m;
  design_mode(m);
  // Every button gets all five weights, also those whose kinds have four cells. The weights
  // differ, so a cell skipped or counted twice shows in the total. For the rear kind 10 + 20 + 30
  // + 40 + 50 = 150, which leaves a base of 80 in 230.
  m.w().each<ob_Osn_Naim_Chtaba>([](ob_Osn_Naim_Chtaba& b) {
    b.Vess_Iach_1 = 10;
    b.Vess_Iach_2 = 20;
    b.Vess_Iach_3 = 30;
    b.Vess_Iach_4 = 40;
    b.Vess_Iach_5 = 50;
  });
  m.h->frames(1);
  EXPECT_EQ(m.button<ob_MM_Div_Inf_At>().Vess, 150);
  EXPECT_EQ(m.button<ob_MM_Div_Til_At>().Vess, 230);
  EXPECT_EQ(m.button<ob_MM_Div_Tank_At>().Vess, 200);
  EXPECT_EQ(m.button<ob_MM_Div_Udar_At>().Vess, 200);
}

TEST(DivisionTypes, TheLevelsOutliveASaveAndLoad) {
  Map m;
  m.page(sm::kPageLevels);
  m.tap<ob_MM_Div_Tank_At>();
  m.tap<ob_MM_Div_Tank_At>();
  const std::string saved = m.w().save_state();
  // Set back to 1 after saving, so the 2 expected below can come only from the loaded state.
  m.record().LvL_Div_Tank = 1;
  std::string error;
  ASSERT_TRUE(m.w().load_state(saved, &error)) << error;
  m.h->frames(1);
  EXPECT_EQ(m.w().first<ob_Dannie_LvL_Igrok_1>()->LvL_Div_Tank, 2);
  // The name and the price of level 3 are fields of the button, not of the record, so these lines
  // check that the button too is whole after loading.
  EXPECT_EQ(m.w().first<ob_MM_Div_Tank_At>()->Name_en, "ARMORED");
  EXPECT_EQ(m.w().first<ob_MM_Div_Tank_At>()->lvl_3, 2000);
}

// ---- the tables ----

TEST(DivisionTypeTables, TheShippedTablesAreSound) {
  Map m;
  const std::vector<std::string> p = divisions::check_type_tables();
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(p.empty()) << p.front();
}

TEST(DivisionTypeTables, TheReaderRefusesMalformedLines) {
  // Builds a valid table of 16 lines, four kinds with four levels each, and swaps its first line,
  // infantry level 1, for the given one. Since the rest is valid, the problems come from that
  // line. An empty argument leaves the table whole.
  auto full = [](const std::string& replace_first) {
    std::string s;
    for (const char* k : {"infantry", "rear", "armored", "shock"})
      for (int l = 1; l <= 4; ++l) {
        s += std::string(k) + " " + std::to_string(l) + "  1 | 2 | 6 | 5";
        // Rear templates have five cells and the others four, so this line needs one more to be
        // valid.
        if (std::string(k) == "rear") s += " | 5";
        s += "\n";
      }
    // Only the text before the first newline is replaced, so the following lines stay separate.
    if (!replace_first.empty()) s.replace(0, s.find('\n'), replace_first);
    return s;
  };
  struct Case {
    const char* first_line;
    const char* problem;
  };
  const Case cases[] = {
      {"infantry 1  1 | 2 | 6", "a infantry template has 4 cells"},
      {"infantry 1  1 | 12 | 6 | 5", "not a class of a cell: 12"},
      {"infantry 1  1 | 2 2 | 6 | 5", "not a class of a cell: 2"},
      {"infantry 1  1 | - 2 | 6 | 5", "not a class of a cell: 2"},
      {"infantry 5  1 | 2 | 6 | 5", "a type level is 1 to 4"},
      {"cavalry 1  1 | 2 | 6 | 5", "not a division kind: cavalry"},
      {"infantry 1  1 2 3 4 | 2 | 6 | 5", "cell 1 shows more than 3 classes"},
      {"infantry 2  1 | 2 | 6 | 5", "a second infantry level 2"},
      {"# infantry 1 left out", "no infantry level 1"},
  };
  // The untouched table must pass first; otherwise the cases below could find problems that their
  // line did not cause.
  EXPECT_TRUE(divisions::parse_type_table(full(""), "t.txt", 3).problems.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_line);
    const auto p = divisions::parse_type_table(full(c.first_line), "t.txt", 3);
    bool found = false;
    // One bad line can raise several problems: a second infantry 2 also leaves level 1 without a
    // line. All are searched, and a part of the text is enough, so their order and prefix do not
    // matter.
    for (const std::string& s : p.problems) found = found || s.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << (p.problems.empty() ? "no problem" : p.problems.front());
  }
}

TEST(DivisionTypeTables, AHigherLevelMayNotTakeAClassAway) {
  // The table is well formed and the parser must accept it; the lost class is found by a separate
  // pass over the parsed grid.
  std::string s;
  for (const char* k : {"infantry", "rear", "armored", "shock"})
    for (int l = 1; l <= 4; ++l) {
      const bool rear = std::string(k) == "rear";
      // Infantry cell 2 accepts 3 at level 3 and no longer at level 4.
      const std::string cell2 = std::string(k) == "infantry" && l == 3 ? "2 3" : "2";
      s += std::string(k) + " " + std::to_string(l) + "  1 | " + cell2 + " | 6 | 5" +
           (rear ? " | 5" : "") + "\n";
    }
  const auto p = divisions::parse_type_table(s, "t.txt", 0);
  ASSERT_TRUE(p.problems.empty()) << p.problems.front();
  // The whole list is compared: gaining class 3 at level 3 must not be reported, only losing it at
  // level 4.
  EXPECT_EQ(divisions::classes_lost(p.grid, "t.txt"),
            std::vector<std::string>{"t.txt: infantry cell 2 loses class 3 at level 4"});
}

}  // namespace
