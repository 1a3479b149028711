// Research cards, eras, row unlocking and the board controls, played through the harness.
#include <algorithm>
#include <string>

#include "platform/files.h"
#include "tests/catalogue/test_board_fixture.h"

namespace {

using namespace board_fixture;
using stalvorn::DrawCall;

// A sprite drawn in the last recorded frame at (x, y), or nullptr.
const DrawCall* drew_sprite(Harness& h, const std::string& name, double x, double y) {
  // Positions are compared exactly, so callers must give the very sums the drawing code reaches.
  // The result points into the canvas's own list: use it before another frame is recorded.
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.kind == DrawCall::Sprite && c.what == name && c.x == x && c.y == y) return &c;
  return nullptr;
}

// A text drawn in the last recorded frame exactly at (x, y) (the fill of an outlined text).
bool drew_text_at(Harness& h, const std::string& text, double x, double y) {
  for (const DrawCall& c : h.game().canvas().texts())
    if (c.what == text && c.x == x && c.y == y) return true;
  return false;
}

// ---- Research tap ----

struct TapCase {
  const char* what;
  // The two cases sit on either side of the boundary: with a price of 100 the carrier gets 100 or
  // 99 points.
  int points_less_than_price;  // 0: exactly the price
  bool researched;
};

class ResearchTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(ResearchTap, PaysFromTheCarriedPointsOnlyWhenTheyCoverThePrice) {
  const TapCase tc = GetParam();
  Board b("rm_ZN_R", 0, true);
  auto* inf = b.card("ob_NR_Inf_03");
  ASSERT_NE(inf, nullptr);
  ASSERT_EQ(inf->Aktiv, 1) << "the activator opens the first row";
  // The price is read from the card and then pinned to 100, so a changed cost table fails here and
  // not in the point checks further down.
  const int price = inf->opit;
  ASSERT_EQ(price, 100) << "the derived research cost";
  b.carrier()->opit = price - tc.points_less_than_price;
  // The card refreshes its affordability frame in its own update, so the new points need a frame
  // before Pok_Svob can be read.
  b.h.frames(1);
  EXPECT_EQ(inf->Pok_Svob, tc.researched ? 1 : 0) << "the affordability frame shows beforehand";
  // Sounds started while the board was set up must not count; after this the list holds what the
  // tap started.
  b.h.game().audio().clear_started();
  b.tap(inf);

  const auto& started = b.h.game().audio().started();
  const bool sound = std::count(started.begin(), started.end(), "sn_Nauka") == 1;
  auto* places = b.w().first<ob_Otschet_Mest>();
  if (tc.researched) {
    // The researched card is destroyed, so inf dangles in this branch and the card has to be
    // looked up by name. In the other branch it is still on the board and inf may be read.
    EXPECT_EQ(b.card("ob_NR_Inf_03"), nullptr);
    EXPECT_EQ(b.points(), 0);
    EXPECT_TRUE(sound);
    auto hire = b.hire_cards();
    ASSERT_EQ(hire.size(), 1u);
    EXPECT_EQ(hire[0]->Nomer_Ob_Issledovania, 160);
    EXPECT_EQ(hire[0]->Klass, 1);
    EXPECT_EQ(hire[0]->Vess, 12) << "the derived weight, not the stored 5";
    EXPECT_EQ(hire[0]->Kollich, 3);
    EXPECT_EQ(hire[0]->Name_Un_En, "Infantry 1903");
    EXPECT_EQ(hire[0]->ris_Ob_Issledovania, stalvorn::spr("ris_NR_Inf_03"));
    EXPECT_EQ(places->Mesto_Inf, 2);
    EXPECT_EQ(b.w().first<ob_Aktivator_Epoxi>()->Aktiv_E, 1);
    // One research takes the era card from 10 missing researches to 9. Should the card be absent,
    // -1 makes the check fail instead of reading through a null pointer.
    EXPECT_EQ(
        b.card("ob_Epoxa_II") ? static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"))->Aktiv_E : -1, 9);
  } else {
    EXPECT_NE(b.card("ob_NR_Inf_03"), nullptr);
    EXPECT_EQ(inf->Aktiv, 1);
    EXPECT_EQ(b.points(), price - tc.points_less_than_price);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(b.hire_cards().empty());
    EXPECT_EQ(places->Mesto_Inf, 1);
    EXPECT_EQ(static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"))->Aktiv_E, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, ResearchTap,
                         ::testing::Values(TapCase{"exactly the price", 0, true},
                                           TapCase{"one point too few", 1, false}),
                         [](const auto& i) {
                           // Test names may hold just letters, digits and underscores and must
                           // differ within the suite, so the readable text in what cannot serve
                           // here.
                           return std::string(i.param.researched ? "Exact" : "OneShort");
                         });

TEST(ResearchBoard, LockedCardIsNotResearchedWhateverThePoints) {
  // With far more points than any price checked here, the lock is the one thing left that can
  // refuse the tap.
  Board b("rm_ZN_R", 100000);
  auto* uait = b.card("ob_NR_BTR_Uait");
  ASSERT_NE(uait, nullptr);
  EXPECT_EQ(uait->y, 230);
  EXPECT_EQ(uait->Aktiv, 0);
  EXPECT_EQ(uait->Pok_Svob, 0) << "a locked card never shows the affordability frame";
  b.tap(uait);
  EXPECT_NE(b.card("ob_NR_BTR_Uait"), nullptr);
  EXPECT_EQ(b.points(), 100000);
  EXPECT_TRUE(b.hire_cards().empty());
}

TEST(ResearchBoard, TreeViewTapResearchesAsTheStatsView) {
  // Exactly the price of Infantry 1903, so the balance of 0 below also shows that the tree view
  // charges the same cost.
  Board b("rm_ZN_R", 100);
  b.h.tap_on("Ob_Kontrol_Ressurs");
  ASSERT_EQ(b.card("ob_NR_Inf_03")->Nauka_obzor, 1);
  b.tap("ob_NR_Inf_03");
  EXPECT_EQ(b.card("ob_NR_Inf_03"), nullptr);
  EXPECT_EQ(b.points(), 0);
  EXPECT_EQ(b.hire_cards().size(), 1u);
}

// ---- Waiting cards ----

TEST(WaitingCards, SuccessorEntersItsRowOnceItsPrerequisiteIsResearched) {
  Board b("rm_ZN_R", 1000);
  // Infantry 1914 waits for Infantry 1903, and PR15 waits for Infantry 1914. Entering a row moves
  // the same instance, so these pointers stay good until the card itself is researched.
  auto* inf11 = b.card("ob_NR_Inf_11");
  auto* pr15 = b.card("ob_NR_HInf_PR15");
  ASSERT_GT(inf11->x, 1600);
  ASSERT_GT(pr15->x, 1600);
  b.h.record(true);
  b.h.frames(1);
  EXPECT_NE(drew_sprite(b.h, "ris_ZSG_Zvezd", 10 + 165, 10 + 93), nullptr)
      << "the star marks the card whose research releases a waiting model";
  b.h.record(false);

  b.tap("ob_NR_Inf_03");
  EXPECT_EQ(inf11->x, 10) << "the leftmost free place of its row";
  EXPECT_EQ(inf11->y, 10);
  EXPECT_EQ(inf11->Aktiv, 1) << "it enters the activators' row and opens itself";
  EXPECT_EQ(inf11->Aktiv_Blok_Is, 0);
  EXPECT_EQ(inf11->depth, -10);
  b.settle();
  EXPECT_GT(pr15->x, 1600) << "its own prerequisite is still on the board";

  // Disarmed at the first research, it counts its delay afresh from the second: a delay of 3
  // enters two frames after the research frame.
  ASSERT_EQ(pr15->taimer_Prov, 3);
  // The press is the research frame, the release is the next one and frames(1) the one after: that
  // is where a delay of 3 runs out.
  b.h.press(inf11->x + 125, inf11->y + 110);
  EXPECT_GT(pr15->x, 1600);
  // Infantry 1914 left the board on the press, so its middle is given in numbers: 10 + 125 and 10
  // + 110.
  b.h.release(135, 120);
  EXPECT_GT(pr15->x, 1600);
  b.h.frames(1);
  EXPECT_EQ(pr15->x, 10);
  EXPECT_EQ(pr15->Aktiv, 1);
}

TEST(WaitingCards, TreeViewShowsOnAnOpenCardWhatItsResearchReleases) {
  Board b("rm_ZN_R");
  b.h.tap_on("Ob_Kontrol_Ressurs");
  b.h.record(true);
  b.h.frames(1);
  // Infantry 1914 waits in the same row as its prerequisite, with no Dop_blok_obzor.
  const DrawCall* pic = drew_sprite(b.h, "ris_NR_Inf_11", 10 + 187, 10 + 65);
  ASSERT_NE(pic, nullptr);
  EXPECT_DOUBLE_EQ(pic->scale_x, 0.8);
  EXPECT_NE(drew_sprite(b.h, "ris_Kontr_Nauka_Ramk2", 20, 30), nullptr);
  EXPECT_EQ(drew_sprite(b.h, "ris_ZSG_Zvezd", 175, 103), nullptr) << "no stars in the tree view";
}

TEST(WaitingCards, NearerSuccessorTakesTheOnlyFreePlace) {
  // One research on this board frees one place, and three cards wait for it. The shorter the
  // distance, the shorter the delay, so the nearest card moves first and the others find the row
  // full when their own turn comes.
  Board b("rm_Test_Race", 10000);
  auto* d8 = b.card("ob_NR_BTR_D8");    // x 1700: delay 2
  auto* b27 = b.card("ob_NR_BTR_B27");  // x 1900: delay 3
  auto* gun = b.card("ob_NR_RSAU_76mm27");
  ASSERT_EQ(d8->taimer_Prov, 2);
  ASSERT_EQ(b27->taimer_Prov, 3);
  ASSERT_EQ(gun->taimer_Prov, 4);
  auto* fai = b.card("ob_NR_BTR_FAI_M");
  b.h.press(fai->x + 125, fai->y + 110);  // the research frame
  EXPECT_GT(d8->x, 1600) << "a delay of 2 enters in the next frame";
  // This release is the frame after the research, so D8 with its delay of 2 has already entered
  // when the next line reads it.
  b.h.release(135, 120);
  EXPECT_EQ(d8->x, 10);
  EXPECT_EQ(b27->x, 1900);
  b.h.frames(1);
  EXPECT_EQ(b27->x, 1900) << "its turn came with the row full again";
  EXPECT_EQ(b27->taimer_Prov, 3) << "it keeps its delay for the next research";
  EXPECT_EQ(b27->Aktiv_ZISSL, 0);
  b.settle();
  EXPECT_EQ(gun->x, 2100);

  // The next research frees D8's place: B27 (delay 3) beats the gun (delay 4).
  b.tap(d8);
  b.settle();
  EXPECT_EQ(b27->x, 10);
  EXPECT_EQ(gun->x, 2100);
  // A free place in another column: the gun has no prerequisite and takes it.
  b.tap("ob_NR_BTR_Uait");
  b.settle();
  EXPECT_EQ(gun->x, 270);
  EXPECT_EQ(gun->Aktiv, 1);
}

class Delay : public ::testing::TestWithParam<std::pair<int, int>> {};

// Distances up to 1700 give a delay of 2, and every 200 pixels begun beyond that add one: 1701 and
// 1900 give 3, 2500 gives 6. The research frame uses up one, so the frames counted after it are
// one fewer: 1, 2, 2 and 5.
TEST_P(Delay, WaitingCardEntersAFrameLaterForEveryTwoHundredPixels) {
  const auto [x, frames_after] = GetParam();
  Board b("rm_Test_Race", 10000);
  // The room's own waiting cards would compete for the place that is freed, so they are removed
  // and the created card is alone in the race.
  for (const char* t : {"ob_NR_BTR_D8", "ob_NR_BTR_B27", "ob_NR_RSAU_76mm27"}) b.card(t)->destroy();
  // GP-15's prerequisite is on no board here, so only its delay holds it.
  auto* gp = static_cast<ob_Osn_VSENAUKI*>(b.w().create("ob_NR_BTR_GP15", x, 10));
  // The created card needs an update on the board before the research, so that its delay is worked
  // out from where it stands.
  b.h.frames(1);
  auto* fai = b.card("ob_NR_BTR_FAI_M");
  b.h.press(fai->x + 125, fai->y + 110);
  int waited = 0;
  // The limit of 20 turns a card that stays out into a failed comparison instead of an endless
  // loop.
  while (gp->x != 10 && waited < 20) {
    b.h.frames(1);
    ++waited;
  }
  EXPECT_EQ(waited, frames_after);
}

INSTANTIATE_TEST_SUITE_P(ByDistance, Delay,
                         ::testing::Values(std::pair{1601, 1}, std::pair{1700, 1},
                                           std::pair{1701, 2}, std::pair{1900, 2},
                                           std::pair{2100, 3}, std::pair{2500, 5}));

TEST(WaitingCards, EqualDelaysAreServedInUpdateOrderEachSeeingTheOthersPlace) {
  Board b("rm_Test_Race", 10000);
  for (const char* t : {"ob_NR_BTR_D8", "ob_NR_BTR_B27", "ob_NR_RSAU_76mm27"}) b.card(t)->destroy();
  // Both wait at delay 2 and their prerequisites stand on no board here.
  auto* first = static_cast<ob_Osn_VSENAUKI*>(b.w().create("ob_NR_BTR_GP15", 1650, 10));
  // 1650 and 1700 fall into the same delay step, so both cards come due in the same frame and
  // distance no longer decides. The one created first is updated first and gets the place.
  auto* second = static_cast<ob_Osn_VSENAUKI*>(b.w().create("ob_NR_HInf_PR15", 1700, 10));
  b.h.frames(1);
  ASSERT_EQ(first->taimer_Prov, second->taimer_Prov);
  b.tap("ob_NR_BTR_FAI_M");
  b.settle();
  EXPECT_EQ(first->x, 10) << "the earlier update takes the only free place";
  EXPECT_EQ(second->x, 1700) << "the later one sees it taken";
  EXPECT_EQ(second->taimer_Prov, 2);
}

TEST(WaitingCards, FullRowKeepsWaitingCardsOutAndOpenedRowsOpenEntrants) {
  Board b("rm_Test_Race", 10000);
  auto* gun = b.card("ob_NR_RSAU_76mm27");
  // A research elsewhere arms the gun, which has no prerequisite, but its row is full.
  auto* other = static_cast<ob_Osn_VSENAUKI*>(b.w().create("ob_NR_RSAU_76mm02", 10, 230));
  // The second row is still locked at this point, so the card is opened by hand to make it
  // researchable.
  other->Aktiv = 1;
  b.h.frames(1);
  b.tap(other);
  b.settle();
  EXPECT_EQ(gun->x, 2100);
  // The countdown ran out against a full row. The card stays where it was with its delay set back
  // to 4, ready for the next research.
  EXPECT_EQ(gun->taimer_Prov, 4);
  EXPECT_EQ(gun->Aktiv, 1) << "a card waiting in a row above the activators is opened";
}

// ---- Eras ----

TEST(Eras, PurchaseScrollsToTheNextPageWhereEarlierPrerequisitesNoLongerHold) {
  Board b("rm_Test_Race", 3500);
  auto* era = static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"));
  // Setting the missing researches to 0 spares the test ten real ones. The 3500 points are exactly
  // the era's price, so the purchase must leave 0.
  era->Aktiv_E = 0;
  b.h.frames(2);  // opens in one update, is seen affordable in the next
  ASSERT_EQ(era->Aktiv, 1);
  ASSERT_EQ(era->Pok_Svob, 1);
  // Looked up before the purchase because both belong to the next page: the scroll moves them up
  // and does not recreate them, so the pointers hold.
  auto* reno = b.card("ob_NR_RenoRus_p");  // waits on page 2 for Uait of page 1
  auto* inf27 = b.card("ob_NR_Inf_27");
  b.h.press(era->x + 125, era->y + 110);
  // Every card of page 1, waiting ones included, is gone in the purchase frame.
  for (const char* t :
       {"ob_NR_BTR_FAI_M", "ob_NR_BTR_Uait", "ob_NR_BTR_D8", "ob_NR_RSAU_76mm27", "ob_Epoxa_II"})
    EXPECT_EQ(b.card(t), nullptr) << t;
  EXPECT_EQ(b.points(), 0);
  EXPECT_EQ(inf27->y, 10);
  EXPECT_EQ(inf27->Aktiv, 1) << "the activators went back and opened the new first row";
  EXPECT_EQ(reno->y, 10);
  EXPECT_GT(reno->x, 1600);
  auto* act = b.w().first<ob_Aktivator_Epoxi>();
  EXPECT_EQ(act->kontrol_Nauk, 3);
  EXPECT_EQ(act->y, 115);
  b.h.release(1460, 120);

  // The purchase emptied the carrier, so it is refilled to pay for the research that arms the
  // waiting card.
  b.carrier()->opit = 1000;
  b.tap(inf27);
  b.settle();
  // Uait was not researched, it went away with page 1. A prerequisite holds a card back just as
  // long as it stands on the board.
  EXPECT_EQ(reno->x, 10) << "the prerequisite left with its page";
  EXPECT_EQ(reno->Aktiv, 1);
}

TEST(Eras, ClosedOrUnaffordableEraCardDoesNothing) {
  Board b("rm_ZN_R", 100000);
  auto* era = static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"));
  b.tap(era);
  EXPECT_EQ(b.points(), 100000) << "closed: ten researches are still missing";
  EXPECT_EQ(b.card("ob_NR_Inf_03")->y, 10);
  // The opposite case: the card is now open, but the carrier is one point short of 3500.
  era->Aktiv_E = 0;
  b.carrier()->opit = 3499;
  b.h.frames(1);
  b.tap(era);
  EXPECT_EQ(b.points(), 3499);
  EXPECT_NE(b.card("ob_Epoxa_II"), nullptr);
}

// Index of the first recorded call matching, or -1.
int call_index(Harness& h, const std::string& name, double x, double y, int colour = -1) {
  // The list is in painting order, so comparing two indices tells which sprite lies on top. A
  // negative colour matches any tint.
  const auto& calls = h.game().canvas().calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (c.kind == DrawCall::Sprite && c.what == name && c.x == x && c.y == y &&
        (colour < 0 || c.colour == colour))
      return static_cast<int>(i);
  }
  return -1;
}

TEST(Eras, ClosedCardDimsOnlyItsPaperAndAnOpenAffordableOneIsTintedGreen) {
  Board b("rm_ZN_R", 3500);
  auto* era = static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"));
  b.h.record(true);
  b.h.frames(1);
  const int cover = call_index(b.h, "ris_Star_Bymaga", era->x, era->y, stalvorn::c_black);
  const int button = call_index(b.h, "ris_KnopMeny_A", era->x + 125, era->y + 72);
  ASSERT_GE(cover, 0) << "ten researches missing: the card is dimmed";
  ASSERT_GE(button, 0);
  // Painted earlier means lying beneath. A cover with a higher index than the button would darken
  // the controls as well as the paper.
  EXPECT_LT(cover, button) << "the cover lies under the button, the years and the price";
  EXPECT_DOUBLE_EQ(b.h.game().canvas().calls()[cover].alpha, 0.25);
  // 3500 points would pay for the era, yet a closed card shows no green: being open comes before
  // being affordable.
  EXPECT_EQ(call_index(b.h, "ris_Star_Bymaga", era->x, era->y, stalvorn::c_green), -1);

  era->Aktiv_E = 0;
  // Two updates again: the first opens the card, the second finds it affordable. Recording is
  // still on, so the calls read below are those of the second frame.
  b.h.frames(2);
  EXPECT_EQ(call_index(b.h, "ris_Star_Bymaga", era->x, era->y, stalvorn::c_black), -1);
  const int tint = call_index(b.h, "ris_Star_Bymaga", era->x, era->y, stalvorn::c_green);
  ASSERT_GE(tint, 0) << "open and affordable with exactly 3500 points";
  EXPECT_DOUBLE_EQ(b.h.game().canvas().calls()[tint].alpha, 0.35);
}

TEST(Eras, QuickBattleSetsTheEraCardsAside) {
  Board b("rm_ZN_R", 1000);
  auto* record = b.w().create("ob_Parametri_Games_Sxvatka", 0, 0);
  stalvorn::set_field(*record, "Aktiv_Perexod", "0");  // SXVATKA stays 1: a quick battle
  b.h.frames(1);
  auto* era = static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"));
  EXPECT_EQ(era->x, -1000);
  EXPECT_EQ(era->Aktiv_SXV, 1);
  b.tap("ob_NR_Inf_03");
  // Unlike on the ordinary board, where the same research brings this number down to 9.
  EXPECT_EQ(era->Aktiv_E, 10) << "researches no longer count for eras";
  EXPECT_EQ(b.hire_cards().size(), 1u);
}

TEST(Rows, TwoResearchesInTheActivatorsRowOpenTheNextRow) {
  Board b("rm_ZN_R", 10000);
  auto* stack = b.w().first<ob_ZIsl_Arxiv>();
  EXPECT_EQ(stack->Prov_rada, 2);
  b.h.record(true);
  b.h.frames(1);
  EXPECT_TRUE(drew_text_at(b.h, "10", stack->x + 150, stack->y + 110))
      << "the era count beside the stack";
  int folders = 0;
  // Each comparison adds 0 or 1, so the sum is the number of folders painted, which must match
  // Prov_rada.
  for (const DrawCall& c : b.h.game().canvas().calls()) folders += c.what == "ris_ZMZB_Arxiv";
  EXPECT_EQ(folders, 2);
  b.h.record(false);

  b.tap("ob_NR_Inf_03");
  b.settle();
  EXPECT_EQ(stack->Prov_rada, 1);
  EXPECT_EQ(b.card("ob_NR_BTR_Uait")->Aktiv, 0);
  b.tap("ob_NR_Inf_11");
  b.settle();
  EXPECT_EQ(stack->Prov_rada, 2) << "a new row, two researches again";
  EXPECT_EQ(b.card("ob_NR_BTR_Uait")->Aktiv, 1);
  EXPECT_EQ(b.card("ob_NR_BTR_Pakkar15")->Aktiv, 1);
  // The activators moved down one row: 115 + 220 = 335, the same step that separates the cards at
  // y 10 from those at y 230.
  EXPECT_EQ(b.w().first<ob_Aktivator_Epoxi>()->y, 335);

  // A research in the row already passed counts for the era, not for the activators.
  auto* era = static_cast<ob_Osn_Epoxa*>(b.card("ob_Epoxa_II"));
  // Read just before the research, so the check is about the step of one and not about how many
  // researches came earlier in the test.
  const int era_left = era->Aktiv_E;
  // PR15 entered the first row once Infantry 1914 was researched, while the activators have
  // already gone on to the second.
  b.tap("ob_NR_HInf_PR15");
  b.settle();
  EXPECT_EQ(stack->Prov_rada, 2);
  EXPECT_EQ(era->Aktiv_E, era_left - 1);
}

// ---- Controls ----

TEST(PointsDisplay, ShowsTheCarriedPointsExactOrInHundredsAndSwitchesTheView) {
  Board b("rm_ZN_R", 1250);
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  EXPECT_EQ(display->Nauk_Ig_1, 1250);
  const double tx = display->x + 125, ty = display->y + 100;
  b.h.record(true);
  b.h.frames(1);
  EXPECT_TRUE(drew_text_at(b.h, "1250", display->x + 62, display->y + 160));
  // The right button switches between exact points and hundreds; the left one, further down,
  // switches between stats and tree view. In hundreds the remainder is not shown: 1250 reads 12.
  b.h.right(tx, ty);
  EXPECT_EQ(display->Aktiv_Obzor, 2);
  b.h.frames(1);
  EXPECT_TRUE(drew_text_at(b.h, "12", display->x + 62, display->y + 160));
  EXPECT_FALSE(drew_text_at(b.h, "1250", display->x + 62, display->y + 160));
  // Infantry 1903 costs 100: shown as 1 on its card.
  EXPECT_TRUE(drew_text_at(b.h, "1", 10 + 34, 10 + 204));
  b.h.right(tx, ty);
  EXPECT_EQ(display->Aktiv_Obzor, 1);

  int stats = 0, tree = 0;
  b.h.tap(tx, ty);
  // Counts the cards in either view. No card may stay behind in the stats view, and the lower
  // bound on tree shows that the loop really met a full board.
  b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) { (m.Nauka_obzor == 1 ? tree : stats)++; });
  EXPECT_EQ(stats, 0);
  EXPECT_GT(tree, 100);
  EXPECT_EQ(display->Aktiv_Nauk, 2);
  b.h.tap(tx, ty);
  EXPECT_EQ(b.card("ob_NR_Inf_03")->Nauka_obzor, 0);
  EXPECT_EQ(display->Aktiv_Nauk, 1);
  // Spending shows at once.
  b.tap("ob_NR_Inf_03");
  EXPECT_EQ(display->Nauk_Ig_1, 1150);
}

TEST(PaperStack, FourTapsOpenTheHelpCardStepItTwiceAndCloseIt) {
  Board b("rm_ZN_R");
  for (int page : {1, 2, 3}) {
    b.h.tap_on("ob_ZIsl_Arxiv");
    ASSERT_EQ(b.h.count("ob_Tabl_Parametri"), 1);
    EXPECT_EQ(b.h.get("ob_Tabl_Parametri", "variant"), std::to_string(page));
  }
  auto* card = b.h.first("ob_Tabl_Parametri");
  EXPECT_EQ(card->x, 10);
  // The fourth tap closes the card instead of showing a fourth page; the frame after it lets the
  // card go before it is counted.
  b.h.tap_on("ob_ZIsl_Arxiv");
  b.h.frames(1);
  EXPECT_EQ(b.h.count("ob_Tabl_Parametri"), 0);
}

TEST(PaperStack, TapsOnTheOpenHelpCardDoNotResearchTheCardsBeneath) {
  Board b("rm_ZN_R", 5000);
  auto* inf = b.card("ob_NR_Inf_03");
  ASSERT_NE(inf, nullptr);
  b.h.tap_on("ob_ZIsl_Arxiv");
  ASSERT_EQ(b.h.count("ob_Tabl_Parametri"), 1);
  b.tap(inf);
  EXPECT_NE(b.card("ob_NR_Inf_03"), nullptr);
  EXPECT_EQ(b.points(), 5000);
  // The card already stands on page 1, so three taps finish the cycle: page 2, page 3, closed.
  for (int i = 0; i < 3; ++i) b.h.tap_on("ob_ZIsl_Arxiv");  // the card closes again
  b.h.frames(1);
  // The same tap on the same card works now, which shows that the open help card was what held it
  // back before.
  b.tap(b.card("ob_NR_Inf_03"));
  EXPECT_EQ(b.card("ob_NR_Inf_03"), nullptr);
}

TEST(BackButton, ClosesTheHelpCardAndAsksForTheNationalMapInOneTap) {
  Board b("rm_ZN_R");
  auto* record = b.w().create("ob_Parametri_Games_Sxvatka", 0, 0);
  // SXVATKA 0 makes this an ordinary campaign and not a quick battle, and Aktiv_Perexod starts at
  // 0 so that the 1 at the end can come only from the back button.
  stalvorn::set_field(*record, "SXVATKA", "0");
  stalvorn::set_field(*record, "Aktiv_Perexod", "0");  // Igrok 0: transition 1 waits
  b.h.tap_on("ob_ZIsl_Arxiv");
  ASSERT_EQ(b.h.count("ob_Tabl_Parametri"), 1);
  // The reachable back button is the one among the papers, not the counters' one below the page.
  Instance* back = nullptr;
  b.w().each<ob_NazadIiz_Issled>([&](ob_NazadIiz_Issled& i) {
    if (i.y < 900) back = &i;
  });
  ASSERT_NE(back, nullptr);
  // The help card is still open here. A single tap has to do both jobs, closing it and asking for
  // the transition.
  b.h.tap(back->x + 125, back->y + 100);
  b.h.frames(1);
  EXPECT_EQ(b.h.count("ob_Tabl_Parametri"), 0);
  EXPECT_EQ(b.h.get("ob_Parametri_Games_Sxvatka", "Aktiv_Perexod"), "1");
}

// ---- Save ----

// A board saved in the middle of research plays on after loading as it would have without.
TEST(BoardSave, LoadedBoardPlaysOnWhereItStood) {
  Board b("rm_Test_Race", 10000);
  b.tap("ob_NR_BTR_FAI_M");
  b.settle();
  ASSERT_EQ(b.card("ob_NR_BTR_D8")->x, 10);
  const std::string saved = b.w().save_state();

  // A second harness takes the saved state while the first board stays as it was, so its cards
  // still serve as the expected values below.
  Harness h{options()};
  std::string error;
  ASSERT_TRUE(h.world().load_state(saved, &error)) << error;
  World& w = h.world();
  auto* d8 = static_cast<ob_Osn_VSENAUKI*>(w.first("ob_NR_BTR_D8"));
  auto* b27 = static_cast<ob_Osn_VSENAUKI*>(w.first("ob_NR_BTR_B27"));
  ASSERT_NE(d8, nullptr);
  ASSERT_NE(b27, nullptr);
  EXPECT_EQ(d8->Aktiv, 1);
  EXPECT_EQ(d8->opit, b.card("ob_NR_BTR_D8")->opit) << "the derived price, not the stored one";
  EXPECT_EQ(b27->taimer_Prov, 3);
  EXPECT_EQ(static_cast<ob_Osn_Epoxa*>(w.first("ob_Epoxa_II"))->Aktiv_E, 9);
  EXPECT_EQ(w.first<ob_Aktivator_Epoxi>()->Aktiv_E, 1);
  EXPECT_EQ(w.first<ob_Otschet_Mest>()->Mesto_BTR, 2);
  auto* hire = w.first<ob_Osn_Naim_Issled>();
  ASSERT_NE(hire, nullptr);
  EXPECT_EQ(hire->Nomer_Ob_Issledovania, b.hire_cards()[0]->Nomer_Ob_Issledovania);
  EXPECT_EQ(hire->ofs_x, 505);
  EXPECT_TRUE(hire->persistent) << "still on its way to the national map";

  // The second research of the row drops the activators and lets B27 follow D8.
  const int points = w.first<ob_Ress_Igrok>()->opit;
  h.tap(d8->x + 125, d8->y + 110);
  h.frames(30);
  EXPECT_EQ(w.first<ob_Ress_Igrok>()->opit, points - b.card("ob_NR_BTR_D8")->opit);
  EXPECT_EQ(b27->x, 10);
  // FAI_M was researched before the save and D8 after it. The activators move on after two, so the
  // saved count of 1 must have survived loading.
  EXPECT_EQ(w.first<ob_Aktivator_Epoxi>()->y, 335);
  EXPECT_EQ(w.count<ob_Osn_Naim_Issled>(), 2);
}

// ---- Arena ----

TEST(Arena, UpperRowWaitsForFourResearchesOfTheEra) {
  Board b("rm_Test_Arena", kNoCarrier);
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  // The arena has no carrier, so the points are set on the display itself, which is also what the
  // prices are taken from.
  display->Nauk_Ig_1 = 100000;
  auto* era = b.h.first("ob_OA_Epoxa");
  // The era starts at 8 researches left here, and the upper row opens at 4, after four of them. A
  // value of 5 is one short of that.
  stalvorn::set_field(*era, "Issledov", "5");
  b.h.frames(1);
  auto* upper = b.card("ob_NR_Inf_03");
  b.h.record(true);
  b.h.frames(1);
  EXPECT_NE(drew_sprite(b.h, "ris_Zamok_ZP", upper->x + 190, upper->y + 80), nullptr);
  b.h.record(false);
  b.tap(upper);
  EXPECT_EQ(upper->Aktiv, 0) << "Issledov 5: the upper row is locked";

  auto* lower = b.card("ob_NR_Inf_11");
  const int price = lower->opit;
  b.tap(lower);
  EXPECT_EQ(lower->Aktiv, 1);
  // Because the card stays, lower and upper remain usable after their research, and Aktiv is what
  // tells a researched card from an open offer.
  EXPECT_NE(b.card("ob_NR_Inf_11"), nullptr) << "in the arena the card stays";
  EXPECT_EQ(display->Nauk_Ig_1, 100000 - price);
  EXPECT_EQ(b.h.get("ob_OA_Epoxa", "Issledov"), "4");
  EXPECT_EQ(b.h.get("ob_OA_VBOI", "IU1A"), "1");
  // The research asks the hub for a write, which the hub does in its own update.
  EXPECT_TRUE(b.w().files().exists("RDA1.psa"));
  EXPECT_TRUE(b.hire_cards().empty());
  EXPECT_EQ(b.w().first<ob_Otschet_Mest>(), nullptr);
  EXPECT_EQ(b.h.get("ob_OA_1", "Aktiv_Vid"), "0") << "opened by a tap, slotted only by a second";

  // Nothing about this card changed since the first tap was refused; the research of the lower one
  // brought Issledov from 5 to 4.
  b.tap(upper);
  EXPECT_EQ(upper->Aktiv, 1) << "Issledov 4: the upper row can be researched";
  EXPECT_EQ(b.h.get("ob_OA_VBOI", "IU1B"), "1");
}

TEST(Arena, ResearchOffTheNodesStillAsksForASave) {
  Board b("rm_Test_Arena", kNoCarrier);
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  display->Nauk_Ig_1 = 100000;
  // A third-row card is researchable in the arena but stands on no node.
  auto* card = static_cast<ob_Osn_VSENAUKI*>(b.w().create("ob_NR_Inf_27", 10, 450));
  b.h.frames(1);
  const int price = card->opit;
  b.tap(card);
  EXPECT_EQ(card->Aktiv, 1);
  EXPECT_EQ(display->Nauk_Ig_1, 100000 - price);
  EXPECT_EQ(b.h.get("ob_OA_Epoxa", "Issledov"), "7");
  const auto saved = b.w().files().read("RDA1.psa");
  ASSERT_TRUE(saved.has_value()) << "the spent points must be written";
  const std::vector<double> numbers = stalvorn::parse_numbers(*saved);
  // Guards the index below: the points are the fifth number of the file, so a shorter one has to
  // stop the test here.
  ASSERT_GE(numbers.size(), 5u);
  EXPECT_EQ(numbers[4], 100000 - price);
  for (const char* flag : {"IU1A", "IU1B"}) EXPECT_EQ(b.h.get("ob_OA_VBOI", flag), "0") << flag;
}

TEST(Arena, OpenCardGoesIntoTheUnitSlotOfItsColumn) {
  Board b("rm_Test_Arena", kNoCarrier);
  auto* gp = b.card("ob_NR_BTR_GP15");  // researched, column x 790
  // This card is already researched, so the first tap puts it into a slot; an unresearched card
  // needs one tap to be opened and a second to be slotted.
  b.tap(gp);
  // Columns lie 260 apart from x 10, so 790 is the fourth, 10 + 3 * 260, and belongs to slot 4.
  // Slot 1 must stay empty.
  EXPECT_EQ(b.h.get("ob_OA_4", "Aktiv_Vid"), "1");
  EXPECT_EQ(b.h.get("ob_OA_4", "Nomer_Ob_Issledovania"), "166");
  EXPECT_EQ(b.h.get("ob_OA_4", "ris_Ob_Issledovania"), "ris_NR_BTR_GP15");
  EXPECT_EQ(b.h.get("ob_OA_1", "Aktiv_Vid"), "0");
}

// The paper stack's folders count the researches left before the next row, in the arena those
// left in the era; its caption says which.
TEST(PaperStack, CaptionNamesWhatTheFoldersCount) {
  // The first entry names std::pair and so settles the element type; the second follows it with
  // plain braces.
  for (const auto& [room, caption] :
       {std::pair{"rm_ZN_R", "до нового ряда"}, {"rm_Test_Arena", "до новой эры"}}) {
    Board b(room, kNoCarrier);
    auto* stack = b.w().first<ob_ZIsl_Arxiv>();
    b.h.record(true);
    b.h.frames(1);
    EXPECT_TRUE(drew_text_at(b.h, caption, stack->x + 72, stack->y + 180)) << room;
  }
}

TEST(Arena, PointsDisplaySwitchesOnlyThePriceDisplay) {
  Board b("rm_Test_Arena", kNoCarrier);
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  display->Nauk_Ig_1 = 700;
  b.h.frames(1);
  // A frame has passed and the 700 still stand: without a carrier nothing overwrites the display's
  // own number.
  EXPECT_EQ(display->Nauk_Ig_1, 700) << "no carrier in the arena: the arena's own points";
  const double tx = display->x + 125, ty = display->y + 100;
  b.h.right(tx, ty);
  EXPECT_EQ(display->Aktiv_Obzor, 1);
  // The buttons differ from the research board: the left one switches the price display here, the
  // right one does nothing to it, and the cards stay in the stats view.
  b.h.tap(tx, ty);
  EXPECT_EQ(display->Aktiv_Obzor, 2);
  EXPECT_EQ(b.card("ob_NR_Inf_03")->Nauka_obzor, 0);
}

}  // namespace
