#pragma once
// The ground tiles of the mission rooms, one per hex: plain kinds that pick one of their columns,
// and decorated kinds that also draw trees, palms or buildings picked once from a weighted table.
// Seven decorated kinds also dress the battle room's field (see setup.h).
#include <string>
#include <utility>
#include <vector>

#include "platform/instance.h"

namespace battle {

// What a decorated kind draws on top of its ground.
struct TileDecoration {
  int band_end = 100;    // last les_koff of the band (bands are inclusive, from 1)
  int background = 0;    // a Decoration_Background 11..19, or 0
  const char* building;  // a Building_Picture name, or nullptr
};

struct TileKind {
  const char* type_name;
  int ground;   // Ground_Texture_Index
  int columns;  // columns to pick from
  bool enterable;
  const TileDecoration* table = nullptr;  // decorated kinds, bands in order up to 100
  int table_size = 0;
};

class ob_Teksyra_Miss_Osn : public stalvorn::Instance {
  STALVORN_TYPE(ob_Teksyra_Miss_Osn, stalvorn::Instance)
 public:
  int osn_Fon_KT = 0;
  int max_sp = 1;
  int left_sp = 0;
  int les_koff = 0;
  int Dop_Fon_SP = 0;  // the chosen Decoration_Background, 0 none
  int dfn = -1;        // the chosen Building_Picture sprite, -1 none
  int x_les = 0, y_les = 0;
  int akt_fon = 0;  // 0 no decoration, 1 a Decoration_Background, 2 a Building_Picture

  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  void paint(stalvorn::Canvas& c) const;  // ground and decoration, wherever the camera is

  bool enterable() const { return kind().enterable; }
  virtual const TileKind& kind() const;
};

#define BATTLE_MISSION_TILE(Name)            \
  class Name : public ob_Teksyra_Miss_Osn {  \
    STALVORN_TYPE(Name, ob_Teksyra_Miss_Osn) \
   public:                                   \
    const TileKind& kind() const override;   \
  };
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Trava)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Tr_Vod)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Pesok)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Assvalt)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Lyga)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Voda)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Gori)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Less)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Oazis)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Less2)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Less3)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Oazis2)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Griaz2)
BATTLE_MISSION_TILE(ob_Teksyra_Miss_Asvalt2)
#undef BATTLE_MISSION_TILE

// The offset (x_les, y_les) at which a Decoration_Background is drawn up and left of the hex
// centre; {0, 0} for a number that is none.
std::pair<int, int> decoration_offset(int background);
// The decoration a table gives for a draw of 1..100 (a draw outside that range is clamped).
const TileDecoration& decoration_for(const TileKind& k, int les_koff);
// Every kind, for the registration and the start-up check.
const TileKind* const* mission_tile_kinds(int& count);
// Problems of the decoration tables (bands rising, ending at 100, names known); empty when sound.
std::vector<std::string> check_tile_tables();

}  // namespace battle
