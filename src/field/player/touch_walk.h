// Walking to a tapped cell: the direction keys a tap stands for, and the
// player's alignment to his step length before a move.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Takes a tap of the field as the touch target (the tapped cell's corner
// and what is there: -1 a passable cell, 9999 one the player cannot enter,
// 1000 + w warp w, else a character's slot) and, while no direction key is
// newly pressed (`mjoy` 0), adds to `mjoy` the keys toward the target on the
// axes still `spd` or more away; an axis within `spd` is reached.  A newly
// pressed key drops the target.
void touch_pos_chg_key(gameSystem& gs, GameLib& app, int32_t& mjoy, int32_t spd);
// The touch target is forgotten: no tapped cell, nothing tapped, no keys.
void ply_next_pos_clr(GameLib& app);
// Aligns character `num` to the step length min(`spd`, 15) before a move.
void ply_pos_correct(gameSystem& gs, GameLib& app, int32_t num, int32_t spd);

}  // namespace game
