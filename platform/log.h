#pragma once
#include <string>
#include <vector>

namespace stalvorn {

// One line to stderr; tests can read the lines back to check that a fault was reported.
void log_line(const std::string& line);
const std::vector<std::string>& logged_lines();
void clear_log();

}  // namespace stalvorn
