#pragma once
// What the map tests share: the whole game with stand-ins for the objects of the parts built
// after the map frame (city window and its cells, world panel, divisions and their markers), and
// a running global-map game entered on a map room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/register.h"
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

namespace map_test {

using namespace stalvorn;

// A stand-in that closes itself on Aktiv_D 2, as the real objects do in their next frame.
class Closing : public Instance {
  STALVORN_TYPE(Closing, Instance)
 public:
  int Aktiv_D = 0;
  void on_step() override {
    if (Aktiv_D == 2) destroy();
  }
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Aktiv_D);
  }
};

#define MAP_TEST_STAND_IN(Name)  \
  class Name : public Closing {  \
    STALVORN_TYPE(Name, Closing) \
  };

MAP_TEST_STAND_IN(ob_Vibor_Goroda)
MAP_TEST_STAND_IN(ob_osn_stroim_obj)
MAP_TEST_STAND_IN(ob_Osn_Znach_G)
MAP_TEST_STAND_IN(ob_Osn_Znach_At)
MAP_TEST_STAND_IN(ob_Osn_KonPer)
MAP_TEST_STAND_IN(ob_Osn_Terr_GK)
MAP_TEST_STAND_IN(ob_Parametri_Bistr_Boi)
#undef MAP_TEST_STAND_IN

// The city window with the values the header shows.
class ob_Kontakt_Gorord : public Closing {
  STALVORN_TYPE(ob_Kontakt_Gorord, Closing)
 public:
  int Ludi_Vsego = 37, Ludi_Max = 60, Ludi_Dost = 12, EdaF_Plus = 13, Arm_Plus = 45, Nauk_Plus = 70,
      Prom_Plus = 25;
  double Ludi_Plus = 0.65;  // people per turn keep their fraction
  int apgr_PP = 0, Aktiv_Apgreid_Div = 0;
  void on_step() override {
    Closing::on_step();
    if (auto* h = world().first<ob_MM_obnovit>()) h->Aktiv_Blok = 2;  // the window holds the map
  }
  void fields(Archive& a) override {
    Closing::fields(a);
    STALVORN_FIELDS(a, Ludi_Vsego, Ludi_Max, Ludi_Dost, EdaF_Plus, Ludi_Plus, Arm_Plus, Nauk_Plus,
                    Prom_Plus, apgr_PP, Aktiv_Apgreid_Div);
  }
};

// A building cell: armed at 1, any value above 1 back to 0.
class ob_Osn_Stroi_Klet : public Closing {
  STALVORN_TYPE(ob_Osn_Stroi_Klet, Closing)
 public:
  int Aktiv_Destroi = 0;
  void on_step() override {
    Closing::on_step();
    if (Aktiv_Destroi > 1) Aktiv_Destroi = 0;
  }
  void fields(Archive& a) override {
    Closing::fields(a);
    STALVORN_FIELDS(a, Aktiv_Destroi);
  }
};

// The world panel: holds the lock while open, as its buttons do.
class ob_Kontr_World_Terr : public Closing {
  STALVORN_TYPE(ob_Kontr_World_Terr, Closing)
 public:
  void on_step() override {
    Closing::on_step();
    if (auto* h = world().first<ob_MM_obnovit>()) h->Aktiv_Blok = 2;
  }
};

// A division that only takes the flags written into it, so that a test sees what the map wrote:
// the real division, with its own update and drawing left out; it sees as far as a structure
// does. Given a strength, it adds it to the victory bar when asked, as a division does.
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

// A city: counts its turn ends and, asked to, raises a chooser over itself in its next frame.
class ob_Osn_Gorod : public Instance {
  STALVORN_TYPE(ob_Osn_Gorod, Instance)
 public:
  int Igrok = 1, konec_xoda = 0, Aktiv_Stroi = 0;
  int turns_ended = 0;
  void on_create() override { mask_index = spr(strategic_map::art::kSightMask); }
  void on_step() override {
    if (konec_xoda == 1) ++turns_ended, konec_xoda = 0;
    if (Aktiv_Stroi == 1) {
      world().create("ob_Vibor_Goroda", x, y);
      Aktiv_Stroi = 0;
    }
  }
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Igrok, konec_xoda, Aktiv_Stroi, turns_ended);
  }
};

// The battle-year schedule: the year the calendar counts down to.
class ob_Osn_GK_Miss : public Instance {
  STALVORN_TYPE(ob_Osn_GK_Miss, Instance)
 public:
  int Data_Bitvi = 0;
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, Data_Bitvi);
  }
};

// The whole game, and the stand-ins where their parts are not built yet.
inline void register_with_stand_ins(Registry& r) {
  register_game(r);
  auto add = [&r]<class T>(T*) {
    if (!r.find(T::static_type().name)) r.add<T>();
  };
  // The city, its window, its cells and its cards stand in even where they are built, so that the
  // frame's tests keep their fixed figures.
  auto replace = [&r]<class T>(T*) { r.add<T>(); };
  add(static_cast<ob_Vibor_Goroda*>(nullptr));
  replace(static_cast<ob_osn_stroim_obj*>(nullptr));
  add(static_cast<ob_Osn_Znach_G*>(nullptr));
  add(static_cast<ob_Osn_Znach_At*>(nullptr));
  add(static_cast<ob_Osn_KonPer*>(nullptr));
  add(static_cast<ob_Osn_Terr_GK*>(nullptr));
  add(static_cast<ob_Parametri_Bistr_Boi*>(nullptr));
  replace(static_cast<ob_Kontakt_Gorord*>(nullptr));
  replace(static_cast<ob_Osn_Stroi_Klet*>(nullptr));
  add(static_cast<ob_Kontr_World_Terr*>(nullptr));
  add(static_cast<ob_Osn_Shtab*>(nullptr));
  replace(static_cast<ob_Osn_Gorod*>(nullptr));
  add(static_cast<ob_Osn_GK_Miss*>(nullptr));
}

class DataDir {
 public:
  DataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "stalvorn-map-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) path_ = d;
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ + "/" + name); }
  void remove(const std::string& name) const { std::filesystem::remove(path_ + "/" + name); }

 private:
  std::string path_;
};

inline std::unique_ptr<Harness> game(const DataDir& d, bool stand_ins = true) {
  HarnessOptions o;
  o.data_dir = d.path();
  if (stand_ins) o.registration = register_with_stand_ins;
  return std::make_unique<Harness>(o);
}

// A global-map game whose side to move is `side`, entered on `room`; its first frame has run.
// A running global-map game entering `room` with `side` to move; `attacker`, when given, is the
// side attacking on a battle map.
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
