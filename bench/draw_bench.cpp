// The cost of a full step of 2D drawing: seven camera layers of 2,000
// textured quads each, in runs of a few textures, flushed into their meshes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/game_system.h"
#include "base/host.h"
#include "bench_screen.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"

namespace {

void BM_FlushSevenFullLayers(benchmark::State& state) {
  bench::Screen screen;
  game::gameSystem& gs = screen.gs();
  constexpr int kTextures = 4;
  for (int t = 0; t < kTextures; ++t) game::makeTexture(gs, t, game::platform::png_header_bytes(256, 256), 1);
  const game::Color4 white{1, 1, 1, 1};
  const int run = static_cast<int>(state.range(0));
  for (auto _ : state) {
    game::req_init(gs);
    for (int layer = 1; layer <= game::kLayerMax; ++layer) {
      game::g2d_req_init(gs, 1);
      for (int i = 0; i < game::kReqMax; ++i) {
        const auto x = static_cast<float>(i % 40 * 24), y = static_cast<float>(i / 40 * 12);
        game::drawImage(gs, i / run % kTextures, x, y, 16, 16, 24, 12, 1, 1, 0, 0, 0, white, white, white,
                        white, 0, 0);
      }
      game::req_flush(gs, 1);
    }
    game::req_end(gs);
    benchmark::DoNotOptimize(gs.end_cam_layer);
  }
  state.SetItemsProcessed(state.iterations() * game::kLayerMax * game::kReqMax);
}
// Requests a run: 100 gives 20 runs a layer, 10 gives 200 (the most a layer holds).
BENCHMARK(BM_FlushSevenFullLayers)->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(10);

}  // namespace
