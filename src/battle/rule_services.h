// The battle rules' services that the battle build, the flow and the hit
// rules call until the rules that own them land: statuses, buffs and
// debuffs and the particle effects.  Each does the least the battle needs; they
// never index past the 11 combatants or 6 enemies.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/globals.h"

namespace game {

struct gameSystem;
struct GameLib;

// Inflicts status `flg` (8 Idle, 9 Poison, 10 Paralysis, 11 Sleep, 12
// Fever, 13 Confusion, 15 Rage, 16 Fatigue) on combatant `tag` with chance
// `rnd` percent (200 always).
void kyoutuu_stat_set(gameSystem& gs, GameLib& app, int32_t tag, int32_t flg, int32_t num, int32_t rnd,
                      int32_t wait, int32_t miss_flg);
// A buff or debuff of `chg_num` percent on status counter slot `d_flg`;
// `mode` 0 agility, 1 strength, 2 defence, 3 magic up, 4-7 the same down.
void para_chg_dat_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chg_num, int32_t wait, int32_t mode,
                      int32_t s_tim, int32_t e_tim, int32_t d_flg, int32_t max, int32_t miss_flg);
// With chance `rnd` percent, agility, strength, defence and magic of
// combatant `idx` down by `dat` percent.
void para_all_down_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t rnd, int32_t wait,
                       int32_t mode);

// A random ailment on combatant `tag` (a monster's ailing blow).
void rand_ijyou_set(gameSystem& gs, GameLib& app, int32_t tag);

// Clears status bits `mask` of combatant `idx`.
void btl_statu_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t mask);
// With chance `chance` percent a standing enemy `idx` flies into a rage.
void ikari_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chance);

// ------------------------------------------- the command bar
// Marks pad button `key` as active (`type`) for the pad's key mapping.
void xplay_btn_act_req(gameSystem& gs, GameLib& app, int32_t key, int32_t type);

// ------------------------------------------------------- the command menu
// Agility, strength, defence and magic of combatant `idx` up by `dat`
// percent, one change every 6 frames from `wait`.
void para_all_up_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t wait);

}  // namespace game
