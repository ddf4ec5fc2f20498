// The battle's sound timing on the headless recorder: the delayed sound and
// its wait (quartered in auto battle, replaced by a later one, held to its
// byte), and the hit-sound timers (at 0 in the same frame, below -1 never,
// none when all 200 run).
#include "battle/rules/battle_sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/silent_audio.h"

namespace {

using game::platform::HeadlessAudio;

game::platform::HeadlessOptions with_sounds() {
  auto res = std::make_unique<game::platform::MemoryResources>();
  test::put_silent_sounds(*res);
  game::platform::HeadlessOptions opt;
  opt.resources = std::move(res);
  return opt;
}

// A battle whose sound driver is running, effects up, every timer idle.
struct SoundRig {
  SoundRig() {
    test::run_sound_driver_in(host);
    gs = std::make_unique<game::gameSystem>(host);
    app().sys_save[game::sys_byte::kEffectVolume] = 80;
    app().sys_save[game::sys_byte::kMute] = 0;
    app().req_sound = {-1, 0};
    game::dam_sound_reset(*gs, app());
  }
  game::GameLib& app() { return gs->app(); }
  // One battle frame's sound steps; the sounds they played.
  std::vector<std::string> frame() {
    const size_t mark = hp.audio.log.size();
    game::snd_req_chk(*gs, app());
    game::dam_sound_set(*gs, app());
    std::vector<std::string> out;
    for (size_t i = mark; i < hp.audio.log.size(); ++i)
      if (hp.audio.log[i].op == HeadlessAudio::Op::PlayEffect) out.push_back(hp.audio.log[i].name);
    return out;
  }
  // The frame (0 = the one it was set in) on which each sound played.
  std::vector<std::pair<int, std::string>> frames(int n) {
    std::vector<std::pair<int, std::string>> out;
    for (int f = 0; f < n; ++f)
      for (auto& s : frame()) out.emplace_back(f, s);
    return out;
  }

  game::platform::HeadlessPlatform hp{with_sounds()};
  game::Host host{hp.platform()};
  std::unique_ptr<game::gameSystem> gs;
};

struct BattleSound : ::testing::Test, SoundRig {};

using Played = std::vector<std::pair<int, std::string>>;

TEST_F(BattleSound, DelayedSoundPlaysAfterItsWait) {
  struct Case {
    bool autob;
    int32_t wait;
    int at;
  };
  const Case cases[] = {{false, 0, 0}, {false, 5, 5},     {true, 21, 5},
                        {true, 3, 0},  {false, 200, 127}, {false, -4, 0}};
  for (const Case& c : cases) {
    SoundRig t;
    t.app().btl_auto_flg = c.autob;
    game::snd_req_set(*t.gs, t.app(), 16, c.wait);
    EXPECT_EQ(t.frames(140), (Played{{c.at, "vlt16"}})) << c.wait << (c.autob ? " auto" : "");
    EXPECT_EQ(t.app().req_sound[0], -1);
  }
}

TEST_F(BattleSound, LaterDelayedSoundReplacesAPendingOne) {
  game::snd_req_set(*gs, app(), 16, 4);
  frame();
  game::snd_req_set(*gs, app(), 12, 6);
  EXPECT_EQ(frames(10), (Played{{6, "vlt12"}}));
}

TEST_F(BattleSound, HitTimersPlayTheHitSoundWhenTheyRunOut) {
  EXPECT_EQ(game::dam_sound_req(*gs, app(), 0), 0);
  EXPECT_EQ(game::dam_sound_req(*gs, app(), 3), 1);
  EXPECT_EQ(game::dam_sound_req(*gs, app(), -2), 2);
  EXPECT_EQ(app().snd_set_idx_max, 3);
  EXPECT_EQ(frames(10), (Played{{0, "vlt14"}, {3, "vlt14"}}));
  auto& timers = gs->shared_data->req_dam_sound;
  EXPECT_EQ(timers[0], -1);
  EXPECT_EQ(timers[1], -1);
  EXPECT_EQ(timers[2], -2) << "below -1 a timer never plays and stays busy";
  EXPECT_EQ(game::dam_sound_req(*gs, app(), 1), 0) << "an idle timer is taken again";
}

TEST_F(BattleSound, WithEveryTimerRunningAFurtherHitIsSilent) {
  for (int i = 0; i < game::kDamSoundTimers; ++i) game::dam_sound_req(*gs, app(), 5);
  EXPECT_EQ(game::dam_sound_req(*gs, app(), 0), -1);
  EXPECT_TRUE(frames(5).empty());
  EXPECT_EQ(frame().size(), 200u);
  game::dam_sound_req(*gs, app(), 1);
  game::dam_sound_reset(*gs, app());
  EXPECT_TRUE(frames(3).empty());
}

}  // namespace
