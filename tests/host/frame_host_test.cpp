// The frame host's start, its host modes and its pacing.
#include "host/frame_host.h"

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"

namespace {

TEST(FrameHost, ProcessGlobalsBeforeAndAfterTheStart) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  EXPECT_EQ(h.wk.GameMode, -1);
  EXPECT_EQ(h.wk.app_dir, "");
  EXPECT_EQ(h.wk.rnd_num, 13);
  EXPECT_EQ(h.wk.game_system, nullptr);

  game::gsys_start(h);
  EXPECT_EQ(h.wk.GameMode, game::En::GameModeinit);
  EXPECT_EQ(h.wk.game_system, h.gs.get());
  EXPECT_EQ(h.gsys.fps, 30);
  EXPECT_EQ(h.gsys.idealSleep, 2184533);  // 33.333 ms in 16.16
}

TEST(FrameHost, SplashRunsThirtyThreeStepsBeforeTheGame) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  std::vector<int> modes;
  for (int i = 0; i < 36; ++i) {
    game::gsys_frame(h);
    modes.push_back(h.wk.GameMode);
  }
  // Step 1 loads the start image, steps 2-34 draw the splash, and the first
  // running step is the 35th.
  EXPECT_EQ(modes[0], 1);
  EXPECT_EQ(std::count(modes.begin(), modes.end(), 1), 33);
  EXPECT_EQ(modes[33], 2);
  EXPECT_EQ(modes[35], 2);
}

TEST(FrameHost, PacingHoldsThirtyStepsASecondWithoutDrift) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  int64_t start = hp.clock.now_ms();
  for (int i = 0; i < 300; ++i) game::gsys_frame(h);
  // 300 frames of 33.333 ms: the fraction lost to whole-millisecond sleeps is
  // carried into the next frame.
  EXPECT_NEAR(hp.clock.now_ms() - start, 10000, 2);
}

TEST(FrameHost, BackKeyEndsTheRunForNow) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::InputScript script;
  std::string why;
  ASSERT_TRUE(script.parse("40 press back\n", why)) << why;
  game::RunOptions ro;
  ro.steps = 100;
  ro.script = &script;
  ro.input = &hp.input;
  auto r = game::run_game(h, ro);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.steps, 41);
}

TEST(FrameHost, WindowCloseEndsTheRun) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  for (int i = 0; i < 5; ++i) game::gsys_frame(h);
  hp.system.next.quit = true;
  game::RunOptions ro;
  auto r = game::run_game(h, ro);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.steps, 5);
}

}  // namespace
