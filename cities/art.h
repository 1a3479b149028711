#pragma once
// The cities' pictures: the six inner-slot pictures by building, the signs a city shows on the
// map, and the plain square the city window dims the map with.
namespace stalvorn {
class Assets;
}

namespace cities::art {

// Inner-slot pictures, drawn at 0.4 on the map (raz_ZD).
inline constexpr const char* kEmptyPlot = "ris_Gorod_Pusto";
inline constexpr const char* kConstructionSite = "ris_Gorod_Stroika";
inline constexpr const char* kHouses[3] = {"ris_Gorod_Dom_1", "ris_Gorod_Dom_2", "ris_Gorod_Dom_3"};
inline constexpr const char* kCapital = "ris_Gorod_Stolica";
inline constexpr const char* kMilitaryBase = "ris_Gorod_Kazarma";
inline constexpr const char* kPlant = "ris_Gorod_Zavod";
inline constexpr const char* kLaboratory = "ris_Gorod_Lab";
inline constexpr const char* kOilPlant = "ris_Gorod_Neft_Zav";
inline constexpr const char* kPower = "ris_Gorod_Elektr";

// Map signs.
inline constexpr const char* kBuildSign = "ris_Znach_Stroika";
inline constexpr const char* kFreePerson = "ris_ZSG_Ludi_R";
inline constexpr const char* kPlus = "ris_ZSG_Pluss";  // frame 1 the plus of more free people
inline constexpr const char* kWorkersWanted = "ris_ZSG_Ludi";
// The selection marker (the missions' ring, drawn tinted), the nation sector under a division in
// a city and the nation badges on it (frame: Nation_Number - 1). A division being formed or
// upgraded shows the army icon of battle_control/button_art.h.
inline constexpr const char* kChooser = "ris_Znachek_Ataki_F";
inline constexpr const char* kNationSector = "ris_sektor_nation";
inline constexpr const char* kNationBadges = "Znachki_Naci";
// A city's box: its own hex and nothing of the six around it.
inline constexpr const char* kCityMask = "msk_Gorod";

// The construction screen.
inline constexpr const char* kCellPlate = "ris_Str_Klet";       // a cell's frame, 180 by 120
inline constexpr const char* kCardPlate = "ris_Str_Kart";       // an offer card's frame, 200 by 190
inline constexpr const char* kNameBar = "ris_Str_Imia";         // the strip a name stands on
inline constexpr const char* kEmptyField = "ris_Str_Pole";      // an empty countryside cell
inline constexpr const char* kIcons = "ris_Str_Ikonki";         // frames by Glyph below
inline constexpr const char* kWorkerButton = "ris_SOV_Knopka";  // frame 0 ADD, 1 REMOVE
inline constexpr const char* kPip = "ris_Str_Rab";              // frame 0 empty, 1 a worker
inline constexpr const char* kCellMask = "msk_Str_Klet";
inline constexpr const char* kCardMask = "msk_Str_Kart";
inline constexpr const char* kButtonMask = "msk_SOV_Knopka";
inline constexpr const char* kBuildSound = "sn_Stroim";
inline constexpr const char* kDemolishSound = "sn_Stroim_D";

enum Glyph {
  kFood = 0,
  kIndustry,
  kArmy,
  kScience,
  kCityBadge,
  kWorkers,
  kOnePerCity,
  kTimer,
  kCountryBadge,
  kCapitalBadge,
  kGlyphCount
};

void register_city_art(stalvorn::Assets& a);

}  // namespace cities::art
