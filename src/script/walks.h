// Scripted walks: the walk lists that steer one field character at a time.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Advances the walk list at script offset `idx`: 1 when the list has ended
// (its end byte found the moved character on its target), else 0, and the
// walk command waits on itself.  The list moves the player, or the slot a
// select byte names, one step at a time, each step carried out by the
// scene runner; a list that runs off the scripts ends there.
int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx);

// One step of the view pseudo-characters that scripted moves steer while a
// message waits on moves: 201 centres the view on its points, 200 puts the
// view's corner on them (201 first when both hold a slot).
void view_scrl_ctrl(gameSystem& gs, GameLib& app);
// While a message waits on scripted moves: 1 when character `num` takes
// part (every character while the moves are for all, move_char_chk) or, for
// the player, when the moves are not for all or the player has one of his
// own (move_play_chk).  0 while nothing waits on moves.
int32_t move_play_chk(gameSystem& gs, GameLib& app, int32_t num);
int32_t move_char_chk(gameSystem& gs, GameLib& app, int32_t num);
// 1 while character `num` carries out a step of the walk list; a step
// without a target point, or one whose point is reached, lets the list read
// on.
int32_t chr_mov_code_get(gameSystem& gs, GameLib& app, int32_t num);

// The 16 scripted-move slots: the lowest free slot claimed for character
// `num` (-1 when refused), the slot it holds (-1), the release of every
// slot it holds, and the fades a slot runs on its character.
int32_t move_chr_make_idx_get(gameSystem& gs, GameLib& app, int32_t num);
int32_t move_chr_chk(gameSystem& gs, GameLib& app, int32_t num);
void move_chr_kill(gameSystem& gs, GameLib& app, int32_t num);
int32_t move_char_exec_chk(gameSystem& gs, GameLib& app, int32_t s, int32_t num);
void move_char_exec(gameSystem& gs, GameLib& app, int32_t s, int32_t num);
// The number of points slot `s` can take: its count limited to the point
// arrays (0 for a slot number out of range).
int32_t move_pos_end(const GameLib& app, int32_t s);

// Reads the parenthesised number list of a move code at str_num_idx of
// `menustr` into the work tables of waypoint `pcnt` (entry `idxcnt`, at
// most `pmax` numbers), by the code letter `cod`.
void scr_eve_move_para_set(gameSystem& gs, GameLib& app, std::string_view menustr, std::string_view cp_str,
                           int32_t cod, int32_t pcnt, int32_t idxcnt, int32_t& pmax);

}  // namespace game
