#include "strategic_map/terrain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "battle/art/field_art.h"
#include "battle/ground.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/room.h"
#include "platform/text_words.h"
#include "platform/world.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/later.h"
#include "strategic_map/map_objects.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace later = strategic_map::later;

namespace strategic_map {

namespace {

constexpr const char* kTablePath = "strategic_map/data/terrain_kinds.txt";

struct Table {
  std::vector<TerrainKind> kinds;
  std::vector<std::string> problems;
};

// The grounds the map tiles may hand to the tactical battle.
bool map_ground(int g) { return g == 0 || g == 1 || g == 3 || g == 4 || g == 9; }

Table read_table() {
  Table t;
  const auto text = resource(kTablePath);
  if (!text) {
    t.problems.push_back(std::string(kTablePath) + ": missing");
    return t;
  }
  std::set<std::string> seen;
  stalvorn::for_each_data_line(
      *text, [&](int line_no, const std::vector<std::string_view>& w, std::string_view) {
        const std::string where = std::string(kTablePath) + ":" + std::to_string(line_no) + ": ";
        TerrainKind k;
        k.type = std::string(w[0]);
        bool ok = w.size() >= 5 && whole_int(w[1], k.cost) && whole_int(w[2], k.ground);
        if (ok && w[3] != "-") ok = whole_int(w[3], k.variants) && k.variants > 0;
        if (ok && w[4] != "-") {
          // Triples of picture, x_les, y_les: one or two.
          const size_t n = w.size() - 4;
          ok = (n == 3 || n == 6);
          for (size_t d = 0; ok && d < n / 3; ++d) {
            TerrainKind::Decoration dec;
            ok = whole_int(w[4 + 3 * d], dec.picture) && whole_int(w[5 + 3 * d], dec.x_les) &&
                 whole_int(w[6 + 3 * d], dec.y_les) &&
                 battle::art::has_ground_background(dec.picture) && dec.picture >= 11;
            k.decorations.push_back(dec);
          }
        } else if (ok) {
          ok = w.size() == 5;
        }
        if (!ok) {
          t.problems.push_back(where + "unreadable terrain kind");
          return;
        }
        if (k.cost != 1 && k.cost != kBlockedCost)
          t.problems.push_back(where + "a move cost is 1 or 100");
        if (!map_ground(k.ground)) t.problems.push_back(where + "not a map ground");
        if (!seen.insert(k.type).second) t.problems.push_back(where + "listed twice");
        t.kinds.push_back(std::move(k));
      });
  return t;
}

const Table& table() {
  static const Table t = read_table();
  return t;
}

}  // namespace

const std::vector<TerrainKind>& terrain_kinds() { return table().kinds; }

const TerrainKind* terrain_kind(std::string_view type) {
  for (const TerrainKind& k : table().kinds)
    if (k.type == type) return &k;
  return nullptr;
}

std::vector<std::string> check_terrain_kinds() {
  std::vector<std::string> p = table().problems;
  for (const char* type : {"ob_Terr_Stop", "ob_Terr_Pysto", "ob_Terr_Pysto2", "ob_Terr_Pysto3",
                           "ob_Terr_Pysto4", "ob_Terr_Pysto5", "ob_Terr_Les_A", "ob_Terr_Les_B",
                           "ob_Terr_Les_C", "ob_Terr_Les_D", "ob_Terr_Oazis", "ob_Terr_Trava_1"})
    if (!terrain_kind(type)) p.push_back(std::string(kTablePath) + ": " + type + " missing");
  return p;
}

std::vector<std::string> check_map_rooms(const Registry& r) {
  std::vector<std::string> out;
  const TypeInfo& ground = ob_Karta_Pole::static_type();
  const TypeInfo& tile = ob_Osn_Terr_Map::static_type();
  for (const std::string& name : r.room_names()) {
    const RoomDef& room = *r.room(name);
    const auto is = [&](const Placement& p, const TypeInfo& t) {
      const TypeInfo* pt = r.find(p.type);
      return pt && pt->is_a(t);
    };
    bool map = false;
    for (const Placement& p : room.placements) map = map || is(p, ground);
    if (!map) continue;
    const std::string file = "strategic_map/rooms/" + name + ".room";
    if (room.width < 1600 || room.height < 900) out.push_back(file + ": smaller than the view");
    std::set<std::pair<int, int>> hexes;
    int tiles = 0;
    for (const Placement& p : room.placements) {
      if (!is(p, tile)) continue;
      ++tiles;
      const std::string where = file + ":" + std::to_string(p.line) + ": ";
      const double row = (p.y - kHexRow / 2) / kHexRow;
      const double col = row == std::floor(row) ? (p.x - hex_x(0, int(row))) / kHexAcross : -1;
      if (row < 0 || row != std::floor(row) || col < 0 || col != std::floor(col))
        out.push_back(where + "a terrain tile off the hex grid");
      else if (!hexes.insert({int(col), int(row)}).second)
        out.push_back(where + "a second terrain tile on one hex");
      else if (p.x > room.width || p.y > room.height)
        out.push_back(where + "a terrain tile outside the room");
    }
    if (tiles == 0) out.push_back(file + ": a map without terrain");
  }
  return out;
}

const char* countryside_picture(int building_type) {
  switch (building_type) {
    case 8:
      return "ris_STR_Zemledel";
    case 9:
      return "ris_STR_Skotovod";
    case 10:
      return "ris_STR_Lesopil";
    case 11:
      return "ris_STR_Chaxta";
    case 13:
      return "ris_STR_Neft";
    case 14:
      return "ris_STR_Vinodel";
    default:
      return nullptr;
  }
}

}  // namespace strategic_map

// ---- tiles ----

void ob_Osn_Terr_Map::on_create() {
  if (const sm::TerrainKind* k = sm::terrain_kind(type().name)) {
    Rashod_Xoda = k->cost;
    osn_Fon_KT = k->ground;
    if (k->variants > 0) max_sp = k->variants;
    if (!k->decorations.empty()) {
      // The second decoration in 35 % of the tiles, chosen once.
      const bool second = k->decorations.size() > 1 && world().random(100) > 65;
      const sm::TerrainKind::Decoration& d = k->decorations[second ? 1 : 0];
      Dop_Fon_SP = d.picture;
      x_les = d.x_les;
      y_les = d.y_les;
    }
  }
  // Lower tiles in front: decorations reach up into the row above.
  depth = -static_cast<int>(y);
  world().create<ob_KF_Tuman>(x, y);
}

namespace {

// The ground variant a map hex shows, fixed by its place so that it needs no saving.
int variant_left(const Instance& t, int variants) {
  const uint32_t h =
      static_cast<uint32_t>(t.x) * 73856093u ^ static_cast<uint32_t>(t.y) * 19349663u;
  return static_cast<int>(h % static_cast<uint32_t>(std::max(1, variants))) * 210;
}

}  // namespace

void ob_Osn_Terr_Map::paint(Canvas& c) const {
  battle::paint_ground(c, osn_Fon_KT, variant_left(*this, 3), x, y);
  // The hex's right-hand edges: with its neighbours' they draw the grid.
  const double half_w = sm::kHexOffset, tip = sm::kHexRow * 2 / 3, shoulder = sm::kHexRow / 3;
  c.set_colour(osn_Fon_KT == 9 ? make_colour(120, 92, 48) : make_colour(30, 44, 24));
  c.set_alpha(0.45);
  c.draw_line(x, y - tip, x + half_w, y - shoulder, 2);
  c.draw_line(x + half_w, y - shoulder, x + half_w, y + shoulder, 2);
  c.draw_line(x + half_w, y + shoulder, x, y + tip, 2);
  c.set_alpha(1);
  c.set_colour(c_white);
  if (Rashod_Xoda >= sm::kBlockedCost && Dop_Fon_SP == 0)
    c.draw_sprite(spr(sm::art::kBlockedHex), 0, x, y);  // rocks: nothing enters
  if (Dop_Fon_SP > 0)
    c.draw_sprite(battle::art::ground_background(Dop_Fon_SP), 0, x - x_les, y - y_les);
}

void ob_Osn_Terr_Map::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Rashod_Xoda, osn_Fon_KT, max_sp, Dop_Fon_SP, x_les, y_les);
}

void ob_Terr_Trava_1::on_create() {
  ob_Osn_Terr_Map::on_create();
  stroika_N1 = 0;
  mesto = world().random(100) >= 50 ? 1 : 0;
}

void ob_Terr_Trava_1::paint(Canvas& c) const {
  ob_Osn_Terr_Map::paint(c);
  const char* picture = sm::countryside_picture(stroika_N1);
  if (!picture) return;
  // The two places of the chosen placement.
  static constexpr double kPlaces[2][4] = {{-32, -25, 29, 26}, {-30, 29, 33, -26}};
  const double* p = kPlaces[mesto ? 1 : 0];
  const int s = spr(picture);
  c.draw_sprite_ext(s, 0, x + p[0], y + p[1], 0.4, 0.4, 0, c_white, 1);
  c.draw_sprite_ext(s, 0, x + p[2], y + p[3], 0.4, 0.4, 0, c_white, 1);
}

void ob_Terr_Trava_1::fields(Archive& a) {
  ob_Osn_Terr_Map::fields(a);
  STALVORN_FIELDS(a, stroika_N1, mesto);
}

// ---- fog ----

namespace {
// Over the map's divisions and structures, under the bar.
constexpr int kFogDepth = -10000;
}  // namespace

bool ob_KF_Tuman::national_map() const {
  // A city marks a national map; so does its loader, which stands before the tiles in the room.
  return later::ob_Osn_Gorod.count(world()) > 0 || sm::on_national_map(world());
}

void ob_KF_Tuman::on_create() {
  depth = kFogDepth;
  mask_index = spr(sm::art::kFogMask);
  if (national_map()) {
    destroy();
    return;
  }
  watch();
}

void ob_KF_Tuman::watch() {
  if (const TypeInfo* t = later::ob_Osn_Shtab.info(world())) overlaps_with(*t);
  if (const TypeInfo* t = later::ob_Osn_Gorod.info(world())) overlaps_with(*t);
  overlaps_with<ob_Osn_Vnech_Stroi>();
}

void ob_KF_Tuman::on_step() {
  // A city placed after the tiles still marks the map as national.
  if (national_map()) destroy();
  // A loaded fog tile did not run its creation: it starts watching here.
  if (overlap_types().empty()) watch();
}

void ob_KF_Tuman::on_overlap(Instance& other) {
  int owner = 0;
  if (const auto* s = dynamic_cast<const ob_Osn_Vnech_Stroi*>(&other))
    owner = s->Igrok;
  else if (later::ob_Osn_Shtab.holds(other))
    owner = later::Shtab_Igrok.get(&other);
  else if (later::ob_Osn_Gorod.holds(other))
    owner = later::Gorod_Igrok.get(&other);
  if (owner == 1) destroy();
}

void ob_KF_Tuman::paint(Canvas& c) const {
  c.draw_sprite(spr(sm::art::kFogPicture), 0, x - 112, y - 112);
}

void ob_KF_Tuman::on_draw(Canvas& c) {
  // The first fog tile draws them all, from the layer.
  if (world().first<ob_KF_Tuman>() == this) sm::draw_fog_layer(world(), c);
}
