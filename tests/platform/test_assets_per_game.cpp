// Every game registers its assets into a table of its own, as it registers its types: a second
// game in one process neither sees the first one's rows nor has to tolerate them again.
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;

namespace {

RegisterFn fixture_with(const char* own_sprite) {
  return [own_sprite](Registry& r) {
    fixture::register_fixture(r);
    Assets::get().add({own_sprite, AssetKind::Sprite, 8, 8, 1, 0, 0, "solid", {255, 1}});
  };
}

Harness game_with(const char* own_sprite) {
  HarnessOptions o;
  o.registration = fixture_with(own_sprite);
  return Harness(o);
}

}  // namespace

TEST(AssetsPerGame, EachGameHasItsOwnTableAndTheOneInHandIsTheOneThatRuns) {
  HarnessOptions oa, ob;
  oa.registration = fixture_with("spr_only_a");
  ob.registration = fixture_with("spr_only_b");
  Harness a(oa);
  Harness b(ob);
  const Assets& ta = a.game().registry().assets();
  const Assets& tb = b.game().registry().assets();
  ASSERT_NE(&ta, &tb);
  EXPECT_GE(ta.find_sprite("spr_only_a"), 0);
  EXPECT_LT(ta.find_sprite("spr_only_b"), 0);
  EXPECT_GE(tb.find_sprite("spr_only_b"), 0);
  EXPECT_LT(tb.find_sprite("spr_only_a"), 0);
  // Both registered the fixture's sprite, each into its own table.
  EXPECT_GE(ta.find_sprite("spr_box"), 0);
  EXPECT_GE(tb.find_sprite("spr_box"), 0);

  a.frames(1);
  EXPECT_EQ(&Assets::get(), &ta);
  b.frames(1);
  EXPECT_EQ(&Assets::get(), &tb);
  EXPECT_TRUE(a.shot(a.data_dir() + "/a.png"));  // a draws with its own table again
  EXPECT_EQ(&Assets::get(), &ta);
}

TEST(AssetsPerGame, AGameThatEndsLeavesNothingForTheNext) {
  { Harness first = game_with("spr_first"); }
  Harness second = game_with("spr_second");
  EXPECT_LT(second.game().registry().assets().find_sprite("spr_first"), 0);
  EXPECT_LT(Assets::get().find_sprite("spr_first"), 0);
}

TEST(AssetsPerGameDeathTest, ANameDefinedTwiceInOneGameStopsItsRegistration) {
  const AssetRow row{"spr_twice", AssetKind::Sprite, 8, 8, 1, 0, 0, "solid", {255, 1}};
  EXPECT_DEATH(
      {
        Assets t;
        t.add(row);
        t.add(row);  // even the very same row: one game registers each table once
      },
      "spr_twice is defined twice");
}
