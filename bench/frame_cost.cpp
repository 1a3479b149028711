// frame_cost [FRAMES]: update and draw cost per frame for rooms of 100 to 5,000 instances,
// headless and rasterised, so that heavy screens can be measured the same way later.
// One instance in ten takes part in overlaps, as markers and probes do in the game.
#include <cstdio>
#include <cstdlib>

#include "tests/harness.h"

using namespace stalvorn;

namespace {

class ob_Bench_Mover : public Instance {
  STALVORN_TYPE(ob_Bench_Mover, Instance)
 public:
  int t = 0;
  void on_create() override { sprite_index = spr("spr_bench"); }
  void on_step() override {
    ++t;
    x += (t % 40 < 20) ? 1 : -1;
    // The game counts types in almost every update.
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

class ob_Bench_Probe : public ob_Bench_Mover {
  STALVORN_TYPE(ob_Bench_Probe, ob_Bench_Mover)
 public:
  ob_Bench_Probe() { overlaps_with<ob_Bench_Mover>(); }
};

void reg(Registry& r) {
  Assets::get().add({"spr_bench", AssetKind::Sprite, 24, 24, 2, 12, 12, "frames", {8421504, 0}});
  r.add<ob_Bench_Mover>();
  r.add<ob_Bench_Probe>();
  RoomDef room;
  room.name = "rm_Bench";
  r.add_room(room);
}

struct Cost {
  double update = 0, draw = 0;
};

Cost measure(Harness& h, int frames) {
  Cost c;
  for (int i = 0; i < frames; ++i) {
    h.frames(1);
    c.update += h.world().last_cost().update_ms;
    c.draw += h.world().last_cost().draw_ms;
  }
  c.update /= frames;
  c.draw /= frames;
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  std::printf("%8s %12s %12s %16s\n", "N", "update ms", "draw ms", "draw ms (raster)");
  for (int n : {100, 500, 1000, 2000, 5000}) {
    HarnessOptions o;
    o.registration = reg;
    Harness h(o);
    for (int i = 0; i < n; ++i) {
      double x = 20 + (i * 37) % 1560, y = 20 + (i * 53) % 860;
      if (i % 10 == 0) h.world().create<ob_Bench_Probe>(x, y);
      else h.world().create<ob_Bench_Mover>(x, y);
    }
    Cost plain = measure(h, frames);
    h.game().canvas().set_raster(true);
    Cost raster = measure(h, frames);
    std::printf("%8d %12.3f %12.3f %16.3f\n", n, plain.update, plain.draw, raster.draw);
  }
  return 0;
}
