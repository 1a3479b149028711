// The hand-off of divisions: the transfer to a battle map, the attack roles, the deployment into
// the tactical battle's cards and battle HQs, the read-back of the survivors and experience, and
// the return to the battle map.
#include "divisions/handoff.h"

#include <cmath>

#include "battle/cards.h"
#include "battle/units.h"
#include "battle_control/statistics.h"
#include "battle_control/turn_state.h"
#include "divisions/art.h"
#include "divisions/division.h"
#include "divisions/later.h"
#include "divisions/markers.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "strategic_map/later.h"

using namespace stalvorn;
namespace dv = divisions;
namespace later = divisions::later;
namespace map_later = strategic_map::later;

namespace {

constexpr int kTriggerFrames = 4;  // the room changes in the trigger's fourth frame

void clear_attack_request(World& w) {
  w.each<ob_Osn_Shtab>([](ob_Osn_Shtab& d) { d.Aktiv_ATAKA = 0; });
}

// Card k (1 to 5) of a side: 1 the attacker's, 2 the defender's.
battle::ob_Osn_Ikon_Vigruzki* card(World& w, int side, int k) {
  battle::ob_Osn_Ikon_Vigruzki* found = nullptr;
  w.each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& c) {
    // The side decides which of the two numbers is compared, and the card must also report that
    // side itself. The first match wins; without one the result is null, which deploy and
    // read_back both handle.
    if (!found && (side == 1 ? c.iden_At : c.iden_Ob) == k && c.side() == side) found = &c;
  });
  return found;
}

}  // namespace

// ---- room trigger ----

void ob_Perexod_ZB::on_create() {
  mask_index = spr(dv::art::kMarkerMask);
  overlaps_with<ob_Osn_Shtab>();
}

void ob_Perexod_ZB::on_step() {
  World& w = world();
  if (overlap_types().empty()) overlaps_with<ob_Osn_Shtab>();
  if (Taimer < 5) ++Taimer;
  // The frames before the change give the overlap time to mark the division on this hex as the
  // defender.
  if (Taimer == kTriggerFrames) {
    // Persistent divisions carry their fields into the next room, so the request is cleared before
    // leaving.
    clear_attack_request(w);
    w.audio().unload_group(2);
    w.audio().load_group(1);
    destroy();
    w.goto_room("Zona_Boia");
  }
}

void ob_Perexod_ZB::on_overlap(Instance& other) {
  if (auto* d = dynamic_cast<ob_Osn_Shtab*>(&other)) {
    // The division under the trigger becomes the defender. Its position is stored because deploy
    // moves it to a parking place, and return_from_battle brings it back from these values.
    d->Aktiv_Ob = 1;
    d->xto_ZB = d->x;
    d->yto_ZB = d->y;
  }
}

void ob_Perexod_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taimer);
}

// ---- the division's share ----

void ob_Osn_Shtab::skr_Otprav_Voisk() {
  World& w = world();
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  const int zone = dv::arrival_zone(record ? record->Igrok_Atak : 0, Igrok);
  // Only a request is made here; transfer does the moving in a later step. Zone 0 requests no
  // transfer.
  if (zone != 0) {
    Zona_Pribit = zone;
    Aktiv_Perexod = 1;
  }
  Instance* button = later::ob_Miss_Vstup_V_Boi.first(w);
  const int place = later::Vstup_Mesto.get(button);
  // Places 1 to 4 map to indices 0 to 3. Setting the place back to 0 afterwards ends the wait,
  // since on_tap_released sends a division only while it is above 0.
  if (place >= 1 && place <= 4) {
    if (Instance* slot = later::ob_Miss_Div[place - 1].first(w)) {
      // The slot draws a picture: the kind's emblem, as the battle HQ shows it, not the kind
      // number the division keeps in Izobr_Sch.
      later::Div_Izobr_Sch[place - 1].set(slot, dv::art::kind_emblem(Bonus_Epoxi));
      later::Div_nomer_Anim[place - 1].set(slot, nomer_Anim);
      later::Div_Sila[place - 1].set(slot, Max_Vess);
      later::Div_Aktivator_Vibor[place - 1].set(slot, 0);
    }
    later::Vstup_Mesto.set(button, 0);
  }
}

void ob_Osn_Shtab::transfer() {
  World& w = world();
  // Persistence lets the division survive the change of room while it is parked off the map.
  // Perez_Xoda asks for a turn_reset, so that it gets its points if its side is to move.
  if (Aktiv_Perexod == 1) {
    persistent = true;
    x = xto = dv::kParkX;
    y = yto = dv::kParkY;
    Perez_Xoda = 1;
    Aktiv_Perexod = 2;
    return;
  }
  // Stage 2 lasts until a room with the landing point is entered, however many frames that takes.
  // The division then stops being persistent and belongs to that map; stage 3 matches no branch
  // and ends the transfer.
  if (Aktiv_Perexod == 2) {
    const stalvorn::LateType& zone =
        Zona_Pribit == 2 ? later::ob_Visad_Terr_2 : later::ob_Visad_Terr_1;
    if (Instance* point = zone.first(w)) {
      x = xto = point->x;
      y = yto = point->y;
      persistent = false;
      Aktiv_Perexod = 3;
    }
  }
}

void ob_Osn_Shtab::battle_roles() {
  World& w = world();
  // A role runs from 1 when taken through 2 after deploy to 3 after read_back. This function is
  // called only on a map, so a 3 here means that the division has come back from the battle room.
  if (Aktiv_At == 3 || Aktiv_Ob == 3) {
    return_from_battle();
    return;
  }
  if (Aktiv_At == 1 && Aktiv_ATAKA == 10) {
    // The auto-battle: this copy on the attacker's hex, the marker's on the defender's.
    Aktiv = 0;
    Skor_Sch = 0;
    Aktiv_Ataka = 0;
    later::ob_Osn_Avtoboi_B.create(w, x, y);
    clear_attack_request(w);
    Aktiv_At = 0;
    return;
  }
  // This battle is fought in another room, so the division stores its hex and becomes persistent.
  // Aktiv_At stays 1, which is what battle_room_steps looks for there.
  if (Aktiv_At == 1 && Aktiv_ATAKA == 1) {
    Aktiv = 0;
    Skor_Sch = 0;
    xto_ZB = x;
    yto_ZB = y;
    persistent = true;
    w.create<ob_Proverka_Fona>(x, y)->Igrok = 1;
    clear_attack_request(w);
    return;
  }
  if (Aktiv_Ob == 1 && Aktiv_ATAKA == 1) {
    xto_ZB = x;
    yto_ZB = y;
    persistent = true;
  }
}

void ob_Osn_Shtab::return_from_battle() {
  World& w = world();
  x = xto = xto_ZB;
  y = yto = yto_ZB;
  Start = dv::kStartEmptyCheck;
  persistent = false;
  const bool attacker = Aktiv_At == 3;
  int& experience = attacker ? Opit_AT : Opit_OB;
  // A set Ataka_D or Oborona_D starts the removal and halves the experience, rounding up: 5
  // becomes 3 and 1 stays 1.
  if ((attacker ? Ataka_D : Oborona_D) == 1) {
    Aktiv_D = 1;
    experience = (experience + 1) / 2;
  }
  // The statistics panel shows either side's experience; the human side's becomes science loot
  // of the battle, panel or not.
  if (experience > 0) {
    if (auto* panel = w.first<ob_Statist_Boia>())
      (attacker ? panel->Opit_AT : panel->Opit_OB) = experience;
    if (Igrok == 1)
      if (Instance* result = map_later::ob_Stat_Boia.first(w))
        map_later::Grab_Nauk.set(result, map_later::Grab_Nauk.get(result) + experience);
    experience = 0;
  }
  Ataka_D = Oborona_D = 0;
  // Both roles end here, or the return would run again in the next step. The recount is needed
  // because read_back has changed the groups.
  Aktiv_At = Aktiv_Ob = 0;
  Aktiv_Peresch_Vess = 1;
}

void ob_Osn_Shtab::battle_room_steps() {
  World& w = world();
  if (w.count<ob_IV_Obnovit>() == 0) return;
  // Waits for the side's HQ unit, which deploy colours. deploy moves the role on to 2, so it runs
  // once for each battle.
  if (Aktiv_At == 1 && w.count<ob_Osn_Unit_At_Schtab>() > 0) deploy(1);
  if (Aktiv_Ob == 1 && w.count<ob_Osn_Unit_Ob_Schtab>() > 0) deploy(2);
  const ob_FZB_7* end = w.count<ob_FZB_7>() == 1 ? w.first<ob_FZB_7>() : nullptr;
  if (end && end->Stop_Boi == 2) {
    if (Aktiv_At == 2) read_back(1);
    if (Aktiv_Ob == 2) read_back(2);
  }
}

void ob_Osn_Shtab::deploy(int side) {
  World& w = world();
  x = side == 1 ? dv::kAttackerParkX : dv::kDefenderParkX;
  y = dv::kBattleParkY;
  for (int k = 1; k <= dv::kSlotCount; ++k) {
    const dv::UnitSlot& g = N[k - 1];
    battle::ob_Osn_Ikon_Vigruzki* c = card(w, side, k);
    // Group k goes to card k, and read_back relies on the same numbering. An empty group or a
    // missing card is passed over.
    if (g.Klass <= 0 || !c) continue;
    c->Vernut_v = k;
    c->Klass = g.Klass;
    c->Arta = g.Arta;
    c->Name_Un_Ru = g.Name_Un_Ru;
    c->Name_Un_En = g.Name_Un_En;
    c->Atak = g.Atak;
    c->BB = g.BB;
    c->Vistr = g.Vistr;
    c->HP = g.HP;
    c->Bron = g.Bron;
    c->Skor = g.Skor;
    c->Kollich = g.Kollich;
    c->Cena = g.Cena;
    c->Vess = g.Vess;
    c->ris_Ob_Issledovania = g.ris_Ob_Issledovania;
    c->opit = g.opit;
    c->Skil_1 = g.Skil_1;
    c->Skil_2 = g.Skil_2;
  }
  if (BattleHqFields* hq = battle::battle_hq_fields(w, side)) {
    hq->Toplivo = hq->max_Toplivo = Toplivo;
    hq->Max_Vess = Max_Vess;
    hq->Flag = Flag_B;
    hq->Izobr_Sch = dv::art::kind_emblem(Bonus_Epoxi);
    hq->pp_AI = Igrok;
  }
  if (auto* u = side == 1 ? static_cast<Instance*>(w.first<ob_Osn_Unit_At_Schtab>())
                          : static_cast<Instance*>(w.first<ob_Osn_Unit_Ob_Schtab>())) {
    if (auto* unit = dynamic_cast<ob_Osn_Units*>(u)) {
      unit->Cvet_Rassi_1 = Cvet_Rassi_1;
      unit->Cvet_Rassi_2 = Cvet_Rassi_2;
    }
  }
  // A quick battle gets here without passing through battle_roles, so the attacker's points and
  // attack are cleared here too.
  if (side == 1) {
    Aktiv_Ataka = 0;
    Skor_Sch = 0;
    Aktiv_At = 2;
  } else {
    Aktiv_Ob = 2;
  }
}

void ob_Osn_Shtab::read_back(int side) {
  World& w = world();
  if (const auto* e = w.first<ob_FZB_5>())
    (side == 1 ? Opit_AT : Opit_OB) = side == 1 ? e->Opit_AT : e->Opit_OB;
  for (int k = 1; k <= dv::kSlotCount; ++k) {
    dv::UnitSlot& g = N[k - 1];
    const battle::ob_Osn_Ikon_Vigruzki* c = card(w, side, k);
    // Only the number of survivors comes back; the group's other values stay as they were. A group
    // of 6 whose card ends at 4 returns with 4, while a card at 0 or a missing card empties the
    // slot.
    if (c && c->Kollich > 0) {
      g.Kollich = c->Kollich;
    } else {
      g.Klass = 0;
      g.Kollich = 0;
    }
  }
  (side == 1 ? Aktiv_At : Aktiv_Ob) = 3;
}

void ob_Osn_Shtab::quick_battle_roles() {
  World& w = world();
  Instance* launcher = later::ob_Parametri_Bistr_Boi.first(w);
  if (!launcher) return;
  const int stage = later::Bistr_Start.get(launcher);
  // The launcher's stage is shared by all divisions. The first one of the side in regim_igri takes
  // the attack and moves the stage to 7, so no second one can take it.
  if (stage == 6 && Igrok == later::regim_igri.get(launcher)) {
    later::Bistr_Start.set(launcher, 7);
    Aktiv_At = 1;
    persistent = true;
    return;  // not the defender as well in the same frame
  }
  // The next division without the attacking role takes the defence, whatever its side. The test of
  // Aktiv_At keeps the attacker from taking it in a later frame, and stage 8 closes the choice.
  if (stage == 7 && Aktiv_At == 0) {
    Aktiv_Ob = 1;
    later::Bistr_Start.set(launcher, 8);
    persistent = true;
  }
}
