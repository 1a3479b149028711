#pragma once
// Mission map objects: buildings, towns, a capital, factories, oil works and forests that stand
// on hexes as battle units without weapons. The ten plain kinds stand for the computer's side
// (the targets a mission asks the player to destroy); the three capture kinds stand for the
// player's side, so that the computer goes for them and the player defends them. A destroyed
// object leaves its picture on the hex.
#include "battle/units.h"

namespace battle {

// What both families share on top of their side's deployed-unit type.
template <class Side>
class MapObject : public Side {
 public:
  int Prov_HP = 0;  // hit points when placed; map objects never heal
  void fields(stalvorn::Archive& a) override;
  void on_create() override;
  void on_destroy() override;
  void on_draw(stalvorn::Canvas& c) override;
};

class ob_Osn_CellMiss : public MapObject<ob_Unit_Ob> {
  STALVORN_TYPE(ob_Osn_CellMiss, ob_Unit_Ob)
};

class ob_Osn_CellMiss_Zach : public MapObject<ob_Unit_At> {
  STALVORN_TYPE(ob_Osn_CellMiss_Zach, ob_Unit_At)
};

// What every map object is after its side's creation: no weapons, its hit points and picture.
void map_object_arm(ob_Osn_Units& u, int& prov_hp, int hp, const char* picture);
void map_object_draw(ob_Osn_Units& u, stalvorn::Canvas& c);
void map_object_remains(ob_Osn_Units& u);

#define BATTLE_MAP_OBJECT(Name, Parent, Hp, Picture)     \
  class Name : public Parent {                           \
    STALVORN_TYPE(Name, Parent)                          \
   public:                                               \
    static constexpr int kHp = Hp;                       \
    void on_create() override {                          \
      Parent::on_create();                               \
      map_object_arm(*this, this->Prov_HP, Hp, Picture); \
    }                                                    \
  };
BATTLE_MAP_OBJECT(ob_Unit_MC_Less, ob_Osn_CellMiss, 7, "ris_ZD_Less")
BATTLE_MAP_OBJECT(ob_Unit_MC_Gorod_Stop, ob_Osn_CellMiss, 30, "ris_ZD_Gorod_A")
BATTLE_MAP_OBJECT(ob_Unit_MC_Gorod_A, ob_Osn_CellMiss, 7, "ris_ZD_Gorod_A")
BATTLE_MAP_OBJECT(ob_Unit_MC_Gorod_B, ob_Osn_CellMiss, 24, "ris_ZD_Gorod_B")
BATTLE_MAP_OBJECT(ob_Unit_MC_Gorod_C, ob_Osn_CellMiss, 34, "ris_ZD_Gorod_C")
BATTLE_MAP_OBJECT(ob_Unit_MC_Nauch_Lab, ob_Osn_CellMiss, 18, "ris_ZD_Nauch_Lab")
BATTLE_MAP_OBJECT(ob_Unit_MC_Zavod, ob_Osn_CellMiss, 25, "ris_ZD_Zavod")
BATTLE_MAP_OBJECT(ob_Unit_MC_NZavod, ob_Osn_CellMiss, 30, "ris_ZD_NZavod")
BATTLE_MAP_OBJECT(ob_Unit_MC_Neft, ob_Osn_CellMiss, 12, "ris_ZD_Neft")
BATTLE_MAP_OBJECT(ob_Unit_MC_STOLIC, ob_Osn_CellMiss, 70, "ris_ZD_Stolic")
BATTLE_MAP_OBJECT(ob_Unit_MZC_Gorod_A, ob_Osn_CellMiss_Zach, 12, "ris_ZD_Gorod_A")
BATTLE_MAP_OBJECT(ob_Unit_MZC_Gorod_B, ob_Osn_CellMiss_Zach, 18, "ris_ZD_Gorod_B")
BATTLE_MAP_OBJECT(ob_Unit_MZC_Gorod_Stal, ob_Osn_CellMiss_Zach, 50, "ris_ZD_Stolic")
#undef BATTLE_MAP_OBJECT

// The remains of a destroyed map object: its picture, drawn behind its row, to the room's end.
class ob_Fon_Cell_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Fon_Cell_Miss, stalvorn::Instance)
 public:
  int ris_Ob_Issledovania = -1;
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

}  // namespace battle
