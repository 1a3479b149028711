#pragma once
// Reading the game's line-based data files: the words of a line and whole numbers.
#include <charconv>
#include <string_view>
#include <vector>

namespace stalvorn {

// The words of a line, split at spaces, tabs and a stray carriage return.
inline std::vector<std::string_view> split_words(std::string_view s) {
  auto gap = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && gap(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && !gap(s[j])) ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// A whole number that is all of the text and fits an int.
inline bool whole_int(std::string_view s, int& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

}  // namespace stalvorn
