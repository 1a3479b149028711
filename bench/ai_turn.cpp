// ai_turn [TURNS]: the battle computer's cost on a full field of 2 x 25 units: the longest single
// frame of a computer turn (logic only) and the logic of a whole computer turn, for each of
// TURNS turns (the other side hands its turn over at once), with where the turn's frames went.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/register.h"
#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/turn_state.h"
#include "catalogue/models.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

constexpr int kCols = 12, kRows = 9, kUnitsPerSide = 25;

// A field of 108 ground hexes, the battle's objects and both HQs.
void field(Registry& r) {
  register_game(r);
  RoomDef room;
  room.name = "rm_Bench_Battle";
  room.width = 2600;
  room.height = 1400;
  auto put = [&](const char* type, double x, double y) {
    Placement p;
    p.type = type;
    p.x = x;
    p.y = y;
    room.placements.push_back(p);
  };
  put("ob_Sistem", 0, 0);
  put("ob_IV_Obnovit", 1490, 700);
  put("ob_FZB_8", 1490, 820);
  put("ob_FZB_7", -300, -300);
  put("ob_FZB_5", -300, -300);
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col)
      put("ob_Teksyra_A", 70 + 210 * col + (row % 2) * 105, 110 + 140 * row);
  put("ob_Osn_Unit_At_Schtab", 70, 670);
  put("ob_Osn_Unit_Ob_Schtab", 70 + 210 * (kCols - 1), 670);
  r.add_room(room);
}

void place_units(World& w) {
  std::vector<const catalogue::UnitModelRecord*> models[3];
  for (const auto& m : catalogue::unit_models())
    if (m.Klass >= 1 && m.Klass <= 11 && (m.Stor_un_miss == 1 || m.Stor_un_miss == 2))
      models[m.Stor_un_miss].push_back(&m);
  for (int side : {1, 2}) {
    int placed = 0;
    for (int row = 0; row < kRows && placed < kUnitsPerSide; ++row)
      for (int k = 0; k < 4 && placed < kUnitsPerSide; ++k) {
        const int col = side == 1 ? 1 + k : kCols - 2 - k;
        const double x = 70 + 210 * col + (row % 2) * 105, y = 110 + 140 * row;
        const auto& m = *models[side][static_cast<size_t>(placed * 7) % models[side].size()];
        ob_Osn_Units* u = side == 1 ? static_cast<ob_Osn_Units*>(w.create<ob_Unit_At>(x, y))
                                    : static_cast<ob_Osn_Units*>(w.create<ob_Unit_Ob>(x, y));
        battle::arm_unit(*u, {m.Klass, m.Arta, m.Atak, m.BB, m.Vistr, m.HP, m.Bron, m.Skor});
        u->Skil_1 = m.Skil_1;
        u->Skil_2 = m.Skil_2;
        u->opit = m.opit;
        u->Name_Un_Ru = m.Name_Un_Ru;
        u->Name_Un_En = m.Name_Un_En;
        ++placed;
      }
  }
}

// Where a frame of the computer's turn went: the input lock held (a move or an attack under
// way), the move probe or the attack cursor out, else the turn's phase (1 the deploy step, 2 and
// 3 the tokens raised, 4 the actions) and, in phase 4, the action controller's phase.
std::string phase(World& w) {
  if (battle::input_lock(w) > 0) return "input lock";
  if (w.count<ob_Michonok>() > 0) return "move probe";
  if (w.count<ob_Atak_AI>() > 0) return "attack cursor";
  const auto* ai = w.first<ob_Osn_AI_ZB>();
  if (!ai) return "no computer";
  if (ai->Osn_posl_deist != 4) return "turn phase " + std::to_string(ai->Osn_posl_deist);
  const auto* k = w.first<ob_Kont_AI_2_Go>();
  return "actions, controller phase " + std::to_string(k ? k->Faza_Deistvie : -1);
}

}  // namespace

int main(int argc, char** argv) {
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  HarnessOptions o;
  o.registration = field;
  o.start = false;
  Harness h(o);
  if (!h.room("rm_Bench_Battle")) return 1;
  World& w = h.world();
  place_units(w);
  h.frames(10);
  w.create<ob_AI_Obor>(0, 0);
  std::printf("ai_turn: %d units a side on %d hexes, the computer plays side 2\n", kUnitsPerSide,
              kCols * kRows);
  for (int t = 0; t < turns; ++t) {
    // Side 1 hands its turn over at once.
    if (ob_FZB_8* end = w.first<ob_FZB_8>()) end->Signal_AI = 1;
    int guard = 0;
    while (battle::side_to_move(w) == 1 && guard++ < 100) h.frames(1);
    double longest = 0, total = 0;
    int frames = 0;
    std::map<std::string, int> where;
    while (battle::side_to_move(w) == 2 && frames < 50000) {
      h.frames(1);
      const double ms = w.last_cost().update_ms;
      longest = std::max(longest, ms);
      total += ms;
      ++frames;
      ++where[phase(w)];
    }
    std::printf(
        "turn %d: %d frames, longest frame %.3f ms logic, whole turn %.1f ms logic, "
        "%d + %d units left\n",
        t + 1, frames, longest, total, w.count<ob_Unit_At>(), w.count<ob_Unit_Ob>());
    for (const auto& [what, n] : where) std::printf("      %-34s %5d\n", what.c_str(), n);
    if (battle::battle_end_phase(w) > 0) break;
  }
  return 0;
}
