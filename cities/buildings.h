#pragma once
// The building table: the fifteen Building_Type codes with both names, the slot class whose cells
// offer them, price, build time, workers, the offer rule and the texts of their offer cards; and
// the rule that picks the cards a selected construction cell shows.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cities {

inline constexpr int kBuildingTypes = 15;  // codes 0 (empty) to 14
inline constexpr int kMaxWorkers = 5;      // the most workers one slot takes
inline constexpr int kOfferPlaces = 5;     // the offer row's positions

enum SlotClass { kBothClasses = 0, kInner = 1, kCountryside = 2, kNoClass = -1 };
enum class Offer { Never, Empty, OnePerCity, Capital, Upgrade };
enum class Icon { Food, Industry, Army, Science, Cap, Workers, OnePerCity, None };

struct CardIcon {
  Icon kind = Icon::None;
  std::string text;
};

struct Building {
  int code = 0;
  std::string name_ru, name_en;
  int slot_class = kNoClass;
  std::string card;  // the offer card's type, empty for none
  int price = 0, turns = 0;
  bool workers = false;
  Offer offer = Offer::Never;
  int upgrade_of = 0;  // for Offer::Upgrade: the type it replaces
  int place = 0;       // 1 to 5 in the offer row, 0 when never offered
  std::vector<CardIcon> icons;
  CardIcon badge;
};

// The table, read once and indexed by code; a table with problems holds what it could read.
const std::vector<Building>& buildings();
// The row of a code; the empty row for a code outside 0 to 14.
const Building& building(int code);
// Problems of the table (unreadable lines, codes missing or repeated, rules that do not fit the
// game); empty when sound. Start-up stops on any.
std::vector<std::string> check_buildings();
// The same for a table given as text.
std::vector<std::string> check_buildings(std::string_view text);

bool takes_workers(int code);

// What the offer row shows for a selected cell: the card type's code at each of the five places,
// 0 where nothing stands. slot_types holds every slot's built type and type under construction
// (the one-per-city test reads both). No card at all while the city builds anything.
struct OfferQuery {
  int cell_class = kInner;
  int built = 0;  // the cell's built type (0 an empty cell)
  std::vector<int> slot_types;
  bool city_building = false;   // some slot of the city is under construction
  bool capital_bought = false;  // Stolic_Ig_1
  int owner = 1;                // the open city's owner
};
std::array<int, kOfferPlaces> offers(const OfferQuery& q);

}  // namespace cities
