/*
 * Checks that each nation's arena room is complete and playable, and returns the faults as text. A
 * room is read from its definition, without creating its objects: fixed objects are counted by
 * type, then every research card is mapped to an era, row and column. Faults are collected rather
 * than stopping the check, so one run reports as many as it can. The last test compares the
 * starting points with the price of the first four cards.
 */
#include "arena/rooms_check.h"

#include <cstdlib>
#include <map>

#include "catalogue/board.h"
#include "catalogue/model_table.h"
#include "catalogue/models.h"

namespace arena {

namespace {

// The objects of an arena room that read one another without testing for existence.
constexpr const char* kSingles[] = {"ob_OA_VBOI",    "ob_OA_Epoxa",  "Ob_Kontrol_Ressurs",
                                    "ob_ZIsl_Arxiv", "ob_OA_Load",   "ob_OA_1",
                                    "ob_OA_2",       "ob_OA_3",      "ob_OA_4",
                                    "ob_OA_Shtab",   "ob_OA_Effekt", "ob_OA_Status"};

// The comparison is exact: a card even slightly off a column gives -1 and is reported as standing
// on no node.
int column_of(double x) {
  for (int i = 0; i < 4; ++i)
    if (x == board::kColumns[i]) return i;
  return -1;
}

}  // namespace

std::vector<std::string> check_arena_room(const stalvorn::Registry& r,
                                          const stalvorn::RoomDef& room, int nation) {
  std::vector<std::string> out;
  auto fault = [&](const std::string& s) { out.push_back(room.name + ": " + s); };
  if (!room.persistent) fault("an arena room must keep its state (@persistent)");
  if (room.height < 4 * board::kPage) fault("the room must hold four era pages");

  std::map<std::string, int> counts;
  for (const auto& p : room.placements) ++counts[p.type];
  // An absent type reads as 0 from the map, so missing and duplicate objects are both caught here.
  for (const char* t : kSingles)
    if (counts[t] != 1) fault(std::string("needs exactly one ") + t);

  const stalvorn::TypeInfo* card_type = r.find("ob_Osn_Nauka");
  const auto& models = catalogue::unit_models();
  // node[era][row][column]: the model standing there.
  int node[4][2][4] = {};
  int first_row_cost = 0;
  for (const auto& p : room.placements) {
    const stalvorn::TypeInfo* t = r.find(p.type);
    // Anything not derived from the card type is skipped. If that type is not registered, no card
    // passes and every node is reported empty.
    if (!t || !card_type || !t->is_a(*card_type)) continue;
    const std::string where = p.type + " line " + std::to_string(p.line);
    const catalogue::UnitModelRecord* m = catalogue::find_model(models, t->number);
    if (!m || m->Stor_un_miss != nation) {
      fault(where + " is not a model of the room's nation");
      // A rejected card does not fill its node, so the same mistake also shows up below as an
      // empty node.
      continue;
    }
    // Each era takes one page of height: y = 2 * kPage + kRows[1] gives page 2, top kRows[1] and
    // row 0.
    const int page = static_cast<int>(p.y) / board::kPage;
    const double top = p.y - page * board::kPage;
    // Row 0 is kRows[1], the lower row whose cost is summed below; the indexes are reversed on
    // purpose.
    const int row = top == board::kRows[1] ? 0 : top == board::kRows[0] ? 1 : -1;
    const int column = column_of(p.x);
    if (page < 0 || page > 3 || row < 0 || column < 0) {
      fault(where + " stands on no research node");
      continue;
    }
    // Pages count from 0 and eras from 1, so page 2 must hold models of era 3.
    if (board::model_era(nation, m->id) != page + 1) fault(where + " belongs to another era");
    if (node[page][row][column] != 0) fault(where + " shares its node");
    node[page][row][column] = m->id;
    if (page == 0 && row == 0) first_row_cost += catalogue::derive(*m, true).opit;
  }
  for (int e = 0; e < 4; ++e)
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < 4; ++c)
        if (node[e][row][c] == 0)
          fault("era " + std::to_string(e + 1) + " has an empty node in column " +
                std::to_string(c + 1));

  // BATTLE needs a model in every column: a new ladder must afford the first era's lower row.
  int start = 0;
  // The starting points are read from the field text in the room; an absent or non-numeric value
  // counts as 0.
  for (const auto& p : room.placements)
    if (p.type == "Ob_Kontrol_Ressurs")
      for (const auto& [k, v] : p.fields)
        if (k == "Nauk_Ig_1") start = std::atoi(v.c_str());
  if (start < first_row_cost)
    fault("starts with " + std::to_string(start) + " points; the first era's lower row costs " +
          std::to_string(first_row_cost));
  return out;
}

std::vector<std::string> check_arena_rooms(const stalvorn::Registry& r) {
  std::vector<std::string> out;
  for (int n = 1; n <= 5; ++n) {
    const char* name = kArenaRooms[n - 1];
    const stalvorn::RoomDef* room = r.room(name);
    if (!room) {
      // A missing room is one fault, and the remaining nations are still checked.
      out.push_back(std::string("arena/rooms/") + name + ".room is missing");
      continue;
    }
    for (std::string& f : check_arena_room(r, *room, n)) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace arena
