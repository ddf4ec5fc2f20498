// A battle, from the field: the whole build chain (leaving the field, the
// background, the party's models, the combatants and the entrance) run
// headless, and a full battle frame (background, five party figures and
// six monsters with their shadows, the action-time bar) drawn by the real
// renderer on the machine's software GL in an off-screen window (its wall
// time holds the frame's pacing to 30 a second; the CPU time is the cost),
// and a step of a running auto battle of eleven combatants, headless, with
// the heap allocations its steps make once warm (counter "allocs").
#include <benchmark/benchmark.h>

#include "alloc_count.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "data/game_lib.h"
#include "host/frame_host.h"
#include "host/game_system.h"
#include "host/host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace {

constexpr int kFieldPhase = 13, kBuildPhase = 32, kBattlePhase = 34;
constexpr int kSixMonsters = 141;  // a fixed group of six

// A new game on the world map with a party of five, every member well.
void party_of_five(game::GameLib& app) {
  for (int i = 0; i < 6; ++i)
    app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = static_cast<int16_t>(i < 5 ? i : -1);
  for (int c = 0; c < 5; ++c) game::sint_set(app, app.scr_hensu, game::save_var::hp(c), 300);
}

template <class Frame>
bool to_field(game::GameLib& app, Frame frame) {
  for (int i = 0; i < 300 && app.gamPha != 7; ++i) frame();
  return app.gamPha == 7;
}

template <class Frame>
bool load_world(game::gameSystem& gs, game::GameLib& app, Frame frame) {
  game::game_data_init(gs, app);
  party_of_five(app);
  app.scr_hensu[299] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = 11;
  for (int i = 0; i < 200 && app.gamPha != kFieldPhase; ++i) frame();
  return app.gamPha == kFieldPhase;
}

// Asks for the battle of six and runs the frames until it stands.
template <class Frame>
int build(game::GameLib& app, Frame frame) {
  app.scr_hensu[317] = kSixMonsters;
  app.gamPha = kBuildPhase;
  int n = 0;
  while (n < 100 && app.gamPha != kBattlePhase) {
    frame();
    ++n;
  }
  return app.gamPha == kBattlePhase ? n : -1;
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

void BM_BattleBuildChain(benchmark::State& state) {
  HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::GameLib& app = g.h.gs->app();
  game::Host& h = g.h;
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame)) {
    state.SkipWithError("the world map did not load");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    const int n = build(app, frame);
    if (n < 0) {
      state.SkipWithError("the battle was never built");
      return;
    }
    frames += n;
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattleBuildChain)->Unit(benchmark::kMillisecond);

// Everyone in the battle of six against five is given more HP than the
// fight can take, so that the auto battle runs on for as long as it is
// timed.
void endless(game::GameLib& app) {
  for (int i = 0; i < app.btl_chr_max; ++i) {
    const auto k = static_cast<size_t>(i);
    app.btl_chr_hp[k] = app.btl_chr_hp_max[k] = app.btl_chr_hp_write[k] = 9'000'000;
  }
  app.btl_auto_flg = true;
}

void BM_AutoBattleStep(benchmark::State& state) {
  HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::GameLib& app = g.h.gs->app();
  game::Host& h = g.h;
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame) || build(app, frame) < 0) {
    state.SkipWithError("the battle was never built");
    return;
  }
  endless(app);
  for (int i = 0; i < 3000; ++i) frame();  // past the entrance and the first hundred turns
  int64_t turns = app.btl_all_trun;
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  if (app.gamPha != kBattlePhase) state.SkipWithError("the battle ended");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
  state.counters["turns"] = benchmark::Counter(static_cast<double>(app.btl_all_trun - turns));
  state.counters["fighters"] = app.btl_chr_max;
}
BENCHMARK(BM_AutoBattleStep)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameSoftwareGl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  game::platform::SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;
  opt.save_dir = std::filesystem::temp_directory_path() / "game_battle_bench";
  opt.language = "en";
  std::string why;
  auto sdl = game::platform::SdlPlatform::open(std::move(opt), why);
  if (!sdl || !sdl->storage().prepare(why)) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  game::Host h(sdl->platform());
  game::gsys_start(h);
  const auto frame = [&] {
    game::platform::HostEvents ev;
    sdl->platform().system.pump(ev);
    game::engine_frame(h, ev);
  };
  game::GameLib& app = h.gs->app();
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame) || build(app, frame) < 0) {
    state.SkipWithError("the battle was never built");
    return;
  }
  for (int i = 0; i < 20; ++i) frame();  // past the entrance
  for (auto _ : state) frame();
  state.counters["fighters"] = app.btl_chr_max;
}
BENCHMARK(BM_BattleFrameSoftwareGl)->Unit(benchmark::kMillisecond);

}  // namespace
