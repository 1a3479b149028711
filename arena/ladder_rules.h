#pragma once
// The arena ladder's arithmetic: what a stage's battle is, the progress file's numbers and the
// guard on its science points, and the figures the panels show.
#include <array>
#include <string>
#include <vector>

namespace arena {

inline constexpr int kStages = 16;
inline constexpr int kCompleted = 17;  // N_Batl once the sixteenth stage is won
inline constexpr int kNodes = 8;       // research nodes of one era page
inline constexpr int kEraPrice = 1000;
// Science above this can not be earned in any ladder: a file claiming more is not believed.
inline constexpr int kScienceMax = 99999999;
// Battles fought beyond this are not counted further (the file is player-editable).
inline constexpr int kBattlesMax = 999999;

// Arena_Doctrine: the Division_Kind both sides have at a stage.
enum class Doctrine { Infantry, Main, Armored, Completed };
Doctrine doctrine_of_stage(int stage);

// The launcher's settings for a stage 1 to 16: its era, the step within it and which of the
// three kind thresholds is set to 0 (the others stay 110).
struct StageBattle {
  int Epoxa_BB = 1;
  int Period = 0;
  int proc_Inf = 110, proc_Til = 110, proc_Tank = 110;
};
StageBattle stage_battle(int stage);

// Arena_Progress_File: one file per nation, "RDA1.psa" to "RDA5.psa".
inline constexpr size_t kFileNumbers = 18;
std::string progress_file_name(int nation);  // empty outside 1 to 5

struct CheckFields {
  int TOPA = 0, TOPC = 0, TOPD = 0;
  bool operator==(const CheckFields&) const = default;
};
// The three values derived from the science points; a read believes the science only when the
// stored three equal these.
CheckFields check_fields(int science);

struct LadderFile {
  int SAVE = 0;
  int Issledov = 0;
  int TEAR = 0;
  int TOPA = 0, TOPB = 0, TOPC = 0, TOPD = 0, TOPE = 0;
  // IU1A, IU1B, IU2A, IU2B, IU3A, IU3B, IU4A, IU4B: file order
  std::array<int, kNodes> IU{};
  int N_Batl = 0;
  int N_Batl_Tek = 0;

  std::vector<double> numbers() const;  // the 18 numbers in file order
  // From numbers read back (missing ones are 0). Values a ladder can never hold are brought
  // into range, so that an edited file gives a ladder the game can show and play on.
  static LadderFile from_numbers(const std::vector<double>& n);
  bool taken_over() const { return SAVE == 1; }
  bool science_trusted() const;
};

// Efficiency in percent of a completed ladder: ceil(16 * 100 / battles fought).
int final_efficiency(int battles);
// Efficiency shown during the ladder: ceil((stage - 1) * 100 / battles), 0 before any battle.
int running_efficiency(int stage, int battles);
// Wins and defeats so far.
inline int wins(int stage) { return stage - 1; }
inline int defeats(int stage, int battles) { return battles - (stage - 1); }

}  // namespace arena
