// The field's layer in square pieces: a field cut into pieces looks exactly like one cut into a
// single piece, a fog change paints again only the pieces it reaches, and pieces out of view are
// painted once the view reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle/field_layers.h"
#include "battle/field_tiles.h"
#include "battle/fog.h"
#include "battle/setup.h"
#include "battle/unit_draw.h"
#include "battle/units.h"
#include "platform/canvas.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

// A mission field with mountains, woods and water, seen at its lower left.
std::unique_ptr<Harness> field(int piece, const char* room = "ZB_Miss_Ob7") {
  battle::set_field_chunk(piece);
  auto h = std::make_unique<Harness>();
  EXPECT_TRUE(h->room(room));
  h->frames(40);  // the briefing is up; the fog holds
  h->game().canvas().set_raster(true);
  return h;
}

void clear_fog_near(Harness& h, double x, double y) {
  h.world().each<battle::ob_ZB_Tuman_Voini>([&](battle::ob_ZB_Tuman_Voini& t) {
    if (std::hypot(t.x - x, t.y - y) < 300) t.Aktiv = t.Aktiv_AI = 0;
  });
}

TEST(FieldPieces, PiecesJoinIntoTheSamePictureAsOneLayerAndFollowTheFog) {
  std::vector<uint32_t> whole, whole_cleared;
  {
    auto h = field(4096);
    h->frames(1);
    whole = h->screen_pixels();
    clear_fog_near(*h, 900, 1000);
    h->frames(1);
    whole_cleared = h->screen_pixels();
  }
  auto h = field(0);
  h->frames(1);
  EXPECT_EQ(differing_pixels(h->screen_pixels(), whole), 0) << "the seams of the pieces show";
  const int before = h->game().canvas().layers_painted();
  clear_fog_near(*h, 900, 1000);
  h->frames(1);
  EXPECT_EQ(differing_pixels(h->screen_pixels(), whole_cleared), 0) << "a piece kept an old fog";
  const int repainted = h->game().canvas().layers_painted() - before;
  EXPECT_GT(repainted, 0);
  EXPECT_LT(repainted, 12) << "a fog change paints only the pieces it reaches, not all in view";
  battle::set_field_chunk(0);
}

// The view moved to the right end of a wide room after its left end was shown.
std::vector<uint32_t> after_scrolling_right(int piece, int* painted_on_the_way) {
  auto h = field(piece, "ZB_Miss_R1");
  h->frames(1);
  const int before = h->game().canvas().layers_painted();
  h->frames(1);
  EXPECT_EQ(h->game().canvas().layers_painted(), before) << "nothing changed in view";
  Instance* anchor = h->world().first("ob_Disk_Miss");  // it holds the view
  EXPECT_NE(anchor, nullptr);
  if (anchor) anchor->x = h->world().room_width() - 800;
  h->frames(1);
  *painted_on_the_way = h->game().canvas().layers_painted() - before;
  battle::set_field_chunk(0);
  return h->screen_pixels();
}

TEST(FieldPieces, APieceOutOfViewIsPaintedWhenTheViewReachesIt) {
  int whole_painted = 0, pieces_painted = 0;
  const auto whole = after_scrolling_right(4096, &whole_painted);
  const auto pieces = after_scrolling_right(0, &pieces_painted);
  EXPECT_EQ(differing_pixels(pieces, whole), 0);
  EXPECT_GT(pieces_painted, 0) << "the right column of pieces was never painted before";
}

// A field with its units at rest starts each frame from a copy kept of it: every frame is the one
// drawn anew, the frame right after a change too (a unit moved or chosen, fog lifted, the view
// scrolled), and the copy is kept again once the field rests.
TEST(FieldPieces, AKeptFieldIsTheFieldDrawnAnew) {
  struct Step {
    const char* what;
    std::function<void(Harness&, ob_Osn_Units&)> change;
  };
  const Step kSteps[] = {
      {"at rest", [](Harness&, ob_Osn_Units&) {}},
      {"a unit chosen", [](Harness&, ob_Osn_Units& u) { u.Aktiv_Go = 1; }},
      {"a unit's number changed", [](Harness&, ob_Osn_Units& u) { u.HP -= 1; }},
      {"a unit moved", [](Harness&, ob_Osn_Units& u) { u.x += 105, u.y += 140; }},
      {"fog lifted", [](Harness& h, ob_Osn_Units& u) { clear_fog_near(h, u.x + 420, u.y); }},
      {"the view scrolled",
       [](Harness& h, ob_Osn_Units&) { h.world().first("ob_Disk_Miss")->x += 45; }},
  };
  std::unique_ptr<Harness> kept = field(0, "ZB_Miss_R1"), anew = field(0, "ZB_Miss_R1");
  anew->game().canvas().set_start_kept(false);
  // The briefing closed, as a player closes it, so that the field shows.
  for (Harness* h : {kept.get(), anew.get()})
    for (int i = 0; i < 200 && h->count("ob_Bloknot_Miss") > 0; ++i) {
      if (h->get("ob_Bloknot_Miss", "Aktiv") == "2") h->press(800, 300);
      h->frames(1);
    }
  // The same unit in both: the first one drawn, in creation order.
  auto drawn_unit = [](Harness& h) {
    ob_Osn_Units* found = nullptr;
    h.world().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
      if (!found && u.Klass > 0 && battle::unit_drawn(u) && !battle::hidden_by_fog(u)) found = &u;
    });
    return found;
  };
  ob_Osn_Units* units[2] = {drawn_unit(*kept), drawn_unit(*anew)};
  ASSERT_TRUE(units[0] && units[1]);
  ASSERT_EQ(units[0]->id(), units[1]->id());
  std::vector<uint32_t> before;
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    std::vector<uint32_t> first[2], rested[2];
    const int kept_before = kept->game().canvas().starts_kept();
    for (Harness* h : {kept.get(), anew.get()}) {
      const int k = h == anew.get();
      s.change(*h, *units[k]);
      h->frames(1);
      first[k] = h->screen_pixels();
      h->frames(3);
      rested[k] = h->screen_pixels();
    }
    ASSERT_FALSE(first[0].empty());
    EXPECT_TRUE(first[0] == first[1]) << "the frame after the change showed the kept field";
    EXPECT_TRUE(rested[0] == rested[1]);
    EXPECT_GT(kept->game().canvas().starts_kept(), kept_before) << "the field was not kept again";
    if (!before.empty()) {
      EXPECT_FALSE(first[1] == before) << "the change does not show";
    }
    before = rested[1];
  }
  EXPECT_EQ(anew->game().canvas().starts_kept(), 0);
  battle::set_field_chunk(0);
}

// Pixels that differ at all: opaque pieces are copied, never read back and blended, so not even
// a rounding step may part them from the whole field.
int pixels_apart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// Where the view first stands, the pieces' edges are laid: a field seen first from elsewhere
// has its seams elsewhere. Each view is given as the anchor's offset from where the mission
// puts it; a fraction leaves the view between pixels, as a drag does.
struct FirstView {
  const char* room;
  double dx, dy;
  // The view placed instead so that a piece's corner falls inside a building on the screen, 20 px
  // right of and below its centre.
  bool on_building = false;
};

// The screen at each of the views, the field laid afresh from each.
std::vector<std::vector<uint32_t>> screens_from(int piece, const char* room,
                                                const std::vector<FirstView>& views) {
  auto h = field(piece, room);
  std::vector<std::vector<uint32_t>> out;
  Instance* anchor = h->world().first("ob_Disk_Miss");  // it holds the view
  battle::ob_Instal_ZB* keeper = h->world().first<battle::ob_Instal_ZB>();
  // The briefing put away: the whole screen is field.
  if (Instance* notebook = h->world().first("ob_Bloknot_Miss")) notebook->destroy();
  EXPECT_NE(anchor, nullptr);
  EXPECT_NE(keeper, nullptr);
  if (!anchor || !keeper) return out;
  const double x = anchor->x, y = anchor->y;
  for (const FirstView& v : views) {
    if (v.room != std::string(room)) continue;
    anchor->x = x + v.dx, anchor->y = y + v.dy;
    if (v.on_building) {
      // The grid starts at the view's corner: a view one or two pieces left of and above the
      // corner wanted, in the room.
      auto view_for = [&](double corner, double room, double view) {
        for (int k = 1; k * 512 < view; ++k)
          if (corner - k * 512 >= 0 && corner - k * 512 <= room - view) return corner - k * 512;
        return -1.0;
      };
      bool placed = false;
      h->world().each<battle::ob_Teksyra_Miss_Osn>([&](battle::ob_Teksyra_Miss_Osn& t) {
        const double vx = view_for(t.x + 20, h->world().room_width(), 1600),
                     vy = view_for(t.y + 20, h->world().room_height(), 900);
        if (placed || t.akt_fon != 2 || vx < 0 || vy < 0) return;
        anchor->x = vx + 800, anchor->y = vy + 450;
        placed = true;
      });
      EXPECT_TRUE(placed) << room << " has no building a piece's corner can fall in";
    }
    keeper->field_layer.side = 0;  // laid again from this view
    h->frames(1);
    out.push_back(h->screen_pixels());
  }
  battle::set_field_chunk(0);
  return out;
}

// Decorations drawn smaller than their picture (R1's) crossing a piece's edge, pieces cut at
// the room's edge, and views between pixels, where pieces left of the screen's edge and those
// on it must still meet.
TEST(FieldPieces, PiecesLaidFromAnyFirstViewMeetAsTheWholeField) {
  const std::vector<FirstView> views = {
      {"ZB_Miss_R1", 0, 0, true},   {"ZB_Miss_R1", 0, 0},      {"ZB_Miss_R1", 137, 61},
      {"ZB_Miss_R1", 300, 211},     {"ZB_Miss_R1", 12.5, 0.5}, {"ZB_Miss_R1", 250.25, 37.75},
      {"ZB_Miss_Ob7", -0.5, -12.5}, {"ZB_Miss_Ob7", 0, 0},     {"ZB_Miss_Ob7", 0, -171.5}};
  for (const char* room : {"ZB_Miss_R1", "ZB_Miss_Ob7"}) {
    const auto whole = screens_from(4096, room, views);
    const auto pieces = screens_from(0, room, views);
    ASSERT_EQ(whole.size(), pieces.size());
    size_t at = 0;
    for (const FirstView& v : views) {
      if (v.room != std::string(room)) continue;
      EXPECT_EQ(pixels_apart(pieces[at], whole[at]), 0)
          << room << " first seen " << v.dx << ", " << v.dy << " from its start"
          << (v.on_building ? ", a piece's corner in a building" : "");
      ++at;
    }
  }
}

}  // namespace
