// sn_Kolon_Stop: a heavy steel door slamming home.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

namespace {

constexpr int kRate = kSoundRate;

}  // namespace

// A heavy steel door slamming home: a low thump and ringing metal.
std::vector<float> synth_clang(const AssetRow& row) {
  const double vol = row.params.empty() ? 0.8 : row.params[0];
  const size_t n = static_cast<size_t>(0.9 * kRate);
  std::vector<float> out(n);
  Noise rnd;
  // Each row holds a frequency in Hz, a relative level and a decay time in seconds; higher
  // partials are quieter and die sooner.
  const double partials[][3] = {
      {212, 1.0, 0.5}, {503, 0.6, 0.35}, {917, 0.45, 0.25}, {1391, 0.3, 0.18}, {2207, 0.2, 0.1}};
  double lp = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    // The factor on t falls from 92 towards 52, so the thump drops in pitch as it fades.
    double v = 1.1 * std::sin(2 * kPi * (52 + 40 * std::exp(-t / 0.03)) * t) * std::exp(-t / 0.12);
    for (auto& pt : partials)
      v += 0.25 * pt[1] * std::sin(2 * kPi * pt[0] * t) * std::exp(-t / pt[2]);
    // lp carries over from sample to sample, which takes the hiss off the noise.
    lp += 0.3 * (rnd.next() - lp);
    v += 0.8 * lp * std::exp(-t / 0.03);
    // The ramp over the first 30 samples starts the sound at zero, without a click.
    out[i] = static_cast<float>(std::clamp(v * 0.45 * vol * std::min(1.0, i / 30.0), -1.0, 1.0));
  }
  return out;
}

}  // namespace shell::art
