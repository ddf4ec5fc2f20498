// Character parameters: HP, MP, STR, VIT, INT and SPD (parameter index 0-5),
// each stored as a level part, a bonus part and a percent part whose capped
// sum is the parameter; ATK and DEF add the weapon's and armour's values.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct GameLib;

// The level part of parameter `stat` for character `chr` at level index `lv`.
int32_t lv_base_data_get(int32_t stat, int32_t chr, int32_t lv);
// Stores `v` as the level part of parameter `stat` of character `chr`.
void lv_base_data_put(GameLib& app, int32_t stat, int32_t chr, int64_t v);
// A parameter by mode: 0 ATK, 1 DEF, 2-5 STR VIT INT SPD, 6 current HP,
// 7 current MP, 8 maximum HP, 9 maximum MP; 0 for any other mode.
int32_t chr_para_get(const GameLib& app, int32_t chr, int32_t mode);
// Mode 0: the uncapped sum of the three stored parts; other modes: the level
// part at the current level plus the bonus part.
int32_t get_stat(const GameLib& app, int32_t chr, int32_t stat, int32_t mode);
// Mode 1: adds `num` to the bonus part of `stat` and re-applies the caps and
// the percent parts.
void stat_add_set(GameLib& app, int32_t chr, int32_t stat, int32_t num, int32_t mode);
// Recomputes the six percent parts; `hp_mode` 0 then lowers current HP and MP
// to the new maximums, 1 (a preview) leaves them.
void all_stat_add(GameLib& app, int32_t chr, int32_t hp_mode);
// Adds the percentages of passive magic and of placed percentage jewels.
void get_skill_per_up(const GameLib& app, int32_t chr, std::array<int32_t, 8>& per);

}  // namespace game
