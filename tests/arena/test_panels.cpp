// The panels around the arena board: the era panel's purchase, the efficiency card's best
// result, the status and doctrine cards, the unit slots.
#include "tests/arena/arena_fixture.h"

namespace {

using namespace arena_fixture;

// All eight researches of era I done, with the given points left.
void finish_era(Arena& a, int points) {
  // Enough points for all eight researches; the amount the caller asked for is set only after they
  // are paid.
  a.points()->Nauk_Ig_1 = 100000;
  for (int c = 1; c <= 4; ++c) a.tap_node(c, 'A');
  for (int c = 1; c <= 4; ++c) a.tap_node(c, 'B');
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  ASSERT_EQ(a.era()->Issledov, 0);
  a.points()->Nauk_Ig_1 = points;
  // The panels take in the new points on a frame, so one runs before the caller looks at them.
  a.h.frames(1);
}

// Looks for the paper sheet at the era panel's own position in one colour: green when the era is
// on offer, black when it is shut. It reads the recorded draw calls, so the caller must have
// recording on for a frame first.
bool sheet_drawn(Arena& a, int colour) {
  auto* era = a.era();
  for (const DrawCall& d : a.h.game().canvas().calls())
    if (d.what == "ris_Bymaga_Kontr" && d.x == era->x && d.y == era->y && d.colour == colour)
      return true;
  return false;
}

// One research bought out of eight leaves 7. The search window is much wider than the place where
// the figure belongs, so a second 7 drawn elsewhere over the stack is caught by the distance
// checks.
TEST(EraPanel, TheResearchesLeftAreWrittenOnceBesideThePaperStack) {
  Arena a(1, 0);
  a.points()->Nauk_Ig_1 = 100000;
  a.tap_node(1, 'A');
  ASSERT_EQ(a.era()->Issledov, 7);
  auto* stack = a.h.world().first<ob_ZIsl_Arxiv>();
  ASSERT_NE(stack, nullptr);
  a.h.record(true);
  a.h.frames(1);
  a.h.record(false);
  std::vector<std::pair<double, double>> at;
  for (const DrawCall& d : a.h.game().canvas().calls())
    if (d.kind == DrawCall::Text && d.what == "7" && d.x >= stack->x && d.x < stack->x + 260 &&
        d.y >= stack->y && d.y < stack->y + 200)
      at.emplace_back(d.x - stack->x, d.y - stack->y);
  // An outlined text is several calls at one place, give or take its outline.
  ASSERT_FALSE(at.empty());
  for (const auto& [dx, dy] : at) {
    EXPECT_NEAR(dx, 150, 3);
    EXPECT_NEAR(dy, 110, 3);
  }
}

TEST(EraPanel, NeedsAllResearchesAndTheWholePrice) {
  Arena a(1, 0);
  finish_era(a, 999);
  a.h.record(true);
  a.h.frames(1);
  EXPECT_FALSE(sheet_drawn(a, c_green)) << "999 points: not offered";
  EXPECT_FALSE(sheet_drawn(a, c_black)) << "no research left: not dark either";
  a.h.record(false);
  // The panel takes the tap but must refuse it: one point short leaves both the era and the points
  // as they were.
  a.tap_centre(a.era());
  EXPECT_EQ(a.era()->ERAN, 1);
  EXPECT_EQ(a.points()->Nauk_Ig_1, 999);

  // The exact price is enough, and it is taken whole: 1000 - 1000 leaves 0 points below.
  a.points()->Nauk_Ig_1 = 1000;
  a.h.record(true);
  a.h.frames(1);
  EXPECT_TRUE(sheet_drawn(a, c_green));
  a.h.record(false);
  const int first_era_ii = a.card(1, 'A') ? 0 : 1;
  EXPECT_EQ(first_era_ii, 0);
  a.tap_centre(a.era());
  a.h.frames(1);
  // The purchase starts the new era from the beginning: the count of researches returns to 8 and
  // every research flag on the hub to 0, and the hub's TEAR follows the panel's ERAN.
  EXPECT_EQ(a.era()->ERAN, 2);
  EXPECT_EQ(a.era()->Issledov, 8);
  EXPECT_EQ(a.era()->opit, 1000);
  EXPECT_EQ(a.era()->Name_Un_Ru, "1935-1943");
  EXPECT_EQ(a.points()->Nauk_Ig_1, 0);
  EXPECT_EQ(a.hub()->TEAR, 2);
  for (int* flag : a.hub()->flags()) EXPECT_EQ(*flag, 0);
  // The board moved one page up: era II's models stand on the nodes now.
  for (int c = 1; c <= 4; ++c)
    for (char row : {'A', 'B'}) {
      auto* card = a.card(c, row);
      ASSERT_NE(card, nullptr);
      // The model number itself tells the era, so this shows that the cards were exchanged and not
      // merely reset.
      EXPECT_EQ(board::model_era(1, card->type().number), 2);
      EXPECT_EQ(card->Aktiv, 0);
    }
  // The test asks for no save, so the purchase must have written the file by itself. Place 1 holds
  // the researches left, 2 the era and 4 the science.
  const std::vector<double> n = a.saved();
  ASSERT_EQ(n.size(), 18u);
  EXPECT_EQ(n[2], 2);
  EXPECT_EQ(n[1], 8);
  EXPECT_EQ(n[4], 0);
}

TEST(EraPanel, ResearchesLeftKeepItShut) {
  Arena a(1, 0);
  a.points()->Nauk_Ig_1 = 100000;
  a.tap_node(1, 'A');
  a.h.record(true);
  a.h.frames(1);
  EXPECT_TRUE(sheet_drawn(a, c_black)) << "researches still needed: dark";
  a.h.record(false);
  a.tap_centre(a.era());
  EXPECT_EQ(a.era()->ERAN, 1);
  // Only the research bought above has been paid for, so the tap on the shut panel took nothing.
  EXPECT_EQ(a.points()->Nauk_Ig_1, 100000 - a.card(1, 'A')->opit);
}

TEST(EraPanel, LastEraBoughtShowsNoYearsNorPrice) {
  // 50000 points would cover an era's price many times over, so the dark sheet and the refused tap
  // come from the era being the last one and not from a want of points.
  Arena a(1, 1, ladder(12, 15, 4, 50000, 0));
  EXPECT_EQ(a.era()->ERAN, 4);
  a.h.record(true);
  a.h.frames(1);
  EXPECT_TRUE(sheet_drawn(a, c_black));
  EXPECT_FALSE(sheet_drawn(a, c_green));
  EXPECT_FALSE(a.drew_text("1943-1970"));
  // This is the spot where the price stands in earlier eras, as the next test shows, so finding
  // nothing here means that it was left out.
  EXPECT_FALSE(a.text_at(a.era()->x + 90, a.era()->y + 175).has_value()) << "no price";
  a.h.record(false);
  a.tap_centre(a.era());
  EXPECT_EQ(a.era()->ERAN, 4);
  EXPECT_EQ(a.points()->Nauk_Ig_1, 50000);
}

// With Aktiv_Obzor at 2 the price is written in hundreds: 1000 becomes 10. The price itself does
// not change.
TEST(EraPanel, PriceInHundredsWhenThePointsShowHundreds) {
  Arena a(1, 0);
  a.points()->Aktiv_Obzor = 2;
  a.h.record(true);
  a.h.frames(1);
  auto* era = a.era();
  const auto price = a.text_at(era->x + 90, era->y + 175);
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(*price, "10");
}

// The best result stored beforehand, the battles the ladder took, and the best result expected
// afterwards.
struct BestCase {
  int stored, battles, after;
};

// The stored best only rises: 20 battles give 1600 / 20 = 80, which replaces 50 but leaves 90
// alone.
TEST(Efficiency, CompletedLadderStoresTheBestResultOnce) {
  const BestCase cases[] = {{50, 20, 80}, {0, 16, 100}, {90, 20, 90}, {80, 20, 80}};
  for (const BestCase& c : cases) {
    // The ladder starts at the last stage with one battle fewer, so that winning it brings the
    // count to c.battles.
    Arena a(3, 1, ladder(16, c.battles - 1, 4, 0, 0));
    auto* sys = a.w().first<ob_Sistem>();
    // EFARW belongs to the arena's nation, 3. EFARR belongs to another and is given a value that
    // must come through unchanged.
    sys->EFARW = c.stored;
    sys->EFARR = 7;
    a.h.frames(1);
    EXPECT_EQ(sys->EFARW, c.stored) << "not before the ladder is completed";
    // The last stage is won.
    a.hub()->N_Batl = 17;
    // The win is played out by writing the hub's two counters. Both change before the frame,
    // because the result is worked out from the battle count once the stage reads 17.
    a.hub()->N_Batl_Tek = c.battles;
    a.h.frames(1);
    EXPECT_EQ(a.w().first<ob_OA_Effekt>()->Effek_Schet, arena::final_efficiency(c.battles));
    EXPECT_EQ(sys->EFARW, c.after) << c.stored << " after " << c.battles;
    EXPECT_EQ(sys->EFARR, 7) << "only the arena's own nation";
    a.h.frames(1);
    // The settings are written either way.
    auto text = a.w().files().read("D3DX9.dp");
    ASSERT_TRUE(text.has_value());
    // The best result is the number at place 32 of the 35 in the settings file, so a new setting
    // put in before it would move it.
    const std::vector<double> settings = parse_numbers(*text);
    ASSERT_EQ(settings.size(), 35u);
    EXPECT_EQ(settings[32], c.after);
    // Handled once: a lower best set later is not raised again.
    sys->EFARW = 1;
    a.h.frames(2);
    EXPECT_EQ(sys->EFARW, 1);
  }
}

// The counters put on the hub and the four figures expected on the cards, held as text because the
// drawn strings are compared.
struct FigureCase {
  int stage, battles;
  const char* percent;
  const char* levels;
  const char* wins;
  const char* defeats;
};

// The levels left are 17 less the stage: stage 5 leaves 12. Its 7 battles split into 4 wins and 3
// defeats, and the share of 57.1 is shown rounded up as 58%.
TEST(Cards, EfficiencyAndStatusFigures) {
  const FigureCase cases[] = {
      {1, 0, "0%", "16", "0", "0"},
      {5, 7, "58%", "12", "4", "3"},
      {17, 20, "80%", "0", "16", "4"},
  };
  for (const FigureCase& c : cases) {
    Arena a(1, 0);
    // The cards read the hub's counters on each frame, so setting them directly stands in for
    // playing the ladder.
    a.hub()->N_Batl = c.stage;
    a.hub()->N_Batl_Tek = c.battles;
    a.h.record(true);
    a.h.frames(1);
    auto* eff = a.w().first<ob_OA_Effekt>();
    auto* status = a.w().first<ob_OA_Status>();
    // Places are measured from each card's own corner, so the cards may move about the room but
    // their inner layout may not.
    const std::pair<std::optional<std::string>, const char*> shown[] = {
        {a.text_at(eff->x + 125, eff->y + 78), c.percent},
        {a.text_at(eff->x + 125, eff->y + 148), c.levels},
        {a.text_at(status->x + 85, status->y + 135), c.wins},
        {a.text_at(status->x + 165, status->y + 135), c.defeats},
    };
    for (const auto& [call, text] : shown) {
      ASSERT_TRUE(call.has_value()) << "stage " << c.stage;
      EXPECT_EQ(*call, text) << "stage " << c.stage;
    }
    EXPECT_TRUE(a.drew_text("Эффективность"));
    EXPECT_TRUE(a.drew_text("ПОБЕДА#ПОРАЖЕНИЕ"));
  }
}

// A stage with the card's name in both languages and its picture frame.
struct DoctrineCase {
  int stage;
  const char* en;
  const char* ru;
  int picture;
};

// The rows sit on both sides of each change of doctrine: 4 and 5, 8 and 9, 16 and 17. One arena
// serves all rows, so the card must also drop what it showed for the stage before.
TEST(Doctrine, NameAndPictureFollowTheStage) {
  const DoctrineCase cases[] = {{1, "Infantry", "Пехотная", 0},
                                {4, "Infantry", "Пехотная", 0},
                                {5, "Shock", "Ударная", 1},
                                {8, "Shock", "Ударная", 1},
                                {9, "Armored", "Танковая", 2},
                                {16, "Armored", "Танковая", 2},
                                {17, "ARENA#completed", "АРЕНА#завершена", 3}};
  Arena a(1, 0);
  auto* card = a.w().first<ob_OA_Shtab>();
  for (const DoctrineCase& c : cases) {
    a.hub()->N_Batl = c.stage;
    a.h.frames(1);
    EXPECT_EQ(card->Name_en, c.en) << c.stage;
    EXPECT_EQ(card->Name_ru, c.ru) << c.stage;
    EXPECT_EQ(card->izobr_frame, c.picture) << c.stage;
    // The card has a bonus text for every doctrine, and only the completed ladder leaves it empty.
    EXPECT_EQ(card->Name_Op_en.empty(), c.stage == 17) << c.stage;
  }
}

// Each tap turns Aktiv_name over between 0 and 1. Stage 6 is in the shock doctrine, which decides
// the three bonuses expected here.
TEST(Doctrine, TapShowsAndHidesTheBonuses) {
  Arena a(1, 0);
  a.hub()->N_Batl = 6;
  auto* card = a.w().first<ob_OA_Shtab>();
  a.tap_centre(card);
  EXPECT_EQ(card->Aktiv_name, 1);
  a.h.record(true);
  a.h.frames(1);
  // A fixed place on the screen, not one measured from the card.
  const auto text = a.text_at(20, 470);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text,
            "+1 к урону ПТ-САУ#\r\n+1 к здоровью ПТ-САУ#\r\n+1 к скорости всей техники при "
            "высадке#");
  a.h.record(false);
  a.tap_centre(card);
  EXPECT_EQ(card->Aktiv_name, 0);
  a.h.record(true);
  a.h.frames(1);
  EXPECT_FALSE(a.text_at(20, 470).has_value());
}

TEST(Slots, ChoiceReplacesTheColumnsEarlierOneAndSurvivesAnEraPurchase) {
  Arena a(1, 0);
  a.points()->Nauk_Ig_1 = 100000;
  a.h.record(true);
  a.h.frames(1);
  EXPECT_TRUE(a.drew_text("Выберите#отряд"));
  a.h.record(false);
  // The first tap on a node researches it and the second puts the model into the column's slot.
  // That is why the columns tapped only once still have empty slots further down.
  a.tap_node(2, 'A');
  a.tap_node(2, 'A');
  const int lower = a.card(2, 'A')->type().number;
  EXPECT_EQ(a.slot(2)->Nomer_Ob_Issledovania, lower);
  for (int c : {1, 3, 4}) a.tap_node(c, 'A');
  a.tap_node(2, 'B');
  a.tap_node(2, 'B');
  // The number is kept now, because after the era purchase this node holds an era II model while
  // the slot must still name the old one.
  const int upper = a.card(2, 'B')->type().number;
  EXPECT_EQ(a.slot(2)->Nomer_Ob_Issledovania, upper) << "the later choice replaces the first";
  for (int n : {1, 3, 4}) EXPECT_EQ(a.slot(n)->Aktiv_Vid, 0) << n;
  for (int c : {1, 3, 4}) a.tap_node(c, 'B');
  ASSERT_EQ(a.era()->Issledov, 0);
  a.tap_centre(a.era());
  a.h.frames(1);
  ASSERT_EQ(a.era()->ERAN, 2);
  EXPECT_EQ(a.slot(2)->Aktiv_Vid, 1);
  EXPECT_EQ(a.slot(2)->Nomer_Ob_Issledovania, upper);
  a.h.record(true);
  a.h.frames(1);
  bool picture = false;
  // The picture is searched for by its place in the slot, 125 right and 110 down; any sprite drawn
  // there counts.
  for (const DrawCall& d : a.h.game().canvas().calls())
    if (d.x == a.slot(2)->x + 125 && d.y == a.slot(2)->y + 110 && d.kind == DrawCall::Sprite)
      picture = true;
  EXPECT_TRUE(picture) << "the chosen model's picture";
}

// Where layers are painted apart (as on a graphics card), the first card drawn paints every new
// card of the page side by side: the opening shows to the pixel what cards painted one by one
// show, each card is painted once, and none is painted again while nothing on it changes.
TEST(ArenaCards, TheOpeningPagePaintedSideBySideShowsWhatItShowsCardByCard) {
  // Opens a fresh arena with layers apart or not, and returns the pixels of its first frame along
  // with the number of layers painted for it. Rastering has to be on before that frame, or there
  // would be no pixels to compare.
  auto opening = [](bool apart, int* painted) {
    Arena a(2, 0);
    Canvas& c = a.h.game().canvas();
    c.set_layers_apart(apart);
    c.set_raster(true);
    const int before = c.layers_painted();
    a.h.frames(1);
    *painted = c.layers_painted() - before;
    auto first = a.h.screen_pixels();
    a.h.frames(2);
    // The count is still taken from the same starting value, so any card painted again in these
    // two frames would raise it.
    EXPECT_EQ(c.layers_painted() - before, *painted) << "shown from their layers";
    EXPECT_EQ(differing_pixels(a.h.screen_pixels(), first), 0);
    c.set_layers_apart(false);
    c.set_raster(false);
    return first;
  };
  int one_by_one = 0, side_by_side = 0;
  const auto here = opening(false, &one_by_one);
  const auto apart = opening(true, &side_by_side);
  // Two empty pictures would also show no difference, so the comparison below means something only
  // after this.
  ASSERT_FALSE(here.empty());
  EXPECT_GE(one_by_one, 8) << "the page's eight cards at least";
  // Equal counts mean that painting side by side neither skips a card nor paints one twice.
  EXPECT_EQ(side_by_side, one_by_one);
  EXPECT_EQ(differing_pixels(apart, here), 0);
}

}  // namespace
