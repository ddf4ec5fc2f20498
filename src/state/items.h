// Items the party holds: counts in the flag array, the owned-item list of
// use and key items in the order first obtained, and the working lists the
// screens browse.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The most of one item the party can hold.
inline constexpr int32_t kItemCountMax = 99;

// Gives (flg 1), takes (0), tests (2) or announces (other) `item_chk_cnt`
// of item `num` (0 with flg 1: the pending item); 1 when the item is held.
int32_t item_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t flg);
// Gives `cnt` of item `item` itself, item 0 included: the item a script
// left pending stays pending.
void item_give(gameSystem& gs, GameLib& app, int32_t item, int32_t cnt);
// The held count of `item_no` (0 for a number outside the items); with `flg`
// 0 the copies the party wears or has placed on its boards are counted too.
int32_t get_have_item_num(const GameLib& app, int32_t item_no, int32_t flg);
// Use items and key items: the kinds the owned-item list keeps.
bool owned_list_kind(int32_t item_no);
void have_item_list_init(GameLib& app);
int32_t have_item_list_chk(const GameLib& app, int32_t item_no);
void have_item_list_add(GameLib& app, int32_t item_no);
void have_item_list_reset(GameLib& app);
// The working list of menu group 0 use items, 1 equipment, 4 key items,
// 8 jewels.
void item_list_make(GameLib& app, int32_t item_grp);
void item_reset(GameLib& app, int32_t dsp, int32_t retu, int32_t mode);
void jewel_list_reset(GameLib& app);
int32_t have_item_list_idx_get(const GameLib& app, int32_t item_idx, int32_t mode);
int32_t map_item_max_get(const GameLib& app, int32_t sav_pla_no);

}  // namespace game
