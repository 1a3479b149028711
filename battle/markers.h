#pragma once
// The selected unit's choices laid out on the field: a move marker on each free neighbour hex
// and an attack marker on each hex it can fire at.
#include "battle/combat.h"
#include "platform/world.h"

class ob_Osn_Units;

// One step to a neighbour hex for the selected unit.
class ob_Osn_Znach_G_Un : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Znach_G_Un, stalvorn::Instance)
 public:
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  int cirk = 0;  // arrow angle: 0, 180, 45, -45, 135 or -135
  int Aktiv_D = 0;
  int Prov_Stolk = 0;  // 1 once it stands on free ground
  int Taim_Prov_Stolk = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  void order_move();
};

// A hex the selected unit can fire at: its preview, and the whole attack once pressed.
class ob_Osn_Znach_At_Un : public battle::ShotMarker {
  STALVORN_TYPE(ob_Osn_Znach_At_Un, stalvorn::Instance)
 public:
  static constexpr int kEngineNumber = 752;
  int cifra = 0;  // the last rocket scatter draw

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_held() override;
  void fields(stalvorn::Archive& a) override;

  // The start of the attack, by the human's press or the computer's token.
  bool try_start(bool by_computer);

 protected:
  void end_attack(bool killed) override;

 private:
  void rocket_salvo();
  void launch_trail();
};

namespace battle {
// Removal requests to every move and attack marker.
void remove_markers(stalvorn::World& w, bool move_markers, bool attack_markers);
// Every unit's selection flags to 0; a selection also withdraws the leave-defence offer, a
// dig-in or a defence taken also the side's attack flag.
enum class Withdraw { BySelection, ByAction };
void clear_selection_flags(stalvorn::World& w, Withdraw by);
// The unit cards' own locks, all at once.
void set_card_locks(stalvorn::World& w, int frames);
}  // namespace battle
