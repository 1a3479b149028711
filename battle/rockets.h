#pragma once
// One rocket of a salvo: it flies in for ten frames on a smoke trail, is armed in its eleventh
// and strikes whatever battle unit stands on its hex, friend or foe, or blows up on the empty
// ground in its twelfth.
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/particle_presets.h"

class ob_At_Roketi : public stalvorn::Instance {
  STALVORN_TYPE(ob_At_Roketi, stalvorn::Instance)
 public:
  int Atak = 0, BB = 0;  // given by the attack marker
  int Igrok = 0;         // the shooter's side: 1 comes in from the upper left, 2 the upper right
  int Taim_Effekt = 0;   // flight counter, +20 a frame
  int Aktiv_At = 0;      // 1 once armed
  int Proschet_BB = 0, Proschet_At = 0;  // armour not pierced, damage of the strike
  ParticleHandles fx;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

namespace battle {

// Flight: armed once the counter has reached this, gone once it has passed kRocketBlastAt.
inline constexpr int kRocketStep = 20;
inline constexpr int kRocketArmAt = 190;
inline constexpr int kRocketBlastAt = 230;

// The hex a rocket lands on for a scatter draw n (1 + a whole number in 1..80).
struct RocketLanding {
  int n;
  double x, y;
};
RocketLanding rocket_landing(double target_x, double target_y, int n);
// Draws n from the world's generator.
int rocket_draw(stalvorn::World& w);

// Launches one rocket of a salvo at a target hex: draws its scatter, creates it on the hex the
// draw chose with the shooter's attack, armour-piercing and side. `cifra` receives the draw.
ob_At_Roketi* launch_rocket(stalvorn::World& w, double target_x, double target_y, int atak, int bb,
                            int igrok, int* cifra = nullptr);

}  // namespace battle
