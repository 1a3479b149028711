#include "platform/assets.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/art_cache.h"
#include "platform/fonts.h"
#include "platform/generators.h"
#include "platform/log.h"

namespace stalvorn {

// ---- Pixmap ----

// std::lround without the library call, which was the largest single cost of painting: the same
// result for every value below 2^52 (halves away from zero).
static inline int round_half_away(double v) {
  const long long whole = static_cast<long long>(v);   // toward zero
  const double rest = v - static_cast<double>(whole);  // exact in that range
  return static_cast<int>(whole + (rest >= 0.5) - (rest <= -0.5));
}

static inline uint32_t pack(int colour, double alpha) {
  int r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
  int a = round_half_away(std::clamp(alpha, 0.0, 1.0) * 255);
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
         (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

void Pixmap::set(int x, int y, int colour, double alpha) {
  if (x < 0 || y < y0_ || x >= w_ || y >= y0_ + rows_) return;
  px_[static_cast<size_t>(y - y0_) * w_ + x] = pack(colour, alpha);
}

void Pixmap::blend(int x, int y, int colour, double alpha) {
  if (x < 0 || y < y0_ || x >= w_ || y >= y0_ + rows_ || alpha <= 0) return;
  uint32_t& d = px_[static_cast<size_t>(y - y0_) * w_ + x];
  // Opaque paint, or paint over nothing, is the paint itself: what the sums below give exactly.
  if (alpha >= 1 || (d >> 24) == 0) {
    d = pack(colour, alpha);
    return;
  }
  double sa = std::min(alpha, 1.0);
  if ((d >> 24) == 255) {
    // Over opaque paint the sums below come out with an alpha of exactly 1 (sa + (1 - sa) rounds
    // to 1 for every sa), so the division by it and the product with it fall away: the same
    // pixels, several times faster, which is most of what a painted background costs.
    const double keep = 1 - sa;
    auto over = [&](int s, int dd) { return round_half_away(s * sa + dd * keep); };
    d = 0xFF000000u | static_cast<uint32_t>(over(colour & 255, (d >> 16) & 255)) << 16 |
        static_cast<uint32_t>(over((colour >> 8) & 255, (d >> 8) & 255)) << 8 |
        static_cast<uint32_t>(over((colour >> 16) & 255, d & 255));
    return;
  }
  double da = ((d >> 24) & 255) / 255.0;
  double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto ch = [&](int s, int dd) { return round_half_away((s * sa + dd * da * (1 - sa)) / oa); };
  int r = ch(colour & 255, (d >> 16) & 255);
  int g = ch((colour >> 8) & 255, (d >> 8) & 255);
  int b = ch((colour >> 16) & 255, d & 255);
  d = pack(r | (g << 8) | (b << 16), oa);
}

uint32_t Pixmap::get(int x, int y) const {
  if (x < 0 || y < y0_ || x >= w_ || y >= y0_ + rows_) return 0;
  return px_[static_cast<size_t>(y - y0_) * w_ + x];
}

void Pixmap::clear(int colour, double alpha) {
  std::fill(px_.begin(), px_.end(), pack(colour, alpha));
}

void Pixmap::fill_rect(int x1, int y1, int x2, int y2, int colour, double alpha) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int xa = std::max(0, x1), xb = std::min(w_ - 1, x2);
  for (int y = std::max(y0_, y1); y <= std::min(end_row() - 1, y2); ++y) {
    if (alpha >= 1 && xa <= xb) {  // opaque paint covers whatever is there
      uint32_t* row = px_.data() + static_cast<size_t>(y - y0_) * w_;
      std::fill(row + xa, row + xb + 1, pack(colour, alpha));
      continue;
    }
    for (int x = xa; x <= xb; ++x) blend(x, y, colour, alpha);
  }
}

void Pixmap::rect_outline(int x1, int y1, int x2, int y2, int colour, int t, double alpha) {
  fill_rect(x1, y1, x2, y1 + t - 1, colour, alpha);
  fill_rect(x1, y2 - t + 1, x2, y2, colour, alpha);
  fill_rect(x1, y1 + t, x1 + t - 1, y2 - t, colour, alpha);
  fill_rect(x2 - t + 1, y1 + t, x2, y2 - t, colour, alpha);
}

void Pixmap::round_rect(int x1, int y1, int x2, int y2, int radius, int colour, double alpha) {
  for (int y = std::max(y0_, y1); y <= std::min(end_row() - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(w_ - 1, x2); ++x) {
      double cx = std::clamp<double>(x, x1 + radius, x2 - radius);
      double cy = std::clamp<double>(y, y1 + radius, y2 - radius);
      double d = std::hypot(x - cx, y - cy);
      double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
      if (cover > 0) blend(x, y, colour, alpha * cover);
    }
}

void Pixmap::fill_circle(double cx, double cy, double r, int colour, double alpha) {
  for (int y = std::max(y0_, static_cast<int>(cy - r - 1));
       y <= std::min(end_row() - 1, static_cast<int>(cy + r + 1)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - r - 1));
         x <= std::min(w_ - 1, static_cast<int>(cx + r + 1)); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d2 = dx * dx + dy * dy;
      if (d2 > (r + 0.6) * (r + 0.6)) continue;  // a corner of the box
      // A pixel a whole pixel inside the edge is covered whole: r - d + 0.5 is above 1 there,
      // whatever the last bit of the distance.
      if (r >= 1 && d2 < (r - 1) * (r - 1)) {
        blend(x, y, colour, alpha);
        continue;
      }
      double d = std::hypot(dx, dy);
      double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      if (cover > 0) blend(x, y, colour, alpha * cover);
    }
}

void Pixmap::ring(double cx, double cy, double r, double t, int colour, double alpha) {
  for (int y = std::max(y0_, static_cast<int>(cy - r - 1));
       y <= std::min(end_row() - 1, static_cast<int>(cy + r + 1)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - r - 1));
         x <= std::min(w_ - 1, static_cast<int>(cx + r + 1)); ++x) {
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
  for (int y = std::max(y0_, static_cast<int>(ymin));
       y <= std::min(end_row() - 1, static_cast<int>(ymax)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto a = pts[i], b = pts[(i + 1) % pts.size()];
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
    }
    std::sort(xs.begin(), xs.end());
    uint32_t* row = px_.data() + static_cast<size_t>(y - y0_) * w_;
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int xa = std::max(0, static_cast<int>(std::lround(xs[i])));
      const int xb = std::min(w_, static_cast<int>(std::lround(xs[i + 1])));
      if (alpha >= 1) {  // opaque paint covers whatever is there
        if (xa < xb) std::fill(row + xa, row + xb, pack(colour, alpha));
        continue;
      }
      for (int x = xa; x < xb; ++x) blend(x, y, colour, alpha);
    }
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
      return round_half_away(a + (b - a) * t) << sh;
    };
    fill_rect(x1, y, x2, y, mix(0) | mix(8) | mix(16), alpha);
  }
}

namespace {

// The coverage of a text as the font renders it. Outlined text paints one text many times over:
// each thread keeps the last one.
struct TextMask {
  std::string text;
  int size = 0;
  bool bold = false;
  int w = 0, h = 0;
  std::vector<uint8_t> alpha;
};

const TextMask* text_mask(std::string_view s, int size_px, bool bold) {
  thread_local TextMask last;
  if (last.size == size_px && last.bold == bold && last.text == s) return &last;
  std::unique_lock<std::recursive_mutex> lock(font_lock());
  TTF_Font* f = font_face(bold ? Face::SansBold : Face::Sans, std::max(4, size_px));
  if (!f) return nullptr;
  const std::string str(s);
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, str.c_str(), SDL_Color{255, 255, 255, 255});
  lock.unlock();
  if (!surf) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (!conv) return nullptr;
  last.text = str, last.size = size_px, last.bold = bold, last.w = conv->w, last.h = conv->h;
  last.alpha.resize(static_cast<size_t>(conv->w) * conv->h);
  SDL_LockSurface(conv);
  for (int yy = 0; yy < conv->h; ++yy) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(conv->pixels) + yy * conv->pitch);
    for (int xx = 0; xx < conv->w; ++xx)
      last.alpha[static_cast<size_t>(yy) * conv->w + xx] = (row[xx] >> 24) & 255;
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return &last;
}

}  // namespace

void Pixmap::text(double x, double y, std::string_view s, int size_px, int colour, bool bold,
                  int halign, int valign) {
  if (s.empty()) return;
  const TextMask* m = text_mask(s, size_px, bold);
  if (!m) return;
  int ox = static_cast<int>(x - (halign == 1 ? m->w / 2.0 : halign == 2 ? m->w : 0));
  int oy = static_cast<int>(y - (valign == 1 ? m->h / 2.0 : valign == 2 ? m->h : 0));
  // The 256 coverages as fractions, each the same quotient as worked out pixel by pixel.
  static const std::array<double, 256> kCover = [] {
    std::array<double, 256> c{};
    for (int i = 0; i < 256; ++i) c[static_cast<size_t>(i)] = i / 255.0;
    return c;
  }();
  // Rows of the mask outside the rows held paint nothing.
  const int yfrom = std::max(0, y0_ - oy), yto = std::min(m->h, end_row() - oy);
  for (int yy = yfrom; yy < yto; ++yy) {
    const uint8_t* row = m->alpha.data() + static_cast<size_t>(yy) * m->w;
    for (int xx = 0; xx < m->w; ++xx)
      if (row[xx] != 0) blend(ox + xx, oy + yy, colour, kCover[row[xx]]);
  }
}

// ---- Assets ----

static double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

namespace {
std::atomic<Assets*> current_assets{nullptr};
// Which work a thread serves: 0 the frames being drawn, 1 rooms not yet on screen. The bands of
// a picture are handed to threads of the same priority as the one painting it.
thread_local int t_lane = 0;
}  // namespace

Assets::Assets() { register_platform_generators(*this); }

Assets::~Assets() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    stopping_ = true;
    for (int lane : {0, 1}) tasks_[lane].clear(), bands_[lane].clear();
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
  for (std::thread& t : later_threads_) t.join();
}

Assets& Assets::get() {
  if (Assets* a = current_assets.load()) return *a;
  static Assets outside_any_game;
  return outside_any_game;
}

void Assets::make_current(Assets* a) { current_assets = a; }

bool Assets::is_current(const Assets* a) { return current_assets == a; }

void Assets::add_family(const std::string& family, SpritePainter painter, bool in_bands) {
  std::lock_guard<std::mutex> lock(mu_);
  for (auto& f : families_)
    if (f.name == family) {
      f.painter = std::move(painter);
      f.in_bands = in_bands;
      return;
    }
  families_.push_back({family, std::move(painter), in_bands});
}

void Assets::add_sound_family(const std::string& family, SoundSynth synth) {
  std::lock_guard<std::mutex> lock(mu_);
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
    for (auto& f : families_) known = known || f.name == row.family;
  }
  if (!known) table_fault(row.name + " names the unknown family " + row.family);
  if (!sound && (row.width <= 0 || row.height <= 0 || row.frames <= 0 || row.width > 4096 ||
                 row.height > 4096))
    table_fault(row.name + " has an impossible size");
  auto& index = sound ? sound_index_ : sprite_index_;
  auto& rows = sound ? sounds_ : sprites_;
  if (index.count(row.name)) table_fault(row.name + " is defined twice");
  std::lock_guard<std::mutex> lock(mu_);
  index[row.name] = static_cast<int>(rows.size());
  if (sound)
    synthesised_.emplace_back();
  else
    painted_.emplace_back(static_cast<size_t>(row.frames));
  rows.push_back(std::move(row));
}

void Assets::add_table(const std::vector<AssetRow>& rows) {
  for (auto& r : rows) add(r);
}

int Assets::find_sprite(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = sprite_index_.find(name);
  return it == sprite_index_.end() ? -1 : it->second;
}

int Assets::sprite(std::string_view name) const {
  int id = find_sprite(name);
  if (id < 0) table_fault("no sprite named " + std::string(name));
  return id;
}

int Assets::find_sound(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = sound_index_.find(name);
  return it == sound_index_.end() ? -1 : it->second;
}

int Assets::sound(std::string_view name) const {
  int id = find_sound(name);
  if (id < 0) table_fault("no sound named " + std::string(name));
  return id;
}

// Bands of about this many pixels are worth a thread of their own.
constexpr int kBandPixels = 160000;

bool Assets::claim(State& state, std::unique_lock<std::mutex>& lock) {
  if (state == State::Missing) {
    state = State::Making;
    return true;
  }
  // Meanwhile the bands of pictures being painted are helped along: the one waited for may be one,
  // of either priority.
  while (state != State::Made) {
    auto& from = bands_[0].empty() ? bands_[1] : bands_[0];
    if (from.empty()) {
      made_.wait(lock);
      continue;
    }
    std::function<void()> task = std::move(from.front());
    from.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  return false;
}

const Pixmap& Assets::pixels(int id, int frame) { return picture(id, frame, true, true); }

const Pixmap& Assets::pixels_for_texture(int id, int frame) { return picture(id, frame, true); }

void Assets::keep_pixels(std::string_view name) {
  const int id = sprite(name);
  std::lock_guard<std::mutex> lock(mu_);
  for (Picture& p : painted_[id]) p.keep = true;
}

void Assets::keep_pixels_for_tints(std::string_view name) {
  const int id = sprite(name);
  keep_pixels(name);
  std::lock_guard<std::mutex> lock(mu_);
  kept_for_tints_.push_back(id);
}

void Assets::tints_from_pixels(bool from_pixels) {
  std::lock_guard<std::mutex> lock(mu_);
  for (int id : kept_for_tints_)
    for (Picture& p : painted_[static_cast<size_t>(id)]) p.keep = from_pixels;
}

// Work made ahead leaves a picture held as its texture alone as it is, and one let go as far
// from the room on screen.
void Assets::make_unless_released(int id, int frame, bool even_released) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (painted_[id][frame].released && !even_released) return;
    if (static_cast<size_t>(id) < away_.size() && away_[static_cast<size_t>(id)]) return;
  }
  picture(id, frame, false);
}

void Assets::keep_family_pixels(std::string_view family) {
  std::lock_guard<std::mutex> lock(mu_);
  kept_families_.emplace_back(family);
}

void Assets::hold_as_pixels(std::string_view name) {
  const int id = sprite(name);
  std::lock_guard<std::mutex> lock(mu_);
  for (Picture& p : painted_[id]) p.keep = p.alone = true;
}

void Assets::hold_family_as_pixels(std::string_view family) {
  std::lock_guard<std::mutex> lock(mu_);
  kept_families_.emplace_back(family);
  pixel_families_.emplace_back(family);
}

bool Assets::held_as_pixels(int id) const {
  std::lock_guard<std::mutex> lock(mu_);
  const std::vector<Picture>& frames = painted_.at(static_cast<size_t>(id));
  if (!frames.empty() && frames[0].alone) return true;
  const std::string& family = sprites_[static_cast<size_t>(id)].family;
  return std::find(pixel_families_.begin(), pixel_families_.end(), family) != pixel_families_.end();
}

namespace {
void add_rooms(std::vector<std::string>& held, const std::vector<std::string>& rooms) {
  held.insert(held.end(), rooms.begin(), rooms.end());
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
}
}  // namespace

void Assets::keep_pixels_near(std::string_view name, const std::vector<std::string>& rooms) {
  const int id = sprite(name);
  std::lock_guard<std::mutex> lock(mu_);
  for (Picture& p : painted_[id]) p.keep = true;
  add_rooms(keep_near_[id], rooms);
}

void Assets::hold_near(std::string_view name, const std::vector<std::string>& rooms) {
  const int id = sprite(name);
  std::lock_guard<std::mutex> lock(mu_);
  add_rooms(near_[id], rooms);
}

void Assets::hold_away_from(std::string_view name, const std::vector<std::string>& rooms) {
  const int id = sprite(name);
  std::lock_guard<std::mutex> lock(mu_);
  add_rooms(away_from_[id], rooms);
}

std::vector<std::string> Assets::near_rooms() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::string> out;
  for (const auto* table : {&near_, &keep_near_, &away_from_})
    for (const auto& [id, rooms] : *table) out.insert(out.end(), rooms.begin(), rooms.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<int> Assets::held_near(std::string_view room) const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<int> out;
  for (const auto& [id, rooms] : near_)
    if (std::binary_search(rooms.begin(), rooms.end(), room, std::less<>())) out.push_back(id);
  for (const auto& [id, rooms] : away_from_)
    if (!std::binary_search(rooms.begin(), rooms.end(), room, std::less<>())) out.push_back(id);
  return out;
}

bool Assets::away(int id) const {
  std::lock_guard<std::mutex> lock(mu_);
  return id >= 0 && static_cast<size_t>(id) < away_.size() && away_[static_cast<size_t>(id)];
}

void Assets::expect_room(std::string_view room) {
  std::lock_guard<std::mutex> lock(mu_);
  if (std::find(expected_.begin(), expected_.end(), room) == expected_.end())
    expected_.emplace_back(room);
}

void Assets::stop_expecting(std::string_view room) {
  std::lock_guard<std::mutex> lock(mu_);
  const auto it = std::find(expected_.begin(), expected_.end(), room);
  if (it != expected_.end()) expected_.erase(it);
}

std::vector<std::string> Assets::expected_rooms() const {
  std::lock_guard<std::mutex> lock(mu_);
  return expected_;
}

Assets::Moved Assets::enter_room(std::string_view room) {
  std::vector<std::unique_ptr<Pixmap>> gone;  // freed outside the lock
  Moved moved;
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (away_.size() < painted_.size()) away_.resize(painted_.size(), false);
    // What the room left behind was about to lead to is no longer near.
    if (room != room_) expected_.clear();
    room_ = room;
    const auto near_to = [&](const std::vector<std::string>& rooms) {
      const auto in = [&](std::string_view r) {
        return !r.empty() && std::binary_search(rooms.begin(), rooms.end(), r, std::less<>());
      };
      return in(room) || std::any_of(expected_.begin(), expected_.end(), in);
    };
    const auto away_from = [&](const std::vector<std::string>& rooms) {
      const auto out = [&](std::string_view r) {
        return !std::binary_search(rooms.begin(), rooms.end(), r, std::less<>());
      };
      return out(room) || std::any_of(expected_.begin(), expected_.end(), out);
    };
    std::vector<std::pair<int, bool>> held;
    for (const auto& [id, rooms] : near_) held.emplace_back(id, near_to(rooms));
    for (const auto& [id, rooms] : away_from_) held.emplace_back(id, away_from(rooms));
    for (const auto& [id, near] : held) {
      if (near) {
        if (!away_[static_cast<size_t>(id)]) continue;
        away_[static_cast<size_t>(id)] = false;
        moved.back.push_back(id);
        // Before the pictures for later rooms are first queued they are queued with them; after,
        // with what the frames on screen want: the player may enter the next room in a second.
        if (queued_ == 2)
          for (int f = 0; f < sprites_[static_cast<size_t>(id)].frames; ++f)
            tasks_[0].push_back([this, id, f] { make_unless_released(id, f); });
        continue;
      }
      away_[static_cast<size_t>(id)] = true;
      moved.away.push_back(id);
      // Every room change again: one being made or written meanwhile goes with the next.
      for (Picture& p : painted_[static_cast<size_t>(id)]) {
        if (p.state != State::Made || p.storing) continue;
        gone.push_back(std::move(p.pm));
        p.state = State::Missing;
        p.read = p.released = p.soon = p.release_later = false;
      }
    }
    for (const auto& [id, rooms] : keep_near_) {
      const bool near = near_to(rooms);
      std::vector<Picture>& frames = painted_[static_cast<size_t>(id)];
      if (!near) {
        // Its readers were the layers of a room left behind.
        for (Picture& p : frames) p.keep = p.read = false;
        moved.pixels_far.push_back(id);
        continue;
      }
      for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
        Picture& p = frames[static_cast<size_t>(f)];
        if (p.keep) continue;
        p.keep = true;
        // Let go as its texture was kept: made again (the software renderer's texture or the
        // art cache gives it back) before the room that paints from it.
        if (p.state == State::Made && !p.pm && queued_ == 2) {
          tasks_[0].push_back([this, id, f] { make_unless_released(id, f, true); });
          moved.back.push_back(id);
        }
      }
    }
  }
  if (!moved.back.empty()) work_.notify_all();
  return moved;
}

void Assets::set_keeper(std::shared_ptr<Keeper> k) {
  std::lock_guard<std::mutex> lock(mu_);
  keeper_ = std::move(k);
}

bool Assets::release_pixels(int id, int frame) {
  std::unique_ptr<Pixmap> gone;  // freed outside the lock
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<Picture>& frames = painted_.at(static_cast<size_t>(id));
  const int n = static_cast<int>(frames.size());
  Picture& slot = frames[((frame % n) + n) % n];
  if (slot.state != State::Made || !slot.pm || slot.read) return false;
  // A layer's pieces made or copied again would cost its room's first frame (a board's some
  // two milliseconds on software drawing).
  const std::string& family = sprites_[static_cast<size_t>(id)].family;
  if (slot.keep ||
      (std::find(kept_families_.begin(), kept_families_.end(), family) != kept_families_.end() &&
       !keep_near_.count(id)))
    return false;
  if (slot.storing) {  // let go once it is in the art cache
    slot.release_later = true;
    return true;
  }
  gone = std::move(slot.pm);
  slot.released = true;
  return true;
}

bool Assets::opaque(int id, int frame) {
  const Pixmap& pm = pixels(id, frame);
  int* known;
  {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<Picture>& frames = painted_.at(static_cast<size_t>(id));
    const int n = static_cast<int>(frames.size());
    known = &frames[((frame % n) + n) % n].opaque;
    if (*known >= 0) return *known == 1;
  }
  // One scan at a time: the canvases that all ask for a new desk at once wait for the first.
  std::lock_guard<std::mutex> scanning(opaque_mu_);
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (*known >= 0) return *known == 1;
  }
  const uint32_t* px = pm.data();
  const bool all = std::all_of(px, px + static_cast<size_t>(pm.width()) * pm.height(),
                               [](uint32_t p) { return (p >> 24) == 255; });
  std::lock_guard<std::mutex> lock(mu_);
  *known = all ? 1 : 0;
  return all;
}

// Rows are read under the lock, since they may still be added while the first pictures are made;
// a row itself never changes once added, and stays where it is.
const Pixmap& Assets::picture(int id, int frame, bool count, bool read) {
  const auto t0 = std::chrono::steady_clock::now();
  std::unique_ptr<Pixmap> gone;  // let go after its writing, freed outside the lock
  std::unique_lock<std::mutex> lock(mu_);
  const int frames = sprites_.at(static_cast<size_t>(id)).frames;
  frame = ((frame % frames) + frames) % frames;
  Picture& slot = painted_[id][frame];
  slot.read = slot.read || read;
  if (slot.state == State::Made && slot.pm) return *slot.pm;
  if (slot.state == State::Made) slot.state = State::Missing;  // let go: made again
  if (claim(slot.state, lock)) {
    lock.unlock();
    bool keep = false;
    std::unique_ptr<Pixmap> pm = paint(id, frame, &keep);
    lock.lock();
    slot.pm = std::move(pm);
    slot.released = false;
    slot.state = State::Made;
    made_.notify_all();
    // Written to the art cache once whoever waits for it has it: writing a full-screen picture
    // takes as long as a frame. Meanwhile its pixels stay.
    if (keep) {
      slot.storing = true;
      const Pixmap* made = slot.pm.get();
      const AssetRow& row = sprites_[id];
      lock.unlock();
      ArtCache::get().store(row, frame, *made);
      lock.lock();
      slot.storing = false;
      if (!count && static_cast<size_t>(id) < away_.size() && away_[static_cast<size_t>(id)]) {
        // Made ahead for a room the player left while it was written: let go as enter_room
        // lets go of those made, rather than held until the next room change.
        gone = std::move(slot.pm);
        slot.state = State::Missing;
        slot.read = slot.released = slot.soon = false;
      } else if (slot.release_later && !slot.read) {
        slot.released = true;
        gone = std::move(slot.pm);
      }
      slot.release_later = false;
    }
  }
  if (count) generation_ms_ += ms_since(t0);  // waiting for another thread included
  // Only work made ahead, which reads nothing, can find it let go already.
  static const Pixmap none(1, 1);
  return slot.pm ? *slot.pm : none;
}

// Made once: read from the art cache when an earlier run kept it, else painted (and kept when
// painting it took long enough to be worth it).
std::unique_ptr<Pixmap> Assets::paint(int id, int frame, bool* worth_keeping) {
  const auto t0 = std::chrono::steady_clock::now();
  *worth_keeping = false;
  const AssetRow* row;
  {
    std::lock_guard<std::mutex> lock(mu_);
    row = &sprites_[id];
  }
  const AssetRow& r = *row;
  auto pm = std::make_unique<Pixmap>(r.width, r.height);
  std::shared_ptr<Keeper> keeper;
  {
    std::lock_guard<std::mutex> lock(mu_);
    keeper = keeper_;
  }
  if (keeper && keeper->copy(id, frame, *pm)) return pm;
  if (ArtCache::get().load(r, frame, *pm)) return pm;
  pm->clear();  // a damaged entry may have filled part of it
  Family family;
  {
    std::lock_guard<std::mutex> lock(mu_);
    for (const Family& f : families_)
      if (f.name == r.family) family = f;
  }
  if (family.painter && family.in_bands && r.width * r.height >= 2 * kBandPixels)
    paint_bands(family, r, frame, *pm);
  else if (family.painter)
    family.painter(*pm, r, frame);
  *worth_keeping = ms_since(t0) > ArtCache::kWorthMs;
  return pm;
}

// The bands are handed out one by one to the caller and to every thread free to help; each is
// painted into a picture of its own rows and copied into place.
void Assets::paint_bands(const Family& f, const AssetRow& r, int frame, Pixmap& out) {
  struct Job {
    std::mutex mu;
    std::condition_variable all_done;
    int next = 0, done = 0, bands = 0, rows = 0;
  };
  auto job = std::make_shared<Job>();
  job->rows = std::max(1, kBandPixels / r.width);
  job->bands = (r.height + job->rows - 1) / job->rows;
  const SpritePainter painter = f.painter;
  const AssetRow row = r;
  Pixmap* target = &out;
  auto help = [job, painter, row, frame, target] {
    for (;;) {
      int b;
      {
        std::lock_guard<std::mutex> lock(job->mu);
        if (job->next >= job->bands) return;
        b = job->next++;
      }
      const int y0 = b * job->rows, n = std::min(job->rows, row.height - y0);
      Pixmap band(row.width, row.height, y0, n);
      painter(band, row, frame);
      std::copy(band.data(), band.data() + static_cast<size_t>(row.width) * n,
                target->data() + static_cast<size_t>(row.width) * y0);
      std::lock_guard<std::mutex> lock(job->mu);
      if (++job->done == job->bands) job->all_done.notify_all();
    }
  };
  {
    std::lock_guard<std::mutex> lock(mu_);
    run_threads();
    for (int i = 1; i < std::min<int>(job->bands, static_cast<int>(threads_.size()) + 1); ++i)
      bands_[t_lane].push_back(help);
  }
  work_.notify_all();
  made_.notify_all();  // whoever waits for a picture helps
  help();
  std::unique_lock<std::mutex> lock(job->mu);
  job->all_done.wait(lock, [&] { return job->done == job->bands; });
}

const std::vector<float>& Assets::samples(int id) {
  const auto t0 = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> lock(mu_);
  Sound& slot = synthesised_.at(static_cast<size_t>(id));
  if (slot.state != State::Made) {
    lock.unlock();
    make_sound(id);
    lock.lock();
    generation_ms_ += ms_since(t0);
  }
  return *slot.s;
}

const std::vector<float>* Assets::samples_if_made(int id) {
  std::unique_lock<std::mutex> lock(mu_);
  Sound& slot = synthesised_.at(static_cast<size_t>(id));
  if (slot.state == State::Made) return slot.s.get();
  if (!slot.asked) {
    slot.asked = true;
    run_threads();
    if (threads_.empty()) {
      lock.unlock();
      return &samples(id);
    }
    // Ahead of what is made for the first frames: it is wanted now.
    tasks_[0].push_front([this, id] { make_sound(id); });
    lock.unlock();
    work_.notify_all();
  }
  return nullptr;
}

void Assets::make_sound(int id) {
  std::unique_lock<std::mutex> lock(mu_);
  Sound& slot = synthesised_[id];
  if (!claim(slot.state, lock)) return;
  const AssetRow& r = sounds_[id];
  lock.unlock();
  const auto t0 = std::chrono::steady_clock::now();
  auto s = std::make_unique<std::vector<float>>();
  if (!ArtCache::get().load(r, *s)) {
    SoundSynth synth;
    {
      std::lock_guard<std::mutex> l(mu_);
      for (auto& f : sound_families_)
        if (f.first == r.family) synth = f.second;
    }
    if (synth) *s = synth(r);
    if (ms_since(t0) > ArtCache::kWorthMs) ArtCache::get().store(r, *s);
  }
  lock.lock();
  slot.s = std::move(s);
  slot.state = State::Made;
  made_.notify_all();
}

void Assets::make_ahead(std::string_view name, bool for_first_frames) {
  const int sprite = find_sprite(name), sound = find_sound(name);
  if (sprite < 0 && sound < 0)
    table_fault("made ahead, but no sprite or sound is named " + std::string(name));
  const Ahead a{sprite < 0, sprite < 0 ? sound : sprite, for_first_frames};
  std::unique_lock<std::mutex> lock(mu_);
  if (sprite >= 0) ahead_sprites_.push_back(sprite);
  // Named after start_ahead() began its kind (the game starts it before it registers): queued
  // at once, so the first pictures are made while the rest registers.
  if (queued_ == 2 || (queued_ == 1 && for_first_frames)) {
    queue_ahead(a);
    lock.unlock();
    work_.notify_all();
    return;
  }
  ahead_.push_back(a);
}

// mu_ held.
void Assets::queue_ahead(const Ahead& a) {
  auto& queue = tasks_[a.first ? 0 : 1];
  if (a.sound) {
    queue.push_back([this, id = a.id] { make_sound(id); });
  } else {
    for (int f = 0; f < sprites_[a.id].frames; ++f)
      queue.push_back([this, id = a.id, f] { make_unless_released(id, f); });
  }
}

void Assets::start_ahead() {
  std::unique_lock<std::mutex> lock(mu_);
  run_threads();
  if (threads_.empty()) return;  // made when first wanted, as without
  queued_ = std::min(queued_ + 1, 2);
  std::vector<Ahead> later;
  for (const Ahead& a : ahead_) {
    if (queued_ == 1 && !a.first)
      later.push_back(a);
    else
      queue_ahead(a);
  }
  ahead_ = std::move(later);
  lock.unlock();
  work_.notify_all();
}

void Assets::make_soon(int id) {
  std::unique_lock<std::mutex> lock(mu_);
  // A game that makes nothing ahead (most tests) makes it when drawn.
  if (queued_ == 0 || id < 0 || static_cast<size_t>(id) >= painted_.size()) return;
  std::vector<Picture>& frames = painted_[id];
  bool queued = false;
  for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
    Picture& p = frames[f];
    if (p.state != State::Missing || p.soon || p.released) continue;
    if (!queued) {
      run_threads();
      if (threads_.empty()) return;
    }
    p.soon = queued = true;
    // Ahead of what is made for rooms not yet shown: it is wanted in a frame or two.
    tasks_[0].push_back([this, id, f] { make_unless_released(id, f); });
  }
  lock.unlock();
  if (queued) work_.notify_all();
}

Assets::Held Assets::pixel_bytes() const {
  std::lock_guard<std::mutex> lock(mu_);
  Held h;
  std::vector<bool> ahead(painted_.size());
  for (int id : ahead_sprites_) ahead[static_cast<size_t>(id)] = true;
  for (size_t id = 0; id < painted_.size(); ++id)
    for (const Picture& p : painted_[id])
      if (p.state == State::Made && p.pm) {
        const size_t bytes =
            static_cast<size_t>(p.pm->width()) * (p.pm->end_row() - p.pm->first_row()) * 4;
        h.all += bytes;
        if (ahead[id]) h.ahead += bytes;
      }
  return h;
}

bool Assets::made(int id, int frame) {
  std::lock_guard<std::mutex> lock(mu_);
  const auto& frames = painted_.at(static_cast<size_t>(id));
  frame = ((frame % static_cast<int>(frames.size())) + static_cast<int>(frames.size())) %
          static_cast<int>(frames.size());
  return frames[frame].state == State::Made || frames[frame].released;
}

bool Assets::holds_pixels(int id, int frame) {
  std::lock_guard<std::mutex> lock(mu_);
  const auto& frames = painted_.at(static_cast<size_t>(id));
  const int n = static_cast<int>(frames.size());
  const Picture& p = frames[((frame % n) + n) % n];
  return p.state == State::Made && p.pm != nullptr;
}

bool Assets::in_bands(int id) const {
  std::lock_guard<std::mutex> lock(mu_);
  for (const Family& f : families_)
    if (f.name == sprites_.at(static_cast<size_t>(id)).family) return f.in_bands;
  return false;
}

void Assets::paint_directly(int id, int frame, Pixmap& out) const {
  const AssetRow& r = sprites_.at(static_cast<size_t>(id));
  SpritePainter painter;
  {
    std::lock_guard<std::mutex> lock(mu_);
    for (const Family& f : families_)
      if (f.name == r.family) painter = f.painter;
  }
  if (painter) painter(out, r, frame);
}

// mu_ held. The machine is shared with whatever else runs: a few threads are plenty.
void Assets::run_threads() {
  if (thread_count_ < 0)
    thread_count_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 4);
  while (static_cast<int>(threads_.size()) < thread_count_)
    threads_.emplace_back([this] { worker(false); });
  while (static_cast<int>(later_threads_.size()) < thread_count_)
    later_threads_.emplace_back([this] { worker(true); });
}

void make_this_thread_nicer() {
#ifdef __linux__
  const auto self = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, self);
  if (errno == 0) setpriority(PRIO_PROCESS, self, std::min(19, nice + 10));
#endif
}

void Assets::worker(bool later) {
  const int lane = later ? 1 : 0;
  t_lane = lane;
  // On a machine shared with other programs too.
  if (later) make_this_thread_nicer();
  std::unique_lock<std::mutex> lock(mu_);
  // Bands first: someone may wait for them. Those of the frames being drawn are helped by every
  // thread that is free.
  auto bands = [&]() -> std::deque<std::function<void()>>* {
    if (!bands_[0].empty()) return &bands_[0];
    return bands_[lane].empty() ? nullptr : &bands_[lane];
  };
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !tasks_[lane].empty() || bands(); });
    if (stopping_) return;
    auto& from = bands() ? *bands() : tasks_[lane];
    std::function<void()> task = std::move(from.front());
    from.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace stalvorn
