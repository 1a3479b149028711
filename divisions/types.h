#pragma once
// The player's division types: the level record, the four kind buttons that raise the levels on
// the improvement page and choose the kind while a template is designed, and the level-up
// sparkle.
#include <string>

#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/particle_presets.h"

// Division_Type_Level: one per national map, created by the map loader.
class ob_Osn_Dannie_LvL : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Dannie_LvL, stalvorn::Instance)
 public:
  int LvL_Div_Inf = 1, LvL_Div_Til = 1, LvL_Div_Tank = 1, LvL_Div_Udar = 1;

  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

  // The level field of a Division_Kind 1 to 4.
  int& level_of(int kind);
};

class ob_Dannie_LvL_Igrok_1 : public ob_Osn_Dannie_LvL {
  STALVORN_TYPE(ob_Dannie_LvL_Igrok_1, ob_Osn_Dannie_LvL)
};

// The kind buttons' parent; never placed on its own.
class ob_Osn_Naim_Chtaba : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Naim_Chtaba, stalvorn::Instance)
 public:
  std::string Name_ru, Name_en;
  int izobr = 0;  // the kind picture: 503 infantry, 504 rear, 505 armored, 506 shock
  int cena_Divizii = 0;
  int topliv = 0;
  int lvl_2 = 0, lvl_3 = 0, lvl_4 = 0;
  int cena = 0;
  std::string Name_Op_ru, Name_Op_en;   // bonus description, "#" between its lines
  double xto = 0, yto = 0;              // place on the improvement page (screen)
  double x_Nastroi = 0, y_Nastroi = 0;  // place in the design column (screen)
  double pol_x = 300;
  int Aktiv_Ob_LvL = 0;
  int Aktiv_Not = 0;
  int Aktiv_Naim = 0;
  int Aktiv_Div = 0;
  int Vess_Iach_1 = 0, Vess_Iach_2 = 0, Vess_Iach_3 = 0, Vess_Iach_4 = 0, Vess_Iach_5 = 0;
  int Vess = 0;
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  double Polosa_x = 390, Dop_x = 0;
  double open_LvL_2 = 0.5, open_LvL_3 = 0.5, open_LvL_4 = 0.5;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

  // The button's Division_Kind, 1 to 4 (0 for the parent, which is never placed).
  virtual int kind() const { return 0; }
  // The kind's current type level from the level record (1 when there is none).
  int level() const;

  // skr_Prov_LvL_Tab: opens the next closed level tab and slides the progress line one level on.
  void skr_Prov_LvL_Tab();

 protected:
  // A member's constants and captions, in one go.
  struct Constants {
    const char *ru, *en;
    int picture, base_price, fuel, price_2, price_3, price_4;
    const char *bonus_ru, *bonus_en;
    double page_x, design_y;
  };
  void set_up(const Constants& k);

 private:
  bool on_improvement_page() const;
  void buy_level();
  void choose_kind();
  // The end of a template design: all of the chosen kind's cells report a model's weight.
  bool design_filled() const;
  void finish_design();
  void place();
  void draw_level_table(stalvorn::Canvas& c);
  void skr_Drav_Lvl_Tab(stalvorn::Canvas& c, double x, double y, int klass, int cell);
  void draw_on_page(stalvorn::Canvas& c, double sx, double sy);
  void draw_in_design(stalvorn::Canvas& c, double sx, double sy);
  void draw_stars(stalvorn::Canvas& c, double sx, double sy);
};

#define STALVORN_KIND_BUTTON(Name, Kind)       \
  class Name : public ob_Osn_Naim_Chtaba {     \
    STALVORN_TYPE(Name, ob_Osn_Naim_Chtaba)    \
   public:                                     \
    void on_create() override;                 \
    void on_step() override;                   \
    int kind() const override { return Kind; } \
  };
STALVORN_KIND_BUTTON(ob_MM_Div_Inf_At, 1)
STALVORN_KIND_BUTTON(ob_MM_Div_Til_At, 2)
STALVORN_KIND_BUTTON(ob_MM_Div_Tank_At, 3)
STALVORN_KIND_BUTTON(ob_MM_Div_Udar_At, 4)
#undef STALVORN_KIND_BUTTON

// The level-up sparkle: five bursts on creation, then it is gone; the particles play out alone.
class ob_Effekt_LvL_Up : public stalvorn::Instance {
  STALVORN_TYPE(ob_Effekt_LvL_Up, stalvorn::Instance)
 public:
  ParticleHandles fx;
  void on_create() override;
  void on_draw(stalvorn::Canvas&) override {}
};

namespace divisions {

// Pictures and the level-up sound of the division types.
void register_type_art(stalvorn::Assets& a);
inline constexpr const char* kKindPicture = "ris_Div_Vid";        // frames by izobr - 503
inline constexpr const char* kClassIcon = "ris_Klass_Un";         // frame = class - 1
inline constexpr const char* kClassWindow = "ris_Okno_Klass_Un";  // 0 frame, 1 its glass
inline constexpr const char* kNumeral = "ris_Namber_List";        // frame = cell - 1
inline constexpr const char* kStar = "ris_ZSG_Zvda";
inline constexpr const char* kBackdrop = "fon_Kvadrt200x200";
inline constexpr const char* kBar = "fon_Kvadrt200";
inline constexpr const char* kLevelUpSound = "sn_LvL_Ap";

// The progress line's step and what remains of a slide: 20 px while more than 150 remain, then
// 10 (both in the frame that crosses 150). Returns the new remainder and moves x.
double slide_progress_line(double& x, double remaining);

}  // namespace divisions
