// The rules a research room must keep, checked at start-up and by the tests.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/board.h"

namespace board {

namespace {

struct EraStarts {
  int nation;
  int first_id;  // first Unit_Model_Id of the nation's block
  int last_id;
  int era2, era3, era4;  // the infantry that opens each later era
};

// The nation blocks of Unit_Model_Id and the first model of eras II, III and IV in each.
constexpr EraStarts kEraStarts[5] = {
    {1, 160, 266, 173, 195, 225}, {2, 458, 575, 473, 489, 520}, {3, 577, 665, 593, 608, 630},
    {4, 269, 359, 284, 302, 324}, {5, 361, 456, 373, 391, 416},
};

// Names the card in a fault message by room, placement line, type and position. The coordinates
// are cut to whole numbers, so a card at y 412.5 is reported as 412.
std::string where(const stalvorn::RoomDef& room, const stalvorn::Placement& p) {
  return room.name + " line " + std::to_string(p.line) + " (" + p.type + " " +
         std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + ")";
}

// The match is exact: a card even a fraction of a pixel off a column does not count as standing in
// it.
bool is_column(double x) {
  for (int c : kColumns)
    if (x == c) return true;
  return false;
}

// Takes y measured from the top of the page and gives a zero-based row, or -1 when y is on none of
// the four.
int row_index(int y_in_page) {
  for (int i = 0; i < 4; ++i)
    if (y_in_page == kRows[i]) return i;
  return -1;
}

// Pages count from 1. The test for y below 0 comes first because integer division rounds towards
// zero, which would put a card just above the room on page 1; page 0 stands for no page.
int page_of(double y) { return y < 0 ? 0 : static_cast<int>(y) / kPage + 1; }

// True when a card of this height lies wholly between the paper column's left edge and the board's
// right edge and does not run over the foot of its page. A negative y is refused, whatever
// remainder it gives.
bool in_paper_column(const stalvorn::Placement& p, int height) {
  const int top = static_cast<int>(p.y) % kPage;
  return p.x >= kPaperColumn && p.x + kCardW <= kBoardRight && p.y >= 0 && top + height <= kPage;
}

}  // namespace

// The spot, 0 to 3, that a waiting model's mark takes on its prerequisite's card, or -1 when none
// is drawn. In the prerequisite's row, Dop_blok_obzor 0 and 1 give spots 0 and 1; in another row,
// 0 and 2 give spots 2 and 3. So value 1 has a spot only in the same row and value 2 only in a
// different one.
int mark_spot(bool same_row, int dop_blok_obzor) {
  if (same_row) return dop_blok_obzor == 0 ? 0 : dop_blok_obzor == 1 ? 1 : -1;
  return dop_blok_obzor == 0 ? 2 : dop_blok_obzor == 2 ? 3 : -1;
}

// Tests the newest era first, so the first start not above the id decides. For nation 1, id 200 is
// below 225 but not below 195, which gives era 3. An id outside the nation's block, such as 267,
// or an unknown nation gives 0.
int model_era(int nation, int model_id) {
  for (const EraStarts& e : kEraStarts) {
    if (e.nation != nation) continue;
    if (model_id < e.first_id || model_id > e.last_id) return 0;
    if (model_id >= e.era4) return 4;
    if (model_id >= e.era3) return 3;
    if (model_id >= e.era2) return 2;
    return 1;
  }
  return 0;
}

// Groups the classes as the board's rows do: families 0 and 1 have a row each, 2 and 3 share the
// two lower rows. A class that gives -1 is not researchable here, and its model is left out of the
// check.
int class_family(int klass) {
  if (klass >= 1 && klass <= 5) return 0;
  if (klass == 6 || klass == 7) return 1;
  if (klass == 8 || klass == 9) return 2;
  if (klass == 10 || klass == 11) return 3;
  return -1;
}

// Collects every fault it finds instead of stopping at the first; an empty result means the room
// keeps the rules. It first sorts placements into models and controls, then checks places, then
// marks, rows and controls, each pass reading the maps filled before it. Those maps point into
// room and rows, so neither may change during the call.
std::vector<std::string> check_research_room(const stalvorn::RoomDef& room, int nation,
                                             const std::vector<catalogue::UnitModelRecord>& rows) {
  std::vector<std::string> out;
  auto fault = [&](const std::string& s) { out.push_back(s); };
  if (!room.persistent) fault(room.name + ": a research room must keep its state (@persistent)");
  if (room.height < 4 * kPage) fault(room.name + ": the room must hold four era pages");

  std::map<std::string, const catalogue::UnitModelRecord*, std::less<>> models;
  for (const auto& r : rows) {
    if (r.Stor_un_miss == nation && class_family(r.Klass) >= 0) models[r.type_name] = &r;
  }

  struct Placed {
    const stalvorn::Placement* p;
    const catalogue::UnitModelRecord* r;
  };
  // The first card of a model is the one kept; a second is reported and takes no part in the later
  // passes.
  std::map<int, Placed> placed;  // by Unit_Model_Id
  std::map<std::string, std::vector<const stalvorn::Placement*>, std::less<>> controls;
  const std::set<std::string, std::less<>> control_types = {
      "ob_Otschet_Mest", "ob_Epoxa_II",        "ob_Epoxa_III",      "ob_Epoxa_IV",
      "ob_ZIsl_Arxiv",   "Ob_Kontrol_Ressurs", "ob_NazadIiz_Issled"};

  for (const stalvorn::Placement& p : room.placements) {
    if (p.type == "ob_Nauka_Ryady") continue;  // captions only
    if (control_types.count(p.type)) {
      controls[p.type].push_back(&p);
      continue;
    }
    auto it = models.find(p.type);
    if (it == models.end()) {
      fault(where(room, p) + ": not a researchable model of this nation nor a board control");
      continue;
    }
    const catalogue::UnitModelRecord* r = it->second;
    if (placed.count(r->id)) {
      fault(where(room, p) + ": the model stands twice");
      continue;
    }
    placed[r->id] = {&p, r};
  }
  for (const auto& [name, r] : models)
    if (!placed.count(r->id)) fault(room.name + ": " + name + " is missing");

  // Pages, rows and places. A model with a prerequisite stands on its prerequisite's page (a few
  // models the catalogue appends after its newest era belong to an early one), the others on
  // the page of their era.
  std::map<std::pair<int, int>, std::set<int>> families;  // (page, row) -> families on the board
  std::map<std::pair<int, int>, std::set<double>> board_x, wait_x;
  // Follows Blok_Issled up through the models on this board and judges the era by the last one
  // reached. For nation 1, model 260 alone belongs to era 4, but with a placed prerequisite 170
  // that has none itself it is wanted on page 1. The limit of 600 steps ends the walk if
  // prerequisites form a circle. The caller passes why empty, and it stays so until a step is
  // taken.
  auto page_wanted = [&](int id, std::string& why) {
    int steps = 0;
    for (auto it = placed.find(id); it != placed.end() && steps < 600; ++steps) {
      auto pre = placed.find(it->second.r->Blok_Issled);
      if (it->second.r->Blok_Issled == 0 || pre == placed.end()) break;
      it = pre;
      id = it->first;
      why = "its prerequisite stands on page ";
    }
    if (why.empty()) why = "its era is ";
    return model_era(nation, id);
  };
  for (const auto& [id, pl] : placed) {
    const stalvorn::Placement& p = *pl.p;
    const int page = page_of(p.y);
    std::string why;
    const int wanted = page_wanted(id, why);
    // A card on the wrong page gets this one fault and is left out of the row and column records,
    // so it cannot cause further faults there.
    if (page != wanted) {
      fault(where(room, p) + ": stands on page " + std::to_string(page) + ", " + why +
            std::to_string(wanted));
      continue;
    }
    const int row = row_index(static_cast<int>(p.y) - kPage * (page - 1));
    // The row was looked up with the fraction of y cut off, so a fractional y has to be refused
    // separately.
    if (row < 0 || p.y != static_cast<int>(p.y)) {
      fault(where(room, p) + ": not on a row of its page");
      continue;
    }
    if (is_column(p.x)) {
      // Waiting cards may stand in any row: the row decides where their mark is drawn.
      families[{page, row}].insert(class_family(pl.r->Klass));
      if (!board_x[{page, row}].insert(p.x).second) fault(where(room, p) + ": the place is taken");
    } else if (p.x > kBoardRight) {
      // Two waiting cards may share an x only in different rows or on different pages.
      if (!wait_x[{page, row}].insert(p.x).second)
        fault(where(room, p) + ": another card waits at the same distance in this row");
    } else {
      fault(where(room, p) + ": neither in a board column nor waiting right of x 1600");
    }
    if (pl.r->Blok_Issled != 0 && !placed.count(pl.r->Blok_Issled))
      fault(where(room, p) + ": its prerequisite is not on this board");
  }

  // The tree view announces every waiting model on its prerequisite's card, each at a spot of
  // its own; a model may stand on the board beside its prerequisite only where every spot its
  // kind could take is used by a waiting sibling.
  std::map<std::pair<int, int>, const stalvorn::Placement*> spot_of;  // (prerequisite, spot)
  // Cards on the board beside their prerequisite are set aside here, because whether they may
  // stand there is known only once every waiting card has claimed its spot.
  std::vector<std::pair<const stalvorn::Placement*, const catalogue::UnitModelRecord*>> on_board;
  for (const auto& [id, pl] : placed) {
    auto pre = placed.find(pl.r->Blok_Issled);
    if (pl.r->Blok_Issled == 0 || pre == placed.end()) continue;
    const stalvorn::Placement& p = *pl.p;
    if (page_of(pre->second.p->y) != page_of(p.y)) continue;
    if (p.x <= kBoardRight) {
      on_board.emplace_back(&p, pl.r);
      continue;
    }
    const int spot = mark_spot(pre->second.p->y == p.y, pl.r->Dop_blok_obzor);
    if (spot < 0) {
      fault(where(room, p) + ": in this row its Dop_blok_obzor draws no mark on its prerequisite");
      continue;
    }
    // emplace keeps the first card to claim a spot, so a later one is reported against it by name.
    auto [at, fresh] = spot_of.emplace(std::pair{pl.r->Blok_Issled, spot}, &p);
    if (!fresh)
      fault(where(room, p) + ": its mark falls on the spot of " + at->second->type +
            " on its prerequisite");
  }
  for (const auto& [p, r] : on_board) {
    bool spot_free = false;
    // Tries the spot in the prerequisite's row and the one in another row. A model with
    // Dop_blok_obzor 0 may stay on the board only if spots 0 and 2 are both taken; with 1, spot 1
    // alone decides.
    for (bool same_row : {true, false}) {
      const int spot = mark_spot(same_row, r->Dop_blok_obzor);
      spot_free = spot_free || (spot >= 0 && !spot_of.count({r->Blok_Issled, spot}));
    }
    if (spot_free)
      fault(where(room, *p) +
            ": its prerequisite is on this page, so it must wait right of x 1600");
  }
  for (const auto& [key, fams] : families) {
    const std::string at =
        room.name + " page " + std::to_string(key.first) + " row " + std::to_string(key.second + 1);
    if (fams.size() > 1) {
      fault(at + ": mixes class families");
      continue;
    }
    const int fam = *fams.begin();
    // Rows are zero-based here: row 0 must hold family 0 and row 1 family 1, while rows 2 and 3
    // take family 2 or 3 in either order.
    const bool ok = key.second <= 1 ? fam == key.second : fam >= 2;
    if (!ok) fault(at + ": holds the wrong class family");
    // Compared from row 2 only, so a pair of equal rows is reported once.
    if (key.second == 2) {
      auto other = families.find({key.first, 3});
      if (other != families.end() && other->second == fams)
        fault(at + ": rows 3 and 4 hold the same family");
    }
  }
  for (const auto& [key, xs] : board_x)
    if (xs.size() > 5)
      fault(room.name + " page " + std::to_string(key.first) + ": more than five cards in a row");

  // Controls: one of each, the era cards on the page before the era they open, the papers in the
  // right-hand column of the first page.
  for (const std::string& t : control_types) {
    auto it = controls.find(t);
    if (it == controls.end() || it->second.size() != 1) {
      fault(room.name + ": needs exactly one " + t);
      continue;
    }
    const stalvorn::Placement& p = *it->second.front();
    if (t == "ob_Otschet_Mest") continue;
    // Everything but the era cards for III and IV belongs on page 1. The ob_Otschet_Mest control
    // was passed over above, as only its count matters.
    const int era_page = t == "ob_Epoxa_II"    ? 1
                         : t == "ob_Epoxa_III" ? 2
                         : t == "ob_Epoxa_IV"  ? 3
                                               : 1;
    const bool era_card = t.rfind("ob_Epoxa_", 0) == 0;
    if (page_of(p.y) != era_page)
      fault(where(room, p) + ": must stand on page " + std::to_string(era_page));
    if (!in_paper_column(p, era_card ? kCardH : 200))
      fault(where(room, p) + ": must stand in the right-hand column of its page");
  }
  // The papers and the first era card must not cover one another.
  std::vector<const stalvorn::Placement*> column;
  // A control that is missing or doubled was already reported and is left out here.
  for (const char* t :
       {"ob_Epoxa_II", "ob_ZIsl_Arxiv", "Ob_Kontrol_Ressurs", "ob_NazadIiz_Issled"}) {
    auto it = controls.find(t);
    if (it != controls.end() && it->second.size() == 1) column.push_back(it->second.front());
  }
  for (size_t i = 0; i < column.size(); ++i)
    for (size_t j = i + 1; j < column.size(); ++j) {
      const double hi = column[i]->type == "ob_Epoxa_II" ? kCardH : 200;
      const double hj = column[j]->type == "ob_Epoxa_II" ? kCardH : 200;
      // Only the vertical spans are compared, and touching edges are allowed: papers at y 100 and
      // 300, each 200 high, do not overlap because 300 is not below 300.
      if (column[i]->y < column[j]->y + hj && column[j]->y < column[i]->y + hi)
        fault(where(room, *column[i]) + ": covers " + column[j]->type);
    }
  return out;
}

// Nation n is checked against kRooms[n - 1], so the order of kRooms must follow the nation
// numbers. A room that is not registered is reported and skipped, and the others are still
// checked.
std::vector<std::string> check_research_rooms(const stalvorn::Registry& r,
                                              const std::vector<catalogue::UnitModelRecord>& rows) {
  std::vector<std::string> out;
  if (rows.empty()) out.push_back("the unit-model table is not loaded");
  for (int n = 1; n <= 5; ++n) {
    const stalvorn::RoomDef* room = r.room(kRooms[n - 1]);
    if (!room) {
      out.push_back(std::string(kRooms[n - 1]) + " is not registered");
      continue;
    }
    for (auto& p : check_research_room(*room, n, rows)) out.push_back(std::move(p));
  }
  return out;
}

}  // namespace board
