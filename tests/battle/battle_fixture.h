#pragma once
// A small battle on a fixture field: five columns by five rows of grass hexes, the turn-state
// objects, the statistics and both battle HQs, in the whole game.
#include <string>

#include "battle/units.h"
#include "battle_control/turn_state.h"
#include "tests/harness.h"

namespace battle_test {

inline constexpr const char* kRoom = "rm_Test_Boia";
inline constexpr const char* kMissionRoom = "rm_Test_Boia_Miss";

// Centre of fixture hex (col, row): odd rows are shifted half a hex east.
inline double hex_x(int col, int row) { return 380 + 210 * col + 105 * (row % 2); }
inline double hex_y(int row) { return 170 + 140 * row; }

struct UnitSpec {
  int klass = 7, atak = 3, bb = 1, vistr = 2, hp = 7, bron = 2, skor = 2, opit = 10;
  int skil_1 = 0, skil_2 = 0, arta = 0;
  int card = 1;
};

stalvorn::HarnessOptions battle_options(uint64_t seed = 1);

class Battle {
 public:
  explicit Battle(const std::string& room = kRoom, uint64_t seed = 1);
  // With a registration of the caller's own (battle_options' with more, say).
  Battle(stalvorn::HarnessOptions options, const std::string& room);
  stalvorn::Harness h;
  stalvorn::World& w() { return h.world(); }
  ob_IV_Obnovit& hub() { return *w().first<ob_IV_Obnovit>(); }
  ob_FZB_7& rounds() { return *w().first<ob_FZB_7>(); }
  ob_FZB_5& experience() { return *w().first<ob_FZB_5>(); }
  ob_FZB_8& end_turn() { return *w().first<ob_FZB_8>(); }
  ob_Osn_Unit_At_Schtab& hq_at() { return *w().first<ob_Osn_Unit_At_Schtab>(); }
  ob_Osn_Unit_Ob_Schtab& hq_ob() { return *w().first<ob_Osn_Unit_Ob_Schtab>(); }
  // A unit landed as a card (or a mission model) does: created, then its model data written.
  ob_Osn_Units& land(int side, int col, int row, const UnitSpec& s = {});
  // Runs frames until the battle lock is 0 (at most `limit`); returns the frames run.
  int settle(int limit = 200);
  // Presses End Turn as the human does, at the button's screen place.
  void tap_end_turn();
  // The count of a unit card.
  int card_count(int side, int card);
};

}  // namespace battle_test
