/*
 * Compares the mission rooms with their table rows and lists what does not fit.
 * check_mission_rooms walks the rooms first and then the rows, so that a mismatch shows from
 * either side. RoomChecker looks for the room's mission object and its row; camera, sides and
 * markers are checked only when both exist. The findings go into one list shared by reference, and
 * a finding in one room does not keep the next from being checked.
 */
#include "missions/room_check.h"

#include <charconv>
#include <cmath>

#include "battle/map_objects.h"
#include "catalogue/models.h"
#include "missions/mission.h"
#include "missions/mission_table.h"

using namespace stalvorn;

namespace missions {

namespace {

std::string room_file(const std::string& room) { return "missions/rooms/" + room + ".room"; }

bool is_mission_room(const std::string& name) { return name.rfind("ZB_Miss_", 0) == 0; }

// The result points into the placement's own fields and is good only as long as they are. Null
// means the room does not set the field; of duplicates the first counts.
const std::string* field_of(const Placement& p, const char* name) {
  for (const auto& [k, v] : p.fields)
    if (k == name) return &v;
  return nullptr;
}

// A unit model placed in a room: its nation and its class (a room may set the class itself).
struct PlacedModel {
  // Points into the RoomDef's placements, which must outlive the list.
  const Placement* at;
  int nation;
  int klass;
};

std::vector<PlacedModel> models_of(const Registry& r, const RoomDef& room) {
  std::vector<PlacedModel> out;
  const TypeInfo& model = ob_Osn_Nauka::static_type();
  for (const Placement& p : room.placements) {
    const TypeInfo* t = r.find(p.type);
    // Placements of an unknown type, of another kind or without a model record are passed over
    // silently, so check_sides counts them for nobody.
    if (!t || !t->is_a(model)) continue;
    const catalogue::UnitModelRecord* rec = catalogue::model_record(p.type);
    if (!rec) continue;
    int klass = rec->Klass;
    // from_chars leaves klass untouched when the text does not start with a number, so the
    // record's class then stands.
    if (const std::string* k = field_of(p, "Klass"))
      std::from_chars(k->data(), k->data() + k->size(), klass);
    out.push_back({&p, rec->Stor_un_miss, klass});
  }
  return out;
}

// A marker "on" a unit stands on the unit's hex.
bool same_hex(const Placement& a, const Placement& b) {
  // The limit itself still matches: offsets of 18 and 24 give exactly 30 and pass, while 20 and 24
  // give about 31.2 and do not.
  return std::hypot(a.x - b.x, a.y - b.y) <= 30;
}

class RoomChecker {
 public:
  RoomChecker(const Registry& r, std::vector<std::string>& out) : r_(r), out_(out) {}

  void check(const RoomDef& room) {
    room_ = &room;
    const TypeInfo& base = ob_Osn_Miss::static_type();
    const Placement* mission = nullptr;
    int missions = 0;
    for (const Placement& p : room.placements) {
      const TypeInfo* t = r_.find(p.type);
      if (t && t->is_a(base)) {
        // Only the first mission object is kept for the checks below; each later one is reported
        // at its own line.
        if (++missions == 1)
          mission = &p;
        else
          find(p.line, "a second mission object; a mission room holds exactly one");
      }
    }
    if (!mission) {
      find(1, "no mission object");
      return;
    }
    // Without a row there is nothing to compare the room with, so the check ends here. A wrong
    // room name, in contrast, is reported and the remaining checks still run.
    const MissionRecord* rec = mission_record(mission->type);
    if (!rec) {
      find(mission->line, mission->type + " has no row in the mission table");
      return;
    }
    if (rec->room != room.name)
      find(mission->line,
           mission->type + " belongs to room " + (rec->room.empty() ? "none" : rec->room));
    check_camera(*mission, *rec);
    check_sides(*mission, *rec);
    check_markers(*mission, *rec);
  }

 private:
  void find(int line, const std::string& what) {
    out_.push_back(room_file(room_->name) + ":" + std::to_string(line) + ": " + what);
  }

  // The edges count as inside, so a point at exactly width, height passes.
  bool inside(double x, double y) const {
    return x >= 0 && y >= 0 && x <= room_->width && y <= room_->height;
  }

  void check_camera(const Placement& mission, const MissionRecord& rec) {
    if (!inside(rec.stax, rec.stay))
      find(mission.line, "the camera start " + std::to_string(rec.stax) + ", " +
                             std::to_string(rec.stay) + " lies outside the room");
    if (rec.alert && (!inside(rec.x_sek, rec.y_sek) || !inside(rec.x_sek_2, rec.y_sek_2)))
      find(mission.line, "the alert rectangle reaches outside the room");
    const Placement* anchor = nullptr;
    // Every anchor is counted but only the first is kept. The test of its place in the file is
    // reached only when there is no second one.
    int anchors = 0;
    for (const Placement& p : room_->placements)
      if (p.type == "ob_Disk_Miss" && ++anchors == 1) anchor = &p;
    if (!anchor)
      find(mission.line, "no camera anchor ob_Disk_Miss");
    else if (anchors > 1)
      find(anchor->line, "more than one camera anchor");
    else if (anchor->line < mission.line)
      find(anchor->line,
           "the camera anchor comes before the mission object, so it misses the camera start");
  }

  void check_sides(const Placement& mission, const MissionRecord& rec) {
    // Each model falls on exactly one side: whatever player_nation refuses counts as the
    // computer's.
    int player = 0, computer = 0;
    for (const PlacedModel& m : models_of(r_, *room_))
      (rec.player_nation(m.nation) ? player : computer)++;
    if (player == 0) find(mission.line, "no unit model of the player's nations");
    if (computer == 0) find(mission.line, "no unit model of the computer's side");
  }

  void check_markers(const Placement& mission, const MissionRecord& rec) {
    const auto models = models_of(r_, *room_);
    int destroy = 0, protect = 0, points = 0;
    for (const Placement& p : room_->placements) {
      if (p.type == "ob_Cel_Miss") ++destroy;
      if (p.type == "ob_Cel_Miss_Oborona") {
        ++protect;
        // Either a player's model or a capture object on the marker's hex is enough; once one is
        // found the flag stays true.
        bool on_player = false;
        for (const PlacedModel& m : models)
          on_player = on_player || (rec.player_nation(m.nation) && same_hex(p, *m.at));
        // A capture object (a city to keep) belongs to the player whatever the nations.
        for (const Placement& q : room_->placements) {
          const TypeInfo* t = r_.find(q.type);
          on_player = on_player ||
                      (t && t->is_a(battle::ob_Osn_CellMiss_Zach::static_type()) && same_hex(p, q));
        }
        if (!on_player) find(p.line, "the protect marker stands on no unit of the player");
      }
      if (p.type == "ob_Cel_Miss_EVO") ++points;
    }
    if (rec.Celi_2 == 1 && destroy == 0)
      find(mission.line, "Celi_2 is set but the room has no destroy marker");
    if (rec.Celi_4 == 1 && protect == 0)
      find(mission.line, "Celi_4 is set but the room has no protect marker");
    if (rec.Celi_5 == 1) {
      if (points == 0) find(mission.line, "Celi_5 is set but the room has no evacuation point");
      // Klass_T5 of 0 lets a player unit of any class count. With 3 points and Klass_T5 = 2, the
      // room needs three player units of class 2; two of them give a finding.
      int able = 0;
      for (const PlacedModel& m : models)
        if (rec.player_nation(m.nation) && (rec.Klass_T5 == 0 || m.klass == rec.Klass_T5)) ++able;
      if (able < points)
        find(mission.line, std::to_string(points) + " evacuation point(s) but " +
                               std::to_string(able) + " player unit(s) of the evacuation class " +
                               std::to_string(rec.Klass_T5));
    }
  }

  const Registry& r_;
  std::vector<std::string>& out_;
  // Set by check before the helpers run, since find and inside read it.
  const RoomDef* room_ = nullptr;
};

}  // namespace

std::vector<std::string> check_mission_rooms(const Registry& r) {
  std::vector<std::string> out;
  RoomChecker checker(r, out);
  for (const std::string& name : r.room_names())
    if (is_mission_room(name)) checker.check(*r.room(name));
  // The other direction: a row whose room does not exist is not met by the loop above. An empty
  // room name is allowed and skipped.
  for (const MissionRecord& rec : mission_table())
    if (!rec.room.empty() && !r.room(rec.room))
      out.push_back(rec.file + ":" + std::to_string(rec.line) + ": " + rec.object + " names room " +
                    rec.room + ", which does not exist");
  return out;
}

}  // namespace missions
