#include "host/frame_host.h"

#include "host/game_step.h"
#include "host/host.h"

namespace game {

namespace {

constexpr int64_t kMinSleep = 0x20000;  // 2 ms in 16.16

int64_t now_fixed(Host& h) {
  return currentTimeMillis(h) << 16;
}

// One game step: the step's drawing starts, the host mode runs, the drawing
// is shown.
void game_step(Host& h) {
  h.pf.renderer.begin_frame();
  h.wk.GameMode = system_exec(h, h.wk.GameMode);
  if (h.gsys.res_unload_req_flg) h.gsys.res_unload_req_flg = 0;
  h.pf.renderer.end_frame();
  ++h.gsys.steps_run;
}

// Sleeps the rest of the frame budget, taking off the time since the last
// sleep ended and what the last sleep overslept; never less than 2 ms.
void pace(Host& h) {
  GSYS& g = h.gsys;
  int64_t now = now_fixed(h);
  int64_t sleep = g.idealSleep + g.oldTime - now - g.error;
  g.oldTime = now;
  g.newTime = now;
  if (sleep <= kMinSleep) sleep = kMinSleep;
  h.pf.clock.sleep_ms(sleep >> 16);
  int64_t after = now_fixed(h);
  g.newTime = after;
  g.error = after - (now + sleep);
}

}  // namespace

int64_t currentTimeMillis(Host& h) {
  return h.pf.clock.now_ms();
}

void set_fps(Host& h, int32_t wfps) {
  if (wfps <= 0) return;
  h.gsys.fps = wfps;
  h.gsys.idealSleep = 65536000 / wfps;
}

void gsys_start(Host& h) {
  h.wk.sys_error_flg = 0;
  h.gsys.fps = Def::FPS;
  h.wk.GameMode = En::GameModeinit;
  h.wk.app_dir.clear();
  h.gs = std::make_unique<gameSystem>(h);
  h.wk.game_system = h.gs.get();
  game_sys_init(h);
  h.gsys.error = 0;
  h.gsys.idealSleep = 65536000 / h.gsys.fps;
  h.gsys.newTime = now_fixed(h);
}

void gsys_frame(Host& h) {
  h.gsys.oldTime = h.gsys.newTime;
  game_step(h);
  pace(h);
}

int32_t system_exec(Host& h, int32_t mode) {
  switch (mode) {
    case En::GameModeStart:
      game_exec(h);
      return En::GameModeStart;
    case En::GameModeinit:
      h.gsys.game_init_wait = 32;
      return En::GameModeInitStart;
    case En::GameModeInitStart:
      if (h.gsys.game_init_wait > 0) {
        --h.gsys.game_init_wait;
        return En::GameModeInitStart;
      }
      return En::GameModeStart;
    default:
      return mode;
  }
}

}  // namespace game
