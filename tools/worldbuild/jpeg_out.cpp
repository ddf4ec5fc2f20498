#include "jpeg_out.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace worldbuild {

namespace {

// libjpeg's default error handler ends the program; ours jumps back into
// compress() with libjpeg's reason.
struct ErrorJump {
  jpeg_error_mgr mgr;
  std::jmp_buf back;
};

[[noreturn]] void jump_back(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

// Everything that may jump back, with no object of ours that would need
// destroying on the way.
bool compress(jpeg_compress_struct& info, ErrorJump& err, const Image& image, const JpegLook& look,
              unsigned char** mem, unsigned long* size) {
  if (setjmp(err.back)) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, mem, size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  if (look.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  jpeg_set_quality(&info, look.quality, TRUE);
  if (look.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t row = static_cast<size_t>(image.width) * 4;
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the rows, but takes them as writable.
    JSAMPROW at = const_cast<uint8_t*>(image.rgba.data() + row * info.next_scanline);
    jpeg_write_scanlines(&info, &at, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

bool encode_jpeg(const Image& image, const JpegLook& look, std::vector<uint8_t>& jpeg, std::string& why) {
  if (image.width <= 0 || image.height <= 0 || image.width > JPEG_MAX_DIMENSION ||
      image.height > JPEG_MAX_DIMENSION ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    why = "bad image size";
    return false;
  }
  if (look.quality < 1 || look.quality > 100) {
    why = "JPEG quality outside 1-100";
    return false;
  }
  jpeg_compress_struct info;
  std::memset(&info, 0, sizeof info);  // destroying it is safe even before it is made
  ErrorJump err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jump_back;
  unsigned char* mem = nullptr;  // libjpeg's, grown as it writes
  unsigned long size = 0;
  const bool ok = compress(info, err, image, look, &mem, &size);
  if (ok) {
    jpeg.assign(mem, mem + size);
  } else {
    char text[JMSG_LENGTH_MAX] = {};
    err.mgr.format_message(reinterpret_cast<j_common_ptr>(&info), text);
    why = text;
  }
  jpeg_destroy_compress(&info);
  std::free(mem);
  return ok;
}

}  // namespace worldbuild
