// The arena rooms keep the rules their objects rely on; the start-up check names each fault.
#include "tests/arena/arena_fixture.h"

namespace {

using namespace arena_fixture;

// Nations count from 1 and the room table from 0. The faults are compared with an empty list and
// not merely counted, so a failure prints their words.
TEST(ArenaRooms, EveryNationsRoomIsSound) {
  Harness h;
  for (int n = 1; n <= 5; ++n) {
    const RoomDef* room = h.world().registry().room(arena::kArenaRooms[n - 1]);
    ASSERT_NE(room, nullptr) << n;
    EXPECT_EQ(arena::check_arena_room(h.world().registry(), *room, n), std::vector<std::string>{})
        << n;
  }
}

// A room is taken apart line by line; each change must be named by the check.
TEST(ArenaRooms, CheckNamesEachFault) {
  Harness h;
  const Registry& r = h.world().registry();
  const RoomDef* sound = r.room("rm_Arena_R");
  ASSERT_NE(sound, nullptr);
  // One change to a sound room and a piece of the message it must bring about.
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> change;
    const char* named;
  };
  // Gives the first placement of a type, so that a case can alter it in place. If the type is
  // missing the test is marked as failed, and the first placement is returned only because a
  // reference is needed.
  auto find = [](RoomDef& d, const std::string& type) -> Placement& {
    for (Placement& p : d.placements)
      if (p.type == type) return p;
    ADD_FAILURE() << type;
    return d.placements.front();
  };
  const Case cases[] = {
      {"second hub",
       [](RoomDef& d) {
         d.placements.push_back({"ob_OA_VBOI", 5, 5, {}, 0});
       },
       "needs exactly one ob_OA_VBOI"},
      {"no era panel",
       [](RoomDef& d) {
         std::erase_if(d.placements, [](const Placement& p) { return p.type == "ob_OA_Epoxa"; });
       },
       "needs exactly one ob_OA_Epoxa"},
      {"a German model", [&](RoomDef& d) { find(d, "ob_NR_Inf_03").type = "ob_NG_Inf_04"; },
       "is not a model of the room's nation"},
      {"off the nodes", [&](RoomDef& d) { find(d, "ob_NR_Inf_03").x = 1050; },
       "stands on no research node"},
      {"wrong page", [&](RoomDef& d) { find(d, "ob_NR_Inf_27").y = 2930 - 900; },
       "belongs to another era"},
      {"too few points",
       [&](RoomDef& d) {
         // This replaces all the fields of the placement. 999 is one point short of the 1000 that
         // the lower row costs, so it tests the very edge.
         find(d, "Ob_Kontrol_Ressurs").fields = {{"Nauk_Ig_1", "999"}};
       },
       "the first era's lower row costs 1000"},
      {"forgets its state", [](RoomDef& d) { d.persistent = false; }, "@persistent"},
  };
  for (const Case& c : cases) {
    // Each case works on its own copy, so one case's fault cannot leak into the next and the
    // registered room stays as it was.
    RoomDef d = *sound;
    c.change(d);
    const std::vector<std::string> faults = arena::check_arena_room(r, d, 1);
    bool named = false;
    // One change may bring several faults at once. It is enough that the expected one is among
    // them.
    for (const std::string& f : faults) named |= f.find(c.named) != std::string::npos;
    EXPECT_TRUE(named) << c.what;
  }
}

}  // namespace
