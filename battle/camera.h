#pragma once
// The camera anchor: the battle view is centred on it. In a mission it scrolls by a touch drag
// or by the mouse at the view's edge and is kept inside the room; elsewhere it stays put at the
// field's centre. It also shows the name of a tapped unit at the top of the view.
#include <string>

#include "platform/instance.h"

namespace battle {

inline constexpr double kDrawingDistance = 850;
inline constexpr int kBannerDepth = -1000000;

class ob_Disk_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Disk_Miss, stalvorn::Instance)
 public:
  std::string Name_Un_Ru, Name_Un_En;
  int Taim = 0;               // frames left of the name banner
  double xto = 0, yto = 0;    // press point of the drag (room pixels)
  double xto2 = 0, yto2 = 0;  // reference point of the drag
  double Skor_ms = 5;
  double rum_x = 800, rum_y = 450;  // largest anchor position

  void on_create() override;
  void on_step() override;
  void on_step_end() override;
  void on_global_pressed() override;
  void on_global_held() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // The view follows the anchor (also right after someone moves it, such as the computer's
  // attack in a mission).
  void place_view();

 private:
  bool scrolls() const;  // in a mission with the pause menu closed
  void drag_axis(double& anchor, double& press, double& reference, double tier2, double tier3);
};

// Is a box within drawing distance of the camera anchor? Everything on the field asks before it
// draws; without an anchor everything draws.
bool within_drawing_distance(const stalvorn::World& w, double left, double top, double right,
                             double bottom);
bool within_drawing_distance(const stalvorn::Instance& self);

}  // namespace battle
