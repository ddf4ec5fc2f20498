// What the battle picture asks of the battle parts that come later: the
// battle texts, the 2D moves of the combatants and the battle events'
// control.  Until they exist these draw
// and do nothing, so that a battle can be built, shown and left.  The
// damage numbers and the battle's sounds are their own
// (battle/damage_draw.h, battle/battle_sound.h).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Steps the combatants' pending 2D moves: there are none yet.
void chr_move_set(gameSystem& gs, GameLib& app);
// A 2D move of combatant `idx` to (x, y) (`mode` n: relative to combatant
// n - 1) over `time` steps: lands at once.
void chr_move_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t mode, int32_t time,
                  int32_t now_time, int32_t wait);
// Puts the battle models away when the battle is left: nothing to do yet.
void btl_end_fbx_mov(gameSystem& gs, GameLib& app);

// One step of the combatants' scripted moves in a battle event: none yet.
void btl_eve_ctrl(gameSystem& gs, GameLib& app);
// After a battle event every combatant's scripted offsets go back to 0 and
// its pattern change to none (-1).
void btl_eve_reset(gameSystem& gs, GameLib& app);

}  // namespace game
