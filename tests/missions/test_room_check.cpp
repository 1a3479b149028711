// The start-up check of the mission rooms: a room that cannot be played as its record says
// stops the start, naming its file and line.
#include "app/register.h"
#include "missions/room_check.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

// A room on the template (destroy, protect and evacuate a class-8 tank), sound as it stands;
// each case changes one line.
std::string template_room(const std::string& from = "", const std::string& to = "",
                          const std::string& from2 = "", const std::string& to2 = "") {
  std::string r =
      "@room ZB_Miss_Check 2400 1600\n"  // 1
      "ob_Miss_Chablon 0 0\n"            // 2
      "ob_NR_ST_T34_75 945 1120\n"       // 3: the class-8 tank to bring out
      "ob_Cel_Miss_Oborona 945 1120\n"   // 4: ... and to protect
      "ob_NR_Inf_27 735 1120\n"          // 5
      "ob_NG_Inf_41 1575 840\n"          // 6
      "ob_Cel_Miss 1575 840\n"           // 7
      "ob_Cel_Miss_EVO 210 1260\n"       // 8
      "ob_Disk_Miss 800 1010\n";         // 9
  if (!from.empty()) r.replace(r.find(from), from.size(), to);
  if (!from2.empty()) r.replace(r.find(from2), from2.size(), to2);
  return r;
}

std::vector<std::string> findings_for(const std::string& room) {
  HarnessOptions o;
  o.start = false;
  std::string error;
  o.registration = [&](Registry& r) {
    register_game(r);
    error = r.add_room_file(room, "missions/rooms/ZB_Miss_Check.room");
  };
  Harness h(o);
  EXPECT_EQ(error, "");
  std::vector<std::string> out;
  for (std::string& f : missions::check_mission_rooms(h.game().registry()))
    if (f.find("ZB_Miss_Check") != std::string::npos) out.push_back(std::move(f));
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& where, const std::string& what) {
  for (const std::string& f : v)
    if (f.rfind(where, 0) == 0 && f.find(what) != std::string::npos) return true;
  return false;
}

TEST(MissionRoomCheck, FindsWhatMakesAMissionUnplayable) {
  const std::string file = "missions/rooms/ZB_Miss_Check.room:";
  const std::vector<std::string> sound = findings_for(template_room());
  // The template belongs to no room of its own; nothing else is wrong with this one.
  ASSERT_EQ(sound.size(), 1u) << sound.front();
  EXPECT_TRUE(has(sound, file + "2", "belongs to room none"));
  struct Case {
    std::string from, to, line, what;
    std::string from2 = "", to2 = "";
  };
  const Case cases[] = {
      {"ob_NG_Inf_41 1575 840\n", "", "2", "computer's side"},
      {"ob_NR_Inf_27 735 1120\n", "ob_NR_Inf_27 735 1120\nob_NG_Inf_41 525 980\n", "", ""},
      {"ob_NR_ST_T34_75 945 1120\n", "ob_NR_ST_T34_75 1155 1120\n", "4",
       "protect marker stands on no unit"},
      // A city of the player's side may be the one to protect; one of the computer's may not.
      {"ob_Cel_Miss_Oborona 945 1120\n",
       "ob_Unit_MZC_Gorod_B 1155 1120\nob_Cel_Miss_Oborona 1155 1120\n", "", ""},
      {"ob_Cel_Miss_Oborona 945 1120\n",
       "ob_Unit_MC_Gorod_B 1155 1120\nob_Cel_Miss_Oborona 1155 1120\n", "5",
       "protect marker stands on no unit"},
      {"ob_Cel_Miss 1575 840\n", "", "2", "no destroy marker"},
      {"ob_Cel_Miss_Oborona 945 1120\n", "", "2", "no protect marker"},
      {"ob_Cel_Miss_EVO 210 1260\n", "", "2", "no evacuation point"},
      {"ob_Cel_Miss_EVO 210 1260\n", "ob_Cel_Miss_EVO 210 1260\nob_Cel_Miss_EVO 420 1260\n", "2",
       "2 evacuation point(s) but 1 player unit"},
      {"ob_NR_ST_T34_75 945 1120\n", "ob_NR_LT_T26 945 1120\n", "2", "evacuation class 8"},
      {"ob_Disk_Miss 800 1010\n", "", "2", "no camera anchor"},
      {"ob_Miss_Chablon 0 0\n", "ob_Disk_Miss 800 1010\nob_Miss_Chablon 0 0\n", "2", "comes before",
       "ob_Cel_Miss_EVO 210 1260\nob_Disk_Miss 800 1010\n", "ob_Cel_Miss_EVO 210 1260\n"},
      {"ZB_Miss_Check 2400 1600", "ZB_Miss_Check 1600 900", "2",
       "camera start 800, 1010 lies outside"},
      {"ob_Disk_Miss 800 1010\n", "ob_Disk_Miss 800 1010\nob_Miss_Ob_1 0 0\n", "10",
       "second mission object"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> f = findings_for(template_room(c.from, c.to, c.from2, c.to2));
    if (c.what.empty()) {
      EXPECT_EQ(f.size(), 1u) << c.to;  // a sound change: nothing more is found
      continue;
    }
    EXPECT_TRUE(has(f, file + c.line + ":", c.what)) << c.what << "\n"
                                                     << (f.empty() ? "" : f.back());
  }
}

TEST(MissionRoomCheck, TheGamesMissionRoomsAreSound) {
  DataDir d;
  auto h = game_in(d);
  for (const std::string& f : missions::check_mission_rooms(h->game().registry()))
    ADD_FAILURE() << f;
}

}  // namespace
}  // namespace missions_test
