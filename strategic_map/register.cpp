#include "strategic_map/register.h"

#include "battle_control/button_art.h"
#include "platform/assets.h"
#include "shell/later.h"
#include "shell/shell_assets.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/structures.h"
#include "strategic_map/terrain.h"

void strategic_map_resources();  // generated: the embedded rooms

void register_strategic_map(stalvorn::Registry& r) {
  strategic_map_resources();
  strategic_map::art::register_map_art(stalvorn::Assets::get());
  strategic_map::art::register_terrain_art(stalvorn::Assets::get());
  strategic_map::art::register_structure_art(stalvorn::Assets::get());
  // What every map shows at once, made ahead while the menu runs: each is quick, but together
  // they cost a map's first frame milliseconds.
  namespace art = strategic_map::art;
  for (const char* name : {art::kGround, art::kFogPicture, art::kBlockedHex, art::kHeader,
                           art::kPlate, art::kCaption, art::kIconWorld})
    stalvorn::Assets::get().make_ahead(name);
  // What a battle map shows at once besides: its bar and its structures with their stores (the
  // towns' houses are the cities' own, made ahead there).
  for (const char* name : {art::kIconArmy, art::kIconMenu, art::kIconEndTurn, art::kIconVictory,
                           art::kIconSurrender, art::kResource, art::kGrainFarm, art::kCattleFarm,
                           art::kSawmill, art::kMine, art::kOilField, art::kWinery,
                           art::kStoreBadge, art::kStoreBadgeSmall, battle_control::art::kIconArmy,
                           battle_control::art::kIconIndustry, battle_control::art::kIconScience})
    stalvorn::Assets::get().make_ahead(name);
  // A map's terrain pieces are painted into its layers from these pictures' pixels: the
  // terrain's are held as those pixels alone, the bar's, also drawn straight, as both.
  stalvorn::Assets::get().hold_family_as_pixels("map_terrain");
  stalvorn::Assets::get().keep_family_pixels("map_bar");
  r.add_check("map terrain", [](const stalvorn::Registry& reg) {
    std::vector<std::string> out = strategic_map::check_terrain_kinds();
    if (out.empty()) out = strategic_map::check_map_rooms(reg);
    return out;
  });

  r.add_check("map structures", strategic_map::check_structures);

  // The global map's saves are taken on its maps only: each holds the settings and the map bar
  // once, a national map its calendar too.
  for (int code = 101; code <= 105; ++code)
    r.add_save_room(
        {shell::later::national_map(code), {"ob_Sistem", "ob_MM_obnovit", "ob_MM_Vremia_Game"}});
  std::vector<std::string> battle_maps{shell::later::kQuickBattleMap};
  for (int n = 1; n <= 12; ++n) battle_maps.push_back(shell::later::battle_map(n, 0));
  for (int n = 1; n <= 5; ++n) battle_maps.push_back(shell::later::battle_map(0, n));
  for (const std::string& room : battle_maps)
    r.add_save_room({room, {"ob_Sistem", "ob_MM_obnovit"}});
  // The main menu's own pictures are let go on the maps, where a game goes on for hours: the
  // menu page's EXIT leads back to the main menu, and while that page is open they are made
  // again (ob_MM_obnovit), as they are when a battle map's end nears (its campaign map holds
  // them, and so does everything a quick battle's result leads to).
  std::vector<std::string> maps = battle_maps;
  for (int code = 101; code <= 105; ++code) maps.push_back(shell::later::national_map(code));
  for (const char* name : shell::kMainMenuPictures)
    stalvorn::Assets::get().hold_away_from(name, maps);

  r.add<ob_MM_obnovit>();
  r.add<ob_Osnova_Menu_Map>();
  r.add<ob_MM_World>();
  r.add<ob_MM_Nastr_Div>();
  r.add<ob_MM_LvL_Div>();
  r.add<ob_MM_Menu>();
  r.add<ob_MM_Udalit_Div>();
  r.add<ob_MM_NAZAD>();
  r.add<ob_MM_Destroi_STR>();

  r.add<ob_MM_Stroit>();
  r.add<ob_MM_Nauka>();
  r.add<ob_MM_Naim_Div>();
  r.add<ob_MM_Apgr_Div>();
  r.add<ob_MM_Konec_Xoda>();
  r.add<ob_MM_Vremia_Game>();
  r.add<ob_Osn_MM_Menu_Knopka>();
  r.add<ob_MM_Save_Exit>();
  r.add<ob_MM_Save>();
  r.add<ob_MM_Load>();
  r.add<ob_MM_Sound>();
  r.add<ob_MM_Kacestvo>();
  r.add<ob_MM_Avtoboi>();
  r.add<ob_MM_Load_ZB>();
  r.add<ob_Osn_MM_Razg>();
  r.add<ob_MM_Razg_Stroi>();
  r.add<ob_MM_Razg_Arm>();
  r.add<ob_MM_Razg_Nauk>();
  r.add<ob_MM_Procent_Pobedi>();
  r.add<ob_Pobeda_VGK>();
  r.add<ob_MM_Otstup_GK>();

  r.add<ob_Osn_Zagr_Sxvatka>();
  r.add<ob_ZS_Kampain>();
  r.add<ob_ZSK_SSSR>();
  r.add<ob_ZSK_Germ>();
  r.add<ob_ZSK_WB>();
  r.add<ob_ZSK_Fran>();
  r.add<ob_ZSK_USA>();
  r.add<ob_Zagr_ZB>();

  r.add<ob_Karta_Pole>();
  r.add<ob_Ten_VS>();
  r.add<ob_Osn_AI_Map>();
  r.add<ob_AI_Game_2>();
  r.add<ob_Xodilka_AI>();
  r.add<ob_Sign_Schtab>();
  r.add<ob_Osn_Celi>();
  r.add<ob_Celi_GK_1>();
  r.add<ob_Michonok_GK>();
  r.add<ob_Osn_Vnech_Stroi>();
  r.add<ob_VS_Gorod_Myliag>();
  r.add<ob_VS_Gorodok_1>();
  r.add<ob_VS_Gorodok_2>();
  r.add<ob_VS_Gorodok_3>();
  r.add<ob_VS_Gorodok_4>();
  r.add<ob_VS_Zerno>();
  r.add<ob_VS_Givotn>();
  r.add<ob_VS_Less>();
  r.add<ob_VS_Chaxta>();
  r.add<ob_VS_neft>();
  r.add<ob_VS_Voen_Baza>();
  r.add<ob_VS_Zavod>();
  r.add<ob_VS_Laborat>();
  r.add<ob_VS_Vinodel>();
  r.add<ob_Sluch_Bonus>();
  r.add<ob_Sluch_Bonus_Peski>();
  r.add<ob_Vzit_Ress>();
  r.add<ob_Effekt_Smok>();
  r.add<ob_Osn_Visad_Terr>();
  r.add<ob_Visad_Terr_1>();
  r.add<ob_Visad_Terr_2>();

  r.add<ob_Osn_Terr_Map>();
  r.add<ob_Terr_Stop>();
  r.add<ob_Terr_Pysto>();
  r.add<ob_Terr_Pysto2>();
  r.add<ob_Terr_Pysto3>();
  r.add<ob_Terr_Pysto4>();
  r.add<ob_Terr_Pysto5>();
  r.add<ob_Terr_Les_A>();
  r.add<ob_Terr_Les_B>();
  r.add<ob_Terr_Les_C>();
  r.add<ob_Terr_Les_D>();
  r.add<ob_Terr_Oazis>();
  r.add<ob_Terr_Trava_1>();
  r.add<ob_KF_Tuman>();
}
