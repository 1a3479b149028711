#pragma once
// A note on the screen that one of the player's files failed its check, and where the copy of
// it was kept; shown on one screen, in the language of the moment, until that screen is left.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

class ob_File_Notice : public stalvorn::Instance {
  STALVORN_TYPE(ob_File_Notice, stalvorn::Instance)
 public:
  std::string Text_ru, Text_en;
  std::string Room;  // the screen it is shown on
  int Shown = 0;     // 1 once its screen has been entered

  ob_File_Notice() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

namespace shell {

enum class PlayerFile { Settings, CampaignProgress, ArenaProgress };
// Tells on the screen `room` (the current one when empty) that the file was damaged and its
// copy kept at `copy`.
void tell_damaged_file(stalvorn::World& w, PlayerFile file, const std::string& copy,
                       const std::string& room = {});
// The note's two texts.
std::string damaged_file_text(PlayerFile file, const std::string& copy, bool english);

}  // namespace shell
