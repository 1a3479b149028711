#pragma once
// The Territory_Table: the fourteen territories of the campaign map with their nations, weights,
// terrain, flag sides, places, neighbours and names in both languages, read from
// campaign/data/territories.txt and checked on load; and the shapes drawn from it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace campaign {

inline constexpr int kTerritories = 14;

// The ends of the territory type names, in the order of the adjacency flags
// Ter_A_1 ... Ter_F_2 (A the USA's, R the USSR's, G Germany's, W Britain's, F France's).
inline constexpr const char* kFlagOrder[kTerritories] = {
    "USA_1",  "USA_2",  "USA_3", "SSSR_1", "SSSR_2", "SSSR_3", "Germ_1",
    "Germ_2", "Germ_3", "WB_1",  "WB_2",   "WB_3",   "Frac_1", "Frac_2"};

struct TerritoryRow {
  std::string type;  // ob_Terr_GK_USA_1
  int nation = 0;    // Nation_Number 1-5
  int weight = 0;    // Territory_Weight
  int terrain = 1;   // Terrain_Class
  int flag_side = 1;
  int x = 0, y = 0;
  int size = 0;                 // the shape's reach before it is cut back
  std::vector<int> neighbours;  // indexes into kFlagOrder
  std::string name_ru, name_en;
  int flag_index = -1;  // this territory's own index in kFlagOrder
};

struct TerritoryTable {
  std::vector<TerritoryRow> rows;  // the file's order: the room's order of creation
  std::vector<std::string> problems;
};

// Reads a table text; every fault is a problem naming the file and line.
TerritoryTable read_territory_table(std::string_view text, std::string_view file_name);
// The game's table, read once from the embedded data file.
const TerritoryTable& territory_table();
const TerritoryRow* territory_row(std::string_view type);
// Territory_Weight of a territory by its index in kFlagOrder; 0 outside the table.
int territory_weight(int flag_index);
// Index in kFlagOrder of a type name's end ("USA_1"), -1 when none.
int flag_index(std::string_view end);

// A territory's outline about its centre: its reach, wavy by a shape of its own, cut back from
// every other territory's by half a sea gap on each side, so that no two shapes overlap.
using Outline = std::vector<std::pair<double, double>>;
Outline territory_outline(const TerritoryTable& t, size_t row);
bool inside(const Outline& o, double px, double py);  // o about (0, 0)
// The game's outline of a territory by its index in kFlagOrder, made once; empty outside.
const Outline& outline_of(int flag_index);

}  // namespace campaign
