#pragma once
// The allies and enemies flag rows that the world panel, the battle result and the campaign
// result screen share: filled once from the running game when the screen is created, drawn as
// two rows.
#include "campaign/rules.h"
#include "platform/archive.h"
#include "platform/canvas.h"

class ob_Parametri_Games_Sxvatka;

namespace campaign {

// From the game's slots; all none without a running game.
FlagRows flag_rows_of(const ob_Parametri_Games_Sxvatka* record);
// The seven fields under their own names, for the save and for reading by name.
void archive_flag_rows(stalvorn::Archive& a, FlagRows& f);
// The allies' row from (ax, ay) and the enemies' from (ex, ey), flags 60 pixels apart; with a
// Dictator_Nation the enemies' row is that nation's flag alone.
void draw_flag_rows(stalvorn::Canvas& c, const FlagRows& f, int dictator, double ax, double ay,
                    double ex, double ey);

}  // namespace campaign
