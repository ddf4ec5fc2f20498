/*
 * Decodes a PNG file into tightly packed RGBA rows through libpng's simplified API.
 */
#include "support/picture.h"

#include <png.h>

namespace test {

bool load_png(const std::filesystem::path& p, Picture& pic) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, p.c_str())) return false;
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on it: four bytes a pixel.
  img.format = PNG_FORMAT_RGBA;
  pic.w = static_cast<int>(img.width);
  pic.h = static_cast<int>(img.height);
  pic.rgba.resize(PNG_IMAGE_SIZE(img));
  bool ok = png_image_finish_read(&img, nullptr, pic.rgba.data(), 0, nullptr) != 0;
  png_image_free(&img);
  return ok;
}

}  // namespace test
