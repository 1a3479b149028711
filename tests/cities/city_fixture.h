#pragma once
// What the city tests share: the whole game on the USSR's national map in a running global-map
// game whose attack has been chosen, so that End Turn ends the turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cities/art.h"
#include "cities/city.h"
#include "cities/window.h"
#include "shell/game_parameters.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/terrain.h"
#include "tests/harness.h"

namespace city_test {

using namespace stalvorn;

struct NationalMap : ::testing::Test {
  std::unique_ptr<Harness> h = std::make_unique<Harness>();
  ob_Parametri_Games_Sxvatka* record = nullptr;

  void SetUp() override {
    record = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->SXVATKA = 0;
    record->Igrok = 1;
    record->Igrok_Atak = 1;
    record->Aktiv_Perexod = 0;
    ASSERT_TRUE(h->room("karta_Kampain_GK_SSSR"));
    h->frames(1);
    ASSERT_EQ(cities().size(), 3u);
  }

  World& w() { return h->world(); }
  std::vector<ob_Osn_Gorod*> cities() {
    std::vector<ob_Osn_Gorod*> out;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& g) { out.push_back(&g); });
    return out;
  }
  ob_Osn_Gorod* city(int k = 0) { return cities()[static_cast<size_t>(k)]; }
  // Only the first city pays: the others are given to nobody.
  ob_Osn_Gorod* only_paying_city() {
    for (size_t k = 1; k < cities().size(); ++k) cities()[k]->Igrok = 0;
    return city(0);
  }
  ob_MM_obnovit* bar() { return w().first<ob_MM_obnovit>(); }
  ob_MM_Stroit* industry() { return w().first<ob_MM_Stroit>(); }
  ob_MM_Naim_Div* army() { return w().first<ob_MM_Naim_Div>(); }
  ob_MM_Nauka* science() { return w().first<ob_MM_Nauka>(); }
  ob_Kontakt_Gorord* window() { return w().first<ob_Kontakt_Gorord>(); }

  // Taps what stands at room point (x, y), the view moved over it first.
  void tap_room(double x, double y) {
    w().view.x = std::max(0.0, x - 800);
    w().view.y = std::max(0.0, y - 450);
    h->tap(x - w().view.x, y - w().view.y);
  }
  // The player's End Turn, as a tap on its button; the cities work in the next frame.
  void end_turn() {
    auto* b = w().first<ob_MM_Konec_Xoda>();
    ASSERT_NE(b, nullptr);
    h->tap(b->x - w().view.x, b->y - w().view.y);
    h->frames(2);
  }
  void open(ob_Osn_Gorod* g) {
    tap_room(g->x, g->y);
    ASSERT_NE(window(), nullptr);
  }
  void close() {
    h->frames(1);  // the bar's buttons take their places on the page shown
    auto* back = w().first<ob_MM_NAZAD>();
    ASSERT_NE(back, nullptr);
    h->tap(back->x - w().view.x, back->y - w().view.y);
    h->frames(3);
    ASSERT_EQ(window(), nullptr);
  }
  ob_Terr_Trava_1* grass_at(double x, double y) {
    ob_Terr_Trava_1* found = nullptr;
    w().each<ob_Terr_Trava_1>([&](ob_Terr_Trava_1& t) {
      if (std::abs(t.x - x) < 1 && std::abs(t.y - y) < 1) found = &t;
    });
    return found;
  }
};

// The six neighbours of a hex in the order the countryside walker visits them.
inline constexpr int kAroundX[6] = {-105, 105, 210, 105, -105, -210};
inline constexpr int kAroundY[6] = {-140, -140, 0, 140, 140, 0};

}  // namespace city_test
