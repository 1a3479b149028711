/*
 * Stateless helpers that ask the World afresh on each call.
 */
#include "catalogue/board_links.h"

#include "catalogue/later.h"
#include "platform/audio.h"
#include "shell/settings.h"

namespace board {

using stalvorn::World;

int lang(World& w) { return english(w) ? 1 : 0; }

// Without the leading :: this would call itself without end.
bool sound_on(World& w) { return ::sound_on(w); }

void play(World& w, std::string_view sound, bool restart) {
  if (!sound_on(w)) return;
  // Without restart, a copy already playing is not stopped first.
  if (restart) w.audio().stop(sound);
  w.audio().play(sound);
}

bool arena(World& w) { return catalogue::later::ob_OA_VBOI.count(w) > 0; }

}  // namespace board
