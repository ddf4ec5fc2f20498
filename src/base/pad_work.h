// Fields of the game object for the pad cursor, game pads and drag lists.
// Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct PadWork {
  // The cursor grid, rebuilt each step from the numbered buttons (the cells
  // are check_key_dim_tbl, [column][row]).
  int32_t check_key_dim_x = 0, check_key_dim_y = 0;          // build position; then the row count
  int32_t check_key_dim_x_max = 0, check_key_dim_y_max = 0;  // widest row; rows
  int32_t check_key_dim_min_idx = -1;                        // slot placed last
  int32_t check_key_dim_min_x = 9999, check_key_dim_min_y = 9999;
  int32_t check_key_dim_sx = 0, check_key_dim_sy = 0;

  // The cursor cell and a placement asked for by request number.
  int32_t check_dim_key_csr_x = 0, check_dim_key_csr_y = 0;
  int32_t check_dim_key_csr_num = -1;
  int32_t check_dim_key_csr_num_chg_wait = 0;  // -1: as soon as the grid has a row

  // Pad button state driving the cursor.
  int32_t sys_menu_csr_add_x = 0, sys_menu_csr_add_y = 0;
  int32_t sys_menu_csr_add_x_old = 0, sys_menu_csr_add_y_old = 0;
  int32_t sys_move_key_timer = 0;
  int32_t sys_key_flg = 0;  // 0 none, 1 pressed this step, 2 held, 3 ended
  int32_t sys_key_wait = 0;
  int32_t sys_menu_csr_select = 0;  // 0 idle, 1 pressed, 2 handled, -1 released after handling
  int32_t sys_menu_csr_select_idx = -1;

  // Tags seen in the last drawing (tag_typ_flg is with the registrations).
  int32_t dim_key_flg = 0;
  int32_t icade_page_over = 0, icade_page_over_x = 0, icade_page_over_y = 0;
  int32_t icade_opt_chg_btn = -1, icade_opt_chg_num = -1;
  int32_t icade_btn_num_trg = -1;  // 0 up, 1 right, 2 down, 3 left
  int32_t icade_cur_snd_ok = 1;
  int32_t icade_cur_loop_typ = 0;

  // Game pads (per-button arrays are with the input work).
  int32_t icade_active = 0;
  int32_t icade_button_type_now = -1;
  int32_t icade_btn_num = -1;
  int32_t code_escape_on = 0, code_menu_on = 0;
  int32_t icade_btn_on_cnt = 0;  // pad mode: 99999 while the pad is in use
  int64_t icade_joy_mem = 0;     // every key the pad produced this step

  // Sound effects the cursor asked for; the count lets tests see repeats.
  int32_t pad_snd_last = -1;
  int32_t pad_snd_cnt = 0;

  // Drag areas: the flick of the older detector.
  int32_t flick_end_flg = 0;
};

}  // namespace game
