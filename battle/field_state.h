#pragma once
// What the field reads of the battle around it, in one place: the turn state of the battle hub,
// the kind of battle, the computer player, the settings.
#include "battle/sounds.h"  // sound_on
#include "battle/units.h"
#include "platform/world.h"

namespace battle {

// The side to move, the input lock, the HQs and the computer's sides are the units' (units.h).
int menu_mode(const stalvorn::World& w);  // Battle_Menu_Mode; 1 while there is no hub

bool quick_battle_running(const stalvorn::World& w);  // an ob_Parametri_Bistr_Boi exists
bool pause_menu_open(const stalvorn::World& w);       // an ob_FZB_M_Nazad exists

bool computer_exists(const stalvorn::World& w);  // any battle computer (ob_Osn_AI_ZB)

bool english(const stalvorn::World& w);      // Language_Code 1
int control_mode(const stalvorn::World& w);  // Video_S: 1 touch, otherwise mouse

// Sets Aktiv_D 2 on every move and attack marker (they go in their next frame).
void remove_markers(stalvorn::World& w);

}  // namespace battle
