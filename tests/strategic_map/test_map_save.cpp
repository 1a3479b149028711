// The global map's whole-state save as a tampered file holds it: numbers past any the game keeps
// are brought into range and the turns that follow run on them, and a save that cannot be the
// game's (taken in another room, its one-of-a-kind objects missing or doubled, too many objects,
// too long a text) is refused whole.
#include <string>
#include <vector>

#include "map_fixture.h"
#include "platform/bounds.h"

namespace map_test {
namespace {

constexpr const char* kNational = "karta_Kampain_GK_SSSR";

// The save with FIELD of every instance of TYPE set to VALUE.
std::string with_field(const std::string& save, const std::string& type, const std::string& field,
                       const std::string& value) {
  std::string out, current;
  size_t i = 0;
  while (i < save.size()) {
    size_t j = save.find('\n', i);
    if (j == std::string::npos) j = save.size();
    std::string line = save.substr(i, j - i);
    if (line.rfind("i ", 0) == 0) current = line.substr(2, line.find(' ', 2) - 2);
    if (current == type && line.rfind("f " + field + " ", 0) == 0)
      line = "f " + field + " " + value;
    out += line;
    if (j < save.size()) out += '\n';
    i = j + 1;
  }
  return out;
}

struct MapSave : ::testing::Test {
  DataDir d;
  std::unique_ptr<Harness> h = game(d, false);
  World& w() { return h->world(); }
  std::string save;

  void SetUp() override {
    auto* record = enter_map(*h, kNational);
    record->Igrok_Atak = 1;
    w().create<ob_Gorod_Ig1>(600, 400);  // a city of the player's
    h->frames(2);
    save = w().save_state();
  }
  void end_turns(int n) {
    for (int k = 0; k < n; ++k) {
      // A year past the battle's opens the battle page instead: the frames run on.
      tap<ob_MM_Konec_Xoda>(*h);
      h->frames(8);
    }
  }
};

TEST_F(MapSave, NumbersPastAnyTheGameKeepsAreBroughtIntoRangeAndTheTurnsRunOnThem) {
  struct Case {
    const char* type;
    const char* field;
    const char* value;
    int low, high;  // where the field stands after the load and two turns
  };
  const int limit = stalvorn::kSaveNumberLimit;
  const Case cases[] = {
      {"ob_MM_Vremia_Game", "God", "2147483647", 0, limit},
      {"ob_MM_Vremia_Game", "God", "-2147483648", -limit, 0},
      {"ob_MM_Vremia_Game", "Mes", "2147483647", 1, 12},
      {"ob_MM_Vremia_Game", "Mes", "-5", 1, 12},
      {"ob_MM_Vremia_Game", "Den", "0", 1, 30},
      {"ob_Gorod_Ig1", "Ludi_Plus", "-2147483648", -limit, limit},
      {"ob_Gorod_Ig1", "Kof_ResEDA", "2147483647", 0, limit},
      {"ob_Gorod_Ig1", "Eda", "2147483647", 0, limit},
      {"ob_MM_Nauka", "Nauk_Ig_1", "2147483647", 0, 2147483647},
      {"ob_MM_Div_Tank_At", "Vess_Iach_1", "2147483646", 0, limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.field + " " + c.value);
    std::string err;
    const std::string tampered = with_field(save, c.type, c.field, c.value);
    ASSERT_NE(tampered, save) << "the save holds the field";
    ASSERT_TRUE(w().load_game(tampered, &err)) << err;
    h->frames(1);
    end_turns(2);
    const std::optional<std::string> v = h->get(c.type, c.field);
    ASSERT_TRUE(v.has_value());
    const double n = std::stod(*v);
    EXPECT_GE(n, c.low);
    EXPECT_LE(n, c.high);
    // What the game saves after them loads again.
    ASSERT_TRUE(w().load_game(w().save_state(), &err)) << err;
  }
}

TEST_F(MapSave, ASaveThatCannotBeTheGamesIsRefusedWholeAndTheGameRunsOn) {
  // Lines appended or replaced: the menu's room, a second copy of the settings, a calendar
  // missing, more objects than any map holds, a name longer than any text of the game.
  std::string many = save.substr(0, save.rfind("end\n"));
  for (int k = 0; k < 20001; ++k) many += "i ob_Terr_Pysto " + std::to_string(500000 + k) + "\n";
  many += "end\n";
  std::string second_settings = save.substr(0, save.rfind("end\n"));
  second_settings += "i ob_Sistem 900000\nend\n";
  std::string menu_room = save;
  const std::string room_line = "room " + std::string(kNational);
  menu_room.replace(menu_room.find(room_line), room_line.size(), "room rm_Osn_Menu");
  std::string no_calendar = save;
  const size_t calendar = no_calendar.find("i ob_MM_Vremia_Game ");
  no_calendar.erase(calendar, no_calendar.find("\ni ", calendar) + 1 - calendar);
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"the menu's room", menu_room, "no save is taken in room rm_Osn_Menu"},
      {"the settings twice", second_settings, "ob_Sistem 2 times"},
      {"no calendar", no_calendar, "ob_MM_Vremia_Game 0 times"},
      {"too many objects", many, "more than 20000 instances"},
      {"too long a text", with_field(save, "ob_MM_Menu", "Name_en", std::string(5000, 'W')),
       "a text longer than 4096 bytes"},
  };
  const std::string before = w().save_state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string err;
    EXPECT_FALSE(w().load_game(c.text, &err));
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    EXPECT_TRUE(w().save_state() == before) << "the game changed";
  }
  h->frames(2);
  EXPECT_EQ(w().room(), kNational);
}

}  // namespace
}  // namespace map_test
