// Constant tables of the menus and settings.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// The on-screen control pictures, (width, height) pairs: the touch button,
// its pushed form and the five pad pictures.
inline constexpr std::array<int32_t, 14> image_file_size{114, 114, 114, 114, 256, 256, 256,
                                                         256, 256, 256, 256, 256, 256, 256};

}  // namespace game
