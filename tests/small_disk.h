#pragma once
// A file system of a megabyte for the game's data directory, to fill up: the writes made on it
// fail as on a full disk. It needs the right to mount (root); without it, mounted() is false and
// the test skips.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/scratch_dir.h"

namespace stalvorn {

class SmallDisk {
 public:
  SmallDisk() {
    mounted_ = !path().empty() && ::mount("tmpfs", path().c_str(), "tmpfs", 0, "size=1m") == 0;
  }
  // Unmounted before the directory goes.
  ~SmallDisk() {
    if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& path() const { return dir_.path(); }
  // Takes every free byte.
  void fill() const {
    const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
  }
  void free() const { ::unlink(filler().c_str()); }

 private:
  std::string filler() const { return path() + "/filler"; }
  ScratchDir dir_{"disk"};
  bool mounted_ = false;
};

}  // namespace stalvorn
