#pragma once
// Drives the real game headless, the way a player would: taps, holds, keys and frames, then
// reads instances and fields, and writes screenshots.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/game.h"

namespace stalvorn {

struct HarnessOptions {
  uint64_t seed = 1;
  std::string data_dir;  // empty: a fresh temporary directory, removed afterwards
  bool ads_ready = false;
  RegisterFn registration;  // empty: the whole game
  bool start = true;        // enter the start room at once
  bool make_ahead = false;
  bool window = false;    // a real window (SDL's offscreen driver without a display)
  std::string cache_dir;  // empty: a fresh art cache, removed afterwards  // slow pictures made on
                          // threads from the start, as in the game
  // Tests read the data directory between frames, as another program would: each frame ends
  // when the writes it left to the file thread are on disk. The game itself never waits.
  bool wait_for_files = true;
  // Each game holds its data directory as the game does, so that a second game on it (another
  // process, or a second harness) is refused; off plays a copy that writes beside another.
  bool lock_data_dir = true;
};

// How many pixels of two screens differ by more than a rounding step in any channel (a layer
// read back and blended again may round a step or two apart).
int differing_pixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

class Harness;
// Whether every frame of these pictures is let go: away from the room on screen, holding neither
// pixels nor a texture.
bool all_let_go(Harness& h, const std::vector<int>& pictures);

class Harness {
 public:
  explicit Harness(HarnessOptions o = {});
  ~Harness();

  Game& game() { return *game_; }
  World& world() { return game_->world(); }
  const std::string& data_dir() const { return data_dir_; }

  // Enters a room at once (its creation runs now).
  bool room(const std::string& name);
  // Pointer actions at screen (view) coordinates; each runs frames.
  void tap(double x, double y);               // press frame, release frame
  void press(double x, double y);             // one frame
  void release(double x, double y);           // one frame
  void hold(double x, double y, int frames);  // press, then held frames, then release
  void right(double x, double y);             // one frame
  // A finger pressed at (x0, y0), moved in n held frames to (x1, y1) and lifted there.
  void drag(double x0, double y0, double x1, double y1, int n);
  bool tap_on(const std::string& type);  // centre of the first instance's box
  bool hold_on(const std::string& type, int frames);
  void key(Key k);  // one frame
  void frames(int n);

  Instance* first(const std::string& type) const;
  int count(const std::string& type) const;
  std::optional<std::string> get(const std::string& type, const std::string& field) const;
  bool set(const std::string& type, const std::string& field, const std::string& value);
  // Rasterises one more frame and writes it.
  bool shot(const std::string& png_path);
  // The pixels of the frame last drawn (ARGB, 1600 x 900 rows); empty without a raster.
  std::vector<uint32_t> screen_pixels();
  // Records the draw calls of the next frames (for text checks).
  void record(bool on) { game_->canvas().set_recording(on); }
  // Run around each frame the harness steps (a bench paces and times them).
  std::function<void()> before_frame, after_frame;

 private:
  void step(Pointer p, std::vector<Key> keys = {});
  std::unique_ptr<Game> game_;
  std::string data_dir_;
  std::string cache_dir_;  // the art cache of this run alone
  bool own_dir_ = false;
  bool wait_for_files_ = true;
  // Where the pointer rests between taps: the view's centre, as a mouse left over the field
  // (a pointer at the corner would scroll a mission's view).
  double px_ = 800, py_ = 450;
};

// Parses "space", "left" and the like.
std::optional<Key> key_from_name(const std::string& s);

}  // namespace stalvorn
