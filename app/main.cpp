#include <cstdio>

#include "app/register.h"
#include "platform/game.h"

int main() {
  stalvorn::GameConfig cfg;
  stalvorn::Game game(cfg, register_game);
  if (!game.ok()) {
    std::fprintf(stderr, "stalvorn: %s\n", game.error().c_str());
    // A second copy on the same data directory says so in its window too.
    return game.data_dir_taken() ? game.show_refusal() : 1;
  }
  return game.run_window();
}
