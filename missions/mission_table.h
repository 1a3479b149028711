#pragma once
// The Mission_Record of every mission object, as one table of rows read from
// the files of missions/data/ and checked on load.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace missions {

struct MissionRecord {
  std::string object;  // ob_Miss_Ob_1
  std::string room;    // ZB_Miss_Ob1; empty for a record no room holds
  int Celi_1 = 0, Celi_2 = 0, Celi_4 = 0, Celi_5 = 0, Celi_6 = 0;
  int Celi_Miss_1 = 9999;
  int Klass_T5 = 0;
  std::array<int, 5> storona{};  // storona1..5: the K-th is 0 or K
  int stax = 0, stay = 0;
  int znachek = 0;
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0, Cvet_Rassi_1AI = 0, Cvet_Rassi_2AI = 0;
  bool alert = false;  // the record sets its own Mission_Alert_Rectangle
  int x_sek = 0, y_sek = 0, x_sek_2 = 0, y_sek_2 = 0;
  std::string Text_Date;
  std::string Text_Miss_ru, Text_Miss_en, Text_Miss2_ru, Text_Miss2_en;  // lines joined by CR LF
  std::string file;  // the table file that gives the record
  int line = 0;      // of the record's first line in its file

  bool training() const { return znachek >= 9 && znachek <= 13; }
  bool player_nation(int nation) const;
};

struct TableResult {
  std::vector<MissionRecord> rows;
  std::vector<std::string> problems;  // "file:line: what"
};
// Reads and checks a table; the rows are kept only when nothing is wrong.
TableResult parse_mission_table(std::string_view text, std::string_view file_name);
// Reads several table files as one table (an object or room given in two files is a problem).
TableResult parse_mission_tables(
    const std::vector<std::pair<std::string, std::string_view>>& files);

// The loaded table (empty before registration).
const std::vector<MissionRecord>& mission_table();
const MissionRecord* mission_record(std::string_view object);
const MissionRecord* mission_record_for_room(std::string_view room);
void set_mission_table(std::vector<MissionRecord> rows);
// The training table; every campaign nation has a file of its own beside it, in the same
// directory, and the game reads every table file there.
std::string_view mission_table_file_name();
std::string_view mission_table_dir();

// Display width of a UTF-8 text line, in characters.
int text_length(std::string_view line);
// The lines of a mission text (split at CR LF).
std::vector<std::string> text_lines(std::string_view text);

}  // namespace missions
