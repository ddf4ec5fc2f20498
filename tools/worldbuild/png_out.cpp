/*
 * Compresses a drawn image to PNG in memory through libpng's simplified API, and separately writes
 * finished bytes to disk.
 */
#include "png_out.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace worldbuild {

bool encode_png(const Image& image, std::vector<uint8_t>& png, std::string& why) {
  // libpng reads height rows of width * 4 bytes unchecked, so a 2x3 image must hold exactly 24.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    why = "bad image size";
    return false;
  }
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width);
  info.height = static_cast<png_uint_32>(image.height);
  info.format = PNG_FORMAT_RGBA;
  // Compressed once, into room for the worst case.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(info);
  png.resize(size);
  const int ok =
      png_image_write_to_memory(&info, png.data(), &size, 0, image.rgba.data(), image.width * 4, nullptr);
  if (!ok) why = info.message;
  png_image_free(&info);
  // The write set `size` to the bytes really used; a failure leaves `png` empty.
  png.resize(ok ? size : 0);
  return ok != 0;
}

bool write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& why) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so the test below catches failed opens, writes and flushes alike.
  out.close();
  if (!out) {
    why = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace worldbuild
