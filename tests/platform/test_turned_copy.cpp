// A particle drawn turned straight onto the software canvas looks as the software renderer's own
// turned copy of its texture: the same pixels but for a few on the picture's edges, which may
// take their neighbour's value (a pixel centre on the edge between two source pixels); the same
// colour, blend, place and turn, and nothing drawn outside the clip.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/backend.h"
#include "platform/particles.h"
#include "platform/turned_copy.h"

using namespace stalvorn;

namespace {

constexpr int kW = 400, kH = 300;

struct Case {
  int shape;
  double x, y, w, h;  // the unturned box
  double angle;
  SDL_Color colour;
  bool additive;
};

const Case kCases[] = {
    {pt_shape_smoke, 100.3, 60.7, 120.4, 120.4, 37.5, {255, 200, 0, 222}, true},
    {pt_shape_smoke, 150, 80, 64, 64, 0, {255, 128, 0, 255}, false},
    {pt_shape_explosion, 20.5, 30.25, 200.7, 200.7, 123.25, {40, 90, 250, 128}, false},
    {pt_shape_flare, 210.9, 10.1, 100.2, 60.3, -71, {255, 255, 255, 180}, true},
    {pt_shape_line, 60, 150, 130, 130, 90, {0, 0, 255, 77}, true},
    {pt_shape_cloud, 250, 140, 96.6, 96.6, 200.5, {192, 192, 192, 94}, false},
    {pt_shape_pixel, 300, 200, 40, 40, 45, {255, 255, 0, 255}, false},
    // White: drawn untinted, through the renderer's plain blends.
    {pt_shape_flare, 120, 100, 150, 150, 66.6, {255, 255, 255, 255}, false},
    {pt_shape_smoke, 140, 90, 110, 90, 211, {255, 255, 255, 128}, false},
    {pt_shape_cloud, 40, 120, 130, 130, 99, {255, 255, 255, 255}, true},
    // Across the edges of the target: cut there, drawn the same within.
    {pt_shape_smoke, -70.6, -50.2, 180, 180, 310, {200, 100, 50, 200}, false},
    {pt_shape_explosion, 330.4, 230.8, 150, 150, 15, {255, 255, 255, 255}, true},
};

// A background with every channel varying, opaque as the screen is.
void fill_background(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          0xff000000u | (((x * 3) & 255) << 16) | (((y * 5) & 255) << 8) | ((x + y) & 255);
}

struct Canvases {
  std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)};
  std::unique_ptr<Backend> own{Backend::headless(kW, kH)};
};

std::vector<uint32_t> pixels(SDL_Surface* s) {
  std::vector<uint32_t> v(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      v[y * kW + x] = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
  return v;
}

// The software renderer's turned copy of the particle's texture.
std::vector<uint32_t> by_renderer(Backend& b, const Case& c, const SDL_Rect* clip) {
  fill_background(b.surface());
  SDL_Texture* t = b.particle_texture(c.shape);
  SDL_SetTextureColorMod(t, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(t, c.colour.a);
  SDL_SetTextureBlendMode(t, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(b.renderer(), clip);
  const SDL_FRect dst{float(c.x), float(c.y), float(c.w), float(c.h)};
  SDL_RenderCopyExF(b.renderer(), t, nullptr, &dst, c.angle, nullptr, SDL_FLIP_NONE);
  SDL_RenderFlush(b.renderer());
  SDL_RenderSetClipRect(b.renderer(), nullptr);
  return pixels(b.surface());
}

std::vector<uint32_t> by_own_copy(Backend& b, const Case& c, const SDL_Rect* clip) {
  fill_background(b.surface());
  b.particle_texture(c.shape);
  PixelTarget t;
  t.pixels = static_cast<uint32_t*>(b.surface()->pixels);
  t.pitch = b.surface()->pitch / 4;
  const SDL_Rect all{0, 0, kW, kH};
  const SDL_Rect& r = clip ? *clip : all;
  t.clip_x0 = r.x, t.clip_y0 = r.y, t.clip_x1 = r.x + r.w, t.clip_y1 = r.y + r.h;
  TurnedCopy copy;
  copy.x = float(c.x), copy.y = float(c.y), copy.w = float(c.w), copy.h = float(c.h);
  copy.angle = c.angle;
  copy.r = c.colour.r, copy.g = c.colour.g, copy.b = c.colour.b, copy.a = c.colour.a;
  copy.additive = c.additive;
  // Left to the renderer where the own copy cannot draw it.
  if (!draw_turned(t, b.particle_picture(c.shape), copy)) return by_renderer(b, c, clip);
  return pixels(b.surface());
}

// How many pixels the renderer changed, and how many the own copy has otherwise.
struct Comparison {
  int drawn = 0, differing = 0;
};

Comparison compare(Canvases& c, const Case& k, const SDL_Rect* clip) {
  fill_background(c.own->surface());
  const std::vector<uint32_t> background = pixels(c.own->surface());
  const std::vector<uint32_t> sdl = by_renderer(*c.sdl, k, clip),
                              own = by_own_copy(*c.own, k, clip);
  Comparison r;
  for (size_t i = 0; i < sdl.size(); ++i)
    r.drawn += sdl[i] != background[i], r.differing += sdl[i] != own[i];
  return r;
}

class TurnedCopies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // A window made earlier in this process asked for smoothed textures; a headless game's are
    // sampled nearest, which is what the own copy draws.
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(TurnedCopies, AreTheRenderersOwnPixels) {
  Canvases c;
  ASSERT_TRUE(c.sdl->renderer() && c.own->surface());
  const SDL_Rect clip{90, 70, 150, 120};
  for (const SDL_Rect* cut : {static_cast<const SDL_Rect*>(nullptr), &clip})
    for (const Case& k : kCases) {
      SCOPED_TRACE(testing::Message()
                   << "shape " << k.shape << " angle " << k.angle << (cut ? " clipped" : ""));
      const Comparison r = compare(c, k, cut);
      if (!cut) {
        EXPECT_GT(r.drawn, 30);
      }
      EXPECT_EQ(r.differing, 0) << "of " << r.drawn;
    }
}

// Every quarter turn, both ways, and turns near them, where the renderer's steps round most.
TEST_F(TurnedCopies, QuarterTurnsAndNearThem) {
  Canvases c;
  for (double angle : {90.0, 180.0, 270.0, -90.0, -180.0, 360.0, 450.0, 0.01, 89.99, 179.5, -0.3})
    for (bool additive : {false, true}) {
      SCOPED_TRACE(testing::Message() << "angle " << angle << (additive ? " added" : ""));
      const Case k{pt_shape_explosion,  101.6,   52.4, 97.3, 141.9, angle,
                   {250, 120, 30, 201}, additive};
      const Comparison r = compare(c, k, nullptr);
      EXPECT_GT(r.drawn, 1000);
      EXPECT_EQ(r.differing, 0) << "of " << r.drawn;
    }
}

// Many sizes, stretches, turns, places and tints, the renderer's pixels every time.
TEST_F(TurnedCopies, AnyCopyOfAnyShape) {
  Canvases c;
  std::mt19937 rng(28);
  auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto byte = [&] { return static_cast<Uint8>(std::uniform_int_distribution<int>(0, 255)(rng)); };
  for (int n = 0; n < 150; ++n) {
    const double w = real(1, 260), h = rng() % 3 ? w : real(1, 260);
    const Case k{static_cast<int>(rng() % pt_shape_count),
                 real(-w, kW),
                 real(-h, kH),
                 w,
                 h,
                 real(-720, 720),
                 {byte(), byte(), byte(), byte()},
                 rng() % 2 == 0};
    SCOPED_TRACE(testing::Message()
                 << "case " << n << ": shape " << k.shape << " at " << k.x << "," << k.y << " size "
                 << k.w << "x" << k.h << " angle " << k.angle);
    const Comparison r = compare(c, k, nullptr);
    EXPECT_EQ(r.differing, 0) << "of " << r.drawn;
  }
}

// The tint at the ends of its range, where a blend's products divided by 255 cut most: each
// colour and alpha at 0, 1, 254 and 255, added or blended over, on a turn wide enough to run
// many pixels at a time.
TEST_F(TurnedCopies, TintsAtTheirEdges) {
  Canvases c;
  for (Uint8 alpha : {1, 2, 127, 254, 255})
    for (const SDL_Color tint :
         {SDL_Color{255, 255, 255, 0}, SDL_Color{0, 0, 0, 0}, SDL_Color{1, 254, 255, 0},
          SDL_Color{254, 1, 0, 0}, SDL_Color{255, 0, 1, 0}})
      for (bool additive : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b)
                     << " alpha " << int(alpha) << (additive ? " added" : ""));
        const Case k{
            pt_shape_smoke, 80.4, 40.6, 211.3, 211.3, 33.3, {tint.r, tint.g, tint.b, alpha},
            additive};
        const Comparison r = compare(c, k, nullptr);
        EXPECT_EQ(r.differing, 0) << "of " << r.drawn;
      }
}

}  // namespace
