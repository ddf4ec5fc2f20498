// Saving drawn pictures as JPEG, the form modelling programs often give a
// model's painted texture in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pictures.h"

namespace worldbuild {

struct JpegLook {
  int quality = 90;          // 1-100
  bool progressive = false;  // in several scans, coarse first
  bool grey = false;         // one grey channel
};

// A JPEG of the image, its rows from the top and its alpha dropped; false
// with the reason in `why`.
bool encode_jpeg(const Image& image, const JpegLook& look, std::vector<uint8_t>& jpeg, std::string& why);

}  // namespace worldbuild
