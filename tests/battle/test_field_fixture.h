#pragma once
// The battle field through the harness: the whole game plus stand-ins for the objects of later
// subsystems the field only meets by name (a mission, the quick-battle launcher, the battle
// computer and its landing pointer), registered only while the game has none of its own.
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

class ob_Osn_Miss : public Instance {
  STALVORN_TYPE(ob_Osn_Miss, Instance)
 public:
  int stax = 800, stay = 450;
  int Cvet_Rassi_1 = 255, Cvet_Rassi_2 = 0, Cvet_Rassi_1AI = 16711680, Cvet_Rassi_2AI = 0;
  // The mission base starts the set-up on its creation.
  void on_create() override { world().create<ob_Instal_ZB>(0, 0); }
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, stax, stay, Cvet_Rassi_1, Cvet_Rassi_2, Cvet_Rassi_1AI, Cvet_Rassi_2AI);
  }
};

#define FIELD_FIXTURE_MARKER(Name)    \
  class Name : public Instance {      \
    STALVORN_TYPE(Name, Instance)     \
   public:                            \
    void on_draw(Canvas&) override {} \
  };
FIELD_FIXTURE_MARKER(ob_Parametri_Bistr_Boi)
FIELD_FIXTURE_MARKER(ob_Start_AI_ZB)
FIELD_FIXTURE_MARKER(ob_Ten_VS)
FIELD_FIXTURE_MARKER(ob_FZB_M_Nazad)
#undef FIELD_FIXTURE_MARKER

class ob_Osn_AI_ZB : public Instance {
  STALVORN_TYPE(ob_Osn_AI_ZB, Instance)
 public:
  int chag_D = 0, Osn_posl_deist = 0, Atak_AI = 0, Obor_AI = 0;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, chag_D, Osn_posl_deist, Atak_AI, Obor_AI);
  }
};
class ob_AI_Atak : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Atak, ob_Osn_AI_ZB)
};
class ob_AI_Obor : public ob_Osn_AI_ZB {
  STALVORN_TYPE(ob_AI_Obor, ob_Osn_AI_ZB)
};
class ob_Kont_AI_1 : public Instance {
  STALVORN_TYPE(ob_Kont_AI_1, Instance)
 public:
  void on_create() override { mask_index = spr("msk_ZB_Tochka"); }
  void on_draw(Canvas&) override {}
};

template <class T>
void add_if_absent(Registry& r) {
  if (!r.find(T::static_type().name)) r.add<T>();
}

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

inline void register_with_stand_ins(Registry& r) {
  register_game(r);
  add_if_absent<ob_Osn_Miss>(r);
  add_if_absent<ob_Parametri_Bistr_Boi>(r);
  add_if_absent<ob_Start_AI_ZB>(r);
  add_if_absent<ob_Ten_VS>(r);
  add_if_absent<ob_FZB_M_Nazad>(r);
  add_if_absent<ob_Osn_AI_ZB>(r);
  add_if_absent<ob_AI_Atak>(r);
  add_if_absent<ob_AI_Obor>(r);
  add_if_absent<ob_Kont_AI_1>(r);
  for (const char* room : {kMissionRoom, kSmallMissionRoom}) {
    const std::string error = r.add_room_file(room, "field_fixture");
    if (!error.empty()) ADD_FAILURE() << error;
  }
}

inline HarnessOptions options(uint64_t seed = 1) {
  HarnessOptions o;
  o.seed = seed;
  o.registration = register_with_stand_ins;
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
