// Fields of the game object for touches, virtual keys and key masks.  Part
// of gameSystem.
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/key_masks.h"

namespace game {

// Columns of a sys_button_key row: the rectangle in use (grown by the pad
// cursor), the rectangle as registered, the parts cut off at the left and
// top screen edges, key number, request number, tag and age in steps.
namespace key_col {
enum Col : int {
  kX = 0,
  kY,
  kW,
  kH,
  kBaseX,
  kBaseY,
  kBaseW,
  kBaseH,
  kCutL,
  kCutT,
  kKey = 11,
  kNum,
  kTag,
  kAge
};
}  // namespace key_col

struct KeysWork {
  // This step's touch list, by list position: logical position, pointer
  // number (-1 none; entries past the touch count keep older values) and the
  // event pass's flags.
  std::array<int32_t, TOUCH_CTRL_MAX> key_newx{}, key_newy{}, key_flgp{};
  std::array<int32_t, TOUCH_CTRL_MAX> key_newidx{-1, -1, -1};
  int64_t sys_key_old_cnt = 0;    // pointers believed down
  int64_t sys_key_old_cnt_w = 0;  // its value at the previous touch_posi_ctrl
  int32_t last_mv_x = 0, last_mv_y = 0, last_mv_timer = 0;

  // Two-finger pinch: 0 none, 1 steady, 2 closing, 3 opening (pinch_flg);
  // the distance now and the reference, 9999 none.
  float pinch_dist = 0;
  float pinch_old_dist = 9999.0f;

  // Touch event queue: two halves of {event 0 down / 1 move / 2 up, x, y},
  // one filled while the other is replayed.
  std::array<std::array<std::array<int32_t, 3>, SYS_TOUCH_MAX>, 2> sys_touch_on_buff{};
  std::array<int32_t, 2> sys_touch_on_cnt{};
  int32_t sys_touch_swap = 0;     // the half being filled
  int32_t sys_touch_now_idx = 0;  // the half replayed this step

  // Virtual key slots: rectangle, base rectangle, cuts, key number, request
  // number, tag and age (columns of sys_button_key), with their procedures,
  // analog references, press states and positions (press, release, now).
  std::array<std::array<int64_t, 15>, KEY_ALL_WORK_IDX> sys_button_key{};
  std::array<int32_t, KEY_ALL_WORK_IDX> sys_key_proc{}, sys_key_draw_proc{};
  std::array<std::array<int32_t, 2>, KEY_ALL_WORK_IDX> sys_key_ana{};
  std::array<int32_t, KEY_ALL_WORK_IDX> sys_button_set_idx{};
  std::array<std::array<std::array<int32_t, 2>, 3>, KEY_ALL_WORK_IDX> sys_button_set_move{};
  std::array<int64_t, KEY_DIR_MAX> sys_req_release_req{};  // release marks for the end of the step
  // Per finger row (0 the move pad, 1 the rest): last x, last y, slot held.
  std::array<std::array<int32_t, 3>, 2> sys_buton_old_posi{};

  // Touch-key buffers by step parity: held, released, held per finger row,
  // released on the key per finger row.
  std::array<int64_t, 2> sys_on_key_buff{}, sys_off_key_buff{}, last_sys_key_buff{}, up_sys_key_buff{};
  int32_t sys_key_buff_idx = 0;
  int32_t SysScreenSizeX = 0, SysScreenSizeY = 0;
  int32_t sys_key_spd_x = 0, sys_key_spd_y = 0;

  // Key masks: keys held and released in the same step, the back key handled
  // this step, the pending analog direction.
  int64_t end_off_key = 0;
  int32_t backKeyPadFlg = 0;
  int64_t old_key = 0;
  // The back key may open the end dialog.  The title set-up turns it on;
  // until the title is in, it starts on.
  uint8_t back_enable_flg = 0;
};

}  // namespace game
