// What the research board and the hire grid show, read from the draw calls of a frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/board_draw.h"
#include "catalogue/board_links.h"
#include "catalogue/models.h"
#include "platform/assets.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "tests/catalogue/test_board_fixture.h"

namespace {

using namespace board_fixture;
using stalvorn::DrawCall;

std::vector<DrawCall> recorded_frame(Harness& h) {
  h.record(true);
  h.frames(1);
  h.record(false);
  return h.game().canvas().calls();
}

const DrawCall* find_call(const std::vector<DrawCall>& calls, DrawCall::Kind kind,
                          const std::string& what, double x, double y) {
  for (const DrawCall& c : calls)
    if (c.kind == kind && c.what == what && c.x == x && c.y == y) return &c;
  return nullptr;
}

const std::string& picture_of(const ob_Osn_VSENAUKI* card) {
  return stalvorn::Assets::get().sprite_row(card->ris_Ob_Issledovania).name;
}

// The tree view shows on an open card every model waiting for it, each at a spot of its own,
// with its name readable on a plate of its own.
TEST(TreeView, EveryWaitingSuccessorIsAnnouncedAtItsOwnSpot) {
  Board b("rm_ZN_A", 10000);
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  b.h.tap(display->x + 125, display->y + 100);
  ASSERT_EQ(display->Aktiv_Nauk, 2);
  auto* pre = b.card("ob_NA_Inf_07");
  ASSERT_EQ(pre->Aktiv, 1);
  struct Waiting {
    const char* type;
    int spot;  // in the prerequisite's row: 0; in another row: 2
  };
  const auto calls = recorded_frame(b.h);
  for (const Waiting& wcase : {Waiting{"ob_NA_Inf_15", 0}, Waiting{"ob_NA_HInf_RP_Miss", 2}}) {
    SCOPED_TRACE(wcase.type);
    auto* waiting = b.card(wcase.type);
    ASSERT_NE(waiting, nullptr);
    EXPECT_GT(waiting->x, 1600) << "waits for its prerequisite";
    EXPECT_EQ(waiting->y == pre->y, wcase.spot == 0);
    const double mx = pre->x + board::kMarkSpots[wcase.spot][0];
    const double my = pre->y + board::kMarkSpots[wcase.spot][1];
    EXPECT_NE(find_call(calls, DrawCall::Sprite, picture_of(waiting), mx, my), nullptr);
    const stalvorn::AssetRow& row =
        stalvorn::Assets::get().sprite_row(waiting->ris_Ob_Issledovania);
    const std::string name = catalogue::picture_label_in(row.name, row.text, board::lang(b.w()));
    bool named = false;
    for (const DrawCall& c : calls)
      named = named || (c.kind == DrawCall::Text && c.what == name && c.x == mx && c.y < my - 20);
    EXPECT_TRUE(named) << "the plate across the thumbnail's top carries \"" << name << "\"";
  }
}

// The three models the catalogue appends after its newest era wait on their prerequisite's page
// and enter once it is researched.
TEST(TreeView, AModelAppendedAfterItsEraEntersAfterItsPrerequisite) {
  Board b("rm_ZN_A", 10000);
  auto* miss = b.card("ob_NA_HInf_RP_Miss");
  ASSERT_NE(miss, nullptr);
  EXPECT_GT(miss->x, 1600);
  EXPECT_LT(miss->y, 900) << "on the first page, with its prerequisite";
  b.tap("ob_NA_Inf_07");
  b.settle();
  EXPECT_LE(miss->x, 1050) << "entered the board";
}

TEST(HireGrid, StandsOnABackdropWithEachNumberBesideItsIcon) {
  Board b("rm_ZN_R", 1000);
  b.tap("ob_NR_Inf_03");
  b.settle();
  b.tap("ob_NR_Inf_11");
  b.settle();
  auto hire = b.hire_cards();
  ASSERT_EQ(hire.size(), 2u);
  b.w().each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& c) { c.exo_klassa = 1; });
  b.h.frames(1);
  const auto calls = recorded_frame(b.h);

  // The backdrop comes before the first card's window and spans the grid.
  int backdrop = -1, first_card = -1;
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (backdrop < 0 && calls[i].kind == DrawCall::Rect && calls[i].x <= 505 - 95 &&
        calls[i].scale_x >= 1600 - 505 && calls[i].alpha == 1)
      backdrop = i;
    if (first_card < 0 && calls[i].kind == DrawCall::Sprite && calls[i].what == "ob_Okno_Klassa")
      first_card = i;
  }
  ASSERT_GE(backdrop, 0);
  EXPECT_LT(backdrop, first_card);
  int backdrops = 0;
  for (const DrawCall& c : calls) backdrops += c.kind == DrawCall::Rect && c.alpha == 1;
  EXPECT_EQ(backdrops, 1) << "one backdrop for the whole grid";

  // HP 4 (green) and attack 1 (red) of Infantry 1903 stand beside their icons, not on them.
  auto* card = hire[0];
  for (const auto& [icon, number] : {std::pair{"ris_ZU_HP", std::to_string(card->HP)},
                                     std::pair{"ris_ZU_At", std::to_string(card->Atak)}}) {
    SCOPED_TRACE(icon);
    const DrawCall* pic = nullptr;
    for (const DrawCall& c : calls)
      if (c.kind == DrawCall::Sprite && c.what == icon && std::abs(c.x - card->x) < 95) pic = &c;
    ASSERT_NE(pic, nullptr);
    const DrawCall* text = nullptr;
    for (const DrawCall& c : calls)
      if (c.kind == DrawCall::Text && c.what == number && c.y == pic->y &&
          std::abs(c.x - card->x) < 95 && (c.x - card->x) * (pic->x - card->x) > 0)
        text = &c;
    ASSERT_NE(text, nullptr);
    EXPECT_GE(std::abs(text->x - pic->x), 14) << "the number clears the icon";
    EXPECT_LT(std::abs(text->x - card->x), std::abs(pic->x - card->x))
        << "between icon and picture";
  }
}

// The paper stack writes in dark ink what its folders stand for, and the era card its count.
TEST(PaperStack, ShowsEveryCounterInDarkInk) {
  Board b("rm_ZN_R", 1000);
  b.h.set("ob_Sistem", "lang", "1");
  auto* stack = b.w().first<ob_ZIsl_Arxiv>();
  const auto calls = recorded_frame(b.h);
  struct Written {
    const char* text;
    double dx, dy;
  };
  for (const Written& wr : {Written{"2", 72, 150}, Written{"to next row", 72, 180},
                            Written{"10", 150, 110}, Written{"to next era", 150, 146}}) {
    SCOPED_TRACE(wr.text);
    const DrawCall* c =
        find_call(calls, DrawCall::Text, wr.text, stack->x + wr.dx, stack->y + wr.dy);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->colour, board::kPaperInk);
  }
}

// A research changes the desk's places in a row or two and a few cards: the board shown from its
// layers afterwards is, to the pixel, the board painted afresh. What a research sets on every
// card without changing how it looks paints none of them again. Alike in both card views, on the
// software renderer and where layers are painted apart (as on a graphics card).
TEST(BoardLayers, AResearchShowsWhatAFreshPaintingShowsAndCardsItLeavesAreKept) {
  struct Case {
    bool tree, apart;
  };
  for (const Case k : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(k.tree ? "tree view" : "stats view") + (k.apart ? ", apart" : ""));
    Board b("rm_ZN_R", 100000);
    Canvas& c = b.h.game().canvas();
    c.set_layers_apart(k.apart);
    c.set_raster(true);
    if (k.tree) {
      auto* display = b.w().first<Ob_Kontrol_Ressurs>();
      ASSERT_NE(display, nullptr);
      b.h.tap(display->x + 125, display->y + 100);
    }
    b.settle();
    auto in_view = [&](ob_Osn_Nauka& m) {
      return m.x > 0 && m.x < board::kBoardRight && m.y > 0 && m.y < board::kPage;
    };
    ob_Osn_VSENAUKI* open = nullptr;
    b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
      if (!open && m.Aktiv == 1 && in_view(m)) open = &m;
    });
    ASSERT_NE(open, nullptr);
    b.tap(open);
    b.settle();
    const auto kept = b.h.screen_pixels();
    ASSERT_FALSE(kept.empty());
    // The queue's mark a research leaves on every card, unseen.
    const int before = c.layers_painted();
    b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
      if (in_view(m)) m.Aktiv_ZISSL = 1;
    });
    b.h.frames(1);
    EXPECT_EQ(c.layers_painted(), before) << "no card painted again";
    c.backend()->flush();  // every layer goes: the next frame paints them all
    b.h.frames(1);
    EXPECT_GT(c.layers_painted(), before);
    EXPECT_EQ(differing_pixels(kept, b.h.screen_pixels()), 0);
    c.set_layers_apart(false);
    c.set_raster(false);
  }
}

// On a board first seen (no art kept from an earlier run) the pictures of the cards waiting beside
// the page are made while the player looks at it: the research that slides one into the page and
// the tree view that announces them paint no picture in their own frames.
TEST(BoardLayers, AResearchAndTheTreeViewPaintNoPictureOnABoardFirstSeen) {
  Board b("rm_ZN_R", 100000, false, true);
  b.h.game().canvas().set_raster(true);
  stalvorn::Assets& a = stalvorn::Assets::get();
  auto beside_page = [](ob_Osn_Nauka& m) {
    return m.x > board::kBoardRight && m.y > 0 && m.y < board::kPage;
  };
  std::vector<ob_Osn_Nauka*> waiting;
  b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
    if (beside_page(m)) waiting.push_back(&m);
  });
  ASSERT_FALSE(waiting.empty());
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const auto all_made = [&] {
    for (ob_Osn_Nauka* m : waiting)
      if (!a.made(m->ris_Ob_Issledovania, 0)) return false;
    return true;
  };
  while (!all_made() && std::chrono::steady_clock::now() < give_up) b.h.frames(1);
  ASSERT_TRUE(all_made());
  const double painted = a.generation_ms();
  ob_Osn_VSENAUKI* open = nullptr;
  b.w().each<ob_Osn_Nauka>([&](ob_Osn_Nauka& m) {
    if (!open && m.Aktiv == 1 && m.x < board::kBoardRight && m.y > 0 && m.y < board::kPage)
      open = &m;
  });
  ASSERT_NE(open, nullptr);
  b.tap(open);
  b.settle();
  const int still_waiting = static_cast<int>(std::count_if(
      waiting.begin(), waiting.end(), [&](ob_Osn_Nauka* m) { return beside_page(*m); }));
  EXPECT_LT(still_waiting, static_cast<int>(waiting.size())) << "a waiting card slid in";
  auto* display = b.w().first<Ob_Kontrol_Ressurs>();
  ASSERT_NE(display, nullptr);
  b.h.tap(display->x + 125, display->y + 100);
  b.h.frames(2);
  EXPECT_EQ(a.generation_ms(), painted);
  b.h.game().canvas().set_raster(false);
}

// Where layers are painted apart (as on a graphics card), the desk's pieces and the cards on the
// page are painted between the board's creation and its first frame: that frame shows, to the
// pixel, what painting them in it shows, and what the board painting on the software renderer
// shows. Coming back to the board, whose cards have all settled, its first frame paints nothing
// itself. Software drawing, which paints layers where they are shown, paints nothing ahead.
TEST(BoardLayers, TheDeskAndCardsPaintedBeforeTheBoardsFirstFrameShowWhatThatFrameWouldPaint) {
  struct Entry {
    std::vector<uint32_t> first;
    int taken = 0;    // layers taken as painted ahead
    int painted = 0;  // layers the first frame painted itself
  };
  struct Visits {
    Entry first, again;
    size_t helpers = 0;  // bytes of the helper canvases layers are painted on apart
  };
  auto visit = [](bool apart, bool ahead) {
    Board b("rm_Test_Race", 100000);
    Canvas& c = b.h.game().canvas();
    c.set_raster(true);
    c.set_layers_apart(apart);
    c.set_layers_ahead(ahead);
    auto enter = [&](const char* room) {
      b.w().goto_room(room);
      b.h.frames(1);  // the room changes as this frame ends
      EXPECT_EQ(b.w().room(), room);
      const int taken = c.layers_taken_ahead(), painted = c.layers_painted();
      b.h.frames(1);
      const int taken_now = c.layers_taken_ahead() - taken;
      return Entry{b.h.screen_pixels(), taken_now, c.layers_painted() - painted - taken_now};
    };
    Visits v;
    v.first = enter("rm_ZN_R");
    b.settle();
    enter("rm_Test_Race");
    b.h.frames(3);
    v.again = enter("rm_ZN_R");
    v.helpers = c.backend()->texture_bytes().helpers;
    c.set_layers_apart(false);
    c.set_raster(false);
    return v;
  };
  const Visits software = visit(false, true), there = visit(true, false), ahead = visit(true, true);
  EXPECT_EQ(software.helpers, 0u) << "software drawing painted the board ahead, apart";
  EXPECT_EQ(there.first.taken, 0);
  EXPECT_GT(ahead.first.taken, 0);
  EXPECT_GT(ahead.again.taken, 0);
  EXPECT_EQ(ahead.again.painted, 0) << "the board's return painted layers in its first frame";
  for (const Visits* v : {&there, &ahead}) {
    ASSERT_FALSE(v->first.first.empty());
    EXPECT_EQ(differing_pixels(v->first.first, software.first.first), 0);
    EXPECT_EQ(differing_pixels(v->again.first, software.again.first), 0);
  }
}

}  // namespace
