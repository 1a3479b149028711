#pragma once
// The layers painted ahead of the frame that shows them (Canvas::paint_layers_ahead).
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"

namespace stalvorn {

// The version a layer's texture is kept under: its own, with the fraction of a pixel at which
// its corner falls and whether it is opaque.
uint64_t layer_version(uint64_t version, double x, double y, bool opaque);
// A row painted onto a clear texture holds colours multiplied by their coverage; shown through
// the ordinary blend they would be multiplied twice, so they are divided back. False when a
// pixel of it is not opaque.
bool unmultiply_row(uint32_t* p, int w);

struct Canvas::Ahead {
  struct Painted {
    Layer layer;  // as it was asked for, `paint` let go once it is painted
    State state{};
    std::vector<uint32_t> pixels;  // rows of layer.w, as they become its texture
    bool all_opaque = false;
    bool done = false;
  };
  std::vector<Painted> painted;
  std::vector<std::thread> threads;
  bool for_next_frame = false;  // painted since the last frame began
  mutable std::atomic<int> taken{0};
  std::atomic<bool> stop{false};  // the frame has begun: no piece is started any more
  ~Ahead() { wait(); }
  void wait() {
    for (std::thread& t : threads) t.join();
    threads.clear();
  }
};

}  // namespace stalvorn
