// The frame host's records, part of the Host: the display found at start,
// and the frame pacing with the pause and focus cycles.
#pragma once

#include <cstdint>

namespace game {

// The boot component: the display as found at start.
struct CHK_GSYS {
  int32_t defScreenWidth = 0, defScreenHeight = 0;
  int32_t setResolutionMode = 0;
  bool iphone_wide = false;  // the resolution was lowered to 70 %
  int32_t ios_go = 0, wait_cnt = 0;
  int32_t res_width = 0, res_height = 0;  // the resolution chosen
};

struct GSYS {
  int32_t fps = 0;             // game steps per second
  int64_t idealSleep = 0;      // frame budget in 16.16 ms
  int64_t newTime = 0;         // real time after the last sleep, 16.16 ms
  int64_t oldTime = 0;         // when the frame's steps began, then ended
  int64_t error = 0;           // oversleep of the last frame, 16.16 ms
  int32_t game_init_wait = 0;  // countdown of the start-up splash

  // The pause cycle: 0 normal, 1 pausing, 2 cameras to go off, 3 off,
  // 4 cameras to go on, 5 on again.
  int32_t pause_render_flg = 0;
  int32_t render_wait_exec_flg = 0;
  int32_t render_wait_flg = 0, render_wait_flg_pre = 0;
  int32_t pause_draw_cnt = 0;  // blank frames still to show
  int32_t focus_pause = 0;
  // Sound of a focus loss: 0 none, 1 suspended, 2 focus back, -1 reloading.
  int32_t focus_pause_snd_req = 0;
  int32_t focus_pause_bgm_wait = 0;
  int32_t back_bgm = -1;  // music to resume after a focus loss
  int32_t next_bgm_fukki = 0;
  uint8_t res_unload_req_flg = 0;    // release unreferenced resources after the step
  bool game_btl_flg = false;         // a battle has been built and not yet left
  bool btl_release_tex_flg = false;  // the pause released the battle model textures
  int32_t next_pause_on = 0, next_pause_wait = 0;

  int64_t steps_run = 0;     // game steps run since the start
  int64_t blank_frames = 0;  // blank frames shown since the start
};

}  // namespace game
