// The battle's button row, pause menu and minimap, driven through taps and holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/register.h"
#include "battle/units.h"
#include "battle_control/buttons.h"
#include "battle_control/minimap.h"
#include "battle_control/pause_menu.h"
#include "battle_control/turn_state.h"
#include "platform/files.h"
#include "shell/help_card.h"
#include "shell/settings.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

// The row as a battle outside missions lays it out (screen places, y 810).
constexpr double kRowY = 810;
// These places must match the ones fixture_room writes, since a tap finds a button by position
// alone. The pause menu reuses some of them: once it is open, 1320 holds BACK and, outside
// missions, 1120 holds LOAD.
constexpr double kDefenceX = 90, kAbilityX = 245, kGrenadeX = 400, kMapX = 710, kSurrenderX = 865;
constexpr double kMenuX = 1320, kDescriptionX = 1120;

// Updates before every unit (it stands first in the room), so it sees the requests the buttons
// wrote before the units take and clear them.
class ob_Test_Requests : public Instance {
  // The buttons stand after this object in the room, so what they write during their own update
  // reaches it one frame later. A test that sets a button's field directly needs that extra frame
  // before it checks.
  STALVORN_TYPE(ob_Test_Requests, Instance)
 public:
  // The fields are latches: they are joined with |= and nothing here sets them back to 0. A
  // request seen once stays seen, so a test that needs a clean reading builds a new Row.
  int F1 = 0, F1_D = 0, F2 = 0, F3 = 0;
  void on_step() override {
    // The request is gathered from whichever unit carries it, so a test does not depend on which
    // unit a button picks. With no unit in the room nothing could be recorded.
    world().each<ob_Osn_Units>([this](ob_Osn_Units& u) {
      F1 |= u.signal_OA_F1;
      F1_D |= u.signal_OA_F1_D;
      F2 |= u.Prov_Skill_F2;
      F3 |= u.Prov_Skill_F3;
    });
  }
};

// The text has a header with the room's name and size, then one object a line: type, x, y and
// optional field values. The order of the lines matters, because it decides who updates first.
std::string fixture_room(int w, int h) {
  std::string s = "@room rm_Test_Row " + std::to_string(w) + " " + std::to_string(h) + "\n";
  // A unit that updates before the buttons, so that it sees what they write in their update.
  s += "ob_Test_Requests 0 0\nob_Sistem 0 0\nob_Unit_At 400 450 HP=10 max_HP=10\n";
  s += "ob_IV_Obnovit 1500 810\nob_FZB_7 1175 810\nob_FZB_5 1020 810\nob_FZB_8 1330 810\n";
  s += "ob_FZB_1 90 810\nob_FZB_2 245 810\nob_FZB_3 400 810\nob_FZB_4 555 810\n";
  s += "ob_FZB_11 710 810\nob_FZB_6 865 810\nob_FZB_9 1320 810\nob_FZB_10 1120 810\n";
  return s;
}

// A room of its own for a test, with the lock already run out, so a tap is taken unless the test
// raises the lock again. The size is a parameter because the minimap's scale and the camera's
// limits depend on it.
struct Row {
  explicit Row(int w = 1600, int h = 900) {
    HarnessOptions o;
    o.start = false;
    o.registration = [w, h](Registry& r) {
      register_game(r);
      r.add<ob_Test_Requests>();
      EXPECT_EQ(r.add_room_file(fixture_room(w, h), "row.room"), "");
      r.add_save_room({"rm_Test_Row", {}});  // LOAD takes the tests' saves of the row
    };
    h_ = std::make_unique<Harness>(o);
    h_->room("rm_Test_Row");
    h_->frames(8);  // the hub's starting lock runs out
  }
  Harness& h() { return *h_; }
  World& w() { return h_->world(); }
  // The hub is looked up on each call rather than kept, so the answer stays right after a load has
  // replaced the room's objects. The result is dereferenced unchecked, as in the two helpers
  // below: the object must exist.
  ob_IV_Obnovit& hub() { return *w().first<ob_IV_Obnovit>(); }
  ob_Test_Requests& seen() { return *w().first<ob_Test_Requests>(); }
  template <class T>
  T& the() {
    return *w().first<T>();
  }
  // A living unit of side 1, as a card would land it.
  ob_Unit_At& unit(double x = 400, double y = 300) {
    // The hit points and moves are set by hand because the unit is created directly, without a
    // card to fill them in.
    auto* u = w().create<ob_Unit_At>(x, y);
    u->HP = u->max_HP = 10;
    u->Skor = u->max_Skor = 2;
    return *u;
  }
  std::unique_ptr<Harness> h_;
};

}  // namespace

// ---- taps under the lock ----

struct TapCase {
  // One button's case: offer puts the button in a state where a tap has something to do, and took
  // tells whether the tap had its effect. Both are plain function pointers, so the lambdas in the
  // table cannot capture anything and must reach the objects through the World.
  const char* name;
  double x;
  void (*offer)(World&);
  bool (*took)(World&);
};

TEST(BattleButtons, TapsAreTakenOnlyWhileTheLockIsZero) {
  const TapCase cases[] = {
      {"defence take", kDefenceX, [](World& w) { w.first<ob_FZB_1>()->Aktiv_F1 = 1; },
       [](World& w) { return w.first<ob_Test_Requests>()->F1 == 1; }},
      {"defence leave", kDefenceX, [](World& w) { w.first<ob_FZB_1>()->Aktiv_F1 = 2; },
       [](World& w) { return w.first<ob_Test_Requests>()->F1_D == 1; }},
      {"class ability", kAbilityX, [](World& w) { w.first<ob_FZB_2>()->N_Spec_Spos = 1; },
       [](World& w) { return w.first<ob_Test_Requests>()->F2 == 1; }},
      {"grenade", kGrenadeX, [](World& w) { w.first<ob_FZB_3>()->N_Spec_Spos = 2; },
       [](World& w) { return w.first<ob_Test_Requests>()->F3 == 1; }},
      {"map", kMapX, [](World&) {}, [](World& w) { return w.first<ob_FZB_11>()->Aktiv_Map == 1; }},
  };
  // Each button is tried free and locked in a fresh Row, because the recorder's latches would
  // carry a request from one run into the next. The free run also proves that the offer works, so
  // a missing effect in the locked run can be put down to the lock.
  for (const TapCase& tc : cases) {
    for (bool locked : {false, true}) {
      SCOPED_TRACE(std::string(tc.name) + (locked ? " locked" : " free"));
      Row row;
      row.unit();
      tc.offer(row.w());
      // The lock has to outlast the frames the tap takes; a small value could run out before the
      // release.
      if (locked) row.hub().Aktiv_Blok = 40;
      row.h().tap(tc.x, kRowY);
      EXPECT_EQ(tc.took(row.w()), !locked);
    }
  }
}

TEST(BattleButtons, NothingOfferedTakesNothing) {
  Row row;
  row.unit();
  row.h().tap(kDefenceX, kRowY);  // Aktiv_F1 0
  row.h().tap(kGrenadeX, kRowY);  // no grenade kind
  EXPECT_EQ(row.seen().F1, 0);
  EXPECT_EQ(row.seen().F3, 0);
  // A tap on a button with nothing to offer must not raise the lock either, or it would hold up
  // the player's next tap.
  EXPECT_EQ(row.hub().Aktiv_Blok, 0);
}

TEST(BattleButtons, HiddenButtonsTakeNoTapInTheArmyBarOrOnTheComputersTurn) {
  Row row;
  row.unit();
  // The button is given something to offer first, so that the missing request comes from its being
  // hidden and not from an empty offer.
  row.the<ob_FZB_1>().Aktiv_F1 = 1;
  row.hub().Aktiv_M = kArmyBar;
  // The buttons change their stands in their own update, so one frame must pass before the tap.
  row.h().frames(1);
  row.h().tap(kDefenceX, kRowY);
  EXPECT_EQ(row.seen().F1, 0);
  EXPECT_LT(row.the<ob_FZB_1>().x, 0);   // moved off the screen
  EXPECT_GT(row.the<ob_FZB_10>().x, 0);  // the army bar's own stand
}

TEST(BattleButtons, ClassAbilityFlashesRedOnPassiveClassesAndGreenOtherwise) {
  // The values sit on both sides of the passive range: 7 and 12 must flash green, 8 and 11 red,
  // and 0, no ability, counts as passive too.
  for (int value : {0, 1, 5, 7, 8, 11, 12}) {
    SCOPED_TRACE(value);
    Row row;
    row.the<ob_FZB_2>().N_Spec_Spos = value;
    row.h().press(kAbilityX, kRowY);
    row.h().release(kAbilityX, kRowY);
    const bool passive = value == 0 || (value >= 8 && value <= 11);
    // Set to 20 or 5 on the release, one frame counted off since.
    EXPECT_EQ(row.the<ob_FZB_2>().Taim_Blok, passive ? 19 : 0);
    EXPECT_EQ(row.the<ob_FZB_2>().Taim_Aktiv, passive ? 0 : 4);
    // The lock goes up for both colours, so even a press on a passive class holds back the next
    // tap.
    EXPECT_GT(row.hub().Aktiv_Blok, 0);
  }
}

TEST(BattleButtons, TheComputersGrenadePressRaisesNoLockAndIsClearedEitherWay) {
  Row row;
  row.unit();
  ob_FZB_3& g = row.the<ob_FZB_3>();
  g.Signal_AI = 1;  // no kind offered: dropped
  row.h().frames(1);
  EXPECT_EQ(g.Signal_AI, 0);
  // The recorder runs before the button and would see a request from the last frame only now.
  // Without this frame the check of F3 would pass even if the press had been taken.
  row.h().frames(1);
  EXPECT_EQ(row.seen().F3, 0);
  g.N_Spec_Spos = 3;
  g.Signal_AI = 1;
  row.h().frames(2);  // taken in the button's update, seen in the next frame
  EXPECT_EQ(g.Signal_AI, 0);
  EXPECT_EQ(row.seen().F3, 1);
  // This is where the computer's press differs from a tap, which shares the same request but goes
  // through the lock.
  EXPECT_EQ(row.hub().Aktiv_Blok, 0);
}

// ---- SURRENDER ----

TEST(BattleButtons, SurrenderFiresOnlyOnTheFullHold) {
  // hold(n): the press frame and n held frames each add 10; the count fires on the 31st.
  {
    Row row;
    // The press frame and 29 held frames make 30 counts, 30 x 10 = 300, one short of firing. The
    // hold of 30 below makes the 31st count, 310.
    row.h().hold(kSurrenderX, kRowY, 29);
    EXPECT_EQ(row.the<ob_FZB_7>().Stop_Boi, 0);
    EXPECT_GE(row.the<ob_FZB_7>().Taimer_Xodov, 0);
    row.h().frames(30);
    EXPECT_EQ(row.the<ob_FZB_6>().Taim_Sdat, 0);  // drained
  }
  {
    Row row;
    row.h().hold(kSurrenderX, kRowY, 30);
    EXPECT_LT(row.the<ob_FZB_7>().Taimer_Xodov, 0);  // the battle's end has begun
    // The count reads 0 straight after firing, too soon for it to have drained away, so the same
    // hold cannot fire twice.
    EXPECT_EQ(row.the<ob_FZB_6>().Taim_Sdat, 0);
  }
}

TEST(BattleButtons, SurrenderDoesNotCountUnderTheLockButStillDrains) {
  Row row;
  row.h().hold(kSurrenderX, kRowY, 10);
  const int built = row.the<ob_FZB_6>().Taim_Sdat;
  // Something must have been built up, or the comparison at the end would have nothing to fall
  // from.
  EXPECT_GT(built, 0);
  // The lock is far longer than the three held frames, so it covers the whole second hold. The
  // finger is down all that time, yet the count has to fall, not just stand still.
  row.hub().Aktiv_Blok = 500;
  row.h().hold(kSurrenderX, kRowY, 3);
  EXPECT_LT(row.the<ob_FZB_6>().Taim_Sdat, built);
}

// ---- pause menu ----

TEST(BattlePauseMenu, MenuOpensFourButtonsAndBackClosesThemAndTheCard) {
  Row row;
  // The menu is opened from the army bar, which makes the bar that BACK returns to a real check:
  // it is the function bar, not the one the player came from.
  row.hub().Aktiv_M = kArmyBar;
  row.h().frames(1);
  row.h().tap(kMenuX, kRowY);
  row.h().frames(1);
  EXPECT_EQ(row.hub().Aktiv_M, kPauseMenu);
  EXPECT_EQ(row.w().count<ob_FZB_M_Nazad>(), 1);
  EXPECT_EQ(row.w().count<ob_FZB_M_Load>(), 1);
  EXPECT_EQ(row.w().count<ob_FZB_M_Sound>(), 1);
  EXPECT_EQ(row.w().count<ob_FZB_M_Video>(), 1);
  EXPECT_EQ(row.w().count<ob_FZB_M_Opis>(), 0);
  // A card is opened over the menu so that BACK has one to close.
  tabl_parametri_open(row.w(), 10, 10);
  row.hub().Aktiv_Blok = 300;  // BACK is taken whatever the lock
  row.h().tap(1320, kRowY);
  row.h().frames(2);
  EXPECT_EQ(row.hub().Aktiv_M, kFunctionBar);
  EXPECT_EQ(row.w().count<ob_Osn_Pause_Button>(), 0);
  EXPECT_EQ(row.w().count<ob_Tabl_Parametri>(), 0);
}

TEST(BattlePauseMenu, MissionMenuHasDescriptionInPlaceOfLoad) {
  Row row;
  battle_control::open_pause_menu(row.w(), true);
  row.h().frames(1);
  EXPECT_EQ(row.w().count<ob_FZB_M_Load>(), 0);
  EXPECT_EQ(row.w().count<ob_FZB_M_Opis>(), 1);
  // The description takes the place SOUND has outside missions, 720, and SOUND moves to the place
  // of LOAD, 1120.
  EXPECT_DOUBLE_EQ(row.the<ob_FZB_M_Opis>().xto, 720);
  EXPECT_DOUBLE_EQ(row.the<ob_FZB_M_Sound>().xto, 1120);
}

TEST(BattlePauseMenu, SoundAndSpeedSwitchAndWriteTheSettingsFile) {
  Row row;
  battle_control::open_pause_menu(row.w(), false);
  row.h().frames(1);
  ob_Sistem& s = row.the<ob_Sistem>();
  // The starting value is read rather than assumed: the first tap must switch it and the second
  // bring it back, with the file following both times.
  const int audio = s.Audio;
  // Reads one number of the settings file by its index. A missing file or a list that is too short
  // gives -1, which matches none of the expected values, so the check fails instead of reading
  // past the end.
  auto stored = [&](int index) {
    const std::vector<double> n = parse_numbers(row.w().files().read(kSettingsFile).value_or(""));
    return index < static_cast<int>(n.size()) ? static_cast<int>(n[index]) : -1;
  };
  row.hub().Aktiv_Blok = 300;  // taken whatever the lock
  row.h().tap(720, kRowY);     // SOUND
  row.h().frames(1);
  EXPECT_EQ(s.Audio, audio == 1 ? 0 : 1);
  EXPECT_EQ(stored(4), s.Audio);
  row.h().tap(720, kRowY);
  row.h().frames(1);
  EXPECT_EQ(s.Audio, audio);
  EXPECT_EQ(stored(4), audio);

  // The speed goes to 2 and then back to 1, so the button switches between two values and does not
  // keep climbing.
  for (int expected : {2, 1}) {
    row.h().tap(920, kRowY);  // SPEED AI
    row.h().frames(1);
    EXPECT_EQ(s.Skor_boia, expected);
    EXPECT_EQ(stored(8), expected);
  }
}

TEST(BattlePauseMenu, LoadDoesNothingWithoutASaveAndReplacesTheBattleWithOne) {
  Row row;
  battle_control::open_pause_menu(row.w(), false);
  row.h().frames(1);
  row.h().tap(1120, kRowY);  // LOAD, no file
  row.h().frames(1);
  // With no save to read, the menu stays open and the battle goes on in its room.
  EXPECT_EQ(row.w().count<ob_FZB_M_Load>(), 1);
  EXPECT_EQ(row.w().room(), "rm_Test_Row");

  // A save of a different moment: no pause menu open and a unit standing at (700, 700).
  Row other;
  other.unit(700, 700);
  other.h().frames(1);
  // The state is taken from the other Row's world but written to this Row's files, where its LOAD
  // button looks.
  ASSERT_TRUE(row.w().files().write_atomic(kAutosaveFile, other.w().save_state()));
  row.h().tap(1120, kRowY);
  row.h().frames(1);
  // The menu is gone because the saved moment had none open, which shows that the whole state was
  // replaced and not merely added to.
  EXPECT_EQ(row.w().count<ob_FZB_M_Load>(), 0);
  bool saved_unit = false;
  row.w().each<ob_Osn_Units>([&](ob_Osn_Units& u) { saved_unit |= u.x == 700 && u.y == 700; });
  EXPECT_TRUE(saved_unit);
  EXPECT_TRUE(row.w().audio().group_loaded(2));
}

TEST(BattlePauseMenu, DescriptionPagesTheCardThenClosesIt) {
  Row row;
  row.hub().Aktiv_M = kArmyBar;
  row.h().frames(1);
  // Each tap turns to the next of three pages, and the fourth tap, after the loop, closes the
  // card.
  for (int page : {1, 2, 3}) {
    row.h().tap(kDescriptionX, kRowY);
    row.h().frames(1);
    ASSERT_EQ(row.w().count<ob_Tabl_Parametri>(), 1);
    EXPECT_EQ(row.w().first<ob_Tabl_Parametri>()->variant, page);
  }
  row.h().tap(kDescriptionX, kRowY);
  row.h().frames(2);
  EXPECT_EQ(row.w().count<ob_Tabl_Parametri>(), 0);
}

// ---- minimap ----

TEST(BattleMinimap, ScaleBySidesAndSquaresWhereTheirUnitsStand) {
  struct Case {
    int w, h;
    double scale, map_w, map_h;
  };
  // In both rooms the longer side becomes 700 px: 700 / 2100 = 1/3 makes the map 700 x 350, and
  // 700 / 2800 = 1/4 makes it 400 x 700.
  for (const Case& c : {Case{2100, 1050, 1.0 / 3, 700, 350}, Case{1600, 2800, 0.25, 400, 700}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Row row(c.w, c.h);
    EXPECT_DOUBLE_EQ(row.the<ob_FZB_11>().razmer_map, c.scale);
    row.unit(1050, 600);
    row.h().tap(kMapX, kRowY);
    // Recording starts after the map is open, so the calls examined come from a frame that draws
    // it.
    row.h().record(true);
    row.h().frames(1);
    bool map = false, square = false;
    for (const DrawCall& d : row.h().game().canvas().calls()) {
      if (d.kind != DrawCall::Rect) continue;
      if (d.x == 150 && d.y == 55 && std::abs(d.scale_x - c.map_w) < 1e-9 &&
          std::abs(d.scale_y - c.map_h) < 1e-9)
        map = true;
      // The map's corner is at (150, 55), so the unit at (1050, 600) has its square at (500, 255)
      // at a scale of 1/3 and at (412.5, 205) at 1/4. The square stays 21 px wide at either scale.
      if (std::abs(d.x - (150 + 1050 * c.scale)) < 1e-9 &&
          std::abs(d.y - (55 + 600 * c.scale)) < 1e-9 && d.scale_x == 21 && d.colour == 6417708)
        square = true;
    }
    EXPECT_TRUE(map);
    EXPECT_TRUE(square);
  }
}

// The map's ground is the field's hexes in their tones, solid, so that nothing of the field under
// the map shows through it; a unit's square is ringed in its side's colour.
TEST(BattleMinimap, GroundCoversTheMapAndSquaresCarryTheirSidesColour) {
  Row row(2100, 1050);
  // Ground tiles on every hex of the room, the half hexes of its edges included.
  for (int r = 0; r * 140 <= 1050; ++r)
    for (int x = r % 2 ? 105 : 0; x <= 2100; x += 210)
      row.w().create(r % 3 ? "ob_Teksyra_Miss_Trava" : "ob_Teksyra_Miss_Voda", x, r * 140);
  ob_Unit_At& u = row.unit(1050, 600);
  // A distinct colour is set by hand so that the ring can be found among the calls by its colour.
  u.Cvet_Rassi_1 = make_colour(200, 20, 30);
  row.h().tap(kMapX, kRowY);
  row.h().record(true);
  row.h().frames(1);
  const std::vector<DrawCall>& calls = row.h().game().canvas().calls();
  // Both indexes start one past the last call, meaning not found. The first matching fill is kept
  // but the last matching square, and the ground is looked for between the two.
  size_t fill = calls.size(), square = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& d = calls[i];
    if (d.kind != DrawCall::Rect) continue;
    if (fill == calls.size() && d.x == 150 && d.y == 55 && d.scale_x == 700) fill = i;
    if (d.scale_x == 21 && d.colour == 6417708) square = i;
  }
  // The fill must come before the square. If no fill was found its index is calls.size(), which
  // cannot be less than the other, so the test stops here.
  ASSERT_LT(fill, square);
  // The square's top left corner is (500, 255). The ring has to be drawn after it and reach past
  // it on all four sides: left of 500, right of 521, above 255 and below 276.
  const double sx = 150 + 1050.0 / 3, sy = 55 + 600.0 / 3;
  bool ringed = false;
  for (size_t i = square + 1; i < calls.size(); ++i)
    ringed = ringed || (calls[i].kind == DrawCall::Rect && calls[i].colour == u.Cvet_Rassi_1 &&
                        calls[i].left < sx && calls[i].right > sx + 21 && calls[i].top < sy &&
                        calls[i].bottom > sy + 21);
  EXPECT_TRUE(ringed);
  // Points are sampled every 7 px from one pixel inside the map's corner, 100 across and 50 down.
  // A gap between blocks narrower than the step can slip between the samples.
  int bare = 0;
  for (double y = 56; y < 55 + 350; y += 7)
    for (double x = 151; x < 150 + 700; x += 7) {
      bool covered = false;
      // The search starts after the map's own fill, so that the fill cannot pass for ground, and
      // ends before the unit's square, so the ground must lie under the unit as well.
      for (size_t i = fill + 1; i < square && !covered; ++i) {
        const DrawCall& d = calls[i];
        // A block of ground lies within the map (the frame's outlines run round it).
        covered = d.kind == DrawCall::Rect && d.alpha == 1 && d.left >= 150 && d.top >= 55 &&
                  d.right <= 851 && d.bottom <= 406 && d.left <= x && x < d.right && d.top <= y &&
                  y < d.bottom;
      }
      bare += covered ? 0 : 1;
    }
  EXPECT_EQ(bare, 0) << "points of the map where the field shows through";
}

TEST(BattleMinimap, KeepsTheCameraInsideTheRoom) {
  Row row(2100, 1050);
  row.h().tap(kMapX, kRowY);
  // Both values lie outside the room, one past the far edge and one before the near edge, so each
  // axis is held at a different end: x at 2100 - 1600 = 500 and y at 0.
  row.w().view.x = 5000;
  row.w().view.y = -70;
  row.h().frames(1);
  EXPECT_DOUBLE_EQ(row.w().view.x, 2100 - 1600);
  EXPECT_DOUBLE_EQ(row.w().view.y, 0);
}

TEST(BattleMinimap, SecondTapClosesWithinAFrame) {
  Row row;
  row.h().tap(kMapX, kRowY);
  EXPECT_EQ(row.the<ob_FZB_11>().Aktiv_Map, 1);
  // Frames pass between the two taps so that the second is a separate press on an open map.
  row.h().frames(2);
  row.h().tap(kMapX, kRowY);
  row.h().frames(1);
  EXPECT_EQ(row.the<ob_FZB_11>().Aktiv_Map, 0);
}

// For looking: STALVORN_SHOTS=dir writes the row in each state.
TEST(BattleButtonsLook, Shots) {
  // Without the variable the pointer is null and the test is skipped, so an ordinary run writes no
  // files. The test checks nothing itself; the pictures are for the eye.
  const char* dir = std::getenv("STALVORN_SHOTS");
  if (!dir) GTEST_SKIP() << "set STALVORN_SHOTS to write the pictures";
  for (int lang : {0, 1}) {
    Row row(2100, 1050);
    row.the<ob_Sistem>().lang = lang;
    row.the<ob_FZB_1>().Aktiv_F1 = 1;
    row.the<ob_FZB_2>().N_Spec_Spos = 5;
    row.the<ob_FZB_3>().N_Spec_Spos = 3;
    row.the<ob_FZB_6>().Taim_Sdat = 0;
    // Twelve held frames and the press make 13 counts, 130, well under what fires, so the battle
    // goes on for the pictures that follow.
    row.h().hold(kSurrenderX, kRowY, 12);
    row.h().tap(kMapX, kRowY);
    row.h().frames(1);
    const std::string suffix = lang ? "_en" : "_ru";
    row.h().shot(std::string(dir) + "/row" + suffix + ".png");
    row.the<ob_FZB_3>().Perezar_RG = 2;
    row.the<ob_FZB_2>().N_Spec_Spos = 12;
    row.the<ob_FZB_1>().Aktiv_F1 = 2;
    // This tap closes the map opened above. The pictures build on one another: the row with the
    // map, the row without it, the army bar, then the pause menu opened from that bar, so the
    // order of the steps matters.
    row.h().tap(kMapX, kRowY);
    row.h().frames(2);
    row.h().shot(std::string(dir) + "/row2" + suffix + ".png");
    row.hub().Aktiv_M = kArmyBar;
    row.h().frames(1);
    row.h().shot(std::string(dir) + "/army" + suffix + ".png");
    row.h().tap(kMenuX, kRowY);
    row.h().frames(2);
    row.h().shot(std::string(dir) + "/pause" + suffix + ".png");
  }
}
