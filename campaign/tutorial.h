#pragma once
// The global-map tutorial ob_Obuchenie_Osn: one overlay, alive through the whole training game,
// that shows the lesson of its current page in a help box and puts a turning pointer on the
// control the lesson asks for. Tapping the pointer turns the page.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/late.h"

namespace campaign {
// Where a page that waits for its screen parks the pointer, out of reach.
inline constexpr double kTutorialParkX = 0, kTutorialParkY = -500;
// The page after a tap on page `page`; 0 when the tap ends the lesson.
int tutorial_next_page(int page);
// The instance a page with an anchor points at; nullptr when none is there.
stalvorn::Instance* tutorial_anchor(stalvorn::World& w, const stalvorn::LateType& type);
}  // namespace campaign

class ob_Obuchenie_Osn : public stalvorn::Instance {
  STALVORN_TYPE(ob_Obuchenie_Osn, stalvorn::Instance)
 public:
  int stranica = 1;            // Tutorial_Page
  int x_ZV = 0;                // the lit landing zone's x, written by the zones
  int wrachen = 0;             // the pointer's angle, 0 down to -359
  int text_x = 0, text_y = 0;  // the box's corner on the screen (0 or 800, 0 or 355)
  int Cvet = stalvorn::c_white;

  // The page the last drawing showed (0: hidden or blank), and the page a press on the pointer
  // caught, with the room it was caught in: a release turns that page only, once.
  int shown_page = 0;
  int pressed_page = 0;
  std::string pressed_room;

  ob_Obuchenie_Osn() { persistent = true; }
  void on_create() override;
  void on_tap_pressed() override;
  void on_global_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};
