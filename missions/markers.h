#pragma once
// The objective markers a mission room places on the field, and the ring that shows where each
// started.
#include "platform/instance.h"

namespace missions {

// Not a type of the game (the markers have no common parent): a marker that rides on a unit of
// one side and goes when that unit dies.
class RidingMarker : public stalvorn::Instance {
 public:
  int start_depth = 1;
  int rider = 0;  // the id of the unit it rides on; 0 until the one on its hex is found
  void on_create() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  int side_ = 2;
  int colour_ = 255;
  int frame_ = 0;
  void ride(stalvorn::Instance& unit);
};

}  // namespace missions

// Destroy marker: rides on a unit of side 2 and goes with it.
class ob_Cel_Miss : public missions::RidingMarker {
  STALVORN_TYPE(ob_Cel_Miss, missions::RidingMarker)
};

// Protect marker: rides on a unit of side 1; left behind at an evacuation point.
class ob_Cel_Miss_Oborona : public missions::RidingMarker {
  STALVORN_TYPE(ob_Cel_Miss_Oborona, missions::RidingMarker)
 public:
  ob_Cel_Miss_Oborona() {
    side_ = 1;
    colour_ = 32768;
    frame_ = 1;
  }
  void on_create() override;
  void on_overlap(stalvorn::Instance& other) override;
};

// Evacuation point: fixed; takes a unit of side 1 of the mission's evacuation class.
class ob_Cel_Miss_EVO : public stalvorn::Instance {
  STALVORN_TYPE(ob_Cel_Miss_EVO, stalvorn::Instance)
 public:
  int Proverka = 0;
  void on_create() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// The ring under a marker's starting place.
class ob_Niz_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Niz_Miss, stalvorn::Instance)
 public:
  int cvet = 16777215;
  int dir = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

namespace missions {
// Drawing depths: the ring lies on the ground, a marker starts under the units and comes in
// front of them once a unit drawn in front of it has touched it.
inline constexpr int kRingDepth = 900;
inline constexpr int kMarkerStartDepth = 800;
// How far from a marker its unit may stand to be the one it was placed on (neighbour hexes are
// 175 px and more apart).
inline constexpr double kOwnHex = 60;
// The marker's colours.
inline constexpr int kDestroyColour = 255, kProtectColour = 32768, kEvacuationColour = 65535;
}  // namespace missions
