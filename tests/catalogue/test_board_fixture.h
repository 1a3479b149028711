#pragma once
// The research board through the harness: the whole game with a race row and an arena board of
// its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register.h"
#include "catalogue/board.h"
#include "catalogue/models.h"
#include "tests/harness.h"

namespace board_fixture {

using namespace stalvorn;

// A board row to race waiting cards in: FAI-M in column 1 and four cards beside it fill the first
// row; its two successors wait at delays 2 and 3, and a card with no prerequisite at delay 4. On
// page 2 a successor of Uait (page 1) waits beside Infantry 1927.
inline const char* kRaceRoom = R"(@room rm_Test_Race 4000 3600
@persistent
ob_Otschet_Mest -400 -400
ob_Epoxa_II 1335 10
ob_ZIsl_Arxiv 1335 240
Ob_Kontrol_Ressurs 1335 460
ob_NR_BTR_FAI_M 10 10
ob_NR_BTR_Uait 270 10
ob_NR_BTR_Pakkar15 530 10
ob_NR_LT_MC1 790 10
ob_NR_BTR_B64 1050 10
ob_NR_BTR_D8 1700 10
ob_NR_BTR_B27 1900 10
ob_NR_RSAU_76mm27 2100 10
ob_NR_Inf_27 10 910
ob_NR_RenoRus_p 1610 910
)";

// An arena board: two rows of four nodes, the hub, the era panel and the four unit slots.
inline const char* kArenaRoom = R"(@room rm_Test_Arena 1600 900
ob_OA_VBOI -500 -500
ob_OA_Epoxa -500 -500
ob_OA_1 -500 -500
ob_OA_2 -500 -500
ob_OA_3 -500 -500
ob_OA_4 -500 -500
ob_ZIsl_Arxiv 1335 240
Ob_Kontrol_Ressurs 1335 460
ob_NR_Inf_03 10 10
ob_NR_BTR_Uait 270 10
ob_NR_RSAU_76mm02 530 10
ob_NR_BTR_Pakkar15 790 10
ob_NR_Inf_11 10 230
ob_NR_BTR_MM14 270 230
ob_NR_RSAU_107mm10 530 230
ob_NR_BTR_GP15 790 230 Aktiv=1
)";

inline void register_with_rooms(Registry& r) {
  register_game(r);
  for (const char* text : {kRaceRoom, kArenaRoom}) EXPECT_EQ(r.add_room_file(text, "fixture"), "");
}

// `ahead`: pictures made ahead on threads, as the game makes them (most tests make each when
// first drawn).
inline HarnessOptions options(bool ahead = false) {
  HarnessOptions o;
  o.registration = register_with_rooms;
  o.make_ahead = ahead;
  return o;
}

inline constexpr int kNoCarrier = -1;

// A board entered with a carrier holding the given points (none for kNoCarrier, as in the
// arena), its models derived and its first row opened.
struct Board {
  Harness h;
  explicit Board(const std::string& room, int points = 0, bool sound = false, bool ahead = false)
      : h(options(ahead)) {
    EXPECT_TRUE(h.room(room));
    h.set("ob_Sistem", "Audio", sound ? "1" : "0");
    if (points != kNoCarrier) h.world().create<ob_Ress_Igrok>(10, 10)->opit = points;
    h.frames(1);
  }
  World& w() { return h.world(); }
  ob_Osn_VSENAUKI* card(const std::string& type) {
    return static_cast<ob_Osn_VSENAUKI*>(h.world().first(type));
  }
  ob_Ress_Igrok* carrier() { return h.world().first<ob_Ress_Igrok>(); }
  int points() { return carrier() ? carrier()->opit : -1; }
  // Taps a card where the player would: in its middle.
  void tap(ob_Osn_VSENAUKI* c) { h.tap(c->x + 125, c->y + 110); }
  void tap(const std::string& type) {
    auto* c = card(type);
    ASSERT_NE(c, nullptr) << type;
    tap(c);
  }
  // Lets every waiting card that may enter do so.
  void settle() { h.frames(30); }
  std::vector<ob_Osn_Naim_Issled*> hire_cards() {
    std::vector<ob_Osn_Naim_Issled*> out;
    h.world().each<ob_Osn_Naim_Issled>([&](ob_Osn_Naim_Issled& c) { out.push_back(&c); });
    return out;
  }
};

}  // namespace board_fixture
