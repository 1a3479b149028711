#include "missions/progress.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace missions {

ControlValues control_values(const std::array<int, 5>& k) {
  // Small weighted sums and products: any edit of one count changes all four values, and the
  // numbers stay far inside an int for any count a side can reach. The third holds each count
  // in a hexadecimal digit of its own, so that a damaged count can be read back from it.
  ControlValues c;
  c.a = 3 * k[0] + 5 * k[1] + 7 * k[2] + 11 * k[3] + 13 * k[4] + 1717;
  c.b = (k[0] + 1) * (k[1] + 2) * (k[2] + 3) + 31 * (k[3] + 4) * (k[4] + 5);
  c.c = (((k[0] * 16 + k[1]) * 16 + k[2]) * 16 + k[3]) * 16 + k[4] + 4099;
  c.d = (c.a * 37 + c.b * 11 + c.c) % 99991;
  return c;
}

stalvorn::NumberFile read_progress_numbers(const stalvorn::Files& files) {
  return files.read_number_file(kProgressFile, kProgressNumbers);
}

namespace {

using Campaign = std::array<int, 5>;

// A count as the file may hold it: a whole number from 0 to the side's missions.
std::optional<int> count_of(std::optional<double> v, int side) {
  if (!v || !(*v >= 0 && *v <= missions_of_side(side)) || *v != std::floor(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

// How many of the stored control values agree with those of these counts, and how many stored
// ones disagree (a control value missing from the file does neither).
struct Agreement {
  int agree = 0, disagree = 0;
};
Agreement agreement(const stalvorn::NumberFile& f, const Campaign& k) {
  const ControlValues c = control_values(k);
  Agreement a;
  const int want[4] = {c.a, c.b, c.c, c.d};
  for (size_t i = 0; i < 4; ++i)
    if (auto v = f.at(5 + i)) ++(*v == want[i] ? a.agree : a.disagree);
  return a;
}

// The counts the third control value holds, when it is one the game can have written.
std::optional<Campaign> counts_in_third(const stalvorn::NumberFile& f) {
  const std::optional<double> c = f.at(7);
  if (!c || *c != std::floor(*c) || *c < 4099 || *c >= 4099 + 1048576.0) return std::nullopt;
  int rest = static_cast<int>(*c) - 4099;
  Campaign k{};
  for (int s = 5; s >= 1; --s) {
    k[s - 1] = rest % 16;
    rest /= 16;
    if (k[s - 1] > missions_of_side(s)) return std::nullopt;
  }
  return k;
}

}  // namespace

Progress check_progress(const stalvorn::NumberFile& f) {
  Progress p;
  if (!f.there()) return p;
  std::optional<Campaign> read = Campaign{};
  for (int s = 1; s <= 5; ++s) {
    const std::optional<int> k = count_of(f.at(s - 1), s);
    if (k)
      (*read)[s - 1] = *k;
    else
      read.reset();
  }
  const std::optional<int> training = count_of(f.at(9), 6);
  p.won[5] = training.value_or(0);
  if (read && agreement(f, *read).agree == 4 && training && f.whole(kProgressNumbers)) {
    std::copy(read->begin(), read->end(), p.won.begin());
    p.accepted = true;
    return p;
  }
  p.damaged = true;
  std::optional<Campaign> trusted;
  if (read) {
    const Agreement a = agreement(f, *read);
    if (a.agree >= 1 && a.disagree <= 1 && a.agree > a.disagree) trusted = read;
  }
  if (!trusted)
    if (std::optional<Campaign> held = counts_in_third(f); held && agreement(f, *held).agree >= 3)
      trusted = held;
  if (trusted) std::copy(trusted->begin(), trusted->end(), p.won.begin());
  return p;
}

Progress merge_progress(const stalvorn::NumberFile& on_disk, const std::array<int, kSides>& won) {
  Progress p = check_progress(on_disk);
  for (size_t s = 0; s < won.size(); ++s) p.won[s] = std::max(p.won[s], won[s]);
  return p;
}

std::string progress_text(const std::array<int, kSides>& won) {
  const Campaign campaign{won[0], won[1], won[2], won[3], won[4]};
  const ControlValues c = control_values(campaign);
  std::string text;
  auto put = [&](int v) { text += stalvorn::format_number(v) + "\n"; };
  for (int k : campaign) put(k);
  for (int v : {c.a, c.b, c.c, c.d}) put(v);
  put(won[5]);
  return text;
}

namespace {

stalvorn::Files::Merge merged_with(const std::array<int, kSides>& won) {
  return [won](const stalvorn::NumberFile& on_disk) {
    const Progress p = merge_progress(on_disk, won);
    return stalvorn::Files::Merged{progress_text(p.won), p.damaged};
  };
}

}  // namespace

bool write_progress(const stalvorn::Files& files, const std::array<int, kSides>& won) {
  return files.merge_write(kProgressFile, kProgressNumbers, merged_with(won));
}

void write_progress_later(const stalvorn::Files& files, const std::array<int, kSides>& won) {
  files.merge_write_later(kProgressFile, kProgressNumbers, merged_with(won));
}

}  // namespace missions
