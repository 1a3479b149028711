#pragma once
// A picture of one colour (white, its shape in its alpha) drawn scaled and turned straight onto
// 32-bit ARGB pixels, as the software renderer draws a particle, in one pass over the pixels it
// covers. SDL's software renderer makes a scaled surface and then a turned surface of the whole
// bounding box for every turned copy, and blends all of that box.
#include <cstdint>

namespace stalvorn {

struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;                                           // in pixels
  int clip_x0 = 0, clip_y0 = 0, clip_x1 = 0, clip_y1 = 0;  // drawn within [x0, x1) x [y0, y1)
};

struct AlphaPicture {
  const uint8_t* alpha = nullptr;  // w x h, row by row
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
// nearest scaling (its cut of the box, its fixed-point steps, its blend), touching only the
// pixels the picture covers within the clip. False, drawing nothing, for an untinted opaque
// blend, which the renderer draws through a blit that rounds otherwise.
bool draw_turned(const PixelTarget& target, const AlphaPicture& picture, const TurnedCopy& copy);

}  // namespace stalvorn
