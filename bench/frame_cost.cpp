// frame_cost [FRAMES]: update and draw cost per frame for rooms of 100 to 5,000 instances,
// headless and rasterised, so that heavy screens can be measured the same way later.
// One instance in ten takes part in overlaps, as markers and probes do in the game.
// frame_cost rooms [FRAMES]: the game's heavy rooms (the main menu, every research board, the
// battle room, two mission rooms, a national map, a battle map and the campaign map), each in a
// fresh process entered from the menu as a player does, after half a second there (what is made
// ahead is made meanwhile): the entry (the room's creation and its first frame, with the art it
// paints), the slowest of the ten frames after it, then the mean and worst drawing of the frames
// after those, headless with software drawing; in a window (FRAME_COST_WINDOW=1) each frame from
// the entry on is started at the game's frame rate. FRAME_COST_EACH=1 prints each of the ten frames
// after the entry (wall time, drawing, update, art made) on the error stream. "entry MB" is what
// the heap holds more after the entry's first frame.
// frame_cost ROOM [FRAMES]: one of them.
// frame_cost entries [PATH...]: the rooms entered as a player enters them, by the taps of the
// scripts in bench/entries/ (all of them by default), each frame started at the game's frame
// rate: for every room change on the way its entry (the next room's creation, then its first
// frame), the slowest of the ten frames after it and the frame that left the old room; for every
// part of a script marked `#> NAME` (a window opening over a room) its slowest frame. In a window
// (FRAME_COST_WINDOW=1) each frame is handed to the graphics driver at its end. FRAME_COST_EACH=1
// prints the twelve frames from each room change on and each frame of a marked part, with the
// layers each painted (and of them those taken as painted before the frame began) and its
// processor time. "first cpu"
// and "2-11 cpu" are the processor time of all the threads in the first frame and the most in
// one of the ten after it.
#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/child.h"
#include "platform/art_cache.h"
#include "platform/backend.h"
#include "tests/harness.h"
#include "tests/script.h"

using namespace stalvorn;

namespace {

class ob_Bench_Mover : public Instance {
  STALVORN_TYPE(ob_Bench_Mover, Instance)
 public:
  int t = 0;
  void on_create() override { sprite_index = spr("spr_bench"); }
  void on_step() override {
    ++t;
    x += (t % 40 < 20) ? 1 : -1;
    // The game counts types in almost every update.
    if (world().count<ob_Bench_Mover>() < 0) destroy();
  }
  void on_overlap(Instance&) override { ++t; }
  void on_draw(Canvas& c) override {
    draw_self(c);
    if (t % 3 == 0) {
      c.set_font(Text_11_T);
      c.draw_text(x, y, "12");
    }
  }
};

class ob_Bench_Probe : public ob_Bench_Mover {
  STALVORN_TYPE(ob_Bench_Probe, ob_Bench_Mover)
 public:
  ob_Bench_Probe() { overlaps_with<ob_Bench_Mover>(); }
};

void reg(Registry& r) {
  Assets::get().add({"spr_bench", AssetKind::Sprite, 24, 24, 2, 12, 12, "frames", {8421504, 0}});
  r.add<ob_Bench_Mover>();
  r.add<ob_Bench_Probe>();
  RoomDef room;
  room.name = "rm_Bench";
  r.add_room(room);
}

struct Cost {
  double update = 0, draw = 0;
};

Cost measure(Harness& h, int frames) {
  Cost c;
  for (int i = 0; i < frames; ++i) {
    h.frames(1);
    c.update += h.world().last_cost().update_ms;
    c.draw += h.world().last_cost().draw_ms;
  }
  c.update /= frames;
  c.draw /= frames;
  return c;
}

}  // namespace

// FRAME_COST_PERF=CTL,ACK (the fifos of `perf record --control fifo:CTL,ACK -D -1`) profiles
// the warm entries alone, from the room's creation to the end of its first frame;
// FRAME_COST_PERF=CTL,ACK,after profiles the ten frames after it instead.
static void perf_control(const char* start, bool after, const char* what) {
  const char* env = std::getenv("FRAME_COST_PERF");
  if (!env || std::strcmp(start, "warm") != 0) return;
  std::string fifos = env;
  const size_t comma = fifos.find(',');
  if (comma == std::string::npos) return;
  const size_t second = fifos.find(',', comma + 1);
  if ((second != std::string::npos && fifos.substr(second + 1) == "after") != after) return;
  if (second != std::string::npos) fifos.resize(second);
  const std::string line = std::string(what) + "\n";
  const int ctl = open(fifos.substr(0, comma).c_str(), O_WRONLY);
  if (ctl < 0) return;
  const bool sent = write(ctl, line.data(), line.size()) > 0;
  close(ctl);
  const int ack = sent ? open(fifos.substr(comma + 1).c_str(), O_RDONLY) : -1;
  if (ack < 0) return;
  char reply[16];
  if (read(ack, reply, sizeof reply) < 0) std::fprintf(stderr, "frame_cost: no reply from perf\n");
  close(ack);
}

// The processor time of every thread of the process so far: on a loaded machine a frame's
// time on the clock follows the other programs, its processor time what it did.
static double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the heap holds in use, mapped blocks included.
static size_t heap_in_use() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// The heavy rooms, from the menu; the figures of one room come from a process of its own, so
// that art painted for one room is not counted as free in the next.
int room_cost(const std::string& room, int frames, const std::string& cache, const char* start) {
  using Clock = std::chrono::steady_clock;
  HarnessOptions o;
  o.cache_dir = cache;
  o.make_ahead = true;  // as the game does
  o.wait_for_files = false;
  o.window = std::getenv("FRAME_COST_WINDOW") != nullptr;
  Harness h(o);
  h.game().canvas().set_raster(true);
  if (!h.room("rm_Osn_Menu") || !h.world().room_exists(room)) {
    std::fprintf(stderr, "frame_cost: no room %s\n", room.c_str());
    return 1;
  }
  // The strategic maps are entered with a global-map game running, as from the game's setup.
  if (room.starts_with("karta_") || room.starts_with("Map_") || room == "rm_Kamp_GK") {
    h.world().create("ob_Parametri_Games_Sxvatka", 0, 0);
    for (auto [field, value] : {std::pair{"SXVATKA", "0"},
                                {"Slog", "2"},
                                {"Igrok", "1"},
                                {"Epoxa", "1"},
                                {"Koord_Map", "102"},
                                {"Aktiv_Perexod", "0"}})
      h.set("ob_Parametri_Games_Sxvatka", field, value);
  }
  // Half a second in the menu at 60 frames a second, as a window shows it, before the room.
  for (int i = 0; i < (room == "rm_Osn_Menu" ? 0 : 30); ++i) {
    const auto next = Clock::now() + std::chrono::microseconds(16667);
    h.frames(1);
    std::this_thread::sleep_until(next);
  }
  // In a window every frame from the entry on starts at the game's frame rate, as the window's
  // loop starts them: back to back, a software graphics driver piles up a backlog of frames that
  // a player never meets.
  const bool window = o.window;
  auto next = Clock::now();
  auto pace = [&] {
    if (!window) return;
    std::this_thread::sleep_until(next);
    next = Clock::now() + std::chrono::microseconds(1000000 / h.world().fps());
  };
  pace();
  perf_control(start, false, "enable");
  const size_t heap0 = heap_in_use();
  const auto t0 = Clock::now();
  const double art0 = Assets::get().generation_ms();
  if (room != "rm_Osn_Menu") h.room(room);
  const double creation = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  h.frames(1);
  const double entry = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  const double entry_art = Assets::get().generation_ms() - art0;
  const double entry_heap = (static_cast<double>(heap_in_use()) - heap0) / (1 << 20);
  perf_control(start, false, "disable");
  perf_control(start, true, "enable");
  // Slides and fades settle; the slowest of these frames is the entry's second cost (what the
  // first frame leaves to the next ones).
  double settling = 0;
  for (int i = 0; i < 10; ++i) {
    pace();
    const double a0 = Assets::get().generation_ms();
    const auto f0 = Clock::now();
    h.frames(1);
    if (std::getenv("FRAME_COST_EACH"))
      std::fprintf(stderr, "frame %d wall %.2f draw %.2f update %.2f art %.2f\n", i + 2,
                   std::chrono::duration<double, std::milli>(Clock::now() - f0).count(),
                   h.world().last_cost().draw_ms, h.world().last_cost().update_ms,
                   Assets::get().generation_ms() - a0);
    settling =
        std::max(settling, std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
  }
  perf_control(start, true, "disable");
  double sum = 0, worst = 0, update = 0;
  for (int i = 0; i < frames; ++i) {
    pace();
    h.frames(1);
    const double d = h.world().last_cost().draw_ms + h.world().last_cost().update_ms;
    update += h.world().last_cost().update_ms;
    sum += d;
    worst = std::max(worst, d);
  }
  std::printf("%-22s %-6s %10.1f %10.1f %10.1f %12.2f %12.2f %12.2f %10.1f %10.1f\n", room.c_str(),
              start, entry, creation, entry_art, sum / frames, update / frames, worst, settling,
              entry_heap);
  return 0;
}

int rooms(const std::vector<std::string>& names, int frames) {
  std::printf("%-22s %-6s %10s %10s %10s %12s %12s %12s %10s %10s\n", "room", "cache", "entry ms",
              "creation", "entry art", "frame ms", "of it update", "worst ms", "frames 2-11",
              "entry MB");
  int rc = 0;
  // Cold: nothing made yet, as on the very first start. Warm: the art cache of an earlier start.
  std::string cache = (std::filesystem::temp_directory_path() / "stalvorn-bench-XXXXXX").string();
  if (!mkdtemp(cache.data())) return 1;
  for (const std::string& r : names)
    for (const char* start : {"cold", "warm"})
      if (!run_in_child([&] { return room_cost(r, frames, cache + "/" + r, start); })) rc = 1;
  std::filesystem::remove_all(cache);
  return rc;
}

// One frame of a path: its wall time, what the world says it cost, and the room after it.
struct PathFrame {
  double wall = 0, room_ms = 0, art = 0, update = 0, draw = 0;
  double cpu = 0;  // of every thread of the process, the graphics driver's among them
  int layers = 0;  // painted in the frame, not shown from their textures
  int ahead = 0;   // of them, taken as painted before the frame began
  std::string room;
  int part = -1;  // the `#>` part it belongs to, -1 outside any
};

int path_cost(const std::filesystem::path& script, const std::string& cache, const char* start) {
  using Clock = std::chrono::steady_clock;
  std::ifstream in(script);
  if (!in) {
    std::fprintf(stderr, "frame_cost: cannot read %s\n", script.c_str());
    return 1;
  }
  // The script in parts: a `#> NAME` line starts a part that runs to the next one; the lines
  // before the first belong to no part.
  std::vector<std::pair<std::string, std::string>> parts{{"", ""}};
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#>")) {
      std::string name = line.substr(2);
      name.erase(0, name.find_first_not_of(' '));
      parts.emplace_back(name, "");
      parts.back().second += "\n";  // keeps the line numbers of errors
    } else {
      parts.back().second += line + "\n";
    }
  }
  HarnessOptions o;
  o.cache_dir = cache;
  o.make_ahead = true;
  o.wait_for_files = false;
  o.window = std::getenv("FRAME_COST_WINDOW") != nullptr;
  Harness h(o);
  h.game().canvas().set_raster(true);
  // Every frame starts at the game's frame rate, headless too: what is made ahead is made in the
  // time a player's frames leave over.
  std::vector<PathFrame> frames;
  auto next = Clock::now();
  Clock::time_point t0;
  double art0 = 0;
  int layers0 = 0, ahead0 = 0;
  double cpu0 = 0;
  int part = -1;
  bool profiling = false;
  h.before_frame = [&] {
    layers0 = h.game().canvas().layers_painted();
    ahead0 = h.game().canvas().layers_taken_ahead();
    std::this_thread::sleep_until(next);
    next = Clock::now() + std::chrono::microseconds(1000000 / h.game().world_now().fps());
    art0 = Assets::get().generation_ms();
    cpu0 = process_cpu_ms();
    // FRAME_COST_PERF_OPENING=NAME: the first frame of the marked opening NAME (the tap's).
    const char* opening = std::getenv("FRAME_COST_PERF_OPENING");
    if (opening && part > 0 && parts[static_cast<size_t>(part)].first == opening &&
        (frames.empty() || frames.back().part != part)) {
      perf_control(start, false, "enable");
      profiling = std::getenv("FRAME_COST_PERF") != nullptr;
    }
    t0 = Clock::now();
  };
  // FRAME_COST_PERF profiles the first frame of each warm entry (FRAME_COST_PERF_ROOM: of the
  // entries into that room alone).
  const char* perf_room = std::getenv("FRAME_COST_PERF_ROOM");
  // In a window each frame's drawing is handed to the graphics driver at its end, as showing it
  // on a display does: SDL's offscreen window shows nothing and hands nothing over, and a
  // software driver then draws the frames of seconds at once in the first frame that waits for
  // one of its textures. FRAME_COST_FINISH=1: each frame ends when the driver has drawn it.
  using Finish = void (*)();
  Finish finish = nullptr;
  if (o.window)
    finish = reinterpret_cast<Finish>(
        SDL_GL_GetProcAddress(std::getenv("FRAME_COST_FINISH") ? "glFinish" : "glFlush"));
  h.after_frame = [&] {
    // Read as the frame left it: the next room's layers may still be painted ahead from it.
    const World& world = h.game().world_now();
    if (finish) {
      SDL_RenderFlush(h.game().canvas().backend()->renderer());
      finish();
    }
    if (profiling) perf_control(start, false, "disable"), profiling = false;
    if (world.last_cost().room_ms > 0 && (!perf_room || world.room() == perf_room)) {
      perf_control(start, false, "enable");
      profiling = std::getenv("FRAME_COST_PERF") != nullptr;
    }
    PathFrame f;
    f.wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    f.cpu = process_cpu_ms() - cpu0;
    f.room_ms = world.last_cost().room_ms;
    f.update = world.last_cost().update_ms;
    f.draw = world.last_cost().draw_ms;
    f.art = Assets::get().generation_ms() - art0;
    f.layers = h.game().canvas().layers_painted() - layers0;
    f.ahead = h.game().canvas().layers_taken_ahead() - ahead0;
    f.room = world.room();
    f.part = part;
    frames.push_back(f);
  };
  std::string start_room = h.world().room();
  const std::string name = script.stem().string() + " " + start;
  for (size_t i = 0; i < parts.size(); ++i) {
    part = i == 0 ? -1 : static_cast<int>(i);
    std::istringstream text(parts[i].second);
    const ScriptResult r = run_script(h, text, [](const std::string&) { return false; });
    if (r.failed_line) {
      std::fprintf(stderr, "frame_cost: %s, part %zu line %d: %s\n", script.c_str(), i,
                   r.failed_line, r.error.c_str());
      return 1;
    }
  }
  h.before_frame = h.after_frame = nullptr;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i].room_ms <= 0) continue;
    const std::string from = i == 0 ? start_room : frames[i - 1].room;
    double after = 0, after_cpu = 0;
    for (size_t k = i + 2; k < std::min(frames.size(), i + 12); ++k)
      after = std::max(after, frames[k].wall), after_cpu = std::max(after_cpu, frames[k].cpu);
    if (std::getenv("FRAME_COST_EACH"))
      for (size_t k = i; k < std::min(frames.size(), i + 12); ++k)
        std::fprintf(stderr,
                     "%s %s frame %zu wall %.2f update %.2f draw %.2f room %.2f art %.2f layers %d "
                     "(ahead %d) cpu %.2f\n",
                     name.c_str(), frames[i].room.c_str(), k - i, frames[k].wall, frames[k].update,
                     frames[k].draw, frames[k].room_ms, frames[k].art, frames[k].layers,
                     frames[k].ahead, frames[k].cpu);
    std::printf("%-20s %-34s %9.1f %9.1f %9.1f %9.1f %11.1f %9.1f %9.1f %11.1f\n", name.c_str(),
                (from + " > " + frames[i].room).c_str(), frames[i].room_ms + frames[i + 1].wall,
                frames[i].room_ms, frames[i + 1].wall, frames[i].art + frames[i + 1].art, after,
                frames[i].wall - frames[i].room_ms, frames[i + 1].cpu, after_cpu);
  }
  for (size_t p = 1; p < parts.size(); ++p) {
    double worst = 0;
    int at = 0, n = 0;
    for (const PathFrame& f : frames) {
      if (f.part != static_cast<int>(p)) continue;
      if (++n && f.wall > worst) worst = f.wall, at = n;
      if (std::getenv("FRAME_COST_EACH"))
        std::fprintf(stderr,
                     "%s %s frame %d wall %.2f update %.2f draw %.2f art %.2f layers %d (ahead %d) "
                     "cpu %.2f\n",
                     name.c_str(), parts[p].first.c_str(), n, f.wall, f.update, f.draw, f.art,
                     f.layers, f.ahead, f.cpu);
    }
    std::printf("%-20s %-34s %9.1f %9s %9s %9s %11s %9s  (frame %d of %d)\n", name.c_str(),
                parts[p].first.c_str(), worst, "", "", "", "", "", at, n);
  }
  return 0;
}

int entries(const std::vector<std::string>& names) {
  const std::filesystem::path dir = STALVORN_ENTRY_SCRIPTS;
  std::vector<std::filesystem::path> scripts;
  if (names.empty()) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".play") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
  } else {
    for (const std::string& n : names) scripts.push_back(dir / (n + ".play"));
  }
  std::printf("%-20s %-34s %9s %9s %9s %9s %11s %9s %9s %11s\n", "path",
              "entry (or opening: slowest)", "entry ms", "creation", "first", "art", "frames 2-11",
              "leaving", "first cpu", "2-11 cpu");
  std::string cache = (std::filesystem::temp_directory_path() / "stalvorn-bench-XXXXXX").string();
  if (!mkdtemp(cache.data())) return 1;
  int rc = 0;
  // Cold: a fresh art cache, as on the very first start; warm: the cache that start left.
  for (const auto& s : scripts)
    for (const char* start : {"cold", "warm"})
      if (!run_in_child([&] { return path_cost(s, cache + "/" + s.stem().string(), start); }))
        rc = 1;
  std::filesystem::remove_all(cache);
  return rc;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "entries") == 0)
    return entries(std::vector<std::string>(argv + 2, argv + argc));
  if (argc > 1 && !std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 120;
    std::string which = argv[1];
    if (which == "rooms")
      return rooms(
          {"rm_Osn_Menu", "rm_ZN_A", "rm_ZN_F", "rm_ZN_G", "rm_ZN_R", "rm_ZN_W", "Zona_Boia",
           "ZB_Miss_Ob1", "ZB_Miss_R1", "karta_Kampain_GK_Germ", "Map_ZB_v1", "rm_Kamp_GK"},
          frames);
    return rooms({which}, frames);
  }
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  std::printf("%8s %12s %12s %16s\n", "N", "update ms", "draw ms", "draw ms (raster)");
  for (int n : {100, 500, 1000, 2000, 5000}) {
    HarnessOptions o;
    o.registration = reg;
    Harness h(o);
    for (int i = 0; i < n; ++i) {
      double x = 20 + (i * 37) % 1560, y = 20 + (i * 53) % 860;
      if (i % 10 == 0)
        h.world().create<ob_Bench_Probe>(x, y);
      else
        h.world().create<ob_Bench_Mover>(x, y);
    }
    Cost plain = measure(h, frames);
    h.game().canvas().set_raster(true);
    Cost raster = measure(h, frames);
    std::printf("%8d %12.3f %12.3f %16.3f\n", n, plain.update, plain.draw, raster.draw);
  }
  return 0;
}
