#pragma once
// The shell's pictures and sounds: the menu and start-room art, the menu planks, the caption
// plates and the panel board that later screens share, the nations' big flags, the shutter
// leaves, the menu march and the click.
#include "platform/assets.h"

namespace shell {

void register_shell_assets(stalvorn::Assets& a);

// The main menu's room, and the pictures that it alone shows (its background, the title and the
// planks, some 7 MB).
inline constexpr const char* kMainMenuRoom = "rm_Osn_Menu";
inline constexpr const char* kMainMenuPictures[] = {"fon_Menu_2", "fon_Znach_Game",
                                                    "ris_Osn_Menu_Plachk"};

}  // namespace shell
