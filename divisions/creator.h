#pragma once
// The computer's division creators: one per nation, each building one division of its nation for
// a campaign battle or a quick battle, from its nation's division table and the battle's year.
#include "divisions/ai_tables.h"
#include "platform/canvas.h"
#include "platform/instance.h"

namespace divisions {

// Division_Creator_State values.
inline constexpr int kCreatorIdle = 0;
inline constexpr int kCreatorTakeYear = 1;
inline constexpr int kCreatorFindOwner = 2;
inline constexpr int kCreatorDecide = 3;
inline constexpr int kCreatorBuildByChance = 14;  // 15 to 18: build kind 1 to 4
inline constexpr int kCreatorDone = 20;

// Frames the enemy creator waits after deciding before it sends the game to the battle map.
inline constexpr int kHandOverFrames = 20;

// The years a nation reaches Era_Level 2 to 16.
inline constexpr int kEraYears[15] = {1912, 1917, 1920, 1924, 1927, 1930, 1934, 1937,
                                      1939, 1941, 1943, 1947, 1952, 1957, 1962};

// Raises `level` through every threshold `year` has reached, in one pass; it never falls.
int raise_era_level(int level, int year);

// The kind a state-14 creator builds: each test takes its own draw from 0 up to 100.
template <class Draw>
int kind_by_chance(int proc_inf, int proc_til, int proc_tank, const CurrentRows& rows, Draw draw) {
  if (draw() > proc_inf && rows.lvl_Inf > 0) return 1;
  if (draw() > proc_til && rows.lvl_Til > 0) return 2;
  if (draw() > proc_tank && rows.lvl_Tank > 0) return 3;
  return 4;
}

}  // namespace divisions

class ob_Osn_Sozdan_Div : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Sozdan_Div, stalvorn::Instance)
 public:
  int Aktiv = 0;  // Division_Creator_State
  int God_Era_2 = 1912, God_Era_3 = 1917, God_Era_4 = 1920, God_Era_5 = 1924, God_Era_6 = 1927,
      God_Era_7 = 1930, God_Era_8 = 1934, God_Era_9 = 1937, God_Era_10 = 1939, God_Era_11 = 1941,
      God_Era_12 = 1943, God_Era_13 = 1947, God_Era_14 = 1952, God_Era_15 = 1957, God_Era_16 = 1962;
  int LvL_Rassi = 1;  // Era_Level, kept from battle to battle
  int God_AI = 0;
  int proc_Inf = 92, proc_Til = 80, proc_Tank = 50;
  int Ogran_Klassa_GK = 0;
  int Igrok = 0;
  int Nomer_St_x = 1;
  int DLOK_GO = 0;
  int GSBB = 0;
  int LVL_AI_SXVATKA = 0;
  int storona = 0;  // Nation_Number
  int x_zona_Sozd = 0, y_zona_Sozd = 0;
  int obnovot_Div = 0;
  divisions::CurrentRows rows;  // lvl_Inf, id_Inf_1, ... lvl_Udar, id_Udar_4

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

 protected:
  // The nation and creation point a child gives itself after the base's creation values.
  void set_nation(int nation, int x, int y);

 private:
  void build(int kind);
  void find_owner();
  void hand_over();
};

#define STALVORN_DIVISION_CREATOR(Name, Nation, Y) \
  class Name : public ob_Osn_Sozdan_Div {          \
    STALVORN_TYPE(Name, ob_Osn_Sozdan_Div)         \
   public:                                         \
    void on_create() override {                    \
      ob_Osn_Sozdan_Div::on_create();              \
      set_nation(Nation, -1000, Y);                \
    }                                              \
  };
STALVORN_DIVISION_CREATOR(ob_Sozd_Div_R, 1, -7000)
STALVORN_DIVISION_CREATOR(ob_Sozd_Div_G, 2, -5000)
STALVORN_DIVISION_CREATOR(ob_Sozd_Div_W, 3, -4000)
STALVORN_DIVISION_CREATOR(ob_Sozd_Div_F, 4, -3000)
STALVORN_DIVISION_CREATOR(ob_Sozd_Div_A, 5, -2000)
#undef STALVORN_DIVISION_CREATOR
