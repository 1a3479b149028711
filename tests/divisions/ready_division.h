#pragma once
// A division set down by a test where it is wanted: past its start, of its owner, with its move
// points and attack right, and one group of three units already filled.
#include "divisions/division.h"
#include "platform/world.h"

namespace division_test {

struct ReadyDivision {
  const char* type = "ob_Osn_Div_Pex";
  int owner = 1;
  int klass = 1;    // of its group
  int points = 1;   // Skor_Sch
  int attack = 0;   // Aktiv_Ataka
  int weight = 90;  // its group's, and so its own
};

inline ob_Osn_Shtab* set_down(stalvorn::World& w, double x, double y, const ReadyDivision& r = {}) {
  auto* d = static_cast<ob_Osn_Shtab*>(w.create(r.type, x, y));
  d->Start = divisions::kStartIdle;
  d->Igrok = r.owner;
  d->Skor_Sch = r.points;
  d->Aktiv_Ataka = r.attack;
  divisions::UnitSlot& g = d->N[0];
  g.Klass = r.klass;
  g.Kollich = g.Kollich_max = 3;
  g.Vess = d->Max_Vess = r.weight;
  return d;
}

}  // namespace division_test
