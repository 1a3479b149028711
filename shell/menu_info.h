#pragma once
// The main menu's info panel, which rises to describe the page, and the two link buttons of the
// top page.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"

class ob_Menu_Spravka : public stalvorn::Instance {
  STALVORN_TYPE(ob_Menu_Spravka, stalvorn::Instance)
 public:
  int Aktiv_Mex = 0;  // 0 down, 1 rising, 2 up, 3 sinking
  int Zerk_Menu = 0;  // the page whose text the panel holds
  int mini_regim = 0;  // 0 four lines, 1 one centred line
  int Ybrat_Tabl = 0;  // sink request
  std::string txt_1_print, txt_2_print, txt_3_print, txt_4_print;
  std::string txt_1_printx, txt_2_printx, txt_3_printx, txt_4_printx;
  int cvet_a = 2530015;  // text fill
  int cvet_b = 0;        // text outline

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  void take_texts(bool english);
  void move();
};

// Link buttons, shown and working on the top page only.
class ob_ss_Osn : public stalvorn::Instance {
  STALVORN_TYPE(ob_ss_Osn, stalvorn::Instance)
 public:
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;

 protected:
  virtual int icon(bool english) const { return english ? 1 : 0; }
  virtual const char* caption(bool english) const { return english ? "DISCUSS" : "ОБСУДИТЬ"; }
  virtual std::string address(bool english) const;
};

class ob_ss_VK : public ob_ss_Osn {
  STALVORN_TYPE(ob_ss_VK, ob_ss_Osn)
};

class ob_ss_GP : public ob_ss_Osn {
  STALVORN_TYPE(ob_ss_GP, ob_ss_Osn)
 protected:
  int icon(bool) const override { return 2; }
  const char* caption(bool english) const override { return english ? "RATE GAME" : "ОЦЕНИТЬ"; }
  std::string address(bool) const override;
};
