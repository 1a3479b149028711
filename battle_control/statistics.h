#pragma once
// The end-of-battle statistics panel. Created with every battle outside missions, it keeps each
// side's losses per unit card, crosses with the divisions into the map room, takes both sides'
// experience there, closes a two-door shutter over the screen and shows both armies with their
// lost units crossed out. A tap opens the map again (global-map game), restarts the game (quick
// battle) or carries an arena battle's result into the arena room and pays it there.
#include "platform/world.h"

namespace battle_control {

// The left door's horizontal offset: open, and closed (the doors meet in the middle).
inline constexpr int kShutterOpen = -850;
inline constexpr int kShutterClosed = -5;
// How far the doors move in the n-th frame of closing and of opening (n from 1): fast at first
// when closing, slow at first when opening.
int shutter_close_step(int frame);
int shutter_open_step(int frame);
// An arena battle is won when the enemy's battle HQ fell: the attacker's (HQ_Destroyed_Code 1)
// while the player defends (Player_Battle_Role 2), or the defender's (2) while he attacks (1).
bool arena_battle_won(int hq_destroyed, int role);
// The arena room of nation 1 to 5; nullptr for any other number.
const char* arena_room(int nation);
// How many of a row's units the panel draws: the attacker's first row holds five, every other
// row four.
int shown_in_row(int side, int card, int units);

}  // namespace battle_control

class ob_Statist_Boia : public stalvorn::Instance {
  STALVORN_TYPE(ob_Statist_Boia, stalvorn::Instance)
 public:
  int ChtabD_Arena = 0;  // HQ_Destroyed_Code: 1 attacker's HQ, 2 defender's
  // Battle_Loss_Signal of the last loss. The rows below are counted by the dying units
  // themselves, so several losses in one frame are each counted once; the signal is only
  // cleared here.
  int storona = 0, riad = 0;
  int riad_1_At = 0, riad_2_At = 0, riad_3_At = 0, riad_4_At = 0, riad_5_At = 0;
  int riad_1_Ob = 0, riad_2_Ob = 0, riad_3_Ob = 0, riad_4_Ob = 0, riad_5_Ob = 0;
  // Each side's five cards as they stood when the battle began: model picture and units.
  int ris_Un_r1 = -1, ris_Un_r2 = -1, ris_Un_r3 = -1, ris_Un_r4 = -1, ris_Un_r5 = -1;
  int kol_Un_r1 = 0, kol_Un_r2 = 0, kol_Un_r3 = 0, kol_Un_r4 = 0, kol_Un_r5 = 0;
  int ris_2Un_r1 = -1, ris_2Un_r2 = -1, ris_2Un_r3 = -1, ris_2Un_r4 = -1, ris_2Un_r5 = -1;
  int kol_2Un_r1 = 0, kol_2Un_r2 = 0, kol_2Un_r3 = 0, kol_2Un_r4 = 0, kol_2Un_r5 = 0;
  int Aktiv_Dann = 1;  // 1 until both sides' cards have been copied
  // Each side's cards are copied in the first frame they are filled, before any unit lands.
  int copied_At = 0, copied_Ob = 0;
  int Opit_AT = 0, Opit_OB = 0;  // as the divisions hand them over on the map
  int Etap_Plus = 0;             // 1: an arena battle won
  int Opit_Arena = 0;            // research points to pay into the arena
  int left_x_ST = battle_control::kShutterOpen;
  int skor_Sten = 0;    // frames of the current door motion
  int oborot = 0;       // 0 closing (or not yet on a map), 1 closed, 2 opening
  int start_sound = 1;  // 1 until the closing sound has been started

  ob_Statist_Boia() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void on_global_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  int* loss_row(int side, int card);      // nullptr outside sides 1-2 and cards 1-5
  int* card_picture(int side, int card);  // the same
  int* card_units(int side, int card);    // the same

 private:
  void copy_cards();
  void run_shutter();
  bool pay_arena();
  void draw_army(stalvorn::Canvas& c, int side);
  void draw_experience(stalvorn::Canvas& c, double x, double y, int value);
};
