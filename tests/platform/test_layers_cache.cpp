// Cached layers look exactly like direct drawing and are painted again only when they change;
// generated art kept between runs is used only when whole and made for the same row.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/art_cache.h"
#include "platform/backend.h"
#include "platform/log.h"
#include "tests/harness.h"

using namespace stalvorn;
namespace fs = std::filesystem;

namespace {

// A card of half-transparent and anti-aliased pieces over an opaque picture, drawn either
// directly or through a layer; `shade` changes what it shows.
class ob_Layered : public Instance {
  STALVORN_TYPE(ob_Layered, Instance)
 public:
  bool through_layer = true;
  bool side_by_side = false;   // painted on helper canvases, several at once
  bool backed = false;         // an opaque backing under it all, wider than the layer
  bool opaque_layer = false;   // and the layer told so
  bool edges = false;          // pictures scaled, tinted, cut and stretched, some over the edge
  int copies = 1;              // cards in a row, 140 pixels apart
  bool fresh_keys = false;     // layers of keys not used before
  bool prepared = false;       // side by side: painted by an earlier call of the frame
  bool split = false;          // side by side: the pictures painted as the kept part below the rest
  bool one_call_each = false;  // side by side: each layer by a call of its own
  int shade = 0;               // what the upper part shows
  int base = 0;                // what the lower part shows
  std::atomic<int> paints = 0, below_paints = 0;  // counted on the painting threads
  void on_draw(Canvas& c) override {
    auto paint_below = [&](Canvas& k, double x, double y) {
      k.set_alpha(1);
      if (backed) k.draw_rectangle_colour(x - 4, y - 4, x + 125, y + 105, c_gray, 1, false);
      k.draw_sprite(spr("spr_layer_card"), 0, x, y);
      k.draw_sprite_ext(spr("spr_layer_disc"), 0, x + 30, y + 20, 1, 1, 0, base ? c_lime : c_white,
                        0.6);
      if (edges) {
        k.draw_sprite_ext(spr("spr_layer_disc"), 0, x + 100, y + 80, 0.8, 0.8, 0, c_black, 1);
        k.draw_sprite_ext(spr("spr_layer_disc"), 0, x - 20.5, y + 40, 1.5, 0.7, 0, c_white, 1);
        k.draw_sprite_part(spr("spr_layer_card"), 0, 10, 10, 50, 30, x + 60.5, y + 5);
        k.draw_sprite_stretched(spr("spr_layer_disc"), 0, x + 2, y + 2, 20, 60, c_aqua, 0.8);
        k.draw_sprite_ext(spr("spr_layer_disc"), 0, x + 60, y + 60, -1, 1, 30, c_white, 1);
      }
    };
    auto paint_top = [&](Canvas& k, double x, double y) {
      k.set_colour(shade ? c_red : c_yellow);
      k.set_alpha(0.5);
      k.draw_rectangle(x + 5, y + 60, x + 90, y + 70, false);
      k.set_font(Text_12_T);
      k.draw_text(x + 8, y + 75, "Танк 1939");
    };
    auto paint = [&](Canvas& k, double x, double y) {
      ++paints;
      paint_below(k, x, y);
      paint_top(k, x, y);
    };
    std::vector<Canvas::Layer> layers;
    for (int i = 0; i < copies; ++i) {
      const double at = x + 140 * i;
      // Keys of their own, so that neither way shows what the other painted.
      const uint64_t key =
          static_cast<uint64_t>(id()) * 64 + i + (side_by_side ? 32 : 0) + (fresh_keys ? 16 : 0);
      const uint64_t version = static_cast<uint64_t>(shade) + 2 * static_cast<uint64_t>(base);
      if (side_by_side && split) {
        Canvas::Layer l{key, version, at - 4, y - 4, 130, 110, opaque_layer, [&, at](Canvas& k) {
                          ++paints;
                          paint_top(k, at, y);
                        }};
        l.below = [&, at](Canvas& k) {
          ++below_paints;
          paint_below(k, at, y);
        };
        l.below_version = static_cast<uint64_t>(base);
        layers.push_back(std::move(l));
      } else if (side_by_side)
        layers.push_back({key, version, at - 4, y - 4, 130, 110, opaque_layer,
                          [&, at](Canvas& k) { paint(k, at, y); }});
      else if (through_layer)
        c.cached_layer(
            key, version, at - 4, y - 4, 130, 110, [&] { paint(c, at, y); }, opaque_layer);
      else
        paint(c, at, y);
    }
    if (side_by_side && prepared) {  // painted first, shown by the second call
      std::vector<Canvas::Layer> ahead = layers;
      for (Canvas::Layer& l : ahead) l.draw = false;
      c.cached_layers(ahead);
    }
    if (side_by_side && one_call_each)
      for (const Canvas::Layer& l : layers) c.cached_layers({l});
    else if (side_by_side)
      c.cached_layers(layers);
  }
};

// A layer nearly as large as the screen, its size no whole number of pieces, with pictures,
// a turned and tinted one, a line and a text across the pieces' seams; drawn as one layer or in
// pieces.
class ob_WideLayer : public Instance {
  STALVORN_TYPE(ob_WideLayer, Instance)
 public:
  static constexpr int kW = 1300, kH = 700;
  enum Way { Whole, Pieces } way = Pieces;
  bool opaque_layer = true;
  int shade = 0;
  int keys = 0;  // a fresh set of keys, so that what was painted another way is not shown
  std::atomic<int> paints = 0;  // counted on the painting threads
  void on_draw(Canvas& c) override {
    auto paint = [this](Canvas& k) {
      ++paints;
      k.set_alpha(1);
      if (opaque_layer) k.draw_rectangle_colour(x, y, x + kW, y + kH, c_gray, 1, false);
      for (int i = 0; i < 12; ++i) {
        const double px = x + 110.5 * i, py = y + 50 * i;
        k.draw_sprite(spr("spr_layer_card"), 0, px, py);
        k.draw_sprite_ext(spr("spr_layer_disc"), 0, px + 40, py + 30, 1.5, 0.7, 20 * i,
                          shade ? c_red : c_white, 0.6);
      }
      k.set_colour(c_yellow);
      k.set_alpha(0.5);
      k.draw_line(x + 10, y + 600, x + kW - 10, y + 20, 3);
      k.set_alpha(1);
      k.set_font(Text_15_M);
      k.draw_text(x + 470, y + 505, "Штаб 1941 HQ");
    };
    const uint64_t key = (static_cast<uint64_t>(id()) * 64 + keys) * 2 + way;
    if (way == Whole)
      c.cached_layer(
          key, shade, x, y, kW, kH, [&] { paint(c); }, opaque_layer);
    else
      c.cached_layer_pieces(key, shade, x, y, kW, kH, paint, opaque_layer);
  }
};

void layered_registration(Registry& r) {
  Assets::get().add({"spr_layer_card",
                     AssetKind::Sprite,
                     120,
                     100,
                     1,
                     0,
                     0,
                     "panel",
                     {3355443, 0, 2, 12, 6710886}});
  Assets::get().add(
      {"spr_layer_disc", AssetKind::Sprite, 40, 40, 1, 0, 0, "circle", {65535, 255, 3}});
  r.add<ob_Layered>();
  r.add<ob_WideLayer>();
  RoomDef d;
  d.name = "rm_Layers";
  d.background_colour = make_colour(20, 90, 40);
  r.add_room(d);
}

HarnessOptions layered_options() {
  HarnessOptions o;
  o.registration = layered_registration;
  return o;
}

// A desk the size of the screen, opaque, with a card on it: painted straight or as one layer.
class ob_Desk : public Instance {
  STALVORN_TYPE(ob_Desk, Instance)
 public:
  bool through_layer = true;
  int w = 1600;
  void on_draw(Canvas& c) override {
    auto paint = [&] {
      c.draw_rectangle_colour(0, 0, w - 1, 899, make_colour(70, 50, 30), 1, false);
      c.draw_sprite(spr("spr_layer_card"), 0, 300, 200);
    };
    if (through_layer)
      c.cached_layer(static_cast<uint64_t>(id()) * 64 + w, 1, 0, 0, w, 900, paint, true);
    else
      paint();
  }
};

void backed_registration(Registry& r) {
  layered_registration(r);
  Assets::get().add({"spr_layer_room",
                     AssetKind::Sprite,
                     700,
                     500,
                     1,
                     0,
                     0,
                     "panel",
                     {6697728, 0, 4, 16, 13421772}});
  r.add<ob_Desk>();
  RoomDef d;
  d.name = "rm_Layers_Backed";
  d.background = "spr_layer_room";
  d.background_colour = make_colour(20, 90, 40);
  r.add_room(d);
}

// The room's background lies whole under what each frame draws, whatever alpha the last frame
// left set, and looks the same under a layer as under the same pieces drawn straight, also where
// an opaque layer covers it all and it need not be drawn.
TEST(Layers, TheRoomsBackgroundLiesWholeUnderLayersAndPiecesAlike) {
  HarnessOptions o;
  o.registration = backed_registration;
  o.start = false;
  Harness h(o);
  ASSERT_TRUE(h.room("rm_Layers_Backed"));
  h.game().canvas().set_raster(true);
  // The card's last drawing leaves the alpha at a half.
  auto* card = h.world().create<ob_Layered>(900.5, 650);
  card->through_layer = false;
  h.frames(1);
  const auto first = h.screen_pixels();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first[100 * 1600 + 100], first[800 * 1600 + 1500]);  // the picture, the clearing
  h.frames(2);
  EXPECT_EQ(differing_pixels(h.screen_pixels(), first), 0);
  card->through_layer = true;
  h.frames(2);
  EXPECT_EQ(differing_pixels(h.screen_pixels(), first), 0);
  h.world().destroy(*card);
  for (int w : {500, 1600}) {  // leaving the background's right part seen, then covering it
    SCOPED_TRACE(testing::Message() << "desk " << w << " wide");
    auto* desk = h.world().create<ob_Desk>(0, 0);
    desk->w = w;
    desk->through_layer = false;
    h.frames(1);
    const auto straight = h.screen_pixels();
    desk->through_layer = true;
    h.frames(1);
    EXPECT_EQ(differing_pixels(h.screen_pixels(), straight), 0);
    h.frames(1);  // shown as kept
    EXPECT_EQ(differing_pixels(h.screen_pixels(), straight), 0);
    h.world().destroy(*desk);
  }
  h.game().canvas().set_raster(false);
}

TEST(Layers, ALayerLooksLikeDirectDrawingAndIsPaintedOnlyWhenItChanges) {
  Harness h(layered_options());
  auto* card = h.world().create<ob_Layered>(200.5, 300);
  card->through_layer = false;
  h.game().canvas().set_raster(true);
  h.frames(1);
  const auto direct = h.screen_pixels();
  card->through_layer = true;
  h.frames(1);
  const int painted = h.game().canvas().layers_painted();
  // Rounding in the blend and in dividing the coverage back leaves at most a step or two.
  EXPECT_EQ(differing_pixels(h.screen_pixels(), direct), 0);

  const int paints = card->paints;
  h.frames(5);
  EXPECT_EQ(card->paints, paints);  // shown from the texture
  EXPECT_EQ(h.game().canvas().layers_painted(), painted);
  card->x += 300;  // moved whole: still the same picture
  h.frames(1);
  EXPECT_EQ(card->paints, paints);
  card->shade = 1;  // changed: painted again
  h.frames(1);
  EXPECT_EQ(card->paints, paints + 1);
  // Recording frames still list every call the layer is made of.
  h.record(true);
  h.frames(1);
  EXPECT_TRUE(h.game().canvas().drew_text("Танк 1939"));
  h.game().canvas().set_raster(false);
}

// An opaque layer is shown from the texture it was painted into, not read back.
TEST(Layers, AnOpaqueLayerShowsWhatOneReadBackShowsAndIsPaintedOnlyWhenItChanges) {
  Harness h(layered_options());
  auto* card = h.world().create<ob_Layered>(200, 300);
  card->backed = true;
  card->through_layer = false;
  h.game().canvas().set_raster(true);
  h.frames(1);
  const auto direct = h.screen_pixels();
  card->through_layer = true;
  h.frames(1);
  const auto read_back = h.screen_pixels();
  card->opaque_layer = true;
  h.frames(1);
  const auto opaque = h.screen_pixels();
  // Painted over what it covers, it is exactly what drawing directly gives; read back and
  // divided, the half-covered edges of its pieces round a step apart.
  EXPECT_TRUE(opaque == direct);
  EXPECT_EQ(differing_pixels(read_back, direct), 0);
  const int paints = card->paints;
  h.frames(3);
  EXPECT_EQ(card->paints, paints);
  EXPECT_TRUE(h.screen_pixels() == opaque);
  card->shade = 1;
  h.frames(1);
  EXPECT_EQ(card->paints, paints + 1);
  EXPECT_FALSE(h.screen_pixels() == opaque);
  h.game().canvas().set_raster(false);
}

// Layers that are read back are painted in one texture their size shares: each still shows its
// own picture, whichever of them was painted last, and in a room entered later.
TEST(Layers, LayersOfOneSizeEachShowTheirOwnPicture) {
  Harness h(layered_options());
  h.game().canvas().set_raster(true);
  auto direct_then_layered = [&](const std::vector<ob_Layered*>& cards) {
    for (ob_Layered* c : cards) c->through_layer = false;
    h.frames(1);
    const auto direct = h.screen_pixels();
    for (ob_Layered* c : cards) c->through_layer = true;
    h.frames(1);
    return differing_pixels(h.screen_pixels(), direct);
  };
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 1) {
      ASSERT_TRUE(h.room("rm_Layers"));  // entered again: its layers start afresh
    }
    auto* a = h.world().create<ob_Layered>(200, 300);
    auto* b = h.world().create<ob_Layered>(600, 300);
    b->shade = 1;
    auto* backed = h.world().create<ob_Layered>(1000, 300);
    backed->backed = true;
    EXPECT_EQ(direct_then_layered({a, b, backed}), 0) << "visit " << visit;
    a->shade = 1;  // painted again over what b was painted in; b is shown as it was
    EXPECT_EQ(direct_then_layered({a, b, backed}), 0) << "visit " << visit;
    backed->opaque_layer = true;  // read back, then shown from its own texture, then read back
    EXPECT_EQ(direct_then_layered({a, b, backed}), 0) << "visit " << visit;
    backed->opaque_layer = false;
    EXPECT_EQ(direct_then_layered({a, b, backed}), 0) << "visit " << visit;
  }
  h.game().canvas().set_raster(false);
}

// Layers painted side by side on helper canvases (or one by one, as a graphics card has them)
// show what the same layers painted on the screen's renderer show, opaque or read back, also where
// pictures are scaled, tinted, cut or reach over the layer's edge; and they too are painted again
// only when they change.
TEST(Layers, LayersPaintedSideBySideShowWhatTheRendererPaints) {
  Harness h(layered_options());
  auto* cards = h.world().create<ob_Layered>(100.5, 300);
  cards->copies = 9;
  cards->edges = true;
  h.game().canvas().set_raster(true);
  for (bool backed : {false, true}) {
    SCOPED_TRACE(backed ? "opaque layers" : "read-back layers");
    cards->backed = cards->opaque_layer = backed;
    cards->side_by_side = false;
    h.frames(1);
    const auto painted_here = h.screen_pixels();
    cards->side_by_side = true;
    const int before = h.game().canvas().layers_painted();
    h.frames(1);
    EXPECT_EQ(h.game().canvas().layers_painted() - before, 9);
    EXPECT_EQ(differing_pixels(h.screen_pixels(), painted_here), 0);
    const int paints = cards->paints;
    h.frames(2);
    EXPECT_EQ(cards->paints, paints) << "shown from their textures";
    cards->shade = !cards->shade;
    h.frames(1);
    EXPECT_EQ(cards->paints, paints + 9);
    const auto changed = h.screen_pixels();
    cards->side_by_side = false;
    h.frames(1);
    EXPECT_EQ(differing_pixels(changed, h.screen_pixels()), 0) << "changed";
    // Painted by a call that does not show them, then shown by the next one: painted once.
    cards->prepared = true;
    cards->shade = !cards->shade;
    const int prepared_paints = cards->paints;
    h.frames(1);
    EXPECT_EQ(cards->paints, prepared_paints + 9);
    cards->prepared = false;
    cards->shade = !cards->shade;
    h.frames(1);
    EXPECT_EQ(differing_pixels(changed, h.screen_pixels()), 0) << "painted ahead";
    // One layer at a time on a helper canvas, as a graphics card has them painted.
    h.game().canvas().set_layers_apart(true);
    cards->fresh_keys = true;
    const int apart_before = h.game().canvas().layers_painted();
    h.frames(1);
    EXPECT_EQ(differing_pixels(changed, h.screen_pixels()), 0) << "one by one apart";
    EXPECT_EQ(h.game().canvas().layers_painted() - apart_before, 9);
    h.frames(1);
    EXPECT_EQ(h.game().canvas().layers_painted() - apart_before, 9) << "kept";
    h.game().canvas().set_layers_apart(false);
    cards->fresh_keys = false;
  }
  // Recording frames list every call, as with a single layer.
  h.record(true);
  h.frames(1);
  EXPECT_TRUE(h.game().canvas().drew_text("Танк 1939"));
  h.game().canvas().set_raster(false);
}

// In a window, layers painted side by side by one call go to their textures from the canvases
// that painted them, each before its canvas paints the next: they show what the same layers show
// painted one a call (on one canvas, taken into its texture at once), as first painted, when
// they change, read back or opaque, and when their lower parts are kept.
TEST(Layers, InAWindowLayersPaintedSideBySideShowWhatLayersPaintedOneByOneShow) {
  HarnessOptions o = layered_options();
  o.window = true;
  Harness h(o);
  Backend* b = h.game().canvas().backend();
  if (!b || !b->renderer() || b->software()) GTEST_SKIP() << "no graphics driver for a window";
  auto* cards = h.world().create<ob_Layered>(100.5, 300);
  cards->copies = 10;
  cards->edges = true;
  cards->side_by_side = true;
  h.game().canvas().set_raster(true);
  auto screen = [&] {
    int w = 0, hgt = 0;  // the window's own pixels, which the view is scaled into
    EXPECT_EQ(SDL_GetRendererOutputSize(b->renderer(), &w, &hgt), 0);
    std::vector<uint32_t> px(static_cast<size_t>(w) * hgt);
    EXPECT_EQ(
        SDL_RenderReadPixels(b->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4),
        0);
    return px;
  };
  struct Case {
    bool opaque, split;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.opaque ? "opaque" : "read back") + (c.split ? ", split" : ""));
    cards->backed = cards->opaque_layer = c.opaque;
    cards->split = c.split;
    for (int change = 0; change < 3; ++change) {
      SCOPED_TRACE(change == 0 ? "first painted" : change == 1 ? "upper part changed" : "lower");
      if (change == 1) cards->shade = !cards->shade;
      if (change == 2) cards->base = !cards->base;
      std::vector<uint32_t> shown[2];
      for (bool each : {true, false}) {
        cards->one_call_each = each;
        cards->fresh_keys = !cards->fresh_keys;  // nothing painted the other way is shown
        const int before = h.game().canvas().layers_painted();
        h.frames(1);
        EXPECT_EQ(h.game().canvas().layers_painted() - before, 10);
        shown[each] = screen();
      }
      EXPECT_EQ(differing_pixels(shown[false], shown[true]), 0);
    }
  }
}

// A layer as large as a screen, painted in pieces side by side where layers are painted apart
// (as on a graphics card), shows to the pixel what it shows painted there as one layer, also
// where pictures, texts and lines at fractions of a pixel cross the pieces' seams; it is painted
// again only when it changes, and a recording frame lists its calls once. On the software
// renderer it stays one layer.
TEST(Layers, AScreenSizedLayerInPiecesShowsWhatItShowsWhole) {
  Harness h(layered_options());
  auto* wide = h.world().create<ob_WideLayer>(150.5, 100);
  Canvas& canvas = h.game().canvas();
  canvas.set_raster(true);
  auto shown = [&](ob_WideLayer::Way way) {
    wide->way = way;
    h.frames(1);
    return h.screen_pixels();
  };
  for (bool opaque : {true, false}) {
    SCOPED_TRACE(opaque ? "opaque" : "read back");
    wide->opaque_layer = opaque;
    for (int shade : {0, 1}) {
      wide->shade = shade;
      canvas.set_layers_apart(false);
      ++wide->keys;
      const auto one_here = shown(ob_WideLayer::Whole);
      const int paints = wide->paints;
      EXPECT_TRUE(shown(ob_WideLayer::Pieces) == one_here) << "one layer on the software renderer";
      EXPECT_EQ(wide->paints, paints + 1);
      canvas.set_layers_apart(true);
      ++wide->keys;
      const auto whole = shown(ob_WideLayer::Whole);
      const int before = wide->paints;
      const auto pieces = shown(ob_WideLayer::Pieces);
      // 3 by 2 pieces of 512 at most: an opaque layer's last ones overlap those before them.
      EXPECT_EQ(wide->paints, before + 6);
      EXPECT_TRUE(pieces == whole) << differing_pixels(pieces, whole) << " pixels apart";
      h.frames(3);
      EXPECT_EQ(wide->paints, before + 6) << "shown from their textures";
    }
  }
  wide->shade = 0;
  h.record(true);
  h.frames(1);
  int texts = 0;
  for (const DrawCall& call : canvas.calls()) texts += call.what == "Штаб 1941 HQ";
  EXPECT_EQ(texts, 1);
  canvas.set_layers_apart(false);
  canvas.set_raster(false);
}

// A layer's kept lower part: when only the upper part changes, the lower one is taken as it
// was painted, and the layer still shows what painting it whole shows; a change below paints
// both.
TEST(Layers, ALayersKeptLowerPartIsPaintedOnlyWhenItChanges) {
  Harness h(layered_options());
  auto* cards = h.world().create<ob_Layered>(100.5, 300);
  cards->copies = 9;
  cards->edges = true;
  h.game().canvas().set_raster(true);
  // Painted whole, one layer at a time on the screen's renderer.
  auto direct = [&] {
    cards->side_by_side = false;
    h.frames(1);
    cards->side_by_side = true;
    return h.screen_pixels();
  };
  for (bool backed : {false, true}) {
    SCOPED_TRACE(backed ? "opaque layers" : "read-back layers");
    cards->backed = cards->opaque_layer = backed;
    cards->split = true;
    cards->fresh_keys = backed;
    struct Step {
      const char* what;
      int shade, base;
      int below_paints;  // how many lower parts are painted for it
    };
    const Step steps[] = {{"first", 0, 0, 9},
                          {"above changed", 1, 0, 0},
                          {"again", 0, 0, 0},
                          {"below changed", 0, 1, 9}};
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      cards->shade = s.shade, cards->base = s.base;
      const auto expected = direct();
      const int below = cards->below_paints, paints = cards->paints;
      h.frames(1);
      EXPECT_EQ(cards->below_paints - below, s.below_paints);
      EXPECT_EQ(cards->paints - paints, 9);
      EXPECT_EQ(differing_pixels(h.screen_pixels(), expected), 0);
      h.frames(1);
      EXPECT_EQ(cards->paints - paints, 9) << "shown from their textures";
    }
  }
  h.game().canvas().set_raster(false);
}

// A frame that is not rasterised (as tests record them) draws each layer once, where it is
// shown: not also where it was to be painted ahead.
TEST(Layers, WithoutARasterALayerPaintedAheadIsDrawnOnlyWhereItIsShown) {
  Harness h(layered_options());
  auto* cards = h.world().create<ob_Layered>(100.5, 300);
  cards->copies = 3;
  cards->side_by_side = cards->prepared = true;
  h.record(true);
  h.frames(1);
  EXPECT_EQ(cards->paints, 3);
  int texts = 0;
  for (const DrawCall& c : h.game().canvas().texts()) texts += c.what == "Танк 1939";
  EXPECT_EQ(texts, 3);
}

TEST(Layers, ALayerWhollyOutsideTheViewIsPaintedOnlyOnceItComesIntoView) {
  Harness h(layered_options());
  auto* card = h.world().create<ob_Layered>(-140, 300);  // its layer ends ten pixels short
  h.game().canvas().set_raster(true);
  h.frames(2);
  EXPECT_EQ(card->paints, 0);
  card->x = -100;  // now thirty pixels of it show
  h.frames(2);
  EXPECT_EQ(card->paints, 1);
  h.game().canvas().set_raster(false);
}

int probe_paints = 0;

void cache_registration(Registry& r) {
  Assets::get().add_family("probe_paint", [](Pixmap& p, const AssetRow& row, int frame) {
    ++probe_paints;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) p.set(x, y, (x * 7 + y * 13 + frame) & 0xffffff, 1);
    // Slow enough to be worth keeping, as the game's big pictures are.
    SDL_Delay(static_cast<Uint32>(ArtCache::kWorthMs + 2));
    (void)row;
  });
  RoomDef d;
  d.name = "rm_Cache";
  r.add_room(d);
}

// Every case paints a row of its own, so the pictures already in memory from another case do
// not hide what the cache does.
AssetRow probe_row(const std::string& name, double param = 1) {
  return {name, AssetKind::Sprite, 64, 48, 2, 0, 0, "probe_paint", {param}};
}

// Headless, a room's entry takes its layers' textures from those the room before left, and once
// the entry has settled those it did not take go: no memory is held for the next room's entry.
// The layers shown from the textures taken, and from new ones later, show what drawing straight
// shows.
TEST(Layers, HeadlessTheTexturesARoomsEntryDidNotTakeGoOnceItHasSettled) {
  Harness h(layered_options());
  h.game().canvas().set_raster(true);
  const Backend& b = *h.game().canvas().backend();
  const auto shows_as_drawn_straight = [&](const std::vector<ob_Layered*>& cards) {
    for (ob_Layered* c : cards) c->through_layer = false;
    h.frames(1);
    const auto direct = h.screen_pixels();
    for (ob_Layered* c : cards) c->through_layer = true;
    h.frames(1);
    return differing_pixels(h.screen_pixels(), direct) == 0;
  };
  std::vector<ob_Layered*> cards;
  for (int i = 0; i < 3; ++i) cards.push_back(h.world().create<ob_Layered>(200 + 400 * i, 300));
  EXPECT_TRUE(shows_as_drawn_straight(cards));
  ASSERT_TRUE(h.room("rm_Layers"));
  auto* one = h.world().create<ob_Layered>(600, 300);
  one->shade = 1;
  EXPECT_TRUE(shows_as_drawn_straight({one}));
  EXPECT_GT(b.texture_bytes().spare, 0u);  // the two the entry did not take, for now
  h.frames(40);
  EXPECT_EQ(b.texture_bytes().spare, 0u);
  EXPECT_TRUE(shows_as_drawn_straight({one}));
  ASSERT_TRUE(h.room("rm_Layers"));
  cards.clear();
  for (int i = 0; i < 3; ++i) cards.push_back(h.world().create<ob_Layered>(200 + 400 * i, 300));
  EXPECT_TRUE(shows_as_drawn_straight(cards));
}

TEST(ArtCache, APaintedPictureIsReadBackWholeAndADamagedOneIsPaintedAgain) {
  HarnessOptions o;
  o.registration = cache_registration;
  Harness h(o);
  ArtCache& cache = ArtCache::get();
  ASSERT_NE(cache.dir(), default_cache_dir());  // a run of its own: nothing from earlier runs
  ASSERT_FALSE(cache.dir().empty());
  Pixmap painted(64, 48), loaded(64, 48);
  const AssetRow row = probe_row("spr_probe_a");
  probe_paints = 0;
  Assets::get().add(row);
  const int id = Assets::get().sprite("spr_probe_a");
  const Pixmap& first = Assets::get().pixels(id, 1);
  EXPECT_EQ(probe_paints, 1);
  ASSERT_TRUE(cache.load(row, 1, loaded));
  EXPECT_TRUE(std::equal(first.data(), first.data() + 64 * 48, loaded.data()));
  // Another row of the same name (other numbers) is not served from this entry.
  EXPECT_FALSE(cache.load(probe_row("spr_probe_a", 2), 1, loaded));
  EXPECT_FALSE(cache.load(row, 0, loaded));  // nor another frame

  // Damage of every kind: cut short, a changed byte, something after the end, emptied.
  std::string entry;
  for (auto& e : fs::recursive_directory_iterator(cache.dir()))
    if (e.path().filename() == "spr_probe_a.1.px") entry = e.path().string();
  ASSERT_FALSE(entry.empty());
  std::string good;
  {
    std::ifstream in(entry, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"cut short", good.substr(0, good.size() - 100)},
      {"byte changed", good.substr(0, 500) + char(good[500] ^ 1) + good.substr(501)},
      {"text after the end", good + "x"},
      {"empty", ""},
      {"header only", good.substr(0, 24)},
  };
  for (auto& [what, bytes] : damaged) {
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(cache.load(row, 1, loaded)) << what;
  }
  // The game paints it again and keeps the good picture in place of the damaged one.
  Assets::get().add(probe_row("spr_probe_b"));
  const AssetRow row_b = probe_row("spr_probe_b");
  const Pixmap& b = Assets::get().pixels(Assets::get().sprite("spr_probe_b"), 0);
  std::string entry_b = fs::path(entry).parent_path().string() + "/spr_probe_b.0.px";
  std::ofstream(entry_b, std::ios::binary | std::ios::trunc) << "damaged";
  Pixmap fresh(64, 48);
  EXPECT_FALSE(cache.load(row_b, 0, fresh));
  cache.store(row_b, 0, b);
  ASSERT_TRUE(cache.load(row_b, 0, fresh));
  EXPECT_TRUE(std::equal(b.data(), b.data() + 64 * 48, fresh.data()));
}

TEST(ArtCache, AnEntryFromAnEarlierRunIsUsedInsteadOfPaintingAndAFailedWriteIsLoggedOnce) {
  HarnessOptions o;
  o.registration = cache_registration;
  Harness h(o);
  ArtCache& cache = ArtCache::get();
  const AssetRow row = probe_row("spr_probe_c");
  Pixmap earlier(64, 48);
  earlier.clear(c_red, 1);  // unlike anything the painter makes
  cache.store(row, 0, earlier);
  probe_paints = 0;
  Assets::get().add(row);
  const Pixmap& got = Assets::get().pixels(Assets::get().sprite("spr_probe_c"), 0);
  EXPECT_EQ(probe_paints, 0);
  EXPECT_EQ(got.get(10, 10), earlier.get(10, 10));

  // A cache that cannot be written: one line, and the pictures are painted all the same.
  const std::string blocked = cache.dir() + "/blocked";
  std::ofstream(blocked) << "a file where the directory would be";
  const std::string old = cache.dir();
  cache.set_dir(blocked);
  clear_log();
  for (const char* n : {"spr_probe_d", "spr_probe_e"}) {
    Assets::get().add(probe_row(n));
    Assets::get().pixels(Assets::get().sprite(n), 0);
  }
  EXPECT_EQ(probe_paints, 2);
  EXPECT_EQ(logged_lines().size(), 1u);
  cache.set_dir(old);
}

}  // namespace

namespace {

TEST(ArtCache, WhatOtherBuildsPaintedGoesOnceUnusedForADay) {
  HarnessOptions o;
  o.registration = cache_registration;
  Harness h(o);
  ArtCache& cache = ArtCache::get();
  const std::string old_build = cache.dir() + "/art-0000000000000001";
  const std::string recent_build = cache.dir() + "/art-0000000000000002";
  for (const std::string& d : {old_build, recent_build}) {
    fs::create_directories(d);
    std::ofstream(d + "/spr_old.0.px") << "x";
  }
  fs::last_write_time(old_build, fs::file_time_type::clock::now() - std::chrono::hours(48));
  Assets::get().add(probe_row("spr_probe_f"));
  Assets::get().pixels(Assets::get().sprite("spr_probe_f"), 0);  // painted and stored
  EXPECT_FALSE(fs::exists(old_build));
  EXPECT_TRUE(fs::exists(recent_build));
}

}  // namespace
