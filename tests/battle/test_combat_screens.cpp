// Screenshots of the exchange of fire, written next to the test binary for looking at: a selected
// unit with its arrows and preview numbers, an attack in flight and the counter-attack, in both
// languages.
#include <filesystem>

#include "catalogue/models.h"
#include "shell/settings.h"
#include "tests/battle/combat_fixture.h"

using namespace combat_fixture;

namespace {

class CombatScreens : public CombatTest {
 protected:
  ob_Osn_Units& dressed(int side, int c, int r, const UnitSpec& s, const char* model) {
    auto& u = unit(side, c, r, s);
    if (const auto* rec = catalogue::model_record(model))
      u.ris_Ob_Issledovania = Assets::get().find_sprite(rec->ris_Ob_Issledovania);
    u.Cvet_Rassi_1 = side == 1 ? make_colour(200, 40, 30) : make_colour(60, 70, 80);
    u.Cvet_Rassi_2 = side == 1 ? make_colour(250, 210, 60) : make_colour(230, 230, 230);
    u.Aktiv_Vid_Tumsn_Voini = 1;
    return u;
  }
  // Next to the test program, wherever it is run from.
  static std::filesystem::path out_dir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "battle_screens";
  }
  void shoot(const std::string& name) {
    std::filesystem::create_directories(out_dir());
    for (int lang : {0, 1}) {
      w().first<ob_Sistem>()->lang = lang;
      w().each<ob_Osn_Units>([](ob_Osn_Units& u) { u.Aktiv_Vid_Tumsn_Voini = 1; });
      const std::string path = (out_dir() / (name + (lang == 0 ? "_ru.png" : "_en.png"))).string();
      EXPECT_TRUE(h->shot(path)) << path;
    }
  }
};

TEST_F(CombatScreens, SelectionAttackAndCounterAttack) {
  UnitSpec tank;
  tank.atak = 4;
  tank.bb = 2;
  tank.vistr = 2;
  auto& a = dressed(1, 2, 2, tank, "ob_NA_ST_M4A2");
  UnitSpec heavy;
  heavy.bron = 5;
  heavy.hp = 12;
  heavy.vistr = 2;
  heavy.atak = 3;
  auto& b = dressed(2, 3, 2, heavy, "ob_NG_TT_KWagen");
  UnitSpec inf;
  inf.klass = 1;
  inf.bron = 0;
  dressed(2, 2, 3, inf, "ob_NG_Inf_15");
  tap_unit(a);
  h->frames(3);
  shoot("combat_selected");
  h->press(b.x, b.y);
  h->release(b.x, b.y);
  h->frames(11);
  shoot("combat_attack");
  for (int n = 0; n < 60 && w().count<ob_Osn_Znach_KontAt_Un>() == 0; ++n) h->frames(1);
  ASSERT_EQ(w().count<ob_Osn_Znach_KontAt_Un>(), 1);
  h->frames(10);
  shoot("combat_counter");
}

}  // namespace
