/*
 * Finishes a newly made division in three passes: the game record's flag and upgrade, the quick
 * battle's overrides, then the nation's look. The order matters, because the quick battle's owner
 * and level must replace the earlier ones.
 */
#include "divisions/new_division.h"

#include "divisions/division.h"
#include "divisions/later.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "strategic_map/art.h"

using namespace stalvorn;

namespace divisions {

void skr_Znach_Sozd_Div(World& w, const CreatorValues& creator, ob_Osn_Shtab& d) {
  d.Igrok = creator.Igrok;
  if (const auto* record = w.first<ob_Parametri_Games_Sxvatka>()) {
    if (creator.Igrok == 1) d.Avtoboi = 1;
    const int level = spawn_upgrade_level(creator.Igrok, creator.God_AI, creator.LvL_Rassi,
                                          record->Slog, [&w] { return w.random(100); });
    // Level 0 keeps the division's own value. For team 1 in 1915, era 4 and difficulty 2 give a
    // share of 2, so level 2 has a 50 percent chance.
    if (level > 0) d.LvL_APGR_S = level;
  }
  if (Instance* launcher = later::ob_Parametri_Bistr_Boi.first(w)) {
    d.Igrok = creator.GSBB;
    d.Zona_Pribit = creator.GSBB;
    if (creator.LVL_AI_SXVATKA > 0) d.LvL_APGR_S = creator.LVL_AI_SXVATKA;
    // The player's arena models replace the table's four; a rear division keeps its fifth.
    if (later::unit_arena.get(launcher) == 1 && creator.GSBB == 1)
      for (int k = 1; k <= 4; ++k) *d.model_id(k) = later::unit_ob[k - 1].get(launcher);
  }
  // The number indexes both nation tables, so an invalid one leaves colours and flags as they
  // were.
  if (shell::valid_nation(creator.storona)) {
    const shell::NationStyle& s = shell::kNationStyle[creator.storona];
    d.Cvet_Rassi_1 = s.colour_a;
    d.Cvet_Rassi_2 = s.colour_b;
    d.Flag = spr(s.big_flag);
    d.Flag_B = spr(strategic_map::art::kSmallFlag[creator.storona]);
  }
}

}  // namespace divisions
