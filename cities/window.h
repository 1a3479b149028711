#pragma once
// The city window: the one channel through which the player changes a city. It keeps a copy of
// its city's record, takes the City_Window_Requests of the construction screen, the map bar and
// the hiring, applies them to the city in its meeting with it, and computes the City_Balance the
// map bar's header shows.
#include "cities/city.h"
#include "platform/canvas.h"
#include "platform/instance.h"

namespace cities {

// City_Balance: what the next end of turn brings, from a city's figures.
struct Balance {
  int food = 0;       // EdaF_Plus
  double people = 0;  // Ludi_Plus: food / 20, cap ignored
  int industry = 0, army = 0, science = 0;
};
Balance balance(long food, long industry, long army, long science, int people, int ration,
                int free_people);

}  // namespace cities

class ob_Kontakt_Gorord : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontakt_Gorord, stalvorn::Instance)
 public:
  // The copy of the city.
  int Igrok = 0, Aktiv_Shtab_Gorod = 0, apgr_PP = 0;
  int Ludi_Dost = 0, Ludi_Vsego = 0, Ludi_Max = 0, Racion_Ludi = 1;
  int Eda = 0, RDEda = 0, Kof_ResEDA = 0, Prom = 0, RDProm = 0, Kof_ResSTR = 0;
  int Armia = 0, RDArmia = 0, Kof_ResARM = 0, Nauka = 0, RDNauka = 0, Kof_ResNAU = 0;
  cities::Slots slot;
  // City_Balance.
  int EdaF_Plus = 0, Prom_Plus = 0, Arm_Plus = 0, Nauk_Plus = 0;
  double Ludi_Plus = 0;
  // City_Window_Requests.
  int Aktiv_STR_exo_ob = 0, Aktiv_STR_taim = 0, Aktiv_STR_Nomer = 0;
  int Aktiv_Rabota_Nomer_L = 0, Aktiv_STR_N = 0, Aktiv_STR_Ludi = 0;
  int Ludi_Armia = 0;
  int Aktiv_Destroi = 0, Aktiv_Destroi_K = 0, Aktiv_Destroi_L = 0;
  int Aktiv_Apgreid_Div = 0;
  int prov_stroi = 1, Aktiv_D = 0, Kol_Ludei_Dob = 5;

  void on_create() override;
  void on_step() override;
  void on_step_end() override;  // the meeting with the city
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // The city the window stands on, nullptr when none.
  ob_Osn_Gorod* city() const;

 private:
  void copy_from(const ob_Osn_Gorod& g);
  void move_worker(ob_Osn_Gorod& g);
  void demolish(ob_Osn_Gorod& g);
  void compute_balance();
  void build_construction_screen();
};
