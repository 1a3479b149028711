/*
 * Turns the embedded mission files into registered types and adds their check. The resources come
 * first, since the table files are looked up among them; the parsed rows then become one data type
 * each and the shared table. Problems in the table do not stop registration: they are carried into
 * the check named "missions".
 */
#include "missions/register.h"

#include "missions/markers.h"
#include "missions/mission.h"
#include "missions/mission_table.h"
#include "missions/notebook.h"
#include "missions/result_screens.h"
#include "missions/room_check.h"
#include "missions/select.h"
#include "platform/resources.h"

void missions_resources();  // generated: the embedded table and rooms

void register_missions(stalvorn::Registry& r) {
  using namespace stalvorn;
  missions_resources();
  register_mission_art();

  std::vector<std::pair<std::string, std::string_view>> files;
  for (const std::string& name : resources_under(missions::mission_table_dir()))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
      files.emplace_back(name, *resource(name));
  missions::TableResult table = missions::parse_mission_tables(files);
  if (!resource(missions::mission_table_file_name()))
    table.problems.push_back(std::string(missions::mission_table_file_name()) + ": not embedded");
  r.add<ob_Osn_Miss>();
  for (const missions::MissionRecord& row : table.rows) r.add_data_type<ob_Osn_Miss>(row.object);
  missions::set_mission_table(table.rows);

  r.add<ob_Cel_Miss>();
  r.add<ob_Cel_Miss_Oborona>();
  r.add<ob_Cel_Miss_EVO>();
  r.add<ob_Niz_Miss>();
  r.add<ob_Pobeda_Miss>();
  r.add<ob_Lost_Miss>();
  r.add<ob_Bloknot_Miss>();
  register_mission_select(r);

  // The list is copied because the check outlives this function's table. Rooms are checked only
  // after a table without problems: a failed parse keeps no rows, so mission rooms would seem to
  // lack their mission object.
  r.add_check("missions", [problems = table.problems](const Registry& reg) {
    std::vector<std::string> out = problems;
    if (out.empty()) out = missions::check_mission_rooms(reg);
    return out;
  });
}
