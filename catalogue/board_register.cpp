#include <string>

#include "catalogue/board.h"
#include "catalogue/board_art.h"
#include "catalogue/models.h"

void register_research_board(stalvorn::Registry& r) {
  board::register_board_assets(r.assets());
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
