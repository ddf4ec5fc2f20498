// Magic levels, skill points and learned skills.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// Whether character `chr` has learned skill `s` (bit s + 1 of its set).
bool skill_learned(const GameLib& app, int32_t chr, int32_t s);
void skill_learn(GameLib& app, int32_t chr, int32_t s);

// Gives `num` skill points to the member in battle slot `i`.
void skl_point_dat_set(GameLib& app, int32_t i, int32_t num);
// Turns collected magic experience of element `h_zoku` into pending levels
// from `cnt` on; the new pending count. `mode` 0 main element, 1-3 sub slot.
int32_t magic_lv_up_chk(GameLib& app, int32_t chr, int32_t h_zoku, int32_t cnt, int32_t mode);
// 1 when magic level index `lv` is out of reach for `mode` (0 main, 1-3 sub).
int32_t lv_up_cap_chk(const GameLib& app, int32_t chr, int32_t lv, int32_t mode);
// Applies one pending magic level of array `k` (0 main, 1-3 sub slot) of
// battle slot `i` (as the result screen does).
void magic_lv_apply_one(GameLib& app, int32_t i, int32_t k);
// Learns the spells and combined magic due after element `h_zoku` rose.
void magic_master_chk(GameLib& app, int32_t idx, int32_t h_zoku);
// Learns the battle skills due by level (mode 0 battle slot, recorded; 1
// battle slot, not recorded; 2 `idx` is a character number).
void bskill_master_chk(GameLib& app, int32_t idx, int32_t mode);
int32_t now_get_skill_max(const GameLib& app, int32_t idx);
int32_t party_skill_get_chk(const GameLib& app, int32_t mode);
void get_skill_tbl_clear(GameLib& app);
// The element tabs of the magic menu.
void use_zoku_set(GameLib& app, int32_t chr, int32_t mode);
// Fills the working list with skills of `chr` (mode 0 field, 1 battle, 2 all
// learned magic, 3+ battle skills) of the menu elements in bit set `zoku`.
void use_skill_list_set(GameLib& app, int32_t zoku, int32_t chr, int32_t mode);

}  // namespace game
