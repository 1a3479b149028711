#pragma once
// A division's unit groups and the arithmetic on them: strength, the upgrade bought in a city,
// the kind bonus and kill value of a group taken from a unit model, and the spawn upgrade.
#include <array>
#include <string>

#include "catalogue/unit_model.h"

namespace divisions {

// Division_Kind 1 to 4 and the constants each kind sets on creation.
struct KindConstants {
  int Bonus_Epoxi = 0;   // Division_Kind
  int Toplivo = 0;       // fuel, also the key of the kind bonuses
  int Osn_Skor_Sch = 0;  // movement points per turn
  int Papki_Delo = 0;    // usable slots
  int Izobr_Sch = 0;     // the kind picture
};
inline constexpr KindConstants kKindConstants[5] = {
    {}, {1, 8, 1, 4, 503}, {2, 14, 1, 5, 504}, {3, 15, 2, 4, 505}, {4, 12, 2, 4, 506}};
constexpr bool valid_kind(int kind) { return kind >= 1 && kind <= 4; }

inline constexpr int kSlotCount = 5;

// Unit_Slot: one group of units of one model; Klass 0 is an empty slot.
struct UnitSlot {
  int Klass = 0;
  int Arta = 0;
  std::string Name_Un_Ru, Name_Un_En;
  int Atak = 0, BB = 0, Vistr = 0, HP = 0, Bron = 0, Skor = 0;
  int Kollich = 0;      // units left
  int Kollich_max = 0;  // units at full strength
  int Skil_1 = 0, Skil_2 = 0;
  int Cena = 0;                  // landing cost of one unit
  int Vess = 0;                  // weight of the whole group at full strength
  int ris_Ob_Issledovania = -1;  // the model's picture
  int opit = 0;                  // kill value of one unit
};
using Slots = std::array<UnitSlot, kSlotCount>;

// Max_Vess: the ceiling of the sum of Vess / Kollich_max x Kollich over the slots with units and
// weight; only the sum is rounded.
int strength(const Slots& s);

// The city's upgrade of one filled group: weight grows by one unit's share (rounded up), and the
// group by one unit.
void upgrade_slot(UnitSlot& s);

// Slot k (1 to 5) is open to a division with `papki_delo` usable slots.
constexpr bool slot_open(int k, int papki_delo) {
  return k >= 1 && k <= kSlotCount && (k <= 3 || papki_delo >= k);
}

// Kill value of one unit of model m, from the model's own values.
int kill_value(const catalogue::UnitModelValues& m);

// A group made from model m for a division of fuel `toplivo`, kind bonus applied.
UnitSlot slot_from_model(const catalogue::UnitModelValues& m, int picture, int toplivo);

// The spawn upgrade LvL_APGR_S (2: one extra unit a group, 3: two) on the groups with units;
// sets lvl_apgr and clears the request.
void spawn_upgrade(Slots& s, int& lvl_apgr, int& LvL_APGR_S);

}  // namespace divisions
