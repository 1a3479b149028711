// The end-of-battle statistics: the cards as they stood at the start, the trip with the
// divisions into the map room, the shutter with both armies and their experience over the map,
// and the tap that opens a map battle's map again, restarts a quick battle or takes an arena
// battle's result to the arena room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cards.h"
#include "battle_control/statistics.h"
#include "catalogue/board.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "tests/battle/battle_fixture.h"

namespace {

using namespace stalvorn;
using battle_test::Battle;

constexpr const char* kArenaRoom = "rm_Arena_G";  // Germany's, nation 2
constexpr const char* kQuickMap = "Map_Sxvatka";
constexpr int kBattleMap = 3;
constexpr const char* kBattleMapRoom = "Map_ZB_v3";
constexpr const char* kTank = "ris_NR_TT_KV1";
constexpr const char* kInfantry = "ris_NG_Inf_04";
constexpr const char* kCross = "ris_ZMZB_Krestik_D";

HarnessOptions options() { return battle_test::battle_options(); }

struct Trip {
  Battle b{options(), battle_test::kRoom};
  World& w() { return b.w(); }
  ob_Statist_Boia* stats() { return w().first<ob_Statist_Boia>(); }
  ob_Parametri_Games_Sxvatka& record() { return *w().first<ob_Parametri_Games_Sxvatka>(); }

  // A card as a division fills it at deployment.
  battle::ob_Osn_Ikon_Vigruzki& fill(int side, int card, int units, const char* picture) {
    battle::ob_Osn_Ikon_Vigruzki* found = nullptr;
    w().each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& c) {
      if (c.side() == side && (side == 1 ? c.iden_At : c.iden_Ob) == card) found = &c;
    });
    EXPECT_NE(found, nullptr);
    found->Vernut_v = card;
    found->Kollich = units;
    found->ris_Ob_Issledovania = spr(picture);
    return *found;
  }
  // The launcher as it stands once its battle runs (its own stages are the arena's tests').
  Instance* launch(int arena, int role) {
    Instance* l = w().create("ob_Parametri_Bistr_Boi", -300, -300);
    set_field(*l, "Arena", std::to_string(arena));
    set_field(*l, "regim_igri", std::to_string(role));
    return l;
  }
  // The battle ends as the rounds run out; the record takes the game back to the battle map
  // (or to the quick battle's map while a launcher exists).
  void end_battle(const std::string& map) {
    record().Terr_VzV = kBattleMap;
    b.rounds().Taimer_Xodov = -1;
    for (int f = 0; f < 10 && w().room() != map; ++f) b.h.frames(1);
    ASSERT_EQ(w().room(), map);
  }
  // Frames until the shutter has closed; -1 when it does not within 40.
  int close() {
    for (int f = 1; f <= 40; ++f) {
      b.h.frames(1);
      if (stats() && stats()->oborot == 1) return f;
    }
    return -1;
  }
  int map_lock() { return w().first<ob_MM_obnovit>()->Aktiv_Blok; }
  std::vector<DrawCall> drawn() {
    b.h.record(true);
    b.h.frames(1);
    b.h.record(false);
    return b.h.game().canvas().calls();
  }
};

int count(const std::vector<DrawCall>& calls, const std::string& what) {
  int n = 0;
  for (const DrawCall& c : calls) n += c.what == what;
  return n;
}

bool drew_text_at(const std::vector<DrawCall>& calls, const std::string& text, double x, double y) {
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Text && c.what == text && c.x == x && c.y == y) return true;
  return false;
}

// The battle room's panel taken straight to the quick battle's map, as it arrives there after a
// battle: for the cases that begin once the battle is over.
struct OnQuickMap : Trip {
  explicit OnQuickMap(int arena, int role) {
    launch(arena, role);
    EXPECT_TRUE(b.h.room(kQuickMap));
  }
};

TEST(Statistics, EachSidesCardsAreTakenAsTheyStoodWhenItsDivisionFilledThem) {
  Trip t;
  t.fill(1, 1, 5, kTank);
  t.fill(1, 3, 2, kInfantry);
  t.b.h.frames(1);
  ob_Statist_Boia& s = *t.stats();
  EXPECT_EQ(s.kol_Un_r1, 5);
  EXPECT_EQ(s.ris_Un_r1, spr(kTank));
  EXPECT_EQ(s.kol_Un_r3, 2);
  EXPECT_EQ(s.ris_Un_r3, spr(kInfantry));
  EXPECT_EQ(s.kol_Un_r2, 0);
  EXPECT_EQ(s.Aktiv_Dann, 1) << "the defender's cards are still to come";
  // A landing takes a unit off the card; the panel keeps the group it started with.
  t.fill(1, 1, 4, kTank);
  // The defender's division fills its cards later.
  t.fill(2, 2, 3, kInfantry);
  t.b.h.frames(1);
  EXPECT_EQ(s.kol_Un_r1, 5);
  EXPECT_EQ(s.kol_2Un_r2, 3);
  EXPECT_EQ(s.ris_2Un_r2, spr(kInfantry));
  EXPECT_EQ(s.Aktiv_Dann, 0);
  t.fill(2, 2, 1, kInfantry);
  t.b.h.frames(1);
  EXPECT_EQ(s.kol_2Un_r2, 3);
}

TEST(Statistics, OnTheMapTheShutterClosesInTwentyFramesHoldingTheMapAndIgnoringTaps) {
  for (int sound : {1, 0}) {
    Trip t;
    t.w().first<ob_Sistem>()->Audio = sound;
    t.fill(1, 1, 3, kTank);
    t.fill(2, 1, 2, kInfantry);
    t.b.h.frames(1);
    t.end_battle(kBattleMapRoom);
    ob_Statist_Boia* s = t.stats();
    ASSERT_NE(s, nullptr) << "the panel crosses into the map with the divisions";
    EXPECT_EQ(s->kol_Un_r1, 3);
    EXPECT_EQ(s->oborot, 0);
    Audio& audio = t.w().audio();
    audio.clear_started();
    for (int f = 1; f <= 19; ++f) {
      // A tap before the doors meet does nothing.
      if (f == 9)
        t.b.h.press(800, 450);
      else if (f == 10)
        t.b.h.release(800, 450);
      else
        t.b.h.frames(1);
      EXPECT_EQ(s->oborot, 0) << "frame " << f;
      EXPECT_GT(t.map_lock(), 0) << "frame " << f;
      EXPECT_EQ(audio.is_playing("sn_Kolon_Dvig"), sound == 1) << "frame " << f;
    }
    EXPECT_EQ(t.close(), 1) << "the doors meet on the 20th frame";
    EXPECT_EQ(s->left_x_ST, battle_control::kShutterClosed);
    EXPECT_FALSE(audio.is_playing("sn_Kolon_Dvig"));
    const std::vector<std::string> expected =
        sound == 1 ? std::vector<std::string>{"sn_Kolon_Dvig", "sn_Kolon_Stop"}
                   : std::vector<std::string>{};
    EXPECT_EQ(audio.started(), expected);
    t.b.h.frames(30);
    EXPECT_EQ(s->oborot, 1) << "the statistics stay until a tap";
    EXPECT_GT(t.map_lock(), 0);
  }
}

TEST(Statistics, ClosedItShowsEveryUnitOfTheStartWithTheLostOnesCrossed) {
  Trip t;
  t.fill(1, 1, 5, kTank);
  t.fill(1, 2, 5, kInfantry);
  t.fill(2, 3, 3, kInfantry);
  t.b.h.frames(1);
  // Two of the attacker's first card fall in one frame, one of the defender's third card, and
  // the defender's battle HQ, which came from no card, ends the battle.
  t.b.land(1, 0, 1, {.card = 1}).HP = 0;
  t.b.land(1, 0, 3, {.card = 1}).HP = 0;
  t.b.land(2, 4, 2, {.card = 3}).HP = 0;
  t.b.h.frames(13);
  t.b.hq_ob().HP = 0;
  t.end_battle(kBattleMapRoom);
  ob_Statist_Boia& s = *t.stats();
  EXPECT_EQ(s.riad_1_At, 2);
  EXPECT_EQ(s.riad_3_Ob, 1);
  EXPECT_EQ(s.ChtabD_Arena, 2);
  EXPECT_EQ(s.riad_1_Ob + s.riad_2_Ob + s.riad_4_Ob + s.riad_5_Ob, 0) << "the HQ is no row";
  // The returning divisions hand over their experience; the attacker destroyed nothing.
  s.Opit_OB = 37;
  ASSERT_GT(t.close(), 0);

  std::vector<DrawCall> calls = t.drawn();
  EXPECT_EQ(count(calls, "ris_Ob_Stvorka_A"), 2) << "each door again in black";
  // Five tanks in the attacker's first row and four of its five infantry in the second; three
  // infantry in the defender's third row, drawn facing left, each with its name written the
  // right way round over it.
  const stalvorn::AssetRow& infantry = Assets::get().sprite_row(Assets::get().sprite(kInfantry));
  int attacker_infantry = 0, defender_infantry = 0, upright_plates = 0;
  for (const DrawCall& c : calls) {
    if (c.what == kTank) {
      EXPECT_LT(c.x, 800);
    }
    if (c.kind == DrawCall::Text && c.what == infantry.text && c.colour == c_white && c.x > 800)
      ++upright_plates;
    if (c.what != kInfantry) continue;
    if (c.x < 800)
      ++attacker_infantry;
    else if (c.scale_x < 0)
      ++defender_infantry;
  }
  EXPECT_EQ(count(calls, kTank), 5);
  EXPECT_EQ(attacker_infantry, 4);
  EXPECT_EQ(defender_infantry, 3);
  EXPECT_EQ(upright_plates, 3);
  EXPECT_EQ(count(calls, kCross), 3);
  // The crosses lie over the first pictures of their rows.
  std::vector<double> crossed_x;
  for (const DrawCall& c : calls)
    if (c.what == kCross) crossed_x.push_back(c.x);
  ASSERT_EQ(crossed_x.size(), 3u);
  EXPECT_GT(crossed_x[0], crossed_x[1]) << "the attacker's second unit stands further left";
  EXPECT_GT(crossed_x[2], 800);
  // Each side's experience on its plate; a side that destroyed nothing shows 0.
  const double vx = t.w().view.x, vy = t.w().view.y;
  EXPECT_TRUE(drew_text_at(calls, "0", vx + 420, vy + 690));
  EXPECT_TRUE(drew_text_at(calls, "37", vx + 1220, vy + 690));
}

// The name over each picture is the model's as the player reads it: the picture's painted
// label is English, and in Russian the panel writes the Russian one.
TEST(Statistics, ThePicturesNamesFollowTheLanguage) {
  struct Case {
    int lang;
    const char* tank;
    const char* other;
  };
  for (const Case& k : {Case{0, "КВ-1", "KV-1"}, Case{1, "KV-1", "КВ-1"}}) {
    SCOPED_TRACE(k.lang);
    Trip t;
    t.w().first<ob_Sistem>()->lang = k.lang;
    t.fill(1, 1, 2, kTank);
    t.b.h.frames(1);
    t.b.hq_ob().HP = 0;
    t.end_battle(kBattleMapRoom);
    ASSERT_GT(t.close(), 0);
    int written = 0, other = 0;
    for (const DrawCall& c : t.drawn()) {
      if (c.kind != DrawCall::Text || c.colour != c_white) continue;  // not the outline's copies
      written += c.what == k.tank;
      other += c.what == k.other;
    }
    EXPECT_EQ(written, 2);
    EXPECT_EQ(other, 0);
  }
}

TEST(Statistics, ATapOnAMapBattleOpensTheDoorsInSeventeenFramesAndLeavesTheMapFree) {
  Trip t;
  t.fill(1, 1, 1, kTank);
  t.b.h.frames(1);
  t.end_battle(kBattleMapRoom);
  ASSERT_GT(t.close(), 0);
  Audio& audio = t.w().audio();
  audio.unload_group(2);
  audio.load_group(1);  // the battle's sounds, as in the tactical battle
  t.b.h.tap(300, 200);
  ASSERT_NE(t.stats(), nullptr);
  EXPECT_EQ(t.stats()->oborot, 2);
  EXPECT_TRUE(audio.group_loaded(2));
  EXPECT_FALSE(audio.group_loaded(1));
  int gone = 0;
  for (int f = 1; f <= 30 && gone == 0; ++f) {
    t.b.h.frames(1);
    if (!t.stats()) gone = f;
  }
  // The tap's own frame moved the doors once already.
  EXPECT_EQ(gone + 1, 17);
  t.b.h.frames(2);
  EXPECT_EQ(t.map_lock(), 0);
  EXPECT_EQ(t.w().room(), kBattleMapRoom);
}

TEST(Statistics, AQuickBattleEndsOnItsMapAndATapRestartsTheGameWithTheDoorsShut) {
  Trip t;
  t.launch(0, 1);
  t.fill(1, 1, 2, kTank);
  t.b.h.frames(1);
  t.end_battle(kQuickMap);
  ASSERT_GT(t.close(), 0);
  t.b.h.tap(800, 450);
  EXPECT_EQ(t.w().count<ob_Statist_Boia>(), 0);
  EXPECT_EQ(t.w().count<ob_Parametri_Games_Sxvatka>(), 0);
  EXPECT_EQ(t.w().room(), t.w().registry().start_room());
}

TEST(Statistics, AnArenaBattleTakesItsResultToTheArenaRoom) {
  struct Case {
    const char* what;
    int hq_destroyed, role, opit_at, opit_ob;
    int stage_gained, points;
  };
  const Case cases[] = {
      {"the enemy HQ falls to the defending player", 1, 2, 20, 35, 1, 35},
      {"the enemy HQ falls to the attacking player", 2, 1, 42, 9, 1, 42},
      {"the player's own HQ falls", 1, 1, 25, 60, 0, 25},
      {"the player surrenders: halved experience, no stage", 0, 1, 8, 30, 0, 8},
      {"nothing destroyed", 0, 2, 0, 0, 0, 0},
  };
  // A new ladder stands at its first stage with the points its room gives it.
  constexpr int kFirstStage = 1;
  auto room_points = [](const Registry& r) {
    for (const Placement& p : r.room(kArenaRoom)->placements)
      for (const auto& [field, value] : p.fields)
        if (p.type == "Ob_Kontrol_Ressurs" && field == "Nauk_Ig_1") return std::stoi(value);
    return 0;
  };
  for (const Case& c : cases) {
    OnQuickMap t(2, c.role);
    ob_Statist_Boia* s = t.stats();
    ASSERT_NE(s, nullptr);
    s->ChtabD_Arena = c.hq_destroyed;
    s->Opit_AT = c.opit_at;
    s->Opit_OB = c.opit_ob;
    ASSERT_GT(t.close(), 0) << c.what;
    t.b.h.tap(1200, 700);
    ASSERT_EQ(t.w().room(), kArenaRoom) << c.what;
    t.b.h.frames(1);
    EXPECT_EQ(t.w().count<ob_Statist_Boia>(), 0) << c.what;
    EXPECT_EQ(t.w().count<ob_Parametri_Games_Sxvatka>(), 0) << c.what;
    EXPECT_EQ(t.w().count("ob_Parametri_Bistr_Boi"), 0) << c.what;
    EXPECT_EQ(get_field(*t.w().first("ob_OA_VBOI"), "N_Batl"),
              std::to_string(kFirstStage + c.stage_gained))
        << c.what;
    EXPECT_EQ(t.w().first<Ob_Kontrol_Ressurs>()->Nauk_Ig_1,
              room_points(t.w().registry()) + c.points)
        << c.what;
  }
}

TEST(Statistics, AnArenaBattleForANationWithoutARoomEndsInTheMainMenu) {
  OnQuickMap t(9, 1);
  ASSERT_GT(t.close(), 0);
  t.b.h.tap(800, 450);
  EXPECT_EQ(t.w().room(), t.w().registry().start_room());
  EXPECT_EQ(t.w().count<ob_Statist_Boia>(), 0);
}

}  // namespace
