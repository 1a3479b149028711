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

inline constexpr size_t kProgressNumbers = 10;  // Kamp_1..Kamp_5, Kontrol_A..D, Kamp_6

// The file's ten numbers as a checking reader sees them.
stalvorn::NumberFile read_progress_numbers(const stalvorn::Files& files);

// What a read of the file yields.
struct Progress {
  std::array<int, kSides> won{};  // Kamp_1..Kamp_6 to go on with
  bool accepted = false;          // the whole file holds and its control values match
  bool damaged = false;           // it is there but fails its check: keep it before replacing it
};
// A file is accepted when it holds exactly its ten numbers, every count a whole number within
// its side's missions, and the four stored control values equal those computed from the counts.
// A file that fails keeps what its control values still vouch for: the counts read when at
// least one control value agrees with them and at most one (damaged) does not, or else the
// counts the third control value holds (one digit each) when at least three agree with those.
// Nothing else is believed, so that an edited count is never written back as valid; a count
// nobody vouches for starts from 0. The training count has no control value: it is kept
// wherever it is a whole number within its range.
Progress check_progress(const stalvorn::NumberFile& f);
// The counts of a file that may have been written since it was read, merged with these: no
// side's count goes down. `damaged` says the file on disk must be kept before it is replaced.
Progress merge_progress(const stalvorn::NumberFile& on_disk, const std::array<int, kSides>& won);
std::string progress_text(const std::array<int, kSides>& won);

// Writes all six counts with their control values, each count at least what the file holds by
// then; false when the file could not be written (or, damaged, could not be kept first).
bool write_progress(const stalvorn::Files& files, const std::array<int, kSides>& won);
// The same left to the file thread, as a frame writes it; a failure is logged there.
void write_progress_later(const stalvorn::Files& files, const std::array<int, kSides>& won);

}  // namespace missions
