/*
 * Turns the values of an acting unit and a target into scores that can be compared, and picks the
 * card to land next. Both scores start from the damage estimate, weigh the unit's own piercing
 * against its best ready grenade and fall to about -100 when no damage is possible. For cards,
 * card_passes gives an ordered list and card_for_pass is called on its entries until one returns a
 * card. Nothing here keeps state.
 */
#include "battle_control/ai_scores.h"

namespace battle_control {

// Piercing beyond the armour adds nothing. Atak 4 at piercing 1 against armour 3 with two shots
// gives (4 - 2) * 2 = 4; Atak 1 gives -2, so callers must test the sign.
double damage_estimate(const ActingUnit& u, int target_bron, int p) {
  const int d = target_bron - p;
  double a =
      d > 0 ? static_cast<double>(u.Atak - d) * u.Vistr : static_cast<double>(u.Atak) * u.Vistr;
  if (u.fugas) a *= 2;
  if (u.snaip) a *= 5;
  return a;
}

namespace {

double distance_factor(const ActingUnit& u, double distance, bool capture) {
  // At 420 px a unit with Skor 2 gets 2, or 1 toward a capture object. Skor 0 has its own branch
  // to avoid dividing by zero.
  double l = u.Skor > 0 ? distance / (capture ? 210.0 : 105.0) / u.Skor : distance / 105.0;
  if (u.tiag) l *= 2.5;
  return l;
}

}  // namespace

double move_score(const ActingUnit& u, int bron, int hp, double distance, bool capture) {
  const double l = distance_factor(u, distance, capture);
  const double cost = l + hp / 10.0;
  const double a = damage_estimate(u, bron, u.BB);
  double score = a > 0 ? a + 3.0 * u.Arta - cost : -99;
  // The move counts the Faustpatron as piercing 3 and knows no Pzfaust150.
  int p = 0;
  // The later tests overwrite the earlier ones, so the strongest ready grenade counts.
  if (u.RG_1) p = 1;
  if (u.RG_2) p = 2;
  if (u.RG_3) p = 3;
  if (p > 0) {
    const double g = damage_estimate(u, bron, p);
    // A harmless grenade gets -100, below the plain -99, and so cannot replace it.
    const double grenade = g > 0 ? g + 3.0 * u.Arta - cost : -100;
    if (grenade > score) score = grenade;
  }
  return score;
}

AttackScore attack_score(const ActingUnit& u, int bron, int hp) {
  const double heavy = u.tiag ? 5 : 0;
  // Damage 10 against 8 hit points earns 10 - 10 / 8 = 8.75; against 3 it earns nothing, since 3
  // is below 10 / 2.5 = 4.
  const double a = damage_estimate(u, bron, u.BB);
  // A kill without more than 2.5 times overkill earns its bonus; no hit points, no bonus.
  const double k = hp > 0 && a >= hp && hp >= a / 2.5 ? a - a / hp : 0;
  AttackScore out;
  out.score = a > 0 ? 2 * a + 5.0 * u.Arta + heavy + k - hp / 10.0 : -99;
  int p = 0;
  if (u.RG_1) p = 1;
  if (u.RG_2) p = 2;
  if (u.RG_3) p = 4;
  if (u.RG_4) p = 7;
  if (p > 0) {
    const double g = damage_estimate(u, bron, p);
    // Unlike the bonus above, this one has no overkill limit.
    const double kg = hp > 0 && g >= hp ? g - g / hp : 0;
    const double grenade = g > 0 ? 2 * g + 5.0 * u.Arta + heavy + kg - hp / 10.0 : -100;
    if (grenade > out.score) {
      out.score = grenade;
      out.grenade = true;
    }
  }
  return out;
}

CardPasses card_passes(bool attacker, int t) {
  using P = CardPass;
  if (attacker) {
    // Only two passes count here; the third entry merely fills the array.
    if (t == 3) return {{P::Artillery, P::Ground, P::Ground}, 2};
    return {{P::Pair, P::Ground, P::Artillery}, 3};
  }
  if (t <= 1) return {{P::Pair, P::Ground, P::Artillery}, 3};
  if (t == 2) return {{P::Artillery, P::Ground, P::Ground}, 2};
  return {{P::Pair, P::Ground, P::ArtilleryRising}, 3};
}

int card_for_pass(CardPass pass, const bool available[6], const int cost[6], const int arta[6],
                  int full_fuel) {
  auto pair_fits = [&](int i) {
    // With full fuel 30, a card costing 10 qualifies and one costing 9 does not. A card costing 20
    // then needs a partner of at most 10; the search starts with the card itself, and only the
    // partner's cost is looked at.
    if (cost[i] * 3 < full_fuel) return false;  // at least a third of the full fuel
    for (int j = i; j >= 1; --j)
      if (cost[i] + cost[j] <= full_fuel) return true;
    return false;
  };
  if (pass == CardPass::ArtilleryRising) {
    for (int i = 1; i <= 5; ++i)
      if (available[i] && arta[i] == 1) return i;
    return 0;
  }
  // Higher card numbers win here, the reverse of ArtilleryRising above.
  for (int i = 5; i >= 1; --i) {
    if (!available[i]) continue;
    switch (pass) {
      case CardPass::Pair:
        if (arta[i] == 0 && pair_fits(i)) return i;
        break;
      case CardPass::Ground:
        if (arta[i] == 0) return i;
        break;
      default:
        if (arta[i] == 1) return i;
        break;
    }
  }
  return 0;
}

}  // namespace battle_control
