#include "catalogue/board_links.h"

#include <charconv>
#include <cmath>

#include "platform/audio.h"
#include "shell/settings.h"

namespace board {

using stalvorn::Instance;
using stalvorn::World;

Instance* first_of(World& w, std::string_view type) { return w.first(type); }

int count_of(World& w, std::string_view type) { return w.count(type); }

int get_int(Instance* i, const char* field, int fallback) {
  if (!i) return fallback;
  std::optional<std::string> v = stalvorn::get_field(*i, field);
  if (!v) return fallback;
  double d = 0;
  auto r = std::from_chars(v->data(), v->data() + v->size(), d);
  if (r.ec != std::errc() || !std::isfinite(d)) return fallback;
  return static_cast<int>(std::llround(d));
}

bool set_int(Instance* i, const char* field, int value) {
  return i && stalvorn::set_field(*i, field, std::to_string(value));
}

int lang(World& w) {
  const ob_Sistem* s = sistem(w);
  return s && s->english() ? 1 : 0;
}

bool sound_on(World& w) {
  const ob_Sistem* s = sistem(w);
  return s && s->Audio == 1;
}

void play(World& w, std::string_view sound, bool restart) {
  if (!sound_on(w)) return;
  if (restart) w.audio().stop(sound);
  w.audio().play(sound);
}

bool arena(World& w) { return count_of(w, "ob_OA_VBOI") > 0; }

}  // namespace board
