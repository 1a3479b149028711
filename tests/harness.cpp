/*
 * Runs a complete game under a test's control, from temporary directories and SDL drivers to
 * input, frames, field access and screenshots. Input given in screen points is shifted by the view
 * into world points and goes through step, the one place that advances the game, so the hooks and
 * the wait for file writes apply to each frame. The last press or release point is remembered and
 * reused by frames and key, which keeps the pointer still between actions. The art cache directory
 * and the SDL environment variables belong to the whole process, so a harness takes care to change
 * back or replace only what a harness set.
 */
#include "tests/harness.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/register.h"
#include "platform/art_cache.h"
#include "platform/backend.h"
#include "platform/log.h"

namespace stalvorn {

Harness::Harness(HarnessOptions o) {
  // Without a given directory the harness makes its own and notes that it must delete it; a given
  // one is left in place. mkdtemp writes the final name into the buffer, hence the writable
  // string.
  if (o.data_dir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "stalvorn-test-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) {
      data_dir_ = d;
      own_dir_ = true;
    }
  } else {
    data_dir_ = o.data_dir;
  }
  // Art painted by an earlier run must not decide what this one shows: a cache of its own.
  std::string cache = (std::filesystem::temp_directory_path() / "stalvorn-cache-XXXXXX").string();
  // A given cache directory is not stored in cache_dir_, so the destructor neither deletes it nor
  // resets the cache.
  if (!o.cache_dir.empty()) {
    ArtCache::get().set_dir(o.cache_dir);
  } else if (char* d = mkdtemp(cache.data())) {
    cache_dir_ = d;
    ArtCache::get().set_dir(cache_dir_);
  }
  // Headless runs touch no display or sound device, whatever the machine has. A driver chosen
  // by an earlier harness of this process gives way; one chosen by whoever runs the tests stays.
  static std::string chosen_here;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // The driver is settled before the game is built, because SDL reads these variables when it
  // starts up. A window with no display to show it uses the offscreen driver, which can still
  // render.
  if (!o.window || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))) {
    if (!driver || driver == chosen_here) {
      chosen_here = o.window ? "offscreen" : "dummy";
      setenv("SDL_VIDEODRIVER", chosen_here.c_str(), 1);
    }
  } else if (driver && driver == chosen_here) {
    unsetenv("SDL_VIDEODRIVER");  // a window on the machine's display
    chosen_here.clear();
  }
  // The final 0 keeps an audio driver that is already set.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  GameConfig cfg;
  cfg.headless = !o.window;
  // A seed of 0 becomes 1, so runs that name no seed still repeat each other.
  cfg.seed = o.seed ? o.seed : 1;
  cfg.data_dir = data_dir_;
  cfg.ads_ready = o.ads_ready;
  cfg.audio_device = false;
  cfg.make_ahead = o.make_ahead;
  cfg.lock_data_dir = o.lock_data_dir;
  wait_for_files_ = o.wait_for_files;
  game_ = std::make_unique<Game>(cfg, o.registration ? o.registration : RegisterFn(register_game));
  // Headless frames are not rasterised unless a screenshot asks for one.
  if (!o.window) game_->canvas().set_raster(false);
  if (o.start) game_->start();
}

Harness::~Harness() {
  // The game goes first, as it may still be using the directories removed below.
  game_.reset();
  if (!cache_dir_.empty()) {
    // The cache is reset only if it still points here; a later harness may have moved it to its
    // own directory.
    if (ArtCache::get().dir() == cache_dir_) ArtCache::get().set_dir("");
    // With an error code remove_all reports failure instead of throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(cache_dir_, ec);
  }
  if (own_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

bool Harness::room(const std::string& name) {
  if (!world().room_exists(name)) return false;
  world().enter_room_now(name);
  return true;
}

void Harness::step(Pointer p, std::vector<Key> keys) {
  // The order matters to tests: the first hook can prepare the frame, and the second runs after
  // the frame's files are written, if waiting is on.
  if (before_frame) before_frame();
  game_->frame(p, std::move(keys));
  if (wait_for_files_) game_->files().wait_for_writes();
  if (after_frame) after_frame();
}

// The view alone is read: a frame's layers may still be painted ahead from the world's instances,
// and the wait for them belongs to the frame.
static Pointer at(const World& w, double x, double y) {
  Pointer p;
  p.x = x + w.view.x;
  p.y = y + w.view.y;
  return p;
}

void Harness::press(double x, double y) {
  Pointer p = at(game_->world_now(), x, y);
  p.pressed = p.down = true;
  px_ = x, py_ = y;
  step(p);
}

void Harness::release(double x, double y) {
  Pointer p = at(game_->world_now(), x, y);
  p.released = true;
  px_ = x, py_ = y;
  step(p);
}

// Press and release fall in separate frames, so one tap advances the game by two.
void Harness::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

// Takes n + 2 frames: the press, n frames held down, and the release. The view is read again for
// each, so the point stays fixed on the screen while the map scrolls.
void Harness::hold(double x, double y, int n) {
  press(x, y);
  for (int i = 0; i < n; ++i) {
    Pointer p = at(game_->world_now(), x, y);
    p.down = true;
    step(p);
  }
  release(x, y);
}

void Harness::drag(double x0, double y0, double x1, double y1, int n) {
  press(x0, y0);
  for (int i = 1; i <= n; ++i) {
    // With n = 4 a drag from 0 to 100 passes 25, 50, 75 and 100 and is then released at 100. With
    // n = 0 the loop is skipped and nothing is divided by zero.
    const double t = double(i) / n;
    Pointer p = at(game_->world_now(), x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    p.down = true;
    step(p);
  }
  release(x1, y1);
}

void Harness::right(double x, double y) {
  Pointer p = at(game_->world_now(), x, y);
  // px_ and py_ stay as they were, so the next idle frame puts the pointer back at the last press
  // or release.
  p.right_pressed = true;
  step(p);
}

static bool centre_of(World& w, const std::string& type, double& x, double& y) {
  Instance* i = w.first(type);
  // Fails when there is no instance or it has no box. Below, the view is subtracted because tap
  // and hold add it again.
  if (!i || !i->has_box()) return false;
  auto b = i->box();
  x = (b.left + b.right) / 2 - w.view.x;
  y = (b.top + b.bottom) / 2 - w.view.y;
  return true;
}

bool Harness::tap_on(const std::string& type) {
  double x, y;
  // On failure no frame has run, so the game is unchanged.
  if (!centre_of(world(), type, x, y)) return false;
  tap(x, y);
  return true;
}

bool Harness::hold_on(const std::string& type, int n) {
  double x, y;
  if (!centre_of(world(), type, x, y)) return false;
  hold(x, y, n);
  return true;
}

void Harness::key(Key k) {
  Pointer p = at(game_->world_now(), px_, py_);
  step(p, {k});
}

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) {
    Pointer p = at(game_->world_now(), px_, py_);
    step(p);
  }
}

Instance* Harness::first(const std::string& type) const { return game_->world().first(type); }

int Harness::count(const std::string& type) const { return game_->world().count(type); }

std::optional<std::string> Harness::get(const std::string& type, const std::string& field) const {
  Instance* i = first(type);
  if (!i) return std::nullopt;
  return get_field(*i, field);
}

bool Harness::set(const std::string& type, const std::string& field, const std::string& value) {
  const TypeInfo* t = world().registry().find(type);
  if (!t) return false;
  // False when the type has no instances, so a write that reached nothing is not taken for
  // success.
  bool ok = world().count(*t) > 0;
  // set_field stands before ok, so the remaining instances are still written after one has failed.
  world().each(*t, [&](Instance& i) { ok = set_field(i, field, value) && ok; });
  return ok;
}

bool Harness::shot(const std::string& png_path) {
  game_->canvas().set_raster(true);
  // Drawing needs a frame, so a screenshot moves the game on by one.
  frames(1);
  game_->canvas().set_raster(false);
  return game_->write_png(png_path);
}

std::optional<Key> key_from_name(const std::string& s) {
  if (s == "space") return Key::Space;
  if (s == "left") return Key::Left;
  if (s == "right") return Key::Right;
  if (s == "up") return Key::Up;
  if (s == "down") return Key::Down;
  if (s == "escape") return Key::Escape;
  if (s == "enter") return Key::Enter;
  return std::nullopt;
}

std::vector<uint32_t> Harness::screen_pixels() {
  Backend* b = game_->canvas().backend();
  // An empty result means there was no renderer or the read failed.
  if (!b || !b->renderer()) return {};
  std::vector<uint32_t> px(1600 * 900);
  if (SDL_RenderReadPixels(b->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1600 * 4) !=
      0)
    return {};
  return px;
}

bool all_let_go(Harness& h, const std::vector<int>& pictures) {
  Assets& a = h.game().registry().assets();
  const Backend& b = *h.game().canvas().backend();
  // A picture passes only if it is marked away and none of its frames holds pixels in memory or a
  // texture. The canvas must have a backend here.
  for (int id : pictures)
    for (int f = 0; f < a.sprite_row(id).frames; ++f)
      if (!a.away(id) || a.holds_pixels(id, f) || b.texture_bytes(id, f) > 0) return false;
  return true;
}

int differing_pixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // Pictures of different size count as wholly different: the larger pixel count is returned.
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int worst = 0;
    // Blue, green and red are compared and alpha is ignored. The largest single difference
    // decides: 3 still counts as equal, 4 does not.
    for (int sh : {0, 8, 16})
      worst = std::max(worst, std::abs(static_cast<int>((a[i] >> sh) & 255) -
                                       static_cast<int>((b[i] >> sh) & 255)));
    if (worst > 3) ++n;
  }
  return n;
}

}  // namespace stalvorn
