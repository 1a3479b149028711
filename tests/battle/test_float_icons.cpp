// Float icons: their motion rule, and the icons themselves over their 35 frames in a running game.
#include <gtest/gtest.h>

#include <string>

#include "battle/float_icons.h"
#include "tests/battle/look_fixture.h"

using namespace battle;
using stalvorn::DrawCall;

TEST(FloatMotion, SidewaysSpeedSettlesIntoASlowDriftRight) {
  struct Case {
    double start, relax;
    int frames;  // until it settles
    double settled;
  };
  const Case cases[] = {
      {-6.8, 0.5, 16, 1.2},   // climbs by 0.5 a frame
      {7.0, 0.5, 12, 1.0},    // the largest start falls to 1
      {1.5, 0.5, 1, 1.0},     // drops to 1 and stays
      {1.2, 0.5, 1, 1.2},     // already settled: down to 0.7 and back up in one frame
      {-7.0, 0.25, 32, 1.0},  // the damage number relaxes by a quarter
      {6.9, 0.25, 24, 1.15},
  };
  for (const Case& c : cases) {
    FloatMotion m;
    m.chag_bok = c.start;
    for (int f = 0; f < c.frames; ++f) m = float_step(m, -1, c.relax);
    EXPECT_NEAR(m.chag_bok, c.settled, 1e-9) << "start " << c.start;
    // The settled speed must be a fixed point of the step: twenty more steps may not move it.
    for (int f = 0; f < 20; ++f) m = float_step(m, -1, c.relax);
    EXPECT_NEAR(m.chag_bok, c.settled, 1e-9) << "start " << c.start << " stays";
    // No tolerance is needed here: the starts that end on 1 are made of halves and quarters, which
    // doubles hold exactly.
    EXPECT_GE(m.chag_bok, 1);
    EXPECT_LE(m.chag_bok, 1 + c.relax);
  }
}

TEST(FloatMotion, ThirtyFiveFramesTravelSeventyPixelsAndFadeToSixtyFivePercent) {
  for (int vertical : {-1, 1}) {
    FloatMotion m;
    m.y = 400;
    m.chag_bok = 1;
    // Each step moves y by 2 and takes 0.01 off the alpha, so from 400 the icon ends at 330 going
    // up or 470 going down, just as the Taim_D countdown reaches 0.
    for (int f = 0; f < kFloatFrames; ++f) m = float_step(m, vertical, 0.5);
    EXPECT_DOUBLE_EQ(m.y, 400 + 70 * vertical);
    EXPECT_NEAR(m.alfa_p, 0.65, 1e-9);
    EXPECT_EQ(m.Taim_D, 0);
  }
}

namespace {

// Points into the canvas's own list of calls, so it is to be read before the next frame is drawn.
struct Shown {
  const DrawCall* sprite = nullptr;
  std::vector<const DrawCall*> texts;
};

Shown shown(stalvorn::Harness& h) {
  Shown s;
  for (const DrawCall& c : h.game().canvas().calls()) {
    // Only the first sprite is kept, so the icon has to be the first sprite drawn in the scene.
    if (c.kind == DrawCall::Sprite && !s.sprite) s.sprite = &c;
    if (c.kind == DrawCall::Text) s.texts.push_back(&c);
  }
  return s;
}

}  // namespace

// Every icon of the family over its life in the game: which way it goes, what it shows and how.
TEST(FloatIcons, RiseOrSinkForThirtyFiveFramesWhileFadingThenGo) {
  struct Case {
    const char* what;
    // -1 rises and 1 sinks, as y grows downwards on the screen.
    int vertical;
    const char* sprite;
    int blend;
    const char* text;  // nullptr: none
    int text_colour;
  };
  const Case cases[] = {
      {"kill", -1, "ris_Skil_Ded_Tank_Fon", stalvorn::c_white, nullptr, 0},
      {"extra round", -1, "ris_ZU_Taim_Xoda", stalvorn::c_white, nullptr, 0},
      {"hit point gained", -1, "ris_ZU_HP", stalvorn::c_green, "+1", stalvorn::c_green},
      {"move gained", -1, "ris_ZU_Skor", stalvorn::c_green, "+1", stalvorn::c_green},
      {"shot gained", -1, "ris_ZU_Vistr", stalvorn::c_green, "+1", stalvorn::c_green},
      {"attack gained", -1, "ris_ZU_At_Un", stalvorn::c_green, "+1", stalvorn::c_green},
      {"experience gained", -1, "ris_ZU_Plus_XP", stalvorn::c_white, nullptr, 0},
      {"move lost", 1, "ris_ZU_Skor", stalvorn::c_red, "-1", stalvorn::c_red},
      {"hit point lost", 1, "ris_ZU_HP", stalvorn::c_red, "-1", stalvorn::c_red},
      {"damage", 1, "ris_ZU_HP", stalvorn::c_red, "-5", stalvorn::c_red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, so that first<ob_Effekt_UB>() below can only find the icon this
    // case made.
    look_test::Look t;
    auto& w = t.w();
    const std::string what = c.what;
    stalvorn::Instance* icon = nullptr;
    if (what == "kill") icon = w.create<ob_Effekt_VTD>(800, 450);
    if (what == "extra round") icon = w.create<ob_Effekt_Taim_XD>(800, 450);
    // Runs parallel to gains: the two must keep the same order and length.
    const int kinds[] = {fik_HP, fik_Skor, fik_Vistr, fik_Atak, fik_XP};
    const char* gains[] = {"hit point gained", "move gained", "shot gained", "attack gained",
                           "experience gained"};
    for (int k = 0; k < 5; ++k)
      if (what == gains[k]) {
        float_gain(w, 800, 450, kinds[k]);
        icon = w.first<ob_Effekt_UB>();
      }
    if (what == "move lost") float_loss(w, 800, 450, fik_Skor), icon = w.first<ob_Effekt_UB>();
    if (what == "hit point lost") float_loss(w, 800, 450, fik_HP), icon = w.first<ob_Effekt_UB>();
    if (what == "damage") icon = float_damage(w, 800, 450, -5);
    // A case whose name matches no branch above leaves icon null and stops the test here.
    ASSERT_NE(icon, nullptr);
    // The icon is looked up by id from here on, since its pointer must not be used once the icon
    // is removed.
    const int id = icon->id();
    t.h.record(true);
    double last_alpha = 0;
    for (int f = 1; f <= kFloatFrames; ++f) {
      t.h.frames(1);
      ASSERT_NE(w.find(id), nullptr) << "frame " << f;
      EXPECT_DOUBLE_EQ(w.find(id)->y, 450 + 2 * f * c.vertical);
      const Shown s = shown(t.h);
      ASSERT_NE(s.sprite, nullptr);
      EXPECT_EQ(s.sprite->what, c.sprite);
      EXPECT_EQ(s.sprite->colour, c.blend);
      EXPECT_NEAR(s.sprite->alpha, 1 - 0.01 * f, 1e-9);
      last_alpha = s.sprite->alpha;
      if (c.text) {
        // The label: four white edge copies and the fill, 20 px above, not faded.
        ASSERT_EQ(s.texts.size(), 5u);
        // Texts are held in drawing order: the fill comes last, over the white edges.
        EXPECT_EQ(s.texts.back()->what, c.text);
        EXPECT_EQ(s.texts.back()->colour, c.text_colour);
        EXPECT_DOUBLE_EQ(s.texts.back()->y, w.find(id)->y - 20);
        EXPECT_EQ(s.texts.back()->alpha, 1);
        EXPECT_EQ(s.texts.front()->colour, stalvorn::c_white);
      } else {
        EXPECT_TRUE(s.texts.empty());
      }
    }
    EXPECT_NEAR(last_alpha, 0.65, 1e-9);
    t.h.frames(1);
    EXPECT_EQ(w.find(id), nullptr) << "removed on its 36th update";
  }
}

TEST(FloatIcons, ManyAtOnePointFanOutAndAGainWithoutAKindGoesAtOnce) {
  look_test::Look t(7);
  auto& w = t.w();
  float_gain(w, 800, 450, fik_HP, 3);
  ASSERT_EQ(w.count<ob_Effekt_UB>(), 3);
  // Created directly, not through float_gain, so no kind is ever set on it.
  const int orphan = w.create<ob_Effekt_UB>(400, 300)->id();
  t.h.frames(1);
  EXPECT_EQ(w.find(orphan), nullptr) << "an icon of no kind does not linger unseen";
  // The icons start at one point and only their sideways speeds part them, so they need some
  // frames before their x can differ.
  t.h.frames(4);
  std::vector<double> xs;
  w.each<ob_Effekt_UB>([&](ob_Effekt_UB& i) { xs.push_back(i.x); });
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NE(xs[0], xs[1]);
  EXPECT_NE(xs[1], xs[2]);
}

TEST(FloatIcons, StartSpeedIsDrawnFromSevenDownToMinusSeven) {
  look_test::Look t(3);
  // Both start outside the range, so the first draw replaces them.
  double lo = 100, hi = -100;
  for (int i = 0; i < 400; ++i) {
    auto* icon = t.w().create<ob_Effekt_VTD>(800, 450);
    lo = std::min(lo, icon->chag_bok), hi = std::max(hi, icon->chag_bok);
    // No frame runs in this loop, so the speed read is the one given at creation, before any step
    // relaxes it.
    icon->destroy();
  }
  // The range is half open: 7 itself may be drawn, -7 may not. The two checks after these make
  // sure the draws come near both ends.
  EXPECT_GT(lo, -7);
  EXPECT_LE(hi, 7);
  EXPECT_LT(lo, -6);
  EXPECT_GT(hi, 6);
}
