// The global-map tutorial: its page table, which page shows where, and how taps and the game
// turn its pages.
#include <algorithm>

#include "campaign/battle_page.h"
#include "campaign/tutorial.h"
#include "campaign/tutorial_pages.h"
#include "cities/city.h"
#include "cities/construction.h"
#include "platform/canvas.h"
#include "platform/text_words.h"
#include "strategic_map/bar_members.h"
#include "tests/campaign/campaign_fixture.h"

namespace campaign_test {
namespace {

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    h = game();
    tutorial = h->world().create<ob_Obuchenie_Osn>(0, 0);
  }
  // The tutorial on `page`, its screen's objects created, one frame drawn.
  void show(int page, std::initializer_list<const char*> present, double x = 700, double y = 500) {
    for (const char* type : present) h->world().create(type, x, y);
    tutorial->stranica = page;
    h->frames(1);
  }
  void tap_pointer() { h->tap(tutorial->x - h->world().view.x, tutorial->y - h->world().view.y); }
  std::unique_ptr<Harness> h;
  ob_Obuchenie_Osn* tutorial = nullptr;
};

std::string page_text(int page, bool english) {
  const campaign::TutorialPage* p = campaign::tutorial_page(page);
  return p ? (english ? p->text_en : p->text_ru) : std::string();
}

TEST(TutorialPages, TheGameTableHasEveryPageOnceAndFitsTheBox) {
  const auto h = game();  // the game's data files
  const campaign::TutorialPageTable& t = campaign::tutorial_pages();
  EXPECT_TRUE(t.problems.empty()) << t.problems.front();
  for (int page : campaign::tutorial_page_numbers()) {
    const campaign::TutorialPage* p = campaign::tutorial_page(page);
    ASSERT_NE(p, nullptr) << page;
    EXPECT_FALSE(p->text_ru.empty() || p->text_en.empty()) << page;
  }
  EXPECT_EQ(campaign::tutorial_page(200), nullptr);
  // Every line stays inside the board, with the same margin on the right as on the left.
  Canvas& c = h->game().canvas();
  c.set_font(Text_Ob_S);
  const double room = 820 - 2 * 45;
  for (const campaign::TutorialPage& p : t.pages)
    for (const std::string* text : {&p.text_ru, &p.text_en})
      for (const std::string& line : Canvas::split_lines(*text))
        EXPECT_LE(c.text_width(line), room) << p.page << ": " << line;
  // The welcome and the farewell name the game.
  for (int page : {1, 91})
    for (bool english : {false, true})
      EXPECT_NE(page_text(page, english).find(english ? "Stalvorn" : "Стальворн"),
                std::string::npos)
          << page;
}

TEST(TutorialPages, EveryLessonEndsAsItAsksAndLeavesNoWordAlone) {
  const auto h = game();  // the game's data files
  ASSERT_FALSE(campaign::tutorial_pages().pages.empty());
  const std::string go_on_ru = "Нажмите на значок, чтобы продолжить.";
  const std::string go_on_en = "Tap the sign to continue.";
  auto lines = [](const std::string& text) { return Canvas::split_lines(text); };
  for (const campaign::TutorialPage& p : campaign::tutorial_pages().pages) {
    SCOPED_TRACE(p.page);
    const auto ru = lines(p.text_ru), en = lines(p.text_en);
    // Both languages end the same way: with the continue line, or with the action to perform.
    EXPECT_EQ(ru.back() == go_on_ru, en.back() == go_on_en) << ru.back() << " / " << en.back();
    for (const auto* text : {&ru, &en}) {
      EXPECT_FALSE(text->back().empty());
      // A word alone on a line is a sentence broken where it did not need to be.
      for (const std::string& line : *text) {
        const auto words = stalvorn::split_words(line);
        EXPECT_NE(words.size(), 1u) << line;
      }
    }
  }
  // The last page's tap ends the lesson, and it says so rather than asking to go on.
  const std::string last = lines(page_text(91, true)).back();
  EXPECT_NE(last, go_on_en);
  EXPECT_NE(last.find("end the training"), std::string::npos) << last;
}

TEST(TutorialPages, AFaultyLineIsNamedWithItsLine) {
  auto cyrillic = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "ж";
    return s;
  };
  const struct {
    const char* what;
    std::string line;
    const char* problem;  // empty: the line is sound
  } cases[] = {
      {"a sound line", "7 750,30 ob_Kontakt_Gorord | А | B", ""},
      {"Russian counted by letters", "7 1,2 - | " + cyrillic(62) + " | B", ""},
      {"a line too long", "7 1,2 - | " + cyrillic(63) + " | B",
       "t.txt:1: Russian text: a line of 63"},
      {"too many lines", "7 1,2 - | A | 1#2#3#4#5#6#7#8#9#10#11",
       "t.txt:1: English text: 11 lines"},
      {"ten English lines", "7 1,2 - | A | 1#2#3#4#5#6#7#8#9#10", ""},
      {"ten Russian lines", "7 1,2 - | 1#2#3#4#5#6#7#8#9#10 | B",
       "t.txt:1: Russian text: 10 lines, the box holds 9"},
      {"no English", "7 1,2 - | A", "t.txt:1: expected page"},
      {"an empty text", "7 1,2 - |  | B", "t.txt:1: Russian text: no text"},
      {"a page the tutorial never stands on", "200 1,2 - | A | B",
       "t.txt:1: the tutorial has no page 200"},
      {"an unknown anchor", "7 ob_Nowhere - | A | B", "t.txt:1: no object ob_Nowhere to point at"},
      {"an unknown guard", "7 1,2 ob_Nowhere | A | B", "t.txt:1: no object ob_Nowhere to wait for"},
      {"a pointer that is no point", "7 1,y - | A | B", "t.txt:1: pointer 1,y is not x,y"},
  };
  for (const auto& c : cases) {
    const campaign::TutorialPageTable t = campaign::read_tutorial_pages(c.line, "t.txt");
    const bool faulty = std::any_of(t.problems.begin(), t.problems.end(), [](const std::string& p) {
      return p.rfind("t.txt:1:", 0) == 0;
    });
    if (std::string(c.problem).empty()) {
      EXPECT_FALSE(faulty) << c.what << ": " << t.problems.front();
      EXPECT_EQ(t.pages.size(), 1u) << c.what;
    } else {
      EXPECT_TRUE(std::any_of(t.problems.begin(), t.problems.end(),
                              [&](const std::string& p) { return p.rfind(c.problem, 0) == 0; }))
          << c.what << ": " << (t.problems.empty() ? "" : t.problems.front());
      EXPECT_TRUE(t.pages.empty()) << c.what;
    }
  }
  const campaign::TutorialPageTable twice =
      campaign::read_tutorial_pages("5 1,2 - | A | B\n5 1,2 - | A | B", "t.txt");
  EXPECT_EQ(twice.problems.front(), "t.txt:2: page 5 twice");
  const campaign::TutorialPageTable zones =
      campaign::read_tutorial_pages("82 x_ZV,105 ob_Osn_Units | A | B", "t.txt");
  const campaign::TutorialPage& zone = zones.pages.at(0);
  EXPECT_TRUE(zone.x_from_zone);
  EXPECT_EQ(zone.dy, 105);
  EXPECT_EQ(zone.guard->name(), std::string("ob_Osn_Units"));
}

TEST_F(Tutorial, TheFirstPageWaitsForTheNationalMapAndThenShowsInBothLanguages) {
  h->frames(2);
  EXPECT_EQ(tutorial->x, campaign::kTutorialParkX);
  EXPECT_EQ(tutorial->y, campaign::kTutorialParkY);
  EXPECT_EQ(tutorial->shown_page, 0);
  h->tap(0, 0);
  EXPECT_EQ(tutorial->stranica, 1);

  h->world().create("ob_Osn_Gorod", 300, 400);
  auto* settings = h->world().first<ob_Sistem>();
  for (int lang : {0, 1, 2}) {
    settings->lang = lang;
    h->record(true);
    h->frames(1);
    h->record(false);
    EXPECT_EQ(tutorial->x, 105);
    EXPECT_EQ(tutorial->y, 105);
    int boards = 0, pointers = 0;
    std::string text;
    for (const DrawCall& d : h->game().canvas().calls()) {
      if (d.kind == DrawCall::Sprite && d.what == "ris_Fon_Tabl_Miss") {
        ++boards;
        EXPECT_EQ(d.x, 780);
        EXPECT_EQ(d.y, 335);
      }
      if (d.kind == DrawCall::Sprite && d.what == "ris_Znachek_Ataki" && d.x == 105 && d.y == 105)
        ++pointers;
      if (d.kind == DrawCall::Text && d.x == 825 && d.y == 380) text = d.what;
    }
    EXPECT_EQ(boards, 2) << lang;  // once bright, once again darkened
    EXPECT_EQ(pointers, 1) << lang;
    EXPECT_EQ(text, lang == 2 ? "" : page_text(1, lang == 1)) << lang;
  }
}

TEST_F(Tutorial, TheBoxTakesTheQuarterOppositeThePointer) {
  const struct {
    double x, y;
    int text_x, text_y;
  } cases[] = {{799, 354, 800, 355}, {800, 354, 0, 355}, {799, 355, 800, 0},
               {800, 355, 0, 0},     {1500, 850, 0, 0},  {20, 20, 800, 355}};
  auto* city = h->world().create("ob_Osn_Gorod", 0, 0);
  tutorial->stranica = 2;  // points at the city
  for (const auto& c : cases) {
    city->x = c.x;
    city->y = c.y;
    h->frames(1);
    EXPECT_EQ(tutorial->x, c.x);
    EXPECT_EQ(tutorial->y, c.y);
    EXPECT_EQ(tutorial->text_x, c.text_x) << c.x << "," << c.y;
    EXPECT_EQ(tutorial->text_y, c.text_y) << c.x << "," << c.y;
  }
}

TEST_F(Tutorial, ATapOnThePointerTurnsThePageInTheLessonsOrder) {
  const struct {
    int page;
    std::vector<const char*> screen;
    int next;
  } cases[] = {
      {1, {"ob_Osn_Gorod"}, 2},      {12, {"ob_Kontakt_Gorord"}, 13}, {18, {"ob_ZIsl_Arxiv"}, 101},
      {101, {"ob_ZIsl_Arxiv"}, 102}, {102, {"ob_ZIsl_Arxiv"}, 19},    {100, {"ob_Div_St_1_At"}, 29},
      {65, {"ob_Osn_Gorod"}, 200},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const char* type : c.screen) h->world().create(type, 1200, 600);
    tutorial->stranica = c.page;
    h->frames(1);
    ASSERT_EQ(tutorial->shown_page, c.page);
    tap_pointer();
    EXPECT_EQ(tutorial->stranica, c.next) << c.page;
    // The page turns once per tap, however many frames follow.
    h->frames(3);
    EXPECT_EQ(tutorial->stranica, c.next) << c.page;
  }
}

TEST_F(Tutorial, APageWithoutALessonShowsNothingAndCannotBeTapped) {
  show(65, {"ob_Osn_Gorod"});
  tap_pointer();
  ASSERT_EQ(tutorial->stranica, 200);
  h->record(true);
  h->frames(1);
  h->record(false);
  for (const DrawCall& d : h->game().canvas().calls())
    EXPECT_TRUE(d.what != "ris_Fon_Tabl_Miss" && d.what != "ris_Znachek_Ataki") << d.what;
  // It stays where page 65 left it, but that spot is no longer a pointer.
  EXPECT_EQ(tutorial->x, 105);
  h->tap(105, 105);
  EXPECT_EQ(tutorial->stranica, 200);
  const int angle = tutorial->wrachen;
  h->frames(10);
  EXPECT_EQ(tutorial->wrachen, angle);
}

TEST_F(Tutorial, ThePointerTurnsOnceIn360ShownFramesAndComesRoundToZero) {
  show(1, {"ob_Osn_Gorod"});
  EXPECT_EQ(tutorial->wrachen, -1);
  h->frames(358);
  EXPECT_EQ(tutorial->wrachen, -359);
  h->frames(1);
  EXPECT_EQ(tutorial->wrachen, 0);
}

TEST_F(Tutorial, TheBattleButtonAndThePointerOnItTurnPage69Once) {
  // The battle page of a national map in its battle year, a division in the first slot.
  auto* record = start_game(*h, 1);
  record->Epoxa = 1;
  record->Igrok_Atak = 1;
  ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
  h->frames(1);
  h->world().first<ob_MM_Vremia_Game>()->God = h->world().first<ob_Osn_GK_Miss>()->Data_Bitvi;
  h->frames(2);
  ASSERT_EQ(h->world().first<ob_MM_obnovit>()->Aktiv_M, strategic_map::kPageBattle);
  h->world().first<ob_Miss_Div1>()->Sila = 90;
  tutorial->stranica = 69;
  h->frames(1);
  const auto* battle = h->world().first<ob_Miss_Vstup_V_Boi>();
  ASSERT_EQ(tutorial->x, battle->x);
  ASSERT_EQ(tutorial->y, battle->y);
  // One tap is both the pointer's and the button's: the page turns once, to 70.
  tap_pointer();
  EXPECT_EQ(tutorial->stranica, 70);
  EXPECT_EQ(record->Goto_Battel, 1);
  h->frames(2);
  EXPECT_EQ(h->world().room(), "rm_Kamp_GK");
  EXPECT_EQ(tutorial->stranica, 70);
}

TEST_F(Tutorial, TheMapButtonsTapTurnsPage48AfterTheCampaignMapHasOpened) {
  start_game(*h, 1, {1, 1, 2, 1, 2});
  h->world().create("ob_Osn_KonPer", 620, 640);
  tutorial->stranica = 48;
  h->frames(1);
  ASSERT_EQ(tutorial->shown_page, 48);
  h->press(620, 640);
  EXPECT_EQ(h->world().room(), "rm_Kamp_GK");
  h->release(620, 640);
  EXPECT_EQ(tutorial->stranica, 49);
  // Page 49 shows on the campaign map: its box at the left, its pointer out of reach.
  h->frames(1);
  EXPECT_EQ(tutorial->shown_page, 49);
  EXPECT_EQ(tutorial->text_x, 0);
  EXPECT_EQ(tutorial->text_y, 355);
  EXPECT_EQ(tutorial->x, 2000);
  EXPECT_EQ(tutorial->y, -300);
  // Only choosing a territory moves it on.
  h->frames(25);
  auto* gb = territory<ob_Terr_GK_WB_1>(*h);
  ASSERT_EQ(gb->Aktivir_Ataka, 1);
  tap_territory(*h, *gb);
  EXPECT_EQ(tutorial->stranica, 50);
}

TEST_F(Tutorial, APressOnThePointerReleasedElsewhereTurnsNothing) {
  show(1, {"ob_Osn_Gorod"});
  h->press(105, 105);
  h->release(400, 400);
  EXPECT_EQ(tutorial->stranica, 1);
}

TEST_F(Tutorial, TheLastPageEndsTheLessonAndARestartEndsItToo) {
  show(91, {"ob_IV_Obnovit"});
  ASSERT_EQ(tutorial->shown_page, 91);
  tap_pointer();
  EXPECT_EQ(h->count("ob_Obuchenie_Osn"), 0);

  SetUp();
  h->world().restart();
  h->frames(2);
  EXPECT_EQ(h->count("ob_Obuchenie_Osn"), 0);
}

TEST_F(Tutorial, TheLandingPagesFollowTheLitZone) {
  show(83, {"ob_IV_Obnovit"});
  EXPECT_EQ(tutorial->x, 0);  // no zone lit yet
  tutorial->x_ZV = 640;
  h->frames(1);
  EXPECT_EQ(tutorial->x, 640);
  EXPECT_EQ(tutorial->y, 105);
}

// The training game's national map with the city window open on the city the lessons point at.
void open_city_by_the_lesson(Harness& h, ob_Obuchenie_Osn& tutorial) {
  start_game(h, 1);
  ASSERT_TRUE(h.room("karta_Kampain_GK_SSSR"));
  h.frames(1);
  tutorial.stranica = 2;  // "tap your city"
  h.frames(1);
  h.tap(tutorial.x - h.world().view.x, tutorial.y - h.world().view.y);
  h.frames(6);
  ASSERT_EQ(h.world().first<ob_MM_obnovit>()->Aktiv_M, strategic_map::kPageCity);
  ASSERT_EQ(h.count("ob_Kontakt_Gorord"), 1);
  ASSERT_EQ(tutorial.stranica, 3);
}

TEST_F(Tutorial, EachLessonOnTheCityHeaderPointsAtItsOwnFigure) {
  ASSERT_NO_FATAL_FAILURE(open_city_by_the_lesson(*h, *tutorial));
  World& w = h->world();
  // Ten different figures, so that each can be told from the others: 50 food for 37 people leave
  // 13, 0.65 people a turn.
  auto* city = w.first<ob_Osn_Gorod>();
  city->Ludi_Vsego = 37, city->Ludi_Max = 60, city->Ludi_Dost = 12;
  city->Eda = 50, city->Prom = 25, city->Armia = 45, city->Nauka = 70;
  w.first<ob_MM_Naim_Div>()->Ress_Ig_1 = 750;
  w.first<ob_MM_Nauka>()->Nauk_Ig_1 = 1234;
  w.first<ob_MM_Stroit>()->Stroi_Ig_1 = 56;
  h->frames(2);
  const struct {
    int page;
    const char* figure;
  } cases[] = {{3, "37/60"}, {4, "12"},   {5, "+13"},  {6, "+0.65"}, {7, "750"},
               {8, "+45"},   {9, "1234"}, {10, "+70"}, {11, "56"},   {12, "+25"}};
  Canvas& c = h->game().canvas();
  for (int lang : {0, 1}) {
    w.first<ob_Sistem>()->lang = lang;
    for (const auto& k : cases) {
      SCOPED_TRACE(std::to_string(k.page) + (lang ? " en" : " ru"));
      tutorial->stranica = k.page;
      h->record(true);
      h->frames(1);
      h->record(false);
      ASSERT_EQ(tutorial->shown_page, k.page);
      const double px = tutorial->x, py = tutorial->y;
      // Where the figure is drawn (its fill, not its outline), from its font and alignment.
      int found = 0;
      for (const DrawCall& d : c.calls()) {
        if (d.kind != DrawCall::Text || d.what != k.figure || d.colour != c_white) continue;
        ++found;
        c.set_font(static_cast<Font>(d.frame));
        const double width = c.text_width(d.what), height = c.text_height(d.what);
        const double left = d.x - width * d.halign / 2, top = d.y - height * d.valign / 2;
        EXPECT_TRUE(px >= left && px <= left + width && py >= top && py <= top + height)
            << k.figure << " drawn over " << left - w.view.x << ".." << left + width - w.view.x
            << " x " << top - w.view.y << ".." << top + height - w.view.y << ", pointer at "
            << px - w.view.x << "," << py - w.view.y;
        // Under the pointer's middle, not at an edge of the figure.
        EXPECT_NEAR(left + width / 2, px, width / 4) << k.figure;
        EXPECT_NEAR(top + height / 2, py, height / 4) << k.figure;
      }
      EXPECT_EQ(found, 1) << k.figure;
    }
  }
}

TEST_F(Tutorial, TheWorkersLessonPointsAtAddAndItsTapFillsTheFarm) {
  ASSERT_NO_FATAL_FAILURE(open_city_by_the_lesson(*h, *tutorial));
  World& w = h->world();
  // The farm of the lessons finished on the countryside site 11, nobody at work in it.
  auto* city = w.first<ob_Osn_Gorod>();
  city->slot[11] = {8, 0, 0, 0, 0};
  city->Ludi_Dost = 10;
  tutorial->stranica = 60;  // "tap the building"
  h->frames(1);
  ASSERT_EQ(tutorial->shown_page, 60);
  tap_pointer();
  h->frames(1);
  ASSERT_EQ(tutorial->stranica, 61);
  ASSERT_EQ(w.count<ob_SOV_Min>(), 1);  // REMOVE, a kind of ADD, made first
  ASSERT_EQ(w.count<ob_SOV_Max>(), 2);
  ASSERT_EQ(tutorial->shown_page, 61);
  const ob_SOV_Max* add = nullptr;
  w.each<ob_SOV_Max>([&](ob_SOV_Max& b) {
    if (!b.is<ob_SOV_Min>()) add = &b;
  });
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(tutorial->x, add->x);
  EXPECT_EQ(tutorial->y, add->y);
  // One tap both works ADD and turns the page.
  tap_pointer();
  h->frames(6);
  EXPECT_GT(city->slot[11].ludi_kletka, 0);
  EXPECT_EQ(tutorial->stranica, 62);
}

TEST_F(Tutorial, ThereIsOnlyEverOneLesson) {
  h->world().create<ob_Obuchenie_Osn>(0, 0);
  h->frames(1);
  EXPECT_EQ(h->count("ob_Obuchenie_Osn"), 1);
  EXPECT_TRUE(tutorial->alive());
}

}  // namespace
}  // namespace campaign_test
