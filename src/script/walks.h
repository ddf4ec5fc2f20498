// Scripted walks: the walk lists that steer one field character at a time.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Advances the walk list at script offset `idx`: 1 when the list has ended,
// else 0 (the walk command then waits on itself).  Characters do not walk
// yet, so a list ends as soon as the player's character stands on its
// target, which is where a walk list's end waits too.
int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx);

// One step of the view pseudo-characters that scripts move.  The views are
// not moved by scripts yet: nothing.
void view_scrl_ctrl(gameSystem& gs, GameLib& app);
// While the scripts wait on scripted moves: 1 when character `num` is one
// of them (move_char_chk) or, for the player, when nothing else moves
// (move_play_chk).  No scripted move runs yet: 0.
int32_t move_play_chk(gameSystem& gs, GameLib& app, int32_t num);
int32_t move_char_chk(gameSystem& gs, GameLib& app, int32_t num);
// 1 while character `num` carries out a step of the single-character walk.
// Characters do not walk yet: 0.
int32_t chr_mov_code_get(gameSystem& gs, GameLib& app, int32_t num);

// The scripted-move slot that character `num` holds, or -1; and the release
// of every slot it holds.  No scripted move is ever given a slot yet: -1,
// and nothing to release.
int32_t move_chr_chk(gameSystem& gs, GameLib& app, int32_t num);
void move_chr_kill(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
