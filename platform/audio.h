#pragma once
// Sounds by name on five channels, in two audio groups that screens load and unload. Without a
// sound device the game runs silent, but the bookkeeping (what plays, for how long) still runs,
// so tests can see which sounds a screen started.
#include <string>
#include <string_view>
#include <vector>

namespace stalvorn {

constexpr int kAudioChannels = 5;

class Audio {
 public:
  Audio();
  ~Audio();
  bool open_device();  // false: no device, silent
  bool has_device() const { return device_; }

  // Returns the channel, or -1 when the sound's group is not loaded (or no channel is free).
  int play(std::string_view sound, bool loop = false);
  // With this on, a sound not yet synthesised does not hold up the frame that plays it: it is
  // made on a thread and heard from the first frame after (it counts as playing meanwhile).
  void set_waits_for_synthesis(bool wait) { wait_ = wait; }
  void stop(std::string_view sound);
  void stop_all();
  bool is_playing(std::string_view sound) const;

  void load_group(int group);
  void unload_group(int group);
  bool group_loaded(int group) const;

  // Advances the silent clock by one frame of 1/fps seconds.
  void tick(int fps);

  // Every sound started, for tests.
  const std::vector<std::string>& started() const { return started_; }
  void clear_started() { started_.clear(); }

 private:
  struct Channel {
    int sound = -1;
    bool loop = false;
    bool waiting = false;  // for its samples
    double left = 0;       // seconds
  };
  // Starts the channel's sound from its samples.
  void begin(int channel, const std::vector<float>& samples);
  Channel ch_[kAudioChannels];
  bool groups_[3] = {true, false, false};
  bool device_ = false;
  bool wait_ = true;
  std::vector<void*> chunks_;  // per sound id, loaded lazily
  std::vector<std::string> started_;
};

}  // namespace stalvorn
