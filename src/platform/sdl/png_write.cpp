/*
 * Writes a picture's RGBA rows to a PNG file with libpng, once the size and the byte count agree.
 */
#include <png.h>

#include <cstring>

#include "platform/sdl/sdl_platform.h"

namespace game::platform {

bool write_png(const std::filesystem::path& file, std::span<const uint8_t> rgba, int w, int h) {
  if (file.empty() || w <= 0 || h <= 0 || w > 0x7fffffff / 4) return false;
  const uint64_t bytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
  if (rgba.size() != bytes) return false;

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  // The stride is positive, so the first row in `rgba` is the picture's top, unlike decode_png().
  const int ok = png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), w * 4, nullptr);
  png_image_free(&image);
  return ok != 0;
}

}  // namespace game::platform
