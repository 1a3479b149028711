#pragma once
// The layers painted ahead of the frame that shows them (Canvas::paint_layers_ahead).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"

namespace stalvorn {

// The version a layer's texture is kept under: its own, with the fraction of a pixel at which
// its corner falls and whether it is opaque.
// Threads kept to paint layers side by side, so that a frame that paints a field's pieces
// starts no thread: start(n, job) runs job(k) on the k-th thread for every k below n, while the
// asking thread goes on with its own part; finish() returns when every job is done.
class LayerThreads {
 public:
  explicit LayerThreads(size_t n) {
    for (size_t k = 0; k < n; ++k) threads_.emplace_back([this, k] { serve(k); });
  }
  ~LayerThreads() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  size_t size() const { return threads_.size(); }
  void start(size_t n, const std::function<void(size_t)>& job) {
    {
      std::lock_guard<std::mutex> lock(mu_);
      job_ = &job, n_ = std::min(n, threads_.size()), busy_ = n_, ++serial_;
    }
    start_.notify_all();
  }
  void finish() {
    std::unique_lock<std::mutex> lock(mu_);
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  void serve(size_t k) {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(size_t)>* job;
      {
        std::unique_lock<std::mutex> lock(mu_);
        start_.wait(lock, [&] { return quit_ || (serial_ != seen && k < n_); });
        if (quit_) return;
        seen = serial_, job = job_;
      }
      (*job)(k);
      std::lock_guard<std::mutex> lock(mu_);
      if (--busy_ == 0) done_.notify_all();
    }
  }
  std::vector<std::thread> threads_;
  std::mutex mu_;
  std::condition_variable start_, done_;
  const std::function<void(size_t)>* job_ = nullptr;
  size_t n_ = 0, busy_ = 0;
  uint64_t serial_ = 0;
  bool quit_ = false;
};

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
  // Painted on the canvas's painting threads, which the frame's own layers take only once it
  // is done.
  LayerThreads* pool = nullptr;
  std::function<void(size_t)> job;
  bool for_next_frame = false;  // painted since the last frame began
  mutable std::atomic<int> taken{0};
  std::atomic<size_t> next{0};    // the next of `painted` to be painted
  std::atomic<bool> stop{false};  // the frame has begun: no piece is started any more
  ~Ahead() { wait(); }
  void wait() {
    if (pool) pool->finish();
    pool = nullptr;
  }
};

}  // namespace stalvorn
