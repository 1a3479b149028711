/*
 * Turns trouble with the game's files into one line on screen, worded in Russian and English. Each
 * step compares the file layer's running totals with those last seen; a rise builds both wordings
 * and passes them to tell_file_problem, which stores them in the single notice and restarts its
 * countdown. Drawing picks the language at that moment, so a switch shows at once. The same step
 * also asks for failed writes to be tried again at a fixed interval.
 */
#include "shell/write_notice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

constexpr int kShowSeconds = 6;
constexpr int kRetrySeconds = 5;
constexpr double kLineY = 70;  // below the top edge of the view, over any bar
constexpr double kPad = 24;    // the plank beyond the line's ends

// Converts seconds to steps; the floor of 1 keeps the count positive even at a rate of 0. At 60
// fps the 6 seconds shown are 360 steps.
int seconds(World& w, int s) { return s * std::max(1, w.fps()); }

}  // namespace

namespace shell {

std::string write_failure_reason(int error, bool english) {
  switch (error) {
    case ENOSPC:
      return english ? "the disk is full" : "диск заполнен";
    case EDQUOT:
      return english ? "the disk quota is used up" : "исчерпана квота диска";
    case EROFS:
      return english ? "the disk is read-only" : "диск только для чтения";
    case EACCES:
    case EPERM:
      return english ? "no permission to write there" : "нет прав на запись";
    case ENOENT:
    case ENOTDIR:
      return english ? "the data folder is missing" : "нет папки данных";
    case EIO:
      return english ? "the disk failed" : "ошибка диска";
    default:
      // Codes not listed above get the system's own text in English, but only their number in
      // Russian.
      return english ? std::string(std::strerror(error))
                     : "системная ошибка " + std::to_string(error);
  }
}

std::string write_failure_line(const std::string& files, int error, bool english) {
  const std::string reason = write_failure_reason(error, english);
  if (english) return "Not written to disk (" + files + "): " + reason + ". Trying again.";
  return "Не записано на диск (" + files + "): " + reason + ". Повторяю попытку.";
}

std::string not_moved_aside_line(const std::string& damaged, int error, bool english) {
  const std::string reason = write_failure_reason(error, english);
  if (english)
    return "The damaged file " + damaged + " could not be moved aside (" + reason +
           "): it is not written over. Trying again.";
  return "Повреждённый файл " + damaged + " не удалось отложить в сторону (" + reason +
         "): он не перезаписан. Повторяю попытку.";
}

std::string moved_aside_line(const std::string& name, const std::string& copy, bool english) {
  if (english) return "The damaged file " + name + " was moved aside: its copy is " + copy + ".";
  return "Повреждённый файл " + name + " отложен в сторону: его копия — " + copy + ".";
}

// There is one line and no queue: a newer problem replaces the text still showing and starts the
// full time again.
void tell_file_problem(World& w, std::string ru, std::string en) {
  ob_Write_Notice* n = w.first<ob_Write_Notice>();
  if (!n) n = w.create<ob_Write_Notice>(0, 0);
  n->Text_ru = std::move(ru);
  n->Text_en = std::move(en);
  n->Taimer = seconds(w, kShowSeconds);
}

void tell_save_not_loaded(World& w, bool missing) {
  if (missing)
    tell_file_problem(w, "Нет сохранённой игры: загружать нечего.",
                      "There is no saved game to load.");
  else
    tell_file_problem(w, "Сохранение повреждено и не загружено: игра идёт дальше.",
                      "The saved game is damaged and was not loaded: the game goes on.");
}

}  // namespace shell

void ob_Write_Notice::on_create() {
  // One for the whole game: a return to the start room must not bring a second.
  for (Instance* i : world().all())
    if (i != this && i->is<ob_Write_Notice>()) {
      destroy();
      // Leaving here keeps the duplicate from becoming persistent.
      return;
    }
  persistent = true;
  depth = -1000000;  // over everything
  // Totals at creation are the baseline, so only later failures and moves raise a line.
  Seen_Failures = world().files().failures();
  seen_moved_ = world().files().moved_aside();
}

void ob_Write_Notice::on_step() {
  World& w = world();
  const Files& files = w.files();
  const int moved = files.moved_aside();
  // A negative seen_moved_ means no baseline yet: that step only records the total. If several
  // files were moved since the last step, only the last is told.
  if (seen_moved_ >= 0 && moved > seen_moved_) {
    const Files::MovedAside m = files.last_moved_aside();
    shell::tell_file_problem(w, shell::moved_aside_line(m.name, m.copy, false),
                             shell::moved_aside_line(m.name, m.copy, true));
  }
  seen_moved_ = moved;
  // A failure told after a moving aside replaces its line: a file still unwritten matters more.
  const int failures = files.failures();
  if (failures > Seen_Failures) {
    // Every file still waiting, the latest failure's reason: a save writes the settings too.
    std::string names;
    for (const std::string& n : files.unwritten_names()) names += (names.empty() ? "" : ", ") + n;
    const Files::Failure f = files.last_failure();
    // The waiting list can be empty although the total rose; the last failure then supplies the
    // name.
    if (names.empty()) names = f.name;
    // When a damaged file that could not be moved is what holds the write back, the line names
    // that file instead of the waiting ones.
    if (!f.not_moved_aside.empty())
      shell::tell_file_problem(w, shell::not_moved_aside_line(f.not_moved_aside, f.error, false),
                               shell::not_moved_aside_line(f.not_moved_aside, f.error, true));
    else
      shell::tell_file_problem(w, shell::write_failure_line(names, f.error, false),
                               shell::write_failure_line(names, f.error, true));
  }
  // Assigned even when the total is lower: with 7 loaded and 1 failure in this run, keeping 7
  // would silence the next six.
  Seen_Failures = failures;  // also after a load of a save taken later in another run
  if (--Taimer_Povtor <= 0) {
    files.retry_failed_writes();
    Taimer_Povtor = seconds(w, kRetrySeconds);
  }
  if (Taimer > 0) --Taimer;
}

void ob_Write_Notice::on_draw(Canvas& c) {
  if (Taimer <= 0) return;
  const ob_Sistem* s = world().first<ob_Sistem>();
  const std::string& text = s && s->english() ? Text_en : Text_ru;
  if (text.empty()) return;
  const View& v = world().view;
  // Fades out over its last second.
  const double alpha = std::min(1.0, Taimer / static_cast<double>(std::max(1, world().fps())));
  c.set_font(Text_15_M);
  // A line naming a long path is drawn smaller rather than cut: the player needs all of it.
  const double room = v.w - 2 * (10 + kPad);
  const double wide = c.text_width(text);
  const double scale = wide > room ? std::max(0.5, room / wide) : 1.0;
  // That line gives 766 + 24 = 790, just the cap that keeps the plank 10 inside each edge.
  const double half = std::min(v.w / 2 - 10, wide * scale / 2 + kPad);
  const double cx = v.x + v.w / 2, top = v.y + kLineY;
  c.draw_rectangle_colour(cx - half, top, cx + half, top + 44, c_black, 0.8 * alpha, false);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_colour(c_white);
  c.set_alpha(alpha);
  c.draw_text_transformed(cx, top + 22, text, scale, scale, 0);
  c.set_alpha(1);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// seen_moved_ is left out, so no archive carries that count into another run.
void ob_Write_Notice::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Text_ru, Text_en, Taimer, Seen_Failures, Taimer_Povtor);
}
