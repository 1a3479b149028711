// The twelve training rooms: each holds its mission, both sides in the mission's colours, and
// the units that make the rule of its briefing matter.
#include <functional>

#include "battle/camera.h"
#include "battle/fog.h"
#include "battle/units.h"
#include "missions/mission.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

struct Sides {
  std::vector<ob_Osn_Units*> own, enemy;
};

Sides sides_of(Harness& h) {
  Sides s;
  h.world().each<ob_Unit_At>([&](ob_Unit_At& u) { s.own.push_back(&u); });
  h.world().each<ob_Unit_Ob>([&](ob_Unit_Ob& u) { s.enemy.push_back(&u); });
  return s;
}

bool any(const std::vector<ob_Osn_Units*>& v, const std::function<bool(const ob_Osn_Units&)>& f) {
  for (const ob_Osn_Units* u : v)
    if (f(*u)) return true;
  return false;
}
bool all(const std::vector<ob_Osn_Units*>& v, const std::function<bool(const ob_Osn_Units&)>& f) {
  for (const ob_Osn_Units* u : v)
    if (!f(*u)) return false;
  return !v.empty();
}

bool grenade(const ob_Osn_Units& u) {
  for (int s : {12, 13, 14, 18})
    if (u.has_skill(s)) return true;
  return false;
}
bool reloads(const ob_Osn_Units& u) {
  for (int s = 4; s <= 9; ++s)
    if (u.has_skill(s)) return true;
  return false;
}

// What each room must hold for its lesson.
const std::function<bool(const Sides&)> kLesson[12] = {
    // 1: armoured cars against infantry.
    [](const Sides& s) {
      return all(s.own, [](auto& u) { return u.Klass == 6; }) &&
             all(s.enemy, [](auto& u) { return u.Klass <= 2; });
    },
    // 2: tanks against small arms that cannot pierce their armour, and no anti-tank weapon.
    [](const Sides& s) {
      return all(s.own, [](auto& u) { return u.Klass == 7 || u.Klass == 8; }) &&
             all(s.enemy, [&](auto& e) {
               return e.Klass <= 2 && !grenade(e) &&
                      all(s.own, [&](auto& o) { return e.BB < o.Bron; });
             });
    },
    // 3: infantry with an anti-tank weapon against tanks their rifles alone cannot hurt.
    [](const Sides& s) {
      return all(s.own, [](auto& u) { return u.Klass == 1 && grenade(u); }) &&
             all(s.enemy, [&](auto& e) {
               return e.Klass == 7 && all(s.own, [&](auto& o) { return o.BB < e.Bron; });
             });
    },
    // 4: infantry that can dig in.
    [](const Sides& s) { return all(s.own, [](auto& u) { return u.Klass == 1; }); },
    // 5: a tank destroyer and a unit with high explosive.
    [](const Sides& s) {
      return any(s.own, [](auto& u) { return u.Klass == 11; }) &&
             any(s.own, [](auto& u) { return u.has_skill(10); });
    },
    // 6: guns that can wait in defence for enemies that must come to them.
    [](const Sides& s) {
      return all(s.own, [](auto& u) { return u.Arta == 0; }) &&
             all(s.enemy, [](auto& u) { return u.Skor >= 1; });
    },
    // 7: a light tank to scout and artillery to fire.
    [](const Sides& s) {
      return any(s.own, [](auto& u) { return u.Klass == 7; }) &&
             any(s.own, [](auto& u) { return u.Arta == 1; }) &&
             all(s.enemy, [](auto& u) { return !u.has_skill(1); });
    },
    // 8: manoeuvrability, assault and a medium tank.
    [](const Sides& s) {
      return any(s.own, [](auto& u) { return u.Klass == 8 && u.has_skill(11); }) &&
             any(s.own, [](auto& u) { return u.has_skill(2); });
    },
    // 9: a unit with support beside units that take return fire.
    [](const Sides& s) {
      return any(s.own, [](auto& u) { return u.has_skill(15); }) &&
             any(s.own, [](auto& u) { return !u.has_skill(15); });
    },
    // 10: artillery against masked units, and tanks for them.
    [](const Sides& s) {
      return any(s.own, [](auto& u) { return u.Arta == 1; }) &&
             any(s.own, [](auto& u) { return u.Klass >= 7 && u.Klass <= 9; }) &&
             any(s.enemy, [](auto& u) { return u.has_skill(1); });
    },
    // 11: units with reloading.
    [](const Sides& s) { return all(s.own, reloads); },
    // 12: a short fight.
    [](const Sides& s) { return s.own.size() + s.enemy.size() <= 6; },
};

TEST(TrainingRooms, EachHoldsItsMissionBothSidesAndItsLesson) {
  DataDir d;
  auto h = game_in(d);
  for (int n = 1; n <= 12; ++n) {
    const std::string room = "ZB_Miss_Ob" + std::to_string(n);
    ASSERT_TRUE(h->room(room)) << room;
    // The camera anchor starts at the mission's camera start (before the pointer can scroll it).
    const auto* anchor = h->world().first<battle::ob_Disk_Miss>();
    ASSERT_NE(anchor, nullptr);
    EXPECT_DOUBLE_EQ(anchor->x, 800);
    EXPECT_DOUBLE_EQ(anchor->y, 945);
    h->frames(2);  // the unit models turn into units on their first frame
    const ob_Osn_Miss* m = missions::running_mission(h->world());
    ASSERT_NE(m, nullptr) << room;
    EXPECT_EQ(std::string(m->type().name), "ob_Miss_Ob_" + std::to_string(n));
    const Sides s = sides_of(*h);
    ASSERT_FALSE(s.own.empty()) << room;
    ASSERT_FALSE(s.enemy.empty()) << room;
    EXPECT_EQ(h->count("ob_Osn_Nauka"), 0) << room;  // every model became a unit
    for (const ob_Osn_Units* u : s.own) {
      EXPECT_EQ(u->Cvet_Rassi_1, m->Cvet_Rassi_1) << room;
      EXPECT_EQ(u->Cvet_Rassi_2, m->Cvet_Rassi_2) << room;
    }
    for (const ob_Osn_Units* u : s.enemy) {
      EXPECT_EQ(u->Cvet_Rassi_1, m->Cvet_Rassi_1AI) << room;
      EXPECT_EQ(u->Cvet_Rassi_2, m->Cvet_Rassi_2AI) << room;
    }
    EXPECT_TRUE(kLesson[n - 1](s)) << room << " does not hold what its briefing teaches";
  }
}

TEST(TrainingRooms, TrainingsTwoAndThreeGiveThePlayerGermanUnitsInSovietColours) {
  DataDir d;
  auto h = game_in(d);
  const std::pair<int, int> enemy_colour[] = {{2, 9406556}, {3, 15244343}};
  for (auto [n, colour] : enemy_colour) {
    ASSERT_TRUE(h->room("ZB_Miss_Ob" + std::to_string(n)));
    h->frames(2);
    const Sides s = sides_of(*h);
    for (const ob_Osn_Units* u : s.own) EXPECT_EQ(u->Cvet_Rassi_1, 987135);
    for (const ob_Osn_Units* u : s.enemy) EXPECT_EQ(u->Cvet_Rassi_1, colour);
  }
}

TEST(TrainingRooms, TheScoutingLessonStartsWithTheEnemyUnseen) {
  DataDir d;
  auto h = game_in(d);
  ASSERT_TRUE(h->room("ZB_Miss_Ob7"));
  h->frames(3);
  const Sides s = sides_of(*h);
  for (const ob_Osn_Units* e : s.enemy) {
    const Instance* tile =
        h->world().at_point(battle::ob_ZB_Tuman_Voini::static_type(), e->x, e->y);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(static_cast<const battle::ob_ZB_Tuman_Voini*>(tile)->Aktiv, 1)
        << e->x << ", " << e->y;
  }
}

}  // namespace
}  // namespace missions_test
