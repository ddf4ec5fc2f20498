// A new game standing in the town's inn, where no event runs, headless: the
// benchmarks of the menus open their screens over it.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/new_game.h"

namespace bench {

struct Inn {
  static constexpr int kMap = 2;

  // Saves go to `saves` when given, else to the platform's memory.
  explicit Inn(const std::filesystem::path& saves = {}) : hp(options(saves)), h(hp.platform()) {
    game::gsys_start(h);
    for (int i = 0; i < 300 && h.gs->app().gamPha != game::pha::kTitleMenu; ++i) frame();
    game::game_data_init(*h.gs, h.gs->app());
  }
  static game::platform::HeadlessOptions options(const std::filesystem::path& saves) {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    if (!saves.empty()) o.storage = std::make_unique<game::platform::FolderStorage>(saves);
    return o;
  }
  void frame() { game::engine_frame(h, none); }
  // Loads the inn and waits until the field is at rest; false when it never was.
  bool load() {
    game::GameLib& app = h.gs->app();
    app.scr_hensu[299] = kMap;
    app.scr_flg[60] = 0;  // not covered black after the load
    app.gamPha = game::pha::kMapLoad;
    for (int i = 0; i < 100 && app.gamPha != game::pha::kField; ++i) frame();
    int still = 0;
    for (int i = 0; i < 400 && still < 8; ++i) {
      frame();
      const bool rest = app.gamPha == game::pha::kField && app.scr_msg_idx == -1 && app.scr_msg_wait == 0 &&
                        app.ply_act_flg == -1;
      still = rest ? still + 1 : 0;
    }
    return still >= 8;
  }
  // A finger in logical units (the display's y runs from the bottom).
  void finger_down(float x, float y) { hp.input.finger_down(0, x, 640 - y); }
  void finger_move(float x, float y) { hp.input.finger_move(0, x, 640 - y); }
  game::platform::HeadlessPlatform hp;
  game::Host h;
  game::platform::HostEvents none;
};

}  // namespace bench
