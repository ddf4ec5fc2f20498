// The scripted-move slots: claim and release, the fades a slot runs, the
// waits of the scene runner on scripted moves, and the view moved by its
// pseudo-characters.
#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "field/move_slot_rig.h"
#include "script/walks.h"

namespace {

using test::MoveField;
using test::MovePoint;

// Every claim here goes straight to move_chr_make_idx_get instead of through order, so no points
// are filled in and only the choice of slot and the count are at stake. The refused claims in
// between must leave the count alone: seven calls have been made when it is read as 3.
TEST(MoveSlots, ClaimTakesTheLowestFreeSlotOnlyForAFreeMoverInUse) {
  MoveField f;
  f.put(5, 120, 120);
  f.put(6, 240, 120);
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 5), 0);
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 5), -1) << "a mover that already holds a slot";
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 9), -1) << "a character slot not in use";
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, -1), -1) << "-1 marks a free slot";
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 200), 1) << "the view needs no character";
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 221), 2) << "nor does a combatant";
  EXPECT_EQ(f.app.move_chr_cnt, 3);
  game::move_chr_kill(f.gs, f.app, 200);
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 6), 1) << "a freed slot is the lowest again";

  // Slots 0 to 2 are held by 5, 6 and 221 at this point, so the thirteen ids 300 to 312 take slots
  // 3 to 15 in order. That brings the count to 16 and puts 312 in the last slot, as the lookup
  // below confirms.
  for (int c = 300; c < 313; ++c) EXPECT_GE(game::move_chr_make_idx_get(f.gs, f.app, c), 3);
  EXPECT_EQ(f.app.move_chr_cnt, 16);
  EXPECT_EQ(game::move_chr_make_idx_get(f.gs, f.app, 400), -1) << "all 16 taken";
  EXPECT_EQ(game::move_chr_chk(f.gs, f.app, 400), -1);
  EXPECT_EQ(game::move_chr_chk(f.gs, f.app, 312), 15);
}

TEST(MoveSlots, KillFreesTheSlotRestoresTheWalkAndHandsOverTheEvent) {
  MoveField f;
  f.put(5, 120, 120);
  const int s = f.order(5, {{240, 120, 30, 0}});
  const auto k = static_cast<size_t>(s);
  // This has to come after order, which copies the current speed of 15 into move_chr_spd_mem. The
  // 30 then stands for a speed set by the move, and the kill must bring back the 15.
  f.app.gchr_spd[5] = 30;
  // Facing and walking direction are made to differ, so that the copy from one to the other shows
  // after the kill.
  f.app.gchr_muki[5] = 2;
  f.app.gchr_move_muki[5] = 0;
  f.app.move_aft_eve = 5;
  f.app.move_act_flg = 1;
  f.app.move_alpha_spd[k] = 100;
  // A second mover keeps the count at 1 after the first kill. Without it move_act_flg would
  // already drop there, and the two kills could not be told apart.
  f.order(200, {{0, 0, 15, 0}});

  game::move_chr_kill(f.gs, f.app, 5);
  EXPECT_EQ(f.app.MoveChr[k], -1);
  EXPECT_EQ(f.app.move_pos_cnt[k], 0);
  EXPECT_EQ(f.app.move_alpha_spd[k], 0);
  EXPECT_EQ(f.app.gchr_spd[5], 15) << "the speed from before the move";
  EXPECT_EQ(f.app.gchr_move_muki[5], 2) << "walks on the way it faces";
  EXPECT_EQ(f.app.npc_eve_req, 5);
  EXPECT_EQ(f.app.move_aft_eve, -1);
  EXPECT_EQ(f.app.move_chr_cnt, 1);
  EXPECT_EQ(f.app.move_act_flg, 1) << "the view still moves";

  game::move_chr_kill(f.gs, f.app, 200);
  EXPECT_EQ(f.app.move_chr_cnt, 0);
  EXPECT_EQ(f.app.move_act_flg, 0);
  EXPECT_EQ(f.app.move_lop_chr, -1);
}

TEST(MoveSlots, AnOpacityFadeReachesItsValueBeforeTheBlendFadeRuns) {
  MoveField f;
  f.put(5, 120, 120);
  // An empty point list still claims a slot, with move_pos_cnt at 0, so the exec calls have only
  // the two fades to run.
  const int s = f.order(5, {});
  const auto k = static_cast<size_t>(s);
  f.app.gchr_alpha[5] = 0;
  f.app.move_alpha_now[k] = 0;
  f.app.move_alpha_obj[k] = 100 * 4096;
  // Opacity is kept in 1/4096 parts. The step is 409600 / 3 = 136533, so three steps reach 409599,
  // which still reads as 99; a fourth has to stop at the target instead of running past it.
  f.app.move_alpha_spd[k] = 100 * 4096 / 3;  // does not divide evenly
  f.app.move_blend_add_base[k] = 4;
  f.app.move_blend_add_cnt_max[k] = 2 * 4096;
  f.app.move_blend_add_spd[k] = 4096;

  const int alpha[] = {33, 66, 99, 100};
  for (int a : alpha) {
    EXPECT_EQ(game::move_char_exec_chk(f.gs, f.app, s, 5), 1);
    game::move_char_exec(f.gs, f.app, s, 5);
    EXPECT_EQ(f.app.gchr_alpha[5], a);
    EXPECT_EQ(f.app.gchr_blend_add_cnt[5], 0) << "the blend waits";
  }
  EXPECT_EQ(f.app.move_alpha_spd[k], 0);
  // The opacity speed is 0 by now, which lets the blend fade start. Its target of 2 * 4096 at 4096
  // a step takes exactly these two calls, after which the check reports nothing left to do.
  game::move_char_exec(f.gs, f.app, s, 5);
  game::move_char_exec(f.gs, f.app, s, 5);
  EXPECT_EQ(f.app.gchr_blend_add_cnt[5], 2);
  EXPECT_EQ(f.app.gchr_blend_add_num[5], 4);
  EXPECT_EQ(game::move_char_exec_chk(f.gs, f.app, s, 5), 0);
  // Slots run from 0 to 15, so -1 and 16 are the nearest numbers outside either end.
  EXPECT_EQ(game::move_char_exec_chk(f.gs, f.app, -1, 5), 0);
  EXPECT_EQ(game::move_char_exec_chk(f.gs, f.app, 16, 5), 0);
  game::move_char_exec(f.gs, f.app, 99, 5);  // no such slot: nothing
}

TEST(MoveSlots, TheSceneWaitsOnScriptedMovesOnlyWhileAMessageWaitsForThem) {
  struct Case {
    int msg_wait;
    bool next, all, player_moves;
    int char5, other6, player_play;
  };
  const Case cases[] = {
      {0, false, true, true, 0, 0, 0},    // nothing waits on moves
      {3, false, false, false, 1, 0, 1},  // only the movers take part; the player walks freely
      {3, false, true, false, 1, 1, 0},   // moves for all
      {0, true, true, true, 1, 1, 1},     // the player has a move of his own
  };
  for (const Case& c : cases) {
    MoveField f;
    f.put(5, 120, 120);
    f.put(6, 240, 120);
    f.put(0, 60, 60);
    f.order(5, {{180, 120, 15, 0}});
    // The point is where the player already stands; what counts is that he holds a slot. That
    // alone separates the last case, where move_play_chk gives 1, from the third, where moves are
    // on for all and it gives 0.
    if (c.player_moves) f.order(0, {{60, 60, 15, 0}});
    // These are written after the orders, so the values of the case stand whatever claiming a slot
    // does to them.
    f.app.scr_msg_wait = static_cast<int8_t>(c.msg_wait);
    f.app.mov_next_flg = c.next;
    f.app.move_act_flg = c.all ? 1 : 0;
    EXPECT_EQ(game::move_char_chk(f.gs, f.app, 5), c.char5) << c.msg_wait << c.all;
    EXPECT_EQ(game::move_char_chk(f.gs, f.app, 6), c.other6) << c.msg_wait << c.all;
    EXPECT_EQ(game::move_play_chk(f.gs, f.app, 0), c.player_play) << c.msg_wait << c.all;
  }
}

TEST(MoveSlots, TheViewPseudoCharactersMoveTheViewWithinItsLimits) {
  struct Case {
    int mover, x, y, jmp, want_x, want_y;
  };
  // Mover 201 centres with 30 units added: 1200 + 30 - 960 / 2 = 750 and 900 + 30 - 640 / 2 = 610.
  // The far limits are the map's end less the screen: 2000 - 960 = 1040 and 1400 - 640 = 760.
  const Case cases[] = {
      {200, 300, 120, 0, 300, 120},     // the corner walks to the point
      {200, 300, 120, 1, 300, 120},     // or jumps there
      {201, 1200, 900, 0, 750, 610},    // centred on the point
      {201, 3000, 3000, 0, 1040, 760},  // the far limits hold the corner
      {201, 0, 0, 0, 0, 0},             // and the near ones
  };
  for (const Case& c : cases) {
    MoveField f;
    f.app.scr_put_dot_size_x = 960;
    f.app.scr_put_dot_size_y = 640;
    f.app.scr_min_x = f.app.scr_min_y = 0;
    f.app.scr_max_x = 2000;
    f.app.scr_max_y = 1400;
    f.app.view_x = f.app.view_object_x = 0;
    f.app.view_y = f.app.view_object_y = 0;
    f.app.scr_msg_wait = 3;
    f.order(c.mover, {{c.x, c.y, 30, 2, 127, c.jmp}});
    game::view_scrl_ctrl(f.gs, f.app);
    EXPECT_EQ(f.app.view_object_x, c.want_x) << c.mover << " " << c.x;
    EXPECT_EQ(f.app.view_object_y, c.want_y) << c.mover << " " << c.x;
    // The first call already sets view_object_x to the goal, while view_x has still to walk there.
    // The two agree at once only for a jump or when there is no distance to cover.
    EXPECT_EQ(f.app.view_x == c.want_x, c.jmp != 0 || c.want_x == 0);
    int steps = 0;
    // The bound of 200 only ends the loop if the slot is never freed; the longest case needs 38
    // steps.
    for (; steps < 200 && f.slot_of(c.mover) >= 0; ++steps) game::view_scrl_ctrl(f.gs, f.app);
    EXPECT_EQ(f.app.view_x, c.want_x);
    EXPECT_EQ(f.app.view_y, c.want_y);
    EXPECT_EQ(f.slot_of(c.mover), -1) << "freed after its wait";
    // The longer axis sets the walk, rounded up to whole steps of 30: for 1040 it is (1040 + 29) /
    // 30 = 35. The wait of 2 and one more step make 38, not counting the call made before the
    // loop.
    const int walk = c.jmp != 0 ? 0 : (std::max(c.want_x, c.want_y) + 29) / 30;
    EXPECT_EQ(steps, walk + 2 + 1) << c.mover << " " << c.x;
  }

  // Nothing moves while no message waits on moves.
  MoveField f;
  // Unlike the cases above, scr_msg_wait is not set here, so the slot must stay claimed and its
  // target unapplied.
  f.order(200, {{300, 120, 30, 0}});
  game::view_scrl_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.view_object_x, 0);
  EXPECT_EQ(f.slot_of(200), 0);
}

}  // namespace
