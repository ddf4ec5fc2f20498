// The player's field state that other parts of the field ask about: the
// boots and the boss fight's pick-ups.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Non-zero while the player's boots protect him.  The boots are not worn on
// the field yet: 0.
int32_t boots_chk(gameSystem& gs, GameLib& app);

// The value of the boss fight's active pick-up effect of kind `kind`, 0 when
// none.  No boss fight hands out pick-ups yet: 0.
int32_t bos_war_item_spc_chk(gameSystem& gs, GameLib& app, int32_t kind);

// The per-step clearing at the start of every field step: the step's
// counters, the cells' occupied marks whose counters ran out, the ship
// button's kind and the overlay's wind.
void run_scr_work_clr(gameSystem& gs, GameLib& app);
// The player's field step of one frame: the notices, the thinking, what the
// last step landed on, the command keys, the move and the damage floor.
// Lives in field/player/step.cpp; the result is not used.
int32_t gctrl_player_main(gameSystem& gs, GameLib& app);

// What lies in front of (or, in modes 3 and 99, under) character `num`'s
// box placed at (x, y), `vec` the direction code 0-7: mode 0 the person to
// talk to (0x100 added: without the warp-object test), 1 the character the
// next step of gchr_spd meets (never slot 0, `not_chk` ignored), 3 the
// hole, slip or trigger floor under the character, 99 the same at (x, y).
// Answers a slot (character modes) or a walk index (floor modes), -1 for
// none; the nearest candidate within `dist` of the character's centre wins,
// `dist` 0 or below meaning the reach of the two boxes.  Mode 3 leaves the
// floor cell, or the place a fall starts from, in chr_eve_pos_x/_y; a hole
// probe sets worp_on_flg; a person on a moving floor marks the player as
// riding (gchr_flg 0x8000).  Lives in field/collision/talk_search.cpp.
int32_t talk_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                     int32_t mode, int32_t not_chk, int32_t dist);

}  // namespace game
