// Touch buttons, key repeat and the back key played through the whole game
// step: scripted touches reach the game as the machine's own would, and a
// screen registers its buttons every step and notes the key masks it sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/host.h"
#include "host/frame_host.h"
#include "host/input_script.h"
#include "host/runner.h"
#include "input/input.h"
#include "input/touch.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"

namespace {

using game::GameLib;
using game::gameSystem;

struct Masks {
  int64_t joy = 0, now = 0, trg = 0, cnt = 0;
};

game::platform::HeadlessOptions display(int w, int h) {
  game::platform::HeadlessOptions o;
  o.width = w;
  o.height = h;
  return o;
}

// The game on a headless machine, with a test screen in place of the phases.
struct Play {
  explicit Play(int w = 960, int h = 640) : hp(display(w, h)), host(hp.platform()) {
    game::gsys_start(host);
    host.gs->back_enable_flg = 1;  // as from the title on
    host.gs->test_screen = [this](gameSystem& gs, GameLib& app) {
      game::key_proc(gs, app);  // as the phase switch does before a phase's work
      seen[host.gsys.steps_run] = {app.joy, app.joyNowTrg, app.joyTrg, app.joyCnt};
      if (screen) screen(gs, app);
    };
  }

  game::RunResult run(const std::string& script, int64_t steps) {
    game::InputScript s;
    std::string why;
    EXPECT_TRUE(s.parse(script, why)) << why;
    game::RunOptions o;
    o.steps = steps;
    o.script = &s;
    o.input = &hp.input;
    return game::run_game(host, o);
  }

  // Frames until `steps`, with `feed` giving the machine's raw input before
  // each frame.
  void run_fed(int64_t steps, const std::function<void(int64_t, game::platform::InputFrames&)>& feed) {
    while (host.gsys.steps_run < steps && !host.quit_req) {
      feed(host.gsys.steps_run, hp.input);
      game::platform::HostEvents ev;
      hp.system.pump(ev);
      game::engine_frame(host, ev);
    }
  }

  // Steps (from 60 on) whose mask picked by `which` holds `bits`.
  std::vector<int64_t> steps_with(int64_t Masks::*which, int64_t bits) const {
    std::vector<int64_t> out;
    for (const auto& [step, m] : seen) {
      if (step >= 60 && (m.*which & bits)) out.push_back(step);
    }
    return out;
  }

  game::platform::HeadlessPlatform hp;
  game::Host host;
  std::map<int64_t, Masks> seen;
  std::function<void(gameSystem&, GameLib&)> screen;
};

// Button A at (100, 100, 120, 80) and button B at (300, 100, 120, 80).
void two_buttons(gameSystem& gs, GameLib&) {
  game::sys_key_req(gs, 12, 100, 100, 120, 80, 0, 0);
  game::sys_key_req(gs, 13, 300, 100, 120, 80, 0, 0);
}

TEST(InputPlay, ATapTriggersOnReleaseOnEveryDisplayShape) {
  const struct { int w, h; } displays[] = {{960, 640}, {1920, 1080}, {1136, 640}, {800, 800}, {2400, 1080}};
  for (const auto& d : displays) {
    Play p(d.w, d.h);
    p.screen = two_buttons;
    p.run("70 tap 150 140\n", 80);
    const std::string shape = std::to_string(d.w) + "x" + std::to_string(d.h);
    EXPECT_EQ(p.steps_with(&Masks::now, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1)),
              (std::vector<int64_t>{70}))
        << shape;
    EXPECT_EQ(p.steps_with(&Masks::joy, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1)),
              (std::vector<int64_t>{70, 71}))
        << shape;
    EXPECT_EQ(p.steps_with(&Masks::trg, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1)),
              (std::vector<int64_t>{71}))
        << shape;
    EXPECT_EQ(game::get_sc_key_idx(p.seen[71].trg), 0) << shape;
  }
}

TEST(InputPlay, APressThatLeavesItsButtonTriggersNothing) {
  const struct {
    const char* name;
    const char* script;
    std::vector<int64_t> trg;
  } cases[] = {
      {"slides along and lifts on it", "70 down 0 150 140\n72 move 0 190 160\n74 up 0 190 160\n", {74}},
      {"slides off into the open", "70 down 0 150 140\n72 move 0 260 140\n74 up 0 260 140\n", {}},
      {"slides onto the other button", "70 down 0 150 140\n72 move 0 350 140\n74 up 0 350 140\n", {}},
      {"slides through the gap onto the other button",
       "70 down 0 150 140\n72 move 0 260 140\n73 move 0 350 140\n74 up 0 350 140\n",
       {}},
      {"slides off and back",
       "70 down 0 150 140\n72 move 0 260 140\n74 move 0 150 140\n76 up 0 150 140\n",
       {}},
  };
  for (const auto& c : cases) {
    Play p;
    p.screen = two_buttons;
    p.run(c.script, 90);
    EXPECT_EQ(p.steps_with(&Masks::trg, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1)), c.trg) << c.name;
    EXPECT_EQ(p.steps_with(&Masks::now, (game::_KEY_DIR_0 << 1)), std::vector<int64_t>{})
        << c.name << ": B is never pressed";
  }
}

TEST(InputPlay, HeldButtonsRepeatAtTheirStepCounts) {
  const struct {
    int key;
    int64_t mask;
    std::vector<int64_t> cnt;
  } cases[] = {
      {12, game::_KEY_DIR_0, {70, 82, 90, 98, 106, 114}},
      {10, game::_KEY_DIR_SELECT, {70, 103, 106, 109, 112, 115, 118}},
  };
  for (const auto& c : cases) {
    Play p;
    p.screen = [&](gameSystem& gs, GameLib&) { game::sys_key_req(gs, c.key, 100, 100, 120, 80, 0, 0); };
    p.run("70 down 0 150 140\n120 up 0 150 140\n", 130);
    EXPECT_EQ(p.steps_with(&Masks::cnt, c.mask), c.cnt) << c.key;
    EXPECT_EQ(p.steps_with(&Masks::trg, c.mask), (std::vector<int64_t>{120})) << c.key;
  }
}

TEST(InputPlay, TheBackKeyIsASoftKeyOrAsksToEnd) {
  const struct {
    const char* soft1;
    const char* soft2;
    int64_t trg;  // 0: the end dialog opens
  } cases[] = {
      {"やめる", "", 0x100}, {"Return", "ﾒﾆｭｰ", 0x100}, {"", "戻る", 0x200}, {"", "やめる", 0}, {"", "", 0},
  };
  for (const auto& c : cases) {
    Play p;
    p.screen = [&](gameSystem& gs, GameLib& app) {
      game::_setSoftLabel(gs, app, 0, c.soft1);
      game::_setSoftLabel(gs, app, 1, c.soft2);
    };
    const auto r = p.run("80 press back\n", 100);
    const std::string name = std::string(c.soft1) + " / " + c.soft2;
    if (c.trg != 0) {
      EXPECT_FALSE(r.quit) << name;
      EXPECT_EQ(r.steps, 100) << name;
      EXPECT_EQ(p.steps_with(&Masks::trg, -1), (std::vector<int64_t>{80})) << name;
      EXPECT_EQ(p.seen[80].trg, c.trg) << name;
    } else {
      EXPECT_FALSE(r.quit) << name;
      EXPECT_EQ(p.host.gs->app().game_end_flg, 3) << name << ": asked for, opened and shown";
      EXPECT_TRUE(p.steps_with(&Masks::trg, -1).empty()) << name << ": the screen below stands still";
    }
  }
}

TEST(InputPlay, KeyNumbersBeyondTheTableAreIgnored) {
  Play p;
  p.screen = [](gameSystem& gs, GameLib& app) {
    two_buttons(gs, app);
    for (int32_t k : {120, 500, INT_MAX - 1}) game::sys_key_req(gs, k, 500, 100, 120, 80, 0, 0);
  };
  p.run("70 tap 550 140\n80 tap 150 140\n", 90);
  EXPECT_EQ(p.steps_with(&Masks::joy, -1), (std::vector<int64_t>{80, 81}));
  EXPECT_EQ(p.steps_with(&Masks::trg, -1), (std::vector<int64_t>{81}));
}

TEST(InputPlay, FingersBeyondThePointersAreMatchedOrLeftOut) {
  // Buttons 12-15 side by side; fingers 0, 1, 2 and 9 go down together on
  // them in step 70 and lift in step 72: only three touches are read.  A
  // lone finger 7 taps button 12 in step 80: it takes a free pointer.
  Play p;
  p.screen = [](gameSystem& gs, GameLib&) {
    for (int i = 0; i < 4; ++i) game::sys_key_req(gs, 12 + i, 100 + 200 * i, 100, 120, 80, 0, 0);
  };
  const int fingers[] = {0, 1, 2, 9};
  p.run_fed(90, [&](int64_t step, game::platform::InputFrames& in) {
    for (int i = 0; i < 4; ++i) {
      const float x = 150.0f + 200 * i, y = 640 - 140;
      if (step == 70) in.finger_down(fingers[i], x, y);
      if (step == 72) in.finger_up(fingers[i], x, y);
    }
    if (step == 80) in.finger_down(7, 150, 500);
    if (step == 81) in.finger_up(7, 150, 500);
  });
  EXPECT_EQ(p.seen[70].now, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1) | (game::_KEY_DIR_0 << 2));
  EXPECT_EQ(p.seen[72].trg, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1) | (game::_KEY_DIR_0 << 2));
  EXPECT_EQ(p.seen[81].trg, game::_KEY_DIR_0);
  EXPECT_EQ(p.steps_with(&Masks::joy, int64_t{1} << 15), std::vector<int64_t>{});
}

}  // namespace

// The tap particle: with the option on, a tap leaves a sparkle that the
// display's camera shows right under the finger, on a wide window too;
// with the option off nothing is made.
TEST(InputPlay, ATapSparklesUnderTheFingerWhenTapEffectsAreOn) {
  const std::string tap =
      "particles 1\nobject tap\n  emitter duration 0.1 burst 1 lifetime 1 speed 0 size 12\n"
      "  behaviour star\nend\n";
  for (const auto& d : {std::pair{1136, 640}, std::pair{960, 640}, std::pair{1920, 1080}}) {
    for (int on : {1, 0}) {
      Play p(d.first, d.second);
      auto* mem = dynamic_cast<game::platform::MemoryResources*>(&p.hp.resources());
      ASSERT_NE(mem, nullptr);
      mem->put_text(game::platform::ResKind::Effect, std::string(game::kTapParticle), tap);
      p.host.gs->app().sys_save[game::sys_byte::kTapEffects] = static_cast<uint8_t>(on);
      p.run("70 tap 150 140\n", 74);
      const std::string shape = std::to_string(d.first) + "x" + std::to_string(d.second);
      const auto shown = p.hp.renderer.last_display_particles();
      if (!on) {
        EXPECT_TRUE(shown.empty()) << shape;
        EXPECT_EQ(p.host.pf.particles.effect_count(), 0u) << shape;
        continue;
      }
      ASSERT_FALSE(shown.empty()) << shape;
      ASSERT_FALSE(shown[0].particles.empty()) << shape;
      // Where the display camera puts the particle, in window pixels from
      // the top left, against where the script's finger went down.
      const auto& cam = shown[0].cam;
      const auto& q = shown[0].particles[0];
      const float W = static_cast<float>(d.first), H = static_cast<float>(d.second);
      const float aspect = cam.view_w * W / (cam.view_h * H);
      const float px =
          (cam.view_x + cam.view_w * (0.5f + (q.position.x - cam.pos_x) / (2 * cam.half_height * aspect))) *
          W;
      const float py = (1 - cam.view_y - cam.view_h) * H +
                       cam.view_h * H * (0.5f + (q.position.y - cam.pos_y) / (2 * cam.half_height));
      const float scale = std::min(W / 960, H / 640);
      // Touches arrive in whole display units.
      EXPECT_NEAR(px, (W - 960 * scale) / 2 + 150 * scale, 1.5f * scale) << shape;
      EXPECT_NEAR(py, (H - 640 * scale) / 2 + 140 * scale, 1.5f * scale) << shape;
      EXPECT_FLOAT_EQ(q.position.z, 100) << shape;
    }
  }
}
