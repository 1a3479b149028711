// The world-situation panel of the national map: who opens and closes it, what its lines say,
// and its MAP button to the campaign map.
#include "national_fixture.h"
#include "platform/assets.h"
#include "shell/settings.h"
#include "strategic_map/art.h"

namespace campaign_test {
namespace {

// Drives the world panel through taps on the national map's buttons, then reads back its text and
// the instances around it. The helpers look their instance up on each call, so they follow a test
// that replaces the game with h = game(); a pointer kept from before that would belong to the old
// world.
struct WorldPanel : NationalMap {
  ob_Kontr_World_Terr* panel() { return w().first<ob_Kontr_World_Terr>(); }
  ob_MM_World* world_button() { return w().first<ob_MM_World>(); }
  // A toggle: with the panel open the same tap closes it. A failed ASSERT here returns from this
  // helper alone, so callers check panel() or the instance count themselves.
  void open_by_world() { ASSERT_TRUE(tap(world_button())); }
  void english(bool on) { w().first<ob_Sistem>()->lang = on ? 1 : 0; }
};

TEST_F(WorldPanel, EndTurnBeforeTheFirstAttackOpensItWithNoTaskAndNoRestriction) {
  enter(2, 0);
  ASSERT_TRUE(tap(w().first<ob_MM_Konec_Xoda>()));
  h->frames(2);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(calendar()->Mes, 1) << "the turn did not end";
  EXPECT_EQ(h->count("ob_Osn_KonPer"), 1);
  EXPECT_EQ(h->count("ob_Osn_Kon_Otm"), 1);
  EXPECT_GT(bar()->Aktiv_Blok, 0) << "the buttons hold the map";
  EXPECT_EQ(world_button()->izobr, spr(strategic_map::art::kIconBack));
  EXPECT_EQ(panel()->line(1), "");
  EXPECT_EQ(panel()->line(4), "БЕЗ ОГРАНИЧЕНИЙ");
  english(true);
  EXPECT_EQ(panel()->line(4), "WITHOUT RESTRICTIONS");
  EXPECT_EQ(panel()->line(2), "Year Battle - " + std::to_string(schedule()->Data_Bitvi));
  // Never a second panel.
  bar()->Aktiv_Blok = 0;
  tap(w().first<ob_MM_Konec_Xoda>());
  open_by_world();
  h->frames(1);
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 0) << "WORLD closes the open one";
}

TEST_F(WorldPanel, LinesSayTheTaskTheDivisionsAndTheRestrictionInBothLanguages) {
  struct Case {
    int attacker, restriction, difficulty;
    const char *ru1, *en1, *ru3, *en3, *ru4, *en4;
  };
  // Attacker 1 prepares an attack and 2 a defense. The number of divisions follows the difficulty
  // up to 3 and stops there: difficulty 3 and 4 both give 3.
  const Case cases[] = {
      {1, 3, 2, "Подготовить Нападение", "To Prepare Attack", "Количество Дивизий - 2",
       "The Number Of Divisions - 2", "Дивизии Только Танковые", "Division Only Armored"},
      {2, 1, 1, "Подготовить Оборону", "To Prepare Defenses", "Количество Дивизий - 1",
       "The Number Of Divisions - 1", "Дивизии Только Пехотные", "Division Only Infantry"},
      {1, 4, 4, "Подготовить Нападение", "To Prepare Attack", "Количество Дивизий - 3",
       "The Number Of Divisions - 3", "Дивизии Только Ударные", "Division Only Shock"},
      {2, 2, 3, "Подготовить Оборону", "To Prepare Defenses", "Количество Дивизий - 3",
       "The Number Of Divisions - 3", "Дивизии Только Тыловые", "Division Only Rear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.en4);
    // A fresh game per row also puts the language back, so the Russian lines can be read first
    // each time.
    h = game();
    enter(c.difficulty, c.attacker, c.restriction);
    open_by_world();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->line(1), c.ru1);
    EXPECT_EQ(panel()->line(3), c.ru3);
    EXPECT_EQ(panel()->line(4), c.ru4);
    english(true);
    EXPECT_EQ(panel()->line(1), c.en1);
    EXPECT_EQ(panel()->line(3), c.en3);
    EXPECT_EQ(panel()->line(4), c.en4);
  }
}

TEST_F(WorldPanel, MapActsOnThePressAndTheMapKeepsThePanelForTheWayBack) {
  enter(2, 0);
  open_by_world();
  auto* map = w().first<ob_Osn_KonPer>();
  // Instances stand in room coordinates and the pointer in screen coordinates, hence the view's
  // origin is taken off. The room is checked before the release, which proves that the press alone
  // changes it.
  h->press(map->x - w().view.x, map->y - w().view.y);
  EXPECT_EQ(w().room(), "rm_Kamp_GK");
  h->release(0, 0);
  // A choice on the campaign map, then back through its Back button.
  record->Igrok_Atak = 1;
  record->Ogran_Klassa_GK = 3;
  ASSERT_TRUE(h->room(kNationalMap));
  // No button is tapped after the return, so the panel counted next came back by itself. Its lines
  // must follow the values just written to the record, not those it was opened with.
  h->frames(1);
  ASSERT_EQ(h->count("ob_Kontr_World_Terr"), 1);
  EXPECT_EQ(panel()->line(1), "Подготовить Нападение");
  EXPECT_EQ(panel()->line(4), "Дивизии Только Танковые");
}

// MAP where layers are painted apart (as on a graphics card): the pieces of the sea and the land
// the campaign map's first frame shows are painted before that frame, and show what painting
// them in the frame shows.
TEST_F(WorldPanel, MapsPiecesPaintedBeforeTheCampaignMapsFirstFrameShowWhatThatFrameWouldPaint) {
  struct Entry {
    std::vector<uint32_t> first;
    int taken = 0;  // pieces taken as painted ahead
  };
  auto open_campaign_map = [&](bool ahead) {
    h = game();
    enter(2, 0);
    Canvas& c = h->game().canvas();
    c.set_raster(true);
    c.set_layers_apart(true);
    c.set_layers_ahead(ahead);
    open_by_world();
    auto* map = w().first<ob_Osn_KonPer>();
    h->press(map->x - w().view.x, map->y - w().view.y);  // the room changes as the frame ends
    EXPECT_EQ(w().room(), "rm_Kamp_GK");
    // The counter runs on through the game. Reading it before the release frame leaves in the
    // difference just the pieces taken in the campaign map's first frame.
    const int taken = c.layers_taken_ahead();
    h->release(0, 0);
    Entry e{h->screen_pixels(), c.layers_taken_ahead() - taken};
    c.set_layers_apart(false);
    c.set_raster(false);
    return e;
  };
  const Entry there = open_campaign_map(false), ahead = open_campaign_map(true);
  // These checks keep the comparison from passing for nothing: one run takes no piece ahead, the
  // other at least one, and two empty pictures would also compare equal.
  EXPECT_EQ(there.taken, 0);
  EXPECT_GT(ahead.taken, 0);
  ASSERT_FALSE(there.first.empty());
  EXPECT_TRUE(ahead.first == there.first) << "pixel for pixel";
}

TEST_F(WorldPanel, WorldAndBackCloseItAlikeAndBackActsOnTheRelease) {
  for (const bool by_back : {false, true}) {
    SCOPED_TRACE(by_back ? "BACK" : "WORLD");
    h = game();
    enter(2, 1);
    open_by_world();
    h->frames(3);
    if (by_back) {
      auto* back = w().first<ob_Osn_Kon_Otm>();
      const double bx = back->x - w().view.x, by = back->y - w().view.y;
      h->press(bx, by);
      h->frames(2);
      EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 1) << "not on the press";
      h->release(bx, by);
    } else {
      open_by_world();
    }
    h->frames(1);
    EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 0);
    EXPECT_EQ(h->count("ob_Osn_KonPer"), 0);
    EXPECT_EQ(h->count("ob_Osn_Kon_Otm"), 0);
    EXPECT_EQ(world_button()->izobr, spr(strategic_map::art::kIconWorld));
    // The panel and its buttons are gone after one frame, but the map's lock may take up to three
    // more to fall back to 0.
    h->frames(3);
    EXPECT_EQ(bar()->Aktiv_Blok, 0);
  }
}

}  // namespace
}  // namespace campaign_test
