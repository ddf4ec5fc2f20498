// Turning a decided normal attack or item use into a running action: the
// attack's timing, its targets by the attacker's weapon, the roll of each
// hit and the weapons' extra spells; the item spent, its targets, its heal
// amount or its skill's hits queued.  Each leaves battle phase 4 with the
// animation kind in btl_effect.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

// Prepares the actor's (queue head's) normal attack.
void btl_attack_dat_set(gameSystem& gs, GameLib& app);
// Fills the attack's target list from the chosen target `tag_idx`, rolls
// the hits and answers the target actually attacked (another one when the
// attacker is confused).
int16_t nor_atk_tag_set(gameSystem& gs, GameLib& app, int32_t act_chr_idx, int32_t tag_idx);
// Uses item `have_item_list[i_idx]` on `tag`: `mode` 0 for an item that
// casts a skill, 1 for the others.
void btl_item_use_dat_set(gameSystem& gs, GameLib& app, int32_t i_idx, int32_t mode, int32_t tag);
// The same with `effect_row` (effect, range, bits, parameter, skill) in
// place of the item's row of item_effect_no_tbl.
void btl_item_use_dat_set(gameSystem& gs, GameLib& app, int32_t i_idx, int32_t mode, int32_t tag,
                          std::span<const int32_t> effect_row);

}  // namespace game
