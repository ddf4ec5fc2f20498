// The effect slots on the step clock: which slot a request takes, when a
// waiting effect starts and which way it faces, how the slots come free
// together, one by one and all at once, and the numbers that request
// nothing.
#include "battle/rules/effect_slots.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "support/battle_party.h"

namespace {

using game::at;

// Two members (combatants 0 and 1) and three enemies (2-4), no action yet,
// every slot free and no effect alive.
struct Rig : test::BattleParty {
  Rig() {
    effect_lineup();
    app().skillIdxSta = 0;
  }
  int32_t req(int32_t no, int32_t wait = 0, int32_t mode = 0) {
    return game::effect_request(gs(), app(), no, 100, -50, 300, mode, wait, 1.5f, 0, 0, 0, 0, 0, 0);
  }
  // One battle frame's effect steps: the start, then the release.
  void frame() {
    game::draw_req_effect(gs(), app(), 0, 0);
    game::efe_control(gs(), app());
  }
  int16_t no(int s) { return gs().shared_data->efe_buff_data_efe_no[at(s)]; }
  bool started(int s) { return gs().efe_buff_data_efe_file_no[at(s)] == -1; }
  int taken() { return gs().shared_data->effect_req_cnt; }
};

TEST(EffectSlots, ARequestTakesTheFirstFreeSlotWithAllItsValues) {
  Rig r;
  EXPECT_EQ(r.req(5), 0);
  EXPECT_EQ(r.req(6, 7, 3), 1);
  EXPECT_EQ(r.req(7), 2);
  const auto& sd = *r.gs().shared_data;
  EXPECT_EQ(sd.efe_buff_data_x[1], 100);
  EXPECT_EQ(sd.efe_buff_data_y[1], -50);
  EXPECT_EQ(sd.efe_buff_data_z[1], 300);
  EXPECT_EQ(r.gs().efe_buff_data_mode[1], 3);
  EXPECT_EQ(r.gs().efe_buff_data_mk_wait[1], 7);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_data_size[1], 1.5f);
  EXPECT_FALSE(r.started(1));
  game::efe_kill(r.gs(), r.app(), 1);
  EXPECT_EQ(r.no(1), -1);
  EXPECT_EQ(r.req(8), 1);
  EXPECT_EQ(r.taken(), 3);
  EXPECT_EQ(r.gs().req_efe_idx, 3);  // the effect freed before it started no longer counts
}

TEST(EffectSlots, TheHundredAndFirstRequestTakesNothing) {
  Rig r;
  for (int k = 0; k < 100; ++k) ASSERT_EQ(r.req(k % 315, 5), k);
  EXPECT_EQ(r.req(9), -1);
  EXPECT_EQ(r.req(360), -1);  // nor does a list
  EXPECT_EQ(r.taken(), 100);
  EXPECT_EQ(r.gs().req_efe_idx, 100);
}

TEST(EffectSlots, NumbersThatAreNoEffectRequestNothing) {
  Rig r;
  for (int32_t bad : {-1, 315, 359, 402, 30000}) {
    EXPECT_EQ(r.req(bad), -1) << bad;
    EXPECT_EQ(r.taken(), 0) << bad;
    EXPECT_EQ(r.gs().req_efe_idx, 0) << bad;
  }
  EXPECT_EQ(r.req(0), 0);
  EXPECT_EQ(r.req(314), 1);
}

TEST(EffectSlots, AStartWaitCountsStartSteps) {
  struct Case {
    int32_t wait;
    int steps;    // the start step that starts it
    float delay;  // its particle start delay in seconds
  };
  for (const Case c : {Case{0, 1, 0.0f}, Case{3, 4, 0.0f}, Case{-50, 1, 0.5f}, Case{1, 2, 0.0f}}) {
    Rig r;
    ASSERT_EQ(r.req(5, c.wait), 0);
    for (int k = 1; k < c.steps; ++k) {
      game::draw_req_effect(r.gs(), r.app(), 0, 0);
      ASSERT_FALSE(r.started(0)) << c.wait << " step " << k;
    }
    EXPECT_FLOAT_EQ(game::efe_start_get(r.gs(), r.app(), 0).wait, c.delay) << c.wait;
    game::draw_req_effect(r.gs(), r.app(), 0, 0);
    EXPECT_TRUE(r.started(0)) << c.wait;
  }
}

TEST(EffectSlots, AnEffectFacesTheWayItsSideAndSkillAsk) {
  struct Case {
    int32_t mode;  // target + 1
    int32_t skill;
    int16_t actor;  // the queue's head
    float rot_y;
  };
  const Case cases[] = {
      {3, 0, 2, 0},                       // on an enemy
      {5, 200, 0, 0},                     // on an enemy, whatever the skill
      {1, 0, 2, 180},                     // on a member
      {0, 0, 0, 180},                     // on nobody
      {2, 154, 2, 0},                     // a skill above 153, whoever uses it
      {2, 153, 2, 180},                   // ... but not 153 itself from an enemy
      {1, 84, 0, 0},                      // a skill above 83 used by a member
      {1, 83, 0, 180},  {1, 84, 3, 180},  // ... not by an enemy
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().skillIdxSta = c.skill;
    r.app().btl_act_que_tbl[0] = c.actor;
    ASSERT_EQ(r.req(5, 0, c.mode), 0);
    EXPECT_FLOAT_EQ(game::efe_start_get(r.gs(), r.app(), 0).rot_y, c.rot_y)
        << "mode " << c.mode << " skill " << c.skill << " actor " << c.actor;
  }
}

// The particle start gives no running effect yet: each effect is over the
// step it starts, and the slots wait only for effects still waiting.
TEST(EffectSlots, SlotsComeFreeTogetherWhenTheLastEffectIsOver) {
  Rig r;
  ASSERT_EQ(r.req(5, 0), 0);
  ASSERT_EQ(r.req(6, 2), 1);
  r.frame();
  EXPECT_TRUE(r.started(0));
  EXPECT_EQ(r.no(0), 5);  // over, but one is still to come
  EXPECT_EQ(r.gs().req_efe_idx, 1);
  r.frame();
  EXPECT_EQ(r.no(0), 5);
  EXPECT_EQ(r.no(1), 6);
  r.frame();
  EXPECT_EQ(r.no(0), -1);
  EXPECT_EQ(r.no(1), -1);
  EXPECT_EQ(r.taken(), 0);
  EXPECT_EQ(r.gs().req_efe_idx, 0);
}

TEST(EffectSlots, AnEffectStillAliveHoldsEverySlot) {
  Rig r;
  ASSERT_EQ(r.req(5), 0);
  ASSERT_EQ(r.req(6), 1);
  ++r.gs().req_efe_idx;  // one of them got going on screen
  for (int k = 0; k < 10; ++k) r.frame();
  EXPECT_EQ(r.no(0), 5);
  EXPECT_EQ(r.no(1), 6);
  game::efe_live_count_down(r.gs());  // and ends
  r.frame();
  EXPECT_EQ(r.no(0), -1);
  EXPECT_EQ(r.no(1), -1);
}

TEST(EffectSlots, TheLiveCountNeverFallsBelowZero) {
  Rig r;
  game::efe_live_count_down(r.gs());  // an effect started without a slot ends
  EXPECT_EQ(r.gs().req_efe_idx, 0);
  ASSERT_EQ(r.req(5, 3), 0);
  r.frame();
  EXPECT_EQ(r.no(0), 5);  // the waiting effect keeps its slot
}

TEST(EffectSlots, KillingASlotFreesItAloneAndCancelsAWaitingEffect) {
  Rig r;
  ASSERT_EQ(r.req(5, 0), 0);
  ASSERT_EQ(r.req(6, 4), 1);
  ++r.gs().req_efe_idx;  // effect 5 runs on screen
  r.frame();
  game::efe_kill(r.gs(), r.app(), 0);
  game::efe_kill(r.gs(), r.app(), 1);
  EXPECT_EQ(r.no(0), -1);
  EXPECT_EQ(r.no(1), -1);
  EXPECT_EQ(r.taken(), 0);
  for (int k = 0; k < 6; ++k) r.frame();
  EXPECT_EQ(r.gs().efe_buff_data_mk_wait[1], 3);  // never counted down again, never started
  for (int32_t s : {-1, 0, 99, 100, -7}) game::efe_kill(r.gs(), r.app(), s);
  EXPECT_EQ(r.taken(), 0);
}

TEST(EffectSlots, TheFullResetFreesEverySlotAndTakesOnlyTheWaitingEffectsOffTheLiveCount) {
  Rig r;
  for (int k = 0; k < 7; ++k) r.req(5, 9, 1);
  r.gs().req_efe_idx = 12;
  game::efe_all_reset(r.gs(), 0, 0);
  for (int s = 0; s < game::kEffectSlots; ++s) {
    ASSERT_EQ(r.no(s), -1) << s;
    ASSERT_TRUE(r.started(s)) << s;
    ASSERT_EQ(r.gs().efe_buff_data_mode[at(s)], 0) << s;
    ASSERT_FLOAT_EQ(r.gs().efe_buff_data_size[at(s)], 1.0f) << s;
  }
  EXPECT_EQ(r.taken(), 0);
  EXPECT_EQ(r.gs().req_efe_idx, 12 - 7) << "the running ones still count";
  EXPECT_EQ(r.req(5), 0);
}

// A battle left while an effect still waits to start must not leave its
// share of the live count behind, or no slot would ever come free again and
// the field's messages, which wait for the slots, would wait for ever.
TEST(EffectSlots, EffectsCancelledBeforeTheyStartLeaveNoLiveCountBehind) {
  for (const bool by_reset : {true, false}) {
    Rig r;
    ASSERT_EQ(r.req(5, 5), 0);
    if (by_reset) {
      game::efe_all_reset(r.gs(), 0, 0);
    } else {
      game::efe_kill(r.gs(), r.app(), 0);
    }
    EXPECT_EQ(r.gs().req_efe_idx, 0);
    ASSERT_EQ(r.req(6), 0);
    r.frame();
    EXPECT_EQ(r.no(0), -1) << by_reset;
    EXPECT_EQ(r.taken(), 0) << by_reset;
  }
}

}  // namespace
