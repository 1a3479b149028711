// The decoration layouts: the table as data, the set-up's draw, and every layout laid on the
// battle room's field clear of the landing zones.
#include <algorithm>
#include <array>
#include <set>

#include "battle/layouts.h"
#include "tests/battle/test_field_fixture.h"

using namespace field_fixture;

namespace {

TEST(DecorationLayouts, TableHoldsTwelveSpotsAndTwentyTwoLayouts) {
  Harness h(options());  // the game embeds the table
  const DecorationLayouts& t = decoration_layouts();
  ASSERT_EQ(t.spots.size(), 12u);
  ASSERT_EQ(t.layouts.size(), 22u);
  const std::vector<int> order = {11, 12, 21, 22, 23, 31, 32, 41, 42, 43, 51, 52};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(t.spots[i].code, order[i]);
  EXPECT_EQ(t.spot(21)->x, 590);
  EXPECT_EQ(t.spot(52)->y, 660);
  const struct {
    int layout;
    std::array<int, 4> spots;
  } rows[] = {{1, {11, 12, 31, 32}},
              {9, {21, 22, 51, 52}},
              {14, {23, 22, 41, 42}},
              {19, {11, 31, 32, 51}},
              {22, {12, 31, 32, 52}}};
  for (const auto& r : rows) EXPECT_EQ(t.layouts[r.layout - 1], r.spots) << "layout " << r.layout;
}

TEST(DecorationLayouts, BrokenTablesAreRefusedWithTheirLine) {
  const std::string spots =
      "spot 11 700 110\nspot 12 910 110\nspot 21 590 250\nspot 22 810 250\nspot 23 1020 250\n"
      "spot 31 700 390\nspot 32 910 390\nspot 41 590 530\nspot 42 810 530\nspot 43 1020 530\n"
      "spot 51 700 660\nspot 52 910 660\n";
  std::string layouts;
  for (int n = 1; n <= 22; ++n) layouts += "layout " + std::to_string(n) + " 11 12 31 32\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a layout missing", spots + layouts.substr(0, layouts.rfind("layout 22"))},
      {"an unknown spot", spots + layouts + "layout 23 11 12 31 99\n"},
      {"a spot twice in a layout",
       spots + "layout 1 11 11 31 32\n" + layouts.substr(layouts.find("layout 2 "))},
      {"layouts out of order",
       spots + "layout 2 11 12 31 32\n" + layouts.substr(layouts.find("layout 2 "))},
      {"a spot off the field",
       "spot 11 700 1110\n" + spots.substr(spots.find("spot 12")) + layouts},
      {"a line of another kind", spots + layouts + "tree 1 2 3\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const DecorationLayouts t = parse_decoration_layouts(c.text, "test.tsv", problems);
    EXPECT_FALSE(problems.empty()) << c.what;
    EXPECT_TRUE(t.layouts.empty()) << c.what;
  }
  std::vector<std::string> problems;
  EXPECT_EQ(parse_decoration_layouts(spots + layouts, "test.tsv", problems).layouts.size(), 22u);
  EXPECT_TRUE(problems.empty());
}

// The layout is a whole draw from 1 to 22: never 0 (which names no layout) nor 23.
TEST(DecorationLayouts, TheSetUpDrawsEveryLayoutAndOnlyThose) {
  Harness h(options(7));
  ASSERT_TRUE(h.room("Zona_Boia"));
  std::set<int> seen;
  for (int i = 0; i < 600; ++i) {
    auto* s = h.world().create<ob_Instal_ZB>(0, 0);
    ASSERT_GE(s->variant_zd, 1);
    ASSERT_LE(s->variant_zd, 22);
    const auto& spots = decoration_layouts().layouts[s->variant_zd - 1];
    for (int ob : {s->OB1, s->OB2, s->OB3, s->OB4})
      EXPECT_TRUE(ob == 0 || std::find(spots.begin(), spots.end(), ob) != spots.end());
    seen.insert(s->variant_zd);
    s->destroy();
    h.world().each<ob_Zamena>([](ob_Zamena& z) { z.destroy(); });
  }
  EXPECT_EQ(seen.size(), 22u);
}

// Each layout with all four spots kept: four decorated tiles, each on a middle hex in place of
// its ground tile, none touching a landing zone or the ground of a zone's hex.
TEST(DecorationLayouts, EveryLayoutLiesClearOfTheLandingZones) {
  Harness h(options(3));
  for (int n = 1; n <= kLayoutCount; ++n) {
    ASSERT_TRUE(h.room("Zona_Boia"));
    World& w = h.world();
    // The room's own draw is replaced by this layout, every spot kept.
    w.each<ob_Zamena>([](ob_Zamena& z) { z.destroy(); });
    h.frames(1);
    w.each<ob_Teksyra_Miss_Osn>([](ob_Teksyra_Miss_Osn& t) { t.destroy(); });
    h.frames(1);
    const int ground_before = w.count<ob_Osn_Tekstur>();
    for (int code : decoration_layouts().layouts[n - 1]) {
      const DecorationSpot* s = decoration_layouts().spot(code);
      w.create<ob_Zamena>(s->x, s->y);
    }
    h.frames(4);
    EXPECT_EQ(w.count<ob_Zamena>(), 0) << "layout " << n;
    const auto tiles = all_of<ob_Teksyra_Miss_Osn>(w);
    EXPECT_EQ(tiles.size(), 4u) << "layout " << n;
    EXPECT_EQ(w.count<ob_Osn_Tekstur>(), ground_before - 4) << "layout " << n;
    for (ob_Teksyra_Miss_Osn* t : tiles) {
      EXPECT_GE(t->x, 105 + 385) << "layout " << n;
      EXPECT_LE(t->x, 1225 - 105) << "layout " << n;
      for (ob_Osn_Zona_Visadki* z : all_of<ob_Osn_Zona_Visadki>(w)) {
        EXPECT_FALSE(boxes_overlap(t->box(), z->box())) << "layout " << n << " at " << t->x;
        EXPECT_GT(point_distance(t->x, t->y, z->x, z->y), 200) << "layout " << n;
      }
    }
    // Every zone still stands on its own ground.
    for (ob_Osn_Zona_Visadki* z : all_of<ob_Osn_Zona_Visadki>(w))
      EXPECT_TRUE(w.at_point<ob_Osn_Tekstur>(z->x, z->y)) << "layout " << n;
  }
}

// Quick battles show grass everywhere, so decoration is meadow or grass with trees or
// buildings; mud and sand get theirs, water and mountains none.
TEST(DecorationLayouts, DecorationMatchesTheGroundUnderIt) {
  const struct {
    int ground;
    std::set<std::string> kinds;
  } rows[] = {{0, {"ob_Teksyra_Miss_Lyga", "ob_Teksyra_Miss_Less2"}},
              {1, {"ob_Teksyra_Miss_Gori", "ob_Teksyra_Miss_Less3"}},
              {3, {"ob_Teksyra_Miss_Gori", "ob_Teksyra_Miss_Griaz2"}},
              {4, {"ob_Teksyra_Miss_Asvalt2"}},
              {9, {"ob_Teksyra_Miss_Oazis2"}},
              {6, {}},
              {7, {}}};
  for (const auto& r : rows) {
    std::set<std::string> got;
    for (bool first : {true, false})
      if (const char* k = decorated_tile_for(r.ground, first)) got.insert(k);
    EXPECT_EQ(got, r.kinds) << "ground " << r.ground;
  }
}

}  // namespace
