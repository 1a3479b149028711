// What the menu draws stays inside what it is drawn on: captions clear of the flags, value
// plates inside their planks, the info panel's line between its ornaments.
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// The art's own measures: a plank's inlaid line runs 11 to 130 pixels below its top, its flag
// is 64 wide about x + 307; the panel board's corner ornaments stand 24 to 28 pixels in.
constexpr double kInlayTop = 11, kInlayBottom = 130, kFlagLeft = 307 - 32;
constexpr double kOrnamentLeft = 28, kOrnamentRight = 820 - 28;
constexpr int kOrange = 2530015;

struct Span {
  double left, right, top, bottom;
};

// Where a centred, top-aligned text fill call lands, measured in its own font.
Span text_span(Harness& h, const DrawCall& c) {
  Canvas& canvas = h.game().canvas();
  canvas.set_font(static_cast<Font>(c.frame));
  const double w = canvas.text_width(c.what), ht = canvas.text_height(c.what);
  // The outline reaches one pixel left and three right of the fill.
  return {c.x - w / 2 - 1, c.x + w / 2 + 3, c.y, c.y + ht};
}

// The fill calls of the plank captions and values in one recorded frame, by plank.
std::vector<std::pair<ob_Osn_MenuDelo*, DrawCall>> plank_texts(Harness& h) {
  std::vector<std::pair<ob_Osn_MenuDelo*, DrawCall>> out;
  for (const DrawCall& c : h.game().canvas().texts())
    for (ob_Osn_MenuDelo* p : planks(h))
      if (c.y > p->y && c.y < p->y + kInlayBottom && c.x > p->x && c.x < p->x + 386 &&
          (c.colour == kOrange || c.colour == c_red || c.colour == c_green))
        out.emplace_back(p, c);
  return out;
}

struct Layout {
  int page;
  bool english;
};

class MenuLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(MenuLayout, CaptionsClearTheFlagsAndValuesStayOnTheirPlanks) {
  DataDir dir;
  auto h = game_on(dir);
  first_run(*h, GetParam().english, true);
  show_page(*h, GetParam().page);
  // Every plank with a badge, where the page shows them.
  menu(*h)->Slog = 1;
  for (ob_Osn_MenuDelo* p : planks(*h)) {
    p->Miss_Proc = p->ArenaF = 50;
    p->Effekt_1 = p->Effekt_2 = p->Effekt_3 = p->Effekt_4 = p->Effekt_5 = 50;
  }
  h->record(true);
  h->frames(1);
  const auto texts = plank_texts(*h);
  // No caption or value runs into a badge or a flag.
  for (const DrawCall& c : h->game().canvas().calls()) {
    if (c.kind != DrawCall::Sprite ||
        (c.what != "ris_Znacher" && c.what.rfind("ris_Flag_B_", 0) != 0))
      continue;
    const AssetRow& r = Assets::get().sprite_row(Assets::get().sprite(c.what));
    const Span pic{c.x - r.xorig, c.x - r.xorig + r.width, c.y - r.yorig, c.y - r.yorig + r.height};
    for (const auto& [p, t] : texts) {
      const Span s = text_span(*h, t);
      const bool apart =
          s.right <= pic.left || s.left >= pic.right || s.bottom <= pic.top || s.top >= pic.bottom;
      EXPECT_TRUE(apart) << t.what << " runs into " << c.what;
    }
  }
  ASSERT_GE(texts.size(), 5u);
  for (const auto& [p, c] : texts) {
    SCOPED_TRACE(c.what);
    const Span s = text_span(*h, c);
    EXPECT_GE(s.left, p->x + kInlayTop);
    EXPECT_LE(s.bottom, p->y + kInlayBottom);
    if (p->Flag_Aktiv == 1) {
      EXPECT_LE(s.right, p->x + kFlagLeft);
    }
  }
  for (const DrawCall& c : h->game().canvas().calls()) {
    if (c.kind != DrawCall::Sprite || c.what != "ris_KnopMeny_B") continue;
    const AssetRow& plate = Assets::get().sprite_row(Assets::get().sprite(c.what));
    const double top = c.y - plate.yorig, bottom = top + plate.height;
    bool inside = false;
    for (ob_Osn_MenuDelo* p : planks(*h))
      inside = inside || (top >= p->y + kInlayTop && bottom <= p->y + kInlayBottom && c.y > p->y &&
                          c.y < p->y + 150);
    EXPECT_TRUE(inside) << "a value plate at y " << c.y;
    // The value written on it stands below its plank's caption.
    for (const auto& [p, t] : texts)
      if (t.colour == kOrange && c.y > p->y && c.y < p->y + 150) {
        EXPECT_LE(text_span(*h, t).bottom, top) << t.what;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(FlagAndSettingsPages, MenuLayout,
                         ::testing::Values(Layout{3, false}, Layout{6, false}, Layout{25, false},
                                           Layout{31, false}, Layout{32, false}, Layout{51, false},
                                           Layout{3, true}, Layout{51, true}, Layout{27, false},
                                           Layout{27, true}),
                         [](const auto& info) {
                           return std::string(info.param.english ? "en_" : "ru_") +
                                  std::to_string(info.param.page);
                         });

TEST(MenuLayout, ThePanelLineStaysBetweenTheBoardsOrnaments) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english);
    DataDir dir;
    auto h = game_on(dir);
    first_run(*h, english, true);
    for (int page : {1, 3, 4, 6, 27}) {
      show_page(*h, page);
      h->frames(40);  // the panel has risen with the page's line
      h->record(true);
      h->frames(1);
      const ob_Menu_Spravka* board = panel(*h);
      ASSERT_EQ(board->Zerk_Menu, page);
      bool seen = false;
      for (const DrawCall& c : h->game().canvas().texts()) {
        if (c.what != board->txt_1_print || c.colour != kOrange) continue;
        seen = true;
        const Span s = text_span(*h, c);
        EXPECT_GE(s.left, board->x + kOrnamentLeft) << page;
        EXPECT_LE(s.right, board->x + kOrnamentRight) << page;
      }
      EXPECT_TRUE(seen) << page;
      h->record(false);
    }
  }
}

}  // namespace
}  // namespace shell_test
