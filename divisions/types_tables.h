#pragma once
// The player's division types: which unit classes each template cell accepts by kind and type
// level (Cell_Class_Access), and the icons the improvement screen shows for each level. Both are
// data files beside this subsystem, read and checked once.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace divisions {

inline constexpr int kTypeLevels = 4;  // Division_Type_Level 1 to 4
inline constexpr int kMaxCells = 5;

// Cells of a template of a kind: the rear kind has five, the others four.
inline constexpr int cells_of_kind(int kind) { return kind == 2 ? 5 : 4; }

// [kind - 1][level - 1][cell - 1]: class numbers, in the file's order.
using ClassGrid = std::array<std::array<std::array<std::vector<int>, kMaxCells>, kTypeLevels>, 4>;

struct TypeTableParse {
  ClassGrid grid{};
  std::vector<std::string> problems;
};

// A line: kind word (infantry, rear, armored, shock), level, then the cells separated by "|",
// each a list of class numbers 1 to 11 or "-" for none. max_per_cell limits a cell's list (0
// none); every kind and level must be there once.
TypeTableParse parse_type_table(std::string_view text, std::string_view file_name,
                                int max_per_cell);

// The classes a cell accepts; empty outside the table.
const std::vector<int>& cell_access(int kind, int level, int cell);
// The icons the improvement screen shows for a cell at a level (at most three; empty for none).
const std::vector<int>& level_icons(int kind, int level, int cell);

// Every class a cell of the access grid accepts at one level and no longer at the next, one line
// each ("file: infantry cell 2 loses class 3 at level 4"); empty when none is lost.
std::vector<std::string> classes_lost(const ClassGrid& access, std::string_view file_name);

// Every problem of the two files, with the rule that a higher level keeps every class a lower
// one accepts; empty when sound (a start-up check).
std::vector<std::string> check_type_tables();

}  // namespace divisions
