// Drawing straight onto the software renderer's surface gives the renderer's own pixels: a layer
// blended by the runs of pixels it shows, and a system's particles drawn by bands of rows on
// threads, with copies the renderer draws itself in between.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/particles.h"
#include "platform/pixel_runs.h"
#include "tests/platform/surface_pixels.h"

using namespace stalvorn;
using stalvorn::test::differing;
using stalvorn::test::fill_background;
using stalvorn::test::pixels;

namespace {

constexpr int kW = 320, kH = 240;

// A layer's picture: clear, opaque and half-covered stretches in every row, a clear border and
// clear rows, every alpha somewhere.
std::vector<uint32_t> layer_picture(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint32_t> p(static_cast<size_t>(w) * h, 0);
  for (int y = 2; y < h - 2; ++y) {
    if (y % 9 == 4) continue;
    for (int x = 1; x < w - 1;) {
      const int len = 1 + static_cast<int>(rng() % 12), kind = static_cast<int>(rng() % 4);
      for (int k = 0; k < len && x < w - 1; ++k, ++x) {
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() & 255;
        p[y * w + x] = a << 24 | (rng() & 0xffffff);
      }
    }
  }
  return p;
}

class DrawnStraight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(DrawnStraight, ALayersRunsBlendAsTheRendererBlendsItsTexture) {
  struct Case {
    float x, y;
    bool clipped;
  };
  const Case kCases[] = {
      {40, 30, false},      {40.7f, 30.2f, false}, {-0.6f, -0.4f, false}, {-57.5f, 12, false},
      {250.3f, 190, false}, {100, -80.9f, false},  {20, 20, true},        {150.5f, 120.5f, true},
  };
  std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)}, own{Backend::headless(kW, kH)};
  ASSERT_TRUE(sdl->renderer() && own->surface());
  const int w = 131, h = 97;
  const std::vector<uint32_t> picture = layer_picture(w, h, 28);
  SDL_Texture* t = SDL_CreateTexture(sdl->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, w, h);
  ASSERT_TRUE(t);
  SDL_UpdateTexture(t, nullptr, picture.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  const std::vector<PixelRun> runs = find_runs(picture.data(), w, w, h);
  int opaque_runs = 0;
  for (const PixelRun& r : runs) opaque_runs += r.opaque;
  EXPECT_GT(opaque_runs, 20);
  EXPECT_GT(runs.size() - opaque_runs, 50u);
  const SDL_Rect clip{60, 50, 170, 110};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << (c.clipped ? " clipped" : ""));
    fill_background(sdl->surface());
    SDL_RenderSetClipRect(sdl->renderer(), c.clipped ? &clip : nullptr);
    const SDL_FRect dst{c.x, c.y, float(w), float(h)};
    SDL_RenderCopyF(sdl->renderer(), t, nullptr, &dst);
    SDL_RenderFlush(sdl->renderer());
    SDL_RenderSetClipRect(sdl->renderer(), nullptr);
    fill_background(own->surface());
    const std::vector<uint32_t> background = pixels(own->surface());
    PixelTarget target{
        static_cast<uint32_t*>(own->surface()->pixels), own->surface()->pitch / 4, 0, 0, kW, kH};
    if (c.clipped)
      target.clip_x0 = clip.x, target.clip_y0 = clip.y, target.clip_x1 = clip.x + clip.w,
      target.clip_y1 = clip.y + clip.h;
    // Cut to whole pixels as the renderer cuts a destination.
    blend_runs(target, picture.data(), w, runs, static_cast<int>(c.x), static_cast<int>(c.y));
    const std::vector<uint32_t> by_renderer = pixels(sdl->surface());
    EXPECT_GT(differing(by_renderer, background), 500);
    EXPECT_EQ(differing(pixels(own->surface()), by_renderer), 0);
  }
  SDL_DestroyTexture(t);
}

// Many large copies, so that they are drawn by bands on threads; untinted ones among them are
// blended as the renderer's plain blit blends them, and every copy keeps its order.
TEST_F(DrawnStraight, ParticlesDrawnByBandsAreTheRenderersCopiesInOrder) {
  std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)}, own{Backend::headless(kW, kH)};
  ASSERT_TRUE(sdl->renderer() && own->renderer());
  std::mt19937 rng(7);
  auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  std::vector<Canvas::ParticleCopy> copies;
  int64_t area = 0;
  for (int n = 0; n < 60; ++n) {
    Canvas::ParticleCopy p{static_cast<int>(rng() % pt_shape_count),
                           real(-30, kW + 30),
                           real(-30, kH + 30),
                           real(0.3, 3),
                           1,
                           rng() % 3 ? 1 : 0.6,
                           real(-400, 400),
                           static_cast<int>(rng() & 0xffffff),
                           real(0.05, 1),
                           rng() % 2 == 0};
    if (n % 20 == 10) p.colour = c_white, p.alpha = 1, p.additive = false;  // untinted
    area += static_cast<int64_t>(64 * p.size * 64 * p.size * p.ys);
    copies.push_back(p);
  }
  ASSERT_GT(area, 4 * Canvas::kBandedPixels);
  // The renderer's own copies, one by one.
  fill_background(sdl->surface());
  for (const Canvas::ParticleCopy& p : copies) {
    SDL_Texture* t = sdl->particle_texture(p.shape);
    const SDL_Color c{static_cast<Uint8>(p.colour & 255), static_cast<Uint8>((p.colour >> 8) & 255),
                      static_cast<Uint8>((p.colour >> 16) & 255),
                      static_cast<Uint8>(std::lround(p.alpha * 255))};
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const double w = 64 * p.size * p.xs, h = 64 * p.size * p.ys;
    const SDL_FRect dst{float(p.x - w / 2), float(p.y - h / 2), float(w), float(h)};
    SDL_RenderCopyExF(sdl->renderer(), t, nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderFlush(sdl->renderer());
  const std::vector<uint32_t> by_renderer = pixels(sdl->surface());
  Canvas canvas(own.get());
  fill_background(own->surface());
  const std::vector<uint32_t> background = pixels(own->surface());
  canvas.draw_particles(copies);
  canvas.end_frame();
  EXPECT_GT(differing(by_renderer, background), kW * kH / 3);
  EXPECT_EQ(differing(pixels(own->surface()), by_renderer), 0);
}

// Text copied plainly (its own white run, or a tinted copy of it) is blended by its runs: the
// renderer's copy of the same texture, at whole and fractional places, across the edges.
TEST_F(DrawnStraight, TextCopiedPlainlyIsTheRenderersCopy) {
  struct Case {
    double x, y;
    int colour;
    double alpha;
    Font font;
  };
  const Case kCases[] = {
      {20, 30, c_white, 1, Text_12_T},       {40.6, 80.3, c_black, 1, Text_20_C},
      {-25.5, 120.7, c_red, 0.5, Text_25_C}, {250.2, -6.6, c_lime, 0.8, Text_15_M},
      {-0.4, 200.9, c_white, 1, Text_Ob_S},  {280, 228.5, c_yellow, 1, Text_11_T},
  };
  std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)}, own{Backend::headless(kW, kH)};
  ASSERT_TRUE(sdl->renderer() && own->renderer());
  const std::string text = "Танк Т-26 (1939) — 2";
  for (const Case& k : kCases) {
    SCOPED_TRACE(testing::Message() << "at " << k.x << "," << k.y << " colour " << k.colour);
    ASSERT_TRUE(game_font(k.font));
    const Backend::TextRun& run = sdl->text_run(k.font, text);
    ASSERT_TRUE(run.tex);
    const SDL_Color c{static_cast<Uint8>(k.colour & 255), static_cast<Uint8>((k.colour >> 8) & 255),
                      static_cast<Uint8>((k.colour >> 16) & 255),
                      static_cast<Uint8>(std::lround(k.alpha * 255))};
    SDL_Texture* t = (c.r & c.g & c.b & c.a) == 255 ? run.tex : sdl->tinted_text(k.font, text, c);
    ASSERT_TRUE(t);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    fill_background(sdl->surface());
    const SDL_FRect dst{float(k.x), float(k.y), float(run.w), float(run.h)};
    const SDL_FPoint centre{0, 0};
    SDL_RenderCopyExF(sdl->renderer(), t, nullptr, &dst, 0, &centre, SDL_FLIP_NONE);
    SDL_RenderFlush(sdl->renderer());
    const std::vector<uint32_t> by_renderer = pixels(sdl->surface());
    Canvas canvas(own.get());
    fill_background(own->surface());
    const std::vector<uint32_t> background = pixels(own->surface());
    canvas.set_font(k.font);
    canvas.set_colour(k.colour);
    canvas.set_alpha(k.alpha);
    canvas.draw_text(k.x, k.y, text);
    canvas.end_frame();
    EXPECT_GT(differing(by_renderer, background), 100);
    EXPECT_EQ(differing(pixels(own->surface()), by_renderer), 0);
  }
}

// An opaque rectangle filled straight onto the surface covers the renderer's pixels: whole and
// fractional corners and sizes, thinner than a pixel, across the edges.
TEST_F(DrawnStraight, OpaqueRectanglesCoverTheRenderersPixels) {
  std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)}, own{Backend::headless(kW, kH)};
  ASSERT_TRUE(sdl->renderer() && own->renderer());
  std::mt19937 rng(11);
  auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  for (int n = 0; n < 200; ++n) {
    double x1 = real(-40, kW + 10), y1 = real(-40, kH + 10);
    double x2 = x1 + real(-60, 60), y2 = y1 + real(-0.9, 50);
    if (n % 4 == 0)
      x1 = std::floor(x1), y1 = std::floor(y1), x2 = std::floor(x2), y2 = std::floor(y2);
    const int colour = static_cast<int>(rng() & 0xffffff);
    SCOPED_TRACE(testing::Message() << "from " << x1 << "," << y1 << " to " << x2 << "," << y2);
    fill_background(sdl->surface());
    SDL_SetRenderDrawBlendMode(sdl->renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl->renderer(), colour & 255, (colour >> 8) & 255, (colour >> 16) & 255,
                           255);
    const SDL_FRect r{float(std::min(x1, x2)), float(std::min(y1, y2)),
                      float(std::fabs(x2 - x1) + 1), float(std::fabs(y2 - y1) + 1)};
    SDL_RenderFillRectF(sdl->renderer(), &r);
    SDL_RenderFlush(sdl->renderer());
    Canvas canvas(own.get());
    fill_background(own->surface());
    canvas.draw_rectangle_colour(x1, y1, x2, y2, colour, 1, false);
    canvas.end_frame();
    EXPECT_EQ(differing(pixels(own->surface()), pixels(sdl->surface())), 0);
  }
}

// The screen is cleared when the frame first draws, not when it begins: skipped only where
// opaque layers drawn first cover all of it, and nothing of an earlier frame shows through a gap.
TEST_F(DrawnStraight, TheScreenIsClearedUnlessOpaqueLayersCoverIt) {
  std::unique_ptr<Backend> b{Backend::headless(kW, kH)};
  ASSERT_TRUE(b->renderer());
  Canvas canvas(b.get());
  const uint32_t clear = 0xff302010u;  // red 0x30, green 0x20, blue 0x10
  const int clear_colour = make_colour(0x30, 0x20, 0x10);
  auto frame = [&](int pieces_wide, int top, uint64_t version) {
    fill_background(b->surface());  // what an earlier frame left
    canvas.begin_frame(0, 0, clear_colour);
    std::vector<Canvas::Layer> layers;
    const int w = kW / 4, h = kH / 3;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < pieces_wide; ++col) {
        const int colour = make_colour(40 * col, 60 * row, 200);
        layers.push_back({static_cast<uint64_t>(row * 4 + col + 1), version, double(col * w),
                          double(top + row * h), w, h, true, [=](Canvas& k) {
                            k.draw_rectangle_colour(col * w, top + row * h, col * w + w,
                                                    top + row * h + h, colour, 1, false);
                          }});
      }
    canvas.cached_layers(layers);
    canvas.end_frame();
    return pixels(b->surface());
  };
  auto at = [](const std::vector<uint32_t>& p, int x, int y) {
    return p[y * kW + x] | 0xff000000u;
  };
  for (uint64_t version : {1, 2}) {  // painted, then shown as kept
    SCOPED_TRACE(testing::Message() << "version " << version);
    const std::vector<uint32_t> all = frame(4, 0, version);
    EXPECT_EQ(at(all, 5, 5), 0xff0000c8u);  // the first piece, blue 200
    EXPECT_EQ(at(all, kW - 1, kH - 1), at(frame(4, 0, version), kW - 1, kH - 1));
    for (int y = 0; y < kH; y += 7)
      for (int x = 0; x < kW; x += 5) EXPECT_NE(at(all, x, y), clear) << x << "," << y;
    // A column of pieces short, and the pieces a row lower: the gaps show the clearing.
    const std::vector<uint32_t> narrow = frame(3, 0, version);
    EXPECT_EQ(at(narrow, kW - 2, 10), clear);
    EXPECT_EQ(at(narrow, 5, 5), 0xff0000c8u);
    const std::vector<uint32_t> lower = frame(4, 1, version);
    EXPECT_EQ(at(lower, 100, 0), clear);
    EXPECT_NE(at(lower, 100, 1), clear);
  }
}

}  // namespace
