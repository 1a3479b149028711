#include "tests/battle/battle_fixture.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/register.h"
#include "battle/hex.h"
#include "battle_control/buttons.h"
#include "battle_control/statistics.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/game_parameters.h"

using namespace stalvorn;

namespace {

// A unit card as the battle sees it: a count to return to.
class ob_Test_Card : public Instance {
  STALVORN_TYPE(ob_Test_Card, Instance)
 public:
  int Kollich = 0;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Kollich);
  }
};

// An effect that only marks when and where it was made.
class ob_Test_Effect : public Instance {
  STALVORN_TYPE(ob_Test_Effect, Instance)
 public:
  long made = -1;
  void on_create() override { made = world().frame_number(); }
  void on_draw(Canvas&) override {}
};

// A marker: asked to go by Aktiv_D 2.
class ob_Test_Marker : public Instance {
  STALVORN_TYPE(ob_Test_Marker, Instance)
 public:
  int Aktiv_D = 0;
  void on_create() override { mask_index = Assets::get().find_sprite("msk_AI_Probe"); }
  void on_step() override {
    if (Aktiv_D == 2) destroy();
  }
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Aktiv_D);
  }
};

// A division as the HQs mark it at the hand-back.
class ob_Test_Division : public Instance {
  STALVORN_TYPE(ob_Test_Division, Instance)
 public:
  int Ataka_D = 0, Oborona_D = 0;
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Ataka_D, Oborona_D);
  }
};

// A mission: its colours and its turn counter.
class ob_Test_Mission : public Instance {
  STALVORN_TYPE(ob_Test_Mission, Instance)
 public:
  int Cvet_Rassi_1 = 111, Cvet_Rassi_2 = 222, Cvet_Rassi_1AI = 333, Cvet_Rassi_2AI = 444;
  int Celi_Miss_1 = 20;
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Cvet_Rassi_1, Cvet_Rassi_2, Cvet_Rassi_1AI, Cvet_Rassi_2AI, Celi_Miss_1);
  }
};

// A stand-in registered under a game name, unless the build already has that type.
template <class T>
void stand_in(Registry& r, const std::string& name) {
  if (!r.find(name)) r.add_data_type<T>(name);
}

std::vector<Placement> battle_placements() {
  std::vector<Placement> p;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      p.push_back({col < 2 ? "ob_Teksyra_A" : "ob_Teksyra_B",
                   battle_test::hex_x(col, row),
                   battle_test::hex_y(row),
                   {{"osn_Fon_KT", "0"}},
                   0});
  p.push_back({"ob_Disk_Miss", 800, 450, {}, 0});
  p.push_back({"ob_Statist_Boia", 25, 25, {}, 0});
  p.push_back({"ob_Osn_Unit_At_Schtab",
               150,
               450,
               {{"max_Toplivo", "12"},
                {"Toplivo", "12"},
                {"pp_AI", "1"},
                {"Cvet_Rassi_1", "987135"},
                {"Cvet_Rassi_2", "4233439"}},
               0});
  p.push_back({"ob_Osn_Unit_Ob_Schtab",
               1450,
               450,
               {{"max_Toplivo", "8"},
                {"Toplivo", "8"},
                {"pp_AI", "2"},
                {"Cvet_Rassi_1", "9406556"},
                {"Cvet_Rassi_2", "5460819"}},
               0});
  p.push_back({"ob_IV_Obnovit", 80, 800, {}, 0});
  p.push_back({"ob_FZB_1", 200, 830, {}, 0});
  p.push_back({"ob_FZB_2", 320, 830, {}, 0});
  p.push_back({"ob_FZB_3", 440, 830, {}, 0});
  p.push_back({"ob_FZB_8", 1520, 830, {}, 0});
  p.push_back({"ob_FZB_7", 1520, 90, {}, 0});
  p.push_back({"ob_FZB_5", 1400, 90, {}, 0});
  return p;
}

}  // namespace

namespace battle_test {

HarnessOptions battle_options(uint64_t seed) {
  HarnessOptions o;
  o.seed = seed;
  o.registration = [](Registry& r) {
    register_game(r);
    // The real mission base makes its own button row; the stand-in does not.
    const bool real_mission = r.find("ob_Osn_Miss") != nullptr;
    for (int k = 1; k <= 5; ++k) {
      stand_in<ob_Test_Card>(r, "ob_Osn_IV_AT_" + std::to_string(k));
      stand_in<ob_Test_Card>(r, "ob_Osn_IV_Ob_" + std::to_string(k));
    }
    for (const char* e : {"ob_Effekt_D", "ob_Effekt_D_Inf", "ob_Effekt_UB", "ob_Effekt_Taim_XD"})
      stand_in<ob_Test_Effect>(r, e);
    stand_in<ob_Test_Division>(r, "ob_Osn_Shtab");
    stand_in<ob_Test_Marker>(r, "ob_Osn_Znach_G_Un");
    stand_in<ob_Test_Marker>(r, "ob_Osn_Znach_At_Un");
    stand_in<ob_Test_Mission>(r, "ob_Osn_Miss");
    RoomDef room;
    room.name = kRoom;
    room.background_colour = 2969403;
    room.placements = battle_placements();
    for (int k = 1; k <= 5; ++k) {
      room.placements.push_back({"ob_Osn_IV_AT_" + std::to_string(k), -500, -500, {}, 0});
      room.placements.push_back({"ob_Osn_IV_Ob_" + std::to_string(k), -500, -500, {}, 0});
    }
    r.add_room(room);
    // A mission battle: the mission object first, no HQs and no statistics.
    RoomDef mission;
    mission.name = kMissionRoom;
    mission.background_colour = 2969403;
    mission.placements.push_back({"ob_Osn_Miss",
                                  0,
                                  0,
                                  {{"Cvet_Rassi_1", "111"},
                                   {"Cvet_Rassi_2", "222"},
                                   {"Cvet_Rassi_1AI", "333"},
                                   {"Cvet_Rassi_2AI", "444"},
                                   {"Celi_Miss_1", "20"}},
                                  0});
    for (const Placement& p : battle_placements()) {
      const bool button = p.type.rfind("ob_FZB_", 0) == 0 || p.type == "ob_IV_Obnovit";
      if (p.type == "ob_Statist_Boia" || p.type.find("Schtab") != std::string::npos ||
          p.type == "ob_FZB_5" || (button && real_mission))
        continue;
      mission.placements.push_back(p);
    }
    r.add_room(mission);
  };
  return o;
}

Battle::Battle(const std::string& room, uint64_t seed) : Battle(battle_options(seed), room) {}

Battle::Battle(HarnessOptions options, const std::string& room) : h(std::move(options)) {
  if (!w().first<ob_Parametri_Games_Sxvatka>()) w().create<ob_Parametri_Games_Sxvatka>(0, 0);
  if (!h.room(room)) std::abort();
}

ob_Osn_Units& Battle::land(int side, int col, int row, const UnitSpec& s) {
  const double x = hex_x(col, row), y = hex_y(row);
  ob_Osn_Units* u = side == 1 ? static_cast<ob_Osn_Units*>(w().create<ob_Unit_At>(x, y))
                              : static_cast<ob_Osn_Units*>(w().create<ob_Unit_Ob>(x, y));
  battle::arm_unit(*u, {s.klass, s.arta, s.atak, s.bb, s.vistr, s.hp, s.bron, s.skor});
  u->opit = s.opit;
  u->Skil_1 = s.skil_1;
  u->Skil_2 = s.skil_2;
  (side == 1 ? u->iden_At : u->iden_Ob) = s.card;
  return *u;
}

int Battle::settle(int limit) {
  int n = 0;
  while (n < limit && battle::input_lock(w()) > 0) {
    h.frames(1);
    ++n;
  }
  return n;
}

void Battle::tap_end_turn() {
  const ob_FZB_8& b = end_turn();
  h.tap(b.xto, b.yto);
}

int Battle::card_count(int side, int card) {
  Instance* c =
      w().first(std::string(side == 1 ? "ob_Osn_IV_AT_" : "ob_Osn_IV_Ob_") + std::to_string(card));
  if (!c) return -1;
  const auto v = get_field(*c, "Kollich");
  return v ? std::atoi(v->c_str()) : -1;
}

}  // namespace battle_test
