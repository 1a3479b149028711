#include "missions/progress.h"

#include <cmath>

namespace missions {

ControlValues control_values(const std::array<int, 5>& k) {
  // Small weighted sums and products: any edit of one count changes all four values, and the
  // numbers stay far inside an int for any count a side can reach.
  ControlValues c;
  c.a = 3 * k[0] + 5 * k[1] + 7 * k[2] + 11 * k[3] + 13 * k[4] + 1717;
  c.b = (k[0] + 1) * (k[1] + 2) * (k[2] + 3) + 31 * (k[3] + 4) * (k[4] + 5);
  c.c = (((k[0] * 16 + k[1]) * 16 + k[2]) * 16 + k[3]) * 16 + k[4] + 4099;
  c.d = (c.a * 37 + c.b * 11 + c.c) % 99991;
  return c;
}

ProgressNumbers read_progress_numbers(const stalvorn::Files& files) {
  ProgressNumbers n;
  stalvorn::Files::Reader r = files.open_read(kProgressFile);
  for (double& v : n.v) v = r.read_real();
  return n;
}

namespace {

// A count as the file may hold it: a whole number from 0 to the side's missions.
bool whole_count(double v, int side, int& out) {
  if (!(v >= 0 && v <= missions_of_side(side)) || v != std::floor(v)) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

Progress accept_progress(const ProgressNumbers& n) {
  Progress p;
  std::array<int, 5> campaign{};
  for (int s = 1; s <= 5; ++s)
    if (!whole_count(n.v[s - 1], s, campaign[s - 1])) return p;
  const ControlValues want = control_values(campaign);
  const double* stored = &n.v[5];
  if (stored[0] != want.a || stored[1] != want.b || stored[2] != want.c || stored[3] != want.d)
    return p;
  p.accepted = true;
  for (int s = 1; s <= 5; ++s) p.won[s - 1] = campaign[s - 1];
  int training = 0;
  if (whole_count(n.v[9], 6, training)) p.won[5] = training;
  return p;
}

namespace {

stalvorn::Files::Writer progress_file(const stalvorn::Files& files,
                                      const std::array<int, kSides>& won) {
  const std::array<int, 5> campaign{won[0], won[1], won[2], won[3], won[4]};
  const ControlValues c = control_values(campaign);
  stalvorn::Files::Writer w = files.open_write(kProgressFile);
  for (int k : campaign) w.write_real(k);
  for (int v : {c.a, c.b, c.c, c.d}) w.write_real(v);
  w.write_real(won[5]);
  return w;
}

}  // namespace

bool write_progress(const stalvorn::Files& files, const std::array<int, kSides>& won) {
  return progress_file(files, won).close();
}

void write_progress_later(const stalvorn::Files& files, const std::array<int, kSides>& won) {
  progress_file(files, won).close_later();
}

}  // namespace missions
