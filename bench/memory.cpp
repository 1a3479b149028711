// memory [window|headless] [TURNS] [BATTLES]: the game's resident memory beside an empty SDL
// program with the same renderer, measured in the same run, in a window (SDL's offscreen one
// without a display) and headless with software drawing; each figure from a process of its own:
// - empty: the renderer alone, presenting frames at the game's frame rate;
// - menu: the main menu after 2 s and after MEMORY_MENU_SECONDS (20) at the frame rate;
// - map: battle maps played for TURNS (30) turns, side 1 handing its turn over at once, side 2
//   by the map computer, the fights by the auto-battle, the next map entered when one ends; at
//   turns 1, 10, 20 and the last;
// - battles: BATTLES (20) missions entered from the menu, each briefing closed, played for 150
//   frames by the computer on both sides and left for the menu, measured there 45 frames later;
//   after the first, the tenth and the last.
// "above" is the game's resident memory less the empty program's; "heap used" and "heap free"
// are what the allocator holds in use and holds unused (free pages handed back still count);
// then the pixels of the pictures made (of those made ahead), of their textures (of those kept
// over room changes), of the layers and of the helper canvases, all in MB. In a window every frame
// starts at the game's frame rate (run back to back, a software graphics driver piles up frames,
// and the textures they draw, that a player never meets), and each frame is handed to the driver
// at its end as a display's window hands it (SDL's offscreen one hands nothing over, and the
// driver holds every frame's drawing until something waits for it); headless only the menu is
// paced.
// MEMORY_MAPS=1 adds, under each figure, where the resident memory lies: the heap's arenas and
// other memory of the process's own, the libraries' code and data, and the graphics driver's
// mappings of its device or its shared memory; MEMORY_MAPS=2 lists each mapping over 2 MB too (a
// thread's heap is one of 64 MB). MEMORY_PICTURES=1 lists the pictures holding most, pixels,
// textures and tinted copies.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle_control/ai_objects.h"
#include "bench/child.h"
#include "bench/map_game.h"
#include "missions/notebook.h"
#include "platform/backend.h"

using namespace stalvorn;

namespace {

using Clock = std::chrono::steady_clock;

double resident_mb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The resident kilobytes of the process's mappings by kind, from /proc/self/smaps.
void print_maps() {
  FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return;
  double anon = 0, code = 0, data = 0, shared = 0;
  char text[512];
  std::string kind, range;
  while (std::fgets(text, sizeof text, f)) {
    unsigned long a = 0, b = 0;
    char perms[8] = {};
    char path[400] = {};
    long kb = 0;
    if (std::sscanf(text, "%lx-%lx %7s %*s %*s %*s %399s", &a, &b, perms, path) >= 3) {
      const std::string file = path;
      if (perms[3] == 's' || file.rfind("/dev/", 0) == 0 || file.rfind("/memfd:", 0) == 0)
        kind = "shared";
      else if (file.empty() || file[0] == '[')
        kind = "anon";
      else
        kind = perms[2] == 'x' ? "code" : "data";
      range = text;
    } else if (std::sscanf(text, "Rss: %ld kB", &kb) == 1) {
      (kind == "anon" ? anon : kind == "code" ? code : kind == "data" ? data : shared) += kb;
      if (kb > 2048 && std::getenv("MEMORY_MAPS")[0] == '2')
        std::printf("    %6ld kB %s", kb, range.c_str());
    }
  }
  std::fclose(f);
  std::printf("%-8s %-26s %10s anon %.1f, library code %.1f, library data %.1f, driver %.1f\n", "",
              "  where it lies", "", anon / 1024, code / 1024, data / 1024, shared / 1024);
}

// The pictures holding over a quarter of a megabyte, pixels, textures and tinted copies, largest
// first.
void print_pictures(Harness& h) {
  Assets& a = h.game().registry().assets();
  const Backend* b = h.game().canvas().backend();
  struct Held {
    double pixels = 0, texture = 0, tinted = 0;
    bool kept = false;
    std::string name;
  };
  std::vector<Held> held;
  for (int id = 0; id < a.sprite_count(); ++id) {
    const AssetRow& r = a.sprite_row(id);
    Held one;
    one.name = r.name;
    for (int f = 0; f < r.frames; ++f) {
      if (a.holds_pixels(id, f)) one.pixels += r.width * double(r.height) * 4 / (1 << 20);
      bool kept = false;
      one.texture += b->texture_bytes(id, f, &kept) / double(1 << 20);
      one.kept = one.kept || kept;
    }
    one.tinted = b->tinted_bytes(id) / double(1 << 20);
    if (one.pixels + one.texture + one.tinted >= 0.25) held.push_back(one);
  }
  std::sort(held.begin(), held.end(), [](const Held& x, const Held& y) {
    return x.pixels + x.texture + x.tinted > y.pixels + y.texture + y.tinted;
  });
  for (const Held& p : held)
    std::printf("%-8s   %-32s pixels %5.2f texture %5.2f tinted %5.2f%s\n", "", p.name.c_str(),
                p.pixels, p.texture, p.tinted, p.kept ? " kept" : "");
}

bool show_maps() {
  static const bool on = std::getenv("MEMORY_MAPS") != nullptr;
  return on;
}

double* baseline = nullptr;  // the empty program's figure, shared with the children

constexpr double kMB = 1 << 20;

void line(Harness& h, const char* mode, const std::string& what) {
  const double r = resident_mb();
  const struct mallinfo2 m = mallinfo2();
  const Assets::Held px = h.game().registry().assets().pixel_bytes();
  const Backend::Held tx = h.game().canvas().backend()->texture_bytes();
  std::printf(
      "%-8s %-26s %10.1f %10.1f %10.1f %10.1f %9.1f/%-6.1f %9.1f/%-6.1f %7.1f/%-6.1f %8.1f\n", mode,
      what.c_str(), r, r - *baseline, (m.uordblks + m.hblkhd) / kMB, m.fordblks / kMB, px.all / kMB,
      px.ahead / kMB, tx.pictures / kMB, tx.kept / kMB, tx.layers / kMB, tx.spare / kMB,
      tx.helpers / kMB);
  if (show_maps()) print_maps();
  if (std::getenv("MEMORY_PICTURES")) print_pictures(h);
  std::fflush(stdout);
}

// Frames at the frame rate, as a window shows them.
void paced(Harness& h, int n) {
  for (int i = 0; i < n; ++i) {
    const auto next = Clock::now() + std::chrono::microseconds(1000000 / h.world().fps());
    h.frames(1);
    std::this_thread::sleep_until(next);
  }
}

bool in_window = false;  // the mode of this process

const char* mode_name(bool window) { return window ? "window" : "headless"; }

void run(Harness& h, int n) {
  if (in_window)
    paced(h, n);
  else
    h.frames(n);
}

// The driver the harness would choose for this mode, for the empty program.
void choose_driver(bool window) {
  if (!window) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
}

int empty_program(bool window) {
  choose_driver(window);
  if (window && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  std::string error;
  Backend* b = window ? Backend::window(1600, 900, &error) : Backend::headless(1600, 900);
  if (!b) {
    std::fprintf(stderr, "memory: no renderer: %s\n", error.c_str());
    return 1;
  }
  // Two seconds at 30 frames a second, the game's own rate, each frame handed to the driver.
  auto flush = window ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush")) : nullptr;
  for (int i = 0; i < 60; ++i) {
    const auto next = Clock::now() + std::chrono::microseconds(33333);
    SDL_SetRenderDrawColor(b->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(b->renderer());
    b->present();
    if (flush) SDL_RenderFlush(b->renderer()), flush();
    std::this_thread::sleep_until(next);
  }
  *baseline = resident_mb();
  std::printf("%-8s %-26s %10.1f\n", mode_name(window), "empty SDL program", *baseline);
  if (show_maps()) print_maps();
  delete b;
  return 0;
}

// A game as every measurement starts it: at the menu, drawing as a player sees it, after
// `frames` frames there at the frame rate.
std::unique_ptr<Harness> at_menu(bool window, int frames) {
  in_window = window;
  HarnessOptions o;
  o.make_ahead = true;  // as the game does
  o.wait_for_files = false;
  o.window = window;
  auto h = std::make_unique<Harness>(o);
  h->game().canvas().set_raster(true);
  if (window)
    if (auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) {
      Harness* game = h.get();
      h->after_frame = [game, flush] {
        SDL_RenderFlush(game->game().canvas().backend()->renderer());
        flush();
      };
    }
  h->room("rm_Osn_Menu");
  paced(*h, frames);
  return h;
}

int menu(bool window) {
  const char* mode = mode_name(window);
  const std::unique_ptr<Harness> game = at_menu(window, 0);
  Harness& h = *game;
  const int fps = h.world().fps();
  paced(h, 2 * fps);
  line(h, mode, "menu 2 s");
  const char* env = std::getenv("MEMORY_MENU_SECONDS");
  const int seconds = env ? std::max(3, std::atoi(env)) : 20;
  paced(h, (seconds - 2) * fps);
  line(h, mode, "menu " + std::to_string(seconds) + " s");
  return 0;
}

int map_game(bool window, int turns) {
  const char* mode = mode_name(window);
  const std::unique_ptr<Harness> game = at_menu(window, 30);
  Harness& h = *game;
  World& w = h.world();
  // A map that ends (a side that never attacks loses one in some twenty turns) is followed by
  // the next battle map, the turns counted on.
  int turn = 0;
  for (int map = 1; map <= 12 && turn < turns; ++map) {
    const std::string room = "Map_ZB_v" + std::to_string(map);
    w.each<ob_Parametri_Games_Sxvatka>([](ob_Parametri_Games_Sxvatka& r) { r.destroy(); });
    auto* record = bench_map::enter_map(h, room);
    if (!record || w.room() != room) return 1;
    w.first<ob_Sistem>()->Avtoboi_ZB = 1;
    // Each side's divisions come as the campaign sends them: built from their models off the
    // map, then riding to their side's arrival point.
    static const int kModels[][3] = {{183, 186, 161}, {161, 183, 186}};
    for (int side = 1; side <= 2; ++side)
      for (int k = 0; k < 2; ++k) {
        auto* d = w.create<ob_Osn_Div_Tank>(-2000.0 - 1000 * (2 * side + k), -2000);
        const int* m = kModels[k];
        d->id_1_div = m[0], d->id_2_div = m[1], d->id_3_div = m[2];
        d->Igrok = side;
        d->Storona_A = side == 1 ? 1 : 0;
      }
    run(h, 300);
    int last_side = record->Igrok, still = 0;
    while (turn < turns && !bench_map::map_ended(w) && still < 3000) {
      if (bench_map::players_turn(w) && !bench_map::end_turn(h)) break;
      run(h, 1);
      if (record->Igrok == last_side) {
        ++still;
        continue;
      }
      last_side = record->Igrok, still = 0;
      if (record->Igrok != 1) continue;
      ++turn;  // the computer's turn is over
      if (turn == 1 || turn % 10 == 0 || turn == turns)
        line(h, mode, "map turn " + std::to_string(turn) + " (" + room + ")");
    }
    if (!bench_map::map_ended(w) && turn < turns) {
      std::printf("%-8s %s stopped after turn %d\n", mode, room.c_str(), turn);
      return 1;
    }
  }
  return 0;
}

// The training and campaign missions in turn.
std::vector<std::string> missions(Harness& h) {
  std::vector<std::string> rooms;
  for (const std::string& name : h.game().registry().room_names())
    if (name.rfind("ZB_Miss_", 0) == 0) rooms.push_back(name);
  return rooms;
}

int battles(bool window, int count) {
  const char* mode = mode_name(window);
  const std::unique_ptr<Harness> game = at_menu(window, 30);
  Harness& h = *game;
  World& w = h.world();
  const std::vector<std::string> rooms = missions(h);
  if (rooms.empty()) return 1;
  for (int b = 1; b <= count; ++b) {
    h.room(rooms[static_cast<size_t>(b * 7) % rooms.size()]);
    for (int i = 0; i < 120 && w.count<ob_Bloknot_Miss>() > 0; ++i) {
      h.frames(1);
      if (auto* n = w.first<ob_Bloknot_Miss>(); n && n->Aktiv == 2) h.press(800, 300);
    }
    w.create<ob_AI_Atak>(0, 0);
    run(h, 150);
    h.room("rm_Osn_Menu");
    // A second and a half: the menu's entry hands back what the battle left a second after it,
    // on a thread of its own, which may still be at work in the frame after.
    run(h, 45);
    if (b == 1 || b == 10 || b == count) line(h, mode, "after battle " + std::to_string(b));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bool> modes = {true, false};
  if (argc > 1 && !std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
    modes = {std::string(argv[1]) == "window"};
    --argc, ++argv;
  }
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const int fights = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  void* shared =
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 1;
  baseline = static_cast<double*>(shared);
  std::printf("%-8s %-26s %10s %10s %10s %10s %16s %16s %14s %8s\n", "mode", "what", "resident",
              "above", "heap used", "heap free", "pixels/ahead", "textures/kept", "layers/spare",
              "helpers");
  int rc = 0;
  for (bool window : modes) {
    *baseline = 0;
    if (!run_in_child([&] { return empty_program(window); })) rc = 1;
    if (!run_in_child([&] { return menu(window); })) rc = 1;
    if (!run_in_child([&] { return map_game(window, turns); })) rc = 1;
    if (!run_in_child([&] { return battles(window, fights); })) rc = 1;
  }
  return rc;
}
