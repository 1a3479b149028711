// The research board's and the hire cards' pictures and sounds: one row per asset with its size,
// frames, origin and family (painted in catalogue/art/).
#include "catalogue/board_art.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "catalogue/board.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/later.h"

using namespace stalvorn;

namespace board {

void register_board_assets(Assets& a) {
  a.add_family("board_paper", catalogue::art::paint_paper);
  a.add_family("board_stats_window", catalogue::art::paint_stats_window);
  a.add_family("board_tree_frame", catalogue::art::paint_tree_frame);
  a.add_family("board_badge_plate", catalogue::art::paint_badge_plate);
  a.add_family("board_icon", catalogue::art::paint_icon);
  a.add_family("board_tab", catalogue::art::paint_tab);
  a.add_family("board_star", catalogue::art::paint_star);
  a.add_family("board_lock", catalogue::art::paint_lock);
  a.add_family("board_era", catalogue::art::paint_era);
  a.add_family("board_science", catalogue::art::paint_science);
  a.add_family("board_arrow", catalogue::art::paint_arrow);
  a.add_family("board_folder", catalogue::art::paint_folder);
  a.add_family("board_class_window", catalogue::art::paint_class_window);
  a.add_family("board_desk", catalogue::art::paint_desk, true);
  a.add_family("board_free_place", catalogue::art::paint_free_place);

  const auto S = AssetKind::Sprite;
  std::vector<AssetRow> rows = {
      {"ris_Star_Bymaga", S, 250, 220, 2, 0, 0, "board_paper", {1}},
      {"ris_Bymaga_Kontr", S, 250, 200, 1, 0, 0, "board_paper", {2}},
      {"ris_Kontr_Nauka_Ramk3", S, 232, 132, 2, 116, 70, "board_stats_window", {}},
      {"ris_Kontr_Nauka_Ramk2", S, 110, 88, 1, 0, 0, "board_tree_frame", {1}},
      {"ris_Kontr_Nauka_Ramk", S, 110, 88, 1, 0, 0, "board_tree_frame", {0}},
      {"ris_ZS_FonN",
       S,
       56,
       56,
       1,
       28,
       28,
       "board_badge_plate",
       {make_colour(24, 24, 24), make_colour(200, 170, 90)}},
      {"ris_ZS_Fon",
       S,
       56,
       56,
       1,
       28,
       28,
       "board_badge_plate",
       {make_colour(30, 34, 40), make_colour(236, 142, 38)}},
      {"ris_ZU_HP", S, 24, 24, 1, 12, 12, "board_icon", {0}},
      {"ris_ZU_Bron", S, 24, 24, 1, 12, 12, "board_icon", {1}},
      {"ris_ZU_Skor", S, 24, 24, 1, 12, 12, "board_icon", {2}},
      {"ris_ZU_Vistr", S, 24, 24, 1, 12, 12, "board_icon", {3}},
      {"ris_ZU_BB", S, 24, 24, 1, 12, 12, "board_icon", {4}},
      {"ris_ZU_At", S, 24, 24, 1, 12, 12, "board_icon", {5}},
      {"ris_ZU_Nayka", S, 24, 24, 1, 12, 12, "board_icon", {6}},
      {"ris_ZU_Toplivo", S, 24, 24, 1, 12, 12, "board_icon", {7}},
      {"ris_ZU_Sila",
       S,
       50,
       26,
       1,
       25,
       13,
       "board_tab",
       {make_colour(120, 30, 24), make_colour(255, 200, 90)}},
      {"ris_SB_tabl_A",
       S,
       46,
       30,
       1,
       23,
       15,
       "board_tab",
       {make_colour(40, 44, 50), make_colour(200, 170, 90)}},
      {"ris_SB_tabl_B",
       S,
       64,
       26,
       1,
       32,
       13,
       "board_tab",
       {make_colour(120, 30, 24), make_colour(255, 200, 90)}},
      {"ris_DFL_Okno_S",
       S,
       100,
       34,
       1,
       50,
       17,
       "board_tab",
       {make_colour(26, 28, 32), make_colour(150, 150, 150)}},
      {"ris_ZSG_Zvezd", S, 40, 40, 1, 20, 20, "board_star", {}},
      {"ris_Zamok_ZP", S, 44, 54, 1, 22, 27, "board_lock", {}},
      {"ris_Epoxa_II", S, 84, 84, 1, 42, 42, "board_era", {make_colour(70, 110, 150)}, "II"},
      {"ris_Epoxa_III", S, 84, 84, 1, 42, 42, "board_era", {make_colour(150, 70, 50)}, "III"},
      {"ris_Epoxa_IV", S, 84, 84, 1, 42, 42, "board_era", {make_colour(120, 120, 130)}, "IV"},
      {"ris_ZMZB_Nauka", S, 84, 84, 1, 42, 42, "board_science", {}},
      {"ris_ZMZB_P_Ykr", S, 84, 84, 1, 42, 42, "board_arrow", {}},
      {"ris_ZMZB_Arxiv", S, 76, 58, 1, 0, 0, "board_folder", {}},
      {"ob_Okno_Klassa", S, 190, 170, 1, 95, 85, "board_class_window", {0}},
      {"ob_Okno_Klassa_B", S, 116, 72, 1, 58, 36, "board_class_window", {1}},
      // Tap area of an activator: small enough to meet only the card place it stands in.
      {"ris_Aktivator_Epoxi", S, 20, 20, 1, 10, 10, "solid", {0, 0}},
      {"ris_Mesto_Pusto", S, 250, 220, 1, 0, 0, "board_free_place", {}},
      {"ris_Fon_Nauka", AssetKind::Background, 1600, 900, 1, 0, 0, "board_desk", {}},
  };
  for (auto& row : rows) a.add(row);
  // The desk and the papers every board shows, made ahead while the menu runs; then the rest of
  // the board's pictures and the menu's round button it borrows: each is quick, but together
  // they cost a board's first frame several milliseconds.
  for (const char* name : {"ris_Fon_Nauka", "ris_Star_Bymaga", "ris_Bymaga_Kontr"})
    a.make_ahead(name);
  for (const AssetRow& row : rows)
    if (row.name != "ris_Fon_Nauka" && row.name != "ris_Star_Bymaga" &&
        row.name != "ris_Bymaga_Kontr")
      a.make_ahead(row.name);
  a.make_ahead("ris_KnopMeny_A");
  // The desk, the largest of them, is held only where a board is a room change away: on the
  // boards and the national maps, whose SCIENCE opens one (the arena, which stands on it, adds
  // its own rooms). The rest are small, and other rooms draw them too.
  std::vector<std::string> near(std::begin(kRooms), std::end(kRooms));
  for (int code = 101; code <= 105; ++code) near.push_back(shell::later::national_map(code));
  a.hold_near("ris_Fon_Nauka", near);
  // Painted into the board's layer, from its pixels in a window (the arena draws it straight).
  a.keep_pixels_near("ris_Fon_Nauka", near);
  // So are the board's papers, icons, tabs and frames, the models' pictures and their cards.
  std::vector<std::string> families;
  for (const AssetRow& row : rows)
    if (std::find(families.begin(), families.end(), row.family) == families.end())
      families.push_back(row.family);
  for (const char* family : {"unit_picture", "tabl_parametri"}) families.emplace_back(family);
  for (const std::string& family : families) a.keep_family_pixels(family);

  const auto snd = [](const char* name, const char* family, std::vector<double> params) {
    return AssetRow{name, AssetKind::Sound, 1, 1, 1, 0, 0, family, std::move(params), "", 0};
  };
  a.add(snd("sn_Nauka", "melody", {0.07, 0.45, 523, 659, 784, 1047}));
  a.add(snd("sn_N_Era", "melody", {0.12, 0.5, 392, 523, 659, 784, 0, 784, 1047}));
  // The click of a hire card in the design panel.
  a.add(snd("sn_Nastr_D", "tone", {880, 0.06, 1, 0.35, 660}));
}

}  // namespace board
