/*
 * Registers the shell's helper objects: pictures go into the registry's assets first, the help
 * card's among them, then the card and ob_NIz_Iskri are added as types.
 */
#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/art/shell_art.h"
#include "shell/help_card.h"
#include "shell/particle_presets.h"
#include "shell/register.h"

void register_shell_helpers(stalvorn::Registry& r) {
  using namespace stalvorn;
  Assets& a = r.assets();
  a.add_family("znacher", shell::art::paint_znacher);
  a.add({"ris_Znacher", AssetKind::Sprite, 128, 52, 1, 64, 28, "znacher", {}});
  register_help_card_art(a);
  r.add<ob_Tabl_Parametri>();
  r.add<ob_NIz_Iskri>();
}
