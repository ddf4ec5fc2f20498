// The program's input scripts (--input): the text read, and when it reads,
// its events fed into the game as the program feeds them, step by step on
// one game on the headless machine that every input plays on from where the
// last left it (started on the title), its touches and keys read by the
// game's own input code.  The events of the first kSteps steps are played;
// a replay's later events stay unfed.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/codes/game_phase.h"
#include "fuzz_support.h"
#include "host/frame_host.h"
#include "host/input_script.h"
#include "host/runner.h"

namespace {

constexpr int kSteps = 30;

fuzz::Game& title_game() {
  static fuzz::Game& g = *[] {
    auto* made = new fuzz::Game;
    made->start();
    game::gsys_start(*made->host);
    const game::platform::HostEvents none;
    for (int i = 0; i < 400 && made->app().gamPha != game::pha::kTitleMenu; ++i)
      game::engine_frame(*made->host, none);
    return made;
  }();
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::InputScript script;
  std::string why;
  if (!script.parse(text, why)) return 0;
  fuzz::Game& g = title_game();
  auto& hp = *g.hp;
  for (int step = 0; step < kSteps && !g.host->quit_req; ++step) {
    script.feed(step, hp.input, hp.renderer.width(), hp.renderer.height());
    game::platform::HostEvents ev;
    hp.system.pump(ev);
    game::engine_frame(*g.host, ev);
  }
  // Whatever the script left held is let go, so that the next input starts
  // with no finger down and no key held.
  hp.input.release_all();
  if (g.host->quit_req) g.host->quit_req = false;
  return 0;
}
