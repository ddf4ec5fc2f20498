// RGBA pictures for the tests that look at pixels: a PNG file read whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace test {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // rows from the top
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// False when the file is missing or no PNG.
bool load_png(const std::filesystem::path& p, Picture& pic);

}  // namespace test
