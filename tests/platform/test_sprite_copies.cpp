// The software canvas draws a picture's unturned copies (as they are, scaled, mirrored, tinted)
// straight onto the renderer's surface from copies it keeps: every pixel is the one the renderer
// draws itself, inside the screen, across each edge and within a clip.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "tests/harness.h"
#include "tests/platform/surface_pixels.h"

using namespace stalvorn;
using stalvorn::test::differing;
using stalvorn::test::fill_background;
using stalvorn::test::pixels;

namespace {

constexpr int kW = 320, kH = 240;

// Every pixel of its own: clear, opaque and half-covered ones mixed, so that a pixel taken from
// the wrong column or row, or blended a step apart, shows. The opaque one has no clear pixel.
void copies_registration(Registry& r) {
  Assets::get().add_family("copy_probe", [](Pixmap& p, const AssetRow& row, int) {
    const bool opaque = row.params.at(0) > 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const uint32_t h =
            static_cast<uint32_t>(x * 2654435761u) ^ static_cast<uint32_t>(y * 40503u);
        const int kind = (h >> 5) % 4;
        const double alpha = opaque || kind == 1 ? 1 : kind == 0 ? 0 : ((h >> 9) & 255) / 255.0;
        p.set(x, y, static_cast<int>((h * 97) & 0xffffff), alpha);
      }
  });
  Assets::get().add({"spr_copy_probe", AssetKind::Sprite, 61, 47, 1, 20, 13, "copy_probe", {0}});
  Assets::get().add({"spr_copy_opaque", AssetKind::Sprite, 53, 38, 1, 9, 30, "copy_probe", {1}});
  RoomDef d;
  d.name = "rm_Copies";
  r.add_room(d);
}

struct Copy {
  const char* sprite;
  double x, y, xs, ys;
  int colour;
  double alpha;
};

}  // namespace

TEST(SpriteCopies, UnturnedCopiesAreTheRenderersOwn) {
  HarnessOptions o;
  o.registration = copies_registration;
  Harness h(o);
  const Copy kCases[] = {
      // As it is: whole, at fractions of a pixel, across the left and bottom edges.
      {"spr_copy_probe", 100, 100, 1, 1, c_white, 1},
      {"spr_copy_probe", 100.6, 80.3, 1, 1, c_white, 1},
      {"spr_copy_probe", 5.5, 230.7, 1, 1, c_white, 1},
      // Scaled down and up, wholly on the screen and across each edge.
      {"spr_copy_probe", 150, 120, 0.8, 0.8, c_white, 1},
      {"spr_copy_probe", 150.7, 60.2, 0.35, 0.5, c_white, 1},
      {"spr_copy_probe", 160, 120, 1.7, 1.3, c_white, 1},
      {"spr_copy_probe", 3.4, 120, 0.8, 0.8, c_white, 1},
      {"spr_copy_probe", 300.2, 4.5, 0.6, 0.9, c_white, 1},
      {"spr_copy_probe", 160, 236.5, 0.5, 0.5, c_white, 1},
      {"spr_copy_probe", 318, 120, 1.6, 1.2, c_white, 1},
      // Mirrored either way or both, scaled or not, across an edge too.
      {"spr_copy_probe", 120, 100, -1, 1, c_white, 1},
      {"spr_copy_probe", 120.5, 100.5, -0.8, 0.8, c_white, 1},
      {"spr_copy_probe", 200, 150, 1, -1.4, c_white, 1},
      {"spr_copy_probe", 90, 90, -0.55, -0.7, c_white, 1},
      {"spr_copy_probe", 2.5, 50, -0.8, 0.8, c_white, 1},
      {"spr_copy_probe", 310, 235, -1.2, 1.1, c_white, 1},
      // Tinted and faded: drawn from the copy with the tint folded in.
      {"spr_copy_probe", 140, 110, 0.8, 0.8, c_red, 0.7},
      {"spr_copy_probe", 140, 110, -0.8, 0.8, 16744448, 0.7},
      {"spr_copy_probe", 60.3, 40.8, 1, 1, c_black, 1},
      // Opaque: copied, not blended.
      {"spr_copy_opaque", 100, 100, 1, 1, c_white, 1},
      {"spr_copy_opaque", 100.5, 100.5, 0.7, 0.9, c_white, 1},
      {"spr_copy_opaque", 4, 100, 0.7, 0.9, c_white, 1},
      {"spr_copy_opaque", 100, 100, -0.8, 0.8, c_white, 1},
      {"spr_copy_opaque", 100, 100, 0.8, 0.8, c_white, 0.5},
  };
  const SDL_Rect clip{40, 30, 200, 150};
  for (const bool clipped : {false, true})
    for (const Copy& k : kCases) {
      SCOPED_TRACE(testing::Message() << k.sprite << " at " << k.x << "," << k.y << " scaled "
                                      << k.xs << "," << k.ys << " colour " << k.colour << " alpha "
                                      << k.alpha << (clipped ? " clipped" : ""));
      std::unique_ptr<Backend> sdl{Backend::headless(kW, kH)}, own{Backend::headless(kW, kH)};
      ASSERT_TRUE(sdl->surface() && own->surface());
      Canvas by_renderer(sdl.get()), straight(own.get());
      by_renderer.set_copies_by_renderer(true);
      std::vector<uint32_t> drawn[2];
      for (Canvas* c : {&by_renderer, &straight}) {
        Backend* b = c->backend();
        fill_background(b->surface());
        SDL_RenderSetClipRect(b->renderer(), clipped ? &clip : nullptr);
        // Twice: the second copy is drawn from what the first one kept.
        for (int round = 0; round < 2; ++round) {
          if (round == 1) fill_background(b->surface());
          c->draw_sprite_ext(spr(k.sprite), 0, k.x, k.y, k.xs, k.ys, 0, k.colour, k.alpha);
          c->end_frame();
        }
        SDL_RenderFlush(b->renderer());
        drawn[c == &straight] = pixels(b->surface());
      }
      fill_background(sdl->surface());
      // Something shows, unless the clip leaves it all out.
      if (!clipped) {
        EXPECT_GT(differing(drawn[0], pixels(sdl->surface())), 100);
      }
      EXPECT_EQ(differing(drawn[1], drawn[0]), 0);
    }
}
