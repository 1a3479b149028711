#include "platform/services.h"

#include <SDL2/SDL.h>

namespace stalvorn {

bool Links::open(const std::string& url) {
  opened_.push_back(url);
  // Only web addresses: anything else could make the system open a local program or file.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace stalvorn
