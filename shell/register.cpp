/*
 * Fills a registry with what the shell needs: the shared helpers' part, the shell's own assets,
 * its instance types and, unless the build leaves them out, its resources, and last the start
 * room.
 */
#include "shell/register.h"

#include "shell/file_notice.h"
#include "shell/game_parameters.h"
#include "shell/main_menu.h"
#include "shell/menu_info.h"
#include "shell/settings.h"
#include "shell/shell_assets.h"
#include "shell/write_notice.h"

#ifndef STALVORN_NO_SHELL_RESOURCES
// The declaration and the call sit under the same macro, so a build that defines it links without
// a definition of this function.
void shell_resources();
#endif

void register_shell(stalvorn::Registry& r) {
  using namespace stalvorn;
  register_shell_helpers(r);
  shell::register_shell_assets(r.assets());

  r.add<ob_Sistem>();
  r.add<ob_File_Notice>();
  r.add<ob_Write_Notice>();
  r.add<ob_Osn_Vibor>();
  r.add<ob_Vibor_EN>();
  r.add<ob_Vibor_RU>();
  r.add<ob_Start_Zagolovok>();
  r.add<ob_Parametri_Games_Sxvatka>();
  r.add<ob_Sozdanie_Game>();
  r.add<ob_Osn_MenuDelo>();
  r.add<ob_MenuDelo_1>();
  r.add<ob_MenuDelo_2>();
  r.add<ob_MenuDelo_3>();
  r.add<ob_MenuDelo_4>();
  r.add<ob_MenuDelo_5>();
  r.add<ob_Menu_Spravka>();
  r.add<ob_ss_Osn>();
  r.add<ob_ss_VK>();
  r.add<ob_ss_GP>();

#ifndef STALVORN_NO_SHELL_RESOURCES
  shell_resources();
#endif
  // Every run, and every return to the menu, starts here.
  r.set_start_room("rm_Zapusk");
}
