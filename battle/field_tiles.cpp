/*
 * Holds the constant tables behind the mission hexes and turns them into drawn tiles. A tile's
 * kind() picks its TileKind; on_create then rolls the ground column and, for a decorated kind, one
 * band of the weighted table, and stores the outcome in fields. Drawing reads just those fields,
 * so a tile keeps its look from frame to frame. The fog over the hex is created here as well.
 * check_tile_tables walks the same constants through kKinds and reports entries that break the
 * rules the drawing relies on.
 */
#include "battle/field_tiles.h"

#include <algorithm>
#include <iterator>

#include "battle/art/field_art.h"
#include "battle/camera.h"
#include "battle/field_layers.h"
#include "battle/fog.h"
#include "battle/ground.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

namespace {

// Each entry is {band_end, background, building} and covers the draws after the previous band_end
// up to its own, so its width is its chance in percent. Here 1..24 gives background 11 (24%),
// 25..49 gives 12 (25%) and 94..100 gives 17 (7%).
constexpr TileDecoration kForestBands[] = {{24, 11, nullptr}, {49, 12, nullptr}, {64, 13, nullptr},
                                           {79, 14, nullptr}, {86, 15, nullptr}, {93, 16, nullptr},
                                           {100, 17, nullptr}};
constexpr TileDecoration kOasisBands[] = {{70, 18, nullptr}, {100, 19, nullptr}};
constexpr TileDecoration kGrassBands[] = {{14, 11, nullptr},       {29, 12, nullptr},
                                          {44, 13, nullptr},       {59, 14, nullptr},
                                          {69, 0, "ris_ZD_Dop_3"}, {79, 0, "ris_ZD_Dop_2"},
                                          {89, 0, "ris_ZD_Dop_6"}, {100, 0, "ris_ZD_Dop_4"}};
constexpr TileDecoration kWaterGrassBands[] = {{14, 0, "ris_ZD_Dop_5"}, {29, 0, "ris_ZD_Less"},
                                               {44, 12, nullptr},       {59, 14, nullptr},
                                               {74, 15, nullptr},       {89, 16, nullptr},
                                               {94, 0, "ris_ZD_Zavod"}, {100, 0, "ris_ZD_Dop_7"}};
constexpr TileDecoration kSandBands[] = {{34, 18, nullptr},
                                         {64, 19, nullptr},
                                         {79, 0, "ris_ZD_Neft"},
                                         {89, 0, "ris_ZD_NZavod"},
                                         {100, 0, "ris_ZD_Dop_7"}};
constexpr TileDecoration kMudBands[] = {
    {4, 11, nullptr},        {9, 12, nullptr},        {14, 13, nullptr},
    {19, 14, nullptr},       {34, 15, nullptr},       {49, 16, nullptr},
    {59, 0, "ris_ZD_Dop_3"}, {69, 0, "ris_ZD_Neft"},  {79, 0, "ris_ZD_Dop_1"},
    {89, 0, "ris_ZD_Dop_5"}, {100, 0, "ris_ZD_Dop_7"}};
// The band ending at 94 has neither background nor building, so draws 90..94 leave the bare
// ground, a 5% chance.
constexpr TileDecoration kTownBands[] = {
    {9, 0, "ris_ZD_NZavod"},   {19, 0, "ris_ZD_Dop_7"},     {29, 0, "ris_ZD_Dop_1"},
    {39, 0, "ris_ZD_Gorod_C"}, {49, 0, "ris_ZD_Dop_6"},     {59, 0, "ris_ZD_Gorod_B"},
    {69, 0, "ris_ZD_Gorod_A"}, {79, 0, "ris_ZD_Nauch_Lab"}, {89, 0, "ris_ZD_Zavod"},
    {94, 0, nullptr},          {100, 0, "ris_ZD_Stolic"}};

// Deduces the table length from the array, so table_size cannot drift from the bands when one is
// added or removed. Kinds built this way are enterable.
template <size_t N>
constexpr TileKind decorated(const char* name, int ground, int columns,
                             const TileDecoration (&t)[N]) {
  return {name, ground, columns, true, t, static_cast<int>(N)};
}

// Water and mountains cannot be entered; every other kind is ground a unit may stand on.
constexpr TileKind kTrava{"ob_Teksyra_Miss_Trava", 0, 3, true};
constexpr TileKind kTrVod{"ob_Teksyra_Miss_Tr_Vod", 1, 3, true};
constexpr TileKind kPesok{"ob_Teksyra_Miss_Pesok", 9, 3, true};
constexpr TileKind kAssvalt{"ob_Teksyra_Miss_Assvalt", 4, 2, true};
constexpr TileKind kLyga{"ob_Teksyra_Miss_Lyga", 2, 2, true};
constexpr TileKind kVoda{"ob_Teksyra_Miss_Voda", 6, 1, false};
constexpr TileKind kGori{"ob_Teksyra_Miss_Gori", 7, 3, false};
constexpr TileKind kLess = decorated("ob_Teksyra_Miss_Less", 0, 2, kForestBands);
constexpr TileKind kOazis = decorated("ob_Teksyra_Miss_Oazis", 9, 1, kOasisBands);
constexpr TileKind kLess2 = decorated("ob_Teksyra_Miss_Less2", 0, 2, kGrassBands);
constexpr TileKind kLess3 = decorated("ob_Teksyra_Miss_Less3", 1, 2, kWaterGrassBands);
constexpr TileKind kOazis2 = decorated("ob_Teksyra_Miss_Oazis2", 9, 1, kSandBands);
constexpr TileKind kGriaz2 = decorated("ob_Teksyra_Miss_Griaz2", 3, 1, kMudBands);
constexpr TileKind kAsvalt2 = decorated("ob_Teksyra_Miss_Asvalt2", 4, 1, kTownBands);

// A new kind has to be listed here too: check_tile_tables and callers of mission_tile_kinds see no
// others.
constexpr const TileKind* kKinds[] = {&kTrava, &kTrVod,  &kPesok,  &kAssvalt, &kLyga,
                                      &kVoda,  &kGori,   &kLess,   &kOazis,   &kLess2,
                                      &kLess3, &kOazis2, &kGriaz2, &kAsvalt2};

// Fallback of decoration_for, kept in static storage because a reference to it is returned.
// on_create adds no decoration for it.
constexpr TileDecoration kNothing{100, 0, nullptr};

}  // namespace

const TileKind& ob_Teksyra_Miss_Osn::kind() const { return kTrava; }
const TileKind& ob_Teksyra_Miss_Trava::kind() const { return kTrava; }
const TileKind& ob_Teksyra_Miss_Tr_Vod::kind() const { return kTrVod; }
const TileKind& ob_Teksyra_Miss_Pesok::kind() const { return kPesok; }
const TileKind& ob_Teksyra_Miss_Assvalt::kind() const { return kAssvalt; }
const TileKind& ob_Teksyra_Miss_Lyga::kind() const { return kLyga; }
const TileKind& ob_Teksyra_Miss_Voda::kind() const { return kVoda; }
const TileKind& ob_Teksyra_Miss_Gori::kind() const { return kGori; }
const TileKind& ob_Teksyra_Miss_Less::kind() const { return kLess; }
const TileKind& ob_Teksyra_Miss_Oazis::kind() const { return kOazis; }
const TileKind& ob_Teksyra_Miss_Less2::kind() const { return kLess2; }
const TileKind& ob_Teksyra_Miss_Less3::kind() const { return kLess3; }
const TileKind& ob_Teksyra_Miss_Oazis2::kind() const { return kOazis2; }
const TileKind& ob_Teksyra_Miss_Griaz2::kind() const { return kGriaz2; }
const TileKind& ob_Teksyra_Miss_Asvalt2::kind() const { return kAsvalt2; }

const TileKind* const* mission_tile_kinds(int& count) {
  count = static_cast<int>(std::size(kKinds));
  return kKinds;
}

// The offset is subtracted from the hex centre: background 11 on a tile at (500, 400) is drawn at
// (395, 275). Every real entry has a non-zero x, which check_tile_tables relies on to tell a known
// number from the default.
std::pair<int, int> decoration_offset(int background) {
  switch (background) {
    case 11:
      return {105, 125};
    case 12:
      return {105, 120};
    case 13:
      return {114, 130};
    case 14:
      return {105, 115};
    case 15:
      return {105, 120};
    case 16:
      return {105, 110};
    case 17:
      return {105, 110};
    case 18:
      return {110, 150};
    case 19:
      return {95, 156};
    default:
      return {0, 0};
  }
}

const TileDecoration& decoration_for(const TileKind& k, int les_koff) {
  // The first band that reaches the draw wins, which is why the bands must rise. For kLess a draw
  // of 50 passes 24 and 49 and stops at 64, giving background 13; a draw of 0 is raised to 1 and
  // lands in the first band.
  const int draw = std::clamp(les_koff, 1, 100);
  for (int i = 0; i < k.table_size; ++i)
    if (draw <= k.table[i].band_end) return k.table[i];
  return kNothing;
}

std::vector<std::string> check_tile_tables() {
  std::vector<std::string> problems;
  for (const TileKind* k : kKinds) {
    // Starting from 0 makes a first band ending at 0 or less count as not rising, since no draw
    // could reach it.
    int last = 0;
    for (int i = 0; i < k->table_size; ++i) {
      const TileDecoration& d = k->table[i];
      if (d.band_end <= last) problems.push_back(std::string(k->type_name) + ": bands do not rise");
      last = d.band_end;
      if (d.background && decoration_offset(d.background).first == 0)
        problems.push_back(std::string(k->type_name) + ": no decoration background " +
                           std::to_string(d.background));
      if (d.building && Assets::get().find_sprite(d.building) < 0)
        problems.push_back(std::string(k->type_name) + ": no picture " + d.building);
    }
    if (k->table_size && last != 100)
      problems.push_back(std::string(k->type_name) + ": bands end below 100");
    if (!art::has_ground_background(k->ground))
      problems.push_back(std::string(k->type_name) + ": no ground " + std::to_string(k->ground));
  }
  return problems;
}

void ob_Teksyra_Miss_Osn::on_create() {
  const TileKind& k = kind();
  osn_Fon_KT = k.ground;
  max_sp = k.columns;
  left_sp = random_column_left(world(), max_sp);
  mask_index = spr("msk_ZB_Gex");
  // Decorated tiles are sorted by y: one lower on the screen gets a smaller depth and is drawn
  // over the decoration of the one above it. Plain ground shares a single depth.
  depth = k.table_size ? kDecorationDepth - static_cast<int>(y) : kGroundDepth;
  akt_fon = 0;
  Dop_Fon_SP = 0;
  dfn = -1;
  if (k.table_size) {
    les_koff = world().irandom_range(1, 100);
    const TileDecoration& d = decoration_for(k, les_koff);
    if (d.background) {
      akt_fon = 1;
      Dop_Fon_SP = d.background;
      std::tie(x_les, y_les) = decoration_offset(d.background);
    } else if (d.building) {
      akt_fon = 2;
      dfn = spr(d.building);
    }
  }
  world().create<ob_ZB_Tuman_Voini>(x, y);
}

void ob_Teksyra_Miss_Osn::on_draw(Canvas& c) {
  // When field_from_layer returns true the tile draws nothing itself; otherwise it is skipped once
  // the 210 px square around its centre is out of drawing distance.
  if (field_from_layer(world(), c)) return;
  if (!within_drawing_distance(world(), x - 105, y - 105, x + 105, y + 105)) return;
  paint(c);
}

void ob_Teksyra_Miss_Osn::paint(Canvas& c) const {
  paint_ground(c, osn_Fon_KT, left_sp, x, y);
  // Backgrounds are shifted by the stored offset, while buildings are drawn at (x, y) at 0.8
  // scale; a dfn below 0 leaves the ground alone.
  if (akt_fon == 1)
    c.draw_sprite(art::ground_background(Dop_Fon_SP), 0, x - x_les, y - y_les);
  else if (akt_fon == 2 && dfn >= 0)
    c.draw_sprite_ext(dfn, 0, x, y, 0.8, 0.8, 0, c_white, 1);
}

void ob_Teksyra_Miss_Osn::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, osn_Fon_KT, max_sp, left_sp, les_koff, Dop_Fon_SP, x_les, y_les, akt_fon);
  a.sprite("dfn", dfn);
}

}  // namespace battle
