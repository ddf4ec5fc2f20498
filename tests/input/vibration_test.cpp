// Vibration requests and the tilt reader that never gets a reading.
#include "input/vibration.h"

#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "platform/headless/headless.h"
#include "state/system_record.h"

namespace {

// Member order matters: hp is built before host, which takes its platform, and both exist when the
// constructor body starts the game system. A new Rig for each case keeps requests from leaking
// into the next one.
struct Rig {
  Rig() { game::gsys_start(host); }
  game::gameSystem& gs() { return *host.gs; }
  game::GameLib& app() { return gs().app(); }
  // One game step's vibration; the length the machine was asked for, or 0.
  int step() {
    // Cleared first so that the result belongs to this step alone; otherwise the length from an
    // earlier step would be returned again.
    hp.input.last_vibration_ms = 0;
    game::vib_ctrl(gs());
    return hp.input.last_vibration_ms;
  }
  game::platform::HeadlessPlatform hp;
  game::Host host{hp.platform()};
};

TEST(Vibration, RequestsByTheSettingAndTheTime) {
  const struct {
    int setting;
    std::vector<int> times;  // requests made in one step
    int vibrations;          // over the next three steps
  } cases[] = {
      {1, {3}, 1},  {0, {3}, 0},     {0, {3, 1, 0}, 0}, {1, {3, 3}, 1},
      {1, {99}, 0}, {1, {3, 99}, 1}, {1, {}, 0},        {1, {0}, 1},
  };
  for (const auto& c : cases) {
    Rig r;
    r.app().sys_save[game::sys_byte::kVibration] = static_cast<int8_t>(c.setting);
    for (int t : c.times) game::vib_time_set(r.gs(), r.app(), t);
    int n = 0;
    // Counts the steps that asked for vibration, not milliseconds. The requests {3, 3} give 1, so
    // a second request in the same step adds no second vibration.
    for (int i = 0; i < 3; ++i) n += r.step() > 0;
    EXPECT_EQ(n, c.vibrations) << "setting " << c.setting << ", " << c.times.size() << " requests";
    EXPECT_EQ(r.app().vib_cnt, 0);
  }
}

TEST(Vibration, ForcedRequestIgnoresTheSetting) {
  Rig r;
  r.app().sys_save[game::sys_byte::kVibration] = 0;
  game::vib_set(r.gs());
  EXPECT_EQ(r.step(), game::kVibrationMs);
  // The first step uses the request up, so the next one asks for nothing.
  EXPECT_EQ(r.step(), 0);
}

TEST(Tilt, StartUpGivesUpWaitingAndNeverMakesAKey) {
  Rig r;
  auto& gs = r.gs();
  gs._katamuki_key_work._katamuki_key = 0x41;
  EXPECT_EQ(game::sys_katamuki_init(gs, 0, 9), game::kTiltWaitRounds);
  const auto& k = gs._katamuki_key_work;
  EXPECT_EQ(k._katamuki_key, 0);
  EXPECT_EQ(k._key_asobix, 0);
  EXPECT_EQ(k._key_asobiy, 9);
  EXPECT_EQ(k._katamuki_key_pos.x, game::kNoTilt);
  EXPECT_EQ(k._katamuki_key_pos_old.z, game::kNoTilt);
  EXPECT_EQ(gs._sys_katamuki.init_wait, 10);
  // A stale key is planted so that the 0 below can only come from the control call clearing it.
  gs._katamuki_key_work._katamuki_key = 0x80;
  game::sys_katamui_sensor_ctrl(gs);
  EXPECT_EQ(gs._katamuki_key_work._katamuki_key, 0);
}

}  // namespace
