// Decoding the game's pictures: PNG bytes to RGBA texels with libpng.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace game::platform {

// Decodes PNG bytes into 8-bit RGBA rows, the bottom row first (as a
// texture's v counts from the bottom).  False, with `rgba` unspecified, for
// bytes that are no picture, a picture that does not decode to its end, one
// wider or taller than `max_side` or kMaxPictureSide, or one that claims
// more pixels than its compressed rows could hold.
bool decode_png(std::span<const uint8_t> png, int max_side, std::vector<uint8_t>& rgba, int& w, int& h);

}  // namespace game::platform
