/*
 * Runs a whole game on SDL for a test: the constructor opens the platform and starts the game,
 * frames() steps it, and tap() queues mouse events that frames() then pumps. A failed opening
 * leaves host_ null, so ok() has to be checked before anything else is called.
 */
#include "support/real_game.h"

#include <SDL.h>

#include <cstdlib>

#include "host/frame_host.h"
#include "host/runner.h"

namespace test {

RealGame::RealGame(const char* lang, int window_w) {
  // SDL picks its drivers from the environment when it initialises, so this comes before open().
  use_offscreen_machine();
  game::platform::SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;
  opt.save_dir = save_dir();
  opt.language = lang;
  opt.keep_frames = true;
  opt.window_w = window_w;
  sdl_ = game::platform::SdlPlatform::open(std::move(opt), why_);
  if (!sdl_ || !sdl_->storage().prepare(why_)) return;
  host_ = std::make_unique<game::Host>(sdl_->platform());
  game::gsys_start(*host_);
}

void RealGame::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game::platform::HostEvents ev;
    sdl_->platform().system.pump(ev);
    game::engine_frame(*host_, ev);
  }
}

void RealGame::tap(int x, int y) {
  // Press and release get a frame each, so the game sees the button down first.
  for (const bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    frames(1);
  }
}

bool RealGame::capture(Picture& pic, const char* keep) {
  if (!sdl_->platform().renderer.capture(pic.rgba, pic.w, pic.h)) return false;
  if (keep) {
    if (const char* file = std::getenv(keep)) game::platform::write_png(file, pic.rgba, pic.w, pic.h);
  }
  return true;
}

}  // namespace test
