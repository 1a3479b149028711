#include "platform/pixel_runs.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace stalvorn {

std::vector<PixelRun> find_runs(const uint32_t* pixels, int pitch, int w, int h) {
  std::vector<PixelRun> runs;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = pixels + static_cast<int64_t>(y) * pitch;
    for (int x = 0; x < w;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const int x0 = x;
      bool opaque = true;
      for (; x < w && (row[x] >> 24) != 0; ++x) opaque = opaque && (row[x] >> 24) == 255;
      runs.push_back(
          {static_cast<uint16_t>(y), static_cast<uint16_t>(x0), static_cast<uint16_t>(x), opaque});
    }
  }
  return runs;
}

namespace {
// The renderer's blend of a pixel that is neither clear nor opaque: each channel's two products,
// the picture's by its alpha and the target's by the rest, each shifted down by eight bits and
// added; the alpha likewise with 255 for the picture's. Red and blue (green and alpha) share one
// multiplication: no product reaches the next channel's sixteen bits, no sum carries.
uint32_t blend_pixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, keep = 255 - a;
  s |= 0xff000000u;
  const uint32_t rb = ((((s & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) +
                      ((((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
  const uint32_t ga = (((((s >> 8) & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) +
                      (((((d >> 8) & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
  return rb | (ga << 8);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same blend eight pixels at a time, where the processor has the instructions: the same
// products and shifts, so the same pixels; an opaque pixel is taken as it is, a clear one leaves
// the target's.
#define STALVORN_WIDE_RUNS 1
__attribute__((target("avx2"))) int blend_wide(const uint32_t* from, uint32_t* out, int n) {
  const __m256i pairs = _mm256_set1_epi32(0x00ff00ff), full = _mm256_set1_epi32(255),
                alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u)),
                zero = _mm256_setzero_si256();
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + k));
    const __m256i a = _mm256_srli_epi32(s, 24), keep = _mm256_sub_epi32(full, a);
    const __m256i so = _mm256_or_si256(s, alpha);
    const __m256i rb = _mm256_add_epi32(
        _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_and_si256(so, pairs), a), 8),
                         pairs),
        _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_and_si256(d, pairs), keep), 8),
                         pairs));
    const __m256i ga = _mm256_add_epi32(
        _mm256_and_si256(
            _mm256_srli_epi32(
                _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(so, 8), pairs), a), 8),
            pairs),
        _mm256_and_si256(
            _mm256_srli_epi32(
                _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(d, 8), pairs), keep), 8),
            pairs));
    __m256i r = _mm256_or_si256(rb, _mm256_slli_epi32(ga, 8));
    r = _mm256_blendv_epi8(r, s, _mm256_cmpeq_epi32(a, full));
    r = _mm256_blendv_epi8(r, d, _mm256_cmpeq_epi32(a, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), r);
  }
  return k;
}
bool wide_runs() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// Each run's stretch inside the target's clip: opaque ones copied, the rest handed to `blend`
// as (from, out, count).
template <class Blend>
void for_each_run(const PixelTarget& t, const uint32_t* pixels, int pitch,
                  const std::vector<PixelRun>& runs, int x, int y, Blend&& blend) {
  if (!t.pixels) return;
  for (const PixelRun& r : runs) {
    const int ty = y + r.y;
    if (ty < t.clip_y0 || ty >= t.clip_y1) continue;
    const int x0 = std::max(t.clip_x0, x + r.x0), x1 = std::min(t.clip_x1, x + r.x1);
    if (x0 >= x1) continue;
    const uint32_t* from = pixels + static_cast<int64_t>(r.y) * pitch + (x0 - x);
    uint32_t* out = t.pixels + static_cast<int64_t>(ty) * t.pitch + x0;
    if (r.opaque)
      std::memcpy(out, from, static_cast<size_t>(x1 - x0) * 4);
    else
      blend(from, out, x1 - x0);
  }
}

}  // namespace

void blend_runs(const PixelTarget& t, const uint32_t* pixels, int pitch,
                const std::vector<PixelRun>& runs, int x, int y) {
  for_each_run(t, pixels, pitch, runs, x, y, [](const uint32_t* from, uint32_t* out, int n) {
    int k = 0;
#ifdef STALVORN_WIDE_RUNS
    if (n >= 8 && wide_runs()) k = blend_wide(from, out, n);
#endif
    for (; k < n; ++k) {
      const uint32_t s = from[k];
      out[k] = (s >> 24) == 255 ? s : blend_pixel(s, out[k]);
    }
  });
}

std::vector<uint32_t> scaled_copy(const uint32_t* pixels, int pitch, int sw, int sh, int dw, int dh,
                                  bool mirror_x, bool mirror_y) {
  std::vector<uint32_t> out(static_cast<size_t>(std::max(dw, 0)) * std::max(dh, 0));
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return out;
  // The renderer's steps: unsigned 16.16, each from half a step in.
  const uint32_t step_x = (static_cast<uint32_t>(sw) << 16) / static_cast<uint32_t>(dw),
                 step_y = (static_cast<uint32_t>(sh) << 16) / static_cast<uint32_t>(dh);
  std::vector<int> cols(static_cast<size_t>(dw));
  uint32_t pos = step_x / 2;
  for (int x = 0; x < dw; ++x, pos += step_x)
    cols[x] = std::min(sw - 1, static_cast<int>(pos >> 16));
  if (mirror_x) std::reverse(cols.begin(), cols.end());
  pos = step_y / 2;
  for (int y = 0; y < dh; ++y, pos += step_y) {
    const int from = std::min(sh - 1, static_cast<int>(pos >> 16));
    const uint32_t* row = pixels + static_cast<int64_t>(from) * pitch;
    uint32_t* to = out.data() + static_cast<size_t>(mirror_y ? dh - 1 - y : y) * dw;
    for (int x = 0; x < dw; ++x) to[x] = row[cols[x]];
  }
  return out;
}

void premultiply(std::vector<uint32_t>& pixels) {
  for (uint32_t& p : pixels) {
    const uint32_t a = p >> 24;
    if (a == 255) continue;
    p = a << 24 | ((p >> 16) & 255) * a / 255 << 16 | ((p >> 8) & 255) * a / 255 << 8 |
        (p & 255) * a / 255;
  }
}

void blend_runs_premultiplied(const PixelTarget& t, const uint32_t* pixels, int pitch,
                              const std::vector<PixelRun>& runs, int x, int y) {
  for_each_run(t, pixels, pitch, runs, x, y, [](const uint32_t* from, uint32_t* out, int n) {
    for (int k = 0; k < n; ++k) {
      const uint32_t s = from[k], keep = 255 - (s >> 24), d = out[k];
      auto channel = [&](int shift) {
        return (((s >> shift) & 255) + ((d >> shift) & 255) * keep / 255) << shift;
      };
      out[k] = channel(24) | channel(16) | channel(8) | channel(0);
    }
  });
}

}  // namespace stalvorn
