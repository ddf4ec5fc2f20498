// The cost of one engine frame of the running game, headless.
#include <benchmark/benchmark.h>

#include "host/frame_host.h"
#include "host/host.h"
#include "platform/headless/headless.h"

namespace {

void BM_RunningFrame(benchmark::State& state) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  for (int i = 0; i < 40; ++i) game::gsys_frame(h);  // past the start-up splash
  for (auto _ : state) game::gsys_frame(h);
}
BENCHMARK(BM_RunningFrame);

}  // namespace
