// Runs the game frame by frame until a step count is reached or the
// application quits: the loop of the desktop program, the play tests, the
// tools and the benchmarks alike.
#pragma once

#include <cstdint>
#include <functional>

#include "host/input_script.h"
#include "platform/platform.h"

namespace game {

struct Host;

struct RunOptions {
  int64_t steps = -1;                      // stop after this many game steps; -1: until quit
  InputScript* script = nullptr;           // scripted input, fed before each frame
  platform::InputFrames* input = nullptr;  // where scripted input goes
  std::function<void(Host&)> after_frame;  // called after each engine frame
};

struct RunResult {
  int64_t steps = 0;  // game steps run
  bool quit = false;  // the window was closed or the game asked to quit
};

// One engine frame: the pause, focus and resize the machine reported, the
// frame host's frame, a step of a running map load, and the picture.
void engine_frame(Host& h, const platform::HostEvents& ev);

// Starts the frame host when it has not started, then runs frames.
RunResult run_game(Host& h, const RunOptions& opt);

}  // namespace game
