// Filled rectangles on the logical screen, in the current colour or in an
// explicit colour with opacity.  A fill of exactly the 960 x 640 screen also
// covers the side bands of a widened display, and the 2D offset applies.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The rectangle in the current colour, all corners alike, flag 0.
void _fillRect(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t sx, int32_t sy);
// The rectangle in colour 0xAARRGGBB (AA the opacity), additive when
// SHARED_DATA.alpha_mode is 1; the current colour is left alone.  `pri` and
// `buff_mode` are not used.
void fillRectRGB(gameSystem& gs, GameLib& app, int32_t sx, int32_t sy, int32_t szx, int32_t szy, uint32_t col,
                 int32_t pri, int32_t buff_mode);

}  // namespace game
