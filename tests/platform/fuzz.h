#pragma once
// Random input for the readers of files a player can edit or damage. A reader is one row: a name,
// a few good files to start from, and a function that reads one input and fails the test when an
// invariant breaks (a crash or a hang fails it anyway). Every reader gets the structured cases
// first (numbers at the edges of their ranges, byte-order marks, CR LF, very long lines, cut and
// doubled lines), then mutations of the good files and pure noise, up to fuzz_cases() in all.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Reader {
  std::string name;
  std::vector<std::string> seeds;                // good files of the format
  std::function<void(const std::string&)> read;  // reads one input, checks its invariants
  // Cases of the reader's own, made one at a time (a case can be a large file), run before the
  // shared ones; when fewer cases run than it has, an even sample of them, so that a quick run
  // still reaches the last.
  size_t own_cases = 0;
  std::function<std::string(size_t)> own_case;
  // False: no shared structured cases (each a copy of a seed: too many for seeds of 100 kB).
  bool structured = true;
};

// Cases per reader: STALVORN_FUZZ_CASES when set (the "fuzz" label runs 100,000), else a quick
// sample for the default run (`quick` for a reader whose cases are slow). A reader split into
// shards that run side by side (STALVORN_FUZZ_SHARD=K/N, K from 0) runs its share of them.
int fuzz_cases(int quick = 1500);
struct Shard {
  int index = 0, count = 1;
};
Shard fuzz_shard();

// The structured cases for these seeds, in a fixed order.
std::vector<std::string> structured_cases(const std::vector<std::string>& seeds);

// Runs the reader over `cases` inputs from a fixed seed; returns how many it ran. A shard runs
// every N-th of the reader's own and structured cases, and random ones of its own seed.
int run(const Reader& r, int cases, uint64_t seed = 20261229);

}  // namespace fuzz
