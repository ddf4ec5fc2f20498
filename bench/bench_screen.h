// A game object on a headless screen with its layers made, for the drawing
// benchmarks.
#pragma once

#include <memory>
#include <utility>

#include "base/game_system.h"
#include "base/host.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"

namespace bench {

struct Screen {
  explicit Screen(game::platform::HeadlessOptions o = {}) : hp(std::move(o)), h(hp.platform()) {
    h.gs = std::make_unique<game::gameSystem>(h);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
  }
  game::gameSystem& gs() { return *h.gs; }

  game::platform::HeadlessPlatform hp;
  game::Host h;
};

}  // namespace bench
