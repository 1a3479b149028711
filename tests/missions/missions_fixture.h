#pragma once
// What the missions' tests share: a data directory that outlives one game, so that a progress
// file can be prepared before the game starts and read after it has written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "missions/progress.h"
#include "missions/select.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "tests/harness.h"
#include "tests/shell/shell_fixture.h"

namespace missions_test {

using namespace stalvorn;

// The shell's data directory, which outlives one game; a file's text as the game left it.
using shell_test::DataDir;
inline std::string text_of(const DataDir& d, const std::string& name) {
  std::ifstream in(d.file(name), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The copies of a damaged progress file kept in the data directory.
inline std::vector<std::string> kept_copies(const DataDir& d) {
  return shell_test::damaged_copies(d.path(), missions::kProgressFile);
}
using shell_test::drew_text_with;

// A valid progress file of these six counts, as the game itself writes it.
inline void write_progress(const DataDir& d, std::array<int, 6> won) {
  Files f(d.path());
  missions::write_progress(f, won);
}

inline std::array<int, 6> counts_in(const DataDir& d) {
  const std::vector<double> v = d.numbers(missions::kProgressFile);
  std::array<int, 6> out{};
  if (v.size() != 10) return {-1, -1, -1, -1, -1, -1};
  for (int s = 0; s < 5; ++s) out[s] = static_cast<int>(v[s]);
  out[5] = static_cast<int>(v[9]);
  return out;
}

inline std::unique_ptr<Harness> game_in(const DataDir& d, bool ads_ready = false) {
  HarnessOptions o;
  o.data_dir = d.path();
  o.ads_ready = ads_ready;
  return std::make_unique<Harness>(o);
}

// Which buttons of the screen are open, button 1 first.
inline std::vector<int> open_buttons(Harness& h) {
  std::vector<std::pair<int, int>> found;
  h.world().each<ob_Osn_menu_Miss>([&](ob_Osn_menu_Miss& b) {
    found.push_back({b.Miss_N, b.Aktiv_MS});
  });
  std::sort(found.begin(), found.end());
  std::vector<int> out;
  for (auto [n, open] : found) out.push_back(open);
  return out;
}

inline std::vector<int> first_open(int total, int open) {
  std::vector<int> v(total, 0);
  for (int k = 0; k < open && k < total; ++k) v[k] = 1;
  return v;
}

}  // namespace missions_test
