#pragma once
// An arena room through the harness: the whole game, entered the way the main menu does it
// (the carrier, then the nation's room).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/register.h"
#include "arena/ladder.h"
#include "arena/ladder_rules.h"
#include "arena/launcher.h"
#include "arena/panels.h"
#include "arena/rooms_check.h"
#include "catalogue/board.h"
#include "catalogue/cards.h"
#include "divisions/division.h"
#include "platform/files.h"
#include "shell/settings.h"
#include "tests/harness.h"

namespace arena_fixture {

using namespace stalvorn;

// Where the player taps a board node of the visible page: column 1 to 4, row 'A' (lower) or
// 'B' (upper).
inline double node_x(int column) { return board::kColumns[column - 1] + 125; }
inline double node_y(char row) { return (row == 'A' ? board::kRows[1] : board::kRows[0]) + 110; }

struct Arena {
  Harness h;
  // file: the nation's ladder file as it stands before the room is entered.
  explicit Arena(int nation = 1, int load = 0, std::optional<arena::LadderFile> file = {},
                 HarnessOptions o = {})
      : h(o) {
    if (file) write_ladder(*file, nation);
    enter(nation, load);
  }
  // As the main menu does it: the carrier, then the nation's room.
  void enter(int nation, int load) {
    World& w = h.world();
    auto* carrier = w.create<ob_arena_Sist>(0, 0);
    carrier->Storona = nation;
    carrier->Load = load;
    EXPECT_TRUE(h.room(arena::kArenaRooms[nation - 1]));
    h.set("ob_Sistem", "Audio", "0");
    h.frames(3);
  }
  World& w() { return h.world(); }
  ob_OA_VBOI* hub() { return w().first<ob_OA_VBOI>(); }
  ob_OA_Epoxa* era() { return w().first<ob_OA_Epoxa>(); }
  Ob_Kontrol_Ressurs* points() { return w().first<Ob_Kontrol_Ressurs>(); }
  ob_Osn_Otrad_Arena* slot(int n) {
    const TypeInfo* t[] = {&ob_OA_1::static_type(), &ob_OA_2::static_type(),
                           &ob_OA_3::static_type(), &ob_OA_4::static_type()};
    return static_cast<ob_Osn_Otrad_Arena*>(w().first(*t[n - 1]));
  }
  // The card standing on a node of the visible page, nullptr when none.
  ob_Osn_VSENAUKI* card(int column, char row) {
    ob_Osn_VSENAUKI* found = nullptr;
    const double y = row == 'A' ? board::kRows[1] : board::kRows[0];
    w().each<ob_Osn_VSENAUKI>([&](ob_Osn_VSENAUKI& c) {
      if (c.x == board::kColumns[column - 1] && c.y == y) found = &c;
    });
    return found;
  }
  void tap_node(int column, char row) { h.tap(node_x(column), node_y(row)); }
  void tap_centre(Instance* i) {
    const Instance::Box b = i->box();
    h.tap((b.left + b.right) / 2 - w().view.x, (b.top + b.bottom) / 2 - w().view.y);
  }
  // Researches the lower row of the page and puts its four models into the slots.
  void fill_slots() {
    for (int c = 1; c <= 4; ++c) tap_node(c, 'A');
    for (int c = 1; c <= 4; ++c) tap_node(c, 'A');
  }
  ob_Parametri_Bistr_Boi* launcher() { return w().first<ob_Parametri_Bistr_Boi>(); }
  // The nation's ladder file as numbers; empty when none was written.
  std::vector<double> saved(int nation = 1) {
    auto text = w().files().read(arena::progress_file_name(nation));
    return text ? parse_numbers(*text) : std::vector<double>{};
  }
  void write_ladder(const arena::LadderFile& f, int nation = 1) {
    std::string text;
    for (double v : f.numbers()) text += format_number(v) + "\n";
    w().files().write_atomic(arena::progress_file_name(nation), text);
  }
  bool drew_text(const std::string& s) {
    for (const DrawCall& c : h.game().canvas().texts())
      if (c.what == s) return true;
    return false;
  }
  // The text drawn at a point in the frames recorded, if any.
  std::optional<std::string> text_at(double x, double y) {
    for (const DrawCall& c : h.game().canvas().texts())
      if (c.x == x && c.y == y) return c.what;
    return std::nullopt;
  }
};

// A ladder file as a continued ladder would find it, with sound check fields.
inline arena::LadderFile ladder(int stage, int battles, int era, int science, int left,
                                std::array<int, arena::kNodes> nodes = {}) {
  arena::LadderFile f;
  f.SAVE = 1;
  f.Issledov = left;
  f.TEAR = era;
  f.TOPB = science;
  const arena::CheckFields c = arena::check_fields(science);
  f.TOPA = c.TOPA;
  f.TOPC = c.TOPC;
  f.TOPD = c.TOPD;
  f.IU = nodes;
  f.N_Batl = stage;
  f.N_Batl_Tek = battles;
  return f;
}

}  // namespace arena_fixture
