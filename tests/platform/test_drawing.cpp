#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;

namespace {

HarnessOptions fixture_options() {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  return o;
}

TEST(Text, HashAndCrLfBreakLines) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ONE#TWO", {"ONE", "TWO"}},
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"Танк#Tank", {"Танк", "Tank"}},
      {"", {""}},
      {"#", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Canvas::split_lines(c.text), c.lines) << c.text;
}

// Draws a coloured sprite and some Russian text, so a screenshot can be checked pixel by pixel.
class ob_Painter : public Instance {
  STALVORN_TYPE(ob_Painter, Instance)
 public:
  void on_draw(Canvas& c) override {
    c.draw_sprite_ext(spr("spr_white"), 0, 100, 100, 2, 2, 0, make_colour(200, 10, 30), 1);
    c.set_colour(c_yellow);
    c.set_font(Text_20_C);
    c.set_halign(fa_center);
    c.draw_text(800, 450, "Привет#Hello");
    c.draw_text(800, 600, "again");  // colour and alignment are still in force
  }
};

void painter_registration(Registry& r) {
  Assets::get().add({"spr_white", AssetKind::Sprite, 20, 20, 1, 0, 0, "solid", {16777215, 1}});
  r.add<ob_Painter>();
  RoomDef d;
  d.name = "rm_Paint";
  d.background_colour = make_colour(0, 0, 64);
  r.add_room(d);
}

TEST(Drawing, ScreenshotShowsSpritesInGameColoursAndText) {
  HarnessOptions o;
  o.registration = painter_registration;
  Harness h(o);
  h.world().create<ob_Painter>(0, 0);
  h.record(true);
  std::string png = h.data_dir() + "/frame.png";
  ASSERT_TRUE(h.shot(png));
  auto texts = h.game().canvas().texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].colour, c_yellow);
  EXPECT_EQ(texts[0].what, "Привет#Hello");

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  // Read the pixels straight from the renderer's surface through a second screenshot path.
  SDL_Renderer* r = h.game().canvas().backend()->renderer();
  ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch), 0);
  auto pixel = [&](int x, int y) {
    return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
  };
  EXPECT_EQ(pixel(120, 120) & 0xffffff, 0xc80a1eu);  // red 200, green 10, blue 30
  EXPECT_EQ(pixel(141, 141) & 0xffffff, 0x000040u);  // scaled by 2: 40 pixels wide, then background
  int yellow = 0;
  for (int y = 420; y < 480; ++y)
    for (int x = 700; x < 900; ++x)
      if ((pixel(x, y) & 0xffffff) == 0xffff00) ++yellow;
  EXPECT_GT(yellow, 50);  // the text was drawn in the current colour
  SDL_FreeSurface(s);
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(Drawing, TextMeasuresCyrillic) {
  Harness h(fixture_options());
  Canvas& c = h.game().canvas();
  c.set_font(Text_15_M);
  EXPECT_GT(c.text_width("Пехота"), 40);
  EXPECT_DOUBLE_EQ(c.text_height("a#b"), 2 * c.text_height("a"));
}

class ob_Smoker : public Instance {
  STALVORN_TYPE(ob_Smoker, Instance)
 public:
  int system = -1, type = -1;
  void on_create() override {
    Particles& p = world().particles();
    system = p.system_create(-5);
    type = p.type_create();
    ParticleType& t = p.type(type);
    t.shape = pt_shape_smoke;
    t.life_min = t.life_max = 10;
    t.speed_min = t.speed_max = 1;
    t.dir_min = t.dir_max = 90;
    t.colour[0] = c_white, t.colour[1] = c_gray, t.colour[2] = c_black;
    p.emitter_region(system, x - 2, x + 2, y - 2, y + 2);
    p.emitter_burst(system, type, 12);
  }
};

TEST(Particles, ParticlesOutliveTheirMakerAndEndWithTheirLife) {
  HarnessOptions o;
  o.registration = [](Registry& r) {
    painter_registration(r);
    r.add<ob_Smoker>();
  };
  Harness h(o);
  auto* s = h.world().create<ob_Smoker>(300, 300);
  Particles& p = h.game().particles();
  EXPECT_EQ(p.particle_count(s->system), 12);
  int sys = s->system;
  s->destroy();
  h.frames(5);
  EXPECT_EQ(p.particle_count(sys), 12);
  h.frames(5);
  EXPECT_EQ(p.particle_count(sys), 0);
  p.effect(Particles::ef_ellipse, 100, 100, 1, c_white);
  EXPECT_GT(p.particle_count(), 0);
  ASSERT_TRUE(h.shot(h.data_dir() + "/p.png"));  // rasterising particles does not fail
}

TEST(Audio, GroupsChannelsAndSilentClock) {
  HarnessOptions o;
  o.registration = [](Registry& r) {
    painter_registration(r);
    Assets::get().add({"sn_Test_Menu", AssetKind::Sound, 1, 1, 1, 0, 0, "tone", {440, 0.5}, "", 2});
    Assets::get().add({"sn_Test_Shot", AssetKind::Sound, 1, 1, 1, 0, 0, "noise", {0.2}, "", 1});
    Assets::get().add({"sn_Test_Ui", AssetKind::Sound, 1, 1, 1, 0, 0, "tone", {880, 0.1}, "", 0});
  };
  Harness h(o);
  Audio& a = h.game().audio();
  EXPECT_FALSE(a.has_device());
  EXPECT_EQ(a.play("sn_Test_Shot"), -1);  // group 1 is not loaded
  EXPECT_FALSE(a.is_playing("sn_Test_Shot"));
  a.load_group(1);
  EXPECT_GE(a.play("sn_Test_Shot"), 0);
  EXPECT_TRUE(a.is_playing("sn_Test_Shot"));
  h.frames(7);  // 0.2 s at 30 frames a second
  EXPECT_FALSE(a.is_playing("sn_Test_Shot"));
  for (int i = 0; i < kAudioChannels; ++i) EXPECT_EQ(a.play("sn_Test_Ui"), i);
  EXPECT_EQ(a.play("sn_Test_Ui", false), 0);  // all five busy: the oldest gives way
  a.load_group(2);
  a.play("sn_Test_Menu", true);
  a.unload_group(2);
  EXPECT_FALSE(a.is_playing("sn_Test_Menu"));
  a.stop("sn_Test_Ui");
  EXPECT_FALSE(a.is_playing("sn_Test_Ui"));
}

TEST(Services, LinksAndAdvertisementSeams) {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  o.ads_ready = true;
  Harness h(o);
  EXPECT_TRUE(h.game().ads().ready());
  h.game().links().open("https://example.org/x");
  EXPECT_EQ(h.game().links().opened().back(), "https://example.org/x");
  Ads desktop;
  EXPECT_FALSE(desktop.ready());  // the desktop build never has one
  Links real;
  EXPECT_FALSE(real.open("file:///etc/passwd"));  // only web addresses are opened
}

TEST(Random, SeededGeneratorRepeatsAndRespectsRanges) {
  Random a(5), b(5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
  Random r(9);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.irandom_range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 5);
    saw_lo |= v == 2;
    saw_hi |= v == 5;
    double d = r.random(3);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 3);
  }
  EXPECT_TRUE(saw_lo && saw_hi);
  std::string st = r.state();
  Random copy;
  ASSERT_TRUE(copy.set_state(st));
  EXPECT_EQ(copy.next(), r.next());
  EXPECT_FALSE(copy.set_state(std::string(64, '0')));
}

// Shapes drawn half see-through with the renderer's own drawing colour and blending, so that a
// blending or a colour left behind by drawing done between frames shows.
class ob_Shapes : public ob_Painter {
  STALVORN_TYPE(ob_Shapes, ob_Painter)
 public:
  void on_draw(Canvas& c) override {
    ob_Painter::on_draw(c);
    c.set_colour(make_colour(20, 200, 60));
    c.set_alpha(0.5);
    c.draw_rectangle(300, 300, 500, 420, false);
    c.draw_triangle(600, 300, 700, 420, 560, 420);
    c.draw_line(300, 500, 700, 540, 1);
    c.set_alpha(1);
  }
};

void shapes_registration(Registry& r) {
  painter_registration(r);
  r.add<ob_Shapes>();
}

HarnessOptions window_options(bool make_ahead = false) {
  HarnessOptions o;
  o.registration = shapes_registration;
  o.window = true;
  o.make_ahead = make_ahead;
  return o;
}

// The window's backend when it draws through a graphics driver, else null (the test is skipped).
Backend* graphics_backend(Harness& h) {
  Backend* b = h.game().canvas().backend();
  return b && b->renderer() && !b->software() ? b : nullptr;
}

// In a window the drawing of each kind done once ahead, between frames, must leave every frame
// as it would have been.
TEST(WindowDrawing, DrawingEachKindAheadLeavesTheFramesAsTheyWere) {
  std::vector<std::vector<uint32_t>> frames[2];
  for (bool ahead : {false, true}) {
    Harness h(window_options(ahead));
    Backend* b = graphics_backend(h);
    if (!b) {
      GTEST_SKIP() << "no graphics driver for a window";
    }
    h.world().create<ob_Shapes>(0, 0);
    h.game().canvas().set_raster(true);
    for (int i = 0; i < 60; ++i) {
      h.frames(1);
      int w = 0, hgt = 0;  // the window's own pixels, which the view is scaled into
      ASSERT_EQ(SDL_GetRendererOutputSize(b->renderer(), &w, &hgt), 0);
      std::vector<uint32_t> px(static_cast<size_t>(w) * hgt);
      ASSERT_EQ(
          SDL_RenderReadPixels(b->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4),
          0);
      frames[ahead].push_back(std::move(px));
    }
    // Each frame drew at least one kind: all are drawn by now.
    if (ahead) {
      EXPECT_FALSE(b->warm_drawing());
    }
  }
  const std::vector<uint32_t>& first = frames[0].front();
  ASSERT_NE(std::count(first.begin(), first.end(), 0xff000040u), 0);  // the room's background
  for (size_t i = 0; i < frames[0].size(); ++i)
    EXPECT_TRUE(frames[0][i] == frames[1][i]) << "frame " << i + 1;
}

// A window's screenshot is the view at the size the window shows it, not the view's own size
// with what the window does not hold left blank.
TEST(WindowDrawing, AScreenshotOfAWindowIsTheViewAtTheSizeShown) {
  Harness h(window_options());
  Backend* b = graphics_backend(h);
  if (!b) {
    GTEST_SKIP() << "no graphics driver for a window";
  }
  h.world().create<ob_Shapes>(0, 0);
  const std::string png = h.data_dir() + "/window.png";
  ASSERT_TRUE(h.shot(png));
  std::ifstream in(png, std::ios::binary);
  unsigned char head[24] = {};
  ASSERT_TRUE(in.read(reinterpret_cast<char*>(head), sizeof head));
  auto be32 = [&](int at) {
    return static_cast<int>(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
  };
  int w = 0, hgt = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(b->renderer(), &w, &hgt), 0);
  // The view keeps its shape inside the window: its width or its height fills the window.
  const int png_w = be32(16), png_h = be32(20);
  EXPECT_TRUE(png_w == w || png_h == hgt) << png_w << "x" << png_h << " in " << w << "x" << hgt;
  EXPECT_LE(png_w, w);
  EXPECT_LE(png_h, hgt);
  EXPECT_NEAR(png_w * 9.0 / 16.0, png_h, 1.0);
}

TEST(WindowDrawing, NothingIsDrawnAheadOnSoftwareDrawing) {
  Harness h(fixture_options());
  EXPECT_FALSE(h.game().canvas().backend()->warm_drawing());
}

}  // namespace

TEST(Particles, SerialChangesOnClearAndDiffersBetweenGames) {
  Particles a, b;
  const int sys = a.system_create(3);
  const int type = a.type_create();
  a.emitter_region(sys, 10, 12, 20, 22);
  a.emitter_burst(sys, type, 3);
  const auto parts = a.particles_in(sys);
  ASSERT_EQ(parts.size(), 3u);
  for (const Particle& p : parts) {
    EXPECT_GE(p.x, 10);
    EXPECT_LE(p.x, 12);
    EXPECT_GE(p.y, 20);
    EXPECT_LE(p.y, 22);
  }
  EXPECT_TRUE(a.particles_in(sys + 1).empty());
  EXPECT_NE(a.serial(), b.serial());
  const uint64_t before = a.serial();
  a.system_create(0);
  a.clear();
  EXPECT_NE(a.serial(), before);
  EXPECT_NE(a.serial(), b.serial());
}
