/*
 * Runs a city from turn to turn, draws it on the map, and walks the six hexes around it to set or
 * clear countryside marks. Requests arrive as flags in the city's fields, such as konec_xoda, and
 * on_step carries them out and clears them. An end of turn takes the food balance, pays the pools
 * and then finishes buildings through skr_Gorod_Plus, which may send out a walker; growth and
 * starvation then follow frame by frame from Ludi_Plus. A division over the city's centre is
 * mirrored into the city on overlap, and drawing and taps read that mirror.
 */
#include "cities/city.h"

#include <cmath>
#include <string>

#include "battle_control/button_art.h"
#include "cities/art.h"
#include "cities/buildings.h"
#include "cities/economy.h"
#include "cities/selection.h"
#include "cities/window.h"
#include "divisions/art.h"
#include "divisions/division.h"
#include "divisions/markers.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;
namespace art = cities::art;
namespace sm = strategic_map;

namespace cities {

namespace {

// Names of the numbered slot fields, made once.
struct SlotNames {
  // Indexed by the slot number itself, so entries 0, 7, 8 and 9 stay empty; slot 11 gets
  // "kletka_11", "ludi_kletka_11" and so on.
  std::string kletka[kSlotArray], ludi[kSlotArray], aktiv[kSlotArray], taim[kSlotArray],
      exo[kSlotArray];
  SlotNames() {
    for (int n : kSlotNumbers) {
      const std::string s = std::to_string(n);
      kletka[n] = "kletka_" + s;
      ludi[n] = "ludi_kletka_" + s;
      aktiv[n] = "Aktiv_Stroika_" + s;
      taim[n] = "taim_str_kletka_" + s;
      exo[n] = "exo_kletka_" + s;
    }
  }
};
// Built on the first call and kept for the rest of the program, so the c_str() pointers handed to
// the archive stay valid.
const SlotNames& slot_names() {
  static const SlotNames n;
  return n;
}

}  // namespace

void slot_fields(Archive& a, Slots& slots) {
  const SlotNames& n = slot_names();
  for (int i : kSlotNumbers) {
    a.field(n.kletka[i].c_str(), slots[i].kletka);
    a.field(n.ludi[i].c_str(), slots[i].ludi_kletka);
    a.field(n.aktiv[i].c_str(), slots[i].Aktiv_Stroika);
    a.field(n.taim[i].c_str(), slots[i].taim_str_kletka);
    a.field(n.exo[i].c_str(), slots[i].exo_kletka);
  }
}

// The construction flag matters only for type 0: a building in progress is held in exo_kletka
// while kletka is still 0.
int slot_picture(int type, int under_construction, int level, int current) {
  switch (type) {
    case 0:
      return spr(under_construction == 1 ? art::kConstructionSite : art::kEmptyPlot);
    case 1:
      // Levels 0 to 2 give the first picture, 3 to 5 the second, 6 and up the third.
      return spr(level > 5 ? art::kHouses[2] : level > 2 ? art::kHouses[1] : art::kHouses[0]);
    case 2:
      return spr(art::kCapital);
    case 3:
      return spr(art::kMilitaryBase);
    case 4:
      return spr(art::kPlant);
    case 5:
      return spr(art::kLaboratory);
    case 6:
      return spr(art::kOilPlant);
    case 12:
      return spr(art::kPower);
    default:
      // A type without a rule here, such as 7, keeps the picture it had; a slot that never had one
      // stays at -1 and on_draw skips it.
      return current;
  }
}

}  // namespace cities

namespace {

// With no record in the world this is false, and the city is set up as an ordinary one.
bool quick_battle(const World& w) {
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  return record && record->SXVATKA == 1;
}

}  // namespace

// ---- the city ----

void ob_Osn_Gorod::watch() {
  overlaps_with<ob_Osn_Shtab>();
  overlaps_with<ob_Osn_Znach_G>();
  overlaps_with<ob_Osn_Znach_At>();
}

void ob_Osn_Gorod::on_create() {
  mask_index = spr(art::kCityMask);
  // Depth follows the map position: a city further down gets a lower depth and so stands in front
  // of those above it.
  depth = -static_cast<int>(y);
  watch();
  if (quick_battle(world())) {
    // A quick battle's town: a random look and larger outputs, no HOME.
    for (int n = 1; n <= 6; ++n)
      if (world().random(100) > 25) slot[n].kletka = world().irandom(8);
    // A capital is turned back into an empty plot. The buildings that remain bring no effects,
    // since skr_Gorod_Plus is not run for them; razv_Goroda stays 0 and the outputs are simply the
    // figures set below.
    for (int n = 1; n <= 6; ++n)
      if (slot[n].kletka == 2) slot[n].kletka = 0;
    Eda = 30;
    Prom = 10;
    Armia = 25;
    Nauka = 50;
  } else {
    slot[5].kletka = 1;  // the HOME every city starts with; its 20 are in the start cap
  }
  set_pictures();
}

void ob_Gorod_Ig1::on_create() {
  // The shared setup leaves Igrok at 0; the 1 set after it is what lets pay() add to the pools.
  ob_Osn_Gorod::on_create();
  Igrok = 1;
}

// These four are worked out afresh on each call, so a changed base or bonus counts at once. The RD
// parts are stored values and are only as fresh as the last recount_workers().
long ob_Osn_Gorod::food() const { return cities::gross_hundredths(Eda, RDEda, Kof_ResEDA); }
long ob_Osn_Gorod::industry() const { return cities::gross_hundredths(Prom, RDProm, Kof_ResSTR); }
long ob_Osn_Gorod::army() const { return cities::gross_hundredths(Armia, RDArmia, Kof_ResARM); }
long ob_Osn_Gorod::science() const { return cities::gross_hundredths(Nauka, RDNauka, Kof_ResNAU); }

// Points into this city, so a caller can change the count in place. It must test for nullptr
// first, and the RD parts follow only at the next recount_workers().
int* ob_Osn_Gorod::workers_of(int type) {
  switch (type) {
    case 3:
      return &Rab_Kazar;
    case 4:
      return &Rab_Zavod;
    case 5:
      return &Rab_Nauch;
    case 8:
      return &Rab_Zerno;
    case 9:
      return &Rab_Miaso;
    case 10:
      return &Rab_Lesop;
    case 11:
      return &Rab_Chaxt;
    case 13:
      return &Rab_NeftD;
    default:
      return nullptr;
  }
}

void ob_Osn_Gorod::recount_workers() {
  // Both lists are filled by position, so their order must match the members of WorkerCounts and
  // Yields.
  cities::WorkerCounts n{Rab_Kazar, Rab_Zavod, Rab_Nauch, Rab_Zerno,
                         Rab_Miaso, Rab_Lesop, Rab_Chaxt, Rab_NeftD};
  const cities::Yields y{Dox_Kazar, Dox_Kazar_OP, Dox_Zavod, Dox_Nauch, Dox_Zerno,
                         Dox_Miaso, Dox_Lesop,    Dox_Chaxt, Dox_NeftD, Dox_NeftD_OP};
  const cities::WorkerParts p = cities::worker_parts(n, y);
  // The parts are replaced, not added to, so recounting in every frame does no harm.
  RDEda = p.food;
  RDProm = p.industry;
  RDArmia = p.army;
  RDNauka = p.science;
}

void ob_Osn_Gorod::set_pictures() {
  for (int n = 1; n <= 6; ++n)
    ob_Stroiki_ris[n] =
        cities::slot_picture(slot[n].kletka, slot[n].Aktiv_Stroika, razv_Goroda, ob_Stroiki_ris[n]);
}

// Each amount goes twice into its own pool object: into the stock and into Stroik_Dox_1. If a pool
// object does not exist, that payment is dropped.
void ob_Osn_Gorod::pay(int balance) {
  if (Igrok != 1) return;
  const int s = cities::payment(science(), balance, Ludi_Dost);
  const int i = cities::payment(industry(), balance, Ludi_Dost);
  const int a = cities::payment(army(), balance, Ludi_Dost);
  World& w = world();
  if (auto* pool = w.first<ob_MM_Nauka>())
    add_saturated(pool->Nauk_Ig_1, s), add_saturated(pool->Stroik_Dox_1, s);
  if (auto* pool = w.first<ob_MM_Stroit>())
    add_saturated(pool->Stroi_Ig_1, i), add_saturated(pool->Stroik_Dox_1, i);
  if (auto* pool = w.first<ob_MM_Naim_Div>())
    add_saturated(pool->Ress_Ig_1, a), add_saturated(pool->Stroik_Dox_1, a);
}

void ob_Osn_Gorod::end_of_turn() {
  // Taken first, so that people and food bonuses changed by buildings finishing this turn do not
  // affect it.
  const int balance = cities::food_balance(food(), Ludi_Vsego, Racion_Ludi);
  Prov_Per = balance;
  // A full city neither grows nor starves.
  if (Ludi_Vsego == Ludi_Max)
    Ludi_Plus = 0;
  else
    add_saturated(Ludi_Plus, balance);
  // Paid before this turn's buildings finish: they pay from the next end of turn on.
  pay(balance);
  // All countdowns drop before any is tested, so a slot with 1 turn left reaches 0 and finishes in
  // this same call.
  for (int n : cities::kSlotNumbers)
    if (slot[n].Aktiv_Stroika == 1) --slot[n].taim_str_kletka;
  for (int n : cities::kSlotNumbers) {
    cities::CitySlot& s = slot[n];
    if (s.Aktiv_Stroika != 1 || s.taim_str_kletka > 0) continue;
    s.Aktiv_Stroika = 0;
    s.kletka = s.exo_kletka;
    // skr_Gorod_Plus takes its type from nomer_kl, so this must be set just before the call.
    nomer_kl = s.exo_kletka;
    skr_Gorod_Plus();
    s.exo_kletka = 0;
  }
  // With several slots building, the last one in kSlotNumbers order gives the number shown. With
  // none the old number stays, but on_draw does not show it then.
  for (int n : cities::kSlotNumbers)
    if (slot[n].Aktiv_Stroika == 1) taim_str_kletka = slot[n].taim_str_kletka;
  // Comes last because the slot types and razv_Goroda, which picks the house picture, may both
  // have changed above.
  set_pictures();
}

// The effects are added to the city's totals, so this must run exactly once for each finished
// building. Types worked by people, such as 3 or 8, have no case: their output comes through
// recount_workers().
void ob_Osn_Gorod::skr_Gorod_Plus() {
  switch (nomer_kl) {
    case 1:
      Ludi_Max += 20;
      break;
    case 2:
      Ludi_Max += 50;
      Prom += 25;
      Armia += 25;
      Nauka += 100;
      break;
    case 6:
      Kof_ResARM += 120;
      break;
    case 7:
      Kof_ResEDA += 50;
      break;
    case 12:
      Prom += 10;
      Armia += 5;
      Nauka += 15;
      break;
    case 14:
      Kof_ResEDA += 50;
      Kof_ResNAU += 50;
      break;
    default:
      break;
  }
  // Only types with a countryside picture get a mark on the map; the walker then looks for a free
  // hex over the next frames.
  if (sm::countryside_picture(nomer_kl)) cities::send_walker(world(), x, y, nomer_kl, 1);
  ++razv_Goroda;
  nomer_kl = 0;
}

void ob_Osn_Gorod::on_step() {
  // The watched types are not among the saved fields, so the list has to be filled again before
  // overlaps can be reported.
  if (overlap_types().empty()) watch();  // loaded from a save
  if (konec_xoda == 1) end_of_turn();
  // Cleared whatever its value, so one request gives one end of turn.
  konec_xoda = 0;
  if (world().count<ob_Kontakt_Gorord>() > 0) {
    // Workers change only through the window, so the parts stay right between its visits.
    recount_workers();
    for (int n : cities::kSlotNumbers)
      if (slot[n].Aktiv_Stroika == 1) taim_str_kletka = slot[n].taim_str_kletka;
    set_pictures();
  }
  // Growth, one person a frame.
  if (Ludi_Plus >= 20 && Ludi_Vsego < Ludi_Max) {
    // Free and total people rise together, which leaves the number at work unchanged. From
    // Ludi_Plus 45, two frames add two people and 5 is carried over; in a full city the rest waits
    // until the next end of turn sets it to 0.
    ++Ludi_Dost;
    ++Ludi_Vsego;
    Ludi_Plus -= 20;
  }
  // A lowered cap (a HOME demolished) takes its excess from the free people at once.
  if (Ludi_Vsego > Ludi_Max) {
    // The excess must be taken from Ludi_Dost before Ludi_Vsego is overwritten. With 40 people, 18
    // of them free, and a cap of 25, 15 go: 3 free and 25 in all remain.
    Ludi_Dost -= Ludi_Vsego - Ludi_Max;
    Ludi_Vsego = Ludi_Max;
  }
  // Starvation, one person a frame.
  if (Ludi_Plus <= -20) {
    --Ludi_Dost;
    --Ludi_Vsego;
    Ludi_Plus += 20;
  }
  // on_overlap sets this to 2 while a marker touches the city, so taps stay refused for a moment
  // after the marker has gone.
  if (blok_Goroda > 0) --blok_Goroda;
  // The TOWN button's request: a marker from this frame on.
  if (Aktiv_Stroi == 1) {
    world().create<ob_Vibor_Goroda>(x, y);
    Aktiv_Stroi = 0;
  }
  // The division's contact later in the frame sets it back to 2 while one stands here.
  if (Aktiv_Shtab_Gorod > 1) --Aktiv_Shtab_Gorod;
  // Without this the countdown above would stop at 1 and the sign would stay on the map after the
  // division had left.
  if (!division_here()) {
    Aktiv_Shtab_Gorod = 0;
    Izobr_Sch = 0;
  }
}

ob_Osn_Shtab* ob_Osn_Gorod::division_here() const {
  ob_Osn_Shtab* found = nullptr;
  world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    // The loop cannot be left early, so once one is found the rest are passed over: the first
    // division wins. A division without a box is skipped before box() is asked for.
    if (found || !d.has_box()) return;
    const Box b = d.box();
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) found = &d;
  });
  return found;
}

void ob_Osn_Gorod::on_overlap(Instance& other) {
  if (dynamic_cast<ob_Osn_Znach_G*>(&other) || dynamic_cast<ob_Osn_Znach_At*>(&other)) {
    blok_Goroda = 2;  // a tap on the marker moves or attacks, it does not open the city
    return;
  }
  auto* d = dynamic_cast<ob_Osn_Shtab*>(&other);
  if (!d || !d->alive() || !d->has_box()) return;
  const Box b = d->box();
  // Touching masks are not enough: the city's centre must lie in the division's box, edges
  // included. division_here() applies the same box test, and the two must agree, or on_step would
  // clear what serve_division sets.
  if (x < b.left || x > b.right || y < b.top || y > b.bottom) return;
  serve_division(*d);
}

void ob_Osn_Gorod::serve_division(ob_Osn_Shtab& d) {
  d.aktiv_Gorod = 5;  // the city draws it while it stands here
  Aktiv_Shtab_Gorod = 2;
  Izobr_Sch = d.Izobr_Sch;
  Aktiv_Stroika_Div = d.Aktiv_Stroika_Div;
  Aktiv_Apgreid = d.Aktiv_Apgreid_Div;
  const bool busy = Aktiv_Stroika_Div > 0 || Aktiv_Apgreid > 0;
  // A price of 0 stands for a division that is already building or upgrading.
  apgr_PP = busy ? 0 : cities::upgrade_price(d.N, d.lvl_apgr);
  // Passes the city's upgrade request on to the division and clears it, so it is given once.
  // Aktiv_Apgreid was copied above, so the city sees the upgrade at the next contact.
  if (Aktiv_Apgreid_Div == 1) {
    d.Aktiv_Apgreid_Div = 1;
    d.Aktiv_Ataka = 0;
    d.Skor_Sch = 0;
    Aktiv_Apgreid_Div = 0;
  }
  // Undoes the mirror for this division, so its sign is not drawn and a tap goes on to open the
  // city itself.
  if (d.Aktiv_D == 1) {
    Aktiv_Shtab_Gorod = 0;
    Aktiv_Stroika_Div = 0;
    Aktiv_Apgreid = 0;
  }
}

void ob_Osn_Gorod::on_tap_released() {
  // A city of the side to move, on the bar's main page, with nothing else open over the map.
  World& w = world();
  auto* bar = w.first<ob_MM_obnovit>();
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  // Without the bar or the record a tap does nothing.
  if (!bar || !record || Igrok != record->Igrok) return;
  if (bar->Aktiv_Blok != 0 || bar->Aktiv_M != sm::kPageMain || blok_Goroda != 0) return;
  if (Aktiv_Shtab_Gorod >= 2) {
    // The division standing here takes the tap as its own; a marker put here opens the city.
    w.each<ob_Vibor_Goroda>([](ob_Vibor_Goroda& m) { m.Aktiv_D = 2; });
    // The older markers were flagged before this one is created, so the new one is left untouched.
    w.create<ob_Vibor_Goroda>(x, y);
    return;
  }
  if (w.count<ob_Vibor_Goroda>() > 0 || w.count<ob_Kontakt_Gorord>() > 0) return;
  bar->Aktiv_M = sm::kPageCity;
  w.create<ob_Kontakt_Gorord>(x, y);
}

// The sign has one fixed place under the city, whichever slot asks for it, so several buildings
// short of workers still show as one.
void ob_Osn_Gorod::skr_raboch(Canvas& c, int type, int workers) const {
  if (cities::takes_workers(type) && workers < cities::kMaxWorkers)
    c.draw_sprite(spr(art::kWorkersWanted), 0, x, y + 65);
}

void ob_Osn_Gorod::on_draw(Canvas& c) {
  auto draw_slot = [&](int n) {
    if (ob_Stroiki_ris[n] >= 0)
      c.draw_sprite_ext(ob_Stroiki_ris[n], 0, x + cities::kSlotX[n], y + cities::kSlotY[n], raz_ZD,
                        raz_ZD, 0, c_white, 1);
  };
  // Back to front; a division standing in the city is drawn between slot 2 and slot 4.
  for (int n : {6, 2}) draw_slot(n);
  draw_division(c);
  for (int n : {4, 3, 1, 5}) draw_slot(n);
  bool building = false;
  // Looks at the countryside slots too, so work outside the city also replaces the row of free
  // people with the building sign.
  for (int n : cities::kSlotNumbers) building = building || slot[n].Aktiv_Stroika == 1;
  if (building) {
    c.draw_sprite(spr(art::kBuildSign), 0, x + 70, y);
    if (taim_str_kletka > 0) {
      c.set_font(Text_15_M);
      c.set_halign(fa_center);
      c.set_valign(fa_middle);
      skr_Draw_Text(c, x + 70, y - 10, std::to_string(taim_str_kletka), c_white, c_black);
      c.set_halign(fa_left);
      c.set_valign(fa_top);
    }
  } else {
    const int figure = spr(art::kFreePerson);
    // One to three free people are shown as that many figures; from the fourth on, three figures
    // and a plus.
    for (int k = 0; k < 3 && k < Ludi_Dost; ++k) c.draw_sprite(figure, 0, x + 28 + 18 * k, y);
    if (Ludi_Dost > 3) c.draw_sprite(spr(art::kPlus), 1, x + 87, y);
  }
  // The ten slots that have a cell in the construction screen; 10 and 13 have none.
  for (int n : {1, 2, 3, 4, 5, 6, 11, 12, 14, 15})
    skr_raboch(c, slot[n].kletka, slot[n].ludi_kletka);
}

void ob_Osn_Gorod::draw_division(Canvas& c) const {
  if (Aktiv_Shtab_Gorod == 0) return;
  // The sign is all the player sees of the division standing here: it is the division's to tap.
  const int city_owner = c.tap_owner();
  // The owner is changed for the sign alone and put back afterwards, because on_draw goes on to
  // draw the front buildings, whose taps belong to the city.
  if (const ob_Osn_Shtab* d = division_here()) c.set_tap_owner(d->id());
  draw_division_sign(c);
  c.set_tap_owner(city_owner);
}

void ob_Osn_Gorod::draw_division_sign(Canvas& c) const {
  // A division that is building or upgrading shows the army icon; otherwise its piece is drawn, if
  // it has a picture number. The nation badge below comes with either.
  if (Aktiv_Stroika_Div > 0 || Aktiv_Apgreid > 0)
    c.draw_sprite_ext(spr(battle_control::art::kIconArmy), 0, x + cities::kHqX, y + cities::kHqY,
                      cities::kArmyIconScale, cities::kArmyIconScale, 0, c_white, 1);
  const auto* loader = world().first<ob_Osn_Zagr_Sxvatka>();
  if (Aktiv_Stroika_Div == 0 && Aktiv_Apgreid == 0 && Izobr_Sch > 0) {
    // The piece in three layers as on the map, its paint in the player's colour.
    const divisions::art::Sprites s = divisions::art::sprites();
    const int frame = divisions::art::piece_frame(Izobr_Sch);
    // White leaves the paint layer untinted when there is no loader or its nation is not valid.
    const int paint = loader && shell::valid_nation(loader->storona_1)
                          ? shell::kNationStyle[loader->storona_1].colour_a
                          : c_white;
    const double px = x + cities::kHqX, py = y + cities::kHqY, k = cities::kHqScale;
    c.draw_sprite_ext(s.piece, frame, px, py, k, k, 0, c_white, 1);
    c.draw_sprite_ext(s.piece_paint, frame, px, py, k, k, 0, paint, 1);
    c.draw_sprite_ext(s.piece_mark, frame, px, py, k, k, 0, c_white, 1);
  }
  if (!loader) return;
  c.draw_sprite(spr(art::kNationSector), 0, x + cities::kHqX, y + cities::kSectorY);
  // Nations 1 to 5 use badge frames 0 to 4; for others the sector stays without a badge.
  if (loader->storona_1 >= 1 && loader->storona_1 <= 5)
    c.draw_sprite(spr(art::kNationBadges), loader->storona_1 - 1, x + cities::kHqX,
                  y + cities::kSectorY);
}

void ob_Osn_Gorod::on_load() {
  Instance::on_load();
  // Keeps loaded worker counts within 0 to 5, the range that the free places and the worker signs
  // are reckoned from.
  for (cities::CitySlot& s : slot) bound(s.ludi_kletka, 0, 5);
}

void ob_Osn_Gorod::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Ludi_Vsego, Ludi_Dost, Ludi_Max, Ludi_Plus, Racion_Ludi, Prov_Per, Eda,
                  RDEda, Kof_ResEDA, Prom, RDProm, Kof_ResSTR, Armia, RDArmia, Kof_ResARM);
  STALVORN_FIELDS(a, Nauka, RDNauka, Kof_ResNAU, Rab_Kazar, Rab_Zavod, Rab_Nauch, Rab_Zerno,
                  Rab_Miaso, Rab_Lesop, Rab_Chaxt, Rab_NeftD);
  STALVORN_FIELDS(a, Dox_Kazar, Dox_Kazar_OP, Dox_Zavod, Dox_Nauch, Dox_Zerno, Dox_Miaso, Dox_Lesop,
                  Dox_Chaxt, Dox_NeftD, Dox_NeftD_OP);
  cities::slot_fields(a, slot);
  STALVORN_FIELDS(a, razv_Goroda, taim_str_kletka, raz_ZD, konec_xoda, Aktiv_Stroi, blok_Goroda,
                  nomer_kl);
  STALVORN_FIELDS(a, Aktiv_Shtab_Gorod, Izobr_Sch, Aktiv_Stroika_Div, Aktiv_Apgreid, apgr_PP,
                  Aktiv_Apgreid_Div);
  static const char* const kPictures[7] = {"",
                                           "ob_Stroiki_ris_1",
                                           "ob_Stroiki_ris_2",
                                           "ob_Stroiki_ris_3",
                                           "ob_Stroiki_ris_4",
                                           "ob_Stroiki_ris_5",
                                           "ob_Stroiki_ris_6"};
  // Starts at 1 so that names and pictures share the slot's number; entry 0 is not used.
  for (int n = 1; n <= 6; ++n) a.sprite(kPictures[n], ob_Stroiki_ris[n]);
}

// ---- the countryside mark walker ----

namespace {
// The six neighbour centres in the order visited (y grows downward).
constexpr int kStepX[6] = {-105, 105, 210, 105, -105, -210};
// Read in pairs with kStepX: (-105, -140) is the upper left neighbour, then clockwise by way of
// (210, 0) on the right to (-210, 0) on the left.
constexpr int kStepY[6] = {-140, -140, 0, 140, 140, 0};
}  // namespace

void cities::send_walker(World& w, double x, double y, int type, int aktiv) {
  auto* walker = w.create<ob_Kontr_VnechStroi>(x, y);
  // Both must be set before the walker's first step, which destroys a walker whose aktiv is
  // neither 1 nor 2.
  walker->nomer = type;
  walker->aktiv = aktiv;
}

void ob_Kontr_VnechStroi::on_create() {
  // Keeps the city's centre, since x and y change with every move.
  xto = static_cast<int>(std::lround(x));
  yto = static_cast<int>(std::lround(y));
}

void ob_Kontr_VnechStroi::on_step() {
  // A finished walker is removed here, one step after on_step_end set aktiv to 10.
  if (aktiv == 10 || (aktiv != 1 && aktiv != 2)) {
    destroy();
    return;
  }
  // Reached after six moves without success; it also keeps prov_cikl within the two step tables.
  if (prov_cikl < 0 || prov_cikl >= 6) {
    destroy();  // no fitting grass around the city
    return;
  }
  // Each place is reckoned from the kept centre, not from the last one. For a city at (1000, 1000)
  // the first two are (895, 860) and (1105, 860), one a frame.
  x = xto + kStepX[prov_cikl];
  y = yto + kStepY[prov_cikl];
  ++prov_cikl;
}

void ob_Kontr_VnechStroi::on_step_end() {
  // The city's own hex is not examined: the search starts with the first move.
  if (prov_cikl == 0 || (aktiv != 1 && aktiv != 2)) return;
  ob_Terr_Trava_1* grass = nullptr;
  world().each<ob_Terr_Trava_1>([&](ob_Terr_Trava_1& t) {
    if (!grass && std::abs(t.x - x) < 20 && std::abs(t.y - y) < 20) grass = &t;
  });
  if (!grass) return;
  // A hex that already carries a mark is passed over, so neighbouring cities do not overwrite each
  // other's marks.
  if (aktiv == 1 && grass->stroika_N1 == 0) {
    grass->stroika_N1 = nomer;
    aktiv = 10;
  } else if (aktiv == 2 && grass->stroika_N1 == nomer) {
    grass->stroika_N1 = 0;
    aktiv = 10;
  }
}

void ob_Kontr_VnechStroi::fields(Archive& a) {
  Instance::fields(a);
  // The centre and prov_cikl are saved too, so a walker saved on its way goes on with the next
  // neighbour.
  STALVORN_FIELDS(a, nomer, aktiv, xto, yto, prov_cikl);
}
