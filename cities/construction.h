#pragma once
// The construction screen of an open city: ten cells, one for each buildable slot, the offer
// cards of the building table below them, ADD and REMOVE, the guard that clears stale cards,
// and the build effect. Every change reaches the city as a request written into the window.
#include <array>
#include <string>

#include "cities/buildings.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "shell/particle_presets.h"

class ob_Kontakt_Gorord;

namespace cities {

// The ten cells: slot number, slot class and place from the view's top left.
struct CellPlace {
  const char* type;
  int slot, slot_class, x, y;
};
inline constexpr CellPlace kCells[10] = {{"ob_Str_Klet_11", 11, kCountryside, 200, 200},
                                         {"ob_Str_Klet_4", 4, kInner, 500, 200},
                                         {"ob_Str_Klet_5", 5, kInner, 800, 200},
                                         {"ob_Str_Klet_6", 6, kInner, 1100, 200},
                                         {"ob_Str_Klet_14", 14, kCountryside, 1400, 200},
                                         {"ob_Str_Klet_12", 12, kCountryside, 200, 415},
                                         {"ob_Str_Klet_1", 1, kInner, 500, 415},
                                         {"ob_Str_Klet_2", 2, kInner, 800, 415},
                                         {"ob_Str_Klet_3", 3, kInner, 1100, 415},
                                         {"ob_Str_Klet_15", 15, kCountryside, 1400, 415}};

// The offer row: five places from the view's top left.
inline constexpr int kOfferX0 = 200, kOfferStep = 300, kOfferY = 635;
inline constexpr int kRemoveX = 1200, kAddX = 1400, kWorkerButtonsY = 615;
inline constexpr int kWorkerButtonsCode = 101;  // N_Zdania of ADD and REMOVE

// The picture a cell or card shows for a type (0 the empty picture of the class).
int building_picture(int type, int slot_class);
// The class badge above a cell's name, -1 for none.
int class_badge(int type);

}  // namespace cities

// A construction cell, the parent of the ten.
class ob_Osn_Stroi_Klet : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Stroi_Klet, stalvorn::Instance)
 public:
  int Nomer_Kletki = 0, Klass_Klet = cities::kInner;
  // The mirror of the slot.
  int kletka = 0, ludi_kletka = 0, Aktiv_Stroika = 0, taim_str_kletka = 0, exo_kletka = 0;
  std::string Name_ru = "ПУСТО", Name_en = "EMPTY";
  int ris_Zdan = -1, ris_Zdan2 = -1;
  int Aktiv_STR = 0, Aktiv_Storona = 0, Aktiv_STR_exo = 0, fnti_cikl = 1, Aktiv_Destroi = 0;
  int Signal = 0, col_Signala = 0;  // Worker_Signal and the moves still to send
  double taim_alfa = 0;
  int taim_alfa_N = 0;
  int Dox_Zerno = 0, Dox_Miaso = 0, Dox_Lesop = 0, Dox_Chaxt = 0, Dox_NeftD = 0, Dox_NeftD_OP = 0,
      Dox_Kazar = 0, Dox_Kazar_OP = 0, Dox_Zavod = 0, Dox_Nauch = 0;
  int pervii_kadr = 1;  // 1 until the yields are copied
  int Aktiv_D = 0;

  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // An upgrade has been bought for this cell, its old building is gone from the city and its
  // construction has not begun yet.
  bool bought_here() const;

 private:
  ob_Kontakt_Gorord* window() const;
  bool on_city_page() const;  // the map bar shows the city page (or there is no bar)
  bool city_building() const;
  void ask_demolition(ob_Kontakt_Gorord& w);
  void step_workers(ob_Kontakt_Gorord& w);
  void draw_label(stalvorn::Canvas& c) const;
};

#define CITIES_CELL(Name)                  \
  class Name : public ob_Osn_Stroi_Klet {  \
    STALVORN_TYPE(Name, ob_Osn_Stroi_Klet) \
   public:                                 \
    void on_create() override;             \
  };
CITIES_CELL(ob_Str_Klet_1)
CITIES_CELL(ob_Str_Klet_2)
CITIES_CELL(ob_Str_Klet_3)
CITIES_CELL(ob_Str_Klet_4)
CITIES_CELL(ob_Str_Klet_5)
CITIES_CELL(ob_Str_Klet_6)
CITIES_CELL(ob_Str_Klet_11)
CITIES_CELL(ob_Str_Klet_12)
CITIES_CELL(ob_Str_Klet_14)
CITIES_CELL(ob_Str_Klet_15)
#undef CITIES_CELL

// An offer card (Build_Offer_Record), the parent of one card type per offered building; the card
// types themselves are rows of the building table registered under this class.
class ob_osn_stroim_obj : public stalvorn::Instance {
  STALVORN_TYPE(ob_osn_stroim_obj, stalvorn::Instance)
 public:
  std::string Name_ru, Name_en;
  int N_Zdania = 0, stoim = 0, taim_stroiki = 0;
  int ris_Zdan = -1, ris_Zdan2 = -1;
  int iach_d_1 = 0, iach_d_2 = 0, iach_d_3 = 0, iach_d_4 = 0;  // glyph + 1, 0 none
  std::string iach_CIF_1, iach_CIF_2, iach_CIF_3, iach_CIF_4;
  int Aktiv_D = 0, Aktiv_Not_STR = 0;

  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// ADD and REMOVE: members of the card family that move workers instead of buying.
class ob_SOV_Max : public ob_osn_stroim_obj {
  STALVORN_TYPE(ob_SOV_Max, ob_osn_stroim_obj)
 public:
  void on_create() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
};
class ob_SOV_Min : public ob_SOV_Max {
  STALVORN_TYPE(ob_SOV_Min, ob_SOV_Max)
 public:
  void on_tap_released() override;
};

// For the first five frames of a window, clears the cards whenever more than one is there.
class stop_Aktiv : public stalvorn::Instance {
  STALVORN_TYPE(stop_Aktiv, stalvorn::Instance)
 public:
  int Taim_Liv = 5;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Construction dust at a cell that starts a construction: five bursts on creation, then gone.
class ob_Effekt_Stroiki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Effekt_Stroiki, stalvorn::Instance)
 public:
  ParticleHandles fx;
  void on_create() override;
  void on_draw(stalvorn::Canvas&) override {}
};

namespace cities {
// Whether a bought construction is still waiting for its cell's slot to be empty.
bool purchase_waiting(stalvorn::World& w);
// Lays out the cards of a selected cell; ADD and REMOVE when `workers`.
void show_cards(stalvorn::World& w, const std::array<int, kOfferPlaces>& row, bool workers);
void remove_cards(stalvorn::World& w);
}  // namespace cities
