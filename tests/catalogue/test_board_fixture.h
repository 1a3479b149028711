#pragma once
// The research board through the harness: the whole game, plus stand-ins for the objects of
// later subsystems that the board only meets by name (the arena, the national map and the design
// panel), registered only while the game has none of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register.h"
#include "catalogue/board.h"
#include "catalogue/models.h"
#include "tests/harness.h"

namespace board_fixture {

using namespace stalvorn;

// ---- Stand-ins ----

class ob_OA_VBOI : public Instance {
  STALVORN_TYPE(ob_OA_VBOI, Instance)
 public:
  int IU1A = 0, IU2A = 0, IU3A = 0, IU4A = 0, IU1B = 0, IU2B = 0, IU3B = 0, IU4B = 0;
  int Save_parametri = 0;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, IU1A, IU2A, IU3A, IU4A, IU1B, IU2B, IU3B, IU4B, Save_parametri);
  }
};

class ob_OA_Epoxa : public Instance {
  STALVORN_TYPE(ob_OA_Epoxa, Instance)
 public:
  int Issledov = 8;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Issledov);
  }
};

class ob_Osn_Otrad_Arena : public Instance {
  STALVORN_TYPE(ob_Osn_Otrad_Arena, Instance)
 public:
  int Aktiv_Vid = 0, Nomer_Ob_Issledovania = 0;
  int ris_Ob_Issledovania = -1;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Aktiv_Vid, Nomer_Ob_Issledovania);
    a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
  }
};
#define BOARD_FIXTURE_SLOT(N)            \
  class N : public ob_Osn_Otrad_Arena {  \
    STALVORN_TYPE(N, ob_Osn_Otrad_Arena) \
  };
BOARD_FIXTURE_SLOT(ob_OA_1)
BOARD_FIXTURE_SLOT(ob_OA_2)
BOARD_FIXTURE_SLOT(ob_OA_3)
BOARD_FIXTURE_SLOT(ob_OA_4)
#undef BOARD_FIXTURE_SLOT

class ob_Osn_Zagr_Sxvatka : public Instance {
  STALVORN_TYPE(ob_Osn_Zagr_Sxvatka, Instance)
 public:
  int storona_1 = 1;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, storona_1);
  }
};

class ob_MM_Nauka : public Instance {
  STALVORN_TYPE(ob_MM_Nauka, Instance)
 public:
  int Nauk_Ig_1 = 1200;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Nauk_Ig_1);
  }
};

class ob_MM_obnovit : public Instance {
  STALVORN_TYPE(ob_MM_obnovit, Instance)
 public:
  void on_draw(Canvas&) override {}
};

class ob_Osn_Iach_Div : public Instance {
  STALVORN_TYPE(ob_Osn_Iach_Div, Instance)
 public:
  int exo_obiekt_Naim = 0, exo_vess = 0, exo_topliv = 0;
  int exo_izobr = -1;
  std::string exo_name_ru, exo_name_en;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, exo_obiekt_Naim, exo_vess, exo_topliv, exo_name_ru, exo_name_en);
    a.sprite("exo_izobr", exo_izobr);
  }
};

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

// The USSR's national map as far as the carrier and the hire cards see it.
inline const char* kMapRoom = R"(@room karta_Kampain_GK_SSSR 1600 900
@persistent
ob_Osn_Zagr_Sxvatka -500 -500 storona_1=1
ob_MM_obnovit -500 -500
ob_MM_Nauka -500 -500
ob_Osn_Iach_Div -500 -500
)";

template <class T>
void add_if_absent(Registry& r) {
  if (!r.find(T::static_type().name)) r.add<T>();
}

inline void register_with_stand_ins(Registry& r) {
  register_game(r);
  add_if_absent<ob_OA_VBOI>(r);
  add_if_absent<ob_OA_Epoxa>(r);
  add_if_absent<ob_OA_1>(r);
  add_if_absent<ob_OA_2>(r);
  add_if_absent<ob_OA_3>(r);
  add_if_absent<ob_OA_4>(r);
  add_if_absent<ob_Osn_Zagr_Sxvatka>(r);
  add_if_absent<ob_MM_Nauka>(r);
  add_if_absent<ob_MM_obnovit>(r);
  add_if_absent<ob_Osn_Iach_Div>(r);
  for (const char* text : {kRaceRoom, kArenaRoom}) EXPECT_EQ(r.add_room_file(text, "fixture"), "");
  if (!r.room("karta_Kampain_GK_SSSR")) {
    EXPECT_EQ(r.add_room_file(kMapRoom, "fixture"), "");
  }
}

inline HarnessOptions options() {
  HarnessOptions o;
  o.registration = register_with_stand_ins;
  return o;
}

inline constexpr int kNoCarrier = -1;

// A board entered with a carrier holding the given points (none for kNoCarrier, as in the
// arena), its models derived and its first row opened.
struct Board {
  Harness h{options()};
  explicit Board(const std::string& room, int points = 0, bool sound = false) {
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
