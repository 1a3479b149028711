// Towed guns and rocket launchers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "catalogue/art/unit_art.h"
#include "platform/paint.h"

namespace catalogue::art {

using stalvorn::kPi;

// wx is the wheel's centre, and the trail, shield, cradle and barrel are all placed from it.
void paint_gun(Painter& p, const Look& L, Kind k) {
  const bool field = k == kFieldGun;
  const bool early = L.era < 0.25;
  const double wr = field ? (early ? 15 : 12 + 3 * L.size) : 10 + 2 * L.size;
  const double axle = kGround - wr;
  const double elev = field ? 14 + 18 * L.pick(12, 0, 1) : 3;
  const double cosa = std::cos(elev * kPi / 180);
  const double thick = field ? 3.4 + 3 * L.gun : 2.4 + 1.8 * L.gun;
  // The 1.12 and the 66 below repeat the zoom factor and centre that paint_unit_picture sets for
  // guns; change them together or the gun drifts off centre.
  const double trail = 34 + 6 * L.size;
  // The trail reaches back, the barrel forward: centre the two within the zoomed picture.
  const double room = kRoom / 1.12 - 6;
  // Horizontal reach, not barrel length. Trimming it and dividing by cosa at the barrel call
  // shortens the gun without changing its elevation.
  double reach = (field ? 38 + 22 * L.gun : 36 + 30 * L.gun) * cosa;
  const double span = trail + 4 + reach - 10 + 2;
  if (span > room) reach -= span - room;
  // Half the spare room goes on each side. With a room of 90, a trail of 37 and a span of 84, wx
  // is 66 - 45 + 41 + 3 = 65. A span over the room leaves no spare, as reach was already cut.
  const double wx = 66 - room / 2 + trail + 4 + (room - std::min(span, room)) / 2;
  ground_shadow(p, wx - 6, 44);
  // Trail to the ground behind.
  p.shape(Painter::band(wx, axle + 1, wx - trail, kGround - 2, 4.5),
          vert(shade(L.body, -0.1), axle, kGround), kEdge);
  p.shape(Painter::round_box(wx - trail - 4, kGround - 5, wx - trail + 4, kGround, 1.5),
          flat(shade(L.body, -0.3)), kEdge);
  // Recoil cradle and barrel.
  barrel(p, wx - 10, axle - 4, elev, reach / cosa, thick, L, !field && L.gun > 0.45, false);
  // The tangent over its 22 units of width gives the cradle the barrel's own slope.
  p.shape(Painter::band(wx - 12, axle - 3, wx + 10, axle - 3 - std::tan(elev * kPi / 180) * 22,
                        thick + 3),
          cyl(shade(L.body, -0.05), axle - 10, axle + 2), kEdge);
  // Anti-tank guns always get a shield, field guns only when bit 1 is set.
  if (!field || L.bit(1)) {
    // Shield.
    const double sh = field ? 18 : 16 + 4 * L.size;
    Points shield{
        {wx + 3, axle + 2}, {wx + 5, axle - sh}, {wx + 9, axle - sh - 2}, {wx + 9, axle + 4}};
    p.shape(shield, vert(L.body, axle - sh, axle + 4), kEdge);
  }
  wheel(p, wx, axle, wr, L, early);
  emblem(p, wx - 18, axle - 2, 3.2, L.nation);
}

// Size, gun and era play no part here; only the body colour and nation vary.
void paint_rocket_launcher(Painter& p, const Look& L) {
  const double wx = 60, wr = 9;
  const double axle = kGround - wr;
  ground_shadow(p, wx - 2, 40);
  p.shape(Painter::band(wx, axle, wx - 38, kGround - 2, 4), flat(shade(L.body, -0.1)), kEdge);
  p.shape(Painter::band(wx, axle, wx + 20, kGround - 2, 3.5), flat(shade(L.body, -0.1)), kEdge);
  // A cluster of tubes raised towards the front.
  for (int i = 0; i < 3; ++i) {
    // Each tube sits 7 above the last and is 6.5 thick, so the cluster stays tight without
    // merging.
    const double y = axle - 12 - i * 7;
    p.shape(Painter::band(wx - 22, y + 6, wx + 24, y - 8, 6.5),
            cyl(shade(L.body, 0.1), y - 14, y + 10), kEdge);
    p.ellipse(wx + 24, y - 8, 2.6, 3.2, flat(kEdge));
  }
  wheel(p, wx, axle, wr, L, false);
  emblem(p, wx - 12, axle - 4, 3.2, L.nation);
}

}  // namespace catalogue::art
