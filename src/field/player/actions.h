// The player's actions beyond the start and the frame step (declared in
// field/collision/collision.h and field/characters/later_actions.h): where a thrown
// object lands, when it has reached a character, the end of an action, the
// spent bomb, the kept places of the liftable objects and the flags their
// falls set.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// A lift whose object has not met the head after this many frames ends as
// if it had.
inline constexpr int32_t kLiftFrameLimit = 40;

// The landing search for the controlled character: on 1 the landing point
// becomes the target of slot `num` (ply_act_mov_pos); otherwise a negative
// code (see chr_throw_chk_sub).
int32_t chr_throw_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t masu, int32_t ofsy);
// Where character `num` thrown `masu` cells (0-4) by `oya` along its facing
// lands, the start `ofsy` units (0 or -15) below the thrower: 1 with
// throw_chk_pos set; -1 toward the edge at once, -4 onto higher ground, -5
// nearer than a cell or on the thrower.
int32_t chr_throw_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t masu, int32_t ofsy, int32_t oya);
// `mod` non-zero: 1 when `idx` is a live shown character whose box overlaps
// `num`'s.  `mod` 0: 1 when their centres lie less than 17 units apart.
int32_t chr_succes_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t idx, int32_t mod);
// Ends the running action of slot `num`.
void ply_act_end(gameSystem& gs, GameLib& app, int32_t num);
// Removes spent bomb `num`.
void bomb_mag_reset(gameSystem& gs, GameLib& app, int32_t num);
// Stores the places of the kept special characters: every entry with
// `mode` 0, only the entry of `num` otherwise.  `map` and `pla` are unused.
void chr_lift_save(gameSystem& gs, GameLib& app, int32_t map, int32_t pla, int32_t num, int32_t mode);
// Character `num` fell into a hole: sets the save flag listed for it in
// lift_chr_num / lift_chr_flg, if any.  A flag number outside the save
// flags (the -1 of an empty row among them) sets nothing.
void lift_chr_flg_set(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
