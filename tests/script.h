#pragma once
// The screen scripts' lines (see tools/README.md): playtest runs them, and tests that look at the
// screens a script reaches run the same scripts.
#include <functional>
#include <istream>
#include <string>

#include "tests/harness.h"

namespace stalvorn {

struct ScriptResult {
  int failed_line = 0;  // 0: every line ran and held
  std::string error;
};

// Runs the script's lines on h. A `shot NAME` line is handed to `shot`, which takes its frame
// (playtest writes it to a file) and returns false when it cannot; `print` lines go to stdout.
ScriptResult run_script(Harness& h, std::istream& in,
                        const std::function<bool(const std::string& name)>& shot);

}  // namespace stalvorn
