/*
 * Turns the text table of spots and layouts into checked data. The parser goes through the whole
 * text and collects every fault it meets, so that one run shows them together, and hands out a
 * table only if there are none. The loader runs it once on the embedded file, logs the faults and
 * aborts on failure.
 */
#include "battle/layouts.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "platform/log.h"
#include "platform/resources.h"

namespace battle {

const DecorationSpot* DecorationLayouts::spot(int code) const {
  for (const DecorationSpot& s : spots)
    if (s.code == code) return &s;
  return nullptr;
}

DecorationLayouts parse_decoration_layouts(std::string_view text, std::string_view file_name,
                                           std::vector<std::string>& problems) {
  DecorationLayouts out;
  std::vector<std::pair<int, std::array<int, 4>>> numbered;
  std::istringstream in{std::string(text)};
  std::string line;
  int line_no = 0;
  auto fault = [&](const std::string& what) {
    problems.push_back(std::string(file_name) + ":" + std::to_string(line_no) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++line_no;
    // A line of blanks alone is not empty here: it reads as an unknown kind ''.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    std::string kind;
    f >> kind;
    if (kind == "spot") {
      DecorationSpot s;
      if (!(f >> s.code >> s.x >> s.y)) {
        fault("a spot needs a code, x and y");
        continue;
      }
      if (s.code < 11 || s.code > 59 || s.code % 10 == 0) fault("spot code out of range");
      if (s.x < 0 || s.x > 1600 || s.y < 0 || s.y > 900) fault("spot off the field");
      // Looked up before the push, or each spot would find itself. A faulty spot is still stored,
      // so layouts naming it do not raise faults of their own.
      if (out.spot(s.code)) fault("spot " + std::to_string(s.code) + " twice");
      out.spots.push_back(s);
    } else if (kind == "layout") {
      int n = 0;
      std::array<int, 4> codes{};
      if (!(f >> n >> codes[0] >> codes[1] >> codes[2] >> codes[3])) {
        fault("a layout needs its number and four spot codes");
        continue;
      }
      std::set<int> distinct(codes.begin(), codes.end());
      if (distinct.size() != 4) fault("layout " + std::to_string(n) + " names a spot twice");
      // Only spots read so far are known, so the spot lines must stand above the layouts that use
      // them.
      for (int c : codes)
        if (!out.spot(c))
          fault("layout " + std::to_string(n) + " names unknown spot " + std::to_string(c));
      numbered.push_back({n, codes});
    } else {
      fault("unknown line kind '" + kind + "'");
    }
    std::string rest;
    if (f >> rest) fault("extra text '" + rest + "'");
  }
  line_no = 0;
  if (static_cast<int>(out.spots.size()) != kSpotCount)
    fault(std::to_string(out.spots.size()) + " spots, expected " + std::to_string(kSpotCount));
  if (static_cast<int>(numbered.size()) != kLayoutCount)
    fault(std::to_string(numbered.size()) + " layouts, expected " + std::to_string(kLayoutCount));
  // Position i must hold number i + 1, because layouts[n - 1] is later read as layout n. Numbers
  // 1, 3, 2 fail at i = 1, and the break keeps that to one message.
  for (size_t i = 0; i < numbered.size(); ++i)
    if (numbered[i].first != static_cast<int>(i) + 1) {
      fault("layouts must be numbered 1 to " + std::to_string(kLayoutCount) + " in order");
      break;
    }
  // Problems already in the caller's list count too, so pass an empty one.
  if (!problems.empty()) return {};
  for (auto& [n, codes] : numbered) out.layouts.push_back(codes);
  return out;
}

const DecorationLayouts& decoration_layouts() {
  static const DecorationLayouts table = [] {
    std::vector<std::string> problems;
    const auto text = stalvorn::resource(kLayoutsFile);
    if (!text) problems.push_back(std::string(kLayoutsFile) + " is not embedded");
    DecorationLayouts t =
        text ? parse_decoration_layouts(*text, kLayoutsFile, problems) : DecorationLayouts{};
    if (!problems.empty()) {
      for (const std::string& p : problems) stalvorn::log_line("decoration layouts: " + p);
      stalvorn::log_line("decoration layouts: the table is broken; start-up aborted");
      std::abort();
    }
    return t;
  }();
  return table;
}

}  // namespace battle
