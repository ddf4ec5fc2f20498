// The cost of a sprite-heavy step: 2,000 patterns of four image sets, a
// quarter of them plain, the rest turned and zoomed, through the request
// family and flushed into the layer mesh, headless.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "bench_screen.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"

namespace {

void BM_SpriteStep(benchmark::State& state) {
  bench::Screen screen;
  game::gameSystem& gs = screen.gs();
  game::GameLib& app = gs.app();

  // Image slots 0-3 on texture slots 0-3, 64 patterns of 32 x 32 each.
  constexpr int kSets = 4, kPatterns = 256;
  gs.shared_data->all_img.fill(-1);
  for (int s = 0; s < kSets; ++s) {
    game::makeTexture(gs, s, game::platform::png_header_bytes(256, 256), 1);
    gs.shared_data->all_img[s] = s;
    app.img_type_tbl[s] = 1;
  }
  for (int p = 0; p < kPatterns; ++p) {
    app.all_idx[p] = static_cast<int16_t>(p / 64);
    const int k = p % 64;
    app.all_ptn[4 * p] = static_cast<int16_t>(k % 8 * 32);
    app.all_ptn[4 * p + 1] = static_cast<int16_t>(k / 8 * 32);
    app.all_ptn[4 * p + 2] = 32;
    app.all_ptn[4 * p + 3] = 32;
  }
  constexpr int32_t kTurns[] = {0, 90, 45, 180, 270, 30};
  constexpr int32_t kZooms[] = {100, 50, 150, 200, 75};

  for (auto _ : state) {
    game::req_init(gs);
    game::g2d_req_init(gs, 1);
    for (int i = 0; i < game::kReqMax; ++i) {
      // Runs of 50 sprites on one image set.
      const int p = i / 50 % kSets * 64 + i % 64;
      const int32_t tex = gs.shared_data->all_img[app.all_idx[p]];
      const int16_t* r = &app.all_ptn[4 * p];
      const int32_t x = i % 40 * 24, y = i / 40 * 12;
      if (i % 4 == 0) {
        game::SprReq(gs, tex, x, y, r[0], r[1], r[2], r[3], 0, 0, 100, 100, 0, 0, 0);
      } else {
        const int32_t zoom = kZooms[i % 5];
        game::SprReqSub(gs, tex, x, y, r[0], r[1], r[2], r[3], 0, 0, zoom, zoom, kTurns[i % 6], 0, 0, 100,
                        100);
      }
    }
    game::req_flush(gs, 1);
    game::req_end(gs);
    benchmark::DoNotOptimize(gs.end_cam_layer);
  }
  state.SetItemsProcessed(state.iterations() * game::kReqMax);
}
BENCHMARK(BM_SpriteStep);

}  // namespace
