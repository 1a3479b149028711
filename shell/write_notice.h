#pragma once
// The line that tells the player a file of the game could not be written or read, and why (a
// damaged file found on reading has its own note, file_notice.h). One notice lives through every
// room: it watches the game's file writes, tells each failure once
// (a write that fails is kept by the game and tried again every few seconds), and shows what
// other code asks it to tell, such as a save that could not be loaded.
#include <string>

#include "platform/files.h"
#include "platform/instance.h"

class ob_Write_Notice : public stalvorn::Instance {
  STALVORN_TYPE(ob_Write_Notice, stalvorn::Instance)
 public:
  std::string Text_ru, Text_en;
  int Taimer = 0;         // frames the line still shows
  int Seen_Failures = 0;  // failed writes already told
  int Taimer_Povtor = 0;  // frames to the next retry of the kept writes

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  // Damaged files moved aside by writes already told; -1 until the first step of an instance
  // that a save brought back, which catches up silently.
  int seen_moved_ = -1;
};

namespace shell {

// Why a write failed, from its errno, in one short phrase.
std::string write_failure_reason(int error, bool english);
// The whole line for failed writes of the named files (a list the player reads).
std::string write_failure_line(const std::string& files, int error, bool english);
// The line for writes held back because the damaged file they would replace (at `damaged`)
// could not be moved aside.
std::string not_moved_aside_line(const std::string& damaged, int error, bool english);
// The line for a damaged file that a write moved aside before it wrote the file anew.
std::string moved_aside_line(const std::string& name, const std::string& copy, bool english);
// Shows a line now, in both languages (the player's is drawn); it replaces the one shown.
void tell_file_problem(stalvorn::World& w, std::string ru, std::string en);
// A saved game that LOAD could not take: missing (no file), or damaged.
void tell_save_not_loaded(stalvorn::World& w, bool missing);

}  // namespace shell
