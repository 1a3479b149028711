#pragma once
// What the division tests share: the whole game on a battle map with a running global-map game,
// and divisions set down on its hexes with their groups already filled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "divisions/division.h"
#include "divisions/markers.h"
#include "shell/game_parameters.h"
#include "strategic_map/bar.h"
#include "strategic_map/map_objects.h"
#include "tests/divisions/ready_division.h"
#include "tests/harness.h"
#include "tests/strategic_map/map_fixture.h"

namespace division_test {

using namespace stalvorn;
namespace sm = strategic_map;

// Map_ZB_v1 around column 4 of row 4 (grass): forest to the left and upper left, grass on the
// other four sides.
constexpr const char* kMap = "Map_ZB_v1";
constexpr int kCol = 4, kRow = 4;

class OnMap : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(options);
    record = map_test::enter_map(*h, kMap, 1, 1);
    ASSERT_EQ(h->world().room(), kMap);
  }

  World& w() { return h->world(); }
  ob_MM_obnovit* hub() { return w().first<ob_MM_obnovit>(); }

  // A division of `kind` (1 to 4) past its start, standing on a hex, with `points` and its
  // attack right, and one group of three units weighing 90.
  ob_Osn_Shtab* division(int kind, int owner, int col, int row, int points = 1, int attack = 1) {
    static const char* const types[] = {"", "ob_Osn_Div_Pex", "ob_Osn_Div_Til", "ob_Osn_Div_Tank",
                                        "ob_Osn_Div_Udar"};
    ob_Osn_Shtab* d =
        set_down(w(), sm::hex_x(col, row), sm::hex_y(row),
                 {.type = types[kind], .owner = owner, .points = points, .attack = attack});
    d->Cvet_Rassi_1 = owner == 1 ? 987135 : 9406556;
    d->Cvet_Rassi_2 = owner == 1 ? 4233439 : 5460819;
    d->N[0].Name_Un_Ru = "Стрелки";
    d->N[0].Name_Un_En = "Riflemen";
    return d;
  }

  // Taps an instance where it stands on the screen.
  void tap(const Instance& i) { h->tap(i.x - w().view.x, i.y - w().view.y); }

  int markers() { return w().count<ob_Osn_Znach_G>(); }
  int attack_markers() { return w().count<ob_Osn_Znach_At>(); }

  HarnessOptions options;  // set before SetUp runs
  std::unique_ptr<Harness> h;
  ob_Parametri_Games_Sxvatka* record = nullptr;
};

}  // namespace division_test
