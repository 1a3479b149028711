/*
 * Looks types up in the registry by name at each call, so callers need no header of the type.
 */
#include "battle_control/same_subsystem.h"

#include <string>

namespace battle_control {

void set_all_by_name(stalvorn::World& w, std::string_view type, std::string_view field, int v) {
  const stalvorn::TypeInfo* t = w.registry().find(type);
  if (!t) return;
  // set_field takes text, so 5 is passed as "5", converted once for all instances.
  const std::string value = std::to_string(v);
  w.each(*t, [&](stalvorn::Instance& i) { stalvorn::set_field(i, field, value); });
}

stalvorn::Instance* create_by_name(stalvorn::World& w, std::string_view type, double x, double y) {
  const stalvorn::TypeInfo* t = w.registry().find(type);
  return t ? w.create(*t, x, y) : nullptr;
}

}  // namespace battle_control
