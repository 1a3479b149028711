/*
 * Holds the arena ladder's arithmetic as pure functions with no shared state. A stage number gives
 * its doctrine, and from that its battle settings. LadderFile turns the progress into a flat list
 * of numbers and back, and the check fields decide whether the science read back is believed.
 */
#include "arena/ladder_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace arena {

Doctrine doctrine_of_stage(int stage) {
  if (stage <= 4) return Doctrine::Infantry;
  if (stage <= 8) return Doctrine::Main;
  if (stage <= kStages) return Doctrine::Armored;
  return Doctrine::Completed;
}

StageBattle stage_battle(int stage) {
  // The completed ladder's 17 is treated as 16, so the era stays within 1 to 4. Stage 7 gives era
  // 2, period 2.
  stage = std::clamp(stage, 1, kStages);
  StageBattle b;
  b.Epoxa_BB = (stage - 1) / 4 + 1;
  b.Period = (stage - 1) % 4;
  switch (doctrine_of_stage(stage)) {
    case Doctrine::Infantry:
      b.proc_Inf = 0;
      break;
    case Doctrine::Armored:
      b.proc_Tank = 0;
      break;
    default:
      break;
  }
  return b;
}

std::string progress_file_name(int nation) {
  if (nation < 1 || nation > 5) return {};
  return "RDA" + std::to_string(nation) + ".psa";
}

CheckFields check_fields(int science) {
  // Three unrelated mixes of the value, so that changing the science by hand and guessing one
  // field is not enough.
  const int64_t s = science;
  // Taken in 64 bits, so negating the lowest int and the products below cannot overflow.
  const int64_t u = s < 0 ? -s : s;
  int64_t digits = 0;
  for (int64_t v = u; v > 0; v /= 10) digits += v % 10;
  CheckFields f;
  f.TOPA = static_cast<int>((u * 37 + 1193) % 9973);
  f.TOPC = static_cast<int>(((u ^ 0x2D5A) * 11 + 577) % 65521);
  f.TOPD = static_cast<int>(digits * 131 + u % 97 + (s < 0 ? 5003 : 0));
  return f;
}

std::vector<double> LadderFile::numbers() const {
  std::vector<double> n = {double(SAVE), double(Issledov), double(TEAR), double(TOPA),
                           double(TOPB), double(TOPC),     double(TOPD), double(TOPE)};
  // The order is the file format: from_numbers reads the flags at 8 to 15, the stage at 16 and the
  // battles at 17.
  for (int v : IU) n.push_back(v);
  n.push_back(N_Batl);
  n.push_back(N_Batl_Tek);
  return n;
}

namespace {
int whole(const std::vector<double>& n, size_t i) {
  if (i >= n.size()) return 0;
  const double v = n[i];
  // Written as a negation so that NaN also gives 0; the bounds keep the rounded value within an
  // int.
  if (!(v > -2e9 && v < 2e9)) return 0;
  return static_cast<int>(std::llround(v));
}
}  // namespace

LadderFile LadderFile::from_numbers(const std::vector<double>& n) {
  LadderFile f;
  f.SAVE = whole(n, 0);
  f.Issledov = std::clamp(whole(n, 1), 0, kNodes);
  f.TEAR = std::clamp(whole(n, 2), 1, 4);
  // The science and its check fields stay unclamped, since science_trusted compares them as read.
  f.TOPA = whole(n, 3);
  f.TOPB = whole(n, 4);
  f.TOPC = whole(n, 5);
  f.TOPD = whole(n, 6);
  f.TOPE = 0;
  for (size_t i = 0; i < f.IU.size(); ++i) f.IU[i] = whole(n, 8 + i) == 1 ? 1 : 0;
  f.N_Batl = std::clamp(whole(n, 16), 1, kCompleted);
  // Every won stage was a battle fought: fewer battles than wins would show negative defeats
  // and divide the efficiency by nothing.
  f.N_Batl_Tek = std::clamp(whole(n, 17), f.N_Batl - 1, kBattlesMax);
  return f;
}

bool LadderFile::science_trusted() const {
  if (TOPB < 0 || TOPB > kScienceMax) return false;
  return check_fields(TOPB) == CheckFields{TOPA, TOPC, TOPD};
}

int final_efficiency(int battles) {
  if (battles <= 0) return 0;
  return static_cast<int>(std::ceil(kStages * 100.0 / battles));
}

int running_efficiency(int stage, int battles) {
  if (battles <= 0) return 0;
  // Stage 5 after 6 battles is 4 wins: 66.7 rounds up to 67.
  return static_cast<int>(std::ceil((stage - 1) * 100.0 / battles));
}

}  // namespace arena
