// Pictures painted in bands on several threads, or made ahead while other rooms run, are the
// same pixels as painted whole when first drawn; a picture nobody can see is not made at all;
// what later rooms want waits for the first frame, and a sound being made does not hold it up.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "tests/harness.h"

using namespace stalvorn;

// Once what is made ahead is made (the menu, and the room the player comes from, have run a
// while), a heavy room's first frame paints no picture of its own: a board's opening cards, a
// mission's and the battle room's field, and the menu after the first run's questions.
TEST(MadeAhead, HeavyRoomsPaintNoPictureInTheirFirstFrameOnceTheRoomBeforeHasRun) {
  const std::pair<const char*, const char*> kWays[] = {
      {"karta_Kampain_GK_SSSR", "rm_ZN_R"}, {"karta_Kampain_GK_Germ", "rm_ZN_G"},
      {"karta_Kampain_GK_WB", "rm_ZN_W"},   {"karta_Kampain_GK_Franc", "rm_ZN_F"},
      {"karta_Kampain_GK_USSA", "rm_ZN_A"}, {"room_Miss_R", "ZB_Miss_R1"},
      {"rm_Osn_Menu", "Zona_Boia"},         {"rm_Zapusk", "rm_Osn_Menu"}};
  for (auto [from, room] : kWays) {
    SCOPED_TRACE(room);
    HarnessOptions o;
    o.make_ahead = true;
    Harness h(o);
    h.game().canvas().set_raster(true);
    Assets& a = Assets::get();
    // Those held near the room on screen.
    auto all_made = [&] {
      for (int s : a.ahead_sprites())
        for (int f = 0; f < a.sprite_row(s).frames; ++f)
          if (!a.away(s) && !a.made(s, f)) return false;
      return true;
    };
    std::vector<const char*> befores = {from};
    if (std::string(room) != "rm_Osn_Menu") befores.insert(befores.begin(), "rm_Osn_Menu");
    for (const char* before : befores) {
      ASSERT_TRUE(h.room(before));
      h.frames(1);
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (!all_made() && std::chrono::steady_clock::now() < give_up) h.frames(1);
      ASSERT_TRUE(all_made()) << before;
    }
    const double before = a.generation_ms();
    ASSERT_TRUE(h.room(room));
    h.frames(1);
    EXPECT_EQ(a.generation_ms(), before);
  }
}

namespace {

bool same(const Pixmap& a, const Pixmap& b) {
  const size_t n = static_cast<size_t>(a.width()) * (a.end_row() - a.first_row());
  return a.width() == b.width() && a.first_row() == b.first_row() && a.end_row() == b.end_row() &&
         std::equal(a.data(), a.data() + n, b.data());
}

}  // namespace

// Every family of the game that claims to paint in bands: the picture it makes on threads, and
// one put together from bands of an awkward height, equal the picture painted whole.
TEST(PaintedInBands, EveryBandedPictureOfTheGameEqualsItPaintedWhole) {
  Harness h;
  Assets& a = Assets::get();
  int checked = 0;
  for (int id = 0; id < a.sprite_count(); ++id) {
    if (!a.in_bands(id)) continue;
    const AssetRow& r = a.sprite_row(id);
    for (int f = 0; f < r.frames; ++f) {
      Pixmap whole(r.width, r.height);
      a.paint_directly(id, f, whole);
      EXPECT_TRUE(same(a.pixels(id, f), whole)) << r.name << " frame " << f << " on threads";
      Pixmap glued(r.width, r.height);
      for (int y0 = 0; y0 < r.height; y0 += 97) {
        Pixmap band(r.width, r.height, y0, std::min(97, r.height - y0));
        a.paint_directly(id, f, band);
        std::copy(band.data(), band.data() + static_cast<size_t>(r.width) * (band.end_row() - y0),
                  glued.data() + static_cast<size_t>(r.width) * y0);
      }
      EXPECT_TRUE(same(glued, whole)) << r.name << " frame " << f << " in bands of 97 rows";
    }
    ++checked;
  }
  EXPECT_GE(checked, 3);  // the menu's background, the board's desk, the notebook
}

// A band holds only its rows: what is painted above or below it is left out, and reading
// outside it gives nothing.
TEST(PaintedInBands, ABandKeepsOnlyItsOwnRows) {
  Pixmap band(10, 10, 4, 3);
  band.fill_rect(0, 0, 9, 9, c_red);
  band.set(2, 1, c_white);
  band.set(2, 8, c_white);
  EXPECT_EQ(band.get(5, 4) >> 24, 255u);
  EXPECT_EQ(band.get(5, 6) >> 24, 255u);
  EXPECT_EQ(band.get(5, 3), 0u);
  EXPECT_EQ(band.get(5, 7), 0u);
  EXPECT_EQ(band.get(2, 1), 0u);
  EXPECT_EQ(band.width(), 10);
  EXPECT_EQ(band.height(), 10);
}

// The game made ahead (on threads from the start) and made on first use (on the frame that
// draws it) shows the same frames: the menu, a board entered at once, a mission's field.
TEST(MadeAhead, RoomsEnteredAtOnceLookTheSameAsWhenEverythingIsMadeOnFirstUse) {
  for (const char* room : {"rm_Osn_Menu", "rm_ZN_A", "ZB_Miss_R1"}) {
    std::vector<uint32_t> shots[2];
    for (bool ahead : {false, true}) {
      HarnessOptions o;
      o.make_ahead = ahead;
      Harness h(o);
      h.game().canvas().set_raster(true);
      ASSERT_TRUE(h.room("rm_Osn_Menu"));
      if (std::string(room) != "rm_Osn_Menu") {
        ASSERT_TRUE(h.room(room));
      }
      h.frames(3);
      shots[ahead] = h.screen_pixels();
    }
    const auto diff = std::mismatch(shots[0].begin(), shots[0].end(), shots[1].begin());
    EXPECT_TRUE(diff.first == shots[0].end())
        << room << ": first differing pixel " << (diff.first - shots[0].begin());
  }
}

namespace {

// Draws its own picture (one of its own per instance) at its place, turned by `angle`.
class ob_Cull_Probe : public Instance {
  STALVORN_TYPE(ob_Cull_Probe, Instance)
 public:
  int picture = -1;
  double angle = 0;
  void on_draw(Canvas& c) override { c.draw_sprite_ext(picture, 0, x, y, 1, 1, angle, c_white, 1); }
};

// One picture for each case below.
void cull_registration(Registry& r) {
  for (int i = 0; i < 14; ++i)
    Assets::get().add({"spr_cull_" + std::to_string(i),
                       AssetKind::Sprite,
                       100,
                       80,
                       1,
                       50,
                       40,
                       "panel",
                       {3355443, 0, 2, 12, 6710886}});
  r.add<ob_Cull_Probe>();
  RoomDef d;
  d.name = "rm_Cull";
  r.add_room(d);
}

}  // namespace

TEST(MadeAhead, APictureWhollyOutsideTheViewIsNotMadeAndOneThatReachesIntoItIs) {
  struct Case {
    double x, y, angle;
    bool made;
  } cases[] = {
      {-60, 300, 0, false},    // its right edge ten pixels left of the view
      {-40, 300, 0, true},     // ten pixels of it inside
      {1660, 300, 0, false},   // right of the view
      {800, -50, 0, false},    // above
      {800, -30, 0, true},     // its lower edge inside
      {800, 950, 0, false},    // below
      {800, -45, 90, true},    // turned upright it reaches in: the unturned box would miss
      {-150, 300, 45, false},  // turned, still outside
      // At the edges: a picture that starts at the view's right or bottom edge, or ends at its
      // left or top one, covers no pixel of it; half a pixel more and it does.
      {1650, 300, 0, false},
      {1649.5, 300, 0, true},
      {-50, 300, 0, false},
      {-49.5, 300, 0, true},
      {800, 940, 0, false},
      {800, 939, 0, true},
  };
  HarnessOptions o;
  o.registration = cull_registration;
  o.start = false;
  Harness h(o);
  h.game().canvas().set_raster(true);
  ASSERT_TRUE(h.room("rm_Cull"));
  for (int i = 0; i < 14; ++i) {
    auto* p = h.world().create<ob_Cull_Probe>(cases[i].x, cases[i].y);
    p->picture = spr("spr_cull_" + std::to_string(i));
    p->angle = cases[i].angle;
  }
  h.frames(1);
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(Assets::get().made(spr("spr_cull_" + std::to_string(i)), 0), cases[i].made)
        << "case " << i;
}

// ---- The order of the start: what the first frame draws first, the rest after it ----

namespace {

// What the probe family saw when it painted a picture (-100: not painted yet).
std::atomic<int> soon_nice{-100}, later_nice{-100};

int this_thread_nice() {
#ifdef __linux__
  return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
#else
  return 0;
#endif
}

// The start room leaves for the other room during its creation, as the game's does once its
// first-run questions are answered.
class ob_Leave_At_Once : public Instance {
  STALVORN_TYPE(ob_Leave_At_Once, Instance)
 public:
  void on_create() override { world().goto_room("rm_Stays"); }
};

void start_order_registration(Registry& r) {
  Assets& a = Assets::get();
  a.add_family("start_probe", [](Pixmap& pm, const AssetRow& row, int) {
    (row.name == "spr_soon" ? soon_nice : later_nice) = this_thread_nice();
    pm.clear(c_red, 1);
  });
  for (const char* name : {"spr_soon", "spr_later"})
    a.add({name, AssetKind::Sprite, 64, 64, 1, 0, 0, "start_probe", {}});
  a.make_ahead("spr_soon", true);
  a.make_ahead("spr_later");
  r.add<ob_Leave_At_Once>();
  RoomDef leaves;
  leaves.name = "rm_Leaves";
  leaves.placements.push_back({"ob_Leave_At_Once", 0, 0, {}, 1});
  r.add_room(leaves);
  RoomDef stays;
  stays.name = "rm_Stays";
  r.add_room(stays);
}

bool wait_until(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

}  // namespace

// Pictures for the first frames are made from the start at the game's own priority; those for
// later rooms only once a room that stays has drawn its first frame (not after the frame of a
// start room that leaves at once), and on threads of lower priority.
TEST(MadeAhead, LaterRoomsWaitForTheFirstFrameOfARoomThatStaysAndYieldToIt) {
  soon_nice = later_nice = -100;
  HarnessOptions o;
  o.registration = start_order_registration;
  o.make_ahead = true;
  Harness h(o);
  Assets& a = Assets::get();
  ASSERT_TRUE(wait_until([&] { return a.made(spr("spr_soon"), 0); }));
  EXPECT_EQ(soon_nice, this_thread_nice());

  h.frames(1);  // the start room's frame: it leaves
  ASSERT_EQ(h.world().room(), "rm_Stays");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(a.made(spr("spr_later"), 0)) << "made before the first frame of a room that stays";

  h.frames(1);
  ASSERT_TRUE(wait_until([&] { return a.made(spr("spr_later"), 0); }));
#ifdef __linux__
  EXPECT_TRUE(later_nice > this_thread_nice() || this_thread_nice() >= 19) << later_nice;
#endif
}

// A picture for the first frames is made as soon as it is named, while the subsystems after it
// still register (and the window opens meanwhile).
TEST(MadeAhead, APictureForTheFirstFramesIsMadeWhileTheRestRegisters) {
  static std::atomic<bool> made_while_registering{false};
  made_while_registering = false;
  HarnessOptions o;
  o.make_ahead = true;
  o.start = false;
  o.registration = [](Registry& r) {
    start_order_registration(r);
    Assets& a = Assets::get();
    made_while_registering = wait_until([&] { return a.made(a.sprite("spr_soon"), 0); });
    a.add({"spr_named_after", AssetKind::Sprite, 8, 8, 1, 0, 0, "start_probe", {}});
  };
  Harness h(o);
  EXPECT_TRUE(made_while_registering);
  EXPECT_GE(Assets::get().find_sprite("spr_named_after"), 0);
}

// ---- Sounds played before they are made ----

namespace {

// The slow sound's synthesis waits until the test lets it finish.
std::atomic<bool> synthesis_may_finish{false};
std::atomic<int> syntheses{0};

void slow_sound_registration(Registry& r) {
  Assets& a = Assets::get();
  a.add_sound_family("slow_probe", [](const AssetRow& row) {
    ++syntheses;
    for (int i = 0; i < 1000 && !synthesis_may_finish; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A tenth of a second, or two seconds for the looping one.
    return std::vector<float>(row.params[0] * kSoundRate, 0.25f);
  });
  a.add({"sn_slow", AssetKind::Sound, 1, 1, 1, 0, 0, "slow_probe", {0.1}});
  a.add({"sn_slow_loop", AssetKind::Sound, 1, 1, 1, 0, 0, "slow_probe", {2}});
  RoomDef d;
  d.name = "rm_Quiet";
  r.add_room(d);
}

}  // namespace

// With pictures made on threads, a sound not yet synthesised neither holds up the frame that
// plays it nor is lost: it counts as playing at once, is heard (its clock runs) once made, and
// one stopped meanwhile stays stopped.
TEST(SoundMadeLater, PlayingASoundBeingMadeReturnsAtOnceAndItIsHeardOnceMade) {
  struct Case {
    const char* what;
    const char* sound;
    bool loop;
    bool stop_while_made;
    bool playing_at_end;  // after two seconds of frames once made
  } cases[] = {
      {"short", "sn_slow", false, false, false},  // heard, then over
      {"looping", "sn_slow_loop", true, false, true},
      {"stopped before it was made", "sn_slow", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    synthesis_may_finish = false;
    syntheses = 0;
    HarnessOptions o;
    o.registration = slow_sound_registration;
    o.make_ahead = true;
    Harness h(o);
    Audio& audio = h.game().audio();
    ASSERT_GE(audio.play(c.sound, c.loop), 0);
    // Back before its synthesis could finish: it counts as playing, and frames run meanwhile
    // without its clock running out.
    EXPECT_TRUE(audio.is_playing(c.sound));
    EXPECT_EQ(audio.started().back(), c.sound);
    h.frames(10);
    EXPECT_TRUE(audio.is_playing(c.sound));
    EXPECT_FALSE(Assets::get().samples_if_made(Assets::get().sound(c.sound)));
    if (c.stop_while_made) audio.stop(c.sound);
    synthesis_may_finish = true;
    ASSERT_TRUE(
        wait_until([&] { return Assets::get().samples_if_made(Assets::get().sound(c.sound)); }));
    h.frames(1);
    EXPECT_EQ(audio.is_playing(c.sound), !c.stop_while_made) << "right after it was made";
    h.frames(60);
    EXPECT_EQ(audio.is_playing(c.sound), c.playing_at_end);
    EXPECT_EQ(syntheses, 1) << "made once, however often it was asked for";
  }
}

// Without threads for pictures (tests, tools) a sound is made by the frame that plays it and is
// heard from that frame on.
TEST(SoundMadeLater, WithoutThreadsASoundIsMadeWhenPlayed) {
  synthesis_may_finish = true;
  syntheses = 0;
  HarnessOptions o;
  o.registration = slow_sound_registration;
  Harness h(o);
  ASSERT_GE(h.game().audio().play("sn_slow"), 0);
  EXPECT_EQ(syntheses, 1);
  EXPECT_TRUE(Assets::get().samples_if_made(Assets::get().sound("sn_slow")));
  h.frames(10);  // a tenth of a second at 30 frames a second, and a little more
  EXPECT_FALSE(h.game().audio().is_playing("sn_slow"));
}

// ---- A large picture made ahead is held once ----

namespace {

constexpr int kHeldW = 1024, kHeldH = 512;  // two megabytes: a large picture

class ob_Held_Probe : public Instance {
  STALVORN_TYPE(ob_Held_Probe, Instance)
 public:
  void on_draw(Canvas& c) override { c.draw_sprite(spr("spr_held"), 0, 100, 50); }
};

// Paints the picture, where the probe draws it, into a layer on a helper canvas, which reads
// its pixels.
class ob_Held_Layer : public Instance {
  STALVORN_TYPE(ob_Held_Layer, Instance)
 public:
  void on_draw(Canvas& c) override {
    Canvas::Layer l;
    l.key = 77, l.version = 1, l.x = 100, l.y = 50, l.w = kHeldW, l.h = kHeldH;
    l.paint = [](Canvas& k) { k.draw_sprite(spr("spr_held"), 0, 100, 50); };
    c.cached_layers({l});
  }
};

void held_registration(Registry& r) {
  Assets& a = Assets::get();
  a.add_family("held_probe", [](Pixmap& pm, const AssetRow&, int) {
    for (int y = pm.first_row(); y < pm.end_row(); ++y)
      for (int x = 0; x < pm.width(); ++x)
        pm.set(x, y, make_colour(x & 255, y & 255, (x ^ y) & 255), ((x + y) % 5 + 1) / 5.0);
  });
  a.add({"spr_held", AssetKind::Sprite, kHeldW, kHeldH, 1, 0, 0, "held_probe", {}});
  a.make_ahead("spr_held");
  r.add<ob_Held_Probe>();
  r.add<ob_Held_Layer>();
  for (auto [room, type] : {std::pair{"rm_Held_Direct", "ob_Held_Probe"},
                            std::pair{"rm_Held_Layer", "ob_Held_Layer"}}) {
    RoomDef d;
    d.name = room;
    d.placements.push_back({type, 0, 0, {}, 1});
    r.add_room(d);
  }
}

}  // namespace

// Once its texture is made ahead, a large picture drawn only from that texture no longer holds
// its pixels; a layer painted from its pixels later gets them back, the same as painted, and
// keeps them. Every screen on the way looks as it does with everything made on first use.
TEST(MadeAhead, ALargePictureWithAKeptTextureIsHeldOnceAndItsPixelsComeBackWhenRead) {
  std::vector<uint32_t> shots[2][3];
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "made ahead" : "made on first use");
    HarnessOptions o;
    o.registration = held_registration;
    o.start = false;
    o.make_ahead = ahead;
    Harness h(o);
    h.game().canvas().set_raster(true);
    Assets& a = Assets::get();
    const int id = spr("spr_held");
    ASSERT_TRUE(h.room("rm_Held_Direct"));
    h.frames(1);
    if (ahead) {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (a.holds_pixels(id, 0) && std::chrono::steady_clock::now() < give_up) h.frames(1);
      EXPECT_FALSE(a.holds_pixels(id, 0));
      EXPECT_TRUE(a.made(id, 0));
    }
    h.frames(1);
    shots[ahead][0] = h.screen_pixels();
    ASSERT_TRUE(h.room("rm_Held_Layer"));
    h.frames(1);
    shots[ahead][1] = h.screen_pixels();
    EXPECT_TRUE(a.holds_pixels(id, 0));
    EXPECT_FALSE(a.release_pixels(id, 0));  // read: they stay
    Pixmap painted(kHeldW, kHeldH);
    a.paint_directly(id, 0, painted);
    const Pixmap& held = a.pixels(id, 0);
    EXPECT_TRUE(std::equal(painted.data(), painted.data() + kHeldW * kHeldH, held.data()));
    ASSERT_TRUE(h.room("rm_Held_Direct"));
    h.frames(1);
    shots[ahead][2] = h.screen_pixels();
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shots[0][i] == shots[1][i]) << "screen " << i;
}

// In a window a layer's pixels go to its texture in one upload, the texture keeping no copy of
// them: it shows what drawing the picture straight shows.
TEST(MadeAhead, InAWindowALayerShowsWhatDrawingItsPictureStraightShows) {
  HarnessOptions o;
  o.registration = held_registration;
  o.start = false;
  o.window = true;
  Harness h(o);
  Backend* b = h.game().canvas().backend();
  if (!b || !b->renderer() || b->software()) {
    GTEST_SKIP() << "no graphics driver for a window";
  }
  h.game().canvas().set_raster(true);
  std::vector<uint32_t> shown[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(h.room(i == 0 ? "rm_Held_Direct" : "rm_Held_Layer"));
    h.frames(2);
    int w = 0, hgt = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(b->renderer(), &w, &hgt), 0);
    shown[i].resize(static_cast<size_t>(w) * hgt);
    ASSERT_EQ(SDL_RenderReadPixels(b->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   shown[i].data(), w * 4),
              0);
  }
  EXPECT_GT(b->texture_bytes().layers, 0u);
  EXPECT_EQ(differing_pixels(shown[0], shown[1]), 0);
}

// ---- Every picture made ahead is held once, in the form its drawing needs ----

namespace {

std::atomic<int> once_paintings{0};

// A picture only ever painted into layers, one of a family whose pieces a layer paints from
// their pixels, and two of a family drawn straight from their textures, small and large.
constexpr const char* kOnceSprites[] = {"spr_once_ground", "spr_once_piece", "spr_once_small",
                                        "spr_once_large"};
constexpr int kOnce = 4;

class ob_Once_Probe : public Instance {
  STALVORN_TYPE(ob_Once_Probe, Instance)
 public:
  void on_draw(Canvas& c) override {
    for (int i = 1; i < kOnce; ++i) c.draw_sprite(spr(kOnceSprites[i]), 0, 40 + 300 * i, 60);
  }
};

class ob_Once_Layer : public Instance {
  STALVORN_TYPE(ob_Once_Layer, Instance)
 public:
  void on_draw(Canvas& c) override {
    Canvas::Layer l;
    l.key = 78, l.version = 1, l.x = 0, l.y = 0, l.w = 1600, l.h = 900;
    l.paint = [](Canvas& k) {
      for (int i = 0; i < kOnce; ++i) k.draw_sprite(spr(kOnceSprites[i]), 0, 40 + 300 * i, 60);
    };
    c.cached_layers({l});
  }
};

void once_registration(Registry& r) {
  Assets& a = Assets::get();
  for (const char* family : {"once_plain", "once_layered", "once_ground"})
    a.add_family(family, [](Pixmap& pm, const AssetRow& row, int) {
      ++once_paintings;
      const int tone = static_cast<int>(row.params.at(0));
      for (int y = pm.first_row(); y < pm.end_row(); ++y)
        for (int x = 0; x < pm.width(); ++x)
          pm.set(x, y, make_colour((x + tone) & 255, y & 255, (x ^ y) & 255),
                 ((x + y) % 5 + 1) / 5.0);
    });
  a.add({"spr_once_ground", AssetKind::Sprite, 300, 200, 1, 0, 0, "once_ground", {210}});
  a.add({"spr_once_piece", AssetKind::Sprite, 200, 120, 1, 0, 0, "once_layered", {30}});
  a.add({"spr_once_small", AssetKind::Sprite, 200, 120, 1, 0, 0, "once_plain", {90}});
  a.add({"spr_once_large", AssetKind::Sprite, 1024, 600, 1, 0, 0, "once_plain", {150}});
  a.keep_family_pixels("once_layered");
  a.hold_family_as_pixels("once_ground");
  for (const char* name : kOnceSprites) a.make_ahead(name);
  r.add<ob_Once_Probe>();
  r.add<ob_Once_Layer>();
  for (auto [room, type] : {std::pair{"rm_Once_Direct", "ob_Once_Probe"},
                            std::pair{"rm_Once_Layer", "ob_Once_Layer"}}) {
    RoomDef d;
    d.name = room;
    d.placements.push_back({type, 0, 0, {}, 1});
    r.add_room(d);
  }
}

}  // namespace

// Once its texture is kept, a picture drawn from that texture alone lets its pixels go, small or
// large. On software drawing the texture is those very pixels, which come back from it when a
// layer reads them, not painted again. A layer's family keeps them, since its room's first frame
// would make or copy them again; a picture only painted into layers keeps its pixels and gets no
// texture. Whichever, the pixels that come
// back are the painted ones and the screens are those of a game that makes everything on first
// use.
TEST(MadeAhead, APictureWithAKeptTextureIsHeldOnceAndComesBackAsPaintedWhenRead) {
  struct Case {
    bool window;
  };
  const Case cases[] = {{false}, {true}};
  std::vector<uint32_t> first_use[2];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window ? "in a window" : "software drawing");
    for (bool ahead : {false, true}) {
      SCOPED_TRACE(ahead ? "made ahead" : "made on first use");
      if (!ahead && c.window) continue;  // a window's screen is read below only as drawn
      HarnessOptions o;
      o.registration = once_registration;
      o.start = false;
      o.make_ahead = ahead;
      o.window = c.window;
      Harness h(o);
      Backend* b = h.game().canvas().backend();
      if (c.window && (!b || !b->renderer() || b->software()))
        GTEST_SKIP() << "no graphics driver for a window";
      h.game().canvas().set_raster(true);
      Assets& a = Assets::get();
      ASSERT_TRUE(h.room("rm_Once_Direct"));
      h.frames(1);
      std::vector<uint32_t> shots[2];
      if (ahead) {
        const int last = spr(kOnceSprites[kOnce - 1]);
        size_t textures = 0;
        for (int i = 1; i < kOnce; ++i)
          textures += static_cast<size_t>(a.sprite_row(spr(kOnceSprites[i])).width) *
                      a.sprite_row(spr(kOnceSprites[i])).height * 4;
        // Wait for every picture, not just the last named: on a busy machine the helper threads
        // can finish them out of order.
        auto settled = [&] {
          for (int i = 0; i < kOnce; ++i)
            if (!a.made(spr(kOnceSprites[i]), 0)) return false;
          return !a.holds_pixels(spr("spr_once_small"), 0) && !a.holds_pixels(last, 0) &&
                 b->texture_bytes().kept == textures;
        };
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!settled() && std::chrono::steady_clock::now() < give_up) h.frames(1);
        EXPECT_TRUE(a.holds_pixels(spr("spr_once_ground"), 0));
        EXPECT_TRUE(a.holds_pixels(spr("spr_once_piece"), 0));
        EXPECT_FALSE(a.holds_pixels(spr("spr_once_small"), 0));
        EXPECT_FALSE(a.holds_pixels(last, 0));
        EXPECT_EQ(b->texture_bytes().kept, textures);  // none for the ground
      }
      h.frames(1);
      shots[0] = h.screen_pixels();
      const int painted_before = once_paintings;
      ASSERT_TRUE(h.room("rm_Once_Layer"));
      h.frames(1);
      shots[1] = h.screen_pixels();
      // Copied back from the textures, not painted again.
      if (ahead && !c.window) {
        EXPECT_EQ(once_paintings - painted_before, 0);
      }
      for (const char* name : kOnceSprites) {
        SCOPED_TRACE(name);
        const int id = spr(name);
        EXPECT_TRUE(a.holds_pixels(id, 0));  // read by the layer: they stay
        const AssetRow& row = a.sprite_row(id);
        Pixmap painted(row.width, row.height);
        a.paint_directly(id, 0, painted);
        const Pixmap& held = a.pixels(id, 0);
        EXPECT_TRUE(
            std::equal(painted.data(), painted.data() + row.width * row.height, held.data()));
      }
      if (c.window) continue;
      if (!ahead) {
        first_use[0] = shots[0], first_use[1] = shots[1];
        continue;
      }
      for (int i = 0; i < 2; ++i) EXPECT_TRUE(shots[i] == first_use[i]) << "screen " << i;
    }
  }
}
