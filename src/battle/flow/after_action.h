// After an action: the action end phase waits for what the action started,
// applies the actor's after-effects, lets fleeing enemies leave and settles
// the numbers; the aftermath phase shows what the action left behind,
// fades the fallen enemies, revives, charges the actor's time and queues
// it again, and decides between the next turn, victory and defeat.  The
// per-action reset and the enemy count belong here too.
#pragma once

#include <cstdint>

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
// Steps an effect or a motion may hold the battle's flow before the flow
// gives up waiting on it.
inline constexpr int32_t kBtlWaitCut = 200;
// The skill's main effect in the action phase, among the waits told of.
inline constexpr int32_t kBtlWaitSkillEffect = 0x8;
// A model motion holding the turn wait.
inline constexpr int32_t kBtlWaitTurnMotion = 0x10;
// Tells once per battle wait `kind` (in debug builds, on standard error)
// that it was given up after kBtlWaitCut steps.
void btl_wait_cut(GameLib& app, int32_t kind, const char* what);
// Gives enemy row `idx` the data of row `src` (of the unique monsters when
// `mode` is non-zero).
void monster_data_copy(GameLib& app, int32_t idx, int32_t src, int32_t mode);

}  // namespace game
