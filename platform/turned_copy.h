#pragma once
// A picture of one colour (white, its shape in its alpha) drawn scaled and turned straight onto
// 32-bit ARGB pixels, as the software renderer draws a particle, in one pass over the pixels it
// covers. SDL's software renderer makes a scaled surface and then a turned surface of the whole
// bounding box for every turned copy, and blends all of that box.
#include <cstdint>
#include <vector>

namespace stalvorn {

struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;                                           // in pixels
  int clip_x0 = 0, clip_y0 = 0, clip_x1 = 0, clip_y1 = 0;  // drawn within [x0, x1) x [y0, y1)
};

struct AlphaPicture {
  // w x h, row by row, and three bytes more: a row's pixels may be read four bytes at a time.
  const uint8_t* alpha = nullptr;
  int w = 0, h = 0;
  // Where its alpha is not zero: within these columns and rows, and (round) within the disc or
  // ellipse the picture's box holds. Outside them a copy leaves every pixel as it was.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool round = false;
};
// The picture with where it shows found.
AlphaPicture describe_alpha(const uint8_t* alpha, int w, int h);

struct TurnedCopy {
  double x = 0, y = 0, w = 0, h = 0;           // the unturned destination box, in target pixels
  double angle = 0;                            // degrees, clockwise on the screen (as SDL turns)
  uint8_t r = 255, g = 255, b = 255, a = 255;  // the colour and alpha it is drawn with
  bool additive = false;                       // added to the pixels, else blended over them
};

// Draws the picture pixel for pixel as SDL's software renderer draws a turned copy of it with
// nearest scaling (its cut of the box, its fixed-point steps, its blend: an untinted copy blended
// over through its plain blit), touching only the pixels the picture covers within the clip.
// False, drawing nothing, where it cannot draw the copy so.
bool draw_turned(const PixelTarget& target, const AlphaPicture& picture, const TurnedCopy& copy);

// A copy worked out ahead of its pixels: its place, steps and blend, so that its rows can then be
// drawn apart, each band of the target's rows on a thread of its own, and every pixel comes out
// as draw_turned draws it.
struct PreparedTurn {
  const AlphaPicture* picture = nullptr;
  int left = 0, top = 0, by = 0;       // the turned box's corner; the unturned box's top
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // the target pixels it may touch; none when y0 >= y1
  int bw = 0, bh = 0, i0 = 0, i1 = 0, j0 = 0, j1 = 0, q = -1, turned_x = 0;
  int isin = 0, icos = 0, fcx = 0, fcy = 0;
  int64_t step_u = 0, step_v = 0;
  double cx = 0, cy = 0, ru = 0, rv = 0;
  bool additive = false;
  bool plain = false;  // untinted and blended over: by_alpha holds the alpha itself
  std::vector<uint32_t> cols, row_starts;      // the source column and row start of each box pixel
  uint32_t step_x = 0, step_y = 0;             // the 16.16 steps across the source they come from
  uint8_t r = 255, g = 255, b = 255, a = 255;  // the tint by_alpha was made of
  // By the source's alpha: what it adds (red, green and blue in a pixel's bytes), or what it
  // shows over the target (its alpha, and the colour weighed by it, in a pixel's bytes).
  uint32_t by_alpha[256];
};
// False, preparing nothing, where draw_turned would return false.
bool prepare_turned(const PixelTarget& target, const AlphaPicture& picture, const TurnedCopy& copy,
                    PreparedTurn& out);
// Draws the prepared copy's rows from y0 to y1 of the target (within its clip).
void draw_turned_rows(const PixelTarget& target, const PreparedTurn& p, int y0, int y1);

}  // namespace stalvorn
