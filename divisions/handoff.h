#pragma once
// The room trigger of a played battle: it marks the defender on its hex and, in its fourth
// frame, takes the game into the tactical battle room.
#include "platform/instance.h"

namespace divisions {
// Where the two divisions wait, out of sight, in the tactical battle room.
inline constexpr double kAttackerParkX = -300, kDefenderParkX = -600, kBattleParkY = -300;
// The Arrival_Zone of a division of `owner` by the Attacker_Side; 0 leaves it as it was.
constexpr int arrival_zone(int attacker_side, int owner) {
  if (attacker_side != 1 && attacker_side != 2) return 0;
  return owner == attacker_side ? 2 : 1;
}
}  // namespace divisions

class ob_Perexod_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Perexod_ZB, stalvorn::Instance)
 public:
  int Taimer = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
