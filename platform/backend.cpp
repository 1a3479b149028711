#include "platform/backend.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/particles.h"

namespace stalvorn {

namespace {
#if defined(__SANITIZE_ADDRESS__)
// The graphics drivers SDL loads for a window are unloaded again when it closes, and what they
// leak then shows as an unknown module that no suppression can name. In the sanitizer build they
// stay loaded to the end, so the leak checker can tell them apart from the game's own leaks.
void keep_loaded_libraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void keep_loaded_libraries() {}
#endif
}  // namespace

bool write_png_rgba(const char* path, int w, int h, const unsigned char* rgba);

Backend* Backend::headless(int w, int h) {
  auto* b = new Backend;
  b->w_ = w;
  b->h_ = h;
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  b->renderer_ = b->surface_ ? SDL_CreateSoftwareRenderer(b->surface_) : nullptr;
  if (b->renderer_) SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
  b->software_ = true;
  return b;
}

// SDL's renderer reaches the driver through the GL dispatch library, whose vendor library loads
// the driver proper from its `dri` directory beside it; the libraries Mesa's drivers all are (one
// file under every driver's name) take tens of milliseconds to load and link. Opened once and
// never closed: the renderer's own opening finds them loaded.
void Backend::load_graphics_driver() {
  if (!dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL)) return;
  void* vendor = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!vendor) return;
  std::string dir;
  if (const char* env = std::getenv("LIBGL_DRIVERS_PATH"); env && *env) {
    dir = env;
    dir = dir.substr(0, dir.find(':'));
  } else {
    char origin[4096] = {};
    if (dlinfo(vendor, RTLD_DI_ORIGIN, origin) != 0) return;
    dir = std::string(origin) + "/dri";
  }
  dlopen((dir + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}

Backend* Backend::window(int w, int h, std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  auto* b = new Backend;
  b->w_ = w;
  b->h_ = h;
  b->window_ = SDL_CreateWindow("Stalvorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    if (error) *error = SDL_GetError();
    delete b;
    return nullptr;
  }
  // SDL's OpenGL ES 2 renderer compiles only the shaders the game draws with, when first drawn;
  // the desktop OpenGL one compiles every one it has as it opens. Without a graphics card
  // (the driver compiles every shader on the processor) that is a large part of a first start.
  // It is preferred unless the player chose a renderer (SDL_RENDER_DRIVER); where it cannot
  // open, SDL's own choice follows.
  // SDL sends its drawing to the driver in batches only when it chose the renderer itself;
  // one call each costs a software driver microseconds apiece, a thousand in a map's first frame.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    for (int i = 0; i < SDL_GetNumRenderDrivers() && !b->renderer_; ++i) {
      SDL_RendererInfo driver{};
      if (SDL_GetRenderDriverInfo(i, &driver) == 0 && driver.name &&
          std::strcmp(driver.name, "opengles2") == 0)
        b->renderer_ = SDL_CreateRenderer(b->window_, i, SDL_RENDERER_ACCELERATED);
    }
  }
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    if (error) *error = SDL_GetError();
    delete b;
    return nullptr;
  }
  SDL_RendererInfo info{};
  b->software_ =
      SDL_GetRendererInfo(b->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  keep_loaded_libraries();
  // The game's view is 1600 by 900; SDL scales it with letterboxing and maps the mouse back.
  SDL_RenderSetLogicalSize(b->renderer_, w, h);
  SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
  return b;
}

// A software texture is a surface of its own in the picture's format, never written again once
// made: its rows are the picture's pixels, read from any thread.
class Backend::KeptPixels : public Assets::Keeper {
 public:
  bool copy(int sprite, int frame, Pixmap& out) override {
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = held_.find({sprite, frame});
    if (it == held_.end()) return false;
    const Held& h = it->second;
    if (h.w != out.width() || h.h != out.height() || out.first_row() != 0 || out.end_row() != h.h)
      return false;
    std::copy(h.px, h.px + static_cast<size_t>(h.w) * h.h, out.data());
    return true;
  }
  void hold(int sprite, int frame, const uint32_t* px, int w, int h) {
    std::lock_guard<std::mutex> lock(mu_);
    held_[{sprite, frame}] = {px, w, h};
  }
  void forget() {
    std::lock_guard<std::mutex> lock(mu_);
    held_.clear();
  }
  void forget(int sprite, int frame) {
    std::lock_guard<std::mutex> lock(mu_);
    held_.erase({sprite, frame});
  }

 private:
  struct Held {
    const uint32_t* px;
    int w, h;
  };
  std::mutex mu_;
  std::map<std::pair<int, int>, Held> held_;
};

Backend::~Backend() {
  if (kept_pixels_) kept_pixels_->forget();  // before the textures holding them go
  flush();
  for (auto& [size, spare] : spare_layers_)
    for (SDL_Texture* t : spare) SDL_DestroyTexture(t);
  for (auto& [k, t] : scratch_) SDL_DestroyTexture(t);
  for (auto& [k, t] : particles_) SDL_DestroyTexture(t);
  for (SDL_Texture* t : warm_textures_)
    if (t) SDL_DestroyTexture(t);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

// A texture the software renderer's canvas reads back is made streaming: there it can be
// locked, and its pixels are the texture's own (a kept picture's are given back from it).
static SDL_Texture* upload(SDL_Renderer* r, const Pixmap& pm, bool readable = false) {
  SDL_Texture* t = SDL_CreateTexture(
      r, SDL_PIXELFORMAT_ARGB8888,
      readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pm.width(), pm.height());
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pm.data(), pm.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* Backend::sprite_texture(int sprite, int frame) {
  auto key = std::make_pair(sprite, frame);
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  // A helper's textures go with every room: what it draws from them stays in pixels.
  const Pixmap& pm = helper_ ? Assets::get().pixels(sprite, frame)
                             : Assets::get().pixels_for_texture(sprite, frame);
  SDL_Texture* t = upload(renderer_, pm, software_);
  sprites_[key] = t;
  const uint32_t* px = pm.data();
  const size_t n = static_cast<size_t>(pm.width()) * pm.height();
  if (t && std::all_of(px, px + n, [](uint32_t p) { return (p >> 24) == 255; })) opaque_.insert(t);
  return t;
}

namespace {
size_t bytes_of(SDL_Texture* t) {
  int w = 0, h = 0;
  return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 ? static_cast<size_t>(w) * h * 4
                                                                 : 0;
}
uint32_t rgba_key(SDL_Color c) {
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
         static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.a) << 24;
}
// A fade asks for a new alpha every frame: past this the oldest copies of pictures go (and
// are made anew when asked again), past it with texts' copies alone all of them.
constexpr size_t kTintedBytes = 16u << 20;
// A copy larger than this is not worth making.
constexpr size_t kLargestTinted = 12u << 20;
}  // namespace

void Backend::drop_tinted() {
  for (auto& [k, t] : tinted_) set_opaque(t, false), SDL_DestroyTexture(t);
  tinted_.clear();
  tinted_order_.clear();
  for (auto& [k, t] : tinted_texts_) set_opaque(t, false), SDL_DestroyTexture(t);
  tinted_texts_.clear();
  tinted_text_runs_.clear();
  for (auto it = surfaces_.begin(); it != surfaces_.end();)
    if (!it->second.tinted.empty())
      SDL_FreeSurface(it->second.surface.s), it = surfaces_.erase(it);
    else
      ++it;
  tinted_bytes_ = 0;
  tint_used_.clear();
}

size_t Backend::end_frame() {
  constexpr uint64_t kUnused = 30;  // frames
  size_t freed = faded_bytes_;
  faded_bytes_ = 0;
  if (++frames_ % kUnused != 0 || tint_used_.empty()) return freed;
  const auto stale = [&](SDL_Texture* t) {
    const auto it = tint_used_.find(t);
    if (it != tint_used_.end() &&
        (it->second.drawn + kUnused > frames_ || it->second.kept_until > frames_))
      return false;
    if (it != tint_used_.end()) tint_used_.erase(it);
    freed += bytes_of(t);
    tinted_bytes_ -= std::min(tinted_bytes_, bytes_of(t));
    set_opaque(t, false);
    SDL_DestroyTexture(t);
    return true;
  };
  for (auto it = tinted_.begin(); it != tinted_.end();)
    it = stale(it->second) ? tinted_.erase(it) : std::next(it);
  for (auto it = tinted_texts_.begin(); it != tinted_texts_.end();) {
    if (!stale(it->second)) {
      ++it;
      continue;
    }
    tinted_text_runs_.erase(it->second);
    it = tinted_texts_.erase(it);
  }
  // The order of those left, each once.
  std::set<Tint> seen;
  std::deque<Tint> order;
  for (const Tint& k : tinted_order_)
    if (tinted_.count(k) && seen.insert(k).second) order.push_back(k);
  tinted_order_ = std::move(order);
  return freed;
}

bool Backend::room_for_tinted(size_t pixels) {
  if (pixels * 4 > kLargestTinted) return false;
  while (tinted_bytes_ + pixels * 4 > kTintedBytes && !tinted_order_.empty()) {
    const auto it = tinted_.find(tinted_order_.front());
    tinted_order_.pop_front();
    if (it == tinted_.end()) continue;
    tinted_bytes_ -= std::min(tinted_bytes_, bytes_of(it->second));
    set_opaque(it->second, false);
    tint_used_.erase(it->second);
    SDL_DestroyTexture(it->second);
    tinted_.erase(it);
  }
  if (tinted_bytes_ + pixels * 4 > kTintedBytes || tinted_texts_.size() > 3000) drop_tinted();
  tinted_bytes_ += pixels * 4;
  return true;
}

// Colour and alpha folded in as SDL's software blend folds them before blending: each channel
// times its modulation, divided by 255. The plain blend then rounds a step apart at most.
namespace {
// Pixels with a colour and alpha folded in; true when every one is opaque.
bool fold_tint(const uint32_t* in, uint32_t* px, size_t n, SDL_Color c) {
  bool opaque = true;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = in[i];
    const uint32_t a = ((p >> 24) * c.a) / 255, r = (((p >> 16) & 255) * c.r) / 255,
                   g = (((p >> 8) & 255) * c.g) / 255, b = ((p & 255) * c.b) / 255;
    opaque = opaque && a == 255;
    px[i] = a << 24 | r << 16 | g << 8 | b;
  }
  return opaque;
}
}  // namespace

SDL_Texture* Backend::tinted_copy(const uint32_t* in, int w, int h, SDL_Color c) {
  Pixmap out(w, h);
  const bool opaque = fold_tint(in, out.data(), static_cast<size_t>(w) * h, c);
  SDL_Texture* t = upload(renderer_, out, software_);
  if (t && opaque) opaque_.insert(t);
  return t;
}

Backend::SpriteSurface Backend::sprite_surface(int sprite, int frame, SDL_Color c) {
  const Tint key{sprite, frame, rgba_key(c)};
  auto it = surfaces_.find(key);
  if (it != surfaces_.end()) return it->second.surface;
  const Pixmap& pm = Assets::get().pixels(sprite, frame);
  const size_t n = static_cast<size_t>(pm.width()) * pm.height();
  Wrapped w;
  const uint32_t* px = pm.data();
  if ((c.r & c.g & c.b & c.a) != 255) {
    if (!room_for_tinted(n)) return {};
    w.tinted.resize(n);
    w.surface.opaque = fold_tint(px, w.tinted.data(), n, c);
    px = w.tinted.data();
  } else {
    w.surface.opaque = Assets::get().opaque(sprite, frame);
  }
  w.surface.s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px), pm.width(), pm.height(), 32,
                                         pm.width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!w.surface.s) return {};
  return surfaces_.emplace(key, std::move(w)).first->second.surface;
}

// A fade asks for a new alpha every frame and never draws the old ones again: a picture's copies
// drawn neither in this frame nor the last go as its next is made, not a second later (the
// menu's planks sliding in held a dozen megabytes of them). A picture drawn in a few tints every
// frame, or blinking between two, keeps them.
void Backend::drop_faded(int sprite, int frame) {
  for (auto it = tinted_.lower_bound({sprite, frame, 0});
       it != tinted_.end() && it->first.sprite == sprite && it->first.frame == frame;) {
    const auto drawn = tint_used_.find(it->second);
    if (drawn != tint_used_.end() && drawn->second.drawn + 1 >= frames_) {
      ++it;
      continue;
    }
    if (drawn != tint_used_.end()) tint_used_.erase(drawn);
    faded_bytes_ += bytes_of(it->second);
    tinted_bytes_ -= std::min(tinted_bytes_, bytes_of(it->second));
    set_opaque(it->second, false);
    SDL_DestroyTexture(it->second);
    it = tinted_.erase(it);
  }
}

SDL_Texture* Backend::tinted_texture(int sprite, int frame, SDL_Color c) {
  const Tint key{sprite, frame, rgba_key(c)};
  auto it = tinted_.find(key);
  if (it != tinted_.end()) return used(it->second), it->second;
  drop_faded(sprite, frame);
  const Pixmap& pm = Assets::get().pixels(sprite, frame);
  if (!room_for_tinted(static_cast<size_t>(pm.width()) * pm.height())) return nullptr;
  SDL_Texture* t = tinted_copy(pm.data(), pm.width(), pm.height(), c);
  if (t) tinted_[key] = t, tinted_order_.push_back(key), used(t);
  return t;
}

SDL_Texture* Backend::tinted_text(int font, const std::string& s, SDL_Color c) {
  auto key = std::make_tuple(font, s, rgba_key(c));
  auto it = tinted_texts_.find(key);
  if (it != tinted_texts_.end()) return used(it->second), it->second;
  const TextRun& run = text_run(font, s);
  if (run.pixels.size() != static_cast<size_t>(run.w) * run.h || run.pixels.empty()) return nullptr;
  if (!room_for_tinted(run.pixels.size())) return nullptr;
  SDL_Texture* t = tinted_copy(run.pixels.data(), run.w, run.h, c);
  if (t) tinted_texts_[key] = t, used(t);
  return t;
}

bool Backend::text_pixels(SDL_Texture* t, const TextRun& run, TexturePixels& out) {
  if (!software_ || !t) return false;
  if (t == run.tex) {
    if (run.pixels.size() != static_cast<size_t>(run.w) * run.h || run.pixels.empty()) return false;
    if (!run.runs.known) {
      run.runs.runs = find_runs(run.pixels.data(), run.w, run.w, run.h), run.runs.known = true;
      for (const PixelRun& r : run.runs.runs) run.runs.pixels += r.x1 - r.x0;
    }
    out = {run.pixels.data(), run.w, &run.runs};
    return true;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
  SDL_UnlockTexture(t);
  KnownRuns& runs = tinted_text_runs_[t];
  if (!runs.known) {
    runs.runs = find_runs(static_cast<const uint32_t*>(pixels), pitch / 4, run.w, run.h);
    runs.known = true;
    for (const PixelRun& r : runs.runs) runs.pixels += r.x1 - r.x0;
  }
  out = {static_cast<const uint32_t*>(pixels), pitch / 4, &runs};
  return true;
}

const Backend::TextRun& Backend::text_run(int font, const std::string& s) {
  auto key = std::make_pair(font, s);
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  if (texts_.size() > 3000) {
    for (auto& [k, run] : texts_) SDL_DestroyTexture(run.tex);
    texts_.clear();
  }
  TextRun run;
  std::unique_lock<std::recursive_mutex> lock(font_lock());
  TTF_Font* f = game_font(font);
  if (f && !s.empty()) {
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    lock.unlock();
    if (surf) {
      run.tex = SDL_CreateTextureFromSurface(renderer_, surf);
      run.w = surf->w;
      run.h = surf->h;
      if (software_ && surf->format->format == SDL_PIXELFORMAT_ARGB8888 &&
          SDL_LockSurface(surf) == 0) {
        run.pixels.resize(static_cast<size_t>(surf->w) * surf->h);
        for (int y = 0; y < surf->h; ++y)
          std::memcpy(run.pixels.data() + static_cast<size_t>(y) * surf->w,
                      static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch,
                      static_cast<size_t>(surf->w) * 4);
        SDL_UnlockSurface(surf);
      }
      SDL_FreeSurface(surf);
      if (run.tex) SDL_SetTextureBlendMode(run.tex, SDL_BLENDMODE_BLEND);
    }
  } else if (f) {
    run.h = TTF_FontLineSkip(f);
  }
  return texts_[key] = run;
}

SDL_Texture* Backend::particle_texture(int shape) {
  auto it = particles_.find(shape);
  if (it != particles_.end()) return it->second;
  const int n = kParticleSize;
  Pixmap pm(n, n);
  const double c = n / 2.0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double dx = (x + 0.5 - c) / c, dy = (y + 0.5 - c) / c, d = std::sqrt(dx * dx + dy * dy);
      double a = 0;
      switch (shape) {
        case pt_shape_pixel:
          a = (std::fabs(dx) < 0.2 && std::fabs(dy) < 0.2) ? 1 : 0;
          break;
        case pt_shape_line:
          a = std::fabs(dy) < 0.08 && std::fabs(dx) < 0.95 ? 1 - std::fabs(dx) : 0;
          break;
        case pt_shape_flare:
          a = std::max(0.0, 1 - d) * std::max(0.0, 1 - d) +
              (std::fabs(dx) < 0.05 || std::fabs(dy) < 0.05 ? std::max(0.0, 1 - d) : 0);
          break;
        case pt_shape_explosion:
          a = std::max(0.0, 1 - d * d) * (0.75 + 0.25 * std::sin(7 * std::atan2(dy, dx)));
          break;
        case pt_shape_cloud:
          a = std::max(0.0, 1 - d) * (0.8 + 0.2 * std::sin(5 * dx + 3 * dy));
          break;
        case pt_shape_smoke:
          a = std::max(0.0, 1 - d) * std::max(0.0, 1 - d) * (0.85 + 0.15 * std::cos(9 * dx * dy));
          break;
        default:
          a = d < 1 ? 1 : 0;
      }
      pm.set(x, y, 16777215, std::clamp(a, 0.0, 1.0));
    }
  SDL_Texture* t = upload(renderer_, pm);
  particles_[shape] = t;
  std::vector<uint8_t>& alpha = particle_alpha_[shape];
  alpha.assign(static_cast<size_t>(n) * n + 3, 0);  // and the three bytes a turned copy may read
  for (size_t i = 0; i + 3 < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(pm.data()[i] >> 24);
  particle_pictures_[shape] = describe_alpha(alpha.data(), n, n);
  return t;
}

SDL_Texture* Backend::scratch_target(int w, int h) {
  auto it = scratch_.find({w, h});
  if (it != scratch_.end()) return it->second;
  // Rooms use a few sizes of layer; a run that went through many starts afresh.
  if (scratch_.size() >= 8) {
    for (auto& [k, t] : scratch_) SDL_DestroyTexture(t);
    scratch_.clear();
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) scratch_[{w, h}] = t;
  return t;
}

bool Backend::texture_ahead(int sprite, int frame) {
  if (Assets::get().held_as_pixels(sprite)) return Assets::get().made(sprite, frame);
  const auto key = std::make_pair(sprite, frame);
  if (!sprites_.count(key) && !Assets::get().made(sprite, frame)) return false;
  SDL_Texture* t = sprite_texture(sprite, frame);
  kept_.insert(key);
  void* px = nullptr;
  int pitch = 0, w = 0, h = 0;
  if (software_ && t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 &&
      SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
    SDL_UnlockTexture(t);
    if (pitch == w * 4) {
      if (!kept_pixels_) {
        kept_pixels_ = std::make_shared<KeptPixels>();
        Assets::get().set_keeper(kept_pixels_);
      }
      kept_pixels_->hold(sprite, frame, static_cast<const uint32_t*>(px), w, h);
    }
  }
  // Held once, as the texture, where nothing reads its pixels.
  Assets::get().release_pixels(sprite, frame);
  return true;
}

void Backend::drop_kept(int sprite) {
  for (auto it = sprites_.lower_bound({sprite, 0});
       it != sprites_.end() && it->first.first == sprite;) {
    if (!kept_.erase(it->first)) {
      ++it;
      continue;
    }
    // Forgotten before the pixels it gives back go with the texture.
    if (kept_pixels_) kept_pixels_->forget(sprite, it->first.second);
    set_opaque(it->second, false);
    SDL_DestroyTexture(it->second);
    it = sprites_.erase(it);
  }
}

Backend::Held Backend::texture_bytes() const {
  Held h;
  for (const auto& [key, t] : sprites_) {
    h.pictures += bytes_of(t);
    if (kept_.count(key)) h.kept += bytes_of(t);
  }
  for (const auto& [key, t] : tinted_) h.pictures += bytes_of(t);
  for (const auto& [key, l] : layers_) {
    h.layers += bytes_of(l.target) + bytes_of(l.shown);
    if (l.below) h.layers += static_cast<size_t>(l.below_w) * l.below_h * 4;
  }
  for (const auto& [size, spare] : spare_layers_)
    for (SDL_Texture* t : spare) h.layers += bytes_of(t), h.spare += bytes_of(t);
  for (const auto& [size, t] : scratch_) h.layers += bytes_of(t);
  for (const auto& helper : helpers_)
    if (helper && helper->surface_)
      h.helpers += static_cast<size_t>(helper->surface_->pitch) * helper->surface_->h;
  return h;
}

size_t Backend::texture_bytes(int sprite, int frame, bool* kept) const {
  const auto it = sprites_.find({sprite, frame});
  if (kept) *kept = kept_.count({sprite, frame}) > 0;
  return it == sprites_.end() ? 0 : bytes_of(it->second);
}

size_t Backend::tinted_bytes(int sprite) const {
  size_t bytes = 0;
  for (const auto& [key, t] : tinted_)
    if (key.sprite == sprite) bytes += bytes_of(t);
  return bytes;
}

void Backend::flush() {
  std::set<SDL_Texture*> kept_opaque;
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (kept_.count(it->first)) {
      if (opaque(it->second)) kept_opaque.insert(it->second);
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second);
    it = sprites_.erase(it);
  }
  opaque_ = std::move(kept_opaque);
  for (auto& [k, run] : texts_) SDL_DestroyTexture(run.tex);
  texts_.clear();
  drop_tinted();
  // Layers' own textures wait for the next room's layers, up to a few screens' worth: making
  // one clears a megabyte, a fifth of a millisecond each, two dozen in a map's first frame.
  constexpr size_t kSpareBytes = 32u << 20;
  for (auto& [k, l] : layers_) {
    if (l.target) SDL_DestroyTexture(l.target);
    if (!l.shown) continue;
    const size_t bytes = static_cast<size_t>(l.w) * l.h * 4;
    if (spare_bytes_ + bytes <= kSpareBytes) {
      set_opaque(l.shown, false);
      spare_layers_[{l.w, l.h}].push_back(l.shown);
      spare_bytes_ += bytes;
    } else {
      SDL_DestroyTexture(l.shown);
    }
  }
  layers_.clear();
  for (auto& [k, w] : surfaces_) SDL_FreeSurface(w.surface.s);
  surfaces_.clear();
  for (auto& h : helpers_)
    if (h) h->flush();  // the canvases stay; the pictures they wrapped go
}

void Backend::drop_spare_layers() {
  for (auto& [size, spare] : spare_layers_)
    for (SDL_Texture* t : spare) SDL_DestroyTexture(t);
  spare_layers_.clear();
  spare_bytes_ = 0;
}

SDL_Texture* Backend::layer_texture(int w, int h) {
  auto it = spare_layers_.find({w, h});
  if (it != spare_layers_.end() && !it->second.empty()) {
    SDL_Texture* t = it->second.back();
    it->second.pop_back();
    spare_bytes_ -= static_cast<size_t>(w) * h * 4;
    return t;
  }
  return new_layer_texture(w, h);
}

// The software renderer's layers are painted into their locked textures; a graphics card's take
// their pixels in one upload (locked, they would keep a copy of them beside the card's).
SDL_Texture* Backend::new_layer_texture(int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                        software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

bool Backend::warm_drawing() {
  // Pictures of sizes that are and are not powers of two (some drivers make separate code for
  // each), drawn with each blending the game uses with a graphics driver (opaque pictures and
  // fills are blended too: Canvas), then shapes and lines; first onto the screen, then into a
  // texture, as layers are.
  constexpr int kSizes[][2] = {{2, 2}, {3, 3}, {2, 3}, {3, 2}};
  constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
  constexpr size_t kPictures = std::size(kSizes) * std::size(kBlends), kShapes = 4,
                   kPerTarget = kPictures + kShapes;
  if (software_ || !renderer_ || warmed_ >= 2 * kPerTarget) return false;
  if (warm_textures_.empty()) {
    for (auto [w, h] : kSizes) {
      SDL_Texture* t =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
      const uint32_t clear[9] = {};
      if (t) SDL_UpdateTexture(t, nullptr, clear, w * 4);
      warm_textures_.push_back(t);
    }
    warm_textures_.push_back(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4));
  }
  const size_t kind = warmed_ % kPerTarget;
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  SDL_Texture* into = warmed_ >= kPerTarget ? warm_textures_.back() : screen;
  ++warmed_;
  if (into != screen && (!into || SDL_SetRenderTarget(renderer_, into) != 0)) return true;
  // Drawn onto the screen only where the frame about to be drawn clears it.
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  if (kind < kPictures) {
    SDL_Texture* t = warm_textures_[kind % std::size(kSizes)];
    if (t) {
      SDL_SetTextureBlendMode(t, kBlends[kind / std::size(kSizes)]);
      const SDL_FRect dst{0, 0, 3, 3};
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    const SDL_FRect rect{0, 0, 3, 3};
    const SDL_Vertex v[3] = {{{0, 0}, {0, 0, 0, 0}, {0, 0}},
                             {{3, 0}, {0, 0, 0, 0}, {0, 0}},
                             {{0, 3}, {0, 0, 0, 0}, {0, 0}}};
    const size_t shape = kind - kPictures;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    switch (shape) {
      case 0:
        SDL_RenderFillRectF(renderer_, &rect);
        break;
      case 1:
        SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
        break;
      case 2:
        SDL_RenderDrawLineF(renderer_, 0, 0, 3, 2);
        break;
      default:
        SDL_RenderDrawPointF(renderer_, 1, 1);
    }
  }
  // Drawn now, not with the next frame's drawing.
  SDL_RenderFlush(renderer_);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  if (into != screen) SDL_SetRenderTarget(renderer_, screen);
  return true;
}

void Backend::layer_texture_ahead(int w, int h, size_t most) {
  std::vector<SDL_Texture*>& spare = spare_layers_[{w, h}];
  if (spare.size() >= most) return;
  if (SDL_Texture* t = new_layer_texture(w, h)) {
    spare.push_back(t);
    spare_bytes_ += static_cast<size_t>(w) * h * 4;
  }
}

Backend* Backend::helper(size_t slot, int w, int h) {
  if (helpers_.size() <= slot) helpers_.resize(slot + 1);
  std::unique_ptr<Backend>& b = helpers_[slot];
  if (!b || b->w_ < w || b->h_ < h)
    b.reset(headless(std::max(w, b ? b->w_ : 0), std::max(h, b ? b->h_ : 0))), b->helper_ = true;
  return b->renderer() && b->surface() ? b.get() : nullptr;
}

bool Backend::write_png(const std::string& path) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w_) * h_ * 4);
  if (surface_) {
    if (renderer_) SDL_RenderFlush(renderer_);  // drawing SDL may still hold in a batch
    SDL_LockSurface(surface_);
    for (int y = 0; y < h_; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                              y * surface_->pitch);
      for (int x = 0; x < w_; ++x) {
        uint32_t p = row[x];
        uint8_t* o = &rgba[(static_cast<size_t>(y) * w_ + x) * 4];
        o[0] = (p >> 16) & 255, o[1] = (p >> 8) & 255, o[2] = p & 255, o[3] = 255;
      }
    }
    SDL_UnlockSurface(surface_);
    return write_png_rgba(path.c_str(), w_, h_, rgba.data());
  }
  // A window shows the view scaled to its own size, kept in shape: the picture is read at the
  // size shown (read at the view's size it came out cropped, the rest of the picture blank). SDL
  // rounds the shown size its own way: a row and a column of room are kept for it.
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
  const double scale = std::min(static_cast<double>(ow) / w_, static_cast<double>(oh) / h_);
  const int w = std::clamp(static_cast<int>(std::lround(w_ * scale)), 1, ow);
  const int h = std::clamp(static_cast<int>(std::lround(h_ * scale)), 1, oh);
  const int pitch = (w + 2) * 4;
  std::vector<uint8_t> read(static_cast<size_t>(pitch) * (h + 2));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, read.data(), pitch) != 0)
    return false;
  rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * w * 4], &read[static_cast<size_t>(y) * pitch],
                static_cast<size_t>(w) * 4);
  return write_png_rgba(path.c_str(), w, h, rgba.data());
}

void Backend::present() {
  if (window_) SDL_RenderPresent(renderer_);
}

}  // namespace stalvorn
