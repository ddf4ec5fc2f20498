// Warping the controlled character, and the closing and opening transitions
// that hide a warp.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Warps the controlled character to (chipx, chipy) units facing `muki`,
// and asks for the quick save outside a map change.  While a closing
// transition hides the screen for a warp (efe_wait_pha 1) the target is
// only kept; the transition's end performs it.
void chara_worp(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki);

// The warp itself: the controlled member is placed and the touch target
// forgotten.
void chara_worp_now(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki);

// Puts field character `num` at (chipx, chipy) in units facing `muki` at
// once (position and target), with what a warp resets: the camera jumps
// there at its next scroll step, the forced keys and balloons go, the
// members' entry places are recorded while an entry is marked (members
// apart go to their own entry places instead), the carried object comes
// along, the field monsters start over and, for the controlled member, the
// views follow (the partner's view first while there are two).  Nothing
// for a slot outside the field characters.
void gctrl_chara_worp(gameSystem& gs, GameLib& app, int32_t num, int32_t chipx, int32_t chipy, int32_t muki);

// `pha` 1: closes the screen onto the player (kind 12) before a warp; `pha`
// 3: opens it again from the player (kind 11); both centred on the player's
// first cell in the view that shows him.  Other values do nothing.
void efe_wait_set(gameSystem& gs, GameLib& app, int32_t pha);
// The closing before a warp has ended (efe_wait_pha 2): the kept warp is
// made, then, unless a scene ends, the screen opens again on the player.
void efe_wait_closed(gameSystem& gs, GameLib& app);

// Character `num` has fallen into a hole: it goes back where it was made,
// or, for a field member, loses a twentieth of its field hit points (never
// the last) and is warped back to the place where it entered (the partner
// too while it copies the moves); the partner is placed at its own entry
// place.
void worp_pos_para_set(gameSystem& gs, GameLib& app, int32_t num);

// Removes the warp character that the last warp was taken through (slots
// 1-114; never the player).
void worp_chr_clr(gameSystem& gs, GameLib& app);

}  // namespace game
