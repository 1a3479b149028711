#pragma once
// The auto-battle's arithmetic: a group's working values with its skills applied, the damage of
// one hit, which groups of a side take the next hits, the effect a hit shows, and the loss
// counter a destroyed unit goes into.
#include <array>

#include "divisions/slots.h"

class ob_Parametri_Games_Sxvatka;

namespace divisions {

// A group as the auto-battle fights it: real numbers, never rounded.
struct WorkingSlot {
  double Atak = 0, BB = 0, Vistr = 0, HP = 0, Bron = 0, Skor = 0, opit = 0, Kollich = 0, Arta = 0;
};
using WorkingSlots = std::array<WorkingSlot, kSlotCount>;

// The group's working values: its own, then its skills in a fixed order. An empty group (Klass 0)
// stays all zeros.
WorkingSlot working_slot(const UnitSlot& s);

// Hit points one hit of attack a, armour-piercing p and shots s takes from armour r.
double hit_loss(double a, double p, double s, double r);

// The next group (0 to 4) to take a hit this frame; -1 when none left to visit qualifies. The
// groups are visited once a frame each, in order: first those that are not artillery, where a
// front group takes the fire while it is at least as large as the one behind it, then the
// artillery. `cursor` (0 at the start of the frame) keeps the place between calls.
int next_target(const WorkingSlots& w, int& cursor);

// The hit effect of a volley by the firing group's attack and armour-piercing; nullptr for none.
const char* hit_effect_type(int eff_pyl, double bb);

// The Class_Loss_Counter of a team (1 or 2) and a Unit_Class (1 to 11); nullptr for any other.
int* class_loss_counter(ob_Parametri_Games_Sxvatka& p, int team, int klass);

}  // namespace divisions
