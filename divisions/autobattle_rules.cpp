/*
 * Computes the numbers of an auto-battle without keeping any state: the cursor, working groups and
 * loss counters belong to the caller. Loading passes a division's groups through working_slot. For
 * each hit, next_target then picks the group, hit_effect_type the effect and hit_loss the damage,
 * and a destroyed unit is counted through class_loss_counter.
 */
#include "divisions/autobattle_rules.h"

#include "shell/game_parameters.h"

namespace divisions {

namespace {
bool has_skill(const UnitSlot& s, int skill) { return s.Skil_1 == skill || s.Skil_2 == skill; }

// Reload-Stop (4 to 6) slows a group by the turns it waits; Reload-Go (7 to 9) by one less.
double reload_divisor(int skill) {
  // Skill 6 divides the attack by 4 and skill 9 by 3; skill 7 divides by 1 and changes nothing.
  if (skill >= 4 && skill <= 6) return skill - 2;
  if (skill >= 7 && skill <= 9) return skill - 6;
  return 1;
}
}  // namespace

WorkingSlot working_slot(const UnitSlot& s) {
  WorkingSlot w;
  if (s.Klass <= 0) return w;
  w.Atak = s.Atak;
  w.BB = s.BB;
  w.Vistr = s.Vistr;
  w.HP = s.HP;
  w.Bron = s.Bron;
  w.Skor = s.Skor;
  w.opit = s.opit;
  w.Kollich = s.Kollich;
  w.Arta = s.Arta;
  if (has_skill(s, 1)) w.HP += 2;        // Masking
  if (has_skill(s, 3) && s.Arta == 0) {  // Heavy
    w.Atak /= 1.5;
    w.Skor -= 1;
  }
  w.Atak /= reload_divisor(s.Skil_1 >= 4 && s.Skil_1 <= 6 ? s.Skil_1 : 0);
  w.Atak /= reload_divisor(s.Skil_2 >= 4 && s.Skil_2 <= 6 ? s.Skil_2 : 0);
  w.Atak /= reload_divisor(s.Skil_1 >= 7 && s.Skil_1 <= 9 ? s.Skil_1 : 0);
  w.Atak /= reload_divisor(s.Skil_2 >= 7 && s.Skil_2 <= 9 ? s.Skil_2 : 0);
  if (has_skill(s, 11)) w.Skor += 1;  // Maneuverability
  // Added after the reload division and so not reduced by it: attack 6 with skills 4 and 10 gives
  // 6 / 2 + 1 = 4. Two of these skills together still add one point.
  if (has_skill(s, 10) || has_skill(s, 15) || has_skill(s, 16)) w.Atak += 1;
  if (has_skill(s, 17)) {  // Missiles
    w.Atak /= 3;
    w.Vistr /= 4;
  }
  return w;
}

double hit_loss(double a, double p, double s, double r) {
  const double m = r + 1 - (p + a);
  if (m > 0) return a / (2 * m);
  const double d = r - p;
  // Attack 4, piercing 3, 2 shots against armour 5 takes 4 * 2 - 2 = 6. With a quarter shot it
  // would be 1 - 2, hence the floor at 0.
  if (d > 0) {
    const double loss = a * s - d;
    return loss > 0 ? loss : 0;
  }
  return a * s;
}

int next_target(const WorkingSlots& w, int& cursor) {
  auto count = [&](int k) { return w[k].Kollich; };
  while (cursor < 2 * kSlotCount) {
    const bool artillery_pass = cursor >= kSlotCount;
    const int k = cursor++ % kSlotCount;
    if ((w[k].Arta != 0) != artillery_pass) continue;
    bool qualifies;
    // A skipped front group is not revisited this frame. The group behind counts even if it is
    // artillery.
    if (artillery_pass || k == 4)
      qualifies = count(k) > 0;
    else if (k == 3)
      qualifies = count(3) > count(4);  // at equal counts the rear group is hit instead
    else
      qualifies = count(k) > 0 && count(k) >= count(k + 1);
    if (qualifies) return k;
  }
  return -1;
}

const char* hit_effect_type(int eff_pyl, double bb) {
  if (eff_pyl == 1) return bb > 0 ? "ob_Effekt_LP" : "ob_Effekt_Puli";
  if (eff_pyl == 2 || eff_pyl == 3) return "ob_Effekt_LP";
  if (eff_pyl >= 4 && eff_pyl <= 6) return "ob_Effekt_TP";
  if (eff_pyl >= 7) return "ob_Effekt_STP";
  return nullptr;
}

int* class_loss_counter(ob_Parametri_Games_Sxvatka& p, int team, int klass) {
  int* team1[] = {&p.k1_Inf, &p.k1_HInf, &p.k1_SInf, &p.k1_RPT, &p.k1_RSAU, &p.k1_BTR,
                  &p.k1_LT,  &p.k1_ST,   &p.k1_TT,   &p.k1_SAU, &p.k1_PTSAU};
  int* team2[] = {&p.k2_Inf, &p.k2_HInf, &p.k2_SInf, &p.k2_RPT, &p.k2_RSAU, &p.k2_BTR,
                  &p.k2_LT,  &p.k2_ST,   &p.k2_TT,   &p.k2_SAU, &p.k2_PTSAU};
  // Must come before the indexing: class 0 would read ahead of the table.
  if (klass < 1 || klass > 11) return nullptr;
  if (team == 1) return team1[klass - 1];
  if (team == 2) return team2[klass - 1];
  return nullptr;
}

}  // namespace divisions
