/*
 * Serves two text tables that give each division kind, type level and template cell a list of unit
 * class numbers: one for what a cell accepts, one for the icons shown. Each file is parsed on its
 * first use and then kept for the whole run, so a lookup costs three index steps. Parsing never
 * stops at a bad line; it notes a problem and goes on, and what did parse can still be looked up.
 * check_type_tables gathers those problems and, when there are none, compares each level with the
 * one below it.
 */
#include "divisions/types_tables.h"

#include <algorithm>

#include "platform/resources.h"
#include "platform/text_words.h"

namespace divisions {

namespace {

constexpr const char* kAccessPath = "divisions/data/cell_access.txt";
constexpr const char* kIconsPath = "divisions/data/level_tables.txt";
constexpr const char* kKindWords[4] = {"infantry", "rear", "armored", "shock"};

int kind_of_word(std::string_view w) {
  for (int k = 0; k < 4; ++k)
    if (w == kKindWords[k]) return k + 1;
  return 0;
}

// A missing file becomes a parse with one problem and an empty grid, so later lookups return empty
// lists and the check still names the path.
TypeTableParse read(const char* path, int max_per_cell) {
  const auto text = stalvorn::resource(path);
  if (!text) {
    TypeTableParse t;
    t.problems.push_back(std::string(path) + ": missing");
    return t;
  }
  return parse_type_table(*text, path, max_per_cell);
}

const TypeTableParse& access_table() {
  static const TypeTableParse t = read(kAccessPath, 0);
  return t;
}

const TypeTableParse& icons_table() {
  static const TypeTableParse t = read(kIconsPath, 3);
  return t;
}

// Returns a reference, so out-of-range requests share one static empty list. The grid has five
// slots for every kind, but the bound is cells_of_kind: cell 5 is valid for kind 2 and empty for
// kinds 1, 3 and 4.
const std::vector<int>& lookup(const ClassGrid& g, int kind, int level, int cell) {
  static const std::vector<int> none;
  if (kind < 1 || kind > 4 || level < 1 || level > kTypeLevels || cell < 1 ||
      cell > cells_of_kind(kind))
    return none;
  return g[kind - 1][level - 1][cell - 1];
}

}  // namespace

TypeTableParse parse_type_table(std::string_view text, std::string_view file_name,
                                int max_per_cell) {
  TypeTableParse out;
  bool seen[4][kTypeLevels] = {};
  const std::string file(file_name);
  stalvorn::for_each_data_line(
      text, [&](int line_no, const std::vector<std::string_view>& w, std::string_view) {
        const std::string where = file + ":" + std::to_string(line_no) + ": ";
        const int kind = kind_of_word(w[0]);
        int level = 0;
        if (kind == 0) {
          out.problems.push_back(where + "not a division kind: " + std::string(w[0]));
          return;
        }
        if (w.size() < 2 || !stalvorn::whole_int(w[1], level) || level < 1 || level > kTypeLevels) {
          out.problems.push_back(where + "a type level is 1 to 4");
          return;
        }
        // Starts with one open cell and each "|" opens another, so "1 2 | - | 3 | 4" gives four
        // cells and a line with no cell words still counts as one.
        std::vector<std::vector<int>> cells(1);
        bool sound = true;
        bool dash = false;  // the current cell was given as "-"
        for (size_t i = 2; i < w.size() && sound; ++i) {
          int c = 0;
          if (w[i] == "|") {
            cells.emplace_back();
            dash = false;
          } else if (w[i] == "-" && cells.back().empty() && !dash) {
            // The dash closes its cell: "- 3" fails at the 3, and "3 -" fails at the dash because
            // the cell is no longer empty.
            dash = true;
          } else if (!dash && stalvorn::whole_int(w[i], c) && c >= 1 && c <= 11 &&
                     std::find(cells.back().begin(), cells.back().end(), c) == cells.back().end()) {
            cells.back().push_back(c);
          } else {
            out.problems.push_back(where + "not a class of a cell: " + std::string(w[i]));
            sound = false;
          }
        }
        if (!sound) return;
        if (static_cast<int>(cells.size()) != cells_of_kind(kind)) {
          out.problems.push_back(where + "a " + kKindWords[kind - 1] + " template has " +
                                 std::to_string(cells_of_kind(kind)) + " cells");
          return;
        }
        // Reports every overfull cell of the line before giving it up, unlike the word loop, which
        // stops at its first bad word.
        for (size_t c = 0; c < cells.size(); ++c)
          if (max_per_cell > 0 && static_cast<int>(cells[c].size()) > max_per_cell) {
            out.problems.push_back(where + "cell " + std::to_string(c + 1) + " shows more than " +
                                   std::to_string(max_per_cell) + " classes");
            sound = false;
          }
        if (!sound) return;
        if (seen[kind - 1][level - 1]) {
          out.problems.push_back(where + "a second " + kKindWords[kind - 1] + " level " +
                                 std::to_string(level));
          return;
        }
        // Reached only by a line that passed every check, so the grid never holds half a line and
        // the first of two duplicates stays. A rejected line leaves its mark unset and is reported
        // again below as a missing level, unless another line supplies it.
        seen[kind - 1][level - 1] = true;
        for (size_t c = 0; c < cells.size(); ++c) out.grid[kind - 1][level - 1][c] = cells[c];
      });
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < kTypeLevels; ++l)
      if (!seen[k][l])
        out.problems.push_back(file + ": no " + kKindWords[k] + " level " + std::to_string(l + 1));
  return out;
}

const std::vector<int>& cell_access(int kind, int level, int cell) {
  return lookup(access_table().grid, kind, level, cell);
}

const std::vector<int>& level_icons(int kind, int level, int cell) {
  return lookup(icons_table().grid, kind, level, cell);
}

// Compares neighbouring levels only, so a class missing at level 2 and back at level 3 is reported
// once, for level 2.
std::vector<std::string> classes_lost(const ClassGrid& access, std::string_view file_name) {
  std::vector<std::string> out;
  for (int k = 1; k <= 4; ++k)
    for (int l = 2; l <= kTypeLevels; ++l)
      for (int c = 1; c <= cells_of_kind(k); ++c)
        for (int cls : lookup(access, k, l - 1, c)) {
          const std::vector<int>& now = lookup(access, k, l, c);
          if (std::find(now.begin(), now.end(), cls) == now.end())
            out.push_back(std::string(file_name) + ": " + kKindWords[k - 1] + " cell " +
                          std::to_string(c) + " loses class " + std::to_string(cls) + " at level " +
                          std::to_string(l));
        }
  return out;
}

std::vector<std::string> check_type_tables() {
  std::vector<std::string> out = access_table().problems;
  out.insert(out.end(), icons_table().problems.begin(), icons_table().problems.end());
  // Losses are compared only when both files parsed without problems: a level with no line reads
  // as empty cells and would report every class of the level below as lost.
  if (!out.empty()) return out;
  return classes_lost(access_table().grid, kAccessPath);
}

}  // namespace divisions
