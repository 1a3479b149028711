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

// A picture of sw by sh scaled to dw by dh as the software renderer scales a copy with nearest
// scaling (each pixel shows the source pixel its 16.16 step from the middle of the first one
// falls in), and mirrored across its width and/or its height, w by h in rows of dw.
std::vector<uint32_t> scaled_copy(const uint32_t* pixels, int pitch, int sw, int sh, int dw, int dh,
                                  bool mirror_x, bool mirror_y);
// Each pixel's colour times its alpha, divided by 255 and cut, as the renderer weighs a picture
// it scales straight onto the target before blending it there.
void premultiply(std::vector<uint32_t>& pixels);
// Blends the runs of a premultiplied picture as the renderer blends a copy it scales straight
// onto the target: each channel the picture's plus the target's times what the picture leaves
// of it, divided by 255 and cut; the alpha likewise.
void blend_runs_premultiplied(const PixelTarget& target, const uint32_t* pixels, int pitch,
                              const std::vector<PixelRun>& runs, int x, int y);

}  // namespace stalvorn
