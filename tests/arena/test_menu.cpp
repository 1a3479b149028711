// The main menu's arena pages lead into the real arena rooms.
#include "tests/arena/arena_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace arena_fixture;
using namespace shell_test;

// The saved ladder differs from a fresh one in its stage, battles, era and science, so the hub's
// figures tell whether the file was read. Page 31 must ignore it and page 32 must load it, both
// through the same plank.
TEST(FromTheMenu, NewAndContinuedLaddersOpenTheNationsRoom) {
  DataDir dir;
  auto h = game_on(dir);
  first_run(*h, false, true);
  // A saved British ladder at stage 7.
  const arena::LadderFile f = ladder(7, 9, 2, 3000, 4);
  std::string text;
  for (double v : f.numbers()) text += format_number(v) + "\n";
  h->world().files().write_atomic("RDA3.psa", text);

  show_page(*h, 31);
  ASSERT_TRUE(h->game().audio().is_playing("sn_MiuzNach"));
  tap_plank(*h, 3);  // a new British ladder
  h->frames(2);
  ASSERT_EQ(h->world().room(), "rm_Arena_W");
  auto* hub = h->world().first<ob_OA_VBOI>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Game_Storon, 3);
  EXPECT_EQ(hub->N_Batl, 1) << "a new ladder does not read the saved one";
  EXPECT_EQ(h->count("ob_OA_Load"), 1);
  EXPECT_FALSE(h->game().audio().is_playing("sn_MiuzNach")) << "the carrier stops the menu music";

  // The file is not written again before page 32 is opened, so this half also needs the new ladder
  // above to have left the saved stage 7 untouched.
  h->world().restart();
  h->frames(3);
  show_page(*h, 32);
  tap_plank(*h, 3);  // continue it
  h->frames(2);
  ASSERT_EQ(h->world().room(), "rm_Arena_W");
  // The restart replaced the objects, so the hub is fetched anew.
  hub = h->world().first<ob_OA_VBOI>();
  EXPECT_EQ(hub->N_Batl, 7);
  EXPECT_EQ(hub->N_Batl_Tek, 9);
  EXPECT_EQ(h->world().first<ob_OA_Epoxa>()->ERAN, 2);
  EXPECT_EQ(h->world().first<Ob_Kontrol_Ressurs>()->Nauk_Ig_1, 3000);
  EXPECT_EQ(h->count("ob_OA_SaveExit"), 1);
}

}  // namespace
