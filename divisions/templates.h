#pragma once
// The player's six division templates, the design backdrop and the template cells: a template is
// designed on the bar's template page by choosing a kind and filling each of its cells with a
// researched model, and hired on the hire page in the open city.
#include <string>

#include "platform/canvas.h"
#include "platform/world.h"

// Division_Template: the parent, never placed on its own, and its six members.
class ob_Osn_Div_Standart : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Div_Standart, stalvorn::Instance)
 public:
  std::string Name_ru, Name_en;
  int izobr = 0;  // the empty template's picture
  double xto = 0, yto = 0;
  int Aktiv_N = 0;    // 1 holds a design
  int Aktiv_Div = 0;  // 1 the template being designed
  int izobr_a = 0;    // the design's kind picture, 503 to 506
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0;
  int id_1 = 0, id_2 = 0, id_3 = 0, id_4 = 0, id_5 = 0;
  int izobr_1 = 0, izobr_2 = 0, izobr_3 = 0, izobr_4 = 0, izobr_5 = 0;
  int Vess = 0;
  int Koll_Ludei_Naim = 0;
  // Handed in by the cells and the chosen kind button when a design completes.
  int izobr_1_exo = 0, izobr_2_exo = 0, izobr_3_exo = 0, izobr_4_exo = 0, izobr_5_exo = 0;
  int id_1_exo = 0, id_2_exo = 0, id_3_exo = 0, id_4_exo = 0, id_5_exo = 0;
  int exo_izobr_a = 0, exo_Cvet_Rassi_1 = 0, exo_Cvet_Rassi_2 = 0, exo_Vess = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void on_right_pressed() override;
  void fields(stalvorn::Archive& a) override;

  // Cell n's model id and picture (n 1 to 5), and their incoming twins.
  int& id(int n);
  int& picture(int n);
  int& id_exo(int n);
  int& picture_exo(int n);

 protected:
  void set_up(const char* ru, const char* en, double place_x);

 private:
  void start_design();
  void take_design();
  void delete_design();
  void hire();
  void clear_incoming();
  void draw_sheets(stalvorn::Canvas& c, double sx, double sy);
};

#define STALVORN_TEMPLATE(Name)              \
  class Name : public ob_Osn_Div_Standart {  \
    STALVORN_TYPE(Name, ob_Osn_Div_Standart) \
   public:                                   \
    void on_create() override;               \
  };
STALVORN_TEMPLATE(ob_Div_St_1_At)
STALVORN_TEMPLATE(ob_Div_St_2_At)
STALVORN_TEMPLATE(ob_Div_St_3_At)
STALVORN_TEMPLATE(ob_Div_St_4_At)
STALVORN_TEMPLATE(ob_Div_St_5_At)
STALVORN_TEMPLATE(ob_Div_St_6_At)
#undef STALVORN_TEMPLATE

// Template_Cell: one cell of the kind being designed, taking one model of a class it accepts.
class ob_Osn_Iach_Div : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Iach_Div, stalvorn::Instance)
 public:
  int Nomer = 0;
  int Dostup_1 = 0, Dostup_2 = 0, Dostup_3 = 0, Dostup_4 = 0, Dostup_5 = 0, Dostup_6 = 0,
      Dostup_7 = 0, Dostup_8 = 0, Dostup_9 = 0, Dostup_10 = 0, Dostup_11 = 0;
  int Aktiv_Vid = 0;  // 1 the selected cell
  int izobr = 0;      // the class icon, then the model's picture; 0 blank
  int Nizob = 0;      // the class number (icon frame + 1)
  int obiekt_Naim = 0;
  std::string name_ru, name_en;
  int Vess = 0;
  int topliv = 0;
  int fixsator_Ob = 0;
  int exo_obiekt_Naim = 0, exo_izobr = 0, exo_Nizob = 0;
  std::string exo_name_ru, exo_name_en;
  int exo_vess = 0, exo_topliv = 0;
  int Aktiv_100 = 0;
  int Aktiv_D = 0;
  int Cvet_Rassi_1 = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_pressed() override;
  void fields(stalvorn::Archive& a) override;

  // The access flag of a Unit_Class 1 to 11.
  int& dostup(int klass);

 private:
  void clear_incoming();
};

// The design backdrop; while it exists the kind buttons stand in their design column.
class ob_Aktivatro_Nastr_Div : public stalvorn::Instance {
  STALVORN_TYPE(ob_Aktivatro_Nastr_Div, stalvorn::Instance)
 public:
  int Aktiv_D = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

namespace divisions {

// People a hire takes from the city for a template weight: 2 + ceil(weight / 200), at most 7.
int people_for_weight(int weight);

// Ends any design in progress: no template or kind chosen, the kind buttons out of design mode,
// the hire cards hidden, the cells and class buttons gone. The backdrop goes too when asked.
void end_design(stalvorn::World& w, bool remove_backdrop);

void register_template_art(stalvorn::Assets& a);
inline constexpr const char* kEmptyTemplate = "ris_Div_Pusto";  // 0 drawn black, 1 own colours
inline constexpr const char* kSheet = "ris_Div_List";           // a cell: 0 light, 1 darker
inline constexpr const char* kSmallSheet = "ris_Div_List_M";    // a template's column
inline constexpr const char* kPlate = "ris_Div_Plashka";
inline constexpr const char* kDesignSound = "sn_Div_Nastr";
inline constexpr const char* kHireSound = "sn_Naim_Arm";  // the map's own

}  // namespace divisions
