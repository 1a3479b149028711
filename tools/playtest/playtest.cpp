// playtest [--seed N] [--data DIR] [--out DIR] SCRIPT
// Runs a script of taps, keys and frames against the real game headless; see tools/README.md.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/harness.h"
#include "tests/script.h"

using namespace stalvorn;

// Exit status 2 means the run never started (no script, an unreadable one, or a game that failed
// to set up), 1 that a script line failed, 0 that none did.
int main(int argc, char** argv) {
  HarnessOptions opt;
  std::string script, out_dir = ".";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option needs a value after it; as the last argument it falls through to the final else
    // and is taken as the script's name.
    if (a == "--seed" && i + 1 < argc)
      opt.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--data" && i + 1 < argc)
      opt.data_dir = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out_dir = argv[++i];
    else if (a == "--ads-ready")
      opt.ads_ready = true;
    else
      script = a;
  }
  if (script.empty()) {
    std::fprintf(stderr,
                 "usage: playtest [--seed N] [--data DIR] [--out DIR] [--ads-ready] SCRIPT\n");
    return 2;
  }
  std::error_code ec;
  std::ifstream in;
  // Opening a directory can succeed on some systems, so only a regular file is opened; with ec a
  // missing path gives false instead of throwing.
  if (std::filesystem::is_regular_file(script, ec)) in.open(script);
  if (!in.is_open() || !in) {
    std::fprintf(stderr, "playtest: cannot read %s (not a readable file)\n", script.c_str());
    return 2;
  }
  Harness h(opt);
  if (!h.game().ok()) {
    std::fprintf(stderr, "playtest: %s\n", h.game().error().c_str());
    return 2;
  }
  const ScriptResult r = run_script(h, in, [&](const std::string& name) {
    // With --out shots, a.png goes to shots/a.png, while /tmp/a.png stays as it is.
    const std::string path = name[0] == '/' ? name : out_dir + "/" + name;
    if (!h.shot(path)) {
      std::fprintf(stderr, "playtest: cannot write %s\n", path.c_str());
      return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
  });
  if (r.failed_line) {
    std::fprintf(stderr, "playtest: line %d: %s\n", r.failed_line, r.error.c_str());
    return 1;
  }
  return 0;
}
