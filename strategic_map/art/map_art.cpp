// The map bar's pictures: a dark steel plate with a brass rim for every button, light icons with a
// dark edge that read on it at the game's size and on a small screen alike, the resource icons
// of the header, the nations' small flags and the plain map ground.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle_control/resource_icons.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "platform/random.h"
#include "platform/world.h"
#include "strategic_map/art.h"

using namespace stalvorn;

namespace strategic_map::art {
namespace {

// Shared by the world's land, CREATE's badge, REINFORCE's arrow and the victory laurel, so a new
// shade changes all four icons.
constexpr int kGreenInk = make_colour(120, 200, 96);
constexpr int kBlueInk = make_colour(110, 170, 235);  // the world's sea

// ---- plates ----

void paint_plate(Pixmap& p, int frame) {
  const double w = p.width(), h = p.height();
  const bool red = frame == 1;
  // The plate is built from the outside in: each later box is smaller and covers the middle of the
  // one before, leaving a dark border 3 px wide. The corner radii shrink with the inset (14 at 1,
  // 11 at 4, 9 at 6), which keeps the curves parallel; change an inset and its radius together.
  fill_round_box(p, 1, 1, w - 1, h - 1, 14,
                 Ramp(make_colour(14, 14, 12), make_colour(14, 14, 12), 0, h));
  fill_round_box(p, 4, 4, w - 4, h - 4, 11,
                 red ? Ramp(make_colour(190, 60, 48), make_colour(90, 20, 16), 4, h - 4)
                     : Ramp(make_colour(104, 110, 96), make_colour(38, 42, 36), 4, h - 4));
  round_box_edge(p, 6, 6, w - 6, h - 6, 9, 2, red ? make_colour(255, 170, 120) : kIconBrass, 0.75);
  // A faint highlight under the top rim. It starts at x = 16 because the outer corner, inset 1
  // with radius 14, ends at 15.
  p.fill_rect(16, 9, static_cast<int>(w) - 16, 10, c_white, 0.22);
}

void paint_caption(Pixmap& p) {
  const double w = p.width(), h = p.height();
  // Only this backing is slightly see-through; the face over it is opaque, so the map can show
  // just through the 2 px border.
  fill_round_box(p, 0, 0, w, h, 8, Ramp(make_colour(16, 16, 14), make_colour(16, 16, 14), 0, h),
                 0.9);
  fill_round_box(p, 2, 2, w - 2, h - 2, 6,
                 Ramp(make_colour(62, 64, 56), make_colour(28, 30, 26), 2, h - 2));
  round_box_edge(p, 2, 2, w - 2, h - 2, 6, 1, make_colour(150, 150, 140), 0.7);
}

void paint_header(Pixmap& p) {
  const double w = p.width(), h = p.height();
  fill_round_box(p, 0, 0, w, h, 12, Ramp(make_colour(12, 12, 10), make_colour(12, 12, 10), 0, h),
                 0.85);
  // Unlike the caption's face, this one is not fully opaque either, so a little of what lies
  // behind the header row shows through.
  fill_round_box(p, 3, 3, w - 3, h - 3, 10,
                 Ramp(make_colour(70, 72, 62), make_colour(30, 32, 28), 3, h - 3), 0.92);
  round_box_edge(p, 4, 4, w - 4, h - 4, 9, 2, kIconBrass, 0.6);
}

void paint_segment(Pixmap& p) {
  // Both ends of this ramp are the same colour, so its 0 to 1 span has no effect and the fill is
  // flat.
  fill_round_box(p, 0, 0, p.width(), p.height(), 4, Ramp(kIconEdge, kIconEdge, 0, 1));
  // On the registered 22 x 10 segment the inner box is 18 x 6, so a radius of 3 rounds its short
  // ends completely.
  fill_round_box(p, 2, 2, p.width() - 2, p.height() - 2, 3,
                 Ramp(make_colour(255, 220, 90), kIconBrass, 2, p.height() - 2));
}

// ---- resource icons (40 x 40): the battle's, frame by Resource ----

void paint_resource(Pixmap& p, int frame, double c, double s) {
  // The frame number is cast straight to the battle's ResourceIcon, so Resource in art.h must keep
  // that enum's order, or the header shows the wrong icons. A frame outside 0 to 4 draws nothing.
  if (frame >= 0 && frame < kResourceCount)
    battle_control::art::paint_resource_icon(
        p, static_cast<battle_control::art::ResourceIcon>(frame), c, s);
}

// c is the centre on both axes and s scales a 40 px drawing: 1.5 gives about 60 px, which nearly
// fills a 64 px icon.
void paint_army(Pixmap& p, double c, double s) { paint_resource(p, kArmy, c, s); }
void paint_science(Pixmap& p, double c, double s) { paint_resource(p, kScience, c, s); }

// ---- bar icons (64 x 64) ----

void icon_back(Pixmap& p, double c) {
  edged_polygon(p,
                {{c - 24, c},
                 {c - 4, c - 18},
                 {c - 4, c - 8},
                 {c + 22, c - 8},
                 {c + 22, c + 8},
                 {c - 4, c + 8},
                 {c - 4, c + 18}},
                kIconInk);
}

void icon_world(Pixmap& p, double c) {
  edged_circle(p, c, c, 22, kBlueInk);
  // Every corner of the land stays inside the sea's radius of 22; the farthest, at (18, 10) from
  // the centre, is about 20.6 out. The ring and the two grid lines come afterwards so that they
  // lie over the land.
  p.fill_polygon(
      {{c - 14, c - 14}, {c - 2, c - 18}, {c + 2, c - 8}, {c - 6, c + 2}, {c - 16, c - 2}},
      kGreenInk);
  p.fill_polygon({{c + 4, c + 2}, {c + 16, c - 4}, {c + 18, c + 10}, {c + 6, c + 18}}, kGreenInk);
  p.ring(c, c, 22, 2, kIconEdge);
  p.line(c - 22, c, c + 22, c, 1.5, kIconEdge, 0.5);
  p.line(c, c - 22, c, c + 22, 1.5, kIconEdge, 0.5);
}

void icon_configure(Pixmap& p, double c) {
  // A spanner over a sheet of cells: the division's make-up.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k)
      edged_box(p, c - 24 + k * 17, c - 18 + r * 17, c - 12 + k * 17, c - 6 + r * 17, kIconInk, 2);
  // Drawn after the cells so that the spanner covers them.
  edged_line(p, c - 16, c + 20, c + 14, c - 6, 7, kIconBrass);
  edged_circle(p, c + 17, c - 9, 7, kIconBrass);
  // The jaw's gap is painted in a plate-like grey, not cut out. Its centre is about 4.2 from the
  // head's, so with radius 4 it reaches past the head's radius of 7 and opens the rim.
  p.fill_circle(c + 20, c - 12, 4, make_colour(60, 64, 56));
}

void icon_improve(Pixmap& p, double c) {
  for (int i = 0; i < 3; ++i) {
    // The chevrons climb from the bottom: with c = 32, y is 46, 33 and 20, and the last, topmost
    // one is brass.
    const double y = c + 14 - i * 13;
    edged_polygon(p,
                  {{c - 20, y + 6},
                   {c, y - 10},
                   {c + 20, y + 6},
                   {c + 20, y + 12},
                   {c, y - 3},
                   {c - 20, y + 12}},
                  i == 2 ? kIconBrass : kIconInk, 2);
  }
}

void icon_delete(Pixmap& p, double c) {
  // A bin.
  edged_polygon(p, {{c - 16, c - 10}, {c + 16, c - 10}, {c + 12, c + 22}, {c - 12, c + 22}},
                kIconInk);
  edged_box(p, c - 20, c - 18, c + 20, c - 13, kIconInk, 2);
  edged_box(p, c - 6, c - 24, c + 6, c - 19, kIconInk, 2);
  // The ribs sit 7 apart at the top and 6 at the bottom, leaning in with the bin's tapering sides.
  for (int i = -1; i <= 1; ++i)
    p.line(c + i * 7, c - 5, c + i * 6, c + 17, 3, make_colour(90, 90, 84));
  // The red stroke goes last, to cross out both bin and lid.
  edged_line(p, c - 20, c - 20, c + 20, c + 24, 4, kIconRed, 2);
}

void icon_menu(Pixmap& p, double c) {
  for (int i = -1; i <= 1; ++i)
    edged_box(p, c - 20, c + i * 13 - 3, c + 20, c + i * 13 + 3, kIconInk, 3);
}

void icon_destroy(Pixmap& p, double c) {
  // A sledgehammer over a broken wall.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3 - r; ++k)
      edged_box(p, c - 24 + k * 14 + r * 7, c + 10 - r * 10, c - 13 + k * 14 + r * 7,
                c + 17 - r * 10, make_colour(190, 120, 90), 2);
  // The handle comes before the head, which then hides its upper end.
  edged_line(p, c + 20, c + 20, c - 4, c - 10, 5, make_colour(160, 120, 70));
  edged_polygon(p, {{c - 18, c - 10}, {c - 2, c - 26}, {c + 8, c - 16}, {c - 8, c}}, kIconInk);
}

void icon_town(Pixmap& p, double c) {
  edged_polygon(p, {{c - 24, c + 22}, {c - 24, c - 2}, {c - 12, c - 14}, {c, c - 2}, {c, c + 22}},
                kIconInk);
  edged_polygon(p, {{c + 2, c + 22}, {c + 2, c - 20}, {c + 24, c - 20}, {c + 24, c + 22}},
                make_colour(210, 200, 176));
  // Two columns of three windows on the right-hand block. fill_rect is given whole pixels; at the
  // registered 64 px c is exactly 32, so the casts lose nothing.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 2; ++k)
      p.fill_rect(static_cast<int>(c + 7 + k * 9), static_cast<int>(c - 15 + r * 11),
                  static_cast<int>(c + 12 + k * 9), static_cast<int>(c - 9 + r * 11), kIconBrass);
  p.fill_rect(static_cast<int>(c - 16), static_cast<int>(c + 8), static_cast<int>(c - 8),
              static_cast<int>(c + 22), kIconEdge);
}

void icon_create(Pixmap& p, double c) {
  // The smaller scale and the shift of 4 up and left leave the lower right corner for the plus
  // badge, which is drawn over the figure.
  paint_army(p, c - 4, 1.15);
  edged_circle(p, c + 16, c + 16, 10, kGreenInk, 2);
  p.line(c + 10, c + 16, c + 22, c + 16, 4, kIconEdge);
  p.line(c + 16, c + 10, c + 16, c + 22, 4, kIconEdge);
}

void icon_reinforce(Pixmap& p, double c) {
  edged_polygon(p,
                {{c, c - 24},
                 {c + 22, c - 16},
                 {c + 20, c + 6},
                 {c, c + 24},
                 {c - 20, c + 6},
                 {c - 22, c - 16}},
                kIconInk);
  p.fill_polygon({{c - 4, c + 10},
                  {c - 4, c - 2},
                  {c - 12, c - 2},
                  {c, c - 16},
                  {c + 12, c - 2},
                  {c + 4, c - 2},
                  {c + 4, c + 10}},
                 kGreenInk);
}

void icon_end_turn(Pixmap& p, double c) {
  // An hourglass with a turning arrow.
  edged_polygon(p,
                {{c - 16, c - 24},
                 {c + 16, c - 24},
                 {c + 2, c},
                 {c + 16, c + 24},
                 {c - 16, c + 24},
                 {c - 2, c}},
                kIconInk);
  p.fill_polygon({{c - 9, c - 18}, {c + 9, c - 18}, {c, c - 6}}, kIconBrass);
  p.fill_polygon({{c, c + 8}, {c + 11, c + 20}, {c - 11, c + 20}}, kIconBrass);
}

void icon_victory(Pixmap& p, double c) {
  // A white flag of peace over a laurel.
  edged_line(p, c - 14, c - 24, c - 14, c + 24, 4, make_colour(150, 110, 60));
  edged_polygon(
      p, {{c - 12, c - 22}, {c + 22, c - 18}, {c + 16, c - 8}, {c + 22, c + 2}, {c - 12, c - 2}},
      kIconInk);
  for (int i = 0; i < 4; ++i) {
    // Berries 7 apart with a radius of 4 overlap slightly, and i % 2 drops every second one by 3
    // px, making a wavy row.
    edged_circle(p, c - 4 + i * 7, c + 14 + (i % 2) * 3, 4, kGreenInk, 2);
  }
}

void icon_surrender(Pixmap& p, double c) {
  edged_line(p, c - 14, c - 24, c - 14, c + 24, 4, make_colour(150, 110, 60));
  edged_polygon(p, {{c - 12, c - 22}, {c + 22, c - 22}, {c + 22, c + 2}, {c - 12, c + 2}},
                kIconInk);
  // The cross is centred on the cloth: x runs from c - 12 to c + 22, middle c + 5, and y from c -
  // 22 to c + 2, middle c - 10.
  edged_line(p, c - 2, c - 18, c + 12, c - 2, 3, kIconRed, 1);
  edged_line(p, c + 12, c - 18, c - 2, c - 2, 3, kIconRed, 1);
}

void paint_icon(Pixmap& p, const std::string& k) {
  const double c = p.width() / 2.0;
  // These two need a scale as well as a centre, so they do not fit the table's function type and
  // are tested before it.
  if (k == "army") return paint_army(p, c, 1.5);
  if (k == "science") return paint_science(p, c, 1.4);
  using Icon = void (*)(Pixmap&, double);
  static const std::pair<const char*, Icon> icons[] = {
      {"back", icon_back},           {"world", icon_world},       {"configure", icon_configure},
      {"improve", icon_improve},     {"delete", icon_delete},     {"menu", icon_menu},
      {"destroy", icon_destroy},     {"town", icon_town},         {"create", icon_create},
      {"reinforce", icon_reinforce}, {"end_turn", icon_end_turn}, {"victory", icon_victory},
      {"surrender", icon_surrender},
  };
  // A key found in neither place draws nothing and raises no error, so a kind misspelt in
  // register_map_art leaves its icon blank.
  for (const auto& [name, f] : icons)
    if (k == name) return f(p, c);
}

// ---- ground (256 x 256, tiles seamlessly) ----

void paint_ground(Pixmap& p, int frame) {
  // Frame 1 is desert; any other frame gets the green ground.
  const bool desert = frame == 1;
  const int base = desert ? make_colour(196, 168, 112) : make_colour(88, 118, 64);
  const int dark = desert ? make_colour(170, 140, 90) : make_colour(66, 96, 48);
  const int light = desert ? make_colour(214, 190, 136) : make_colour(108, 138, 76);
  p.fill_rect(0, 0, p.width() - 1, p.height() - 1, base);
  // A fixed seed for each terrain repeats the same blotches whenever the ground is painted. The
  // order of the draws below is part of the pattern: swapping or adding one changes the whole
  // picture.
  Random rng(desert ? 29 : 17);
  // Soft blotches wrapped round the edges so that tiles meet without a seam.
  for (int i = 0; i < 70; ++i) {
    const double x = rng.random(256), y = rng.random(256), r = 8 + rng.random(26);
    const int colour = rng.irandom(1) ? dark : light;
    // Each blotch is drawn nine times, one tile apart. At x = 250 with r = 20 it runs 14 px past
    // the right edge, and the copy at x = -6 paints that part at the left. The step of 256 must
    // equal the registered tile size.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) p.fill_circle(x + dx * 256, y + dy * 256, r, colour, 0.18);
  }
}

void paint(Pixmap& p, const AssetRow& r, int frame) {
  const std::string& k = r.text;
  if (k == "plate") return paint_plate(p, frame);
  if (k == "caption") return paint_caption(p);
  if (k == "header") return paint_header(p);
  if (k == "segment") return paint_segment(p);
  // Scale 1 belongs to a 40 px sprite, so a sprite registered at another width scales its icon to
  // match.
  if (k == "resource") return paint_resource(p, frame, p.width() / 2.0, p.width() / 40.0);
  if (k == "ground") return paint_ground(p, frame);
  // Whatever is not named above is taken for a bar icon.
  paint_icon(p, k);
}

AssetRow row(const char* name, int w, int h, int frames, std::string kind, bool centred = true) {
  AssetRow r = centred_sprite(name, "map_bar", w, h, frames, std::move(kind));
  // An origin at the top left lets the header be placed and stretched from its corner instead of
  // its middle.
  if (!centred) r.xorig = r.yorig = 0;
  return r;
}

}  // namespace

void register_map_art(Assets& a) {
  // The family name must match the one that row() and the ground's entry carry, since it ties
  // those rows to paint. The kind given in each row is the text paint chooses by.
  a.add_family("map_bar", paint);
  std::vector<AssetRow> rows = {
      row(kPlate, 116, 92, 2, "plate"),
      row(kCaption, 150, 30, 1, "caption"),
      row(kHeader, 240, 64, 1, "header", false),
      row(kRingSegment, 22, 10, 1, "segment"),
      row(kResource, 40, 40, kResourceCount, "resource"),
      row(kIconArmy, 64, 64, 1, "army"),
      row(kIconBack, 64, 64, 1, "back"),
      row(kIconWorld, 64, 64, 1, "world"),
      row(kIconConfigure, 64, 64, 1, "configure"),
      row(kIconImprove, 64, 64, 1, "improve"),
      row(kIconDelete, 64, 64, 1, "delete"),
      row(kIconMenu, 64, 64, 1, "menu"),
      row(kIconDestroy, 64, 64, 1, "destroy"),
      row(kIconTown, 64, 64, 1, "town"),
      row(kIconScience, 64, 64, 1, "science"),
      row(kIconCreate, 64, 64, 1, "create"),
      row(kIconReinforce, 64, 64, 1, "reinforce"),
      row(kIconEndTurn, 64, 64, 1, "end_turn"),
      row(kIconVictory, 64, 64, 1, "victory"),
      row(kIconSurrender, 64, 64, 1, "surrender"),
  };
  rows.push_back({kAiPointMask, AssetKind::Sprite, 24, 24, 1, 12, 12, "solid", {0, 0}});
  // Two frames, green and desert, as paint_ground reads them; the origin is the corner, not the
  // centre.
  rows.push_back({kGround, AssetKind::Background, 256, 256, 2, 0, 0, "map_bar", {}, "ground"});
  // Flags are indexed by nation number, so the loop starts at 1, and n also goes to the flag
  // painter as its parameter. The origin (20, 13) is half of 40 x 27, rounded down.
  for (int n = 1; n <= 5; ++n)
    rows.push_back({kSmallFlag[n],
                    AssetKind::Sprite,
                    40,
                    27,
                    1,
                    20,
                    13,
                    "shell_flag",
                    {static_cast<double>(n)}});
  // REINFORCE's sound: a short metallic clank of the battle's shot recipe.
  rows.push_back({"sn_Naim_Arm",
                  AssetKind::Sound,
                  1,
                  1,
                  1,
                  0,
                  0,
                  "battle_sound",
                  {1, 2, 0.08, 0.9, 0.6, 320, 0.25, 0.02, 0.1, 0.05, 0.25, 0.5, 0, 1, 0.6}});
  a.add_table(rows);
}

}  // namespace strategic_map::art
