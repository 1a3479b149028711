#pragma once
// The game's fonts on the DejaVu faces; opened once per size and kept.
#include <SDL2/SDL_ttf.h>

#include <mutex>

namespace stalvorn {

enum class Face { Sans, SansBold, Serif, SerifBold, Mono };
TTF_Font* font_face(Face face, int size_px);  // nullptr when no font file can be opened
// Held around every use of a font: pictures that write text are painted on several threads.
std::recursive_mutex& font_lock();
// The face and size behind each of the game's named fonts.
TTF_Font* game_font(int font);
int game_font_size(int font);

}  // namespace stalvorn
