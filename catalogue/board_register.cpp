#include <cstdlib>
#include <string>

#include "catalogue/board.h"
#include "catalogue/board_art.h"
#include "catalogue/models.h"
#include "platform/log.h"
#include "platform/resources.h"

void register_research_board(stalvorn::Registry& r) {
  board::register_board_assets();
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

  bool fault = false;
  for (const char* name : board::kRooms) {
    const std::string path = std::string("catalogue/rooms/") + name + ".room";
    const auto text = stalvorn::resource(path);
    if (!text) {
      stalvorn::log_line("research board: " + path + " is not embedded");
      fault = true;
      continue;
    }
    const std::string error = r.add_room_file(*text, path);
    if (!error.empty()) {
      stalvorn::log_line("research board: " + error);
      fault = true;
    }
  }
  if (!fault) {
    for (const std::string& p : board::check_research_rooms(r, catalogue::unit_models())) {
      stalvorn::log_line("research board: " + p);
      fault = true;
    }
  }
  if (fault) {
    stalvorn::log_line("research board: the research rooms are broken; start-up aborted");
    std::abort();
  }
}
