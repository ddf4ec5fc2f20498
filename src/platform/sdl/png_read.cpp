#include "platform/sdl/png_read.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace game::platform {

namespace {

// Deflate inflates one byte into at most 1032, and every pixel takes at
// least one bit of the inflated rows.
constexpr uint64_t kPixelsPerByte = 1032 * 8;

}  // namespace

bool decode_png(std::span<const uint8_t> png, int max_side, std::vector<uint8_t>& rgba, int& w, int& h) {
  if (png.empty() || max_side <= 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
  const auto side = static_cast<png_uint_32>(std::min(max_side, kMaxPictureSide));
  // A header that claims more pixels than the file could hold is refused
  // before the texels are allocated: a few bytes must not cost gigabytes.
  const uint64_t pixels = uint64_t{image.width} * uint64_t{image.height};
  if (image.width == 0 || image.height == 0 || image.width > side || image.height > side ||
      pixels > png.size() * kPixelsPerByte) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  rgba.resize(PNG_IMAGE_SIZE(image));
  // A negative stride puts the bottom row first.
  const bool ok = png_image_finish_read(&image, nullptr, rgba.data(), -w * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace game::platform
