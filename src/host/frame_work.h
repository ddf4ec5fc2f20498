// The frame host's part of the work record: frame counters, the pause and
// the phase switch's own state.  Written by host/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// Plain state without behaviour: counters, flags and sizes that must outlive one step. Every field
// starts at zero, false or empty; veltariaTCanvas then gives many of them their working values,
// and the game step and the staged picture reload change them from call to call.
struct FrameWork {
  std::array<std::string, 5> dia_sub_str{};
  int64_t joy_mem = 0;
  int32_t fontHeight = 0;
  int32_t fonty = 0;
  int32_t _offwidth = 0;
  int32_t _offheight = 0;
  int32_t width = 0;
  int32_t height = 0;
  // Unpresented steps still owed. not_flip_cnt_ctrl is what loads it, with the request plus one,
  // and counts it down.
  int16_t not_flip_cnt_w = 0;
  int16_t map_put_size_x = 0;
  int16_t map_put_size_y = 0;
  int16_t map_cel_size = 0;
  int16_t map_cel_line_x = 0;
  int16_t mini_map_put_size_x = 0;
  int16_t mini_map_put_size_y = 0;
  int32_t map_reload_flg = 0;
  int8_t enco_chk_flg = 0;
  int16_t draw_gage_flg = 0;
  int16_t draw_gage_len = 0;
  int32_t _init_flg = 0;
  int32_t sysTim = 0;
  int32_t curTim2 = 0;
  int32_t gamMod = 0;
  int32_t errNum = 0;
  bool intFlg = false;
  bool _intEve = false;
  // Nonzero while paint_sub runs, so that a nested paint does not enter it again.
  int8_t paint_sub_flg = 0;
  int8_t dialog_disp_flg = 0;
  std::string diaSubStr{};
  int32_t dia_sub_str_col_num = 0;
  int32_t offWidth = 0;
  int32_t offHeight = 0;
  bool snow_btl_map_flg = false;
  std::array<int8_t, 2> trwWlk{};
  int32_t draw_tex_scale = 0;
  int32_t sftKeyNum = 0;
  int32_t sftKeyNum2 = 0;
  int32_t bk_sftKeyChg = 0;
  int32_t bk_sftKeyChg2 = 0;
  bool cut_cen_data_flg = false;
  int8_t cut_cancel_flg = 0;
  bool map_op_del_flg = false;
  int8_t get_res_mode = 0;
  int8_t get_res_mode_idx = 0;
  int32_t mapNum = 0;
  int8_t datIni = 0;
  int32_t scrn_width = 0;
  int32_t scrn_height = 0;
  int32_t nearest_mode = 0;
  int16_t color_kye_mode = 0;
  int32_t fade_cnt = 0;
  int32_t init_flg = 0;
  int32_t gamPhaMem = 0;
  int8_t btl_voi_road_idx = 0;
  int8_t niku_reset_cancel_flg = 0;
  int16_t efe_end_next_pha = 0;
  uint8_t game_load_flg = 0;
  int16_t key_pad_chg_draw = 0;
  // Counts calls of map_img_set in a row with a stage it does not know; a finished stage or
  // map_img_free sets it back to zero.
  int16_t reset_cnt = 0;
  int32_t OldmapNum = 0;
  int16_t null_parts_map_num = 0;
  int8_t map_scroll_hosei_flg = 0;
};

}  // namespace game
