// Names a subsystem declares of a later one: read and written in place, and checked at start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/register.h"
#include "platform/late.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;

namespace {

// As a subsystem's later.h would declare them; "fixture" is a provider no build has.
const LateType kBase{"fixture", "ob_Base"};
const LateType kChild{"fixture", "ob_Child"};
const LateField<int> kAktivD{kBase, "Aktiv_D"};
const LateField<double> kCena{kChild, "Cena"};
const LateField<int> kCenaAsInt{kChild, "Cena"};   // the field is a double
const LateType kData{"fixture", "ob_Data_Model"};  // a type made of data
const LateField<double> kDataCena{kData, "Cena"};
const LateType kNowhere{"fixture", "ob_Nowhere"};
const LateField<int> kNowhereField{kNowhere, "Aktiv_D"};

// A misspelt field and type of a subsystem that is built.
const LateType kSistem{"shell", "ob_Sistem"};
const LateField<int> kLang{kSistem, "lang"};
const LateField<int> kLangMisspelt{kSistem, "Langg"};
const LateType kMenuMisspelt{"shell", "ob_Sozdanie_Gam"};

RegisterFn fixture_types() { return fixture::register_fixture; }

HarnessOptions fixture_game() {
  HarnessOptions o;
  o.registration = fixture_types();
  return o;
}

}  // namespace

TEST(LateNames, ReadAndWriteInPlaceAndThroughTheType) {
  Harness h(fixture_game());
  World& w = h.world();
  const int standing = w.count<fixture::ob_Base>();  // the start room's own
  auto* base = w.create<fixture::ob_Base>(0, 0);
  auto* child = w.create<fixture::ob_Child>(0, 0);

  EXPECT_EQ(kBase.count(w), standing + 2);  // children count with their parent
  EXPECT_EQ(kChild.first(w), w.first<fixture::ob_Child>());
  EXPECT_TRUE(kBase.holds(*child));
  EXPECT_FALSE(kChild.holds(*base));

  kAktivD.set(child, 2);
  EXPECT_EQ(child->Aktiv_D, 2);
  EXPECT_EQ(kAktivD.of(child), &child->Aktiv_D);
  EXPECT_EQ(kAktivD.of(base), &base->Aktiv_D);  // each concrete type resolves on its own
  kAktivD.set_all(w, 7);
  EXPECT_EQ(base->Aktiv_D, 7);
  EXPECT_EQ(child->Aktiv_D, 7);
  EXPECT_DOUBLE_EQ(kCena.get(w), 1.5);

  // Absent instance, absent field, wrong kind: the fallback, and writes go nowhere.
  EXPECT_EQ(kAktivD.get(nullptr, -3), -3);
  EXPECT_EQ(kCena.of(base), nullptr);
  EXPECT_EQ(kCenaAsInt.get(child, -1), -1);
  kCenaAsInt.set(child, 9);
  EXPECT_DOUBLE_EQ(child->Cena, 1.5);

  // A type outside the build: nothing to count, read or create.
  EXPECT_EQ(kNowhere.count(w), 0);
  EXPECT_EQ(kNowhere.first(w), nullptr);
  EXPECT_EQ(kNowhere.create(w, 0, 0), nullptr);
  EXPECT_EQ(kNowhereField.get(w, 4), 4);

  Instance* made = kChild.create(w, 5, 6);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->is<fixture::ob_Child>());
}

TEST(LateNames, ResolveAfreshInEachGame) {
  // A later game may put its types and instances where an earlier one had others.
  for (int round = 0; round < 3; ++round) {
    Harness h(fixture_game());
    auto* child = h.world().create<fixture::ob_Child>(0, 0);
    child->Cena = round;
    EXPECT_DOUBLE_EQ(kCena.get(child), round);
    EXPECT_EQ(kChild.first(h.world()), child);
    Instance* data = kData.create(h.world(), 0, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(&data->type(), h.world().registry().find("ob_Data_Model"));
    kDataCena.set(data, 10.0 + round);
    EXPECT_DOUBLE_EQ(static_cast<fixture::ob_Child*>(data)->Cena, 10.0 + round);
  }
}

TEST(LateNames, CheckNamesWhatDoesNotResolveAndOnlyForBuiltProviders) {
  Registry r;
  fixture_types()(r);
  // Nothing of "fixture" is checked while it is not in the build.
  for (const std::string& f : missing_late_names(r, {}))
    EXPECT_EQ(f.find("fixture"), std::string::npos) << f;

  const auto found = missing_late_names(r, {"fixture"});
  const std::vector<std::string> expected = {
      "fixture: no field Cena (int) in ob_Child",
      "fixture: no type ob_Nowhere",
  };
  EXPECT_EQ(found, expected);
}

TEST(LateNames, ATypeListedAsNotBuiltIsPassedOverUntilItIsRegistered) {
  Registry r;
  fixture_types()(r);
  r.add_not_built("ob_Nowhere");
  EXPECT_EQ(missing_late_names(r, {"fixture"}),
            std::vector<std::string>{"fixture: no field Cena (int) in ob_Child"});
  // Once built, the stale line is named so that it goes.
  r.add_not_built("ob_Child");
  const auto found = missing_late_names(r, {"fixture"});
  EXPECT_NE(std::find(found.begin(), found.end(), "registered, yet listed as not built: ob_Child"),
            found.end());
}

TEST(LateNamesDeathTest, StartUpStopsNamingAMisspeltName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Registry r;
        register_game(r);
      },
      "shell: no field Langg \\(int\\) in ob_Sistem(.|\n)*start-up aborted");
  EXPECT_DEATH(
      {
        Registry r;
        register_game(r);
      },
      "shell: no type ob_Sozdanie_Gam");
}

TEST(LateNames, TheWholeGameResolvesEveryOtherDeclaration) {
  Registry r;
  const std::vector<std::string> only_these = {"shell: no field Langg (int) in ob_Sistem",
                                               "shell: no type ob_Sozdanie_Gam"};
  EXPECT_EQ(register_subsystems(r), only_these);
  EXPECT_NE(r.find("ob_Sistem"), nullptr);
  EXPECT_EQ(kLang.type().info(r), r.find("ob_Sistem"));
}
