// A sprite or a text drawn with a colour or an alpha of its own shows the tinted blend of its
// pixels over what is under it, whether the renderer tints as it draws or draws a tinted copy
// (the software renderer), including several tints of one picture in one frame, two texts of one
// tint, and a fade that asks for a new alpha every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

struct TintCase {
  double x, y;
  int colour;
  double alpha;
};

// Each case is one picture of a disc on a half-clear square, so both the picture's own alpha and
// the drawn one count.
const std::vector<TintCase> kCases = {
    {40, 40, c_white, 0.5},                     // alpha alone
    {240, 40, make_colour(255, 40, 40), 1},     // colour alone
    {440, 40, make_colour(90, 160, 220), 0.3},  // both
    {640, 40, c_white, 1},                      // neither: drawn as it is
    {40, 240, make_colour(90, 160, 220), 0.8},  // the same picture again, tinted otherwise
};

constexpr int kBackground = make_colour(20, 90, 40);
// SDL blends in whole numbers, and its plain and tinted blends round differently: a few steps
// apart from the exact blend, where a wrong tint is tens of steps off.
constexpr int kSteps = 3;

// Two texts of one colour and alpha, far apart on the screen.
struct TextCase {
  double x, y;
  const char* text;
};
const TextCase kTexts[] = {{100, 500, "Танк 1939"}, {100, 650, "STALVORN"}};

class ob_Tinted : public Instance {
  STALVORN_TYPE(ob_Tinted, Instance)
 public:
  double fade = -1;      // >= 0: only the wide picture, at this alpha
  int text_colour = -1;  // >= 0: only the texts, in this colour at text_alpha
  double text_alpha = 1;
  int layer = -1;  // >= 0: the discs painted into a layer of this version, shown from it
  void on_draw(Canvas& c) override {
    if (layer >= 0) {
      c.cached_layer(
          static_cast<uint64_t>(id()), static_cast<uint64_t>(layer), 0, 0, 700, 200,
          [&] {
            for (const TintCase& t : kCases)
              c.draw_sprite_ext(spr("spr_tint_disc"), 0, t.x, t.y, 1, 1, 0, t.colour, t.alpha);
          },
          false);
      return;
    }
    if (text_colour >= 0) {
      c.set_font(Text_25_C);
      c.set_colour(text_colour);
      c.set_alpha(text_alpha);
      for (const TextCase& t : kTexts) c.draw_text(t.x, t.y, t.text);
      c.set_alpha(1);
      return;
    }
    if (fade >= 0) {
      c.draw_sprite_ext(spr("spr_tint_wide"), 0, 0, 0, 1, 1, 0, make_colour(200, 220, 255), fade);
      return;
    }
    for (const TintCase& t : kCases)
      c.draw_sprite_ext(spr("spr_tint_disc"), 0, t.x, t.y, 1, 1, 0, t.colour, t.alpha);
  }
};

// The bytes of one tinted copy of spr_tint_wide.
constexpr size_t kWideCopy = 1200u * 800u * 4u;

void registration(Registry& r) {
  Assets::get().add({"spr_tint_disc",
                     AssetKind::Sprite,
                     120,
                     120,
                     1,
                     0,
                     0,
                     "circle",
                     {make_colour(250, 200, 60), make_colour(30, 30, 200), 4}});
  Assets::get().add({"spr_tint_wide",
                     AssetKind::Sprite,
                     1200,
                     800,
                     1,
                     0,
                     0,
                     "solid",
                     {make_colour(240, 120, 30), 0.9}});
  r.add<ob_Tinted>();
  RoomDef d;
  d.name = "rm_Tints";
  d.background_colour = kBackground;
  r.add_room(d);
}

// The straight-alpha blend of a stored picture pixel, tinted, over the opaque background colour.
uint32_t expected(uint32_t src, int colour, double alpha) {
  const double a = ((src >> 24) & 255) / 255.0 * alpha;
  auto ch = [&](int src_shift, int colour_shift) {
    const double s = ((src >> src_shift) & 255) * ((colour >> colour_shift) & 255) / 255.0;
    const double d = (kBackground >> colour_shift) & 255;
    return static_cast<uint32_t>(std::lround(s * a + d * (1 - a)));
  };
  return ch(16, 0) << 16 | ch(8, 8) << 8 | ch(0, 16);
}

// The largest difference in any channel between the screen and the expected blend over the
// top-left w by h pixels of the picture's box.
int worst_step(const std::vector<uint32_t>& screen, const Pixmap& pm, const TintCase& t, int w,
               int h) {
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t want = expected(pm.get(x, y), t.colour, t.alpha);
      const uint32_t got =
          screen[static_cast<size_t>(t.y + y) * 1600 + static_cast<size_t>(t.x + x)];
      for (int sh : {0, 8, 16})
        worst = std::max(worst, std::abs(static_cast<int>((want >> sh) & 255) -
                                         static_cast<int>((got >> sh) & 255)));
    }
  return worst;
}

}  // namespace

TEST(TintedSprites, EachTintShowsItsOwnBlendEvenWithOthersOfThePictureInTheFrame) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  h.world().create<ob_Tinted>(0, 0);
  h.game().canvas().set_raster(true);
  h.frames(2);  // the second from what the first made
  const auto screen = h.screen_pixels();
  ASSERT_EQ(screen.size(), 1600u * 900u);
  const Pixmap& pm = Assets::get().pixels(spr("spr_tint_disc"), 0);
  for (const TintCase& t : kCases)
    EXPECT_LE(worst_step(screen, pm, t, pm.width(), pm.height()), kSteps)
        << "colour " << t.colour << " alpha " << t.alpha;
}

TEST(TintedSprites, AFadeOfALargePictureShowsEachFramesAlpha) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  auto* wide = h.world().create<ob_Tinted>(0, 0);
  h.game().canvas().set_raster(true);
  const Pixmap& pm = Assets::get().pixels(spr("spr_tint_wide"), 0);
  // Far more distinct alphas than copies of a picture this large are kept.
  for (int i = 1; i <= 40; ++i) {
    wide->fade = i / 40.0;
    h.frames(1);
    if (i % 8 != 0 && i != 1) continue;
    const TintCase t{0, 0, make_colour(200, 220, 255), wide->fade};
    const auto screen = h.screen_pixels();
    ASSERT_EQ(screen.size(), 1600u * 900u);
    EXPECT_LE(worst_step(screen, pm, t, 200, 200), kSteps) << "frame " << i;
  }
}

TEST(TintedSprites, TextsOfOneTintEachShowTheirOwnLettersInIt) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  auto* texts = h.world().create<ob_Tinted>(0, 0);
  h.game().canvas().set_raster(true);
  texts->text_colour = c_white;
  h.frames(1);
  const auto white = h.screen_pixels();
  const int colour = make_colour(240, 200, 40);
  const double alpha = 0.6;
  texts->text_colour = colour;
  texts->text_alpha = alpha;
  h.frames(1);
  const auto tinted = h.screen_pixels();
  ASSERT_EQ(white.size(), 1600u * 900u);
  ASSERT_EQ(tinted.size(), white.size());
  // The white text tells each pixel's coverage; the tinted one must be that coverage of the
  // colour at the alpha over the background.
  int worst = 0, lettered = 0;
  for (const TextCase& t : kTexts)
    for (int y = static_cast<int>(t.y); y < t.y + 40; ++y)
      for (int x = static_cast<int>(t.x); x < t.x + 300; ++x) {
        const size_t i = static_cast<size_t>(y) * 1600 + x;
        const int bg_g = (kBackground >> 8) & 255;
        const double cover = (static_cast<int>((white[i] >> 8) & 255) - bg_g) / double(255 - bg_g);
        if (cover > 0.5) ++lettered;
        for (int sh : {0, 8, 16}) {
          const int bg = (kBackground >> sh) & 255, col = (colour >> sh) & 255;
          const int want =
              static_cast<int>(std::lround(col * cover * alpha + bg * (1 - cover * alpha)));
          const int got = static_cast<int>((tinted[i] >> (16 - sh)) & 255);
          worst = std::max(worst, std::abs(want - got));
        }
      }
  EXPECT_GT(lettered, 200);      // the texts were drawn at all
  EXPECT_LE(worst, kSteps + 1);  // the coverage read back from the white text rounds once more
}

// A fade's copies go once they are not drawn for a second, while those drawn every frame stay;
// the fade drawn again later shows what it showed.
TEST(TintedSprites, CopiesNotDrawnForASecondGoAndThoseDrawnEveryFrameStay) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  h.game().canvas().set_raster(true);
  const Backend& b = *h.game().canvas().backend();
  auto* wide = h.world().create<ob_Tinted>(0, 0);
  wide->fade = 0.5;
  h.frames(1);
  const auto faded = h.screen_pixels();
  EXPECT_GE(b.texture_bytes().pictures, kWideCopy);
  wide->destroy();
  h.world().create<ob_Tinted>(0, 0);  // the discs, every frame
  h.frames(1);
  const size_t discs = b.texture_bytes().pictures - kWideCopy;
  h.frames(90);
  EXPECT_EQ(b.texture_bytes().pictures, discs);
  h.world().each<ob_Tinted>([](ob_Tinted& t) { t.destroy(); });
  h.world().create<ob_Tinted>(0, 0)->fade = 0.5;
  h.frames(1);
  EXPECT_TRUE(h.screen_pixels() == faded);
}

// Copies drawn into a layer stay while the layer is shown without drawing them, so that painting
// it again (a card researched, a view switched) does not make them anew; some seconds on they go.
TEST(TintedSprites, CopiesDrawnIntoALayerStayForItsNextPaintingAndGoLater) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  h.game().canvas().set_raster(true);
  const Backend& b = *h.game().canvas().backend();
  const int disc = spr("spr_tint_disc");
  auto* layered = h.world().create<ob_Tinted>(0, 0);
  layered->layer = 0;
  h.frames(1);
  const size_t copies = b.tinted_bytes(disc);
  ASSERT_GT(copies, 0u);
  h.frames(90);
  EXPECT_EQ(b.tinted_bytes(disc), copies) << "let go while the layer stood";
  const auto shown = h.screen_pixels();
  layered->layer = 1;  // painted again, from the copies kept
  h.frames(1);
  EXPECT_EQ(b.tinted_bytes(disc), copies);
  EXPECT_TRUE(h.screen_pixels() == shown);
  h.frames(700);
  EXPECT_EQ(b.tinted_bytes(disc), 0u);
}

// A fade's older copies go as its next one is made, not a second later: however long it runs, a
// picture fading holds the copies of this frame and the last alone, and each frame shows its
// own alpha.
TEST(TintedSprites, AFadeHoldsOnlyTheCopiesOfItsLastTwoFrames) {
  HarnessOptions o;
  o.registration = registration;
  Harness h(o);
  h.game().canvas().set_raster(true);
  const Backend& b = *h.game().canvas().backend();
  auto* wide = h.world().create<ob_Tinted>(0, 0);
  const Pixmap& pm = Assets::get().pixels(spr("spr_tint_wide"), 0);
  for (int i = 1; i <= 20; ++i) {
    wide->fade = 0.3 + i / 40.0;
    h.frames(1);
    EXPECT_GE(b.tinted_bytes(spr("spr_tint_wide")), kWideCopy) << "frame " << i;
    EXPECT_LE(b.tinted_bytes(spr("spr_tint_wide")), 2 * kWideCopy) << "frame " << i;
  }
  const TintCase t{0, 0, make_colour(200, 220, 255), wide->fade};
  EXPECT_LE(worst_step(h.screen_pixels(), pm, t, 200, 200), kSteps);
}
