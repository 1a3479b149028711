/*
 * Turns the territory text into rows and a list of problems, and grows the map's land shapes from
 * those rows. Reading first checks each line by itself; only a text without faults goes on to the
 * checks of the whole map, which rely on fourteen distinct territories. The row and weight lookups
 * and the outlines take their data from one cached table. The outlines are built once, on the
 * first request, so that request has to come after the embedded data file is registered.
 */
#include "campaign/territory_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "platform/resources.h"
#include "platform/text_words.h"

namespace campaign {

using stalvorn::whole_int;

namespace {

constexpr const char* kTablePath = "campaign/data/territories.txt";
// Half of it comes off each of the two shapes, 7 units a side.
constexpr double kSeaGap = 14;  // between two shapes that meet
constexpr int kOutlinePoints = 96;

// Nation_Number of a territory type's middle word.
int nation_of_end(std::string_view end) {
  // No prefix is the start of another, so their order does not matter. The reader asks only for
  // ends that kFlagOrder holds, and each of those matches one of the five; 0 is left for any other
  // text.
  static const std::pair<const char*, int> prefixes[] = {
      {"USA_", 5}, {"SSSR_", 1}, {"Germ_", 2}, {"WB_", 3}, {"Frac_", 4}};
  for (auto [p, n] : prefixes)
    if (end.substr(0, std::string_view(p).size()) == p) return n;
  return 0;
}

}  // namespace

int flag_index(std::string_view end) {
  for (int i = 0; i < kTerritories; ++i)
    if (end == kFlagOrder[i]) return i;
  return -1;
}

TerritoryTable read_territory_table(std::string_view text, std::string_view file_name) {
  TerritoryTable t;
  const std::string file(file_name);
  const std::string_view prefix = "ob_Terr_GK_";
  std::set<int> seen;
  // A return inside the callback drops just the current line, so one reading gathers the problems
  // of the whole text.
  stalvorn::for_each_data_line(text, [&](int line_no, const std::vector<std::string_view>&,
                                         std::string_view line) {
    const std::string where = file + ":" + std::to_string(line_no) + ": ";
    const std::vector<std::string_view> bars = stalvorn::split_at(line, '|');
    const std::vector<std::string_view> w = stalvorn::split_words(bars[0]);
    // The empty test has to come first, since the next one looks at the first character of the
    // first word.
    if (w.empty() || w[0][0] == '#') return;
    TerritoryRow r;
    r.type = std::string(w[0]);
    // The counts are tested before any word is taken by its index, and && stops there on a short
    // line. The neighbour list has to be the ninth word, so it cannot hold spaces.
    bool ok = w.size() == 9 && bars.size() == 3 && whole_int(w[1], r.nation) &&
              whole_int(w[2], r.weight) && whole_int(w[3], r.terrain) &&
              whole_int(w[4], r.flag_side) && whole_int(w[5], r.x) && whole_int(w[6], r.y) &&
              whole_int(w[7], r.size);
    if (!ok) {
      t.problems.push_back(where +
                           "expected type, nation, weight, terrain, flag side, x, y, "
                           "size, neighbours | Russian name | English name");
      return;
    }
    // A type without the prefix gets an empty end, which matches nothing in kFlagOrder and is
    // turned down below as no territory.
    const std::string_view type_end = std::string_view(r.type).substr(0, prefix.size()) == prefix
                                          ? std::string_view(r.type).substr(prefix.size())
                                          : std::string_view();
    r.flag_index = flag_index(type_end);
    if (r.flag_index < 0) {
      t.problems.push_back(where + "no territory " + r.type);
      return;
    }
    // From here on a fault is only noted and the row is still kept, so one line can report several
    // faults at once. Rows of a table with problems may therefore hold duplicates or values out of
    // range.
    if (!seen.insert(r.flag_index).second) t.problems.push_back(where + r.type + " twice");
    if (r.nation != nation_of_end(type_end))
      t.problems.push_back(where + r.type + " belongs to nation " +
                           std::to_string(nation_of_end(type_end)));
    if (r.weight <= 0) t.problems.push_back(where + "a weight below 1");
    if (r.terrain != 1 && r.terrain != 2) t.problems.push_back(where + "terrain is 1 or 2");
    if (r.flag_side != 1 && r.flag_side != -1) t.problems.push_back(where + "flag side is 1 or -1");
    if (r.x < 0 || r.x > 1600 || r.y < 0 || r.y > 900 || r.size < 40 || r.size > 300)
      t.problems.push_back(where + "a place or size off the map");
    std::string_view list = w[8];
    // Takes one name off the front per turn. "USA_1,USA_2" gives "USA_1", drops six characters,
    // then gives "USA_2" and stops. An empty name between two commas is reported as no neighbour,
    // while a comma at the end is let pass.
    while (!list.empty()) {
      const size_t comma = list.find(',');
      const std::string_view n = list.substr(0, comma);
      const int k = flag_index(n);
      if (k < 0)
        t.problems.push_back(where + "no neighbour " + std::string(n));
      else if (k == r.flag_index)
        t.problems.push_back(where + "a territory is not its own neighbour");
      else if (std::find(r.neighbours.begin(), r.neighbours.end(), k) != r.neighbours.end())
        t.problems.push_back(where + "neighbour " + std::string(n) + " twice");
      else
        r.neighbours.push_back(k);
      // Must stand before the removal: npos + 1 wraps to 0, nothing would be removed and the loop
      // would never end.
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
    r.name_ru = std::string(stalvorn::trim_spaces(bars[1]));
    r.name_en = std::string(stalvorn::trim_spaces(bars[2]));
    if (r.name_ru.empty() || r.name_en.empty()) t.problems.push_back(where + "a name is missing");
    t.rows.push_back(std::move(r));
  });
  // The checks below look territories up by flag index. With no line at fault the indexes are
  // valid and distinct, so fourteen rows fill every place of by_flag and none of its pointers
  // stays null.
  if (!t.problems.empty()) return t;
  if (t.rows.size() != kTerritories) {
    t.problems.push_back(file + ": " + std::to_string(t.rows.size()) + " territories, not 14");
    return t;
  }
  int weights = 0;
  std::vector<const TerritoryRow*> by_flag(kTerritories, nullptr);
  for (const TerritoryRow& r : t.rows) {
    weights += r.weight;
    by_flag[static_cast<size_t>(r.flag_index)] = &r;
  }
  if (weights != 100)
    t.problems.push_back(file + ": the weights add up to " + std::to_string(weights) + ", not 100");
  // Each row looks for itself in the lists of the neighbours it names. As every row does so, a
  // link missing on either side is found.
  for (const TerritoryRow& r : t.rows)
    for (int n : r.neighbours) {
      const auto& back = by_flag[static_cast<size_t>(n)]->neighbours;
      if (std::find(back.begin(), back.end(), r.flag_index) == back.end())
        t.problems.push_back(file + ": " + r.type + " names " + kFlagOrder[n] +
                             " as a neighbour, but not the other way round");
    }
  // One connected map: while both teams hold land, each has a neighbour of the other's.
  std::set<int> reached{t.rows[0].flag_index};
  // Walks the map from the first row along the neighbour links. A territory goes on the stack only
  // when it is first reached, so the walk ends even though the links run in circles.
  std::vector<int> open{t.rows[0].flag_index};
  while (!open.empty()) {
    const int k = open.back();
    open.pop_back();
    for (int n : by_flag[static_cast<size_t>(k)]->neighbours)
      if (reached.insert(n).second) open.push_back(n);
  }
  if (reached.size() != kTerritories) t.problems.push_back(file + ": the map falls apart");
  return t;
}

const TerritoryTable& territory_table() {
  // Read once the embedded file is registered; until then the table is missing, not cached so.
  static std::optional<TerritoryTable> table;
  static const TerritoryTable missing = [] {
    TerritoryTable t;
    t.problems.push_back(std::string(kTablePath) + ": missing");
    return t;
  }();
  // Only a text that was found is kept, with its problems if it has any; a missing file is looked
  // for again on the next call. A reference taken while the file was missing stays on the empty
  // table.
  if (!table) {
    const auto text = stalvorn::resource(kTablePath);
    if (!text) return missing;
    table = read_territory_table(*text, kTablePath);
  }
  return *table;
}

const TerritoryRow* territory_row(std::string_view type) {
  for (const TerritoryRow& r : territory_table().rows)
    if (r.type == type) return &r;
  return nullptr;
}

int territory_weight(int flag_index) {
  for (const TerritoryRow& r : territory_table().rows)
    if (r.flag_index == flag_index) return r.weight;
  return 0;
}

// Builds a wavy closed ring about (0, 0), then clips it against one line for each other territory.
// Points are relative to the centre, not places in the room.
Outline territory_outline(const TerritoryTable& t, size_t row) {
  const TerritoryRow& me = t.rows[row];
  // Each shape's own wave, from its place, so that it stays the same from run to run.
  const double p1 = std::fmod(me.x * 0.013 + me.y * 0.007, 6.283);
  const double p2 = std::fmod(me.x * 0.021 + me.y * 0.017, 6.283);
  const double p3 = std::fmod(me.x * 0.031 + me.y * 0.029, 6.283);
  Outline o;
  for (int i = 0; i < kOutlinePoints; ++i) {
    const double a = 6.283185307 * i / kOutlinePoints;
    // The three waves add up to at most 0.19 either way, so the radius stays between 0.67 and 1.05
    // of size: 67 to 105 for a size of 100. Whole multiples of the angle bring each wave back to
    // its start after a full turn, so the ring closes without a step.
    const double r = me.size * (0.86 + 0.1 * std::sin(3 * a + p1) + 0.06 * std::sin(5 * a + p2) +
                                0.03 * std::sin(11 * a + p3));
    o.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Cut back from every other centre: keep the side of the bisector nearer to this one.
  for (size_t k = 0; k < t.rows.size(); ++k) {
    if (k == row) continue;
    const double dx = t.rows[k].x - me.x, dy = t.rows[k].y - me.y;
    const double d = std::hypot(dx, dy);
    // Two centres on one spot have no direction between them, and the division below would be by
    // zero.
    if (d <= 0) continue;
    // The cut line stands across the way to the other centre. With centres 200 apart the limit is
    // 100 - 7 = 93, and the other shape stops at 93 from its own side, which leaves 14 between
    // them.
    const double nx = dx / d, ny = dy / d, limit = d / 2 - kSeaGap / 2;
    Outline cut;
    for (size_t i = 0; i < o.size(); ++i) {
      const auto [ax, ay] = o[i];
      const auto [bx, by] = o[(i + 1) % o.size()];
      // How far each end of the edge lies beyond the cut line; zero or less is kept.
      const double da = ax * nx + ay * ny - limit, db = bx * nx + by * ny - limit;
      if (da <= 0) cut.push_back(o[i]);
      if ((da <= 0) != (db <= 0)) {
        // The share of the edge at which it meets the line: da = -30 and db = 10 give 0.75. The
        // ends lie on different sides here, so the divisor is never zero.
        const double s = da / (da - db);
        cut.push_back({ax + (bx - ax) * s, ay + (by - ay) * s});
      }
    }
    o = std::move(cut);
  }
  return o;
}

const Outline& outline_of(int flag_index) {
  // The rows stand in the file's order but the outlines are stored by flag index, so callers need
  // not know the file.
  static const std::vector<Outline> all = [] {
    std::vector<Outline> v(kTerritories);
    const TerritoryTable& t = territory_table();
    for (size_t i = 0; i < t.rows.size(); ++i)
      v[static_cast<size_t>(t.rows[i].flag_index)] = territory_outline(t, i);
    return v;
  }();
  static const Outline none;
  return flag_index >= 0 && flag_index < kTerritories ? all[static_cast<size_t>(flag_index)] : none;
}

// Counts the edges that a ray from the point to the right crosses; an odd count means inside. In a
// square from -10 to 10 the ray from (0, 0) meets only the right side, so the point is in.
bool inside(const Outline& o, double px, double py) {
  bool in = false;
  if (o.size() < 3) return false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const auto [xi, yi] = o[i];
    const auto [xj, yj] = o[j];
    // Comparing both ends with the same strict test counts a corner shared by two edges properly
    // and rules out level edges, so yj - yi is never zero in the division.
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

}  // namespace campaign
