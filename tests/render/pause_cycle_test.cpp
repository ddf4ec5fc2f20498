// Minimising and restoring the real window runs the pause cycle: blank
// frames while away, and the same picture as before once it is back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace {

using game::platform::SdlOptions;
using game::platform::SdlPlatform;

// Targets the window of the current GL context, so the platform must be open before this runs. The
// event is only queued: it takes effect at the next pump, that is, in the next frame().
void push_window_event(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(what);
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

TEST(PauseCycle, MinimiseAndRestoreKeepThePicture) {
  test::use_offscreen_machine();
  test::TempDir dir;
  SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;
  opt.save_dir = dir / "saves";
  opt.language = "ja";
  opt.keep_frames = true;
  std::string why;
  auto sdl = SdlPlatform::open(std::move(opt), why);
  ASSERT_TRUE(sdl) << why;
  ASSERT_TRUE(sdl->storage().prepare(why)) << why;
  game::Host h(sdl->platform());
  game::gsys_start(h);

  // The pump has to come first, since it fills the events that engine_frame then acts on.
  auto frame = [&] {
    game::platform::HostEvents ev;
    sdl->platform().system.pump(ev);
    game::engine_frame(h, ev);
  };
  auto capture = [&] {
    std::vector<uint8_t> rgba;
    int w = 0, hh = 0;
    EXPECT_TRUE(sdl->platform().renderer.capture(rgba, w, hh));
    return rgba;
  };
  // Counts pixels, not bytes: the three colour channels are ORed and alpha is left out.
  auto lit = [](const std::vector<uint8_t>& rgba) {
    size_t n = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) n += (rgba[i] | rgba[i + 1] | rgba[i + 2]) > 16;
    return n;
  };

  for (int i = 0; i < 5; ++i) frame();  // the splash is up
  auto before = capture();
  // Four bytes a pixel make size / 8 half the pixels, so an almost black splash fails here and
  // cannot pass for a kept picture later.
  ASSERT_GT(lit(before), before.size() / 8);

  push_window_event(SDL_WINDOWEVENT_MINIMIZED);
  frame();
  EXPECT_EQ(h.gsys.pause_render_flg, 3);
  auto away = capture();
  EXPECT_EQ(lit(away), 0u) << "blank frames while away";

  push_window_event(SDL_WINDOWEVENT_RESTORED);
  // The loop ends on the first frame that runs a game step; the cap of 30 keeps a game that never
  // resumes from hanging the test.
  int64_t steps = h.gsys.steps_run;
  int frames = 0;
  while (h.gsys.steps_run == steps && frames < 30) {
    frame();
    ++frames;
  }
  // 3 + 4 + 2 = 9 frames pass without a step, and the tenth runs one.
  EXPECT_EQ(frames, 10) << "3 blank, 4 reload stages, 2 blank, then the game";
  EXPECT_EQ(capture(), before) << "the same picture as before the pause";
}

}  // namespace
