#include "platform/jpeg_read.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "platform/platform.h"

namespace game::platform {

namespace {

// A progressive file may add scans without end; encoders write a dozen.
constexpr int kMaxScans = 100;
// libjpeg's own working memory: a progressive picture keeps all its
// coefficients until the last scan, a few bytes a texel.
constexpr long kMaxWorkingBytes = 192L << 20;

// libjpeg's default error handler ends the program.  Ours jumps back into
// read(), which then fails; so does a warning, which libjpeg gives for
// damaged data it would otherwise fill with grey.
struct ErrorJump {
  jpeg_error_mgr mgr;
  std::jmp_buf back;
};

[[noreturn]] void jump_back(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void on_message(j_common_ptr info, int level) {
  if (level < 0) jump_back(info);
}

void say_nothing(j_common_ptr) {}

void limit_scans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) jump_back(info);
}

// Everything that may jump back, with no object of ours that would need
// destroying on the way: the caller destroys `info` whatever happens.
bool read(jpeg_decompress_struct& info, ErrorJump& err, jpeg_progress_mgr& progress,
          std::span<const uint8_t> jpeg, JDIMENSION side, std::vector<uint8_t>& rgba, int& w, int& h) {
  if (setjmp(err.back)) return false;
  jpeg_create_decompress(&info);  // clears all but the error handler
  info.mem->max_memory_to_use = kMaxWorkingBytes;
  info.progress = &progress;
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // The size is known before a texel is allocated.
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > side ||
      info.image_height > side) {
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) return false;
  const size_t row = size_t{info.output_width} * 4;
  rgba.resize(row * info.output_height);
  while (info.output_scanline < info.output_height) {
    // The file's rows run from the top, a texture's from the bottom.
    JSAMPROW at = rgba.data() + row * (info.output_height - 1 - info.output_scanline);
    jpeg_read_scanlines(&info, &at, 1);
  }
  jpeg_finish_decompress(&info);
  w = static_cast<int>(info.output_width);
  h = static_cast<int>(info.output_height);
  return true;
}

}  // namespace

bool is_jpeg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool decode_jpeg(std::span<const uint8_t> jpeg, int max_side, std::vector<uint8_t>& rgba, int& w, int& h) {
  if (!is_jpeg(jpeg) || max_side <= 0) return false;
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);  // destroying it is safe even before it is made
  ErrorJump err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jump_back;
  err.mgr.emit_message = on_message;
  err.mgr.output_message = say_nothing;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = limit_scans;
  const bool ok = read(info, err, progress, jpeg,
                       static_cast<JDIMENSION>(std::min(max_side, kMaxPictureSide)), rgba, w, h);
  jpeg_destroy_decompress(&info);
  return ok;
}

}  // namespace game::platform
