#pragma once
// The sounds of the battle: which sound a shot or a step makes (Tek_Sound numbers), their asset
// names, and playing them only while sound is on. The choices are plain functions so that every
// grade and class is tested with a table.
#include <string>
#include <string_view>

namespace stalvorn {
class World;
}

namespace battle {

// Shot sounds, by Tek_Sound.
inline constexpr int kSoundRifle = 6;       // small arms of the line infantry
inline constexpr int kSoundMachineGun = 7;  // small arms of heavy infantry and of vehicles
inline constexpr int kSoundSubmachine = 8;  // small arms of the special infantry
inline constexpr int kSoundSniper = 9;
inline constexpr int kSoundPiercing = 10;    // attack 1 with armour-piercing
inline constexpr int kSoundLightGun = 11;    // attack 2
inline constexpr int kSoundHeavyGun = 12;    // attack 3 to 7
inline constexpr int kSoundSuperHeavy = 13;  // attack above 7

// Named sounds of the battle.
inline constexpr std::string_view kSalvoSound = "sn_At_Zalp";              // one rocket leaves
inline constexpr std::string_view kRocketBlastSound = "sn_At_Zalp_Vzriv";  // on empty ground
inline constexpr std::string_view kVehicleFireSound = "sn_At_Plamia";  // a vehicle starts to burn
inline constexpr std::string_view kInfantryDeathSound = "sn_D_Pex";
inline constexpr std::string_view kVehicleBlastSound = "sn_D_Tex";  // the wreck blows up

// The sound of one shot (skr_opr_sound's tests in their order, each later match overriding); an
// attack below 1 of a non-sniper matches nothing and keeps `previous`.
int shot_sound(int atak, int bb, int klass, bool sniper, int previous);
// As an attack or counter-attack marker runs it at every shot: chooses only the first time
// (while Raschet_Sound is 1), then clears Raschet_Sound.
void skr_opr_sound(int Atak, int BB, int Klass, int skil_Snaip, int& Raschet_Sound, int& Tek_Sound);

// The sound of one step of a unit; draw() gives a real in [0, 100). A class without a step sound
// (0, a battle HQ) keeps `previous`.
template <class Draw>
int move_sound(int klass, int previous, Draw&& draw) {
  if (klass >= 1 && klass <= 3) return draw() > 45 ? 18 : 19;
  if (klass == 4 || klass == 5) return 20;
  const int base = klass == 6 ? 21 : klass >= 7 ? 24 : 0;
  if (base == 0) return previous;
  if (draw() > 45) return base;
  if (draw() > 45) return base + 1;
  return base + 2;
}

// Asset names by Tek_Sound: shots "sn_At_<n>" for 6 to 13, steps "sn_Go_<n>" for 18 to 26;
// empty for any other number (a marker that has chosen nothing yet).
std::string shot_sound_name(int tek_sound);
std::string move_sound_name(int tek_sound);

// Is sound on (Audio of ob_Sistem is 1; off when there is no ob_Sistem)?
bool sound_on(const stalvorn::World& w);
// Plays a sound once when sound is on; an empty name plays nothing.
void play_sound(stalvorn::World& w, std::string_view name);

// The generated sounds (battle/art/battle_sounds.cpp).
void register_battle_sounds();

}  // namespace battle
