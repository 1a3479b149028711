#pragma once
// The Mission_Outcome_Check's tests: a plain function of the switches, the counts of the last
// recount and the live turn counter.
namespace missions {

struct Switches {
  int Celi_1 = 0, Celi_2 = 0, Celi_4 = 0, Celi_5 = 0, Celi_6 = 0;
};

struct Counts {
  int own_units = 0;        // Celi_Lost: live units of side 1
  int destroy_markers = 0;  // Celi_Miss_2
  int enemy_units = 0;      // Celi_Miss_3: live units of side 2
  int protect_markers = 0;  // Celi_Miss_4
  int evac_points = 0;      // Celi_Miss_5
};

enum class Outcome { None, Victory, Defeat };

// The first test that holds decides, in this order: hold-out victory, time-limit defeat,
// destroy victory, all enemies gone, evacuation victory, destroy and evacuation victory,
// protect defeat, all own units gone.
constexpr Outcome outcome_test(const Switches& s, const Counts& c, int turns_left) {
  if (s.Celi_1 == 1 && turns_left == 0) return Outcome::Victory;
  if (s.Celi_6 == 1 && turns_left == 0) return Outcome::Defeat;
  if (s.Celi_2 == 1 && s.Celi_5 == 0 && c.destroy_markers == 0) return Outcome::Victory;
  if (c.enemy_units == 0) return Outcome::Victory;
  if (s.Celi_5 == 1 && s.Celi_2 == 0 && c.evac_points == 0) return Outcome::Victory;
  if (s.Celi_5 == 1 && s.Celi_2 == 1 && c.evac_points == 0 && c.destroy_markers == 0)
    return Outcome::Victory;
  if (s.Celi_4 == 1 && c.protect_markers == 0) return Outcome::Defeat;
  if (c.own_units == 0) return Outcome::Defeat;
  return Outcome::None;
}

// Frames of the check: nothing before frame 11; a recount in frames 11, 22, 33 and so on.
inline constexpr int kFirstTestFrame = 11;
constexpr bool recount_frame(int frame) { return frame >= kFirstTestFrame && frame % 11 == 0; }

}  // namespace missions
