#include "cities/register.h"

#include "cities/art.h"
#include "cities/buildings.h"
#include "cities/city.h"
#include "cities/window.h"
#include "platform/assets.h"

void cities_resources();  // generated: the embedded building table

void register_cities(stalvorn::Registry& r) {
  cities_resources();
  cities::art::register_city_art(stalvorn::Assets::get());
  r.add_check("building table",
              [](const stalvorn::Registry&) { return cities::check_buildings(); });

  r.add<ob_Osn_Gorod>();
  r.add<ob_Gorod_Ig1>();
  r.add<ob_Kontr_VnechStroi>();
  r.add<ob_Kontakt_Gorord>();

  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Osn_Stroi_Klet");
  r.add_not_built("ob_Vibor_Goroda");
  r.add_not_built("ob_osn_stroim_obj");
}
