#pragma once
// Reading the game's line-based data files: the words of a line and whole numbers.
#include <algorithm>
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

// The text without the spaces and tabs around it (and a stray carriage return at its end).
inline std::string_view trim_spaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The parts of a text between its separators, as they stand (an empty text is one empty part).
inline std::vector<std::string_view> split_at(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t a = 0;
  while (true) {
    const size_t b = s.find(sep, a);
    out.push_back(s.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
    if (b == std::string_view::npos) break;
    a = b + 1;
  }
  return out;
}

// Every line of a data file that holds words and is not a comment (its first word starting with
// '#'): fn(line number counted from 1, its words, the whole line).
template <class F>
void for_each_data_line(std::string_view text, F&& fn) {
  int line_no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    const std::vector<std::string_view> words = split_words(line);
    if (words.empty() || words[0][0] == '#') continue;
    fn(line_no, words, line);
  }
}

// A whole number that is all of the text and fits an int.
inline bool whole_int(std::string_view s, int& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

}  // namespace stalvorn
