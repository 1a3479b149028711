// What a battle unit draws for every state it can be in: its picture and tint, the stat badges
// active, grey or flashing with their numbers, skills and their reload turns, the dug-in badge,
// the grenade cooldown, the artillery reload and the defence badge; checked on the recorded draw
// calls of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "battle/camera.h"
#include "battle/unit_draw.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "tests/battle/look_fixture.h"

using namespace battle;
using stalvorn::DrawCall;

namespace {

// The unit's position in the tests that compare coordinates; the offsets of badges and numbers are
// measured from it.
constexpr double kX = 800, kY = 450;
constexpr int kWhite = stalvorn::c_white, kBlack = stalvorn::c_black, kRed = stalvorn::c_red,
              kGreen = stalvorn::c_green, kGrey = kColourInactive;

// One expected sprite call. The side's sign multiplies dx while dy stays: the dug-in badge at 37,
// -55 is looked for at x 837 for the attacker and 763 for the defender, at y 395 for both.
struct Badge {
  const char* sprite;
  double dx, dy;  // for the attacker; mirrored for the defender
  int colour;
  double alpha;
  double scale;
  int frame = 0;
};
// One expected number, drawn as a fill over an outline of the same text, each with its own colour.
struct Number {
  const char* text;
  double dx, dy;
  int fill, outline;
  std::optional<double> defender_dx = std::nullopt;  // where it is not the plain mirror
};

// The sprite name that ties the helpers together: full() gives the unit this picture, and the
// tests recognise it among the recorded calls by the same name.
const char* catalogue_picture() { return "ris_NR_TT_KV1"; }

// A heavy tank with every stat up, visible and at rest.
void full(ob_Osn_Units& u) {
  u.Klass = 7;
  u.HP = u.max_HP = 6;
  u.Bron = u.max_Bron = 3;
  u.Skor = u.max_Skor = 2;
  u.Vistr = u.max_Vistr = 1;
  u.BB = u.max_BB = 2;
  u.Atak = u.max_Atak = 4;
  u.Cvet_Rassi_1 = stalvorn::make_colour(200, 60, 40);
  // Needed for anything to be drawn: with 0 here the frame stays empty, as the test of the unseen
  // unit checks.
  u.Aktiv_Vid_Tumsn_Voini = 1;
  u.ris_Ob_Issledovania = stalvorn::Assets::get().find_sprite(catalogue_picture());
}

// Badges and numbers of the full unit, before a case changes them.
std::vector<Badge> full_badges() {
  const double s = kStatScale;
  return {{"ris_ZU_HP", -76, -18, kWhite, 1, s}, {"ris_ZU_Bron", -76, 23, kWhite, 1, s},
          {"ris_ZU_Skor", 0, -72, kWhite, 1, s}, {"ris_ZU_Vistr", 0, 72, kWhite, 1, s},
          {"ris_ZU_BB", 38, 49, kWhite, 1, s},   {"ris_ZU_At_Un", 76, 24, kWhite, 1, s}};
}
// Each number stands 20 above its badge at the same dx, for example HP at -38 over the badge at
// -18. Two of them are the text "2", so a number is told apart by its place and not by its text
// alone.
std::vector<Number> full_numbers() {
  return {{"6", -76, -38, kGreen, kBlack},    {"3", -76, 3, kWhite, kBlack},
          {"2", 0, -92, kColourSkor, kBlack}, {"1", 0, 52, kColourVistr, kBlack},
          {"2", 38, 29, kColourBB, kBlack},   {"4", 76, 4, kRed, kBlack}};
}

// One state as its difference from the full unit: set changes the fields, and the lists below
// change what is expected. What a case does not list must still be drawn as for the full unit, so
// a state that disturbs an unrelated badge fails too.
struct Case {
  const char* state;
  std::function<void(ob_Osn_Units&)> set;
  std::vector<Badge> badges;    // replaces the full unit's badge of the same sprite and place
  std::vector<Number> numbers;  // added to the full unit's numbers
  std::vector<std::pair<const char*, double>> gone;  // (sprite or number, dy) no longer drawn
};

// Returns the first call in drawing order with this kind, name and place, or null when there is
// none. The place allows only for floating-point error, so a shift of one pixel is a miss. The
// pointer points into calls and lives no longer than that vector.
const DrawCall* find(const std::vector<DrawCall>& calls, DrawCall::Kind kind,
                     const std::string& what, double x, double y) {
  for (const DrawCall& c : calls)
    if (c.kind == kind && c.what == what && std::fabs(c.x - x) < 1e-6 && std::fabs(c.y - y) < 1e-6)
      return &c;
  return nullptr;
}

// Looks the badge up by name and place, then compares the rest. A failed ASSERT leaves only this
// helper, before the null pointer is used, so the caller goes on to its next badge.
void expect_badge(const std::vector<DrawCall>& calls, const Badge& b, int storona) {
  const DrawCall* c = find(calls, DrawCall::Sprite, b.sprite, kX + b.dx * storona, kY + b.dy);
  ASSERT_NE(c, nullptr) << b.sprite << " at " << b.dx * storona << ", " << b.dy;
  EXPECT_EQ(c->colour, b.colour) << b.sprite;
  EXPECT_NEAR(c->alpha, b.alpha, 1e-9) << b.sprite;
  // The sign is dropped because a mirrored sprite has a negative horizontal scale; only the size
  // is compared.
  EXPECT_NEAR(std::fabs(c->scale_x), b.scale, 1e-9) << b.sprite;
  EXPECT_EQ(c->frame, b.frame) << b.sprite;
}

void expect_number(const std::vector<DrawCall>& calls, const Number& n, int storona) {
  // The plain mirror does not fit every number. The standing reload number is at -40 + 6 = -34 for
  // the attacker, which would mirror to 34, but for the defender it is expected at 40 - 4 = 36.
  const double dx = storona < 0 && n.defender_dx ? *n.defender_dx : n.dx * storona;
  const double x = kX + dx, y = kY + n.dy;
  const DrawCall* fill = find(calls, DrawCall::Text, n.text, x, y);
  ASSERT_NE(fill, nullptr) << "number " << n.text << " at " << dx << ", " << n.dy;
  EXPECT_EQ(fill->colour, n.fill) << n.text;
  // The outline is the same text drawn around the fill; the copy one pixel to the left stands for
  // it here.
  const DrawCall* edge = find(calls, DrawCall::Text, n.text, x - 1, y);
  ASSERT_NE(edge, nullptr) << n.text;
  EXPECT_EQ(edge->colour, n.outline) << n.text;
}

// Recording has to be on before the frame runs. The calls are returned as a copy, so pointers
// found in it stay good while the caller keeps the vector, whatever the canvas records later.
std::vector<DrawCall> frame_of(look_test::Look& t) {
  t.h.record(true);
  t.h.frames(1);
  return t.h.game().canvas().calls();
}

ob_Osn_Units* unit(look_test::Look& t, int side) {
  if (side == 1) return t.w().create<ob_Unit_At>(kX, kY);
  return t.w().create<ob_Unit_Ob>(kX, kY);
}

}  // namespace

TEST(UnitDrawing, BadgesForEveryState) {
  const double s = kStatScale;
  // For each case the fields are state name, change, badges, numbers and what has gone. An
  // expected number at the place of a full one takes over from it: with no shots left the attack
  // "4" at 76, 4 turns from red on black to black on white.
  const std::vector<Case> cases = {
      {"full", [](ob_Osn_Units&) {}, {}, {}, {}},
      {"hurt",
       [](ob_Osn_Units& u) { u.HP = 1; },
       {},
       {{"1", -76, -38, kGreen, kBlack}},
       {{"6", -38}}},
      {"no moves",
       [](ob_Osn_Units& u) { u.Skor = 0; },
       {{"ris_ZU_Skor", 0, -72, kGrey, 0.7, s}},
       {},
       {{"2", -92}}},
      {"no shots",
       [](ob_Osn_Units& u) { u.Vistr = 0; },
       {{"ris_ZU_Vistr", 0, 72, kGrey, 0.7, s}, {"ris_ZU_At_Un", 76, 24, kGrey, 0.7, s}},
       {{"4", 76, 4, kBlack, kWhite}},
       {{"1", 52}}},
      {"moves refused",
       [](ob_Osn_Units& u) { u.Taim_Not_Klik_Sk = 5; },
       {{"ris_ZU_Skor", 0, -72, kRed, 1, s}},
       {},
       {}},
      {"shots refused",
       [](ob_Osn_Units& u) { u.Taim_Not_Klik_At = 5; },
       {{"ris_ZU_Vistr", 0, 72, kRed, 1, s}},
       {},
       {}},
      {"no armour and no piercing",
       [](ob_Osn_Units& u) { u.Bron = 0, u.BB = 0; },
       {{"ris_ZU_Bron", -76, 23, kGrey, 0.7, s}, {"ris_ZU_BB", 38, 49, kGrey, 0.7, s}},
       {},
       {{"3", 3}, {"2", 29}}},
      {"dug in",
       [](ob_Osn_Units& u) { u.Klass = 1, u.Dzot = 1; },
       {{"ris_ZU_Skor_Not", 0, -72, kWhite, 1, s}, {"ris_sp_spos_Inf", 37, -55, kBlack, 1, 1}},
       {},
       {{"ris_ZU_Skor", -72}, {"2", -92}}},
      {"dug-in gun",
       [](ob_Osn_Units& u) { u.Klass = 4, u.Dzot = 1; },
       {{"ris_ZU_Skor_Not", 0, -72, kWhite, 1, s}, {"ris_sp_spos_PTR", 37, -55, kBlack, 1, 1}},
       {},
       {{"ris_ZU_Skor", -72}, {"2", -92}}},
      {"standing reload skill in slot 2",
       [](ob_Osn_Units& u) { u.Skil_2 = 5; },
       {{"ris_ZS5_1v3_St", -40, 48, kBlack, 1, kSkillScale}},
       {{"3", -40 + 6, 48 - 15, kRed, kWhite, 40 - 4}},
       {}},
      {"mobile reload skill in slot 1",
       [](ob_Osn_Units& u) { u.Skil_1 = 9; },
       {{"ris_ZS6_1v4_St", -40, -48, kBlack, 1, kSkillScale}},
       {{"4", -40 + 5, -48 - 15, kGreen, kWhite}},
       {}},
      {"skills in their own colours and as silhouettes",
       [](ob_Osn_Units& u) { u.Skil_1 = 1, u.Skil_2 = 16; },
       {{"ris_ZS1_Mask", -40, -48, kWhite, 1, kSkillScale},
        {"ris_ZS16_Snaip", -40, 48, kBlack, 1, kSkillScale}},
       {},
       {}},
      {"hand-held launcher cooling down",
       [](ob_Osn_Units& u) { u.Skil_2 = 14, u.Perezar_RG = 2; },
       {{"ris_ZS14_Fayst", -40, 48, kWhite, 1, kSkillScale}},
       {{"2", -40 + 5, 48 - 15, kGreen, kWhite}},
       {}},
      {"reloading on the move",
       [](ob_Osn_Units& u) { u.Skorost_Perezar_Arta_Go = 3, u.Vistr = 0; },
       {{"ris_ZS4_1v2_St", 0, 0, kBlack, 1, 1.1},
        {"ris_ZU_Vistr", 0, 72, kGrey, 0.7, s},
        {"ris_ZU_At_Un", 76, 24, kGrey, 0.7, s}},
       {{"3", 6, -15, kGreen, kWhite}, {"4", 76, 4, kBlack, kWhite}},
       {{"1", 52}}},
      {"reloading standing",
       [](ob_Osn_Units& u) { u.Skorost_Perezar_Arta_St = 2, u.Vistr = 0, u.Skor = 0; },
       {{"ris_ZS4_1v2_St", 0, 0, kBlack, 1, 1.1},
        {"ris_ZU_Skor", 0, -72, kGrey, 0.7, s},
        {"ris_ZU_Vistr", 0, 72, kGrey, 0.7, s},
        {"ris_ZU_At_Un", 76, 24, kGrey, 0.7, s}},
       {{"2", 6, -15, kGreen, kWhite}, {"4", 76, 4, kBlack, kWhite}},
       {{"1", 52}, {"2", -92}}},
      {"in defence",
       [](ob_Osn_Units& u) { u.Oborona_Aktiv = 1; },
       {{"ris_ZU_Oborona", 0, 0, kWhite, 1, 0.5}},
       {},
       {}},
      {"defence refused",
       [](ob_Osn_Units& u) { u.Oborona_Aktiv = 1, u.Taim_Not_Klik_Oborona = 5; },
       {{"ris_ZU_Oborona", 0, 0, kRed, 1, 0.5}},
       {},
       {}},
  };
  // Each case gets a fresh game for each side, so no state or recorded call carries over from one
  // case to the next.
  for (int side : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.state) + (side == 1 ? ", attacker" : ", defender"));
      look_test::Look t;
      ob_Osn_Units* u = unit(t, side);
      full(*u);
      c.set(*u);
      const std::vector<DrawCall> calls = frame_of(t);
      const int storona = side == 1 ? 1 : -1;
      // The expected offsets are multiplied by this sign, so a unit that held another one would
      // make the comparisons below meaningless.
      ASSERT_EQ(u->storona, storona);
      std::vector<Badge> badges = full_badges();
      for (const Badge& b : c.badges) {
        bool replaced = false;
        // A case's badge replaces the full unit's only if sprite, dx and dy all agree; otherwise
        // it is added. A greyed ris_ZU_Skor therefore replaces the white one, while
        // ris_ZU_Skor_Not at the same place is added and the case lists ris_ZU_Skor as gone.
        for (Badge& f : badges)
          if (f.dx == b.dx && f.dy == b.dy && std::string(f.sprite) == b.sprite)
            f = b, replaced = true;
        if (!replaced) badges.push_back(b);
      }
      for (const Badge& b : badges) {
        bool gone = false;
        // Matching needs dy as well as the name: with no moves left the "2" at -92 must vanish,
        // while the "2" at 29 must still be drawn.
        for (auto [what, dy] : c.gone) gone = gone || (std::string(what) == b.sprite && dy == b.dy);
        if (gone)
          EXPECT_EQ(find(calls, DrawCall::Sprite, b.sprite, kX + b.dx * storona, kY + b.dy),
                    nullptr)
              << b.sprite;
        else
          expect_badge(calls, b, storona);
      }
      std::vector<Number> numbers = full_numbers();
      for (const Number& n : c.numbers) {
        // Numbers are replaced by place alone, whatever their text, because a changed stat shows a
        // different number at the same spot.
        std::erase_if(numbers, [&](const Number& f) { return f.dx == n.dx && f.dy == n.dy; });
        numbers.push_back(n);
      }
      for (const Number& n : numbers) {
        bool gone = false;
        for (auto [what, dy] : c.gone) gone = gone || (std::string(what) == n.text && dy == n.dy);
        if (gone)
          EXPECT_EQ(find(calls, DrawCall::Text, n.text, kX + n.dx * storona, kY + n.dy), nullptr)
              << "number " << n.text;
        else
          expect_number(calls, n, storona);
      }
    }
  }
}

// The picture: a black edge of four copies, itself, then the side's tint or the selection's green;
// the defender's is mirrored (its name plate is written anew over all the units, the right way
// round: tests/screens/test_screen_layout.cpp).
TEST(UnitDrawing, PictureEdgedAndTintedBySideOrSelection) {
  for (int side : {1, 2})
    for (const char* flag : {"", "Aktiv_Go", "Aktiv_At", "Aktiv_Skil_Vibor"}) {
      SCOPED_TRACE(std::string(flag) + (side == 1 ? " attacker" : " defender"));
      look_test::Look t;
      ob_Osn_Units* u = unit(t, side);
      full(*u);
      // The selection fields are set by name, which lets one loop cover the three of them; any one
      // must give the same green.
      if (*flag) stalvorn::set_field(*u, flag, "1");
      ASSERT_GE(u->ris_Ob_Issledovania, 0);
      const std::vector<DrawCall> calls = frame_of(t);
      std::vector<const DrawCall*> picture;
      for (const DrawCall& c : calls)
        if (c.what == catalogue_picture()) picture.push_back(&c);
      // Four edge copies, the picture itself and the tint make six. The ASSERT also guards the
      // fixed indices below, which reach up to 5.
      ASSERT_EQ(picture.size(), 6u);
      const double mirror = side == 1 ? 1 : -1;
      // Two pixels left, right, up and down, in drawing order. These shifts are not mirrored for
      // the defender; only the horizontal scale turns to -1.
      const double edge[4][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picture[i]->colour, kBlack);
        EXPECT_DOUBLE_EQ(picture[i]->x, kX + edge[i][0]);
        EXPECT_DOUBLE_EQ(picture[i]->y, kY + edge[i][1]);
      }
      for (const DrawCall* p : picture) EXPECT_DOUBLE_EQ(p->scale_x, mirror);
      EXPECT_EQ(picture[4]->colour, kWhite);
      // The selection's green takes the place of the side's tint instead of being laid over it,
      // and it is stronger: 0.75 against 0.5.
      if (*flag) {
        EXPECT_EQ(picture[5]->colour, kGreen);
        EXPECT_NEAR(picture[5]->alpha, 0.75, 1e-9);
      } else {
        EXPECT_EQ(picture[5]->colour, u->Cvet_Rassi_1);
        EXPECT_NEAR(picture[5]->alpha, 0.5, 1e-9);
      }
    }
}

TEST(UnitDrawing, AnUnseenUnitDrawsNothingNotEvenItsBadges) {
  look_test::Look t;
  ob_Osn_Units* u = unit(t, 2);
  full(*u);
  // Defence would add a badge of its own, so the empty list shows that the hidden state holds back
  // the badges along with the picture.
  u->Oborona_Aktiv = 1;
  u->Aktiv_Vid_Tumsn_Voini = 0;
  EXPECT_TRUE(frame_of(t).empty());
}

// A unit under the fog has its picture made on a thread before it comes out, so that the frame
// that shows it does not paint it; a game that makes nothing ahead leaves it to that frame.
TEST(UnitDrawing, AnUnseenUnitsPictureIsMadeBeforeItComesOut) {
  for (const bool ahead : {true, false}) {
    SCOPED_TRACE(ahead ? "made ahead" : "made when drawn");
    stalvorn::HarnessOptions o;
    o.make_ahead = ahead;
    stalvorn::Harness h(o);
    ASSERT_TRUE(h.room("ZB_Miss_R1"));
    h.frames(1);
    stalvorn::Assets& a = stalvorn::Assets::get();
    std::vector<int> unseen;
    // Gathers the pictures of units that are not shown and do have one; a negative index means
    // there is no sprite to make.
    h.world().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
      if (u.Aktiv_Vid_Tumsn_Voini != 1 && u.ris_Ob_Issledovania >= 0)
        unseen.push_back(u.ris_Ob_Issledovania);
    });
    // all_of is true for an empty list, so without a hidden unit the check below would prove
    // nothing.
    ASSERT_FALSE(unseen.empty());
    auto all_made = [&] {
      return std::all_of(unseen.begin(), unseen.end(), [&](int s) { return a.made(s, 0); });
    };
    // Waits up to 500 * 10 ms, about five seconds, and stops early once all pictures are made. No
    // frame runs meanwhile, so drawing cannot make them. With make_ahead off the expected answer
    // is no, and that case takes the full wait.
    for (int i = 0; i < 500 && !all_made(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(all_made(), ahead);
  }
}

TEST(UnitDrawing, SkillBadgeTable) {
  look_test::Look t;  // the game's assets
  for (int skill = 1; skill <= 19; ++skill) {
    const char* s = skill_badge_sprite(skill);
    ASSERT_NE(s, nullptr) << skill;
    EXPECT_GE(stalvorn::Assets::get().find_sprite(s), 0) << s;
  }
  // Skills 7 and 9 share the badges of 4 and 6; the text is compared, not the pointers.
  EXPECT_STREQ(skill_badge_sprite(7), skill_badge_sprite(4));
  EXPECT_STREQ(skill_badge_sprite(9), skill_badge_sprite(6));
  EXPECT_EQ(skill_badge_sprite(0), nullptr);
  // Indexed by skill, 0 to 10: skills 4, 5 and 6 take 2, 3 and 4 turns, and 7, 8 and 9 repeat
  // them. The badge cases above rely on this: skill 5 shows a "3" and skill 9 a "4". The others
  // give 0.
  const int turns[] = {0, 0, 0, 0, 2, 3, 4, 2, 3, 4, 0};
  for (int skill = 0; skill <= 10; ++skill) EXPECT_EQ(reload_skill_turns(skill), turns[skill]);
  for (int k : {1, 2, 4, 5})
    EXPECT_GE(stalvorn::Assets::get().find_sprite(dug_in_badge_sprite(k)), 0);
  // Classes without a dug-in badge give null, not an empty name, so a caller has to test before
  // looking up the sprite.
  for (int k : {3, 6, 7, 11}) EXPECT_EQ(dug_in_badge_sprite(k), nullptr);
}

// A unit farther than the drawing distance from the camera anchor is not drawn at all; the
// distance is taken from the unit's box, as for the ground and the fog.
TEST(UnitDrawing, NothingBeyondTheDrawingDistance) {
  struct Case {
    double dx;
    bool drawn;
  };
  const double half_box = kUnitBoxWidth / 2.0;
  // With the anchor at the same height, the limit for the unit's centre is the drawing distance
  // plus half its box. One pixel inside is still drawn and one pixel outside is not; the last case
  // repeats the outside on the left.
  for (const Case c : {Case{0, true}, Case{kDrawingDistance + half_box - 1, true},
                       Case{kDrawingDistance + half_box + 1, false},
                       Case{-(kDrawingDistance + half_box + 1), false}}) {
    SCOPED_TRACE(c.dx);
    look_test::Look t;
    t.w().create<ob_Disk_Miss>(800, 450);
    ob_Osn_Units* u = t.w().create<ob_Unit_At>(800 + c.dx, 450);
    full(*u);
    bool picture = false;
    for (const DrawCall& d : frame_of(t)) picture = picture || d.what == catalogue_picture();
    EXPECT_EQ(picture, c.drawn);
  }
}

// The plates over the units at rest are written once and copied from then on: in every frame the
// copy is the plate the frame would write anew, whatever changed since it was kept (its name, the
// side's colour, the selection, the unit it belongs to, a move by whole pixels or a fraction).
TEST(UnitDrawing, AKeptNamePlateIsThePlateWrittenAnew) {
  using stalvorn::World;
  // One change applied alike to both games. The unit is passed as a reference to the pointer
  // because one step destroys it and has to leave its successor for the steps that follow.
  struct Step {
    const char* what;
    std::function<void(World&, ob_Osn_Units*&)> change;
    bool shows = true;  // the screen differs from the step before
  };
  // The steps build on one another in this order: the unit moved by 210, -140 stays there for the
  // later steps, and the second unit starts with the long name the first one had.
  const Step kSteps[] = {
      {"placed", [](World&, ob_Osn_Units*&) {}},
      {"unchanged", [](World&, ob_Osn_Units*&) {}, false},
      {"renamed",
       [](World&, ob_Osn_Units*& u) {
         u->Name_Un_Ru = "Т-34-85 обр. 1944";
         u->Name_Un_En = "T-34-85 model 1944";
       }},
      {"recoloured",
       [](World&, ob_Osn_Units*& u) { u->Cvet_Rassi_1 = stalvorn::make_colour(40, 60, 200); }},
      {"selected", [](World&, ob_Osn_Units*& u) { u->Aktiv_Go = 1; }},
      {"deselected", [](World&, ob_Osn_Units*& u) { u->Aktiv_Go = 0; }},
      {"moved", [](World&, ob_Osn_Units*& u) { u->x += 210, u->y -= 140; }},
      {"moved a fraction", [](World&, ob_Osn_Units*& u) { u->x += 0.5, u->y += 0.25; }},
      {"another unit in its place",
       [](World& w, ob_Osn_Units*& u) {
         // The position is read before destroy, as the old unit must not be touched afterwards.
         // full() also brings back the first side colour in place of the recoloured one.
         const double x = u->x, y = u->y;
         w.destroy(*u);
         u = w.create<ob_Unit_Ob>(x, y);
         full(*u);
         u->Name_Un_Ru = "Т-34-85 обр. 1944";
         u->Name_Un_En = "T-34-85 model 1944";
       }},
      {"renamed short", [](World&, ob_Osn_Units*& u) { u->Name_Un_Ru = u->Name_Un_En = "КВ-1"; }},
  };
  look_test::Look kept, anew;
  anew.h.game().canvas().set_copies_by_renderer(true);  // every plate written in every frame
  // Index 0 is the game that keeps its plates and 1 the one that writes them anew; t == &anew is
  // used as that index throughout.
  ob_Osn_Units* units[2] = {};
  for (look_test::Look* t : {&kept, &anew}) {
    t->w().create<ob_ZB_Imena_Un>(0, 0);
    ob_Osn_Units*& u = units[t == &anew];
    u = unit(*t, 1);
    full(*u);
    u->Name_Un_Ru = "Т-26";
    u->Name_Un_En = "T-26";
    t->h.game().canvas().set_raster(true);
  }
  std::vector<uint32_t> before;
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    std::vector<uint32_t> screens[2];
    for (look_test::Look* t : {&kept, &anew}) {
      s.change(t->w(), units[t == &anew]);
      // Both games run the same number of frames after the same change, so any difference in their
      // pixels comes from how the plate was drawn.
      t->h.frames(2);
      screens[t == &anew] = t->h.screen_pixels();
    }
    ASSERT_FALSE(screens[0].empty());
    int differ = 0;
    // Counts differing pixels with no tolerance: a copy off by a fraction of a pixel or by one
    // shade fails.
    for (size_t i = 0; i < screens[0].size(); ++i) differ += screens[0][i] != screens[1][i];
    EXPECT_EQ(differ, 0);
    // The first step has nothing before it to compare with. For the others this checks that the
    // change really reached the screen, or for "unchanged" that nothing did; two equal screens
    // would otherwise prove little.
    if (!before.empty()) {
      EXPECT_EQ(screens[1] != before, s.shows);
    }
    // The screen written anew serves as the reference, so a stale kept plate cannot affect the
    // check of the next step.
    before = screens[1];
  }
  for (look_test::Look* t : {&kept, &anew}) t->h.game().canvas().set_raster(false);
}
