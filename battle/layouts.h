#pragma once
// The decoration layouts of the battle field: twelve spots in its middle and the 22 sets of four
// spots the set-up chooses from. Read from battle/data/field_layouts.tsv and checked on load.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

struct DecorationSpot {
  int code = 0;  // Decoration_Spot_Code: row digit, then place in the row
  double x = 0, y = 0;
};

inline constexpr int kLayoutCount = 22;
inline constexpr int kSpotCount = 12;

struct DecorationLayouts {
  std::vector<DecorationSpot> spots;           // in table order (11, 12, 21, ... 52)
  std::vector<std::array<int, 4>> layouts;     // layouts[n - 1]: OB1..OB4 of layout n
  const DecorationSpot* spot(int code) const;  // nullptr for an unknown code
};

// Parses and checks the table; on a fault returns nothing and the problems, one per line.
DecorationLayouts parse_decoration_layouts(std::string_view text, std::string_view file_name,
                                           std::vector<std::string>& problems);
// The embedded table, loaded once; start-up aborts when it is broken.
const DecorationLayouts& decoration_layouts();
inline constexpr std::string_view kLayoutsFile = "battle/data/field_layouts.tsv";

}  // namespace battle
