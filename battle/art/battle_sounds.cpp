// The battle's sounds, synthesised at start-up like the rest of the game's: a shot is a crack, a
// body thump and a rumble whose weights follow the calibre, so that a rifle, a machine gun, a
// light gun and a heavy gun are told apart by ear; steps are boots, wheels, tyres or tracks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/sounds.h"
#include "platform/assets.h"
#include "platform/paint.h"

namespace battle {

namespace {

using stalvorn::AssetRow;
constexpr double kRate = stalvorn::kSoundRate;
using stalvorn::kPi;

struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed | 1u) {}
  double next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return s / 4294967295.0 * 2 - 1;
  }
  double unit() { return (next() + 1) / 2; }
};

// Two-pole resonator: a band of noise or a ringing partial.
struct Reson {
  double a0, b1, b2, y1 = 0, y2 = 0;
  Reson(double hz, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kRate);
    b1 = 2 * r * std::cos(2 * kPi * hz / kRate);
    b2 = -r * r;
    a0 = 1 - r;
  }
  void tune(double hz, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kRate);
    b1 = 2 * r * std::cos(2 * kPi * hz / kRate);
    b2 = -r * r;
    a0 = 1 - r;
  }
  double run(double x) {
    const double y = a0 * x + b1 * y1 + b2 * y2;
    y2 = y1, y1 = y;
    return y;
  }
};

double p(const AssetRow& r, size_t i, double def) {
  return i < r.params.size() ? r.params[i] : def;
}

std::vector<double> buffer(double secs) {
  return std::vector<double>(static_cast<size_t>(secs * kRate), 0.0);
}

// Scales to the row's volume with a short fade at both ends, so no sound starts or stops with a
// click.
std::vector<float> finish(std::vector<double>& mix, double vol) {
  double peak = 1e-9;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  std::vector<float> out(mix.size());
  const size_t fade = static_cast<size_t>(0.01 * kRate);
  for (size_t i = 0; i < mix.size(); ++i) {
    double g = 1;
    if (i < 20) g = i / 20.0;
    if (mix.size() - i < fade) g = (mix.size() - i) / static_cast<double>(fade);
    out[i] = static_cast<float>(std::clamp(mix[i] / peak * vol * g, -1.0, 1.0));
  }
  return out;
}

void echo(std::vector<double>& mix, double gain, double first, double second) {
  if (gain <= 0) return;
  const size_t d1 = static_cast<size_t>(first * kRate), d2 = static_cast<size_t>(second * kRate);
  for (size_t k = mix.size(); k-- > d2;) mix[k] += gain * mix[k - d1] + 0.6 * gain * mix[k - d2];
}

// A shot or a blast. Params: 1 shots, 2 interval s, 3 crack gain, 4 crack brightness 0..1,
// 5 body Hz, 6 body gain, 7 body decay s, 8 rumble gain, 9 rumble decay s, 10 echo gain,
// 11 seconds, 12 debris gain, 13 ringing metal gain, 14 volume.
std::vector<float> synth_shot(const AssetRow& r) {
  const int shots = std::max(1, static_cast<int>(p(r, 1, 1)));
  const double interval = p(r, 2, 0.1), crack = p(r, 3, 1), bright = p(r, 4, 0.5);
  const double body_hz = p(r, 5, 120), body = p(r, 6, 0.5), body_decay = p(r, 7, 0.08);
  const double rumble = p(r, 8, 0.3), rumble_decay = p(r, 9, 0.3), echo_gain = p(r, 10, 0.3);
  const double debris = p(r, 12, 0), metal = p(r, 13, 0);
  std::vector<double> mix = buffer(p(r, 11, 1));
  Noise rnd(0x51ed27u + static_cast<uint32_t>(body_hz * 7 + shots));
  for (int k = 0; k < shots; ++k) {
    // Automatic fire is never perfectly even.
    const double jitter = shots > 1 ? 0.12 * interval * rnd.next() : 0;
    const size_t start = static_cast<size_t>(std::max(0.0, k * interval + jitter) * kRate);
    const double level = shots > 1 ? 0.85 + 0.15 * rnd.unit() : 1;
    double lp_crack = 0, lp_rumble = 0, phase = 0;
    const double crack_lp = 0.05 + 0.6 * (1 - bright);
    for (size_t i = 0; start + i < mix.size(); ++i) {
      const double t = i / kRate;
      if (t > 6 * rumble_decay + 0.05 && t > 6 * body_decay) break;
      const double n = rnd.next();
      lp_crack += crack_lp * (n - lp_crack);
      const double hp = n - lp_crack;  // the supersonic crack is all high frequencies
      double v = crack * hp * std::exp(-t / 0.006) * (0.6 + 0.4 * bright);
      const double f = body_hz * (1 + 1.8 * std::exp(-t / 0.015));
      phase += f / kRate;
      v += body * std::sin(2 * kPi * phase) * std::exp(-t / body_decay) * std::min(1.0, t / 0.001);
      lp_rumble += 0.04 * (n - lp_rumble);
      v += rumble * 6 * lp_rumble * std::exp(-t / rumble_decay) * std::min(1.0, t / 0.01);
      mix[start + i] += v * level;
    }
  }
  if (debris > 0) {
    // Earth and splinters coming down after a blast: sparse clicks that thin out.
    for (int c = 0; c < 70; ++c) {
      const double at = 0.08 + 0.9 * std::pow(rnd.unit(), 1.7) * (mix.size() / kRate - 0.2);
      const size_t start = static_cast<size_t>(at * kRate);
      Reson ring(900 + 2600 * rnd.unit(), 400);
      const double g = debris * (0.4 + 0.6 * rnd.unit()) * std::exp(-at / 0.9);
      for (size_t i = 0; i < 500 && start + i < mix.size(); ++i)
        mix[start + i] += g * 8 * ring.run(rnd.next() * std::exp(-(i / kRate) / 0.004));
    }
  }
  if (metal > 0) {
    // A hull splitting: ringing plates.
    const double partials[][3] = {
        {187, 1.0, 0.6}, {433, 0.7, 0.45}, {811, 0.5, 0.3}, {1290, 0.3, 0.2}};
    for (size_t i = 0; i < mix.size(); ++i) {
      const double t = i / kRate;
      double v = 0;
      for (const auto& q : partials)
        v += q[1] * std::sin(2 * kPi * q[0] * t + q[1]) * std::exp(-t / q[2]);
      mix[i] += metal * 0.3 * v * std::min(1.0, t / 0.004);
    }
  }
  echo(mix, echo_gain, 0.11, 0.27);
  return finish(mix, p(r, 14, 0.8));
}

// A rocket leaving its rail: a hiss whose band sweeps up as it accelerates and falls away.
// Params: 1 seconds, 2 volume.
std::vector<float> synth_whoosh(const AssetRow& r) {
  const double secs = p(r, 1, 1.1);
  std::vector<double> mix = buffer(secs);
  Noise rnd(0x7a11u);
  Reson band(600, 300), roar(140, 120);
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / kRate, u = t / secs;
    const double hz = u < 0.2 ? 600 + 2400 * (u / 0.2) : 3000 - 1900 * ((u - 0.2) / 0.8);
    if (i % 32 == 0) band.tune(hz, 500 + 400 * u);
    const double n = rnd.next();
    const double env = std::min(1.0, t / 0.04) * std::pow(1 - u, 1.5);
    double v = 5 * band.run(n) * env;
    v += 6 * roar.run(n) * std::exp(-t / 0.25);  // the ignition thump
    mix[i] = v;
  }
  return finish(mix, p(r, 2, 0.75));
}

// Flames catching: a soft whoomp, then crackling fire. Params: 1 seconds, 2 volume.
std::vector<float> synth_fire(const AssetRow& r) {
  const double secs = p(r, 1, 1.6);
  std::vector<double> mix = buffer(secs);
  Noise rnd(0xf1a3u);
  double lp = 0, lp2 = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / kRate, u = t / secs;
    const double n = rnd.next();
    lp += 0.03 * (n - lp);
    lp2 += 0.2 * (n - lp2);
    const double swell = std::min(1.0, t / 0.12) * std::exp(-t / 0.5);
    mix[i] = 7 * lp * swell + 0.35 * lp2 * (1 - u) * std::min(1.0, t / 0.2);
  }
  for (int c = 0; c < 120; ++c) {
    const double at = 0.1 + rnd.unit() * (secs - 0.2);
    const size_t start = static_cast<size_t>(at * kRate);
    const double g = (0.3 + 0.7 * rnd.unit()) * (1 - at / secs);
    for (size_t i = 0; i < 90 && start + i < mix.size(); ++i)
      mix[start + i] += g * rnd.next() * std::exp(-static_cast<double>(i) / 18);
  }
  return finish(mix, p(r, 2, 0.7));
}

// A soldier hit: a short falling cry and the body coming down. Params: 1 volume.
std::vector<float> synth_cry(const AssetRow& r) {
  std::vector<double> mix = buffer(0.85);
  Noise rnd(0xc0ffu);
  Reson f1(720, 110), f2(1180, 140), f3(2500, 260);
  double phase = 0;
  const double cry = 0.5;
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / kRate;
    double v = 0;
    if (t < cry) {
      const double pitch = 260 - 120 * (t / cry) + 6 * std::sin(2 * kPi * 7 * t);
      phase += pitch / kRate;
      const double pulse = phase - std::floor(phase) < 0.08 ? 1.0 : 0.0;  // the voice's buzz
      const double src = pulse + 0.15 * rnd.next();
      const double env = std::min(1.0, t / 0.03) * std::pow(1 - t / cry, 0.7);
      v = (6 * f1.run(src) + 4 * f2.run(src) + 1.5 * f3.run(src)) * env;
    }
    const double fall = t - 0.55;
    if (fall > 0) v += 0.9 * std::sin(2 * kPi * 75 * fall) * std::exp(-fall / 0.06);
    mix[i] = v;
  }
  return finish(mix, p(r, 1, 0.7));
}

// Boots on the ground: each step a dull thud and a crunch, the squad's feet not quite together.
// Params: 1 steps, 2 interval s, 3 crunch brightness 0..1, 4 seconds, 5 volume.
std::vector<float> synth_steps(const AssetRow& r) {
  const int steps = static_cast<int>(p(r, 1, 4));
  const double interval = p(r, 2, 0.16), bright = p(r, 3, 0.3);
  std::vector<double> mix = buffer(p(r, 4, 0.9));
  Noise rnd(0x5e95u + static_cast<uint32_t>(steps * 31 + bright * 100));
  for (int k = 0; k < steps; ++k)
    for (int man = 0; man < 3; ++man) {
      const double at = 0.02 + k * interval + 0.025 * man * rnd.unit();
      const size_t start = static_cast<size_t>(at * kRate);
      const double g = (man == 0 ? 1 : 0.55) * (0.8 + 0.2 * rnd.unit());
      double lp = 0;
      for (size_t i = 0; i < 0.12 * kRate && start + i < mix.size(); ++i) {
        const double t = i / kRate;
        const double n = rnd.next();
        lp += (0.08 + 0.5 * bright) * (n - lp);
        const double v = 1.6 * lp * std::exp(-t / 0.025) +
                         0.5 * std::sin(2 * kPi * 85 * t) * std::exp(-t / 0.02);
        mix[start + i] += g * v;
      }
    }
  // Kit rattling between the steps.
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / kRate;
    const double beat = std::fmod(t, interval) / interval;
    mix[i] += 0.05 * rnd.next() * std::exp(-beat * 6);
  }
  return finish(mix, p(r, 5, 0.55));
}

// An engine under load, optionally with the clatter of track links or the knock of wheels.
// Params: 1 firing Hz, 2 seconds, 3 roughness 0..1, 4 clatter Hz (0 none), 5 clatter gain,
// 6 rise of the revs, 7 clatter pitch Hz, 8 volume.
std::vector<float> synth_engine(const AssetRow& r) {
  const double base = p(r, 1, 40), secs = p(r, 2, 1.2), rough = p(r, 3, 0.3);
  const double clatter_hz = p(r, 4, 0), clatter = p(r, 5, 0), rise = p(r, 6, 0.2);
  const double clatter_pitch = p(r, 7, 2200);
  std::vector<double> mix = buffer(secs);
  Noise rnd(0xe9e1u + static_cast<uint32_t>(base * 13 + clatter_hz));
  double phase = 0, lp = 0, body = 0, link_phase = 0;
  Reson link(clatter_pitch, 250), exhaust(base * 3, base);
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / kRate, u = t / secs;
    const double rev = 1 + rise * (1 - std::exp(-t / 0.35));
    const double f = base * rev * (1 + 0.01 * std::sin(2 * kPi * 3.1 * t));
    phase += f / kRate;
    const double ph = phase - std::floor(phase);
    // Each firing is a short pulse; roughness lets some of them misfire a little.
    const double pulse = std::exp(-ph * 9) * (1 - rough * 0.5 * (rnd.unit() > 0.8 ? 1 : 0));
    const double n = rnd.next();
    lp += 0.25 * (pulse + 0.4 * rough * n - lp);
    body += 0.05 * (lp - body);
    double v = 2.2 * (lp - 0.3 * body) + 1.5 * exhaust.run(pulse);
    if (clatter_hz > 0) {
      link_phase += clatter_hz * rev / kRate;
      const double lph = link_phase - std::floor(link_phase);
      v += clatter * 5 * link.run(n * std::exp(-lph * 40));
    }
    const double env = std::min(1.0, t / 0.12) * std::min(1.0, (1 - u) / 0.25);
    mix[i] = v * env;
  }
  return finish(mix, p(r, 8, 0.6));
}

// Each row names its recipe in params[0].
std::vector<float> synth_battle(const AssetRow& r) {
  switch (static_cast<int>(p(r, 0, 0))) {
    case 1:
      return synth_shot(r);
    case 2:
      return synth_whoosh(r);
    case 3:
      return synth_fire(r);
    case 4:
      return synth_cry(r);
    case 5:
      return synth_steps(r);
    default:
      return synth_engine(r);
  }
}

}  // namespace

void register_battle_sounds() {
  using stalvorn::AssetKind;
  stalvorn::Assets& a = stalvorn::Assets::get();
  a.add_sound_family("battle_sound", synth_battle);
  const AssetKind S = AssetKind::Sound;
  // {recipe, ...} as described at each recipe.
  a.add_table({
      // Shots: shots, interval, crack, brightness, body Hz, body, decay, rumble, decay, echo,
      // seconds, debris, metal, volume.
      {"sn_At_6",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 1.0, 0.55, 190, 0.3, 0.04, 0.15, 0.12, 0.3, 0.7, 0, 0, 0.7}},
      {"sn_At_7",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 6, 0.075, 0.85, 0.5, 150, 0.35, 0.035, 0.2, 0.09, 0.22, 0.9, 0, 0, 0.72}},
      {"sn_At_8",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 9, 0.055, 0.7, 0.7, 230, 0.22, 0.025, 0.12, 0.07, 0.18, 0.8, 0, 0, 0.65}},
      {"sn_At_9",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 1.0, 0.9, 140, 0.35, 0.05, 0.25, 0.3, 0.45, 1.4, 0, 0, 0.75}},
      {"sn_At_10",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.9, 0.45, 95, 0.8, 0.11, 0.45, 0.28, 0.3, 1.1, 0, 0, 0.8}},
      {"sn_At_11",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.6, 0.35, 72, 1.0, 0.17, 0.7, 0.45, 0.3, 1.4, 0, 0, 0.85}},
      {"sn_At_12",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.45, 0.25, 50, 1.2, 0.3, 1.0, 0.8, 0.3, 2.1, 0, 0, 0.92}},
      {"sn_At_13",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.35, 0.2, 36, 1.4, 0.45, 1.2, 1.2, 0.35, 2.9, 0.3, 0, 0.98}},
      {"sn_At_Zalp_Vzriv",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.3, 0.25, 48, 1.2, 0.25, 1.1, 0.6, 0.25, 1.9, 0.7, 0, 0.9}},
      {"sn_D_Tex",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {1, 1, 0, 0.4, 0.3, 40, 1.3, 0.35, 1.2, 0.9, 0.3, 2.4, 0.6, 0.9, 0.95}},
      {"sn_At_Zalp", S, 1, 1, 1, 0, 0, "battle_sound", {2, 1.1, 0.75}},
      {"sn_At_Plamia", S, 1, 1, 1, 0, 0, "battle_sound", {3, 1.6, 0.7}},
      {"sn_D_Pex", S, 1, 1, 1, 0, 0, "battle_sound", {4, 0.7}},
      // Steps: steps, interval, brightness, seconds, volume.
      {"sn_Go_18", S, 1, 1, 1, 0, 0, "battle_sound", {5, 5, 0.17, 0.3, 0.95, 0.55}},
      {"sn_Go_19", S, 1, 1, 1, 0, 0, "battle_sound", {5, 6, 0.14, 0.55, 0.95, 0.55}},
      // Engines: firing Hz, seconds, roughness, clatter Hz, clatter, rise, clatter pitch, volume.
      {"sn_Go_20", S, 1, 1, 1, 0, 0, "battle_sound", {6, 34, 1.2, 0.35, 2.5, 0.6, 0.15, 700, 0.55}},
      {"sn_Go_21", S, 1, 1, 1, 0, 0, "battle_sound", {6, 58, 1.2, 0.2, 0, 0, 0.35, 0, 0.55}},
      {"sn_Go_22", S, 1, 1, 1, 0, 0, "battle_sound", {6, 66, 1.2, 0.25, 0, 0, 0.25, 0, 0.55}},
      {"sn_Go_23", S, 1, 1, 1, 0, 0, "battle_sound", {6, 50, 1.3, 0.3, 0, 0, 0.45, 0, 0.55}},
      {"sn_Go_24", S, 1, 1, 1, 0, 0, "battle_sound", {6, 30, 1.5, 0.55, 9, 0.55, 0.2, 2200, 0.65}},
      {"sn_Go_25", S, 1, 1, 1, 0, 0, "battle_sound", {6, 35, 1.5, 0.5, 11, 0.5, 0.25, 2600, 0.65}},
      {"sn_Go_26",
       S,
       1,
       1,
       1,
       0,
       0,
       "battle_sound",
       {6, 27, 1.6, 0.65, 7.5, 0.6, 0.15, 1900, 0.65}},
  });
}

}  // namespace battle
