// The outcome check's tests in their order, as a table of switches, counts and turn counter.
#include <gtest/gtest.h>

#include "missions/outcome.h"

namespace {

using missions::Counts;
using missions::Outcome;
using missions::Switches;

// One row of the outcome table: the inputs of a single outcome_test call and the result it must
// give. Rows are plain values, so no battle runs and no row depends on another.
struct Case {
  const char* what;
  // In order: hold out, destroy, protect, evacuate, time limit. {0, 1, 0, 1, 0} therefore asks for
  // destroy and evacuate together.
  Switches s;
  Counts c;  // own, destroy markers, enemies, protect markers, evacuation points
  // Decides only under the hold-out or time-limit switch, when it reaches 0; with both off, even
  // -40 ends nothing by itself.
  int turns;
  Outcome want;
};

constexpr Outcome V = Outcome::Victory, D = Outcome::Defeat, N = Outcome::None;

// Rows where two tests hold at once pin their order. With hold out and time limit both on and the
// counter at 0, hold out comes first and wins; with destroy and time limit, the defeat comes
// before the victory. With no switch and both sides at 0 units, the enemies' loss is tested first,
// so it is a victory.
const Case kCases[] = {
    {"hold out: counter reaches 0", {1, 0, 0, 0, 0}, {3, 0, 2, 0, 0}, 0, V},
    {"hold out: turns still to go", {1, 0, 0, 0, 0}, {3, 0, 2, 0, 0}, 1, N},
    {"hold out lost with every own unit", {1, 0, 0, 0, 0}, {0, 0, 2, 0, 0}, 1, D},
    {"time limit: counter reaches 0", {0, 0, 0, 0, 1}, {3, 0, 2, 0, 0}, 0, D},
    {"time limit: won before it runs out", {0, 0, 0, 0, 1}, {3, 0, 0, 0, 0}, 1, V},
    {"time limit and last kill in the same frame", {0, 0, 0, 0, 1}, {3, 0, 0, 0, 0}, 0, D},
    {"hold out before time limit", {1, 0, 0, 0, 1}, {3, 0, 2, 0, 0}, 0, V},
    {"time limit before the destroy victory", {0, 1, 0, 0, 1}, {3, 0, 2, 0, 0}, 0, D},
    {"destroy: markers gone", {0, 1, 0, 0, 0}, {3, 0, 2, 0, 0}, 9999, V},
    {"destroy: a marker stands", {0, 1, 0, 0, 0}, {3, 1, 2, 0, 0}, 9999, N},
    {"destroy lost with every own unit", {0, 1, 0, 0, 0}, {0, 1, 2, 0, 0}, 9999, D},
    {"all enemies destroyed, no switch", {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, -40, V},
    {"all own units lost, no switch", {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, -40, D},
    {"both sides gone in one recount", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 5, V},
    {"untimed counter below 0 decides nothing", {0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, 0, N},
    {"evacuate: points used", {0, 0, 0, 1, 0}, {2, 0, 3, 0, 0}, 9999, V},
    {"evacuate: a point left", {0, 0, 0, 1, 0}, {2, 0, 3, 0, 1}, 9999, N},
    {"last unit out through the last point", {0, 0, 0, 1, 0}, {0, 0, 3, 0, 0}, 9999, V},
    {"evacuate and destroy: both needed", {0, 1, 0, 1, 0}, {2, 1, 3, 0, 0}, 9999, N},
    {"evacuate and destroy: points left", {0, 1, 0, 1, 0}, {2, 0, 3, 0, 1}, 9999, N},
    {"evacuate and destroy: both done", {0, 1, 0, 1, 0}, {2, 0, 3, 0, 0}, 9999, V},
    {"protect: marker lost", {0, 0, 1, 0, 0}, {2, 0, 3, 0, 0}, 9999, D},
    {"protect: marker kept", {0, 0, 1, 0, 0}, {2, 0, 3, 1, 0}, 9999, N},
    {"protect: every victory before its defeat", {0, 1, 1, 0, 0}, {2, 0, 3, 0, 0}, 9999, V},
    {"protect: hold-out won with the marker lost", {1, 0, 1, 0, 0}, {2, 0, 3, 0, 0}, 0, V},
    {"protect: enemies gone with the marker lost", {0, 0, 1, 0, 0}, {2, 0, 0, 0, 0}, 9999, V},
};

TEST(OutcomeRule, FirstTestThatHoldsDecides) {
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's text
  // names the one that failed.
  for (const Case& c : kCases)
    EXPECT_EQ(missions::outcome_test(c.s, c.c, c.turns), c.want) << c.what;
}

TEST(OutcomeRule, RecountsInFrame11AndEvery11FramesAfter) {
  // Sixty frames cover five recounts and the gaps between them, including frames 1 to 10, where
  // none may happen.
  for (int f = 1; f <= 60; ++f)
    EXPECT_EQ(missions::recount_frame(f), f == 11 || f == 22 || f == 33 || f == 44 || f == 55) << f;
}

}  // namespace
