#pragma once
// The map loaders: one per strategic map room, building the map's frame on its first entry. The
// national-map loaders (one child per nation) also publish the five player slots of the game.
#include <array>

#include "platform/instance.h"

namespace strategic_map {

// One Player_Slot as the national-map loader fills it.
struct SlotStyle {
  int nation = 0;
  int colour_a = 0, colour_b = 0;
  int small_flag = -1, big_flag = -1;  // sprites
};

// Slot 1 holds the map's nation P, slot P the USSR, every other slot k nation k; indexed 0 to 4
// for slots 1 to 5. A nation outside 1 to 5 gives the USSR's own table.
std::array<int, 5> slot_nations(int nation);
std::array<SlotStyle, 5> slot_styles(int nation);

// The whole-state save of a running global-map game.
inline constexpr const char* kAutosaveFile = "avtoSK.save";
// Writes it as every writer does: the version into the settings, a settings save requested,
// then the world's whole state. False when the file could not be written.
bool write_autosave(stalvorn::World& w);
// The same save taken now and written on a thread (Files::write_atomic_later); a failure is
// logged.
void write_autosave_later(stalvorn::World& w);

}  // namespace strategic_map

// The national-map loader's base: creation and publishing.
class ob_Osn_Zagr_Sxvatka : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Zagr_Sxvatka, stalvorn::Instance)
 public:
  int storona_1 = 0, storona_2 = 0, storona_3 = 0, storona_4 = 0, storona_5 = 0;
  int Cvet_Rassi_1a = 0, Cvet_Rassi_2a = 0, Cvet_Rassi_3a = 0, Cvet_Rassi_4a = 0, Cvet_Rassi_5a = 0;
  int Cvet_Rassi_1b = 0, Cvet_Rassi_2b = 0, Cvet_Rassi_3b = 0, Cvet_Rassi_4b = 0, Cvet_Rassi_5b = 0;
  int F_Ig_1 = -1, F_Ig_2 = -1, F_Ig_3 = -1, F_Ig_4 = -1, F_Ig_5 = -1;
  int F_Ig_1_B = -1, F_Ig_2_B = -1, F_Ig_3_B = -1, F_Ig_4_B = -1, F_Ig_5_B = -1;
  int kontr_rasch = 0;  // 1 until the first frame has published the slots

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

 protected:
  // The nation children fill the slots by the slot rule before the base creation runs.
  void fill_slots(int nation);
};

// The campaign's variant of the loader.
class ob_ZS_Kampain : public ob_Osn_Zagr_Sxvatka {
  STALVORN_TYPE(ob_ZS_Kampain, ob_Osn_Zagr_Sxvatka)
};

#define STALVORN_NATIONAL_LOADER(Name, Nation) \
  class Name : public ob_ZS_Kampain {          \
    STALVORN_TYPE(Name, ob_ZS_Kampain)         \
   public:                                     \
    void on_create() override {                \
      fill_slots(Nation);                      \
      ob_ZS_Kampain::on_create();              \
    }                                          \
  };

STALVORN_NATIONAL_LOADER(ob_ZSK_SSSR, 1)
STALVORN_NATIONAL_LOADER(ob_ZSK_Germ, 2)
STALVORN_NATIONAL_LOADER(ob_ZSK_WB, 3)
STALVORN_NATIONAL_LOADER(ob_ZSK_Fran, 4)
STALVORN_NATIONAL_LOADER(ob_ZSK_USA, 5)
#undef STALVORN_NATIONAL_LOADER

// The battle-map loader, one in every battle map room.
class ob_Zagr_ZB : public stalvorn::Instance {
  STALVORN_TYPE(ob_Zagr_ZB, stalvorn::Instance)
 public:
  int control_zagr = 0;  // 1 until the first frame has saved the new map

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};
