/*
 * Enters the cities' art, a building table check and the city, window, cell and card types into
 * the registry, taking the offer cards' names from table rows.
 */
#include "cities/register.h"

#include "cities/art.h"
#include "cities/buildings.h"
#include "cities/city.h"
#include "cities/construction.h"
#include "cities/selection.h"
#include "cities/window.h"
#include "platform/assets.h"

void cities_resources();  // generated: the embedded building table

void register_cities(stalvorn::Registry& r) {
  // Comes first because the card loop below walks the building table.
  cities_resources();
  cities::art::register_city_art(stalvorn::Assets::get());
  r.add_check("building table",
              [](const stalvorn::Registry&) { return cities::check_buildings(); });

  r.add<ob_Osn_Gorod>();
  r.add<ob_Gorod_Ig1>();
  r.add<ob_Kontr_VnechStroi>();
  r.add<ob_Kontakt_Gorord>();
  r.add<ob_Vibor_Goroda>();

  r.add<ob_Osn_Stroi_Klet>();
  r.add<ob_Str_Klet_1>();
  r.add<ob_Str_Klet_2>();
  r.add<ob_Str_Klet_3>();
  r.add<ob_Str_Klet_4>();
  r.add<ob_Str_Klet_5>();
  r.add<ob_Str_Klet_6>();
  r.add<ob_Str_Klet_11>();
  r.add<ob_Str_Klet_12>();
  r.add<ob_Str_Klet_14>();
  r.add<ob_Str_Klet_15>();
  // The class behind the table's cards; a row with an empty card name adds no type.
  r.add<ob_osn_stroim_obj>();
  // One card type per offered building, named by the table.
  for (const cities::Building& b : cities::buildings())
    if (!b.card.empty()) r.add_data_type<ob_osn_stroim_obj>(b.card);
  // These two override the tap handler, so they are registered as classes, not as table rows.
  r.add<ob_SOV_Max>();
  r.add<ob_SOV_Min>();
  r.add<stop_Aktiv>();
  r.add<ob_Effekt_Stroiki>();
}
