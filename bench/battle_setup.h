// The road from a new game to the battle of six against five, for the
// battle benchmarks: the sample world on a machine, the world map loaded
// with a party of five, and battle group 141 built and standing.
#pragma once

#include <memory>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace bench {

inline constexpr int kSixMonsters = 141;  // a fixed group of six

// A new game on the world map with a party of five, every member well.
inline void party_of_five(game::GameLib& app) {
  for (int i = 0; i < 6; ++i)
    app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
        static_cast<int16_t>(i < 5 ? i : -1);
  for (int c = 0; c < 5; ++c) game::sint_set(app, app.scr_hensu, game::save_var::hp(c), 300);
}

template <class Frame>
bool to_field(game::GameLib& app, Frame frame) {
  for (int i = 0; i < 300 && app.gamPha != game::pha::kTitleMenu; ++i) frame();
  return app.gamPha == game::pha::kTitleMenu;
}

template <class Frame>
bool load_world(game::gameSystem& gs, game::GameLib& app, Frame frame) {
  game::game_data_init(gs, app);
  party_of_five(app);
  app.scr_hensu[299] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != game::pha::kField; ++i) frame();
  return app.gamPha == game::pha::kField;
}

// Asks for the battle of six and runs the frames until it stands; the
// frames it took, -1 when it never stood.
template <class Frame>
int build(game::GameLib& app, Frame frame) {
  app.scr_hensu[317] = kSixMonsters;
  app.gamPha = game::pha::kBattleBuild;
  int n = 0;
  while (n < 100 && app.gamPha != game::pha::kBattle) {
    frame();
    ++n;
  }
  return app.gamPha == game::pha::kBattle ? n : -1;
}

// From the title to the battle of six standing.
template <class Frame>
bool to_battle(game::gameSystem& gs, game::GameLib& app, Frame frame) {
  return to_field(app, frame) && load_world(gs, app, frame) && build(app, frame) >= 0;
}

// The battle's explanation pictures (trust, break, variant, treasure), each
// shown the first time its flag is clear: an unattended battle would stop
// on the first of them waiting for a tap.
inline constexpr int kChartSeenFlags[] = {208, 209, 210, 215};

// Everyone in the battle of six against five is given more HP than the
// fight can take, and the explanation pictures count as seen, so that the
// auto battle runs on for as long as it is timed.
inline void endless(game::GameLib& app) {
  for (int f : kChartSeenFlags) app.scr_flg[static_cast<size_t>(f)] = 1;
  for (int i = 0; i < app.btl_chr_max; ++i) {
    const auto k = static_cast<size_t>(i);
    app.btl_chr_hp[k] = app.btl_chr_hp_max[k] = app.btl_chr_hp_write[k] = 9'000'000;
  }
  app.btl_auto_flg = true;
}

// The sample world on a headless machine, the game started.
struct HeadlessGame {
  HeadlessGame() : hp(options()), h(hp.platform()) { game::gsys_start(h); }
  static game::platform::HeadlessOptions options() {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    return o;
  }
  void frame() { game::engine_frame(h, none); }
  game::platform::HeadlessPlatform hp;
  game::Host h;
  game::platform::HostEvents none;
};

}  // namespace bench
