#pragma once
// The catalogue's own rows with their stated weight and research cost, shared by the table
// tests and the first-frame tests.

namespace catalogue_reference {

struct ReferenceRow {
  int id;
  const char* type;
  const char* ru;
  const char* en;
  int Klass, Arta, Atak, BB, Vistr, HP, Bron, Skor, Kollich, Skil_1, Skil_2, Cena;
  int Vess, opit;
  bool stated;
};

inline const ReferenceRow kReferenceRows[] = {
#include "tests/catalogue/reference_rows.inc"
};

}  // namespace catalogue_reference
