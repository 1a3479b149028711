#pragma once
// The strategic maps' terrain: one tile per hex with its move cost, its ground for the tactical
// battle and its decoration, each laying a fog tile over itself; the rule a move marker applies
// to a tile's cost; the map fog.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace strategic_map {

// A move cost that no division can pay.
inline constexpr int kBlockedCost = 100;

// Can a division with `points_left` movement points enter a hex of move cost `cost`?
constexpr bool can_enter(int points_left, int cost) { return cost >= 0 && cost <= points_left; }

// One row of the terrain kinds' table.
struct TerrainKind {
  std::string type;
  int cost = 1;
  int ground = 0;    // Ground_Texture_Index
  int variants = 0;  // 0: the kind sets none
  struct Decoration {
    int picture = 0, x_les = 0, y_les = 0;
  };
  std::vector<Decoration> decorations;  // none, one, or one and its 35 % alternative
};

// The table, read once; nullptr for a type it does not list.
const TerrainKind* terrain_kind(std::string_view type);
const std::vector<TerrainKind>& terrain_kinds();
// Problems of the table (unreadable lines, values out of range, kinds missing); empty when sound.
std::vector<std::string> check_terrain_kinds();

// Problems of the map rooms (every room with a map ground): smaller than the view, a terrain tile
// off the hex grid, outside the room or on a hex taken; empty when sound.
std::vector<std::string> check_map_rooms(const stalvorn::Registry& r);

// Countryside_Mark: the picture of a countryside building by its Building_Type, nullptr for a
// type that has none.
const char* countryside_picture(int building_type);

// Draws the map's terrain and its fog in square pieces, each painted again only when what it
// shows changes and only once the view reaches it.
// ground_frame: the plain ground under the tiles (0 normal, 1 desert).
void draw_terrain_layer(stalvorn::World& w, stalvorn::Canvas& c, int ground_frame);
void draw_fog_layer(stalvorn::World& w, stalvorn::Canvas& c);
// The pieces the map's first frame shows, painted ahead of it as its room is made.
void paint_terrain_ahead(stalvorn::World& w, stalvorn::Canvas& c, int ground_frame);

}  // namespace strategic_map

// Parent of every terrain tile; a test for overlap with it covers every kind.
class ob_Osn_Terr_Map : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Terr_Map, stalvorn::Instance)
 public:
  int Rashod_Xoda = 1;  // move cost
  int osn_Fon_KT = 0;   // Ground_Texture_Index
  int max_sp = 3;       // ground variants; the decorated and grass kinds leave it
  int Dop_Fon_SP = 0;   // decoration picture, 0 none
  int x_les = 0, y_les = 0;

  void on_create() override;
  void on_draw(stalvorn::Canvas&) override {}  // drawn by the terrain layer
  void fields(stalvorn::Archive& a) override;

  // Ground, decoration and (grass) countryside pictures.
  virtual void paint(stalvorn::Canvas& c) const;
};

#define STALVORN_TERRAIN_KIND(Name)      \
  class Name : public ob_Osn_Terr_Map {  \
    STALVORN_TYPE(Name, ob_Osn_Terr_Map) \
  };
STALVORN_TERRAIN_KIND(ob_Terr_Stop)
STALVORN_TERRAIN_KIND(ob_Terr_Pysto)
STALVORN_TERRAIN_KIND(ob_Terr_Pysto2)
STALVORN_TERRAIN_KIND(ob_Terr_Pysto3)
STALVORN_TERRAIN_KIND(ob_Terr_Pysto4)
STALVORN_TERRAIN_KIND(ob_Terr_Pysto5)
STALVORN_TERRAIN_KIND(ob_Terr_Les_A)
STALVORN_TERRAIN_KIND(ob_Terr_Les_B)
STALVORN_TERRAIN_KIND(ob_Terr_Les_C)
STALVORN_TERRAIN_KIND(ob_Terr_Les_D)
STALVORN_TERRAIN_KIND(ob_Terr_Oazis)
#undef STALVORN_TERRAIN_KIND

// Grass that shows the countryside buildings of a neighbouring city.
class ob_Terr_Trava_1 : public ob_Osn_Terr_Map {
  STALVORN_TYPE(ob_Terr_Trava_1, ob_Osn_Terr_Map)
 public:
  int stroika_N1 = 0;  // Countryside_Mark
  int mesto = 0;       // which of the two placements: 0 or 1

  void on_create() override;
  void fields(stalvorn::Archive& a) override;
  void paint(stalvorn::Canvas& c) const override;
};

// Map fog over one hex; it only ever disappears.
class ob_KF_Tuman : public stalvorn::Instance {
  STALVORN_TYPE(ob_KF_Tuman, stalvorn::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;

  void paint(stalvorn::Canvas& c) const;

 private:
  bool national_map() const;
  void watch();  // the types whose owner may clear it
};
