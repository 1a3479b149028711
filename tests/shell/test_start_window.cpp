// A start in a window past the first run: the first frame of the menu shows the same pixels
// whether its pictures were painted by this start (an empty art cache) or read back from what the
// start before it kept.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

struct StartCase {
  const char* name;
  int lang;
  bool modes;  // started with --modes
};

// Starts the game as the program does, its pictures made ahead and kept in `cache`, and returns
// what the window shows once the menu's first frame is drawn; empty without a graphics driver.
std::vector<uint32_t> first_menu_frame(const DataDir& dir, const ScratchDir& cache,
                                       const StartCase& c) {
  HarnessOptions o;
  o.data_dir = dir.path();
  o.cache_dir = cache.path();
  o.make_ahead = true;
  o.window = true;
  o.start = false;
  Harness h(o);
  Backend* b = h.game().canvas().backend();
  if (!b || !b->renderer() || b->software()) return {};
  if (c.modes) shell::open_first_menu_on_modes_page(h.world());
  h.game().start();
  // The start room leaves for the menu at the end of its one frame; the next is the menu's.
  h.frames(1);
  EXPECT_EQ(h.world().room(), "rm_Osn_Menu");
  h.frames(1);
  int w = 0, hgt = 0;
  if (SDL_GetRendererOutputSize(b->renderer(), &w, &hgt) != 0) return {};
  std::vector<uint32_t> shown(static_cast<size_t>(w) * hgt);
  if (SDL_RenderReadPixels(b->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4) !=
      0)
    return {};
  return shown;
}

bool holds_a_file(const std::string& dir) {
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->is_regular_file()) return true;
  return false;
}

TEST(StartInAWindow, AColdStartAndAWarmStartShowTheSameFirstMenuFrame) {
  const StartCase cases[] = {{"Russian, top page", 0, false}, {"English, modes page", 1, true}};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataDir dir;
    dir.write_numbers(kSettingsFile, settings_after_first_run(c.lang, 0));
    ScratchDir cache("start-cache");
    ASSERT_FALSE(holds_a_file(cache.path()));
    const std::vector<uint32_t> cold = first_menu_frame(dir, cache, c);
    if (cold.empty()) GTEST_SKIP() << "no graphics driver for a window";
    // The warm start below reads the menu's pictures back instead of painting them.
    ASSERT_TRUE(holds_a_file(cache.path()));
    const std::vector<uint32_t> warm = first_menu_frame(dir, cache, c);
    ASSERT_EQ(warm.size(), cold.size());
    EXPECT_EQ(differing_pixels(cold, warm), 0);
    // The menu's background covers the screen: a frame left undrawn is the clearing's black
    // (bars beside a view kept in shape in a window of another shape would be black too).
    const auto black =
        std::count_if(cold.begin(), cold.end(), [](uint32_t p) { return (p & 0xFFFFFFu) == 0; });
    EXPECT_LT(black, static_cast<std::ptrdiff_t>(cold.size() / 10));
  }
}

}  // namespace
}  // namespace shell_test
