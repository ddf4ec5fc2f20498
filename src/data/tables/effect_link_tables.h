// Constant tables of the effect lists: the effects that set in one after
// another under one effect number, and the effects that show at a row, a
// column, a grid cell or a fixed point of the battlefield instead of on
// their target.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kAniLinkFirst = 360;  // effect numbers 360-401 are lists
inline constexpr int kAniLinkCount = 42;
inline constexpr int kAniLinkValues = 7;  // up to three pairs and the end mark

// List n - 360: pairs (effect, delay in hundredths of a second after the
// list's start) up to -1.  A negative effect shows once in an action.
extern const std::array<std::array<int16_t, kAniLinkValues>, kAniLinkCount> ani_link_dat_tbl;

inline constexpr int kEfePosMovCount = 39;
// Pairs (effect number, position mode): 0 the target's row, 1 its column,
// 2 the battlefield's centre, 3 the chosen area shifted, 4 the chosen area,
// 5 the centre of the target's side.
extern const std::array<std::array<int16_t, 2>, kEfePosMovCount> efe_pos_mov_tbl;

}  // namespace game
