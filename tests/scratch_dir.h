#pragma once
// A directory of the test's own under the system's temporary directory, removed with all it holds
// when the test is done. path() is empty if none could be made.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace stalvorn {

class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / ("stalvorn-" + tag + "-XXXXXX")).string();
    if (char* d = mkdtemp(tmpl.data())) path_ = d;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace stalvorn
