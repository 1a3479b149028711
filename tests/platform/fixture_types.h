#pragma once
// Small object types that exercise the runtime the way the game's objects will.
#include <string>
#include <vector>

#include "platform/generators.h"
#include "platform/world.h"

namespace fixture {

using namespace stalvorn;

// What happened, in order, across all fixture objects.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

class ob_Base : public Instance {
  STALVORN_TYPE(ob_Base, Instance)
 public:
  int Aktiv_D = 0;
  int steps = 0;
  std::string tag;
  void on_create() override { sprite_index = spr("spr_box"); }
  void on_step() override {
    ++steps;
    trace().push_back("step " + tag);
    if (Aktiv_D == 2) {
      destroy();
      trace().push_back("after destroy " + tag);  // the handler goes on after destroy()
    }
  }
  void on_draw(Canvas&) override { trace().push_back("draw " + tag); }
  void on_tap_pressed() override { trace().push_back("pressed " + tag); }
  void on_tap_released() override { trace().push_back("released " + tag); }
  void on_tap_held() override { trace().push_back("held " + tag); }
  void on_right_pressed() override { trace().push_back("right " + tag); }
  void on_destroy() override { trace().push_back("destroyed " + tag); }
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Aktiv_D, steps, tag);
  }
};

class ob_Child : public ob_Base {
  STALVORN_TYPE(ob_Child, ob_Base)
 public:
  double Cena = 1.5;
  void fields(Archive& a) override {
    ob_Base::fields(a);
    STALVORN_FIELDS(a, Cena);
  }
};

// Creates a child during its first update: the child must draw this frame, update next frame.
class ob_Spawner : public ob_Base {
  STALVORN_TYPE(ob_Spawner, ob_Base)
 public:
  void on_step() override {
    ob_Base::on_step();
    if (steps == 1) {
      auto* c = world().create<ob_Child>(x + 300, y);
      c->tag = "spawned";
    }
  }
};

class ob_Keeper : public ob_Base {
  STALVORN_TYPE(ob_Keeper, ob_Base)
 public:
  void on_create() override {
    ob_Base::on_create();
    persistent = true;
  }
  void on_key_pressed(Key k) override {
    if (k == Key::Space) trace().push_back("space");
  }
};

class ob_Toucher : public ob_Base {
  STALVORN_TYPE(ob_Toucher, ob_Base)
 public:
  ob_Toucher() { overlaps_with<ob_Child>(); }
  int touches = 0;
  void on_overlap(Instance& o) override {
    ++touches;
    trace().push_back("overlap " + tag + " " + static_cast<ob_Base&>(o).tag);
  }
  void fields(Archive& a) override {
    ob_Base::fields(a);
    STALVORN_FIELDS(a, touches);
  }
};

// A piece of a map: a small box, and a picture drawn away from it (x + pic_dx, y + pic_dy) that
// takes its taps too. It may also draw a picture for another piece (at x - pic_dx, y - pic_dy),
// as a city draws the division standing in it.
class ob_Piece : public ob_Base {
  STALVORN_TYPE(ob_Piece, ob_Base)
 public:
  double pic_dx = 0, pic_dy = 0, pic_scale = 1, pic_angle = 0;
  int draws_for = 0;  // that piece's id, 0 none
  void on_create() override { mask_index = spr("spr_dot"); }
  bool takes_taps_where_drawn() const override { return true; }
  void on_draw(Canvas& c) override {
    ob_Base::on_draw(c);
    c.draw_sprite_ext(spr("spr_box"), 0, x + pic_dx, y + pic_dy, pic_scale, pic_scale, pic_angle,
                      c_white, 1);
    if (draws_for == 0) return;
    const int own = c.tap_owner();
    c.set_tap_owner(draws_for);
    c.draw_sprite(spr("spr_box"), 0, x - pic_dx, y - pic_dy);
    c.set_tap_owner(own);
  }
};

inline void register_fixture(Registry& r) {
  Assets::get().add(
      {"spr_box", AssetKind::Sprite, 100, 100, 1, 50, 50, "panel", {8421504, 0, 2, 4}});
  Assets::get().add({"spr_dot", AssetKind::Sprite, 10, 10, 1, 5, 5, "panel", {8421504, 0, 2, 4}});
  r.add<ob_Base>();
  r.add<ob_Child>(42);
  r.add<ob_Spawner>();
  r.add<ob_Keeper>();
  r.add<ob_Toucher>();
  r.add<ob_Piece>();
  r.add_data_type<ob_Child>("ob_Data_Model", 160);
  for (const char* text : {
           "@room rm_A 1600 900\nob_Keeper 100 100 tag=keeper\nob_Base 400 400 tag=a1\n",
           "@room rm_B 3200 1800\n@persistent\nob_Base 500 500 tag=b1\n",
           "@room rm_C 1600 900\nob_Child 700 700 tag=c1 Cena=2.5\n",
       }) {
    std::string err = r.add_room_file(text, "fixture.room");
    if (!err.empty()) throw std::runtime_error(err);
  }
}

}  // namespace fixture
