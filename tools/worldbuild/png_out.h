// Saving drawn pictures as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures.h"

namespace worldbuild {

// An 8-bit RGBA PNG of the image; false with the reason in `why`.
bool encode_png(const Image& image, std::vector<uint8_t>& png, std::string& why);

bool write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace worldbuild
