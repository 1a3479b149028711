#include "cities/window.h"

#include <cmath>

#include "cities/art.h"
#include "cities/construction.h"
#include "cities/economy.h"
#include "divisions/types.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "strategic_map/bar.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;

namespace cities {

Balance balance(long food, long industry, long army, long science, int people, int ration,
                int free_people) {
  Balance b;
  b.food = food_balance(food, people, ration);
  b.people = b.food / 20.0;
  b.industry = payment(industry, b.food, free_people);
  b.army = payment(army, b.food, free_people);
  b.science = payment(science, b.food, free_people);
  return b;
}

}  // namespace cities

namespace {
// Over the map and its cities, under the construction screen and the bar.
constexpr int kWindowDepth = -15000;
}  // namespace

ob_Osn_Gorod* ob_Kontakt_Gorord::city() const {
  ob_Osn_Gorod* found = nullptr;
  world().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& g) {
    if (!found && std::abs(g.x - x) < 1 && std::abs(g.y - y) < 1) found = &g;
  });
  return found;
}

void ob_Kontakt_Gorord::copy_from(const ob_Osn_Gorod& g) {
  Igrok = g.Igrok;
  Aktiv_Shtab_Gorod = g.Aktiv_Shtab_Gorod;
  Ludi_Dost = g.Ludi_Dost;
  Ludi_Vsego = g.Ludi_Vsego;
  Ludi_Max = g.Ludi_Max;
  Racion_Ludi = g.Racion_Ludi;
  Eda = g.Eda, RDEda = g.RDEda, Kof_ResEDA = g.Kof_ResEDA;
  Prom = g.Prom, RDProm = g.RDProm, Kof_ResSTR = g.Kof_ResSTR;
  Armia = g.Armia, RDArmia = g.RDArmia, Kof_ResARM = g.Kof_ResARM;
  Nauka = g.Nauka, RDNauka = g.RDNauka, Kof_ResNAU = g.Kof_ResNAU;
  for (int n : cities::kSlotNumbers) slot[n] = g.slot[n];
}

void ob_Kontakt_Gorord::compute_balance() {
  const cities::Balance b = cities::balance(cities::gross_hundredths(Eda, RDEda, Kof_ResEDA),
                                            cities::gross_hundredths(Prom, RDProm, Kof_ResSTR),
                                            cities::gross_hundredths(Armia, RDArmia, Kof_ResARM),
                                            cities::gross_hundredths(Nauka, RDNauka, Kof_ResNAU),
                                            Ludi_Vsego, Racion_Ludi, Ludi_Dost);
  EdaF_Plus = b.food;
  Ludi_Plus = b.people;
  Prom_Plus = b.industry;
  Arm_Plus = b.army;
  Nauk_Plus = b.science;
}

void ob_Kontakt_Gorord::on_create() {
  depth = kWindowDepth;
  // The header reads the window from the frame it opens in.
  if (ob_Osn_Gorod* g = city()) copy_from(*g);
  compute_balance();
}

void ob_Kontakt_Gorord::on_step() {
  World& w = world();
  if (prov_stroi == 1) {
    const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
    if (!record || record->SXVATKA == 0) build_construction_screen();
    prov_stroi = 0;
  }
  if (auto* bar = w.first<ob_MM_obnovit>()) bar->Aktiv_Blok = 2;
  compute_balance();
  // A bought upgrade still waiting for its slot keeps the window, which starts it in the city.
  if (Aktiv_D == 2 && !cities::purchase_waiting(w)) destroy();
}

void ob_Kontakt_Gorord::move_worker(ob_Osn_Gorod& g) {
  const int n = Aktiv_Rabota_Nomer_L;
  if (!cities::valid_slot(n)) {
    Aktiv_Rabota_Nomer_L = 0;
    return;
  }
  cities::CitySlot& s = g.slot[n];
  int* counter = g.workers_of(Aktiv_STR_N);
  if (Aktiv_STR_Ludi == 0) {
    if (g.Ludi_Dost > 0 && s.ludi_kletka < Kol_Ludei_Dob) {
      if (counter) ++*counter;
      ++s.ludi_kletka;
      --g.Ludi_Dost;
      Aktiv_Rabota_Nomer_L = 0;
      return;
    }
    Aktiv_STR_Ludi = 1;  // nobody free or the slot full: take one out instead, now
  }
  if (s.ludi_kletka > 0) {
    if (counter) --*counter;
    --s.ludi_kletka;
    ++g.Ludi_Dost;
    Aktiv_Rabota_Nomer_L = 0;
    return;
  }
  Aktiv_STR_Ludi = 0;  // the slot empty: the request stays and adds from the next frame on
}

void ob_Kontakt_Gorord::demolish(ob_Osn_Gorod& g) {
  const int n = Aktiv_Destroi, type = Aktiv_Destroi_K;
  Aktiv_Destroi = 0;
  Aktiv_Destroi_K = 0;
  Aktiv_Destroi_L = 0;
  // The cells see an emptied slot only two frames later; a request for a building the city no
  // longer holds there would undo its effect twice, so it is dropped.
  if (!cities::valid_slot(n) || type == 0 || g.slot[n].kletka != type) return;
  // The city's own count of the slot's workers: the request's may lag a worker move behind.
  const int freed = g.slot[n].ludi_kletka;
  if (int* counter = g.workers_of(type)) {
    *counter -= freed;
    g.Ludi_Dost += freed;
  }
  switch (type) {
    case 1:
      g.Ludi_Max -= 20;
      break;
    case 6:
      g.Kof_ResARM -= 120;
      break;
    case 7:
      g.Kof_ResEDA -= 50;
      break;
    case 12:
      g.Prom -= 10;
      g.Armia -= 5;
      g.Nauka -= 15;
      break;
    case 14:
      g.Kof_ResEDA -= 50;
      g.Kof_ResNAU -= 50;
      break;
    default:
      break;
  }
  if (strategic_map::countryside_picture(type)) cities::send_walker(world(), x, y, type, 2);
  g.slot[n] = cities::CitySlot{};
}

void ob_Kontakt_Gorord::on_step_end() {
  ob_Osn_Gorod* g = city();
  if (!g) return;
  // 1. Start a build once the selected cell has named its slot.
  if (cities::valid_slot(Aktiv_STR_Nomer)) {
    cities::CitySlot& s = g->slot[Aktiv_STR_Nomer];
    s.Aktiv_Stroika = 1;
    s.taim_str_kletka = Aktiv_STR_taim;
    s.exo_kletka = Aktiv_STR_exo_ob;
    Aktiv_STR_Nomer = Aktiv_STR_taim = Aktiv_STR_exo_ob = 0;
  } else if (Aktiv_STR_Nomer != 0) {
    Aktiv_STR_Nomer = 0;
  }
  // 2. The division's upgrade price, while one stands in the city.
  apgr_PP = g->Aktiv_Shtab_Gorod == 2 ? g->apgr_PP : 0;
  // 3. The copy, taken before this meeting's changes.
  copy_from(*g);
  // 4. One worker.
  if (Aktiv_Rabota_Nomer_L != 0) move_worker(*g);
  // 5. Recruits for a division hired here.
  if (Ludi_Armia > 0) {
    g->Ludi_Dost -= Ludi_Armia;
    g->Ludi_Vsego -= Ludi_Armia;
    Ludi_Armia = 0;
  }
  // 6 and 7. Demolition: the effect undone, the slot emptied.
  if (Aktiv_Destroi != 0 || Aktiv_Destroi_K != 0) demolish(*g);
  // 8. The upgrade order goes on to the city, which hands it to its division.
  if (Aktiv_Apgreid_Div == 1) {
    g->Aktiv_Apgreid_Div = 1;
    Aktiv_Apgreid_Div = 0;
  }
}

void ob_Kontakt_Gorord::on_draw(Canvas& c) {
  if (Aktiv_D == 2) return;  // closed, only finishing a purchase
  // The map dimmed behind the construction screen, as far as the room reaches.
  const World& w = world();
  const double width = std::max(2000, w.room_width()), height = std::max(2000, w.room_height());
  c.draw_sprite_stretched(spr(divisions::kBackdrop), 0, 0, 0, width, height, c_white, 0.7);
}

void ob_Kontakt_Gorord::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Aktiv_Shtab_Gorod, apgr_PP, Ludi_Dost, Ludi_Vsego, Ludi_Max,
                  Racion_Ludi, Eda, RDEda, Kof_ResEDA, Prom, RDProm, Kof_ResSTR, Armia, RDArmia,
                  Kof_ResARM);
  STALVORN_FIELDS(a, Nauka, RDNauka, Kof_ResNAU, EdaF_Plus, Prom_Plus, Arm_Plus, Nauk_Plus,
                  Ludi_Plus);
  cities::slot_fields(a, slot);
  STALVORN_FIELDS(a, Aktiv_STR_exo_ob, Aktiv_STR_taim, Aktiv_STR_Nomer, Aktiv_Rabota_Nomer_L,
                  Aktiv_STR_N, Aktiv_STR_Ludi, Ludi_Armia, Aktiv_Destroi, Aktiv_Destroi_K,
                  Aktiv_Destroi_L, Aktiv_Apgreid_Div, prov_stroi, Aktiv_D, Kol_Ludei_Dob);
}
