#pragma once
// A running global-map game entered on the USSR's national map, for the world panel and the
// battle page.
#include "campaign/battle_page.h"
#include "campaign/world_panel.h"
#include "campaign_fixture.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"

namespace campaign_test {

inline constexpr const char* kNationalMap = "karta_Kampain_GK_SSSR";

struct NationalMap : ::testing::Test {
  std::unique_ptr<Harness> h = game();
  ob_Parametri_Games_Sxvatka* record = nullptr;

  void enter(int difficulty = 2, int attacker = 1, int restriction = 0) {
    record = start_game(*h, 1);
    record->Slog = difficulty;
    record->Epoxa = 1;
    record->Igrok_Atak = attacker;
    record->Ogran_Klassa_GK = restriction;
    ASSERT_TRUE(h->room(kNationalMap));
    h->frames(1);
  }
  World& w() { return h->world(); }
  ob_MM_obnovit* bar() { return w().first<ob_MM_obnovit>(); }
  ob_MM_Vremia_Game* calendar() { return w().first<ob_MM_Vremia_Game>(); }
  ob_Osn_GK_Miss* schedule() { return w().first<ob_Osn_GK_Miss>(); }
  ob_Miss_Vstup_V_Boi* button() { return w().first<ob_Miss_Vstup_V_Boi>(); }
  template <class Slot>
  Slot* slot() {
    return w().first<Slot>();
  }
  // Taps an instance where it stands on the screen; false when it is off the view.
  bool tap(Instance* i) {
    if (!i || i->x < w().view.x || i->y < w().view.y) return false;
    h->tap(i->x - w().view.x, i->y - w().view.y);
    return true;
  }
  // The calendar at the battle year: the page opens in that frame.
  void reach_battle_year() {
    calendar()->God = schedule()->Data_Bitvi;
    h->frames(2);
  }
};

}  // namespace campaign_test
