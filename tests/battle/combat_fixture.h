#pragma once
// A small battle to fight in: a field of ground hexes, the turn state, the reaction carrier and
// units placed by hand. Hexes are numbered by column and row: hex(c, r) is at x = 210 c (+105 on
// odd rows), y = 140 r.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/register.h"
#include "battle/combat.h"
#include "battle/markers.h"
#include "battle/reaction.h"
#include "battle/units.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "tests/harness.h"

namespace combat_fixture {

using namespace stalvorn;

constexpr int kCols = 7, kRows = 6;

inline double hex_x(int c, int r) { return 210.0 * c + (r % 2 ? 105 : 0); }
inline double hex_y(int r) { return 140.0 * r; }

inline std::string room_text() {
  std::string t = "@room rm_Test_Boi 1600 900\n";
  t += "ob_IV_Obnovit 800 20\nob_FZB_7 1500 20\nob_FZB_1 40 860\nob_FZB_2 140 860\n";
  t += "ob_FZB_3 240 860\nob_FZB_5 340 860\nob_FZB_8 1500 860\nob_Kontrol_Aktiv_Ob 0 0\n";
  for (int r = 1; r < kRows; ++r)
    for (int c = 1; c < kCols; ++c)
      t += "ob_Teksyra_A " + std::to_string(static_cast<int>(hex_x(c, r))) + " " +
           std::to_string(static_cast<int>(hex_y(r))) + " osn_Fon_KT=0\n";
  return t;
}

inline void register_fixture(Registry& r) {
  register_game(r);
  const std::string err = r.add_room_file(room_text(), "rm_Test_Boi.room");
  if (!err.empty()) ADD_FAILURE() << err;
}

struct UnitSpec {
  int klass = 8, atak = 3, bb = 0, vistr = 2, hp = 10, bron = 1, skor = 2;
  int skil_1 = 0, skil_2 = 0, arta = 0;
};

class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HarnessOptions o;
    o.registration = register_fixture;
    h = std::make_unique<Harness>(o);
    ASSERT_TRUE(h->room("rm_Test_Boi"));
    h->frames(6);  // the hub's opening lock runs out
  }
  World& w() { return h->world(); }
  ob_IV_Obnovit& hub() { return *w().first<ob_IV_Obnovit>(); }

  ob_Osn_Units& unit(int side, int c, int r, const UnitSpec& s = {}) {
    Instance* i = side == 1
                      ? static_cast<Instance*>(w().create("ob_Unit_At", hex_x(c, r), hex_y(r)))
                      : w().create("ob_Unit_Ob", hex_x(c, r), hex_y(r));
    auto& u = static_cast<ob_Osn_Units&>(*i);
    u.Klass = s.klass;
    u.Atak = u.max_Atak = s.atak;
    u.BB = u.max_BB = s.bb;
    u.Vistr = u.max_Vistr = s.vistr;
    u.HP = u.max_HP = s.hp;
    u.Bron = u.max_Bron = s.bron;
    u.Skor = u.max_Skor = s.skor;
    u.Skil_1 = s.skil_1;
    u.Skil_2 = s.skil_2;
    u.Arta = s.arta;
    (side == 1 ? u.iden_At : u.iden_Ob) = 1;
    u.x = hex_x(c, r);
    u.y = hex_y(r);
    u.xto = u.x;
    u.yto = u.y;
    return u;
  }
  // The computer's probe or token standing still on a hex, with a box to touch the markers by.
  Instance* computer_token(const char* type, double x, double y) {
    Instance* t = w().create(type, x, y);
    if (!t) return nullptr;
    set_field(*t, "xto", std::to_string(x));
    set_field(*t, "yto", std::to_string(y));
    if (!t->has_box()) t->mask_index = Assets::get().find_sprite("msk_Tochka_Un");
    return t;
  }
  // Taps at room coordinates (the view stands at 0, 0 in the fixture room).
  void tap(double x, double y) { h->tap(x - w().view.x, y - w().view.y); }
  void tap_unit(const ob_Osn_Units& u) { tap(u.x, u.y); }
  void hold(double x, double y, int frames) { h->hold(x - w().view.x, y - w().view.y, frames); }
  // Runs frames until the battle lock and every unit's own lock are 0; returns the frames run.
  int settle(int limit = 600) {
    for (int n = 0; n < limit; ++n) {
      bool any = hub().Aktiv_Blok > 0;
      w().each<ob_Osn_Units>([&](ob_Osn_Units& u) { any = any || u.Aktiv_Blok > 0; });
      if (!any && w().count<ob_Osn_Znach_KontAt_Un>() == 0 && w().count<ob_Cel_KA_Ob>() == 0)
        return n;
      h->frames(1);
    }
    ADD_FAILURE() << "the locks did not run out in " << limit << " frames";
    return limit;
  }
  template <class T>
  T* at(double x, double y) {
    T* found = nullptr;
    w().each<T>([&](T& m) {
      if (!found && std::abs(m.x - x) < 1 && std::abs(m.y - y) < 1) found = &m;
    });
    return found;
  }
  std::unique_ptr<Harness> h;
};

}  // namespace combat_fixture
