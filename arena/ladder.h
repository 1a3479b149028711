#pragma once
// The arena ladder: the carrier from the main menu, the hub with the ladder state, its BATTLE
// button and its progress file, and the LOAD and EXIT buttons.
#include "arena/ladder_rules.h"
#include "platform/canvas.h"
#include "platform/instance.h"

// Brings the menu's choice (new or continued ladder, nation) into the arena room.
class ob_arena_Sist : public stalvorn::Instance {
  STALVORN_TYPE(ob_arena_Sist, stalvorn::Instance)
 public:
  ob_arena_Sist() { persistent = true; }
  int Load = 0;     // 0 new ladder, 1 continue
  int Storona = 0;  // Nation_Number
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// The hub: ladder state, BATTLE button and the Arena_Progress_File.
class ob_OA_VBOI : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_VBOI, stalvorn::Instance)
 public:
  int Game_Storon = 1;
  int N_Batl = 1;  // Arena_Stage
  int N_Batl_Kon = arena::kCompleted;
  int N_Batl_Tek = 0;  // battles fought
  int TEAR = 1;
  int IU1A = 0, IU1B = 0, IU2A = 0, IU2B = 0, IU3A = 0, IU3B = 0, IU4A = 0, IU4B = 0;
  int Issledov = 0;
  int SAVE = 0;
  int TOPB = 0;
  int TOPA = 0, TOPC = 0, TOPD = 0;
  int TOPE = 0;
  int Save_parametri = 0;
  int Load_parametri = 0;
  int Vigr_param = 1;
  std::string Name_ru = "СРАЖЕНИЕ", Name_en = "BATTLE";

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

  // The flags in file order (IU1A, IU1B, ... IU4B).
  std::array<int*, arena::kNodes> flags();
  // Every unit slot holds a model.
  bool slots_full();
  // BATTLE would start a battle now.
  bool can_start();

 private:
  void write_file();
  void read_file();
  void start_battle();
};

// LOAD: reads the nation's saved ladder once; turns into EXIT.
class ob_OA_Load : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_Load, stalvorn::Instance)
 public:
  int Aktiv_D = 0;  // 2: become the EXIT button
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;
};

// EXIT: back to the main menu without writing anything.
class ob_OA_SaveExit : public stalvorn::Instance {
  STALVORN_TYPE(ob_OA_SaveExit, stalvorn::Instance)
 public:
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
};
