// The sample world on the real machine in an off-screen window (SDL's
// offscreen video driver, Mesa's software GL), for the benchmarks of whole
// frames as the player's machine draws them.  The game paces itself by
// sleeping out the rest of each 33 ms; here the clock's sleeps are left out,
// so that frames run back to back and a frame's wall time is its cost, the
// software renderer's threads included.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/sdl/sdl_platform.h"

namespace bench {

// What the renderer asked of the GPU, summed over the frames added, and
// reported per frame as the counters "draw_calls", "particle_draws",
// "texture_binds" and "upload_kb" (kilobytes of vertices, indices and
// texels sent up).
struct GpuCounts {
  game::platform::FrameCounts sum;
  int64_t frames = 0;
  void add(const game::platform::Renderer& r) {
    const game::platform::FrameCounts c = r.frame_counts();
    sum.draw_calls += c.draw_calls;
    sum.particle_draw_calls += c.particle_draw_calls;
    sum.texture_binds += c.texture_binds;
    sum.bytes_uploaded += c.bytes_uploaded;
    ++frames;
  }
  void report(benchmark::State& state) const {
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["draw_calls"] = static_cast<double>(sum.draw_calls) / n;
    state.counters["particle_draws"] = static_cast<double>(sum.particle_draw_calls) / n;
    state.counters["texture_binds"] = static_cast<double>(sum.texture_binds) / n;
    state.counters["upload_kb"] = static_cast<double>(sum.bytes_uploaded) / 1024.0 / n;
  }
};

struct UnpacedClock final : game::platform::Clock {
  explicit UnpacedClock(game::platform::Clock& c) : real(c) {}
  int64_t now_ms() override { return real.now_ms(); }
  void sleep_ms(int64_t) override {}
  game::platform::Clock& real;
};

struct SdlGame {
  // Opens the window and starts the game, saves going to a folder of the
  // temporary directory named `saves`; on failure `h` stays empty and `why`
  // says what failed.
  explicit SdlGame(const char* saves) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    game::platform::SdlOptions opt;
    opt.resource_dir = GAME_SAMPLE_WORLD;
    opt.save_dir = std::filesystem::temp_directory_path() / saves;
    opt.language = "en";
    sdl = game::platform::SdlPlatform::open(std::move(opt), why);
    if (!sdl || !sdl->storage().prepare(why)) {
      if (why.empty()) why = "no window";
      return;
    }
    game::platform::Platform& m = sdl->platform();
    clock.emplace(m.clock);
    unpaced.emplace(game::platform::Platform{*clock, m.resources, m.renderer, m.font, m.scene, m.particles,
                                             m.audio, m.input, m.storage, m.bridge, m.system});
    h.emplace(*unpaced);
    game::gsys_start(*h);
  }
  bool ok() const { return h.has_value(); }
  void frame() {
    game::platform::HostEvents ev;
    sdl->platform().system.pump(ev);
    game::engine_frame(*h, ev);
  }

  std::string why;
  std::unique_ptr<game::platform::SdlPlatform> sdl;
  std::optional<UnpacedClock> clock;
  std::optional<game::platform::Platform> unpaced;
  std::optional<game::Host> h;
};

}  // namespace bench
