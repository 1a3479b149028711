#pragma once
// The battle map's structures: towns, farms, mines and plants of the defending team, with stores
// that a division standing on one supplies from (its own side's) or plunders (the other side's);
// the spawners that draw them when a battle map is first built, the ruin they leave, the loot
// pick-ups that fly to the bar's loot counters and the smoke of a plunder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "shell/particle_presets.h"

namespace stalvorn {
class Assets;
class Registry;
}  // namespace stalvorn

namespace strategic_map {

// What a turn step takes of a store: a tenth, rounded up (0 of nothing).
int tenth_up(int store);

// The structures' table (data/structures.txt): what each kind starts with, and the spawners'
// lists.
// A store's draw: base plus a whole number from 1 to span (none when 0), times `times`.
struct StoreDraw {
  int base = 0, span = 0, times = 1;
};
struct StructureKind {
  std::string type;
  StoreDraw army, industry, science;
  std::vector<std::string> pictures;  // three, or none for the town, whose cells draw
};
struct SpawnEntry {
  std::string kind;
  double threshold = 0;
};
struct SpawnList {
  std::string spawner;
  std::vector<SpawnEntry> entries;
  std::string fallback;  // empty: the list may create nothing
};
const StructureKind* structure_kind(std::string_view type);
const SpawnList* spawn_list(std::string_view spawner);
// The kind taken first, in list order, when a fresh uniform [0, 100) draw lies above the
// entry's threshold; the fallback when none is (nullptr: nothing is created).
const char* spawn_pick(const SpawnList& list, const std::function<double()>& draw);
// The table's problems, and those of its names in the registry: every kind a registered
// structure type, every structure type listed, pictures that exist.
std::vector<std::string> check_structures(const stalvorn::Registry& r);

// The city's cell picture by asset name, for a Building_Type, no construction under way and a
// development level; nullptr for a type the rule gives no picture (the cell keeps its own).
const char* town_cell_picture(int type, double level);
// The HOME pictures of the low, middle and high development levels.
extern const char* const kHomePictures[3];

// The pictures a structure kind draws three times, and the fire, evacuation and badge.
namespace art {
inline constexpr const char* kGrainFarm = "ris_VS_Zerno";
inline constexpr const char* kCattleFarm = "ris_VS_Givotn";
inline constexpr const char* kSawmill = "ris_VS_Less";
inline constexpr const char* kMine = "ris_VS_Chaxta";
inline constexpr const char* kOilField = "ris_VS_Neft";
inline constexpr const char* kWinery = "ris_VS_Vinodel";
inline constexpr const char* kRuin = "ris_Ten_VS";
inline constexpr const char* kFire = "ris_Ogon_Zaxvat";
inline constexpr const char* kEvacuation = "ris_Evakuator";
inline constexpr const char* kStoreBadge = "ris_res_Zaxvat";
// The stores' small badge, one row of the column under a division standing on the structure.
inline constexpr const char* kStoreBadgeSmall = "ris_res_Zaxvat_Mal";
inline constexpr const char* kFireSound = "sn_At_Plamia";
void register_structure_art(stalvorn::Assets& a);
}  // namespace art

// Loot_Kind.
inline constexpr int kLootIndustry = 1, kLootArmy = 2, kLootScience = 3;

}  // namespace strategic_map

// Parent of the battle map's structures.
class ob_Osn_Vnech_Stroi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Vnech_Stroi, stalvorn::Instance)
 public:
  int Igrok = 2;                                   // owner side
  int dox_Armi = 0, dox_Strk = 0, dox_Nauk = 0;    // stores
  int ochki_Snab = 0, ochki_Snab_Plus = 0;         // supply count and flag
  int ochki_Zaxvata = 0, ochki_Zaxvata_Plus = 0;   // plunder count and flag
  int Aktiv_Evakuator = 0, Aktiv_Razgrableno = 0;  // 2: evacuate or raze in the next frame
  int konec_xoda = 0;                              // 1: do the turn step
  int ris_iz_1 = -1, ris_iz_2 = -1, ris_iz_3 = -1;
  double raz_ZD = 0.4, razm_znach = 0.75;

  void on_create() override;  // its box clears the fog of its hex and the ring around it
  void on_step() override;
  void on_step_end() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  bool takes_taps_where_drawn() const override { return true; }

 protected:
  virtual void draw_pictures(stalvorn::Canvas& c);
  void draw_stores(stalvorn::Canvas& c);

 private:
  void turn_step();
  // One pick-up per non-empty store; `all` the whole stores, else a tenth of each, which the
  // stores then lose.
  void pay_out(bool to_player, bool all);
  void take_tenth(bool to_player);
  void end(bool evacuated);
  void lay_ai_target();  // a target of the map computer player while it looks for one
  bool division_on_centre() const;

  ParticleHandles fx_;
  // The turn's end was seen at the end of a frame: the step is done in the next one, whichever
  // updates first in the frame that raised it.
  bool turn_seen_ = false;
};

// The kinds: their stores and pictures come from the table by their type name.
#define STALVORN_STRUCTURE_KIND(Name)       \
  class Name : public ob_Osn_Vnech_Stroi {  \
    STALVORN_TYPE(Name, ob_Osn_Vnech_Stroi) \
  };
STALVORN_STRUCTURE_KIND(ob_VS_Gorodok_1)
STALVORN_STRUCTURE_KIND(ob_VS_Gorodok_2)
STALVORN_STRUCTURE_KIND(ob_VS_Gorodok_3)
STALVORN_STRUCTURE_KIND(ob_VS_Gorodok_4)
STALVORN_STRUCTURE_KIND(ob_VS_Zerno)
STALVORN_STRUCTURE_KIND(ob_VS_Givotn)
STALVORN_STRUCTURE_KIND(ob_VS_Less)
STALVORN_STRUCTURE_KIND(ob_VS_Chaxta)
STALVORN_STRUCTURE_KIND(ob_VS_neft)
STALVORN_STRUCTURE_KIND(ob_VS_Voen_Baza)
STALVORN_STRUCTURE_KIND(ob_VS_Zavod)
STALVORN_STRUCTURE_KIND(ob_VS_Laborat)
STALVORN_STRUCTURE_KIND(ob_VS_Vinodel)
#undef STALVORN_STRUCTURE_KIND

// The town: six cells of random buildings at a random development level.
class ob_VS_Gorod_Myliag : public ob_Osn_Vnech_Stroi {
  STALVORN_TYPE(ob_VS_Gorod_Myliag, ob_Osn_Vnech_Stroi)
 public:
  int kletka_1 = 0, kletka_2 = 0, kletka_3 = 0, kletka_4 = 0, kletka_5 = 0, kletka_6 = 0;
  double razv_Goroda = 0;
  int ob_Stroiki_ris_1 = -1, ob_Stroiki_ris_2 = -1, ob_Stroiki_ris_3 = -1, ob_Stroiki_ris_4 = -1,
      ob_Stroiki_ris_5 = -1, ob_Stroiki_ris_6 = -1;

  void on_create() override;
  void fields(stalvorn::Archive& a) override;
  int* cell(int n);     // kletka_1 to kletka_6
  int* picture(int n);  // ob_Stroiki_ris_1 to ob_Stroiki_ris_6

 protected:
  void draw_pictures(stalvorn::Canvas& c) override;
};

// The spawners: draw one kind on creation, then go.
class ob_Sluch_Bonus : public stalvorn::Instance {
  STALVORN_TYPE(ob_Sluch_Bonus, stalvorn::Instance)
 public:
  void on_create() override;  // from its own list, by its type name
  void on_draw(stalvorn::Canvas&) override {}
};
class ob_Sluch_Bonus_Peski : public ob_Sluch_Bonus {
  STALVORN_TYPE(ob_Sluch_Bonus_Peski, ob_Sluch_Bonus)
};

// A loot pick-up flying to its counter; Stop_G 1 makes it jump onto the counter.
class ob_Vzit_Ress : public stalvorn::Instance {
  STALVORN_TYPE(ob_Vzit_Ress, stalvorn::Instance)
 public:
  int Vid_Ress = 1;  // Loot_Kind
  int Ress_ob = 0;
  double Sila_yd = 0, skor_xy = 0;  // rise and flight speeds
  int Stop_G = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  stalvorn::Instance* counter() const;
  void watch();
};

// The smoke of a plunder: eleven bursts, one a frame, then it goes.
class ob_Effekt_Smok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Effekt_Smok, stalvorn::Instance)
 public:
  int Taim_Eff = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

 private:
  ParticleHandles fx_;
};
