#pragma once
// What the map tests share: the whole game, a division that keeps the flags the map writes into
// it, and a running global-map game entered on a map room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/register.h"
#include "cities/city.h"
#include "cities/construction.h"
#include "cities/selection.h"
#include "cities/window.h"
#include "divisions/division.h"
#include "platform/assets.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"
#include "tests/harness.h"
#include "tests/scratch_dir.h"

namespace map_test {

using namespace stalvorn;

// Kept: the map's tests read the flags it writes into a division, which a real one consumes.
// The real division without its own update and drawing; it sees as far as a structure does and,
// given a strength, adds it to the victory bar when asked, as a division does.
class Shtab_Stand_In : public ::ob_Osn_Shtab {
  STALVORN_TYPE(Shtab_Stand_In, ::ob_Osn_Shtab)
 public:
  Shtab_Stand_In() { Igrok = 1; }
  void on_create() override {
    ::ob_Osn_Shtab::on_create();
    mask_index = spr(strategic_map::art::kSightMask);
  }
  void on_step() override {
    if (Max_Vess <= 0 || Proc_Pob != 1) return;
    if (auto* bar = world().first<ob_MM_Procent_Pobedi>())
      (Igrok == 1 ? bar->Max_Vess_G1 : bar->Max_Vess_G2) += Max_Vess;
    Proc_Pob = 0;
  }
  void on_draw(Canvas&) override {}
};
using ob_Osn_Shtab = Shtab_Stand_In;

// The whole game, and the division that keeps what the map wrote into it.
inline void register_with_stand_ins(Registry& r) {
  register_game(r);
  r.add<Shtab_Stand_In>();
}

class DataDir : public ScratchDir {
 public:
  DataDir() : ScratchDir("map") {}
  bool exists(const std::string& name) const {
    return std::filesystem::exists(path() + "/" + name);
  }
  void remove(const std::string& name) const { std::filesystem::remove(path() + "/" + name); }
};

inline std::unique_ptr<Harness> game(const DataDir& d, bool stand_ins = true) {
  HarnessOptions o;
  o.data_dir = d.path();
  if (stand_ins) o.registration = register_with_stand_ins;
  return std::make_unique<Harness>(o);
}

// A running global-map game entering `room` with `side` to move; `attacker`, when given, is the
// side attacking on a battle map. Its first frame has run and what that frame wrote (a battle
// map's autosave, written on a thread) is on disk.
inline ob_Parametri_Games_Sxvatka* enter_map(Harness& h, const std::string& room, int side = 1,
                                             int attacker = 0) {
  auto* record = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  record->SXVATKA = 0;
  record->Slog = 2;
  record->Igrok = side;
  if (attacker > 0) record->Igrok_Atak = attacker;
  record->Epoxa = 1;
  record->Aktiv_Perexod = 0;
  EXPECT_TRUE(h.room(room)) << room;
  h.frames(1);
  h.world().files().wait_for_writes();
  return record;
}

inline ob_MM_obnovit* hub(Harness& h) { return h.world().first<ob_MM_obnovit>(); }

// Taps the centre of the first instance of T where it stands on the screen.
template <class T>
inline bool tap(Harness& h) {
  T* b = h.world().first<T>();
  if (!b || b->x == strategic_map::kOffScreen) return false;
  h.tap(b->x - h.world().view.x, b->y - h.world().view.y);
  return true;
}

}  // namespace map_test
