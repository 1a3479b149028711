/*
 * Checks the shared drawing, scoring and layout helpers by calling them directly. The drawing
 * tests record canvas calls and compare their order, place and colour, in a room where nothing
 * else draws. The best-result tests scramble a result for a difficulty and a nation, then decode
 * it, both in memory and through a number file. They also check that values from elsewhere are
 * refused and that larger results keep larger stored forms. Row positions are returned through
 * reference arguments, which a bad row must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/draw_helpers.h"
#include "shell/register.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

// Only the shared helpers' part of the shell, in an empty room: nothing else draws.
HarnessOptions helpers_only() {
  // Registers a single room with no instances in it, so the recorded calls come from the helper
  // under test alone. Counts such as six calls for a badge depend on that.
  HarnessOptions o;
  o.registration = [](Registry& r) {
    register_shell_helpers(r);
    RoomDef room;
    room.name = "rm_Helpers_Test";
    r.add_room(room);
  };
  return o;
}

// Keeps drawing order, which the outline test relies on: the fill must come after its four copies
// to lie on top.
std::vector<DrawCall> texts_of(const Canvas& c) {
  std::vector<DrawCall> out;
  for (const DrawCall& d : c.calls())
    if (d.kind == DrawCall::Text) out.push_back(d);
  return out;
}

}  // namespace

TEST(OutlinedText, FourOutlineCopiesThenTheFillAndTheColourStaysAtTheFill) {
  // Both functions share one signature, so a function pointer lets the same checks run on each.
  struct Case {
    const char* what;
    void (*draw)(Canvas&, double, double, std::string_view, int, int);
    double far;  // the lower and right copies' offset
  };
  for (const Case& k : {Case{"skr_Draw_Text", skr_Draw_Text, 1}, Case{"skr_Draw_Text2", skr_Draw_Text2, 3}}) {
    SCOPED_TRACE(k.what);
    Harness h(helpers_only());
    Canvas& c = h.game().canvas();
    c.set_recording(true);
    // Starts from a colour that is neither fill nor outline, so a helper that failed to set its
    // own would be noticed.
    c.set_colour(c_red);
    k.draw(c, 100, 200, "ПОБЕДА#VICTORY", c_white, c_black);
    c.draw_text(5, 5, "plain");  // no colour set: must come out in the fill
    const auto t = texts_of(c);
    ASSERT_EQ(t.size(), 6u);
    // Order is left, right, upper, lower, then the fill. The left and upper copies are always 1
    // away; the right and lower ones are 1 or 3 away, so with far 3 the right copy is at x 103 and
    // the lower at y 203.
    const double expect[5][2] = {{99, 200}, {100 + k.far, 200}, {100, 199}, {100, 200 + k.far}, {100, 200}};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(t[i].what, "ПОБЕДА#VICTORY");
      EXPECT_DOUBLE_EQ(t[i].x, expect[i][0]) << i;
      EXPECT_DOUBLE_EQ(t[i].y, expect[i][1]) << i;
      EXPECT_EQ(t[i].colour, i < 4 ? c_black : c_white) << i;
    }
    EXPECT_EQ(t[5].colour, c_white);
    EXPECT_EQ(c.colour(), c_white);
  }
}

TEST(OutlinedText, EmptyTextDrawsNothing) {
  Harness h(helpers_only());
  Canvas& c = h.game().canvas();
  c.set_recording(true);
  skr_Draw_Text(c, 10, 10, "", c_white, c_black);
  skr_Draw_Text2(c, 10, 10, "", c_white, c_black);
  EXPECT_TRUE(texts_of(c).empty());
}

TEST(PercentBadge, BandsMarkerAndNumber) {
  struct Case {
    int value;
    int colour;
  };
  // Values sit on both sides of each band edge: 24 and 25, 59 and 60, 90 and 91. The top band has
  // no upper limit, so 129 keeps the colour of 100.
  const Case cases[] = {{1, 2237149},  {24, 2237149}, {25, 912895},    {59, 912895},
                        {60, 5231954}, {90, 5231954}, {91, 16744448}, {100, 16744448},
                        {129, 16744448}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    Harness h(helpers_only());
    Canvas& c = h.game().canvas();
    // Set to a different font first, so the check at the end proves that the helper chose its own.
    c.set_font(Text_11_T);
    c.set_recording(true);
    scr_Cvet_proc(c, k.value, 300, 400);
    const auto& calls = c.calls();
    // One marker, four outline copies and the fill. This must stop the test on a wrong count,
    // since calls[5] is read below.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, DrawCall::Sprite);
    EXPECT_EQ(calls[0].what, "ris_Znacher");
    EXPECT_DOUBLE_EQ(calls[0].x, 312);
    EXPECT_DOUBLE_EQ(calls[0].y, 475);
    EXPECT_EQ(calls[0].frame, 0);
    const DrawCall& fill = calls[5];
    EXPECT_EQ(fill.what, std::to_string(k.value) + "%");
    EXPECT_DOUBLE_EQ(fill.x, 312);
    EXPECT_DOUBLE_EQ(fill.y, 455);
    EXPECT_EQ(fill.colour, k.colour);
    EXPECT_EQ(calls[1].colour, c_black);  // outline
    EXPECT_EQ(c.font(), Text_25_C);
    EXPECT_EQ(c.halign(), fa_center);
  }
}

// Zero must leave no trace at all, not even the marker, because it stands for a result not yet
// won.
TEST(PercentBadge, ZeroOrLessDrawsNothing) {
  Harness h(helpers_only());
  Canvas& c = h.game().canvas();
  c.set_recording(true);
  for (int v : {0, -1, -500}) scr_Cvet_proc(c, v, 300, 400);
  EXPECT_TRUE(c.calls().empty());
}

// The campaign result screen writes the scrambled form, the settings file carries it as text,
// and the menu decodes it: every whole result of every slot must come back.
TEST(BestResultScramble, RoundTripThroughANumberFileForEverySlot) {
  Harness h(helpers_only());
  Files& f = h.game().files();
  constexpr int kMax = 10000;
  // Mismatches are counted and checked once at the end, as the loops cover 20 slots of 10001
  // results each.
  int bad = 0;
  for (int d = 1; d <= 4; ++d)
    for (int n = 1; n <= 5; ++n) {
      const std::string name = "best_" + std::to_string(d) + "_" + std::to_string(n) + ".dp";
      Files::Writer w = f.open_write(name);
      for (int r = 0; r <= kMax; ++r) w.write_real(best_result_scramble(r, d, n));
      ASSERT_TRUE(w.close());
      Files::Reader rd = f.open_read(name);
      double previous = -1;
      for (int r = 0; r <= kMax; ++r) {
        const double stored = rd.read_real();
        const auto back = best_result_decode_real(stored, d, n);
        // The empty case is tested first, since reading the value of an empty result is not
        // allowed.
        if (!back || *back != r) ++bad;
        // Larger results give larger stored forms: the writer compares stored forms.
        if (stored <= previous) ++bad;
        previous = stored;
      }
      // As many numbers must be read as were written, with nothing left over.
      EXPECT_TRUE(rd.eof());
    }
  EXPECT_EQ(bad, 0);
}

TEST(BestResultScramble, NeverWrittenForeignAndMisplacedValuesShowNoBadge) {
  for (int d = 1; d <= 4; ++d)
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(std::to_string(d) + "/" + std::to_string(n));
      // Either refusal passes: no value at all, or one of 0 or less, which draws no badge. The
      // lowest int is written as a subtraction because 2147483648 does not fit in an int.
      for (int foreign : {0, 1, 47, 100, 2147483647, -2147483647 - 1, -5})
        EXPECT_LE(best_result_decode(foreign, d, n).value_or(0), 0) << foreign;
      // Reals come from a file, so a fraction and a number too large for an int must be refused
      // too.
      EXPECT_FALSE(best_result_decode_real(0.5, d, n));
      EXPECT_FALSE(best_result_decode_real(1e12, d, n));
      // A value moved by hand into another difficulty's or nation's place is foreign there.
      const int here = best_result_scramble(77, d, n);
      for (int d2 = 1; d2 <= 4; ++d2)
        for (int n2 = 1; n2 <= 5; ++n2) {
          if (d2 != d || n2 != n) {
            EXPECT_FALSE(best_result_decode(here, d2, n2));
          }
        }
      // One more or less than a written value is not whole any more.
      EXPECT_FALSE(best_result_decode(here + 1, d, n));
      EXPECT_FALSE(best_result_decode(here - 1, d, n));
    }
  // Difficulty 0 and nation 6 lie just outside the ranges 1 to 4 and 1 to 5, and must give nothing
  // even for a well-formed value.
  EXPECT_FALSE(best_result_decode(best_result_scramble(50, 1, 1), 0, 1));
  EXPECT_FALSE(best_result_decode(best_result_scramble(50, 1, 1), 1, 6));
}

TEST(BestResultScramble, LargeResultsStayInRangeAndOrdered) {
  // Uses the last slot, difficulty 4 and nation 5, at the top of the range, where an overflow
  // would upset the order.
  EXPECT_GT(best_result_scramble(kBestResultMax, 4, 5), best_result_scramble(kBestResultMax - 1, 4, 5));
  EXPECT_EQ(best_result_decode(best_result_scramble(kBestResultMax, 4, 5), 4, 5), kBestResultMax);
  // Beyond the largest form a result is kept at the largest, never wrapped round.
  EXPECT_EQ(best_result_scramble(kBestResultMax + 1000, 2, 3), best_result_scramble(kBestResultMax, 2, 3));
  EXPECT_GT(best_result_scramble(0, 1, 1), 0);  // a first victory always beats a stored 0
}

TEST(BestResultScramble, DecodingFiveValuesSetsOnlyWholeResults) {
  int effekt[5] = {0, 0, 0, 0, 0};
  const int zeros[5] = {0, 0, 0, 0, 0};
  skr_rascet_nach_par(zeros, 3, effekt);
  for (int e : effekt) EXPECT_LE(e, 0);

  int kept[5] = {11, 22, 33, 44, 55};
  const int stored[5] = {best_result_scramble(47, 3, 1), 12345, best_result_scramble(91, 3, 3),
                         best_result_scramble(60, 2, 4), 0};
  // Array index i belongs to nation i + 1, all at difficulty 3. The kept array starts with
  // distinct values so that an entry left alone can be told from one written.
  skr_rascet_nach_par(stored, 3, kept);
  EXPECT_EQ(kept[0], 47);
  EXPECT_EQ(kept[1], 22);  // foreign: left as it was
  EXPECT_EQ(kept[2], 91);
  EXPECT_EQ(kept[3], 44);  // written for difficulty 2
  EXPECT_EQ(kept[4], 55);
}

// Row n lies at y 100 + (n - 1) * 50, so row 1 gives 100 and row 11 gives 600. The x is the view's
// left edge plus the offset, 800 + 30 = 830.
TEST(RowPosition, ElevenRowsFromTheViewAndNothingElse) {
  double px = -1, py = -1;
  skr_nastr_mesto(1, 800, 30, 50, 100, px, py);
  EXPECT_DOUBLE_EQ(px, 830);
  EXPECT_DOUBLE_EQ(py, 100);
  skr_nastr_mesto(11, 0, 30, 50, 100, px, py);
  EXPECT_DOUBLE_EQ(px, 30);
  EXPECT_DOUBLE_EQ(py, 600);
  for (int bad : {0, 12, -3}) {
    // Reset for each bad row, so a write made by one cannot be mistaken for the next.
    px = py = -1;
    skr_nastr_mesto(bad, 0, 30, 50, 100, px, py);
    EXPECT_EQ(px, -1);
    EXPECT_EQ(py, -1);
  }
}
