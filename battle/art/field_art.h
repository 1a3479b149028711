#pragma once
// The pictures of the battle field, painted at start-up: ground strips, decoration backgrounds,
// buildings, fog, landing-zone marker, unit-card paper, name banner, and the field's sounds.
#include <string>
#include <string_view>

namespace battle::art {

void register_field_art();

// The ground background of a Ground_Texture_Index (0 grass, 1 grass with water, 2 meadow, 3 mud,
// 4 asphalt, 6 water, 7 mountains, 9 sand), or a decoration background 11..19. An index without
// a picture shows grass: a saved or handed-over number never leaves a hole in the field.
int ground_background(int index);
bool has_ground_background(int index);

// Pictures of buildings and woods (Building_Picture), by their name in the decoration tables.
inline constexpr std::string_view kForest = "ris_ZD_Less";
inline constexpr std::string_view kCityA = "ris_ZD_Gorod_A";
inline constexpr std::string_view kCityB = "ris_ZD_Gorod_B";
inline constexpr std::string_view kCityC = "ris_ZD_Gorod_C";
inline constexpr std::string_view kLaboratory = "ris_ZD_Nauch_Lab";
inline constexpr std::string_view kFactory = "ris_ZD_Zavod";
inline constexpr std::string_view kFactory2 = "ris_ZD_NZavod";
inline constexpr std::string_view kOilWorks = "ris_ZD_Neft";
inline constexpr std::string_view kCapital = "ris_ZD_Stolic";
// Extra buildings 1..7.
std::string extra_building(int n);

inline constexpr int kHexWidth = 210;   // a hex is 210 px across
inline constexpr int kHexHeight = 187;  // and rows stand 140 px apart

}  // namespace battle::art
