#pragma once
// The finishing of a division that a computer creator has just made: its owner, auto-battle
// flag, spawn upgrade, the quick battle's owner, zone and arena models, and its nation's colours
// and flags.
#include "platform/instance.h"

class ob_Osn_Shtab;

namespace divisions {

// What the creator hands over.
struct CreatorValues {
  int Igrok = 0;           // Team_Number its nation plays for; 0 while working for a quick battle
  int God_AI = 0;          // the battle year
  int LvL_Rassi = 0;       // Era_Level 1 to 16
  int storona = 0;         // Nation_Number
  int GSBB = 0;            // quick battle: 1 the player's side, 2 the computer's
  int LVL_AI_SXVATKA = 0;  // quick battle's upgrade level, 0 none
};

// random100() draws a new real from 0 up to 100 for each comparison.
template <class Random>
int spawn_upgrade_level(int team, int year, int era_level, int difficulty, Random random100) {
  int level = 0;
  if (team == 1) {
    const double share = difficulty > 0 ? static_cast<double>(era_level) / difficulty : 0;
    if (year > 1912 && 25 * share > random100()) {
      level = 2;
      if (year > 1920 && 12 * share > random100()) level = 3;
    }
  } else if (team == 2) {
    if (year > 1912) {
      level = 2;
      if (year > 1919 && era_level * 14 > random100()) level = 3;
    }
  }
  return level;
}

// skr_Znach_Sozd_Div, run right after the creator made `d` and set its model ids.
void skr_Znach_Sozd_Div(stalvorn::World& w, const CreatorValues& creator, ob_Osn_Shtab& d);

}  // namespace divisions
