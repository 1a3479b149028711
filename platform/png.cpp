// The PNG writer is a single-header library; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace stalvorn {
// Encoded in memory and written here, so that a full disk or a failed close is reported (and the
// partial file removed) instead of leaving an empty picture behind a success.
bool write_png_rgba(const char* path, int w, int h, const unsigned char* rgba) {
  int len = 0;
  unsigned char* png = stbi_write_png_to_mem(rgba, w * 4, w, h, 4, &len);
  if (!png) {
    log_line(std::string("cannot write ") + path + ": the picture cannot be encoded");
    return false;
  }
  std::FILE* f = std::fopen(path, "wb");
  int err = errno;
  bool ok = f != nullptr;
  if (f) {
    ok = std::fwrite(png, 1, static_cast<size_t>(len), f) == static_cast<size_t>(len) &&
         std::fflush(f) == 0;
    if (!ok) err = errno;
    if (std::fclose(f) != 0 && ok) ok = false, err = errno;
    // Only a file of our own making is removed, never a device the path may name.
    struct stat st {};
    if (!ok && ::stat(path, &st) == 0 && S_ISREG(st.st_mode)) std::remove(path);
  }
  std::free(png);
  if (!ok) log_line(std::string("cannot write ") + path + ": " + std::strerror(err));
  return ok;
}
}  // namespace stalvorn
