// The event-script interpreter: one game step of a busy script, a loop of
// slot arithmetic, comparisons and jumps before its yield.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/codes/opcodes.h"
#include "base/game_system.h"
#include "base/host.h"
#include "platform/headless/headless.h"
#include "script/interpreter.h"
#include "script/script_data.h"

namespace {

namespace scr_cmd = game::scr_cmd;

// label 0: count slot 5 up to `rounds`, flipping a flag and a variable on
// the way, then reset it and yield.
std::vector<uint8_t> busy_script(int rounds) {
  std::vector<uint8_t> b{0xFF, 0xFC, 0};
  const auto word = [&](int v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  const auto ref = [&](int n) {
    b.push_back(252);
    b.push_back(static_cast<uint8_t>(n));
  };
  b.insert(b.end(), {0xFF, 0xFC, 1});                                        // label 1: the loop
  b.push_back(scr_cmd::kAdd), ref(5), word(1);                               // slot 5 += 1
  b.push_back(scr_cmd::kFlag), word(60), word(1);                            // flag 60 = 1
  b.push_back(scr_cmd::kVar), word(100), ref(5);                             // variable 100 = slot 5
  b.push_back(scr_cmd::kIfVar), word(248), word(100), word(rounds), ref(1);  // while variable 100 < rounds
  b.push_back(scr_cmd::kSet), ref(5), word(0);                               // slot 5 = 0
  b.push_back(scr_cmd::kYield);                                              // yield
  b.push_back(scr_cmd::kGoto), ref(0);                                       // goto label 0
  b.insert(b.end(), {0xFF, 0xFC, 5, 0, 0});                                  // slot 5
  return b;
}

void BM_ScriptStep(benchmark::State& state) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  h.gs = std::make_unique<game::gameSystem>(h);
  game::GameLib& app = h.gs->app();
  const auto code = busy_script(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < code.size(); ++i) app.scr_data[i] = static_cast<int8_t>(code[i]);
  game::scr_init(*h.gs, app, 0, static_cast<int32_t>(code.size()));
  for (auto _ : state) benchmark::DoNotOptimize(game::scr_go_sub(*h.gs, app, 0));
  state.counters["commands"] = static_cast<double>(4 * state.range(0) + 3);
}
BENCHMARK(BM_ScriptStep)->Arg(1)->Arg(100);

}  // namespace
