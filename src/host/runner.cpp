/*
 * Drives the game in a loop: pump the platform's events, run one engine frame, and stop at the
 * step limit or on a quit.
 */
#include "host/runner.h"

#include "base/host.h"
#include "graphics/layers.h"
#include "host/frame_host.h"
#include "host/map_load.h"

namespace game {

namespace {

// A new window shape chooses the logical screen again; the letterbox
// follows when the next layer opens.
void screen_resized(gameSystem& gs) {
  set_screen_size(gs);
  gs.disp_width = gs.screen_width;
  gs.disp_height = gs.screen_height;
  gs.clip_x = -gs.screen_ofx;
  gs.clip_y = 0;
  gs.clip_w = gs.screen_width;
  gs.clip_h = gs.screen_height;
}

}  // namespace

void engine_frame(Host& h, const platform::HostEvents& ev) {
  // Losses come before gains, so a pause and resume reported in one pump end up resumed, and focus
  // likewise.
  if (ev.paused) gsys_pause(h, true);
  if (ev.focus_lost) gsys_focus(h, false);
  if (ev.focus_gained) gsys_focus(h, true);
  if (ev.resumed) gsys_pause(h, false);
  if (ev.resized && h.gs) screen_resized(*h.gs);
  gsys_frame(h);
  if (h.gs && h.gs->coroutine_pha != 0) map_load_step(*h.gs);
  gsys_before_render(h);
  h.pf.renderer.present();
  gsys_after_render(h);
}

RunResult run_game(Host& h, const RunOptions& opt) {
  if (!h.gs) gsys_start(h);
  RunResult r;
  // steps_run belongs to the host and is not reset here, so the limit is a total: after 100 steps,
  // a call with steps 100 runs nothing.
  while (opt.steps < 0 || h.gsys.steps_run < opt.steps) {
    if (opt.script && opt.input) {
      opt.script->feed(h.gsys.steps_run, *opt.input, h.pf.renderer.width(), h.pf.renderer.height());
    }
    platform::HostEvents ev;
    h.pf.system.pump(ev);
    if (ev.quit) {
      r.quit = true;
      break;
    }
    engine_frame(h, ev);
    if (opt.after_frame) opt.after_frame(h);
    if (h.quit_req) {
      r.quit = true;
      break;
    }
  }
  r.steps = h.gsys.steps_run;
  return r;
}

}  // namespace game
