// The player's actions: the velocities they move by, the lift onto the
// head from every side, the throw distances and flights, the put-down, the
// pull into a hole and the sinking, and the jumps.
#include "field/player/actions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/characters/later_actions.h"
#include "field/collision/collision.h"
#include "field/map/floors.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

// Index of the script variable that holds the player's bits. Bit 0x8 means an object is held on
// the head.
constexpr int kBits = game::save_var::kFieldPlayerBits;
constexpr int kObj = 5;  // the lifted object's slot

// One headless game on a small text map, with shortcuts for driving the action code. Every test
// builds its own, and loops build a new one for each case, so no action state carries over.
struct Field {
  explicit Field(std::vector<std::string> cells, std::vector<std::string> heights = {})
      : gs(g.gs()), app(g.app()) {
    test::build_text_map(g, test::TextMap{std::move(cells), std::move(heights), {}});
    game::gctrl_gchr_init(gs, app);
    game::gchr_init(gs, app);
    game::mov_yuka_chk_init(gs, app);
    test::open_field(app);
  }
  // Returns a reference, so tests both read script variables and set them through it.
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }
  // Runs the action on `num` until it ends; the frames it took, or -1.
  int run(int num, int most = 200) {
    // Counts from 1 and calls ply_act_go before it looks at the flag, so an action that ends in
    // its first frame gives 1. A flag of -1 means no action is running.
    for (int f = 1; f <= most; ++f) {
      game::ply_act_go(gs, app, num);
      if (app.ply_act_flg == -1) return f;
    }
    return -1;
  }
  // The player in slot 0 at (x, y) facing `muki`, the partner far away, an
  // object of weight `weight` in slot kObj held on his head.
  void hold(int x, int y, int muki, int weight) {
    test::place_char(g, 0, x, y);
    test::place_char(g, 1, 0, 0);
    // The object starts 52 above the player's y: for a player at y 300 it is at 248.
    test::place_char(g, kObj, x, y - 52, 60, 60, 3);
    app.gchr_muki[0] = static_cast<int8_t>(muki);
    app.gchr_weight[kObj] = static_cast<int8_t>(weight);
    app.ply_act_num = kObj;
    app.ply_act_flg = -1;
    // Plain assignment: the held bit is set and the variable's other bits are cleared. Together
    // with ply_act_num this sets up the held state without running a lift first.
    var(kBits) = 0x8;
  }

  // Has to stay declared before gs and app. Members are initialised in order of declaration, and
  // both references are taken from g.
  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

// Open floor of 16 by 12 cells. A cell is 60 units, so the map covers 960 by 720.
const std::vector<std::string> kOpen(12, std::string(16, '.'));

TEST(Velocity, KeepsTheWholeScaleAlongEveryAxis) {
  Field f(kOpen);
  struct Case {
    int deg, spd, x, y;
  };
  // 16.16 units a frame: 32 of speed is one unit.
  const Case cases[] = {{0, 320, 655360, 0},   {90, 320, 0, -655360}, {180, 320, -655360, 0},
                        {270, 320, 0, 655360}, {0, 480, 983040, 0},   {-90, 480, 0, 983040}};
  for (const auto& c : cases) {
    game::chr_spd_set(f.gs, f.app, kObj, c.deg, c.spd);
    EXPECT_EQ(f.app.gchr_spd_x[kObj], c.x) << c.deg << " " << c.spd;
    EXPECT_EQ(f.app.gchr_spd_y[kObj], c.y) << c.deg << " " << c.spd;
  }
  game::chr_spd_set(f.gs, f.app, kObj, 45, 320);
  // 10 units at 45 degrees are 10 * 0.7071 = 7.07 on each axis; the tolerance leaves room for
  // rounding.
  EXPECT_NEAR(f.app.gchr_spd_x[kObj] / 65536.0, 7.07, 0.05);
  EXPECT_NEAR(f.app.gchr_spd_y[kObj] / 65536.0, -7.07, 0.05);
  game::tama_spd_set(f.gs, f.app, 0, 180, 64);
  // The same scale holds for this second kind of mover: 64 / 32 is 2 units, negative at 180
  // degrees.
  EXPECT_EQ(f.app.tama_spd_x[0], -2 * 65536);
  game::chr_spd_set(f.gs, f.app, 115, 0, 320);  // no such slot: nothing written, no crash
  game::tama_spd_set(f.gs, f.app, 1, 0, 320);
}

TEST(Lift, FromEveryOneOfTheEightSidesTheObjectReachesTheHead) {
  // Unit steps to the eight neighbours. Multiplied by 60 they place the object one cell away,
  // diagonals included.
  const int dirs[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (const auto& d : dirs) {
    Field f(kOpen);
    test::place_char(f.g, 0, 300, 300);
    test::place_char(f.g, 1, 0, 0);
    test::place_char(f.g, kObj, 300 + 60 * d[0], 300 + 60 * d[1], 60, 60, 3);
    game::ply_act_init(f.gs, f.app, kObj, 3);
    ASSERT_EQ(f.app.ply_act_flg, 3);
    const int frames = f.run(kObj);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 15) << "reached by its own speed, long before the limit: " << d[0] << "," << d[1];
    // Bottom centre on the head's point.
    EXPECT_EQ(f.app.gchr_x[kObj], 300) << d[0] << "," << d[1];
    // The object is 60 high, so its last row is y + 59. That row lies 8 below the player's y: 300
    // + 8 - 59 = 249.
    EXPECT_EQ(f.app.gchr_y[kObj], 300 + 8 - 59) << d[0] << "," << d[1];
    EXPECT_EQ(f.app.gchr_object_y[kObj], f.app.gchr_y[kObj]);
    EXPECT_EQ(f.var(kBits) & 0x8, 0x8) << "now held";
  }
}

TEST(Lift, AnApproachThatCannotArriveEndsAtTheFrameLimitAsIfArrived) {
  Field f(kOpen);
  test::place_char(f.g, 0, 300, 300);
  test::place_char(f.g, kObj, 900, 660, 60, 60, 3);
  game::ply_act_init(f.gs, f.app, kObj, 3);
  // Set after ply_act_init so that this slow speed is the one in force when the frames run.
  f.app.gchr_spd_x[kObj] = -65536;  // a unit a frame: far too slow for 600 units
  f.app.gchr_spd_y[kObj] = -65536;
  const int frames = f.run(kObj);
  // The limit must stay below the 200 frames that run allows, or run returns -1 and this
  // comparison fails.
  EXPECT_EQ(frames, game::kLiftFrameLimit + 1);
  EXPECT_EQ(f.app.gchr_x[kObj], 300);
  // The same head point as in the lift from eight sides: the time limit puts the object there
  // although its speed could not carry it that far.
  EXPECT_EQ(f.app.gchr_y[kObj], 249);
}

TEST(Throw, DistanceByWeightClass) {
  struct Case {
    int weight, code, landing_x;
  };
  // From x 120: 26 steps capped at 240, 20 at 180, 14 at 120; class 0 and
  // 4-9 cannot be thrown and are not put down either.
  const Case cases[] = {{1, 5, 360}, {2, 5, 300}, {3, 5, 240}, {11, 5, 360}, {0, 100, 0}, {4, 100, 0}};
  for (const auto& c : cases) {
    Field f(kOpen);
    f.hold(120, 240, 0, c.weight);
    // The check returns 5 when a throw can start and 100 when the object's weight rules it out. In
    // the second case landing_x is a filler and the loop moves on.
    EXPECT_EQ(game::ply_act_chk(f.gs, f.app, -1), c.code) << c.weight;
    if (c.code != 5) {
      EXPECT_EQ(f.var(kBits) & 0x8, 0x8) << "still held";
      continue;
    }
    // The check stores the landing point in entries 0 and 1. From x 120 the distances 240, 180 and
    // 120 give 360, 300 and 240, and weight 11 flies as far as weight 1.
    EXPECT_EQ(f.app.ply_act_mov_pos[0], c.landing_x) << c.weight;
    EXPECT_EQ(f.app.ply_act_mov_pos[1], 240);
    // The held bit is already gone after the check, before ply_act_init starts the flight.
    EXPECT_EQ(f.var(kBits) & 0x8, 0) << "let go";
  }
}

TEST(Throw, ArcLandsExactlyOnItsTargetAfterItsSteps) {
  struct Case {
    int weight, steps;
  };
  const Case cases[] = {{1, 7}, {2, 6}, {3, 5}};
  for (const auto& c : cases) {
    Field f(kOpen);
    f.hold(120, 240, 0, c.weight);
    ASSERT_EQ(game::ply_act_chk(f.gs, f.app, -1), 5);
    // Copied before the flight, so the end position is compared with the target the check chose.
    const int tx = f.app.ply_act_mov_pos[0], ty = f.app.ply_act_mov_pos[1];
    game::ply_act_init(f.gs, f.app, kObj, 5);
    // Starting action 5 gives state 7 for this sideways throw; the throw straight up below gets
    // state 6.
    ASSERT_EQ(f.app.ply_act_flg, 7);
    EXPECT_EQ(f.app.ply_act_ach_max, c.steps);
    // One frame more than the steps: weight 1 has 7 steps and ends in frame 8.
    EXPECT_EQ(f.run(kObj), c.steps + 1) << "one frame per step of its row";
    EXPECT_EQ(f.app.gchr_x[kObj], tx);
    EXPECT_EQ(f.app.gchr_y[kObj], ty);
    EXPECT_EQ(f.app.ply_act_num, -1);
  }
}

TEST(Throw, StraightUpRisesTenAFrameTo135AboveAndFallsBackAtFive) {
  Field f(kOpen);
  f.hold(300, 500, 1, 3);  // two cells up from 510: below the top of the flight
  ASSERT_EQ(game::ply_act_chk(f.gs, f.app, -1), 5);
  const int ty = f.app.ply_act_mov_pos[1];
  // Two cells of 60 up from 510 is 390.
  EXPECT_EQ(ty, 390);
  game::ply_act_init(f.gs, f.app, kObj, 5);
  ASSERT_EQ(f.app.ply_act_flg, 6);
  // Smaller y is higher, so top keeps the minimum. The loop is written out instead of using run
  // because the move of each frame is recorded.
  int top = f.app.gchr_y[kObj], last = top, frames = 0;
  std::vector<int> moves;
  while (f.app.ply_act_flg != -1 && frames < 100) {
    game::ply_act_go(f.gs, f.app, kObj);
    ++frames;
    moves.push_back(f.app.gchr_y[kObj] - last);
    last = f.app.gchr_y[kObj];
    top = std::min(top, last);
  }
  // The top is at 365, above the landing at 390, so the object has to come down 25 units at the
  // end, which is where the steps of 5 show up.
  EXPECT_EQ(top, 500 - 135);
  EXPECT_EQ(moves.front(), -10);
  EXPECT_NE(std::find(moves.begin(), moves.end(), 5), moves.end()) << "falls back at 5";
  EXPECT_EQ(f.app.gchr_y[kObj], ty);
  EXPECT_EQ(f.app.gchr_x[kObj], 300);
}

TEST(PutDown, AtFiveUnitsAFrameOntoThePlayersLine) {
  Field f(kOpen);
  f.hold(300, 300, 3, 1);
  f.app.gchr_spd_y[kObj] = 0;
  game::ply_act_init(f.gs, f.app, 0, 9);
  ASSERT_EQ(f.app.ply_act_flg, 9);
  game::ply_act_go(f.gs, f.app, kObj);
  // This single frame leaves 47 of the 52 units. Nine frames of 5 make 45 and the tenth is cut to
  // 2, which is why run gives 10 next.
  EXPECT_EQ(f.app.gchr_y[kObj], 248 + 5);
  EXPECT_EQ(f.run(kObj), 10);  // 52 units: eleven frames in all, the last one clipped
  EXPECT_EQ(f.app.gchr_y[kObj], 300);
  EXPECT_EQ(f.var(kBits) & 0x8, 0);
}

TEST(Hole, PullThenSinkZeroToTenAndTheFallFlagIsSetSafely) {
  // The hole covers columns 3 and 4 of rows 2 and 3, that is x from 180 and y from 120. The object
  // starts one cell to its left.
  Field f({"........", "........", "...oo...", "...oo...", "........"});
  test::place_char(f.g, 0, 0, 0);
  test::place_char(f.g, kObj, 120, 120, 60, 60, 3);
  // The place where the object was made, which differs from its start here so that the return at
  // the end can be told from standing still.
  f.app.gchr_make_x[kObj] = 420;
  f.app.gchr_make_y[kObj] = 240;
  // Row 0 is empty but carries flag 50, and row 1 belongs to the object and carries flag 60.
  // Checking both flags at the end shows that the row was found by its character.
  f.app.lift_chr_num[0] = -1;  // empty rows never match
  f.app.lift_chr_flg[0] = 50;
  f.app.lift_chr_num[1] = kObj;
  f.app.lift_chr_flg[1] = 60;
  f.app.chr_eve_pos_x = 180;
  f.app.chr_eve_pos_y = 150;
  game::ply_act_init(f.gs, f.app, kObj, 11);
  ASSERT_EQ(f.app.ply_act_flg, 11);
  ASSERT_EQ(f.app.ply_act_num, kObj);
  // Entry 0 is the position before any frame, so ys[i] is the position after frame i.
  std::vector<int> ys{f.app.gchr_y[kObj]};
  int frames = 0;
  while (f.app.ply_act_flg != -1 && frames < 100) {
    game::ply_act_go(f.gs, f.app, kObj);
    ++frames;
    // The ending frame is left out because the object is moved back to where it was made, and that
    // jump would look like a sinking step.
    if (f.app.ply_act_flg != -1) ys.push_back(f.app.gchr_y[kObj]);
  }
  EXPECT_LT(frames, 100);
  // The pull ends on the hole point (the sinking's first frame, 0), then it
  // sinks 1, 2, ... 9; the frame that sinks 10 ends the action.
  size_t arrival = 0;
  while (arrival < ys.size() && ys[arrival] != 150) ++arrival;
  // The differences below start from this index, so a pull that never reached y 150 has to stop
  // the test.
  ASSERT_LT(arrival, ys.size());
  EXPECT_GE(arrival, 2u) << "pulled over a few frames first";
  std::vector<int> sink{0};
  for (size_t i = arrival + 1; i < ys.size(); ++i) sink.push_back(ys[i] - ys[i - 1]);
  const std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(sink, expected);
  // Arriving takes arrival frames, nine more sink by 1 to 9, and one more ends the action: arrival
  // + 10. The arrival frame itself is the sinking's frame 0.
  EXPECT_EQ(static_cast<size_t>(frames), arrival + 10) << "eleven sinking frames, counter 0 to 10";
  EXPECT_EQ(f.app.scr_flg[60], 1);
  EXPECT_EQ(f.app.scr_flg[50], 0);
  EXPECT_EQ(f.app.gchr_x[kObj], 420) << "back where it was made";
}

TEST(Hole, FallFlagNeverWrittenOutsideTheFlags) {
  Field f(kOpen);
  const int bad[] = {-1, 2000, 5000, -7};
  for (int flag : bad) {
    f.app.lift_chr_num[3] = kObj;
    f.app.lift_chr_flg[3] = flag;
    // A copy of all the flags, so a write to any one of them shows up, not just one near the bad
    // number.
    const auto before = f.app.scr_flg;
    game::lift_chr_flg_set(f.gs, f.app, kObj);
    EXPECT_EQ(f.app.scr_flg, before) << flag;
  }
  f.app.lift_chr_num.fill(-1);
  f.app.lift_chr_flg.fill(-1);
  const auto before = f.app.scr_flg;
  // Asking for character -1 while the rows hold -1 is the case where empty rows could match by
  // accident.
  game::lift_chr_flg_set(f.gs, f.app, -1);
  EXPECT_EQ(f.app.scr_flg, before) << "none matched, flag -1 untouched";
}

TEST(Hole, ALandingOnAHoleFallsInsteadOfStartingTheEventThere) {
  // The hole covers columns 6 and 7 of rows 4 and 5, so its corner is at x 360, y 240, the landing
  // point set below.
  Field f({"................", "................", "................", "................", "......oo........",
           "......oo........", "................"});
  f.hold(120, 240, 0, 3);
  test::place_char(f.g, 9, 360, 240, 60, 60, 2);  // someone standing over the hole
  ASSERT_EQ(game::ply_act_chk(f.gs, f.app, -1), 5);
  // By weight alone this throw would land at x 240. The target is replaced after the check has
  // chosen it and before ply_act_init starts the flight towards it.
  f.app.ply_act_mov_pos[0] = 360;  // onto the hole, on him
  game::ply_act_init(f.gs, f.app, kObj, 5);
  int r = 0;
  // Stops as soon as the state leaves 7, so r keeps the result of the frame that landed. A weight
  // 3 flight has 5 steps, well within the 10 frames allowed.
  for (int i = 0; i < 10 && f.app.ply_act_flg == 7; ++i) r = game::ply_act_go(f.gs, f.app, kObj);
  EXPECT_NE(r, 2) << "no event";
  // State 11 is the pull into the hole, the same one that starting action 11 directly gives.
  EXPECT_EQ(f.app.ply_act_flg, 11) << "it falls";
  EXPECT_EQ(f.app.ply_act_num, kObj);
  EXPECT_EQ(f.var(game::save_var::kEventTrigger), 0);
}

TEST(Jump, OverALowWallDownALedgeButNotThroughTwoCells) {
  // The digits in heights are the floor heights of the cells. x and y are the point handed to the
  // check, 15 units ahead of the player in direction vec; tx and ty are the landing point.
  struct Case {
    const char* name;
    std::vector<std::string> cells, heights;
    int vec, x, y, result, tx, ty;
  };
  // The player stands on cell (2, 3) at height 2 (on (2, 0) for the jump down).
  const Case cases[] = {
      {"a one-cell low wall up",
       {"....", "....", "..#.", "...."},
       {"1111", "1111", "1131", "1121"},
       1,
       120,
       165,
       1,
       120,
       60},
      {"a one-cell low wall down",
       {"....", "..#.", "....", "...."},
       {"1121", "1131", "1111", "1111"},
       3,
       120,
       15,
       1,
       120,
       120},
      {"a ledge to the right",
       {"....", "....", "....", "...."},
       {"1111", "1111", "1111", "1121"},
       0,
       135,
       180,
       2,
       180,
       180},
      {"a wall two cells thick",
       {"....", "..#.", "..#.", "...."},
       {"1111", "1131", "1131", "1121"},
       1,
       120,
       165,
       -2,
       0,
       0},
      {"no lower landing",
       {"....", "....", "..#.", "...."},
       {"1121", "1121", "1131", "1121"},
       1,
       120,
       165,
       -1,
       0,
       0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> cells = c.cells, heights = c.heights;
    Field f(cells, heights);
    test::place_char(f.g, 0, 120, c.vec == 3 ? 0 : 180);
    // -1 stands for no field effect. With any effect running the check could refuse and hide what
    // the case is about.
    f.app.ply_efe_num = -1;
    const int r = game::ply_jump_chk(f.gs, f.app, c.x, c.y, c.vec);
    EXPECT_EQ(r, c.result) << c.name;
    if (r >= 1) {
      // Jumps store their landing point in entries 2 and 3, while throws use 0 and 1. Refused
      // jumps are not compared, so their tx and ty are fillers.
      EXPECT_EQ(f.app.ply_act_mov_pos[2], c.tx) << c.name;
      EXPECT_EQ(f.app.ply_act_mov_pos[3], c.ty) << c.name;
    }
  }
}

TEST(Jump, NoneWhileAFieldEffectRuns) {
  // The same map, position and direction as the ledge case above, which gives 2. The effect number
  // is the one difference, so it alone explains the -1.
  Field f({"....", "....", "....", "...."}, {"1111", "1111", "1111", "1121"});
  test::place_char(f.g, 0, 120, 180);
  f.app.ply_efe_num = 2;
  EXPECT_EQ(game::ply_jump_chk(f.gs, f.app, 135, 180, 0), -1);
}

}  // namespace
