#include "missions/battle_link.h"

#include <charconv>
#include <string>

#include "platform/log.h"

using namespace stalvorn;

namespace missions {

namespace {

struct RowButton {
  const char* type;
  int view_x;
};
// Mission_Button_Row, left to right: the training briefings count these places.
constexpr RowButton kButtonRow[] = {{"ob_FZB_1", 120},  {"ob_FZB_2", 320},      {"ob_FZB_3", 520},
                                    {"ob_FZB_12", 720}, {"ob_FZB_11", 920},     {"ob_FZB_6", 1120},
                                    {"ob_FZB_8", 1320}, {"ob_IV_Obnovit", 1520}};
constexpr int kButtonRowY = 810;

int int_of(Instance& i, const char* name) {
  const auto v = get_field(i, name);
  if (!v) return 0;
  double d = 0;
  const auto r = std::from_chars(v->data(), v->data() + v->size(), d);
  return r.ec == std::errc{} ? static_cast<int>(d) : 0;
}

const char* unit_type(int side) { return side == 1 ? "ob_Unit_At" : "ob_Unit_Ob"; }
const char* side_parent(int side) { return side == 1 ? "ob_Osn_Units_At" : "ob_Osn_Units_Ob"; }

}  // namespace

void create_battle_objects(World& w) {
  w.create("ob_Instal_ZB", 0, 0);
  w.create("ob_Kontrol_Aktiv_Ob", 0, 0);
  for (const RowButton& b : kButtonRow) {
    Instance* i = w.create(b.type, w.view.x + b.view_x, w.view.y + kButtonRowY);
    if (!i) continue;
    set_field(*i, "xto", std::to_string(b.view_x));
    set_field(*i, "yto", std::to_string(kButtonRowY));
  }
  w.create("ob_FZB_7", -300, -300);
}

int live_units(const World& w, int side) {
  int n = 0;
  const TypeInfo* t = w.registry().find(unit_type(side));
  if (!t) return 0;
  for (Instance* i : w.all())
    if (i->is_a(*t) && int_of(*i, "HP") >= 1) ++n;
  return n;
}

const TypeInfo* side_type(const World& w, int side) { return w.registry().find(side_parent(side)); }

UnitView as_unit(Instance& i, int side) {
  const TypeInfo* t = side_type(i.world(), side);
  if (!t || !i.is_a(*t)) return {};
  return {&i, int_of(i, "HP"), int_of(i, "Klass")};
}

void evacuate(Instance& unit) {
  unit.x = -1000;
  unit.y = -1000;
  set_field(unit, "HP", "0");
}

void close_minimap(World& w) {
  Instance* map = w.first("ob_FZB_11");
  if (map && int_of(*map, "Aktiv_Map") == 1) set_field(*map, "Aktiv_Map", "2");
}

}  // namespace missions
