#include "platform/turned_copy.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace stalvorn {

namespace {

int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// Narrows [k0, k1] to the steps k at which lo <= q0 + k * step <= hi.
void keep_between(int64_t q0, int64_t step, int64_t lo, int64_t hi, int64_t& k0, int64_t& k1) {
  if (step == 0) {
    if (q0 < lo || q0 > hi) k1 = k0 - 1;
  } else if (step > 0) {
    k0 = std::max(k0, ceil_div(lo - q0, step)), k1 = std::min(k1, floor_div(hi - q0, step));
  } else {
    k0 = std::max(k0, ceil_div(hi - q0, step)), k1 = std::min(k1, floor_div(lo - q0, step));
  }
}

// Bytes added without passing 255, four at once: the low seven bits of each byte added, then
// the top bits and what carried out of each byte.
inline uint32_t add_saturated(uint32_t a, uint32_t b) {
  const uint32_t low = (a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu);
  const uint32_t carried = ((a & b) | ((a | b) & low)) & 0x80808080u;
  return (low ^ ((a ^ b) & 0x80808080u)) | ((carried >> 7) * 255u);
}

// Each byte of d times keep, divided by 255 and cut, two bytes to a multiplication (no product
// reaches the next one's sixteen bits): x / 255 is (x + 1 + x / 256) / 256 for such products.
inline uint32_t times_over_255(uint32_t d, uint32_t keep) {
  uint32_t rb = (d & 0x00ff00ffu) * keep, ga = ((d >> 8) & 0x00ff00ffu) * keep;
  rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  return rb | (ga << 8);
}

// One row of a copy: the pixels from k0 to k1, each showing the source pixel its 16.16
// position falls in, blended as the software blitters blend a tinted picture (straight alpha,
// each product divided by 255 and cut), so that the colours match the renderer's to the step.
template <bool additive>
void blend_span(uint32_t* out, int64_t k0, int64_t k1, int64_t qx, int64_t qy, int64_t step_u,
                int64_t step_v, const PreparedTurn& p) {
  const uint8_t* alpha = p.picture->alpha;
  const uint32_t* cols = p.cols.data();
  const uint32_t* rows = p.row_starts.data();
  for (int64_t k = k0; k <= k1; ++k, qx += step_u, qy += step_v) {
    const uint32_t s = p.by_alpha[alpha[rows[qy >> 16] + cols[qx >> 16]]];
    if (s == 0) continue;  // the pixel stays as it was, in either blend
    if (additive)
      out[k] = add_saturated(out[k], s);
    else
      out[k] = s + times_over_255(out[k], 255 - (s >> 24));
  }
}

// A row of an untinted copy blended over the pixels, as the renderer blends the turned copy it
// made through its plain blit: clear leaves the pixel, opaque is taken whole, anything between
// adds the picture's white and the pixel, each weighed by its alpha or the rest and shifted down
// by eight bits (the picture's alpha too). p.by_alpha holds the picture's alpha itself.
void plain_span(uint32_t* out, int64_t k0, int64_t k1, int64_t qx, int64_t qy, int64_t step_u,
                int64_t step_v, const PreparedTurn& p) {
  const uint8_t* alpha = p.picture->alpha;
  const uint32_t* cols = p.cols.data();
  const uint32_t* rows = p.row_starts.data();
  for (int64_t k = k0; k <= k1; ++k, qx += step_u, qy += step_v) {
    const uint32_t a = p.by_alpha[alpha[rows[qy >> 16] + cols[qx >> 16]]];
    if (a == 0) continue;
    if (a == 255) {
      out[k] = 0xffffffffu;
      continue;
    }
    const uint32_t keep = 255 - a, d = out[k];
    const uint32_t rb = (((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    const uint32_t ga = ((((d >> 8) & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
    out[k] = ((255 * a) >> 8) * 0x01010101u + (rb | (ga << 8));
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same row eight pixels at a time, where the processor can gather them: the same steps and
// the same integer blend, so the same pixels. A pixel that shows nothing is written back as it
// was (nothing added; blended over, it keeps 255 of 255 of itself).
#define STALVORN_WIDE_SPANS 1
// x / 255, cut, for x up to 255 * 255 in each sixteen bits.
__attribute__((target("avx2"))) inline __m256i over_255(__m256i x) {
  const __m256i ones = _mm256_set1_epi32(0x00010001);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, ones), _mm256_srli_epi16(x, 8)), 8);
}
template <bool additive>
__attribute__((target("avx2"))) int64_t blend_span_wide(uint32_t* out, int64_t k0, int64_t k1,
                                                        int64_t qx, int64_t qy, int64_t step_u,
                                                        int64_t step_v, const PreparedTurn& p) {
  // The source column and row are worked out as the tables were made, and the tint as its table
  // was made (each product divided by 255 and cut), rather than read from the tables: one
  // gathering of eight pixels instead of four.
  const int* alpha = reinterpret_cast<const int*>(p.picture->alpha);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i vx =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(qx)),
                       _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(step_u))));
  __m256i vy =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(qy)),
                       _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(step_v))));
  const __m256i ux = _mm256_set1_epi32(static_cast<int>(step_u * 8)),
                uy = _mm256_set1_epi32(static_cast<int>(step_v * 8));
  const __m256i sx = _mm256_set1_epi32(static_cast<int>(p.step_x)),
                hx = _mm256_set1_epi32(static_cast<int>(p.step_x / 2)),
                sy = _mm256_set1_epi32(static_cast<int>(p.step_y)),
                hy = _mm256_set1_epi32(static_cast<int>(p.step_y / 2)),
                last_x = _mm256_set1_epi32(p.picture->w - 1),
                last_y = _mm256_set1_epi32(p.picture->h - 1),
                width = _mm256_set1_epi32(p.picture->w);
  const __m256i byte = _mm256_set1_epi32(255), pairs = _mm256_set1_epi32(0x00ff00ff),
                ones = _mm256_set1_epi32(0x00010001);
  // The tint's alpha, and its red and blue, green and alpha (255: the weight itself, blended
  // over) as pairs of sixteen bits.
  const __m256i tint_a = _mm256_set1_epi32(p.a),
                tint_rb = _mm256_set1_epi32(static_cast<int>(uint32_t{p.r} << 16 | p.b)),
                tint_ga = _mm256_set1_epi32(static_cast<int>((additive ? 0u : 255u) << 16 | p.g));
  int64_t k = k0;
  for (; k + 7 <= k1; k += 8) {
    const __m256i col = _mm256_min_epu32(
        last_x, _mm256_srli_epi32(
                    _mm256_add_epi32(hx, _mm256_mullo_epi32(_mm256_srai_epi32(vx, 16), sx)), 16));
    const __m256i row = _mm256_min_epu32(
        last_y, _mm256_srli_epi32(
                    _mm256_add_epi32(hy, _mm256_mullo_epi32(_mm256_srai_epi32(vy, 16), sy)), 16));
    const __m256i a = _mm256_and_si256(
        _mm256_i32gather_epi32(alpha, _mm256_add_epi32(col, _mm256_mullo_epi32(row, width)), 1),
        byte);
    // What the pixel shows: the weight, then each colour by it.
    const __m256i fa = over_255(_mm256_mullo_epi16(a, tint_a));
    const __m256i fa2 = _mm256_or_si256(fa, _mm256_slli_epi32(fa, 16));
    const __m256i s =
        _mm256_or_si256(over_255(_mm256_mullo_epi16(fa2, tint_rb)),
                        _mm256_slli_epi32(over_255(_mm256_mullo_epi16(fa2, tint_ga)), 8));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + k));
    if (additive) {
      d = _mm256_adds_epu8(d, s);
    } else {
      const __m256i keep = _mm256_sub_epi32(byte, _mm256_srli_epi32(s, 24));
      __m256i rb = _mm256_mullo_epi32(_mm256_and_si256(d, pairs), keep);
      __m256i ga = _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(d, 8), pairs), keep);
      rb = _mm256_add_epi32(_mm256_add_epi32(rb, ones),
                            _mm256_and_si256(_mm256_srli_epi32(rb, 8), pairs));
      ga = _mm256_add_epi32(_mm256_add_epi32(ga, ones),
                            _mm256_and_si256(_mm256_srli_epi32(ga, 8), pairs));
      rb = _mm256_and_si256(_mm256_srli_epi32(rb, 8), pairs);
      ga = _mm256_and_si256(_mm256_srli_epi32(ga, 8), pairs);
      d = _mm256_add_epi32(s, _mm256_or_si256(rb, _mm256_slli_epi32(ga, 8)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), d);
    vx = _mm256_add_epi32(vx, ux), vy = _mm256_add_epi32(vy, uy);
  }
  return k;
}
bool wide_spans() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

template <bool additive>
void blend_row(uint32_t* out, int64_t k0, int64_t k1, int64_t qx, int64_t qy, int64_t step_u,
               int64_t step_v, const PreparedTurn& p) {
#ifdef STALVORN_WIDE_SPANS
  if (k1 - k0 >= 7 && wide_spans()) {
    const int64_t k = blend_span_wide<additive>(out, k0, k1, qx, qy, step_u, step_v, p);
    qx += (k - k0) * step_u, qy += (k - k0) * step_v, k0 = k;
  }
#endif
  blend_span<additive>(out, k0, k1, qx, qy, step_u, step_v, p);
}

}  // namespace

AlphaPicture describe_alpha(const uint8_t* alpha, int w, int h) {
  AlphaPicture p{alpha, w, h, w, h, 0, 0, true};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (alpha[y * w + x] == 0) continue;
      p.x0 = std::min(p.x0, x), p.y0 = std::min(p.y0, y);
      p.x1 = std::max(p.x1, x + 1), p.y1 = std::max(p.y1, y + 1);
      const double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
      p.round = p.round && dx * dx + dy * dy <= 1;
    }
  if (p.x0 >= p.x1) p.x0 = p.y0 = p.x1 = p.y1 = 0;
  return p;
}

bool prepare_turned(const PixelTarget& t, const AlphaPicture& p, const TurnedCopy& c,
                    PreparedTurn& out) {
  // Untinted, the renderer blends through its plain blit, which rounds otherwise.
  const bool plain = !c.additive && (c.r & c.g & c.b & c.a) == 255;
  out.y0 = out.y1 = 0;
  // The box is cut to whole pixels as the renderer cuts it; the turn is about the centre of the
  // uncut box (in single precision, as the renderer keeps it).
  const int bx = static_cast<int>(c.x), by = static_cast<int>(c.y);
  const int bw = static_cast<int>(c.w), bh = static_cast<int>(c.h);
  if (bw <= 0 || bh <= 0 || p.x0 >= p.x1 || p.y0 >= p.y1 || c.a == 0 || !t.pixels) return true;
  if (c.additive && (c.r | c.g | c.b) == 0) return true;  // adds nothing
  const double cx = static_cast<float>(c.w) / 2.0f, cy = static_cast<float>(c.h) / 2.0f;
  const double rad = c.angle * (3.14159265358979323846 / 180.0);
  const double sn = std::sin(rad), cs = std::cos(rad);
  // The turned box: the corners' pixel centres turned, widened to whole pixels.
  double lo_x = 1e300, hi_x = -1e300, lo_y = 1e300, hi_y = -1e300;
  for (const auto& [qx, qy] : {std::pair{0.5, 0.5}, std::pair{bw - 0.5, 0.5},
                               std::pair{0.5, bh - 0.5}, std::pair{bw - 0.5, bh - 0.5}}) {
    const double dx = qx - cx, dy = qy - cy;
    const double px = cs * dx - sn * dy + cx, py = sn * dx + cs * dy + cy;
    lo_x = std::min(lo_x, px), hi_x = std::max(hi_x, px);
    lo_y = std::min(lo_y, py), hi_y = std::max(hi_y, py);
  }
  const int turned_x = static_cast<int>(std::floor(lo_x)),
            turned_y = static_cast<int>(std::floor(lo_y));
  int turned_w = static_cast<int>(std::ceil(hi_x)) - turned_x;
  int turned_h = static_cast<int>(std::ceil(hi_y)) - turned_y;
  // A quarter turn moves whole pixels: the box keeps its size, crosswise or not, where the
  // turned corners put it.
  const int quarter = static_cast<int>(c.angle / 90);
  const int q = quarter == c.angle / 90 ? ((quarter % 4) + 4) % 4 : -1;
  if (q == 1 || q == 3) turned_w = bh, turned_h = bw;
  if (q == 0 || q == 2) turned_w = bw, turned_h = bh;
  const int left = bx + turned_x, top = by + turned_y;
  const int x0 = std::max(t.clip_x0, left), x1 = std::min(t.clip_x1, left + turned_w);
  const int y0 = std::max(t.clip_y0, top), y1 = std::min(t.clip_y1, top + turned_h);
  if (x0 >= x1 || y0 >= y1) return true;
  // Which source column and row each whole pixel of the scaled box shows, as a nearest
  // stretch steps.
  out.cols.resize(bw), out.row_starts.resize(bh);
  const uint32_t step_x = (static_cast<uint32_t>(p.w) << 16) / bw;
  const uint32_t step_y = (static_cast<uint32_t>(p.h) << 16) / bh;
  out.step_x = step_x, out.step_y = step_y;
  for (int i = 0; i < bw; ++i)
    out.cols[i] = std::min<uint32_t>(p.w - 1, (step_x / 2 + i * step_x) >> 16);
  for (int j = 0; j < bh; ++j)
    out.row_starts[j] = std::min<uint32_t>(p.h - 1, (step_y / 2 + j * step_y) >> 16);
  // The box's columns and rows whose source pixels can show.
  int i0 = 0, i1 = bw - 1, j0 = 0, j1 = bh - 1;
  while (i0 <= i1 && out.cols[i0] < static_cast<uint32_t>(p.x0)) ++i0;
  while (i1 >= i0 && out.cols[i1] >= static_cast<uint32_t>(p.x1)) --i1;
  while (j0 <= j1 && out.row_starts[j0] < static_cast<uint32_t>(p.y0)) ++j0;
  while (j1 >= j0 && out.row_starts[j1] >= static_cast<uint32_t>(p.y1)) --j1;
  if (i0 > i1 || j0 > j1) return true;
  for (uint32_t& r : out.row_starts) r *= static_cast<uint32_t>(p.w);
  // Each turned pixel's centre is taken back into the box in 16.16 fixed point, stepping along
  // its row from the turned box's left edge with the renderer's rounding, and shows the box
  // pixel whose corner is nearest below it. A quarter turn moves whole pixels (the middle of a
  // box pixel, stepping a whole one or none).
  out.isin = static_cast<int>(-sn * 65536.0), out.icos = static_cast<int>(cs * 65536.0);
  out.fcx = static_cast<int>(cx * 65536.0), out.fcy = static_cast<int>(cy * 65536.0);
  constexpr int64_t whole = 1 << 16;
  out.step_u = out.icos, out.step_v = out.isin;
  if (q == 0) out.step_u = whole, out.step_v = 0;
  if (q == 1) out.step_u = 0, out.step_v = -whole;
  if (q == 2) out.step_u = -whole, out.step_v = 0;
  if (q == 3) out.step_u = 0, out.step_v = whole;
  for (unsigned sa = 0; sa < 256; ++sa) {
    const unsigned fa = sa * c.a / 255;
    const uint32_t r = c.r * fa / 255, g = c.g * fa / 255, b = c.b * fa / 255;
    out.by_alpha[sa] = plain ? sa : (c.additive || fa == 0 ? 0 : fa << 24) | r << 16 | g << 8 | b;
  }
  out.plain = plain;
  out.r = c.r, out.g = c.g, out.b = c.b, out.a = c.a;
  out.picture = &p;
  out.left = left, out.top = top, out.by = by;
  out.x0 = x0, out.x1 = x1, out.y0 = y0, out.y1 = y1;
  out.bw = bw, out.bh = bh, out.i0 = i0, out.i1 = i1, out.j0 = j0, out.j1 = j1, out.q = q;
  out.turned_x = turned_x;
  out.cx = cx, out.cy = cy;
  // A round picture's pixels lie within the ellipse of the box, widened by a source pixel (the
  // nearest one may lie half a pixel out) and a box pixel and a half (the fixed-point steps).
  const double widen = 1 + 2.0 / std::min(p.w, p.h);
  out.ru = bw / 2.0 * widen + 1.5, out.rv = bh / 2.0 * widen + 1.5;
  out.additive = c.additive;
  return true;
}

void draw_turned_rows(const PixelTarget& t, const PreparedTurn& p, int from, int to) {
  constexpr int64_t half = 1 << 15, whole = 1 << 16;
  const int y0 = std::max(from, p.y0), y1 = std::min(to, p.y1);
  const int64_t skip = p.x0 - p.left;
  const int64_t step_u = p.step_u, step_v = p.step_v;
  const int bw = p.bw, bh = p.bh;
  for (int y = y0; y < y1; ++y) {
    int64_t qx0, qy0;
    const int ty = y - p.top, tx = static_cast<int>(skip);
    switch (p.q) {
      case 0:
        qx0 = tx * whole + half, qy0 = ty * whole + half;
        break;
      case 1:
        qx0 = ty * whole + half, qy0 = (bh - 1 - tx) * whole + half;
        break;
      case 2:
        qx0 = (bw - 1 - tx) * whole + half, qy0 = (bh - 1 - ty) * whole + half;
        break;
      case 3:
        qx0 = (bw - 1 - ty) * whole + half, qy0 = tx * whole + half;
        break;
      default: {
        const double src_x = p.turned_x + 0.5 - p.cx, src_y = (y - p.by) + 0.5 - p.cy;
        qx0 = static_cast<int>(p.icos * src_x - p.isin * src_y + p.fcx - half) + skip * p.icos;
        qy0 = static_cast<int>(p.isin * src_x + p.icos * src_y + p.fcy - half) + skip * p.isin;
      }
    }
    // Only the steps that land on a column and a row that can show, in whole numbers.
    int64_t k0 = 0, k1 = p.x1 - 1 - p.x0;
    keep_between(qx0, step_u, int64_t{p.i0} << 16, ((int64_t{p.i1} + 1) << 16) - 1, k0, k1);
    keep_between(qy0, step_v, int64_t{p.j0} << 16, ((int64_t{p.j1} + 1) << 16) - 1, k0, k1);
    if (p.picture->round && k0 <= k1) {
      const double a = (qx0 / 65536.0 + 0.5 - bw / 2.0) / p.ru, da = step_u / 65536.0 / p.ru;
      const double b = (qy0 / 65536.0 + 0.5 - bh / 2.0) / p.rv, db = step_v / 65536.0 / p.rv;
      const double qa = da * da + db * db, qb = 2 * (a * da + b * db), qc = a * a + b * b - 1;
      const double disc = qb * qb - 4 * qa * qc;
      if (disc < 0) continue;
      const double root = std::sqrt(disc);
      k0 = std::max(k0, static_cast<int64_t>(std::floor((-qb - root) / (2 * qa))) - 1);
      k1 = std::min(k1, static_cast<int64_t>(std::ceil((-qb + root) / (2 * qa))) + 1);
    }
    uint32_t* out = t.pixels + static_cast<int64_t>(y) * t.pitch + p.x0;
    const int64_t qx = qx0 + k0 * step_u, qy = qy0 + k0 * step_v;
    if (p.plain)
      plain_span(out, k0, k1, qx, qy, step_u, step_v, p);
    else if (p.additive)
      blend_row<true>(out, k0, k1, qx, qy, step_u, step_v, p);
    else
      blend_row<false>(out, k0, k1, qx, qy, step_u, step_v, p);
  }
}

bool draw_turned(const PixelTarget& t, const AlphaPicture& p, const TurnedCopy& c) {
  PreparedTurn prepared;
  if (!prepare_turned(t, p, c, prepared)) return false;
  draw_turned_rows(t, prepared, prepared.y0, prepared.y1);
  return true;
}

}  // namespace stalvorn
