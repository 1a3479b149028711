#include "platform/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "platform/assets.h"
#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/layers_ahead.h"
#include "platform/paint.h"
#include "platform/turned_copy.h"

namespace stalvorn {

namespace {
SDL_Color sdl_colour(int c, double a) {
  return SDL_Color{static_cast<Uint8>(c & 255), static_cast<Uint8>((c >> 8) & 255),
                   static_cast<Uint8>((c >> 16) & 255),
                   static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255))};
}
// Frames wrap around both ways, as an animation index running past its end does.
int wrap_frame(const AssetRow& r, double frame) {
  int f = static_cast<int>(std::floor(frame));
  return ((f % r.frames) + r.frames) % r.frames;
}
void tint(SDL_Texture* t, int colour, double alpha) {
  SDL_Color c = sdl_colour(colour, alpha);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}
// An opaque picture drawn whole and unturned is copied instead of blended by the software
// renderer. A graphics driver blends it as fast, to the same pixels, and makes its drawing code
// once for every blending it meets: copying too would cost a software driver another tens of
// milliseconds of the first frame.
void blend_for(const Backend& b, SDL_Texture* t, double alpha, double angle) {
  SDL_SetTextureBlendMode(t, b.software() && b.opaque(t) && alpha >= 1 && angle == 0
                                 ? SDL_BLENDMODE_NONE
                                 : SDL_BLENDMODE_BLEND);
}
// The texture a sprite's frame is drawn from, tinted and with its blend chosen. The software
// renderer draws a copy with the colour and alpha folded in (its plain blend is several times
// faster than its tinted one), which may round a channel a step apart.
SDL_Texture* sprite_for(Backend& b, int sprite, int frame, int colour, double alpha, double angle) {
  const SDL_Color c = sdl_colour(colour, alpha);
  if (b.software() && (c.r & c.g & c.b & c.a) != 255)
    if (SDL_Texture* t = b.tinted_texture(sprite, frame, c)) {
      tint(t, c_white, 1);
      blend_for(b, t, 1, angle);
      return t;
    }
  SDL_Texture* t = b.sprite_texture(sprite, frame);
  if (!t) return nullptr;
  tint(t, colour, alpha);
  blend_for(b, t, alpha, angle);
  return t;
}
// A channel multiplied by its coverage, divided back: by_alpha[a][c] = min(255, c * 255 / a),
// rounded, for every coverage a layer's read-back pixels may hold (a divide a channel was the
// most of a layer's reading back).
struct Unmultiply {
  uint8_t by_alpha[256][256] = {};
  constexpr Unmultiply() {
    for (uint32_t a = 1; a < 256; ++a)
      for (uint32_t c = 0; c < 256; ++c)
        by_alpha[a][c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  }
};
const Unmultiply kUnmultiply;
}  // namespace

bool unmultiply_row(uint32_t* p, int w) {
  bool all_opaque = true;
  for (uint32_t* end = p + w; p != end; ++p) {
    const uint32_t a = *p >> 24;
    if (a == 255) continue;
    all_opaque = false;
    if (a == 0) continue;
    const uint8_t* div = kUnmultiply.by_alpha[a];
    *p = (a << 24) | uint32_t{div[(*p >> 16) & 255]} << 16 | uint32_t{div[(*p >> 8) & 255]} << 8 |
         div[*p & 255];
  }
  return all_opaque;
}

namespace {
// The fraction of a pixel moves what is painted, so it is part of a layer's version, and so is
// whether it is opaque.
// The code points of a UTF-8 string; a malformed byte stands for itself.
std::vector<uint32_t> utf8_codepoints(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    uint32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The bounds of a w by h rectangle whose top-left corner is (x, y) before it is turned by angle
// degrees (counter-clockwise on the screen) about (px, py).
void turned_bounds(DrawCall& d, double x, double y, double w, double h, double px, double py,
                   double angle) {
  const double rad = angle * kPi / 180.0, ca = std::cos(rad), sa = std::sin(rad);
  d.left = d.top = 1e300;
  d.right = d.bottom = -1e300;
  for (auto [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
    const double dx = cx - px, dy = cy - py;
    const double rx = px + dx * ca + dy * sa, ry = py - dx * sa + dy * ca;
    d.left = std::min(d.left, rx), d.right = std::max(d.right, rx);
    d.top = std::min(d.top, ry), d.bottom = std::max(d.bottom, ry);
  }
}

}  // namespace

uint64_t layer_version(uint64_t version, double x, double y, bool opaque) {
  return version ^ (std::hash<double>{}(x - std::floor(x)) * 31 +
                    std::hash<double>{}(y - std::floor(y)) + (opaque ? 7 : 0));
}

namespace {
// The software renderer's own surface as pixels to draw on, where what the renderer draws lands
// on them one to one (no render target, scale or moved viewport), with the renderer's clip; false
// where that does not hold. What the renderer still holds is drawn first, so that the order of
// the calls stays.
bool surface_target(Backend& b, PixelTarget& t) {
  SDL_Renderer* r = b.renderer();
  SDL_Surface* s = b.surface();
  if (!s || !r || SDL_GetRenderTarget(r) || s->format->format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  if (sx != 1 || sy != 1) return false;
  SDL_Rect view, clip{0, 0, s->w, s->h};
  SDL_RenderGetViewport(r, &view);
  if (view.x != 0 || view.y != 0) return false;
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(r, &c);
    if (!SDL_IntersectRect(&c, &clip, &clip)) clip = SDL_Rect{0, 0, 0, 0};
  }
  if (!SDL_IntersectRect(&view, &clip, &clip)) clip = SDL_Rect{0, 0, 0, 0};
  SDL_RenderFlush(r);
  t.pixels = static_cast<uint32_t*>(s->pixels);
  t.pitch = s->pitch / 4;
  t.clip_x0 = clip.x, t.clip_y0 = clip.y, t.clip_x1 = clip.x + clip.w, t.clip_y1 = clip.y + clip.h;
  return true;
}

}  // namespace

int merge_colour(int a, int b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [&](int sh) {
    int x = (a >> sh) & 255, y = (b >> sh) & 255;
    return static_cast<int>(std::lround(x + (y - x) * t)) << sh;
  };
  return ch(0) | ch(8) | ch(16);
}

Canvas::Canvas(Backend* backend) : backend_(backend) {}

void Canvas::begin_frame(double vx, double vy, int clear_colour, int background) {
  draw_held();
  vx_ = vx;
  vy_ = vy;
  calls_.clear();
  tap_areas_.clear();
  tap_owner_ = 0;
  if (backend_) target_w_ = backend_->width(), target_h_ = backend_->height();
  clear_asked_ = false;
  background_ = -1;
  const bool held = raster_ && backend_ && backend_->renderer() && backend_->software();
  if (raster_ && backend_ && backend_->renderer()) {
    clear_colour_ = clear_colour;
    if (!held) clear_screen();
  }
  if (background >= 0) {
    // Recorded as drawn now; on the software renderer its pixels wait with the clearing.
    const bool raster = raster_;
    raster_ = raster && !held;
    draw_background(background);
    raster_ = raster;
  }
  if (held) clear_asked_ = true, background_ = background;
  first_held_ = true;
}

void Canvas::draw_background(int sprite) {
  const int owner = std::exchange(tap_owner_, 0);
  draw_sprite_ext(sprite, 0, 0, 0, 1, 1, 0, c_white, 1);
  tap_owner_ = owner;
}

void Canvas::clear_if_asked() {
  if (!clear_asked_) return;
  clear_asked_ = false;
  if (backend_ && backend_->renderer()) clear_screen();
  const int background = std::exchange(background_, -1);
  if (background < 0) return;
  const bool recording = recording_;
  recording_ = false;  // recorded at the frame's start
  draw_background(background);
  recording_ = recording;
}

void Canvas::clear_screen() {
  SDL_Color c = sdl_colour(clear_colour_, 1);
  SDL_SetRenderDrawColor(backend_->renderer(), c.r, c.g, c.b, 255);
  SDL_RenderClear(backend_->renderer());
}

void Canvas::end_frame() {
  draw_held();
  if (raster_ && backend_) backend_->present();
}

void Canvas::record(DrawCall::Kind k, std::string what, double x, double y, int frame, double sx,
                    double sy) {
  if (!recording_) return;
  DrawCall d{k, std::move(what), x, y, frame, colour_, alpha_, sx, sy};
  d.left = x, d.top = y, d.right = x, d.bottom = y;
  calls_.push_back(std::move(d));
}

void Canvas::note_tap_area(double x, double y, double w, double h, double ox, double oy,
                           double angle) {
  if (w <= 0 || h <= 0) return;
  double l = x - ox, t = y - oy, r = l + w, b = t + h;
  if (std::fmod(angle, 360) != 0) {
    // The bounds of the turned picture; y grows down, so a positive angle turns it anticlockwise.
    const double a = angle * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    const double xs[4] = {-ox, w - ox, w - ox, -ox}, ys[4] = {-oy, -oy, h - oy, h - oy};
    l = t = std::numeric_limits<double>::max();
    r = b = std::numeric_limits<double>::lowest();
    for (int k = 0; k < 4; ++k) {
      const double px = x + xs[k] * ca + ys[k] * sa, py = y - xs[k] * sa + ys[k] * ca;
      l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
    }
  }
  tap_areas_.push_back({tap_owner_, l, t, r, b});
}

std::vector<DrawCall> Canvas::texts() const {
  std::vector<DrawCall> out;
  for (auto& c : calls_)
    if (c.kind == DrawCall::Text) out.push_back(c);
  return out;
}

bool Canvas::drew_text(std::string_view s) const {
  for (auto& c : calls_)
    if (c.kind == DrawCall::Text && c.what.find(s) != std::string::npos) return true;
  return false;
}

void Canvas::draw_sprite(int sprite, double frame, double x, double y) {
  draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, c_white, alpha_);
}

void Canvas::draw_sprite_ext(int sprite, double frame, double x, double y, double xs, double ys,
                             double angle, int colour, double alpha) {
  // What is held is drawn before anything is drawn otherwise, so that the order of the calls
  // stays; a copy drawn straight onto the screen joins it.
  note_reach(0, 0, 0, 0, false);
  if (sprite < 0 || sprite >= Assets::get().sprite_count()) return;
  const AssetRow& r = Assets::get().sprite_row(sprite);
  const int f = wrap_frame(r, frame);
  double ax = std::fabs(xs), ay = std::fabs(ys);
  double ox = (xs < 0 ? r.width - r.xorig : r.xorig) * ax;
  double oy = (ys < 0 ? r.height - r.yorig : r.yorig) * ay;
  if (recording_) {
    DrawCall d{DrawCall::Sprite, r.name, x, y, f, colour, alpha, xs, ys};
    turned_bounds(d, x - ox, y - oy, r.width * ax, r.height * ay, x, y, angle);
    calls_.push_back(std::move(d));
  }
  if (tap_owner_ != 0 && alpha > 0) note_tap_area(x, y, r.width * ax, r.height * ay, ox, oy, angle);
  if (!raster_ || !backend_ || !backend_->renderer() || alpha <= 0 || xs == 0 || ys == 0) return;
  // A picture that cannot be seen is not even made: what slides in later is made later.
  if (off_target(x - vx_ - ox, y - vy_ - oy, r.width * ax, r.height * ay, ox, oy, angle)) return;
  SDL_FRect dst{on_target(x - vx_ - ox, piece_x_), on_target(y - vy_ - oy, piece_y_),
                static_cast<float>(r.width * ax), static_cast<float>(r.height * ay)};
  if (direct_) draw_held();
  if (direct_ && xs > 0 && ys > 0 && std::fmod(angle, 360) == 0 &&
      blit_direct(sprite, f, colour, alpha, nullptr, dst))
    return;
  SDL_Texture* t = sprite_for(*backend_, sprite, f, colour, alpha, angle);
  if (!t) return;
  if (std::fmod(angle, 360) == 0 &&
      copy_onto_surface(sprite, f, sdl_colour(colour, alpha), t, dst, xs < 0, ys < 0))
    return;
  draw_held();
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(backend_->renderer(), t, nullptr, &dst, -angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

bool Canvas::off_target(double x, double y, double w, double h, double ox, double oy,
                        double angle) const {
  if (target_w_ <= 0 || target_h_ <= 0) return false;
  if (angle != 0) {  // anywhere within its reach around the turning point
    const double reach = std::hypot(std::max(ox, w - ox), std::max(oy, h - oy)) + 1;
    x += ox - reach, y += oy - reach, w = h = 2 * reach;
  }
  // A picture starting at the right or bottom edge, or ending at the left or top one, covers no
  // pixel: the software renderer cuts its corner's position and its size to whole pixels toward
  // zero, a graphics card fills the pixels whose centres it covers. The menu's first frame draws
  // its planks and info board just beyond the edges, before they slide in.
  return x >= target_w_ || y >= target_h_ || x + w <= 0 || y + h <= 0;
}

void Canvas::draw_sprite_part(int sprite, double frame, double left, double top, double w, double h,
                              double x, double y, double xs, double ys, int colour, double alpha) {
  draw_held();
  note_reach(0, 0, 0, 0, false);
  if (sprite < 0 || sprite >= Assets::get().sprite_count()) return;
  const AssetRow& r = Assets::get().sprite_row(sprite);
  const int f = wrap_frame(r, frame);
  if (recording_) {
    DrawCall d{DrawCall::Sprite, r.name, x, y, f, colour, alpha, xs, ys};
    d.left = x, d.top = y, d.right = x + w * std::fabs(xs), d.bottom = y + h * std::fabs(ys);
    calls_.push_back(std::move(d));
  }
  if (tap_owner_ != 0 && alpha > 0)
    note_tap_area(x, y, w * std::fabs(xs), h * std::fabs(ys), 0, 0, 0);
  if (!raster_ || !backend_ || !backend_->renderer() || alpha <= 0) return;
  SDL_Rect src{static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
               static_cast<int>(h)};
  SDL_FRect dst{on_target(x - vx_, piece_x_), on_target(y - vy_, piece_y_),
                static_cast<float>(w * std::fabs(xs)), static_cast<float>(h * std::fabs(ys))};
  if (direct_ && xs > 0 && ys > 0 && blit_direct(sprite, f, colour, alpha, &src, dst)) return;
  SDL_Texture* t = sprite_for(*backend_, sprite, f, colour, alpha, 0);
  if (!t) return;
  int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(backend_->renderer(), t, &src, &dst, 0, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void Canvas::draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h,
                                   int colour, double alpha) {
  draw_held();
  note_reach(0, 0, 0, 0, false);
  if (sprite < 0 || sprite >= Assets::get().sprite_count()) return;
  const AssetRow& r = Assets::get().sprite_row(sprite);
  const int f = wrap_frame(r, frame);
  record(DrawCall::Sprite, r.name, x, y, f, w / r.width, h / r.height);
  if (recording_) calls_.back().right = x + w, calls_.back().bottom = y + h;
  if (tap_owner_ != 0 && alpha > 0) note_tap_area(x, y, w, h, 0, 0, 0);
  if (!raster_ || !backend_ || !backend_->renderer()) return;
  SDL_FRect dst{on_target(x - vx_, piece_x_), on_target(y - vy_, piece_y_), static_cast<float>(w),
                static_cast<float>(h)};
  if (direct_ && blit_direct(sprite, f, colour, alpha, nullptr, dst)) return;
  SDL_Texture* t = sprite_for(*backend_, sprite, f, colour, alpha, 0);
  if (!t) return;
  SDL_RenderCopyF(backend_->renderer(), t, nullptr, &dst);
}

bool Canvas::blit_direct(int sprite, int frame, int colour, double alpha, const SDL_Rect* src,
                         const SDL_FRect& dst) {
  const Backend::SpriteSurface from =
      backend_->sprite_surface(sprite, frame, sdl_colour(colour, alpha));
  SDL_Surface* target = backend_->surface();
  if (!from.s || !target) return false;
  // What the renderer holds is drawn first, so that the order of the calls stays.
  SDL_RenderFlush(backend_->renderer());
  SDL_Rect sr{0, 0, from.s->w, from.s->h};
  if (src && !SDL_IntersectRect(src, &sr, &sr)) return true;
  // The software renderer cuts a destination to whole pixels this way.
  SDL_Rect dr{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
              static_cast<int>(dst.h)};
  SDL_SetSurfaceColorMod(from.s, 255, 255, 255);
  SDL_SetSurfaceAlphaMod(from.s, 255);
  SDL_SetSurfaceBlendMode(from.s, from.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (sr.w == dr.w && sr.h == dr.h) {
    // Blended by the runs of pixels that show, as the blit blends them, where the picture and
    // the target hold straight ARGB pixels.
    if (sprite_runs_ && !from.opaque && from.s->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(from.s) &&
        !SDL_MUSTLOCK(target)) {
      const SDL_Color c = sdl_colour(colour, alpha);
      const uint32_t tint =
          uint32_t{c.r} | uint32_t{c.g} << 8 | uint32_t{c.b} << 16 | uint32_t{c.a} << 24;
      // A fade draws new tints in every frame: past this many the runs go.
      if (sprite_runs_->size() > 4096) sprite_runs_->clear();
      KnownRuns& runs = (*sprite_runs_)[{sprite, frame, tint}];
      const auto* pixels = static_cast<const uint32_t*>(from.s->pixels);
      if (!runs.known) {
        runs.runs = find_runs(pixels, from.s->pitch / 4, from.s->w, from.s->h);
        runs.known = true;
      }
      SDL_Rect clip, shown;
      SDL_GetClipRect(target, &clip);
      if (!SDL_IntersectRect(&dr, &clip, &shown)) return true;
      PixelTarget onto;
      onto.pixels = static_cast<uint32_t*>(target->pixels);
      onto.pitch = target->pitch / 4;
      onto.clip_x0 = shown.x, onto.clip_y0 = shown.y;
      onto.clip_x1 = shown.x + shown.w, onto.clip_y1 = shown.y + shown.h;
      blend_runs(onto, pixels, from.s->pitch / 4, runs.runs, dr.x - sr.x, dr.y - sr.y);
      return true;
    }
    SDL_BlitSurface(from.s, &sr, target, &dr);
    return true;
  }
  if (dr.w <= 0 || dr.h <= 0) return true;
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  const bool linear =
      quality && (std::strcmp(quality, "linear") == 0 || std::strcmp(quality, "1") == 0);
  const bool inside =
      dr.x >= 0 && dr.y >= 0 && dr.x + dr.w <= target->w && dr.y + dr.h <= target->h;
  if (inside && !linear) {
    SDL_BlitScaled(from.s, &sr, target, &dr);
    return true;
  }
  if (linear || !opaque_layer_) {
    // Scaled whole into a picture of its own, then blended, so that clipping does not change the
    // proportions: as the renderer draws it, which a layer read back is compared with.
    SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, dr.w, dr.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tmp) return false;
    SDL_SetSurfaceBlendMode(from.s, SDL_BLENDMODE_NONE);
    if (linear)
      SDL_SoftStretchLinear(from.s, &sr, tmp, nullptr);
    else
      SDL_BlitScaled(from.s, &sr, tmp, nullptr);
    SDL_SetSurfaceBlendMode(tmp, from.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(tmp, nullptr, target, &dr);
    SDL_FreeSurface(tmp);
    return true;
  }
  // Across the edge of an opaque layer's piece: what lies under it is taken into a picture of its
  // own size, the copy is scaled and blended onto that whole, as onto a target it lies wholly on,
  // and the part that shows goes back. Clipped, the scaling would step from the clipped corner
  // instead, and a picture crossing the edge of a layer's piece would come out unlike the whole
  // layer.
  SDL_Rect clip;
  SDL_GetClipRect(target, &clip);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&dr, &clip, &shown)) return true;
  SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, dr.w, dr.h, 32, target->format->format);
  if (!tmp) return false;
  const int bpp = target->format->BytesPerPixel;
  auto under = [&](int y) {
    return static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch +
           static_cast<size_t>(shown.x) * bpp;
  };
  auto own = [&](int y) {
    return static_cast<uint8_t*>(tmp->pixels) + static_cast<size_t>(y - dr.y) * tmp->pitch +
           static_cast<size_t>(shown.x - dr.x) * bpp;
  };
  const size_t row_bytes = static_cast<size_t>(shown.w) * bpp;
  SDL_LockSurface(target);
  for (int y = shown.y; y < shown.y + shown.h; ++y) std::memcpy(own(y), under(y), row_bytes);
  SDL_BlitScaled(from.s, &sr, tmp, nullptr);
  for (int y = shown.y; y < shown.y + shown.h; ++y) std::memcpy(under(y), own(y), row_bytes);
  SDL_UnlockSurface(target);
  SDL_FreeSurface(tmp);
  return true;
}

bool Canvas::copy_onto_surface(int sprite, int frame, SDL_Color tint, SDL_Texture* t,
                               const SDL_FRect& dst, bool mirror_x, bool mirror_y) {
  if (!backend_->software() || direct_ || copies_by_renderer_) return false;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  SDL_ScaleMode scaling = SDL_ScaleModeLinear;
  int sw = 0, sh = 0;
  // Only a copy with no colour or alpha of its own, blended or (opaque) copied, nearest scaled.
  if (SDL_GetTextureColorMod(t, &r, &g, &b) != 0 || SDL_GetTextureAlphaMod(t, &a) != 0 ||
      (r & g & b & a) != 255 || SDL_GetTextureBlendMode(t, &blend) != 0 ||
      (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) ||
      SDL_GetTextureScaleMode(t, &scaling) != 0 || scaling != SDL_ScaleModeNearest ||
      SDL_QueryTexture(t, nullptr, nullptr, &sw, &sh) != 0)
    return false;
  // The renderer cuts the destination to whole pixels this way.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y), dw = static_cast<int>(dst.w),
            dh = static_cast<int>(dst.h);
  const bool mirrored = mirror_x || mirror_y, scaled = dw != sw || dh != sh;
  const bool copied = blend == SDL_BLENDMODE_NONE;
  SDL_Surface* screen = backend_->surface();
  if (dw <= 0 || dh <= 0 || !screen || (copied && mirrored)) return false;
  PixelTarget onto;
  if (!surface_target(*backend_, onto)) return false;
  // Scaled and unmirrored, the renderer scales it straight onto the screen, where it lies wholly
  // on it, weighing the colour by the alpha first; across the screen's edge it scales it into a
  // picture of its own first (the size of the picture, when that is larger, so only a copy made
  // smaller is taken), and blends that as a copy of the picture itself.
  bool weighed = false;
  if (scaled && !mirrored) {
    const bool inside = x >= 0 && y >= 0 && x + dw <= screen->w && y + dh <= screen->h;
    if (inside) {
      // Cut by a clip, its steps would start elsewhere.
      if (x < onto.clip_x0 || y < onto.clip_y0 || x + dw > onto.clip_x1 || y + dh > onto.clip_y1)
        return false;
      weighed = !copied;
    } else if (copied || dw > sw || dh > sh) {
      return false;
    }
  }
  void* locked = nullptr;
  int pitch = 0;
  // The software renderer's texture is its pixels.
  if (SDL_LockTexture(t, nullptr, &locked, &pitch) != 0) return false;
  SDL_UnlockTexture(t);
  const auto* from = static_cast<const uint32_t*>(locked);
  const uint64_t shape = static_cast<uint64_t>(dw) | static_cast<uint64_t>(dh) << 16 |
                         static_cast<uint64_t>(sw) << 32 | static_cast<uint64_t>(sh) << 48;
  const uint32_t how =
      (mirror_x ? 1u : 0u) | (mirror_y ? 2u : 0u) | (weighed ? 4u : 0u) | (copied ? 8u : 0u);
  const uint32_t colour =
      uint32_t{tint.r} | uint32_t{tint.g} << 8 | uint32_t{tint.b} << 16 | uint32_t{tint.a} << 24;
  const auto key = std::make_tuple(sprite, frame, colour, shape ^ (uint64_t{how} << 60));
  auto it = kept_copies_.find(key);
  if (it == kept_copies_.end()) {
    KeptCopy k;
    const uint32_t* shown = from;
    int shown_pitch = pitch / 4;
    if (scaled || mirrored) {
      k.pixels = scaled_copy(from, pitch / 4, sw, sh, dw, dh, mirror_x, mirror_y);
      if (weighed) premultiply(k.pixels);
      shown = k.pixels.data(), shown_pitch = dw;
    }
    k.runs.runs = find_runs(shown, shown_pitch, dw, dh), k.runs.known = true;
    // A fade or a growing picture makes new copies in every frame: past this they all go.
    const size_t bytes = k.pixels.size() * 4 + k.runs.runs.size() * sizeof(PixelRun);
    if (kept_copy_bytes_ + bytes > kKeptCopyBytes) {
      draw_held();  // what is held may show a copy that goes
      kept_copies_.clear(), kept_copy_bytes_ = 0, ++kept_copies_cleared_;
    }
    kept_copy_bytes_ += bytes;
    it = kept_copies_.emplace(key, std::move(k)).first;
  }
  const KeptCopy& k = it->second;
  const uint32_t* shown = k.pixels.empty() ? from : k.pixels.data();
  const int shown_pitch = k.pixels.empty() ? pitch / 4 : dw;
  if (k.runs.runs.empty()) return true;
  // Held with the layers and the turned copies, to be drawn with them by bands of rows; a tinted
  // picture's copy may go while the frame makes others, and is drawn at once.
  if ((tint.r & tint.g & tint.b & tint.a) == 255 && hold_onto_surface()) {
    int64_t pixels = 0;
    for (const PixelRun& run : k.runs.runs) pixels += run.x1 - run.x0;
    Held h{false,
           0,
           shown,
           shown_pitch,
           &k.runs.runs,
           x,
           y,
           y + k.runs.runs.front().y,
           y + k.runs.runs.back().y + 1,
           pixels};
    h.weighed = weighed;
    held_.push_back(h);
    return true;
  }
  draw_held();
  if (weighed)
    blend_runs_premultiplied(onto, shown, shown_pitch, k.runs.runs, x, y);
  else
    blend_runs(onto, shown, shown_pitch, k.runs.runs, x, y);
  return true;
}

void Canvas::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  draw_rectangle_colour(x1, y1, x2, y2, colour_, alpha_, outline);
}

void Canvas::draw_rectangle_colour(double x1, double y1, double x2, double y2, int colour,
                                   double alpha, bool outline) {
  draw_held();
  if (recording_) {
    DrawCall d{DrawCall::Rect, "", x1, y1, 0, colour, alpha, x2 - x1, y2 - y1};
    d.left = std::min(x1, x2), d.right = std::max(x1, x2) + 1;
    d.top = std::min(y1, y2), d.bottom = std::max(y1, y2) + 1;
    calls_.push_back(std::move(d));
  }
  if (!raster_ || !backend_ || !backend_->renderer()) return;
  SDL_Color c = sdl_colour(colour, alpha);
  SDL_SetRenderDrawColor(backend_->renderer(), c.r, c.g, c.b, c.a);
  SDL_FRect r{
      on_target(std::min(x1, x2) - vx_, piece_x_), on_target(std::min(y1, y2) - vy_, piece_y_),
      static_cast<float>(std::fabs(x2 - x1) + 1), static_cast<float>(std::fabs(y2 - y1) + 1)};
  if (reach_) {
    // Cut to whole pixels as the renderer cuts a filled rectangle (an outline reaches no further).
    const int left = static_cast<int>(r.x), top = static_cast<int>(r.y);
    const int right = left + std::max(static_cast<int>(r.w), 1),
              bottom = top + std::max(static_cast<int>(r.h), 1);
    if (reach_->calls == 0 && !outline && c.a == 255 && left == reach_->x0 && top == reach_->y0 &&
        right == reach_->x1 && bottom == reach_->y1)
      reach_->filled = true;
    note_reach(left, top, right + (outline ? 1 : 0), bottom + (outline ? 1 : 0));
  }
  if (outline) {
    SDL_RenderDrawRectF(backend_->renderer(), &r);
    return;
  }
  // An opaque colour blended gives the colour itself: filled plainly it costs the software
  // renderer a fraction of the blend (a field piece's ground is such a rectangle), and filled
  // straight onto its surface less still (a name plate is two such rectangles).
  PixelTarget t;
  if (c.a == 255 && backend_->software() && surface_target(*backend_, t)) {
    // Cut to whole pixels as the renderer cuts a filled rectangle.
    const int left = static_cast<int>(r.x), top = static_cast<int>(r.y);
    const int x0 = std::max(t.clip_x0, left),
              x1 = std::min(t.clip_x1, left + std::max(static_cast<int>(r.w), 1));
    const int y0 = std::max(t.clip_y0, top),
              y1 = std::min(t.clip_y1, top + std::max(static_cast<int>(r.h), 1));
    const uint32_t px = 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    for (int y = y0; y < y1 && x0 < x1; ++y)
      std::fill_n(t.pixels + static_cast<int64_t>(y) * t.pitch + x0, x1 - x0, px);
    return;
  }
  // A graphics driver blends it, as the pictures (blend_for).
  const bool plain = c.a == 255 && backend_->software();
  if (plain) SDL_SetRenderDrawBlendMode(backend_->renderer(), SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(backend_->renderer(), &r);
  if (plain) SDL_SetRenderDrawBlendMode(backend_->renderer(), SDL_BLENDMODE_BLEND);
}

void Canvas::fill_geometry(const std::vector<std::pair<double, double>>& pts, SDL_Color c) {
  if (pts.size() < 3) return;
  SDL_Renderer* r = backend_->renderer();
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size());
  // The software renderer cuts each corner to a whole pixel, as it cuts a picture's place.
  for (auto& p : pts)
    v.push_back(SDL_Vertex{
        {on_target(p.first - vx_, piece_x_), on_target(p.second - vy_, piece_y_)}, c, {0, 0}});
  // Wholly off the target (a map's lanes beyond one of its pieces) it would still cost the
  // software renderer a scratch surface per triangle.
  if (target_w_ > 0 && target_h_ > 0) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& p : v)
      x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x),
      y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    if (x1 < -1 || y1 < -1 || x0 > target_w_ + 1 || y0 > target_h_ + 1) return;
  }
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Canvas::draw_line(double x1, double y1, double x2, double y2, double width) {
  draw_held();
  note_reach(0, 0, 0, 0, false);
  if (recording_) {
    DrawCall d{DrawCall::Line, "", x1, y1, 0, colour_, alpha_, x2, y2};
    d.left = std::min(x1, x2) - width / 2, d.right = std::max(x1, x2) + width / 2;
    d.top = std::min(y1, y2) - width / 2, d.bottom = std::max(y1, y2) + width / 2;
    calls_.push_back(std::move(d));
  }
  if (!raster_ || !backend_ || !backend_->renderer()) return;
  SDL_Color c = sdl_colour(colour_, alpha_);
  if (width <= 1) {
    SDL_SetRenderDrawColor(backend_->renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(backend_->renderer(), on_target(x1 - vx_, piece_x_),
                        on_target(y1 - vy_, piece_y_), on_target(x2 - vx_, piece_x_),
                        on_target(y2 - vy_, piece_y_));
    return;
  }
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len < 1e-9) return;
  double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  fill_geometry({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}},
                c);
}

void Canvas::draw_circle(double x, double y, double r, bool outline) {
  std::vector<std::pair<double, double>> pts;
  int n = std::clamp(static_cast<int>(r), 12, 64);
  for (int i = 0; i < n; ++i)
    pts.emplace_back(x + r * std::cos(2 * kPi * i / n), y + r * std::sin(2 * kPi * i / n));
  if (!outline) {
    draw_polygon(pts);
    return;
  }
  for (int i = 0; i < n; ++i)
    draw_line(pts[i].first, pts[i].second, pts[(i + 1) % n].first, pts[(i + 1) % n].second);
}

void Canvas::draw_polygon(const std::vector<std::pair<double, double>>& pts) {
  draw_held();
  note_reach(0, 0, 0, 0, false);
  if (recording_ && !pts.empty()) {
    DrawCall d{DrawCall::Polygon, "", pts[0].first, pts[0].second, 0, colour_, alpha_, 1, 1};
    d.left = d.right = pts[0].first, d.top = d.bottom = pts[0].second;
    for (auto [px, py] : pts) {
      d.left = std::min(d.left, px), d.right = std::max(d.right, px);
      d.top = std::min(d.top, py), d.bottom = std::max(d.bottom, py);
    }
    calls_.push_back(std::move(d));
  }
  if (!raster_ || !backend_ || !backend_->renderer()) return;
  fill_geometry(pts, sdl_colour(colour_, alpha_));
}

void Canvas::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  draw_polygon({{x1, y1}, {x2, y2}, {x3, y3}});
}

std::vector<std::string> Canvas::split_lines(std::string_view s) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch == '#' || ch == '\n') {
      lines.emplace_back();
    } else if (ch == '\r') {
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

double Canvas::text_width(std::string_view s) const {
  TTF_Font* f = game_font(font_);
  double w = 0;
  for (auto& line : split_lines(s)) {
    int lw = 0, lh = 0;
    if (f && !line.empty()) {
      // Measured once: the plates and badges of a field ask for the same names every frame.
      if (widths_.size() > 4000) widths_.clear();
      auto [it, fresh] = widths_.try_emplace({font_, line}, 0);
      if (fresh) {
        std::lock_guard<std::recursive_mutex> lock(font_lock());
        TTF_SizeUTF8(f, line.c_str(), &it->second, &lh);
      }
      lw = it->second;
    } else if (!f) {
      lw = static_cast<int>(line.size() * game_font_size(font_) * 0.55);
    }
    w = std::max(w, static_cast<double>(lw));
  }
  return w;
}

double Canvas::text_height(std::string_view s) const {
  TTF_Font* f = game_font(font_);
  int lh = f ? TTF_FontLineSkip(f) : game_font_size(font_);
  return static_cast<double>(lh) * split_lines(s).size();
}

void Canvas::draw_text(double x, double y, std::string_view s) {
  draw_text_ext(x, y, s, -1, -1, 1, 1, 0);
}

void Canvas::draw_text_transformed(double x, double y, std::string_view s, double xs, double ys,
                                   double angle) {
  draw_text_ext(x, y, s, -1, -1, xs, ys, angle);
}

void Canvas::draw_text_ext(double x, double y, std::string_view s, double sep, double max_w,
                           double xs, double ys, double angle) {
  draw_held();
  TTF_Font* f = game_font(font_);
  std::vector<std::string> lines = split_lines(s);
  if (max_w > 0 && f) {  // wrap at spaces
    std::vector<std::string> wrapped;
    for (auto& line : lines) {
      std::string cur;
      size_t i = 0;
      while (i <= line.size()) {
        size_t j = line.find(' ', i);
        if (j == std::string::npos) j = line.size();
        std::string word = line.substr(i, j - i);
        std::string trial = cur.empty() ? word : cur + " " + word;
        int tw = 0, th = 0;
        {
          std::lock_guard<std::recursive_mutex> lock(font_lock());
          TTF_SizeUTF8(f, trial.c_str(), &tw, &th);
        }
        if (tw > max_w && !cur.empty()) {
          wrapped.push_back(cur);
          cur = word;
        } else {
          cur = trial;
        }
        i = j + 1;
      }
      wrapped.push_back(cur);
    }
    lines = std::move(wrapped);
  }
  const double lh = sep > 0 ? sep : f ? TTF_FontLineSkip(f) : game_font_size(font_);
  const double total = lh * lines.size();
  const double oy0 = valign_ == fa_middle ? -total / 2 : valign_ == fa_bottom ? -total : 0;
  if (recording_) {
    DrawCall d{DrawCall::Text, std::string(s), x,  y, static_cast<int>(font_),
               colour_,        alpha_,         xs, ys};
    d.halign = halign_;
    d.valign = valign_;
    // The lines' runs as drawn below, each as wide as its run; from the top of the highest
    // glyph to the foot of the lowest, as the letters' ink reaches.
    double ink_top = 0, ink_bottom = f ? TTF_FontHeight(f) : game_font_size(font_);
    if (f) {
      std::lock_guard<std::recursive_mutex> lock(font_lock());
      const int ascent = TTF_FontAscent(f);
      int top = ascent, bottom = ascent;
      for (auto& line : lines)
        for (const uint32_t ch : utf8_codepoints(line)) {
          int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
          if (ch == ' ' || TTF_GlyphMetrics32(f, ch, &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
          top = std::min(top, ascent - maxy), bottom = std::max(bottom, ascent - miny);
        }
      ink_top = top, ink_bottom = bottom;
    }
    double w = 0;
    for (auto& line : lines) w = std::max(w, text_width(line));
    const double ox = halign_ == fa_center ? -w / 2 : halign_ == fa_right ? -w : 0;
    const double ax = std::fabs(xs), ay = std::fabs(ys);
    turned_bounds(d, x + ox * ax, y + (oy0 + ink_top) * ay, w * ax,
                  (lh * (lines.size() - 1) + ink_bottom - ink_top) * ay, x, y, angle);
    calls_.push_back(std::move(d));
  }
  if (!raster_ || !backend_ || !backend_->renderer() || !f || alpha_ <= 0) return;
  SDL_Color c = sdl_colour(colour_, alpha_);
  double rad = angle * kPi / 180.0, ca = std::cos(rad), sa = std::sin(rad);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const Backend::TextRun& run = backend_->text_run(font_, lines[i]);
    if (!run.tex) continue;
    double ox = halign_ == fa_center ? -run.w / 2.0 : halign_ == fa_right ? -run.w : 0;
    double oy = oy0 + lh * i;
    // As with sprites, the software renderer draws a copy with the tint folded in.
    SDL_Texture* tex = run.tex;
    if (backend_->software() && (c.r & c.g & c.b & c.a) != 255)
      if (SDL_Texture* t = backend_->tinted_text(font_, lines[i], c)) tex = t;
    SDL_SetTextureColorMod(tex, tex == run.tex ? c.r : 255, tex == run.tex ? c.g : 255,
                           tex == run.tex ? c.b : 255);
    SDL_SetTextureAlphaMod(tex, tex == run.tex ? c.a : 255);
    double ax = std::fabs(xs), ay = std::fabs(ys);
    // The anchor stays put; offsets are scaled and then turned around it.
    double px = ox * ax, py = oy * ay;
    double rx = px * ca + py * sa, ry = -px * sa + py * ca;
    SDL_FRect dst{on_target(x - vx_ + rx, piece_x_), on_target(y - vy_ + ry, piece_y_),
                  static_cast<float>(run.w * ax), static_cast<float>(run.h * ay)};
    if (reach_) {
      Backend::TexturePixels ink;
      note_text_reach(backend_->text_pixels(run.tex, run, ink) ? ink.runs : nullptr, dst, xs, ys,
                      angle);
    }
    // Copied whole and plainly, a run is blended straight onto the software renderer's surface
    // by the runs of its pixels that show, as the renderer blends it.
    Backend::TexturePixels from;
    PixelTarget onto;
    if (ax == 1 && ay == 1 && xs > 0 && ys > 0 && std::fmod(angle, 360) == 0 &&
        (tex != run.tex || (c.r & c.g & c.b & c.a) == 255) &&
        backend_->text_pixels(tex, run, from) && surface_target(*backend_, onto)) {
      blend_runs(onto, from.pixels, from.pitch, from.runs->runs, static_cast<int>(dst.x),
                 static_cast<int>(dst.y));
      continue;
    }
    SDL_FPoint centre{0, 0};
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(backend_->renderer(), tex, nullptr, &dst, -angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void Canvas::note_text_reach(const KnownRuns* ink, const SDL_FRect& dst, double xs, double ys,
                             double angle) {
  if (!ink || xs <= 0 || ys <= 0 || std::fmod(angle, 360) != 0) {
    note_reach(0, 0, 0, 0, false);
    return;
  }
  // The ink: the pixels of the run that are not clear (a tinted copy's are among them), a pixel
  // more around where it is scaled.
  const std::vector<PixelRun>& runs = ink->runs;
  if (runs.empty()) return;
  int ix0 = std::numeric_limits<int>::max(), ix1 = 0;
  for (const PixelRun& r : runs) ix0 = std::min<int>(ix0, r.x0), ix1 = std::max<int>(ix1, r.x1);
  const int iy0 = runs.front().y, iy1 = runs.back().y + 1;
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  if (xs == 1 && ys == 1) {
    note_reach(x + ix0, y + iy0, x + ix1, y + iy1);
    return;
  }
  note_reach(x + static_cast<int>(std::floor(ix0 * xs)) - 1,
             y + static_cast<int>(std::floor(iy0 * ys)) - 1,
             x + static_cast<int>(std::ceil(ix1 * xs)) + 1,
             y + static_cast<int>(std::ceil(iy1 * ys)) + 1);
}

void Canvas::kept_patch(uint64_t key, uint64_t version, double x1, double y1, double x2, double y2,
                        const std::function<void()>& paint) {
  PixelTarget t;
  if (!raster_ || recording_ || reach_ || direct_ || copies_by_renderer_ || !backend_ ||
      !backend_->renderer() || !backend_->software() || !surface_target(*backend_, t)) {
    paint();
    return;
  }
  // The rectangle as its fill cuts it to whole pixels. Wholly on the screen, each drawing in it
  // lands where it lands from the corner at the same fraction of a pixel, wherever that is.
  const double fx = x1 - vx_, fy = y1 - vy_;
  const int left = static_cast<int>(on_target(fx, piece_x_)),
            top = static_cast<int>(on_target(fy, piece_y_));
  const int w = std::max(static_cast<int>(static_cast<float>(x2 - x1 + 1)), 1),
            h = std::max(static_cast<int>(static_cast<float>(y2 - y1 + 1)), 1);
  if (fx < 0 || fy < 0 || x2 < x1 || y2 < y1 || left < t.clip_x0 || top < t.clip_y0 ||
      left + w > t.clip_x1 || top + h > t.clip_y1) {
    paint();
    return;
  }
  const State before = state();
  uint64_t v = version;
  for (const double d :
       {fx - std::floor(fx), fy - std::floor(fy), double(before.colour), before.alpha,
        double(before.font), double(before.halign), double(before.valign)})
    v = (v ^ std::hash<double>{}(d)) * 1099511628211ull;
  v |= 1;  // never the version of a patch not kept
  if (patches_.size() > 1000) patches_.clear();
  Patch& p = patches_[key];
  draw_held();
  if (p.version == v && p.w == w && p.h == h) {
    for (int row = 0; row < h; ++row)
      std::memcpy(t.pixels + static_cast<int64_t>(top + row) * t.pitch + left,
                  p.pixels.data() + static_cast<size_t>(row) * w, static_cast<size_t>(w) * 4);
    set_state(p.after);
    return;
  }
  Reach reach{left, top, left + w, top + h};
  reach_ = &reach;
  paint();
  reach_ = nullptr;
  p.version = 0;
  // Kept only when all it drew is known to lie in it, over its own opaque fill.
  if (!reach.filled || !reach.inside || !surface_target(*backend_, t)) return;
  draw_held();
  p.pixels.resize(static_cast<size_t>(w) * h);
  for (int row = 0; row < h; ++row)
    std::memcpy(p.pixels.data() + static_cast<size_t>(row) * w,
                t.pixels + static_cast<int64_t>(top + row) * t.pitch + left,
                static_cast<size_t>(w) * 4);
  p.version = v, p.w = w, p.h = h, p.after = state();
}

bool Canvas::hold_onto_surface() {
  if (!held_.empty()) return true;
  clear_if_asked();
  return surface_target(*backend_, held_target_);
}

bool Canvas::show_by_runs(SDL_Texture* shown, int w, int h, KnownRuns& runs, const SDL_FRect& dst) {
  // An opaque one is copied row by row, as the renderer copies it (without its streaming stores,
  // which leave the screen out of the cache just before everything else is blended onto it).
  if (!backend_->software() || !shown || dst.w != w || dst.h != h || !hold_onto_surface())
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  // The software renderer's texture is its pixels: they stay where they are until the layer is
  // painted again, which draws what is held first.
  if (SDL_LockTexture(shown, nullptr, &pixels, &pitch) != 0) return false;
  SDL_UnlockTexture(shown);
  const auto* from = static_cast<const uint32_t*>(pixels);
  if (!runs.known) {
    // An opaque one is copied whole, whatever its alpha says: blended over opaque ground, a
    // layer's pixels may hold 254, which the renderer's copy takes as it is.
    if (backend_->opaque(shown)) {
      runs.runs.clear();
      for (int row = 0; row < h; ++row)
        runs.runs.push_back({static_cast<uint16_t>(row), 0, static_cast<uint16_t>(w), true});
    } else {
      runs.runs = find_runs(from, pitch / 4, w, h);
    }
    runs.known = true;
    runs.pixels = 0;
    for (const PixelRun& r : runs.runs) runs.pixels += r.x1 - r.x0;
  }
  if (runs.runs.empty()) return true;
  // The renderer cuts the destination to whole pixels this way.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  held_.push_back({false, 0, from, pitch / 4, &runs.runs, x, y, y + runs.runs.front().y,
                   y + runs.runs.back().y + 1, runs.pixels});
  return true;
}

void Canvas::cached_layer(uint64_t key, uint64_t version, double x, double y, int w, int h,
                          const std::function<void()>& paint, bool opaque) {
  // What is held is drawn first wherever the renderer draws or a layer is painted, so that the
  // order of the calls stays; a layer shown by its runs joins it.
  const State before = state();
  auto restore = [&] { set_state(before); };
  SDL_Renderer* r = raster_ && backend_ ? backend_->renderer() : nullptr;
  if (!r || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
    paint();
    restore();
    return;
  }
  // On a graphics card every layer is painted on a helper canvas too: painting into a render
  // target there, or reading one back, waits for all the drawing queued before it.
  if ((apart_ || !backend_->software()) && !on_renderer_) {
    draw_held();  // what the layer paints is held for the helper's surface
    auto onto_helper = [&](Canvas& k) {
      if (&k == this) {  // recorded only
        paint();
        return;
      }
      // The layer's calls go to this canvas, which draws onto the helper's surface meanwhile.
      Backend* own = backend_;
      const double vx = vx_, vy = vy_;
      const int tw = target_w_, th = target_h_;
      const bool direct = direct_;
      backend_ = k.backend_, vx_ = k.vx_, vy_ = k.vy_, target_w_ = k.target_w_,
      target_h_ = k.target_h_, direct_ = true;
      paint();
      draw_held();  // onto the helper's surface, before its pixels are read
      backend_ = own, vx_ = vx, vy_ = vy, target_w_ = tw, target_h_ = th, direct_ = direct;
      restore();
    };
    cached_layers({{key, version, x, y, w, h, opaque, onto_helper}});
    restore();
    return;
  }
  if (recording_) {  // the calls are recorded as drawn; the pixels come from the layer
    const bool raster = std::exchange(raster_, false);
    paint();
    raster_ = raster;
    restore();
  }
  const double ox = std::floor(x), oy = std::floor(y);
  // Wholly outside the view nothing of it shows: it is painted when it comes into view.
  if (off_target(ox - vx_, oy - vy_, w, h, 0, 0, 0)) return;
  version = layer_version(version, x, y, opaque);
  Backend::Layer& l = backend_->layer(key);
  SDL_Texture* screen = SDL_GetRenderTarget(r);
  SDL_Texture*& kept = opaque ? l.target : l.shown;
  const bool repaint = !kept || l.version != version || l.w != w || l.h != h;
  if (repaint) {
    draw_held();
    auto drop = [&](SDL_Texture*& t) {
      if (t) backend_->set_opaque(t, false), SDL_DestroyTexture(t);
      t = nullptr;
    };
    if (l.w != w || l.h != h) drop(l.target), drop(l.shown);
    drop(opaque ? l.shown : l.target);  // a layer that stopped or started being opaque
    l.w = w, l.h = h;
    // An opaque layer is painted into the texture it is shown from. Any other is painted into a
    // scratch texture its size shares with every such layer, and read back into its own, so that
    // a dozen pieces of fog cost one painting texture rather than a dozen.
    // Read back into a texture locked for it: a graphics card's layer textures take their
    // pixels otherwise (cached_layers), so one is made here.
    if (!kept && opaque)
      kept = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    else if (!kept && backend_->software())
      kept = backend_->layer_texture(w, h);
    else if (!kept && (kept = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, w, h)))
      SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    SDL_Texture* into = opaque ? l.target : backend_->scratch_target(w, h);
    if (!kept || !into || SDL_SetRenderTarget(r, into) != 0) {
      paint();  // no layers on this renderer: drawn as it is
      restore();
      return;
    }
    // An opaque layer covers all it holds: nothing shows through, so nothing is cleared, and it
    // is shown from the texture it was painted into instead of being read back.
    if (!opaque) {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
      SDL_RenderClear(r);
    }
    const double vx = vx_, vy = vy_;
    const int tw = target_w_, th = target_h_;
    const bool rec = recording_;
    vx_ = ox, vy_ = oy, recording_ = false, target_w_ = w, target_h_ = h;
    backend_->set_painting_layer(true);
    paint();
    backend_->set_painting_layer(false);
    vx_ = vx, vy_ = vy, recording_ = rec, target_w_ = tw, target_h_ = th;
    restore();
    if (opaque) {
      SDL_SetRenderTarget(r, screen);
      backend_->set_opaque(l.target, true);
      l.version = version;
      ++layers_painted_;
    }
  }
  if (opaque) {
    // Covering the whole screen as the frame's first drawing, it leaves nothing of the clearing
    // or the room's background to be seen: neither is drawn.
    const SDL_Rect cover{static_cast<int>(static_cast<float>(ox - vx_)),
                         static_cast<int>(static_cast<float>(oy - vy_)), w, h};
    if (clear_asked_ && covers_screen(1, [&](size_t, SDL_Rect& out) {
          out = cover;
          return true;
        }))
      clear_asked_ = false, background_ = -1;
    draw_held();
    blend_for(*backend_, l.target, 1, 0);
    SDL_FRect dst{static_cast<float>(ox - vx_), static_cast<float>(oy - vy_), static_cast<float>(w),
                  static_cast<float>(h)};
    SDL_RenderCopyF(r, l.target, nullptr, &dst);
    return;
  }
  if (repaint) {
    void* pixels = nullptr;
    int pitch = 0;
    bool read = SDL_LockTexture(l.shown, nullptr, &pixels, &pitch) == 0;
    if (read) {
      read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
      bool all_opaque = true;
      for (int row = 0; read && row < h; ++row)
        all_opaque &= unmultiply_row(
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + row * pitch), w);
      SDL_UnlockTexture(l.shown);
      backend_->set_opaque(l.shown, read && all_opaque);
    }
    SDL_SetRenderTarget(r, screen);
    if (!read) {
      paint();
      restore();
      return;
    }
    l.version = version;
    l.runs.known = false;
    ++layers_painted_;
  }
  tint(l.shown, c_white, 1);
  blend_for(*backend_, l.shown, 1, 0);
  SDL_FRect dst{static_cast<float>(ox - vx_), static_cast<float>(oy - vy_), static_cast<float>(w),
                static_cast<float>(h)};
  if (!show_by_runs(l.shown, w, h, l.runs, dst)) {
    draw_held();
    SDL_RenderCopyF(r, l.shown, nullptr, &dst);
  }
}

bool Canvas::covers_screen(size_t n, const std::function<bool(size_t, SDL_Rect&)>& opaque_rect) {
  PixelTarget t;
  if (!backend_->software() || !surface_target(*backend_, t) || t.clip_x0 != 0 || t.clip_y0 != 0 ||
      t.clip_x1 != backend_->surface()->w || t.clip_y1 != backend_->surface()->h)
    return false;
  std::vector<SDL_Rect> rects;
  for (size_t i = 0; i < n; ++i) {
    SDL_Rect r;
    if (opaque_rect(i, r) && r.w > 0 && r.h > 0) rects.push_back(r);
  }
  // Between each two edges of the rectangles, the rows are covered when the rectangles across
  // them cover the width, one running on from where another ends.
  std::vector<int> edges{0, t.clip_y1};
  for (const SDL_Rect& r : rects) edges.push_back(r.y), edges.push_back(r.y + r.h);
  std::sort(edges.begin(), edges.end());
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const int y0 = edges[e], y1 = edges[e + 1];
    if (y1 <= 0 || y0 >= t.clip_y1 || y0 == y1) continue;
    std::vector<std::pair<int, int>> across;
    for (const SDL_Rect& r : rects)
      if (r.y <= y0 && r.y + r.h >= y1) across.push_back({r.x, r.x + r.w});
    std::sort(across.begin(), across.end());
    int reach = 0;
    for (const auto& [a, b] : across)
      if (a <= reach) reach = std::max(reach, b);
    if (reach < t.clip_x1) return false;
  }
  return true;
}

void Canvas::paint_as_layer(const Layer& l, SpriteRuns* runs) {
  direct_ = true;
  // Only onto an opaque layer: the blend by runs gives the colours the blit gives, not its
  // alpha, which a layer read back keeps.
  sprite_runs_ = l.opaque ? runs : nullptr;
  opaque_layer_ = l.opaque;
  vx_ = std::floor(l.x), vy_ = std::floor(l.y), target_w_ = l.w, target_h_ = l.h;
  piece_x_ = l.piece_x, piece_y_ = l.piece_y;
}

LayerThreads& Canvas::painters() {
  if (!painters_) {
    // Asked once: each asking reads the system's list of processors from a file.
    static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    painters_ = std::make_unique<LayerThreads>(std::min<size_t>(cores, kLayerThreads));
  }
  return *painters_;
}

void Canvas::cached_layers(const std::vector<Layer>& layers) {
  SDL_Renderer* r = raster_ && backend_ ? backend_->renderer() : nullptr;
  bool recorded = false;
  auto whole = [](const Layer& l, Canvas& c) {
    if (l.below) {
      const State before = c.state();
      l.below(c);
      c.set_state(before);
    }
    l.paint(c);
  };
  auto one_by_one = [&](const Layer& l) {
    const bool rec = recording_;
    recording_ = rec && !recorded;
    on_renderer_ = true;  // what could not be painted apart is painted here
    cached_layer(
        l.key, l.version, l.x, l.y, l.w, l.h, [&] { whole(l, *this); }, l.opaque);
    on_renderer_ = false;
    recording_ = rec;
  };
  // A frame that does not rasterise paints them where they are; those painted ahead are
  // painted where they are shown.
  if (!r) {
    for (const Layer& l : layers)
      if (l.draw) one_by_one(l);
    return;
  }
  if (recording_) {  // the calls are recorded as drawn; the pixels come from the layers
    const State before = state();
    const bool raster = std::exchange(raster_, false);
    for (const Layer& l : layers) {
      if (!l.draw) continue;  // recorded when it is drawn
      whole(l, *this);
      set_state(before);
    }
    raster_ = raster;
    recorded = true;
  }
  struct Job {
    const Layer* in;
    double ox, oy;
    uint64_t version;
    bool repaint;
    Backend::Layer* kept = nullptr;
    uint64_t below_version = 0;
    bool below_kept = false;  // the lower part is taken as it was painted
    // Software renderer: the layer's texture, locked for the painting. A graphics card's
    // texture takes its pixels straight from the helper canvas that painted them (locked, it
    // would keep a copy of them beside the card's for as long as it lives).
    uint32_t* pixels = nullptr;
    int pitch = 0;       // in pixels
    bool as_is = false;  // too large for a texture of its own: painted as it is drawn
    bool all_opaque = false, painted = false;
  };
  if (ahead_) ahead_->wait();
  std::vector<Job> jobs;
  jobs.reserve(layers.size());
  for (const Layer& l : layers) {
    if (l.w <= 0 || l.h <= 0 || l.w > 4096 || l.h > 4096) {
      jobs.push_back({&l, 0, 0, 0, false});
      jobs.back().as_is = true;
      continue;
    }
    const double ox = std::floor(l.x), oy = std::floor(l.y);
    if (off_target(ox - vx_, oy - vy_, l.w, l.h, 0, 0, 0)) continue;
    const uint64_t version = layer_version(l.version, l.x, l.y, l.opaque);
    Backend::Layer& kept = backend_->layer(l.key);
    const bool repaint = !kept.shown || kept.version != version || kept.w != l.w || kept.h != l.h;
    const uint64_t below_version = layer_version(l.below_version, l.x, l.y, l.opaque);
    const bool below_kept = l.below && kept.below && kept.below_version == below_version &&
                            kept.below_w == l.w && kept.below_h == l.h;
    jobs.push_back({&l, ox, oy, version, repaint, &kept, below_version, below_kept});
  }
  // Each piece on a software canvas of its own, with this canvas's drawing state.
  auto paint_apart = [&](Job& j, Backend* b, SpriteRuns* runs) {
    const Layer& l = *j.in;
    if (!b) return;
    SDL_Surface* s = b->surface();
    // Painted ahead of the frame: taken as it came out, where the painting below would leave it.
    if (take_ahead(l, j.pixels ? j.pixels : static_cast<uint32_t*>(s->pixels),
                   j.pixels ? j.pitch : s->pitch / 4, j.all_opaque)) {
      j.painted = true;
      return;
    }
    // What the last piece painted there is cleared away unless this one covers it.
    if (!l.opaque)
      for (int row = 0; row < l.h; ++row)
        std::memset(static_cast<uint8_t*>(s->pixels) + row * s->pitch, 0, l.w * 4u);
    Canvas c(b);
    c.paint_as_layer(l, runs);
    c.set_state(state());
    if (l.below) {
      uint32_t* below = j.kept->below.get();  // none when memory ran out: painted, not kept
      const size_t row_bytes = l.w * 4u;
      auto row = [&](int y) { return static_cast<uint8_t*>(s->pixels) + y * s->pitch; };
      if (j.below_kept) {
        for (int y = 0; y < l.h; ++y) std::memcpy(row(y), &below[size_t(y) * l.w], row_bytes);
      } else {
        l.below(c);
        c.set_state(state());
        if (below) {
          c.draw_held();
          SDL_RenderFlush(b->renderer());
          for (int y = 0; y < l.h; ++y) std::memcpy(&below[size_t(y) * l.w], row(y), row_bytes);
          j.kept->below_version = j.below_version;
        }
      }
    }
    l.paint(c);
    c.draw_held();
    SDL_RenderFlush(b->renderer());
    bool all_opaque = true;
    for (int row = 0; row < l.h; ++row) {
      auto* from = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + row * s->pitch);
      uint32_t* p = j.pixels ? j.pixels + static_cast<size_t>(row) * j.pitch : from;
      if (j.pixels) std::memcpy(p, from, l.w * 4u);
      if (!l.opaque) all_opaque &= unmultiply_row(p, l.w);
    }
    j.all_opaque = l.opaque || all_opaque;
    j.painted = true;
  };
  // A graphics card's texture takes a piece's pixels from the canvas that painted them, on this
  // thread, before that canvas paints its next piece.
  auto upload = [&](Job& j, Backend* b) {
    SDL_Surface* s = b->surface();
    if (SDL_UpdateTexture(j.kept->shown, nullptr, s->pixels, s->pitch) != 0) j.painted = false;
  };
  // Each piece is painted straight into its texture, locked here (on a graphics card on its
  // helper canvas, taken from there into the texture): new pieces take a texture left by an earlier
  // room where there is one. A graphics driver may wait for the frames that still draw a texture
  // before it takes new pixels into it, so there a new one is made each time.
  auto drop = [&](SDL_Texture*& t) {
    if (t) backend_->set_opaque(t, false), SDL_DestroyTexture(t);
    t = nullptr;
  };
  // Opaque pieces that cover the whole screen, the frame's first drawing, leave nothing of its
  // clearing to be seen: it is not done.
  if (clear_asked_ && covers_screen(jobs.size(), [&](size_t i, SDL_Rect& r) {
        const Job& j = jobs[i];
        const Layer& l = *j.in;
        if (!l.draw || j.as_is) return false;
        if (!l.opaque && (j.repaint || !j.kept->shown || !backend_->opaque(j.kept->shown)))
          return false;
        // Where it is shown (below).
        r = {static_cast<int>(landing(j.ox - vx_, l.piece_x)),
             static_cast<int>(landing(j.oy - vy_, l.piece_y)), l.w, l.h};
        return true;
      }))
    clear_asked_ = false, background_ = -1;
  // A piece painted again may be one whose pixels are held.
  for (const Job& j : jobs)
    if (j.repaint) draw_held();
  std::vector<Job*> todo;
  for (Job& j : jobs) {
    if (!j.repaint) continue;
    const Layer& l = *j.in;
    Backend::Layer& kept = backend_->layer(l.key);
    drop(kept.target);  // painted on this renderer before: these pieces are shown from `shown`
    if (kept.w != l.w || kept.h != l.h || !backend_->software()) drop(kept.shown);
    if (!kept.shown) kept.shown = backend_->layer_texture(l.w, l.h);
    if (!kept.shown) continue;
    if (backend_->software()) {
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(kept.shown, nullptr, &pixels, &pitch) != 0) continue;
      j.pixels = static_cast<uint32_t*>(pixels), j.pitch = pitch / 4;
    }
    if (l.below && !j.below_kept && (!kept.below || kept.below_w != l.w || kept.below_h != l.h)) {
      kept.below.reset(new (std::nothrow) uint32_t[static_cast<size_t>(l.w) * l.h]);
      kept.below_w = l.w, kept.below_h = l.h, kept.below_version = 0;
    }
    todo.push_back(&j);
  }
  // Asked once: each asking reads the system's list of processors from a file.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::min<size_t>({todo.size(), size_t{cores}, kLayerThreads});
  // The canvases are made here, on this thread, the largest piece deciding their size.
  int most_w = 0, most_h = 0;
  for (const Job* j : todo)
    most_w = std::max(most_w, j->in->w), most_h = std::max(most_h, j->in->h);
  std::vector<Backend*> helpers(threads);
  if (painters_runs_.size() < threads) painters_runs_.resize(threads);
  for (size_t t = 0; t < threads; ++t) helpers[t] = backend_->helper(t, most_w, most_h);
  std::atomic<size_t> next{0};
  if (backend_->software() || threads < 2) {
    // Into locked textures, or one canvas: this thread paints too.
    auto work = [&](size_t t) {
      Backend* b = helpers[t];
      for (size_t i; (i = next++) < todo.size();) {
        paint_apart(*todo[i], b, &painters_runs_[t]);
        if (b && todo[i]->painted && !todo[i]->pixels) upload(*todo[i], b);
      }
    };
    const std::function<void(size_t)> apart = [&](size_t t) { work(t + 1); };
    if (threads > 1) painters().start(threads - 1, apart);
    if (threads > 0) work(0);
    if (threads > 1) painters().finish();
  } else {
    // The painting threads hand each piece over as it is painted and wait until this thread
    // has taken its pixels into the texture, so that the uploads go on beside the painting
    // and no piece's pixels are copied anywhere else on the way.
    std::mutex mu;
    std::condition_variable handed, taken;
    std::vector<std::pair<Job*, size_t>> ready;  // the piece and its canvas
    std::vector<char> waiting(threads, 0);
    size_t finished = 0;
    auto work = [&](size_t t) {
      Backend* b = helpers[t];
      for (size_t i; (i = next++) < todo.size();) {
        paint_apart(*todo[i], b, &painters_runs_[t]);
        if (!todo[i]->painted) continue;
        std::unique_lock<std::mutex> lock(mu);
        ready.emplace_back(todo[i], t);
        waiting[t] = 1;
        handed.notify_one();
        taken.wait(lock, [&] { return !waiting[t]; });
      }
      std::lock_guard<std::mutex> lock(mu);
      ++finished;
      handed.notify_one();
    };
    const std::function<void(size_t)> apart = work;
    painters().start(threads, apart);
    for (;;) {
      std::unique_lock<std::mutex> lock(mu);
      handed.wait(lock, [&] { return !ready.empty() || finished == threads; });
      if (ready.empty()) break;
      const auto [j, t] = ready.back();
      ready.pop_back();
      lock.unlock();
      upload(*j, helpers[t]);
      lock.lock();
      waiting[t] = 0;
      taken.notify_all();
    }
    painters().finish();
  }
  for (Job& j : jobs) {
    const Layer& l = *j.in;
    if (j.as_is) {
      if (l.draw) one_by_one(l);
      continue;
    }
    Backend::Layer& kept = backend_->layer(l.key);
    if (j.repaint) {
      if (j.pixels) SDL_UnlockTexture(kept.shown);
      if (!j.painted) {  // no canvas or texture for it: painted on this renderer
        drop(kept.shown);
        if (l.draw) one_by_one(l);
        continue;
      }
      backend_->set_opaque(kept.shown, j.all_opaque);
      kept.w = l.w, kept.h = l.h, kept.version = j.version;
      kept.runs.known = false;
      ++layers_painted_;
    }
    if (!l.draw) continue;
    tint(kept.shown, c_white, 1);
    blend_for(*backend_, kept.shown, 1, 0);
    // At a view between pixels the pieces of a layer land where the whole layer would: each cut
    // towards zero on its own, those starting left of the screen's edge would land a pixel right
    // of those starting on it, and the pieces of a field would overlap by a pixel.
    SDL_FRect dst{landing(j.ox - vx_, l.piece_x), landing(j.oy - vy_, l.piece_y),
                  static_cast<float>(l.w), static_cast<float>(l.h)};
    if (!show_by_runs(kept.shown, l.w, l.h, kept.runs, dst)) {
      draw_held();  // what is held is drawn first, so that the order of the calls stays
      SDL_RenderCopyF(r, kept.shown, nullptr, &dst);
    }
  }
}

// Threads kept to draw bands of rows: run(n, job) runs job(k) for every band k below n, each
// band taken by whichever thread is free first, the asking thread among them, and returns when
// every band is done. On a busy machine a helper may wake late: the asking thread then draws the
// bands it has not taken, instead of waiting for it.
class RowBands {
 public:
  explicit RowBands(size_t helpers) {
    for (size_t k = 0; k < helpers; ++k) threads_.emplace_back([this] { serve(); });
  }
  ~RowBands() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  size_t threads() const { return threads_.size() + 1; }
  void run(size_t n, const std::function<void(size_t)>& job) {
    Round r{&job, n};
    {
      std::lock_guard<std::mutex> lock(mu_);
      round_ = &r, ++serial_;
    }
    start_.notify_all();
    take(r);
    std::unique_lock<std::mutex> lock(mu_);
    done_.wait(lock, [&] { return r.done == r.n && r.helping == 0; });
    round_ = nullptr;
  }

 private:
  struct Round {
    const std::function<void(size_t)>* job;
    size_t n;
    std::atomic<size_t> next{0};
    size_t done = 0, helping = 0;  // under mu_
  };
  void take(Round& r) {
    size_t finished = 0;
    for (size_t k; (k = r.next++) < r.n; ++finished) (*r.job)(k);
    std::lock_guard<std::mutex> lock(mu_);
    r.done += finished;
  }
  void serve() {
    uint64_t seen = 0;
    for (;;) {
      Round* r;
      {
        std::unique_lock<std::mutex> lock(mu_);
        start_.wait(lock, [&] { return quit_ || (round_ && serial_ != seen); });
        if (quit_) return;
        seen = serial_, r = round_;
        ++r->helping;
      }
      take(*r);
      std::lock_guard<std::mutex> lock(mu_);
      if (--r->helping == 0 && r->done == r->n) done_.notify_one();
    }
  }
  std::vector<std::thread> threads_;
  std::mutex mu_;
  std::condition_variable start_, done_;
  Round* round_ = nullptr;
  uint64_t serial_ = 0;
  bool quit_ = false;
};

std::vector<Canvas::Layer> Canvas::layer_pieces(uint64_t key, uint64_t version, double x, double y,
                                                int w, int h,
                                                const std::function<void(Canvas&)>& paint,
                                                bool opaque) const {
  SDL_Renderer* r = raster_ && backend_ ? backend_->renderer() : nullptr;
  if (!r || on_renderer_ || (backend_->software() && !apart_) || w <= 0 || h <= 0) return {};
  // Where a piece would reach past the edge, an opaque layer's last piece is as large as the
  // others and overlaps the one before it (both paint the same pixels there), so that every piece
  // fits the canvases and textures made ahead; any other layer's is cut to fit.
  auto spans = [&](int size) {
    std::vector<std::pair<int, int>> out;  // start, length
    for (int at = 0; at < size; at += kLayerPiece) {
      if (at + kLayerPiece <= size)
        out.emplace_back(at, kLayerPiece);
      else if (opaque && size > kLayerPiece)
        out.emplace_back(size - kLayerPiece, kLayerPiece);
      else
        out.emplace_back(at, size - at);
    }
    return out;
  };
  std::vector<Layer> pieces;
  uint64_t n = 0;
  for (const auto& [top, ph] : spans(h))
    for (const auto& [left, pw] : spans(w)) {
      Layer l;
      // Each piece a key of its own, mixed so that it meets no other layer's.
      l.key = key ^ (++n * 0x9E3779B97F4A7C15ull);
      l.version = version;
      l.x = x + left, l.y = y + top, l.w = pw, l.h = ph;
      l.opaque = opaque;
      l.paint = paint;
      l.piece_x = left, l.piece_y = top;
      pieces.push_back(std::move(l));
    }
  return pieces;
}

void Canvas::cached_layer_pieces(uint64_t key, uint64_t version, double x, double y, int w, int h,
                                 const std::function<void(Canvas&)>& paint, bool opaque) {
  const std::vector<Layer> pieces = layer_pieces(key, version, x, y, w, h, paint, opaque);
  if (pieces.empty()) {
    cached_layer(
        key, version, x, y, w, h, [&] { paint(*this); }, opaque);
    return;
  }
  if (recording_) {  // the calls are recorded once, as drawn; the pixels come from the pieces
    const State before = state();
    const bool raster = std::exchange(raster_, false);
    paint(*this);
    raster_ = raster;
    set_state(before);
  }
  const bool rec = recording_;
  recording_ = false;
  cached_layers(pieces);
  recording_ = rec;
}

bool Canvas::turned_onto_surface(int shape, const SDL_FRect& dst, double angle, int colour,
                                 double alpha, bool additive, const PixelTarget& t,
                                 PreparedTurn& out) {
  const AlphaPicture& pic = backend_->particle_picture(shape);
  SDL_ScaleMode scaling = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(backend_->particle_texture(shape), &scaling);
  if (!pic.alpha || scaling != SDL_ScaleModeNearest) return false;
  const SDL_Color c = sdl_colour(colour, alpha);
  TurnedCopy copy;
  copy.x = dst.x, copy.y = dst.y, copy.w = dst.w, copy.h = dst.h;
  copy.angle = angle;
  copy.r = c.r, copy.g = c.g, copy.b = c.b, copy.a = c.a;
  copy.additive = additive;
  return prepare_turned(t, pic, copy, out);
}

void Canvas::draw_held() {
  clear_if_asked();
  if (held_.empty()) return;
  size_t from = 0;
  if (std::exchange(first_held_, false)) from = keep_start();
  if (from < held_.size()) draw_held_range(from, held_.size());
  held_.clear();
  turns_used_ = 0;
}

size_t Canvas::keep_start() {
  // The layers the frame starts with, up to its first other drawing.
  size_t k = 0;
  while (k < held_.size() && !held_[k].turn) ++k;
  // Opaque layers first that cover the screen: nothing drawn before them shows.
  auto whole = [](const Held& h, SDL_Rect& r) {
    const std::vector<PixelRun>& runs = *h.runs;
    if (runs.empty() || runs.front().y != 0) return false;
    for (size_t i = 0; i < runs.size(); ++i)
      if (!runs[i].opaque || runs[i].y != i || runs[i].x0 != 0 || runs[i].x1 != runs[0].x1)
        return false;
    r = {h.x, h.y, runs[0].x1, static_cast<int>(runs.size())};
    return true;
  };
  size_t cover = 0;
  SDL_Rect r;
  while (cover < k && whole(held_[cover], r)) ++cover;
  const PixelTarget& t = held_target_;
  const int w = backend_ ? backend_->width() : 0, h = backend_ ? backend_->height() : 0;
  if (!start_kept_ || direct_ || cover == 0 || t.clip_x0 != 0 || t.clip_y0 != 0 || t.clip_x1 != w ||
      t.clip_y1 != h ||
      !covers_screen(cover, [&](size_t i, SDL_Rect& out) { return whole(held_[i], out); })) {
    std::vector<uint32_t>().swap(kept_start_);
    kept_sign_ = seen_sign_ = 0;
    return 0;
  }
  // The same layers at the same places, none painted since: the same pixels. A layer's pixels
  // change only where it is painted, and every painting is counted.
  uint64_t sign = 1469598103934665603ull;
  auto add = [&](uint64_t v) { sign = (sign ^ v) * 1099511628211ull; };
  add(k), add(static_cast<uint64_t>(layers_painted_)), add(kept_copies_cleared_);
  add(reinterpret_cast<uintptr_t>(t.pixels)), add(static_cast<uint64_t>(t.pitch));
  for (size_t i = 0; i < k; ++i) {
    const Held& e = held_[i];
    add(reinterpret_cast<uintptr_t>(e.pixels)), add(static_cast<uint64_t>(e.pitch));
    add(reinterpret_cast<uintptr_t>(e.runs)), add(e.runs->size()), add(e.weighed);
    add(static_cast<uint32_t>(e.x) | static_cast<uint64_t>(static_cast<uint32_t>(e.y)) << 32);
  }
  const size_t row = static_cast<size_t>(w) * 4;
  if (sign == kept_sign_ && kept_start_.size() == static_cast<size_t>(w) * h) {
    for (int y = 0; y < h; ++y)
      std::memcpy(t.pixels + static_cast<int64_t>(y) * t.pitch,
                  kept_start_.data() + static_cast<size_t>(y) * w, row);
    ++starts_kept_;
    return k;
  }
  // Kept once it has stayed for a frame: while things change in every frame, keeping them would
  // cost a copy in every frame and save none.
  kept_sign_ = 0;
  if (sign != seen_sign_) {
    seen_sign_ = sign;
    return 0;
  }
  draw_held_range(0, k);
  kept_start_.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(kept_start_.data() + static_cast<size_t>(y) * w,
                t.pixels + static_cast<int64_t>(y) * t.pitch, row);
  kept_sign_ = sign;
  return k;
}

void Canvas::draw_held_range(size_t first, size_t end) {
  const PixelTarget& t = held_target_;
  int64_t pixels = 0;
  int lo = t.clip_y1, hi = t.clip_y0;
  for (size_t i = first; i < end; ++i) {
    Held& h = held_[i];
    h.y0 = std::max(h.y0, t.clip_y0), h.y1 = std::min(h.y1, t.clip_y1);
    if (h.y0 >= h.y1) continue;
    pixels += h.shown;
    lo = std::min(lo, h.y0), hi = std::max(hi, h.y1);
  }
  auto draw = [&](int from, int to) {
    PixelTarget band = t;
    band.clip_y0 = std::max(t.clip_y0, from), band.clip_y1 = std::min(t.clip_y1, to);
    for (size_t i = first; i < end; ++i) {
      const Held& h = held_[i];
      if (h.y0 >= band.clip_y1 || h.y1 <= band.clip_y0) continue;
      if (h.turn)
        draw_turned_rows(band, turns_[h.index], band.clip_y0, band.clip_y1);
      else if (h.weighed)
        blend_runs_premultiplied(band, h.pixels, h.pitch, *h.runs, h.x, h.y);
      else
        blend_runs(band, h.pixels, h.pitch, *h.runs, h.x, h.y);
    }
  };
  // Asked once: each asking reads the system's list of processors from a file.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  if (pixels < kBandedPixels || cores < 2 || lo >= hi) {
    draw(lo, hi);
  } else {
    if (!bands_) bands_ = std::make_unique<RowBands>(std::min<size_t>(3, cores - 1));
    // The bands share the pixels about evenly: each row weighs what may be drawn on it.
    std::vector<int64_t> weight(static_cast<size_t>(hi - lo) + 1, 0);
    for (size_t i = first; i < end; ++i) {
      const Held& h = held_[i];
      if (h.y0 >= h.y1) continue;
      const int64_t per_row = h.shown / (h.y1 - h.y0) + 1;
      weight[h.y0 - lo] += per_row, weight[h.y1 - lo] -= per_row;
    }
    int64_t all = 0, width = 0;
    for (int y = lo; y < hi; ++y) width += weight[y - lo], all += width;
    // More bands than threads, so that a thread that wakes late leaves no long band undrawn.
    const size_t bands = 4 * bands_->threads();
    std::vector<int> cut(bands + 1, hi);
    cut[0] = lo;
    int64_t done = 0;
    width = 0;
    size_t next = 1;
    for (int y = lo; y < hi && next < bands; ++y) {
      width += weight[y - lo], done += width;
      if (done * static_cast<int64_t>(bands) >= all * static_cast<int64_t>(next))
        cut[next++] = y + 1;
    }
    bands_->run(bands, [&](size_t k) { draw(cut[k], cut[k + 1]); });
  }
}

// The band threads go with the canvas.
Canvas::~Canvas() {
  // The painting ahead runs on the painting threads, which go first.
  if (ahead_) ahead_->wait();
}

void Canvas::draw_particles(const std::vector<ParticleCopy>& copies) {
  note_reach(0, 0, 0, 0, false);
  if (!raster_ || !backend_ || !backend_->renderer()) return;
  for (const ParticleCopy& p : copies) {
    if (p.alpha <= 0 || p.size <= 0) continue;
    SDL_Texture* t = backend_->particle_texture(p.shape);
    if (!t) continue;
    const double w = 64 * p.size * std::fabs(p.xs), h = 64 * p.size * std::fabs(p.ys);
    SDL_FRect dst{static_cast<float>(p.x - vx_ - w / 2), static_cast<float>(p.y - vy_ - h / 2),
                  static_cast<float>(w), static_cast<float>(h)};
    if (backend_->software() && hold_onto_surface()) {
      if (turns_.size() <= turns_used_) turns_.resize(turns_used_ + 1);
      PreparedTurn& prepared = turns_[turns_used_];
      if (turned_onto_surface(p.shape, dst, -p.angle, p.colour, p.alpha, p.additive, held_target_,
                              prepared)) {
        if (prepared.y0 < prepared.y1)
          held_.push_back({true, turns_used_++, nullptr, 0, nullptr, 0, 0, prepared.y0, prepared.y1,
                           int64_t{prepared.x1 - prepared.x0} * (prepared.y1 - prepared.y0)});
        continue;
      }
    }
    draw_held();
    tint(t, p.colour, p.alpha);
    SDL_SetTextureBlendMode(t, p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(backend_->renderer(), t, nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
  }
}

}  // namespace stalvorn
