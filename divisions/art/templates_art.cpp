// The template design's pictures: the empty template, the cell sheets and plates, the class
// buttons' tap area and caption window, and the sound of a finished design (the hire's sound is
// the map's).
#include "divisions/class_picker.h"
#include "divisions/templates.h"
#include "platform/assets.h"
#include "platform/paint.h"

using namespace stalvorn;

namespace {

// An empty template: a steel plate with a dashed slot and a plus in it. Frame 0 is drawn dark
// (tinted black) while the template waits; frame 1, in its own colours, while it is designed.
void paint_empty_template(Pixmap& out, const AssetRow&, int frame) {
  const int w = out.width(), h = out.height();
  const int top = frame == 1 ? make_colour(108, 126, 104) : make_colour(84, 94, 88);
  const int bottom = frame == 1 ? make_colour(54, 66, 52) : make_colour(36, 40, 38);
  fill_round_box(out, 2, 2, w - 2, h - 2, 10, Ramp(top, bottom, 2, h - 2), 1);
  round_box_edge(out, 2, 2, w - 2, h - 2, 10, 3,
                 frame == 1 ? make_colour(230, 200, 90) : make_colour(170, 164, 140), 1);
  const int dash = frame == 1 ? make_colour(240, 226, 170) : make_colour(190, 186, 170);
  for (int x = 18; x < w - 18; x += 12) {
    out.line(x, 18, x + 6, 18, 2, dash, 0.8);
    out.line(x, h - 18, x + 6, h - 18, 2, dash, 0.8);
  }
  for (int y = 18; y < h - 18; y += 12) {
    out.line(18, y, 18, y + 6, 2, dash, 0.8);
    out.line(w - 18, y, w - 18, y + 6, 2, dash, 0.8);
  }
  const double cx = w / 2.0, cy = h / 2.0;
  out.line(cx - 16, cy, cx + 16, cy, 5, dash, 0.9);
  out.line(cx, cy - 16, cx, cy + 16, 5, dash, 0.9);
}

}  // namespace

void divisions::register_template_art(Assets& a) {
  a.add_family("div_empty_template", paint_empty_template);
  const auto S = AssetKind::Sprite;
  a.add({kEmptyTemplate, S, 150, 110, 2, 75, 55, "div_empty_template", {}});
  a.add({kSheet, S, 140, 150, 2, 70, 75, "board_paper", {3}});
  a.add({kSmallSheet, S, 110, 62, 2, 55, 31, "board_paper", {4}});
  a.add({kPlate,
         S,
         60,
         24,
         1,
         30,
         12,
         "board_tab",
         {make_colour(40, 44, 50), make_colour(200, 170, 90)}});
  a.add({kClassButton, S, 100, 72, 2, 50, 36, "div_class_window", {}});
  a.add({kCaptionWindow,
         S,
         136,
         26,
         1,
         68,
         13,
         "board_tab",
         {make_colour(26, 28, 32), make_colour(150, 150, 150)}});
  a.add(AssetRow{kDesignSound,
                 AssetKind::Sound,
                 1,
                 1,
                 1,
                 0,
                 0,
                 "melody",
                 {0.07, 0.45, 392, 523, 659, 784},
                 "",
                 0});
}
