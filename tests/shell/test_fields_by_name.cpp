// The fields that later parts of the game, the save and the playtest tool reach by name: every
// one must be listed under its exact name and come back from a save unchanged.
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Both ends count: numbered("Cvet_Rassi_", 1, 5, "a") gives Cvet_Rassi_1a to Cvet_Rassi_5a. A
// start above the end gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int from, int to,
                                  const std::string& tail = "") {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(stem + std::to_string(i) + tail);
  return v;
}

// Appends the lists in the order given and keeps duplicates, so a name listed twice would simply
// be checked twice.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// The type is a bare pointer that owns nothing, so it has to point at text that outlives the
// table, as the string literals below do.
struct NamedFields {
  const char* type;
  std::vector<std::string> names;
};

// The table is built on the first call and kept for the rest of the run. Both passes of the test
// walk this same list, so a name added here is checked before and after the save.
const std::vector<NamedFields>& shell_fields() {
  static const std::vector<NamedFields> all = [] {
    std::vector<std::string> best;
    // Yields 20 names, TR_ys1_1 to TR_ys4_5, the first number running slowest.
    for (int d = 1; d <= 4; ++d) {
      auto row = numbered("TR_ys" + std::to_string(d) + "_", 1, 5);
      best.insert(best.end(), row.begin(), row.end());
    }
    const std::vector<std::string> losses{"Inf", "HInf", "SInf", "RPT", "RSAU", "BTR",
                                          "LT",  "ST",   "TT",   "SAU", "PTSAU"};
    std::vector<std::string> k;
    // Two prefixes over 11 endings give 22 names, from k1_Inf to k2_PTSAU.
    for (const char* team : {"k1_", "k2_"})
      for (const std::string& c : losses) k.push_back(team + c);
    return std::vector<NamedFields>{
        {"ob_Sistem",
         join({{"VERSION", "VERSION_Save", "Start", "lang", "Video_S", "Audio", "AudioM",
                "Avtoboi_ZB", "Ikonki_ZB", "Skor_boia", "Skor_Karta", "Video", "Save_parametri",
                "EFARR", "EFARG", "EFARW", "EFARF", "EFARA"},
               best})},
        {"ob_Parametri_Games_Sxvatka",
         join({{"SXVATKA", "Slog", "Diktator", "Igrok", "Igrok_Atak", "Epoxa", "Koord_Map",
                "God_AI", "Goto_Battel", "Ogran_Perexoda", "Ogran_Klassa_GK", "klass_Ter",
                "Klass_Audio", "Karta_N", "Karta_N2", "Terr_VzV", "Terr_VzV2", "Aktiv_Perexod",
                "oborot", "left_x_ST", "skor_Sten", "Sistem_D", "Dva_Pleir", "rasch_Slot", "GM2",
                "GM3", "GM4", "GM5", "GM", "Kol_Games"},
               numbered("Osnovn_Igrok_", 1, 5), numbered("storona_", 1, 5),
               numbered("Game_", 1, 5), numbered("Cvet_Rassi_", 1, 5, "a"),
               numbered("Cvet_Rassi_", 1, 5, "b"), numbered("F_Ig_", 1, 5),
               numbered("F_Ig_", 1, 5, "_B"), k})},
        {"ob_Sozdanie_Game", {"Menu", "Slog", "Diktator", "dvig_y", "aktiv_Mazv_Games"}},
        {"ob_MenuDelo_3",
         join({{"Aktiv", "Aktiv_D", "Not_ris", "Not_ris_Funk", "Flag_Aktiv", "Text_Menu_RU",
                "Text_Menu_EN", "cvet_b", "cvet_a", "tabl_svet", "ArenaF", "Flag_PD", "Miss_Max",
                "Miss_Proc", "slogn", "dannie"},
               numbered("Miss_", 1, 5), numbered("Effekt_", 1, 5)})},
        {"ob_Menu_Spravka",
         join({{"Aktiv_Mex", "Zerk_Menu", "mini_regim", "Ybrat_Tabl", "cvet_a", "cvet_b"},
               numbered("txt_", 1, 4, "_print"), numbered("txt_", 1, 4, "_printx")})},
        {"ob_Vibor_EN", {"Parametr"}},
        {"ob_Vibor_RU", {"Parametr"}},
        {"ob_Tabl_Parametri",
         {"variant", "Aktiv_D", "per_ch_x", "per_ch_y", "per_ch_y2", "y_start"}},
    };
  }();
  return all;
}

// A prefix test: rfind with position 0 can match only at the start, so F_Ig_1 and F_Ig_1_B both
// pass. These fields are written with a sprite name, the others with a number.
bool sprite_field(const std::string& name) {
  return name.rfind("F_Ig_", 0) == 0 || name == "Flag_PD";
}

// Writes a known value to each listed field, passes the world through one save and load, then
// reads the fields again. No frame is run between the writes and the save, so no step code gets a
// chance to change the values first.
TEST(FieldsByName, EveryFieldOthersReachIsListedAndSurvivesASave) {
  DataDir dir;
  auto h = game_on(dir);
  first_run(*h, false, true);
  for (const NamedFields& t : shell_fields()) {
    // An instance the game already made is reused, and one is created only if there is none. The
    // second pass also asks for the first of the type, so both passes must mean the same one.
    Instance* i = h->world().first(t.type);
    if (!i) i = h->world().create(t.type, -2000, -2000);
    ASSERT_NE(i, nullptr) << t.type;
    for (const std::string& n : t.names) {
      ASSERT_TRUE(get_field(*i, n).has_value()) << t.type << " has no field " << n;
      // A value no field starts with, written as the later parts write it.
      const std::string v = sprite_field(n) ? "ris_Flag_B_G" : "7";
      ASSERT_TRUE(set_field(*i, n, v)) << t.type << "." << n;
      EXPECT_EQ(get_field(*i, n), v) << t.type << "." << n;
    }
  }
  std::string err;
  // The state is loaded back into the same world, and the instances are then looked up afresh
  // instead of keeping pointers from before the load.
  ASSERT_TRUE(h->world().load_state(h->world().save_state(), &err)) << err;
  for (const NamedFields& t : shell_fields()) {
    Instance* i = h->world().first(t.type);
    ASSERT_NE(i, nullptr) << t.type;
    for (const std::string& n : t.names)
      EXPECT_EQ(get_field(*i, n), sprite_field(n) ? "ris_Flag_B_G" : "7") << t.type << "." << n;
  }
}

}  // namespace
}  // namespace shell_test
