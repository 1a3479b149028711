#pragma once
// How the battle computer scores moving toward an enemy and attacking it: plain arithmetic on
// the acting unit's and the target's values.

namespace battle_control {

struct ActingUnit {
  int Atak = 0, BB = 0, Arta = 0, Skor = 0;
  int Vistr = 0;  // full shots
  bool fugas = false, snaip = false, tiag = false;
  bool RG_1 = false, RG_2 = false, RG_3 = false, RG_4 = false;  // grenades ready
};

// The damage of all shots at armour-piercing p, without the floor at 0: high explosive doubles
// it and a sniper's is five-fold.
double damage_estimate(const ActingUnit& u, int target_bron, int p);

// The score of moving toward a target `distance` px from the acting unit (box to point); a
// capture object counts distance per 210 px for a unit that can move.
double move_score(const ActingUnit& u, int target_bron, int target_hp, double distance,
                  bool capture_object);

struct AttackScore {
  double score = -99;
  bool grenade = false;  // the grenade variant won
};
AttackScore attack_score(const ActingUnit& u, int target_bron, int target_hp);

// The card passes of a deploy step, by the side the computer plays and its own turn count.
enum class CardPass { Pair, Ground, Artillery, ArtilleryRising };
struct CardPasses {
  CardPass pass[3];
  int count;
};
CardPasses card_passes(bool attacker, int taim_xodov);

// The first card (1 to 5) a pass takes, 0 when none: available[i] when the card has units and
// its cost fits the current fuel; cost and artillery from the snapshot; full the HQ's full fuel.
int card_for_pass(CardPass pass, const bool available[6], const int cost[6], const int arta[6],
                  int full_fuel);

}  // namespace battle_control
