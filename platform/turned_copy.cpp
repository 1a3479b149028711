#include "platform/turned_copy.h"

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

// What each alpha of the picture shows at a copy's alpha, and its colour weighed by that (16
// bits: they cannot alias the target's pixels, so they stay in place along a row).
struct Blend {
  uint16_t shown[256], red[256], green[256], blue[256];
};
struct Source {
  const uint8_t* alpha;
  int w;
  const uint16_t *cols, *rows;
};

// One row of a copy: the pixels from k0 to k1, each showing the source pixel its 16.16
// position falls in, blended as the software blitters blend a tinted picture (straight alpha,
// each product divided by 255 and cut), so that the colours match the renderer's to the step.
template <bool additive>
void blend_span(uint32_t* out, int64_t k0, int64_t k1, int64_t qx, int64_t qy, int64_t step_u,
                int64_t step_v, const Source s, const Blend& b) {
  for (int64_t k = k0; k <= k1; ++k, qx += step_u, qy += step_v) {
    const unsigned fa = b.shown[s.alpha[s.rows[qy >> 16] * s.w + s.cols[qx >> 16]]];
    if (fa == 0) continue;  // the pixel stays as it was, in either blend
    const uint32_t d = out[k];
    unsigned dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    if (additive) {
      dr = std::min(255u, dr + b.red[fa]), dg = std::min(255u, dg + b.green[fa]);
      db = std::min(255u, db + b.blue[fa]);
    } else {
      const unsigned keep = 255 - fa;
      dr = b.red[fa] + keep * dr / 255, dg = b.green[fa] + keep * dg / 255;
      db = b.blue[fa] + keep * db / 255, da = fa + keep * da / 255;
    }
    out[k] = (da << 24) | (dr << 16) | (dg << 8) | db;
  }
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

bool draw_turned(const PixelTarget& t, const AlphaPicture& p, const TurnedCopy& c) {
  // Untinted and opaque, the renderer blends through a faster blit that rounds otherwise.
  if (!c.additive && (c.r & c.g & c.b & c.a) == 255) return false;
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
  // stretch steps (16 bits: they cannot alias the target's pixels).
  std::vector<uint16_t> cols(bw), rows(bh);
  const uint32_t step_x = (static_cast<uint32_t>(p.w) << 16) / bw;
  const uint32_t step_y = (static_cast<uint32_t>(p.h) << 16) / bh;
  for (int i = 0; i < bw; ++i)
    cols[i] = static_cast<uint16_t>(std::min<uint32_t>(p.w - 1, (step_x / 2 + i * step_x) >> 16));
  for (int j = 0; j < bh; ++j)
    rows[j] = static_cast<uint16_t>(std::min<uint32_t>(p.h - 1, (step_y / 2 + j * step_y) >> 16));
  // The box's columns and rows whose source pixels can show.
  int i0 = 0, i1 = bw - 1, j0 = 0, j1 = bh - 1;
  while (i0 <= i1 && cols[i0] < p.x0) ++i0;
  while (i1 >= i0 && cols[i1] >= p.x1) --i1;
  while (j0 <= j1 && rows[j0] < p.y0) ++j0;
  while (j1 >= j0 && rows[j1] >= p.y1) --j1;
  if (i0 > i1 || j0 > j1) return true;
  // Each turned pixel's centre is taken back into the box in 16.16 fixed point, stepping along
  // its row from the turned box's left edge with the renderer's rounding, and shows the box
  // pixel whose corner is nearest below it. A quarter turn moves whole pixels (the middle of a
  // box pixel, stepping a whole one or none).
  const int isin = static_cast<int>(-sn * 65536.0), icos = static_cast<int>(cs * 65536.0);
  const int fcx = static_cast<int>(cx * 65536.0), fcy = static_cast<int>(cy * 65536.0);
  constexpr int64_t half = 1 << 15, whole = 1 << 16;
  int64_t step_u = icos, step_v = isin;
  if (q == 0) step_u = whole, step_v = 0;
  if (q == 1) step_u = 0, step_v = -whole;
  if (q == 2) step_u = -whole, step_v = 0;
  if (q == 3) step_u = 0, step_v = whole;
  Blend bl;
  for (unsigned sa = 0; sa < 256; ++sa) {
    const unsigned fa = sa * c.a / 255;
    bl.shown[sa] = static_cast<uint16_t>(fa);
    bl.red[fa] = static_cast<uint16_t>(fa < 255 ? c.r * fa / 255 : c.r);
    bl.green[fa] = static_cast<uint16_t>(fa < 255 ? c.g * fa / 255 : c.g);
    bl.blue[fa] = static_cast<uint16_t>(fa < 255 ? c.b * fa / 255 : c.b);
  }
  const Source src{p.alpha, p.w, cols.data(), rows.data()};
  // A round picture's pixels lie within the ellipse of the box, widened by a source pixel (the
  // nearest one may lie half a pixel out) and a box pixel and a half (the fixed-point steps).
  const double widen = 1 + 2.0 / std::min(p.w, p.h);
  const double ru = bw / 2.0 * widen + 1.5, rv = bh / 2.0 * widen + 1.5;
  const int64_t skip = x0 - left;
  for (int y = y0; y < y1; ++y) {
    int64_t qx0, qy0;
    const int ty = y - top, tx = static_cast<int>(skip);
    switch (q) {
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
        const double src_x = turned_x + 0.5 - cx, src_y = (y - by) + 0.5 - cy;
        qx0 = static_cast<int>(icos * src_x - isin * src_y + fcx - half) + skip * icos;
        qy0 = static_cast<int>(isin * src_x + icos * src_y + fcy - half) + skip * isin;
      }
    }
    // Only the steps that land on a column and a row that can show, in whole numbers.
    int64_t k0 = 0, k1 = x1 - 1 - x0;
    keep_between(qx0, step_u, int64_t{i0} << 16, ((int64_t{i1} + 1) << 16) - 1, k0, k1);
    keep_between(qy0, step_v, int64_t{j0} << 16, ((int64_t{j1} + 1) << 16) - 1, k0, k1);
    if (p.round && k0 <= k1) {
      const double a = (qx0 / 65536.0 + 0.5 - bw / 2.0) / ru, da = step_u / 65536.0 / ru;
      const double b = (qy0 / 65536.0 + 0.5 - bh / 2.0) / rv, db = step_v / 65536.0 / rv;
      const double qa = da * da + db * db, qb = 2 * (a * da + b * db), qc = a * a + b * b - 1;
      const double disc = qb * qb - 4 * qa * qc;
      if (disc < 0) continue;
      const double root = std::sqrt(disc);
      k0 = std::max(k0, static_cast<int64_t>(std::floor((-qb - root) / (2 * qa))) - 1);
      k1 = std::min(k1, static_cast<int64_t>(std::ceil((-qb + root) / (2 * qa))) + 1);
    }
    uint32_t* out = t.pixels + static_cast<int64_t>(y) * t.pitch + x0;
    const int64_t qx = qx0 + k0 * step_u, qy = qy0 + k0 * step_v;
    if (c.additive)
      blend_span<true>(out, k0, k1, qx, qy, step_u, step_v, src, bl);
    else
      blend_span<false>(out, k0, k1, qx, qy, step_u, step_v, src, bl);
  }
  return true;
}

}  // namespace stalvorn
