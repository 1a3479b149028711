#pragma once
// The strategic maps' standing objects: the plain ground with its hex grid, the ruin that is
// always a target, and the map computer player with its walker.
#include "platform/canvas.h"
#include "platform/instance.h"

namespace strategic_map {

// Map_Hex_Grid: rows 140 px apart, hexes 210 px apart within a row, every second row offset by
// 105; the centre of the hex in column col of row row.
inline constexpr double kHexAcross = 210, kHexRow = 140, kHexOffset = 105;
constexpr double hex_x(int col, int row) {
  return kHexOffset + kHexAcross * col + (row % 2 ? kHexOffset : 0);
}
constexpr double hex_y(int row) { return kHexRow / 2 + kHexRow * row; }

}  // namespace strategic_map

// The map's ground until its terrain is laid: a plain field by its Terrain_Class with the hex
// grid over it, drawn once into a layer.
class ob_Karta_Pole : public stalvorn::Instance {
  STALVORN_TYPE(ob_Karta_Pole, stalvorn::Instance)
 public:
  int klass_Ter = 1;  // Terrain_Class: 1 normal ground, 2 desert

  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// A ruin: a marker without fields of its own, a target of the map computer player.
class ob_Ten_VS : public stalvorn::Instance {
  STALVORN_TYPE(ob_Ten_VS, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas&) override {}
};

// The map computer player of a battle map; Xod_AI 1 hands it its turn, Aktiv_DAI 2 (a battle
// map won) removes it.
class ob_AI_Game_2 : public stalvorn::Instance {
  STALVORN_TYPE(ob_AI_Game_2, stalvorn::Instance)
 public:
  int Xod_AI = 0;
  int Aktiv_DAI = 0;

  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// The map computer player's walker.
class ob_Xodilka_AI : public stalvorn::Instance {
  STALVORN_TYPE(ob_Xodilka_AI, stalvorn::Instance)
 public:
  int Aktiv = 0;  // Map_AI_Walker_State

  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Parent of the battle map's structures: their owner and the turn's end, raised by End Turn.
class ob_Osn_Vnech_Stroi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Vnech_Stroi, stalvorn::Instance)
 public:
  int Igrok = 2;       // owner side
  int konec_xoda = 0;  // 1: do the turn's supply and plunder

  void on_create() override;  // its box clears the fog of its hex and the ring around it
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// A loot pick-up flying to its counter; Stop_G 1 makes it jump onto the counter.
class ob_Vzit_Ress : public stalvorn::Instance {
  STALVORN_TYPE(ob_Vzit_Ress, stalvorn::Instance)
 public:
  int Vid_Ress = 1;  // Loot_Kind
  int Ress_ob = 0;
  int Stop_G = 0;

  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
