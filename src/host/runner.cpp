#include "host/runner.h"

#include "host/frame_host.h"
#include "host/host.h"

namespace game {

RunResult run_game(Host& h, const RunOptions& opt) {
  if (!h.gs) gsys_start(h);
  RunResult r;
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
    gsys_frame(h);
    if (h.quit_req) {
      r.quit = true;
      break;
    }
  }
  r.steps = h.gsys.steps_run;
  return r;
}

}  // namespace game
