#pragma once
// A picture with straight alpha blended onto 32-bit ARGB pixels as the software renderer blends
// a texture copied whole (no colour, alpha or scale of its own), touching only the pixels it
// shows. A unit's layer is mostly clear: the renderer blends every pixel of its box, here only
// the runs of pixels that show are visited, and an opaque run is copied.
#include <cstdint>
#include <vector>

#include "platform/turned_copy.h"

namespace stalvorn {

// A run of pixels of one row whose alpha is not zero, [x0, x1); opaque when every one is.
struct PixelRun {
  uint16_t y, x0, x1;
  bool opaque;
};
// A picture's runs as found once, with how many pixels they hold.
struct KnownRuns {
  std::vector<PixelRun> runs;
  int64_t pixels = 0;
  bool known = false;
};

// The runs of a picture of w by h whose rows start `pitch` pixels apart.
std::vector<PixelRun> find_runs(const uint32_t* pixels, int pitch, int w, int h);

// Blends the picture's runs with its top-left corner at (x, y) of the target, within its clip.
void blend_runs(const PixelTarget& target, const uint32_t* pixels, int pitch,
                const std::vector<PixelRun>& runs, int x, int y);

}  // namespace stalvorn
