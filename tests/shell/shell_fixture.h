#pragma once
// What the shell's tests share: a data directory that outlives one game (so that a restart of the
// program can be played), the settings file's numbers, and taps on the menu planks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/register.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/game_parameters.h"
#include "shell/main_menu.h"
#include "shell/menu_info.h"
#include "shell/settings.h"
#include "tests/harness.h"
#include "tests/scratch_dir.h"

namespace shell_test {

using namespace stalvorn;

class DataDir : public ScratchDir {
 public:
  DataDir() : ScratchDir("shell") {}
  std::string file(const std::string& name) const { return path() + "/" + name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  void write_numbers(const std::string& name, const std::vector<double>& v) const {
    std::string text;
    for (double d : v) text += format_number(d) + "\n";
    write(name, text);
  }
  std::vector<double> numbers(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse_numbers(text);
  }
};

// The settings file as the first-run choice leaves it: the ten settings, then 25 zeros.
inline std::vector<double> settings_after_first_run(int lang, int sound) {
  std::vector<double> v{0, 1, double(lang), 1, double(sound), double(sound), 0, 1, 1, 1};
  v.resize(35, 0);
  return v;
}

// `ahead`: pictures made ahead on threads, as the game makes them.
inline std::unique_ptr<Harness> game_on(const DataDir& dir, RegisterFn extra = {},
                                        bool ahead = false) {
  HarnessOptions o;
  o.data_dir = dir.path();
  o.make_ahead = ahead;
  if (extra)
    o.registration = [extra](Registry& r) {
      register_game(r);
      extra(r);
    };
  return std::make_unique<Harness>(o);
}

// Screen centre of menu plank n at rest.
inline double plank_x() { return ob_Osn_MenuDelo::kRestX + 175; }
inline double plank_y(int n) { return ob_Osn_MenuDelo::rest_row(n) + 75; }
inline void tap_plank(Harness& h, int n) { h.tap(plank_x(), plank_y(n)); }

// A file's bytes as they stand on disk; empty when it cannot be read.
inline std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The copies of the damaged file `name` that the game kept aside in `dir`.
inline std::vector<std::string> damaged_copies(const std::string& dir, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(name + ".damaged-", 0) == 0)
      out.push_back(e.path().string());
  return out;
}

// Whether the frames recorded drew a text holding both parts.
inline bool drew_text_with(Harness& h, const std::string& a, const std::string& b) {
  for (const DrawCall& t : h.game().canvas().texts())
    if (t.what.find(a) != std::string::npos && t.what.find(b) != std::string::npos) return true;
  return false;
}

// Button centres of the start room.
constexpr double kEnX = 560, kRuX = 1040, kViborY = 700;

inline ob_Sistem* sys(Harness& h) { return h.world().first<ob_Sistem>(); }
inline ob_Sozdanie_Game* menu(Harness& h) { return h.world().first<ob_Sozdanie_Game>(); }
inline ob_Menu_Spravka* panel(Harness& h) { return h.world().first<ob_Menu_Spravka>(); }
template <int N>
inline ob_Osn_MenuDelo* plank(Harness& h) {
  if constexpr (N == 1) return h.world().first<ob_MenuDelo_1>();
  if constexpr (N == 2) return h.world().first<ob_MenuDelo_2>();
  if constexpr (N == 3) return h.world().first<ob_MenuDelo_3>();
  if constexpr (N == 4) return h.world().first<ob_MenuDelo_4>();
  return h.world().first<ob_MenuDelo_5>();
}
inline std::vector<ob_Osn_MenuDelo*> planks(Harness& h) {
  std::vector<ob_Osn_MenuDelo*> out;
  h.world().each<ob_Osn_MenuDelo>([&](ob_Osn_MenuDelo& p) { out.push_back(&p); });
  return out;
}

// Lets the planks finish any slide (out 22 frames at most, in 22).
inline void settle(Harness& h) { h.frames(50); }

// Plays the first run (language, then sound) and lands in the menu with its planks at rest.
inline void first_run(Harness& h, bool english, bool sound_on) {
  h.tap(english ? kEnX : kRuX, kViborY);
  h.tap(sound_on ? kRuX : kEnX, kViborY);
  settle(h);
}

// Shows a page as if the menu had opened it: every plank slides out and comes back with it.
inline void show_page(Harness& h, int page) {
  menu(h)->Menu = page;
  for (ob_Osn_MenuDelo* p : planks(h)) p->Aktiv = 1;
  settle(h);
}

// The fill colour of the last text drawn exactly as `text` in the last frame (-1 when none).
inline int text_colour(Harness& h, const std::string& text) {
  int colour = -1;
  for (const DrawCall& c : h.game().canvas().texts())
    if (c.what == text) colour = c.colour;
  return colour;
}

inline int count_logged(const std::string& part) {
  int n = 0;
  for (const std::string& l : logged_lines())
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

inline bool started(Harness& h, const std::string& sound) {
  for (const std::string& s : h.game().audio().started())
    if (s == sound) return true;
  return false;
}

}  // namespace shell_test
