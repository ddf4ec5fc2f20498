// The command bar of a party member's turn: its keys and cursor, which
// commands it takes, the semi-auto repeat of the member's last command, and
// the phase each accepted command leads to.  The bar is drawn by the battle
// picture, which registers its touch keys 13-20; only the key masks are read
// here.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Screen-button masks of the bar: keys 13-20.
inline constexpr int64_t kComKeyAttack = 0x2000;
inline constexpr int64_t kComKeySkills = 0x4000;
inline constexpr int64_t kComKeyMagic = 0x8000;
inline constexpr int64_t kComKeyGuard = 0x10000;
inline constexpr int64_t kComKeyItems = 0x20000;
inline constexpr int64_t kComKeyRepeat = 0x40000;
inline constexpr int64_t kComKeyEscape = 0x80000;
inline constexpr int64_t kComKeyTrust = 0x100000;

// One step of the command menu for the actor (a party member): waits for a
// key, moves the bar cursor, and on an accepted command leaves battle phase
// 2 for the phase that carries it on.
void btl_command_ctrl(gameSystem& gs, GameLib& app);

// 1 when character `chr` cannot use `skill` now with `sp` SP, else 0.
// `mode` 1 in battle (battle skills against the gauge), 0 in the field
// (magic of the field-usable kinds only), other modes magic by SP alone.
int32_t skill_use_chk(gameSystem& gs, GameLib& app, int32_t chr, int32_t skill, int32_t sp, int32_t mode);

// Remembers `command` and its skill or item number `dat` as party member
// `idx`'s last command for the semi-auto repeat; not during a stun chain or
// a time stop.
void semi_auto_dat_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t command, int32_t dat);

// First visible row of the two-column skill and item lists that shows the
// entry under itemIdx.
int32_t item_idx_start_get(const GameLib& app);

}  // namespace game
