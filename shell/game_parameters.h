#pragma once
// The Game_Parameters_Record: carries a running global-map game or quick battle across rooms,
// draws allies and enemies, performs the game's room transitions and the shutter over the first
// entry into the national map.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Parametri_Games_Sxvatka : public stalvorn::Instance {
  STALVORN_TYPE(ob_Parametri_Games_Sxvatka, stalvorn::Instance)
 public:
  int SXVATKA = 1;  // 1 quick battle, 0 global-map game
  int Slog = 0;     // Difficulty_Mode
  int Diktator = 0;
  int Igrok = 0;       // side to move on the strategic maps
  int Igrok_Atak = 0;  // Attacker_Side
  int Epoxa = 0;
  int Koord_Map = 0;  // National_Map_Code 101-105
  int God_AI = 0;
  int Goto_Battel = 0;
  int Ogran_Perexoda = 0;
  int Ogran_Klassa_GK = 0;
  int klass_Ter = 0;
  int Klass_Audio = 0;
  int Karta_N = 0, Karta_N2 = 0;
  int Terr_VzV = 0, Terr_VzV2 = 0;
  int Aktiv_Perexod = 10;  // Room_Transition_State
  int oborot = 0;          // shutter phase: 0 none, 1 closing, 2 opening
  int left_x_ST = -850;    // left leaf's left edge: -850 open, -5 closed
  int skor_Sten = 0;
  int Sistem_D = 0;
  int Dva_Pleir = 0;
  int Osnovn_Igrok_1 = 0, Osnovn_Igrok_2 = 0, Osnovn_Igrok_3 = 0, Osnovn_Igrok_4 = 0,
      Osnovn_Igrok_5 = 0;
  // Player_Slot 1 to 5; the national-map loader fills nations, colours and flags (flag sprites
  // stay -1, no picture, until then).
  int storona_1 = 0, storona_2 = 0, storona_3 = 0, storona_4 = 0, storona_5 = 0;
  int Game_1 = 1, Game_2 = 2, Game_3 = 2, Game_4 = 2, Game_5 = 2;
  int Cvet_Rassi_1a = 0, Cvet_Rassi_2a = 0, Cvet_Rassi_3a = 0, Cvet_Rassi_4a = 0, Cvet_Rassi_5a = 0;
  int Cvet_Rassi_1b = 0, Cvet_Rassi_2b = 0, Cvet_Rassi_3b = 0, Cvet_Rassi_4b = 0, Cvet_Rassi_5b = 0;
  int F_Ig_1 = -1, F_Ig_2 = -1, F_Ig_3 = -1, F_Ig_4 = -1, F_Ig_5 = -1;
  int F_Ig_1_B = -1, F_Ig_2_B = -1, F_Ig_3_B = -1, F_Ig_4_B = -1, F_Ig_5_B = -1;
  int rasch_Slot = 1;
  double GM2 = 0, GM3 = 0, GM4 = 0, GM5 = 0, GM = 0;
  int Kol_Games = 0;
  // Class_Loss_Counters of team 1 and team 2, Unit_Class 1 to 11.
  int k1_Inf = 0, k1_HInf = 0, k1_SInf = 0, k1_RPT = 0, k1_RSAU = 0, k1_BTR = 0, k1_LT = 0,
      k1_ST = 0, k1_TT = 0, k1_SAU = 0, k1_PTSAU = 0;
  int k2_Inf = 0, k2_HInf = 0, k2_SInf = 0, k2_RPT = 0, k2_RSAU = 0, k2_BTR = 0, k2_LT = 0,
      k2_ST = 0, k2_TT = 0, k2_SAU = 0, k2_PTSAU = 0;

  ob_Parametri_Games_Sxvatka() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  int* team(int slot);  // Game_1 to Game_5; nullptr outside 1-5
  // Whether the shutter's leaves, where this frame draws them, hide the part in view of the room
  // rectangle (x, y, w, h) entirely: what lies under them need not be painted yet.
  bool hides(double x, double y, double w, double h) const;

 private:
  void draw_teams();
  void transition_to_national_map();
  void transition_to_battle_map();
  void transition_back_to_battle_map();
  void start_shutters();
  void animate_shutters();
  bool enter(const std::string& room, const char* why);
};
