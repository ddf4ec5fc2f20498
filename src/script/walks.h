// Scripted walks: the walk lists that steer one field character at a time.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Advances the walk list at script offset `idx`: 1 when the list has ended
// (its end byte found the moved character on its target), else 0, and the
// walk command waits on itself.  The list moves the player, or the slot a
// select byte names, one step at a time, each step carried out by the
// scene runner; a list that runs off the scripts ends there.
int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx);

// One step of the view pseudo-characters that scripts move.  The views are
// not moved by scripts yet: nothing.
void view_scrl_ctrl(gameSystem& gs, GameLib& app);
// While the scripts wait on scripted moves: 1 when character `num` is one
// of them (move_char_chk) or, for the player, when nothing else moves
// (move_play_chk).  No scripted move runs yet: 0.
int32_t move_play_chk(gameSystem& gs, GameLib& app, int32_t num);
int32_t move_char_chk(gameSystem& gs, GameLib& app, int32_t num);
// 1 while character `num` carries out a step of the walk list; a step
// without a target point, or one whose point is reached, lets the list read
// on.
int32_t chr_mov_code_get(gameSystem& gs, GameLib& app, int32_t num);

// The scripted-move slot that character `num` holds, or -1; and the release
// of every slot it holds.  No scripted move is ever given a slot yet: -1,
// and nothing to release.
int32_t move_chr_chk(gameSystem& gs, GameLib& app, int32_t num);
void move_chr_kill(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
