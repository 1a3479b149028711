#pragma once
// The mission-select screens: the title, the BACK button that keeps the side's progress, the
// mission buttons, and the two tokens that carry a counted victory across the room changes.
#include <array>
#include <string>

#include "missions/progress.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace missions {

// Room letters of a Mission_Side: R, G, W, F, A, Ob; empty outside 1 to 6.
std::string side_letters(int side);
// "room_Miss_G" for side 2.
std::string select_room(int side);
// "ZB_Miss_G7" for side 2, mission 7.
std::string mission_room(int side, int n);
// The year shown on button n of a side; 0 where the side has no such mission.
int button_year(int side, int n);
// The frame of the mission icon of button n of a side.
int button_icon(int side, int n);

bool sound_on(stalvorn::World& w);

inline constexpr int kButtonOpen = 5109755;
inline constexpr int kButtonLocked = 404815;

}  // namespace missions

class ob_MM_Nadpis : public stalvorn::Instance {
  STALVORN_TYPE(ob_MM_Nadpis, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas& c) override;
};

// BACK and the progress keeper of one screen.
class ob_Osnova_Otmena : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osnova_Otmena, stalvorn::Instance)
 public:
  int Miss_Storona = 0;
  int Data_M1 = 0, Data_M2 = 0, Data_M3 = 0, Data_M4 = 0, Data_M5 = 0, Data_M6 = 0, Data_M7 = 0,
      Data_M8 = 0, Data_M9 = 0, Data_M10 = 0, Data_M11 = 0, Data_M12 = 0, Data_M13 = 0,
      Data_M14 = 0, Data_M15 = 0;
  int Kamp_1 = 0, Kamp_2 = 0, Kamp_3 = 0, Kamp_4 = 0, Kamp_5 = 0, Kamp_6 = 0;
  double Kontrol_A = 0, Kontrol_B = 0, Kontrol_C = 0, Kontrol_D = 0;  // as read
  int Kontrol_AX = 0, Kontrol_BX = 0, Kontrol_CX = 0, Kontrol_DX = 0;
  int PerMS = 0;
  int PLS = 0;
  int Save_parametri = 0;
  int Load_parametri = 1;
  int Prochitano = 0;  // 1 once the file has been read on this screen
  std::string Name_ru = "НАЗАД", Name_en = "BACK";

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

  int& won(int side);  // Kamp_1 .. Kamp_6
  int& year(int n);    // Data_M1 .. Data_M15

 protected:
  void set_side(int side);

 private:
  void read_file();
  void write_file();
};

#define MISSIONS_KEEPER(Name, Side)       \
  class Name : public ob_Osnova_Otmena {  \
    STALVORN_TYPE(Name, ob_Osnova_Otmena) \
   public:                                \
    Name() { set_side(Side); }            \
  };
MISSIONS_KEEPER(ob_MM_Otmena_R, 1)
MISSIONS_KEEPER(ob_MM_Otmena_G, 2)
MISSIONS_KEEPER(ob_MM_Otmena_W, 3)
MISSIONS_KEEPER(ob_MM_Otmena_F, 4)
MISSIONS_KEEPER(ob_MM_Otmena_A, 5)
MISSIONS_KEEPER(ob_MM_Otmena_Ob, 6)
#undef MISSIONS_KEEPER

// One mission button; its children set the number, and the USSR's year.
class ob_Osn_menu_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_menu_Miss, stalvorn::Instance)
 public:
  int Miss_N = 1;
  int Miss_Storona = 1;
  int Data = 0;
  int Aktiv_MS = 0;
  int load_Tabl = 1;
  int n_miss = 0;
  int cvet_a = missions::kButtonLocked;
  int Perv_kadr = 1;  // 1 until the first frame has run

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void on_key_pressed(stalvorn::Key k) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void set_number(int n);

 private:
  void open();
};

#define MISSIONS_BUTTON(N)                               \
  class ob_Menu_Miss_##N##R : public ob_Osn_menu_Miss {  \
    STALVORN_TYPE(ob_Menu_Miss_##N##R, ob_Osn_menu_Miss) \
   public:                                               \
    ob_Menu_Miss_##N##R() { set_number(N); }             \
  };
MISSIONS_BUTTON(1)
MISSIONS_BUTTON(2)
MISSIONS_BUTTON(3)
MISSIONS_BUTTON(4)
MISSIONS_BUTTON(5)
MISSIONS_BUTTON(6)
MISSIONS_BUTTON(7)
MISSIONS_BUTTON(8)
MISSIONS_BUTTON(9)
MISSIONS_BUTTON(10)
MISSIONS_BUTTON(11)
MISSIONS_BUTTON(12)
MISSIONS_BUTTON(13)
MISSIONS_BUTTON(14)
MISSIONS_BUTTON(15)
#undef MISSIONS_BUTTON

// Frontier token: this run plays the next mission not yet won of its side.
class ob_NotMiss : public stalvorn::Instance {
  STALVORN_TYPE(ob_NotMiss, stalvorn::Instance)
 public:
  ob_NotMiss() { persistent = true; }
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
};

// Progress token: a counted victory, on its way to the keeper.
class ob_PlusMiss : public stalvorn::Instance {
  STALVORN_TYPE(ob_PlusMiss, stalvorn::Instance)
 public:
  ob_PlusMiss() { persistent = true; }
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
};

void register_mission_select(stalvorn::Registry& r);
