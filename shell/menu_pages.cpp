// Every main-menu page: its planks, their actions and needs, and the info panel's text.
#include "shell/menu_pages.h"

#include "platform/world.h"
#include "shell/later.h"

namespace shell {

// The type is checked before the room, and only the first lack is reported. A plank with neither,
// such as one that just opens a page, lacks nothing here.
std::string Plank::missing(const stalvorn::World& w) const {
  if (type && !type->info(w)) return std::string("type ") + type->name();
  // The room's name is worked out from the plank's value, so on a nation page each plank tests its
  // own room: plank 3 of page 3 asks for national_map(3).
  if (room && !w.room_exists(room(value))) return "room " + room(value);
  return "";
}

namespace {

using L = Act;

// The record enters its nation's national map itself.
std::string national_map(int nation) { return later::national_map(100 + nation); }

// Entry n - 1 belongs to nation n. On pages with flags, plank n also shows the flag of nation n,
// so reordering this list would part captions from flags.
constexpr Caption kNationCaptions[5] = {{"СССР", "USSR"},
                                        {"ГЕРМАНИЯ", "GERMANY"},
                                        {"ВЕЛИКОБРИТАНИЯ", "UK"},
                                        {"ФРАНЦИЯ", "FRANCE"},
                                        {"США", "USA"}};

// The five planks of a nation page: plank n acts for nation n.
std::array<Plank, 5> nations(Plank each) {
  std::array<Plank, 5> planks;
  for (int n = 1; n <= 5; ++n) {
    // The template is copied first and then given its caption and value, so whatever the caller
    // put into those two is lost. The action, target page, room, type and field are the same for
    // all five planks.
    planks[n - 1] = each;
    planks[n - 1].caption = kNationCaptions[n - 1];
    planks[n - 1].value = n;
  }
  return planks;
}

// The table below copies this plank into pages 2, 4 and 50. Pages 27 and 30 spell out their own
// Back plank and do not follow a change made here.
const Plank kBack{{"ОТМЕНА", "CANCEL"}, L::Back};

// Neighbouring string literals are joined by the compiler, so STALVORN_CONTACT_EMAIL has to be a
// literal and not a variable.
#define STALVORN_CONTACT_RU STALVORN_CONTACT_EMAIL " - почта разработчиков"
#define STALVORN_CONTACT_EN STALVORN_CONTACT_EMAIL " - mail developers"

// In mode 1 the panel draws only the first label of the chosen language. The other entries stay
// null and are read as empty strings.
const PanelText kBanner{1, {"Stalvorn Campaign v1.0"}, {}, {"Stalvorn Campaign v1.0"}, {}};
const PanelText kModes{0,
                       {"Глобальная карта", "Кампания", "АРЕНА", "Сражение"},
                       {"- Игра на глобальной карте", "- Миссии на прохождение",
                        "- Сражайся и исследуй", "- Быстрый бой с настройками"},
                       // The English list stands in its own order, each label with its text.
                       {"Global map", "ARENA", "Battle", "Campaign"},
                       {"- The game on the global map", "- Fight and explore",
                        "- Quick battle with settings", "- Series of missions"}};
const PanelText kPlayer{1, {"Выберите Игрока"}, {}, {"Select The Player"}, {}};
const PanelText kEra{1, {"Выберите Эпоху"}, {}, {"Select The ERA"}, {}};
const PanelText kEnemy{1, {"Выберите Врага"}, {}, {"Select The Enemy"}, {}};
// This stands on page 27, which also holds the LANGUAGE plank. A panel that is already up keeps
// the line it took until it has sunk and risen again.
const PanelText kContact{1, {STALVORN_CONTACT_RU}, {}, {STALVORN_CONTACT_EN}, {}};
// The lines follow planks 1 to 4 of page 50, and the Back plank has none. Label and text are
// paired by index alone, so both arrays of a language must change together.
const PanelText kScenarios{0,
                           {"ОБУЧЕНИЕ", "ПРОТИВОСТОЯНИЕ", "ГОСПОДСТВО", "ОСВОБОЖДЕНИЕ"},
                           {"- 3(Союзники)/2(враги)/Легко", "- 2(Союзники)/3(враги)/Средне",
                            "- 1(Союзники)/4(враги)/Тяжело", "- 1(Союзники)/1(враги)/Тяжело"},
                           {"TRAINING", "CONFRONTATION", "DOMINATION", "LIBERATION"},
                           {"- 3(Allies)/2(enemies)/Easy", "- 2(Allies)/3(enemies)/Medium",
                            "- 1(Allies)/4(enemies)/Hard", "- 1(Allies)/1(enemies)/Hard"}};

// Pages 4 to 8 fill this one launcher step by step. Page 4 creates it, so it has to come before
// the pages that write into it. Tapping ERA II, GERMANY, USA, DEFENSE and Two Players writes
// Epoxa_BB 2, Games_1 2, Games_2 5, regim_igri 2 and Dva_Pleir 1, and then page 70 shows no plank.
const auto* const kLauncher = &later::ob_Parametri_Bistr_Boi;

// Plank cells without field names are read in the order caption, act, value, to, room, type,
// field: "L::Page, 0, 25" means value 0 and target page 25. Cells left out become default planks
// with an empty caption and so are hidden, as planks 3 to 5 of page 7. The global map runs from
// page 50 to page 3, with LIBERATION passing through page 51 first to choose the enemy.
const MenuPage kPages[] = {
    {.page = kTopPage,
     .planks = {{{{"БОЛЬШЕ STALVORN", "MORE STALVORN"}, L::StorePage},
                 {{"КАМПАНИЯ", "CAMPAIGN"}, L::Page, 0, 25},
                 {{"ОБУЧЕНИЕ БОЙ", "TRAINING BATTLE"}, L::Room, 0, 0, later::training_room},
                 {{"НАСТРОЙКИ", "SETTINGS"}, L::Settings, 0, 27},
                 {{"ВЫХОД", "QUIT"}, L::Quit}}},
     .panel = &kBanner},
    // No control opens the modes page and its branches; they are complete all the same.
    {.page = 2,
     .planks = {{{{"ГЛОБАЛЬНАЯ КАРТА", "GLOBAL MAP"}, L::Page, 0, 50},
                 {{"КАМПАНИЯ", "CAMPAIGN"}, L::None},  // not settled what it should open
                 {{"АРЕНА", "ARENA"}, L::Page, 0, 30},
                 {{"СРАЖЕНИЕ", "BATTLE"}, L::Page, 0, 4},
                 kBack}},
     .panel = &kModes},
    // The player's nation of a global-map game; the record enters the national map itself.
    {.page = 3,
     .planks = nations({.act = L::NewGame, .room = national_map}),
     .flags = true,
     .badge = Badge::BestResults,
     .panel = &kPlayer},
    {.page = 4,
     .planks = {{{{"ЭПОХА I (1900-1920)", "ERA I (1900-1920)"},
                  L::NewLauncher,
                  1,
                  5,
                  nullptr,
                  kLauncher,
                  &later::Epoxa_BB},
                 {{"ЭПОХА II (1920-1936)", "ERA II (1920-1936)"},
                  L::NewLauncher,
                  2,
                  5,
                  nullptr,
                  kLauncher,
                  &later::Epoxa_BB},
                 {{"ЭПОХА III (1936-1942)", "ERA III (1936-1942)"},
                  L::NewLauncher,
                  3,
                  5,
                  nullptr,
                  kLauncher,
                  &later::Epoxa_BB},
                 {{"ЭПОХА IV (1942-1970)", "ERA IV (1942-1970)"},
                  L::NewLauncher,
                  4,
                  5,
                  nullptr,
                  kLauncher,
                  &later::Epoxa_BB},
                 kBack}},
     .panel = &kEra},
    {.page = 5,
     .planks = nations({.act = L::Launcher, .to = 6, .type = kLauncher, .field = &later::Games_1}),
     .flags = true,
     .panel = &kPlayer},
    {.page = 6,
     .planks = nations({.act = L::Launcher, .to = 7, .type = kLauncher, .field = &later::Games_2}),
     .flags = true,
     .red = true,
     .panel = &kEnemy},
    {.page = 7,
     .planks =
         {{{{"НАСТУПЛЕНИЕ", "OFFENSIVE"},
            L::Launcher,
            1,
            8,
            nullptr,
            kLauncher,
            &later::regim_igri},
           {{"ОБОРОНА", "DEFENSE"}, L::Launcher, 2, 8, nullptr, kLauncher, &later::regim_igri}}}},
    {.page = 8,
     .planks =
         {{{{"Один Игрок", "One Player"}, L::Launch, 0, 70, nullptr, kLauncher, &later::Dva_Pleir},
           {{"Два Игрока", "Two Players"},
            L::Launch,
            1,
            70,
            nullptr,
            kLauncher,
            &later::Dva_Pleir}}}},
    {.page = 25,
     .planks = nations({.act = L::Room, .room = later::campaign_room}),
     .flags = true,
     .badge = Badge::Campaign},
    {.page = 27,
     .planks = {{{{"ЯЗЫК", "LANGUAGE"}, L::Language},
                 {{"ЗВУК", "SOUND"}, L::Sound},
                 {{"МУЗЫКА", "MUSIC"}, L::Music},
                 {{"УПРАВЛЕНИЕ", "CONTROL"}, L::Control},
                 {{"НАЗАД", "BACK"}, L::Back}}},
     .in_place = true,
     .badge = Badge::SettingValues,
     .panel = &kContact},
    {.page = 30,
     .planks = {{{{"НОВАЯ АРЕНА", "NEW ARENA"}, L::Page, 0, 31},
                 {{"ПРОДОЛЖИТЬ", "CONTINUE"}, L::Page, 0, 32},
                 {{"ОТМЕНА", "CANCEL"}, L::Back}}},
     .takes = Takes::ArenaResults},
    {.page = 31,
     .planks =
         nations({.act = L::NewArena, .room = later::arena_room, .type = &later::ob_arena_Sist}),
     .flags = true,
     .badge = Badge::Arena},
    {.page = 32,
     .planks = nations(
         {.act = L::ContinueArena, .room = later::arena_room, .type = &later::ob_arena_Sist}),
     .flags = true,
     .badge = Badge::Arena},
    {.page = 50,
     .planks = {{{{"ОБУЧЕНИЕ ГЛОБ.КАРТА", "TRAINING GLOBAL MAP"},
                  L::Tutorial,
                  1,
                  3,
                  nullptr,
                  &later::ob_Obuchenie_Osn},
                 {{"ПРОТИВОСТОЯНИЕ", "CONFRONTATION"}, L::Difficulty, 2, 3},
                 {{"ГОСПОДСТВО", "DOMINATION"}, L::Difficulty, 3, 3},
                 {{"ОСВОБОЖДЕНИЕ", "LIBERATION"}, L::Difficulty, 4, 51},
                 kBack}},
     .takes = Takes::BestResults,
     .panel = &kScenarios},
    {.page = 51,
     .planks = nations({.act = L::Dictator, .to = 3}),
     .flags = true,
     .red = true,
     .panel = &kEnemy},
    // The launcher takes over: no plank.
    {.page = 70, .planks = {}},
};

}  // namespace

// Rows are found by their page number, so their order in the table is free, but a second row with
// the same number would never be reached. The pointer leads into the constant table and stays
// valid while the program runs.
const MenuPage* menu_page_row(int page) {
  for (const MenuPage& p : kPages)
    if (p.page == page) return &p;
  return nullptr;
}

// Gives a usable plank for every input, so a caller can ask for its caption or action without a
// null check.
const Plank& plank_row(int page, int plank) {
  // A default plank has an empty caption and Act::None, so it counts as hidden and does nothing.
  static const Plank kHidden;
  const MenuPage* p = menu_page_row(page);
  // Plank numbers start at 1. A plank whose number is still 0 gets the hidden row instead of an
  // index before the array.
  if (!p || plank < 1 || plank > 5) return kHidden;
  return p->planks[static_cast<size_t>(plank - 1)];
}

}  // namespace shell
