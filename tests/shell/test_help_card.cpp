#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/help_card.h"
#include "shell/register.h"
#include "shell/settings.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

// DESCRIPTION and BACK controls of two different screens.
class fx_Opener : public Instance {
  STALVORN_TYPE(fx_Opener, Instance)
 public:
  // Both derived controls inherit this sprite and replace only the tap.
  void on_create() override { sprite_index = spr("ris_Znacher"); }
  // The position matters only when the tap makes a new card; a card already open is stepped where
  // it stands.
  void on_tap_pressed() override { tabl_parametri_open(world(), 10, 10); }
};
// Differs from its base only in the position, so the x of the card tells which control made it: 10
// or 195.
class fx_Opener_B : public fx_Opener {
  STALVORN_TYPE(fx_Opener_B, fx_Opener)
 public:
  void on_tap_pressed() override { tabl_parametri_open(world(), 195, 10); }
};
// Calls close whether or not a card is open; the tests tap it in both states.
class fx_Closer : public fx_Opener {
  STALVORN_TYPE(fx_Closer, fx_Opener)
 public:
  void on_tap_pressed() override { tabl_parametri_close(world()); }
};

// Builds the room the taps rely on: the coordinates in the room text are the ones passed to tap,
// so moving a control means changing the tests too. A room text that fails to parse throws, which
// stops the test at setup instead of letting later taps miss.
HarnessOptions card_room() {
  HarnessOptions o;
  o.registration = [](Registry& r) {
    register_shell_helpers(r);
    r.add<ob_Sistem>();  // the card reads its language; with no settings file it stays here
    r.add<fx_Opener>();
    r.add<fx_Opener_B>();
    r.add<fx_Closer>();
    std::string err = r.add_room_file(
        "@room rm_Card_Test 1600 900\n"
        "ob_Sistem 0 0\n"
        "fx_Opener 1500 700\n"
        "fx_Opener_B 1500 800\n"
        "fx_Closer 1500 600\n",
        "card_test.room");
    if (!err.empty()) throw std::runtime_error(err);
  };
  return o;
}

// Gives 0 when no card exists, which no open page uses, since pages run from 1 to 3.
int page(Harness& h) {
  auto v = h.get("ob_Tabl_Parametri", "variant");
  return v ? std::stoi(*v) : 0;
}

// For a text call the frame member is compared with the font. Filtering by font separates the
// entries from other text, and the result keeps drawing order, so an index stands for an entry.
std::vector<DrawCall> texts_in(const Canvas& c, int font) {
  std::vector<DrawCall> out;
  for (const DrawCall& d : c.calls())
    if (d.kind == DrawCall::Text && d.frame == font) out.push_back(d);
  return out;
}

// Returns the first match, or null if the sprite was not drawn. The pointer leads into the
// canvas's own list of calls, so use it before another frame is recorded.
const DrawCall* sprite_drawn(const Canvas& c, const std::string& name) {
  for (const DrawCall& d : c.calls())
    if (d.kind == DrawCall::Sprite && d.what == name) return &d;
  return nullptr;
}

}  // namespace

// One control does everything: it opens page 1, steps to 2 and 3, and removes the card on the
// fourth tap. The fifth tap makes a new card that starts from page 1 again.
TEST(HelpCard, FourTapsStepThreePagesAndCloseAFifthOpensAgain) {
  Harness h(card_room());
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
  for (int expected : {1, 2, 3}) {
    h.tap(1500, 700);
    ASSERT_EQ(h.count("ob_Tabl_Parametri"), 1);
    EXPECT_EQ(page(h), expected);
  }
  h.tap(1500, 700);
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
  h.tap(1500, 700);
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 1);
  EXPECT_EQ(page(h), 1);
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "x"), "10");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "Aktiv_D"), "0");
}

// The two openers share one card. Opened at x 10 and stepped by the other control, it stays at 10;
// only after it has been closed does the second opener make one at 195.
TEST(HelpCard, ThePageFollowsTheCardNotTheControl) {
  Harness h(card_room());
  h.tap(1500, 700);  // research board opener: card at (10, 10)
  h.tap(1500, 800);  // map opener: steps the same card, makes no second one
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 1);
  EXPECT_EQ(page(h), 2);
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "x"), "10");
  h.tap(1500, 800);
  EXPECT_EQ(page(h), 3);
  h.tap(1500, 700);
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
  h.tap(1500, 800);
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "x"), "195");
}

// The first tap on the closer comes before any card exists. The loop then closes from pages 1, 2
// and 3 in turn, each time starting with no card, so the number of taps equals the page reached.
TEST(HelpCard, CloserRemovesAnyPageAndDoesNothingWithoutACard) {
  Harness h(card_room());
  h.tap(1500, 600);
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
  for (int steps : {1, 2, 3}) {
    SCOPED_TRACE(steps);
    for (int i = 0; i < steps; ++i) h.tap(1500, 700);
    ASSERT_EQ(page(h), steps);
    h.tap(1500, 600);
    EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
  }
  // A request set by hand is honoured in the card's next frame.
  h.tap(1500, 700);
  h.set("ob_Tabl_Parametri", "Aktiv_D", "2");
  h.frames(1);
  EXPECT_EQ(h.count("ob_Tabl_Parametri"), 0);
}

// Entries fill three columns of eight rows, downwards first. Index 19 is 2 * 8 + 3, so it lies two
// columns right and three rows down: x 100 + 319 + 722 = 1141, y 50 + 42 + 201 = 293. The card is
// made directly at (100, 50), so offsets that ignored its position would show.
TEST(HelpCard, NamesPageDrawsItsBackgroundAndTwentyFourNamesInPlace) {
  Harness h(card_room());
  Canvas& c = h.game().canvas();
  Instance* card = h.world().create("ob_Tabl_Parametri", 100, 50);
  ASSERT_NE(card, nullptr);
  h.record(true);

  h.frames(1);
  const DrawCall* bg = sprite_drawn(c, "ris_Fon_Parametrs");
  ASSERT_NE(bg, nullptr);
  EXPECT_DOUBLE_EQ(bg->x, 100);
  auto names = texts_in(c, Text_15_M);
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names[1].what, "Бронепробиваемость");
  EXPECT_DOUBLE_EQ(names[1].x, 100 + 319);
  EXPECT_DOUBLE_EQ(names[1].y, 50 + 42 + 67);
  EXPECT_EQ(names[19].what, "Pzfaust150/BazookaM1");  // entry 20: column 3, row 4
  EXPECT_DOUBLE_EQ(names[19].x, 100 + 319 + 2 * 361);
  EXPECT_DOUBLE_EQ(names[19].y, 50 + 42 + 3 * 67);
  EXPECT_EQ(names[0].colour, c_black);
}

TEST(HelpCard, LanguageSwitchRedrawsTheSamePage) {
  Harness h(card_room());
  Canvas& c = h.game().canvas();
  h.tap(1500, 700);
  h.tap(1500, 700);  // page 2
  h.record(true);
  struct Case {
    int lang;
    const char* rule_1;
    const char* rule_24;
  };
  // The language is written while page 2 is open and one frame is run, with no tap between. The
  // texts must change and the page stay at 2.
  for (const Case& k : {Case{0, "Урон, который отряд#наносит цели при атаке", "Цена исследования#в очках опыта"},
                        Case{1, "Damage the unit deals#to a target it attacks", "Research cost#in experience points"}}) {
    SCOPED_TRACE(k.lang);
    h.set("ob_Sistem", "lang", std::to_string(k.lang));
    h.frames(1);
    auto rules = texts_in(c, Text_12_T);
    ASSERT_EQ(rules.size(), 24u);
    EXPECT_EQ(rules[0].what, k.rule_1);
    EXPECT_DOUBLE_EQ(rules[0].y, 10 + 30);
    // Index 23 is the last cell, column 3 and row 8: x 10 + 319 + 722 = 1051 and y 10 + 30 + 469 =
    // 509.
    EXPECT_EQ(rules[23].what, k.rule_24);
    EXPECT_DOUBLE_EQ(rules[23].x, 10 + 319 + 2 * 361);
    EXPECT_DOUBLE_EQ(rules[23].y, 10 + 30 + 7 * 67);
    EXPECT_EQ(page(h), 2);
  }
}

// Entries are checked by drawing position: index 9 must be the onslaught text and index 10 the
// precision one. Sorting the list by class number would break this order.
TEST(HelpCard, ClassPageShowsClass11BeforeClass10AndTheNoteLast) {
  Harness h(card_room());
  Canvas& c = h.game().canvas();
  for (int i = 0; i < 3; ++i) h.tap(1500, 700);
  ASSERT_EQ(page(h), 3);
  h.record(true);
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    h.set("ob_Sistem", "lang", std::to_string(lang));
    h.frames(1);
    ASSERT_NE(sprite_drawn(c, "ris_Fon_Parametrs2"), nullptr);
    EXPECT_EQ(sprite_drawn(c, "ris_Fon_Parametrs"), nullptr);
    auto t = texts_in(c, Text_12_T);
    ASSERT_EQ(t.size(), 12u);
    // The # marks a line break, so this keeps the heading. Without a # the whole text is returned.
    auto first_line = [](const std::string& s) { return s.substr(0, s.find('#')); };
    EXPECT_EQ(first_line(t[0].what), lang ? "dig /infantry" : "окопаться /пехота");
    EXPECT_EQ(first_line(t[9].what), lang ? "onslaught /PT-ACS" : "натиск /ПТ-САУ");
    EXPECT_EQ(first_line(t[10].what), lang ? "precision /SAU" : "точность /САУ");
    // Left column x + 378, right column x + 1082, rows 91 apart from 30.
    EXPECT_DOUBLE_EQ(t[5].x, 10 + 378);
    // Six rows to a column: index 5 ends the left one at y 10 + 30 + 455 = 495, and index 6 starts
    // the right one back at y 40.
    EXPECT_DOUBLE_EQ(t[5].y, 10 + 30 + 5 * 91);
    EXPECT_DOUBLE_EQ(t[6].x, 10 + 1082);
    EXPECT_DOUBLE_EQ(t[6].y, 10 + 30);
    EXPECT_DOUBLE_EQ(t[11].y, 10 + 30 + 5 * 91);
    EXPECT_EQ(Canvas::split_lines(t[11].what).size(), 3u);  // the note
  }
}

// Field names count from 1 while the arrays behind them count from 0, so op_tt24_en is the last
// name and op_tt25_ru must not exist.
TEST(HelpCard, TextsAreFieldsReadableByName) {
  Harness h(card_room());
  h.tap(1500, 700);
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op_tt1_ru"), "Атака");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op_tt24_en"), "Experience");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op_tt13_ru"), "Перезарядка Движение");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op2_tt1_en"), "Damage the unit deals#to a target it attacks");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op3_tt3_ru"), "на износ /спец.пехота#+1 скорость, -1 здоровье");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "op3_tt12_en"),
            "Abilities that take away movement#can be used only if the unit#has neither moved nor attacked");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "per_ch_x"), "361");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "per_ch_y"), "67");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "per_ch_y2"), "91");
  EXPECT_EQ(h.get("ob_Tabl_Parametri", "y_start"), "30");
  EXPECT_FALSE(h.get("ob_Tabl_Parametri", "op_tt25_ru"));
}

// Every line of every page stays inside the paper frame it is printed on, in both languages.
TEST(HelpCard, EveryLineFitsItsFrame) {
  Harness h(card_room());
  Canvas& c = h.game().canvas();
  // The cast is unchecked and holds only because the name asked for is that of the same class. The
  // card is never drawn here; it just supplies its texts.
  auto* card = static_cast<ob_Tabl_Parametri*>(h.world().create("ob_Tabl_Parametri", 0, 0));
  ASSERT_NE(card, nullptr);
  // Points at the card's own arrays, so the card must outlive the loop. Names are allowed one
  // line, rules two.
  struct Page {
    const std::array<std::string, 24>* ru;
    const std::array<std::string, 24>* en;
    Font font;
    size_t max_lines;
  };
  for (const Page& p : {Page{&card->op_tt_ru, &card->op_tt_en, Text_15_M, 1},
                        Page{&card->op2_tt_ru, &card->op2_tt_en, Text_12_T, 2}}) {
    // Widths are measured in the font currently set, so it has to be chosen before the texts are
    // measured.
    c.set_font(p.font);
    for (const auto* texts : {p.ru, p.en})
      for (const std::string& s : *texts) {
        EXPECT_LE(c.text_width(s), kHelpCardCellTextWidth) << s;
        EXPECT_LE(Canvas::split_lines(s).size(), p.max_lines) << s;
      }
  }
  c.set_font(Text_12_T);
  for (const auto* texts : {&card->op3_tt_ru, &card->op3_tt_en})
    for (const std::string& s : *texts) {
      EXPECT_LE(c.text_width(s), kHelpCardClassTextWidth) << s;
      // At least two lines, because a class entry is a heading followed by its effect.
      EXPECT_GE(Canvas::split_lines(s).size(), 2u) << s;
      EXPECT_LE(Canvas::split_lines(s).size(), 3u) << s;
    }
}
