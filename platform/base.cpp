/*
 * Keeps two process-wide stores, resource data by path and logged lines, each built on first use
 * so that calls during static initialisation find it ready.
 */
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/log.h"
#include "platform/resources.h"

namespace stalvorn {

namespace {
std::map<std::string, std::string_view, std::less<>>& table() {
  static std::map<std::string, std::string_view, std::less<>> t;
  return t;
}
std::vector<std::string>& lines() {
  static std::vector<std::string> l;
  return l;
}
// Lines come from the threads that make pictures and write files too.
std::mutex& lines_mutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void add_resource(std::string_view path, std::string_view data) {
  // Only the path is copied: the data's bytes must outlive the table, and a repeated path takes
  // the later data.
  table()[std::string(path)] = data;
}

std::optional<std::string_view> resource(std::string_view path) {
  auto it = table().find(path);
  if (it == table().end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> resources_under(std::string_view prefix) {
  std::vector<std::string> out;
  // A key shorter than the prefix doesn't match: "art/" finds "art/a" but not "art". Results come
  // sorted by path.
  for (auto& [k, v] : table())
    if (k.compare(0, prefix.size(), prefix) == 0) out.push_back(k);
  return out;
}

void log_line(const std::string& line) {
  std::lock_guard<std::mutex> lock(lines_mutex());
  std::fprintf(stderr, "stalvorn: %s\n", line.c_str());
  // Past 10000 lines, stderr still gets each line but none is kept until clear_log.
  if (lines().size() < 10000) lines().push_back(line);
}
const std::vector<std::string>& logged_lines() { return lines(); }
void clear_log() {
  std::lock_guard<std::mutex> lock(lines_mutex());
  lines().clear();
}

}  // namespace stalvorn
