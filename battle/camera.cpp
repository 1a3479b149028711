#include "battle/camera.h"

#include <algorithm>

#include "battle/field_state.h"
#include "battle/later.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

bool within_drawing_distance(const World& w, double left, double top, double right, double bottom) {
  const Instance* a = w.first<ob_Disk_Miss>();
  if (!a) return true;
  return box_point_distance({left, top, right, bottom}, a->x, a->y) < kDrawingDistance;
}

bool within_drawing_distance(const Instance& self) {
  const Instance::Box b = self.box();
  return within_drawing_distance(self.world(), b.left, b.top, b.right, b.bottom);
}

void ob_Disk_Miss::on_create() {
  depth = kBannerDepth;
  Name_Un_Ru.clear();
  Name_Un_En.clear();
  Taim = 0;
  xto = yto = xto2 = yto2 = 0;
  Skor_ms = 5;
  rum_x = world().room_width() - 800;
  rum_y = world().room_height() - 450;
  x = 800;
  y = 450;
  if (Instance* m = later::ob_Osn_Miss.first(world())) {
    x = later::stax.get(m, 800);
    y = later::stay.get(m, 450);
  }
  place_view();
}

bool ob_Disk_Miss::scrolls() const { return mission_running(world()) && !pause_menu_open(world()); }

void ob_Disk_Miss::on_global_pressed() {
  if (!scrolls()) return;
  xto = xto2 = world().pointer().x;
  yto = yto2 = world().pointer().y;
}

void ob_Disk_Miss::on_global_held() {
  if (!scrolls()) return;
  xto2 = world().pointer().x;
  yto2 = world().pointer().y;
}

// One axis of the drag: the anchor runs ahead of the reference, so the field follows the finger
// with a dead zone of 70 px and glides on after a quick flick until the lag is used up.
void ob_Disk_Miss::drag_axis(double& anchor, double& press, double& reference, double tier2,
                             double tier3) {
  auto d = [&] { return press - reference; };
  if (d() > 70) {
    anchor += Skor_ms * 2.5;
    reference += Skor_ms * 1.5;
    if (side_to_move(world()) == 1) set_input_lock(world(), 3);
  }
  if (d() > tier2) {
    anchor += Skor_ms * 2;
    reference += Skor_ms * 1;
  }
  if (d() > tier3) {
    anchor += Skor_ms * 2;
    reference += Skor_ms * 1.5;
  }
  if (d() < -70) {
    anchor -= Skor_ms * 2.5;
    reference -= Skor_ms * 1.5;
    if (side_to_move(world()) == 1) set_input_lock(world(), 3);
  }
  if (d() < -tier2) {
    anchor -= Skor_ms * 2;
    reference -= Skor_ms * 1;
  }
  if (d() < -tier3) {
    anchor -= Skor_ms * 2;
    reference -= Skor_ms * 1.5;
  }
}

void ob_Disk_Miss::on_step() {
  if (mission_running(world())) {
    if (control_mode(world()) == 1) {
      drag_axis(y, yto, yto2, 100, 200);
      drag_axis(x, xto, xto2, 200, 400);
    } else if (!pause_menu_open(world())) {
      const double px = world().pointer_view_x(), py = world().pointer_view_y();
      const double w = world().view.w, h = world().view.h;
      auto edge = [](double dist) { return dist < 25 ? 40.0 : dist < 50 ? 15.0 : 0.0; };
      x += edge(w - px) - edge(px);
      y += edge(h - py) - edge(py);
    }
  }
  if (Taim > 0) --Taim;
}

void ob_Disk_Miss::on_step_end() {
  // Only a mission's anchor moves, so only there is it held inside the room.
  if (later::ob_Osn_Miss.count(world()) == 1) {
    x = std::max(800.0, std::min(x, rum_x));
    y = std::max(450.0, std::min(y, rum_y));
  }
  place_view();
}

void ob_Disk_Miss::place_view() {
  world().view.x = x - world().view.w / 2;
  world().view.y = y - world().view.h / 2;
}

void ob_Disk_Miss::on_draw(Canvas& c) {
  if (Taim <= 20) return;
  const double vx = world().view.x, vy = world().view.y;
  const std::string& name = english(world()) ? Name_Un_En : Name_Un_Ru;
  c.set_font(Text_12_T);
  // A name of two lines (the model over its class) takes a taller banner, so that its second
  // line stays on it with the margin the first has above it.
  const int banner = spr("ris_fon_Name_Un");
  const double height = Assets::get().sprite_row(banner).height;
  const double stretch = std::max(1.0, (2 * 15 + c.text_height(name)) / height);
  c.draw_sprite_ext(banner, 0, vx + 685, vy, 1, stretch, 0, c_white, std::min(1.0, Taim / 85.0));
  if (Taim > 25) {
    c.set_colour(c_black);
    c.set_alpha(1);
    c.set_halign(fa_center);
    c.set_valign(fa_top);
    c.draw_text(vx + 800, vy + 15, name);
    c.set_halign(fa_left);
  }
}

void ob_Disk_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_Un_Ru, Name_Un_En, Taim, xto, yto, xto2, yto2, Skor_ms, rum_x, rum_y);
}

}  // namespace battle
