// Which sound a shot and a step make, and that the sounds themselves tell the weapons apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/sounds.h"
#include "platform/assets.h"

using namespace battle;

namespace {

struct ShotCase {
  int atak, bb, klass;
  bool sniper;
  int previous, expected;
};

}  // namespace

TEST(ShotSound, ChosenByGradeClassAndSniper) {
  const ShotCase cases[] = {
      // small arms: the class decides
      {1, 0, 1, false, -1, kSoundRifle},
      {1, 0, 2, false, -1, kSoundMachineGun},
      {1, 0, 3, false, -1, kSoundSubmachine},
      {1, 0, 4, false, -1, kSoundMachineGun},
      {1, 0, 9, false, -1, kSoundMachineGun},
      {1, 0, 0, false, -1, kSoundMachineGun},
      // a grenade's armour-piercing turns the rifle into the piercing sound
      {1, 2, 1, false, -1, kSoundPiercing},
      {1, 1, 7, false, -1, kSoundPiercing},
      // guns by attack; 3 is heavy, not medium
      {2, 0, 1, false, -1, kSoundLightGun},
      {2, 5, 10, false, -1, kSoundLightGun},
      {3, 0, 4, false, -1, kSoundHeavyGun},
      {7, 2, 9, false, -1, kSoundHeavyGun},
      {8, 0, 5, false, -1, kSoundSuperHeavy},
      {15, 9, 11, false, -1, kSoundSuperHeavy},
      // a sniper always sounds as one
      {1, 0, 1, true, -1, kSoundSniper},
      {1, 3, 3, true, -1, kSoundSniper},
      {9, 0, 2, true, -1, kSoundSniper},
      {0, 0, 2, true, -1, kSoundSniper},
      // no attack: nothing matches and the marker keeps what it had
      {0, 0, 1, false, -1, -1},
      {0, 4, 7, false, kSoundLightGun, kSoundLightGun},
  };
  for (const ShotCase& c : cases)
    EXPECT_EQ(shot_sound(c.atak, c.bb, c.klass, c.sniper, c.previous), c.expected)
        << "attack " << c.atak << " piercing " << c.bb << " class " << c.klass << " sniper "
        << c.sniper;
}

TEST(ShotSound, MarkerChoosesAtItsFirstShotOnly) {
  int raschet = 1, tek = -1;
  skr_opr_sound(1, 0, 1, 0, raschet, tek);
  EXPECT_EQ(tek, kSoundRifle);
  EXPECT_EQ(raschet, 0);
  // A grenade raising the piercing mid-attack does not change the attack's sound.
  skr_opr_sound(1, 3, 1, 0, raschet, tek);
  EXPECT_EQ(tek, kSoundRifle);
  raschet = 1;
  skr_opr_sound(1, 3, 1, 0, raschet, tek);
  EXPECT_EQ(tek, kSoundPiercing);
}

TEST(MoveSound, VariantsByClassWithTheirShares) {
  struct Case {
    int klass;
    std::map<int, double> shares;  // sound -> expected share
  };
  const Case cases[] = {
      {1, {{18, 0.55}, {19, 0.45}}},
      {3, {{18, 0.55}, {19, 0.45}}},
      {4, {{20, 1.0}}},
      {5, {{20, 1.0}}},
      {6, {{21, 0.55}, {22, 0.2475}, {23, 0.2025}}},
      {7, {{24, 0.55}, {25, 0.2475}, {26, 0.2025}}},
      {11, {{24, 0.55}, {25, 0.2475}, {26, 0.2025}}},
      {15, {{24, 0.55}, {25, 0.2475}, {26, 0.2025}}},
  };
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> real(0, 100);
  auto draw = [&] { return real(gen); };
  const int n = 100000;
  for (const Case& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < n; ++i) ++seen[move_sound(c.klass, 0, draw)];
    for (const auto& [sound, count] : seen)
      EXPECT_TRUE(c.shares.count(sound)) << "class " << c.klass << " made sound " << sound;
    for (const auto& [sound, share] : c.shares)
      EXPECT_NEAR(static_cast<double>(seen[sound]) / n, share, 0.01)
          << "class " << c.klass << " sound " << sound;
  }
  // A class without a step sound keeps the last one.
  EXPECT_EQ(move_sound(0, 22, draw), 22);
}

// The battle's sounds in the asset table once, however many of these tests one process runs.
static void battle_sounds() {
  if (stalvorn::Assets::get().find_sound("sn_At_6") < 0) register_battle_sounds();
}

TEST(BattleSounds, EveryChoiceNamesASound) {
  battle_sounds();
  auto& a = stalvorn::Assets::get();
  for (int s = kSoundRifle; s <= kSoundSuperHeavy; ++s)
    EXPECT_GE(a.find_sound(shot_sound_name(s)), 0) << shot_sound_name(s);
  for (int s = 18; s <= 26; ++s)
    EXPECT_GE(a.find_sound(move_sound_name(s)), 0) << move_sound_name(s);
  for (std::string_view s :
       {kSalvoSound, kRocketBlastSound, kVehicleFireSound, kInfantryDeathSound, kVehicleBlastSound})
    EXPECT_GE(a.find_sound(s), 0) << s;
  EXPECT_EQ(shot_sound_name(-1), "");
  EXPECT_EQ(shot_sound_name(18), "");
  EXPECT_EQ(move_sound_name(13), "");
}

namespace {

struct Heard {
  double seconds;    // until the sound has faded below a tenth of its peak for good
  double low_share;  // energy below about 150 Hz against the whole
  int onsets;        // sharp attacks: the shots of a burst
};

Heard listen(std::string_view name) {
  auto& a = stalvorn::Assets::get();
  const std::vector<float>& s = a.samples(a.sound(name));
  Heard h{0, 0, 0};
  double peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(static_cast<double>(v)));
  size_t last = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) > 0.1 * peak) last = i;
  h.seconds = last / static_cast<double>(stalvorn::kSoundRate);
  const double k = 1 - std::exp(-2 * 3.14159265358979 * 150 / stalvorn::kSoundRate);
  double lp = 0, low = 0, all = 1e-12;
  for (float v : s) {
    lp += k * (v - lp);
    low += lp * lp;
    all += static_cast<double>(v) * v;
  }
  h.low_share = low / all;
  // Onsets: the cracks, found on the signal's first difference (the high frequencies), in 5 ms
  // windows whose level jumps well above the window before; an echo is far quieter.
  const size_t win = stalvorn::kSoundRate / 200;
  std::vector<double> level{0};  // silence before the sound
  for (size_t i = 1; i + win <= s.size(); i += win) {
    double e = 0;
    for (size_t j = i; j < i + win; ++j) e += std::fabs(static_cast<double>(s[j]) - s[j - 1]);
    level.push_back(e / win);
  }
  double top = 1e-12;
  for (double e : level) top = std::max(top, e);
  for (size_t i = 1; i < level.size(); ++i)
    if (level[i] > 0.4 * top && level[i] > 2 * level[i - 1]) ++h.onsets;
  return h;
}

}  // namespace

// A player hears a rifle from a heavy gun: the heavier the grade, the deeper and the longer.
TEST(BattleSounds, HeavierShotsSoundDeeperAndLonger) {
  battle_sounds();
  const Heard rifle = listen("sn_At_6"), mg = listen("sn_At_7"), smg = listen("sn_At_8"),
              light = listen("sn_At_11"), heavy = listen("sn_At_12"),
              super_heavy = listen("sn_At_13");
  EXPECT_LT(rifle.low_share, light.low_share);
  EXPECT_LT(light.low_share, heavy.low_share);
  EXPECT_LT(rifle.seconds * 2, heavy.seconds);
  EXPECT_LT(light.seconds, heavy.seconds);
  EXPECT_LT(heavy.seconds, super_heavy.seconds);
  // Automatic weapons fire bursts; a rifle and a gun fire once.
  EXPECT_EQ(rifle.onsets, 1);
  EXPECT_EQ(heavy.onsets, 1);
  EXPECT_GE(mg.onsets, 4);
  EXPECT_GT(smg.onsets, mg.onsets);
}

TEST(BattleSounds, NoTwoNumbersShareARecording) {
  battle_sounds();
  auto& a = stalvorn::Assets::get();
  std::set<std::vector<float>> recordings;
  for (int s = kSoundRifle; s <= kSoundSuperHeavy; ++s)
    EXPECT_TRUE(recordings.insert(a.samples(a.sound(shot_sound_name(s)))).second) << s;
  for (int s = 18; s <= 26; ++s)
    EXPECT_TRUE(recordings.insert(a.samples(a.sound(move_sound_name(s)))).second) << s;
}
