#pragma once
// The main menu: the controller that holds the Main_Menu_Page, and the five sliding planks that
// show the page's captions and perform its actions.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"
#include "shell/menu_pages.h"

class ob_Sozdanie_Game : public stalvorn::Instance {
  STALVORN_TYPE(ob_Sozdanie_Game, stalvorn::Instance)
 public:
  int Menu = 1;      // Main_Menu_Page
  int Slog = 0;      // chosen Difficulty_Mode
  int Diktator = 0;  // chosen Dictator_Nation
  int dvig_y = 0;    // title slide
  int aktiv_Mazv_Games = 1;
  int Vixod = 0;  // 1 once QUIT was tapped: no plank acts any more

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  bool arena_expected_ = false;  // the game told the arena's boards are near
  int leaves_asked_on_ = -1;     // the page the shutter leaves were last asked for on
};

// Menu_Plank
class ob_Osn_MenuDelo : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_MenuDelo, stalvorn::Instance)
 public:
  int Aktiv = 1;  // 1 sliding out, 2 sliding in, 3 at rest and tappable, 0 tapped
  int Aktiv_D = 0;
  int Not_ris = 0;
  int Not_ris_Funk = 0;
  int Flag_Aktiv = 0;
  std::string Text_Menu_RU, Text_Menu_EN;
  int cvet_b = 2530015;  // caption fill
  int cvet_a = 0;        // caption outline
  double tabl_svet = 0;  // glint timer
  int Miss_1 = 0, Miss_2 = 0, Miss_3 = 0, Miss_4 = 0, Miss_5 = 0;
  int ArenaF = 0;
  int Flag_PD = -1;
  int Miss_Max = 0;
  int Miss_Proc = 0;
  int slogn = 0;
  int dannie = 1;
  int Effekt_1 = 0, Effekt_2 = 0, Effekt_3 = 0, Effekt_4 = 0, Effekt_5 = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

  int number() const { return nomer_; }
  static double rest_row(int n) { return 80 + 160.0 * (n - 1); }
  static constexpr double kRestX = 1250, kOutX = 1600;
  // The plank's face as it shows on screen, its flag and the rows of its caption and value.
  // A percentage badge reaches kBadgeRight into the plank.
  static constexpr double kFaceLeft = 28, kFaceRight = 342, kFlagX = 307, kFlagHalfWidth = 32,
                          kFlagGap = 10, kBadgeRight = 76, kBadgeGap = 2;
  static constexpr double kCaptionY = 65, kCaptionOverValueY = 45, kValuePlateY = 100;

 protected:
  int nomer_ = 0;  // plank 1 to 5, set by each plank

 private:
  ob_Sozdanie_Game* menu() const;
  const shell::Plank& row() const;
  void slide();
  void perform(const shell::Plank& p);
  void switch_setting(shell::Act a);
  void draw_caption(stalvorn::Canvas& c, bool flag, bool badge);
  bool value_below_caption() const { return shell::is_setting(row().act); }
  void draw_settings_value(stalvorn::Canvas& c, shell::Act a);
  void draw_best_results(stalvorn::Canvas& c);
  int& effekt(int n);
  void read_campaign_progress();
};

#define STALVORN_MENU_PLANK(N)                      \
  class ob_MenuDelo_##N : public ob_Osn_MenuDelo {  \
    STALVORN_TYPE(ob_MenuDelo_##N, ob_Osn_MenuDelo) \
   public:                                          \
    ob_MenuDelo_##N() { nomer_ = N; }               \
  };
STALVORN_MENU_PLANK(1)
STALVORN_MENU_PLANK(2)
STALVORN_MENU_PLANK(3)
STALVORN_MENU_PLANK(4)
STALVORN_MENU_PLANK(5)
#undef STALVORN_MENU_PLANK

namespace shell {

// The page the menu shows, 0 outside the menu.
int menu_page(stalvorn::World& w);

// The modes page: the global map, the arena and the quick battle. No control of the top page
// opens it; a player reaches it by starting the program with --modes.
inline constexpr int kModesPage = 2;
// The arena's pages: NEW ARENA or CONTINUE, then the nation of a new arena or of one continued.
inline constexpr int kArenaPage = 30, kArenaLastPage = 32;
// Makes the menu's first visit of this run open on the modes page instead of the top page.
void open_first_menu_on_modes_page(stalvorn::World& w);

}  // namespace shell
