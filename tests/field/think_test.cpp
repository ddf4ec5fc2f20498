// The per-frame steps of the field characters with scripted moves: the
// walk through a slot's points with their waits, loops, hops, spins,
// trembles and fades, the jump points for the player and for everybody
// else, and the controlled character's own think step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "field/characters/char_think.h"
#include "field/move_slot_rig.h"
#include "script/walks.h"
#include "state/save_map.h"

namespace {

namespace pha = game::pha;

using test::MoveField;
using test::MovePoint;

constexpr int kTown = 5;  // a townsperson

int think(MoveField& f, int n) {
  return game::gchr_think(f.gs, f.app, n);
}

TEST(EventCharThink, WalksThroughTwoPointsWaitingAfterEach) {
  MoveField f;
  f.put(kTown, 120, 120);
  f.app.gchr_spd[kTown] = 7;
  f.order(kTown, {{180, 120, 15, 2}, {180, 180, 30, 1}});
  struct Frame {
    int x, y;
    bool held;
  };
  // Point 0 starts at once; arrival in frame 5, whose frame counts to the
  // wait of two; point 1 in frame 7, arrival and its wait in frame 9, the
  // end in frame 10.
  const std::vector<Frame> frames = {
      {120, 120, true}, {135, 120, true}, {150, 120, true}, {165, 120, true}, {180, 120, true},
      {180, 120, true}, {180, 120, true}, {180, 150, true}, {180, 180, true}, {180, 180, false},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    think(f, kTown);
    EXPECT_EQ(f.app.gchr_x[kTown], frames[i].x) << "frame " << i + 1;
    EXPECT_EQ(f.app.gchr_y[kTown], frames[i].y) << "frame " << i + 1;
    EXPECT_EQ(f.slot_of(kTown) >= 0, frames[i].held) << "frame " << i + 1;
  }
  EXPECT_EQ(f.app.gchr_spd[kTown], 7) << "its own speed again";
  EXPECT_EQ(f.app.gchr_muki[kTown], 3) << "faced the way to the last point";
}

TEST(EventCharThink, ALoopRestartsAndNeverTakesTwoPointsInOneFrame) {
  MoveField f;
  f.put(kTown, 120, 120);
  const int s = f.order(kTown, {{150, 120, 15, 0}, {120, 120, 15, 0}}, true);
  std::vector<int> xs;
  for (int i = 0; i < 8; ++i) {
    think(f, kTown);
    xs.push_back(f.app.gchr_x[kTown]);
  }
  EXPECT_EQ(xs, (std::vector<int>{120, 135, 150, 135, 120, 120, 135, 150}));
  EXPECT_EQ(f.slot_of(kTown), s) << "a loop runs until it is ended from outside";

  // Points that take no time and a count far beyond the point arrays: one
  // point a frame, never past the arrays.
  MoveField g;
  g.put(kTown, 120, 120);
  const int t = g.order(kTown, {{120, 120, 15, 0}}, true);
  g.app.move_pos_cnt[static_cast<size_t>(t)] = 5000;
  for (int i = 0; i < 50; ++i) {
    think(g, kTown);
    EXPECT_LE(g.app.move_pos_idx[static_cast<size_t>(t)], 20);
  }
  EXPECT_EQ(g.slot_of(kTown), t);
}

TEST(EventCharThink, HopSpinTrembleAndFadePlayOutBeforeTheNextPoint) {
  struct Case {
    const char* what;
    MovePoint point;
    int frames;  // frames after its start until the next point starts
  };
  // A hop frame ends the step, so the next point waits a frame after the
  // landing; after a spin, a tremble or a fade it starts in the last frame.
  const Case cases[] = {
      {"one hop of row 0", {120, 120, 15, 0, 127, 0, 1}, 5},
      {"three hops of row 1", {120, 120, 15, 0, 127, 0, 13}, 13},
      {"a spin", {120, 120, 15, 0, 127, 0, 0, 2}, 4},
      {"two trembles", {120, 120, 15, 0, 127, 0, 0, 0, 2}, 4},
      {"an opacity fade", {120, 120, 15, 0, 127, 0, 0, 0, 0, 40, 5}, 5},
  };
  for (const Case& c : cases) {
    MoveField f;
    f.put(kTown, 120, 120);
    f.app.gchr_muki[kTown] = 1;
    f.order(kTown, {c.point, {180, 120, 15, 0}});
    think(f, kTown);  // the point starts
    std::vector<int> z, facing, pru, alpha;
    int n = 0;
    for (; n < 40 && f.app.gchr_object_x[kTown] == 120; ++n) {
      think(f, kTown);
      z.push_back(f.app.gchr_z[kTown]);
      facing.push_back(f.app.gchr_muki[kTown]);
      pru.push_back(f.app.gchr_add_pru[kTown]);
      alpha.push_back(f.app.gchr_alpha[kTown]);
    }
    EXPECT_EQ(n, c.frames) << c.what;
    EXPECT_EQ(f.app.gchr_z[kTown], 0) << c.what << ": landed";
    EXPECT_EQ(f.app.gchr_rot_add[kTown], 0) << c.what;
    EXPECT_EQ(f.app.gchr_add_pru_cnt[kTown], 0) << c.what;
    const std::string what = c.what;
    if (what == "one hop of row 0") {
      EXPECT_EQ(z, (std::vector<int>{20480, 24576, 12288, 0, 0}));
    }
    if (what == "three hops of row 1") {
      int landings = 0;
      for (size_t i = 1; i < z.size(); ++i) landings += z[i] == 0 && z[i - 1] != 0 ? 1 : 0;
      EXPECT_EQ(landings, 3);
    }
    if (what == "a spin") {
      EXPECT_EQ(facing, (std::vector<int>{2, 3, 0, 0}))
          << "a full turn back to up, then right to the next point";
    }
    if (what == "two trembles") {
      EXPECT_EQ(pru, (std::vector<int>{0, 3, 0, 0}));
    }
    if (what == "an opacity fade") {
      EXPECT_EQ(alpha, (std::vector<int>{88, 76, 64, 52, 40}));
    }
  }
}

// A jump point places the mover on the point at once, the player as much
// as anybody; nobody asks for a warp, which would reload the map.
TEST(ScriptedJump, ArrivesAtOnceForThePlayerAndATownspersonAlike) {
  struct Case {
    int mover;
    bool controlled_step;
  };
  const Case cases[] = {{kTown, false}, {0, false}, {0, true}};
  for (const Case& c : cases) {
    MoveField f;
    f.put(c.mover, 120, 120);
    f.app.scr_hensu[game::save_var::kSceneEnd] = 0;
    f.app.gamPha = pha::kField;
    f.order(c.mover, {{300, 240, 15, 0, 127, 1}});
    if (c.controlled_step)
      game::gctrl_gchr_think(f.gs, f.app, c.mover);
    else
      think(f, c.mover);
    const auto n = static_cast<size_t>(c.mover);
    EXPECT_EQ(f.app.gchr_x[n], 300) << c.mover << c.controlled_step;
    EXPECT_EQ(f.app.gchr_y[n], 240) << c.mover << c.controlled_step;
    // The view that follows the player jumps along, which takes a frame.
    if (c.mover == 0 && !c.controlled_step) think(f, c.mover);
    EXPECT_EQ(f.slot_of(c.mover), -1) << "arrived, the move is over";
    EXPECT_EQ(f.app.scr_hensu[game::save_var::kSceneEnd], 0) << "no warp";
    EXPECT_EQ(f.app.local_map_jmp, 0);
    EXPECT_EQ(f.app.gamPha, pha::kField);
    if (c.mover == 0) {
      EXPECT_EQ(f.app.ply_fmov_x[0], 300 * 65536) << "the player's fine position follows";
      EXPECT_EQ(f.app.ply_fmov_y[0], 240 * 65536);
      EXPECT_TRUE(f.app.q_save_flg) << "a jump right after a map load marks the quick save";
    }
  }
}

TEST(ControlledThink, WalksTheSlotsPointsAndEndsTheMove) {
  MoveField f;
  f.put(0, 120, 120);
  f.order(0, {{180, 120, 15, 1, 0}, {180, 60, 30, 0, 1}});
  std::vector<int> xs, ys;
  for (int i = 0; i < 12 && f.slot_of(0) >= 0; ++i) {
    game::gctrl_gchr_think(f.gs, f.app, 0);
    xs.push_back(f.app.gchr_x[0]);
    ys.push_back(f.app.gchr_y[0]);
  }
  EXPECT_EQ(xs, (std::vector<int>{120, 135, 150, 165, 180, 180, 180, 180, 180, 180}));
  EXPECT_EQ(ys, (std::vector<int>{120, 120, 120, 120, 120, 120, 120, 90, 60, 60}));
  EXPECT_EQ(f.slot_of(0), -1);
  EXPECT_EQ(f.app.gchr_muki[0], 1);
  EXPECT_EQ(f.app.gchr_move_muki[0], 1);
  EXPECT_EQ(f.app.worpMuki, 1);
  EXPECT_EQ(f.app.ply_fmov_y[0], 60 * 65536);
}

}  // namespace
