// The hand-off where it meets objects built elsewhere: the battle page's button and slot, the
// launcher, the result record and the city window.
#include "app/register.h"
#include "arena/launcher.h"
#include "battle_control/statistics.h"
#include "campaign/battle_page.h"
#include "campaign/battle_result.h"
#include "cities/window.h"
#include "division_fixture.h"
#include "divisions/handoff.h"
#include "strategic_map/loaders.h"

namespace division_test {
namespace {

// Restriction 0 lets in the infantry and rear divisions alike, while 3 and 4 let in a division of
// that same number. With restriction 1, kind 3 is turned away. A row runs the whole exchange: arm
// the slot, tap the division, then compare what the button, slot and division hold.
TEST_F(OnMap, TheBattlePageTakesOnlyADivisionOfItsSlotsKindAndShowsTheKindsEmblem) {
  struct Case {
    const char* what;
    int restriction, kind;
    bool sent;
    const char* emblem;
  };
  const Case cases[] = {{"no restriction, infantry", 0, 1, true, "ris_Div_Pex"},
                        {"no restriction, rear", 0, 2, true, "ris_Div_Til"},
                        {"the slot's kind, armoured", 3, 3, true, "ris_Div_Tank"},
                        {"the slot's kind, shock", 4, 4, true, "ris_Div_Udar"},
                        {"another kind", 1, 3, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* d = division(c.kind, 1, kCol, kRow);
    // A value other than 0, so that the check on the slot further down can tell a copied number
    // from one that was never set.
    d->nomer_Anim = 4;
    // The restriction goes into the record before the button exists, because the button is
    // expected to show the same number in Ogranic once the slot is armed.
    record->Ogran_Klassa_GK = c.restriction;
    auto* button = w().create<::ob_Miss_Vstup_V_Boi>(-300, -300);
    auto* slot = w().create<::ob_Miss_Div2>(-300, -300);
    hub()->Aktiv_M = sm::kPageBattle;  // the battle page holds the map's lock
    h->frames(1);
    // The player arms the second slot, then taps the division.
    tap(*slot);
    // These three stop the test if arming failed. Otherwise the refused row could leave the slot
    // empty for the wrong reason and still look right.
    ASSERT_EQ(slot->Aktivator_Vibor, 1);
    ASSERT_EQ(button->Mesto, 2);
    ASSERT_EQ(button->Ogranic, c.restriction);
    tap(*d);
    EXPECT_EQ(d->Aktiv_Perexod != 0, c.sent);
    // Taking a division disarms the button, so 2 goes back to 0. A refusal leaves the second slot
    // armed, with Mesto still 2 and Aktivator_Vibor still 1.
    EXPECT_EQ(button->Mesto, c.sent ? 0 : 2);
    EXPECT_EQ(slot->Sila, c.sent ? 90 : 0);
    // The slot holds a picture of the kind, never the kind number 503 to 506, which as a
    // picture is some unit model's.
    if (c.sent) {
      // The picture is used as an index on the next line, so a slot still at -1 has to stop the
      // test first.
      ASSERT_GE(slot->Izobr_Sch, 0);
      EXPECT_EQ(w().registry().assets().sprite_row(slot->Izobr_Sch).name, c.emblem);
    } else {
      EXPECT_EQ(slot->Izobr_Sch, -1);
    }
    EXPECT_EQ(slot->nomer_Anim, c.sent ? 4 : 0);
    EXPECT_EQ(slot->Aktivator_Vibor, c.sent ? 0 : 1);
    if (c.sent) {
      EXPECT_EQ(d->Zona_Pribit, 2) << "the player's team attacks";
    }
    // The list needs its element type spelled out because the three pointers have different types.
    // Clearing them lets the next row work with one division, button and slot of its own.
    for (Instance* i : std::vector<Instance*>{d, button, slot}) i->destroy();
    hub()->Aktiv_M = sm::kPageMain;
    h->frames(3);
  }
}

// Role 1 makes side 1's division the attacker and side 2's the defender; role 2 swaps them. The
// divisions are built the same way for both roles, so only regim_igri can cause the difference.
TEST_F(OnMap, TheQuickBattleGivesTheAttackerToThePlayersRole) {
  for (int role : {1, 2}) {
    SCOPED_TRACE(role);
    auto* launcher = w().create<::ob_Parametri_Bistr_Boi>(-300, -300);
    launcher->regim_igri = role;
    auto* one = division(1, 1, kCol, kRow);
    auto* two = division(1, 2, 2, 6);
    // The step is set only after both divisions exist, so the launcher has a pair to assign. Two
    // frames later it is expected to have gone from 6 to 8.
    launcher->Start = 6;
    h->frames(2);
    ob_Osn_Shtab* attacker = role == 1 ? one : two;
    ob_Osn_Shtab* defender = role == 1 ? two : one;
    EXPECT_EQ(attacker->Aktiv_At, 1);
    EXPECT_EQ(attacker->Aktiv_Ob, 0);
    EXPECT_EQ(defender->Aktiv_Ob, 1);
    EXPECT_EQ(launcher->Start, 8);
    EXPECT_TRUE(attacker->persistent && defender->persistent);
    for (Instance* i : std::vector<Instance*>{one, two, launcher}) i->destroy();
    h->frames(1);
  }
}

// A side that gave up gets half its experience, rounded up: 15 becomes 8 and 1 stays 1. The panel
// shows the amount for either owner, but Grab_Nauk grows only for owner 1, so the computer's 15
// shows as 15 and adds 0.
TEST_F(OnMap, OnTheReturnTheExperienceIsShownAndOnlyTheHumanSidesBecomesScience) {
  struct Case {
    const char* what;
    int owner, lost, experience;
    int shown, science;
    bool destroyed;
    // Defaults to true so that rows may leave it out; only the last one turns the panel off.
    bool panel = true;
  };
  const Case cases[] = {{"the human side gave up", 1, 1, 15, 8, 8, true},
                        {"one point halved stays one", 1, 1, 1, 1, 1, true},
                        {"the human side held", 1, 0, 15, 15, 15, false},
                        {"a computer division", 2, 0, 15, 15, 0, false},
                        {"no experience", 1, 0, 0, 0, 0, false},
                        {"no statistics panel to show it", 1, 0, 15, 0, 15, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* result = w().first<::ob_Stat_Boia>();
    // A record already on the map is reused, so that the test reads the same object that a lookup
    // by type finds first.
    if (!result) result = w().create<::ob_Stat_Boia>(-300, -300);
    // The record outlives a row, and its sum would carry over: the 8 from the first row would turn
    // the second row's 1 into 9.
    result->Grab_Nauk = 0;
    auto* panel = c.panel ? w().create<ob_Statist_Boia>(-300, -300) : nullptr;
    auto* d = division(1, c.owner, kCol, kRow);
    d->xto_ZB = d->x;
    d->yto_ZB = d->y;
    // Aktiv_At 3 with the experience and the loss flag is the state of a division coming back. One
    // frame has to use up all three, which is why they are checked for 0 below.
    d->Aktiv_At = 3;
    d->Opit_AT = c.experience;
    d->Ataka_D = c.lost;
    h->frames(1);
    EXPECT_EQ(result->Grab_Nauk, c.science);
    if (panel) {
      EXPECT_EQ(panel->Opit_AT, c.shown) << "either side's experience is shown";
      panel->Opit_AT = 0;
    }
    // Losing only marks the division at this point; the object itself is still counted after the
    // next 12 frames.
    EXPECT_EQ(d->Aktiv_D == 1, c.destroyed);
    EXPECT_EQ(d->Opit_AT, 0);
    EXPECT_EQ(d->Aktiv_At, 0);
    EXPECT_EQ(d->Ataka_D, 0);
    h->frames(12);
    EXPECT_EQ(w().count<ob_Osn_Shtab>(), 1) << "the loser waits for the statistics to close";
    if (panel) panel->destroy();
    // With the panel gone, the same number of frames is now enough to remove a marked division,
    // while one that held stays.
    h->frames(12);
    EXPECT_EQ(w().count<ob_Osn_Shtab>(), c.destroyed ? 0 : 1);
    // A division that held would otherwise be counted in the next row, giving 2 instead of 1.
    w().each<ob_Osn_Shtab>([](ob_Osn_Shtab& s) { s.destroy(); });
    h->frames(1);
  }
}

TEST(HiredDivision, StandsInItsCityWithThePlayersLookAndFormsUntilItsSidesNextTurn) {
  Harness h;
  World& w = h.world();
  auto* record = w.create<ob_Parametri_Games_Sxvatka>(0, 0);
  record->SXVATKA = 0;
  record->Slog = 2;
  record->Igrok = 1;
  record->Epoxa = 1;
  record->Aktiv_Perexod = 0;
  ASSERT_TRUE(h.room("karta_Kampain_GK_Germ"));
  h.frames(2);
  auto* loader = w.first<ob_Osn_Zagr_Sxvatka>();
  ASSERT_NE(loader, nullptr);
  auto* window = w.create<::ob_Kontakt_Gorord>(1050, 490);
  // Created far from the window, so matching coordinates later prove that the division was moved
  // there.
  auto* d = static_cast<ob_Osn_Shtab*>(w.create("ob_Osn_Div_Tank", -1000, -1000));
  d->Igrok = 1;
  h.frames(8);
  EXPECT_EQ(d->Start, divisions::kStartIdle);
  EXPECT_EQ(d->x, window->x);
  EXPECT_EQ(d->y, window->y);
  EXPECT_EQ(d->Cvet_Rassi_1, loader->Cvet_Rassi_1a);
  EXPECT_EQ(d->Cvet_Rassi_2, loader->Cvet_Rassi_1b);
  // The names cross over: the loader's F_Ig_1_B goes to Flag and F_Ig_1 to Flag_B. Swapping them
  // would give the division the wrong picture in both places.
  EXPECT_EQ(d->Flag, loader->F_Ig_1_B);
  EXPECT_EQ(d->Flag_B, loader->F_Ig_1);
  // The comparison with the loader would also pass if both held the same wrong colour, so the
  // number is pinned here as well.
  EXPECT_EQ(d->Cvet_Rassi_1, 9406556) << "Germany's map: the player plays Germany";
  EXPECT_EQ(d->Storona_A, 1);
  EXPECT_EQ(d->Aktiv_Stroika_Div, 1);
  EXPECT_EQ(d->Skor_Sch, 0);
  EXPECT_EQ(d->Aktiv_Ataka, 0);
  EXPECT_EQ(d->Aktiv_Perexod, 0) << "it stays on its national map";
  // The window is removed before the turn changes, so the end of forming cannot depend on it. One
  // frame after Perez_Xoda is set, Skor_Sch goes from 0 to 2.
  window->destroy();
  d->Perez_Xoda = 1;
  h.frames(1);
  EXPECT_EQ(d->Aktiv_Stroika_Div, 0);
  EXPECT_EQ(d->Skor_Sch, 2);
}

}  // namespace
}  // namespace division_test
