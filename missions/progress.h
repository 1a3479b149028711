#pragma once
// The Campaign_Progress_File: how many missions of each side are won. The control values guard
// the five campaign counts against hand edits; the training count is not part of them.
#include <array>

#include "platform/files.h"

namespace missions {

inline constexpr const char* kProgressFile = "RDM.psa";
inline constexpr int kSides = 6;  // Mission_Side 1 to 5 the nations, 6 training
// Missions per side, Mission_Side 1 first.
inline constexpr std::array<int, kSides> kMissionsPerSide{15, 12, 12, 11, 10, 12};
constexpr int missions_of_side(int side) {
  return side >= 1 && side <= kSides ? kMissionsPerSide[side - 1] : 0;
}

struct ControlValues {
  int a = 0, b = 0, c = 0, d = 0;
  bool operator==(const ControlValues&) const = default;
};
// From the five campaign counts (USSR first).
ControlValues control_values(const std::array<int, 5>& campaign);

// The file's ten numbers in file order: Kamp_1..Kamp_5, Kontrol_A..D, Kamp_6.
struct ProgressNumbers {
  std::array<double, 10> v{};
};
ProgressNumbers read_progress_numbers(const stalvorn::Files& files);

// What a read of the file yields.
struct Progress {
  std::array<int, kSides> won{};  // Kamp_1..Kamp_6 as accepted
  bool accepted = false;          // the control values matched counts that can be true
};
// A file is accepted only when every campaign count is a whole number within its side's
// missions and the four stored control values equal those computed from the counts. A file
// that is not accepted gives no counts at all, so that its numbers can never be written back
// as valid; the training count is kept only from an accepted file and only within its range.
Progress accept_progress(const ProgressNumbers& n);

// Writes all six counts with their control values; false when the file could not be written.
bool write_progress(const stalvorn::Files& files, const std::array<int, kSides>& won);
// The same left to the file thread, as a frame writes it; a failure is logged there.
void write_progress_later(const stalvorn::Files& files, const std::array<int, kSides>& won);

}  // namespace missions
