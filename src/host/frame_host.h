// The frame host: makes the game when it starts, then once per engine frame
// runs the game step (more when the game asks for unpresented steps), paces
// the frames to 30 game steps a second by sleeping the main thread, and
// carries the pause and focus cycles with their blank frames.
#pragma once

#include <cstdint>

namespace game {

struct Host;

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
  uint8_t res_unload_req_flg = 0;  // release unreferenced resources after the step
  bool game_btl_flg = false;       // a battle has been built and not yet left
  bool btl_release_tex_flg = false;  // the pause released the battle model textures
  int32_t next_pause_on = 0, next_pause_wait = 0;

  int64_t steps_run = 0;     // game steps run since the start
  int64_t blank_frames = 0;  // blank frames shown since the start
};

// Real time in whole milliseconds, as the game reads it.
int64_t currentTimeMillis(Host& h);

// The boot component's screen check: a display side of 2,300 pixels or more
// is run at 70 % resolution.
void chk_gsys_boot(Host& h, int width, int height);

// The frame host's start: sound, the game object and its start-up chain.
void gsys_start(Host& h);
// One engine frame.
void gsys_frame(Host& h);
// Around the rendering of the frame.
void gsys_before_render(Host& h);
void gsys_after_render(Host& h);
// The application went to the background (true) or came back (false).
void gsys_pause(Host& h, bool paused);
// The application lost (false) or regained (true) the focus.
void gsys_focus(Host& h, bool gained);

// One host-mode step; returns the next host mode.
int32_t system_exec(Host& h, int32_t mode);
// Starts the stepped task the game asked for.
void coroutine_make(Host& h);
// Waits, bounded, for the renderer between the pause cycle's stages.
void drender_wait(Host& h);
// Opens the maker's consent screen.
void eulaView(Host& h);
// Sets the step rate (nothing in the game calls it; the rate stays 30).
void set_fps(Host& h, int32_t wfps);

}  // namespace game
