// The motion queues of the combatant models: when a request shows its start
// and its goal, the eased move, the fade's resting opacity, the size change
// and its new base, a full queue, which queues hold the battle flow, and
// rows that name no combatant.
#include "battle/scene/motion_queues.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/combatants.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
using game::Vec3;

// Runs the opacity, move, turn and size queues of the combatant models without drawing anything. A
// request function writes a row into the tables in the shared game state, frame() runs the four
// check steps on those tables, and the tests read back rows, default positions, base sizes and
// opacities. A row is free when its first cell is -1. The flag chr_move_flg joins requests and
// steps: a request or a held row raises it, and frame() lowers it first, so its value afterwards
// speaks for that frame alone.
struct MotionQueues : ::testing::Test {
  MotionQueues() {
    // With every row freed first, a test's first request lands in row 0, which is where the tests
    // look for it.
    game::btl_chr_motion_req_reset(app());
    for (int i = 0; i < 6; ++i) app().scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = -1;
    app().scr_hensu[sv::kPartyOrder] = 2;
    app().btl_ply_max = 1;  // character 2, then the enemies
    app().btl_emy_max = 2;
    app().btl_chr_max = 3;
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    for (auto& c : app().btl_chr_col) c = {1.0f, 1.0f, 1.0f};
    for (auto& a : app().btl_chr_alpha) a = 100;
  }
  game::GameLib& app() { return g.app(); }
  // One frame of the battle picture's queue steps.
  void frame() {
    // The flag has to go down before the steps run. Otherwise the one raised by the request itself
    // would stay up, and counting busy frames would count all of them.
    app().chr_move_flg = false;
    game::btl_chr_alpha_req_chk(g.gs(), app());
    game::btl_chr_trans_req_chk(g.gs(), app());
    game::btl_chr_rotate_req_chk(g.gs(), app());
    game::btl_chr_scale_req_chk(g.gs(), app());
  }
  // The x of combatant `c`'s default position after each of `n` frames.
  std::vector<float> xs(int c, int n) {
    // Each sample is taken after its frame, so element 0 is x after the first step and not the
    // position before the move.
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      frame();
      out.push_back(app().btl_chr_def_trans[static_cast<size_t>(c)].x);
    }
    return out;
  }
  test::HeadlessGame g;
};

TEST_F(MotionQueues, TimeAndWaitDecideWhenStartAndGoalShow) {
  struct Case {
    const char* what;
    int time, wait;
    std::vector<float> shown;  // x after each frame, from a start at 0
    int frames_busy;           // frames the row is held
  };
  // A row is held for wait + time + 1 frames. Time 1 after a wait of 1 gives 3: one waiting frame
  // at 0, one showing the start at 0, one showing the goal at 10. Each list has one frame more
  // than that, to see that x stays at the goal once the row is free.
  const Case cases[] = {
      {"time 0: the goal at the first step", 0, 0, {10, 10}, 1},
      {"time 0 after a wait of 2", 0, 2, {0, 0, 10, 10}, 3},
      {"time 1: the start, then the goal", 1, 0, {0, 10, 10}, 2},
      {"time 1 after a wait of 1", 1, 1, {0, 0, 10, 10}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    game::btl_chr_motion_req_reset(app());
    // The case before left x at 10, so the start is put back to 0.
    app().btl_chr_def_trans[1] = {};
    game::btl_chr_trans_req_set(app(), 1, {10, 0, 0}, 20.0f, k.time, k.wait);
    int busy = 0;
    for (size_t i = 0; i < k.shown.size(); ++i) {
      frame();
      if (app().chr_move_flg) ++busy;
      EXPECT_FLOAT_EQ(app().btl_chr_def_trans[1].x, k.shown[i]) << "frame " << i;
    }
    EXPECT_EQ(busy, k.frames_busy);
    EXPECT_EQ(app().btl_chr_trans_req[0][0], -1) << "the row is free again";
  }
}

TEST_F(MotionQueues, ATenStepMoveEasesIn) {
  game::btl_chr_trans_req_set(app(), 1, {10, -4, 2}, 20.0f, 10, 0);
  EXPECT_EQ(app().btl_chr_trans_req[0][5], 2000) << "the field of view kept x 100";
  // The gains shrink by 0.1 a step, from 1.5 down to 0.7, and add up to 9.9 after nine of them. A
  // tenth gain of 0.6 would overshoot to 10.5, so the last step sets the goal itself. That makes
  // 11 frames for a time of 10, the first showing the start.
  const std::vector<float> want{0, 1.5f, 2.9f, 4.2f, 5.4f, 6.5f, 7.5f, 8.4f, 9.2f, 9.9f, 10};
  const std::vector<float> got = xs(1, 11);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "step " << i;
  // The steps on the way may carry rounding errors, but the end is compared exactly.
  EXPECT_EQ(app().btl_chr_def_trans[1].x, 10.0f) << "the goal exactly";
  EXPECT_EQ(app().btl_chr_def_trans[1].y, -4.0f);
  EXPECT_EQ(app().btl_chr_def_trans[1].z, 2.0f);
  EXPECT_EQ(app().btl_chr_trans_req[0][0], -1);
}

TEST_F(MotionQueues, AShadowMoveLeavesTheDefaultPosition) {
  // No coordinate equals that of the goal, so a write to any axis would show.
  app().btl_chr_def_trans[1] = {-3.3f, -1.1f, 0.5f};
  game::btl_chr_trans_req_set_sub(app(), 1, {0, -0.1f, 0}, 20.0f, 3, 0, 1);
  EXPECT_TRUE(app().chr_move_flg);
  // A time of 3 holds the row for 4 frames, so five frames see it run out and be freed.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(app().btl_chr_def_trans[1].x, -3.3f);
  EXPECT_EQ(app().btl_chr_def_trans[1].y, -1.1f);
  EXPECT_EQ(app().btl_chr_def_trans[1].z, 0.5f);
  EXPECT_EQ(app().btl_chr_trans_req[0][0], -1);
}

TEST_F(MotionQueues, AFadeEndsAtItsTargetAsTheRestingOpacity) {
  game::btl_chr_alpha_req_set(app(), 1, 0, 4, 0);
  for (int i = 0; i < 4; ++i) {
    frame();
    // btl_chr_alpha is the opacity to rest at, not the one shown during the fade, so it jumps from
    // 100 to 0 in the fifth frame without values in between.
    EXPECT_EQ(app().btl_chr_alpha[1], 100) << "the start holds until the fade ends, frame " << i;
  }
  frame();
  EXPECT_EQ(app().btl_chr_alpha[1], 0);
  EXPECT_EQ(app().btl_chr_alpha_req[0][0], -1);
  // A finished row is not filled with -1 as a reset would do; its last cell is 0.
  EXPECT_EQ(app().btl_chr_alpha_req[0][4], 0);

  // A fade of a combatant past btl_chr_max runs from 100 and keeps no rest.
  game::btl_chr_alpha_req_set(app(), 5, 40, 1, 0);
  // Index 5 has a slot, so the request is taken although only 3 combatants fight. Time 1 needs two
  // frames to run out.
  frame();
  frame();
  EXPECT_EQ(app().btl_chr_alpha[5], 100);
  EXPECT_EQ(app().btl_chr_alpha_req[0][0], -1);
}

TEST_F(MotionQueues, OnlyMovesTurnsAndSizeChangesHoldTheFlow) {
  game::btl_chr_alpha_req_set(app(), 1, 0, 5, 3);
  EXPECT_FALSE(app().chr_move_flg);
  for (int i = 0; i < 10; ++i) {
    frame();
    EXPECT_FALSE(app().chr_move_flg) << "a fade never holds the flow";
  }

  using Post = void (*)(game::GameLib&);
  const Post posts[] = {
      [](game::GameLib& a) {
        game::btl_chr_trans_req_set(a, 2, {1, 0, 0}, 20.0f, 2, 2);
      },
      [](game::GameLib& a) {
        game::btl_chr_rotate_req_set(a, 2, {0, 90, 0}, 2, 2);
      },
      [](game::GameLib& a) { game::btl_chr_scale_req_set(a, 2, 50, 2, 2); },
  };
  for (const Post post : posts) {
    game::btl_chr_motion_req_reset(app());
    // Lowered by hand, so that a raised flag after the call can only come from the request.
    app().chr_move_flg = false;
    post(app());
    EXPECT_TRUE(app().chr_move_flg) << "raised by the request";
    int held = 0;
    // Eight frames go past the expected five, so a row that held the flow too long would be
    // counted too.
    for (int i = 0; i < 8; ++i) {
      frame();
      if (app().chr_move_flg) ++held;
    }
    EXPECT_EQ(held, 5) << "2 frames of wait and 3 steps, raised again each frame";
  }
}

TEST_F(MotionQueues, ASizeChangeSetsTheBaseLower) {
  game::btl_chr_scale_req_set(app(), 1, 70, 70, 0);
  EXPECT_EQ(app().btl_chr_scale_req[0][5], 100) << "the start from the base x scale";
  // The 70 frames show steps 0 to 69; the frame after the loop is the one that writes the new
  // base.
  for (int i = 0; i < 70; ++i) {
    frame();
    EXPECT_FLOAT_EQ(app().btl_chr_scale[1][0], 1.0f) << "the base holds until the end, step " << i;
  }
  frame();
  for (float v : app().btl_chr_scale[1]) EXPECT_NEAR(v, 0.7f, 1e-6f);
  EXPECT_EQ(app().btl_chr_scale_req[0][0], -1);
  EXPECT_EQ(app().btl_chr_scale_req[0][4], 0);
  EXPECT_EQ(app().btl_chr_scale_req[0][5], 0);

  // A base that is not uniform keeps its differences; the start percentage
  // comes from x alone, truncated.
  app().btl_chr_scale[2] = {1.5f, 1.2f, 0.3f};
  game::btl_chr_scale_req_set(app(), 2, 100, 0, 0);
  EXPECT_EQ(app().btl_chr_scale_req[0][5], 150);
  frame();
  // The change is subtracted, not multiplied: from 150 to 100 percent is 0.5 off each axis, so
  // 1.5, 1.2 and 0.3 become 1.0, 0.7 and -0.2. An axis can therefore drop below 0.
  EXPECT_NEAR(app().btl_chr_scale[2][0], 1.0f, 1e-6f);
  EXPECT_NEAR(app().btl_chr_scale[2][1], 0.7f, 1e-6f);
  EXPECT_NEAR(app().btl_chr_scale[2][2], -0.2f, 1e-6f);
}

TEST_F(MotionQueues, TheThirtyFirstRequestIsLost) {
  // Request i goes to combatant i % 3 with x = i as its goal, so a goal tells which request it
  // came from. Request 30 would belong to combatant 0, which would then end at 30 and not at 27.
  for (int i = 0; i < 31; ++i)
    game::btl_chr_trans_req_set(app(), i % 3, {static_cast<float>(i), 0, 0}, 20.0f, 2, 0);
  for (const auto& row : app().btl_chr_trans_req) EXPECT_NE(row[0], -1);
  for (const auto& pos : app().btl_chr_trans_reqf) EXPECT_LT(pos[0].x, 30.0f) << "the 31st is nowhere";
  for (int i = 0; i < 3; ++i) frame();
  for (const auto& row : app().btl_chr_trans_req) EXPECT_EQ(row[0], -1) << "the thirty ran out in time";
  // The last row of each combatant decides where it stands.
  EXPECT_EQ(app().btl_chr_def_trans[0].x, 27.0f);
  EXPECT_EQ(app().btl_chr_def_trans[1].x, 28.0f);
  EXPECT_EQ(app().btl_chr_def_trans[2].x, 29.0f);

  for (int i = 0; i < 31; ++i) game::btl_chr_alpha_req_set(app(), 1, i, 0, 0);
  for (const auto& row : app().btl_chr_alpha_req) EXPECT_NE(row[1], 30);
  // With time 0 all thirty rows finish in this one frame, in row order, so the last row's target
  // of 29 remains.
  frame();
  EXPECT_EQ(app().btl_chr_alpha[1], 29);
}

TEST_F(MotionQueues, RowsWithoutACombatantAreNeverFollowed) {
  // Requests for an index outside the slots are refused.
  game::btl_chr_alpha_req_set(app(), 11, 0, 1, 0);
  game::btl_chr_trans_req_set(app(), -1, {1, 1, 1}, 20.0f, 1, 0);
  game::btl_chr_rotate_req_set(app(), 40, {0, 0, 0}, 1, 0);
  game::btl_chr_scale_req_set(app(), 11, 50, 1, 0);
  // A refused request must leave no trace: it takes no row and does not raise the flag, which
  // would hold the flow with nothing to lower it. Index 11 is the first one past the slots.
  EXPECT_FALSE(app().chr_move_flg);
  EXPECT_EQ(app().btl_chr_alpha_req[0][0], -1);
  EXPECT_EQ(app().btl_chr_trans_req[0][0], -1);
  EXPECT_EQ(app().btl_chr_rotate_req[0][0], -1);
  EXPECT_EQ(app().btl_chr_scale_req[0][0], -1);

  // Rows that hold one anyway are freed without holding the flow.
  app().btl_chr_alpha_req[3] = {200, 0, 1, 0, 0};
  app().btl_chr_trans_req[4] = {11, 1, 0, 0, 0, 2000, 0};
  app().btl_chr_rotate_req[5] = {-7, 1, 0, 0};
  app().btl_chr_scale_req[6] = {32767, 1, 0, 0, 50, 100};
  // These rows were written past the checks in the request functions. With a time of 1 a valid row
  // would last two frames, but these have to go in the first.
  frame();
  EXPECT_FALSE(app().chr_move_flg);
  EXPECT_EQ(app().btl_chr_alpha_req[3][0], -1);
  EXPECT_EQ(app().btl_chr_trans_req[4][0], -1);
  EXPECT_EQ(app().btl_chr_rotate_req[5][0], -1);
  EXPECT_EQ(app().btl_chr_scale_req[6][0], -1);

  // A party slot whose save variable names no character moves no model but
  // still keeps its default position.
  app().scr_hensu[sv::kPartyOrder] = 12;
  game::btl_chr_trans_req_set(app(), 0, {2, 0, 0}, 20.0f, 0, 0);
  frame();
  EXPECT_EQ(app().btl_chr_def_trans[0].x, 2.0f);
}

TEST_F(MotionQueues, NegativeTimesAndWaitsCountAsZero) {
  game::btl_chr_trans_req_set(app(), 1, {5, 0, 0}, 20.0f, -3, -8);
  // The values are cut to 0 when the request is stored, so the steps see an ordinary time of 0
  // without a wait and reach the goal in the first frame.
  EXPECT_EQ(app().btl_chr_trans_req[0][1], 0);
  EXPECT_EQ(app().btl_chr_trans_req[0][2], 0);
  frame();
  EXPECT_EQ(app().btl_chr_def_trans[1].x, 5.0f);
  EXPECT_EQ(app().btl_chr_trans_req[0][0], -1);
}

TEST_F(MotionQueues, ResetFreesEveryRow) {
  game::btl_chr_alpha_req_set(app(), 1, 0, 9, 0);
  game::btl_chr_trans_req_set(app(), 1, {1, 2, 3}, 20.0f, 9, 0);
  game::btl_chr_rotate_req_set(app(), 1, {0, 90, 0}, 9, 0);
  game::btl_chr_scale_req_set(app(), 1, 50, 9, 0);
  game::mov_rol_req_reset(app());
  EXPECT_NE(app().btl_chr_alpha_req[0][0], -1) << "fades and sizes stay";
  EXPECT_NE(app().btl_chr_scale_req[0][0], -1);
  game::btl_chr_motion_req_reset(app());
  for (int r = 0; r < game::kMotionReqRows; ++r) {
    const auto i = static_cast<size_t>(r);
    for (int16_t v : app().btl_chr_alpha_req[i]) EXPECT_EQ(v, -1);
    for (int16_t v : app().btl_chr_trans_req[i]) EXPECT_EQ(v, -1);
    for (int16_t v : app().btl_chr_rotate_req[i]) EXPECT_EQ(v, -1);
    for (int16_t v : app().btl_chr_scale_req[i]) EXPECT_EQ(v, -1);
    // Goals and rotations lie in tables of their own beside the whole-number rows, and a full
    // reset has to clear those as well.
    for (const Vec3& p : app().btl_chr_trans_reqf[i]) EXPECT_EQ(p.x + p.y + p.z, 0.0f);
    for (const game::Quat& q : app().btl_chr_rotate_reqf[i]) {
      EXPECT_EQ(q.x, 0.0f);
      EXPECT_EQ(q.w, 1.0f) << "the identity";
    }
  }
}

}  // namespace
