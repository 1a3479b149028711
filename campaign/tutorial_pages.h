#pragma once
// The Tutorial_Page_Table: for each page of the global-map tutorial, where its pointer goes,
// what must exist for it to show, and its lesson in both languages; read from
// campaign/data/tutorial_pages.txt and checked on load.
#include <string>
#include <string_view>
#include <vector>

#include "platform/late.h"

namespace campaign {

struct TutorialPage {
  int page = 0;                                // Tutorial_Page
  const stalvorn::LateType* anchor = nullptr;  // none: the target is (dx, dy) itself
  int dx = 0, dy = 0;
  bool x_from_zone = false;                   // the target x is the lit landing zone's x_ZV
  const stalvorn::LateType* guard = nullptr;  // none: shown on every screen
  std::string text_ru, text_en;               // "#" breaks a line
};

struct TutorialPageTable {
  std::vector<TutorialPage> pages;  // the file's order
  std::vector<std::string> problems;
};

// The pages the tutorial can stand on, each with exactly one entry.
std::vector<int> tutorial_page_numbers();

// Reads a table text; every fault is a problem naming the file and line.
TutorialPageTable read_tutorial_pages(std::string_view text, std::string_view file_name);
// The game's table, read once from the embedded data file.
const TutorialPageTable& tutorial_pages();
// The entry of a page; nullptr for a page without one (200, or any number not in the table).
const TutorialPage* tutorial_page(int page);

}  // namespace campaign
