/*
 * Gives mission objects the behaviour that sets them apart from armed units. Each kind first goes
 * through its side's creation and is then stripped of weapons and given hit points and a picture.
 * Drawing tints that picture with the side's colour, and destruction at zero hit points hands it
 * to a remains object.
 */
#include "battle/map_objects.h"

#include <string>

#include "battle/camera.h"
#include "battle/field_layers.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"

using namespace stalvorn;

namespace battle {

// Has to run after the side's on_create, since it overwrites the values set there.
void map_object_arm(ob_Osn_Units& u, int& prov_hp, int hp, const char* picture) {
  u.depth = -static_cast<int>(u.y);  // lower rows stand in front
  u.Klass = u.Arta = u.Atak = u.BB = u.Vistr = u.Bron = u.Skor = 0;
  u.Skil_1 = u.Skil_2 = u.opit = 0;
  u.iden_At = u.iden_Ob = 0;
  u.HP = hp;
  prov_hp = hp;
  u.ris_Ob_Issledovania = spr(picture);
}

void map_object_draw(ob_Osn_Units& u, Canvas& c) {
  if (!within_drawing_distance(u) || u.ris_Ob_Issledovania < 0 || hidden_by_fog(u)) return;
  c.draw_sprite_ext(u.ris_Ob_Issledovania, 0, u.x, u.y, 1, 1, 0, c_white, 1);
  // The second pass lays the side's tint at half strength over the plain picture.
  c.draw_sprite_ext(u.ris_Ob_Issledovania, 0, u.x, u.y, 1, 1, 0, u.Cvet_Rassi_1, 0.5);
  // The hit-point badge stands where a unit of the side shows its own.
  const double bx = u.x - 62 * u.storona, by = u.y - 38;
  c.draw_sprite(spr("ris_ZU_HP"), 0, bx, by);
  c.set_font(Text_20_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_alpha(1);
  skr_Draw_Text(c, bx, by - 20, std::to_string(u.HP), c_green, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void map_object_remains(ob_Osn_Units& u) {
  if (u.HP >= 1) return;  // removed with the room, not destroyed
  auto* remains = u.world().create<ob_Fon_Cell_Miss>(u.x, u.y);
  remains->ris_Ob_Issledovania = u.ris_Ob_Issledovania;
}

template <class Side>
void MapObject<Side>::on_create() {
  Side::on_create();
  this->depth = -static_cast<int>(this->y);
}

template <class Side>
void MapObject<Side>::on_destroy() {
  // Comes first, so hit points and picture are read before the side's own clean-up runs.
  map_object_remains(*this);
  Side::on_destroy();
}

template <class Side>
void MapObject<Side>::on_draw(Canvas& c) {
  map_object_draw(*this, c);
}

template <class Side>
void MapObject<Side>::fields(Archive& a) {
  Side::fields(a);
  STALVORN_FIELDS(a, Prov_HP);
}

// The template bodies live in this source file, so each side used as a base needs its
// instantiation here to link.
template class MapObject<ob_Unit_Ob>;
template class MapObject<ob_Unit_At>;

// At y 450 the depth is -440, behind a unit at -450 but still in front of the row above at -310.
void ob_Fon_Cell_Miss::on_create() { depth = -static_cast<int>(y) + 10; }

void ob_Fon_Cell_Miss::on_draw(Canvas& c) {
  if (ris_Ob_Issledovania >= 0 && !hidden_by_fog(*this))
    c.draw_sprite(ris_Ob_Issledovania, 0, x, y);
}

void ob_Fon_Cell_Miss::fields(Archive& a) {
  Instance::fields(a);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
}

}  // namespace battle
