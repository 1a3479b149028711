/*
 * Turns a face and pixel size, or one of the game's font numbers, into an open SDL_ttf font. For a
 * number, game_font picks the face, takes the size from game_font_size and passes both to
 * font_face, which opens a file on first request and answers repeats from a map guarded by
 * font_lock.
 */
#include "platform/fonts.h"

#include <map>
#include <string>

#include "platform/canvas.h"
#include "platform/log.h"

namespace stalvorn {

namespace {
const char* face_file(Face f) {
  switch (f) {
    case Face::Sans:
      return "DejaVuSans.ttf";
    case Face::SansBold:
      return "DejaVuSans-Bold.ttf";
    case Face::Serif:
      return "DejaVuSerif.ttf";
    case Face::SerifBold:
      return "DejaVuSerif-Bold.ttf";
    case Face::Mono:
      return "DejaVuSansMono.ttf";
  }
  return "DejaVuSans.ttf";
}
}  // namespace

namespace {
// Fonts stay open for the whole run and are closed at exit.
struct FontCache {
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  ~FontCache() {
    // Null entries are failed opens that font_face stored.
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
  }
};
}  // namespace

std::recursive_mutex& font_lock() {
  // Recursive because Game::warm_fonts already holds it when font_face locks it again; a plain
  // mutex would deadlock there.
  static std::recursive_mutex m;
  return m;
}

TTF_Font* font_face(Face face, int size_px) {
  std::lock_guard<std::recursive_mutex> lock(font_lock());
  static FontCache font_cache;
  auto& cache = font_cache.fonts;
  static bool warned = false;
  // This failure is not cached, so the next call tries again.
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  auto key = std::make_pair(static_cast<int>(face), size_px);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  TTF_Font* f = nullptr;
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                          "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
    f = TTF_OpenFont((std::string(dir) + face_file(face)).c_str(), size_px);
    if (f) break;
  }
  if (!f && !warned) {
    warned = true;
    log_line("no DejaVu font found: texts will not be drawn (install fonts-dejavu-core)");
  }
  // Null is stored too: a missing face is searched for once per size, and a file installed during
  // the run is not picked up for that key.
  cache[key] = f;
  return f;
}

int game_font_size(int font) {
  switch (font) {
    case Text_11_T:
      return 15;
    case Text_12_T:
      return 17;
    case Text_15_M:
      return 21;
    case Text_20_C:
      return 28;
    case Text_25_C:
      return 35;
    case Text_Ob_S:
      return 19;
  }
  // An unlisted number gets 17 here and Face::Sans in game_font.
  return 17;
}

TTF_Font* game_font(int font) {
  Face face = Face::Sans;
  switch (font) {
    case Text_11_T:
      face = Face::Sans;
      break;
    case Text_12_T:
      face = Face::SansBold;
      break;
    case Text_15_M:
      face = Face::SansBold;
      break;
    case Text_20_C:
      face = Face::SansBold;
      break;
    case Text_25_C:
      face = Face::SansBold;
      break;
    case Text_Ob_S:
      face = Face::SerifBold;
      break;
  }
  return font_face(face, game_font_size(font));
}

}  // namespace stalvorn
