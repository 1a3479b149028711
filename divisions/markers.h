#pragma once
// The selected division's markers on its six neighbour hexes: the move marker, which finds out
// what lies under it and walks the division there when chosen, and the attack marker on an
// enemy-held hex, which starts the auto-battle or a played battle. Two short-lived probes: the
// fog probe over a tapped foreign division and the ground probe that carries a hex's terrain
// into the tactical battle.
#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Osn_Znach_G : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Znach_G, stalvorn::Instance)
 public:
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  int cirk = 0;  // direction of the hex from the division, degrees
  int Igrok = 0, Skor_Sch = 0, Aktiv_Ataka = 0, Avtoboi = 0;
  int Isp_Skor_Sch = 0;  // cost of the hex, once known
  int Prov_Stolk = 0;    // 1 once a terrain tile was found
  int Taim_Prov_Stolk = 0;
  int Prov_Atak = 1;  // 1 until the attack marker is made
  int Aktiv_D = 0;

  void on_create() override;
  void on_step() override;
  void on_step_end() override;  // the terrain under it
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Walks the acting division here and clears every marker.
  void order_step();

 private:
  void watch();
};

class ob_Osn_Znach_At : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Znach_At, stalvorn::Instance)
 public:
  int Avtoboi = 0;      // the attacker's auto-battle flag
  int Avtoboi_Dop = 0;  // the defender's
  int Aktiv_Ob = 0;     // 1 once a played battle was launched from here
  int Aktiv_D = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_held() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // The auto-battle when either division asks for it, else a played battle.
  void choose_attack(stalvorn::Instance* probe);

 private:
  void watch();
};

// Over a tapped foreign division for four frames: its slots stay hidden when fog lies there.
class ob_Proverka_Tumana : public stalvorn::Instance {
  STALVORN_TYPE(ob_Proverka_Tumana, stalvorn::Instance)
 public:
  int Aktiv = 0;  // 1 once it touched map fog
  int Taim_Aktiv = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Reads the ground of a played battle's hex and hands it to the battle field's tiles.
class ob_Proverka_Fona : public stalvorn::Instance {
  STALVORN_TYPE(ob_Proverka_Fona, stalvorn::Instance)
 public:
  int Igrok = 0;  // 1 the attacker's hex, 2 the defender's
  int Terr_ris_ZB = 0, Anim_Terr_ris_ZB = 0;

  void on_create() override;
  void on_step() override;
  void on_step_end() override;  // the terrain under it
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
