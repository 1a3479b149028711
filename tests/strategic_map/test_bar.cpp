// The map bar: its pages, its input lock and its navigation buttons, played by taps.
#include "map_fixture.h"
#include "platform/assets.h"
#include "shell/help_card.h"
#include "strategic_map/art.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

// Room names handed to `enter_map`: a national map, on which nearly all of these tests run, and a
// battle map, used only in the table of button positions.
constexpr const char* kNational = "karta_Kampain_GK_SSSR";
constexpr const char* kBattle = "Map_ZB_v4";

// A button counts as shown while its x differs from `kOffScreen`. A type with no instance also
// gives false, so a caller that expects a hidden button has to check separately that it exists.
bool shown(Harness& h, const std::string& type) {
  const Instance* i = h.first(type);
  return i && i->x != sm::kOffScreen;
}

// One game runs through all the pages in turn, with page and lock written straight into the hub,
// so only the hub's own step decides what the lock becomes.
TEST(Hub, HoldsTheLockOnTheFullScreenPagesAndOtherwiseLetsItRunOut) {
  struct Case {
    int page;
    bool held;
  };
  const Case cases[] = {{1, false}, {2, false},  {3, true},  {4, false},
                        {7, true},  {10, false}, {15, true}, {20, true}};
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    hub(*h)->Aktiv_M = c.page;
    // Cleared for each case: a page that holds the lock must raise it from 0 by itself, and a lock
    // left by the page before cannot pass for its own.
    hub(*h)->Aktiv_Blok = 0;
    h->frames(3);
    EXPECT_EQ(hub(*h)->Aktiv_Blok, c.held ? 1 : 0);
  }
  // A writer that stops raising the lock frees the map two frames later.
  hub(*h)->Aktiv_M = sm::kPageMain;
  // The last case left page 20 holding the lock. One frame on the main page comes first, so that
  // the 2 written next can only run down: 2, 1, 0.
  h->frames(1);
  hub(*h)->Aktiv_Blok = 2;
  h->frames(1);
  EXPECT_EQ(hub(*h)->Aktiv_Blok, 1);
  h->frames(1);
  EXPECT_EQ(hub(*h)->Aktiv_Blok, 0);
}

TEST(Bar, EachButtonStandsOnItsPagesAndOffScreenOtherwise) {
  // `shown` and `hidden` name only the types checked for that page; a button in neither list is
  // not tested there.
  struct Case {
    const char* room;
    int page;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const std::vector<Case> cases = {
      {kNational,
       1,
       {"ob_MM_obnovit", "ob_MM_Vremia_Game", "ob_MM_Stroit", "ob_MM_Nauka", "ob_MM_World",
        "ob_MM_Nastr_Div", "ob_MM_LvL_Div", "ob_MM_Menu", "ob_MM_Konec_Xoda"},
       {"ob_MM_Udalit_Div", "ob_MM_NAZAD", "ob_MM_Naim_Div", "ob_MM_Save"}},
      {kNational,
       2,
       {"ob_MM_obnovit", "ob_MM_Udalit_Div", "ob_MM_Menu"},
       {"ob_MM_Konec_Xoda", "ob_MM_World", "ob_MM_Nauka", "ob_MM_NAZAD"}},
      {kNational, 3, {"ob_MM_NAZAD"}, {"ob_MM_obnovit", "ob_MM_Menu", "ob_MM_Nastr_Div"}},
      {kNational,
       10,
       {"ob_MM_NAZAD", "ob_MM_Naim_Div", "ob_MM_Apgr_Div", "ob_MM_Destroi_STR"},
       {"ob_MM_obnovit", "ob_MM_Stroit"}},
      {kNational,
       15,
       {"ob_MM_NAZAD", "ob_MM_Save_Exit", "ob_MM_Save", "ob_MM_Load", "ob_MM_Sound",
        "ob_MM_Kacestvo", "ob_MM_Avtoboi"},
       {"ob_MM_Menu", "ob_MM_Load_ZB"}},
      {kNational, 20, {"ob_MM_Load_ZB"}, {"ob_MM_NAZAD", "ob_MM_Menu", "ob_MM_obnovit"}},
      {kNational, 0, {}, {"ob_MM_obnovit", "ob_MM_Menu", "ob_MM_Konec_Xoda", "ob_MM_NAZAD"}},
      {kBattle,
       1,
       {"ob_MM_obnovit", "ob_MM_Razg_Stroi", "ob_MM_Razg_Arm", "ob_MM_Razg_Nauk",
        "ob_MM_Procent_Pobedi", "ob_Pobeda_VGK", "ob_MM_Otstup_GK", "ob_MM_Menu",
        "ob_MM_Konec_Xoda"},
       {"ob_MM_Udalit_Div"}},
      {kBattle,
       2,
       {"ob_MM_obnovit", "ob_MM_Udalit_Div", "ob_MM_Menu", "ob_MM_Konec_Xoda",
        "ob_MM_Procent_Pobedi"},
       {"ob_Pobeda_VGK", "ob_MM_Razg_Arm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " page " + std::to_string(c.page));
    // Every case gets its own directory and game, because a map keeps its bar when it is
    // re-entered and a battle map writes an autosave on its first frame.
    DataDir d;
    auto h = game(d);
    enter_map(*h, c.room);
    hub(*h)->Aktiv_M = c.page;
    // The page was changed behind the buttons' backs; they need a frame to take their places for
    // it.
    h->frames(1);
    for (const char* t : c.shown) EXPECT_TRUE(shown(*h, t)) << t;
    for (const char* t : c.hidden) {
      // Without this, a misspelt or never created type would pass as hidden, since `shown` is
      // false for it too.
      ASSERT_NE(h->first(t), nullptr) << t;
      EXPECT_FALSE(shown(*h, t)) << t;
    }
  }
}

// A page button obeys two conditions, the lock at zero and side 1 to move. Each is broken alone
// before the tap that must succeed.
TEST(Bar, PageButtonsWaitForTheLockAndThePlayersTurn) {
  struct Case {
    const char* type;
    int page;
  };
  const Case cases[] = {{"ob_MM_Nastr_Div", 3}, {"ob_MM_LvL_Div", 7}, {"ob_MM_Menu", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    DataDir d;
    auto h = game(d);
    ob_Parametri_Games_Sxvatka* record = enter_map(*h, kNational);
    Instance* b = h->first(c.type);
    // The map opens on the player's city: the button stands where the view puts it.
    const double bx = b->x - h->world().view.x, by = b->y - h->world().view.y;
    // A division still walking keeps the lock up: the tap does nothing.
    for (int k = 0; k < 3; ++k) {
      // The lock runs down frame by frame, so it is raised again before every tap; set once, it
      // could be gone by a later one.
      hub(*h)->Aktiv_Blok = 3;
      h->tap(bx, by);
    }
    EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
    // The computer's side to move: nothing either.
    h->frames(3);
    // The three frames before this let the lock fall from 3 to 0, so the side to move is the only
    // thing left that can refuse the tap.
    record->Igrok = 2;
    h->tap(bx, by);
    EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
    // Once it stands, the next tap opens the page.
    record->Igrok = 1;
    h->tap(bx, by);
    EXPECT_EQ(hub(*h)->Aktiv_M, c.page);
  }
}

TEST(Bar, ArmyToggleSwitchesPagesAndIsInertInQuickBattlesAndOnTheCampaignMap) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  // A city chooser left open on the main page, there to be removed by the switch to the army page.
  h->world().create("ob_Vibor_Goroda", 400, 400);
  ASSERT_TRUE(tap<ob_MM_obnovit>(*h));
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageArmy);
  EXPECT_EQ(h->count("ob_Vibor_Goroda"), 0) << "the city choosers go";
  EXPECT_EQ(hub(*h)->Name_en, "BACK");
  EXPECT_EQ(hub(*h)->izobr, spr(sm::art::kIconBack));
  ASSERT_TRUE(tap<ob_MM_obnovit>(*h));
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
  h->frames(1);
  EXPECT_EQ(hub(*h)->Name_ru, "АРМИЯ");

  for (const char* blocker : {"ob_Parametri_Bistr_Boi", "ob_Osn_Terr_GK"}) {
    SCOPED_TRACE(blocker);
    Instance* b = h->world().create(blocker, -500, -500);
    h->frames(1);
    // Taps the slot by its screen position instead of through `tap<>`, which gives up without
    // tapping when the button is parked off screen.
    h->tap(sm::slot_x(6), sm::kRowY);
    EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
    b->destroy();
    // Lets the destroyed blocker go before the next is created, so that each is tested alone.
    h->frames(1);
  }
}

TEST(Bar, DeleteFiresOnlyWhenHeldThirtyOneFramesWhileArmed) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  h->world().create("Shtab_Stand_In", 500, 500);
  h->world().create("Shtab_Stand_In", 700, 500);
  hub(*h)->Aktiv_M = sm::kPageArmy;
  h->frames(1);
  auto* del = h->world().first<ob_MM_Udalit_Div>();
  const double x = del->x - h->world().view.x, y = del->y - h->world().view.y;
  auto requests = [&] {
    int n = 0;
    h->world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& s) { n += s.Prov_Aktiv_D == 2; });
    return n;
  };

  // Not armed (no division selected): holding does nothing.
  h->hold(x, y, 40);
  EXPECT_EQ(del->Taim_Sdat, 0);
  EXPECT_EQ(requests(), 0);

  // Armed, held 30 frames: short of the mark, and the count drains by 5 a frame.
  del->Aktiv_TD = 1;
  h->hold(x, y, 29);  // the press frame and 29 more held, then the release frame
  EXPECT_EQ(requests(), 0);
  // The count gains 5 for each held frame: 30 frames make 150, and the release frame already takes
  // 5 back. 150 is not yet enough; the 31st frame would pass it.
  EXPECT_EQ(del->Taim_Sdat, 145);
  h->frames(1);
  EXPECT_EQ(del->Taim_Sdat, 140);
  // Draining 140 at 5 a frame takes 28 frames; the rest show that the count stops at 0 and does
  // not go negative.
  h->frames(40);
  EXPECT_EQ(del->Taim_Sdat, 0);
  EXPECT_EQ(requests(), 0);

  // Held 31 frames: every division is asked to delete, and the count starts again.
  h->hold(x, y, 30);
  EXPECT_EQ(requests(), 2);
  EXPECT_EQ(del->Taim_Sdat, 0);
}

TEST(Bar, BackFromHiringKeepsTheCityWindowAndFromTheCityPageClosesIt) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  // A window open on one of the player's cities, with its construction screen and an offer.
  const Instance* city = h->world().first<ob_Gorod_Ig1>();
  ASSERT_NE(city, nullptr);
  hub(*h)->Aktiv_M = sm::kPageCity;
  // Placed exactly on the city's coordinates, which ties the window to that city; the ten
  // construction cells appear in the next frame.
  h->world().create("ob_Kontakt_Gorord", city->x, city->y);
  h->frames(1);
  ASSERT_EQ(h->count("ob_Osn_Stroi_Klet"), 10);
  h->world().create("ob_osn_stroim_obj", 600, 300);
  hub(*h)->Aktiv_M = sm::kPageHire;
  h->frames(2);
  ASSERT_TRUE(tap<ob_MM_NAZAD>(*h));
  h->frames(1);
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageCity);
  EXPECT_EQ(h->count("ob_Kontakt_Gorord"), 1);
  EXPECT_EQ(h->count("ob_Osn_Stroi_Klet"), 10);
  EXPECT_EQ(h->count("ob_osn_stroim_obj"), 0) << "the construction entry closes";

  // The second half goes on from the city page where the first BACK led. This table is one more
  // thing that closing the window must clear away.
  h->world().create<ob_Tabl_Parametri>(10, 10);
  ASSERT_TRUE(tap<ob_MM_NAZAD>(*h));
  h->frames(1);
  EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain);
  EXPECT_EQ(h->count("ob_Kontakt_Gorord"), 0);
  EXPECT_EQ(h->count("ob_Osn_Stroi_Klet"), 0);
  EXPECT_EQ(h->count("ob_Tabl_Parametri"), 0);

  // From the full-screen pages straight back to the main bar.
  for (int page : {sm::kPageTemplates, sm::kPageLevels, sm::kPageMenu}) {
    hub(*h)->Aktiv_M = page;
    // BACK has to come into view first: `tap<>` returns false for a button still off screen.
    h->frames(1);
    ASSERT_TRUE(tap<ob_MM_NAZAD>(*h)) << page;
    EXPECT_EQ(hub(*h)->Aktiv_M, sm::kPageMain) << page;
  }
}

TEST(Bar, DestroyArmsAndASecondTapDisarms) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  // The construction screen of a window open on one of the player's cities, and an offer.
  const Instance* city = h->world().first<ob_Gorod_Ig1>();
  ASSERT_NE(city, nullptr);
  hub(*h)->Aktiv_M = sm::kPageCity;
  h->world().create("ob_Kontakt_Gorord", city->x, city->y);
  h->frames(1);
  h->world().create("ob_osn_stroim_obj", 600, 300);
  h->frames(1);
  // Counts the construction cells marked for demolition. The tap is expected to switch all ten
  // together, on and then off.
  auto armed = [&] {
    int n = 0;
    h->world().each<ob_Osn_Stroi_Klet>([&](ob_Osn_Stroi_Klet& c) { n += c.Aktiv_Destroi == 1; });
    return n;
  };
  ASSERT_EQ(h->count("ob_Osn_Stroi_Klet"), 10);
  ASSERT_EQ(armed(), 0);
  ASSERT_TRUE(tap<ob_MM_Destroi_STR>(*h));
  h->frames(1);
  EXPECT_EQ(armed(), 10);
  EXPECT_EQ(h->count("ob_osn_stroim_obj"), 0);
  // Armed: the icon is drawn tinted red.
  h->record(true);
  h->frames(1);
  bool red = false;
  // If the icon is not drawn at all, `red` stays false and the test fails. Any colour other than
  // `c_white` counts as the tint.
  for (const DrawCall& call : h->game().canvas().calls())
    if (call.kind == DrawCall::Sprite && call.what == sm::art::kIconDestroy)
      red = call.colour != c_white;
  EXPECT_TRUE(red);
  h->record(false);
  ASSERT_TRUE(tap<ob_MM_Destroi_STR>(*h));
  h->frames(1);
  EXPECT_EQ(armed(), 0);
}

TEST(Bar, WorldOpensThePanelAndClosesItThoughThePanelHoldsTheLock) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  h->world().create("ob_Osn_Znach_G", 500, 500);
  h->world().create("ob_Osn_Znach_At", 700, 500);
  h->world().create("ob_Vibor_Goroda", 400, 400);
  // Held across both taps, so the icon is compared on the same button before and after the panel
  // closes.
  auto* world_button = h->world().first<ob_MM_World>();
  ASSERT_TRUE(tap<ob_MM_World>(*h));
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 1);
  EXPECT_EQ(h->world().first("ob_Kontr_World_Terr")->x, 0);
  // Counts cannot be negative, so a sum of 0 means that the move markers, attack markers and city
  // choosers are each gone.
  EXPECT_EQ(h->count("ob_Osn_Znach_G") + h->count("ob_Osn_Znach_At") + h->count("ob_Vibor_Goroda"),
            0);
  EXPECT_EQ(world_button->izobr, spr(sm::art::kIconBack));
  h->frames(2);
  // A precondition of the tap that follows: the lock really is up, the state in which the page
  // buttons refuse, and this button must still close its panel.
  ASSERT_GT(hub(*h)->Aktiv_Blok, 0);
  ASSERT_TRUE(tap<ob_MM_World>(*h));
  h->frames(1);
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 0);
  EXPECT_EQ(world_button->izobr, spr(sm::art::kIconWorld));
}

TEST(Bar, WorldOpensTheCampaignsOwnPanelAndShowsTheBackArrow) {
  DataDir d;
  auto h = game(d, false);
  enter_map(*h, kNational);
  ASSERT_TRUE(tap<ob_MM_World>(*h));
  EXPECT_EQ(h->count("ob_Kontr_World_Terr"), 1);
  EXPECT_EQ(h->world().first<ob_MM_World>()->izobr, spr(sm::art::kIconBack));
}

}  // namespace
}  // namespace map_test
