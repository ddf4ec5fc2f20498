// Warping the controlled character, and the closing and opening transitions
// that hide a warp.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Warps the controlled character to cell (chipx, chipy) facing `muki`.
// While a closing transition hides the screen for a warp (efe_wait_pha 1)
// the target is only kept; the transition's end performs it.
void chara_worp(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki);

// The warp itself.  Nothing moves yet: the field has no characters for it
// to move.
void chara_worp_now(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki);

// Puts field character `num` at (chipx, chipy) in units facing `muki` at
// once: position, target and previous position.  The camera jumps there at
// its next scroll step, and for the controlled member the views follow (the
// partner's view first while there are two).  Nothing for a slot outside
// the field characters.
void gctrl_chara_worp(gameSystem& gs, GameLib& app, int32_t num, int32_t chipx, int32_t chipy, int32_t muki);

// `pha` 1: closes the screen onto the player (kind 12) before a warp; `pha`
// 3: opens it again from the player (kind 11).  Other values do nothing.
void efe_wait_set(gameSystem& gs, GameLib& app, int32_t pha);

// Removes the warp character that the last warp was taken through (slots
// 1-114; never the player).
void worp_chr_clr(gameSystem& gs, GameLib& app);

}  // namespace game
