#pragma once
// The battle field through the harness: the whole game with two mission rooms of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register.h"
#include "battle/camera.h"
#include "battle/cards.h"
#include "battle/field_tiles.h"
#include "battle/field_zones.h"
#include "battle/fog.h"
#include "battle/ground.h"
#include "battle/later.h"
#include "battle/map_objects.h"
#include "battle/setup.h"
#include "battle/units.h"
#include "tests/harness.h"

namespace field_fixture {

using namespace stalvorn;
using namespace battle;

// A mission room larger than the view, and one of exactly the view's size.
inline const char* kMissionRoom = R"(@room rm_Test_Miss 3000 2000
ob_IV_Obnovit 0 0
ob_Osn_Miss 0 0 stax=200 stay=1900
ob_Disk_Miss 0 0
ob_Teksyra_Miss_Trava 805 530
ob_Teksyra_Miss_Asvalt2 1015 530
ob_Unit_MC_Gorod_B 1015 530
ob_Unit_MZC_Gorod_A 805 530
)";
inline const char* kSmallMissionRoom = R"(@room rm_Test_Miss_Small 1600 900
ob_IV_Obnovit 0 0
ob_Osn_Miss 0 0 stax=1500 stay=100
ob_Disk_Miss 0 0
)";

inline void register_with_rooms(Registry& r) {
  register_game(r);
  for (const char* room : {kMissionRoom, kSmallMissionRoom}) {
    const std::string error = r.add_room_file(room, "field_fixture");
    if (!error.empty()) ADD_FAILURE() << error;
  }
}

inline HarnessOptions options(uint64_t seed = 1) {
  HarnessOptions o;
  o.seed = seed;
  o.registration = register_with_rooms;
  return o;
}

template <class T>
std::vector<T*> all_of(World& w) {
  std::vector<T*> v;
  w.each<T>([&](T& i) { v.push_back(&i); });
  return v;
}

// The fog tile nearest a hex centre.
inline ob_ZB_Tuman_Voini* fog_at(World& w, double x, double y) {
  ob_ZB_Tuman_Voini* best = nullptr;
  double d = 1e9;
  w.each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
    const double e = point_distance(t.x, t.y, x, y);
    if (e < d) d = e, best = &t;
  });
  return d < 20 ? best : nullptr;
}

}  // namespace field_fixture

namespace field_fixture {

// A deployed unit standing on a hex, alive and visible.
template <class T>
T* put_unit(World& w, double x, double y, int hp = 5) {
  T* u = w.create<T>(x, y);
  u->HP = u->max_HP = hp;
  u->Aktiv_Vid_Tumsn_Voini = 1;
  return u;
}

// Runs frames with the input lock held up, as every action of the battle does.
inline void act(Harness& h, int frames = 3) {
  battle::set_input_lock(h.world(), 2);
  h.frames(frames);
}

// End Turn as the player gives it; false while this build's End Turn does not hand over.
inline bool end_turn(Harness& h) {
  battle::later::Aktiv_M.set_all(h.world(), 1);  // End Turn stands on the function bar
  h.frames(12);
  const int before = battle::side_to_move(h.world());
  if (!h.tap_on("ob_FZB_8")) return false;
  h.frames(1);
  return battle::side_to_move(h.world()) != before;
}

}  // namespace field_fixture
