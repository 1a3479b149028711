/*
 * Runs named sounds through a fixed set of channels, with SDL_mixer doing the output once a device
 * is open and a countdown standing in for it otherwise. play() claims a channel and, if the
 * samples are at hand, passes them to begin(); failing that the channel stays waiting and tick()
 * calls begin() later. A channel whose sound is negative is free, and the channel array index
 * doubles as the mixer's channel number.
 */
#include "platform/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/log.h"

namespace stalvorn {

Audio::Audio() = default;

Audio::~Audio() {
  if (device_) {
    // Playback stops first, since the mixer reads from the chunks freed next.
    Mix_HaltChannel(-1);
    for (void* c : chunks_)
      if (c) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool Audio::open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Signed 16-bit mono at kSoundRate is what begin() builds; raw chunks are played without
  // conversion.
  if (Mix_OpenAudio(kSoundRate, AUDIO_S16SYS, 1, 1024) != 0) {
    log_line(std::string("no sound device, playing silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kAudioChannels);
  device_ = true;
  return true;
}

void Audio::tick(int fps) {
  // An fps of zero or less counts as 1, so dt is at most one second.
  double dt = 1.0 / std::max(1, fps);
  for (auto& c : ch_) {
    if (c.sound < 0) continue;
    if (c.waiting) {
      // Its clock starts once it is heard.
      if (const std::vector<float>* s = Assets::get().samples_if_made(c.sound))
        begin(static_cast<int>(&c - ch_), *s);
      continue;
    }
    if (device_) {
      int idx = static_cast<int>(&c - ch_);
      if (!Mix_Playing(idx)) c.sound = -1;
      continue;
    }
    c.left -= dt;
    if (c.left <= 0) {
      // Adding a full length keeps the overshoot: at -0.04 left, a 2 s loop goes on with 1.96 s.
      if (c.loop)
        c.left += std::max(0.01, Assets::get().samples(c.sound).size() / double(kSoundRate));
      else
        c.sound = -1;
    }
  }
}

int Audio::play(std::string_view name, bool loop) {
  int id = Assets::get().find_sound(name);
  if (id < 0) {
    log_line("play: no sound named " + std::string(name));
    return -1;
  }
  const AssetRow& row = Assets::get().sound_row(id);
  if (!group_loaded(row.group)) return -1;
  // The first free channel; when all five play, the oldest non-looping one gives way.
  int free_ch = -1;
  for (int i = 0; i < kAudioChannels && free_ch < 0; ++i)
    if (ch_[i].sound < 0) free_ch = i;
  if (free_ch < 0)
    for (int i = 0; i < kAudioChannels && free_ch < 0; ++i)
      if (!ch_[i].loop) free_ch = i;
  // Reached when every channel is looping; a loop is not displaced.
  if (free_ch < 0) return -1;
  if (device_) Mix_HaltChannel(free_ch);  // what played there gives way now, not when this starts
  ch_[free_ch] = Channel{id, loop, true, 0};
  started_.push_back(row.name);
  // The log stays bounded: at 1001 names the first 500 go, leaving 501.
  if (started_.size() > 1000) started_.erase(started_.begin(), started_.begin() + 500);
  if (const std::vector<float>* s =
          wait_ ? &Assets::get().samples(id) : Assets::get().samples_if_made(id))
    begin(free_ch, *s);
  return free_ch;
}

void Audio::begin(int channel, const std::vector<float>& s) {
  Channel& c = ch_[channel];
  const int id = c.sound;
  c.waiting = false;
  c.left = std::max(0.01, s.size() / double(kSoundRate));
  if (device_) {
    if (chunks_.size() < static_cast<size_t>(Assets::get().sound_count()))
      chunks_.resize(Assets::get().sound_count(), nullptr);
    // Converted once per sound id and reused by later plays; a null entry is tried again next
    // time.
    if (!chunks_[id]) {
      auto* pcm = static_cast<Sint16*>(SDL_malloc(std::max<size_t>(1, s.size()) * sizeof(Sint16)));
      // Clamped before scaling, so 0.5 becomes 16000 and 1.7 becomes 32000, within 16 bits.
      for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<Sint16>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32000));
      Mix_Chunk* ch = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm),
                                        static_cast<Uint32>(s.size() * sizeof(Sint16)));
      if (ch) ch->allocated = 1;  // the mixer frees the samples with the chunk
      chunks_[id] = ch;
    }
    if (chunks_[id])
      Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunks_[id]), c.loop ? -1 : 0);
  }
}

void Audio::stop(std::string_view name) {
  int id = Assets::get().find_sound(name);
  // An unknown name gives a negative id, which would otherwise match free channels.
  for (int i = 0; i < kAudioChannels; ++i)
    if (ch_[i].sound == id && id >= 0) {
      ch_[i].sound = -1;
      if (device_) Mix_HaltChannel(i);
    }
}

void Audio::stop_all() {
  for (auto& c : ch_) c.sound = -1;
  if (device_) Mix_HaltChannel(-1);
}

bool Audio::is_playing(std::string_view name) const {
  int id = Assets::get().find_sound(name);
  // Without this, an unknown name could match a free channel's -1 and count as playing.
  if (id < 0) return false;
  for (auto& c : ch_)
    if (c.sound == id) return true;
  return false;
}

void Audio::load_group(int group) {
  if (group >= 1 && group <= 2) groups_[group] = true;
}

void Audio::unload_group(int group) {
  // Group 0 starts loaded and is refused here, so it stays loaded.
  if (group < 1 || group > 2) return;
  groups_[group] = false;
  for (int i = 0; i < kAudioChannels; ++i)
    if (ch_[i].sound >= 0 && Assets::get().sound_row(ch_[i].sound).group == group) {
      ch_[i].sound = -1;
      if (device_) Mix_HaltChannel(i);
    }
}

bool Audio::group_loaded(int group) const { return group >= 0 && group <= 2 && groups_[group]; }

}  // namespace stalvorn
