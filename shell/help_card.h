#pragma once
// The unit-parameter help card: three pages (value names, their rules, class abilities). The
// card takes no input: the screens' DESCRIPTION controls step it with tabl_parametri_open and
// their back controls close it with tabl_parametri_close.
#include <array>
#include <string>

#include "platform/world.h"

namespace stalvorn {
class Assets;
}

class ob_Tabl_Parametri : public stalvorn::Instance {
  STALVORN_TYPE(ob_Tabl_Parametri, stalvorn::Instance)
 public:
  static constexpr int kEntries = 24;     // the unit parameter list
  static constexpr int kClassTexts = 12;  // eleven class abilities and the note

  int variant = 1;  // page: 1 names, 2 rules, 3 class abilities
  int Aktiv_D = 0;  // 2: remove in the next frame update
  std::array<std::string, kEntries> op_tt_ru, op_tt_en;    // page 1
  std::array<std::string, kEntries> op2_tt_ru, op2_tt_en;  // page 2
  std::array<std::string, kClassTexts> op3_tt_ru, op3_tt_en;  // page 3
  int per_ch_x = 361, per_ch_y = 67;  // column and row spacing of pages 1 and 2
  int per_ch_y2 = 91, y_start = 30;   // row spacing and first row of page 3

  ob_Tabl_Parametri();
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// Drawn above the screens it explains.
constexpr int kHelpCardDepth = -90000;
// Widest line each page's frames hold, for the texts to stay inside them.
constexpr double kHelpCardCellTextWidth = 298;   // pages 1 and 2
constexpr double kHelpCardClassTextWidth = 446;  // page 3

// Opener rule of every DESCRIPTION control: no card: create one at (x, y) on page 1; page 1:
// page 2; page 2: page 3; page 3: ask it to close. Returns the card (nullptr when created none).
ob_Tabl_Parametri* tabl_parametri_open(stalvorn::World& w, double x, double y);
// Closer rule of every back control: a card that exists is asked to close.
void tabl_parametri_close(stalvorn::World& w);

// The language the card shows: lang of ob_Sistem (0 Russian, 1 English); 0 when there is none.
int tabl_parametri_lang(stalvorn::World& w);

// The card's backgrounds and the skill badge pictures (ris_ZS1_Mask ... ris_ZS19_M4A2).
void register_help_card_art(stalvorn::Assets& a);
