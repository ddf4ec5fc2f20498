// The party's part of the work record: items, equipment, levels and the
// records kept outside the save arrays.  Written by state/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"

namespace game {

struct PartyWork {
  bool gamIniFlg = false;
  bool gamIniFlg2 = false;
  int8_t datLodFlg = 0;
  std::array<int16_t, 342> tmp_hensu{};
  std::array<std::string, cap::kCharacters> ply_name_tbl{};
  int16_t have_item_list_max = 0;
  std::array<int16_t, 6> keep_wep_tbl{};
  std::array<int16_t, 6> keep_amr_tbl{};
  std::array<int16_t, 6> keep_ace_tbl{};
  std::array<std::array<int8_t, 5>, 4> lvup_cnt{};
  std::array<int8_t, cap::kBattleParty> get_skill_tbl_idx{};
  std::array<int16_t, cap::kBattleParty> use_zoku_tbl{};
  int16_t use_zoku_max = 0;
  int8_t btl_jump = 0;
  int32_t item_chk_cnt = 0;
  std::array<std::array<int16_t, 2>, cap::kBattleParty> ply_pos_bk{};
  std::array<uint8_t, cap::kJewelCells> jewel_type_area{};
  int16_t jewel_type_sizex = 0;
  int16_t jewel_type_sizey = 0;
  uint8_t jewel_type_rotate = 0;
  uint8_t jewel_type_idx = 0;
  int16_t jewel_type_base_x = 0;
  int16_t jewel_sel_no = 0;
};

}  // namespace game
