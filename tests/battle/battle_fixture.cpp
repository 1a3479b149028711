/*
 * Builds the small battlefields that the battle tests play on and gives those tests a few ways to
 * act on them. battle_options hands the harness a callback that registers the game and then two
 * rooms, a plain battle and a mission, both made from one list of placements. A Battle starts the
 * harness with these options, makes sure a match record exists and enters the room. Tests then
 * land units, let the input lock run out with settle, and end turns by tapping the button.
 */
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

std::vector<Placement> battle_placements() {
  std::vector<Placement> p;
  // A field of five by five hexes: columns 0 and 1 are of one type and the other three of the
  // second, 10 and 15 tiles.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      p.push_back({col < 2 ? "ob_Teksyra_A" : "ob_Teksyra_B",
                   battle_test::hex_x(col, row),
                   battle_test::hex_y(row),
                   {{"osn_Fon_KT", "0"}},
                   0});
  p.push_back({"ob_Disk_Miss", 800, 450, {}, 0});
  p.push_back({"ob_Statist_Boia", 25, 25, {}, 0});
  // The two headquarters stand at opposite ends of the field, each with Toplivo equal to its own
  // max_Toplivo: 12 here and 8 on the other side.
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

// The rooms are built inside the callback, so they exist only once the harness calls it. The
// game's own types are registered first, because the placements refer to them by name.
HarnessOptions battle_options(uint64_t seed) {
  HarnessOptions o;
  o.seed = seed;
  o.registration = [](Registry& r) {
    register_game(r);
    RoomDef room;
    room.name = kRoom;
    room.background_colour = 2969403;
    room.placements = battle_placements();
    // Five card objects for each side, parked off the screen. card_count finds them by these same
    // names, so the numbering from 1 has to stay.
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
    // What passes this filter is the 25 tiles and ob_Disk_Miss.
    for (const Placement& p : battle_placements()) {
      // The mission base makes its own button row.
      const bool button = p.type.rfind("ob_FZB_", 0) == 0 || p.type == "ob_IV_Obnovit";
      if (p.type == "ob_Statist_Boia" || p.type.find("Schtab") != std::string::npos || button)
        continue;
      mission.placements.push_back(p);
    }
    r.add_room(mission);
  };
  return o;
}

Battle::Battle(const std::string& room, uint64_t seed) : Battle(battle_options(seed), room) {}

Battle::Battle(HarnessOptions options, const std::string& room) : h(std::move(options)) {
  // The record is made before the room is entered, so it is already there when the room's objects
  // start. One that exists is kept.
  if (!w().first<ob_Parametri_Games_Sxvatka>()) w().create<ob_Parametri_Games_Sxvatka>(0, 0);
  // A constructor has no result to report and cannot use ASSERT, so a room that cannot be entered
  // ends the whole test program.
  if (!h.room(room)) std::abort();
}

// Puts a unit straight onto a hex. Side 1 gives an ob_Unit_At and any other number an ob_Unit_Ob.
// The world owns the unit, so the reference is good only while the unit lives there.
ob_Osn_Units& Battle::land(int side, int col, int row, const UnitSpec& s) {
  const double x = hex_x(col, row), y = hex_y(row);
  ob_Osn_Units* u = side == 1 ? static_cast<ob_Osn_Units*>(w().create<ob_Unit_At>(x, y))
                              : static_cast<ob_Osn_Units*>(w().create<ob_Unit_Ob>(x, y));
  // The values are matched by position, so their order has to follow the fields of the type
  // arm_unit takes. Experience and skills are written after the call, so they stand whatever it
  // sets.
  battle::arm_unit(*u, {s.klass, s.arta, s.atak, s.bb, s.vistr, s.hp, s.bron, s.skor});
  u->opit = s.opit;
  u->Skil_1 = s.skil_1;
  u->Skil_2 = s.skil_2;
  (side == 1 ? u->iden_At : u->iden_Ob) = s.card;
  return *u;
}

// Runs frames until the input lock is gone and returns how many it took. The lock is checked
// before each frame, so an unlocked battle gives 0. A result equal to limit can mean that the
// battle is still locked.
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

// Returns -1 when the card object or its Kollich field is missing, which keeps that apart from a
// card with none left. card_count(2, 3) looks for ob_Osn_IV_Ob_3.
int Battle::card_count(int side, int card) {
  Instance* c =
      w().first(std::string(side == 1 ? "ob_Osn_IV_AT_" : "ob_Osn_IV_Ob_") + std::to_string(card));
  if (!c) return -1;
  const auto v = get_field(*c, "Kollich");
  return v ? std::atoi(v->c_str()) : -1;
}

}  // namespace battle_test
