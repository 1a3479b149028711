// A screenshot of units of both sides standing on the fixture field, with the HQs and the turn
// buttons, for looking at; it also checks that what should be drawn is drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/models.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/settings.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;

TEST(FixtureScreen, UnitsOfBothSidesOnTheField) {
  for (int lang : {0, 1}) {
    Battle b;
    b.w().first<ob_Sistem>()->lang = lang;
    b.settle();
    struct Placed {
      int side, col, row;
      const char* picture_of;  // a model whose picture the unit shows
      battle_test::UnitSpec traits;
    };
    const Placed units[] = {
        {1, 0, 1, "ob_NR_TT_IS7", {.klass = 9, .atak = 6, .bb = 3, .hp = 9, .bron = 5}},
        {1, 1, 2, "ob_NR_Inf_03", {.klass = 1, .atak = 1, .bb = 0, .hp = 4, .bron = 0}},
        {1, 0, 3, "ob_NR_Inf_03", {.klass = 1, .atak = 1, .bb = 0, .hp = 4, .bron = 0}},
        {2, 3, 1, "ob_NG_ST_Ober", {.klass = 8, .atak = 4, .bb = 2, .hp = 7, .bron = 3}},
        {2, 4, 2, "ob_NG_Inf_04", {.klass = 1, .atak = 1, .bb = 0, .hp = 4, .bron = 0}},
        {2, 3, 3, "ob_NG_ST_Ober", {.klass = 8, .atak = 4, .bb = 2, .hp = 7, .bron = 3}}};
    for (const Placed& p : units) {
      ob_Osn_Units& u = b.land(p.side, p.col, p.row, p.traits);
      if (const auto* rec = catalogue::model_record(p.picture_of))
        u.ris_Ob_Issledovania = stalvorn::Assets::get().find_sprite(rec->ris_Ob_Issledovania);
    }
    // Landing raises the battle lock, under which the fog clears around the side to move.
    battle::set_input_lock(b.w(), 2);
    b.h.frames(3);
    b.h.record(true);
    const std::string file = std::string("battle_fixture_") + (lang ? "en" : "ru") + ".png";
    ASSERT_TRUE(b.h.shot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    // Two humans: side 1 sees its own units, not the defender's far off under the fog.
    int shown_at = 0, shown_ob = 0;
    b.w().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
      if (!u.is_hq()) (u.Igrok == 1 ? shown_at : shown_ob) += u.Aktiv_Vid_Tumsn_Voini;
    });
    EXPECT_EQ(shown_at, 3);
    EXPECT_EQ(shown_ob, 0);
    EXPECT_TRUE(b.h.game().canvas().drew_text(lang ? "REMAINED" : "ОСТАЛОСЬ"));
    EXPECT_TRUE(b.h.game().canvas().drew_text(lang ? "ARMY" : "АРМИЯ"));
    EXPECT_TRUE(b.h.game().canvas().drew_text("40"));  // the HQs' hit points
    b.h.record(false);
    // The defender's turn: the field is fogged anew around its units.
    b.tap_end_turn();
    b.h.frames(3);
    ASSERT_TRUE(b.h.shot(std::string("battle_fixture_side2_") + (lang ? "en" : "ru") + ".png"));
  }
}
