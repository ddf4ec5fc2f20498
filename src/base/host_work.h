// Fields of the game object that the frame host, the game step and the
// start-up chain keep.  Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/records.h"

namespace game {

struct gameSystem;

// One handler of a menu screen: its control, draw or return step.
using MenuHandler = void (*)(gameSystem&, GameLib&);
// A screen on the menu stack: control, draw and return, null when empty.
using MenuLevel = std::array<MenuHandler, 3>;
inline constexpr int kMenuLevels = 10;

struct HostWork {
  // Frame host.
  int32_t map_img_set_flg = 0;    // 0 normal, -1 release asked, -2 released, 1 staged reload
  uint8_t map_img_set_cnt = 0;    // stage of the reload
  int32_t not_render_flg = 0;     // run one more, unpresented, step in this frame
  int8_t coroutine_make_flg = 0;  // stepped task asked for: 1 map load, 2 from the characters on
  int8_t coroutine_pha = 0;       // phase of the running map load, 0 none
  struct MapLoadTask {
    int32_t step = 0;          // the last step run
    int32_t place_idx = 0;     // the place number as the table readers take it
    bool started_now = false;  // the task started in this frame: it goes on in the next
  } map_load_task;

  // Game step and canvas set-up.
  int32_t fillRectBtl = 0;  // steps of wide borders left
  int32_t xplay_flg = 0, xplay_chk_cnt = 0;
  int32_t ios_flg = 0;
  int32_t movie_loop_cnt = 0;
  int32_t menu_stat_img_set_flg = 0;

  // The menu stack: levels 0 .. delegate_idx - 1 hold a screen each.
  std::array<MenuLevel, kMenuLevels> menu_func_tbl{};
  int32_t delegate_idx = 0;
  int32_t menu_ret_snd_cancel_flg = 0;  // the next back step plays no sound
  bool kakin_point_henkou = false;

  int32_t player_move_flg = 0;     // the player moved in this field step
  int32_t player_old_mov = 0;      // 2 once the mover has moved the player
  int32_t old_select_out_flg = 0;  // a select release stops the player's walk at the next grid point
  int64_t move_time_cnter = 0;     // the player's move timer, and its value at slot 0's last move
  int64_t move_time_cnter_w = 0;

  // The title.
  int64_t game_q_save_data = -1;  // the continue slot: -1 not looked at yet, 1 there, 0 none
  int64_t game_q_save_flg = 0;    // one continue save at the player's first move after a load
  int64_t game_q_save_wait = 0;   // idle steps the player step waits before its continue save
  int8_t kakin_shop_flg = 0;      // the point shop was opened from the running screen
  int8_t kakin_jump_flg = 0;
  int8_t taiken_save_flg = 0;  // the save screen saves the trial's end

  // Back and menu keys, camera shake and flashes, effect requests.
  int32_t backKeyOnFlg = 0, backKeyTrg = 0, backKeyChk = 0, menuKeyTrg = 0;
  bool back_key_on = false;
  int64_t touch_time = 0;
  int32_t pinch_flg = 0;
  int32_t req_efe_idx = 0;
  bool cam_shake_flg = false;
  int32_t cam_shake_set_id = -1;
  int32_t cam_shake_time = 0;
  std::array<bool, 3> cam_flush_flg{};
  std::array<uint8_t, 3> cam_flush_num{}, cam_flush_tim{};
  std::array<Color4, 3> cam_flush_col{};

  // Touch mapping fixed at construction.
  int32_t calac_key_x = -9999, calac_key_y = -9999;
  std::string nums = "          ";  // blank prefix of right-aligned numbers
  int32_t touch_mode = 1;
  float canvas_scale = 1.0f;
  int32_t touch_screen_width = 960, touch_screen_height = 640;
  int32_t touch_offwidth = 0, touch_offheight = 0;
  float canvas_rotate = 0.0f;

  // Effect slots' launch and target points; image slot load kinds.
  std::array<Vec3, cap::kEffectRequests> efe_buff_hatudou_pos{}, efe_buff_target_pos{};
  // The running effect each started slot made, kNoSceneObject for none.
  std::array<SceneHandle, cap::kEffectRequests> efe_buff_obj = no_scene_objects<cap::kEffectRequests>();
  std::array<int8_t, cap::kImageSlots> img_load_type{};
  std::array<int32_t, 2> e_pos{};
};

}  // namespace game
