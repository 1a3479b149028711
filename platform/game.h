#pragma once
// The host of one running game: the registry, the world and the backends, in a window or headless.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/particles.h"
#include "platform/services.h"
#include "platform/world.h"

namespace stalvorn {

struct GameConfig {
  bool headless = false;
  uint64_t seed = 0;         // 0: seeded from the clock
  std::string data_dir;      // empty: the user's data directory
  bool ads_ready = false;    // headless only: an ad network that always has one ready
  bool audio_device = true;  // headless runs never open one
  // Pictures and sounds the subsystems name as slow are made on threads of their own from the
  // start, while the window opens and the first rooms run.
  bool make_ahead = true;
  // One game per data directory: a second game on it refuses to run (ok() false). Tests that
  // play an older copy without the lock, writing beside a game, turn it off.
  bool lock_data_dir = true;
};

using RegisterFn = std::function<void(Registry&)>;

class Game {
 public:
  Game(const GameConfig& cfg, const RegisterFn& reg);
  ~Game();
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Another game holds the data directory: the game does not run.
  bool data_dir_taken() const { return data_dir_taken_; }
  // Says in the window, in both languages, why the game does not run, until the player closes
  // it, presses a key or clicks; returns the exit code, 1.
  int show_refusal();
  void draw_refusal();  // one frame of it

  Registry& registry() { return registry_; }
  // Handed out once the layers painted ahead from what the world holds are done.
  World& world() {
    if (canvas_) canvas_->wait_layers_ahead();
    return *world_;
  }
  // The world as it stands while layers may still be painted ahead from it: for reading what
  // the last frame left (its costs, its room) and nothing its instances hold.
  const World& world_now() const { return *world_; }
  Canvas& canvas() { return *canvas_; }
  Audio& audio() { return *audio_; }
  Particles& particles() { return *particles_; }
  Files& files() { return *files_; }
  Ads& ads() { return *ads_; }
  Links& links() { return *links_; }

  // Enters the start room (runs its creation); done once before the first frame.
  void start();
  // One frame with this input (pointer in room coordinates).
  void frame(const Pointer& p, std::vector<Key> keys);
  // The window's loop until quit; returns the exit code. `stop`, asked after every frame, ends
  // the loop early with its code when it gives one (a test run that only wants to see a screen).
  int run_window(const std::function<std::optional<int>(Game&)>& stop = {});
  // The last rasterised frame as PNG.
  bool write_png(const std::string& path);

 private:
  void restart_services();
  GameConfig cfg_;
  bool ok_ = true;
  bool data_dir_taken_ = false;
  std::unique_ptr<DataDirLock> lock_;  // held for the game's life
  bool ahead_after_first_frame_ = false;
  bool shown_any_ = false;  // a frame was drawn and shown
  // The font and the place in its letters that the frames after the first render next.
  int warm_font_ = 0;
  size_t warm_at_ = 0;
  void warm_fonts();
  // Memory faulted in ahead for the next room's textures, on a thread of its own.
  std::vector<char*> reserve_;
  std::atomic<bool> stop_reserve_{false};
  std::thread reserve_thread_;
  void start_reserve();
  void fault_in_reserve();
  void release_reserve();
  // Frames since the last room change: once the entry has settled, what the heap holds unused
  // (the previous room's pictures and layers, what is left of the reserve) goes back to the
  // system.
  int frames_since_change_ = 0;
  int frames_since_trim_ = 0;  // since the last hand-back began
  bool hand_back_due_ = false;
  std::atomic<bool> handing_back_{false};
  std::thread trim_thread_;
  void hand_back_unused(size_t tints_gone);  // the bytes of tinted copies this frame let go
  // The next picture made ahead whose texture is to be made, and its frame.
  size_t ahead_texture_ = 0;
  int ahead_frame_ = 0;
  void textures_ahead();
  // The room whose near pictures are held (Assets::hold_near), and the frames a room's entry
  // waits before the textures of pictures that came back near are made (they would cost its
  // first frames a desk's upload).
  std::string near_room_;
  std::vector<std::string> near_expected_;  // the rooms near_room_ was found about to lead to
  int textures_wait_ = 0;
  // Kept textures of pictures let go, dropped once the room's first frame is drawn (drop_away).
  std::vector<int> drops_due_;
  void drop_away();
  void hold_near_room();
  // The helper canvases that paint layers side by side and textures for their pieces, made as
  // frames leave time before a room wants them.
  size_t helpers_made_ = 0;
  void helpers_ahead();
  void drawing_ahead();
  // Until when this frame takes new pieces of work made ahead; one kind of work takes at most
  // `most` of it.
  std::chrono::steady_clock::time_point ahead_until_;
  std::chrono::steady_clock::time_point ahead_until(std::chrono::microseconds most) const;
  std::string error_;
  Registry registry_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Links> links_;
};

}  // namespace stalvorn
