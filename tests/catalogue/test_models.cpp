// The unit models as object types of the running game: creation by id and by name, the first
// frame's derivation, the count rules, the mission conversion, the reader's dismissal, the
// start-up check and the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/register.h"
#include "battle/units.h"
#include "catalogue/models.h"
#include "catalogue/register.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "shell/register.h"
#include "tests/catalogue/reference_rows.h"
#include "tests/harness.h"

namespace {

using namespace stalvorn;

// ---- A stand-in for the mission base, which models look for by name ----
// Kept over the real one, which would start a whole battle set-up around the models under test.

class ob_Osn_Miss : public Instance {
  STALVORN_TYPE(ob_Osn_Miss, Instance)
 public:
  // Numbers of the nations the player commands. Nation numbers start at 1, so a field left at 0
  // matches no model. The mission tests set these through placement fields by name, so the names
  // here and in those tests have to agree.
  int storona1 = 0, storona2 = 0, storona3 = 0, storona4 = 0, storona5 = 0;
  void on_draw(Canvas&) override {}
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, storona1, storona2, storona3, storona4, storona5);
  }
};
class ob_Miss_Test : public ob_Osn_Miss {
  STALVORN_TYPE(ob_Miss_Test, ob_Osn_Miss)
};

// What a model becomes on a mission's field: the battle's own unit.
using BattleUnit = ::ob_Osn_Units;

// A division's reader: brings a model to life by its id where the two overlap and takes its
// values once they are derived.
class ob_Reader : public Instance {
  STALVORN_TYPE(ob_Reader, Instance)
 public:
  // A test sets this to ask for one model. on_step creates it at the reader's own position and
  // clears the request, so a later frame does not create another.
  int model_id = 0;
  int took_Vess = -1, took_opit = -1, took_Kollich = -1;
  long took_frame = -1;
  ob_Reader() { overlaps_with<ob_Osn_Nauka>(); }
  void on_create() override { mask_index = spr("ris_Star_Bymaga"); }
  void on_step() override {
    if (model_id != 0) {
      world().create(model_id, x, y);
      model_id = 0;
    }
  }
  void on_overlap(Instance& other) override {
    auto& m = static_cast<ob_Osn_Nauka&>(other);
    // While Avto_Raschet is 1 the model still holds its stored figures, for ob_NR_Inf_03 weight 5
    // and cost 75 instead of 12 and 100, so it is too early to take them. The second flag keeps a
    // model that has been dismissed from being read again.
    if (m.Avto_Raschet == 1 || m.Kontrol_Stol_Schtab == 1) return;
    took_Vess = m.Vess;
    took_opit = m.opit;
    took_Kollich = m.Kollich;
    took_frame = world().frame_number();
    m.Kontrol_Stol_Schtab = 1;
  }
  void on_draw(Canvas&) override {}
};

constexpr const char* kRoom = "rm_Test_Models";

struct Setup {
  bool units = true;  // the whole game, battle units included
  std::vector<Placement> placements;
};

// The harness wants a registration function, so this returns one instead of registering at once.
// The setup is captured by value, so the function does not depend on the caller's object, which
// may be a temporary, still being there when it runs.
RegisterFn game_with(const Setup& s) {
  return [s](Registry& r) {
    // Without units the game is built up to the catalogue only, so that no battle unit type
    // exists.
    if (s.units) {
      register_game(r);
    } else {
      register_shell(r);
      register_catalogue(r);
    }
    // The test types are added after the game's own in both branches, so the room can place them
    // and the models can find ob_Osn_Miss even when registration stops at the catalogue.
    r.add<ob_Osn_Miss>();
    r.add<ob_Miss_Test>();
    r.add<ob_Reader>();
    RoomDef room;
    room.name = kRoom;
    room.placements = s.placements;
    r.add_room(room);
  };
}

struct TestGame {
  // options() is static because it runs in the initialiser of h, before the object is complete.
  // Failing to enter the room is a non-fatal failure, so the test body still runs afterwards.
  explicit TestGame(const Setup& s = {}) : h(options(s)) { EXPECT_TRUE(h.room(kRoom)); }
  static HarnessOptions options(const Setup& s) {
    HarnessOptions o;
    o.registration = game_with(s);
    return o;
  }
  ob_Osn_Nauka* make(std::string_view type, double x = 100, double y = 100) {
    Instance* i = h.world().create(type, x, y);
    EXPECT_NE(i, nullptr) << type;
    return i ? static_cast<ob_Osn_Nauka*>(i) : nullptr;
  }
  Harness h;
};

Placement place(std::string type, double x, double y,
                std::vector<std::pair<std::string, std::string>> fields = {}) {
  Placement p;
  p.type = std::move(type);
  p.x = x;
  p.y = y;
  p.fields = std::move(fields);
  return p;
}

const catalogue::UnitModelRecord& record(std::string_view type) {
  const catalogue::UnitModelRecord* r = catalogue::model_record(type);
  if (!r) {
    ADD_FAILURE() << "no model " << type;
    static const catalogue::UnitModelRecord none;
    return none;
  }
  return *r;
}

// ---- The design tables' rows: what each derives on its first frame ----

using catalogue_reference::kReferenceRows;
using catalogue_reference::ReferenceRow;

// After recording a failure this falls back to the first reference row to keep the returned
// reference valid; comparisons that follow such a failure say nothing about the requested type.
const ReferenceRow& reference(std::string_view type) {
  for (const auto& row : kReferenceRows)
    if (row.type == type) return row;
  ADD_FAILURE() << "no reference row " << type;
  return kReferenceRows[0];
}

// ---- Creation ----

TEST(UnitModelTypes, EveryRowIsATypeUnderItsNationParentByIdAndName) {
  TestGame g;
  const Registry& reg = g.h.world().registry();
  // Indexed by nation number, which runs from 1 to 5. Slot 0 is a null filler, so a model with
  // nation 0 would fail the parent comparison. A sixth nation would need a longer array.
  const TypeInfo* parents[6] = {nullptr,
                                &ob_Osn_NR::static_type(),
                                &ob_Osn_NG::static_type(),
                                &ob_Osn_NW::static_type(),
                                &ob_Osn_NF::static_type(),
                                &ob_Osn_NA::static_type()};
  ASSERT_EQ(catalogue::unit_models().size(), 502u);
  for (const auto& m : catalogue::unit_models()) {
    const TypeInfo* by_id = reg.find(m.id);
    ASSERT_NE(by_id, nullptr) << m.id;
    EXPECT_EQ(by_id->name, m.type_name);
    EXPECT_EQ(reg.find(m.type_name), by_id);
    EXPECT_EQ(by_id->parent, parents[m.Stor_un_miss]) << m.type_name;
    EXPECT_TRUE(by_id->is_a(ob_Osn_Nauka::static_type()));
  }
  const std::pair<int, const char*> nation_ids[] = {{159, "ob_Osn_NR"},
                                                    {457, "ob_Osn_NG"},
                                                    {576, "ob_Osn_NW"},
                                                    {268, "ob_Osn_NF"},
                                                    {360, "ob_Osn_NA"}};
  for (const auto& [id, name] : nation_ids) {
    ASSERT_NE(reg.find(id), nullptr) << id;
    EXPECT_EQ(reg.find(id)->name, name);
  }
}

TEST(UnitModelTypes, CreationSetsTheRecordAfterTheNation) {
  TestGame g;
  World& w = g.h.world();
  // By id and by name; a model with a prerequisite and a tree-view place, and one without.
  for (Instance* i : {w.create(162, 10, 10), w.create("ob_NG_TT_A7V", 270, 10)}) {
    ASSERT_NE(i, nullptr);
    auto& m = static_cast<ob_Osn_Nauka&>(*i);
    const auto& r = record(m.type().name);
    EXPECT_EQ(m.type().number, r.id);
    EXPECT_EQ(m.Stor_un_miss, r.Stor_un_miss);
    EXPECT_EQ(m.Klass, r.Klass);
    EXPECT_EQ(m.Arta, r.Arta);
    EXPECT_EQ(m.Name_Un_Ru, r.Name_Un_Ru);
    EXPECT_EQ(m.Name_Un_En, r.Name_Un_En);
    EXPECT_EQ(m.Atak, r.Atak);
    EXPECT_EQ(m.BB, r.BB);
    EXPECT_EQ(m.Vistr, r.Vistr);
    EXPECT_EQ(m.HP, r.HP);
    EXPECT_EQ(m.Bron, r.Bron);
    EXPECT_EQ(m.Skor, r.Skor);
    EXPECT_EQ(m.Kollich, r.Kollich);
    EXPECT_EQ(m.Skil_1, r.Skil_1);
    EXPECT_EQ(m.Skil_2, r.Skil_2);
    EXPECT_EQ(m.Cena, r.Cena);
    EXPECT_EQ(m.Blok_Issled, r.Blok_Issled);
    EXPECT_EQ(m.Aktiv_Blok_Is, r.Aktiv_Blok_Is());
    EXPECT_EQ(m.Dop_blok_obzor, r.Dop_blok_obzor);
    // The instance holds a sprite number where the record holds a picture name, so the number is
    // turned back into its asset row's name before comparing.
    EXPECT_EQ(Assets::get().sprite_row(m.ris_Ob_Issledovania).name, r.ris_Ob_Issledovania);
    // Before the first frame the stored values stand; the derivation is pending.
    EXPECT_EQ(m.opit, r.opit);
    EXPECT_EQ(m.Vess, r.Vess);
    EXPECT_EQ(m.Avto_Raschet, 1);
    // The factors must still be 1 at this point, because the first frame fills in the class's own
    // pair only while both are. A creation step that set them would switch that pair off.
    EXPECT_EQ(m.koff_Cena, 1);
    EXPECT_EQ(m.pogr_Vesa_SC, 1);
  }
  // A nation parent is no model: its nation, no record.
  Instance* parent = w.create(576, 10, 230);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->type().name, "ob_Osn_NW");
  EXPECT_EQ(static_cast<ob_Osn_Nauka*>(parent)->Stor_un_miss, 3);
  EXPECT_EQ(static_cast<ob_Osn_Nauka*>(parent)->Klass, 0);
  EXPECT_EQ(static_cast<ob_Osn_Nauka*>(parent)->ris_Ob_Issledovania, -1);
  // An id no type carries is reported, not a crash.
  clear_log();
  // These ids lie just outside the range in use: 159 is the USSR parent, and 507 consecutive ids
  // from there end at 665.
  EXPECT_EQ(w.create(666, 0, 0), nullptr);
  EXPECT_EQ(w.create(158, 0, 0), nullptr);
  EXPECT_FALSE(logged_lines().empty());
}

// ---- The first frame ----

TEST(UnitModelDerivation, FirstFrameGivesTheDesignTablesWeightCostAndCount) {
  TestGame g;
  World& w = g.h.world();
  std::vector<ob_Osn_Nauka*> made;
  for (const auto& row : kReferenceRows)
    made.push_back(static_cast<ob_Osn_Nauka*>(w.create(row.id, 100, 100)));
  // Read before the first frame: what the rows store.
  for (std::size_t i = 0; i < made.size(); ++i) {
    ASSERT_NE(made[i], nullptr) << kReferenceRows[i].type;
    EXPECT_EQ(made[i]->opit, record(kReferenceRows[i].type).opit);
    EXPECT_EQ(made[i]->Vess, record(kReferenceRows[i].type).Vess);
    EXPECT_EQ(made[i]->Kollich, kReferenceRows[i].Kollich);
  }
  // One frame is enough to derive. The room has no mission, so the models are not converted and
  // can still be read through the pointers collected above, entry i belonging to reference row i.
  g.h.frames(1);
  for (std::size_t i = 0; i < made.size(); ++i) {
    const ReferenceRow& row = kReferenceRows[i];
    ASSERT_TRUE(made[i]->alive()) << row.type;
    EXPECT_EQ(made[i]->Vess, row.Vess) << row.type;
    EXPECT_EQ(made[i]->opit, row.opit) << row.type;
    EXPECT_EQ(made[i]->Kollich, row.Arta == 1 ? 1 : row.Kollich) << row.type;
    EXPECT_EQ(made[i]->Avto_Raschet, 0) << row.type;
  }
}

TEST(UnitModelDerivation, WorkedExamplesAndTheirFactors) {
  struct Case {
    const char* type;
    double koff_Cena, koff_Opit, pogr;
    int Vess, opit, Kollich;
  };
  // ob_NR_BTR_Zis5 shows the formula with factors of 1: (3 + 5 + 0 + 0 + 3) * 1 * 2 / 2 = 11, a
  // whole number that rounding up must leave alone.
  const Case cases[] = {
      {"ob_NR_Inf_03", 0.8, 0.8, 1, 12, 100, 3},
      {"ob_NR_RSAU_76mm02", 2.3, 2.3, 0.8, 29, 300, 1},
      {"ob_NR_RPT_57mm", 1.5, 1.2, 1.3, 39, 300, 2},
      {"ob_NR_TT_IS7", 4, 4, 1, 352, 4000, 2},
      {"ob_NR_BTR_Zis5", 1, 1, 1, 11, 100, 2},  // class 15 keeps 1 and 1
  };
  TestGame g;
  std::vector<ob_Osn_Nauka*> made;
  for (const auto& c : cases) made.push_back(g.make(c.type));
  g.h.frames(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_DOUBLE_EQ(made[i]->koff_Cena, c.koff_Cena) << c.type;
    EXPECT_DOUBLE_EQ(made[i]->koff_Opit, c.koff_Opit) << c.type;
    EXPECT_NEAR(made[i]->pogr_Vesa_SC, c.pogr, 1e-12) << c.type;
    EXPECT_EQ(made[i]->Vess, c.Vess) << c.type;
    EXPECT_EQ(made[i]->opit, c.opit) << c.type;
    EXPECT_EQ(made[i]->Kollich, c.Kollich) << c.type;
  }
}

TEST(UnitModelDerivation, RunsOnceFromTheStatsTheInstanceHolds) {
  TestGame g;
  // A room may change a model's stats after its creation: the derivation uses them.
  ob_Osn_Nauka* changed = g.make("ob_NR_Inf_03");
  changed->HP = 14;  // (2.4 + 14 + 2 + 1) * 0.8 * 3 / 2 = 23.28
  g.h.frames(1);
  EXPECT_EQ(changed->Vess, 24);
  // Later changes keep the derived values.
  changed->HP = 30;
  changed->Kollich = 3;
  g.h.frames(3);
  EXPECT_EQ(changed->Vess, 24);
  EXPECT_EQ(changed->Kollich, 3);
}

TEST(UnitModelDerivation, ClassFactorsSetBeforeTheFirstFrameStand) {
  TestGame g;
  // Two models of one type are compared: the preset one keeps 2 and 2, the plain one gets the
  // class's 4 and 4. The weight factor enters twice, inside the sum and as a multiplier, so
  // halving it takes 352 down to 164 and not to 176.
  ob_Osn_Nauka* preset = g.make("ob_NR_TT_IS7");
  preset->koff_Cena = 2;
  preset->koff_Opit = 2;
  ob_Osn_Nauka* plain = g.make("ob_NR_TT_IS7");
  g.h.frames(1);
  // (6 + 34 + 12 + 18 + 12) * 2 * 2 / 2 = 164; (73 + 18.5 + 7 + 1.5 + 24) * 2 * 2 * 0.04 = 19.84
  EXPECT_DOUBLE_EQ(preset->koff_Cena, 2);
  EXPECT_DOUBLE_EQ(preset->koff_Opit, 2);
  EXPECT_EQ(preset->Vess, 164);
  EXPECT_EQ(preset->opit, 2000);
  EXPECT_DOUBLE_EQ(plain->koff_Cena, 4);
  EXPECT_EQ(plain->Vess, 352);
}

TEST(UnitModelDerivation, ArtilleryAndArenaCounts) {
  struct Case {
    const char* type;
    bool arena;
    int before, after;
  };
  const Case cases[] = {
      {"ob_NR_RSAU_76mm02", false, 2, 1},   // class 5
      {"ob_NR_HInf_SAU81mm", false, 2, 1},  // a mortar in class 2
      {"ob_NR_BTR_BM1316", false, 2, 1},    // a rocket launcher in class 6
      {"ob_NR_SAU_51", false, 2, 1},        // class 10
      {"ob_NR_Inf_03", false, 3, 3},
      {"ob_NR_RSAU_76mm02", true, 2, 2},  // the arena adds one after the artillery rule
      {"ob_NR_Inf_03", true, 3, 4},
      {"ob_NR_TT_IS7", true, 2, 3},
  };
  for (const auto& c : cases) {
    // Each case gets its own game, because an arena object left in the world would raise the
    // counts of later cases. The arena is created before the model and is thus there when the
    // first frame applies the count rules.
    TestGame g;
    if (c.arena) {
      ASSERT_NE(g.h.world().create("ob_OA_VBOI", 0, 0), nullptr);
    }
    ob_Osn_Nauka* m = g.make(c.type);
    EXPECT_EQ(m->Kollich, c.before) << c.type;
    g.h.frames(1);
    EXPECT_EQ(m->Kollich, c.after) << c.type << (c.arena ? " in the arena" : "");
    // The arena's extra unit comes after the weight: it weighs what it weighs elsewhere.
    EXPECT_EQ(m->Vess, reference(c.type).Vess) << c.type;
  }
}

// ---- Mission rooms ----

struct Placed {
  const char* type;
  double x, y;
};
// The positions differ because unit_at() later tells the units apart by place alone. The six
// models cover the five nations, the USSR twice.
const Placed kMissionModels[] = {
    {"ob_NR_Inf_03", 105, 105},       // USSR infantry
    {"ob_NR_RSAU_76mm02", 315, 105},  // USSR artillery
    {"ob_NG_TT_A7V", 525, 105},       // Germany
    {"ob_NW_LT_Fv101", 105, 280},     // Britain
    {"ob_NF_RPT_25mm", 315, 280},     // France
    {"ob_NA_ST_M60", 525, 280},       // USA
};

Setup mission_setup(const std::string& mission_type,
                    std::vector<std::pair<std::string, std::string>> sides, int missions = 1,
                    bool units = true) {
  Setup s;
  s.units = units;
  for (int i = 0; i < missions; ++i)
    s.placements.push_back(place(mission_type, 800, 450 + i * 10, sides));
  for (const auto& m : kMissionModels) s.placements.push_back(place(m.type, m.x, m.y));
  return s;
}

// Compares coordinates exactly, which works as long as a unit takes over its model's position
// unchanged and has not yet moved. The result is null when nothing stands there; if two units
// shared a spot, the one visited later would be returned.
BattleUnit* unit_at(World& w, double x, double y) {
  BattleUnit* found = nullptr;
  w.each<BattleUnit>([&](BattleUnit& u) {
    if (u.x == x && u.y == y) found = &u;
  });
  return found;
}

TEST(UnitModelMission, ModelsBecomeUnitsOfTheSideTheirNationPlays) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sides;
    std::set<int> player_nations;
  };
  const Case cases[] = {
      {"USSR only", {{"storona1", "1"}}, {1}},
      {"Germany and Britain",
       {{"storona1", "0"},
        {"storona2", "2"},
        {"storona3", "3"},
        {"storona4", "0"},
        {"storona5", "0"}},
       {2, 3}},
      {"nobody", {}, {}},  // a field at 0 matches no model
  };
  for (const auto& c : cases) {
    TestGame g(mission_setup("ob_Osn_Miss", c.sides));
    World& w = g.h.world();
    // One frame must derive first and convert afterwards, because the units are expected to carry
    // derived figures. ob_NR_RSAU_76mm02 stores a count of 2 and has to arrive as a unit with
    // count 1 and cost 300.
    g.h.frames(1);
    EXPECT_EQ(w.count<ob_Osn_Nauka>(), 0) << c.name;
    EXPECT_EQ(w.count<BattleUnit>(), static_cast<int>(std::size(kMissionModels))) << c.name;
    for (const auto& placed : kMissionModels) {
      const auto& r = record(placed.type);
      const ReferenceRow& ref = reference(placed.type);
      BattleUnit* u = unit_at(w, placed.x, placed.y);
      ASSERT_NE(u, nullptr) << c.name << ": " << placed.type;
      const bool player = c.player_nations.count(r.Stor_un_miss) > 0;
      SCOPED_TRACE(std::string(c.name) + ": " + placed.type);
      EXPECT_EQ(u->type().name, player ? "ob_Unit_At" : "ob_Unit_Ob");
      // The type name, Igrok and the two iden_ flags express the same side, so they have to change
      // together: 1, 1, 0 for the player and 2, 0, 1 for the opponent.
      EXPECT_EQ(u->Igrok, player ? 1 : 2);
      EXPECT_EQ(u->iden_At, player ? 1 : 0);
      EXPECT_EQ(u->iden_Ob, player ? 0 : 1);
      EXPECT_EQ(u->Name_Un_Ru, r.Name_Un_Ru);
      EXPECT_EQ(u->Name_Un_En, r.Name_Un_En);
      EXPECT_EQ(u->Klass, r.Klass);
      EXPECT_EQ(u->Arta, r.Arta);
      EXPECT_EQ(u->Atak, r.Atak);
      EXPECT_EQ(u->BB, r.BB);
      EXPECT_EQ(u->Vistr, r.Vistr);
      EXPECT_EQ(u->HP, r.HP);
      EXPECT_EQ(u->Skor, r.Skor);
      EXPECT_EQ(u->Bron, r.Bron);
      EXPECT_EQ(u->Kollich, r.Arta == 1 ? 1 : r.Kollich);  // after the artillery rule
      EXPECT_EQ(u->opit, ref.opit);                        // the derived cost, not the stored one
      EXPECT_EQ(u->Skil_1, r.Skil_1);
      EXPECT_EQ(u->Skil_2, r.Skil_2);
      EXPECT_EQ(Assets::get().sprite_row(u->ris_Ob_Issledovania).name, r.ris_Ob_Issledovania);
      EXPECT_EQ(u->max_HP, u->HP);
      EXPECT_EQ(u->max_Bron, u->Bron);
      EXPECT_EQ(u->max_Skor, u->Skor);
      EXPECT_EQ(u->max_Vistr, u->Vistr);
      EXPECT_EQ(u->max_BB, u->BB);
      EXPECT_EQ(u->max_Atak, u->Atak);
      // Fuel and weight stay behind: a battle unit has no field for them.
      EXPECT_FALSE(get_field(*u, "Cena"));
      EXPECT_FALSE(get_field(*u, "Vess"));
    }
  }
}

TEST(UnitModelMission, AChildOfTheMissionCountsAsTheMission) {
  TestGame g(mission_setup("ob_Miss_Test", {{"storona4", "4"}}));
  g.h.frames(1);
  // Counting by the parent's name takes in the models derived from it, so 0 means that all six
  // have gone. Only nation 4 is the player's here, which puts one unit on that side and five on
  // the other.
  EXPECT_EQ(g.h.count("ob_Osn_Nauka"), 0);
  EXPECT_EQ(g.h.count("ob_Unit_At"), 1);  // the French gun
  EXPECT_EQ(g.h.get("ob_Unit_At", "Name_Un_En"), record("ob_NF_RPT_25mm").Name_Un_En);
  EXPECT_EQ(g.h.count("ob_Unit_Ob"), 5);
}

TEST(UnitModelMission, NoConversionWithoutExactlyOneMission) {
  // Two missions must block the conversion just as none does, so a test for at least one mission
  // would not do. The second frame shows that the conversion is not merely late. The derivation
  // does not wait for a mission: the flag is 0 and the weight 12.
  for (int missions : {0, 2}) {
    SCOPED_TRACE(missions);
    TestGame g(mission_setup("ob_Osn_Miss", {{"storona1", "1"}}, missions));
    g.h.frames(2);
    EXPECT_EQ(g.h.count("ob_Osn_Nauka"), static_cast<int>(std::size(kMissionModels))) << missions;
    EXPECT_EQ(g.h.count("ob_Osn_Units"), 0) << missions;
    EXPECT_EQ(g.h.get("ob_NR_Inf_03", "Avto_Raschet"), "0");
    EXPECT_EQ(g.h.get("ob_NR_Inf_03", "Vess"), "12");
  }
}

TEST(UnitModelMission, AMissingBattleUnitTypeIsReportedAndTheModelStillLeaves) {
  // The log is cleared before the game starts so that a line from an earlier test cannot satisfy
  // the search below. The USSR models are on the player's side, so ob_Unit_At is among the types
  // asked for, and the models must go although nothing takes their place.
  clear_log();
  TestGame g(mission_setup("ob_Osn_Miss", {{"storona1", "1"}}, 1, /*units=*/false));
  g.h.frames(1);
  EXPECT_EQ(g.h.count("ob_Osn_Nauka"), 0);
  bool reported = false;
  for (const auto& line : logged_lines())
    reported = reported || line.find("ob_Unit_At") != std::string::npos;
  EXPECT_TRUE(reported);
}

// ---- Readers ----

TEST(UnitModelReader, TakesTheDerivedValuesInTheFirstFrameAndTheModelLeavesInTheNext) {
  TestGame g;
  World& w = g.h.world();
  auto* reader = static_cast<ob_Reader*>(w.create("ob_Reader", -600, -300));
  reader->model_id = 244;  // ob_NR_TT_IS7, created by the reader in its first update
  // In this frame the reader creates the model. Should the two already overlap, the pending flag
  // keeps the reader from taking the stored figures.
  g.h.frames(1);
  ASSERT_EQ(w.count<ob_Osn_Nauka>(), 1);
  const long created = w.frame_number();
  g.h.frames(1);  // the model's first update derives; the overlap that follows takes the values
  EXPECT_EQ(reader->took_frame, created + 1);
  EXPECT_EQ(reader->took_Vess, 352);
  EXPECT_EQ(reader->took_opit, 4000);
  EXPECT_EQ(reader->took_Kollich, 2);
  EXPECT_EQ(w.count<ob_Osn_Nauka>(), 1);
  g.h.frames(1);  // dismissed at the end of its next update
  EXPECT_EQ(w.count<ob_Osn_Nauka>(), 0);
}

TEST(UnitModelReader, DismissalAfterAnyNumberOfFrames) {
  TestGame g;
  ob_Osn_Nauka* m = g.make("ob_NG_Inf_04", 10, 10);
  // Three frames without a reader leave the model alive, so leaving depends on the flag and not on
  // age. Once the flag has taken effect the model is gone and m must not be used.
  g.h.frames(3);
  ASSERT_TRUE(m->alive());
  EXPECT_TRUE(g.h.set("ob_NG_Inf_04", "Kontrol_Stol_Schtab", "1"));
  g.h.frames(1);
  EXPECT_EQ(g.h.count("ob_NG_Inf_04"), 0);
}

TEST(UnitModelReader, ASavedModelComesBackDerivedAndIsNotDerivedAgain) {
  TestGame g;
  ob_Osn_Nauka* m = g.make("ob_NR_RSAU_76mm02", 10, 10);
  g.h.frames(1);
  m->HP = 30;  // would change the weight if it were derived again
  // The state is saved after the derivation, so it has to carry the cleared flag along with weight
  // 29 and count 1. After loading, the model is looked up afresh by type and the old pointer is
  // left alone.
  const std::string saved = g.h.world().save_state();
  std::string error;
  ASSERT_TRUE(g.h.world().load_state(saved, &error)) << error;
  g.h.frames(2);
  auto* back = static_cast<ob_Osn_Nauka*>(g.h.first("ob_NR_RSAU_76mm02"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->type().number, 168);
  EXPECT_EQ(back->Stor_un_miss, 1);
  EXPECT_EQ(back->Vess, 29);
  EXPECT_EQ(back->Kollich, 1);
  EXPECT_EQ(Assets::get().sprite_row(back->ris_Ob_Issledovania).name, "ris_NR_RSAU_76mm02");
}

// ---- Start-up ----

std::string embedded_table() {
  const auto text = resource(catalogue::unit_models_file_name());
  return text ? std::string(*text) : std::string();
}

// The embedded table with the id of its second row turned into the first row's.
std::string broken_table() {
  std::string t = embedded_table();
  // The newline and the tab tie the match to a whole id at the start of a line, so 161 in another
  // column is not hit. Both ids have three digits, so the rest of the text keeps its place. If the
  // row is not found the text comes back unaltered, and the tests that expect a duplicate fail.
  const std::size_t row2 = t.find("\n161\t");
  if (row2 != std::string::npos) t.replace(row2 + 1, 3, "160");
  return t;
}

TEST(UnitModelStartUp, ABrokenTableRegistersNothingAndKeepsTheLoadedOne) {
  TestGame g;  // the sound table is loaded
  ASSERT_FALSE(embedded_table().empty());
  // An empty second registry shows what the call itself adds: neither a model nor a nation parent
  // may appear once the checks complain. The table loaded earlier is shared by the whole program
  // and must outlast the refused one, with 161 under its old name.
  Registry r;
  const auto problems = catalogue::register_unit_models(r, broken_table(), "broken.tsv");
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("duplicate id 160"), std::string::npos) << problems.front();
  EXPECT_EQ(r.find(160), nullptr);
  EXPECT_EQ(r.find("ob_Osn_NR"), nullptr);
  EXPECT_EQ(catalogue::unit_models().size(), 502u);
  ASSERT_NE(catalogue::model_record(161), nullptr);
  EXPECT_EQ(catalogue::model_record(161)->type_name, "ob_NR_Inf_11");

  const auto unreadable = catalogue::register_unit_models(r, "id\ttype\n", "short.tsv");
  ASSERT_EQ(unreadable.size(), 1u);
  EXPECT_NE(unreadable.front().find("short.tsv:1"), std::string::npos) << unreadable.front();
}

TEST(UnitModelStartUpDeathTest, StartUpRefusesABrokenTable) {
  // The threadsafe style runs this test again in a new child process up to the statement that must
  // die, so the steps before it have to be repeatable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TestGame g;
  const std::string broken = broken_table();
  // The child's error output must hold both phrases in this order. The group with the newline
  // bridges whatever lines stand between the reported problem and the abort message.
  EXPECT_DEATH(
      {
        HarnessOptions o;
        o.registration = [&](Registry& r) {
          catalogue::register_unit_models_or_abort(r, broken, "broken.tsv");
        };
        Harness h(o);
      },
      "duplicate id 160(.|\n)*start-up aborted");
}

// ---- Pictures ----

TEST(UnitModelPictures, OnePicturePerNameSizedForCardsAndUnitsAndNothingCutOff) {
  TestGame g;
  Assets& a = Assets::get();
  std::set<std::string> names;
  for (const auto& m : catalogue::unit_models()) names.insert(m.ris_Ob_Issledovania);
  EXPECT_EQ(names.size(), 486u);
  std::set<int> pillbox_pictures;
  for (const auto& m : catalogue::unit_models())
    if (m.Klass == 0) pillbox_pictures.insert(a.sprite(m.ris_Ob_Issledovania));
  EXPECT_EQ(pillbox_pictures.size(), 1u);
  for (const auto& name : names) {
    const int id = a.find_sprite(name);
    ASSERT_GE(id, 0) << name;
    const AssetRow& row = a.sprite_row(id);
    EXPECT_EQ(row.family, "unit_picture");
    EXPECT_EQ(row.width, catalogue::kPictureWidth);
    EXPECT_EQ(row.height, catalogue::kPictureHeight);
    EXPECT_EQ(row.xorig, row.width / 2);
    EXPECT_EQ(row.yorig, row.height / 2);
    const Pixmap& p = a.pixels(id, 0);
    int solid = 0, edge = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        // The top byte of a pixel is its opacity, and a value above 128 counts as solid, so faint
        // fringes are ignored. Solid pixels on the left, right or bottom border mean that the
        // drawing is cut off; the top row is not examined.
        const bool opaque = (p.get(x, y) >> 24) > 128;
        solid += opaque;
        if (opaque && (x == 0 || x == p.width() - 1 || y == p.height() - 1)) ++edge;
      }
    const double cover = static_cast<double>(solid) / (p.width() * p.height());
    EXPECT_GT(cover, 0.1) << name << " is nearly empty";
    EXPECT_LT(cover, 0.7) << name << " is nearly solid";
    EXPECT_EQ(edge, 0) << name << " runs off its picture";
  }
}

TEST(UnitModelPictures, LabelsNameTheModelNotItsClass) {
  struct Case {
    const char* type;
    const char* label;
  };
  // ob_NR_BTR_B11 shows a label that follows the English name: it reads БА-1 where the Russian
  // name has БА-11, and the opening quotation mark is dropped.
  const Case cases[] = {
      {"ob_NR_Inf_03", "1903"},
      {"ob_NR_TT_IS7", "IS-7"},
      {"ob_NR_RSAU_76mm02", "76mm/02"},
      {"ob_NR_HInf_RPG7", "RPG-7"},
      {"ob_NR_HInf_PR15", "HMG"},
      {"ob_NG_Inf_Komand", "Commander"},
      {"ob_NR_RPT_57mm", "57mm Zis-2"},
      {"ob_NG_HInf_SAU34", "81mm mortar"},
      {"ob_NR_BTR_B11", "БА-1"},
      {"ob_NG_ST_Pz_IIIA", "Pz.III Ausf.A"},
      {"ob_NG_ST_Panther_I", "Pz.V/Panther I"},
  };
  TestGame g;
  for (const auto& c : cases)
    EXPECT_EQ(catalogue::picture_label(record(c.type)), c.label) << c.type;
}

// A sheet of every nation's pictures for looking at: set STALVORN_SHEETS to a directory.
class ob_Sheet : public Instance {
  STALVORN_TYPE(ob_Sheet, Instance)
 public:
  int nation = 1;
  double scale = 1;  // 2: a closer look at the first 24
  int skip = 0;
  void on_draw(Canvas& c) override {
    // At scale 1 a sheet holds 12 by 9 pictures, 108 in all. Above that it holds 6 by 4, which is
    // 24 and matches the step by which SheetsForLooking raises skip.
    const int columns = scale > 1 ? 6 : 12;
    const int shown = scale > 1 ? 24 : 108;
    const double w = catalogue::kPictureWidth * scale, h = (catalogue::kPictureHeight + 2) * scale;
    int i = 0, n = 0;
    std::set<std::string> seen;
    for (const auto& m : catalogue::unit_models()) {
      // The insertion reports false for a picture already met, so models that share one take a
      // single cell. The nation is tested first, which keeps other nations' pictures out of the
      // set.
      if (m.Stor_un_miss != nation || !seen.insert(m.ris_Ob_Issledovania).second) continue;
      // n counts the distinct pictures met and i those drawn. With skip at 24 the first 24 raise n
      // and are passed over, and the 25th lands in cell 0.
      if (n++ < skip || i >= shown) continue;
      // Works out the centre of the cell, since a picture's origin is its middle, with margins of
      // 8 on the left and 6 above. At scale 1 the picture with i = 13 falls in column 1 of row 1,
      // both counted from 0.
      const double cx = 8 + w / 2 + (i % columns) * w, cy = 6 + h / 2 + (i / columns) * h;
      c.draw_rectangle_colour(cx - w / 2 + 1, cy - h / 2 + 1, cx + w / 2 - 1, cy + h / 2 - 1,
                              make_colour(222, 214, 190), 1, false);
      c.draw_sprite_ext(Assets::get().sprite(m.ris_Ob_Issledovania), 0, cx, cy, scale, scale, 0,
                        c_white, 1);
      ++i;
    }
  }
};

TEST(UnitModelPictures, SheetsForLooking) {
  const char* dir = std::getenv("STALVORN_SHEETS");
  if (!dir) GTEST_SKIP() << "set STALVORN_SHEETS to write the sheets";
  HarnessOptions o;
  o.registration = [](Registry& r) {
    game_with({})(r);
    r.add<ob_Sheet>();
  };
  Harness h(o);
  ASSERT_TRUE(h.room(kRoom));
  auto* sheet = h.world().create<ob_Sheet>(0, 0);
  for (int n = 1; n <= 5; ++n) {
    sheet->nation = n;
    sheet->scale = 1;
    sheet->skip = 0;
    EXPECT_TRUE(h.shot(
        (std::filesystem::path(dir) / ("unit_pictures_" + std::to_string(n) + ".png")).string()));
    sheet->scale = 2;
    // Five parts of 24 reach 120 pictures, more than the 108 of the full sheet. A nation with
    // fewer leaves the last parts partly or wholly empty.
    for (int part = 0; part < 5; ++part) {
      sheet->skip = part * 24;
      const std::string file =
          "unit_pictures_" + std::to_string(n) + "_x2_" + std::to_string(part) + ".png";
      EXPECT_TRUE(h.shot((std::filesystem::path(dir) / file).string()));
    }
  }
}

}  // namespace
