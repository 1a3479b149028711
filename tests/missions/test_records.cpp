// The mission table: each training record as the game defines it, and the checks that stop a
// broken table at start-up with its file and line.
#include "missions/mission.h"
#include "missions/mission_table.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

// The broken-table record further down writes the first four of these values out as text, so a
// change to one of them has to be made there too.
constexpr int kUssr1 = 987135, kUssr2 = 4233439, kGer1 = 9406556, kGer2 = 5460819, kFra1 = 15244343,
              kFra2 = 10084835;

// One row holds only what differs between the trainings; values common to all twelve are checked
// directly in the test. The position in the table counts as well, because the test numbers the
// rows from 1 and expects that number in the briefing's title.
struct TrainingRow {
  const char* object;
  int Celi_1, Celi_6, Celi_Miss_1;
  int nation;  // the one player nation
  int znachek;
  int ai1, ai2;
};

// The training missions' records, as the tutorial is designed.
const TrainingRow kTraining[] = {
    {"ob_Miss_Ob_1", 0, 0, 0, 1, 9, kGer1, kGer2},
    {"ob_Miss_Ob_2", 0, 0, 0, 2, 10, kGer1, kGer2},
    {"ob_Miss_Ob_3", 0, 0, 0, 2, 10, kFra1, kFra2},
    {"ob_Miss_Ob_4", 1, 0, 1, 1, 9, kGer1, kGer2},
    {"ob_Miss_Ob_5", 0, 1, 1, 1, 9, kGer1, kGer2},
    {"ob_Miss_Ob_6", 0, 1, 1, 1, 9, kGer1, kGer2},
    {"ob_Miss_Ob_7", 0, 1, 1, 5, 13, kGer1, kGer2},
    {"ob_Miss_Ob_8", 0, 0, 0, 5, 13, kGer1, kGer2},
    {"ob_Miss_Ob_9", 0, 0, 0, 1, 9, kGer1, kGer2},
    {"ob_Miss_Ob_10", 0, 0, 0, 3, 11, kGer1, kGer2},
    {"ob_Miss_Ob_11", 0, 0, 0, 4, 12, kGer1, kGer2},
    {"ob_Miss_Ob_12", 0, 0, 0, 1, 9, kGer1, kGer2},
};

// A mission object as its room creates it: the base creation, then its record.
ob_Osn_Miss* create_mission(Harness& h, const std::string& object) {
  // The cast is unchecked, so the name must belong to a type derived from ob_Osn_Miss. A null
  // result stays null through it, which is why callers assert on the pointer first.
  return static_cast<ob_Osn_Miss*>(h.world().create(object, 0, 0));
}

TEST(MissionRecords, EachTrainingMissionSetsItsRow) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  // Becomes the training number: the seventh row must be titled "Training 7:", so rows cannot be
  // reordered or left out.
  int n = 0;
  for (const TrainingRow& row : kTraining) {
    ++n;
    ob_Osn_Miss* m = create_mission(*h, row.object);
    ASSERT_NE(m, nullptr) << row.object;
    EXPECT_EQ(m->Celi_1, row.Celi_1) << row.object;
    EXPECT_EQ(m->Celi_6, row.Celi_6) << row.object;
    EXPECT_EQ(m->Celi_Miss_1, row.Celi_Miss_1) << row.object;
    // One sum stands for four checks: as long as none of the values is negative, it is 0 only when
    // each of them is 0.
    EXPECT_EQ(m->Celi_2 + m->Celi_4 + m->Celi_5 + m->Klass_T5, 0) << row.object;
    const int sides[5] = {m->storona1, m->storona2, m->storona3, m->storona4, m->storona5};
    // A side's field holds its own number rather than 1. For nation 2 the five fields must read 0,
    // 2, 0, 0, 0, so a second player nation fails here too.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(sides[k - 1], k == row.nation ? k : 0) << row.object;
    EXPECT_EQ(m->znachek, row.znachek) << row.object;
    // Ties the badge column to the nation column, so a slip in the table above shows up as well:
    // nation 5 needs 13.
    EXPECT_EQ(m->znachek, 8 + row.nation) << row.object;
    // The player's units wear the USSR's colours whatever their nation.
    EXPECT_EQ(m->Cvet_Rassi_1, kUssr1) << row.object;
    EXPECT_EQ(m->Cvet_Rassi_2, kUssr2) << row.object;
    EXPECT_EQ(m->Cvet_Rassi_1AI, row.ai1) << row.object;
    EXPECT_EQ(m->Cvet_Rassi_2AI, row.ai2) << row.object;
    EXPECT_EQ(m->stax, 800);
    EXPECT_EQ(m->stay, 945);
    EXPECT_EQ(m->Text_Date, "");
    EXPECT_EQ(m->Text_Miss2_ru, "");
    EXPECT_EQ(m->Text_Miss2_en, "");
    // The whole room as the alert rectangle.
    EXPECT_EQ(m->x_sek, 0);
    EXPECT_EQ(m->y_sek, 0);
    // The far corner is compared with the current room's size, which is 1600 by 900 for this room.
    EXPECT_EQ(m->x_sek_2, h->world().room_width());
    EXPECT_EQ(m->y_sek_2, h->world().room_height());
    const std::vector<std::string> ru = missions::text_lines(m->Text_Miss_ru);
    const std::vector<std::string> en = missions::text_lines(m->Text_Miss_en);
    EXPECT_EQ(ru.front(), "Обучение " + std::to_string(n) + ":");
    EXPECT_EQ(en.front(), "Training " + std::to_string(n) + ":");
    ASSERT_GE(ru.size(), 3u);
    ASSERT_GE(en.size(), 3u);
    // The second section: a tutorial, the exceptions of missions 8 and 9, none in 10 and 12.
    const bool none = n == 10 || n == 12, exception = n == 8 || n == 9;
    // Compares whole lines, so a heading counts only when it stands alone on its line with its
    // colon.
    const auto has = [](const std::vector<std::string>& v, const char* s) {
      return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_EQ(has(ru, "Учебник:"), !none && !exception) << row.object;
    EXPECT_EQ(has(en, "Tutorial:"), !none && !exception) << row.object;
    EXPECT_EQ(has(ru, "Исключение:"), exception) << row.object;
    EXPECT_EQ(has(en, "Exception:"), exception) << row.object;
    // An empty line parts the two sections, so a briefing without a second section must not
    // contain one.
    EXPECT_EQ(has(ru, ""), !none) << row.object;
    for (const auto& lines : {ru, en})
      for (const std::string& l : lines) EXPECT_LE(missions::text_length(l), 45) << l;
    // The object goes and a frame runs before the next row creates its own, as two mission objects
    // in a room do not count as a running mission.
    m->destroy();
    h->frames(1);
  }
}

TEST(MissionRecords, TheThirteenthAndTheTemplate) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("room_Miss_Ob"));
  ob_Osn_Miss* m13 = create_mission(*h, "ob_Miss_Ob_13");
  ASSERT_NE(m13, nullptr);
  // The rule of 8 plus the nation does not hold here: with no nation set it would give 8, not 4.
  EXPECT_EQ(m13->znachek, 4);
  EXPECT_EQ(m13->storona1 + m13->storona2 + m13->storona3 + m13->storona4 + m13->storona5, 0);
  EXPECT_EQ(m13->Celi_1 + m13->Celi_2 + m13->Celi_4 + m13->Celi_5 + m13->Celi_6, 0);
  EXPECT_EQ(m13->Celi_Miss_1, 0);
  // The title is the entire text, so this briefing would fail the three-line minimum asked of the
  // other trainings.
  EXPECT_EQ(m13->Text_Miss_ru, "Обучение 13:");
  EXPECT_EQ(m13->Text_Miss_en, "Training 13:");
  m13->destroy();
  h->frames(1);

  ob_Osn_Miss* t = create_mission(*h, "ob_Miss_Chablon");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((std::array<int, 5>{t->Celi_1, t->Celi_2, t->Celi_4, t->Celi_5, t->Celi_6}),
            (std::array<int, 5>{0, 1, 1, 1, 0}));
  EXPECT_EQ(t->Celi_Miss_1, 9999);
  // The room check relies on this value: a room on the template is reported when its class-8 tank
  // is swapped for a T26.
  EXPECT_EQ(t->Klass_T5, 8);
  EXPECT_EQ(t->storona1, 1);
  EXPECT_EQ(t->stax, 800);
  EXPECT_EQ(t->stay, 1010);
  EXPECT_EQ(t->znachek, 4);
  EXPECT_EQ(
      (std::array<int, 4>{t->Cvet_Rassi_1, t->Cvet_Rassi_2, t->Cvet_Rassi_1AI, t->Cvet_Rassi_2AI}),
      (std::array<int, 4>{kUssr1, kUssr2, kGer1, kGer2}));
  EXPECT_EQ(t->Text_Date, "");
  EXPECT_EQ(t->Text_Miss2_ru, "");
  // The template's date field is empty, so the year has to come from the briefing text itself.
  EXPECT_NE(t->Text_Miss_ru.find("1941"), std::string::npos);
  EXPECT_NE(t->Text_Miss_en.find("\r\n2. "), std::string::npos);
}

// A record that the table accepts; the broken cases change one line of it.
std::string record(const std::string& replace_from = "", const std::string& replace_to = "") {
  std::string r =
      "@mission ob_Miss_Ob_1\nroom -\nCeli_1 0\nCeli_2 0\nCeli_4 0\nCeli_5 0\nCeli_6 0\n"
      "Celi_Miss_1 0\nKlass_T5 0\nnations 1\ncamera 800 945\nznachek 9\n"
      "colours 987135 4233439 9406556 5460819\nText_Date\n"
      "Text_Miss_ru:\nОбучение 1:\nТЕМА\n.\nText_Miss_en:\nTraining 1:\nTOPIC\n.\n"
      "Text_Miss2_ru:\n.\nText_Miss2_en:\n.\n";
  // Only the first occurrence is replaced. Text that is not in the record makes replace throw
  // std::out_of_range, so a mistyped case cannot pass unnoticed.
  if (!replace_from.empty()) r.replace(r.find(replace_from), replace_from.size(), replace_to);
  return r;
}

TEST(MissionRecords, ABrokenTableNamesFileAndLine) {
  // The unchanged record has to parse without problems first; otherwise a finding below might not
  // come from the changed line.
  ASSERT_TRUE(missions::parse_mission_table(record(), "t.txt").problems.empty());
  struct Case {
    std::string from, to;
    std::string where;  // "t.txt:LINE"
    std::string what;
  };
  const Case cases[] = {
      {"TOPIC\n", "A LINE THAT RUNS ON FAR BEYOND FORTY-FIVE CHARACTERS\n", "t.txt:21",
       "longer than 45"},
      {"ТЕМА\n", "Строка из сорока шести символов, что длиннее нормы\n", "t.txt:17",
       "longer than 45"},
      {"Training 1:", "Training 2:", "t.txt:20", "\"Training 1:\""},
      {"Celi_4 0", "Celi_4 2", "t.txt:5", "0 or 1"},
      {"znachek 9", "znachek 3", "t.txt:12", "znachek"},
      {"colours 987135 4233439", "colours 987135 5460819", "t.txt:13", "player's colours"},
      {"nations 1", "nations 6", "t.txt:10", "nation 1 to 5"},
      {"Klass_T5 0\n", "", "t.txt:1", "no Klass_T5"},
      {"camera 800 945", "camera 800", "t.txt:11", "2 number"},
      {"Text_Date", "Text_Date 1941", "t.txt:1", "no date"},
      {"Text_Miss2_en:\n.\n", "Text_Miss2_en:\nMission Objectives:\n", "t.txt:", "not closed"},
      {"Celi_6 0", "Celi_6 0\nCeli_6 1", "t.txt:8", "twice"},
      {"Celi_6 0", "Zeli_6 0", "t.txt:7", "unknown field"},
  };
  for (const Case& c : cases) {
    const auto res = missions::parse_mission_table(record(c.from, c.to), "t.txt");
    ASSERT_FALSE(res.problems.empty()) << c.what;
    // A single problem leaves no rows at all, not even a partly read one.
    EXPECT_TRUE(res.rows.empty());
    // One change may raise several problems, so it is enough that one of them has both the place
    // and the wording.
    bool found = false;
    for (const std::string& p : res.problems)
      found = found || (p.rfind(c.where, 0) == 0 && p.find(c.what) != std::string::npos);
    EXPECT_TRUE(found) << c.what << ": " << res.problems.front();
  }
  // The same object twice.
  const auto twice = missions::parse_mission_table(record() + record(), "t.txt");
  ASSERT_FALSE(twice.problems.empty());
  EXPECT_NE(twice.problems.front().find("given twice"), std::string::npos);
}

TEST(MissionRecords, TheGamesTableIsSound) {
  DataDir d;
  auto h = game_in(d);  // registers the embedded files
  const auto text = resource(missions::mission_table_file_name());
  ASSERT_TRUE(text);
  const auto res = missions::parse_mission_table(*text, missions::mission_table_file_name());
  // Each problem becomes a failure of its own, so one run lists them all.
  for (const std::string& p : res.problems) ADD_FAILURE() << p;
  // Catches a record lost without a parse problem; adding a mission to the table means raising
  // this number.
  EXPECT_EQ(res.rows.size(), 14u);
}

}  // namespace
}  // namespace missions_test
