#pragma once
// The generator families every subsystem can use in its asset table. Params by family:
//   solid:   colour, alpha
//   panel:   fill, border, border width, corner radius, [fill2 for a vertical gradient]
//   button:  fill, border, corner radius   (text: label; frames: 0 normal, 1 pressed, 2 lit)
//   circle:  fill, border, border width
//   glyph:   colour, pixel size            (text: the glyph or word, centred)
//   frames:  fill, border                  (frame i shows the digit i; for counters and tests)
// Sound families (params):
//   tone:    frequency Hz, seconds, wave (0 sine, 1 square, 2 saw), volume, end frequency
//   noise:   seconds, volume, low-pass 0..1 (1 = no filtering), decay
//   melody:  seconds per note, volume, then the notes as Hz (0 = rest)
#include "platform/assets.h"

namespace stalvorn {

void register_platform_generators(Assets& a);

}  // namespace stalvorn
