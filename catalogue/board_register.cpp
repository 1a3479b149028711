#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/board.h"
#include "catalogue/board_art.h"
#include "catalogue/board_draw.h"
#include "catalogue/models.h"
#include "platform/resources.h"
#include "platform/room.h"
#include "platform/world.h"

namespace {

// A room of cards takes a few milliseconds to paint each card's picture, and its first frame
// shows eight: the boards' are made ahead while the menu runs.
void make_boards_opening_cards_ahead(stalvorn::Assets& a) {
  for (const char* name : board::kRooms)
    board::make_opening_cards_ahead(a, std::string("catalogue/rooms/") + name + ".room");
}

}  // namespace

namespace board {

void make_opening_cards_ahead(stalvorn::Assets& a, const std::string& room_file) {
  const stalvorn::View view;
  const auto text = stalvorn::resource(room_file);
  if (!text) return;  // the room checks report it
  const stalvorn::RoomParseResult parsed = stalvorn::parse_room(*text, room_file);
  if (!parsed.room) return;
  const stalvorn::RoomDef& room = *parsed.room;
  for (const stalvorn::Placement& p : room.placements) {
    if (p.x >= room.view_x + view.w || p.y >= room.view_y + view.h) continue;
    const catalogue::UnitModelRecord* model = catalogue::model_record(p.type);
    if (!model) continue;
    // Once each: another room's cards (a board's, an arena's) may show the same model.
    auto ahead = [&](int sprite) {
      const std::vector<int>& named = a.ahead_sprites();
      if (sprite >= 0 && std::find(named.begin(), named.end(), sprite) == named.end())
        a.make_ahead(a.sprite_row(sprite).name);
    };
    ahead(a.find_sprite(model->ris_Ob_Issledovania));
    for (int skill : {model->Skil_1, model->Skil_2}) ahead(board::skill_sprite(skill));
  }
}

}  // namespace board

void register_research_board(stalvorn::Registry& r) {
  board::register_board_assets(r.assets());
  make_boards_opening_cards_ahead(r.assets());
  r.add<ob_Osn_VSENAUKI>();
  r.add<ob_Osn_Epoxa>();
  r.add<ob_Epoxa_II>();
  r.add<ob_Epoxa_III>();
  r.add<ob_Epoxa_IV>();
  r.add<ob_Aktivator_Epoxi>();
  r.add<ob_Otschet_Mest>();
  r.add<ob_ZIsl_Arxiv>();
  r.add<Ob_Kontrol_Ressurs>();
  r.add<ob_NazadIiz_Issled>();
  r.add<ob_Nauka_Ryady>();
  r.add<ob_Osn_Naim_Issled>();
  r.add<ob_Ress_Igrok>();

  // The rooms themselves are loaded with the rest of the catalogue's; this checks them.
  r.add_check("research board", [](const stalvorn::Registry& reg) {
    std::vector<std::string> out;
    for (const char* name : board::kRooms)
      if (!reg.room(name))
        out.push_back(std::string("catalogue/rooms/") + name + ".room is missing");
    if (out.empty()) out = board::check_research_rooms(reg, catalogue::unit_models());
    return out;
  });
}
