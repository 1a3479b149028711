// sn_MiuzNach: the menu march, a small military band synthesised from its score.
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

// Turns a text score into one buffer of samples. synth_march splits the text into voices,
// parse_voice cuts each into notes, and note_hz gives the pitch that add_brass or add_bass plays,
// while drum notes go to add_drum by their letter. The instruments add to the shared mix and never
// overwrite it, so notes may overlap and voices sound together. The echoes and the final scaling
// need the finished mix and so come last.
constexpr int kRate = kSoundRate;

// Reads a letter A to G, an optional # or b, and an octave digit, taken as 4 if left out. A name
// that starts otherwise, such as the rest R, gives 0, which synth_march plays as silence. C#5
// gives s = 1 and midi = 12 * 6 + 1 = 73, four semitones above A4 (69, 440 Hz), so about 554 Hz.
double note_hz(std::string_view n) {
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (n.empty() || n[0] < 'A' || n[0] > 'G') return 0;
  int s = semis[n[0] - 'A'];
  size_t i = 1;
  if (i < n.size() && n[i] == '#')
    ++s, ++i;
  else if (i < n.size() && n[i] == 'b')
    --s, ++i;
  int octave = i < n.size() ? n[i] - '0' : 4;
  int midi = 12 * (octave + 1) + s;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
struct Note {
  std::string name;
  // Length in sixteenths, so a 2/4 bar adds up to 8.
  int units;
};
// "A4/3 R/1 ..." with '|' as a bar line that only helps the reader.
std::vector<Note> parse_voice(std::string_view s) {
  std::vector<Note> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '|')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '|') ++j;
    if (j > i) {
      std::string_view tok = s.substr(i, j - i);
      size_t slash = tok.find('/');
      // A token without a slash is dropped and takes no time, which would pull the rest of its
      // voice forward. Rests have to be written out, as in R/2.
      if (slash != std::string_view::npos)
        out.push_back({std::string(tok.substr(0, slash)),
                       std::atoi(std::string(tok.substr(slash + 1)).c_str())});
    }
    i = j;
  }
  return out;
}
// Holds the note for the staccato share of len, then fades it to nothing over a further 1/30
// second, so a note's tail can run past len into the next one.
void add_brass(std::vector<double>& mix, size_t start, size_t len, double hz, double gain,
               double bright, double staccato) {
  size_t sound = static_cast<size_t>(len * staccato);
  double phase = 0, lp = 0;
  for (size_t i = 0; i < sound + kRate / 30 && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::min(1.0, t / 0.012);
    env *= 0.78 + 0.22 * std::exp(-t / 0.07);
    if (i >= sound) env *= std::max(0.0, 1 - double(i - sound) / (kRate / 30.0));
    double vib = t > 0.12 ? 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) : 1;
    // The phase is summed step by step because the vibrato changes the pitch; working it out from
    // t alone would make the wave jump.
    phase += hz * vib / kRate;
    double ph = phase - std::floor(phase);
    double raw = 0.6 * (2 * ph - 1) + 0.4 * (ph < 0.5 ? 1 : -1);
    // The low-pass filter closes as the note ages, giving a bright attack and a mellower hold.
    // With the lead's bright of 0.55 the coefficient falls from 0.63 towards 0.27.
    double cutoff = std::min(0.95, bright * (0.35 + 0.65 * std::exp(-t / 0.09)) + 0.08);
    lp += cutoff * (raw - lp);
    mix[start + i] += lp * env * gain;
  }
}
// A plucked tone: a sine with its second and third harmonics, rising in 8 ms and then dying away
// by itself.
void add_bass(std::vector<double>& mix, size_t start, size_t len, double hz, double gain) {
  for (size_t i = 0; i < len && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.22);
    double v = std::sin(2 * kPi * hz * t) + 0.45 * std::sin(4 * kPi * hz * t) +
               0.18 * std::sin(6 * kPi * hz * t);
    mix[start + i] += v * env * gain;
  }
}
// K is a kick, S a snare and C a crash with a kick beneath it; another letter adds silence. The
// stroke's length comes from its kind, not from the units in the score, which only space the
// strokes.
void add_drum(std::vector<double>& mix, size_t start, char kind, Noise& rnd) {
  const size_t len = static_cast<size_t>(kRate * (kind == 'C' ? 1.2 : 0.3));
  double bp1 = 0, bp2 = 0, hp_prev = 0;
  for (size_t i = 0; i < len && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double v = 0;
    if (kind == 'K' || kind == 'C') {
      double f = 45 + 70 * std::exp(-t / 0.04);
      v += 0.9 * std::sin(2 * kPi * f * t) * std::exp(-t / 0.16);
    }
    // Drawn for a kick too, although it goes unused there. Skipping it would shift the noise of
    // later strokes, since they share one generator.
    double n = rnd.next();
    if (kind == 'S') {
      // The difference of a faster and a slower low-pass keeps the middle band of the noise, the
      // rattle of the snare.
      bp1 += 0.45 * (n - bp1);
      bp2 += 0.2 * (bp1 - bp2);
      v += 0.9 * (bp1 - bp2) * std::exp(-t / 0.09) +
           0.35 * std::sin(2 * kPi * 190 * t) * std::exp(-t / 0.05);
    }
    if (kind == 'C') {
      // The step between neighbouring noise samples favours the high frequencies, which makes the
      // crash hiss.
      double hp = n - hp_prev;
      hp_prev = n;
      v += 0.32 * hp * std::exp(-t / 0.45);
    }
    mix[start + i] += v * (kind == 'S' ? 0.3 : kind == 'C' ? 0.42 : 0.45);
  }
}
}  // namespace

// A small military band: lead brass, two horns on the off-beats, a tuba and the drums. The score
// is the row's text: voices "lead:", "horn:", "bass:" and "drum:" separated by ';'.
std::vector<float> synth_march(const AssetRow& row) {
  const double bpm = row.params.size() > 0 ? row.params[0] : 116;
  const double vol = row.params.size() > 1 ? row.params[1] : 0.8;
  const double unit = 60.0 / bpm / 4;  // a sixteenth
  // A list and not a map, because a name may occur twice: kMarch has two horn voices.
  std::vector<std::pair<std::string, std::vector<Note>>> voices;
  std::string_view text = row.text;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(';', i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view part = text.substr(i, j - i);
    size_t colon = part.find(':');
    if (colon != std::string_view::npos) {
      std::string_view name = part.substr(0, colon);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      voices.emplace_back(std::string(name), parse_voice(part.substr(colon + 1)));
    }
    i = j + 1;
  }
  int longest = 0;
  for (auto& [name, notes] : voices) {
    int u = 0;
    for (auto& n : notes) u += n.units;
    longest = std::max(longest, u);
  }
  // The extra 1.5 seconds leave room for a 1.2 second crash struck at the very end and for its
  // echoes. The 192 units of kMarch at 116 beats a minute take about 24.8 seconds, so the buffer
  // holds about 26.3.
  std::vector<double> mix(static_cast<size_t>((longest * unit + 1.5) * kRate), 0.0);
  Noise rnd;
  for (auto& [name, notes] : voices) {
    double at = 0;
    for (auto& n : notes) {
      // Each start is cut to a whole sample from the running time in seconds, so rounding doesn't
      // build up and the voices stay together.
      size_t start = static_cast<size_t>(at * kRate),
             len = static_cast<size_t>(n.units * unit * kRate);
      if (name == "drum") {
        if (n.name != "R") add_drum(mix, start, n.name[0], rnd);
      } else if (double hz = note_hz(n.name); hz > 0) {
        // A voice with a name other than drum, lead or horn is played by the bass.
        if (name == "lead")
          add_brass(mix, start, len, hz, 0.62, 0.55, 0.9);
        else if (name == "horn")
          add_brass(mix, start, len, hz, 0.16, 0.3, 0.7);
        else
          add_bass(mix, start, len, hz, 0.4);
      }
      at += n.units * unit;
    }
  }
  // A little room: two short echoes.
  const size_t d1 = static_cast<size_t>(0.071 * kRate), d2 = static_cast<size_t>(0.113 * kRate);
  // Runs backwards so that the samples it reads are still dry; forwards, the echoes would echo
  // again. Stopping at d2, the longer delay, keeps both indices in range.
  for (size_t k = mix.size(); k-- > d2;) mix[k] += 0.22 * mix[k - d1] + 0.14 * mix[k - d2];
  // Starts just above zero so that a silent score isn't divided by zero. As the loudest sample
  // ends up at vol, the gains above set only the balance between instruments.
  double peak = 1e-9;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  std::vector<float> out(mix.size());
  for (size_t k = 0; k < mix.size(); ++k) out[k] = static_cast<float>(mix[k] / peak * vol);
  return out;
}
// The menu march, D minor, 2/4, 24 bars.
const char* const kMarch =
    "lead: A4/3 A4/1 D5/4 | A4/3 A4/1 F5/4 | E5/2 D5/2 C#5/2 E5/2 | A4/6 R/2 |"
    " D5/3 D5/1 D5/2 E5/2 | F5/4 D5/4 | E5/3 E5/1 E5/2 F5/2 | G5/4 E5/4 |"
    " A5/3 G5/1 F5/2 E5/2 | F5/2 D5/2 A4/4 | Bb4/3 C5/1 D5/2 E5/2 | C#5/4 A4/2 R/2 |"
    " D5/3 D5/1 D5/2 E5/2 | F5/4 D5/4 | G5/3 G5/1 G5/2 A5/2 | Bb5/4 G5/4 |"
    " A5/3 F5/1 D5/2 F5/2 | E5/3 C#5/1 A4/4 | D5/2 F5/2 E5/2 C#5/2 | D5/4 R/2 A4/2 |"
    " D5/2 A4/2 F5/2 D5/2 | A5/6 R/2 | E5/3 F5/1 E5/2 C#5/2 | D5/8;"
    "horn: R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 C#4/2 R/2 C#4/2 | R/2 C#4/2 R/2 C#4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 E4/2 R/2 E4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A3/2 R/2 A3/2 | R/2 F4/2 R/2 F4/2 | R/2 D4/2 R/2 D4/2 | R/2 C#4/2 R/2 C#4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 Bb3/2 R/2 Bb3/2 | R/2 Bb3/2 R/2 Bb3/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 C#4/2 R/2 C#4/2 | R/2 D4/2 R/2 C#4/2 | R/2 F4/2 R/2 F4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 A3/2 R/2 A3/2 | R/2 C#4/2 R/2 C#4/2 | F4/8;"
    "horn: R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 E4/2 R/2 E4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 G4/2 R/2 G4/2 | R/2 G4/2 R/2 G4/2 |"
    " R/2 C4/2 R/2 C4/2 | R/2 A4/2 R/2 A4/2 | R/2 F4/2 R/2 F4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 D4/2 R/2 D4/2 | R/2 D4/2 R/2 D4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 E4/2 R/2 E4/2 | R/2 F4/2 R/2 E4/2 | R/2 A4/2 R/2 A4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 C4/2 R/2 C4/2 | R/2 E4/2 R/2 G4/2 | A4/8;"
    "bass: D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | A2/2 R/2 E3/2 R/2 | A2/2 R/2 E2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | C3/2 R/2 G2/2 R/2 | C3/2 R/2 G2/2 R/2 |"
    " F2/2 R/2 C3/2 R/2 | D3/2 R/2 A2/2 R/2 | Bb2/2 R/2 F2/2 R/2 | A2/2 R/2 E2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | G2/2 R/2 D3/2 R/2 | G2/2 R/2 D3/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | A2/2 R/2 E2/2 R/2 | Bb2/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | F2/2 R/2 C3/2 R/2 | A2/2 R/2 A2/2 R/2 | D3/4 D2/4;"
    "drum: K/2 R/2 S/1 S/1 S/2 | K/2 R/2 S/1 S/1 S/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 "
    "S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 S/2 |"
    " K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 S/2 |"
    " K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/1 S/1 S/1 S/1 | C/8";

}  // namespace shell::art
