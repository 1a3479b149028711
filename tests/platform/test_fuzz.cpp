// Random input for every reader of a file from outside: it never crashes or hangs, refuses
// damage with the file and line, and what it takes it writes back the same way. A new reader
// (the missions' progress file) is one more Reader row.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "catalogue/model_table.h"
#include "divisions/ai_tables.h"
#include "divisions/division.h"
#include "divisions/types_tables.h"
#include "platform/room.h"
#include "shell/game_parameters.h"
#include "shell/main_menu.h"
#include "shell/settings.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/map_objects.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"
#include "tests/platform/fuzz.h"

using namespace stalvorn;

namespace {

void put(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

std::string numbers_file(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += format_number(v) + "\n";
  return s;
}

HarnessOptions fixture_options() {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  return o;
}

TEST(Fuzz, NumberFiles) {
  fuzz::Reader r{"number files",
                 {numbers_file({110, 1, 0, 1, 1, 1, 0, 1, 1, 1, 12.5, -3}), "1 2,3\t4\r\n5"},
                 [](const std::string& s) {
                   for (double v : parse_numbers(s)) ASSERT_TRUE(std::isfinite(v));
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

// The settings file as the start-up reads it; what it reads is written back and reads the same.
TEST(Fuzz, SettingsFile) {
  Harness h;
  ob_Sistem* sys = h.world().first<ob_Sistem>();
  ASSERT_NE(sys, nullptr);
  const std::string path = h.data_dir() + "/" + kSettingsFile;
  const std::string good = numbers_file({110, 1, 1, 1, 1, 1, 0, 1, 1, 1, 5, 0, 0, 0, 0, 3, 0, 0,
                                         0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0});
  int n = 0;
  fuzz::Reader r{"settings", {good}, [&](const std::string& s) {
                   put(path, s);
                   // A file that fails its check is kept aside: the copies go, not to pile up.
                   if (const std::string copy = sys->read_settings(); !copy.empty())
                     std::filesystem::remove_all(copy);
                   if (++n % 100) return;  // the round trip writes to disk: a sample is enough
                   const std::string first = h.world().save_state();
                   ASSERT_TRUE(sys->write_settings());
                   sys->read_settings();
                   ASSERT_EQ(h.world().save_state(), first);
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

// The campaign progress the main menu's planks show: always a share from 0 to 100.
TEST(Fuzz, CampaignProgressOnTheMenu) {
  Harness h;
  const std::string path = h.data_dir() + "/RDM.psa";
  const char* planks[] = {"ob_MenuDelo_1", "ob_MenuDelo_2", "ob_MenuDelo_3", "ob_MenuDelo_4",
                          "ob_MenuDelo_5"};
  int n = 0;
  fuzz::Reader r{"campaign progress",
                 {numbers_file({3, 11, 0, 7, 2}), "0\n0\n0\n0\n0\n"},
                 [&](const std::string& s) {
                   put(path, s);
                   Instance* i = h.world().create(planks[n++ % 5], 0, 0);
                   ASSERT_NE(i, nullptr);
                   auto* plank = static_cast<ob_Osn_MenuDelo*>(i);
                   ASSERT_GE(plank->Miss_Proc, 0);
                   ASSERT_LE(plank->Miss_Proc, 100);
                   h.world().destroy(*i);
                   if (n % 64 == 0) h.frames(1);  // let the destroyed ones go
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

// A save that loads saves again to the same text; a refused one leaves the game as it was.
TEST(Fuzz, WholeStateSave) {
  Harness h(fixture_options());
  h.world().goto_room("rm_B");
  h.frames(1);
  h.world().goto_room("rm_C");
  h.frames(1);
  const std::string good = h.world().save_state();
  fuzz::Reader r{"save", {good}, [&](const std::string& s) {
                   const std::string before = h.world().save_state();
                   std::string err;
                   if (!h.world().load_state(s, &err)) {
                     ASSERT_EQ(err.rfind("save line ", 0), 0u) << err;
                     ASSERT_EQ(h.world().save_state(), before);
                     return;
                   }
                   const std::string again = h.world().save_state();
                   ASSERT_TRUE(h.world().load_state(again, &err)) << err;
                   ASSERT_EQ(h.world().save_state(), again);
                   h.world().load_state(good);
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

TEST(Fuzz, RoomFile) {
  Registry reg;
  fixture::register_fixture(reg);
  fuzz::Reader r{"room file",
                 {"@room R 1600 900\n# comment\n@background spr_box\n@colour 255\n@view 10 20\n"
                  "ob_Base 1 2 tag=x Aktiv_D=3\nob_Child 5.5 -6 Cena=2.5 visible=0\n",
                  "@room P 3200 1800\n@persistent\nob_Keeper 100 100 depth=-10 image_blend=255\n"},
                 [&](const std::string& s) {
                   auto res = parse_room(s, "fuzz.room", &reg);
                   if (!res.room) {
                     ASSERT_EQ(res.error.rfind("fuzz.room:", 0), 0u) << res.error;
                   }
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

TEST(Fuzz, UnitModelTable) {
  std::ifstream in(std::string(STALVORN_SOURCE_DIR) + "/catalogue/data/unit_models.tsv");
  ASSERT_TRUE(in);
  std::string head;  // the header and the first rows keep each case small
  std::string line;
  for (int k = 0; k < 16 && std::getline(in, line); ++k) head += line + "\n";
  fuzz::Reader r{"unit model table", {head}, [](const std::string& s) {
                   auto res = catalogue::parse_unit_models(s, "fuzz.tsv");
                   if (!res.ok()) {
                     ASSERT_EQ(res.error.rfind("fuzz.tsv:", 0), 0u) << res.error;
                   }
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

// The computer's division tables, against a catalogue of three models of nation 1.
TEST(Fuzz, AiDivisionTable) {
  const auto lookup = [](std::string_view name) {
    if (name == "m1") return divisions::ModelFacts{11, 1, 1};
    if (name == "m2") return divisions::ModelFacts{12, 1, 6};
    if (name == "g1") return divisions::ModelFacts{21, 2, 7};
    return divisions::ModelFacts{};
  };
  fuzz::Reader r{"AI division table",
                 {"# rows\ninfantry 1 A 1  m1 m1 m1 m2\nrear 16 B 4  m2 m2 m1 m1 m2\n"
                  "armored 3 A 2  m2 m2 m2 m2\nmain 9 B 3  m1 m2 g1 m2\n"},
                 [&](const std::string& s) {
                   const auto res = divisions::parse_ai_division_table(s, "fuzz.txt", 1, lookup);
                   ASSERT_FALSE(res.problems.empty());  // never all 128 rows
                   for (const std::string& p : res.problems)
                     ASSERT_EQ(p.rfind("fuzz.txt:", 0), 0u) << p;
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

TEST(Fuzz, DivisionTypeTable) {
  fuzz::Reader r{"division type table",
                 {"# cells\ninfantry 1  1 | 1 | 1 | 2 5 6\nrear 4  1 2 3 6 | 1 | 6 | - | 5 10\n"
                  "shock 2  6 7 | - | 6 7 11 | 5 10\n"},
                 [](const std::string& s) {
                   const auto res = divisions::parse_type_table(s, "fuzz.txt", 3);
                   for (const std::string& p : res.problems)
                     ASSERT_EQ(p.rfind("fuzz.txt:", 0), 0u) << p;
                   (void)divisions::classes_lost(res.grid, "fuzz.txt");
                 }};
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases()), fuzz::fuzz_cases());
}

}  // namespace

// ---- The whole-state save of a running global-map game, field by field ----

namespace {

// Values at the edges of what a field can hold, and just inside them.
const char* const kFieldEdges[] = {"-2147483648", "-2147483647", "-1",    "0",      "1",
                                   "2147483646",  "2147483647",  "1e300", "-1e300", "0.5"};

bool numeric(const std::string& v) {
  double d = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), d);
  return !v.empty() && r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// Every (type, numeric field) of some saves, each set on every instance of the type to each edge
// value in turn; a case is made when it is asked for.
class FieldEdges {
 public:
  explicit FieldEdges(const std::vector<std::string>& saves) {
    for (const std::string& save : saves) {
      Save sv;
      for (size_t i = 0; i < save.size();) {
        size_t j = save.find('\n', i);
        if (j == std::string::npos) j = save.size();
        sv.lines.push_back(save.substr(i, j - i));
        i = j + 1;
      }
      std::map<std::pair<std::string, std::string>, std::vector<size_t>> at;
      std::string type;
      for (size_t k = 0; k < sv.lines.size(); ++k) {
        const std::string& l = sv.lines[k];
        if (l.rfind("i ", 0) == 0) {
          type = l.substr(2, l.find(' ', 2) - 2);
        } else if (l.rfind("f ", 0) == 0) {
          const size_t sp = l.find(' ', 2);
          if (sp != std::string::npos && numeric(l.substr(sp + 1)))
            at[{type, l.substr(2, sp - 2)}].push_back(k);
        }
      }
      for (auto& [key, where] : at) sv.fields.push_back({key.second, std::move(where)});
      saves_.push_back(std::move(sv));
    }
  }
  size_t size() const {
    size_t n = 0;
    for (const Save& sv : saves_) n += sv.fields.size() * std::size(kFieldEdges);
    return n;
  }
  std::string operator()(size_t k) const {
    for (const Save& sv : saves_) {
      const size_t here = sv.fields.size() * std::size(kFieldEdges);
      if (k >= here) {
        k -= here;
        continue;
      }
      const Field& f = sv.fields[k / std::size(kFieldEdges)];
      const std::string edited = "f " + f.name + " " + kFieldEdges[k % std::size(kFieldEdges)];
      std::string s;
      size_t next = 0;
      for (size_t line = 0; line < sv.lines.size(); ++line) {
        const bool hit = next < f.lines.size() && f.lines[next] == line;
        if (hit) ++next;
        s += hit ? edited : sv.lines[line];
        if (line + 1 < sv.lines.size()) s += '\n';
      }
      return s;
    }
    return {};
  }

 private:
  struct Field {
    std::string name;
    std::vector<size_t> lines;
  };
  struct Save {
    std::vector<std::string> lines;
    std::vector<Field> fields;
  };
  std::vector<Save> saves_;
};

}  // namespace

// A national map and a battle map with divisions of both sides, saved; each case loads or is
// refused whole, and a loaded game plays two turns and saves what loads back.
TEST(Fuzz, WholeStateSaveFieldByField) {
  Harness h;
  World& w = h.world();
  std::vector<std::string> saves;
  for (const char* room : {"karta_Kampain_GK_SSSR", "Map_ZB_v2"}) {
    auto* record = w.create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->SXVATKA = 0;
    record->Slog = 2;
    record->Igrok = 1;
    record->Igrok_Atak = 1;
    record->Epoxa = 1;
    ASSERT_TRUE(h.room(room));
    h.frames(2);
    for (int side = 1; side <= 2; ++side) {
      auto* d = w.create<ob_Osn_Div_Tank>(-3000.0 * side, -2000);
      d->id_1_div = 183, d->id_2_div = 186, d->id_3_div = 161;
      d->Igrok = side;
    }
    h.frames(120);
    saves.push_back(w.save_state());
    w.restart();
    h.frames(2);
  }
  const auto end_turn = [&] {
    auto* b = w.first<ob_MM_Konec_Xoda>();
    if (b && b->x != strategic_map::kOffScreen) h.tap(b->x - w.view.x, b->y - w.view.y);
    h.frames(8);
  };
  // The game a case starts from: the save whose room it names, as it loaded or as a refused case
  // left it; a difference is shown by its first line.
  const auto room_of = [](const std::string& s) {
    const size_t at = s.find("\nroom ");
    return at == std::string::npos ? std::string() : s.substr(at, s.find('\n', at + 1) - at);
  };
  const auto first_difference = [](const std::string& a, const std::string& b) {
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    const size_t from = a.rfind('\n', k) == std::string::npos ? 0 : a.rfind('\n', k) + 1;
    return a.substr(from, a.find('\n', k) - from) + " | " + b.substr(from, b.find('\n', k) - from);
  };
  int n = 0;
  size_t at = saves.size();
  std::string before;
  fuzz::Reader r{"map save", saves, [&](const std::string& s) {
                   size_t want = 0;
                   for (size_t k = 0; k < saves.size(); ++k)
                     if (room_of(saves[k]) == room_of(s)) want = k;
                   if (at != want) {
                     ASSERT_TRUE(w.load_game(saves[want]));
                     before = w.save_state();
                     at = want;
                   }
                   std::string err;
                   if (!w.load_game(s, &err)) {
                     ASSERT_EQ(err.rfind("save line ", 0), 0u) << err;
                     const std::string now = w.save_state();
                     ASSERT_TRUE(now == before) << first_difference(before, now);
                     return;
                   }
                   at = saves.size();
                   h.frames(1);
                   end_turn();
                   end_turn();
                   if (++n % 8) return;  // the round trip: a sample is enough
                   // The game's own state always loads back (the turns may have left the map
                   // for a screen no save is taken on); once loaded (a number the game ran past
                   // a bound is brought back into it) it saves and loads to the same text.
                   ASSERT_TRUE(w.load_state(w.save_state(), &err)) << err;
                   const std::string again = w.save_state();
                   ASSERT_TRUE(w.load_state(again, &err)) << err;
                   const std::string reloaded = w.save_state();
                   ASSERT_TRUE(reloaded == again) << first_difference(again, reloaded);
                 }};
  const FieldEdges edges(saves);
  r.own_cases = edges.size();
  r.own_case = [&edges](size_t k) { return edges(k); };
  r.structured = false;
  // A case plays two turns: the default run takes a smaller sample.
  EXPECT_EQ(fuzz::run(r, fuzz::fuzz_cases(300)), fuzz::fuzz_cases(300));
}
