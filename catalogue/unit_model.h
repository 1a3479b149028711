#pragma once
// The values of a Unit_Model_Record that travel together: the table holds them per model, a
// board card takes them from the table, and a researched card hands them to its hire card.
#include <string>

#include "platform/archive.h"

namespace catalogue {

struct UnitModelValues {
  int Klass = 0;
  int Arta = 0;
  std::string Name_Un_Ru;  // UTF-8, '#' breaks the line
  std::string Name_Un_En;
  int Atak = 0;
  int BB = 0;
  int Vistr = 0;
  int HP = 0;
  int Bron = 0;
  int Skor = 0;
  int Kollich = 0;  // stored count; artillery stores 2
  int Skil_1 = 0;
  int Skil_2 = 0;
  int Cena = 0;
  int opit = 0;  // research cost; the table's stored value is replaced by the derivation
  int Vess = 0;  // combat weight; likewise derived

  UnitModelValues& values() { return *this; }
  const UnitModelValues& values() const { return *this; }
  // The values under their own names, in the record's order.
  void value_fields(stalvorn::Archive& a) {
    STALVORN_FIELDS(a, Klass, Arta, Name_Un_Ru, Name_Un_En, Atak, BB, Vistr, HP, Bron, Skor,
                    Kollich, Skil_1, Skil_2, Cena, opit, Vess);
  }
};

}  // namespace catalogue
