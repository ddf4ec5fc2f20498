// The state that drawing, sound, keys and effects share across the game:
// image slots, the current colour and blend mode, the 2D offset, pad
// offsets, key waits, effect buffers and the battle screen shake.  One
// instance, held by the game system; every value starts at zero.
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/records.h"

namespace game {

struct SHARED_DATA {
  int64_t menuKeyChk = 0;
  int64_t analog_key_dir_flg = 0;
  int64_t analog_key_dir_flg_old = 0;
  float sound_main_vol = 0;  // music volume 0.0-1.0
  int32_t sound_init_flg = 0;
  int32_t se_not_req = 0;
  int32_t sound_all_stop_flg = 0;
  std::array<int32_t, cap::kImageSlots> all_img{};  // texture slot of each image slot, -1 not loaded
  int32_t _soundFlg = 0;
  int32_t bgm_no = 0;  // music playing, -1 none
  int32_t bgm_wait = 0;
  int32_t offwidth = 0;
  int32_t offheight = 0;
  int32_t err_code = 0;  // while not 0 every resource read fails
  int32_t enable_vol = 0;
  int32_t dialog_put_flg = 0;
  int32_t spc_record_flg = 0;
  int32_t touch_sensor_flg = 0;
  int32_t sys_key_req_wait = 0;  // frames during which key input is ignored
  int32_t analog_gage_y = 0;
  int32_t analog_key_dir_idx_old = 0;
  std::array<int32_t, 4> analog_gage_x_w{};
  std::array<int32_t, 4> analog_gage_y_w{};
  int32_t spr_req_cnt = 0;
  int32_t frate_high = 0;
  int32_t system_nor_font = 0;
  int32_t system_small_font = 0;
  int32_t system_font = 0;
  int32_t sys_window_flg = 0;
  int32_t syswindow_key_on_wait = 0;
  int32_t chr_key_icon_flg = 0;
  std::array<int32_t, 12> sys_tex_font{};  // texture slot of each system texture
  int32_t key_spr_not_draw = 0;
  int32_t not_chg_bgm = 0;
  int32_t menu_select_flg = 0;
  int32_t StringEdgeFlg = 0;
  int32_t texture_spr_zoom = 0;
  int32_t main_menu_flg = 0;
  int32_t menu_str_num = 0;
  int32_t menu_spr_start_no = 0;
  int32_t sys_spc_col_flg = 0;
  int32_t sys_2d_ofs_x = 0;  // added to every 2D draw position
  int32_t sys_2d_ofs_y = 0;
  int32_t fill_tex_no = 0;        // texture slot for fills, -1 none
  int32_t map_write_texture = 0;  // texture slot of the tile sheet being drawn
  int32_t old_color_r = 0;
  int32_t old_color_g = 0;
  int32_t old_color_b = 0;
  int32_t old_color_a = 0;
  int32_t now_col = 0;  // current drawing colour 0xRRGGBB
  int32_t draw_string_add_x = 0;
  int32_t code_string_add_x_w = 0;
  int32_t sys_flag_3gs = 0;
  int32_t chg_bgm = 0;
  int32_t scr_bgm_stop = 0;
  int32_t menu_one_select = 0;
  int32_t _cur_sel_wait = 0;
  int32_t _selNum = 0;
  int32_t _cur_next = 0;
  int32_t _cur = 0;
  int32_t not_sel_cnt = 0;
  int32_t key_off_stop_cnt = 0;  // while not 0, keys not registered again stay for the step
  int32_t menu_timer = 0;
  int32_t key_deg = 0;  // analog stick direction in degrees, -1 released
  int32_t efe_pri = 0;
  int32_t eve_skip_adr = 0;
  int32_t kyu_timer = 0;
  int32_t btl_scr_ofs_x = 0;  // battle screen shake
  int32_t btl_scr_ofs_x_sub = 0;
  int32_t btl_scr_ofs_spd = 0;
  std::array<int16_t, 436> efe_tex_center{};                    // centre offsets of the effect textures
  std::array<int16_t, cap::kEffectRequests> efe_buff_data_x{};  // per effect slot, x 100
  std::array<int16_t, cap::kEffectRequests> efe_buff_data_y{};
  std::array<int16_t, cap::kEffectRequests> efe_buff_data_z{};
  std::array<int16_t, cap::kEffectRequests> efe_buff_data_flg{};
  std::array<std::array<int16_t, 4>, 4> menu_spr_ptn{};
  int16_t menu_ply_idx = 0;
  std::array<KeyOfs, 11> key_disp_ofs{};       // on-screen pad parts
  std::array<int16_t, 10> one_draw_efe_idx{};  // (effect, wait) pairs already shown this action
  int16_t cut_cen_idx = 0;
  int16_t draw_counter = 0;
  std::array<int16_t, cap::kEffectRequests> efe_buff_data_efe_no{};  // effect of each slot, -1 free
  int16_t efe_req_idx_start = 0;  // where the next request looks for a free slot
  int8_t alpha_mode = 0;          // blend mode of the next 2D requests
  int8_t back_shake = 0;
  int8_t precious_menu_flg = 0;
  int8_t result_menu_flg = 0;
  int8_t pause_flg = 0;
  int8_t scr_bgm_set_flg = 0;
  int8_t system_key_wait = 0;
  int8_t sprite_hanten_flg = 0;  // mirror the next sprites
  std::array<std::array<int8_t, 2>, 5> non_draw_count{};
  std::array<int16_t, 200> req_dam_sound{};  // frame timers of delayed hit sounds, -1 idle
  int8_t effect_data_num = 0;
  int8_t now_effect_draw_flg = 0;
  int8_t efe_chr_draw_flg = 0;
  int8_t wait_ofs = 0;
  int8_t draw_3d_flg = 0;  // the next requests go to the 3D layer
  int8_t effect_req_cnt = 0;
  std::array<std::array<int16_t, 2>, 50> btl_skl_snd_req{};  // delayed skill sounds (sound, wait)
  std::array<std::array<int16_t, 2>, 50> btl_skl_snd_req_end{};
};

}  // namespace game
