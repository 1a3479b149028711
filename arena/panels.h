#pragma once
// The arena's panels around its research board: the doctrine card, the era panel, the
// efficiency and status cards, the four unit slots and the re-activation tokens of a load.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"

// Doctrine card: the kind of division the current stage is fought with, and its bonuses.
class ob_OA_Shtab : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_Shtab, stalvorn::Instance)
 public:
  std::string Name_ru, Name_en;        // the doctrine's name
  std::string Name_Op_ru, Name_Op_en;  // its three bonus lines
  int izobr = -1;                      // the division picture of the kind
  int izobr_frame = 0;
  int Aktiv_name = 0;  // 1: the description is shown
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;
};

// Era panel: buys the next era of the board once its eight researches are done.
class ob_OA_Epoxa : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_Epoxa, stalvorn::Instance)
 public:
  int ERAN = 1;
  int Issledov = 8;
  int ERA_II = 1000, ERA_III = 1000, ERA_IV = 1000;
  int opit = 1000;
  std::string Name_Un_Ru = "1921-1935", Name_Un_En = "1921-1935";
  int ris_N_Era = -1;
  int Per_ERAN = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;
  // The next era can be bought now.
  bool can_buy();

 private:
  void show_era(int eran);  // years, price and icon of the era after eran
};

// Efficiency card: the ladder's efficiency and levels left; stores the best result once.
class ob_OA_Effekt : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_Effekt, stalvorn::Instance)
 public:
  std::string Name_ru = "Эффективность", Name_en = "Efficiency";
  std::string Name_ru2 = "Уровни", Name_en2 = "Levels";
  int Save_Effekt = 1;
  int Effek_Schet = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// Status card: victories and defeats so far.
class ob_OA_Status : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_Status, stalvorn::Instance)
 public:
  std::string Name_ru = "ПОБЕДА#ПОРАЖЕНИЕ", Name_en = "VICTORY#DEFEAT";
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// A unit slot: the model of its board column that goes into the next battle.
class ob_Osn_Otrad_Arena : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Otrad_Arena, stalvorn::Instance)
 public:
  int Aktiv_Vid = 0;
  int Nomer_Ob_Issledovania = 0;
  int ris_Ob_Issledovania = 0;
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};
class ob_OA_1 : public ob_Osn_Otrad_Arena {
  STALVORN_TYPE(ob_OA_1, ob_Osn_Otrad_Arena)
};
class ob_OA_2 : public ob_Osn_Otrad_Arena {
  STALVORN_TYPE(ob_OA_2, ob_Osn_Otrad_Arena)
};
class ob_OA_3 : public ob_Osn_Otrad_Arena {
  STALVORN_TYPE(ob_OA_3, ob_Osn_Otrad_Arena)
};
class ob_OA_4 : public ob_Osn_Otrad_Arena {
  STALVORN_TYPE(ob_OA_4, ob_Osn_Otrad_Arena)
};

// Marks the board node under it researched once the board has finished moving.
class ob_Avto_Aktiv : public stalvorn::Instance {
  STALVORN_TYPE(ob_Avto_Aktiv, stalvorn::Instance)
 public:
  ob_Avto_Aktiv();
  void on_create() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
};
