// Screens of the city page and the calendar, written into the build directory to be looked at,
// in Russian and in English; each also checks what it shows.
#include "divisions/slots.h"
#include "map_fixture.h"
#include "tests/divisions/ready_division.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

bool shows(Harness& h, const std::string& text) {
  h.record(true);
  h.frames(1);
  h.record(false);
  for (const DrawCall& t : h.game().canvas().texts())
    if (t.what == text) return true;
  return false;
}

TEST(MapScreens, ReinforcePricesAndRefusal) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "karta_Kampain_GK_Franc");
  // A city of the player's with a division of weight 425 in it: at upgrade level 2 its upgrade
  // costs eight tenths, 340.
  auto* city = h->world().create<ob_Gorod_Ig1>(sm::hex_x(4, 4), sm::hex_y(4));
  division_test::set_down(h->world(), city->x, city->y, {.points = 0, .weight = 425});
  hub(*h)->Aktiv_M = sm::kPageCity;
  h->world().create<ob_Kontakt_Gorord>(city->x, city->y);
  h->frames(2);
  EXPECT_TRUE(shows(*h, "340"));
  EXPECT_TRUE(h->shot("map_reinforce_prices_ru.png"));
  h->world().first<ob_MM_Stroit>()->Stroi_Ig_1 = 100;
  ASSERT_TRUE(tap<ob_MM_Apgr_Div>(*h));
  EXPECT_FALSE(shows(*h, "340")) << "the red flash hides the prices";
  h->world().first<ob_Sistem>()->lang = 1;
  EXPECT_TRUE(h->shot("map_reinforce_refused_en.png"));
}

TEST(MapScreens, CalendarCountsDownToTheBattleYear) {
  DataDir d;
  auto h = game(d);
  auto* record = enter_map(*h, "karta_Kampain_GK_USSA");
  record->Igrok_Atak = 1;
  ASSERT_TRUE(h->set("ob_Osn_GK_Miss", "Data_Bitvi", "1910"));
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
  h->frames(3);
  EXPECT_TRUE(shows(*h, "+"));
  EXPECT_TRUE(shows(*h, "1910"));
  EXPECT_TRUE(h->shot("map_calendar_far_ru.png"));
  auto* calendar = h->world().first<ob_MM_Vremia_Game>();
  calendar->God = 1909;
  calendar->Mes = 1;
  calendar->Xodov_Ostalos = 4;
  ASSERT_TRUE(tap<ob_MM_Konec_Xoda>(*h));
  h->frames(2);
  EXPECT_TRUE(shows(*h, "3"));
  h->world().first<ob_Sistem>()->lang = 1;
  EXPECT_TRUE(h->shot("map_calendar_saved_zoom_en.png"));
}

}  // namespace
}  // namespace map_test
