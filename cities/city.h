#pragma once
// The city (City_Record) with its per-turn economy and its map picture, the city of player slot
// 1, and the countryside mark walker.
#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

class ob_Osn_Shtab;

namespace cities {

// City_Slot_Number: inner slots 1 to 6, countryside slots 10 to 15.
inline constexpr int kSlotNumbers[12] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
inline constexpr int kSlotArray = 16;  // slots indexed by their number
inline constexpr bool valid_slot(int n) { return (n >= 1 && n <= 6) || (n >= 10 && n <= 15); }

struct CitySlot {
  int kletka = 0;           // Building_Type standing
  int ludi_kletka = 0;      // workers, 0 to 5
  int Aktiv_Stroika = 0;    // 1 while under construction
  int taim_str_kletka = 0;  // turns left
  int exo_kletka = 0;       // type under construction
};
using Slots = CitySlot[kSlotArray];

// The five numbered fields of every slot ("kletka_1" ... "exo_kletka_15").
void slot_fields(stalvorn::Archive& a, Slots& slots);

// Slot picture rule for an inner slot: the picture of a type, construction flag and
// development level; `current` stays for a type the rule gives no picture.
int slot_picture(int type, int under_construction, int level, int current);

// Where each inner slot is drawn, from the city's centre (index 1 to 6).
inline constexpr int kSlotX[7] = {0, -79, 56, 65, 11, -29, -43};
inline constexpr int kSlotY[7] = {0, 4, -50, 38, -3, 65, -57};

// Creates a countryside mark walker at (x, y): aktiv 1 places a mark of the type, 2 clears one.
void send_walker(stalvorn::World& w, double x, double y, int type, int aktiv);

}  // namespace cities

class ob_Osn_Gorod : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Gorod, stalvorn::Instance)
 public:
  int Igrok = 0;  // owner, fixed at creation
  // Population.
  int Ludi_Vsego = 10, Ludi_Dost = 10, Ludi_Max = 25, Ludi_Plus = 0, Racion_Ludi = 1, Prov_Per = 0;
  // City_Outputs: base, worker-made part and percent bonus.
  int Eda = 20, RDEda = 0, Kof_ResEDA = 0;
  int Prom = 5, RDProm = 0, Kof_ResSTR = 0;
  int Armia = 0, RDArmia = 0, Kof_ResARM = 0;
  int Nauka = 0, RDNauka = 0, Kof_ResNAU = 0;
  // Worker_Counts.
  int Rab_Kazar = 0, Rab_Zavod = 0, Rab_Nauch = 0, Rab_Zerno = 0, Rab_Miaso = 0, Rab_Lesop = 0,
      Rab_Chaxt = 0, Rab_NeftD = 0;
  // Worker_Yields.
  int Dox_Kazar = 1, Dox_Kazar_OP = 3, Dox_Zavod = 7, Dox_Nauch = 9, Dox_Zerno = 3, Dox_Miaso = 8,
      Dox_Lesop = 2, Dox_Chaxt = 7, Dox_NeftD = 3, Dox_NeftD_OP = 5;
  cities::Slots slot;
  int razv_Goroda = 0;      // buildings finished, never lowered
  int taim_str_kletka = 0;  // the countdown shown on the map
  int ob_Stroiki_ris[7] = {-1, -1, -1, -1, -1, -1, -1};
  double raz_ZD = 0.4;
  // Requests handled by the city.
  int konec_xoda = 0, Aktiv_Stroi = 0, blok_Goroda = 0, nomer_kl = 0;
  // City_HQ_Service: what a division standing in the city reports.
  int Aktiv_Shtab_Gorod = 0, Izobr_Sch = 0, Aktiv_Stroika_Div = 0, Aktiv_Apgreid = 0, apgr_PP = 0,
      Aktiv_Apgreid_Div = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void on_overlap(stalvorn::Instance& other) override;
  void fields(stalvorn::Archive& a) override;
  bool takes_taps_where_drawn() const override { return true; }
  void on_load() override;

  // Applies the effect of the finished type in nomer_kl.
  void skr_Gorod_Plus();
  // skr_Klet_Goroda_1 to 6 at once.
  void set_pictures();
  void recount_workers();
  // The unrounded outputs, in hundredths.
  long food() const;
  long industry() const;
  long army() const;
  long science() const;
  // Worker_Counts entry of a Building_Type, nullptr for a type without workers.
  int* workers_of(int type);

 private:
  void end_of_turn();
  void pay(int balance);
  void skr_raboch(stalvorn::Canvas& c, int type, int workers) const;
  void watch();
  // The division standing on the city's centre, nullptr when none.
  ob_Osn_Shtab* division_here() const;
  void serve_division(ob_Osn_Shtab& d);
  void draw_division(stalvorn::Canvas& c) const;
  void draw_division_sign(stalvorn::Canvas& c) const;
};

// The city of player slot 1.
class ob_Gorod_Ig1 : public ob_Osn_Gorod {
  STALVORN_TYPE(ob_Gorod_Ig1, ob_Osn_Gorod)
 public:
  void on_create() override;
};

// Countryside mark walker: visits the six neighbours of its city and places or clears one mark.
class ob_Kontr_VnechStroi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontr_VnechStroi, stalvorn::Instance)
 public:
  int nomer = 0;  // the Building_Type
  int aktiv = 0;  // 1 place, 2 clear, 10 done
  int xto = 0, yto = 0;
  int prov_cikl = 0;

  void on_create() override;
  void on_step() override;
  void on_step_end() override;  // meeting the grass hex it stands on
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
