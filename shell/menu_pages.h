#pragma once
// The main menu's pages as one table: each page's five planks (caption, action and the room or
// later type the action needs), how its planks are drawn, and the info panel's text.
#include <array>
#include <string>

#include "platform/late.h"

namespace shell {

struct Caption {
  const char* ru;
  const char* en;
};

enum class Act {
  None,         // the plank stays tapped until another plank acts
  Page,         // opens the page `to`
  Settings,     // opens the page `to` with plank 5 shown again
  Back,         // back to the top page, sinking the info panel
  StorePage,    // opens the full edition's store page; the page stays
  Room,         // enters the plank's room
  Quit,         // ends the game; no plank acts any more
  NewGame,      // creates the Game_Parameters_Record for nation `value`
  NewLauncher,  // creates the later `type` and writes `value` into its `field`; page `to`
  Launcher,     // writes `value` into `field` of the later `type`; page `to`
  Launch,       // the same, then starts the launcher
  Language,     // the four settings switches, saved at once
  Sound,
  Music,
  Control,
  NewArena,  // creates the arena carrier for nation `value` and enters its room
  ContinueArena,
  Tutorial,    // difficulty `value` with the global-map tutorial; page `to`
  Difficulty,  // difficulty `value`; page `to`
  Dictator,    // dictator nation `value`; page `to`
};

constexpr bool is_setting(Act a) {
  return a == Act::Language || a == Act::Sound || a == Act::Music || a == Act::Control;
}

// The room an action enters or needs, by the cell's value.
using RoomOf = std::string (*)(int value);

struct Plank {
  Caption caption{"", ""};  // empty: hidden on this page
  Act act = Act::None;
  int value = 0;  // what the action chooses or writes; the nation on the nation pages
  int to = 0;     // the page the action opens
  RoomOf room = nullptr;
  const stalvorn::LateType* type = nullptr;
  const stalvorn::LateField<int>* field = nullptr;

  bool hidden() const { return *caption.en == '\0'; }
  // Empty when the action can run; otherwise what this build lacks for it.
  std::string missing(const stalvorn::World& w) const;
};

// What the planks of a page draw beside their captions.
enum class Badge { None, Campaign, Arena, BestResults, SettingValues };
// What the planks take while a page is shown, for the page that follows.
enum class Takes { Nothing, ArenaResults, BestResults };

struct PanelText {
  int mode;  // 0 four lines, 1 one line
  std::array<const char*, 4> labels_ru, texts_ru, labels_en, texts_en;
};

struct MenuPage {
  int page;
  std::array<Plank, 5> planks;
  bool flags = false;     // plank n stands for nation n and shows its flag
  bool red = false;       // the enemy is chosen on red planks
  bool in_place = false;  // the captions switch without the planks sliding
  Badge badge = Badge::None;
  Takes takes = Takes::Nothing;
  const PanelText* panel = nullptr;  // none: the info panel stays down
};

inline constexpr int kTopPage = 1;

// nullptr for a page the menu does not know: it shows no plank.
const MenuPage* menu_page_row(int page);
// A hidden plank outside the table.
const Plank& plank_row(int page, int plank);

}  // namespace shell
