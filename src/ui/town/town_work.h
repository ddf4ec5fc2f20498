// The town services' part of the work record: shops, the inn, the arena
// and the point exchange.  Written by ui/town/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/capacities.h"

namespace game {

struct TownWork {
  int8_t sys_key_req_hosei_flg = 0;
  std::array<int16_t, cap::kItemList> shop_item_list{};
  std::array<int8_t, cap::kItemList> shop_buy_num_list{};
  std::array<int16_t, cap::kNameChars> input_name{};
  int32_t shop_all_price = 0;
  int16_t input_chr_no = 0;
  int16_t name_input_idx = 0;
  int16_t name_input_mode = 0;
  int16_t name_input_cnt = 0;
  int16_t name_input_on_flg = 0;
  std::array<int16_t, cap::kMapMonsterKinds> now_monster_group_tbl{};
  int8_t player_max = 0;
  int8_t shop_sel_wait = 0;
  std::array<int16_t, 3> keep_msg_game{};
  // The point shop's way back: the balance and every save flag as they were
  // when shopping began, kept apart from the battle-retry copy.
  int32_t keep_kakin_point = 0;
  std::array<int8_t, cap::kSaveFlags> keep_kakin_flg{};
  std::array<std::array<int16_t, 2>, 2> jewel_gousei_sozai_no{};
  int16_t jewel_gousei_no = 0;
};

}  // namespace game
