#include "arena/register.h"

void register_arena(stalvorn::Registry& r) {
  // Named by earlier subsystems, built by this one's later work.
  r.add_not_built("ob_OA_Epoxa");
  r.add_not_built("ob_OA_VBOI");
  r.add_not_built("ob_Osn_Otrad_Arena");
  r.add_not_built("ob_Parametri_Bistr_Boi");
  r.add_not_built("ob_arena_Sist");
  r.add_not_built("ob_OA_1");
  r.add_not_built("ob_OA_2");
  r.add_not_built("ob_OA_3");
  r.add_not_built("ob_OA_4");
}
