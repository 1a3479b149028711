#pragma once
// Families of the field's pictures, each registered by its own file.
#include <string>

#include "platform/assets.h"

namespace battle::art {

std::string ground_background_name(int index);  // "fon_ZB_<index>"
inline constexpr int kLastGroundBackground = 19;
void register_ground_art(stalvorn::Assets& a);
void register_building_art(stalvorn::Assets& a);

}  // namespace battle::art
