// Division templates played through the harness on a national map: a design from template tap
// through kind, cells, class buttons and hire cards to the template taking it; the weight and the
// people a hire needs; emptying a cell, abandoning and deleting a design; hiring in the open
// city, the division it makes, and every refusal; and the class picker's buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/board.h"
#include "cities/city.h"
#include "cities/window.h"
#include "divisions/class_picker.h"
#include "divisions/division.h"
#include "divisions/templates.h"
#include "divisions/types.h"
#include "tests/strategic_map/map_fixture.h"

namespace {

using namespace stalvorn;
namespace sm = strategic_map;

// A researched model as a hire card offers it.
struct Model {
  int id, klass, weight, cost;
};

struct Map {
  map_test::DataDir d;
  std::unique_ptr<Harness> h;
  Map() {
    HarnessOptions o;
    o.data_dir = d.path();
    h = std::make_unique<Harness>(o);
    map_test::enter_map(*h, "karta_Kampain_GK_SSSR", 1);
    // Only this test's hire cards.
    w().each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& c) { c.destroy(); });
    h->frames(1);
  }
  World& w() { return h->world(); }
  void page(int p) {
    map_test::hub(*h)->Aktiv_M = p;
    h->frames(2);
  }
  int& army() { return w().first<ob_MM_Naim_Div>()->Ress_Ig_1; }
  // Taps the screen point where an instance stands now.
  void tap_at(const Instance& i) {
    h->tap(i.x - w().view.x, i.y - w().view.y);
    h->frames(1);
  }
  void press_at(const Instance& i) {
    h->press(i.x - w().view.x, i.y - w().view.y);
    h->release(-500, -500);
    h->frames(1);
  }
  ob_Osn_Div_Standart& templ(int n) {
    ob_Osn_Div_Standart* found = nullptr;
    w().each<ob_Osn_Div_Standart>([&](ob_Osn_Div_Standart& t) {
      if (t.Name_en == "CELL " + std::to_string(n)) found = &t;
    });
    return *found;
  }
  ob_Osn_Naim_Chtaba& kind_button(int kind) {
    ob_Osn_Naim_Chtaba* found = nullptr;
    w().each<ob_Osn_Naim_Chtaba>([&](ob_Osn_Naim_Chtaba& b) {
      if (b.kind() == kind) found = &b;
    });
    return *found;
  }
  ob_Osn_Iach_Div* cell(int n) {
    ob_Osn_Iach_Div* found = nullptr;
    w().each<ob_Osn_Iach_Div>([&](ob_Osn_Iach_Div& c) {
      if (c.alive() && c.Aktiv_D != 2 && c.Nomer == n) found = &c;
    });
    return found;
  }
  ob_Osn_Klassi* class_button(int klass) {
    ob_Osn_Klassi* found = nullptr;
    w().each<ob_Osn_Klassi>([&](ob_Osn_Klassi& k) {
      if (k.alive() && k.Aktiv_D == 0 && k.klass_naim == klass) found = &k;
    });
    return found;
  }
  std::set<int> offered_classes() {
    std::set<int> out;
    w().each<ob_Osn_Klassi>([&](ob_Osn_Klassi& k) {
      if (k.alive() && k.Aktiv_D == 0) out.insert(k.klass_naim);
    });
    return out;
  }
  // A hire card of a researched model, at its own place in the grid.
  ob_Osn_Naim_Issled* card(const Model& m) {
    ob_Osn_Naim_Issled* found = nullptr;
    w().each<ob_Osn_Naim_Issled>([&](ob_Osn_Naim_Issled& c) {
      if (c.Nomer_Ob_Issledovania == m.id) found = &c;
    });
    if (found) return found;
    auto* c = w().create<ob_Osn_Naim_Issled>(sm::kOffScreen, sm::kOffScreen);
    c->Nomer_Ob_Issledovania = m.id;
    c->Klass = m.klass;
    c->Vess = m.weight;
    c->Cena = m.cost;
    c->ris_Ob_Issledovania = spr("ris_Klass_Un");
    c->Name_Un_Ru = "Модель " + std::to_string(m.id);
    c->Name_Un_En = "Model " + std::to_string(m.id);
    c->Aktiv_Mesto = ++places_;
    h->frames(1);
    return c;
  }
  // Press a cell, tap the model's class, tap its hire card.
  void fill(int n, const Model& m) {
    ob_Osn_Naim_Issled* c = card(m);
    ASSERT_NE(cell(n), nullptr) << "cell " << n;
    press_at(*cell(n));
    ASSERT_NE(class_button(m.klass), nullptr) << "class " << m.klass << " for cell " << n;
    tap_at(*class_button(m.klass));
    ASSERT_NE(c->x, sm::kOffScreen) << "the card of class " << m.klass << " is not shown";
    tap_at(*c);
    h->frames(1);
  }
  // A whole design on template t: start it, choose the kind, fill its cells in order.
  void design(int t, int kind, const std::vector<Model>& models) {
    page(sm::kPageTemplates);
    tap_at(templ(t));
    tap_at(kind_button(kind));
    for (size_t i = 0; i < models.size(); ++i) fill(static_cast<int>(i) + 1, models[i]);
    h->frames(2);
  }
  int divisions() { return w().count<ob_Osn_Shtab>(); }
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& s : h->game().audio().started()) out.push_back(s);
    return out;
  }
  // A new city of the player's on column `col` of row 4 (10 people, all free), its window open
  // on the hiring page.
  ob_Osn_Gorod& open_city(int col = 4) {
    ob_Osn_Gorod* city = nullptr;
    w().each<ob_Osn_Gorod>([&](ob_Osn_Gorod& g) {
      if (g.x == sm::hex_x(col, 4) && g.y == sm::hex_y(4)) city = &g;
    });
    if (!city) city = w().create<ob_Gorod_Ig1>(sm::hex_x(col, 4), sm::hex_y(4));
    if (!w().first<ob_Kontakt_Gorord>()) {
      map_test::hub(*h)->Aktiv_M = sm::kPageCity;
      w().create<ob_Kontakt_Gorord>(city->x, city->y);
      h->frames(1);
    }
    page(sm::kPageHire);
    return *city;
  }
  // Which division stands on `city`?
  ob_Osn_Shtab* division_in(const ob_Osn_Gorod& city) {
    ob_Osn_Shtab* found = nullptr;
    w().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
      if (d.x == city.x && d.y == city.y) found = &d;
    });
    return found;
  }

 private:
  int places_ = 0;
};

// Models fitting an infantry template at level 1 (cells 1 to 3 class 1, cell 4 class 2).
std::vector<Model> infantry(int w1, int w2, int w3, int w4) {
  return {{101, 1, w1, 2}, {102, 1, w2, 2}, {103, 1, w3, 2}, {104, 2, w4, 3}};
}

// ---- a design ----

TEST(DivisionTemplates, AFilledDesignIsTakenWholeWithItsWeightAndPeople) {
  struct Case {
    int kind;
    std::vector<Model> models;
    int weight, people, picture;
  };
  const Case cases[] = {
      {1, infantry(20, 25, 30, 60), 185, 3, 503},
      {2,
       {{201, 1, 150, 2}, {202, 2, 150, 2}, {203, 6, 150, 3}, {204, 6, 150, 3}, {205, 5, 150, 4}},
       830,
       7,
       504},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    Map m;
    m.design(2, c.kind, c.models);
    ob_Osn_Div_Standart& t = m.templ(2);
    EXPECT_EQ(t.Aktiv_N, 1);
    EXPECT_EQ(t.izobr_a, c.picture);
    EXPECT_EQ(t.Vess, c.weight);
    EXPECT_EQ(t.Koll_Ludei_Naim, c.people);
    EXPECT_EQ(t.Cvet_Rassi_1, m.kind_button(c.kind).Cvet_Rassi_1);
    for (int n = 1; n <= 5; ++n) {
      const bool used = n <= static_cast<int>(c.models.size());
      EXPECT_EQ(t.id(n), used ? c.models[n - 1].id : 0) << "cell " << n;
      EXPECT_EQ(t.picture(n) > 0, used) << "cell " << n;
    }
    // The design is over: no cells, no chosen template or kind, the backdrop stays.
    EXPECT_EQ(m.w().count<ob_Osn_Iach_Div>(), 0);
    EXPECT_EQ(t.Aktiv_Div, 0);
    EXPECT_EQ(m.kind_button(c.kind).Aktiv_Naim, 0);
    EXPECT_EQ(m.kind_button(c.kind).Aktiv_Div, 0);
    EXPECT_EQ(m.w().count<ob_Aktivatro_Nastr_Div>(), 1);
    // It shades the map still, without the bars that parted the rows of the cells.
    m.h->record(true);
    m.h->frames(1);
    int shades = 0, bars = 0;
    for (const DrawCall& d : m.h->game().canvas().calls()) {
      shades += d.kind == DrawCall::Sprite && d.what == divisions::kBackdrop;
      bars += d.kind == DrawCall::Sprite && d.what == divisions::kBar;
    }
    m.h->record(false);
    EXPECT_EQ(shades, 1);
    EXPECT_EQ(bars, 0);
    // The incoming data reached the template being designed only.
    EXPECT_EQ(m.templ(1).Aktiv_N, 0);
    EXPECT_EQ(m.templ(1).id_1_exo, 0);
    EXPECT_EQ(m.templ(1).exo_Vess, 0);
  }
}

TEST(DivisionTemplates, PeopleNeededGrowWithTheWeightUpToSeven) {
  const int cases[][2] = {{1, 3},   {200, 3}, {201, 4}, {400, 4}, {401, 5},
                          {600, 5}, {601, 6}, {800, 6}, {801, 7}, {100000, 7}};
  for (const auto& c : cases) EXPECT_EQ(divisions::people_for_weight(c[0]), c[1]) << c[0];
}

TEST(DivisionTemplates, ANewDesignOverwritesTheOldOnlyWhenComplete) {
  Map m;
  m.design(1, 1, infantry(20, 25, 30, 60));
  // A second design of the same template, abandoned with BACK half-way. The first design's
  // weights must not finish the new kind before its empty cells report.
  m.h->set("ob_Sistem", "Audio", "1");
  m.page(sm::kPageTemplates);
  m.tap_at(m.templ(1));
  EXPECT_EQ(m.templ(1).Aktiv_Div, 1);
  m.h->game().audio().clear_started();
  m.tap_at(m.kind_button(3));
  m.h->frames(2);
  EXPECT_TRUE(m.sounds().empty()) << m.sounds().front();
  EXPECT_EQ(m.kind_button(3).Aktiv_Div, 1);
  m.fill(1, {301, 6, 90, 4});
  ASSERT_TRUE(map_test::tap<ob_MM_NAZAD>(*m.h));
  m.h->frames(3);
  EXPECT_EQ(m.w().count<ob_Osn_Iach_Div>(), 0);
  EXPECT_EQ(m.w().count<ob_Osn_Klassi>(), 0);
  EXPECT_EQ(m.w().count<ob_Aktivatro_Nastr_Div>(), 0);
  const ob_Osn_Div_Standart& t = m.templ(1);
  EXPECT_EQ(t.Aktiv_N, 1);
  EXPECT_EQ(t.izobr_a, 503);
  EXPECT_EQ(t.Vess, 185);
  EXPECT_EQ(t.id_1, 101);
  // Completed, a new design replaces the old one whole.
  m.design(1, 3, {{301, 6, 90, 4}, {302, 6, 90, 4}, {303, 7, 110, 5}, {304, 7, 110, 5}});
  EXPECT_EQ(t.izobr_a, 505);
  EXPECT_EQ(t.Vess, 500);
  EXPECT_EQ(t.Koll_Ludei_Naim, 5);
  EXPECT_EQ(t.id_4, 304);
}

TEST(DivisionTemplates, PressingAFilledCellEmptiesItUntilItIsFilledAgain) {
  Map m;
  const std::vector<Model> models = infantry(20, 25, 30, 60);
  m.page(sm::kPageTemplates);
  m.tap_at(m.templ(3));
  m.tap_at(m.kind_button(1));
  for (int n = 1; n <= 3; ++n) m.fill(n, models[n - 1]);
  EXPECT_EQ(m.kind_button(1).Vess, 50 + 20 + 25 + 30);
  // Pressing cell 1 again takes its model out at once.
  m.press_at(*m.cell(1));
  m.h->frames(1);
  EXPECT_EQ(m.cell(1)->obiekt_Naim, 0);
  EXPECT_EQ(m.kind_button(1).Vess, 50 + 25 + 30);
  m.fill(4, models[3]);
  EXPECT_EQ(m.templ(3).Aktiv_N, 0) << "completed with an empty cell";
  ASSERT_NE(m.cell(1), nullptr);
  m.fill(1, models[0]);
  m.h->frames(2);
  EXPECT_EQ(m.templ(3).Aktiv_N, 1);
  EXPECT_EQ(m.templ(3).Vess, 185);
}

TEST(DivisionTemplates, ARightPressDeletesADesignOnlyWhileNoCellIsOpen) {
  Map m;
  m.design(4, 1, infantry(20, 25, 30, 60));
  ob_Osn_Div_Standart& t = m.templ(4);
  // Cells open: the delete is refused.
  m.tap_at(m.templ(5));
  m.tap_at(m.kind_button(1));
  ASSERT_NE(m.cell(1), nullptr);
  m.h->right(t.x - m.w().view.x, t.y - m.w().view.y);
  m.h->frames(1);
  EXPECT_EQ(t.Aktiv_N, 1);
  // No cells: the template is emptied and the design screen closed.
  m.tap_at(m.templ(5));
  m.h->frames(1);
  ASSERT_EQ(m.cell(1), nullptr);
  m.h->right(t.x - m.w().view.x, t.y - m.w().view.y);
  m.h->frames(2);
  EXPECT_EQ(t.Aktiv_N, 0);
  EXPECT_EQ(t.Vess, 0);
  EXPECT_EQ(t.Koll_Ludei_Naim, 0);
  EXPECT_EQ(t.izobr_a, 0);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(t.id(n) + t.picture(n), 0) << "cell " << n;
  EXPECT_EQ(m.w().count<ob_Aktivatro_Nastr_Div>(), 0);
  EXPECT_EQ(m.kind_button(1).Aktiv_Naim, 0);
  EXPECT_EQ(m.templ(5).Aktiv_Div, 0);
}

TEST(DivisionTemplates, ALaterLevelLeavesADesignedTemplateAsItIs) {
  Map m;
  m.design(1, 1, infantry(20, 25, 30, 60));
  m.w().first<ob_Dannie_LvL_Igrok_1>()->LvL_Div_Inf = 2;
  m.h->frames(2);
  EXPECT_EQ(m.templ(1).Vess, 185);
  EXPECT_EQ(m.templ(1).id_1, 101);
  // A new infantry design now offers class 3 in cell 1 as well.
  m.page(sm::kPageTemplates);
  m.tap_at(m.templ(2));
  m.tap_at(m.kind_button(1));
  m.press_at(*m.cell(1));
  EXPECT_EQ(m.offered_classes(), (std::set<int>{1, 3}));
}

TEST(DivisionTemplates, ADesignOutlivesASaveAndLoad) {
  Map m;
  m.design(6, 1, infantry(20, 25, 30, 60));
  const std::string saved = m.w().save_state();
  m.templ(6).Aktiv_N = 0;
  std::string error;
  ASSERT_TRUE(m.w().load_state(saved, &error)) << error;
  m.h->frames(1);
  EXPECT_EQ(m.templ(6).Aktiv_N, 1);
  EXPECT_EQ(m.templ(6).Vess, 185);
  EXPECT_EQ(m.templ(6).id_4, 104);
}

// ---- hiring ----

// Models of the USSR's catalogue, with the class and weight their hire cards show.
const Model kRifles03{160, 1, 5, 1}, kRifles11{161, 1, 13, 1}, kRifles27{173, 1, 15, 1},
    kHeavyMg{162, 2, 17, 2}, kArmouredCar{163, 6, 28, 3}, kPakkar{164, 6, 30, 3},
    kArmouredCar14{165, 6, 27, 4}, kGun76{168, 5, 29, 5};

TEST(DivisionTemplates, AHireTakesPointsAndPeopleAndMakesTheDivisionOfTheTemplate) {
  struct Case {
    int kind;
    std::vector<Model> models;
    const char* division;
  };
  const Case cases[] = {
      {1, {kRifles03, kRifles11, kRifles27, kHeavyMg}, "ob_Osn_Div_Pex"},
      {2, {kRifles03, kHeavyMg, kArmouredCar, kPakkar, kGun76}, "ob_Osn_Div_Til"},
      {4, {kArmouredCar, kPakkar, kArmouredCar14, kGun76}, "ob_Osn_Div_Udar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    Map m;
    m.design(1, c.kind, c.models);
    const ob_Osn_Div_Standart& t = m.templ(1);
    ASSERT_EQ(t.Aktiv_N, 1);
    const ob_Osn_Gorod& city = m.open_city();
    m.army() = t.Vess;  // exactly enough
    m.h->set("ob_Sistem", "Audio", "1");
    m.h->game().audio().clear_started();
    m.tap_at(t);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"sn_Naim_Arm"});
    EXPECT_EQ(m.army(), 0);
    // The city gives the people: 10 free of 10 before.
    EXPECT_EQ(city.Ludi_Dost, 10 - t.Koll_Ludei_Naim);
    EXPECT_EQ(city.Ludi_Vsego, 10 - t.Koll_Ludei_Naim);
    EXPECT_EQ(map_test::hub(*m.h)->Aktiv_M, sm::kPageCity);
    ASSERT_EQ(m.divisions(), 1);
    ASSERT_EQ(m.h->count(c.division), 1);
    // It brings its models to life one a frame and then stands in the city, forming.
    m.h->frames(10);
    const ob_Osn_Shtab* d = m.division_in(city);
    ASSERT_NE(d, nullptr) << "the division is not in the city";
    for (size_t n = 0; n < 5; ++n)
      EXPECT_EQ(d->N[n].Klass, n < c.models.size() ? c.models[n].klass : 0) << "group " << n + 1;
    EXPECT_EQ(d->Igrok, 1);
    EXPECT_EQ(d->Aktiv_Stroika_Div, 1);
    EXPECT_EQ(d->Cvet_Rassi_1, t.Cvet_Rassi_1);
    EXPECT_EQ(d->Cvet_Rassi_2, t.Cvet_Rassi_2);
    EXPECT_EQ(d->Flag, m.w().first<ob_Parametri_Games_Sxvatka>()->F_Ig_1_B);
    EXPECT_EQ(city.Aktiv_Shtab_Gorod, 2);
    // The template keeps its design.
    EXPECT_EQ(t.Aktiv_N, 1);
    EXPECT_EQ(t.id_1, c.models[0].id);
  }
}

TEST(DivisionTemplates, ADivisionHiredJustBeforeTheCityIsClosedStillGoesToThatCity) {
  Map m;
  m.design(1, 1, {kRifles03, kRifles11, kRifles27, kHeavyMg});
  const ob_Osn_Gorod& city = m.open_city();
  m.army() = 1000;
  m.tap_at(m.templ(1));
  ASSERT_EQ(m.divisions(), 1);
  // BACK on the city page closes the window while the division is still bringing its models.
  ASSERT_TRUE(map_test::tap<ob_MM_NAZAD>(*m.h));
  ASSERT_EQ(m.w().count<ob_Kontakt_Gorord>(), 0);
  // Another city opened meanwhile does not take it either.
  const ob_Osn_Gorod& other = m.open_city(6);
  ASSERT_EQ(m.divisions(), 1);
  ASSERT_GE(m.w().first<ob_Osn_Shtab>()->Start, 0) << "placed already";
  m.h->frames(10);
  const ob_Osn_Shtab* d = m.division_in(city);
  ASSERT_NE(d, nullptr) << "the division is not in the city";
  EXPECT_EQ(m.division_in(other), nullptr);
  EXPECT_EQ(d->Aktiv_Perexod, 0) << "a hired division is no computer's";
  EXPECT_EQ(d->Aktiv_Stroika_Div, 1);
}

TEST(DivisionTemplates, EveryRefusedHireChangesNothing) {
  struct Case {
    const char* what;
    void (*spoil)(Map&, ob_Osn_Gorod&);
  };
  const Case cases[] = {
      {"not the player's turn",
       [](Map& m, ob_Osn_Gorod&) { m.w().first<ob_Parametri_Games_Sxvatka>()->Igrok = 2; }},
      {"one army point short", [](Map& m, ob_Osn_Gorod&) { m.army() = 184; }},
      {"a division in the city",
       [](Map& m, ob_Osn_Gorod& c) {
         auto* d = static_cast<ob_Osn_Shtab*>(m.w().create("ob_Osn_Div_Pex", c.x, c.y));
         d->Start = divisions::kStartIdle;
         d->Igrok = 1;
         d->N[0].Klass = 1;
         d->N[0].Kollich = d->N[0].Kollich_max = 3;
         m.h->frames(2);
         ASSERT_EQ(m.w().first<ob_Kontakt_Gorord>()->Aktiv_Shtab_Gorod, 2);
       }},
      {"one person short", [](Map&, ob_Osn_Gorod& c) { c.Ludi_Dost = 2; }},
      {"an empty template", [](Map& m, ob_Osn_Gorod&) { m.templ(1).Aktiv_N = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Map m;
    m.design(1, 1, infantry(20, 25, 30, 60));
    ob_Osn_Gorod& city = m.open_city();
    city.Ludi_Dost = 3;  // exactly the 3 people needed
    m.army() = 185;
    c.spoil(m, city);
    m.h->frames(1);
    const int army = m.army(), divisions = m.divisions(), free = city.Ludi_Dost;
    m.tap_at(m.templ(1));
    m.h->frames(1);
    EXPECT_EQ(m.divisions(), divisions);
    EXPECT_EQ(m.army(), army);
    EXPECT_EQ(city.Ludi_Dost, free);
    EXPECT_EQ(city.Ludi_Vsego, 10);
    EXPECT_EQ(map_test::hub(*m.h)->Aktiv_M, sm::kPageHire);
  }
}

TEST(DivisionTemplates, OneTemplateHiredInTwoCitiesPaysTwiceButOnlyOncePerCity) {
  Map m;
  const std::vector<Model> models = {kRifles03, kRifles11, kRifles27, kHeavyMg};
  m.design(1, 1, models);
  const int weight = m.templ(1).Vess;
  m.army() = 1000;
  const ob_Osn_Gorod& first = m.open_city(4);
  m.tap_at(m.templ(1));
  // Once the first division stands in this city, a second hire here is refused.
  m.h->frames(10);
  ASSERT_NE(m.division_in(first), nullptr);
  m.page(sm::kPageHire);
  m.tap_at(m.templ(1));
  EXPECT_EQ(m.divisions(), 1);
  EXPECT_EQ(m.army(), 1000 - weight);
  // Another city's window.
  m.w().first<ob_Kontakt_Gorord>()->destroy();
  m.h->frames(1);
  const ob_Osn_Gorod& second = m.open_city(6);
  m.tap_at(m.templ(1));
  EXPECT_EQ(m.divisions(), 2);
  EXPECT_EQ(m.army(), 1000 - 2 * weight);
  m.h->frames(10);
  const ob_Osn_Shtab* a = m.division_in(first);
  const ob_Osn_Shtab* b = m.division_in(second);
  ASSERT_NE(b, nullptr);
  for (size_t n = 0; n < 5; ++n) {
    EXPECT_EQ(a->N[n].Klass, b->N[n].Klass) << "group " << n + 1;
    EXPECT_EQ(a->N[n].Name_Un_En, b->N[n].Name_Un_En) << "group " << n + 1;
  }
  EXPECT_EQ(b->N[4].Klass, 0);
}

// ---- the class picker ----

TEST(ClassPicker, ACellOffersTheButtonsOfItsClassesAtTheirPlaces) {
  struct Case {
    int level, cell;
    std::set<int> classes;
  };
  const Case cases[] = {{1, 1, {1}}, {4, 4, {2, 5, 6, 7, 8, 10}}, {4, 2, {1, 2, 3, 4, 6, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " cell " + std::to_string(c.cell));
    Map m;
    m.w().first<ob_Dannie_LvL_Igrok_1>()->LvL_Div_Inf = c.level;
    m.page(sm::kPageTemplates);
    m.tap_at(m.templ(1));
    m.tap_at(m.kind_button(1));
    m.press_at(*m.cell(c.cell));
    EXPECT_EQ(m.offered_classes(), c.classes);
    EXPECT_EQ(m.cell(c.cell)->Aktiv_Vid, 1);
    for (int klass : c.classes) {
      double px = 0, py = 0;
      divisions::class_button_place(klass, px, py);
      const ob_Osn_Klassi* b = m.class_button(klass);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->x - m.w().view.x, px) << "class " << klass;
      EXPECT_EQ(b->y - m.w().view.y, py) << "class " << klass;
    }
  }
  double px = 0, py = 0;
  divisions::class_button_place(11, px, py);
  EXPECT_EQ(px, 900);
  EXPECT_EQ(py, 460);
}

TEST(ClassPicker, AClassTapShowsItInTheSelectedCellAndOpensItsCards) {
  Map m;
  m.w().first<ob_Dannie_LvL_Igrok_1>()->LvL_Div_Inf = 4;
  ob_Osn_Naim_Issled* rifles = m.card({101, 1, 20, 2});
  ob_Osn_Naim_Issled* tank = m.card({107, 7, 90, 4});
  m.page(sm::kPageTemplates);
  m.tap_at(m.templ(1));
  m.tap_at(m.kind_button(1));
  m.press_at(*m.cell(4));
  m.tap_at(*m.class_button(7));
  m.h->frames(1);
  EXPECT_EQ(m.cell(4)->Nizob, 7);
  EXPECT_EQ(m.cell(4)->izobr, spr(divisions::kClassIcon));
  EXPECT_EQ(m.cell(1)->Nizob, 0) << "an unselected cell took the class";
  EXPECT_NE(tank->x, sm::kOffScreen);
  EXPECT_EQ(rifles->x, sm::kOffScreen);
  // The tapped button alone stays and slides away; the rest are gone, a tap on it does nothing.
  EXPECT_TRUE(m.offered_classes().empty());
  int sliding = 0;
  ob_Osn_Klassi* left = nullptr;
  m.w().each<ob_Osn_Klassi>([&](ob_Osn_Klassi& k) {
    if (k.alive()) ++sliding, left = &k;
  });
  ASSERT_EQ(sliding, 1);
  EXPECT_EQ(left->Aktiv_D, 3);
  m.w().each<ob_Osn_Naim_Issled>([](ob_Osn_Naim_Issled& c) { c.exo_klassa = 0; });
  m.tap_at(*left);
  EXPECT_EQ(tank->exo_klassa, 0);
  m.h->frames(6);
  EXPECT_EQ(m.w().count<ob_Osn_Klassi>(), 0);
}

TEST(ClassPicker, AClassWithNoResearchedModelLeavesTheCellEmpty) {
  Map m;
  const std::vector<Model> models = infantry(20, 25, 30, 60);
  m.page(sm::kPageTemplates);
  m.tap_at(m.templ(1));
  m.tap_at(m.kind_button(1));
  for (int n = 1; n <= 3; ++n) m.fill(n, models[n - 1]);
  // Cell 4 gets the artillery class, of which nothing is researched.
  m.press_at(*m.cell(4));
  m.tap_at(*m.class_button(5));
  m.h->frames(2);
  EXPECT_EQ(m.cell(4)->Nizob, 5);
  EXPECT_EQ(m.cell(4)->obiekt_Naim, 0);
  EXPECT_EQ(m.templ(1).Aktiv_N, 0);
  // Pressed again and filled, the design completes.
  m.fill(4, models[3]);
  m.h->frames(2);
  EXPECT_EQ(m.templ(1).Aktiv_N, 1);
}

}  // namespace
