#include "missions/battle_link.h"

#include <string>

#include "battle/units.h"
#include "battle_control/buttons.h"
#include "battle_control/turn_state.h"

using namespace stalvorn;

namespace missions {

namespace {

// Mission_Button_Row, left to right: the training briefings count these places.
struct RowButton {
  const char* type;
  int view_x;
};
constexpr RowButton kButtonRow[] = {{"ob_FZB_1", 120},  {"ob_FZB_2", 320},      {"ob_FZB_3", 520},
                                    {"ob_FZB_12", 720}, {"ob_FZB_11", 920},     {"ob_FZB_6", 1120},
                                    {"ob_FZB_8", 1320}, {"ob_IV_Obnovit", 1520}};
constexpr int kButtonRowY = 810;

// Battle objects that the battle's branches are still bringing: created when the build has
// them, so that a mission runs with whatever of the battle stands.
Instance* create_if_built(World& w, const char* type, double x, double y) {
  return w.registry().find(type) ? w.create(type, x, y) : nullptr;
}

}  // namespace

void create_battle_objects(World& w) {
  create_if_built(w, "ob_Instal_ZB", 0, 0);
  create_if_built(w, "ob_Kontrol_Aktiv_Ob", 0, 0);
  for (const RowButton& b : kButtonRow) {
    Instance* i = create_if_built(w, b.type, w.view.x + b.view_x, w.view.y + kButtonRowY);
    if (!i) continue;
    set_field(*i, "xto", std::to_string(b.view_x));
    set_field(*i, "yto", std::to_string(kButtonRowY));
  }
  w.create<ob_FZB_7>(-300, -300);
}

int live_units(const World& w, int side) {
  int n = 0;
  auto alive = [&](const ob_Osn_Units& u) {
    if (u.HP >= 1) ++n;
  };
  // World::each is not const; counting changes nothing.
  World& mw = const_cast<World&>(w);
  if (side == 1)
    mw.each<ob_Unit_At>(alive);
  else
    mw.each<ob_Unit_Ob>(alive);
  return n;
}

const TypeInfo* side_type(const World&, int side) {
  return side == 1 ? &ob_Osn_Units_At::static_type() : &ob_Osn_Units_Ob::static_type();
}

UnitView as_unit(Instance& i, int side) {
  if (!i.is_a(*side_type(i.world(), side))) return {};
  auto& u = static_cast<ob_Osn_Units&>(i);
  return {&i, u.HP, u.Klass};
}

void evacuate(Instance& unit) {
  unit.x = -1000;
  unit.y = -1000;
  if (unit.is<ob_Osn_Units>()) static_cast<ob_Osn_Units&>(unit).HP = 0;
}

void close_minimap(World& w) {
  Instance* map = w.first("ob_FZB_11");
  if (!map) return;
  if (auto v = get_field(*map, "Aktiv_Map"); v && *v == "1") set_field(*map, "Aktiv_Map", "2");
}

}  // namespace missions
