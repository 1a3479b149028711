// frame_cost [FRAMES]: update and draw cost per frame for rooms of 100 to 5,000 instances,
// headless and rasterised, so that heavy screens can be measured the same way later.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/generators.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

class ob_Bench_Mover : public Instance {
  STALVORN_TYPE(ob_Bench_Mover, Instance)
 public:
  int t = 0;
  void on_create() override {
    sprite_index = spr("spr_bench");
    overlaps_with<ob_Bench_Mover>();
  }
  void on_step() override {
    ++t;
    x += (t % 40 < 20) ? 1 : -1;
    if (world().count<ob_Bench_Mover>() < 0) destroy();
  }
  void on_overlap(Instance&) override { ++t; }
  void on_draw(Canvas& c) override {
    draw_self(c);
    if (t % 3 == 0) {
      c.set_font(Text_11_T);
      c.draw_text(x, y, "12");
    }
  }
};

void reg(Registry& r) {
  Assets::get().add({"spr_bench", AssetKind::Sprite, 24, 24, 2, 12, 12, "frames", {8421504, 0}});
  r.add<ob_Bench_Mover>();
  RoomDef room;
  room.name = "rm_Bench";
  r.add_room(room);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 60;
  std::printf("%8s %14s %14s\n", "N", "update ms", "draw ms");
  for (int n : {100, 500, 1000, 2000, 5000}) {
    HarnessOptions o;
    o.registration = reg;
    Harness h(o);
    for (int i = 0; i < n; ++i) h.world().create<ob_Bench_Mover>(20 + (i * 37) % 1560, 20 + (i * 53) % 860);
    // Update cost: frames without rasterising; draw cost: the extra time of rasterised frames.
    auto t0 = std::chrono::steady_clock::now();
    h.frames(frames);
    auto t1 = std::chrono::steady_clock::now();
    h.game().canvas().set_raster(true);
    h.frames(frames);
    auto t2 = std::chrono::steady_clock::now();
    double upd = std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
    double all = std::chrono::duration<double, std::milli>(t2 - t1).count() / frames;
    std::printf("%8d %14.3f %14.3f\n", n, upd, all - upd);
  }
  return 0;
}
