/*
 * Darkens the finished battle, shows the outcome panel and takes the player back to the mission
 * list. Ten drives both the darkness and the moment a release is accepted, and the mission
 * object's badge picks the room. A victory with Miss_Not set also creates ob_PlusMiss, which
 * passes the win on to the keeper of the progress counts.
 */
#include "missions/result_screens.h"

#include "missions/battle_link.h"
#include "missions/mission.h"
#include "missions/select.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace missions {

const char* return_room(int znachek) {
  switch (znachek) {
    case 4:
      return "room_Miss_R";
    case 5:
      return "room_Miss_G";
    case 6:
      return "room_Miss_W";
    case 7:
      return "room_Miss_F";
    case 8:
      return "room_Miss_A";
    default:
      return znachek >= 9 && znachek <= 13 ? "room_Miss_Ob" : "";
  }
}

void ResultScreen::on_create() {
  Ten = 0;
  depth = -3000000;  // over the battle, its buttons and the notebook
  close_minimap(world());
}

void ResultScreen::on_step() {
  // Ten reaches 90 in 45 steps; on_global_released needs more than 50, which is first met at 52,
  // after 26 steps.
  if (Ten < 90) Ten += 2;
}

void ResultScreen::on_draw(Canvas& c) {
  World& w = world();
  c.draw_rectangle_colour(w.view.x, w.view.y, w.view.x + w.view.w, w.view.y + w.view.h, c_black,
                          Ten / 100.0, false);
  const ob_Sistem* s = sistem(w);
  // Frames 0 and 1 are victory and defeat in Russian, 2 and 3 the same in English.
  const int frame = (victory() ? 0 : 1) + 2 * (s && s->english() ? 1 : 0);
  c.draw_sprite_ext(spr("ris_Fon_Miss_Tab"), frame, w.view.x + w.view.w / 2,
                    w.view.y + w.view.h / 2, 1, 1, 0, c_white, 1);
}

void ResultScreen::on_global_released() {
  if (leaving_ || Ten <= 50) return;
  World& w = world();
  const ob_Osn_Miss* m = w.first<ob_Osn_Miss>();
  const int badge = m ? m->znachek : 0;
  const std::string room = return_room(badge);
  if (!w.room_exists(room)) return;
  // Set only once the room is known to exist; otherwise the screen stays and a later release tries
  // again.
  leaving_ = true;
  w.audio().unload_group(1);
  w.audio().load_group(2);
  w.flush_textures();
  // Only a campaign victory may be followed by an advertisement, and only one that is ready.
  if (victory() && badge >= 4 && badge <= 8 && w.ads().ready()) w.ads().show();
  w.goto_room(room);
}

void ResultScreen::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Ten);
}

}  // namespace missions

void ob_Pobeda_Miss::on_create() {
  ResultScreen::on_create();
  const ob_Osn_Miss* m = world().first<ob_Osn_Miss>();
  // Miss_Not is set by ob_NotMiss, so winning an already won mission again adds nothing.
  if (m && m->Miss_Not == 1) world().create<ob_PlusMiss>(0, 0);
}
