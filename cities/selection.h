#pragma once
// Choosing a city on the map and what a city does for the division standing in it: the TOWN
// button's selection marker, the division's upgrade price, and the contact that draws the
// division as part of the city and hands it the upgrade order.
#include "divisions/slots.h"
#include "platform/canvas.h"
#include "platform/instance.h"

namespace cities {

// The light blue of the selection marker.
inline constexpr int kMarkerTint = stalvorn::make_colour(104, 187, 215);
// Where the division is drawn in its city, from the city's centre.
inline constexpr double kHqX = -20, kHqY = -40, kSectorY = -105;
inline constexpr double kHqScale = 0.4, kArmyIconScale = 1.2;
// A division at this upgrade level or above is offered no upgrade.
inline constexpr int kMaxUpgradeLevel = 4;

// The price of upgrading a division with these five groups at this level; 0 when none can be
// ordered (a group short of its full count, or the level reached).
int upgrade_price(const divisions::Slots& slots, int level);

}  // namespace cities

class ob_Vibor_Goroda : public stalvorn::Instance {
  STALVORN_TYPE(ob_Vibor_Goroda, stalvorn::Instance)
 public:
  int Igrok = 0;    // the side to move when placed
  int Aktiv_D = 0;  // 2 asks it to go

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};
