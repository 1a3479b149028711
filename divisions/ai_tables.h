#pragma once
// The computer nations' division tables (AI_Division_Table): for each Division_Kind and Era_Level
// two alternative rows, A and B, each a level frame and the unit models of the kind's slots. A
// nation's division creator draws one row per kind for its current Era_Level and builds its next
// division from the row of the kind it chooses.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace divisions {

inline constexpr int kKinds = 4;       // Division_Kind 1 infantry, 2 rear, 3 armored, 4 main
inline constexpr int kEraLevels = 16;  // Era_Level 1 to 16
inline constexpr int kVariants = 2;    // A, B
inline constexpr int kNations = 5;     // Nation_Number 1 to 5
inline constexpr int kRowsPerTable = kKinds * kEraLevels * kVariants;

// Slots a row of a kind fills: the rear kind has five, the others four.
inline constexpr int slots_of_kind(int kind) { return kind == 2 ? 5 : 4; }

struct AiDivisionRow {
  int kind = 0;             // Division_Kind
  int level = 0;            // Era_Level
  int variant = 0;          // 0 A, 1 B
  int frame = 0;            // the division type's level, 1 to 4
  std::vector<int> models;  // Unit_Model_Id in slot order
};

// What the table reader needs to know of a unit model, found by its type name.
struct ModelFacts {
  int id = 0;  // Unit_Model_Id, 0: no such model
  int nation = 0;
  int klass = 0;
};
using ModelLookup = std::function<ModelFacts(std::string_view type_name)>;

struct AiDivisionTable {
  int nation = 0;
  // [kind - 1][level - 1][variant]; a row's kind is 0 where the file lacks it.
  std::array<std::array<std::array<AiDivisionRow, kVariants>, kEraLevels>, kKinds> rows{};
  const AiDivisionRow* row(int kind, int level, int variant) const;
};

struct AiTableParse {
  AiDivisionTable table;
  std::vector<std::string> problems;  // "file:line: what" or "file: what"; empty when sound
};

// Reads one nation's table. A line: kind word (infantry, rear, armored, main), Era_Level,
// variant (A or B), level frame, then the models' type names; "#" starts a comment line. Every
// model must be one of the nation's of class 1 to 11, a model may fill at most three slots of an
// infantry or main row and four of a rear or armored row, and every kind, level and variant must
// be there exactly once.
AiTableParse parse_ai_division_table(std::string_view text, std::string_view file_name, int nation,
                                     const ModelLookup& lookup);

// The embedded table file of a nation, e.g. "divisions/data/ai_divisions_R.txt".
std::string ai_table_path(int nation);

// The five shipped tables, read once against the unit catalogue.
const AiDivisionTable& ai_division_table(int nation);
// Every problem of the five shipped tables; empty when all are sound (a start-up check).
std::vector<std::string> check_ai_division_tables();

// A creator's current rows, all 0 until first filled (a level of 0 marks a kind not filled).
struct CurrentRows {
  int lvl_Inf = 0, id_Inf_1 = 0, id_Inf_2 = 0, id_Inf_3 = 0, id_Inf_4 = 0;
  int lvl_Til = 0, id_Til_1 = 0, id_Til_2 = 0, id_Til_3 = 0, id_Til_4 = 0, id_Til_5 = 0;
  int lvl_Tank = 0, id_Tank_1 = 0, id_Tank_2 = 0, id_Tank_3 = 0, id_Tank_4 = 0;
  int lvl_Udar = 0, id_Udar_1 = 0, id_Udar_2 = 0, id_Udar_3 = 0, id_Udar_4 = 0;

  // The level field and the model fields of a kind, in slot order.
  int& level_of(int kind);
  std::vector<int*> models_of(int kind);
};

// The fill: for infantry, rear, armored and main in this order, one draw from 0 up to 100 each;
// above 55 takes variant A's row of era_level, otherwise B's. An era_level outside 1 to 16 matches
// no row and leaves every field as it was (the draws are still made, one per kind).
void fill_current_rows(const AiDivisionTable& table, int era_level, CurrentRows& rows,
                       const std::function<double()>& draw_0_100);

}  // namespace divisions
