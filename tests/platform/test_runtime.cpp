#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;
using fixture::ob_Base;
using fixture::ob_Child;
using fixture::trace;

namespace {

class Runtime : public ::testing::Test {
 protected:
  Runtime() : h(options()) { trace().clear(); }
  static HarnessOptions options() {
    HarnessOptions o;
    o.registration = fixture::register_fixture;
    return o;
  }
  ob_Base* tagged(const std::string& tag) {
    ob_Base* found = nullptr;
    h.world().each<ob_Base>([&](ob_Base& b) {
      if (b.tag == tag && !found) found = &b;
    });
    return found;
  }
  size_t index_of(const std::string& what) {
    auto it = std::find(trace().begin(), trace().end(), what);
    return it == trace().end() ? SIZE_MAX : static_cast<size_t>(it - trace().begin());
  }
  Harness h;
};

TEST_F(Runtime, StartRoomCreatesPlacedInstancesWithTheirFields) {
  EXPECT_EQ(h.world().room(), "rm_A");
  ASSERT_EQ(h.count("ob_Base"), 2);
  EXPECT_EQ(*h.get("ob_Keeper", "tag"), "keeper");
  EXPECT_EQ(h.world().first<ob_Base>()->type().name, "ob_Keeper");  // creation order as listed
}

TEST_F(Runtime, InstanceCreatedDuringUpdatesDrawsThisFrameAndUpdatesNext) {
  auto* s = h.world().create<fixture::ob_Spawner>(100, 600);
  s->tag = "spawner";
  h.frames(1);
  EXPECT_NE(index_of("draw spawned"), SIZE_MAX);
  EXPECT_EQ(index_of("step spawned"), SIZE_MAX);
  trace().clear();
  h.frames(1);
  EXPECT_LT(index_of("step spawner"), index_of("step spawned"));
}

TEST_F(Runtime, SelfDestroyFinishesItsHandlerAndLeavesCountsAtOnce) {
  ob_Base* a1 = tagged("a1");
  ASSERT_NE(a1, nullptr);
  a1->Aktiv_D = 2;
  h.frames(1);
  size_t destroyed = index_of("destroyed a1"), after = index_of("after destroy a1");
  ASSERT_NE(destroyed, SIZE_MAX);
  EXPECT_LT(destroyed, after);
  EXPECT_EQ(index_of("draw a1"), SIZE_MAX);
  EXPECT_EQ(h.count("ob_Base"), 1);
}

TEST_F(Runtime, DestroyedInstanceIsGoneFromIterationWithinTheSameFrame) {
  auto* c = h.world().create<ob_Child>(0, 0);
  int seen = 0;
  h.world().destroy(*c);
  h.world().each<ob_Child>([&](ob_Child&) { ++seen; });
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(h.world().first<ob_Child>(), nullptr);
}

// Each answer is asked for before the change that follows it, so that one remembered from
// before the change would show.
TEST_F(Runtime, FirstFollowsCreationsDestructionsRoomsLoadsAndRestarts) {
  World& w = h.world();
  EXPECT_EQ(w.first<ob_Child>(), nullptr);
  auto* c1 = w.create<ob_Child>(0, 0);
  EXPECT_EQ(w.first<ob_Child>(), c1);
  EXPECT_EQ(w.first<ob_Base>()->type().name, "ob_Keeper");
  auto* c2 = w.create<ob_Child>(0, 0);
  EXPECT_EQ(w.first<ob_Child>(), c1);
  w.destroy(*c1);
  EXPECT_EQ(w.first<ob_Child>(), c2);  // at once, not only from the next frame
  h.frames(1);
  EXPECT_EQ(w.first<ob_Child>(), c2);
  w.goto_room("rm_B");
  h.frames(1);
  EXPECT_EQ(w.first<ob_Child>(), nullptr) << "the earlier room's children went with it";
  EXPECT_EQ(static_cast<ob_Base*>(w.first<ob_Base>())->tag, "keeper");
  w.goto_room("rm_C");
  h.frames(1);
  ob_Child* placed = w.first<ob_Child>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag, "c1");
  const int placed_id = placed->id();
  const std::string saved = w.save_state();
  auto* later = w.create<ob_Child>(0, 0);
  w.destroy(*placed);
  EXPECT_EQ(w.first<ob_Child>(), later);
  ASSERT_TRUE(w.load_state(saved));
  ASSERT_NE(w.first<ob_Child>(), nullptr);
  EXPECT_EQ(w.first<ob_Child>()->id(), placed_id);
  w.restart();
  h.frames(1);
  EXPECT_EQ(w.first<ob_Child>(), nullptr);
  EXPECT_EQ(static_cast<ob_Base*>(w.first<ob_Base>())->tag, "keeper");
}

// The ids a pass over a type meets, through the typed pass and the one by type.
template <class T>
std::vector<int> met(World& w) {
  std::vector<int> typed, named;
  w.each<T>([&](T& o) { typed.push_back(o.id()); });
  w.each(T::static_type(), [&](Instance& o) { named.push_back(o.id()); });
  EXPECT_EQ(typed, named);
  return typed;
}

// As for first: each pass is made before the change that follows it, so that a list remembered
// from before the change would show.
TEST_F(Runtime, PassesFollowCreationsDestructionsRoomsLoadsAndRestarts) {
  World& w = h.world();
  using Ids = std::vector<int>;
  EXPECT_EQ(met<ob_Child>(w), Ids{});
  auto* c1 = w.create<ob_Child>(0, 0);
  EXPECT_EQ(met<ob_Child>(w), Ids{c1->id()});
  auto* c2 = w.create<ob_Child>(0, 0);
  EXPECT_EQ(met<ob_Child>(w), (Ids{c1->id(), c2->id()}));
  const size_t bases = met<ob_Base>(w).size();
  w.destroy(*c1);
  EXPECT_EQ(met<ob_Child>(w), Ids{c2->id()});  // at once, not only from the next frame
  EXPECT_EQ(met<ob_Base>(w).size(), bases - 1);
  h.frames(1);
  EXPECT_EQ(met<ob_Child>(w), Ids{c2->id()});
  w.goto_room("rm_C");
  h.frames(1);
  const Ids placed = met<ob_Child>(w);
  ASSERT_EQ(placed.size(), 1u) << "the earlier room's children went with it";
  const std::string saved = w.save_state();
  auto* later = w.create<ob_Child>(0, 0);
  w.destroy(*w.find(placed[0]));
  EXPECT_EQ(met<ob_Child>(w), Ids{later->id()});
  ASSERT_TRUE(w.load_state(saved));
  EXPECT_EQ(met<ob_Child>(w), placed);
  w.restart();
  h.frames(1);
  EXPECT_EQ(met<ob_Child>(w), Ids{});
}

// What a pass's own handler does meanwhile: one destroyed further on is not met, one made is
// not met by this pass but by a pass within it and every pass after.
TEST_F(Runtime, APassMeetsThoseLiveWhenItReachesThem) {
  World& w = h.world();
  auto* a = w.create<ob_Child>(0, 0);
  auto* b = w.create<ob_Child>(0, 0);
  auto* c = w.create<ob_Child>(0, 0);
  std::vector<int> outer, inner;
  int made = 0;
  w.each<ob_Child>([&](ob_Child& o) {
    outer.push_back(o.id());
    if (&o == a) {
      w.destroy(*b);
      // Enough new ones that a list filled again in place would have to grow.
      for (int i = 0; i < 64; ++i) made = w.create<ob_Child>(0, 0)->id();
      w.each<ob_Child>([&](ob_Child& i) { inner.push_back(i.id()); });
    }
  });
  EXPECT_EQ(outer, (std::vector<int>{a->id(), c->id()}));
  ASSERT_EQ(inner.size(), 66u);
  EXPECT_EQ(inner.front(), a->id());
  EXPECT_EQ(inner[1], c->id());
  EXPECT_EQ(inner.back(), made);
  EXPECT_EQ(met<ob_Child>(w).size(), 66u);
}

TEST_F(Runtime, WritesAndCountsThroughAParentReachChildrenAndDataTypes) {
  h.world().create<ob_Child>(0, 0);
  Instance* model = h.world().create(160, 10, 10);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->type().name, "ob_Data_Model");
  EXPECT_TRUE(model->is<ob_Child>());
  EXPECT_EQ(h.world().count<ob_Child>(), 2);
  EXPECT_EQ(h.count("ob_Data_Model"), 1);
  h.world().each<ob_Base>([](ob_Base& b) { b.Aktiv_D = 7; });
  EXPECT_EQ(static_cast<ob_Child*>(model)->Aktiv_D, 7);
  EXPECT_EQ(h.world().create(42, 0, 0)->type().name, "ob_Child");
}

TEST_F(Runtime, UnknownTypesGiveNoInstanceAndALogLine) {
  clear_log();
  EXPECT_EQ(h.world().create("ob_Nothing", 0, 0), nullptr);
  EXPECT_EQ(h.world().create(999, 0, 0), nullptr);
  EXPECT_EQ(h.count("ob_Nothing"), 0);
  EXPECT_EQ(h.first("ob_Nothing"), nullptr);
  EXPECT_EQ(logged_lines().size(), 2u);
}

TEST_F(Runtime, PointerReachesEveryInstanceUnderItNotOnlyTheTopmost) {
  auto* top = h.world().create<ob_Base>(400, 400);
  top->tag = "top";
  top->depth = -10;
  trace().clear();
  h.tap(400, 400);
  EXPECT_NE(index_of("pressed a1"), SIZE_MAX);
  EXPECT_NE(index_of("pressed top"), SIZE_MAX);
  EXPECT_LT(index_of("pressed a1"), index_of("held a1"));
  EXPECT_LT(index_of("held a1"), index_of("released a1"));
  EXPECT_EQ(index_of("pressed keeper"), SIZE_MAX);  // it stands elsewhere
  trace().clear();
  h.right(100, 100);
  EXPECT_EQ(trace().front(), "right keeper");
}

// A map piece is seen by its picture, which may stand well away from the box by which it meets
// its hex: the tap reaches it on the picture drawn in the last frame and on its box, and
// nowhere between.
TEST_F(Runtime, APieceTakesTapsWhereItsPictureWasDrawnAndOnItsBox) {
  auto* p = h.world().create<fixture::ob_Piece>(1000, 300);
  p->tag = "piece";
  p->pic_dy = 150;
  p->pic_scale = 0.5;  // 50 by 50 around (1000, 450)
  auto* turned = h.world().create<fixture::ob_Piece>(1300, 300);
  turned->tag = "turned";
  turned->pic_scale = 0.5;
  turned->pic_angle = 45;  // its corners reach 35 px from its centre along the axes
  h.frames(1);
  struct Case {
    const char* what;
    double x, y;
    const char* taken_by;
  };
  const Case cases[] = {{"the picture's top left corner", 976, 426, "piece"},
                        {"its bottom right corner", 1024, 474, "piece"},
                        {"its centre", 1000, 450, "piece"},
                        {"the box", 1000, 300, "piece"},
                        {"between box and picture", 1000, 380, ""},
                        {"just beside the picture", 1027, 450, ""},
                        {"the turned picture's tip", 1333, 300, "turned"},
                        {"beyond the tip", 1338, 300, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace().clear();
    h.tap(c.x, c.y);
    const bool piece = index_of("released piece") != SIZE_MAX;
    const bool turned_taken = index_of("released turned") != SIZE_MAX;
    EXPECT_EQ(piece, std::string(c.taken_by) == "piece");
    EXPECT_EQ(turned_taken, std::string(c.taken_by) == "turned");
  }
}

TEST_F(Runtime, AmongPiecesUnderThePointerTheOneDrawnOnTopTakesTheTapFirst) {
  for (const bool later_on_top : {true, false}) {
    SCOPED_TRACE(later_on_top);
    auto* first = h.world().create<fixture::ob_Piece>(1000, 300);
    first->tag = "first";
    auto* plain = h.world().create<ob_Base>(1000, 300);
    plain->tag = "plain";
    auto* second = h.world().create<fixture::ob_Piece>(1000, 300);
    second->tag = "second";
    (later_on_top ? second : first)->depth = -5;
    h.frames(1);
    trace().clear();
    h.tap(1000, 320);
    const size_t a = index_of("released first"), b = index_of("released second");
    ASSERT_NE(a, SIZE_MAX);
    ASSERT_NE(b, SIZE_MAX);
    EXPECT_EQ(b < a, later_on_top);
    EXPECT_NE(index_of("released plain"), SIZE_MAX);  // every instance under it still takes it
    for (ob_Base* o : {static_cast<ob_Base*>(first), plain, static_cast<ob_Base*>(second)})
      o->destroy();
    h.frames(1);
  }
}

// A picture drawn by one instance for another (a city showing the division standing in it) is
// the other's to tap.
TEST_F(Runtime, APictureDrawnForAnotherPieceTakesThatPiecesTaps) {
  auto* shown = h.world().create<fixture::ob_Piece>(1000, 300);
  shown->tag = "shown";
  shown->pic_dx = -2000;  // its own picture far off the view
  auto* host = h.world().create<fixture::ob_Piece>(1200, 300);
  host->tag = "host";
  host->pic_dx = 200;
  host->pic_dy = -150;  // its own picture at (1400, 150), the one it draws for shown at (1000, 450)
  host->draws_for = shown->id();
  h.frames(1);
  trace().clear();
  h.tap(1000, 450);
  EXPECT_NE(index_of("released shown"), SIZE_MAX);
  EXPECT_EQ(index_of("released host"), SIZE_MAX);
  // Once it no longer draws it, the place takes nothing.
  host->draws_for = 0;
  h.frames(1);
  trace().clear();
  h.tap(1000, 450);
  EXPECT_EQ(index_of("released shown"), SIZE_MAX);
}

TEST_F(Runtime, TapsFollowTheViewOverLargerRooms) {
  h.world().goto_room("rm_B");
  h.frames(1);
  h.world().view.x = 300;
  h.world().view.y = 300;
  trace().clear();
  h.tap(200, 200);  // screen point over room point (500, 500)
  EXPECT_NE(index_of("pressed b1"), SIZE_MAX);
}

TEST_F(Runtime, DrawingGoesFromGreaterDepthToLowerAndFollowsDepthChanges) {
  ob_Base* a1 = tagged("a1");
  ob_Base* keeper = tagged("keeper");
  a1->depth = 5;
  keeper->depth = 10;
  h.frames(1);
  EXPECT_LT(index_of("draw keeper"), index_of("draw a1"));
  keeper->depth = 0;
  trace().clear();
  h.frames(1);
  EXPECT_LT(index_of("draw a1"), index_of("draw keeper"));
}

TEST_F(Runtime, OverlapsReachTheInterestedTypeInCreationOrder) {
  auto* t = h.world().create<fixture::ob_Toucher>(700, 700);
  t->tag = "t";
  auto* c1 = h.world().create<ob_Child>(720, 700);
  c1->tag = "c1";
  auto* c2 = h.world().create<ob_Child>(680, 690);
  c2->tag = "c2";
  auto* far = h.world().create<ob_Child>(1500, 100);
  far->tag = "far";
  // A second one wanting the same, made among them, and one of a type nobody wants in the way.
  auto* t2 = h.world().create<fixture::ob_Toucher>(700, 690);
  t2->tag = "t2";
  auto* other = h.world().create<ob_Base>(700, 700);
  other->tag = "other";
  trace().clear();
  h.frames(1);
  EXPECT_EQ(t->touches, 2);
  EXPECT_EQ(t2->touches, 2);
  EXPECT_LT(index_of("overlap t c1"), index_of("overlap t c2"));
  EXPECT_LT(index_of("overlap t c2"), index_of("overlap t2 c1"));
  EXPECT_LT(index_of("overlap t2 c1"), index_of("overlap t2 c2"));
  EXPECT_EQ(index_of("overlap t other"), SIZE_MAX);
  EXPECT_EQ(index_of("overlap t t2"), SIZE_MAX);
  // One destroyed is met no more, one made later is met from its first frame.
  h.world().destroy(*c1);
  auto* c3 = h.world().create<ob_Child>(700, 700);
  c3->tag = "c3";
  trace().clear();
  h.frames(1);
  EXPECT_EQ(index_of("overlap t c1"), SIZE_MAX);
  EXPECT_LT(index_of("overlap t c2"), index_of("overlap t c3"));
  EXPECT_EQ(t2->touches, 4);
}

TEST_F(Runtime, PersistentRoomsAndInstancesSurviveRoomChanges) {
  h.world().goto_room("rm_B");
  h.frames(1);
  EXPECT_EQ(h.world().room(), "rm_B");
  EXPECT_EQ(h.world().room_width(), 3200);
  ASSERT_NE(tagged("keeper"), nullptr);
  ASSERT_NE(tagged("b1"), nullptr);
  tagged("b1")->Aktiv_D = 5;
  int b1_id = tagged("b1")->id();
  h.world().goto_room("rm_C");
  h.frames(1);
  EXPECT_EQ(tagged("b1"), nullptr);
  EXPECT_EQ(*h.get("ob_Child", "Cena"), "2.5");
  h.world().goto_room("rm_B");
  h.frames(1);
  ASSERT_NE(tagged("b1"), nullptr);
  EXPECT_EQ(tagged("b1")->id(), b1_id);  // restored, not made again
  EXPECT_EQ(tagged("b1")->Aktiv_D, 5);
  EXPECT_EQ(h.world().count<fixture::ob_Keeper>(), 1);
  EXPECT_EQ(h.count("ob_Base"), 2);  // the keeper and the restored b1, nothing of rm_C
  // Made non-persistent at run time: the next visit builds it anew.
  h.world().set_room_persistent("rm_B", false);
  h.world().goto_room("rm_A");
  h.frames(1);
  h.world().goto_room("rm_B");
  h.frames(1);
  EXPECT_EQ(tagged("b1")->Aktiv_D, 0);
}

TEST_F(Runtime, RoomChangeHappensAtTheEndOfTheFrame) {
  h.world().goto_room("rm_C");
  EXPECT_EQ(h.world().room(), "rm_A");
  EXPECT_NE(tagged("a1"), nullptr);
  h.frames(1);
  EXPECT_EQ(h.world().room(), "rm_C");
  EXPECT_EQ(tagged("a1"), nullptr);
}

TEST_F(Runtime, RestartDropsEverythingAndRunsTheStartRoomAgain) {
  tagged("keeper")->Aktiv_D = 9;
  h.world().goto_room("rm_B");
  h.frames(1);
  tagged("b1")->Aktiv_D = 5;
  h.world().restart();
  h.frames(1);
  EXPECT_EQ(h.world().room(), "rm_A");
  EXPECT_EQ(h.world().count<fixture::ob_Keeper>(), 1);
  EXPECT_EQ(tagged("keeper")->Aktiv_D, 0);
  h.world().goto_room("rm_B");
  h.frames(1);
  EXPECT_EQ(tagged("b1")->Aktiv_D, 0);  // the persistent room's memory went with the restart
}

TEST_F(Runtime, KeysReachEveryInstance) {
  h.key(Key::Space);
  EXPECT_NE(index_of("space"), SIZE_MAX);
}

TEST_F(Runtime, FrameRateTakesOnlyTheGamesRates) {
  EXPECT_EQ(h.world().fps(), 30);
  h.world().set_fps(60);
  EXPECT_EQ(h.world().fps(), 60);
  h.world().set_fps(50);
  EXPECT_EQ(h.world().fps(), 60);
}

TEST_F(Runtime, FieldsAreReadAndWrittenByName) {
  EXPECT_TRUE(h.set("ob_Base", "Aktiv_D", "3"));
  EXPECT_EQ(*h.get("ob_Base", "Aktiv_D"), "3");
  EXPECT_FALSE(h.set("ob_Base", "Aktiv_D", "three"));
  EXPECT_FALSE(h.set("ob_Base", "no_such_field", "1"));
  EXPECT_EQ(*h.get("ob_Base", "sprite_index"), "spr_box");
}

TEST(RoomFile, ErrorsNameTheFileAndLine) {
  Registry r;
  fixture::register_fixture(r);
  struct Case {
    const char* text;
    const char* error_start;
  };
  const Case cases[] = {
      {"ob_Base 1 2\n", "x.room:1:"},
      {"@room R 100 100\nob_Base 1\n", "x.room:2:"},
      {"@room R 100 100\n\n# note\nob_Nothing 1 2\n", "x.room:4: unknown type"},
      {"@room R 100 100\nob_Base 1 2 Nope=1\n", "x.room:2: type ob_Base has no field"},
      {"@room R 100 100\nob_Base 1e400 2\n", "x.room:2: bad position"},
      {"@room R 100 -5\n", "x.room:1:"},
      {"@room R 100 100\n@sound x\n", "x.room:2: unknown directive"},
      {"@room R 100 100\nob_Base 1 2 =4\n", "x.room:2: expected field=value"},
      {"", "x.room:1:"},
  };
  for (const Case& c : cases) {
    RoomParseResult res = parse_room(c.text, "x.room", &r);
    EXPECT_FALSE(res.room.has_value()) << c.text;
    EXPECT_EQ(res.error.rfind(c.error_start, 0), 0u) << c.text << " gave " << res.error;
  }
  RoomParseResult ok =
      parse_room("@room R 100 200\r\n@view 5 6\r\nob_Child 1 2 Cena=3\r\n", "y", &r);
  ASSERT_TRUE(ok.room.has_value()) << ok.error;
  EXPECT_EQ(ok.room->height, 200);
  EXPECT_EQ(ok.room->view_x, 5);
  ASSERT_EQ(ok.room->placements.size(), 1u);
  EXPECT_EQ(ok.room->placements[0].fields[0].second, "3");
}

TEST(Geometry, DirectionsDistancesAndBoxes) {
  EXPECT_DOUBLE_EQ(point_direction(0, 0, 10, 0), 0);
  EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, -10), 90);  // up the screen
  EXPECT_DOUBLE_EQ(point_direction(0, 0, -10, 0), 180);
  EXPECT_NEAR(lengthdir_y(10, 90), -10, 1e-9);
  EXPECT_DOUBLE_EQ(point_distance(0, 0, 3, 4), 5);
  Instance::Box a{0, 0, 10, 10}, b{13, 14, 20, 20}, c{5, 5, 8, 8};
  EXPECT_DOUBLE_EQ(box_distance(a, b), 5);
  EXPECT_DOUBLE_EQ(box_distance(a, c), 0);
  EXPECT_TRUE(boxes_overlap(a, c));
  EXPECT_FALSE(boxes_overlap(a, Instance::Box{10, 0, 20, 10}));  // touching edges do not overlap
  EXPECT_DOUBLE_EQ(box_point_distance(a, 13, 14), 5);
}

TEST_F(Runtime, MasksFollowScaleAndCollisionQueries) {
  ob_Base* a1 = tagged("a1");  // 100 by 100 box centred on (400, 400)
  EXPECT_EQ(h.world().at_point<ob_Base>(449, 449), a1);
  EXPECT_EQ(h.world().at_point<ob_Base>(451, 400), nullptr);
  a1->image_xscale = -2;  // mirrored and wider
  EXPECT_EQ(h.world().at_point<ob_Base>(495, 400), a1);
  auto* probe = h.world().create<ob_Child>(0, 0);
  EXPECT_EQ(h.world().meeting_at<ob_Base>(*probe, 300, 400), a1);
  EXPECT_EQ(h.world().meeting_at(*probe, 300, 600, ob_Base::static_type()), nullptr);
  EXPECT_EQ(h.world().in_circle(ob_Base::static_type(), 600, 400, 110, probe), a1);
  EXPECT_EQ(h.world().in_rectangle(ob_Base::static_type(), 700, 700, 800, 800, probe), nullptr);
}

TEST_F(Runtime, StepTowardWalksAroundAnObstacle) {
  auto* walker = h.world().create<ob_Child>(100, 400);
  walker->image_xscale = walker->image_yscale = 0.2;  // a 20 by 20 walker
  ob_Base* wall = tagged("a1");                       // stands between it and the goal
  bool arrived = false;
  for (int i = 0; i < 400 && !arrived; ++i) {
    arrived = step_toward(h.world(), *walker, 700, 400, 4, &ob_Base::static_type());
    ASSERT_FALSE(boxes_overlap(walker->box(), wall->box()));
  }
  EXPECT_TRUE(arrived) << walker->x << "," << walker->y;
}

TEST_F(Runtime, RandomizeReseedsFromTheHostsFixedSeedAndFromTheClockWithout) {
  World& w = h.world();
  w.randomize();
  const double a = w.random(1e9), b = w.random(1e9);
  w.random(1e9);
  w.randomize();  // a fixed seed: every start-up draws the same sequence
  EXPECT_EQ(w.random(1e9), a);
  EXPECT_EQ(w.random(1e9), b);
  w.seed_source = [] { return uint64_t{0}; };  // no fixed seed: the clock's, new every time
  w.randomize();
  const double c = w.random(1e9);
  w.randomize();
  EXPECT_NE(w.random(1e9), c);
}

}  // namespace
