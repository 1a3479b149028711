#pragma once
// What the campaign map tests share: the whole game and a running global-map game entered on the
// campaign map.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/register.h"
#include "campaign/battle_result.h"
#include "campaign/campaign_result.h"
#include "campaign/map_room.h"
#include "campaign/territories.h"
#include "campaign/tutorial.h"
#include "divisions/division.h"
#include "platform/assets.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "shell/settings.h"
#include "strategic_map/loaders.h"
#include "tests/harness.h"

namespace campaign_test {

using namespace stalvorn;

inline std::unique_ptr<Harness> game(uint64_t seed = 1) {
  HarnessOptions o;
  o.seed = seed;
  return std::make_unique<Harness>(o);
}

// A running global-map game of the player's nation with the slots' teams (slot 1 is always 1),
// filled as the national map publishes them.
inline ob_Parametri_Games_Sxvatka* start_game(Harness& h, int nation,
                                              std::array<int, 5> teams = {1, 1, 1, 2, 2},
                                              int dictator = 0) {
  auto* r = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  r->SXVATKA = 0;
  r->Slog = 1;
  r->Diktator = dictator;
  r->Igrok = 1;
  r->Aktiv_Perexod = 0;
  r->rasch_Slot = 0;  // the teams below stand as drawn
  r->Koord_Map = 100 + nation;
  const std::array<strategic_map::SlotStyle, 5> s = strategic_map::slot_styles(nation);
  int* nations[5] = {&r->storona_1, &r->storona_2, &r->storona_3, &r->storona_4, &r->storona_5};
  int* team[5] = {&r->Game_1, &r->Game_2, &r->Game_3, &r->Game_4, &r->Game_5};
  int* colour[5] = {&r->Cvet_Rassi_1a, &r->Cvet_Rassi_2a, &r->Cvet_Rassi_3a, &r->Cvet_Rassi_4a,
                    &r->Cvet_Rassi_5a};
  int* flag[5] = {&r->F_Ig_1_B, &r->F_Ig_2_B, &r->F_Ig_3_B, &r->F_Ig_4_B, &r->F_Ig_5_B};
  for (size_t k = 0; k < 5; ++k) {
    *nations[k] = s[k].nation;
    *team[k] = teams[k];
    *colour[k] = s[k].colour_a;
    *flag[k] = s[k].big_flag;
  }
  return r;
}

// The game entered on the campaign map, its first frame run.
inline void enter_campaign_map(Harness& h) {
  EXPECT_TRUE(h.room("rm_Kamp_GK"));
  h.frames(1);
}

template <class T>
T* territory(Harness& h) {
  return h.world().first<T>();
}

inline ob_Osn_Terr_GK* territory_named(Harness& h, const std::string& type) {
  return dynamic_cast<ob_Osn_Terr_GK*>(h.first(type));
}

inline AI_GK* turn(Harness& h) { return h.world().first<AI_GK>(); }

// Taps a territory at its centre, in view coordinates.
inline void tap_territory(Harness& h, const ob_Osn_Terr_GK& t) {
  h.tap(t.x - h.world().view.x, t.y - h.world().view.y);
}

}  // namespace campaign_test
