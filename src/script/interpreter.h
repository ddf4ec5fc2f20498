// The event-script interpreter: one step a game step runs byte-code
// commands from the program counter until one yields or starts a message,
// and the done flags of the field events.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Commands a step may run before it is cut short: a script whose loop never
// yields still hands the step back to the game.
inline constexpr int32_t kScrStepBudget = 100000;

// Field events whose done flag the scripts may not set, ended by -1.
extern const std::array<int16_t, 2> flg_eve_sys_set_cancel_tbl;

// One interpreter step: the command loop (result 0), or the message step
// while a message runs (result 1).  `mode` is 0 for every caller.
int32_t scr_go_sub(gameSystem& gs, GameLib& app, int32_t mode);

// 1 when the done flag of field event `eve` (flag 230 + eve) may be set:
// events 0-169 outside the cancel table.
int32_t flg_eve_sys_set_chk(gameSystem& gs, GameLib& app, int32_t eve);
// Marks field event `eve` done when it may be.
void flg_eve_sys_set(gameSystem& gs, GameLib& app, int32_t eve);

}  // namespace game
