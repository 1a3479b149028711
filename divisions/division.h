#pragma once
// The division: an army stack of up to five unit groups on one hex of a strategic map, with its
// movement points, attack right, strength and level; selected by a tap or by the computer, it
// lays its move markers and walks hex by hex.
#include "divisions/slots.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "shell/particle_presets.h"

namespace stalvorn {
class World;
}

namespace divisions {

// Division_Start_Phase values besides the countdown 6 to 2.
inline constexpr int kStartLastModel = 55;  // one frame for the last model to be taken
inline constexpr int kStartIdle = -100;
inline constexpr int kStartEmptyCheck = -101;

// Where a division made by a computer creator waits off the map for its battle map.
inline constexpr double kParkX = 1000, kParkY = -500;

// How far the player's division clears the map fog: its hex and the six around it.
inline constexpr double kSightRadius = 250;

// The six neighbour hexes as offsets and the direction (cirk) of each.
struct Neighbour {
  double dx, dy;
  int cirk;
};
inline constexpr Neighbour kNeighbours[6] = {{210, 0, 0},     {-210, 0, 180},    {105, 140, -45},
                                             {105, -140, 45}, {-105, 140, -135}, {-105, -140, 135}};

// Is this a map room (one that holds the map bar's state)?
bool map_room(const stalvorn::World& w);
// Map_Input_Lock: 0 when no map bar exists.
int map_lock(const stalvorn::World& w);
void set_map_lock(stalvorn::World& w, int frames);
// Removes every move and attack marker (in their next frame).
void remove_move_and_attack_markers(stalvorn::World& w);

}  // namespace divisions

class ob_Osn_Shtab : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Shtab, stalvorn::Instance)
 public:
  // Owner and look
  int Igrok = 0;
  int Bonus_Epoxi = 0, Toplivo = 0, Osn_Skor_Sch = 0, Papki_Delo = 4, Izobr_Sch = 0;
  int nomer_Anim = 0;  // the type-level frame
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  int Flag = -1, Flag_B = -1;  // big and small flag sprites
  // Turn
  int Skor_Sch = 0, Aktiv_Ataka = 0, Perez_Xoda = 0, Proc_Pob = 0;
  // Selection and movement
  int Aktiv = 0, Aktiv_GO = 0, Aktiv_At = 0, Aktiv_Ob = 0;
  double xto = 0, yto = 0;
  int Isp_Skor_Sch = 0, napr_x = 1, POVTOR_HODA = 0, Blok_PX = 0, Blok_Obzora = 0, Signal_AI = 0,
      prikaz_Gotov = 0;
  int Aktiv_ATAKA = 0;  // Attack_Request
  // Strength and level
  int Max_Vess = 0, Aktiv_Peresch_Vess = 0, lvl_apgr = 2, LvL_APGR_S = 0;
  // Auto-battle
  int Avtoboi = 0, Storona_A = 0;
  // City service
  int aktiv_Gorod = 0, Aktiv_Stroika_Div = 0, Aktiv_Apgreid_Div = 0, Aktiv_Remont_Div = 0;
  // Start and transfer
  int Start = 6;
  int id_1_div = 0, id_2_div = 0, id_3_div = 0, id_4_div = 0, id_5_div = 0;
  int Aktiv_Perexod = 0, Zona_Pribit = 0;
  double xto_ZB = 0, yto_ZB = 0;
  // A hire's city: 1 with its position, so that the division finds it even after the window
  // has closed during the start.
  int Naim_Gorod = 0;
  double Naim_Gorod_x = 0, Naim_Gorod_y = 0;
  // Battle results
  int Ataka_D = 0, Oborona_D = 0, Opit_AT = 0, Opit_OB = 0;
  // Removal
  int Aktiv_D = 0, T_Aktiv_D = 0, Prov_Aktiv_D = 0;

  divisions::Slots N;  // the unit groups N1_ to N5_

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  // Its piece, or its sign over the city it stands in, takes its taps.
  bool takes_taps_where_drawn() const override { return true; }

  // The kind's constants, set by each kind after the parent's creation.
  void set_kind(int kind);
  // A selection by a tap or by the computer's request.
  void select();
  // The pending model ids 1 to 5.
  int* model_id(int k);
  // Sends the division to the battle of the battle year, into the waiting battle slot.
  void skr_Otprav_Voisk();
  // The folders of its groups along the bottom of the screen, on the army page.
  void draw_slot_panel(stalvorn::Canvas& c);

 private:
  void turn_reset();
  void walk();
  void start_phase();
  void place();
  void destruction();
  void lay_move_markers();
  void deselect_all(bool clear_view);
  void computer_hooks();
  void clear_fog();
  // The hand-off: attack roles and the return on a map, the transfer to a battle map, the
  // deployment and read-back in the tactical battle room, the quick battle's roles.
  void battle_roles();
  void transfer();
  void battle_room_steps();
  void quick_battle_roles();
  void deploy(int side);
  void read_back(int side);
  void return_from_battle();
  void draw_piece(stalvorn::Canvas& c);

  ParticleHandles fx_;
  double fog_cleared_x_ = -1e9, fog_cleared_y_ = -1e9;
};

// Draws the selected division's folders over the map, its fog and the bar; it goes when no
// division is selected.
class ob_Shtab_Papki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Shtab_Papki, stalvorn::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
};

#define STALVORN_DIVISION_KIND(Name, Kind) \
  class Name : public ob_Osn_Shtab {       \
    STALVORN_TYPE(Name, ob_Osn_Shtab)      \
   public:                                 \
    void on_create() override {            \
      ob_Osn_Shtab::on_create();           \
      set_kind(Kind);                      \
    }                                      \
  };
STALVORN_DIVISION_KIND(ob_Osn_Div_Pex, 1)
STALVORN_DIVISION_KIND(ob_Osn_Div_Til, 2)
STALVORN_DIVISION_KIND(ob_Osn_Div_Tank, 3)
STALVORN_DIVISION_KIND(ob_Osn_Div_Udar, 4)
#undef STALVORN_DIVISION_KIND
