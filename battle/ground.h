#pragma once
// The ground of the battle room: one tile per hex, showing the attacker's ground, the
// defender's, or either at random. Each tile brings its fog tile and gives way to a decorated
// tile when the set-up's placer lands on it.
#include "platform/instance.h"

namespace battle {

// Depths of the field, back to front: ground, decorated ground in row order, then units,
// map objects and fog in row order (see fog.h), then the bar of cards and banners.
inline constexpr int kGroundDepth = 1000000;
inline constexpr int kDecorationDepth = 900000;  // minus y: lower rows over higher ones

class ob_Osn_Tekstur : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Tekstur, stalvorn::Instance)
 public:
  ob_Osn_Tekstur();
  int osn_Fon_KT = 0;  // Ground_Texture_Index
  int max_sp = 3;
  int left_sp = 0;
  int Prov_Fona = 1;  // 1 until the first-frame pick

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  virtual void pick();  // the first-frame choice of column (and ground, for the mixed tile)
};

class ob_Teksyra_A : public ob_Osn_Tekstur {
  STALVORN_TYPE(ob_Teksyra_A, ob_Osn_Tekstur)
};

class ob_Teksyra_B : public ob_Osn_Tekstur {
  STALVORN_TYPE(ob_Teksyra_B, ob_Osn_Tekstur)
};

class ob_Teksyra_AB : public ob_Osn_Tekstur {
  STALVORN_TYPE(ob_Teksyra_AB, ob_Osn_Tekstur)
 public:
  int var_Text_A = 0, var_Text_B = 0;
  // The grounds' picture counts as handed over; the tile picks among 3 columns whatever they say.
  int An_Izobr_Text_A = 0, An_Izobr_Text_B = 0;
  void fields(stalvorn::Archive& a) override;

 protected:
  void pick() override;
};

// The left edge of a random column among the first `columns` of a ground strip: 0, 210, ...
int random_column_left(stalvorn::World& w, int columns);

// Can a unit stand on this instance's hex? Battle ground and the passable mission tiles.
bool enterable_ground(const stalvorn::Instance& i);

// Draws column `left` of ground background `index` with the tile's top-left at (x-105, y-105);
// draw_ground only within drawing distance of the camera.
void paint_ground(stalvorn::Canvas& c, int index, int left, double x, double y);
void draw_ground(const stalvorn::World& w, stalvorn::Canvas& c, int index, int left, double x,
                 double y);

}  // namespace battle
