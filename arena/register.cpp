#include "arena/register.h"

#include "arena/art/arena_art.h"
#include "arena/ladder.h"
#include "arena/launcher.h"
#include "arena/panels.h"
#include "arena/rooms_check.h"
#include "catalogue/board.h"

void arena_resources();  // generated: the embedded rooms

void register_arena(stalvorn::Registry& r) {
  arena_resources();
  arena::art::register_arena_art(r.assets());
  // An arena opens on eight cards, each a model picture of a few milliseconds' painting.
  for (const char* name : arena::kArenaRooms)
    board::make_opening_cards_ahead(r.assets(), std::string("arena/rooms/") + name + ".room");
  r.add<ob_arena_Sist>();
  r.add<ob_OA_VBOI>();
  r.add<ob_OA_Load>();
  r.add<ob_OA_SaveExit>();
  r.add<ob_OA_Shtab>();
  r.add<ob_OA_Epoxa>();
  r.add<ob_OA_Effekt>();
  r.add<ob_OA_Status>();
  r.add<ob_Osn_Otrad_Arena>();
  r.add<ob_OA_1>();
  r.add<ob_OA_2>();
  r.add<ob_OA_3>();
  r.add<ob_OA_4>();
  r.add<ob_Avto_Aktiv>();
  r.add_check("arena rooms", arena::check_arena_rooms);
  r.add<ob_Parametri_Bistr_Boi>();
}
