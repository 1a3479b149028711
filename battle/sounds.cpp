/*
 * Turns an attack's figures into a sound number, that number into an asset name, and plays the
 * name while sound is on. A number outside its range gives an empty name, which play_sound drops
 * silently. The setting is read at every call, so a change counts from the next sound.
 */
#include "battle/sounds.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "shell/settings.h"

namespace battle {

int shot_sound(int atak, int bb, int klass, bool sniper, int previous) {
  int s = previous;
  if (atak == 1 && bb == 0) s = kSoundMachineGun;
  if (atak == 1 && bb > 0) s = kSoundPiercing;
  if (atak == 2 || atak == 3) s = kSoundLightGun;
  // Attack 3 also passes the test above; this later line wins, giving 12 instead of 11.
  if (atak >= 3 && atak <= 7) s = kSoundHeavyGun;
  if (atak > 7) s = kSoundSuperHeavy;
  if (atak == 1 && bb == 0) {
    if (klass == 1) s = kSoundRifle;
    if (klass == 2) s = kSoundMachineGun;
    if (klass == 3) s = kSoundSubmachine;
  }
  if (sniper) s = kSoundSniper;
  return s;
}

void skr_opr_sound(int Atak, int BB, int Klass, int skil_Snaip, int& Raschet_Sound,
                   int& Tek_Sound) {
  if (Raschet_Sound != 1) return;
  // The old Tek_Sound goes in as the fallback.
  Tek_Sound = shot_sound(Atak, BB, Klass, skil_Snaip == 1, Tek_Sound);
  Raschet_Sound = 0;
}

std::string shot_sound_name(int tek_sound) {
  if (tek_sound < kSoundRifle || tek_sound > kSoundSuperHeavy) return {};
  return "sn_At_" + std::to_string(tek_sound);
}

std::string move_sound_name(int tek_sound) {
  if (tek_sound < 18 || tek_sound > 26) return {};
  return "sn_Go_" + std::to_string(tek_sound);
}

bool sound_on(const stalvorn::World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s && s->Audio == 1;
}

void play_sound(stalvorn::World& w, std::string_view name) {
  if (!name.empty() && sound_on(w)) w.audio().play(name);
}

}  // namespace battle
