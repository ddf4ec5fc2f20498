// The frame host: its start, the host modes, pacing, unpresented steps and
// the pause and focus cycles, on the manual clock.
#include "host/frame_host.h"

#include <gtest/gtest.h>

#include "base/host.h"
#include "host/game_step.h"
#include "host/runner.h"
#include "platform/headless/headless.h"

namespace {

struct FrameHostTest : ::testing::Test {
  game::platform::HeadlessPlatform hp;
  game::Host h{hp.platform()};

  // One engine frame with nothing reported by the machine.
  void frame(game::platform::HostEvents ev = {}) { game::engine_frame(h, ev); }
  // Frames until the game runs (host mode 2) and its start-up burst is over.
  void run_in() {
    game::gsys_start(h);
    for (int i = 0; i < 40; ++i) frame();
  }
};

TEST_F(FrameHostTest, HostModesRunMinusOneZeroOneTwo) {
  EXPECT_EQ(h.wk.GameMode, -1);
  EXPECT_EQ(h.wk.app_dir, "");
  EXPECT_EQ(h.wk.game_system, nullptr);
  game::gsys_start(h);
  EXPECT_EQ(h.wk.GameMode, 0);
  EXPECT_EQ(h.wk.game_system, h.gs.get());
  EXPECT_EQ(h.gsys.fps, 30);
  EXPECT_EQ(h.gsys.idealSleep, 2184533);  // 33.333 ms in 16.16

  std::vector<int> modes;
  for (int i = 0; i < 35; ++i) {
    frame();
    modes.push_back(h.wk.GameMode);
  }
  // Step 1 loads the start image, steps 2-34 draw the splash, and the 35th
  // step is the first running one.
  EXPECT_EQ(modes[0], 1);
  EXPECT_EQ(std::count(modes.begin(), modes.end(), 1), 33);
  EXPECT_EQ(modes[33], 2);
  EXPECT_EQ(h.gsys.steps_run, 35);
}

TEST_F(FrameHostTest, PacingSleepsTheRestOfTheBudgetAndCarriesTheError) {
  run_in();
  auto& clock = hp.clock;
  frame();
  EXPECT_GE(clock.last_sleep_ms, 33);
  EXPECT_LE(clock.last_sleep_ms, 34);

  // A frame whose work took 50 ms sleeps 2 ms, and the next one is not cut
  // short to catch up.
  clock.advance(50);
  frame();
  EXPECT_EQ(clock.last_sleep_ms, 2);
  frame();
  EXPECT_GE(clock.last_sleep_ms, 33);

  // A sleep that lasts 2 ms longer than asked makes the next one 2 ms shorter.
  for (int i = 0; i < 5; ++i) frame();
  int64_t normal = clock.last_sleep_ms;
  clock.oversleep_ms = 2;
  frame();
  clock.oversleep_ms = 0;
  frame();
  EXPECT_NEAR(clock.last_sleep_ms, normal - 2, 1);

  // Over many frames the fraction lost to whole milliseconds is made up.
  int64_t start = clock.now_ms();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_NEAR(clock.now_ms() - start, 10000, 2);

  // Another rate paces by its own budget; a rate of 0 or less is refused.
  game::set_fps(h, 60);
  game::set_fps(h, 0);
  game::set_fps(h, -30);
  EXPECT_EQ(h.gsys.fps, 60);
  start = clock.now_ms();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_NEAR(clock.now_ms() - start, 5000, 2);
}

TEST_F(FrameHostTest, UnpresentedStepsRunInTheSameFrame) {
  run_in();
  // The start-up mode word asked for three extra steps once: the frame of
  // the third running step ran four.
  int64_t steps = h.gsys.steps_run;
  int shown = hp.renderer.frames_shown;
  frame();
  EXPECT_EQ(h.gsys.steps_run - steps, 1);
  h.gs->app().not_flip_cnt = 2;
  game::not_flip_cnt_ctrl(*h.gs);  // as after a step that asked for two
  EXPECT_EQ(h.gs->not_render_flg, 1);
  steps = h.gsys.steps_run;
  h.gs->app().not_flip_cnt = 0;
  frame();  // the frame finishes the two steps still owed
  EXPECT_EQ(h.gsys.steps_run - steps, 3);
  EXPECT_EQ(hp.renderer.frames_shown - shown, 2) << "one picture a frame";
}

TEST_F(FrameHostTest, StartUpBurstRunsFourStepsInOneFrame) {
  game::gsys_start(h);
  std::vector<int64_t> per_frame;
  for (int i = 0; i < 40; ++i) {
    int64_t before = h.gsys.steps_run;
    frame();
    per_frame.push_back(h.gsys.steps_run - before);
  }
  // Running steps 35, 36, 37: the third asks for three more.
  EXPECT_EQ(per_frame[34], 1);
  EXPECT_EQ(per_frame[35], 1);
  EXPECT_EQ(per_frame[36], 4);
  EXPECT_EQ(per_frame[37], 1);
  EXPECT_EQ(h.gs->gameWork.gameMode, 4);
}

TEST_F(FrameHostTest, PauseAndResumeShowNineBlankFrames) {
  run_in();
  game::platform::HostEvents pause, resume;
  pause.paused = true;
  resume.resumed = true;
  int64_t blank = h.gsys.blank_frames, steps = h.gsys.steps_run;
  frame(pause);
  EXPECT_EQ(h.gsys.pause_render_flg, 3);
  for (int i = 0; i < 5; ++i) frame();  // still in the background: blank
  EXPECT_EQ(h.gsys.steps_run, steps) << "no game step while paused";
  EXPECT_NE(h.gs->app().suspendTime, 0);

  blank = h.gsys.blank_frames;
  int frames = 0;
  frame(resume);
  ++frames;
  while (h.gsys.steps_run == steps && frames < 50) {
    frame();
    ++frames;
  }
  // 3 blank frames, 4 reload stages, 2 more blank frames; then the game.
  EXPECT_EQ(h.gsys.blank_frames - blank, 9);
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(h.gsys.pause_render_flg, 0);
}

TEST_F(FrameHostTest, FocusReturnReloadsSoundInTheSixteenthFrame) {
  run_in();
  h.snd.old_bgm_no = 4;  // music is playing
  game::platform::HostEvents lost, gained;
  lost.focus_lost = true;
  gained.focus_gained = true;
  frame(lost);
  EXPECT_EQ(h.gsys.back_bgm, 4);
  EXPECT_EQ(h.gsys.focus_pause, 1);
  int64_t steps = h.gsys.steps_run;
  frame();
  EXPECT_EQ(h.gsys.steps_run, steps) << "blank while unfocused";

  frame(gained);  // the game runs again at once, silent
  EXPECT_EQ(h.gsys.steps_run, steps + 1);
  for (int i = 0; i < 14; ++i) frame();
  steps = h.gsys.steps_run;
  frame();  // the 16th frame reloads the clips and does nothing else
  EXPECT_EQ(h.gsys.steps_run, steps);
  EXPECT_EQ(h.gsys.next_bgm_fukki, 1);
  frame();
  EXPECT_EQ(h.snd.resume_no, 4);
  EXPECT_EQ(h.snd.req_wait, 14) << "music restarts 15 steps later";

  // A second focus loss while unfocused changes nothing.
  frame(lost);
  int back = h.gsys.back_bgm;
  frame(lost);
  EXPECT_EQ(h.gsys.back_bgm, back);
}

TEST_F(FrameHostTest, NewWindowShapeChoosesTheLogicalScreenAgain) {
  run_in();
  ASSERT_EQ(h.gs->screen_width, 960);
  struct Case {
    int w, h, width, ofx;
  };
  const Case cases[] = {{2400, 1080, 1136, 88}, {1280, 800, 1067, 53}, {1024, 768, 960, 0}};
  for (const auto& c : cases) {
    hp.renderer.resize(c.w, c.h);
    game::platform::HostEvents ev;
    ev.resized = true;
    frame(ev);
    EXPECT_EQ(h.gs->screen_width, c.width);
    EXPECT_EQ(h.gs->screen_ofx, c.ofx);
    EXPECT_EQ(h.gs->disp_width, c.width);
    EXPECT_EQ(h.gs->clip_x, -c.ofx) << "the clip rectangle is the whole display again";
    // The letterbox of the layers opened in that frame follows.
    EXPECT_FLOAT_EQ(h.gs->view_scale, std::min(float(c.w) / float(c.width), float(c.h) / 640.0f));
  }
}

TEST(BootScreen, LargeDisplaysRunAtSeventyPercent) {
  struct Case {
    int w, h, rw, rh;
    bool lowered;
  };
  const Case cases[] = {
      {2299, 1080, 2299, 1080, false}, {2300, 1080, 1610, 756, true}, {960, 640, 960, 640, false}};
  for (const auto& c : cases) {
    game::platform::HeadlessPlatform hp;
    game::Host h(hp.platform());
    game::chk_gsys_boot(h, c.w, c.h);
    EXPECT_EQ(h.chk.res_width, c.rw);
    EXPECT_EQ(h.chk.res_height, c.rh);
    EXPECT_EQ(h.chk.iphone_wide, c.lowered);
  }
}

TEST(Runner, WindowCloseEndsTheRun) {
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
