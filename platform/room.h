#pragma once
// Rooms: a size, a background and the instances placed in them, in creation order.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stalvorn {

struct Placement {
  std::string type;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, std::string>> fields;  // applied after creation
  int line = 0;
};

struct RoomDef {
  std::string name;
  int width = 1600, height = 900;
  std::string background;  // empty: none
  int background_colour = 0;
  bool persistent = false;
  double view_x = 0, view_y = 0;
  std::vector<Placement> placements;
};

struct RoomParseResult {
  std::optional<RoomDef> room;
  std::string error;  // "file:line: what", empty on success
};

class Registry;

// The room file format, one line each:
//   # comment
//   @room NAME WIDTH HEIGHT        (first directive; required)
//   @background NAME | @colour N | @persistent | @view X Y
//   TYPE X Y [field=value ...]
// Type and field names are checked against the registry when one is given.
RoomParseResult parse_room(std::string_view text, std::string_view file_name,
                           const Registry* registry = nullptr);

}  // namespace stalvorn
