#include "shell/shell_assets.h"

#include "platform/assets.h"
#include "shell/art/shell_art.h"

namespace shell {

using stalvorn::AssetKind;
using stalvorn::Assets;

void register_shell_assets(Assets& a) {
  a.add_family("shell_menu_background", art::paint_menu_background, true);
  a.add_family("shell_title", art::paint_title);
  a.add_family("shell_plank", art::paint_plank);
  a.add_family("shell_flag", art::paint_flag);
  a.add_family("shell_caption_plate", art::paint_caption_plate);
  a.add_family("shell_round_button", art::paint_round_button);
  a.add_family("shell_board", art::paint_board);
  a.add_family("shell_link_icon", art::paint_link_icon);
  a.add_family("shell_shutter", art::paint_shutter);
  a.add_sound_family("shell_march", art::synth_march);
  a.add_sound_family("shell_clang", art::synth_clang);

  const AssetKind S = AssetKind::Sprite, B = AssetKind::Background, Snd = AssetKind::Sound;
  a.add_table({
      {"fon_Menu_2", B, 1600, 900, 1, 0, 0, "shell_menu_background", {}},
      {"fon_Znach_Game", B, 1000, 220, 1, 0, 0, "shell_title", {}},
      {"ris_Osn_Menu_Plachk", S, 386, 150, 2, 0, 0, "shell_plank", {}},
      {"ris_Flag_B_R", S, 64, 42, 1, 32, 21, "shell_flag", {1}},
      {"ris_Flag_B_G", S, 64, 42, 1, 32, 21, "shell_flag", {2}},
      {"ris_Flag_B_W", S, 64, 42, 1, 32, 21, "shell_flag", {3}},
      {"ris_Flag_B_F", S, 64, 42, 1, 32, 21, "shell_flag", {4}},
      {"ris_Flag_B_A", S, 64, 42, 1, 32, 21, "shell_flag", {5}},
      {"ris_KnopMeny_A", S, 100, 100, 2, 50, 50, "shell_round_button", {}},
      {"ris_KnopMeny_B", S, 150, 38, 2, 75, 19, "shell_caption_plate", {}},
      {"ris_Fon_Tabl_Miss", B, 820, 565, 1, 0, 0, "shell_board", {}},
      {"ris_Znacher_dop", S, 90, 90, 3, 45, 45, "shell_link_icon", {}},
      // Tap area of a link button: its icon, plate and caption.
      {"ris_ss_Maska", S, 160, 146, 1, 80, 48, "solid", {0, 0}},
      {"ris_Ob_Stvorka_A", B, 805, 900, 1, 0, 0, "shell_shutter", {0}},
      {"ris_Ob_Stvorka_B", B, 805, 900, 1, 0, 0, "shell_shutter", {1}},
      // Menu sounds live in group 2, which the menu loads; the click and the shutter sound are
      // heard on every screen.
      {"sn_MiuzNach", Snd, 1, 1, 1, 0, 0, "shell_march", {116, 0.8}, art::kMarch, 2},
      {"sn_Klik", Snd, 1, 1, 1, 0, 0, "tone", {1700, 0.045, 1, 0.3, 800}, "", 0},
      {"sn_Kolon_Dvig", Snd, 1, 1, 1, 0, 0, "noise", {0.8, 1.6, 0.06, 0.6}, "", 0},
      {"sn_Kolon_Stop", Snd, 1, 1, 1, 0, 0, "shell_clang", {0.85}, "", 0},
  });
  // What the menu shows first, made on threads from the start while the window opens. The
  // title is painted whole on one thread: named first, it is under way while the others paint
  // the background's bands side by side, instead of waiting for them.
  for (const char* name : {"fon_Znach_Game", "fon_Menu_2", "sn_MiuzNach", "ris_Fon_Tabl_Miss",
                           "ris_Osn_Menu_Plachk", "ris_Znacher_dop"})
    a.make_ahead(name, true);
  // The menu's info panel darkens it: a tinted copy made from its pixels on software drawing.
  a.keep_pixels_for_tints("ris_Fon_Tabl_Miss");
}

}  // namespace shell
