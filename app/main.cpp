// stalvorn [--modes] [--data DIR]: the game in a window.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/register.h"
#include "platform/game.h"
#include "shell/main_menu.h"

namespace {

// Why the program cannot keep its files in dir, empty when it can. Whether a file can be made
// there is found out by making one: permissions alone do not tell (root writes through them, a
// read-only mount refuses everyone).
std::string unusable_data_dir(const std::string& dir) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(dir, ec);
  if (!std::filesystem::exists(st)) return "no such directory";
  if (!std::filesystem::is_directory(st)) return "not a directory";
  std::string probe = dir + "/.stalvorn-probe-XXXXXX";
  const int fd = mkstemp(probe.data());
  if (fd < 0) return std::string("cannot write there (") + std::strerror(errno) + ")";
  close(fd);
  unlink(probe.c_str());
  return "";
}

// One line, however the parser worded it.
std::string one_line(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// For test runs: STALVORN_TEST_EXIT_AT_MENU=N ends the program once it has drawn N frames of the
// main menu, with "menu page P" on its output (and the last frame written to STALVORN_TEST_SHOT,
// a PNG path, when given); a run that has not reached the menu in 1000 frames names its room and
// fails.
std::function<std::optional<int>(stalvorn::Game&)> test_exit() {
  const char* n = std::getenv("STALVORN_TEST_EXIT_AT_MENU");
  const int wanted = n ? std::atoi(n) : 0;
  if (wanted < 1) return {};
  return [wanted, frames = 0, in_menu = 0,
          drew_menu = false](stalvorn::Game& game) mutable -> std::optional<int> {
    stalvorn::World& w = game.world();
    // A frame that enters the menu still drew the room it left.
    if (drew_menu && w.room() == "rm_Osn_Menu") ++in_menu;
    drew_menu = w.room() == "rm_Osn_Menu";
    if (in_menu >= wanted) {
      std::printf("menu page %d\n", shell::menu_page(w));
      const char* shot = std::getenv("STALVORN_TEST_SHOT");
      if (shot && *shot && !game.write_png(shot)) {
        std::fprintf(stderr, "stalvorn: cannot write %s\n", shot);
        return 1;
      }
      return 0;
    }
    if (++frames < 1000 || in_menu > 0) return std::nullopt;
    std::fprintf(stderr, "stalvorn: no menu after %d frames (room %s)\n", frames, w.room().c_str());
    return 1;
  };
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Stalvorn, a turn-based war strategy game.", "stalvorn");
  bool modes = false;
  std::string data_dir;
  cli.add_flag("--modes", modes,
               "Open the main menu on its modes page: the global map, the arena and the quick "
               "battle");
  const CLI::Option* data =
      cli.add_option("--data", data_dir,
                     "Keep settings, progress and saves in DIR, an existing directory the game can "
                     "write to (else $XDG_DATA_HOME/stalvorn or ~/.local/share/stalvorn)")
          ->option_text("DIR");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help
      std::fputs(cli.help().c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "stalvorn: %s\n", one_line(e.what()).c_str());
    return 2;
  }
  if (data->count() > 0) {
    if (const std::string why = unusable_data_dir(data_dir); !why.empty()) {
      std::fprintf(stderr, "stalvorn: --data %s: %s\n", data_dir.c_str(), why.c_str());
      return 2;
    }
  }
  stalvorn::GameConfig cfg;
  cfg.data_dir = data_dir;
  stalvorn::Game game(cfg, register_game);
  if (!game.ok()) {
    std::fprintf(stderr, "stalvorn: %s\n", game.error().c_str());
    // A second copy on the same data directory says so in its window too.
    return game.data_dir_taken() ? game.show_refusal() : 1;
  }
  if (modes) shell::open_first_menu_on_modes_page(game.world());
  return game.run_window(test_exit());
}
