/*
 * Hands the campaign to the registry: embedded resources, art, two named checks and the instance
 * types. The map check compares the placements of rm_Kamp_GK with the rows of the territory table
 * and returns one message per fault, so an empty list means that room and table agree.
 */
#include "campaign/register.h"

#include <string>
#include <vector>

#include "campaign/art.h"
#include "campaign/battle_page.h"
#include "campaign/battle_result.h"
#include "campaign/campaign_result.h"
#include "campaign/map_room.h"
#include "campaign/territories.h"
#include "campaign/territory_table.h"
#include "campaign/tutorial.h"
#include "campaign/tutorial_pages.h"
#include "campaign/world_panel.h"
#include "platform/assets.h"

void campaign_resources();  // generated: the embedded rooms and tables

namespace {

// The table's own faults, then whether the campaign map places each territory where the table
// draws its shape.
std::vector<std::string> check_campaign_map(const stalvorn::Registry& r) {
  std::vector<std::string> out = campaign::territory_table().problems;
  // A faulty table ends the check here: its own problems are reported alone, without comparing its
  // rows with the room.
  if (!out.empty()) return out;
  const stalvorn::RoomDef* room = r.room("rm_Kamp_GK");
  if (!room) return {"campaign/rooms/rm_Kamp_GK.room: missing"};
  for (const campaign::TerritoryRow& row : campaign::territory_table().rows) {
    int placed = 0;
    for (const stalvorn::Placement& p : room->placements)
      if (p.type == row.type) {
        // Counted before the position is compared, so a displaced territory gets the message about
        // its place and not also "placed 0 times".
        ++placed;
        if (p.x != row.x || p.y != row.y)
          out.push_back("campaign/rooms/rm_Kamp_GK.room:" + std::to_string(p.line) + ": " +
                        row.type + " stands apart from its shape in the territory table");
      }
    if (placed != 1)
      out.push_back("campaign/rooms/rm_Kamp_GK.room: " + row.type + " placed " +
                    std::to_string(placed) + " times");
  }
  // The territories take from the controller's quotas on their creation.
  const auto is = [&](const stalvorn::Placement& p, const stalvorn::TypeInfo& t) {
    // A placement whose type the registry does not know gives null and counts as neither
    // controller nor territory.
    const stalvorn::TypeInfo* pt = r.find(p.type);
    return pt && pt->is_a(t);
  };
  for (const stalvorn::Placement& p : room->placements) {
    // Only placements listed before the first controller can be reported. A territory looks the
    // controller up in its on_create and draws no restriction when there is none, so the order in
    // the room matters. In a room without a controller every territory is reported.
    if (is(p, ob_Osn_GK::static_type())) break;
    if (is(p, ob_Osn_Terr_GK::static_type()))
      out.push_back("campaign/rooms/rm_Kamp_GK.room:" + std::to_string(p.line) +
                    ": a territory before the controller");
  }
  return out;
}

}  // namespace

void register_campaign(stalvorn::Registry& r) {
  campaign_resources();
  campaign::art::register_campaign_art(stalvorn::Assets::get());
  r.add_check("campaign map", check_campaign_map);
  r.add_check("tutorial pages",
              [](const stalvorn::Registry&) { return campaign::tutorial_pages().problems; });

  r.add<ob_Osn_GK>();
  r.add<AI_GK>();
  r.add<ob_Kontakt_Celi_AI>();
  r.add<ob_Obvodka_GK>();
  r.add<ob_Osn_Panel_GK>();
  r.add<ob_Zadachi_GK>();
  r.add<ob_Nazad_GK>();
  r.add<ob_ProcPob_GK>();
  r.add<ob_Osn_Terr_GK>();
  r.add<ob_Terr_GK_USA_1>();
  r.add<ob_Terr_GK_USA_2>();
  r.add<ob_Terr_GK_USA_3>();
  r.add<ob_Terr_GK_SSSR_1>();
  r.add<ob_Terr_GK_SSSR_2>();
  r.add<ob_Terr_GK_SSSR_3>();
  r.add<ob_Terr_GK_Germ_1>();
  r.add<ob_Terr_GK_Germ_2>();
  r.add<ob_Terr_GK_Germ_3>();
  r.add<ob_Terr_GK_Frac_1>();
  r.add<ob_Terr_GK_Frac_2>();
  r.add<ob_Terr_GK_WB_1>();
  r.add<ob_Terr_GK_WB_2>();
  r.add<ob_Terr_GK_WB_3>();
  r.add<ob_Stat_Boia>();
  r.add<ob_Peredat_Res_Igrok>();
  r.add<ob_Kontr_World_Terr>();
  r.add<ob_Osn_Kon_Knopka>();
  r.add<ob_Osn_KonPer>();
  r.add<ob_Osn_Kon_Otm>();
  r.add<ob_Osn_GK_Miss>();
  r.add<ob_Miss_Osn_Div>();
  r.add<ob_Miss_Div1>();
  r.add<ob_Miss_Div2>();
  r.add<ob_Miss_Div3>();
  r.add<ob_Miss_Div4>();
  r.add<ob_Miss_Vstup_V_Boi>();
  r.add<ob_Stat_Kampanio>();
  r.add<ob_Obuchenie_Osn>();

}
