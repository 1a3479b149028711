#pragma once
// The shell's pictures and sounds: the menu and start-room art, the menu planks, the caption
// plates and the panel board that later screens share, the nations' big flags, the shutter
// leaves, the menu march and the click.
#include "platform/assets.h"

namespace shell {

void register_shell_assets(stalvorn::Assets& a);

}  // namespace shell
