#include "app/register.h"

#include <cstdlib>

#include "platform/late.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

struct SubsystemEntry {
  const char* dir;
  void (*add)(stalvorn::Registry&);
};

}  // namespace

#include "app/subsystems.inc"

const std::vector<std::string>& built_subsystems() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const SubsystemEntry& s : kSubsystems) v.emplace_back(s.dir);
    return v;
  }();
  return names;
}

std::vector<std::string> register_subsystems(stalvorn::Registry& r) {
  using namespace stalvorn;
  std::vector<std::string> findings;
  // Every type first, then every room: a room of an earlier subsystem may hold objects of a
  // later one (the battle room holds the battle hub of battle control).
  for (const SubsystemEntry& s : kSubsystems) s.add(r);
  for (const SubsystemEntry& s : kSubsystems) {
    const std::string prefix = std::string(s.dir) + "/rooms/";
    for (const std::string& path : resources_under(prefix)) {
      std::string err = r.add_room_file(*resource(path), path);
      if (!err.empty()) findings.push_back(std::string(s.dir) + ": " + err);
    }
  }
  if (findings.empty()) findings = r.run_checks();
  for (std::string& f : missing_late_names(r, built_subsystems())) findings.push_back(std::move(f));
  return findings;
}

void register_game(stalvorn::Registry& r) {
  const std::vector<std::string> findings = register_subsystems(r);
  if (findings.empty()) return;
  for (const std::string& f : findings) stalvorn::log_line(f);
  stalvorn::log_line("start-up aborted");
  std::abort();
}
