// Raising and lowering a combatant's speed, attack, defence and mind in
// battle by percent steps: the buff values (btl_chr_add_agl, _str, _def,
// _mnd, with _mdef following mind), their limits, the raised and lowered
// status bits, the duration slots and the words shown over the combatant.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The change kinds: 0-3 raise speed, attack, defence, mind; 4-7 lower them.
inline constexpr int32_t para_agl_up = 0;
inline constexpr int32_t para_str_up = 1;
inline constexpr int32_t para_def_up = 2;
inline constexpr int32_t para_mnd_up = 3;
inline constexpr int32_t para_agl_down = 4;
inline constexpr int32_t para_str_down = 5;
inline constexpr int32_t para_def_down = 6;
inline constexpr int32_t para_mnd_down = 7;

inline constexpr int32_t kParaUpLimit = 50;

// How far combatant `idx` may be lowered: -50, or -25 for an enemy of a
// battle that cannot be escaped.
int32_t para_down_limit(const GameLib& app, int32_t idx);

// One change of `chg_num` percent of kind `mode` on combatant `idx`, held to
// `max` (an upper limit for raises, a lower one for decreases); its duration
// slot starts with first check `s_tim` and sure end `e_tim`, and word
// `d_flg` (a damage-text kind) shows the change after `wait` frames.  A
// hard target, or a decrease on a wearer of jewel 376, is not changed.
// Without a change `miss_flg` shows the no-effect mark.  attack_hit_flg
// tells whether the value changed.
void para_chg_dat_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chg_num, int32_t wait, int32_t mode,
                      int32_t s_tim, int32_t e_tim, int32_t d_flg, int32_t max, int32_t miss_flg);
// Speed, attack, defence and mind of combatant `idx` up by `dat` percent,
// one word every 6 frames from `wait`.
void para_all_up_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t wait);
// With chance `rnd` percent, speed, attack, defence and mind down by `dat`
// percent, one word every 6 frames from `wait`; `mode` other than 0 lowers
// an enemy of a battle that cannot be escaped to -50 too.  A failed chance
// shows nothing.
void para_all_down_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t rnd, int32_t wait,
                       int32_t mode);

}  // namespace game
