// A later subsystem's text fields (names shown to the player) are declared and checked like its
// numbers, and written in place.
#include <gtest/gtest.h>

#include "platform/late.h"
#include "tests/harness.h"
#include "tests/platform/fixture_types.h"

using namespace stalvorn;

namespace {

// A provider of their own, so that the other suites' checks of "fixture" stay as they are.
const LateType kBase{"fixture_text", "ob_Base"};
const LateField<std::string> kTag{kBase, "tag"};
const LateField<int> kTagAsInt{kBase, "tag"};  // the field is text
const LateField<std::string> kMisspelt{kBase, "tagg"};

}  // namespace

TEST(LateText, WrittenInPlaceAndCheckedByKind) {
  HarnessOptions o;
  o.registration = fixture::register_fixture;
  Harness h(o);
  auto* base = h.world().create<fixture::ob_Base>(0, 0);
  kTag.set(base, "Т-34/85");
  EXPECT_EQ(base->tag, "Т-34/85");
  EXPECT_EQ(kTag.of(base), &base->tag);
  EXPECT_EQ(kTag.get(nullptr, "none"), "none");
  EXPECT_EQ(kTagAsInt.of(base), nullptr);
  EXPECT_EQ(kMisspelt.get(base, "none"), "none");

  Registry r;
  fixture::register_fixture(r);
  const std::vector<std::string> expected = {
      "fixture_text: no field tag (int) in ob_Base",
      "fixture_text: no field tagg (text) in ob_Base",
  };
  EXPECT_EQ(missing_late_names(r, {"fixture_text"}), expected);
}
