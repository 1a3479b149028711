#pragma once
// The whole game, headless, in an empty battle-sized test room: effects and units are created
// straight into it and the frames run as in a battle.
#include <string>
#include <vector>

#include "app/register.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/settings.h"
#include "tests/harness.h"

namespace look_test {

inline stalvorn::HarnessOptions options(uint64_t seed = 1,
                                        void (*extra)(stalvorn::Registry&) = nullptr) {
  stalvorn::HarnessOptions o;
  o.seed = seed;
  o.registration = [extra](stalvorn::Registry& r) {
    register_game(r);
    if (extra) extra(r);
    stalvorn::RoomDef room;
    room.name = "rm_Look_Test";
    room.width = 1600;
    room.height = 900;
    r.add_room(room);
  };
  return o;
}

struct Look {
  stalvorn::Harness h;
  explicit Look(uint64_t seed = 1, void (*extra)(stalvorn::Registry&) = nullptr)
      : h(options(seed, extra)) {
    h.room("rm_Look_Test");
    h.world().audio().clear_started();
  }
  stalvorn::World& w() { return h.world(); }
  void sound(bool on) { w().first<ob_Sistem>()->Audio = on ? 1 : 0; }
  int started(const std::string& name) {
    int n = 0;
    for (const std::string& s : w().audio().started()) n += s == name;
    return n;
  }
};

}  // namespace look_test
