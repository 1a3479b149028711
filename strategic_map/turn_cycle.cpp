// End Turn, the hand-over of the turn between the sides and the calendar of the national map.
#include <algorithm>
#include <string>

#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "strategic_map/art.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/economy.h"
#include "strategic_map/later.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace art = strategic_map::art;
namespace later = strategic_map::later;

namespace {

ob_MM_obnovit* hub(const World& w) { return w.first<ob_MM_obnovit>(); }

constexpr int kFlipFrames = 18;
constexpr int kAutosaveTurnsLeft = 4;

void cities_end_turn(World& w) { later::Gorod_konec_xoda.set_all(w, 1); }
void structures_end_turn(World& w) {
  w.each<ob_Osn_Vnech_Stroi>([](ob_Osn_Vnech_Stroi& s) { s.konec_xoda = 1; });
}
void divisions_change_turn(World& w) { later::Perez_Xoda.set_all(w, 1); }
void show_incomes(World& w) {
  w.each<ob_MM_Stroit>([](ob_MM_Stroit& o) { o.Aktiv_SD = 1; });
  w.each<ob_MM_Nauka>([](ob_MM_Nauka& o) { o.Aktiv_SD = 1; });
  w.each<ob_MM_Naim_Div>([](ob_MM_Naim_Div& o) { o.Aktiv_SD = 1; });
}
void advance_calendar(World& w) {
  w.each<ob_MM_Vremia_Game>([](ob_MM_Vremia_Game& c) { c.Taimer_Xodov = 1; });
}

// What every End Turn does first: nothing stays selected or marked, the last incomes restart.
void common_end_of_turn(World& w) {
  later::Shtab_Aktiv.set_all(w, 0);
  later::Aktiv_GO.set_all(w, 0);
  later::Shtab_Aktiv_At.set_all(w, 0);
  later::Isp_Skor_Sch.set_all(w, 0);
  sm::remove_markers_and_choosers(w);
  w.each<ob_MM_Stroit>([](ob_MM_Stroit& o) { o.Stroik_Dox_1 = 0, o.Aktiv_SD = 0; });
  w.each<ob_MM_Nauka>([](ob_MM_Nauka& o) { o.Stroik_Dox_1 = 0, o.Aktiv_SD = 0; });
  w.each<ob_MM_Naim_Div>([](ob_MM_Naim_Div& o) { o.Stroik_Dox_1 = 0, o.Aktiv_SD = 0; });
}

void disarm_delete(World& w) {
  w.each<ob_MM_Udalit_Div>([](ob_MM_Udalit_Div& d) { d.Aktiv_TD = 0; });
}

}  // namespace

namespace strategic_map {

// skr_pered_xod_AI: hands the turn on while the End Turn button is armed.
void pass_turn(World& w, ob_MM_Konec_Xoda& button) {
  auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  if (record->Igrok == 1 && button.Aktivaror_XODA == 1) {
    // A computer player leaving the map (its side beaten, WORLD armed) plays no more turns,
    // though it is only removed in its next update.
    ob_AI_Game_2* ai = w.first<ob_AI_Game_2>();
    if (ai && ai->Aktiv_DAI == 2) ai = nullptr;
    if (ai) {
      button.Aktivaror_XODA = 0;
      record->Igrok = 2;
      ai->Xod_AI = 1;
      cities_end_turn(w);
      structures_end_turn(w);
      divisions_change_turn(w);
      w.each<ob_Vzit_Ress>([](ob_Vzit_Ress& p) { p.Stop_G = 1; });
    } else {
      record->Igrok = 2;  // no one plays side 2: straight back to side 1 below
    }
  }
  if (record->Igrok == 2 && button.Aktivaror_XODA == 1) {
    button.Aktivaror_XODA = 0;
    record->Igrok = 1;
    cities_end_turn(w);
    show_incomes(w);
    divisions_change_turn(w);
    if (auto* bar = w.first<ob_MM_Procent_Pobedi>()) {
      bar->Max_Vess_G1 = bar->Max_Vess_G2 = 0;
      later::Shtab_Proc_Pob.set_all(w, 1);
    }
    structures_end_turn(w);
    advance_calendar(w);
  }
}

// Two humans: each End Turn hands the turn to the other; the calendar moves after side 2.
void pass_turn_between_humans(World& w) {
  auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  const bool second_ended = record->Igrok == 2;
  if (!second_ended) show_incomes(w);
  record->Igrok = second_ended ? 1 : 2;
  cities_end_turn(w);
  divisions_change_turn(w);
  structures_end_turn(w);
  if (second_ended) advance_calendar(w);
}

}  // namespace strategic_map

namespace {

void hand_over(World& w, ob_MM_Konec_Xoda& button) {
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  if (record && record->Dva_Pleir == 1) {
    sm::pass_turn_between_humans(w);
    return;
  }
  button.Aktivaror_XODA = 1;
  sm::pass_turn(w, button);
}

}  // namespace

void ob_MM_Konec_Xoda::start_flip() {
  Akti_Animation = 1;
  chag_Oborot = 0;
  taim_oborot = 1;
}

void ob_MM_Konec_Xoda::released() {
  World& w = world();
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  if (record->Igrok_Atak == 0) {
    // No attack chosen yet: the world panel instead of the turn's end, once.
    if (later::ob_Kontr_World_Terr.count(w) > 0 || !lock_free()) return;
    sm::remove_markers_and_choosers(w);
    if (later::ob_Kontr_World_Terr.create(w, 0, 0))
      if (auto* world_button = w.first<ob_MM_World>()) world_button->izobr = spr(art::kIconBack);
    return;
  }
  if (!lock_free()) return;
  disarm_delete(w);
  if (auto* calendar = w.first<ob_MM_Vremia_Game>()) {
    // A year before the battle the game is saved as it stands before this turn ends.
    if (calendar->Xodov_Ostalos == kAutosaveTurnsLeft) {
      calendar->tt_tx = 100;
      sm::write_autosave_later(w);
    } else {
      calendar->tt_tx = 0;
    }
  }
  start_flip();
  common_end_of_turn(w);
  hand_over(w, *this);
}

void ob_MM_Konec_Xoda::on_step() {
  ob_Osnova_Menu_Map::on_step();
  World& w = world();
  if (Akti_Animation == 1) {
    taim_oborot -= 0.11;
    if (++chag_Oborot >= kFlipFrames) {
      taim_oborot = 1;
      chag_Oborot = 0;
      Akti_Animation = 0;
    }
  }
  // The computer's End Turn waits for the lock.
  const ob_MM_obnovit* h = hub(w);
  if (Signal_AI == 1 && h && h->Aktiv_Blok == 0) {
    disarm_delete(w);
    start_flip();
    common_end_of_turn(w);
    hand_over(w, *this);
    Signal_AI = 0;
  }
}

void ob_MM_Konec_Xoda::draw_icon(Canvas& c, double sx, double sy) {
  if (izobr >= 0) c.draw_sprite_ext(izobr, 0, sx, sy, taim_oborot, 1, 0, c_white, 1);
}

// ---- the calendar ----

void ob_MM_Vremia_Game::on_step() {
  ob_Osnova_Menu_Map::on_step();
  const ob_MM_obnovit* h = hub(world());
  // Requests and pending months wait while another page is shown.
  if (!h || h->Aktiv_M != sm::kPageMain) return;
  if (Taimer_Xodov == 1) {
    Den = world().irandom_range(1, 30);
    Plus_Mes += 3;
    Taimer_Xodov = 0;
    const int battle_year = later::Data_Bitvi.get(world(), 0);
    if (battle_year > 0) Xodov_Ostalos = sm::turns_left(battle_year, God, Mes);
  }
  if (Plus_Mes > 0) {
    ++Mes;
    --Plus_Mes;
  }
  if (Mes > 12) {
    ++God;
    Mes = 1;
  }
  if (tt_tx > 7)
    tt_tx -= 4;
  else
    tt_tx = 0;
}
