/*
 * Does the arithmetic of a division's unit slots: filling one from a catalogue model, upgrading
 * it, weighing the whole division and valuing a kill.
 */
#include "divisions/slots.h"

#include <cmath>

namespace divisions {
namespace {
// Sums of thirds and halves land a hair above a whole number in doubles; rounding up must not
// count that hair.
int ceil_whole(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }
}  // namespace

// Vess is the weight of a full slot: 10 with 3 of 4 units left counts 7.5. Rounding once at the
// end makes two such slots 15, not 16.
int strength(const Slots& s) {
  double sum = 0;
  for (const UnitSlot& g : s)
    if (g.Kollich > 0 && g.Vess > 0 && g.Kollich_max > 0)
      sum += static_cast<double>(g.Vess) / g.Kollich_max * g.Kollich;
  return ceil_whole(sum);
}

void upgrade_slot(UnitSlot& s) {
  if (s.Klass <= 0) return;
  // The weight must grow before the count: 10 with 4 units becomes 12.5, rounded to 13. Dividing
  // by the raised count of 5 would give 12.
  if (s.Kollich_max > 0) s.Vess = ceil_whole(s.Vess + static_cast<double>(s.Vess) / s.Kollich_max);
  ++s.Kollich_max;
  ++s.Kollich;
}

int kill_value(const catalogue::UnitModelValues& m) {
  return ceil_whole(m.opit / 100.0 + m.Klass * 2 + m.Arta * 10 + m.Atak * 3 + m.BB * 1.5 +
                    m.HP / 3.0 + m.Bron * 2);
}

UnitSlot slot_from_model(const catalogue::UnitModelValues& m, int picture, int toplivo) {
  UnitSlot s;
  s.Klass = m.Klass;
  s.Arta = m.Arta;
  s.Name_Un_Ru = m.Name_Un_Ru;
  s.Name_Un_En = m.Name_Un_En;
  s.Atak = m.Atak;
  s.BB = m.BB;
  s.Vistr = m.Vistr;
  s.HP = m.HP;
  s.Bron = m.Bron;
  s.Skor = m.Skor;
  s.Kollich = m.Kollich;
  s.Kollich_max = m.Kollich;
  s.Skil_1 = m.Skil_1;
  s.Skil_2 = m.Skil_2;
  s.Cena = m.Cena;
  s.Vess = m.Vess;
  s.ris_Ob_Issledovania = picture;
  // The kind bonus, keyed on the fuel that identifies the kind.
  if (toplivo == 8 && m.Klass == 4) s.Cena = m.Cena - 1;
  if (toplivo == 8 && m.Klass == 5) s.Cena = m.Cena - 2;
  if (toplivo == 14 && m.Klass == 6) s.HP = m.HP + 1, s.Cena = m.Cena - 1;
  if (toplivo == 15 && m.Klass == 7) s.Cena = m.Cena - 1;
  if (toplivo == 15 && m.Klass == 8) s.HP = m.HP + 1;
  if (toplivo == 12 && m.Klass == 11) s.Atak = m.Atak + 1, s.HP = m.HP + 1;
  // Reckoned from the model, so the kind bonuses above do not change it.
  s.opit = kill_value(m);
  return s;
}

void spawn_upgrade(Slots& s, int& lvl_apgr, int& LvL_APGR_S) {
  const int extra = LvL_APGR_S == 2 ? 1 : LvL_APGR_S == 3 ? 2 : 0;
  if (extra == 0) return;
  for (UnitSlot& g : s)
    if (g.Kollich > 0) g.Kollich += extra;
  // Clearing LvL_APGR_S makes a second call do nothing, so the extra units are added once.
  lvl_apgr = LvL_APGR_S + 1;
  LvL_APGR_S = 0;
}

}  // namespace divisions
