// The player's field step and its two halves: the command keys that turn
// the field's buttons into commands, and the move of one frame from the
// keys, the touch target or the automatic walk.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The field's command keys of one frame, for the controlled member, `e`
// the character the next step would meet (-1 none) and `can_turn` 0 while
// a moving floor carries the player.  Opens the camp and save menus and the
// world map display, starts the magic selection, separates, rejoins and
// switches the members, and takes the action key (talk, lift, put down,
// throw, the ship and the airship).  Ends with genFlg 1 when the frame may
// still move the player, else 0.
void ply_key_ctrl(gameSystem& gs, GameLib& app, int32_t e, int32_t can_turn);

// The player's move of one frame: the speed, the direction from the keys,
// the touch target or the automatic walk, the turn, the mover's step and
// the push at a hole's edge.  Keeps the continue slot's write trigger.
// Answers 1 when the frame's move was a forced slide, else 0.
int32_t ply_move_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
