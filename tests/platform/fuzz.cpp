/*
 * Feeds a reader with its own cases, then structured damage done to good seed texts, then random
 * mutations of those seeds, until the wanted number of cases is reached or the current gtest test
 * has failed. The environment can raise the number of cases and split them among shards. The first
 * two stages are fixed lists, and each shard takes the indexes that equal its own index modulo the
 * shard count, so those lists must come out the same in each process. The random stage instead
 * gives each shard its own generator seed.
 */
#include "tests/platform/fuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace fuzz {

namespace {

// Numbers at and just past the edges of every range the readers hold them in.
const char* const kEdgeNumbers[] = {"0",
                                    "-0",
                                    "1",
                                    "-1",
                                    "2147483647",
                                    "2147483648",
                                    "-2147483648",
                                    "-2147483649",
                                    "2000000000",
                                    "2000000001",
                                    "4294967295",
                                    "4294967297",
                                    "3e9",
                                    "-3e9",
                                    "1e308",
                                    "1e309",
                                    "-1e309",
                                    "4.9e-324",
                                    "nan",
                                    "-nan",
                                    "inf",
                                    "-inf",
                                    "0x10",
                                    "1.5",
                                    "0.5",
                                    "1e-7",
                                    "9007199254740993",
                                    "99999999999999999999",
                                    "+1",
                                    "01",
                                    "",
                                    "-",
                                    "."};

// The loop runs while i <= size, so "" gives one empty line and "a\n" gives "a" and "". That keeps
// the final newline: join_lines on the untouched result gives back the same text.
std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find('\n', i);
    if (j == std::string::npos) j = s.size();
    out.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

// Every run of digits (with its sign, point and exponent) in the text, as (start, length).
std::vector<std::pair<size_t, size_t>> number_spans(const std::string& s) {
  // A span cannot start right after a letter, digit or underscore, so the 2 in "rm_2" is left
  // alone. A minus inside a span does not end it, so "3-4" is one span, while a plus does: "1e+5"
  // gives "1e" and "5".
  std::vector<std::pair<size_t, size_t>> out;
  auto part = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-'; };
  for (size_t i = 0; i < s.size();) {
    bool starts = (s[i] >= '0' && s[i] <= '9') ||
                  (s[i] == '-' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9');
    if (!starts ||
        (i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < s.size() && part(s[j])) ++j;
    out.emplace_back(i, j - i);
    i = j;
  }
  return out;
}

}  // namespace

Shard fuzz_shard() {
  Shard s;
  const char* env = std::getenv("STALVORN_FUZZ_SHARD");
  // Wants "index/count" with the index counted from 0, so "0/4" to "3/4" are valid. An unset or
  // malformed value, or one out of range, gives the default Shard.
  if (!env || std::sscanf(env, "%d/%d", &s.index, &s.count) != 2 || s.count < 1 || s.index < 0 ||
      s.index >= s.count)
    return {};
  return s;
}

int fuzz_cases(int quick) {
  const char* env = std::getenv("STALVORN_FUZZ_CASES");
  int n = env ? std::atoi(env) : 0;
  // Unset, zero or non-numeric text all fall back to quick, which each shard then runs whole, not
  // divided.
  if (n <= 0) return quick;
  const Shard s = fuzz_shard();
  // The first n % count shards take one case more, so the shares add up to n: 10 cases over 4
  // shards give 3, 3, 2, 2.
  return n / s.count + (s.index < n % s.count ? 1 : 0);
}

std::vector<std::string> structured_cases(const std::vector<std::string>& seeds) {
  std::vector<std::string> out = {"",
                                  "\n",
                                  "\r\n",
                                  "\xEF\xBB\xBF",
                                  std::string(1, '\0'),
                                  std::string(1 << 20, '9'),
                                  std::string(1 << 20, '\n')};
  for (const std::string& seed : seeds) {
    out.push_back(seed);
    out.push_back("\xEF\xBB\xBF" + seed);
    std::string crlf, cr;
    for (char c : seed) {
      crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
      cr += c == '\n' ? '\r' : c;
    }
    out.push_back(crlf);
    out.push_back("\xEF\xBB\xBF" + crlf);
    out.push_back(cr);
    // Each number in turn at every edge value; for long files a sample of the numbers.
    const auto spans = number_spans(seed);
    // Up to 79 numbers the stride is 1 and each is tried; 100 numbers give stride 2, so 50 are
    // tried.
    const size_t stride = std::max<size_t>(1, spans.size() / 40);
    for (size_t k = 0; k < spans.size(); k += stride)
      for (const char* edge : kEdgeNumbers) {
        std::string s = seed;
        // The empty edge value removes the number altogether.
        s.replace(spans[k].first, spans[k].second, edge);
        out.push_back(std::move(s));
      }
    // Cut after every line, a line doubled, a line dropped, a very long line inserted.
    auto lines = split_lines(seed);
    const size_t lstride = std::max<size_t>(1, lines.size() / 40);
    for (size_t k = 0; k < lines.size(); k += lstride) {
      std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(k));
      out.push_back(join_lines(cut));
      auto doubled = lines, dropped = lines, longer = lines;
      doubled.insert(doubled.begin() + static_cast<long>(k), lines[k]);
      dropped.erase(dropped.begin() + static_cast<long>(k));
      // Repeating the line's last character turns a line that ends in a digit into one with an
      // enormous number.
      longer[k] += std::string(200000, lines[k].empty() ? 'x' : lines[k].back());
      out.push_back(join_lines(doubled));
      out.push_back(join_lines(dropped));
      out.push_back(join_lines(longer));
    }
    out.push_back(seed + seed);
    out.push_back(seed.substr(0, seed.size() / 2));
  }
  return out;
}

int run(const Reader& r, int cases, uint64_t seed) {
  const Shard shard = fuzz_shard();
  const auto mine = [&](size_t k) { return static_cast<int>(k % shard.count) == shard.index; };
  std::mt19937_64 gen(seed + static_cast<uint64_t>(shard.index));
  // Gives an index below n, or 0 for n = 0, which avoids a modulo by zero.
  auto pick = [&](size_t n) { return n ? static_cast<size_t>(gen() % n) : 0; };
  int done = 0;
  if (r.own_cases > 0 && r.own_case) {
    // This shard's own cases: every N-th.
    const size_t count = static_cast<size_t>(shard.count);
    // Counts the indexes below own_cases that belong to this shard: with 10 cases and 4 shards,
    // shard 1 has 1, 5 and 9, so 3, and shard 3 has 3 and 7, so 2.
    const size_t own = (r.own_cases + count - 1 - static_cast<size_t>(shard.index)) / count;
    // Own cases take at most nine tenths of the budget, leaving room for the later stages. The
    // division comes first, so 25 cases allow 18 and fewer than 10 allow none.
    const size_t take = std::min(own, static_cast<size_t>(std::max(cases, 0)) / 10 * 9);
    for (size_t k = 0; k < take && !::testing::Test::HasFatalFailure(); ++k) {
      // When not all fit, the picks are spread over the whole range: 9 out of 100 gives 0, 11, 22
      // and so on up to 88, before mapping to this shard's indexes.
      const size_t at =
          (take == own ? k : k * own / take) * count + static_cast<size_t>(shard.index);
      SCOPED_TRACE(r.name + " own case " + std::to_string(at));
      r.read(r.own_case(at));
      ++done;
    }
  }
  const auto structured = r.structured ? structured_cases(r.seeds) : std::vector<std::string>{};
  for (size_t k = 0; k < structured.size(); ++k) {
    if (done >= cases || ::testing::Test::HasFatalFailure()) break;
    if (!mine(k)) continue;
    SCOPED_TRACE(r.name + " structured case " + std::to_string(k));
    r.read(structured[k]);
    ++done;
  }
  const size_t edges = sizeof kEdgeNumbers / sizeof *kEdgeNumbers;
  // Stops at any failure, also a non-fatal one, where the loops above stop only at a fatal one.
  while (done < cases && !::testing::Test::HasFailure()) {
    std::string s;
    const int kind = static_cast<int>(gen() % 8);
    if (kind == 0 || r.seeds.empty()) {  // noise
      s.resize(pick(400));
      for (char& c : s) c = static_cast<char>(gen());
    } else {
      s = r.seeds[pick(r.seeds.size())];
      // One kind in eight gets up to 40 edits, the rest 1 to 4, so most inputs stay close to a
      // good file.
      const int edits = 1 + static_cast<int>(pick(kind == 1 ? 40 : 4));
      for (int e = 0; e < edits; ++e) {
        // The position may equal the size, which insert and erase both accept; one further would
        // throw.
        const size_t at = pick(s.size() + 1);
        switch (gen() % 6) {
          case 0:  // a byte changed
            if (!s.empty()) s[pick(s.size())] = static_cast<char>(gen());
            break;
          case 1:
            s.insert(at, 1, static_cast<char>(gen()));
            break;
          case 2:
            s.erase(at, 1 + pick(8));
            break;
          case 3:
            s.insert(at, kEdgeNumbers[pick(edges)]);
            break;
          case 4: {  // a number replaced by an edge value
            auto spans = number_spans(s);
            if (!spans.empty()) {
              auto sp = spans[pick(spans.size())];
              s.replace(sp.first, sp.second, kEdgeNumbers[pick(edges)]);
            }
            break;
          }
          default: {  // a piece of another good file spliced in
            const std::string& other = r.seeds[pick(r.seeds.size())];
            const size_t from = pick(other.size());
            s.insert(at, other.substr(from, pick(200)));
          }
        }
      }
    }
    SCOPED_TRACE(r.name + " random case " + std::to_string(done));
    r.read(s);
    ++done;
  }
  return done;
}

}  // namespace fuzz
