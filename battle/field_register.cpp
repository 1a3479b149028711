// The battle field: ground, decoration, fog, landing zones, unit cards, camera, set-up and the
// mission map objects, with their pictures and the start-up checks of their tables.
#include <string>
#include <vector>

#include "battle/art/field_art.h"
#include "battle/camera.h"
#include "battle/cards.h"
#include "battle/field_tiles.h"
#include "battle/field_zones.h"
#include "battle/fog.h"
#include "battle/ground.h"
#include "battle/layouts.h"
#include "battle/map_objects.h"
#include "battle/register.h"
#include "battle/setup.h"
#include "battle/unit_draw.h"
#include "platform/resources.h"

using namespace battle;

// Registers the pictures first, then the types one by one, and last a check that can report faults
// in the data. Nothing here finds classes by itself, so a new field type needs its own line.
void register_battle_field(stalvorn::Registry& r) {
  art::register_field_art();
  // draw_field_layer keeps its grid and last drawn frame in this instance; while none exists,
  // field_from_layer answers false and the tiles draw themselves.
  r.add<ob_Instal_ZB>();
  r.add<ob_Zamena>();
  r.add<ob_Disk_Miss>();
  r.add<ob_ZB_Imena_Un>();
  r.add<ob_Osn_Tekstur>();
  r.add<ob_Teksyra_A>();
  r.add<ob_Teksyra_B>();
  r.add<ob_Teksyra_AB>();
  r.add<ob_Teksyra_Miss_Osn>();
  r.add<ob_Teksyra_Miss_Trava>();
  r.add<ob_Teksyra_Miss_Tr_Vod>();
  r.add<ob_Teksyra_Miss_Pesok>();
  r.add<ob_Teksyra_Miss_Assvalt>();
  r.add<ob_Teksyra_Miss_Lyga>();
  r.add<ob_Teksyra_Miss_Voda>();
  r.add<ob_Teksyra_Miss_Gori>();
  r.add<ob_Teksyra_Miss_Less>();
  r.add<ob_Teksyra_Miss_Oazis>();
  r.add<ob_Teksyra_Miss_Less2>();
  r.add<ob_Teksyra_Miss_Less3>();
  r.add<ob_Teksyra_Miss_Oazis2>();
  r.add<ob_Teksyra_Miss_Griaz2>();
  r.add<ob_Teksyra_Miss_Asvalt2>();
  // In the cached field these tiles are painted over the ground and mission tiles, and a change in
  // them alone leaves the ground below as painted.
  r.add<ob_ZB_Tuman_Voini>();
  r.add<ob_Zasvet_Vraga>();
  r.add<ob_Osn_Zona_Visadki>();
  r.add<ob_ZV_At>();
  r.add<ob_ZV_Ob>();
  r.add<ob_Kontrol_Visadki>();
  r.add<ob_Osn_Ikon_Vigruzki>();
  r.add<ob_Osn_IV_At>();
  r.add<ob_Osn_IV_Ob>();
  r.add<ob_Osn_IV_AT_1>();
  r.add<ob_Osn_IV_AT_2>();
  r.add<ob_Osn_IV_AT_3>();
  r.add<ob_Osn_IV_AT_4>();
  r.add<ob_Osn_IV_AT_5>();
  r.add<ob_Osn_IV_Ob_1>();
  r.add<ob_Osn_IV_Ob_2>();
  r.add<ob_Osn_IV_Ob_3>();
  r.add<ob_Osn_IV_Ob_4>();
  r.add<ob_Osn_IV_Ob_5>();
  r.add<ob_Osn_CellMiss>();
  r.add<ob_Osn_CellMiss_Zach>();
  r.add<ob_Unit_MC_Less>();
  r.add<ob_Unit_MC_Gorod_Stop>();
  r.add<ob_Unit_MC_Gorod_A>();
  r.add<ob_Unit_MC_Gorod_B>();
  r.add<ob_Unit_MC_Gorod_C>();
  r.add<ob_Unit_MC_Nauch_Lab>();
  r.add<ob_Unit_MC_Zavod>();
  r.add<ob_Unit_MC_NZavod>();
  r.add<ob_Unit_MC_Neft>();
  r.add<ob_Unit_MC_STOLIC>();
  r.add<ob_Unit_MZC_Gorod_A>();
  r.add<ob_Unit_MZC_Gorod_B>();
  r.add<ob_Unit_MZC_Gorod_Stal>();
  r.add<ob_Fon_Cell_Miss>();

  // The check does not use the registry it is handed. It gathers every problem as text instead of
  // stopping at the first, and an empty list means that nothing was found.
  r.add_check("battle field", [](const stalvorn::Registry&) {
    std::vector<std::string> problems;
    // A missing layouts file is reported as a problem and not parsed; the tile tables are still
    // checked, so one run can show faults of both kinds.
    const auto text = stalvorn::resource(kLayoutsFile);
    if (!text)
      problems.push_back(std::string(kLayoutsFile) + " is not embedded");
    else
      parse_decoration_layouts(*text, kLayoutsFile, problems);
    for (std::string& p : check_tile_tables()) problems.push_back(std::move(p));
    return problems;
  });
}
