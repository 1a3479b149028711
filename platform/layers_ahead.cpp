// Layers painted between a room's creation and its first frame, on the helper canvases the
// frame's own layers are painted on, exactly as that frame would paint them.
#include "platform/layers_ahead.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace stalvorn {

void Canvas::paint_layers_ahead(std::vector<Layer> layers) {
  if (!layers_ahead_ || !raster_ || !backend_ || !backend_->renderer()) return;
  if (ahead_) ahead_->wait(), taken_ahead_ += ahead_->taken;
  auto ahead = std::make_shared<Ahead>();
  ahead->for_next_frame = true;
  const State now = state();
  for (Layer& l : layers) {
    if (l.below || !l.paint || l.w <= 0 || l.h <= 0 || l.w > kLayerPiece || l.h > kLayerPiece)
      continue;
    // One still shown from its texture is not painted again.
    const Backend::Layer& kept = backend_->layer(l.key);
    if (kept.shown && kept.w == l.w && kept.h == l.h &&
        kept.version == layer_version(l.version, l.x, l.y, l.opaque))
      continue;
    ahead->painted.push_back({std::move(l), now, {}, false});
  }
  ahead_ = ahead;
  if (ahead->painted.empty()) return;
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // As many threads as the frame's own painting takes: on a busy machine each gets its share.
  const size_t threads = std::min<size_t>({ahead->painted.size(), cores, kLayerThreads});
  // The helper canvases are asked for here, on this thread; the frame's own layers use them only
  // once these threads are done.
  std::vector<Backend*> helpers;
  for (size_t t = 0; t < threads; ++t)
    if (Backend* b = backend_->helper(t, kLayerPiece, kLayerPiece)) helpers.push_back(b);
  if (helpers.empty()) return;
  if (painters_runs_.size() < helpers.size()) painters_runs_.resize(helpers.size());
  ahead->job = [this, helpers, a = ahead.get()](size_t t) {
    Backend* b = helpers[t];
    for (size_t i; !a->stop && (i = a->next++) < a->painted.size();) {
      Ahead::Painted& p = a->painted[i];
      const Layer& l = p.layer;
      SDL_Surface* s = b->surface();
      auto row = [&](int y) { return static_cast<uint8_t*>(s->pixels) + y * s->pitch; };
      if (!l.opaque)
        for (int y = 0; y < l.h; ++y) std::memset(row(y), 0, l.w * 4u);
      Canvas c(b);
      c.paint_as_layer(l, &painters_runs_[t]);
      c.set_state(p.state);
      l.paint(c);
      c.draw_held();
      SDL_RenderFlush(b->renderer());
      p.pixels.resize(static_cast<size_t>(l.w) * l.h);
      bool all_opaque = true;
      for (int y = 0; y < l.h; ++y) {
        uint32_t* to = &p.pixels[size_t(y) * l.w];
        std::memcpy(to, row(y), l.w * 4u);
        if (!l.opaque) all_opaque &= unmultiply_row(to, l.w);
      }
      p.all_opaque = l.opaque || all_opaque;
      p.layer.paint = nullptr;  // what it reads may be gone by the time the layer is shown
      p.done = true;
    }
  };
  ahead->pool = &painters();
  ahead->pool->start(helpers.size(), ahead->job);
}

void Canvas::settle_layers_ahead() {
  if (!ahead_) return;
  // The pieces being painted are finished; those not yet started are left to the frame, which
  // paints them on all its threads.
  ahead_->stop = true;
  ahead_->wait();
  if (ahead_->for_next_frame) {
    ahead_->for_next_frame = false;
  } else {
    taken_ahead_ += ahead_->taken;
    ahead_.reset();
  }
}

int Canvas::layers_taken_ahead() const {
  return taken_ahead_ + (ahead_ ? ahead_->taken.load() : 0);
}

void Canvas::wait_layers_ahead() {
  if (ahead_) ahead_->wait();
}

bool Canvas::take_ahead(const Layer& l, uint32_t* into, int pitch, bool& all_opaque) const {
  if (!ahead_ || l.below) return false;
  const State now = state();
  for (const Ahead::Painted& p : ahead_->painted) {
    const Layer& a = p.layer;
    if (!p.done || a.key != l.key) continue;
    const State& was = p.state;
    if (a.version != l.version || a.x != l.x || a.y != l.y || a.w != l.w || a.h != l.h ||
        a.opaque != l.opaque || a.piece_x != l.piece_x || a.piece_y != l.piece_y ||
        was.colour != now.colour || was.alpha != now.alpha || was.font != now.font ||
        was.halign != now.halign || was.valign != now.valign)
      return false;
    for (int y = 0; y < l.h; ++y)
      std::memcpy(into + static_cast<size_t>(y) * pitch, &p.pixels[size_t(y) * l.w], l.w * 4u);
    all_opaque = p.all_opaque;
    ++ahead_->taken;
    return true;
  }
  return false;
}

}  // namespace stalvorn
