#pragma once
// The unit cards: five a side on the army bar, each filled from one unit group of its side's
// division. The side to move chooses a card, then one of its lit landing zones; the card pays
// its fuel price from the side's battle HQ and lands one unit on the zone.
#include <string>

#include "platform/instance.h"

namespace battle {

inline constexpr int kCardDepth = -900000;
inline constexpr double kParkedX = -300, kParkedY = -300;

class ob_Osn_Ikon_Vigruzki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Ikon_Vigruzki, stalvorn::Instance)
 public:
  int Vernut_v = 0;  // Card_Number once filled; 0 empty
  int Klass = 0, Arta = 0;
  std::string Name_Un_Ru, Name_Un_En;
  int Atak = 0, BB = 0, Vistr = 0, HP = 0, Bron = 0, Skor = 0;
  int Kollich = 0;  // units of the group not on the field
  int Cena = 0;     // fuel price of one landing
  int Vess = 0;
  int ris_Ob_Issledovania = -1;  // the model's picture
  int opit = 0;
  int Skil_1 = 0, Skil_2 = 0;
  int iden_At = 0, iden_Ob = 0;
  double xto_M = 0, yto_M = 0;  // home position on the army bar
  int Aktiv = 0;                // chosen
  int Aktiv_ZV = 0;             // a landing zone was chosen for the chosen card
  int Aktiv_Blok = 0;           // the card's own lock, in frames
  int Signal_AI = 0;            // Computer_Click
  int x_skil_1 = 62, y_skil_1 = 82, x_skil_2 = 166, y_skil_2 = 94;
  double raz_skil = 0.8;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  virtual int side() const { return 0; }
  bool can_pay() const;  // units left and the HQ's fuel covers the price

 protected:
  void side_step();
  void tap();
  void choose();

 private:
  void land();
};

class ob_Osn_IV_At : public ob_Osn_Ikon_Vigruzki {
  STALVORN_TYPE(ob_Osn_IV_At, ob_Osn_Ikon_Vigruzki)
 public:
  int side() const override { return 1; }
  void on_step() override { side_step(); }
  void on_tap_released() override { tap(); }
};

class ob_Osn_IV_Ob : public ob_Osn_Ikon_Vigruzki {
  STALVORN_TYPE(ob_Osn_IV_Ob, ob_Osn_Ikon_Vigruzki)
 public:
  int side() const override { return 2; }
  void on_step() override { side_step(); }
  void on_tap_released() override { tap(); }
};

#define BATTLE_UNIT_CARD(Name, Parent, At, Ob) \
  class Name : public Parent {                 \
    STALVORN_TYPE(Name, Parent)                \
   public:                                     \
    void on_create() override {                \
      Parent::on_create();                     \
      iden_At = At;                            \
      iden_Ob = Ob;                            \
    }                                          \
  };
BATTLE_UNIT_CARD(ob_Osn_IV_AT_1, ob_Osn_IV_At, 1, 0)
BATTLE_UNIT_CARD(ob_Osn_IV_AT_2, ob_Osn_IV_At, 2, 0)
BATTLE_UNIT_CARD(ob_Osn_IV_AT_3, ob_Osn_IV_At, 3, 0)
BATTLE_UNIT_CARD(ob_Osn_IV_AT_4, ob_Osn_IV_At, 4, 0)
BATTLE_UNIT_CARD(ob_Osn_IV_AT_5, ob_Osn_IV_At, 5, 0)
BATTLE_UNIT_CARD(ob_Osn_IV_Ob_1, ob_Osn_IV_Ob, 0, 1)
BATTLE_UNIT_CARD(ob_Osn_IV_Ob_2, ob_Osn_IV_Ob, 0, 2)
BATTLE_UNIT_CARD(ob_Osn_IV_Ob_3, ob_Osn_IV_Ob, 0, 3)
BATTLE_UNIT_CARD(ob_Osn_IV_Ob_4, ob_Osn_IV_Ob, 0, 4)
BATTLE_UNIT_CARD(ob_Osn_IV_Ob_5, ob_Osn_IV_Ob, 0, 5)
#undef BATTLE_UNIT_CARD

// Moves on the landing turn: one less, unless the class suits the division's kind, which the
// card reads from its HQ's full fuel (8 infantry, 12 main, 15 armored, 14 rear).
int landing_moves(int skor, int klass, int max_toplivo);

}  // namespace battle
