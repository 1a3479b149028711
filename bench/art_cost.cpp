// art_cost [N] [--each]: the N (default 30) pictures and sounds of the game that take longest to
// make, each made whole on one thread without the art cache, and the sum over every one; the
// checksum of every pixel and sample made says whether a faster painter still paints the same.
// --each also lists every picture's and sound's own checksum by name, so that two runs can be
// compared with diff even when pictures moved between tables or were added or removed.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/art_cache.h"
#include "tests/harness.h"

using namespace stalvorn;
using Clock = std::chrono::steady_clock;

namespace {

struct Made {
  std::string name;
  int frames = 0;
  int width = 0, height = 0;
  double ms = 0;
  uint64_t sum = 0;
};

constexpr uint64_t kFnvStart = 1469598103934665603ull;

void add(uint64_t& sum, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) sum = (sum ^ p[i]) * 1099511628211ull;
}

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  int shown = 30;
  bool each = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--each") == 0)
      each = true;
    else
      shown = std::max(1, std::atoi(argv[i]));
  }
  HarnessOptions o;
  o.start = false;
  Harness h(o);
  ArtCache::get().set_dir("");  // painted every time, never read
  Assets& a = h.game().registry().assets();
  std::vector<Made> made;
  double pictures = 0, sounds = 0;
  uint64_t sum = kFnvStart;
  for (int id = 0; id < a.sprite_count(); ++id) {
    const AssetRow& r = a.sprite_row(id);
    Made m{r.name, r.frames, r.width, r.height, 0, kFnvStart};
    for (int f = 0; f < r.frames; ++f) {
      Pixmap pm(r.width, r.height);
      const auto t0 = Clock::now();
      a.paint_directly(id, f, pm);
      m.ms += ms_since(t0);
      const size_t bytes = static_cast<size_t>(r.width) * r.height * 4;
      add(sum, pm.data(), bytes);
      add(m.sum, pm.data(), bytes);
    }
    pictures += m.ms;
    made.push_back(m);
  }
  for (int id = 0; id < a.sound_count(); ++id) {
    const auto t0 = Clock::now();
    const std::vector<float>& s = a.samples(id);
    const double ms = ms_since(t0);
    Made m{a.sound_row(id).name, 1, 0, 0, ms, kFnvStart};
    add(sum, s.data(), s.size() * sizeof(float));
    add(m.sum, s.data(), s.size() * sizeof(float));
    sounds += ms;
    made.push_back(m);
  }
  std::sort(made.begin(), made.end(), [](const Made& x, const Made& y) { return x.ms > y.ms; });
  std::printf("%-28s %7s %11s %10s\n", "picture or sound", "frames", "size", "ms");
  for (int i = 0; i < std::min<int>(shown, static_cast<int>(made.size())); ++i) {
    const Made& m = made[i];
    const std::string size =
        m.width ? std::to_string(m.width) + "x" + std::to_string(m.height) : "sound";
    std::printf("%-28s %7d %11s %10.2f\n", m.name.c_str(), m.frames, size.c_str(), m.ms);
  }
  std::printf("all %d pictures %.1f ms, all %d sounds %.1f ms\n", a.sprite_count(), pictures,
              a.sound_count(), sounds);
  std::printf("checksum of every pixel and sample %016llx\n", static_cast<unsigned long long>(sum));
  if (each) {
    std::sort(made.begin(), made.end(),
              [](const Made& x, const Made& y) { return x.name < y.name; });
    for (const Made& m : made)
      std::printf("%-28s %016llx\n", m.name.c_str(), static_cast<unsigned long long>(m.sum));
  }
  return 0;
}
