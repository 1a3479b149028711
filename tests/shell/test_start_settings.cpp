// Start-up, the settings file and the first-run choice, played through the real game.
#include "shell/draw_helpers.h"
#include "shell/write_notice.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

struct FirstRunCase {
  const char* name;
  bool english;
  bool sound_on;
  const char* sound_question;  // the label of the button then tapped
  const char* menu_caption;    // a caption the menu then shows
};

class FirstRun : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(FirstRun, WritesTheChoiceAndOpensTheMenuInItsLanguage) {
  const FirstRunCase& c = GetParam();
  DataDir dir;
  auto h = game_on(dir);
  h->frames(1);
  EXPECT_EQ(h->world().room(), "rm_Zapusk");
  // A missing file reads as zeros, creation values included.
  EXPECT_EQ(sys(*h)->Start, 0);
  EXPECT_EQ(sys(*h)->Audio, 0);
  EXPECT_EQ(sys(*h)->Video_S, 0);
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("EN"));
  EXPECT_TRUE(h->game().canvas().drew_text("RU"));

  h->tap(c.english ? kEnX : kRuX, kViborY);
  // The first tap only asks the second question: nothing saved, still here.
  EXPECT_EQ(h->world().room(), "rm_Zapusk");
  EXPECT_FALSE(dir.exists(kSettingsFile));
  EXPECT_EQ(sys(*h)->Audio, 0);
  EXPECT_EQ(*h->get("ob_Vibor_EN", "Parametr"), "1");
  EXPECT_EQ(*h->get("ob_Vibor_RU", "Parametr"), "1");
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text(c.sound_question));
  EXPECT_FALSE(h->game().canvas().drew_text("RU"));

  h->tap(c.sound_on ? kRuX : kEnX, kViborY);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(dir.numbers(kSettingsFile), settings_after_first_run(c.english, c.sound_on));
  EXPECT_EQ(started(*h, "sn_MiuzNach"), c.sound_on);
  settle(*h);
  EXPECT_TRUE(h->game().canvas().drew_text(c.menu_caption));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FirstRun,
    ::testing::Values(FirstRunCase{"RussianSoundOn", false, true, "ЗВУК#ВКЛ.", "КАМПАНИЯ"},
                      FirstRunCase{"EnglishSoundOff", true, false, "Sound#OFF", "CAMPAIGN"},
                      FirstRunCase{"RussianSoundOff", false, false, "ЗВУК#ОТКЛ.", "НАСТРОЙКИ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, InitialisesTheAdServiceAndSeedsBeforeReadingTheFile) {
  DataDir dir;
  auto h = game_on(dir);
  EXPECT_EQ(h->game().ads().unit(), STALVORN_AD_UNIT);
  EXPECT_EQ(h->count("ob_Sistem"), 1);
  // A second visit to the start room must not bring a second settings record.
  h->room("rm_Zapusk");
  EXPECT_EQ(h->count("ob_Sistem"), 1);
}

TEST(StartUp, AChoiceMadeOnceGoesStraightToTheMenuAfterEveryRestart) {
  DataDir dir;
  {
    auto h = game_on(dir);
    first_run(*h, true, true);
  }
  auto h = game_on(dir);  // the program started again
  h->record(true);
  h->frames(1);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_FALSE(h->game().canvas().drew_text("EN"));  // no flash of the first-run buttons
  EXPECT_EQ(sys(*h)->lang, 1);
  h->world().restart();  // back to the menu from any mode
  h->frames(2);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(h->count("ob_Sistem"), 1);
}

TEST(StartUp, ASettingSavedInTheMenuSurvivesARestart) {
  DataDir dir;
  auto h = game_on(dir);
  first_run(*h, false, true);
  tap_plank(*h, 4);  // SETTINGS
  h->frames(2);
  tap_plank(*h, 1);  // LANGUAGE
  h->frames(1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[2], 1);
  h->world().restart();
  h->frames(2);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  EXPECT_EQ(sys(*h)->lang, 1);
  EXPECT_EQ(sys(*h)->Audio, 1);
}

TEST(StartUp, SpaceSwitchesTheLanguageOnEveryScreenWithoutSaving) {
  DataDir dir;
  auto h = game_on(dir);
  h->key(Key::Space);  // in the start room too
  EXPECT_EQ(sys(*h)->lang, 1);
  h->key(Key::Space);
  first_run(*h, false, true);
  const std::vector<double> saved = dir.numbers(kSettingsFile);
  h->record(true);
  h->key(Key::Space);
  EXPECT_EQ(sys(*h)->lang, 1);
  EXPECT_TRUE(h->game().canvas().drew_text("CAMPAIGN"));  // the planks switch at once
  h->frames(3);
  EXPECT_EQ(dir.numbers(kSettingsFile), saved);
  h->world().restart();
  h->frames(2);
  EXPECT_EQ(sys(*h)->lang, 0);
}

// The first-run flag set back to 0 by hand asks again, and the choice keeps the best results.
TEST(StartUp, AFileWithoutTheFirstRunFlagAsksAgainAndKeepsTheBestResults) {
  DataDir dir;
  std::vector<double> file = settings_after_first_run(1, 1);
  file[1] = 0;
  file[10 + 5 * (2 - 1) + 3 - 1] = best_result_scramble(58, 2, 3);  // TR_ys2_3
  file[34] = 47;                                                    // EFARA
  dir.write_numbers(kSettingsFile, file);
  auto h = game_on(dir);
  h->frames(1);
  EXPECT_EQ(h->world().room(), "rm_Zapusk");
  first_run(*h, false, false);
  std::vector<double> expected = settings_after_first_run(0, 0);
  expected[10 + 5 * (2 - 1) + 3 - 1] = best_result_scramble(58, 2, 3);
  expected[34] = 47;
  EXPECT_EQ(dir.numbers(kSettingsFile), expected);
  EXPECT_EQ(h->count("ob_File_Notice"), 0);
}

// A settings file past its first run, in English with sound, and three best results.
std::vector<double> settings_with_results() {
  std::vector<double> v = settings_after_first_run(1, 1);
  v[10 + 5 * (2 - 1) + 3 - 1] = best_result_scramble(58, 2, 3);  // TR_ys2_3
  v[10 + 5 * (4 - 1) + 1 - 1] = best_result_scramble(12, 4, 1);  // TR_ys4_1
  v[34] = 47;                                                    // EFARA
  return v;
}
std::vector<std::string> lines_of(const std::vector<double>& v) {
  std::vector<std::string> out;
  for (double d : v) out.push_back(format_number(d));
  return out;
}
std::string text_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}
std::string with_line(size_t i, const std::string& line) {
  std::vector<std::string> l = lines_of(settings_with_results());
  l[i] = line;
  return text_of(l);
}
std::vector<double> with_value(size_t i, double v) {
  std::vector<double> out = settings_with_results();
  out[i] = v;
  return out;
}

std::vector<std::string> kept_copies(const DataDir& d) {
  return damaged_copies(d.path(), kSettingsFile);
}

// A damaged settings file never reads as a first run nor loses a best result it still holds:
// it is kept aside, the menu says so once, and the mended file holds every number that passed.
TEST(StartUp, ADamagedSettingsFileIsKeptToldOnceAndItsResultsGoOn) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<double> kept;  // the mended file
  };
  const std::vector<double> all = settings_with_results();
  std::vector<double> none(35, 0);
  none[1] = 1;  // only a game past its first run writes the file
  const std::vector<std::string> all_lines = lines_of(all);
  std::string utf16 = "\xFF\xFE";
  for (char c : text_of(all_lines)) utf16 += std::string{c, '\0'};
  std::vector<double> cut = all;
  std::fill(cut.begin() + 13, cut.end(), 0);
  const Case cases[] = {
      {"a NUL after the language", with_line(2, std::string("1\0", 2)), with_value(2, 0)},
      {"garbage", "garbage \x01\x02\xff not numbers", none},
      {"a file of NULs", std::string(4096, '\0'), none},
      {"UTF-16", utf16, all},
      {"one 16 MiB token for a best result", with_line(10, std::string(16 << 20, '7')), all},
      {"cut short", text_of({all_lines.begin(), all_lines.begin() + 13}), cut},
      {"more numbers than 35", text_of(all_lines) + "5\n", all},
      {"an arena result beyond 100", with_line(34, "470"), with_value(34, 0)},
      // One stray byte in the first-run flag does not ask the first-run question again.
      {"1x for the flag", with_line(1, "1x"), all},
      {"a control byte before the flag",
       with_line(1,
                 "\x01"
                 "1"),
       all},
      {"7 for the flag", with_line(1, "7"), all},
      {"11 for the flag", with_line(1, "11"), all},
      {"-1 for the flag", with_line(1, "-1"), all},
      {"1.2 for the flag", with_line(1, "1.2"), all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir dir;
    dir.write(kSettingsFile, c.text);
    clear_log();
    auto h = game_on(dir);
    h->record(true);
    h->frames(2);
    EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
    const std::vector<std::string> copies = kept_copies(dir);
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream in(copies[0], std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.text);
    EXPECT_EQ(count_logged(copies[0]), 1);
    EXPECT_EQ(dir.numbers(kSettingsFile), c.kept);
    const bool en = c.kept[2] == 1;
    bool told = false;
    for (const DrawCall& t : h->game().canvas().texts())
      told = told || (t.what.find(en ? "The settings file was damaged"
                                     : "Файл настроек был повреждён") != std::string::npos &&
                      t.what.find(copies[0]) != std::string::npos);
    EXPECT_TRUE(told);
    // Said once: after a restart the mended file is read as it is.
    h->world().restart();
    h->frames(3);
    EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
    EXPECT_EQ(h->count("ob_File_Notice"), 0);
    EXPECT_EQ(kept_copies(dir).size(), 1u);
    h->record(false);
  }
}

// A damaged settings file on a disk that will not let it be moved aside (as root no permission
// refuses a rename: the file layer is told to refuse it) is never written over: the first screen
// says why and where, a switch the player makes holds for the running game, restarts included,
// and once the disk lets it the file is moved aside and the settings written by themselves.
TEST(StartUp, ADamagedSettingsFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  DataDir dir;
  const std::string damaged = with_line(0, "x7");
  dir.write(kSettingsFile, damaged);
  HarnessOptions o;
  o.data_dir = dir.path();
  o.start = false;
  Harness h(o);
  const Files& files = h.world().files();
  files.refuse_moving_aside(EROFS);
  h.game().start();
  h.record(true);
  h.frames(3);
  EXPECT_EQ(h.world().room(), "rm_Osn_Menu");
  EXPECT_EQ(sys(h)->lang, 1);
  const auto on_disk = [&] { return bytes_of(dir.file(kSettingsFile)); };
  EXPECT_EQ(on_disk(), damaged);
  EXPECT_TRUE(kept_copies(dir).empty());
  const ob_Write_Notice* n = h.world().first<ob_Write_Notice>();  // the restart makes another
  ASSERT_NE(n, nullptr);
  const std::string where = dir.file(kSettingsFile);
  EXPECT_EQ(n->Text_en, "The damaged file " + where +
                            " could not be moved aside (the disk is read-only): it is not "
                            "written over. Trying again.");
  EXPECT_EQ(n->Text_ru, "Повреждённый файл " + where +
                            " не удалось отложить в сторону (диск только для чтения): он не "
                            "перезаписан. Повторяю попытку.");
  EXPECT_TRUE(h.game().canvas().drew_text(n->Text_en));
  h.key(Key::Space);
  EXPECT_TRUE(h.game().canvas().drew_text(n->Text_ru));
  h.key(Key::Space);
  EXPECT_EQ(h.count("ob_File_Notice"), 0) << "there is no copy to point to";
  if (const char* shots = std::getenv("STALVORN_SHOTS")) {
    h.shot(std::string(shots) + "/settings_not_moved_aside_en.png");
    h.key(Key::Space);
    h.shot(std::string(shots) + "/settings_not_moved_aside_ru.png");
    h.key(Key::Space);
  }

  settle(h);
  tap_plank(h, 4);  // SETTINGS
  h.frames(2);
  tap_plank(h, 1);  // LANGUAGE
  h.frames(1);
  EXPECT_EQ(sys(h)->lang, 0);
  EXPECT_EQ(on_disk(), damaged);
  h.world().restart();
  h.frames(2);
  EXPECT_EQ(h.world().room(), "rm_Osn_Menu") << "no first run: the game reads what it holds";
  EXPECT_EQ(sys(h)->lang, 0);
  EXPECT_EQ(sys(h)->EFARA, 47);
  EXPECT_EQ(on_disk(), damaged);

  files.refuse_moving_aside(0);
  h.frames(6 * h.world().fps());
  const std::vector<std::string> copies = kept_copies(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytes_of(copies[0]), damaged);
  EXPECT_EQ(dir.numbers(kSettingsFile), with_value(2, 0));
  n = h.world().first<ob_Write_Notice>();
  ASSERT_NE(n, nullptr);
  EXPECT_GT(n->Taimer, 0);
  EXPECT_EQ(n->Text_ru, "Повреждённый файл " + std::string(kSettingsFile) +
                            " отложен в сторону: его копия — " + copies[0] + ".");
  h.record(false);
}

// A game writing beside another on one data directory (an older copy without the lock): a
// best result the other wrote since this record was read is never written over by a lesser one.
TEST(StartUp, ABestResultAnotherGameWroteSinceTheRecordWasReadIsKept) {
  DataDir dir;
  dir.write_numbers(kSettingsFile, settings_after_first_run(1, 1));
  auto first = game_on(dir);
  first->frames(2);
  HarnessOptions o;
  o.data_dir = dir.path();
  o.lock_data_dir = false;
  Harness second(o);
  second.frames(2);
  // The second game wins difficulty 2 with nation 3 at 58 and the USA's arena at 47.
  ob_Sistem* b = sys(second);
  *b->best_result(2, 3) = best_result_scramble(58, 2, 3);
  b->EFARA = 47;
  b->Save_parametri = 1;
  second.frames(1);
  // The first, which read the file before, wins the same at 40 and another at 20, and changes
  // the map speed.
  ob_Sistem* a = sys(*first);
  *a->best_result(2, 3) = best_result_scramble(40, 2, 3);
  *a->best_result(1, 1) = best_result_scramble(20, 1, 1);
  a->EFARA = 12;
  a->Skor_Karta = 2;
  a->Save_parametri = 1;
  first->frames(1);
  std::vector<double> expected = settings_after_first_run(1, 1);
  expected[9] = 2;
  expected[10] = best_result_scramble(20, 1, 1);
  expected[10 + 5 + 3 - 1] = best_result_scramble(58, 2, 3);
  expected[34] = 47;
  EXPECT_EQ(dir.numbers(kSettingsFile), expected);
}

TEST(StartUp, ASwitchWithAFractionIsNotOn) {
  DataDir dir;
  std::vector<double> file = settings_after_first_run(1, 1);
  file[2] = 1.2;  // lang
  file[3] = 0.9;  // Video_S
  file[4] = 0.6;  // Audio
  file[5] = 1.4;  // AudioM
  dir.write_numbers(kSettingsFile, file);
  auto h = game_on(dir);
  h->frames(1);
  ASSERT_EQ(h->world().room(), "rm_Osn_Menu");
  const ob_Sistem* s = sys(*h);
  EXPECT_NE(s->lang, 1);
  EXPECT_NE(s->Video_S, 1);
  EXPECT_NE(s->Audio, 1);
  EXPECT_NE(s->AudioM, 1);
  EXPECT_FALSE(started(*h, "sn_MiuzNach"));
  h->record(true);
  h->frames(1);
  EXPECT_TRUE(h->game().canvas().drew_text("КАМПАНИЯ"));
}

TEST(StartUp, EveryStoredValueReadsBackUnchangedAndAShortFileGivesZeros) {
  DataDir dir;
  // A foreign best result with a fraction must stay foreign, not be rounded into a result.
  dir.write(kSettingsFile, "0 1 1 2 1 0 1 1 2 2 12345.5 -3 2147483000");
  auto h = game_on(dir);
  h->frames(1);
  ob_Sistem* s = sys(*h);
  EXPECT_EQ(s->Video_S, 2);
  EXPECT_EQ(s->Skor_boia, 2);
  EXPECT_EQ(s->TR_ys1_1, 12345.5);
  EXPECT_EQ(s->TR_ys1_3, 2147483000);
  EXPECT_EQ(s->TR_ys4_5, 0);
  EXPECT_EQ(s->EFARA, 0);
  EXPECT_EQ(s->VERSION, 110);  // not stored: keeps its creation value
  EXPECT_EQ(s->Video, 1);
  s->Save_parametri = 1;
  h->frames(1);
  EXPECT_EQ(s->Save_parametri, 0);
  std::vector<double> expected{0, 1, 1, 2, 1, 0, 1, 1, 2, 2, 12345.5, -3, 2147483000};
  expected.resize(35, 0);
  EXPECT_EQ(dir.numbers(kSettingsFile), expected);
}

TEST(StartUp, RequestsRaisedInOneFrameAreWrittenTogetherOnTheNextUpdate) {
  DataDir dir;
  auto h = game_on(dir);
  first_run(*h, false, true);
  ob_Sistem* s = sys(*h);
  // Two writers in one frame, one of them after the settings object's own update.
  s->Skor_Karta = 2;
  s->Save_parametri = 1;
  s->Avtoboi_ZB = 1;
  s->Save_parametri = 1;
  EXPECT_EQ(dir.numbers(kSettingsFile)[9], 1);
  h->frames(1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[6], 1);
  EXPECT_EQ(dir.numbers(kSettingsFile)[9], 2);
  EXPECT_EQ(s->Save_parametri, 0);
}

// A frame leaves the write to the file thread and goes on; the game that quits at once still
// leaves the file whole on disk, and the game's own next read finds it.
TEST(StartUp, SettingsWrittenInTheLastFrameBeforeQuittingAreOnDisk) {
  DataDir dir;
  {
    HarnessOptions o;
    o.data_dir = dir.path();
    o.wait_for_files = false;
    Harness h(o);
    first_run(h, false, true);
    ob_Sistem* s = sys(h);
    s->Skor_Karta = 2;
    s->Save_parametri = 1;
    h.frames(1);
    const std::optional<std::string> text = h.game().files().read(kSettingsFile);
    ASSERT_TRUE(text);
    EXPECT_EQ(parse_numbers(*text)[9], 2);
    s->Skor_Karta = 3;
    s->Save_parametri = 1;
    h.frames(1);
  }
  EXPECT_EQ(dir.numbers(kSettingsFile)[9], 3);
  EXPECT_EQ(dir.numbers(kSettingsFile).size(), 35u);
}

}  // namespace
}  // namespace shell_test
