#pragma once
// The unit-class picker: one button for each class the pressed template cell accepts; a tap
// shows that class in the cell and opens the hire cards of its researched models.
#include <string>

#include "platform/canvas.h"
#include "platform/world.h"

class ob_Osn_Klassi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Klassi, stalvorn::Instance)
 public:
  int klass_naim = 0;  // Unit_Class 1 to 11
  int Nizob = 0;       // icon frame + 1
  int izobr = 0;       // the class icon sprite
  std::string Text_B_ru, Text_B_en;
  int Aktiv_D = 0;  // 0 shown, 3 sliding away, 2 removed next frame
  int Cvet_Rassi_1 = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void set_up(int klass, const char* ru, const char* en);
};

#define STALVORN_CLASS_BUTTON(Name)    \
  class Name : public ob_Osn_Klassi {  \
    STALVORN_TYPE(Name, ob_Osn_Klassi) \
   public:                             \
    void on_create() override;         \
  };
STALVORN_CLASS_BUTTON(ob_Klass_Inf)
STALVORN_CLASS_BUTTON(ob_Klass_HInf)
STALVORN_CLASS_BUTTON(ob_Klass_SInf)
STALVORN_CLASS_BUTTON(ob_Klass_RPTsau)
STALVORN_CLASS_BUTTON(ob_Klass_RSAU)
STALVORN_CLASS_BUTTON(ob_Klass_BTR)
STALVORN_CLASS_BUTTON(ob_Klass_LT)
STALVORN_CLASS_BUTTON(ob_Klass_ST)
STALVORN_CLASS_BUTTON(ob_Klass_TT)
STALVORN_CLASS_BUTTON(ob_Klass_SAU)
STALVORN_CLASS_BUTTON(ob_Klass_PTsau)
#undef STALVORN_CLASS_BUTTON

namespace divisions {

// The class button of a Unit_Class 1 to 11 created at its own place on the screen; nullptr for
// a number outside 1 to 11.
ob_Osn_Klassi* create_class_button(stalvorn::World& w, int klass);
// Its place on the screen: three columns of four, four and three.
void class_button_place(int klass, double& x, double& y);

inline constexpr const char* kClassButton = "ris_Klass_Knopka";    // the tap area, centred
inline constexpr const char* kCaptionWindow = "ris_Klass_Podpis";  // under a button

}  // namespace divisions
