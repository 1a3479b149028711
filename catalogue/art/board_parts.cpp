// Parts more than one of the research board's pictures uses.
#include "catalogue/art/board_art.h"

namespace catalogue::art {

double grain(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 1023) / 1023.0;
}

}  // namespace catalogue::art
