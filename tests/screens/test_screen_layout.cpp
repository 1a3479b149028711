// What the screens draw stays where it belongs, in both languages: every text inside the plate or
// card it is written on, no label covered by another element's figure, every control wholly in
// the view. The screens are reached by their screen scripts, and each checked frame is the one
// the script's `shot` line would take.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/board_links.h"
#include "catalogue/models.h"
#include "platform/assets.h"
#include "tests/harness.h"
#include "tests/script.h"

namespace {

using stalvorn::DrawCall;

// A picture a screen lays out, by its sprite name (a prefix of names when it ends in '*'), or a
// plate painted inside a picture: its rectangle in the picture's own pixels from its top left.
struct Part {
  std::string name;
  double left = 0, top = 0, right = 0, bottom = 0;  // all 0: the whole picture
  // A figure a text may be written over (a sign turning at a map's point), but not lie under.
  bool over_only = false;
  // Drawn translucent, it still hides what lies under it (a badge over the map).
  bool covers = false;
  // A panel laid over the screen (a notebook, a result table): what it covers it covers on
  // purpose, but a text written on it stays on it.
  bool panel = false;

  bool matches(const DrawCall& c) const {
    if (c.kind != DrawCall::Sprite || c.alpha <= 0) return false;
    if (!name.empty() && name.back() == '*')
      return c.what.compare(0, name.size() - 1, name, 0, name.size() - 1) == 0;
    return c.what == name;
  }
  // The part's rectangle on the screen as the call draws it.
  DrawCall box(const DrawCall& c) const {
    if (left == 0 && top == 0 && right == 0 && bottom == 0) return c;
    DrawCall b = c;
    const double sx = std::fabs(c.scale_x), sy = std::fabs(c.scale_y);
    // A mirrored picture shows its columns from the right.
    b.left = c.scale_x < 0 ? c.right - right * sx : c.left + left * sx;
    b.right = c.scale_x < 0 ? c.right - left * sx : c.left + right * sx;
    b.top = c.top + top * sy, b.bottom = c.top + bottom * sy;
    return b;
  }
};

// Outlines and the rounding of glyph edges reach a couple of pixels past a text's runs.
constexpr double kSlack = 2;

bool overlap(const DrawCall& a, const DrawCall& b) {
  return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
         b.top < a.bottom - kSlack;
}

bool holds(const DrawCall& outer, const DrawCall& inner) {
  return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
         inner.top >= outer.top - kSlack && inner.bottom <= outer.bottom + kSlack;
}

std::string where(const DrawCall& c) {
  std::ostringstream s;
  s << "(" << c.left << ", " << c.top << ")-(" << c.right << ", " << c.bottom << ")";
  return s.str();
}

struct Rules {
  // The pictures a screen lays out: plates, cards, icons, figures. A text that touches one of
  // them lies wholly on it and is drawn after it.
  std::vector<Part> parts;
  // Controls and the pictures of a table: drawn wholly inside the view.
  std::vector<Part> in_view;
  // Pictures of a row (flags side by side at one height): none touches another.
  std::vector<Part> apart;
  // Pictures laid over others (a structure's store badges) and the figures they must leave in
  // sight (the divisions' pieces and badges): none of the first drawn over one of the second.
  std::vector<Part> over;
  std::vector<Part> figures;
};

// Every fault of one frame, one line each.
std::vector<std::string> faults(stalvorn::Harness& h, const Rules& rules) {
  const auto& view = h.world().view;
  // What is parked outside the view (cards waiting off-screen, one over another) shows nothing.
  std::vector<DrawCall> calls;
  for (const DrawCall& c : h.game().canvas().calls())
    if (c.right > view.x && c.left < view.x + view.w && c.bottom > view.y &&
        c.top < view.y + view.h)
      calls.push_back(c);
  // One line per text and picture, however many outline copies a text is drawn with.
  std::map<std::string, std::string> out;
  // A text written on a panel laid after a picture lies on the panel, not on the picture.
  auto on_panel_between = [&](size_t from, size_t text) {
    for (size_t k = from + 1; k < text; ++k)
      for (const Part& part : rules.parts)
        if (part.panel && part.matches(calls[k]) && holds(part.box(calls[k]), calls[text]))
          return true;
    return false;
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& t = calls[i];
    if (t.kind != DrawCall::Text || t.alpha <= 0 || t.right - t.left <= 0) continue;
    for (size_t j = 0; j < calls.size(); ++j)
      for (const Part& part : rules.parts) {
        if (!part.matches(calls[j])) continue;
        const DrawCall p = part.box(calls[j]);
        if (!overlap(t, p)) continue;
        const std::string key = t.what + " " + p.what + " " + where(p);
        // A shade laid over a whole card (a locked one's) covers nothing of its own.
        const bool shade = !part.covers && (p.alpha < 1 || p.colour != stalvorn::c_white);
        if (j > i && !shade && !part.panel)
          out.emplace(key,
                      "\"" + t.what + "\" " + where(t) + " lies under " + p.what + " " + where(p));
        else if (j < i && !part.over_only && !holds(p, t) && !on_panel_between(j, i))
          out.emplace(key,
                      "\"" + t.what + "\" " + where(t) + " runs out of " + p.what + " " + where(p));
      }
  }
  // A model's picture carries its name on a plate painted at its top; drawn smaller than its size
  // the painted letters lose rows of pixels, so the name is written over it anew, in the
  // player's language.
  const int lang = board::lang(h.world());
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (c.kind != DrawCall::Sprite || c.alpha <= 0 || c.colour != stalvorn::c_white ||
        std::fabs(c.scale_y) >= 1)
      continue;
    const stalvorn::Assets& a = stalvorn::Assets::get();
    const stalvorn::AssetRow& row = a.sprite_row(a.sprite(c.what));
    if (row.family != "unit_picture" || row.text.empty()) continue;
    const std::string name = catalogue::picture_label_in(row.name, row.text, lang);
    bool written = false;
    for (size_t j = i + 1; j < calls.size() && !written; ++j)
      written = calls[j].kind == DrawCall::Text && calls[j].what == name && holds(c, calls[j]);
    if (!written)
      out.emplace(c.what + where(c),
                  c.what + " " + where(c) + " drawn smaller without its name \"" + name + "\"");
  }
  for (size_t i = 0; i < calls.size(); ++i)
    for (size_t j = i + 1; j < calls.size(); ++j)
      for (const Part& part : rules.apart)
        if (part.matches(calls[i]) && part.matches(calls[j]) &&
            std::fabs(calls[i].top - calls[j].top) < 1 && calls[i].left < calls[j].right &&
            calls[j].left < calls[i].right && calls[i].top < calls[j].bottom &&
            calls[j].top < calls[i].bottom)
          out.emplace(calls[i].what + where(calls[i]) + where(calls[j]),
                      calls[i].what + " " + where(calls[i]) + " touches " + calls[j].what + " " +
                          where(calls[j]));
  for (size_t i = 0; i < calls.size(); ++i)
    for (const Part& figure : rules.figures) {
      if (!figure.matches(calls[i])) continue;
      const DrawCall f = figure.box(calls[i]);
      for (size_t j = i + 1; j < calls.size(); ++j)
        for (const Part& part : rules.over)
          if (part.matches(calls[j]) && overlap(f, part.box(calls[j])))
            out.emplace(
                f.what + where(f) + calls[j].what + where(calls[j]),
                calls[j].what + " " + where(calls[j]) + " covers " + f.what + " " + where(f));
    }
  for (const DrawCall& c : calls)
    for (const Part& part : rules.in_view)
      if (part.matches(c) && (c.left < view.x - 1 || c.top < view.y - 1 ||
                              c.right > view.x + view.w + 1 || c.bottom > view.y + view.h + 1))
        out.emplace(c.what + where(c), c.what + " " + where(c) + " leaves the view");
  std::vector<std::string> lines;
  for (const auto& [key, line] : out) lines.push_back(line);
  return lines;
}

struct Screen {
  const char* script;  // under tests/screens
  std::vector<std::string> shots;
  Rules rules;
};

class ScreenLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenLayout, TextsStayOnTheirPlatesAndControlsInTheView) {
  const Screen& screen = GetParam();
  stalvorn::Harness h;
  std::ifstream in(std::string(STALVORN_SOURCE_DIR) + "/tests/screens/" + screen.script + ".play");
  ASSERT_TRUE(in) << screen.script;
  std::set<std::string> seen;
  const stalvorn::ScriptResult r = stalvorn::run_script(h, in, [&](const std::string& shot) {
    h.record(true);
    h.frames(1);
    h.record(false);
    if (std::getenv("LAYOUT_DUMP")) {
      std::ofstream d(std::string("/tmp/lt/") + shot + ".txt");
      for (const DrawCall& c : h.game().canvas().calls())
        d << c.kind << " " << c.what << " " << c.frame << " a" << c.alpha << " " << where(c)
          << "\n";
    }
    for (const std::string& s : screen.shots)
      if (s == shot) {
        seen.insert(shot);
        for (const std::string& f : faults(h, screen.rules)) ADD_FAILURE() << shot << ": " << f;
      }
    return true;
  });
  EXPECT_EQ(r.failed_line, 0) << r.error;
  EXPECT_EQ(seen.size(), screen.shots.size()) << "a shot the script no longer takes";
}

// The battle's army card and the name strip painted along its top.
const std::vector<Part> kArmyCard = {{"ris_Papka_Delo_3"}, {"ris_Papka_Delo_3", 10, 6, 215, 38}};

// A battle map structure's store badges in both sizes, and with their icons.
const std::vector<Part> kStoreBadges = {{"ris_res_Zaxvat", 0, 0, 0, 0, false, true},
                                        {"ris_res_Zaxvat_Mal", 0, 0, 0, 0, false, true}};
const std::vector<Part> kStoreBadgesAndIcons = {
    kStoreBadges[0], kStoreBadges[1], {"ris_ZSG_Arm"}, {"ris_ZSG_Prom"}, {"ris_ZSG_Nauk"}};
// A division's piece on a map: its plate (the picture's painted part), flag and badges.
const std::vector<Part> kDivisionPiece = {{"ris_Shtab_Plita", 2, 6, 134, 90},
                                          {"ris_Flag_B_*"},
                                          {"ris_ZU_Sila"},
                                          {"ris_ZU_Skor"},
                                          {"ris_Znachek_Ataki"},
                                          {"ris_ZSG_LvLup"}};

// The menu's planks and the table of a choice's details.
const std::vector<Part> kMenuPlanks = {{"ris_Osn_Menu_Plachk"}, {"ris_Fon_Tabl_Miss"}};
// A mission's notebook and result table laid over the field, the buttons' caption plates.
const std::vector<Part> kMissionPanels = {{"ris_fon_Blaknot", 0, 0, 0, 0, false, false, true},
                                          {"ris_Fon_Miss_Tab", 0, 0, 0, 0, false, false, true},
                                          {"ris_Generals_Tabl"},
                                          {"ris_KnopMeny_B"}};
// The strategic maps' bar: its caption plates and buttons, laid over the map.
const std::vector<Part> kMapBar = {{"ris_MM_Podpis"},
                                   {"ris_MM_Knopka", 0, 0, 0, 0, false, false, true}};
const std::vector<Part> kMapBarInView = {{"ris_MM_Podpis"}, {"ris_MM_Knopka"}};

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      // The name of the unit chosen on a mission's field, on its banner.
      // and the units' name plates over every unit.
      {"mission_field",
       {"mission_field_selected_ru.png", "mission_field_selected_en.png"},
       {{{"ris_fon_Name_Un"}, {"ris_N*", 0, 0, 0, 0, true}}, {}}},
      {"battle_units_full",
       {"battle_units_full_ru.png", "battle_units_full_en.png"},
       {{{"ris_N*", 0, 0, 0, 0, true}, {"ris_ZU_*", 0, 0, 0, 0, true}}, {}}},
      // The army cards of a battle, of the arena's and of a quick battle.
      {"battle_field_start",
       {"battle_field_start_en.png", "battle_field_start_ru.png"},
       {kArmyCard, {}}},
      {"arena_battle",
       {"arena_ready.png", "arena_army_ru.png", "arena_army_en.png"},
       {{{"ris_Star_Bymaga"}, {"ris_Kontr_Nauka_Ramk3"}, kArmyCard[0], kArmyCard[1]}, {}}},
      {"quick_battle", {"quick_battle_army_en.png", "quick_battle_army_ru.png"}, {kArmyCard, {}}},
      // A division template designed: the design column, a cell's class buttons and hire cards,
      // the finished design; the hiring page's templates with their models' miniatures.
      {"division_templates",
       {"division_templates_page_ru.png", "division_templates_kinds_ru.png",
        "division_templates_kinds_en.png", "division_templates_classes_en.png",
        "division_templates_classes_ru.png", "division_templates_cards_ru.png",
        "division_templates_cell_selected_ru.png", "division_templates_designed_ru.png",
        "division_templates_designed_en.png", "division_templates_hire_page_ru.png",
        "division_templates_hire_page_en.png"},
       {{kMapBar[0],
         kMapBar[1],
         {"ris_Klass_Podpis"},
         {"ris_Div_Vid"},
         {"ris_SB_tabl_A"},
         {"ris_SB_tabl_B"},
         {"ris_DFL_Okno_S"}},
        kMapBarInView}},
      // The end of a battle: both armies' pictures.
      {"battle_statistics", {"battle_statistics_ru.png", "battle_statistics_en.png"}, {}},
      // A city's cells and offer cards.
      {"city_construction",
       {"city_construction_offers_ru.png", "city_construction_offers_en.png",
        "city_construction_building_en.png", "city_construction_building_ru.png"},
       {{{"ris_Str_Klet", 6, 6, 174, 114},
         {"ris_Str_Kart", 6, 6, 194, 184},
         {"ris_Str_Imia"},
         {"ris_Str_Ikonki"}},
        {}}},
      // A division kind's level table: every level's cells on the screen.
      {"division_types",
       {"division_types_rear_level2_ru.png", "division_types_rear_level2_en.png",
        "division_types_armored_table_en.png", "division_types_infantry_max_en.png"},
       {{}, {{"ris_Okno_Klass_Un"}, {"ris_Klass_Un"}, {"ris_Namber_List"}}}},
      // The campaign map: the territories' names clear of the attack signs and the panels'
      // buttons; the flag rows of the world panel, the battle page and the result screen.
      {"campaign_map",
       {"campaign_map_choose_ru.png", "campaign_map_choose_en.png", "campaign_map_panels_ru.png",
        "campaign_map_panels_en.png"},
       {{{"ris_GK_Ataka", 0, 0, 0, 0, true}, {"ris_KnopMeny_A"}}, {}}},
      {"campaign_world_battle",
       {"world_panel_start_ru.png", "world_panel_attack_en.png", "battle_page_ru.png",
        "battle_page_en.png", "campaign_result_ru.png", "campaign_result_en.png"},
       {{}, {}, {{"ris_Flag_B_*"}}}},
      // The quick battle's choices on the menu: era, the two nations, the role, the players.
      {"menu_en",
       {"menu_en_04_era.png", "menu_en_05_player.png", "menu_en_06_enemy.png",
        "menu_en_07_role.png", "menu_en_08_players.png"},
       {kMenuPlanks, {}}},
      {"menu_ru",
       {"menu_ru_04_era.png", "menu_ru_05_player.png", "menu_ru_06_enemy.png",
        "menu_ru_07_role.png", "menu_ru_08_players.png"},
       {kMenuPlanks, {}}},
      // The mission-select screens: each card's year on its plate, every card and button in the
      // view.
      {"missions_select",
       {"missions_select_training_ru.png", "missions_select_training_en.png",
        "missions_select_training_all_open_en.png", "missions_select_britain_en.png",
        "missions_select_ussr_ru.png"},
       {{{"ris_KnopMeny_B"}, {"ris_Miss_Ikonka"}},
        {{"ris_ZN_Miss"}, {"ris_KnopMeny_A"}, {"ris_KnopMeny_B"}}}},
      // A training's and a campaign mission's briefing, the result tables: the texts on the
      // notebook and the table, none under the officer's portrait.
      {"missions_training",
       {"missions_training_notebook_ru.png", "missions_training_notebook_en.png",
        "missions_training_victory_en.png", "missions_training_victory_ru.png",
        "missions_training_defeat_ru.png", "missions_training_defeat_en.png"},
       {kMissionPanels, {{"ris_fon_Blaknot"}, {"ris_Fon_Miss_Tab"}}}},
      // A campaign mission's briefing and its field under it.
      {"mission_briefing",
       {"mission_briefing_ussr_ru.png", "mission_briefing_ussr_en.png",
        "mission_campaign_field_en.png", "mission_campaign_field_ru.png",
        "mission_briefing_britain_en.png", "mission_briefing_britain_ru.png"},
       {{kMissionPanels[0],
         kMissionPanels[2],
         kMissionPanels[3],
         {"ris_N*", 0, 0, 0, 0, true},
         {"ris_ZU_*", 0, 0, 0, 0, true}},
        {{"ris_fon_Blaknot"}, {"ris_Generals_Tabl"}, {"ris_KnopMeny_A"}, {"ris_KnopMeny_B"}}}},
      {"map_bar",
       {"map_bar_main_ru.png", "map_bar_army_ru.png", "map_bar_templates_ru.png",
        "map_bar_menu_ru.png", "map_bar_city_ru.png", "map_bar_battle_page_ru.png",
        "map_bar_main_en.png", "map_bar_army_en.png", "map_bar_levels_en.png",
        "map_bar_menu_en.png", "map_bar_city_en.png", "map_bar_battle_page_en.png",
        "map_bar_battle_map_en.png", "map_bar_battle_map_army_en.png",
        "map_bar_battle_map_army_ru.png", "map_bar_battle_map_ru.png"},
       {kMapBar, kMapBarInView}},
      // A city's page and its hiring page: the cells' names on their plates.
      {"city_window",
       {"city_window_ru.png", "city_window_en.png"},
       {{kMapBar[0], kMapBar[1], {"ris_Str_Imia"}, {"fon_Kvadrt200x200"}}, kMapBarInView}},
      {"city_hire_page",
       {"city_page_ru.png", "hire_page_ru.png", "hire_page_en.png", "city_page_en.png"},
       {{kMapBar[0], kMapBar[1], {"ris_Str_Imia"}, {"fon_Kvadrt200x200"}}, kMapBarInView}},
      // The arena's board: the cards' names clear of the locks of the locked ones, the slots'
      // folders and the buttons' plates.
      {"arena_ladder",
       {"arena_new_ru.png", "arena_new_en.png", "arena_chosen_ru.png", "arena_era_offered_ru.png",
        "arena_era_ii_en.png", "arena_doctrine_en.png", "arena_doctrine_ru.png",
        "arena_completed_ru.png", "arena_completed_en.png"},
       {{{"ris_Zamok_ZP"},
         {"fon_Kvadrt200x200", 0, 0, 0, 0, false, false, true},
         {"ris_KnopMeny_B"},
         {"ris_Bymaga_Kontr"},
         {"ris_OA_Papka"},
         {"ris_Kontr_Nauka_Ramk3"}},
        {{"ris_KnopMeny_A"}, {"ris_KnopMeny_B"}, {"ris_OA_Papka"}}}},
      // The battle page with a division of each kind in its slots.
      {"battle_page_divisions",
       {"battle_page_kinds_ru.png", "battle_page_kinds_en.png", "battle_page_shock_ru.png",
        "battle_page_shock_en.png"},
       {kMapBar, kMapBarInView}},
      // The structures of a battle map with their stores, two with a division on them.
      {"map_structures",
       {"map_structures_ru.png", "map_structures_en.png"},
       {{kStoreBadges[0], kStoreBadges[1], kMapBar[0], kMapBar[1]},
        kMapBarInView,
        {},
        kStoreBadgesAndIcons,
        kDivisionPiece}},
      // A supplied and a plundered structure with a division on each and on every hex around:
      // the stores' badges hide none of the divisions' figures.
      {"map_structures_crowded",
       {"map_structures_crowded_ru.png", "map_structures_crowded_en.png",
        "map_structures_crowded_left_en.png", "map_structures_crowded_left_ru.png"},
       {kStoreBadges, {}, {}, kStoreBadgesAndIcons, kDivisionPiece}},
  };
  return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
