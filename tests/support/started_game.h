// A whole game started on the headless machine, its draw list emptied on
// demand, for tests of what a screen puts on the list.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "host/frame_host.h"
#include "platform/headless/headless.h"

namespace test {

struct StartedGame {
  StartedGame() { game::gsys_start(host); }
  // Empties the draw list and opens the 2D layer again.
  void fresh() {
    game::req_init(gs());
    game::g2d_req_init(gs(), gs().layer_zoom[gs().cam_layer]);
  }
  // Pattern `p` cut from image slot `img` at (x, 0), w x h.
  void cut(int p, int img, int x, int w, int h) {
    app().all_idx[static_cast<size_t>(p)] = static_cast<int16_t>(img);
    const int16_t r[4] = {static_cast<int16_t>(x), 0, static_cast<int16_t>(w), static_cast<int16_t>(h)};
    std::copy(r, r + 4, app().all_ptn.begin() + 4 * p);
  }
  game::gameSystem& gs() { return *host.gs; }
  game::GameLib& app() { return gs().app(); }

  game::platform::HeadlessPlatform hp;
  game::Host host{hp.platform()};
};

}  // namespace test
