#include "cities/register.h"

void register_cities(stalvorn::Registry& r) {
  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_Kontakt_Gorord");
  r.add_not_built("ob_Osn_Gorod");
  r.add_not_built("ob_Osn_Stroi_Klet");
  r.add_not_built("ob_Vibor_Goroda");
  r.add_not_built("ob_osn_stroim_obj");
}
