// The logical screen the game draws on and takes touches in, whatever the
// window or display: the platform scales it with black borders.
#pragma once

#include <cstdint>

namespace game::screen {

inline constexpr int32_t kWidth = 960;
inline constexpr int32_t kHeight = 640;
inline constexpr int32_t kCentreX = kWidth / 2;
inline constexpr int32_t kCentreY = kHeight / 2;

}  // namespace game::screen
