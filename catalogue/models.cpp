/*
 * Registers a checked unit-model table as object types and drives a model instance from creation
 * to its first update. Registration parses and checks the text, swaps the result into one
 * process-wide table, then adds pictures, the family, the nation parents and one data type per
 * row. An instance created later finds its row in that table through its type's number or name and
 * copies the values. Its first step with Avto_Raschet at 1 derives weight, cost and count, and may
 * then replace the card with a battle unit. Registration therefore has to come before any model is
 * created.
 */
#include "catalogue/models.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "catalogue/board_links.h"
#include "catalogue/later.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace catalogue {

namespace {

// Both maps hold positions in rows, not pointers, so they stay right when the whole struct is
// moved. The transparent std::less<> lets by_name be searched with a string_view without building
// a string.
struct LoadedTable {
  std::vector<UnitModelRecord> rows;
  std::map<int, std::size_t> by_id;
  std::map<std::string, std::size_t, std::less<>> by_name;
};

LoadedTable& loaded() {
  static LoadedTable t;
  return t;
}

}  // namespace

const std::vector<UnitModelRecord>& unit_models() { return loaded().rows; }

const UnitModelRecord* model_record(int id) {
  const auto& t = loaded();
  const auto it = t.by_id.find(id);
  return it == t.by_id.end() ? nullptr : &t.rows[it->second];
}

const UnitModelRecord* model_record(std::string_view type_name) {
  const auto& t = loaded();
  const auto it = t.by_name.find(type_name);
  return it == t.by_name.end() ? nullptr : &t.rows[it->second];
}

std::vector<std::string> register_unit_models(stalvorn::Registry& r, std::string_view tsv_text,
                                              std::string_view file_name) {
  ParseResult parsed = parse_unit_models(tsv_text, file_name);
  if (!parsed.ok()) return {parsed.error};
  std::vector<std::string> problems = check_unit_models(parsed.rows);
  if (!problems.empty()) return problems;

  LoadedTable t;
  t.rows = std::move(parsed.rows);
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    t.by_id[t.rows[i].id] = i;
    t.by_name[t.rows[i].type_name] = i;
  }
  // Replaces the rows as a whole, so pointers earlier returned by model_record must not be kept
  // across another successful registration. The steps below read unit_models() and need the new
  // rows in place.
  loaded() = std::move(t);

  register_unit_pictures(r.assets(), unit_models());
  r.add<ob_Osn_Nauka>();
  // The parents are listed by id, not by nation, so the class is chosen from Stor_un_miss: the
  // second entry, id 268, has nation 4 and becomes ob_Osn_NF.
  for (const auto& p : kNationParents) {
    switch (p.Stor_un_miss) {
      case 1:
        r.add<ob_Osn_NR>(p.id);
        break;
      case 2:
        r.add<ob_Osn_NG>(p.id);
        break;
      case 3:
        r.add<ob_Osn_NW>(p.id);
        break;
      case 4:
        r.add<ob_Osn_NF>(p.id);
        break;
      case 5:
        r.add<ob_Osn_NA>(p.id);
        break;
      default:
        break;
    }
  }
  for (const auto& m : unit_models()) {
    switch (m.Stor_un_miss) {
      case 1:
        r.add_data_type<ob_Osn_NR>(m.type_name, m.id);
        break;
      case 2:
        r.add_data_type<ob_Osn_NG>(m.type_name, m.id);
        break;
      case 3:
        r.add_data_type<ob_Osn_NW>(m.type_name, m.id);
        break;
      case 4:
        r.add_data_type<ob_Osn_NF>(m.type_name, m.id);
        break;
      case 5:
        r.add_data_type<ob_Osn_NA>(m.type_name, m.id);
        break;
      default:
        break;  // the check refuses any other nation
    }
  }
  return {};
}

void register_unit_models_or_abort(stalvorn::Registry& r, std::string_view tsv_text,
                                   std::string_view file_name) {
  // A parse failure arrives here as a single problem, while the check can return several; all are
  // logged before the abort.
  const std::vector<std::string> problems = register_unit_models(r, tsv_text, file_name);
  if (problems.empty()) return;
  for (const auto& p : problems) stalvorn::log_line("unit models: " + p);
  stalvorn::log_line("unit models: " + std::to_string(problems.size()) + " problem(s) in " +
                     std::string(file_name) + "; start-up aborted");
  std::abort();
}

}  // namespace catalogue

using stalvorn::Instance;

void ob_Osn_Nauka::on_create() { ob_Osn_VSENAUKI::on_create(); }

void ob_Osn_Nauka::create_in_nation(int nation) {
  // The qualified call matters: the nation classes override on_create to call create_in_nation, so
  // a virtual call here would recurse without end.
  ob_Osn_Nauka::on_create();
  Stor_un_miss = nation;
  take_record();
}

void ob_Osn_Nauka::take_record() {
  const catalogue::UnitModelRecord* r = catalogue::model_record(type().number);
  // The name has the last word: a row found by number counts only if its name matches the type's,
  // otherwise the name alone decides.
  if (!r || r->type_name != type().name) r = catalogue::model_record(type().name);
  if (!r) return;
  values() = r->values();
  ris_Ob_Issledovania = stalvorn::spr(r->ris_Ob_Issledovania);
  // Zero in the table leaves the value set by the root's creation in place.
  if (r->Dop_blok_obzor != 0) Dop_blok_obzor = r->Dop_blok_obzor;
  if (r->Blok_Issled != 0) {
    Aktiv_Blok_Is = 1;
    Blok_Issled = r->Blok_Issled;
  }
}

void ob_Osn_Nauka::on_step() {
  ob_Osn_VSENAUKI::on_step();
  if (!alive()) return;  // a page scroll took the card away
  // Derivation precedes conversion because the unit takes over Kollich and opit. Clearing the flag
  // makes this a one-time step, so a mission that appears later converts nothing unless the flag
  // is set again.
  if (Avto_Raschet == 1) {
    derive_values();
    const bool converted = convert_in_mission();
    Avto_Raschet = 0;
    if (converted) return;
  }
  slide_queue();
  if (Kontrol_Stol_Schtab == 1) destroy();
}

// Weight, research cost and count from the stats the instance holds now (a room may have
// changed them after creation).
void ob_Osn_Nauka::derive_values() {
  const bool arena = board::arena(world());
  // The factors go in and come back out, so a factor the instance already holds takes part in the
  // result and a later run starts from the stored pair.
  const catalogue::DerivedValues d = catalogue::derive(values(), arena, koff_Cena, koff_Opit);
  koff_Cena = d.koff_Cena;
  koff_Opit = d.koff_Opit;
  pogr_Vesa_SC = d.pogr_Vesa_SC;
  Vess = d.Vess;
  opit = d.opit;
  Kollich = d.Kollich;
}

bool ob_Osn_Nauka::convert_in_mission() {
  namespace later = catalogue::later;
  stalvorn::World& w = world();
  if (later::ob_Osn_Miss.count(w) != 1) return false;
  Instance* mission = later::ob_Osn_Miss.first(w);
  bool player = false;
  for (const auto& side : later::storona) {
    // An unset side reads as 0 and is skipped. With sides 0 and 3, a model of nation 3 becomes the
    // player's unit (unit_Igrok 1) and one of nation 2 the other kind (unit_Igrok 2).
    const int nation = side.get(mission, 0);
    if (nation != 0 && nation == Stor_un_miss) player = true;
  }
  const stalvorn::LateType& unit_type = player ? later::ob_Unit_At : later::ob_Unit_Ob;
  Instance* unit = unit_type.create(w, x, y);
  // A failed creation is only logged: the card is still destroyed below and the result is still
  // true, so on_step stops either way.
  if (!unit) {
    stalvorn::log_line(std::string(type().name) + ": no " + unit_type.name() +
                       " in this build to turn into");
  } else {
    later::unit_Igrok.set(unit, player ? 1 : 2);
    (player ? later::unit_iden_At : later::unit_iden_Ob).set(unit, 1);
    later::unit_Name_Un_Ru.set(unit, Name_Un_Ru);
    later::unit_Name_Un_En.set(unit, Name_Un_En);
    const std::pair<const stalvorn::LateField<int>&, int> numbers[] = {
        {later::unit_Klass, Klass},
        {later::unit_Arta, Arta},
        {later::unit_Atak, Atak},
        {later::unit_BB, BB},
        {later::unit_Vistr, Vistr},
        {later::unit_HP, HP},
        {later::unit_Skor, Skor},
        {later::unit_Bron, Bron},
        {later::unit_Kollich, Kollich},
        {later::unit_opit, opit},
        {later::unit_Skil_1, Skil_1},
        {later::unit_Skil_2, Skil_2},
        {later::unit_ris_Ob_Issledovania, ris_Ob_Issledovania},
        // The unit starts at its maxima.
        {later::unit_max_HP, HP},
        {later::unit_max_Bron, Bron},
        {later::unit_max_Skor, Skor},
        {later::unit_max_Vistr, Vistr},
        {later::unit_max_BB, BB},
        {later::unit_max_Atak, Atak}};
    for (const auto& [field, value] : numbers) field.set(unit, value);
  }
  destroy();  // no card is ever shown in a mission room
  return true;
}

void ob_Osn_Nauka::fields(stalvorn::Archive& a) {
  ob_Osn_VSENAUKI::fields(a);
  STALVORN_FIELDS(a, Stor_un_miss);
}
