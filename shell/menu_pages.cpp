// The plank captions of every main-menu page.
#include <array>

#include "shell/main_menu.h"

namespace shell {

namespace {

struct Page {
  int page;
  std::array<Caption, 5> planks;  // an empty caption marks a hidden plank
};

constexpr Caption kHidden{"", ""};

const std::array<Caption, 5> kNations{{{"СССР", "USSR"},
                                       {"ГЕРМАНИЯ", "GERMANY"},
                                       {"ВЕЛИКОБРИТАНИЯ", "UK"},
                                       {"ФРАНЦИЯ", "FRANCE"},
                                       {"США", "USA"}}};

const Page kPages[] = {
    {1, {{{"БОЛЬШЕ STALVORN", "MORE STALVORN"},
          {"КАМПАНИЯ", "CAMPAIGN"},
          {"ОБУЧЕНИЕ БОЙ", "TRAINING BATTLE"},
          {"НАСТРОЙКИ", "SETTINGS"},
          {"ВЫХОД", "QUIT"}}}},
    {2, {{{"ГЛОБАЛЬНАЯ КАРТА", "GLOBAL MAP"},
          {"КАМПАНИЯ", "CAMPAIGN"},
          {"АРЕНА", "ARENA"},
          {"СРАЖЕНИЕ", "BATTLE"},
          {"ОТМЕНА", "CANCEL"}}}},
    {3, kNations},
    {4, {{{"ЭПОХА I (1900-1920)", "ERA I (1900-1920)"},
          {"ЭПОХА II (1920-1936)", "ERA II (1920-1936)"},
          {"ЭПОХА III (1936-1942)", "ERA III (1936-1942)"},
          {"ЭПОХА IV (1942-1970)", "ERA IV (1942-1970)"},
          {"ОТМЕНА", "CANCEL"}}}},
    {5, kNations},
    {6, kNations},
    {7, {{{"НАСТУПЛЕНИЕ", "OFFENSIVE"}, {"ОБОРОНА", "DEFENSE"}, kHidden, kHidden, kHidden}}},
    {8, {{{"Один Игрок", "One Player"}, {"Два Игрока", "Two Players"}, kHidden, kHidden, kHidden}}},
    {25, kNations},
    {27, {{{"ЯЗЫК", "LANGUAGE"},
           {"ЗВУК", "SOUND"},
           {"МУЗЫКА", "MUSIC"},
           {"УПРАВЛЕНИЕ", "CONTROL"},
           {"НАЗАД", "BACK"}}}},
    {30, {{{"НОВАЯ АРЕНА", "NEW ARENA"}, {"ПРОДОЛЖИТЬ", "CONTINUE"}, {"ОТМЕНА", "CANCEL"}, kHidden, kHidden}}},
    {31, kNations},
    {32, kNations},
    {50, {{{"ОБУЧЕНИЕ ГЛОБ.КАРТА", "TRAINING GLOBAL MAP"},
           {"ПРОТИВОСТОЯНИЕ", "CONFRONTATION"},
           {"ГОСПОДСТВО", "DOMINATION"},
           {"ОСВОБОЖДЕНИЕ", "LIBERATION"},
           {"ОТМЕНА", "CANCEL"}}}},
    {51, kNations},
    {70, {{kHidden, kHidden, kHidden, kHidden, kHidden}}},
};

const Page* find_page(int page) {
  for (const Page& p : kPages)
    if (p.page == page) return &p;
  return nullptr;
}

}  // namespace

bool nation_page(int page) {
  return page == 3 || page == 5 || page == 6 || page == 25 || page == 31 || page == 32 ||
         page == 51;
}

Caption plank_caption(int page, int plank) {
  const Page* p = find_page(page);
  if (!p || plank < 1 || plank > 5) return kHidden;
  return p->planks[static_cast<size_t>(plank - 1)];
}

bool plank_hidden(int page, int plank) {
  // A page the menu does not know shows nothing rather than planks that do nothing.
  return *plank_caption(page, plank).en == '\0';
}

}  // namespace shell
