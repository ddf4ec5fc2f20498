// The menus' part of the work record: the camp menu and the screens it
// opens, their cursors and lists.  Written by ui/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"
#include "base/values.h"

namespace game {

// The cursors a menu screen opens on: the member and the item picked, the
// list's cursor and top, the use and the group.  Every screen of the camp
// menu and the save screen open with the whole of it fresh
// (menu_cursors_reset).
struct MenuCursorWork {
  int8_t show_stat_sel = 0;
  int8_t show_chr = 0;
  int16_t selCurPos = -1;
  int16_t selCurSubPos = -1;
  int16_t use_item_num = -1;
  int16_t use_item_chr = -1;
  int32_t itemIdx = 0;
  int32_t itemIdxSta = 0;
  int8_t item_use_mode = 0;
  int32_t selGrp = 0;

  bool operator==(const MenuCursorWork&) const = default;
};

// The cursors back to where a screen opens.
inline void menu_cursors_reset(MenuCursorWork& w) {
  w = MenuCursorWork{};
}

struct MenuWork : MenuCursorWork {
  std::string str_buff{};
  int32_t endFlg = 0;
  int32_t menu_one_select_cnt = 0;
  uint8_t game_end_flg = 0;
  uint8_t end_idx = 0;
  int32_t mnuFlg = 0;
  int32_t dialogFlg = 0;
  int16_t mini_map_pos = 0;
  int8_t mini_map_wait = 0;
  int8_t genFlg = 0;
  int32_t genCnt = 0;
  int32_t curTim = 0;
  int32_t bk_gamPha = 0;
  int32_t bk_bgm = 0;
  int32_t huti_col = 0;
  int32_t selNum = 0;
  int32_t bk_selNum = 0;
  int32_t selMax = 0;
  int32_t bk_selMax = 0;
  int32_t selVec = 0;
  int32_t bk_selVec = 0;
  int32_t selXlen = 0;
  int32_t bk_selXlen = 0;
  int32_t selLoopMode = 0;
  int32_t bk_selLoopMode = 0;
  int32_t selOpt = 0;
  int32_t selOptSta = 0;
  int32_t menu_sel = 0;
  int64_t startGameTime = 0;
  int64_t suspendTime = 0;
  int32_t sftKeyChg = 0;
  int32_t sftKeyChg2 = 0;
  int8_t ttlDsp = 0;
  std::array<int32_t, cap::kItemList> shop_price_list{};
  std::array<int16_t, cap::kItemList> have_item_list{};
  std::array<std::array<int16_t, 114>, cap::kSaveSlots> sav_tmp_dat{};
  std::array<std::array<std::string, 6>, cap::kSaveSlots> sav_tmp_dat_name{};
  int32_t fldNum = 0;
  int32_t plaNum = 0;
  int8_t help_idx = 0;
  int8_t help_sub_idx = 0;
  int16_t help_idx_sta = 0;
  int16_t save_item_chr_idx = 0;
  int8_t clr_save_flg = 0;
  std::array<int16_t, 95> image_ptn{};
  int32_t logo_idx = 0;
  int32_t logo_cnt = 0;
  int32_t sync_time = 0;
  int32_t debComIdx = 0;
  int8_t keep_data_chk_start = 0;
  std::array<int32_t, cap::kBattleParty> ret_btl_pha{};
  std::array<std::array<int8_t, 5>, 4> lvup_ani{};
  int32_t selMnu = 0;
  int32_t selItm = 0;
  int32_t selUse = 0;
  int32_t selSys = 0;
  int32_t selAsk = 0;
  int32_t selEqu = 0;
  int32_t selOdr = 0;
  int32_t selSubMnu = 0;
  int16_t sub_menu_flg = 0;
  int8_t title_jump = 0;
  int8_t menu_act_time = 0;
  int8_t item_csr_mode = 0;
  int16_t use_item_wait_cnt = 0;
  int16_t selPos = 0;
  int16_t selSubPos = 0;
  int32_t cur_col = 0;
  int32_t last_cur_col = 0;
  int8_t show_skill_flg = 0;
  int8_t show_chr_sel = 0;
  int8_t show_equ_sel = 0;
  int8_t show_quest = 0;
  std::string menu_title{};
  int16_t q_active = 0;
  int16_t q_active2 = 0;
  int8_t q_selAsk = 0;
  std::array<std::string, cap::kTopMessages> top_msg{};
  std::array<std::string, cap::kItemList> menu_one_page_data{};
  int8_t shop_mode = 0;
  int8_t shop_sel_flg = 0;
  int32_t menu_csr = 0;
  int32_t menu_idx_start = 0;
  int16_t mnuMax = 0;
  std::array<int8_t, 3> opt_sound_chg_flg{};
  std::array<int32_t, cap::kTitleClouds> title_bg_x{};
  std::array<int32_t, cap::kTitleClouds> title_bg_y{};
  std::array<int8_t, cap::kTitleClouds> title_bg_use{};
  std::array<int32_t, cap::kTitleClouds> title_bg_spd{};
  Vec3 _cam{};
  Quat _rot{};
  float field_of_view = 0;
  int32_t clrDrw = 0;
  int32_t selOption = 0;
  int8_t title_menu_end_flg = 0;
  int16_t sys_menu_pha = 0;
  uint8_t sub_cock_draw_cancel_flg = 0;
  int16_t help_idx_ana_y = 0;
  int16_t help_idx_sta_bk = 0;
  int8_t cock_half_wait = 0;
  float map_scale_f = 0;
  float map_scale_f2 = 0;
  int32_t title_bg_cnt = 0;
  int32_t title_bg_add = 0;
  int16_t title_bg_cnt2 = 0;
  int8_t review_flg = 0;
  float bk_layer_zoom = 0;
  std::string keep_scr_name{};
  int16_t jewel_sel_pos = 0;
  uint8_t jewel_drag_flg = 0;
  int16_t jewel_drag_pos_ofs = 0;
  int16_t tides_size_x = 0;
  int16_t tides_size_y = 0;
  uint8_t zukan_jump_flg = 0;
  int8_t max_use_mode = 0;
  int16_t pad_chg_wait = 0;
  float time_f = 0;
  int8_t list_camera_cancel = 0;
  int8_t worpMuki2 = 0;
  int8_t mst_lok_fall = 0;
};

}  // namespace game
