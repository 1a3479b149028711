// The resource header: the pools on the main and army pages, the city's people on the hiring and
// city pages, and nothing of it on a battle map.
#include "map_fixture.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

std::vector<std::string> texts_of_next_frame(Harness& h) {
  h.record(true);
  h.frames(1);
  std::vector<std::string> out;
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.kind == DrawCall::Text) out.push_back(c.what);
  h.record(false);
  return out;
}

bool has(const std::vector<std::string>& texts, const std::string& s) {
  return std::find(texts.begin(), texts.end(), s) != texts.end();
}

TEST(Header, ShowsWhatEachPageAsksFor) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "karta_Kampain_GK_Franc");
  h->world().first<ob_MM_Nauka>()->Nauk_Ig_1 = 1234;
  h->world().first<ob_MM_Stroit>()->Stroi_Ig_1 = 56;

  for (int page : {sm::kPageMain, sm::kPageArmy, sm::kPageTemplates, sm::kPageLevels}) {
    SCOPED_TRACE(page);
    hub(*h)->Aktiv_M = page;
    const auto t = texts_of_next_frame(*h);
    EXPECT_TRUE(has(t, "750"));  // France's army pool
    EXPECT_TRUE(has(t, "1234"));
    EXPECT_TRUE(has(t, "56"));
  }

  // The city page with a window open on a city of the player's: people, food, the pools, and
  // the city's incomes below. 50 food for 37 people leave 13, 0.65 people a turn.
  auto* city = h->world().create<ob_Gorod_Ig1>(-500, -500);
  city->Ludi_Vsego = 37, city->Ludi_Max = 60, city->Ludi_Dost = 12;
  city->Eda = 50, city->Prom = 25, city->Armia = 45, city->Nauka = 70;
  h->world().create<ob_Kontakt_Gorord>(city->x, city->y);
  hub(*h)->Aktiv_M = sm::kPageCity;
  h->frames(1);
  auto t = texts_of_next_frame(*h);
  for (const char* s : {"37/60", "+13", "750", "1234", "56", "12", "+0.65", "+45", "+70", "+25"})
    EXPECT_TRUE(has(t, s)) << s;

  // Hiring: the people available and the pools, no incomes.
  hub(*h)->Aktiv_M = sm::kPageHire;
  t = texts_of_next_frame(*h);
  for (const char* s : {"12", "750", "1234", "56"}) EXPECT_TRUE(has(t, s)) << s;
  EXPECT_FALSE(has(t, "+45"));

  // The in-game menu shows no header.
  hub(*h)->Aktiv_M = sm::kPageMenu;
  t = texts_of_next_frame(*h);
  EXPECT_FALSE(has(t, "1234"));
}

TEST(Header, TheBattleMapShowsItsLootAndNoPools) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "Map_ZB_v2");
  // By name: the record is the campaign's own type once that is built.
  ASSERT_EQ(h->count("ob_Stat_Boia"), 1);
  ASSERT_TRUE(h->set("ob_Stat_Boia", "Grab_Str", "31"));
  ASSERT_TRUE(h->set("ob_Stat_Boia", "Grab_Arm", "42"));
  ASSERT_TRUE(h->set("ob_Stat_Boia", "Grab_Nauk", "53"));
  const auto t = texts_of_next_frame(*h);
  for (const char* s : {"31", "42", "53", "50 %"}) EXPECT_TRUE(has(t, s)) << s;
  EXPECT_FALSE(has(t, "1200"));
}

TEST(Header, CaptionsFollowTheLanguage) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, "karta_Kampain_GK_SSSR");
  h->world().first<ob_Sistem>()->lang = 0;
  auto t = texts_of_next_frame(*h);
  for (const char* s : {"ГОРОД", "НАУКА", "МИР", "НАСТРОИТЬ", "УЛУЧШИТЬ", "АРМИЯ", "тек.дата"})
    EXPECT_TRUE(has(t, s)) << s;
  h->key(Key::Space);
  t = texts_of_next_frame(*h);
  for (const char* s : {"TOWN", "SCIENCE", "WORLD", "CONFIGURED", "IMPROVER", "ARMY", "date"})
    EXPECT_TRUE(has(t, s)) << s;
}

}  // namespace
}  // namespace map_test
