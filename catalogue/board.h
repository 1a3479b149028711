#pragma once
// The research board around the cards: era cards, column activators, place counters, the
// control papers, the hire cards made by research and the science carrier that brings the
// points from the national map and takes what is left back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/cards.h"
#include "catalogue/model_table.h"
#include "platform/room.h"
#include "platform/world.h"

// Types, assets and rooms of the research boards; call after the unit models are registered
// (the rooms name them) and after catalogue_resources().
void register_research_board(stalvorn::Registry& r);

namespace board {

// Geometry of a research board.
inline constexpr int kColumns[5] = {10, 270, 530, 790, 1050};
inline constexpr int kRows[4] = {10, 230, 450, 670};
inline constexpr int kCardW = 250, kCardH = 220;
inline constexpr int kPage = 900;
inline constexpr int kBoardRight = 1600;   // waiting cards stand right of it
inline constexpr int kPaperColumn = 1310;  // control papers stand right of it
inline constexpr const char* kRooms[5] = {"rm_ZN_R", "rm_ZN_G", "rm_ZN_W", "rm_ZN_F", "rm_ZN_A"};

// The model pictures (and skill badges) of the cards a room file (an embedded resource) shows
// where its view opens, made ahead (Assets::make_ahead).
void make_opening_cards_ahead(stalvorn::Assets& a, const std::string& room_file);

// The era a model belongs to, 1 to 4: the catalogue runs era by era, each era opening with the
// nation's infantry of that era; 0 for an id outside the nations' blocks.
int model_era(int nation, int model_id);

// Where the tree view draws a waiting model's picture on its prerequisite's card: spot 0 to 3 by
// whether it waits in the prerequisite's row and by its Dop_blok_obzor, -1 where none is drawn;
// kMarkSpots holds each spot's offset from the card's corner.
int mark_spot(bool same_row, int dop_blok_obzor);
inline constexpr double kMarkSpots[4][2] = {{187, 65}, {170, 95}, {62, 175}, {187, 175}};
// The row family of a class: 0 infantry and towed guns, 1 armoured cars and light tanks,
// 2 medium and heavy tanks, 3 self-propelled guns; -1 for classes never researched (0, 15).
int class_family(int klass);

// Every rule a research room must keep; empty when sound.
std::vector<std::string> check_research_room(const stalvorn::RoomDef& room, int nation,
                                             const std::vector<catalogue::UnitModelRecord>& rows);
// All five rooms of a registry.
std::vector<std::string> check_research_rooms(const stalvorn::Registry& r,
                                              const std::vector<catalogue::UnitModelRecord>& rows);

}  // namespace board

// Era cards: a card of the board that opens the next era's page for a price.
class ob_Osn_Epoxa : public ob_Osn_VSENAUKI {
  STALVORN_TYPE(ob_Osn_Epoxa, ob_Osn_VSENAUKI)
 public:
  int Aktiv_E = 10;      // researches still needed before the card opens
  int kontrol_Nauk = 2;  // what a purchase sets on the activators
  int Aktiv_E_next = 0;  // what a purchase sets on the remaining era cards; 0 none
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_pressed() override;  // the purchase
  void fields(stalvorn::Archive& a) override;

 protected:
  // An era card's own values: its price, what its purchase sets, its years and picture.
  struct Era {
    int opit, kontrol_Nauk, Aktiv_E_next;
    const char* years;
    const char* picture;
  };
  void create_era(const Era& e);
};

class ob_Epoxa_II : public ob_Osn_Epoxa {
  STALVORN_TYPE(ob_Epoxa_II, ob_Osn_Epoxa)
 public:
  void on_create() override;  // also makes the five column activators
};
class ob_Epoxa_III : public ob_Osn_Epoxa {
  STALVORN_TYPE(ob_Epoxa_III, ob_Osn_Epoxa)
 public:
  void on_create() override;
};
class ob_Epoxa_IV : public ob_Osn_Epoxa {
  STALVORN_TYPE(ob_Epoxa_IV, ob_Osn_Epoxa)
 public:
  void on_create() override;
};

// Column activator: opens the card of its column in its row; all five drop a row together.
class ob_Aktivator_Epoxi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Aktivator_Epoxi, stalvorn::Instance)
 public:
  ob_Aktivator_Epoxi();
  int Aktiv = 1;
  int Aktiv_E = 0;
  double xto = 0, yto = 0;
  int go_start = 0;
  int kontrol_Nauk = 2;
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Per-class place counters: the grid place of the next hire card of each class.
class ob_Otschet_Mest : public stalvorn::Instance {
  STALVORN_TYPE(ob_Otschet_Mest, stalvorn::Instance)
 public:
  int Mesto_Inf = 1, Mesto_HInf = 1, Mesto_SInf = 1, Mesto_RPT = 1, Mesto_RSAU = 1, Mesto_BTR = 1,
      Mesto_LT = 1, Mesto_ST = 1, Mesto_TT = 1, Mesto_SAU = 1, Mesto_PTsau = 1;
  void on_create() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
  // The counter of a class 1 to 11; nullptr for any other class.
  int* counter(int klass);
};

// Paper stack: shows what remains before the next row opens, and opens the help card.
class ob_ZIsl_Arxiv : public stalvorn::Instance {
  STALVORN_TYPE(ob_ZIsl_Arxiv, stalvorn::Instance)
 public:
  int Prov_rada = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;
};

// Research-points display: the points, the price display and the card view switches.
class Ob_Kontrol_Ressurs : public stalvorn::Instance {
  STALVORN_TYPE(Ob_Kontrol_Ressurs, stalvorn::Instance)
 public:
  int Nauk_Ig_1 = 0;
  int Aktiv_Obzor = 1;  // 1 exact points, 2 hundreds
  int Aktiv_Nauk = 1;   // 1 stats view, 2 tree view
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_pressed() override;
  void on_right_pressed() override;
  void fields(stalvorn::Archive& a) override;
};

// Back to the national map.
class ob_NazadIiz_Issled : public stalvorn::Instance {
  STALVORN_TYPE(ob_NazadIiz_Issled, stalvorn::Instance)
 public:
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
};

// Row captions: each row of the visible page that still has models to come shows its free places
// and, in the rightmost one, its class family and how many models wait beside the board.
class ob_Nauka_Ryady : public stalvorn::Instance {
  STALVORN_TYPE(ob_Nauka_Ryady, stalvorn::Instance)
 public:
  void on_create() override;
  void on_room_start() override;
  void on_draw(stalvorn::Canvas& c) override;

 private:
  // The desk as the cards stand now: its version, whether its picture covers it, and what paints
  // it, which holds all it reads so that it can paint before the board's first frame, on a thread.
  struct Desk {
    uint64_t version = 0;
    bool opaque = false;
    std::function<void(stalvorn::Canvas&)> paint;
  };
  Desk desk();
};

// Hire card: a researched model, shown in its class's grid of the division design panel.
class ob_Osn_Naim_Issled : public stalvorn::Instance, public catalogue::UnitModelValues {
  STALVORN_TYPE(ob_Osn_Naim_Issled, stalvorn::Instance)
 public:
  // The researched model's values (UnitModelValues) and picture.
  int ris_Ob_Issledovania = -1;
  int Nomer_Ob_Issledovania = 0;
  int Aktiv = 1;  // 1 travelling to the national map, 0 settled there
  int Aktiv_Mesto = 0;
  int standert_Mesto = 1;
  double pol_x = 505, pol_y = 95;
  double ofs_x = 0, ofs_y = 0;  // grid offset from the view corner, fixed from the place
  int exo_klassa = 0;
  double x_skil_1 = -30, y_skil_1 = 27, x_skil_2 = 30, y_skil_2 = 27, raz_skil = 0.7;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

 private:
  void draw_backdrop(stalvorn::Canvas& c);

 public:
  // Grid column (0 to 5) and row (0 to 4) of a place 1 to 30: every place a cell of its own.
  static void grid_cell(int place, int& column, int& row);
};

// Science carrier: the points of the national map while the player is in the research room.
class ob_Ress_Igrok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Ress_Igrok, stalvorn::Instance)
 public:
  int opit = 0;
  int obiekt_otcht = 1;
  int Aktiv = 0;  // 0 on the map before leaving, 1 on the way, 2 in the research room
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};
