#pragma once
// Battle units: the common parent of everything that stands on the tactical field, the two side
// parents, the deployed units and the battle HQs.
#include <string>

#include "platform/world.h"

// Every battle unit, the battle HQs included. Fields are written by their creator (a unit card
// or a mission's unit model) in the frame of creation, before the unit's first update.
class ob_Osn_Units : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Units, stalvorn::Instance)
 public:
  // Model data, 0 until the creator writes them.
  int Klass = 0;  // Unit_Class 1-11, 0 for a battle HQ
  int Arta = 0;   // 1: artillery (fires through the fog, never counter-attacks)
  int Atak = 0, max_Atak = 0;
  int BB = 0, max_BB = 0;        // armour-piercing; restored to max_BB at each turn change
  int Vistr = 0, max_Vistr = 0;  // shots left this turn; shots per turn
  int HP = 0, max_HP = 0;
  int Bron = 0, max_Bron = 0;
  int Skor = 0, max_Skor = 0;    // moves left this turn; moves per turn
  int Skil_1 = 0, Skil_2 = 0;    // Unit_Skill of the two slots
  int opit = 0;                  // kill value
  int ris_Ob_Issledovania = -1;  // the model's picture (a sprite)
  int iden_At = 0, iden_Ob = 0;  // Card_Number on side 1 / side 2, the other 0
  std::string Name_Un_Ru, Name_Un_En;
  int Kollich = 0;  // the card's count at landing, kept only

  // Turn state.
  int Dzot = 0;            // dug in
  int Oborona_Aktiv = 0;   // defence mode
  int Aktiv_Skill_F2 = 1;  // class ability still usable this turn
  int Aktiv_Skill_F3 = 1;  // grenade may be thrown
  int Perezar_RG = 0;      // grenade cooldown, own turns
  int Skorost_Perezar_Arta_St = 0, Skorost_Perezar_Arta_Go = 0;  // Artillery_Reload counters
  int Aktiv_Vid_Tumsn_Voini = 0;  // visible: drawn and heard only when 1
  double kof_Opita = 1.7;         // Experience_Factor
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  double xto = 0, yto = 0;             // target of a move (the unit's own position at creation)
  int Aktiv_KA_x = 0, Aktiv_KA_y = 0;  // hex to advance into
  int KA_x = 0, KA_y = 0;              // hex to counter-attack
  int coordx = 0, coordy = 0;          // reaction target found by the scan
  int Tek_Sound = 0;                   // sound chosen for the move

  // Unit_Order_Flags and one-frame requests.
  int Aktiv_Go = 0, Aktiv_IDTI = 0, Aktiv_At = 0, Aktiv_Skil_Vibor = 0, Aktiv_ATAKA = 0;
  int snat_oborony = 0;
  int Prov_Skill_F2 = 0, Prov_Skill_F3 = 0, signal_OA_F1 = 0, signal_OA_F1_D = 0;
  int Aktiv_K_At = 0;                           // counter-attack KA_x/KA_y
  int skil_Nastup = 0;                          // advance into Aktiv_KA_x/Aktiv_KA_y running
  int POVTOR_HODA = 0;                          // select again once the battle lock is 0
  int Aktiv_Topl = 0, Aktiv_Opit = 0;           // heavy-tank / SAU kill bonus pending
  int Aktiv_PZX = 0, Aktiv_PZ_Kontr_Ataki = 0;  // Turn_Start_Flags
  int Signal_Aktiv_AI = 0;  // Unit_AI_Signal: 1 to-do token, 2 measurers, 3 self-select

  // Timers and locks.
  int Aktiv_Blok = 0;  // the unit's own input lock, frames
  int Aktiv_T_D = 12;  // death countdown
  int Taim_Not_Klik_Sk = 0, Taim_Not_Klik_At = 0, Taim_Not_Klik_Oborona = 0;  // red flashes
  int Taim_Slip = 0;  // computer stuck counter

  // Side constants, from the side parent.
  int Igrok = 0;           // Battle_Side
  int Vrag_Un = 0;         // the enemy's Battle_Side
  int storona = 1;         // 1 faces right, -1 faces left
  int cirk_vistr_min = 1;  // firing direction handed to attack markers

  // Bookkeeping of the battle's end, so a unit is returned to its card only once.
  int returned_to_card = 0;

  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Card_Number of the card this unit came from, 0 for a battle HQ.
  int card_number() const { return Igrok == 1 ? iden_At : iden_Ob; }
  bool is_hq() const;
  // Has either skill slot this Unit_Skill?
  bool has_skill(int skill) const { return Skil_1 == skill || Skil_2 == skill; }
  // The drawing depth of a unit at rest (lower on the field is drawn over higher).
  int resting_depth() const;
  static constexpr int kMovingDepth = -100000;
  // The picture a unit under the fog will show, asked to be made meanwhile (not saved: a
  // loaded game asks again).
  mutable int picture_asked = -1;

 protected:
  void move_step();
  void step_straight(double tx, double ty);
  void death_step();
  void advance_step();
  void battle_end_return();
  void computer_self_selection();
};

// Side 1, the attacker: on the left, facing right.
class ob_Osn_Units_At : public ob_Osn_Units {
  STALVORN_TYPE(ob_Osn_Units_At, ob_Osn_Units)
 public:
  void on_create() override;
};

// Side 2, the defender: on the right, facing left.
class ob_Osn_Units_Ob : public ob_Osn_Units {
  STALVORN_TYPE(ob_Osn_Units_Ob, ob_Osn_Units)
 public:
  void on_create() override;
};

// What a deployed unit of either side does after the base work (turn refresh, kill bonuses,
// computer signals, visibility, the booking of its death).
class DeployedUnit {
 public:
  static void create(ob_Osn_Units& u);
  static void step(ob_Osn_Units& u);
  static void destroyed(ob_Osn_Units& u);
};

class ob_Unit_At : public ob_Osn_Units_At {
  STALVORN_TYPE(ob_Unit_At, ob_Osn_Units_At)
 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
};

class ob_Unit_Ob : public ob_Osn_Units_Ob {
  STALVORN_TYPE(ob_Unit_Ob, ob_Osn_Units_Ob)
 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
};

// Battle_HQ_Unit fields, shared by both sides' HQs.
struct BattleHqFields {
  int Prov_HP = 40;                  // hit points at the last extra round
  int Toplivo = 0, max_Toplivo = 0;  // Deployment_Fuel
  int pp_AI = 0;                     // 1 the player's team, 2 the enemy team
  int Flag = -1, Izobr_Sch = -1;     // sprites
  int Max_Vess = 0;
  // Written by the hand-off; no battle rule reads them.
  int Znach_Sch = 0, Zachita = 0, Osn_Max_Vess = 0, nomer_Anim = 0;
  int destroyed_once = 0;  // the destruction is booked once
};

class ob_Osn_Unit_At_Schtab : public ob_Osn_Units_At, public BattleHqFields {
  STALVORN_TYPE(ob_Osn_Unit_At_Schtab, ob_Osn_Units_At)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

class ob_Osn_Unit_Ob_Schtab : public ob_Osn_Units_Ob, public BattleHqFields {
  STALVORN_TYPE(ob_Osn_Unit_Ob_Schtab, ob_Osn_Units_Ob)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

namespace battle {

// The unit's tap box: centred on the hex centre, clear of the six neighbours' boxes.
inline constexpr int kUnitBoxWidth = 180;
inline constexpr int kUnitBoxHeight = 100;

// Battle_Input_Lock of the turn-state hub (0 when no hub exists).
int input_lock(const stalvorn::World& w);
void set_input_lock(stalvorn::World& w, int frames);
// Battle_Side to move (1 when no hub exists).
int side_to_move(const stalvorn::World& w);
// 1 while the side to move is played by the computer.
int computer_to_move(const stalvorn::World& w);
// Battle_End_Phase (0 while the battle runs or no rounds counter exists).
int battle_end_phase(const stalvorn::World& w);
// Does the computer play any side of this battle?
bool computer_plays(const stalvorn::World& w);
// Does the computer play this side?
bool computer_plays_side(const stalvorn::World& w, int side);
// Is a mission running (exactly one mission object)?
bool mission_running(const stalvorn::World& w);

// Writes through every battle unit at once.
void set_all_unit_locks(stalvorn::World& w, int frames);
// Clears every unit's Unit_Order_Flags (selection, order and button requests).
void clear_order_flags(stalvorn::World& w);
// The battle HQ of a side, nullptr when none.
ob_Osn_Units* battle_hq(stalvorn::World& w, int side);
BattleHqFields* battle_hq_fields(stalvorn::World& w, int side);
// The battle unit standing on a point, nullptr when none (HQs included).
ob_Osn_Units* unit_at(stalvorn::World& w, double x, double y);

// A model's combat values as a unit enters the field with them: each at its full value.
struct UnitStats {
  int Klass = 0, Arta = 0, Atak = 0, BB = 0, Vistr = 0, HP = 0, Bron = 0, Skor = 0;
};
// Sets the values and their maxima alike.
void arm_unit(ob_Osn_Units& u, const UnitStats& s);

}  // namespace battle

// Provided by the unit actions (selection, counter-attack, buttons, reaction fire); the unit calls
// them at their places in its frame.
// Selection of the unit (a tap, a reselection or the computer's self-selection); refuses a unit
// of the other side or under a lock. by_computer: not raised in the drawing order.
void skr_ZB_Vibor_Unita(ob_Osn_Units& unit, bool by_computer);
namespace battle {
void counter_attack_order(ob_Osn_Units& unit);   // Aktiv_K_At is 1
void class_ability_request(ob_Osn_Units& unit);  // F2 request
void grenade_request(ob_Osn_Units& unit);        // F3 request (the unit clears it afterwards)
void defence_requests(ob_Osn_Units& unit);       // F1 take, then F1 leave
void reaction_scan(ob_Osn_Units& unit);          // in defence, battle lock 0
}  // namespace battle
