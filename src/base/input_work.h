// Fields of the game object that the input layer keeps: pointers, the
// keyboard-style pad, the cursor grid and the drag areas.  Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct InputWork {
  // Pointers: last queued position, first, current and last touch position.
  std::array<int32_t, 3> old_mv_x{}, old_mv_y{}, old_mv_x2{}, old_mv_y2{};
  std::array<int32_t, 3> touch_pos_x{}, touch_pos_y{};
  std::array<int32_t, 3> last_touch_pos_x{}, last_touch_pos_y{};
  std::array<int32_t, 3> first_touch_pos_x{}, first_touch_pos_y{};
  std::array<int32_t, 4> flick_start_x{}, flick_start_y{}, flick_time{};
  std::array<int32_t, 2> pinch_start_x{}, pinch_start_y{};

  // Virtual key registration.
  int32_t sys_key_req_tag = 0;
  int32_t tag_typ_flg = 0;
  int32_t sys_key_req_num = 0;

  // Keyboard-style game pad.
  std::array<int8_t, 12> icade_joy_data_idx{}, icade_joy_act{}, icade_joy_act_chk{};
  std::array<bool, 12> icade_button_selected{};
  std::array<int16_t, 12> icade_button_type{};
  std::array<std::array<int32_t, 10>, 10> check_key_dim_tbl{};

  // Drag areas 0 and 1 and the lists scrolled on them.
  std::array<int32_t, 2> drag_set_flg{}, drag_area_x{}, drag_area_y{}, drag_area_wh{}, drag_area_ht{};
  std::array<int32_t, 2> drag_start_x{}, drag_start_y{}, drag_idx{}, drag_mode{}, drag_time{};
  std::array<int32_t, 2> drag_key_area_max{}, drag_key_area_xlen{}, drag_key_area_addx{},
      drag_key_area_addy{};
  std::array<int32_t, 2> drag_key_area_width{}, drag_key_area_height{}, drag_key_area_ofx{},
      drag_key_area_ofy{};
  std::array<int32_t, 2> drag_reset_flg{}, drag_end_x{}, drag_end_y{}, drag_wait{};
  std::array<int32_t, 2> drag_btn_mode{}, drag_btn_stat{}, drag_btn_width{}, drag_btn_height{};
  std::array<int32_t, 2> drag_btn_list_all_num{}, drag_btn_retu{}, drag_btn_gyo{}, drag_btn_idx{};
  std::array<int32_t, 2> drag_btn_add_idx{}, drag_btn_spdx{}, drag_btn_spdy{}, drag_btn_addx{},
      drag_btn_addy{};
  std::array<int32_t, 2> drag_btn_hoseix{}, drag_btn_hoseiy{}, drag_btn_hosei_addx{}, drag_btn_hosei_addy{};
  std::array<int32_t, 2> drag_btn_add_posx{}, drag_btn_add_posy{};
};

}  // namespace game
