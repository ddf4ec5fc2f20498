// After an action: the action end phase waits for what the action started,
// applies the actor's after-effects, lets fleeing enemies leave and settles
// the numbers; the aftermath phase shows what the action left behind,
// fades the fallen enemies, revives, charges the actor's time and queues
// it again, and decides between the next turn, victory and defeat.  The
// per-action reset and the enemy count belong here too.
#pragma once

#include <cstdint>

#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;
struct GameLib;

// One step of battle phase 32 (the action end).
void btl_act_end_step(gameSystem& gs, GameLib& app);
// One step of battle phase 5 (the aftermath).
void btl_after_step(gameSystem& gs, GameLib& app);
// The reset at the start of every action.
void btl_data_ini(gameSystem& gs, GameLib& app);
// Recounts the fallen, the living enemies and the treasure objects among
// them; 1 when the counts changed and real enemies still outnumber the
// objects, else 0.
int32_t emy_zenmetu_chk(gameSystem& gs, GameLib& app);
// Gives enemy row `idx` the data of row `src` (of the unique monsters when
// `mode` is non-zero).
void monster_data_copy(GameLib& app, int32_t idx, int32_t src, int32_t mode);

}  // namespace game
