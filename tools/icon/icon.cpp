// stalvorn_icon DIR SIZE...: writes the game's icon, the title's emblem, as DIR/NxN/stalvorn.png
// for each size N. Run at build time; the install puts the pictures where desktops look.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "shell/art/shell_art.h"

namespace stalvorn {
bool write_png_rgba(const char* path, int w, int h, const unsigned char* rgba);
}

namespace {

using stalvorn::Pixmap;

// Painted at this many times the icon's size and averaged down, so that the star's edges (filled
// without smoothing) and the thin inner ring stay clean at 64 pixels.
constexpr int kSamples = 4;

// The emblem fills the square but for a small margin, its shadow included.
Pixmap paint_icon(int size) {
  const int big = size * kSamples;
  Pixmap p(big, big);
  const double k = big / 200.0;
  shell::art::paint_emblem(p, big / 2.0 - 2 * k, big / 2.0 - 3 * k, k);
  return p;
}

// Averaged with the colours weighted by their cover, so that the edge does not darken.
std::vector<unsigned char> shrink(const Pixmap& p, int size) {
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const uint32_t px = p.get(x * kSamples + sx, y * kSamples + sy);
          const double pa = ((px >> 24) & 255) / 255.0;
          a += pa;
          r += pa * ((px >> 16) & 255);
          g += pa * ((px >> 8) & 255);
          b += pa * (px & 255);
        }
      unsigned char* o = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      if (a > 0) {
        o[0] = static_cast<unsigned char>(std::lround(r / a));
        o[1] = static_cast<unsigned char>(std::lround(g / a));
        o[2] = static_cast<unsigned char>(std::lround(b / a));
      }
      o[3] = static_cast<unsigned char>(std::lround(a / (kSamples * kSamples) * 255));
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: stalvorn_icon DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "stalvorn_icon: %s: a size from 16 to 1024 pixels\n", argv[i]);
      return 2;
    }
    const std::string n = std::to_string(size);
    const std::filesystem::path sub = dir / (n + "x" + n);
    std::error_code ec;
    std::filesystem::create_directories(sub, ec);
    const std::string path = (sub / "stalvorn.png").string();
    const std::vector<unsigned char> rgba = shrink(paint_icon(size), size);
    if (!stalvorn::write_png_rgba(path.c_str(), size, size, rgba.data())) return 1;
  }
  return 0;
}
