// The skill badges: one picture per Unit_Skill, drawn on board cards, hire cards and the help card.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/paint.h"
#include "shell/art/help_pen.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

namespace {

void stick_grenade(const Pen& q, double u, double v, double turn_dx) {
  q.line(u, v, u + turn_dx, v + 20, 3.5, rgb(150, 110, 60));
  q.rect(u - 5, v - 10, u + 5, v + 2, kSteel);
  q.rect(u - 5, v - 10, u + 5, v - 8, rgb(120, 126, 130));
}

}  // namespace

void tank_shape(const Pen& q, double len, double turret, double gun, double elev, bool turreted,
                int col) {
  const double x0 = 24 - len / 2, x1 = 24 + len / 2;
  // Tracks, hull, then the turret or casemate and the gun.
  q.poly({{x0 + 2, 36}, {x1 - 2, 36}, {x1 + 2, 31}, {x0 - 2, 31}}, rgb(70, 72, 66));
  for (double w = x0 + 3; w <= x1 - 3; w += (len - 6) / 4) q.circle(w, 34, 2.2, rgb(40, 42, 38));
  q.poly({{x0 - 1, 31}, {x1 + 2, 31}, {x1 - 2, 24}, {x0 + 2, 24}}, col);
  const int shade = stalvorn::merge_colour(col, 0, 0.25);
  if (turreted) {
    q.poly({{24 - turret / 2, 24},
            {24 + turret / 2, 24},
            {24 + turret / 2 - 2, 24 - turret / 2.4},
            {24 - turret / 2 + 2, 24 - turret / 2.4}},
           shade);
    const double gy = 24 - turret / 4.8;
    const double ex = 24 + turret / 2 + gun * std::cos(elev), ey = gy - gun * std::sin(elev);
    q.line(24 + turret / 2 - 1, gy, ex, ey, 2.2, shade);
  } else {
    q.poly({{x0 + 4, 24}, {x1 - 1, 24}, {x1 - 6, 18}, {x0 + 6, 18}}, shade);
    const double ex = x1 - 4 + gun * std::cos(elev), ey = 21 - gun * std::sin(elev);
    q.line(x1 - 6, 21, ex, ey, 2.4, shade);
  }
}

// The skill badges, in their own colours; screens also draw most of them tinted black, so each
// picture is a solid shape that reads as a silhouette too.
void paint_skill(const Pen& q, int skill) {
  switch (skill) {
    case 1: {  // masking: a bush of leaves
      q.circle(15, 30, 10, rgb(46, 84, 34));
      q.circle(33, 30, 10, rgb(58, 98, 40));
      q.circle(24, 20, 11, rgb(84, 128, 52));
      q.circle(24, 33, 9, rgb(70, 112, 46));
      for (auto [u, v] :
           {std::pair{16.0, 24.0}, {30.0, 17.0}, {34.0, 32.0}, {20.0, 36.0}, {25.0, 26.0}})
        q.poly({{u - 5, v}, {u, v - 3}, {u + 5, v}, {u, v + 3}}, rgb(150, 190, 90));
      q.rect(22, 38, 26, 44, rgb(96, 70, 40));
      break;
    }
    case 2:  // sturm: an arrow driving into a hex
      q.poly({{26, 10}, {40, 17}, {40, 31}, {26, 38}, {12, 31}, {12, 17}}, rgb(120, 126, 130));
      q.poly({{28, 14}, {37, 19}, {37, 29}, {28, 34}, {19, 29}, {19, 19}}, rgb(60, 62, 60));
      q.poly({{4, 20}, {22, 20}, {22, 13}, {36, 24}, {22, 35}, {22, 28}, {4, 28}}, kLight);
      break;
    case 3:  // heavy: a weight
      q.ring(24, 14, 8, 3.5, kSteel);
      q.poly({{12, 20}, {36, 20}, {42, 40}, {6, 40}}, kSteel);
      q.rect(10, 26, 38, 29, rgb(120, 126, 130));
      break;
    case 4:
    case 5:
    case 6: {  // reload: a shell in a turning arrow; dots count the turns
      q.ring(24, 24, 17, 4.5, kLight);
      q.poly({{6, 14}, {14, 22}, {2, 24}}, kLight);
      // A cartridge: brass case, rim, steel projectile.
      q.rect(19, 20, 29, 34, kBrass);
      q.rect(18, 33, 30, 35, rgb(170, 130, 50));
      q.rect(20, 14, 28, 20, kSteel);
      q.poly({{20, 14}, {24, 8}, {28, 14}}, kSteel);
      // Pips on the ring's lower arc: one shot in 2, 3 or 4 turns.
      const int pips = skill - 2;
      for (int i = 0; i < pips; ++i) {
        const double a = (90 + (i - (pips - 1) / 2.0) * 22) * kPi / 180;
        q.circle(24 + 14.8 * std::cos(a), 24 + 14.8 * std::sin(a), 1.6, rgb(200, 40, 30));
      }
      break;
    }
    case 10:  // landmine: a burst over a mine
      q.poly(star_points(24, 20, 18, 8, -90), rgb(250, 210, 90));
      q.poly(star_points(24, 20, 10, 5, -72), rgb(255, 250, 220));
      q.poly({{8, 38}, {40, 38}, {36, 32}, {12, 32}}, rgb(90, 96, 80));
      q.rect(21, 28, 27, 33, rgb(60, 64, 56));
      break;
    case 11:  // manoeuvre: a swerving arrow
      q.line(6, 38, 16, 26, 5, kLight);
      q.line(16, 26, 28, 30, 5, kLight);
      q.line(28, 30, 36, 16, 5, kLight);
      q.poly({{30, 12}, {44, 8}, {40, 22}}, kLight);
      break;
    case 12:  // hand grenade: a ribbed egg with its lever and ring
      q.circle(22, 29, 12, rgb(96, 110, 70));
      for (int i = -1; i <= 1; ++i) q.line(12, 29 + 6 * i, 32, 29 + 6 * i, 1.2, rgb(60, 70, 44));
      q.line(22, 17, 22, 41, 1.2, rgb(60, 70, 44));
      q.rect(18, 12, 26, 18, kSteel);
      q.line(26, 13, 36, 22, 2.2, kSteel);
      q.ring(32, 10, 4, 1.6, kSteel);
      break;
    case 13:  // bunch of grenades: heads tied round one handle
      stick_grenade(q, 14, 16, 8);
      stick_grenade(q, 34, 16, -8);
      stick_grenade(q, 24, 13, 0);
      q.rect(16, 22, 32, 25, rgb(140, 100, 60));
      q.line(24, 24, 24, 44, 4, rgb(150, 110, 60));
      break;
    case 14:  // faustpatron, in its own colours: tube and big warhead
      q.line(4, 40, 30, 18, 4, rgb(110, 104, 60));
      q.poly({{26, 14}, {36, 6}, {45, 5}, {43, 14}, {35, 22}}, rgb(78, 86, 50));
      q.poly({{36, 6}, {45, 5}, {43, 14}}, rgb(120, 128, 80));
      q.line(14, 30, 12, 24, 1.6, rgb(200, 180, 120));
      break;
    case 15:  // support: a shield
      q.poly({{24, 5}, {40, 11}, {38, 28}, {24, 43}, {10, 28}, {8, 11}}, kLight);
      q.poly({{24, 10}, {35, 14}, {34, 27}, {24, 38}, {14, 27}, {13, 14}}, rgb(120, 130, 140));
      q.rect(21, 15, 27, 33, kLight);
      q.rect(15, 21, 33, 27, kLight);
      break;
    case 16:  // sniper: a sight
      q.ring(24, 24, 16, 3.5, kLight);
      q.line(24, 3, 24, 17, 2.5, kLight);
      q.line(24, 31, 24, 45, 2.5, kLight);
      q.line(3, 24, 17, 24, 2.5, kLight);
      q.line(31, 24, 45, 24, 2.5, kLight);
      q.circle(24, 24, 2.5, rgb(230, 60, 40));
      break;
    case 17:  // missiles: a rocket with its flame
      q.poly({{6, 42}, {12, 30}, {18, 36}}, rgb(250, 160, 40));
      q.line(14, 34, 36, 12, 7, kLight);
      q.poly({{33, 8}, {44, 4}, {40, 15}}, rgb(220, 70, 50));
      q.poly({{12, 28}, {8, 24}, {18, 26}}, kSteel);
      q.poly({{20, 36}, {24, 40}, {22, 30}}, kSteel);
      break;
    case 18:  // pzfaust 150 / bazooka: a long tube with a blast cone behind
      q.poly({{2, 44}, {10, 34}, {14, 40}}, rgb(250, 170, 60));
      q.line(9, 38, 36, 13, 5, rgb(120, 126, 100));
      q.poly({{32, 11}, {40, 4}, {46, 4}, {44, 10}, {37, 17}}, rgb(90, 96, 70));
      q.rect(19, 29, 23, 33, kSteel);
      break;
    case 19:  // m4a2 with its rocket rack
      tank_shape(q, 34, 16, 12, 0, true, rgb(120, 132, 96));
      for (int i = 0; i < 5; ++i) q.rect(12 + 5 * i, 7, 15 + 5 * i, 13, kSteel);
      q.rect(11, 13, 37, 15, rgb(80, 84, 80));
      break;
    default:
      break;
  }
}

}  // namespace shell::art
