// The arithmetic of a division's unit groups.
#include <gtest/gtest.h>

#include "divisions/slots.h"

namespace {

using divisions::Slots;
using divisions::UnitSlot;

// Weight belongs to the group at full strength, so a group counts for vess * kollich /
// kollich_max. The class defaults to 1 because an empty slot is marked by class 0.
UnitSlot group(int vess, int kollich_max, int kollich, int klass = 1) {
  UnitSlot s;
  s.Klass = klass;
  s.Vess = vess;
  s.Kollich_max = kollich_max;
  s.Kollich = kollich;
  return s;
}

// Each group of 100 with 1 unit of 3 is worth 33.33. Rounding the sum of 66.67 gives 67, while
// rounding each group first would give 66.
TEST(DivisionStrength, RoundsOnlyTheSum) {
  struct Case {
    const char* what;
    Slots slots;
    int strength;
  };
  const Case cases[] = {
      {"two thirds of 100 twice", {group(100, 3, 1), group(100, 3, 1)}, 67},
      {"whole groups stay whole", {group(10, 3, 3), group(90, 3, 3)}, 100},
      {"a group with no units adds nothing", {group(100, 3, 0), group(50, 2, 1)}, 25},
      {"a group without weight adds nothing", {group(0, 3, 3), group(30, 3, 1)}, 10},
      {"more units than at full strength count", {group(30, 3, 5)}, 50},
      {"an empty division", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(divisions::strength(c.slots), c.strength) << c.what;
}

// One unit's share is weight over full strength: 10 / 3 rounds up to 4, making 14, and 7 / 2
// rounds up to 4, making 11. Both counts grow by one, so a group of 2 out of 3 becomes 3 out of 4
// and its loss is not made good.
TEST(DivisionUpgrade, GrowsWeightByOneUnitsShareRoundedUp) {
  struct Case {
    int vess, kmax, k;
    int vess_after, kmax_after, k_after;
  };
  const Case cases[] = {{10, 3, 3, 14, 4, 4}, {12, 3, 2, 16, 4, 3}, {7, 2, 2, 11, 3, 3}};
  for (const Case& c : cases) {
    UnitSlot s = group(c.vess, c.kmax, c.k);
    divisions::upgrade_slot(s);
    EXPECT_EQ(s.Vess, c.vess_after) << c.vess << "/" << c.kmax;
    EXPECT_EQ(s.Kollich_max, c.kmax_after);
    EXPECT_EQ(s.Kollich, c.k_after);
  }
  UnitSlot empty;
  divisions::upgrade_slot(empty);
  EXPECT_EQ(empty.Kollich, 0) << "an empty slot gains no unit";
}

// The count of 3 set here is what the slot must report as its full strength. The last argument can
// be set to 0 to take that value out of the kill value.
catalogue::UnitModelValues model(int klass, int atak, int hp, int cena, int opit = 1200) {
  catalogue::UnitModelValues m;
  m.Klass = klass;
  m.Atak = atak;
  m.HP = hp;
  m.Cena = cena;
  m.opit = opit;
  m.Kollich = 3;
  m.Vess = 90;
  return m;
}

// The bonus depends on fuel and class together. Artillery costs 2 with fuel 8 but keeps its 4 with
// fuel 14, and a light tank costs 3 with fuel 15 but 4 with fuel 12.
TEST(DivisionSlotFromModel, KindBonusByFuel) {
  struct Case {
    const char* what;
    int toplivo, klass;
    int atak, hp, cena;
  };
  // A model of attack 5, hit points 6 and landing cost 4 in each kind.
  const Case cases[] = {
      {"infantry, anti-tank gun", 8, 4, 5, 6, 3}, {"infantry, artillery", 8, 5, 5, 6, 2},
      {"rear, artillery", 14, 5, 5, 6, 4},        {"rear, armoured car", 14, 6, 5, 7, 3},
      {"armoured, light tank", 15, 7, 5, 6, 3},   {"armoured, medium tank", 15, 8, 5, 7, 4},
      {"shock, PT-ACS", 12, 11, 6, 7, 4},         {"shock, light tank", 12, 7, 5, 6, 4},
  };
  for (const Case& c : cases) {
    const UnitSlot s = divisions::slot_from_model(model(c.klass, 5, 6, 4), 7, c.toplivo);
    EXPECT_EQ(s.Atak, c.atak) << c.what;
    EXPECT_EQ(s.HP, c.hp) << c.what;
    EXPECT_EQ(s.Cena, c.cena) << c.what;
    EXPECT_EQ(s.Kollich_max, 3) << c.what;
    EXPECT_EQ(s.ris_Ob_Issledovania, 7) << c.what;
  }
}

TEST(DivisionSlotFromModel, KillValueFromTheModelsOwnValues) {
  catalogue::UnitModelValues m = model(1, 2, 3, 4);
  EXPECT_EQ(divisions::kill_value(m), 21);  // 12 + 2 + 6 + 1
  // The shock bonus raises attack and hit points, not the kill value.
  catalogue::UnitModelValues pt = model(11, 5, 6, 4, 0);
  pt.BB = 3;
  pt.Bron = 2;
  // Fuel 12 with class 11 raises attack to 6 and hit points to 7 in the slot, yet the sum must
  // still come from the model's 5 and 6.
  const UnitSlot s = divisions::slot_from_model(pt, -1, 12);
  EXPECT_EQ(s.opit, 22 + 15 + 5 + 2 + 4);  // 22 + 15 + 4.5 + 2 + 4 = 47.5, rounded up
}

// The second argument is how many slots are usable, so slot 4 needs at least 4 and slot 5 needs 5.
TEST(DivisionSlots, FourthAndFifthOpenByUsableSlots) {
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(divisions::slot_open(k, 3));
  EXPECT_FALSE(divisions::slot_open(4, 3));
  EXPECT_TRUE(divisions::slot_open(4, 4));
  EXPECT_FALSE(divisions::slot_open(5, 4));
  EXPECT_TRUE(divisions::slot_open(5, 5));
  EXPECT_FALSE(divisions::slot_open(6, 5));
}

// In these examples the groups gain one unit fewer than the pending level, and the level rises by
// the same amount: pending 2 adds one, pending 3 adds two. Full strength is left alone, so the
// extra units push a group above its weight: 20 * 3 / 2 = 30 and 30 * 4 / 3 = 40.
TEST(DivisionSpawnUpgrade, ExtraUnitsForGroupsWithUnits) {
  Slots s{group(20, 2, 2), group(30, 3, 3), group(0, 0, 0, 0)};
  int lvl = 2, pending = 2;
  divisions::spawn_upgrade(s, lvl, pending);
  EXPECT_EQ(s[0].Kollich, 3);
  EXPECT_EQ(s[1].Kollich, 4);
  EXPECT_EQ(s[2].Kollich, 0);
  EXPECT_EQ(s[0].Kollich_max, 2) << "full strength stays";
  EXPECT_EQ(lvl, 3);
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(divisions::strength(s), 70);  // 30 + 40

  Slots t{group(20, 2, 2)};
  // Both are set again because the call changes its arguments, leaving 3 and 0 behind.
  lvl = 2, pending = 3;
  divisions::spawn_upgrade(t, lvl, pending);
  EXPECT_EQ(t[0].Kollich, 4);
  EXPECT_EQ(lvl, 4);
}

}  // namespace
