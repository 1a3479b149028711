#include <string>

#include "catalogue/board.h"
#include "catalogue/board_art.h"
#include "catalogue/board_draw.h"
#include "catalogue/models.h"
#include "platform/resources.h"
#include "platform/room.h"
#include "platform/world.h"

namespace {

// The model pictures (and skill badges) of the cards a board opens on, made ahead while the menu
// runs: a picture takes a few milliseconds to paint, and a board's first frame shows four.
void make_opening_cards_ahead(stalvorn::Assets& a) {
  const stalvorn::View view;
  for (const char* name : board::kRooms) {
    const auto text = stalvorn::resource(std::string("catalogue/rooms/") + name + ".room");
    if (!text) continue;  // the check below reports it
    const stalvorn::RoomParseResult parsed = stalvorn::parse_room(*text, name);
    if (!parsed.room) continue;
    const stalvorn::RoomDef& room = *parsed.room;
    for (const stalvorn::Placement& p : room.placements) {
      if (p.x >= room.view_x + view.w || p.y >= room.view_y + view.h) continue;
      const catalogue::UnitModelRecord* model = catalogue::model_record(p.type);
      if (!model) continue;
      if (a.find_sprite(model->ris_Ob_Issledovania) >= 0) a.make_ahead(model->ris_Ob_Issledovania);
      for (int skill : {model->Skil_1, model->Skil_2})
        if (const int badge = board::skill_sprite(skill); badge >= 0)
          a.make_ahead(a.sprite_row(badge).name);
    }
  }
}

}  // namespace

void register_research_board(stalvorn::Registry& r) {
  board::register_board_assets(r.assets());
  make_opening_cards_ahead(r.assets());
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
