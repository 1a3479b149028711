#pragma once
// Every type, field and room the shell needs of later parts of the game, declared once; the full
// build checks at start-up that each of them resolves.
#include <string>

#include "platform/late.h"
#include "shell/nation_style.h"

namespace shell::later {

// The quick-battle launcher.
inline const stalvorn::LateType ob_Parametri_Bistr_Boi{"arena", "ob_Parametri_Bistr_Boi"};
inline const stalvorn::LateField<int> Epoxa_BB{ob_Parametri_Bistr_Boi, "Epoxa_BB"};
inline const stalvorn::LateField<int> Games_1{ob_Parametri_Bistr_Boi, "Games_1"};
inline const stalvorn::LateField<int> Games_2{ob_Parametri_Bistr_Boi, "Games_2"};
inline const stalvorn::LateField<int> regim_igri{ob_Parametri_Bistr_Boi, "regim_igri"};
inline const stalvorn::LateField<int> Dva_Pleir{ob_Parametri_Bistr_Boi, "Dva_Pleir"};
inline const stalvorn::LateField<int> Start{ob_Parametri_Bistr_Boi, "Start"};

// The arena carrier.
inline const stalvorn::LateType ob_arena_Sist{"arena", "ob_arena_Sist"};
inline const stalvorn::LateField<int> Load{ob_arena_Sist, "Load"};
inline const stalvorn::LateField<int> Storona{ob_arena_Sist, "Storona"};

// The global-map tutorial.
inline const stalvorn::LateType ob_Obuchenie_Osn{"campaign", "ob_Obuchenie_Osn"};

// Rooms by the nation (1 to 5) they belong to.
inline std::string campaign_room(int nation) {
  return "room_Miss_" + std::string(kNationStyle[valid_nation(nation) ? nation : 0].letter);
}
inline std::string arena_room(int nation) {
  return "rm_Arena_" + std::string(kNationStyle[valid_nation(nation) ? nation : 0].letter);
}
inline std::string training_room(int) { return "room_Miss_Ob"; }
// The quick battle's own map, where a battle of the launcher returns to.
inline constexpr const char* kQuickBattleMap = "Map_Sxvatka";
// The national map of a National_Map_Code (101 to 105); empty for any other number.
inline std::string national_map(int koord_map) {
  static const char* const rooms[] = {"karta_Kampain_GK_SSSR", "karta_Kampain_GK_Germ",
                                      "karta_Kampain_GK_WB", "karta_Kampain_GK_Franc",
                                      "karta_Kampain_GK_USSA"};
  if (koord_map < 101 || koord_map > 105) return {};
  return rooms[koord_map - 101];
}
// A battle map by its number, a sand map's first; empty when neither names one.
inline std::string battle_map(int karta_n, int karta_n2) {
  if (karta_n2 >= 1 && karta_n2 <= 5) return "Map_ZB_Pes_v" + std::to_string(karta_n2);
  if (karta_n >= 1 && karta_n <= 12) return "Map_ZB_v" + std::to_string(karta_n);
  return {};
}

}  // namespace shell::later
