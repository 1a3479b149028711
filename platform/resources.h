#pragma once
// Data files compiled into the binary, looked up by their path below the source root.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stalvorn {

void add_resource(std::string_view path, std::string_view data);
std::optional<std::string_view> resource(std::string_view path);
// Every resource path that starts with prefix, sorted.
std::vector<std::string> resources_under(std::string_view prefix);

}  // namespace stalvorn
