#pragma once
// The battle set-up: one in every tactical battle room. On its creation it starts what every
// battle needs, tells the kind of battle apart, plays the start sound of a global-map battle
// and, outside missions, dresses the middle of the field with a random decoration layout.
#include "battle/field_layers.h"
#include "platform/instance.h"

namespace battle {

class ob_Instal_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Instal_ZB, stalvorn::Instance)
 public:
  int variant_zd = 0;                      // the chosen Decoration_Layout, 1..22
  int OB1 = 0, OB2 = 0, OB3 = 0, OB4 = 0;  // its spot codes, 0 where dropped

  // Pictures of the field kept between frames; not game state.
  CachedLayer field_layer;

  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;  // the field, from its layer
  void fields(stalvorn::Archive& a) override;

 private:
  void dress_field();
};

// Writes the four spot codes of a layout into OB1..OB4.
void skr_zdanzb(ob_Instal_ZB& self, int a, int b, int c, int d);

// The decoration placer: waits for the ground tile under it to make its first-frame pick, then
// puts the decorated tile that matches the ground in its place.
class ob_Zamena : public stalvorn::Instance {
  STALVORN_TYPE(ob_Zamena, stalvorn::Instance)
 public:
  ob_Zamena();
  int Aktiv_D = 0;  // 0 waiting, 2 decorated tile placed, 3 the ground tile has gone

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// The decorated tile type for a ground index (Decoration_Rule); `first` picks between the two
// choices of an even-odds row. nullptr where the ground has no decoration.
const char* decorated_tile_for(int ground, bool first);

}  // namespace battle
