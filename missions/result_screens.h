#pragma once
// The victory and defeat screens of a mission: the view darkens, the panel shows the outcome,
// and a tap once it has darkened past half returns to the mission-select room.
#include "platform/instance.h"

namespace missions {

// Not a type of the game: what the two screens share.
class ResultScreen : public stalvorn::Instance {
 public:
  int Ten = 0;  // darkness in percent
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_global_released() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  virtual bool victory() const = 0;
  bool leaving_ = false;
};

// The room a result screen returns to by the Mission_Badge; empty for a badge outside 4 to 13.
const char* return_room(int znachek);

}  // namespace missions

class ob_Pobeda_Miss : public missions::ResultScreen {
  STALVORN_TYPE(ob_Pobeda_Miss, missions::ResultScreen)
 public:
  void on_create() override;

 protected:
  bool victory() const override { return true; }
};

class ob_Lost_Miss : public missions::ResultScreen {
  STALVORN_TYPE(ob_Lost_Miss, missions::ResultScreen)
 protected:
  bool victory() const override { return false; }
};
