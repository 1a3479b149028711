/*
 * Reads the tutorial's page table, turning the object names in it into type handles and holding
 * each lesson to the size of the help box. A page with a fault is reported and left out, so the
 * entries that lookups return have passed the checks. The table is read on the first request and
 * kept as it is, even when the file is missing, so the embedded file has to be registered before
 * that.
 */
#include "campaign/tutorial_pages.h"

#include <algorithm>
#include <set>

#include "campaign/later.h"
#include "platform/resources.h"
#include "platform/text_words.h"

namespace campaign {

using stalvorn::whole_int;

namespace {

constexpr const char* kTablePath = "campaign/data/tutorial_pages.txt";
// What the help box holds in Text_Ob_S: ten lines in English, nine in Russian.
constexpr int kMaxLinesEn = 10, kMaxLinesRu = 9;
constexpr int kMaxLineChars = 62;

// Knows only the types listed in later::tutorial::kAll. An object that a page points at or waits
// for must be in that list, or its line is refused.
const stalvorn::LateType* type_named(std::string_view name) {
  for (const stalvorn::LateType* t : later::tutorial::kAll)
    if (name == t->name()) return t;
  return nullptr;
}

// Characters, not bytes: the Russian texts are two bytes a letter.
int chars(std::string_view s) {
  // In UTF-8 every byte of a letter after its first has the top bits 10, so those are passed over:
  // "да" is four bytes and counts as 2.
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Empty when the text fits the help box, else what is wrong with it.
std::string text_fault(std::string_view text, int max_lines) {
  if (text.empty()) return "no text";
  // Nine breaks make ten lines, the most an English text may have; the same text in Russian is one
  // line too long.
  const std::vector<std::string_view> lines = stalvorn::split_at(text, '#');
  if (static_cast<int>(lines.size()) > max_lines)
    return std::to_string(lines.size()) + " lines, the box holds " + std::to_string(max_lines);
  for (std::string_view l : lines)
    if (chars(l) > kMaxLineChars)
      return "a line of " + std::to_string(chars(l)) + " characters, the box holds " +
             std::to_string(kMaxLineChars) + ": \"" + std::string(l) + "\"";
  return {};
}

}  // namespace

// Has to keep in step with tutorial_next_page: a page reached there but absent here has no entry,
// and the overlay draws nothing on it.
std::vector<int> tutorial_page_numbers() {
  std::vector<int> out;
  for (int p = 1; p <= 91; ++p) out.push_back(p);
  for (int p : {100, 101, 102}) out.push_back(p);
  return out;
}

TutorialPageTable read_tutorial_pages(std::string_view text, std::string_view file_name) {
  TutorialPageTable t;
  const std::string file(file_name);
  const std::vector<int> wanted = tutorial_page_numbers();
  std::set<int> seen;
  stalvorn::for_each_data_line(text, [&](int line_no, const std::vector<std::string_view>&,
                                         std::string_view line) {
    const std::string where = file + ":" + std::to_string(line_no) + ": ";
    const std::vector<std::string_view> bars = stalvorn::split_at(line, '|');
    const std::vector<std::string_view> w = stalvorn::split_words(bars[0]);
    TutorialPage p;
    if (w.size() != 3 || bars.size() != 3 || !whole_int(w[0], p.page)) {
      t.problems.push_back(where + "expected page, pointer, guard | Russian text | English text");
      return;
    }
    if (std::find(wanted.begin(), wanted.end(), p.page) == wanted.end()) {
      t.problems.push_back(where + "the tutorial has no page " + std::to_string(p.page));
      return;
    }
    // The page counts as seen before its pointer, guard and texts are checked, so a fault in those
    // is not reported a second time as a missing page.
    if (!seen.insert(p.page).second) {
      t.problems.push_back(where + "page " + std::to_string(p.page) + " twice");
      return;
    }
    bool ok = true;
    // A comma tells a point from an object name. "400,300" fills dx and dy; "x_ZV,300" leaves dx
    // at 0 and takes the x from the zone. A single name becomes the anchor with no offset.
    const std::vector<std::string_view> point = stalvorn::split_at(w[1], ',');
    if (point.size() == 2) {
      p.x_from_zone = point[0] == "x_ZV";
      ok = (p.x_from_zone || whole_int(point[0], p.dx)) && whole_int(point[1], p.dy);
      if (!ok) t.problems.push_back(where + "pointer " + std::string(w[1]) + " is not x,y");
    } else if (!(p.anchor = type_named(w[1]))) {
      t.problems.push_back(where + "no object " + std::string(w[1]) + " to point at");
      ok = false;
    }
    // A lone "-" stands for no guard.
    if (w[2] != "-" && !(p.guard = type_named(w[2]))) {
      t.problems.push_back(where + "no object " + std::string(w[2]) + " to wait for");
      ok = false;
    }
    p.text_ru = std::string(stalvorn::trim_spaces(bars[1]));
    p.text_en = std::string(stalvorn::trim_spaces(bars[2]));
    const struct {
      const std::string* text;
      const char* lang;
      int max_lines;
    } texts[] = {{&p.text_ru, "Russian", kMaxLinesRu}, {&p.text_en, "English", kMaxLinesEn}};
    // Both texts are checked even if the first fails. They are reached through pointers into p, so
    // p may be moved away only after this loop.
    for (auto [text, lang, max_lines] : texts)
      if (const std::string fault = text_fault(*text, max_lines); !fault.empty()) {
        t.problems.push_back(where + lang + " text: " + fault);
        ok = false;
      }
    if (ok) t.pages.push_back(std::move(p));
  });
  for (int page : wanted)
    if (!seen.count(page)) t.problems.push_back(file + ": no page " + std::to_string(page));
  return t;
}

const TutorialPageTable& tutorial_pages() {
  static const TutorialPageTable t = [] {
    const auto text = stalvorn::resource(kTablePath);
    if (!text) return TutorialPageTable{{}, {std::string(kTablePath) + ": missing"}};
    return read_tutorial_pages(*text, kTablePath);
  }();
  return t;
}

const TutorialPage* tutorial_page(int page) {
  // Page numbers are unique in the table, so the first match is the only one.
  for (const TutorialPage& p : tutorial_pages().pages)
    if (p.page == page) return &p;
  return nullptr;
}

}  // namespace campaign
