#include "shell/file_notice.h"

#include <algorithm>

#include "platform/archive.h"
#include "shell/draw_helpers.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

// A thin plank along the bottom edge, below the buttons of the screens it is shown on.
constexpr double kMargin = 40;  // from the view's sides
constexpr double kBottom = 4;   // from the view's bottom
constexpr double kPad = 6;      // inside the plank
constexpr int kPlankColour = 1315860;
constexpr int kTextColour = 8454143;  // a pale yellow, the colour of a warning

}  // namespace

namespace shell {

std::string damaged_file_text(PlayerFile file, const std::string& copy, bool english) {
  const char* what = "";
  switch (file) {
    case PlayerFile::Settings:
      what = english ? "The settings file was damaged." : "Файл настроек был повреждён.";
      break;
    case PlayerFile::CampaignProgress:
      what = english ? "The campaign progress file was damaged."
                     : "Файл прогресса кампании был повреждён.";
      break;
    case PlayerFile::ArenaProgress:
      what =
          english ? "The arena progress file was damaged." : "Файл прогресса арены был повреждён.";
      break;
  }
  if (english)
    return std::string(what) +
           " What could be trusted of it is kept.#A copy of the damaged file: " + copy;
  return std::string(what) +
         " Всё, чему можно доверять, сохранено.#Копия повреждённого файла: " + copy;
}

void tell_damaged_file(World& w, PlayerFile file, const std::string& copy,
                       const std::string& room) {
  auto* n = w.create<ob_File_Notice>(0, 0);
  n->Text_ru = damaged_file_text(file, copy, false);
  n->Text_en = damaged_file_text(file, copy, true);
  n->Room = room.empty() ? w.room() : room;
}

}  // namespace shell

// Over everything else of its screen.
void ob_File_Notice::on_create() { depth = -100000; }

void ob_File_Notice::on_step() {
  World& w = world();
  if (w.room() == Room)
    Shown = 1;
  else if (Shown == 1)
    destroy();  // its screen was left: said once
}

void ob_File_Notice::on_draw(Canvas& c) {
  World& w = world();
  if (w.room() != Room) return;
  const std::string& text = english(w) ? Text_en : Text_ru;
  c.set_font(Text_12_T);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  c.set_alpha(1);
  const double room_w = w.view.w - 2 * kMargin - 2 * kPad;
  // A long path is drawn smaller rather than cut: the player needs all of it.
  const double wide = c.text_width(text);
  const double scale = wide > room_w ? std::max(0.5, room_w / wide) : 1.0;
  const double h = c.text_height(text) * scale;
  const double x = w.view.x + kMargin, y = w.view.y + w.view.h - kBottom - h - 2 * kPad;
  // As wide as its text: a screen's buttons further along the bottom stay in sight.
  const double right = x + wide * scale + 2 * kPad;
  c.draw_rectangle_colour(x, y, right, y + h + 2 * kPad, kPlankColour, 0.9, false);
  c.draw_rectangle_colour(x, y, right, y + h + 2 * kPad, kTextColour, 1, true);
  c.set_colour(kTextColour);
  c.draw_text_transformed(x + kPad, y + kPad, text, scale, scale, 0);
}

void ob_File_Notice::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Text_ru, Text_en, Room, Shown);
}
