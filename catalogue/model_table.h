// The unit-model table: one record per model of the five nations, read from
// catalogue/data/unit_models.tsv (embedded into the binary), its consistency
// checks and the first-frame derivation of weight, research cost and count.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_model.h"

namespace catalogue {

// What a model's picture shows (the unit_picture family paints one silhouette per kind).
enum class PictureKind {
  rifles = 1,  // infantry squad
  submachine,  // special infantry with submachine guns
  sniper,
  commander,
  heavy_mg,  // machine gun on a tripod and its crew
  light_mg,
  launcher,  // shoulder-fired anti-tank launcher
  at_rifle,
  mortar,
  at_gun,        // towed anti-tank gun
  field_gun,     // towed field gun or howitzer
  rocket_towed,  // towed rocket launcher
  armoured_car,
  half_track,
  rocket_half_track,
  rocket_truck,
  gun_truck,
  truck,
  light_tank,
  medium_tank,
  heavy_tank,
  rocket_tank,     // a tank chassis carrying rocket rails
  spg,             // self-propelled howitzer, open fighting compartment
  tank_destroyer,  // casemate with a long gun
  pillbox,
};
// The kind's name in the table; the kind of a name, false when it names none.
std::string_view picture_kind_name(PictureKind k);
bool picture_kind_of(std::string_view name, PictureKind& out);

// One unit model as the table stores it. Field names are the game's own.
struct UnitModelRecord : UnitModelValues {
  int id = 0;             // Unit_Model_Id
  std::string type_name;  // object name, e.g. ob_NR_Inf_03
  int Stor_un_miss = 0;   // Nation_Number 1..5
  std::string ris_Ob_Issledovania;
  int Dop_blok_obzor = 0;
  int Blok_Issled = 0;  // Unit_Model_Id of the prerequisite, 0 none
  // Rows whose record values come from the design tables (the others were
  // balanced by hand around them); ref_Vess/ref_opit are the derived values
  // those tables state, 0 where they state none.
  bool ref_row = false;
  int ref_Vess = 0;
  int ref_opit = 0;
  PictureKind picture_kind = PictureKind::medium_tank;

  int Aktiv_Blok_Is() const { return Blok_Issled != 0 ? 1 : 0; }
};

struct NationParent {
  int id;
  std::string_view type_name;
  int Stor_un_miss;
};

// The nation parents hold ids of their own between the models' ids; no model
// and no table entry may use them.
inline constexpr std::array<NationParent, 5> kNationParents{{
    {159, "ob_Osn_NR", 1},
    {268, "ob_Osn_NF", 4},
    {360, "ob_Osn_NA", 5},
    {457, "ob_Osn_NG", 2},
    {576, "ob_Osn_NW", 3},
}};

inline constexpr int kFirstModelId = 159;
inline constexpr int kLastModelId = 665;
inline constexpr int kModelCount = 502;

// Name under which the table is embedded and reported in messages.
std::string_view unit_models_file_name();

struct ParseResult {
  std::vector<UnitModelRecord> rows;
  std::string error;  // empty on success; otherwise "file:line: what"
  bool ok() const { return error.empty(); }
};

// Reads the tab-separated table (header line, then one row per model).
// Any malformed input yields an error naming file_name and the line.
ParseResult parse_unit_models(std::string_view tsv_text, std::string_view file_name);

// Every rule the table must satisfy; empty when the table is sound.
std::vector<std::string> check_unit_models(const std::vector<UnitModelRecord>& rows);

struct DerivedValues {
  int Vess = 0;
  int opit = 0;
  int Kollich = 0;
  double koff_Cena = 1;
  double koff_Opit = 1;
  double pogr_Vesa_SC = 1;
};

// Research_Cost_Formula as run on a model's first frame; arena = an arena hub
// exists in the room. koff_Cena and koff_Opit are the factors the instance
// holds: while both are still 1 the class's pair replaces them, otherwise they
// are kept as they are.
DerivedValues derive(const UnitModelValues& record, bool arena, double koff_Cena = 1,
                     double koff_Opit = 1);

// Class factor pair (koff_Cena, koff_Opit); 1 and 1 for classes without one.
std::array<double, 2> class_factors(int klass);

// Skill factor pogr_Vesa_SC of a pair of skill slots.
double skill_factor(int skil_1, int skil_2);

const UnitModelRecord* find_model(const std::vector<UnitModelRecord>& rows, int id);

}  // namespace catalogue
