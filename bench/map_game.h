#pragma once
// What the map benches share: a running global-map game on a battle map, divisions set down on
// its hexes, and side 1 handing its turn over through the End Turn button as a player does.
#include <string>

#include "divisions/autobattle.h"
#include "divisions/division.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/structures.h"
#include "tests/harness.h"

namespace bench_map {

using namespace stalvorn;

// A global-map game entering `room` with side 1 to move and attacking; the first frame has run.
inline ob_Parametri_Games_Sxvatka* enter_map(Harness& h, const std::string& room) {
  auto* record = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  record->SXVATKA = 0;
  record->Slog = 2;
  record->Igrok = 1;
  record->Igrok_Atak = 1;
  record->Epoxa = 1;
  record->Aktiv_Perexod = 0;
  if (!h.room(room)) return nullptr;
  h.frames(1);
  return record;
}

// A division of `owner` past its start on hex (col, row), with one point to move, its attack
// and `groups` groups of three riflemen.
inline ob_Osn_Shtab* division(World& w, int owner, int col, int row, int groups = 3) {
  auto* d = static_cast<ob_Osn_Shtab*>(
      w.create("ob_Osn_Div_Pex", strategic_map::hex_x(col, row), strategic_map::hex_y(row)));
  d->Start = divisions::kStartIdle;
  d->Igrok = owner;
  d->Skor_Sch = 1;
  d->Aktiv_Ataka = 1;
  d->Cvet_Rassi_1 = owner == 1 ? 987135 : 9406556;
  d->Cvet_Rassi_2 = owner == 1 ? 4233439 : 5460819;
  for (int k = 0; k < groups && k < 4; ++k) {
    divisions::UnitSlot& g = d->N[k];
    g.Klass = 1;
    g.Name_Un_Ru = "Стрелки";
    g.Name_Un_En = "Riflemen";
    g.Atak = 3;
    g.Vistr = 1;
    g.HP = 6;
    g.Kollich = g.Kollich_max = 3;
    g.Vess = 90;
    g.opit = 40;
  }
  d->Max_Vess = 90 * groups;
  return d;
}

// Side 1 may act: nothing locks the map, no auto-battle runs, no loot flies.
inline bool players_turn(World& w) {
  const auto* bar = w.first<ob_MM_obnovit>();
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  return bar && record && record->Igrok == 1 && bar->Aktiv_Blok == 0 &&
         w.count<ob_Osn_Avtoboi>() == 0 && w.count<ob_Vzit_Ress>() == 0;
}

// The map is over: its victory or defeat is shown, or the game has left it.
inline bool map_ended(World& w) {
  if (!w.room().starts_with("Map_")) return true;
  bool shown = false;
  w.each<ob_Pobeda_VGK>([&](ob_Pobeda_VGK& b) { shown = shown || b.Aktiv_P == 1; });
  return shown;
}

// Taps End Turn where it stands on the screen.
inline bool end_turn(Harness& h) {
  auto* b = h.world().first<ob_MM_Konec_Xoda>();
  if (!b || b->x == strategic_map::kOffScreen) return false;
  h.tap(b->x - h.world().view.x, b->y - h.world().view.y);
  return true;
}

}  // namespace bench_map
