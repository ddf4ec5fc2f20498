// The frame host: makes the game when it starts, then once per engine frame
// runs the game step and paces the frames to 30 game steps a second by
// sleeping the main thread.
#pragma once

#include <cstdint>

namespace game {

struct Host;

struct GSYS {
  int32_t fps = 0;                 // game steps per second
  int64_t idealSleep = 0;          // frame budget in 16.16 ms
  int64_t newTime = 0;             // real time after the last sleep, 16.16 ms
  int64_t oldTime = 0;             // when the frame's steps began, then ended
  int64_t error = 0;               // oversleep of the last frame, 16.16 ms
  int32_t game_init_wait = 0;      // countdown of the start-up splash
  uint8_t res_unload_req_flg = 0;  // release unreferenced resources after the step
  int64_t steps_run = 0;           // game steps run since the start
};

// Real time in whole milliseconds, as the game reads it.
int64_t currentTimeMillis(Host& h);

// The frame host's start: makes the game and runs its start-up chain.
void gsys_start(Host& h);
// One engine frame: the game step, then the pacing sleep.
void gsys_frame(Host& h);
// One host-mode step; returns the next host mode.
int32_t system_exec(Host& h, int32_t mode);
// Sets the step rate (nothing in the game calls it; the rate stays 30).
void set_fps(Host& h, int32_t wfps);

}  // namespace game
