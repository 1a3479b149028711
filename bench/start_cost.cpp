// start_cost [RUNS]: the cold start of the game in a window, by stage, up to the first drawn
// main-menu frame (the first run already passed, as on every start but the first).
//   window       SDL, the registration of every subsystem, the window and its renderer
//   start room   the start room's creation and its frames until the menu is entered
//   assets       of the two above and the menu frame: painting and synthesising generated art
//                and sound (or reading it from the cache)
//   first frame  the whole, from nothing to the first menu frame on screen
// Each start runs in a fresh process. The first start has an empty cache directory; the ones
// after it find what the earlier ones left there. Without a display SDL's offscreen driver
// stands in for the window (SDL_VIDEODRIVER chooses another).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/register.h"
#include "bench/child.h"
#include "platform/game.h"

using namespace stalvorn;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int one_start(const std::string& dir) {
  setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
  const auto t0 = Clock::now();
  GameConfig cfg;
  cfg.seed = 1;
  cfg.data_dir = dir + "/data";
  Game game(cfg, register_game);
  if (!game.ok()) {
    std::fprintf(stderr, "start_cost: %s\n", game.error().c_str());
    return 1;
  }
  const double window = ms_since(t0);
  const auto t1 = Clock::now();
  game.start();
  int frames = 0;
  while (game.world().room() != "rm_Osn_Menu" && frames < 100) {
    game.frame(Pointer{}, {});
    ++frames;
  }
  const double start_room = ms_since(t1);
  game.frame(Pointer{}, {});  // the first menu frame, presented
  const double total = ms_since(t0);
  std::printf("%10.1f %12.1f %10.1f %12.1f   %s\n", window, start_room,
              Assets::get().generation_ms(), total, game.world().room().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 3;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string dir = (std::filesystem::temp_directory_path() / "stalvorn-start-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  std::filesystem::create_directories(dir + "/data");
  // Past the first run, Russian, sound on: the start goes straight to the menu and its march.
  // All 35 numbers: a shorter file would be kept aside as damaged and the start measured mend it.
  std::string settings = "110\n1\n0\n1\n1\n1\n0\n1\n1\n1\n";
  for (int i = 10; i < 35; ++i) settings += "0\n";
  std::ofstream(dir + "/data/D3DX9.dp") << settings;
  std::printf("video driver %s\n",
              std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "(default)");
  std::printf("%-6s %10s %12s %10s %12s   %s\n", "start", "window ms", "start room", "assets",
              "first frame", "room");
  int rc = 0;
  for (int i = 0; i < runs; ++i) {
    std::printf("%-6s ", i == 0 ? "cold" : "warm");
    if (!run_in_child([&] { return one_start(dir); })) rc = 1;
  }
  std::filesystem::remove_all(dir);
  return rc;
}
