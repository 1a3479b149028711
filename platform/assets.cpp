#include "platform/assets.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/art_cache.h"
#include "platform/fonts.h"
#include "platform/generators.h"
#include "platform/log.h"

namespace stalvorn {

// ---- Pixmap ----

static uint32_t pack(int colour, double alpha) {
  int r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
  int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
         (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

void Pixmap::set(int x, int y, int colour, double alpha) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y) * w_ + x] = pack(colour, alpha);
}

void Pixmap::blend(int x, int y, int colour, double alpha) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || alpha <= 0) return;
  uint32_t& d = px_[static_cast<size_t>(y) * w_ + x];
  double sa = std::min(alpha, 1.0);
  double da = ((d >> 24) & 255) / 255.0;
  double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto ch = [&](int s, int dd) {
    return static_cast<int>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
  };
  int r = ch(colour & 255, (d >> 16) & 255);
  int g = ch((colour >> 8) & 255, (d >> 8) & 255);
  int b = ch((colour >> 16) & 255, d & 255);
  d = pack(r | (g << 8) | (b << 16), oa);
}

uint32_t Pixmap::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return px_[static_cast<size_t>(y) * w_ + x];
}

void Pixmap::clear(int colour, double alpha) { std::fill(px_.begin(), px_.end(), pack(colour, alpha)); }

void Pixmap::fill_rect(int x1, int y1, int x2, int y2, int colour, double alpha) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = std::max(0, y1); y <= std::min(h_ - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(w_ - 1, x2); ++x) blend(x, y, colour, alpha);
}

void Pixmap::rect_outline(int x1, int y1, int x2, int y2, int colour, int t, double alpha) {
  fill_rect(x1, y1, x2, y1 + t - 1, colour, alpha);
  fill_rect(x1, y2 - t + 1, x2, y2, colour, alpha);
  fill_rect(x1, y1 + t, x1 + t - 1, y2 - t, colour, alpha);
  fill_rect(x2 - t + 1, y1 + t, x2, y2 - t, colour, alpha);
}

void Pixmap::round_rect(int x1, int y1, int x2, int y2, int radius, int colour, double alpha) {
  for (int y = std::max(0, y1); y <= std::min(h_ - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(w_ - 1, x2); ++x) {
      double cx = std::clamp<double>(x, x1 + radius, x2 - radius);
      double cy = std::clamp<double>(y, y1 + radius, y2 - radius);
      double d = std::hypot(x - cx, y - cy);
      double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
      if (cover > 0) blend(x, y, colour, alpha * cover);
    }
}

void Pixmap::fill_circle(double cx, double cy, double r, int colour, double alpha) {
  for (int y = std::max(0, static_cast<int>(cy - r - 1)); y <= std::min(h_ - 1, static_cast<int>(cy + r + 1)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - r - 1)); x <= std::min(w_ - 1, static_cast<int>(cx + r + 1)); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      if (cover > 0) blend(x, y, colour, alpha * cover);
    }
}

void Pixmap::ring(double cx, double cy, double r, double t, int colour, double alpha) {
  for (int y = std::max(0, static_cast<int>(cy - r - 1)); y <= std::min(h_ - 1, static_cast<int>(cy + r + 1)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - r - 1)); x <= std::min(w_ - 1, static_cast<int>(cx + r + 1)); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double cover = std::clamp(std::min(r - d + 0.5, d - (r - t) + 0.5), 0.0, 1.0);
      if (cover > 0) blend(x, y, colour, alpha * cover);
    }
}

void Pixmap::fill_polygon(const std::vector<std::pair<double, double>>& pts, int colour,
                          double alpha) {
  if (pts.size() < 3) return;
  double ymin = pts[0].second, ymax = ymin;
  for (auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
  for (int y = std::max(0, static_cast<int>(ymin)); y <= std::min(h_ - 1, static_cast<int>(ymax)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto a = pts[i], b = pts[(i + 1) % pts.size()];
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = std::max(0, static_cast<int>(std::lround(xs[i])));
           x < std::min(w_, static_cast<int>(std::lround(xs[i + 1]))); ++x)
        blend(x, y, colour, alpha);
  }
}

void Pixmap::line(double x1, double y1, double x2, double y2, double width, int colour,
                  double alpha) {
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len < 1e-9) {
    fill_circle(x1, y1, width / 2, colour, alpha);
    return;
  }
  double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  fill_polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}},
               colour, alpha);
}

void Pixmap::gradient_v(int x1, int y1, int x2, int y2, int top, int bottom, double alpha) {
  for (int y = y1; y <= y2; ++y) {
    double t = y2 == y1 ? 0 : double(y - y1) / (y2 - y1);
    auto mix = [&](int sh) {
      int a = (top >> sh) & 255, b = (bottom >> sh) & 255;
      return static_cast<int>(std::lround(a + (b - a) * t)) << sh;
    };
    fill_rect(x1, y, x2, y, mix(0) | mix(8) | mix(16), alpha);
  }
}

void Pixmap::text(double x, double y, std::string_view s, int size_px, int colour, bool bold,
                  int halign, int valign) {
  TTF_Font* f = font_face(bold ? Face::SansBold : Face::Sans, std::max(4, size_px));
  if (!f || s.empty()) return;
  std::string str(s);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, str.c_str(), white);
  if (!surf) return;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (!conv) return;
  int ox = static_cast<int>(x - (halign == 1 ? conv->w / 2.0 : halign == 2 ? conv->w : 0));
  int oy = static_cast<int>(y - (valign == 1 ? conv->h / 2.0 : valign == 2 ? conv->h : 0));
  SDL_LockSurface(conv);
  for (int yy = 0; yy < conv->h; ++yy) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(conv->pixels) + yy * conv->pitch);
    for (int xx = 0; xx < conv->w; ++xx) {
      double a = ((row[xx] >> 24) & 255) / 255.0;
      if (a > 0) blend(ox + xx, oy + yy, colour, a);
    }
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
}

// ---- Assets ----

static double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

namespace {
Assets* current_assets = nullptr;
}  // namespace

Assets::Assets() { register_platform_generators(*this); }

Assets& Assets::get() {
  if (current_assets) return *current_assets;
  static Assets outside_any_game;
  return outside_any_game;
}

void Assets::make_current(Assets* a) { current_assets = a; }

bool Assets::is_current(const Assets* a) { return current_assets == a; }

void Assets::add_family(const std::string& family, SpritePainter painter) {
  for (auto& f : families_)
    if (f.first == family) {
      f.second = std::move(painter);
      return;
    }
  families_.emplace_back(family, std::move(painter));
}

void Assets::add_sound_family(const std::string& family, SoundSynth synth) {
  for (auto& f : sound_families_)
    if (f.first == family) {
      f.second = std::move(synth);
      return;
    }
  sound_families_.emplace_back(family, std::move(synth));
}

[[noreturn]] static void table_fault(const std::string& what) {
  log_line("asset table: " + what);
  std::abort();
}

void Assets::add(AssetRow row) {
  bool sound = row.kind == AssetKind::Sound;
  bool known = false;
  if (sound) {
    for (auto& f : sound_families_) known = known || f.first == row.family;
  } else {
    for (auto& f : families_) known = known || f.first == row.family;
  }
  if (!known) table_fault(row.name + " names the unknown family " + row.family);
  if (!sound && (row.width <= 0 || row.height <= 0 || row.frames <= 0 || row.width > 4096 ||
                 row.height > 4096))
    table_fault(row.name + " has an impossible size");
  auto& index = sound ? sound_index_ : sprite_index_;
  auto& rows = sound ? sounds_ : sprites_;
  if (index.count(row.name)) table_fault(row.name + " is defined twice");
  index[row.name] = static_cast<int>(rows.size());
  rows.push_back(std::move(row));
  if (sound) synthesised_.emplace_back();
  else painted_.emplace_back();
}

void Assets::add_table(const std::vector<AssetRow>& rows) {
  for (auto& r : rows) add(r);
}

int Assets::find_sprite(std::string_view name) const {
  auto it = sprite_index_.find(name);
  return it == sprite_index_.end() ? -1 : it->second;
}

int Assets::sprite(std::string_view name) const {
  int id = find_sprite(name);
  if (id < 0) table_fault("no sprite named " + std::string(name));
  return id;
}

int Assets::find_sound(std::string_view name) const {
  auto it = sound_index_.find(name);
  return it == sound_index_.end() ? -1 : it->second;
}

int Assets::sound(std::string_view name) const {
  int id = find_sound(name);
  if (id < 0) table_fault("no sound named " + std::string(name));
  return id;
}

const Pixmap& Assets::pixels(int id, int frame) {
  const AssetRow& r = sprites_.at(static_cast<size_t>(id));
  frame = ((frame % r.frames) + r.frames) % r.frames;
  auto& frames = painted_[id];
  if (frames.empty()) frames.resize(r.frames);
  if (!frames[frame]) {
    // Made once: read from the art cache when an earlier run kept it, else painted (and kept
    // when painting it took long enough to be worth it).
    const auto t0 = std::chrono::steady_clock::now();
    auto pm = std::make_unique<Pixmap>(r.width, r.height);
    if (!ArtCache::get().load(r, frame, *pm)) {
      pm->clear();  // a damaged entry may have filled part of it
      for (auto& f : families_)
        if (f.first == r.family) f.second(*pm, r, frame);
      if (ms_since(t0) > ArtCache::kWorthMs) ArtCache::get().store(r, frame, *pm);
    }
    frames[frame] = std::move(pm);
    generation_ms_ += ms_since(t0);
  }
  return *frames[frame];
}

const std::vector<float>& Assets::samples(int id) {
  auto& s = synthesised_.at(static_cast<size_t>(id));
  if (!s) {
    const auto t0 = std::chrono::steady_clock::now();
    const AssetRow& r = sounds_[id];
    s = std::make_unique<std::vector<float>>();
    if (!ArtCache::get().load(r, *s)) {
      for (auto& f : sound_families_)
        if (f.first == r.family) *s = f.second(r);
      if (ms_since(t0) > ArtCache::kWorthMs) ArtCache::get().store(r, *s);
    }
    generation_ms_ += ms_since(t0);
  }
  return *s;
}

}  // namespace stalvorn
