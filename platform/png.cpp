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

namespace stalvorn {
bool write_png_rgba(const char* path, int w, int h, const unsigned char* rgba) {
  return stbi_write_png(path, w, h, 4, rgba, w * 4) != 0;
}
}  // namespace stalvorn
