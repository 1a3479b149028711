// The field's layer in square pieces: a field cut into pieces looks exactly like one cut into a
// single piece, a fog change paints again only the pieces it reaches, and pieces out of view are
// painted once the view reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle/field_layers.h"
#include "battle/fog.h"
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

}  // namespace
