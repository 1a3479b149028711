/*
 * Picks where a rocket lands, creates it there and runs it to its blast. The scatter is settled
 * before launch, so the object never moves: only its smoke travels. Steps advance one counter that
 * arms the rocket, and from then on either an overlap with a unit or the counter running out
 * destroys it.
 */
#include "battle/rockets.h"

#include <cmath>

#include "battle/effects.h"
#include "battle/float_icons.h"
#include "battle/rules.h"
#include "battle/sounds.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/particles.h"

namespace battle {

RocketLanding rocket_landing(double target_x, double target_y, int n) {
  const ScatterOffset o = rocket_scatter(n);
  return {n, target_x + o.dx, target_y + o.dy};
}

int rocket_draw(stalvorn::World& w) { return 1 + w.irandom_range(kRocketDrawLow, kRocketDrawHigh); }

ob_At_Roketi* launch_rocket(stalvorn::World& w, double target_x, double target_y, int atak, int bb,
                            int igrok, int* cifra) {
  const RocketLanding at = rocket_landing(target_x, target_y, rocket_draw(w));
  if (cifra) *cifra = at.n;
  auto* r = w.create<ob_At_Roketi>(at.x, at.y);
  r->Atak = atak;
  r->BB = bb;
  r->Igrok = igrok;
  return r;
}

}  // namespace battle

void ob_At_Roketi::on_create() {
  depth = battle::kEffectDepth;
  mask_index = stalvorn::spr("msk_At_Roketi");
  overlaps_with<ob_Osn_Units>();
  skr_Effekt_At_Bol_Vzriv_Osn(*this, fx);
}

void ob_At_Roketi::on_step() {
  // The counter reaches 200 on the tenth step; the eleventh arms the rocket at 220, and the
  // twelfth passes 230 with 240 and blows it up.
  if (Taim_Effekt < battle::kRocketArmAt) {
    Taim_Effekt += battle::kRocketStep;
    // The trail comes down diagonally from 200 px away onto the hex, from the shooter's side.
    const double T = Taim_Effekt;
    const double dir = Igrok == 2 ? -1 : 1;
    auto& p = world().particles();
    // On the first step T is 20, so the leading puff is 180 pixels up and to the side; at 200 it
    // is on the hex.
    for (double lag : {200.0, 197.0, 193.0})
      p.effect(stalvorn::Particles::ef_smoke, x - dir * (lag - T), y - lag + T, 0,
               stalvorn::c_silver);
    return;
  }
  Aktiv_At = 1;
  Taim_Effekt += battle::kRocketStep;
  if (Taim_Effekt > battle::kRocketBlastAt) {
    battle::play_sound(world(), battle::kRocketBlastSound);
    skr_Effekt_At_Bol_Vzriv(*this, fx);
    destroy();
  }
}

void ob_At_Roketi::on_overlap(stalvorn::Instance& other) {
  // destroy() below ends the rocket, and the alive() test keeps a second unit touched in the same
  // frame from being struck too.
  if (Aktiv_At != 1 || !alive()) return;
  auto& u = static_cast<ob_Osn_Units&>(other);
  Proschet_BB = u.Bron - BB;
  Proschet_At = battle::rocket_damage(Atak, BB, u.Bron);
  u.HP -= Proschet_At;
  battle::float_damage(world(), x, y, -Proschet_At);
  skr_Effekt_At_Bol_Vzriv(*this, fx);
  destroy();
}

void ob_At_Roketi::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Atak, BB, Igrok, Taim_Effekt, Aktiv_At, Proschet_BB, Proschet_At);
}
