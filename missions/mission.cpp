/*
 * Drives a mission from its table row to its result screen. Creation sets defaults and battle
 * objects first, then copies over them the row whose object name equals the type name; a type with
 * no row keeps the defaults. Each step advances prov_Celi, and from kFirstTestFrame on the stored
 * counts are tested against the row's switches. Raising a result screen sets raschet to 2, which
 * ends the checks.
 */
#include "missions/mission.h"

#include "missions/battle_link.h"
#include "missions/markers.h"
#include "missions/result_screens.h"
#include "platform/services.h"
#include "platform/world.h"

using namespace stalvorn;

namespace missions {

// Two mission objects at once count as no running mission, and running_mission() then gives
// nullptr.
bool mission_running(const World& w) { return w.count<ob_Osn_Miss>() == 1; }

ob_Osn_Miss* running_mission(const World& w) {
  return mission_running(w) ? w.first<ob_Osn_Miss>() : nullptr;
}

}  // namespace missions

void ob_Osn_Miss::on_create() {
  base_create();
  if (const missions::MissionRecord* r = missions::mission_record(type().name)) apply(*r);
}

void ob_Osn_Miss::base_create() {
  World& w = world();
  w.ads().load();
  Miss_Not = 0;
  Celi_Miss_1 = 9999;
  Celi_Lost = Celi_Miss_2 = Celi_Miss_3 = Celi_Miss_4 = Celi_Miss_5 = 0;
  Cvet_Rassi_1 = Cvet_Rassi_2 = Cvet_Rassi_1AI = Cvet_Rassi_2AI = 0;
  raschet = 100;
  prov_Celi = 0;
  stax = stay = 0;
  x_sek = y_sek = 0;
  // The rectangle defaults to the whole room; apply() replaces it only for a row with an alert, so
  // this must run first.
  x_sek_2 = w.room_width();
  y_sek_2 = w.room_height();
  missions::create_battle_objects(w);
}

void ob_Osn_Miss::apply(const missions::MissionRecord& r) {
  Celi_1 = r.Celi_1;
  Celi_2 = r.Celi_2;
  Celi_4 = r.Celi_4;
  Celi_5 = r.Celi_5;
  Celi_6 = r.Celi_6;
  Celi_Miss_1 = r.Celi_Miss_1;
  Klass_T5 = r.Klass_T5;
  // The parser stores nation n in slot n - 1, so "nations 2 4" ends as storona2 = 2 and storona4 =
  // 4, the others 0.
  int* sides[5] = {&storona1, &storona2, &storona3, &storona4, &storona5};
  for (int k = 0; k < 5; ++k) *sides[k] = r.storona[k];
  stax = r.stax;
  stay = r.stay;
  znachek = r.znachek;
  Cvet_Rassi_1 = r.Cvet_Rassi_1;
  Cvet_Rassi_2 = r.Cvet_Rassi_2;
  Cvet_Rassi_1AI = r.Cvet_Rassi_1AI;
  Cvet_Rassi_2AI = r.Cvet_Rassi_2AI;
  Text_Date = r.Text_Date;
  Text_Miss_ru = r.Text_Miss_ru;
  Text_Miss_en = r.Text_Miss_en;
  Text_Miss2_ru = r.Text_Miss2_ru;
  Text_Miss2_en = r.Text_Miss2_en;
  if (r.alert) {
    x_sek = r.x_sek;
    y_sek = r.y_sek;
    x_sek_2 = r.x_sek_2;
    y_sek_2 = r.y_sek_2;
  }
}

void ob_Osn_Miss::recount() {
  World& w = world();
  // Despite its name, Celi_Lost holds the units of side 1 still alive, so it falls as they are
  // lost.
  Celi_Lost = missions::live_units(w, 1);
  Celi_Miss_2 = w.count<ob_Cel_Miss>();
  Celi_Miss_3 = missions::live_units(w, 2);
  Celi_Miss_4 = w.count<ob_Cel_Miss_Oborona>();
  Celi_Miss_5 = w.count<ob_Cel_Miss_EVO>();
}

void ob_Osn_Miss::on_step() {
  if (raschet == 2) return;
  ++prov_Celi;
  if (prov_Celi < missions::kFirstTestFrame) return;
  // Between recount frames the test below works on the counts of the last recount.
  if (missions::recount_frame(prov_Celi)) {
    raschet = 1;
    recount();
  }
  raschet = 0;
  const missions::Outcome o = missions::outcome_test(switches(), counts(), Celi_Miss_1);
  if (o == missions::Outcome::None) return;
  // A surrender's defeat screen may be up already; then the objectives decide nothing more.
  if (raise_result(world(), o == missions::Outcome::Victory)) raschet = 2;
}

bool ob_Osn_Miss::raise_result(World& w, bool victory) {
  // Either screen blocks both, so a victory cannot be raised over a defeat; false tells on_step()
  // not to mark the mission finished.
  if (w.count<ob_Pobeda_Miss>() + w.count<ob_Lost_Miss>() > 0) return false;
  if (victory)
    w.create<ob_Pobeda_Miss>(w.view.x, w.view.y);
  else
    w.create<ob_Lost_Miss>(w.view.x, w.view.y);
  return true;
}

void ob_Osn_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Celi_1, Celi_2, Celi_4, Celi_5, Celi_6, Celi_Miss_1, Klass_T5, storona1,
                  storona2, storona3, storona4, storona5, stax, stay, znachek);
  STALVORN_FIELDS(a, Cvet_Rassi_1, Cvet_Rassi_2, Cvet_Rassi_1AI, Cvet_Rassi_2AI, Text_Date,
                  Text_Miss_ru, Text_Miss_en, Text_Miss2_ru, Text_Miss2_en, x_sek, y_sek, x_sek_2,
                  y_sek_2);
  STALVORN_FIELDS(a, Miss_Not, raschet, prov_Celi, Celi_Lost, Celi_Miss_2, Celi_Miss_3, Celi_Miss_4,
                  Celi_Miss_5);
}
