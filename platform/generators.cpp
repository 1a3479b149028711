/*
 * Turns rows of the asset table into pictures and sounds. A painter draws one frame into the
 * pixmap it is given, and a synthesiser returns a buffer of samples at kSoundRate; both read their
 * numbers from the row by position. register_platform_generators ties each function to the family
 * name that rows use. No function keeps anything between calls, so a result depends only on the
 * row, the pixmap and the frame number.
 */
#include "platform/generators.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/paint.h"

namespace stalvorn {

namespace {

// The whole shape is painted in the border colour first and the fill goes over it, inset by bw, so
// the border is what stays uncovered.
void paint_panel(Pixmap& p, const AssetRow& r, int) {
  int fill = iparam(r, 0, 4210752), border = iparam(r, 1, c_black), bw = iparam(r, 2, 2);
  int radius = iparam(r, 3, 6);
  int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(0, 0, w, h, radius, border);
  if (r.params.size() > 4) {
    // The gradient can only fill a plain rectangle, so it goes to a scratch pixmap and is copied
    // across pixel by pixel where the rounded shape allows.
    Pixmap inner(p.width(), p.height());
    inner.gradient_v(0, 0, w, h, fill, iparam(r, 4, fill));
    for (int y = bw; y <= h - bw; ++y)
      for (int x = bw; x <= w - bw; ++x) {
        uint32_t c = inner.get(x, y);
        int col = colour_of(c);
        // (cx, cy) is the nearest point of the rectangle spanned by the corner centres. With w and
        // h 99, bw 2 and radius 6 it stays within 8..91: pixel (2, 50) is 6 away and is painted,
        // while corner pixel (2, 2) is about 8.5 away and is left to the border.
        double cx = std::clamp<double>(x, bw + radius, w - bw - radius);
        double cy = std::clamp<double>(y, bw + radius, h - bw - radius);
        if (std::hypot(x - cx, y - cy) <= radius) p.blend(x, y, col, 1);
      }
  } else {
    // The smaller radius keeps the band even round the corners: 6 - 2 = 4 by default, and 0 once
    // the border is thicker than the radius.
    p.round_rect(bw, bw, w - bw, h - bw, std::max(0, radius - bw), fill);
  }
  if (!r.text.empty())
    p.text(p.width() / 2.0, p.height() / 2.0, r.text, std::max(8, p.height() / 3), c_white);
}

void paint_button(Pixmap& p, const AssetRow& r, int frame) {
  int fill = iparam(r, 0, 5263440), border = iparam(r, 1, c_black), radius = iparam(r, 2, 8);
  // The frame changes the fill before the gradient is mixed from it, so both ends of the gradient
  // shift together. Other frame numbers leave the fill as given.
  if (frame == 1) fill = merge_colour(fill, c_black, 0.3);
  if (frame == 2) fill = merge_colour(fill, c_white, 0.25);
  int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(0, 0, w, h, radius, border);
  Pixmap inner(p.width(), p.height());
  inner.gradient_v(0, 0, w, h, merge_colour(fill, c_white, 0.2), merge_colour(fill, c_black, 0.25));
  for (int y = 2; y <= h - 2; ++y)
    for (int x = 2; x <= w - 2; ++x) {
      double cx = std::clamp<double>(x, 2 + radius, w - 2 - radius);
      double cy = std::clamp<double>(y, 2 + radius, h - 2 - radius);
      if (std::hypot(x - cx, y - cy) > radius) continue;
      uint32_t c = inner.get(x, y);
      p.blend(x, y, colour_of(c), 1);
    }
  if (!r.text.empty()) {
    // The label gets half the height or an equal share of the width per byte, whichever is less,
    // but at least 8. On a 100 by 40 button a 10-byte label gets min(20, 10) = 10.
    int size = std::max(
        8, std::min(p.height() / 2, p.width() / std::max<int>(2, static_cast<int>(r.text.size()))));
    // The black copy, one pixel down and right, must come first so that the white text lies over
    // its own shadow.
    p.text(p.width() / 2.0 + 1, p.height() / 2.0 + 1, r.text, size, c_black);
    p.text(p.width() / 2.0, p.height() / 2.0, r.text, size, c_white);
  }
}

void paint_circle(Pixmap& p, const AssetRow& r, int) {
  double rad = std::min(p.width(), p.height()) / 2.0;
  int fill = iparam(r, 0, c_white), border = iparam(r, 1, c_black);
  double bw = param(r, 2, 2);
  p.fill_circle(p.width() / 2.0, p.height() / 2.0, rad, border);
  p.fill_circle(p.width() / 2.0, p.height() / 2.0, rad - bw, fill);
  if (!r.text.empty())
    p.text(p.width() / 2.0, p.height() / 2.0, r.text, static_cast<int>(rad), c_white);
}

void paint_glyph(Pixmap& p, const AssetRow& r, int) {
  p.text(p.width() / 2.0, p.height() / 2.0, r.text, iparam(r, 1, p.height() * 2 / 3),
         iparam(r, 0, c_white));
}

void paint_frames(Pixmap& p, const AssetRow& r, int frame) {
  p.fill_rect(0, 0, p.width() - 1, p.height() - 1, iparam(r, 0, 8421504));
  p.rect_outline(0, 0, p.width() - 1, p.height() - 1, iparam(r, 1, c_black), 2);
  p.text(p.width() / 2.0, p.height() / 2.0, std::to_string(frame), std::max(6, p.height() / 2),
         c_white);
}

std::vector<float> synth_tone(const AssetRow& r) {
  double f0 = param(r, 0, 440), secs = param(r, 1, 0.2), vol = param(r, 3, 0.5);
  double f1 = param(r, 4, f0);
  int wave = iparam(r, 2, 0);
  // The lower limit gives a zero or negative length a short sound instead of a bad sample count.
  size_t n = static_cast<size_t>(std::max(0.01, secs) * kSoundRate);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // Adding up a step per sample keeps the wave unbroken while the pitch glides. From 440 to 880
    // Hz, the step halfway through is 660 / kSoundRate of a cycle.
    phase += (f0 + (f1 - f0) * t) / kSoundRate;
    double ph = phase - std::floor(phase);
    double v = wave == 1 ? (ph < 0.5 ? 1 : -1) : wave == 2 ? 2 * ph - 1 : std::sin(2 * kPi * ph);
    // A 5 ms rise from zero and a straight fall towards zero keep both ends free of clicks.
    double env = std::min(1.0, i / (0.005 * kSoundRate)) * (1 - t);
    out[i] = static_cast<float>(v * env * vol);
  }
  return out;
}

std::vector<float> synth_noise(const AssetRow& r) {
  double secs = param(r, 0, 0.3), vol = param(r, 1, 0.6), lp = param(r, 2, 0.3),
         decay = param(r, 3, 4);
  size_t n = static_cast<size_t>(std::max(0.01, secs) * kSoundRate);
  std::vector<float> out(n);
  // The seed comes from the row's name alone, so a row gives the same noise on every run.
  uint32_t seed = 0x9e3779b9u ^ static_cast<uint32_t>(r.name.size() * 2654435761u);
  for (char c : r.name) seed = seed * 31 + static_cast<unsigned char>(c);
  double y = 0;
  for (size_t i = 0; i < n; ++i) {
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    double w = (seed / 4294967295.0) * 2 - 1;
    // A one-pole low-pass: y moves the fraction lp of the way to the new random value. At 0.3 fast
    // changes are smoothed out, at 1 y equals w.
    y += lp * (w - y);
    double t = static_cast<double>(i) / n;
    out[i] = static_cast<float>(y * vol * std::exp(-decay * t) * std::min(1.0, i / 40.0));
  }
  return out;
}

std::vector<float> synth_melody(const AssetRow& r) {
  double note = param(r, 0, 0.25), vol = param(r, 1, 0.3);
  std::vector<float> out;
  size_t per = static_cast<size_t>(std::max(0.02, note) * kSoundRate);
  for (size_t k = 2; k < r.params.size(); ++k) {
    double f = r.params[k];
    for (size_t i = 0; i < per; ++i) {
      double t = static_cast<double>(i) / per;
      // Each note rises over its first twentieth and has decayed to about 0.08 by its end. The
      // next one starts from zero again, which softens the join.
      double env = std::min(1.0, t * 20) * std::exp(-2.5 * t);
      // The note is mixed with its upper octave at 0.3 and its lower octave at 0.15. A frequency
      // of zero or less yields silent samples of the same length, so a rest keeps the beat.
      double v = f > 0 ? (std::sin(2 * kPi * f * i / kSoundRate) +
                          0.3 * std::sin(4 * kPi * f * i / kSoundRate) +
                          0.15 * std::sin(2 * kPi * f * 0.5 * i / kSoundRate))
                       : 0;
      out.push_back(static_cast<float>(v * env * vol * 0.7));
    }
  }
  return out;
}

}  // namespace

void register_platform_generators(Assets& a) {
  a.add_family("solid", [](Pixmap& p, const AssetRow& r, int) {
    p.clear(iparam(r, 0, c_white), param(r, 1, 1));
  });
  a.add_family("panel", paint_panel);
  a.add_family("button", paint_button);
  a.add_family("circle", paint_circle);
  a.add_family("glyph", paint_glyph);
  a.add_family("frames", paint_frames);
  a.add_sound_family("tone", synth_tone);
  a.add_sound_family("noise", synth_noise);
  a.add_sound_family("melody", synth_melody);
}

}  // namespace stalvorn
