#include "strategic_map/economy.h"

#include <cmath>

namespace strategic_map {

int turns_left(int battle_year, int year, int month) {
  if (battle_year <= 0) return 0;
  const int n = static_cast<int>(std::ceil((battle_year - year) * 4.0 - month / 3.0 - 1));
  return n > 0 ? n : 0;  // the battle year reached: nothing left to count
}

int ambient_pick(int count, double threshold, const std::function<double()>& draw) {
  int pick = 0;
  for (int i = 1; i < count; ++i)
    if (draw() > threshold) pick = i;
  return pick;
}

namespace {
// Distant fire over the map: rifles and machine guns, guns, salvoes.
constexpr const char* kNormal[] = {"sn_At_6",  "sn_At_7",    "sn_At_8",         "sn_At_9",
                                   "sn_At_10", "sn_At_Zalp", "sn_At_Zalp_Vzriv"};
constexpr const char* kDesert[] = {"sn_At_11", "sn_At_12", "sn_At_13", "sn_At_Zalp",
                                   "sn_At_Zalp_Vzriv"};
}  // namespace

AmbientList ambient_list(int terrain_class) {
  if (terrain_class == 2) return {kDesert, 5, 20};
  return {kNormal, 7, 17};
}

}  // namespace strategic_map
